#pragma once

#include "cdm/stores/cloginstate.h"
#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker::cdm
{
class CNotification;
class CTablesStore;
class CTournamentsStore;
class IClientSessionState;
} // namespace Poker::cdm

namespace Poker::forms
{

// What the lobby's lists ask of the data model: its flags, the requests of the lists and the
// stores the replies land in.
class IMainLobbyModel
{
public:
    virtual ~IMainLobbyModel() = default;

    // The server's configuration was applied (the client is ready).
    virtual bool isReady() const = 0;
    virtual bool isLoggedIn() const = 0;
    virtual uint32_t playerId() const = 0;
    virtual bool isLobbyConnected() const = 0;
    virtual bool hasAppServer() const = 0;
    virtual bool isAppServerConnected() const = 0;
    // A request of the message type is pending on either dispatcher.
    virtual bool hasPendingRequest(int typeId) const = 0;
    virtual void requestTablesList(int32_t gameType, bool force, const void* requester) = 0;
    virtual void requestTournamentsList(int32_t tournamentType, const void* requester) = 0;
    virtual void requestPlayerTournaments(uint32_t playerId, const void* requester) = 0;
    virtual const cdm::CTablesStore* tablesStore() const = 0;
    virtual const cdm::CTournamentsStore* tournamentsStore() const = 0;
    // 'P', 'R', 'A' or '_' when there is none.
    virtual int32_t defaultMoneyType() const = 0;
    // Queued to the data model's notification queue.
    virtual void postNotification(std::unique_ptr<cdm::CNotification> notification) = 0;

    // The selected table's details, the room's figures and the servers' states.
    virtual void requestTableState(uint32_t /*tableId*/, const void* /*requester*/) {}
    virtual void requestLobbyState(const void* /*requester*/) {}
    // A copy of the last "LobbyState" figures.
    virtual cdm::CLobbyStateInfo lobbyState() const { return {}; }
    // The connection state of the lobby server or the application server (0 when there is none).
    virtual int32_t connectionState(bool /*lobby*/) const { return 0; }
    // Seconds the client's clock runs ahead of the server's.
    virtual int64_t serverClockOffset() const { return 0; }

    // The logged-in player: the shown name, the level's text, money per money type.
    virtual lum::base::CStringUtf8 playerName() const { return {}; }
    virtual lum::base::CStringUtf8 playerLevelText() const { return {}; }
    virtual int32_t vipStatus() const { return 0; }
    // The account's avatar id (0: none).
    virtual uint32_t avatarId() const { return 0; }
    virtual int64_t money(int32_t /*moneyType*/) const { return 0; }
    virtual int64_t moneyAtTables(int32_t /*moneyType*/) const { return 0; }
    virtual lum::base::CStringUtf8 realMoneyText() const { return {}; }

    // The wait list of a table.
    virtual void requestJoinWaitList(uint32_t /*tableId*/, const lum::base::CStringUtf8& /*password*/,
                                     const void* /*requester*/)
    {
    }
    virtual void requestLeaveWaitList(uint32_t /*tableId*/, const void* /*requester*/) {}

    // What the lobby's controls follow: the game server of a table, the connection quality (0 best
    // to 4 worst), the product's title and whether the configuration names an endpoint.
    virtual bool isTableServerConnected(uint32_t /*tableId*/) const { return false; }
    // Connects the game server of a table no window has opened (its wait list is asked there).
    virtual void connectTableServer(uint32_t /*tableId*/) {}
    virtual int connectionQuality() const { return 0; }
    virtual lum::base::CStringUtf8 productTitle() const { return {}; }
    virtual bool hasEndpoint(const lum::base::CStringUtf8& /*key*/) const { return false; }
};

// The model of a data model session; null when the session is no client data model.
std::unique_ptr<IMainLobbyModel> makeMainLobbyModel(cdm::IClientSessionState* session);

// The model every lobby uses instead of its session's (tests); null restores the session's.
void setMainLobbyModel(IMainLobbyModel* model);
IMainLobbyModel* installedMainLobbyModel();

} // namespace Poker::forms
