#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <functional>

namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::forms
{

// What the lobby chat and the small lobby dialogs ask of the application: the player's chat
// blocks and login-message option, the windows they open and the logout. The program's answers
// go through the application manager; tests install their own.
class ILobbyDialogsServices
{
public:
    virtual ~ILobbyDialogsServices() = default;

    // The data model and notification pump the openers give the dialogs they make.
    virtual cdm::IClientSessionState* session() = 0;
    virtual cc::CNotificationPump* pump() = 0;

    // The player's later lobby and table chat lines of the author are not shown.
    virtual void blockPlayerChat(uint32_t playerId) = 0;
    // The table's window opened or activated over the main lobby.
    virtual void openTable(uint32_t tableId) = 0;
    virtual void openTournamentLobby(uint32_t tournamentId) = 0;
    // The options dialog for the lobby, in front, on its chat tab.
    virtual void openChatOptions() = 0;
    // The cashier's transfer page for the player, in front.
    virtual void openTransfer(const lum::base::CStringUtf8& nick) = 0;
    // The player search for the nick, modal over the owner.
    virtual void searchPlayer(const lum::base::CStringUtf8& nick, gui::IPokerDialog& owner) = 0;
    // The server-kept "HideLoginMessage", as whether the login advertising is shown.
    virtual bool isLoginMessageShown() = 0;
    virtual void setLoginMessageShown(bool shown) = 0;
    // Logs out without asking; the reason goes to the log.
    virtual void logout(const lum::base::CStringUtf8& reason) = 0;
};

// The installed services (not owned); null restores the application manager's.
void setLobbyDialogsServices(ILobbyDialogsServices* services);
// The installed services, else the application manager's (answering "nothing" without one).
ILobbyDialogsServices& lobbyDialogsServices();

// The player search the application's services run for a nick (the player search dialog sets
// it); without one the search is logged and nothing opens.
using CPlayerSearchOpener = std::function<void(const lum::base::CStringUtf8& nick, gui::IPokerDialog& owner)>;
void setPlayerSearchOpener(CPlayerSearchOpener opener);

} // namespace Poker::forms
