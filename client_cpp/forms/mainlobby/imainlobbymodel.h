#pragma once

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
};

// The model of a data model session; null when the session is no client data model.
std::unique_ptr<IMainLobbyModel> makeMainLobbyModel(cdm::IClientSessionState* session);

// The model every lobby uses instead of its session's (tests); null restores the session's.
void setMainLobbyModel(IMainLobbyModel* model);
IMainLobbyModel* installedMainLobbyModel();

} // namespace Poker::forms
