/*
 * Tests how game server handles are created, shared, bound to addresses, merged and dropped, and
 * how requests reach them. A fake world supplies the clock, server records, connections,
 * dispatcher and notification queue, so a test can announce a server, look it up through the
 * registry and inspect the effects. A server asked for before its address is known starts as a
 * provisional one with an empty address; a later bind gives it the address or merges it into the
 * server already there. CServerRef counts hold off the idle timeout, while a plain shared_ptr does
 * not add to them.
 */
#include "cdm/stores/cservercb.h"
#include "cdm/stores/ctournamentsubscriptions.h"

#include "fakeserverworld.h"

#include <gtest/gtest.h>

namespace
{

using Poker::CTableInfo;
using Poker::cdm::CNotification;
using Poker::cdm::CServerAddress;
using Poker::cdm::CServerCB;
using Poker::cdm::CServerRef;
using Poker::cdm::test::CFakeConnection;
using Poker::cdm::test::CFakeWorld;
using ServerPtr = std::shared_ptr<CServerCB>;

const CServerAddress kAddrA{"10.0.0.1", 7001};
const CServerAddress kAddrB{"10.0.0.2", 7002};

// GoogleTest builds a new fixture for each test, so the world, with its clock, registry and queue,
// is not carried from one test to the next.
class ServersTest : public ::testing::Test
{
protected:
    // Stores a table that names its server directly. The id alone gives no address: that comes
    // from w.announce() with the same server id, and until then a lookup can only yield a
    // provisional server.
    void addCashTable(uint32_t tableId, uint32_t serverId)
    {
        CTableInfo table;
        table.m_tableId = tableId;
        table.m_gameServerId = serverId;
        w.tables.applyTableInfo(table);
    }
    // Sets the tournament and leaves m_gameServerId at its default, so the server has to be found
    // through the tournament's record.
    void addTournamentTable(uint32_t tableId, uint32_t tournamentId)
    {
        CTableInfo table;
        table.m_tableId = tableId;
        table.m_tour = tournamentId;
        w.tables.applyTableInfo(table);
    }
    // A serverId of 0 makes a tournament whose server is not known yet, which the binding tests
    // rely on.
    void addTournament(uint32_t tournamentId, uint32_t serverId)
    {
        Poker::CTournamentInfoEx info;
        info.m_id = tournamentId;
        info.m_gameServerId = serverId;
        w.tournaments.setTournamentInfo(info);
    }
    // Counts the notifications of one kind that the queue holds now; a test that wants the effect
    // of a single step clears the queue before it.
    int count(int kind)
    {
        int n = 0;
        for (const auto& k : w.queue.kinds())
            n += k.first == kind ? 1 : 0;
        return n;
    }
    std::unique_ptr<Poker::CMessage> request(int typeId) { return w.message(typeId); }

