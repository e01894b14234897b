#pragma once
// What the table window's buttons ask of the data model, the application manager and the other
// forms: the wait list, standing up, away and back, rebuys and player commands, the lobby, the
// login, the password prompt, the table themes and the panels the buttons open. The program's
// services go through the client data model and the running manager; tests install their own.
// GUI thread only.

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <functional>

namespace Poker
{
class CTableInfoPermanent;
}

namespace Poker::cdm
{
class IClientSessionState;
}

namespace Poker::gui
{
class IPokerPanel;
}

namespace Poker::forms
{

class CTableDialogCommon;

// The panels the buttons of the window toggle.
enum class ETableRoadPanel
{
    menu,
    account,
    wallet,
    emoticons,
    playerMenu
};

class ITableRoadServices
{
public:
    virtual ~ITableRoadServices() = default;

    // The login dialog over the window; true when the player confirmed it.
    virtual bool showLoginDialog(CTableDialogCommon& window) = 0;
    // "JoinWaitList" with join 1 (and the password) or 0.
    virtual void joinWaitList(uint32_t tableId, const lum::base::CStringUtf8& password,
                              const void* requester) = 0;
    virtual void leaveWaitList(uint32_t tableId, const void* requester) = 0;
    // The logged-in player is on the table's wait list.
    virtual bool isOnWaitList(uint32_t tableId) = 0;
    // "LeaveTableWithoutUnsubsribe", "GoToAway", "ReturnFromAway".
    virtual void standUp(uint32_t tableId, uint32_t entryIdx, const void* requester) = 0;
    virtual void goToAway(uint32_t tableId, uint32_t entryIdx, const void* requester) = 0;
    virtual void returnFromAway(uint32_t tableId, uint32_t entryIdx, const void* requester) = 0;
    // Every table window where the player sits clears its sit-out box (and returns when away).
    virtual void backAtEveryTable() = 0;
    // "RebuyRequest" of the type ('R', '2', 'A').
    virtual void rebuy(uint32_t tournamentId, uint32_t entryIdx, int32_t type, const void* requester) = 0;
    // "TournamentPlayerCommand" and "PlayerCommand".
    virtual void tournamentPlayerCommand(uint32_t tournamentId, uint32_t entryIdx, uint32_t command,
                                         const void* requester) = 0;
    virtual void playerCommand(uint32_t tableId, uint32_t entryIdx, int32_t command,
                               const void* requester) = 0;
    // "resumeClubTableByOwner".
    virtual void resumeClubTable(uint32_t clubId, uint32_t tableId, const void* requester) = 0;
    // "RequestAction".
    virtual void requestAction(uint32_t tableId, const void* requester) = 0;
    virtual void showMainLobby() = 0;
    virtual void showTournamentLobby(uint32_t tournamentId, bool seated) = 0;
    // The table's password prompt over the window; completion hears whether it was accepted.
    virtual void askTablePassword(
        CTableDialogCommon& window, const Poker::CTableInfoPermanent& table,
        std::function<void(bool accepted, const lum::base::CStringUtf8& password)> completion) = 0;
    // The table themes page of the options for the table.
    virtual void openTableSkins(uint32_t tableId) = 0;
    // A new panel of the kind for the window, not yet loaded (null: none in this program). seat:
    // the player menu's seat.
    virtual gui::IPokerPanel* makePanel(ETableRoadPanel kind, CTableDialogCommon& window, uint64_t seat) = 0;
};

// The program's table menu and player menu of the window (the seat's player); null when the table
// skin has no node for the panel or the seat holds no other player.
gui::IPokerPanel* makeTableMenuPanel(CTableDialogCommon& window);
gui::IPokerPanel* makeTablePlayerMenuPanel(CTableDialogCommon& window, uint64_t seat);

// The services of the session (the data model's and the running manager's unless a source is set).
ITableRoadServices* tableRoadServices(cdm::IClientSessionState* session);
void setTableRoadServicesSource(std::function<ITableRoadServices*(cdm::IClientSessionState*)> source);

} // namespace Poker::forms
