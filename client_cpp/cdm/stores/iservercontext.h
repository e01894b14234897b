#pragma once

#include "cdm/stores/cserveraddress.h"

#include "lum/base/datetime.h"

#include <cstdint>
#include <memory>
#include <vector>

class CProtocol;

namespace Poker::cdm
{

class CActiveServers;
class CMessageDispatcher;
class CServerCB;
class CTablesStore;
class CTournamentsStore;
class INotificationQueue;
class IServerConnection;

// What the server handles, the registry and the dispatchers need of the data model that
// owns them.
class IServerContext
{
public:
    virtual ~IServerContext() = default;

    virtual INotificationQueue& notificationQueue() = 0;
    // A monotonic clock for time-outs and idle times.
    virtual const lum::base::IClock& monotonicClock() = 0;
    virtual CProtocol& protocol() = 0;
    virtual std::unique_ptr<IServerConnection> createConnection(const lum::base::CStringUtf8& tag,
                                                                const CServerAddress& address,
                                                                const std::vector<int32_t>& gameTypes,
                                                                bool delayFirstAttempt) = 0;
    // The server could not send the message (not connected): the request it carried fails.
    virtual void onMessageDropped(CServerCB& server, uint32_t messageId) = 0;

    // --- for the game-server registry ---
    virtual CTablesStore* tablesStore() = 0;
    virtual CTournamentsStore* tournamentsStore() = 0;
    virtual CActiveServers& activeServers() = 0;
    virtual CMessageDispatcher& gameDispatcher() = 0;
    // Whether a request of the type is pending on the lobby.
    virtual bool hasPendingLobbyRequest(int typeId) = 0;
    // Sends "GetActiveServers" to the lobby as a pending request.
    virtual void requestActiveServers() = 0;
    // Takes and dispatches every received message of the server.
    virtual void processIncomingMessages(CServerCB& server, CMessageDispatcher& dispatcher) = 0;
    // The stored authentication text sent as "oldAuth".
    virtual lum::base::CStringUtf8 previousAuthText() = 0;
    // Ends the data-model thread's wait for work (any thread): something changed for its cycle.
    virtual void wakeUp() {}
};

} // namespace Poker::cdm
