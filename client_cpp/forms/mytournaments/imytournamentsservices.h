#pragma once
// What the player's tournament lists, the unregister confirmation and the find-tournament dialogs
// ask of the application: the logged-in player, the tournaments store, the requests they send and
// whether one is pending, the lobby information and the tournament lobby windows. The data model
// and application manager answer unless a test installs its own.

#include "records/tournament/ctournamentinfo.h"
#include "records/tournament/ctournamentinfoex.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::cdm
{
class IClientSessionState;
}

namespace Poker::forms
{

class IMyTournamentsServices
{
public:
    virtual ~IMyTournamentsServices() = default;

    // The data model and pump the openers give the forms they make.
    virtual cdm::IClientSessionState* session() = 0;
    virtual cc::CNotificationPump* pump() = 0;

    virtual bool isLoggedIn() const = 0;
    virtual uint32_t playerId() const = 0;

    // The store's tournaments of the player, in the store's order.
    virtual std::vector<Poker::CTournamentInfo> playerTournaments(uint32_t playerId) const = 0;
    // The store's record (id 0 when it has none).
    virtual Poker::CTournamentInfoEx tournamentInfo(uint32_t tournamentId) const = 0;
    // The logged-in player's entries in the tournament.
    virtual size_t countMyTournamentEntries(uint32_t tournamentId) const = 0;

    // Requests, the form passed as requester.
    virtual bool hasPendingRequest(int typeId) const = 0;
    virtual void requestPlayerTournaments(uint32_t playerId, const void* requester) = 0;
    virtual void requestTournamentsList(int32_t tournamentType, const void* requester) = 0;
    virtual void requestUnregisterInTournament(uint32_t tournamentId, uint32_t entryIndex,
                                               const void* requester) = 0;
    // The manager's lobby information (it skips a pending request or fresh information).
    virtual void requestLobbyTournamentInfo(uint32_t tournamentId, const void* requester) = 0;
    // The tournament's prize table through the manager (the details panel counts its paid places).
    virtual void requestTournamentPrizeDistribution(uint32_t tournamentId, const void* requester) = 0;
    // The tournament's lobby window through the session UI.
    virtual void showTournamentLobby(uint32_t tournamentId, bool playerRegistered) = 0;
};

// The installed services (not owned); null restores the application's.
void setMyTournamentsServices(IMyTournamentsServices* services);
IMyTournamentsServices& myTournamentsServices();

} // namespace Poker::forms
