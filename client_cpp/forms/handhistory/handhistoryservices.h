#pragma once
// What the hand history forms ask of the data model and the application manager: the history,
// report and replay requests, whether a history request awaits its answer, the replay window of
// a stored game and a tournament's lobby. The program's go through the client data model and the
// running manager; tests install their own. GUI thread only.

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Poker
{
class CTableInfoPermanent;
}
namespace Poker::cdm
{
class IClientSessionState;
}

namespace Poker::forms
{

class IHandHistoryServices
{
public:
    virtual ~IHandHistoryServices() = default;

    // "GetHandsHistory" with the table id (0: every table of the player).
    virtual void requestHandsHistory(uint32_t tableId, const void* requester) = 0;
    // "HistoryPlayerInTournamentReqest".
    virtual void requestTournamentHistory(const void* requester) = 0;
    // "GetGameReport": the answer opens the report window through the manager.
    virtual void requestGameReport(uint32_t gameId, const void* requester) = 0;
    // "GetGameReplay": the answer opens the replay window through the manager.
    virtual void requestGameReplay(uint32_t gameId, const void* requester) = 0;
    // "GetLobbyTournamentInfo" through the manager.
    virtual void requestLobbyTournamentInfo(uint32_t tournamentId, const void* requester) = 0;
    // Whether a "GetHandsHistory" of every table, or a tournament history request, awaits its answer.
    virtual bool isHandsHistoryPending() = 0;
    virtual bool isTournamentHistoryPending() = 0;
    // The replay window of a game the games store holds.
    virtual void showTableReplayDialog(const CTableInfoPermanent& table, uint32_t entryIdx,
                                       uint32_t gameId) = 0;
    virtual void showTournamentLobby(uint32_t tournamentId, bool registered) = 0;
    // The winners of a game the program saw played, by name in the order they were seen; none for
    // a game it did not see.
    virtual std::vector<lum::base::CStringUtf8> handWinners(uint32_t /*gameId*/) { return {}; }
};

// The services of the session (the data model's and the running manager's unless a source is set).
IHandHistoryServices* handHistoryServices(cdm::IClientSessionState* session);
void setHandHistoryServicesSource(std::function<IHandHistoryServices*(cdm::IClientSessionState*)> source);

} // namespace Poker::forms