    CFakeWorld w;
};

// --- server handle ---------------------------------------------------------------------------

TEST_F(ServersTest, PostWaitsForOpenedConnectionAndLoginResult)
{
    auto server = std::make_shared<CServerCB>(&w, "game");
    // Posted before there is a connection at all, this message must still leave first once the
    // queue is flushed.
    server->post(request(189));
    server->connect(kAddrA, false);
    CFakeConnection* connection = w.connectionTo(kAddrA);
    ASSERT_NE(connection, nullptr);
    server->post(request(184));
    EXPECT_TRUE(connection->sent.empty());
    EXPECT_EQ(server->queuedCount(), 2u);

    server->setOpened(true);
    // An opened connection is not enough: while the login result is outstanding, 185 joins the two
    // messages already waiting.
    server->setLoginPending(true);
    server->post(request(185));
    EXPECT_TRUE(connection->sent.empty());

    server->setLoginPending(false);
    server->flushQueue();
    EXPECT_EQ(connection->sentTypes(), (std::vector<int>{189, 184, 185}));
    server->post(request(6));
    EXPECT_EQ(connection->sentTypes().back(), 6); // ready: straight through
}

TEST_F(ServersTest, SendingToADisconnectedServerFailsThePendingRequest)
{
    // The server never gets a connection here. sendRequest() makes both requests pending in the
    // dispatcher, and post() then takes ownership of the messages, so the two calls must come in
    // this order.
    auto server = std::make_shared<CServerCB>(&w, "game");
    auto first = request(184);
    auto second = request(185);
    w.gameDispatcher().sendRequest(*server, *first, nullptr);
    w.gameDispatcher().sendRequest(*server, *second, nullptr);
    server->post(std::move(first));
    server->post(std::move(second));
    // Drops what has been posted so far, so that the counts below cover the flush alone.
    w.queue.clear();

    // With no connection to send on, the flush discards both messages and settles their requests,
    // so a waiting caller gets a response with resultCode 1 and an end of request instead of
    // waiting on.
    server->flushQueue();

    EXPECT_EQ(server->queuedCount(), 0u);
    EXPECT_EQ(w.droppedMessages, 2);
    EXPECT_FALSE(w.gameDispatcher().hasAnyPending());
    EXPECT_EQ(count(CNotification::ntResponse), 2);
    EXPECT_EQ(count(CNotification::ntEndRequest), 2);
    EXPECT_EQ(w.queue.at(0).message()->get<int>("resultCode"), 1);
}

TEST_F(ServersTest, TextFormWithoutConnection)
{
    CServerCB server(&w, "game");
    EXPECT_EQ(server.toString(), "CServerCB[]");
}

TEST_F(ServersTest, ReferencesAreCountedOnceAndReleasedByAssignment)
{
    auto server = std::make_shared<CServerCB>(&w, "game");
    CServerRef a(server);
    const CServerRef& same = a;
    // A self-assignment through an alias: the count must neither fall to 0, which would start the
    // idle time, nor rise to 2.
    a = same;
    EXPECT_EQ(server->refCount(), 1u);
    CServerRef b(a);
    EXPECT_EQ(server->refCount(), 2u);
    b = CServerRef();
    EXPECT_EQ(server->refCount(), 1u);
    EXPECT_TRUE(b.empty());
    a.reset();
    EXPECT_EQ(server->refCount(), 0u);
}

// Elapsed time is cut to whole seconds and must exceed 15. After the release, 15.999999 seconds
// still count as 15 and the server stays; one microsecond more makes 16 and it is idle. The 100
// seconds spent under a reference do not count.
TEST_F(ServersTest, IdleMoreThanFifteenWholeSecondsAfterTheLastReference)
{
    auto server = std::make_shared<CServerCB>(&w, "game");
    {
        CServerRef ref(server);
        w.clock.advanceSeconds(100);
        EXPECT_FALSE(server->isIdle());
    }
    w.clock.advanceSeconds(15);
    w.clock.advanceMicroseconds(999999);
    EXPECT_FALSE(server->isIdle());
    w.clock.advanceMicroseconds(1);
    EXPECT_TRUE(server->isIdle());
}

// A keep-alive set while references exist does not outlive them: the last release starts the
// normal timeout afresh. Here the server is idle 21 seconds after keepAliveFor(60), 16 after the
// last release.
TEST_F(ServersTest, KeepAliveIsReplacedByTheLastRelease)
{
    auto server = std::make_shared<CServerCB>(&w, "game");
    auto first = std::make_unique<CServerRef>(server);
    auto second = std::make_unique<CServerRef>(server);
    server->keepAliveFor(60);
    first.reset();
    w.clock.advanceSeconds(5);
    second.reset();
    w.clock.advanceSeconds(16);
    EXPECT_TRUE(server->isIdle());
}

// --- resolution ------------------------------------------------------------------------------

TEST_F(ServersTest, CashTableServerIsCreatedAtTheListedAddressAndReusedWhileConnected)
{
    addCashTable(1, 3);
    w.announce(3, kAddrA.host.c_str(), kAddrA.port);
    ServerPtr server = w.registry.getServerForTable(1);
    ASSERT_TRUE(server);
    EXPECT_EQ(server->address(), kAddrA);
    EXPECT_TRUE(server->isConnected());
    EXPECT_EQ(w.registry.getServerForTable(1), server);
    EXPECT_EQ(w.registry.servers().size(), 1u);
    // A newly created cash table server posts no notification, and since its address was in the
    // list, the lobby is not asked for one.
    EXPECT_EQ(count(CNotification::ntGameServerReceived), 0);
    EXPECT_EQ(w.activeServersRequests, 0);
    EXPECT_TRUE(w.registry.isTableServerConnected(1));
}

TEST_F(ServersTest, DisconnectedTableServerReconnectsAndAnnouncesItself)
{
    addCashTable(1, 3);
    w.announce(3, kAddrA.host.c_str(), kAddrA.port);
    ServerPtr server = w.registry.getServerForTable(1);
    // Cuts the connection behind the registry's back. The next lookup must revive the same handle,
    // so references to it stay valid, and tell listeners once.
    w.connectionTo(kAddrA)->connected = false;
    EXPECT_EQ(w.registry.getServerForTable(1), server);
    EXPECT_EQ(count(CNotification::ntGameServerReceived), 1);
}

// The table has no server id of its own, so the lookup goes from table to tournament 50 to server
// 4. The handle is then also found under the tournament.
TEST_F(ServersTest, TournamentTableUsesTheTournamentsServer)
{
    addTournamentTable(1, 50);
    addTournament(50, 4);
    w.announce(4, kAddrB.host.c_str(), kAddrB.port);
    ServerPtr server = w.registry.getServerForTable(1);
    ASSERT_TRUE(server);
    EXPECT_EQ(server->address(), kAddrB);
    EXPECT_EQ(w.registry.findServerForTournament(50), server);
    EXPECT_EQ(count(CNotification::ntTournamentServerReceived), 1);
    // A connected tournament server announces itself on every set-up.
    w.registry.getServerForTournament(50);
    EXPECT_EQ(count(CNotification::ntTournamentServerReceived), 2);
}

// Provisional servers are kept per table: asking twice for table 9 gives one handle, while table
// 10 gets its own, hence two servers. They share a single request for the server list. The
// throwing variant refuses table 11 instead of handing out a server without an address.
TEST_F(ServersTest, UnknownTableGetsOneProvisionalServerAndOneServerListRequest)
{
    ServerPtr first = w.registry.getServerForTable(9);
    ServerPtr second = w.registry.getServerForTable(9);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->address().empty());
    EXPECT_FALSE(first->isConnected());
    EXPECT_EQ(w.activeServersRequests, 1);
    w.registry.getServerForTable(10);
    EXPECT_EQ(w.activeServersRequests, 1); // still pending on the lobby
    EXPECT_EQ(w.registry.servers().size(), 2u);
    EXPECT_THROW(w.registry.getServerForTableOrThrow(11), lum::base::ELogicError);
}

