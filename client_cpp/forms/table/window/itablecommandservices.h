#pragma once
// What a table window asks of the application when it closes, runs its menu commands and its hot
// keys: the exit state shared by every table window, the main and tournament lobbies, the
// registry's counts, the data model's leave requests, the player's options and favourite seats,
// the tables' arrangement, the room's pages and the HTTP client, the mouse cursor and the colour
// dialog. The application manager answers unless a test installs its own. GUI thread only.

#include "lum/base/cstringutf8.h"

#include <QColor>
#include <QPoint>

#include <cstdint>

class QWidget;

namespace Poker::cc
{
class CAppGameOptions;
struct CNetworkRequest;
class INetworkClientEvents;
} // namespace Poker::cc

namespace Poker::forms
{

class ITableCommandServices
{
public:
    static constexpr uint32_t kNoSeat = 255;

    virtual ~ITableCommandServices() = default;

    // --- the exit the player asked for, and the leave questions open on the table windows ---
    virtual bool isExitPending() = 0;
    virtual void setExitPending(bool pending) = 0;
    virtual int openLeaveQuestions() = 0;
    virtual void changeOpenLeaveQuestions(int delta) = 0;

    // --- the lobbies and the registry ---
    // False when there is no main lobby.
    virtual bool closeMainLobby(int result) = 0;
    virtual bool bringMainLobbyToFront() = 0;
    // The registry's dialog of the id; false when there is none.
    virtual bool bringDialogToFront(const lum::base::CStringUtf8& dialogId) = 0;
    virtual bool closeDialog(const lum::base::CStringUtf8& dialogId, int result) = 0;
    virtual unsigned countTableDialogs() = 0;
    virtual unsigned countTournamentTableDialogs(uint32_t tournamentId) = 0;

    // --- requests of the data model ---
    // "LeaveTable".
    virtual void unsubscribeTable(uint32_t tableId, uint32_t playerEntryIdx, const void* requester) = 0;
    // "UnsubscribeTournament".
    virtual void unsubscribeTournament(uint32_t tournamentId, const void* requester) = 0;
    // The analytics exception report (not fatal), sent only when the analytics client is set.
    virtual void reportException(const lum::base::CStringUtf8& text) = 0;

    // --- options, seats and tables ---
    // The application's master copy of the player's options (null: none).
    virtual cc::CAppGameOptions* gameOptions() = 0;
    // The favourite own-seat position for the seat count; kNoSeat when none.
    virtual uint32_t favoriteSeat(int32_t seatCount) = 0;
    // kNoSeat removes it; the whole map goes to the server.
    virtual void setFavoriteSeat(int32_t seatCount, uint32_t seat) = 0;
    virtual void sitOutOnAllTables() = 0;
    virtual void sitInOnAllTables() = 0;
    virtual void arrangeTablesTile() = 0;
    virtual void arrangeTablesCascade() = 0;

    // --- the room's pages and the HTTP client ---
    // The configured endpoint; empty when it is not configured.
    virtual lum::base::CStringUtf8 endpointUrl(const lum::base::CStringUtf8& key) = 0;
    // The page with the client's keys, the session token only for the room's hosts.
    virtual void openWebPage(const lum::base::CStringUtf8& url) = 0;
    // The session token of the logged-in player.
    virtual lum::base::CStringUtf8 authText() = 0;
    // The address is http(s) on one of the room's hosts.
    virtual bool isRoomAddress(const lum::base::CStringUtf8& url) = 0;
    // Takes the request; false (request deleted) when there is no HTTP client.
    virtual bool executeRequest(cc::CNetworkRequest* request, cc::INetworkClientEvents* listener) = 0;
    // The configuration's "TableChatHistoryLastSeconds".
    virtual uint32_t chatHistoryLastSeconds() = 0;
    // The logged-in player's nickname.
    virtual lum::base::CStringUtf8 playerNick() = 0;
    // Whether the logged-in player's level lets him change his avatar.
    virtual bool allowChangeAvatar() { return false; }

    // --- the screen ---
    virtual QPoint cursorPos() = 0;
    virtual void setCursorPos(const QPoint& pos) = 0;
    // The modal colour dialog; false when cancelled.
    virtual bool pickColor(const QColor& initial, QWidget* parent, QColor& chosen) = 0;
};

// The installed services (not owned); null restores the application manager's.
void setTableCommandServices(ITableCommandServices* services);
ITableCommandServices& tableCommandServices();

} // namespace Poker::forms
