// The close rules and the banner stills shared by the lobby windows.

#include "forms/mainlobby/lobbyclosing.h"

#include "forms/mainlobby/imainlobbyservices.h"
#include "forms/mainlobby/lobbydispatch.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/logging/clogger.h"
#include "scl/ui/ibanner.h"

#include <exception>
#include <optional>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
namespace lobbyclosing
{
lum::base::logging::CLogger s_logger("Forms.LobbyClosing");

bool exists(scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}
} // namespace lobbyclosing
} // namespace

// Combines three answers: confirm decides about the lobby itself, the manager's flag tells whether
// a quit is already under way, and closeTableDialogs has the last word. Without a manager only
// confirm counts.
bool lobbyMayClose(int reason, const std::function<bool(bool ask)>& confirm,
                   const std::function<void()>& beforeTables)
{
    // A negative reason closes at once: no callback runs and the quit flag keeps its value.
    if (reason < 0)
        return true;
    IMainLobbyManager* manager = mainLobbyManager();
    if (!manager)
        return confirm(true);
    // This test comes before the flag test. The close is refused but the flag stays raised, so a
    // later call with no question open reaches confirm(false).
    if (manager->tableQuestionCount() > 0)
    {
        manager->setQuitRequested(true);
        return false;
    }
    if (manager->isQuitRequested())
        return confirm(false);
    // Raised before confirm and the table closing because a table window's question consults it; a
    // nested close attempt meanwhile takes the branch above.
    manager->setQuitRequested(true);
    bool closing = confirm(true);
    if (closing)
    {
        if (beforeTables)
            beforeTables();
        // One table that stays open turns the confirmed close into a refusal.
        closing = manager->closeTableDialogs();
    }
    // Lowered on either outcome, otherwise the next attempt would skip the question and the table
    // closing.
    manager->setQuitRequested(false);
    return closing;
}

bool confirmLobbyClose(gui::CWidgetPokerDialog& lobby, bool ask, bool logout)
{
    IMainLobbyManager* manager = mainLobbyManager();
    if (manager && manager->isLoggedIn() && manager->hasRegisteringTournament())
    {
        // Stays empty when the skin lacks the node, when there is no factory or its dialog gives
        // no result, and when building it throws.
        std::optional<int> result;
        try
        {
            IMainLobbyFactory* factory = mainLobbyFactory();
            if (!lobby.resLoader().hasNode("/unregister_from_tournaments"))
                LUM_LOG_WARN(lobbyclosing::s_logger, "The skin has no unregister-from-tournaments dialog");
            else if (factory)
                result = factory->runUnregisterDialogOver(lobby, !logout);
        }
        catch (const std::exception& e)
        {
            LUM_LOG_ERROR(lobbyclosing::s_logger,
                          "The unregister-from-tournaments dialog failed: " + CStringUtf8(e.what()));
        }
        // A dialog result is final: 1 closes, any other value keeps the lobby open, and ask is not
        // consulted.
        if (result)
            return *result == 1;
        // No permission to leave without the dialog: the player is asked instead.
        ask = true;
    }
    if (ask)
        return lobby.askQuestion(lobby.gui::CSkinLS::getText("confirmation-message.application.close"),
                                 "Kav Poker");
    return true;
}

bool CLobbyBannerStills::stillCovered(scl::IWindow* window) const
{
    for (const auto& [dialog, covering] : m_covering)
        if (CLobbyCoverings::covers(window, covering))
            return true;
    return false;
}

void CLobbyBannerStills::still(scl::IBanner* banner, bool on)
{
    banner->showSnapshot(on);
    if (on)
        m_stilled.insert(banner);
    else
        m_stilled.erase(banner);
}

bool CLobbyBannerStills::coveringRect(gui::IPokerDialog* dialog, scl::CPosition& rect) const
{
    // When the dialog is not recorded, rect is left untouched.
    const auto it = m_covering.find(dialog);
    if (it == m_covering.end())
        return false;
    rect = it->second;
    return true;
}

bool CLobbyBannerStills::settle(gui::IPokerDialog* dialog, const std::vector<scl::IBanner*>& banners)
{
    const auto it = m_covering.find(dialog);
    scl::CPosition rect;
    if (it == m_covering.end() || !CLobbyCoverings::dialogRect(dialog, rect, false))
        return false;
    // Stored before the loop because stillCovered reads m_covering; the old rectangle would judge
    // the banners by the dialog's former place.
    it->second = rect;
    for (scl::IBanner* banner : banners)
    {
        scl::IWindow* window = scl::WIN(banner);
        if (!banner || !lobbyclosing::exists(window))
            continue;
        const bool covered = stillCovered(window);
        // A hidden banner is not stilled, but one stilled earlier is released even while hidden.
        if (covered && !window->isHidden())
            still(banner, true);
        else if (!covered && m_stilled.count(banner) != 0)
            still(banner, false);
    }
    return true;
}

// For show, only before=false with after=true passes; for hide, only before=true with after=false.
void CLobbyBannerStills::announce(bool show, bool before, bool after, gui::IPokerDialog* dialog,
                                  const std::vector<scl::IBanner*>& banners)
{
    // Only a change between hidden and shown counts.
    if (show ? (before || !after) : (!before || after))
        return;
    scl::CPosition rect;
    if (show)
    {
        if (!CLobbyCoverings::dialogRect(dialog, rect))
            return;
        m_covering[dialog] = rect;
    }
    else
    {
        // Erased before the loop so that only the remaining dialogs count: with A and B over one
        // banner, hiding A leaves it still and hiding B releases it.
        m_covering.erase(dialog);
    }
    for (scl::IBanner* banner : banners)
    {
        scl::IWindow* window = scl::WIN(banner);
        if (!banner || !lobbyclosing::exists(window))
            continue;
        if (!show)
        {
            if (!stillCovered(window))
                still(banner, false);
        }
        else if (!window->isHidden() && CLobbyCoverings::covers(window, rect))
        {
            still(banner, true);
        }
    }
}

} // namespace Poker::forms
