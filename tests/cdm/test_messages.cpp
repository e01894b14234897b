// What arrives is posted raw before its handler runs, and a failing handler stops nothing.
#include "../room/roomtestsupport.h"
#include "../stores/fakeserverworld.h"
#include "datamodelharness.h"

#include "records/table/ctableevent.h"
#include "records/table/ctableinfo.h"

#include "cdm/stores/cgameposition.h"
#include "gamestate/cclientgamestate.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace cdmtest;

namespace
{

// One row of the fast-fold test. `known` decides whether a table record is stored at all, so
// `flags` is read only when it is true. `expected` is text because notification parameters are
// compared as strings.
struct FastFoldCase
{
    const char* name;
    bool known;
    uint32_t flags;
    const char* expected;
};

class TableEventMessage : public ::testing::TestWithParam<FastFoldCase>
{
};

// The event record carries just a table id, so the fast-fold answer has to come from what the
// tables store holds for table 501. A table the store has never been given reads "0", the same as
// a plain one.
TEST_P(TableEventMessage, CarriesWhetherItsTableIsFastFold)
{
    constexpr uint32_t kTable = 501;
    Harness h;
    h.createWithoutLobby(std::string());
    if (GetParam().known)
    {
        Poker::CTableInfo table;
        table.m_tableId = kTable;
        table.m_flags = GetParam().flags;
        h.model().tablesStore()->applyTableInfo(table);
    }
    // A game server whose received messages the test writes itself.
    Poker::cdm::test::CFakeWorld world;
    // This server is not taken from the model's own game servers; it is handed straight to
    // `processIncomingMessages` below. Its tournament id 77 and game types 3 and 4 should come
    // back as the notification's `objectId` and `ids`.
    auto server = std::make_shared<Poker::cdm::CServerCB>(&world, "game");
    server->setTournamentId(77);
    server->setGameTypes({3, 4});
    const Poker::cdm::CServerAddress address{"127.0.0.1", 1};
    server->connect(address, false);
    auto event = CProtocol::instance().createMessage(nullptr, 26);
    Poker::CTableEvent record;
    record.m_tableId = kTable;
    event->set("event", record);
    // The connection is looked up by address and dereferenced, so `connect` has to run first. The
    // message is moved in, which leaves `event` empty.
    world.connectionTo(address)->incoming.push_back(std::move(event));

    // Collecting before taking the mark puts anything already queued ahead of `from`, so the exact
    // list checked below covers this one message.
    h.collect();
    const size_t from = h.mark();
    h.model().processIncomingMessages(*server, h.model().gameDispatcher());
    h.collect();
    // An assertion rather than an expectation: `seen()[from]` on the next line would be out of
    // range if nothing had been posted.
    ASSERT_EQ(h.kinds(from), (std::vector<int>{CNotification::ntMessage}));
    const Seen& raw = h.seen()[from];
    EXPECT_EQ(raw.messageType, 26);
    EXPECT_EQ(raw.param("isFastFoldTable"), GetParam().expected);
    EXPECT_EQ(raw.param("tag"), "game");
    EXPECT_EQ(raw.param("objectId"), "77");
    EXPECT_EQ(raw.ids, (std::vector<int>{3, 4}));
    server->disconnect();
}

// The row names become the test name suffixes, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Tables, TableEventMessage,
    ::testing::Values(FastFoldCase{"Unknown", false, 0, "0"}, FastFoldCase{"Plain", true, 0, "0"},
                      FastFoldCase{"FastFold", true, Poker::CTableInfoPermanent::flagFastFold, "1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataModelMessages, ThrowingHandlerIsLoggedAndTheNextMessageIsHandled)
{
    roomtest::Room room;
    Harness h;
    h.create(room.lobbyPort(), room.caPem());
    int calls = 0;
    // "Countries" answers the last opening request: its first handling fails, the next one
    // (answering a second request) is handled.
    h.model().lobbyDispatcher().unregisterHandler(475);
    // The lambda takes over type 475 for this harness and counts its calls. Call 1 raises the
    // counter and then throws; call 2 raises it again and returns normally.
    h.model().lobbyDispatcher().registerHandler(475,
                                                [&](Poker::cdm::CServerCB&, const Poker::CMessage&)
                                                {
                                                    if (++calls == 1)
                                                        throw std::runtime_error("handler failed");
                                                });
    // The counter goes up before the throw, so this wait ends when the handler has been entered,
    // not when it has succeeded.
    ASSERT_TRUE(h.until([&] { return calls == 1; }));
    // Asked for only after the first failure, so the second call can be told apart from the first.
    h.model().requestCountries();
    ASSERT_TRUE(h.until([&] { return calls == 2; }));
    // Both were posted raw.
    std::vector<int> lists;
    for (int type : h.messageTypes())
    {
        if (type == 475)
            lists.push_back(type);
    }
    // Two entries show that the throw on the first answer did not cost it its raw notification.
    EXPECT_EQ(lists, (std::vector<int>{475, 475}));
    EXPECT_TRUE(h.model().lobbyServer().isConnected());
}

} // namespace

namespace
{

// A game server's connection changes are told for the server and for each tournament it hosts.
TEST(DataModelMessages, GameServerLossIsToldPerTournamentToo)
{
    roomtest::Room room;
    Harness h;
    h.createWithoutLobby(room.caPem());
    const Poker::cdm::CServerAddress app{"127.0.0.1", static_cast<uint32_t>(room.appPort())};
    Poker::CServerInfo info;
    info.m_id = 9;
    info.m_host = app.host;
    info.m_port = app.port;
    // Server id 9 is the link: the tournaments below name it in `m_gameServerId`, while the
    // connection itself is known by its address.
    h.model().activeServers().update(info, "game", app);
    for (uint32_t id : {31u, 32u, 33u})
    {
        Poker::CTournamentInfoEx tournament;
        tournament.m_id = id;
        // Tournaments 31 and 32 get server 9 and 33 gets server 8, so 33 must be missing from the
        // losses told below.
        tournament.m_gameServerId = id == 33 ? 8 : 9;
        h.model().tournamentsStore()->setTournamentInfo(tournament);
    }
    auto server = h.model().gameServers().findOrCreateByAddress(app, 0, true, false);
    Poker::cdm::CServerRef keep(server);
    // The connection has to be up before it is dropped, otherwise there would be no loss to tell.
    ASSERT_TRUE(h.waitFor(CNotification::ntConnected));
    EXPECT_EQ(h.model().activeServers().findByAddress(app).connectionState, 4);

    const size_t from = h.mark();
    server->disconnect();
    h.cycles(1);
    std::vector<std::string> told;
    for (size_t i = from; i < h.seen().size(); ++i)
    {
        const Seen& s = h.seen()[i];
        // Each loss becomes "objectId/tag/referenceCount/firstDisconnect". The server's own entry
        // comes first with an empty object id, "/game/1/1"; the tournament entries leave the
        // reference count empty, as in "31/game//1".
        if (s.kind == CNotification::ntDisconnected)
            told.push_back(s.param("objectId") + "/" + s.param("tag") + "/" + s.param("referenceCount") +
                           "/" + s.param("firstDisconnect"));
    }
    EXPECT_EQ(told, (std::vector<std::string>{"/game/1/1", "31/game//1", "32/game//1"}));
    EXPECT_EQ(h.model().activeServers().findByAddress(app).connectionState, 6);
}

} // namespace

namespace
{

// A registered request too long for a frame fails at once with its own text; the lobby stays up.
TEST(DataModelMessages, RequestTooLongForAFrameFailsAtOnce)
{
    roomtest::Room room;
    Harness h;
    h.create(room.lobbyPort(), room.caPem());
    // Waiting for the configuration message means the long request goes out on a lobby connection
    // that already works, so a later disconnect could not be blamed on the opening.
    ASSERT_TRUE(h.until(
        [&]
        {
            for (int type : h.messageTypes())
            {
                if (type == tConfigureClient)
                    return true;
            }
            return false;
        }));
    // Each field is readable on its own; together they exceed a frame.
    auto huge = CProtocol::instance().createMessage(nullptr, 40);
    // 1024 * 1024 is 1,048,576 characters, so the three fields together hold 3,145,728.
    const lum::base::CStringUtf8 part(std::string(1024 * 1024, 'x').c_str());
    for (const char* field : {"firstName", "lastName", "address"})
        huge->set(field, part);
    const size_t from = h.mark();
    // The request is registered while `huge` still owns the message; the `send` that follows moves
    // it away, so the two calls cannot be swapped.
    h.model().lobbyDispatcher().sendRequest(h.model().lobbyServer(), *huge, nullptr);
    h.model().lobbyServer().send(std::move(huge));
    ASSERT_TRUE(h.waitFor(CNotification::ntResponse, from));
    const Seen& failed = *h.last(CNotification::ntResponse);
    EXPECT_EQ(failed.resultCode, 1);
    EXPECT_EQ(failed.resultText, "error-message.message-too-long");
    EXPECT_EQ(failed.secondMessageType, 40);
    // The refusal must also clear the registration, or type 40 would stay pending with no answer
    // to come.
    EXPECT_FALSE(h.model().hasPendingRequest(40, 0));
    // The opening's own requests (a game server asked for on the lobby state) may still be on
    // their way; every one is answered, none stays pending behind the refused one.
    EXPECT_TRUE(h.until([&] { return !h.model().hasPendingRequests(0); }));
    EXPECT_TRUE(h.model().lobbyServer().isConnected());
    EXPECT_EQ(h.count(CNotification::ntDisconnected, from), 0u);
}

} // namespace

namespace
{

// The queue's taker names the kinds it handles: a game state from a game server's connection then
// builds and posts those alone, and a taker of every kind (the default) hears each as before.
struct WantedKindsCase
{
    const char* name;
    std::vector<int> wanted;  // empty: every kind
    std::vector<int> arrival; // taken after the state arrived
    std::vector<int> steps;   // posted while a table's position steps to the state
};

class WantedKinds : public ::testing::TestWithParam<WantedKindsCase>
{
};

// Runs in two stages, each drained on its own: the message's arrival, then the step of a game
// position to the stored state. Each stage must yield the wanted kinds in their usual order.
TEST_P(WantedKinds, OnlyTheWantedKindsAreBuiltAndTaken)
{
    Harness h;
    h.createWithoutLobby(std::string());
    auto& queue = h.model().notificationQueue();
    // An empty list leaves the queue at its default and is not passed on as a set of no kinds.
    if (!GetParam().wanted.empty())
        queue.setWantedKinds(GetParam().wanted);
    Poker::cdm::test::CFakeWorld world;
    auto server = std::make_shared<Poker::cdm::CServerCB>(&world, "game");
    const Poker::cdm::CServerAddress address{"127.0.0.1", 1};
    server->connect(address, false);
    Poker::CClientGameState state;
    state.m_tableId = 7;
    // Game id 300 is what the `CGamePosition` below asks for, so the two must agree.
    state.m_gameId = 300;
    state.m_tableState = 1;
    state.m_clientIdx = 0;
    Poker::CClientSeat seat;
    seat.m_playerId = 1;
    seat.m_nick = "ann";
    seat.m_cash = 300;
    seat.m_entryCnt = 1;
    state.m_seats.push_back(seat);
    auto message = CProtocol::instance().createMessage(nullptr, 22);
    message->set("gameState", state);
    world.connectionTo(address)->incoming.push_back(std::move(message));
    // Throws away whatever connecting queued, so `arrival` starts with this message.
    while (queue.takeFront())
    {
    }

    h.model().processIncomingMessages(*server, h.model().gameDispatcher());
    std::vector<int> arrival;
    while (auto n = queue.takeFront())
    {
        arrival.push_back(n->kind());
        if (n->kind() == CNotification::ntMessage)
        {
            ASSERT_NE(n->message(), nullptr);
            EXPECT_EQ(n->message()->typeId(), 22);
        }
    }
    EXPECT_EQ(arrival, GetParam().arrival);
    // The store holds the state whatever the taker wants.
    Poker::cdm::CGamePosition position(300);
    Poker::cdm::CAnimationFrame frame;
    // A fresh position has no state yet, so this one step posts the new game, round, actions,
    // avatar and deal kinds. It must succeed even when the taker wants none of them.
    ASSERT_TRUE(h.model().games().buildStateAtPosition(position, frame, false));
    std::vector<int> steps;
    while (auto n = queue.takeFront())
        steps.push_back(n->kind());
    EXPECT_EQ(steps, GetParam().steps);
    server->disconnect();
}

// Short names for the rows below. This `kTable` is a notification kind, unlike the local table id
// of the same name in the fast-fold test.
constexpr int kMessage = CNotification::ntMessage;
constexpr int kGame = CNotification::ntGameUpdated;
constexpr int kTable = CNotification::ntTableUpdated;

// Each row is the "EveryKind" row filtered by its wanted list. "ArrivalsAndDeals" keeps
// `ntMessage` from the four arrival kinds and `ntGameDealStarted` from the five steps.
INSTANTIATE_TEST_SUITE_P(
    Taker, WantedKinds,
    ::testing::Values(
        WantedKindsCase{"EveryKind",
                        {},
                        {kMessage, kGame, kTable, CNotification::ntPlayerSeated},
                        {CNotification::ntGameNew, CNotification::ntGameNewRound,
                         CNotification::ntGameActionsChanged, CNotification::ntGameAvatarChanged,
                         CNotification::ntGameDealStarted}},
        WantedKindsCase{"GameUpdatesAlone", {kGame}, {kGame}, {}},
        WantedKindsCase{"SeatedAlone", {CNotification::ntPlayerSeated}, {CNotification::ntPlayerSeated}, {}},
        WantedKindsCase{"ArrivalsAndDeals",
                        {kMessage, CNotification::ntGameDealStarted},
                        {kMessage},
                        {CNotification::ntGameDealStarted}},
        WantedKindsCase{
            "TablesAndNewGames", {kTable, CNotification::ntGameNew}, {kTable}, {CNotification::ntGameNew}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NotificationQueueKinds, WantingAllKindsAgainKeepsEveryPush)
{
    Poker::cdm::CNotificationQueue queue;
    queue.setWantedKinds({CNotification::ntGameUpdated});
    EXPECT_FALSE(queue.isWanted(CNotification::ntMessage));
    // Kinds beyond the named range are never dropped.
    EXPECT_TRUE(queue.isWanted(300));
    // With only `ntGameUpdated` wanted, this push and the next are dropped, whether given as a
    // kind or as a built notification; the object push and kind 300 stay.
    queue.pushKind(CNotification::ntMessage);
    queue.push(std::make_unique<CNotification>(CNotification::ntMessage));
    queue.pushObject(CNotification::ntGameUpdated, 7);
    queue.pushKind(300);
    // Lifting the filter does not bring back what was dropped: the final list has one `ntMessage`,
    // the one pushed after this call, in last place.
    queue.wantAllKinds();
    queue.pushKind(CNotification::ntMessage);
    std::vector<int> kinds;
    while (auto n = queue.takeFront())
        kinds.push_back(n->kind());
    EXPECT_EQ(kinds, (std::vector<int>{CNotification::ntGameUpdated, 300, CNotification::ntMessage}));
}

} // namespace