TEST_F(ServersTest, ProvisionalTableServerIsBoundWhenTheServerListArrives)
{
    // The second argument of referenceFor() tells what the id names: 0 for a table, 1 for a
    // tournament.
    CServerRef window = w.registry.referenceFor(9, 0);
    ServerPtr provisional = window.server();
    // Queued on a server without an address; it must survive the binding and go out on the
    // connection made then.
    provisional->post(request(184));

    addCashTable(9, 3);
    w.announce(3, kAddrA.host.c_str(), kAddrA.port);
    w.registry.bindProvisionalServers();

    // No server is registered at this address, so the provisional handle itself takes it over and
    // the window's reference need not change.
    EXPECT_EQ(provisional->address(), kAddrA);
    EXPECT_TRUE(provisional->isConnected());
    EXPECT_EQ(w.registry.getServerForTable(9), provisional);
    provisional->setOpened(true);
    provisional->flushQueue();
    EXPECT_EQ(w.connectionTo(kAddrA)->sentTypes(), (std::vector<int>{184}));
}

TEST_F(ServersTest, ProvisionalTableServerMergesIntoTheServerAlreadyAtTheAddress)
{
    addCashTable(1, 3);
    w.announce(3, kAddrA.host.c_str(), kAddrA.port);
    // Holding this shared_ptr adds nothing to refCount(), so the 2 expected below are exactly the
    // two moved references.
    ServerPtr real = w.registry.getServerForTable(1);
    CServerRef window = w.registry.referenceFor(9, 0);
    CServerRef other(window);
    window.server()->post(request(184));

    // Table 9 turns out to live on server 3, whose address already has a handle. The merge must
    // repoint both references, carry the queued message over and remove the provisional server,
    // since two handles for one address would mean two connections.
    addCashTable(9, 3);
    w.registry.bindProvisionalServers();

    EXPECT_EQ(window.server(), real);
    EXPECT_EQ(other.server(), real);
    EXPECT_EQ(real->refCount(), 2u);
    EXPECT_EQ(w.registry.servers().size(), 1u);
    EXPECT_EQ(real->queuedCount(), 1u);
    EXPECT_EQ(w.connectionTo(kAddrA)->openedAnnouncements, 1); // once, not per moved reference
}

