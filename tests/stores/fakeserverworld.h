/*
 * Replaces the server side of the data model so that dispatchers, servers and stores run without a
 * network. CFakeWorld is the IServerContext handed to them: it creates the connections, collects
 * notifications in a queue and owns the clock that requests age by. What a server sends ends up in
 * the connection's sent list; what a test puts into incoming is handed out by popIncoming and
 * passed to a dispatcher by processIncomingMessages. A CFakeConnection enters itself in the
 * world's list and leaves it on destruction, so the world must outlive it.
 */
#pragma once

#include "cdm/stores/cactiveservers.h"
#include "cdm/stores/cgameservers.h"
#include "cdm/stores/cmessagedispatcher.h"
#include "cdm/stores/cservercb.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "cdm/stores/iserverconnection.h"
#include "cdm/stores/iservercontext.h"

#include "catalogue/catalogue.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "capturingqueue.h"
#include "fakeclock.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace Poker::cdm::test
{

class CFakeWorld;

// A connection that records what is sent and lets the test inject what arrives. It counts
// as connected as soon as it exists unless the world says otherwise.
class CFakeConnection : public IServerConnection
{
public:
    CFakeConnection(CFakeWorld& world, const CServerAddress& address, const std::vector<int32_t>& gameTypes,
                    bool delayed, bool connected);
    ~CFakeConnection() override;

    void process() override { ++processSteps; }
    bool isConnected() const override { return connected; }
    void send(std::unique_ptr<Poker::CMessage> message) override { sent.push_back(std::move(message)); }
    // Null means that nothing is left, which is what ends a reading loop.
    std::unique_ptr<Poker::CMessage> popIncoming() override
    {
        if (incoming.empty())
            return nullptr;
        auto message = std::move(incoming.front());
        incoming.pop_front();
        return message;
    }
    void disconnect() override
    {
        ++disconnects;
        connected = opened = loginPending = loggedIn = false;
    }
    // Unlike disconnect(), this leaves connected as it is; opening and login have to be done
    // again.
    void reconnect() override
    {
        ++reconnects;
        opened = loginPending = loggedIn = false;
    }
    void setGameTypes(const std::vector<int32_t>& types) override
    {
        gameTypes = types;
        if (connected)
            ++openedAnnouncements;
    }
    bool isOpened() const override { return opened; }
    void setOpened(bool value) override { opened = value; }
    bool isLoginPending() const override { return loginPending; }
    void setLoginPending(bool value) override { loginPending = value; }
    bool isLoggedIn() const override { return loggedIn; }
    void setLoggedIn(bool value) override { loggedIn = value; }
    lum::base::CStringUtf8 toString() const override { return "CConnection[ a=" + address.toString() + "]"; }

    std::vector<int> sentTypes() const
    {
        std::vector<int> types;
        for (const auto& m : sent)
            types.push_back(m->typeId());
        return types;
    }

    CFakeWorld& world;
    CServerAddress address;
    std::vector<int32_t> gameTypes;
    bool delayed;
    bool connected;
    bool opened = false;
    bool loginPending = false;
    bool loggedIn = false;
    int processSteps = 0;
    int disconnects = 0;
    int reconnects = 0;
    int openedAnnouncements = 0;
    std::vector<std::unique_ptr<Poker::CMessage>> sent;
    std::deque<std::unique_ptr<Poker::CMessage>> incoming;
};

// The data model as the server side sees it: stores, the active servers list, two
// dispatchers, the registry, a lobby server and connections that are fakes.
class CFakeWorld : public IServerContext
{
public:
    // The body runs when all members exist, so the lobby server can take this as its context. The
    // catalogue is registered first, as messages are created from m_protocol by type id. The
    // dispatchers get no seat source; a test that needs one calls setStores() again.
    CFakeWorld()
    {
        Poker::catalogue::registerCatalogue(m_protocol);
        lobby = std::make_shared<CServerCB>(this, "lobby");
        tables.setServerRegistry(&registry);
        lobbyDispatcher.setStores(&tables, &tournaments, nullptr);
        m_gameDispatcher.setStores(&tables, &tournaments, nullptr);
    }
    // The tables let go of their servers before the registry destroys them. Both steps run in the
    // body, while the queue, the dispatchers and the connection list still exist.
    ~CFakeWorld() override
    {
        tables.releaseAllServerRefs();
        registry.destroyAll();
    }

    INotificationQueue& notificationQueue() override { return queue; }
    const lum::base::IClock& monotonicClock() override { return clock; }
    CProtocol& protocol() override { return m_protocol; }
    // connectOnCreate is read on each call, so changing it affects later connections and not those
    // that exist.
    std::unique_ptr<IServerConnection> createConnection(const lum::base::CStringUtf8&,
                                                        const CServerAddress& address,
                                                        const std::vector<int32_t>& gameTypes,
                                                        bool delayFirstAttempt) override
    {
        return std::make_unique<CFakeConnection>(*this, address, gameTypes, delayFirstAttempt,
                                                 connectOnCreate);
    }
    // The call names the server and the message but not the dispatcher that registered it, so both
    // are asked to fail it.
    void onMessageDropped(CServerCB& server, uint32_t messageId) override
    {
        ++droppedMessages;
        lobbyDispatcher.failRequest(messageId, server, "not connected");
        m_gameDispatcher.failRequest(messageId, server, "not connected");
    }
    CTablesStore* tablesStore() override { return &tables; }
    CTournamentsStore* tournamentsStore() override { return &tournaments; }
    CActiveServers& activeServers() override { return active; }
    CMessageDispatcher& gameDispatcher() override { return m_gameDispatcher; }
    bool hasPendingLobbyRequest(int typeId) override { return lobbyDispatcher.hasPendingRequest(typeId); }
    // The request is registered before the message is posted: post() takes the message over, and
    // after the move there is nothing left to register.
    void requestActiveServers() override
    {
        ++activeServersRequests;
        auto message = m_protocol.createMessage(nullptr, 189);
        lobbyDispatcher.sendRequest(*lobby, *message, nullptr);
        lobby->post(std::move(message));
    }
    void processIncomingMessages(CServerCB& server, CMessageDispatcher& dispatcher) override
    {
        while (auto message = server.popIncomingMessage())
            dispatcher.dispatch(server, *message);
    }
    lum::base::CStringUtf8 previousAuthText() override { return "previous-token"; }

    // Every live connection to the address, oldest first.
    std::vector<CFakeConnection*> connectionsTo(const CServerAddress& address)
    {
        std::lock_guard<std::mutex> lock(connectionsMutex);
        std::vector<CFakeConnection*> result;
        for (CFakeConnection* c : connections)
        {
            if (c->address == address)
                result.push_back(c);
        }
        return result;
    }
    // The newest connection to the address, or null if there is none. The lock is released before
    // the return, so the pointer holds just as long as the connection lives.
    CFakeConnection* connectionTo(const CServerAddress& address)
    {
        auto all = connectionsTo(address);
        return all.empty() ? nullptr : all.back();
    }

    void announce(uint32_t serverId, const char* host, uint32_t port, bool appServer = false)
    {
        Poker::CServerInfo info;
        info.m_id = serverId;
        info.m_host = host;
        info.m_port = port;
        info.m_isAppServer = appServer;
        active.update(info, "game", CServerAddress{host, port});
    }

    std::unique_ptr<Poker::CMessage> message(int typeId) { return m_protocol.createMessage(nullptr, typeId); }
    // srcMsgId is the id of the request to be answered, not the id of the message returned.
    std::unique_ptr<Poker::CMessage> result(uint32_t srcMsgId, int code)
    {
        auto m = message(1);
        m->set("srcMsgId", static_cast<unsigned int>(srcMsgId));
        m->set("resultCode", code);
        m->set("text", lum::base::CStringUtf8());
        return m;
    }

    // Declared first: connections and servers outlive everything but these.
    std::mutex connectionsMutex;
    // Non-owning, in order of creation, and guarded by connectionsMutex.
    std::vector<CFakeConnection*> connections;
    CProtocol m_protocol;
    CCapturingQueue queue;
    CFakeClock clock;
    // Members are built from top to bottom, so the queue and the clock have to stay above the
    // stores, dispatchers and registry, which receive them directly or can reach them through
    // this.
    CActiveServers active{clock};
    CTournamentsStore tournaments{&queue};
    CTablesStore tables{&queue};
    // A fixed 70 seconds instead of a drawn time, so that tests can hit the limit exactly.
    CMessageDispatcher lobbyDispatcher{this, 70};
    CMessageDispatcher m_gameDispatcher{this, 70};
    CGameServers registry{this};
    std::shared_ptr<CServerCB> lobby;
    bool connectOnCreate = true;
    int activeServersRequests = 0;
    int droppedMessages = 0;
};

// Registers itself while being built, so connectionTo() finds the connection as soon as
// createConnection() has made it.
inline CFakeConnection::CFakeConnection(CFakeWorld& w, const CServerAddress& a,
                                        const std::vector<int32_t>& types, bool d, bool c)
    : world(w), address(a), gameTypes(types), delayed(d), connected(c)
{
    std::lock_guard<std::mutex> lock(world.connectionsMutex);
    world.connections.push_back(this);
}

// erase() needs an iterator to a real element; find() gives one because the constructor added this
// very pointer.
inline CFakeConnection::~CFakeConnection()
{
    std::lock_guard<std::mutex> lock(world.connectionsMutex);
    world.connections.erase(std::find(world.connections.begin(), world.connections.end(), this));
}

} // namespace Poker::cdm::test
