#pragma once
// What the game selector and the hand replay window ask of the data model and the application
// manager: the hands-history and replay requests, the replay window of a game, the lobby and the
// live table window. The program's services go through the client data model and the manager;
// tests install their own. GUI thread only.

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

namespace Poker::forms
{

class CTableReplayDialog;

class IGameReplayServices
{
public:
    virtual ~IGameReplayServices() = default;

    // "GetHandsHistory" of the table, "GetGameReplay" of the game, as requests of the requester.
    virtual void requestHandsHistory(uint32_t tableId, const void* requester) = 0;
    virtual void requestGameReplay(uint32_t gameId, const void* requester) = 0;
    // The replay window of the table and entry showing the game (null and an error box when the
    // record or the game is invalid).
    virtual CTableReplayDialog* showTableReplayDialog(const CTableInfoPermanent& table, uint32_t entryIdx,
                                                      uint32_t gameId) = 0;
    // The live table window of the table and entry comes forward; false when there is none.
    virtual bool activateTableWindow(uint32_t tableId, uint32_t entryIdx) = 0;
    virtual void showMainLobby() = 0;
    virtual void showTournamentLobby(uint32_t tournamentId, bool seated) = 0;
};

// The services of the session (the data model's and the running manager's unless a source is set).
IGameReplayServices* gameReplayServices(cdm::IClientSessionState* session);
void setGameReplayServicesSource(std::function<IGameReplayServices*(cdm::IClientSessionState*)> source);

} // namespace Poker::forms