// A known tournament with server id 0 gets a provisional server that remembers the tournament, and
// unlike an unknown table it does not make the registry request the server list.
TEST_F(ServersTest, TournamentWithoutServerIdBindsLater)
{
    addTournament(60, 0);
    CServerRef window = w.registry.referenceFor(60, 1);
    ServerPtr provisional = window.server();
    ASSERT_TRUE(provisional);
    EXPECT_EQ(provisional->tournamentId(), 60u);
    EXPECT_TRUE(provisional->address().empty());
    EXPECT_EQ(w.activeServersRequests, 0);

    w.announce(4, kAddrB.host.c_str(), kAddrB.port);
    ServerPtr bound = w.registry.bindTournament(60, 4, true, true);
    // Nothing else is registered at the address, so the bind keeps the provisional handle and the
    // window's reference stays good.
    EXPECT_EQ(bound, provisional);
    EXPECT_EQ(bound->address(), kAddrB);
    EXPECT_TRUE(w.connectionTo(kAddrB)->delayed);
    EXPECT_EQ(count(CNotification::ntTournamentServerReceived), 1);
}

TEST_F(ServersTest, TournamentBindMergesIntoTheRegisteredServer)
{
    w.announce(4, kAddrB.host.c_str(), kAddrB.port);
    // Registered by address alone, with no link to tournament 60, so the references below start on
    // a provisional server.
    ServerPtr real = w.registry.findOrCreateByAddress(kAddrB, 0, true, false);
    addTournament(60, 0);
    CServerRef first = w.registry.referenceFor(60, 1);
    CServerRef second = w.registry.referenceFor(60, 1);
    ASSERT_NE(first.server(), real);

    // The bind returns the surviving server, not the provisional one. Both references follow, yet
    // the opening and the notification are announced once each.
    EXPECT_EQ(w.registry.bindTournament(60, 4, true, false), real);
    EXPECT_EQ(first.server(), real);
    EXPECT_EQ(second.server(), real);
    EXPECT_EQ(w.registry.servers().size(), 1u);
    EXPECT_EQ(w.connectionTo(kAddrB)->openedAnnouncements, 1);
    EXPECT_EQ(count(CNotification::ntTournamentServerReceived), 1);
}

TEST_F(ServersTest, MergeWithItselfChangesNothingAndUnknownThrows)
{
    ServerPtr a = w.registry.findOrCreateByAddress(kAddrA, 0, true, false);
    // Merging normally removes the first server, so passing the same one twice must be caught or
    // the registry would lose it.
    w.registry.merge(a, a);
    EXPECT_EQ(w.registry.servers().size(), 1u);
    // Built outside the registry, so it is not a server that merge() can take out.
    auto stranger = std::make_shared<CServerCB>(&w, "game");
    EXPECT_THROW(w.registry.merge(stranger, a), lum::base::ELogicError);
}

TEST_F(ServersTest, ApplicationServerFollowsTheRecords)
{
    Poker::CServerInfo record;
    record.m_id = 8;
    record.m_host = kAddrA.host;
    record.m_port = kAddrA.port;
    record.m_isAppServer = true;
    record.m_gameTypes = {'H'};
    EXPECT_THROW(w.registry.appServerOrThrow(), lum::base::ELogicError);
    ServerPtr app = w.registry.applyAppServerRecord(record);
    EXPECT_EQ(w.registry.findAppServer(), app);
    EXPECT_EQ(app->gameTypes(), (std::vector<int32_t>{'H'}));
    // The local shared_ptr is not counted; this one reference belongs to the registry and keeps
    // the application server from going idle without any window.
    EXPECT_EQ(app->refCount(), 1u); // the registry keeps it

    // The same record id with a new address yields another handle. The old one must lose both its
    // role and the registry's reference, or it would never time out.
    record.m_host = kAddrB.host;
    record.m_port = kAddrB.port;
    ServerPtr moved = w.registry.applyAppServerRecord(record);
    EXPECT_NE(moved, app);
    EXPECT_FALSE(app->isAppServer());
    EXPECT_EQ(app->refCount(), 0u);

    w.registry.clearAppServer();
    EXPECT_EQ(w.registry.findAppServer(), nullptr);
    EXPECT_EQ(moved->refCount(), 0u);
}

