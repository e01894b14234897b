#pragma once
// What the classic tournament lobby window asks of the application beyond the lobby stores: the
// session's state, the requests it sends, the application manager's windows (login, tables, main
// lobby, cashier) and the table look-ups. The data model and application manager answer unless a
// test installs its own.

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Poker
{
class CGrantTicketInfo;
class CTableInfo;
class CTournamentInfoEx;
} // namespace Poker
namespace Poker::cc
{
class CCountriesList;
class CNotificationPump;
} // namespace Poker::cc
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

class ITournamentLobbyServices
{
public:
    virtual ~ITournamentLobbyServices() = default;

    virtual cdm::IClientSessionState* session() = 0;
    virtual cc::CNotificationPump* pump() = 0;

    // --- the session
    // The room's configuration has been applied.
    virtual bool isConnected() const = 0;
    virtual bool isLoggedIn() const = 0;
    virtual uint32_t playerId() const = 0;
    // The logged-in account's name as the lobby shows it.
    virtual lum::base::CStringUtf8 playerName() const = 0;
    virtual bool isRegisteredInTournament(uint32_t tournamentId) const = 0;
    virtual uint32_t countMyTournamentEntries(uint32_t tournamentId) const = 0;
    virtual bool areAllMyEntriesConfirmed(uint32_t tournamentId) const = 0;
    // On the lobby and game connections.
    virtual bool hasPendingRequest(int typeId) const = 0;
    virtual bool hasPendingRequestWithField(int typeId, const char* field, int64_t value) const = 0;
    virtual bool knowsTournamentServer(uint32_t tournamentId) const = 0;
    virtual bool isTournamentServerConnected(uint32_t tournamentId) const = 0;
    // Keeps the tournament's game server connected while the window holds it.
    virtual void holdTournamentServer(uint32_t tournamentId, const void* holder) = 0;
    virtual void releaseTournamentServer(const void* holder) = 0;
    // Local clock minus the server's, in seconds.
    virtual int64_t serverClockOffset() const = 0;
    // The mini configuration's period of the key in milliseconds (seconds given as default).
    virtual int updateIntervalMs(const char* key, int defaultSeconds) const = 0;

    // --- requests, the window as requester
    virtual void requestLobbyTournamentInfo(uint32_t tournamentId, const void* requester) = 0;
    virtual void requestTournamentPrizeDistribution(uint32_t tournamentId, const void* requester) = 0;
    virtual void requestSubscribeTournament(uint32_t tournamentId, const void* requester) = 0;
    virtual void requestUnsubscribeTournament(uint32_t tournamentId, const void* requester) = 0;
    virtual void requestPlayerInTournamentStatus(uint32_t tournamentId, uint32_t entryIdx,
                                                 const void* requester) = 0;
    virtual void requestGrantTicketTournamentSatellites(uint32_t tournamentId, const void* requester) = 0;
    virtual void requestUnregisterInTournament(uint32_t tournamentId, uint32_t entryIdx,
                                               const void* requester) = 0;
    virtual void requestTournamentConfirm(uint32_t tournamentId, uint32_t entryIdx,
                                          const void* requester) = 0;
    virtual void requestTableState(uint32_t tableId, const void* requester) = 0;
    // The request's message id.
    virtual uint32_t requestPlayerTables(uint32_t tournamentId, uint32_t playerId, const void* requester) = 0;
    // The tables and entry indexes of the answer to a player-tables request.
    virtual std::vector<std::pair<uint32_t, std::vector<uint32_t>>>
    playerTablesResult(uint32_t requestId) const = 0;
    virtual void registerInTournamentById(uint32_t tournamentId, uint32_t playerId, const void* owner) = 0;
    // False (rate untouched) when the player holds enough in the tournament's money.
    virtual bool needsCurrencyConversion(uint32_t tournamentId, uint32_t& srcCurrencyId, int64_t& rate,
                                         uint32_t& precision) const = 0;

    // --- windows
    // Runs the login dialog; true when the player confirmed it.
    virtual bool showLoginDialog(gui::IPokerDialog* owner) = 0;
    // The table's window for the entry (opened, or brought forward).
    virtual void requestTableDlgShow(const Poker::CTableInfo& table, uint32_t entryIdx,
                                     gui::IPokerDialog* owner) = 0;
    // Brings the table's open window forward; false when none is open.
    virtual bool activateTableWindow(uint32_t tableId) = 0;
    virtual unsigned countTournamentTableWindows(uint32_t tournamentId) const = 0;
    virtual void bringMainLobbyForward() = 0;
    virtual void openCashier() = 0;

    // --- what the lobby's tabs read besides (nothing by default)
    // The player's label colours by player id (0xAABBGGRR).
    virtual std::map<uint32_t, uint32_t> playerLabelColors() const { return {}; }
    // The player's note and its modification time; false when there is none.
    virtual bool playerNote(uint32_t /*playerId*/, lum::base::CStringUtf8& /*text*/,
                            lum::base::CStringUtf8& /*modified*/) const
    {
        return false;
    }
    virtual const cc::CCountriesList* countries() const { return nullptr; }
    // Whether a window of the table is open (nothing is brought forward).
    virtual bool isTableWindowOpen(uint32_t /*tableId*/) const { return false; }
    virtual void showTournamentLobby(uint32_t /*tournamentId*/) {}
    // The tables (with entry indexes) that the last player search found for the player.
    virtual std::vector<std::pair<uint32_t, std::vector<uint32_t>>>
    tablesOfPlayer(uint32_t /*playerId*/) const
    {
        return {};
    }
};

// The installed services (not owned); null restores the application's.
void setTournamentLobbyServices(ITournamentLobbyServices* services);
ITournamentLobbyServices& tournamentLobbyServices();

// Registers the tournament's entries 0..count-1 through the registration services, the n-th with the
// n-th of the tickets in the order they are used (cheapest, then soonest to expire), an entry
// without a ticket paid with money, converted when the player's currency needs it.
void registerEntriesWithTickets(const Poker::CTournamentInfoEx& tournament, uint32_t count,
                                std::vector<Poker::CGrantTicketInfo> tickets, const void* owner);

} // namespace Poker::forms
