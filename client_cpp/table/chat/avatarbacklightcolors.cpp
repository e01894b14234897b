/*
 * Maps backlight commands to colours and sets or clears one player's backlight in the
 * application's options. The constructor reads the skin's colours once, and colorOf looks there
 * before the built-in table. commandForColor and apply both go through colorOf, so storing a
 * colour and finding its command follow the same skin. The backlight itself is not kept here:
 * hasBacklight reads the options at each call.
 */
#include "table/chat/avatarbacklightcolors.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "gui/base/cresloader.h"
#include "utils/ichatservices.h"

#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "lum/xml/cxmlattribute.h"
#include "lum/xml/cxmlelem.h"

#include <vector>

namespace Poker::utils
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_backlightLogger("Utils.AvatarBacklight");

uint32_t builtInBacklight(int32_t command)
{
    // Commands 42109 to 42112 have no case and give 0, so only the skin can give them a colour.
    switch (command)
    {
    case 42101:
        return 0xFF00FFFFu;
    case 42102:
        return 0xFF008000u;
    case 42103:
        return 0xFFFFFF00u;
    case 42104:
        return 0xFFFF0000u;
    case 42105:
        return 0xFFEE82EEu;
    case 42106:
        return 0xFFFF00FFu;
    case 42107:
        return 0xFF0000FFu;
    case 42108:
        return 0xFF00A5FFu;
    default:
        return 0;
    }
}

// A decimal number with an optional sign and nothing else; false otherwise.
bool readBacklightId(const CStringUtf8& text, int32_t& value)
{
    const std::string s(text.c_str());
    size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    // A sign alone is refused, and so are more than nine digits: nine stay below 1,000,000,000, so
    // std::stoi cannot overflow and throw.
    if (i == s.size() || s.size() - i > 9)
        return false;
    for (size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9')
            return false;
    value = std::stoi(s);
    return true;
}

cc::CAppGameOptions* backlightOptions()
{
    const IChatServices* services = chatServices();
    return services != nullptr ? services->gameOptions() : nullptr;
}

} // namespace

CAvatarBacklightColors::CAvatarBacklightColors(uint32_t playerId, const gui::CResLoader* loader,
                                               const CStringUtf8& skinPath)
    : m_playerId(playerId)
{
    if (skinPath.empty() || loader == nullptr)
        return;
    const CStringUtf8 path = skinPath + "/avatar_backlight_colors";
    if (!loader->hasNode(path))
        return;
    lum::base::xml::CXmlElemList elements;
    loader->getNode(path).children("color", elements);
    for (const lum::base::xml::CXmlElem& element : elements)
    {
        if (!element.hasAttribute("id") || !element.hasAttribute("color"))
            continue;
        const CStringUtf8 idText = element.attribute("id").value();
        int32_t id = 0;
        if (!readBacklightId(idText, id))
        {
            s_backlightLogger.log(lum::base::logging::LevelWarn,
                                  "Avatar backlight colour with a non-numeric id skipped: " + idText);
            continue;
        }
        // The skin's ids count from 1: id 1 becomes command 42101 and id 12 becomes 42112. When an
        // id is repeated, the last element wins.
        m_colors[id + 42100] = gui::parseColorValue(element.attribute("color").value());
    }
}

uint32_t CAvatarBacklightColors::colorOf(int32_t command) const
{
    const auto it = m_colors.find(command);
    return it != m_colors.end() ? it->second : builtInBacklight(command);
}

int32_t CAvatarBacklightColors::commandForColor(uint32_t color) const
{
    // Searching upwards settles ties: if the skin gives id 2 the colour of 42101, that colour is
    // reported as 42101.
    for (int32_t command = kFirstCommand; command <= kLastCommand; ++command)
        if (colorOf(command) == color)
            return command;
    return -1;
}

bool CAvatarBacklightColors::hasBacklight(uint32_t& color) const
{
    const cc::CAppGameOptions* options = backlightOptions();
    if (options == nullptr)
        return false;
    const auto& backlights = options->values().avatarBacklights;
    const auto it = backlights.find(m_playerId);
    if (it == backlights.end())
        return false;
    color = it->second;
    return true;
}

int32_t CAvatarBacklightColors::currentCommand() const
{
    uint32_t color = 0;
    // -1 stands both for a player without a backlight and for a stored colour that no command has
    // under this skin.
    return hasBacklight(color) ? commandForColor(color) : -1;
}

void CAvatarBacklightColors::apply(int32_t command) const
{
    if (m_playerId == 0)
        return;
    cc::CAppGameOptions* options = backlightOptions();
    if (options == nullptr)
        return;
    if (command >= kFirstCommand && command <= kLastCommand)
        options->setPlayerAvatarBacklight(m_playerId, colorOf(command));
    else
        options->removePlayerAvatarBacklight(m_playerId);
}

void CAvatarBacklightColors::removeBacklight() const
{
    cc::CAppGameOptions* options = backlightOptions();
    if (m_playerId != 0 && options != nullptr)
        options->removePlayerAvatarBacklight(m_playerId);
}

} // namespace Poker::utils