TEST_F(ServersTest, OneIdleServerIsDroppedPerCycle)
{
    for (uint32_t port = 1; port <= 3; ++port)
        w.registry.findOrCreateByAddress(CServerAddress{"h", port}, 0, true, false);
    // The fourth server is held by a window and must outlast every pass.
    ServerPtr kept = w.registry.findOrCreateByAddress(CServerAddress{"h", 9}, 0, true, false);
    CServerRef window(kept);
    w.clock.advanceSeconds(16);
    // Four servers shrink to 3, 2 and 1, one per call; the fourth call finds only the referenced
    // one and removes nothing.
    for (size_t expected : {3u, 2u, 1u, 1u})
    {
        w.registry.killIdleConnections();
        EXPECT_EQ(w.registry.servers().size(), expected);
    }
    EXPECT_EQ(w.registry.servers().front(), kept);
}

TEST_F(ServersTest, DestroyAllLeavesReferencedServersAliveButDisconnected)
{
    ServerPtr server = w.registry.findOrCreateByAddress(kAddrA, 0, true, false);
    CServerRef window(server);
    // Gives up the local pointer, so after destroyAll() the window's reference is what keeps the
    // object alive.
    server.reset();
    w.registry.destroyAll();
    ASSERT_TRUE(window.server());
    EXPECT_FALSE(window.server()->isConnected());
    // Releases the reference after the registry has let go of the server, an order that must work
    // at shutdown.
    window.reset();
}

// --- wait-list references ----------------------------------------------------------------------

TEST_F(ServersTest, WaitListReferenceHoldsTheServerAndKeepsItAliveAfterRelease)
{
    addCashTable(1, 3);
    w.announce(3, kAddrA.host.c_str(), kAddrA.port);
    w.tables.holdServerRef(1);
    // Holding the same table again does not add a second reference, so one release is enough to
    // give it up.
    w.tables.holdServerRef(1);
    ServerPtr server = w.registry.findServerForTable(1);
    ASSERT_TRUE(server);
    EXPECT_EQ(server->refCount(), 1u);

    w.tables.releaseServerRef(1, 30); // seat reserved for 30 seconds
    EXPECT_FALSE(w.tables.holdsServerRef(1));
    // The reserved 30 seconds are added to the usual 15: at 45 the server is still kept, at 46 it
    // is dropped. The extension works here because it takes effect with the last release, not
    // before it.
    w.clock.advanceSeconds(45);
    w.registry.killIdleConnections();
    EXPECT_EQ(w.registry.servers().size(), 1u);
    w.clock.advanceSeconds(1);
    w.registry.killIdleConnections();
    EXPECT_TRUE(w.registry.servers().empty());
}

TEST_F(ServersTest, WindowReferenceOutlastsTheWaitListRelease)
{
    addCashTable(1, 3);
    w.announce(3, kAddrA.host.c_str(), kAddrA.port);
    auto window = std::make_unique<CServerRef>(w.registry.referenceFor(1, 0));
    w.tables.holdServerRef(1);
    w.tables.releaseServerRef(1, 0);
    // The wait list released its hold with no extra time, but the window still counts, so even 100
    // seconds do not make the server idle.
    w.clock.advanceSeconds(100);
    EXPECT_FALSE(window->server()->isIdle());
    // Keeps the object reachable for the checks after the window is gone; being uncounted, it does
    // not hold off the timeout.
    ServerPtr server = window->server();
    window.reset();
    w.clock.advanceSeconds(15);
    EXPECT_FALSE(server->isIdle());
    w.clock.advanceSeconds(1);
    EXPECT_TRUE(server->isIdle());
}

// --- subscriptions ---------------------------------------------------------------------------

