/*
 * Keeps a dialog's own copy of the application's game options and answers player queries from it.
 * Attaching takes the copy and registers the holder as a listener under the dialog's id; detaching
 * ends the registration but keeps the copy, so queries go on answering with the last values.
 */
#include "table/cgameoptionsholder.h"

#include <map>

namespace Poker::gui
{

namespace
{

// A player without an entry reads the same as one whose flag is false.
bool flagOf(const std::map<uint32_t, bool>& flags, uint32_t playerId)
{
    const auto it = flags.find(playerId);
    return it != flags.end() && it->second;
}

// Ids come out in ascending order, the order of the map's keys.
std::vector<uint32_t> flaggedPlayers(const std::map<uint32_t, bool>& flags)
{
    std::vector<uint32_t> ids;
    for (const auto& [id, flag] : flags)
        if (flag)
            ids.push_back(id);
    return ids;
}

} // namespace

CGameOptionsHolder::~CGameOptionsHolder()
{
    detach();
}

// An earlier registration is dropped first, while its options and id are still stored. Only a
// pointer to the options is kept, so they must live until detach.
void CGameOptionsHolder::attachTo(cc::CAppGameOptions& options, const std::string& dialogId)
{
    detach();
    m_values = options.values();
    options.addListener(dialogId, this);
    m_options = &options;
    m_dialogId = dialogId;
}

// Does nothing when not attached, so repeated calls and the destructor are harmless.
void CGameOptionsHolder::detach()
{
    if (m_options == nullptr)
        return;
    m_options->removeListener(m_dialogId);
    m_options = nullptr;
    m_dialogId.clear();
}

bool CGameOptionsHolder::isPlayerAvatarHidden(uint32_t playerId) const
{
    return flagOf(m_values.hiddenAvatars, playerId);
}

bool CGameOptionsHolder::isPlayerPopupChatHidden(uint32_t playerId) const
{
    return flagOf(m_values.hiddenPopupChat, playerId);
}

bool CGameOptionsHolder::isPlayerChatBlocked(uint32_t playerId) const
{
    return flagOf(m_values.blockedChat, playerId);
}

// Leaves color untouched when it returns false.
bool CGameOptionsHolder::getPlayerAvatarBacklight(uint32_t playerId, uint32_t& color) const
{
    const auto it = m_values.avatarBacklights.find(playerId);
    if (it == m_values.avatarBacklights.end())
        return false;
    color = it->second;
    return true;
}

std::vector<uint32_t> CGameOptionsHolder::hiddenAvatarPlayers() const
{
    return flaggedPlayers(m_values.hiddenAvatars);
}

std::vector<uint32_t> CGameOptionsHolder::hiddenPopupChatPlayers() const
{
    return flaggedPlayers(m_values.hiddenPopupChat);
}

std::vector<uint32_t> CGameOptionsHolder::blockedChatPlayers() const
{
    return flaggedPlayers(m_values.blockedChat);
}

// The two straddle flags are never both set by these setters: switching one on clears the other,
// while switching one off leaves the other alone, so both may be off. Only the holder's copy
// changes here.
void CGameOptionsHolder::setAutoStraddle(bool value)
{
    m_values.autoStraddle = value;
    if (value)
        m_values.noStraddle = false;
}

void CGameOptionsHolder::setNoStraddle(bool value)
{
    m_values.noStraddle = value;
    if (value)
        m_values.autoStraddle = false;
}

} // namespace Poker::gui