TEST_F(ServersTest, SubscriptionsSendOnlyForTheFirstAndLastSubscriber)
{
    addTournament(70, 4);
    w.announce(4, kAddrB.host.c_str(), kAddrB.port);
    ServerPtr server = w.registry.getServerForTournament(70);
    server->setOpened(true);
    CFakeConnection* connection = w.connectionTo(kAddrB);
    Poker::cdm::CTournamentSubscriptions subscriptions;
    // Subscribers are added when the reply to 184 is dispatched, so without this handler a sent
    // subscription would leave no entry.
    w.gameDispatcher().registerReplyHandler(
        184, [&](CServerCB&, const Poker::CMessage& req, const Poker::CMessage& reply, const void* context)
        { subscriptions.onSubscribeReply(req, reply, context); });
    // The addresses of these variables identify the subscribers; their values play no part.
    int lobbyWindow = 0;
    int tableWindow = 0;
    int lateWindow = 0;

    EXPECT_TRUE(
        subscriptions.subscribe(70, &lobbyWindow, false, w.registry, w.gameDispatcher(), w.m_protocol));
    // Asked again before the confirmation: the map does not hold it yet, a second request goes.
    EXPECT_TRUE(
        subscriptions.subscribe(70, &lateWindow, false, w.registry, w.gameDispatcher(), w.m_protocol));
    ASSERT_EQ(connection->sentTypes(), (std::vector<int>{184, 184}));
    // Replies are matched to requests by message id. Result 0 confirms both, and each adds the
    // subscriber it was sent for.
    for (const auto& sent : connection->sent)
        w.gameDispatcher().dispatch(*server, *w.result(sent->messageId(), 0));
    EXPECT_EQ(subscriptions.subscriberCount(70), 2u);

    // The tournament is now confirmed as subscribed, so the third window is added at once and
    // false says that no request was sent.
    EXPECT_FALSE(
        subscriptions.subscribe(70, &tableWindow, false, w.registry, w.gameDispatcher(), w.m_protocol));
    EXPECT_EQ(subscriptions.subscriberCount(70), 3u);
    EXPECT_FALSE(subscriptions.unsubscribe(70, &tableWindow, w.registry, w.gameDispatcher(), w.m_protocol));
    // Unsubscribing the same window twice must not take away another's place: lateWindow and
    // lobbyWindow still remain, and the request 185 goes out when the last of them leaves.
    EXPECT_FALSE(subscriptions.unsubscribe(70, &tableWindow, w.registry, w.gameDispatcher(), w.m_protocol));
    EXPECT_FALSE(subscriptions.unsubscribe(70, &lateWindow, w.registry, w.gameDispatcher(), w.m_protocol));
    EXPECT_TRUE(subscriptions.unsubscribe(70, &lobbyWindow, w.registry, w.gameDispatcher(), w.m_protocol));
    EXPECT_FALSE(subscriptions.isSubscribed(70));
    EXPECT_EQ(connection->sentTypes().back(), 185);

    // A failed subscription adds nobody.
    EXPECT_TRUE(
        subscriptions.subscribe(70, &lobbyWindow, false, w.registry, w.gameDispatcher(), w.m_protocol));
    // Result 5 is a failure, so the handler runs but the tournament stays unsubscribed.
    w.gameDispatcher().dispatch(*server, *w.result(connection->sent.back()->messageId(), 5));
    EXPECT_FALSE(subscriptions.isSubscribed(70));
}

TEST_F(ServersTest, LastUnsubscribeWithoutConnectedServerSendsNothing)
{
    Poker::cdm::CTournamentSubscriptions subscriptions;
    int window = 0;
    // Tournament 71 has no connected server, so nothing can be sent and the subscriber is not
    // recorded; the next line adds it directly.
    EXPECT_FALSE(subscriptions.subscribe(71, &window, false, w.registry, w.gameDispatcher(), w.m_protocol));
    subscriptions.addSubscriber(71, &window);
    // The local entry is removed even though no request could be sent, so no stale subscriber is
    // left behind.
    EXPECT_FALSE(subscriptions.unsubscribe(71, &window, w.registry, w.gameDispatcher(), w.m_protocol));
    EXPECT_FALSE(subscriptions.isSubscribed(71));
}

} // namespace
