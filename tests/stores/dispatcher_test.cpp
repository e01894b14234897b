/*
 * Drives the game dispatcher of a CFakeWorld: registers requests, hands it hand-built replies,
 * moves a fake clock, then checks what reaches handlers, notification queue, servers and
 * connections. A typical test registers a request, clears the queue so that the begin notification
 * is out of the way, calls dispatch or checkRequests and reads the queue from index 0. Time passes
 * just when a test advances the clock, so limits can be hit to the microsecond. A parameterised
 * suite walks through the decision about a newly taken seat, and the last tests cover logging,
 * login and logout.
 */
#include "cdm/stores/cmessagedispatcher.h"

#include "fakeserverworld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "lum/logging/cbufferappender.h"
#include "lum/logging/cloggingmanager.h"

namespace dispatchertest
{

namespace
{

using Poker::cdm::CMessageDispatcher;
using Poker::cdm::CNotification;
using Poker::cdm::CSeatSnapshot;
using Poker::cdm::CServerAddress;
using Poker::cdm::CServerCB;
using Poker::cdm::test::CFakeConnection;
using Poker::cdm::test::CFakeWorld;
using ServerPtr = std::shared_ptr<CServerCB>;

const CServerAddress kAddrA{"10.0.0.1", 7001};
const CServerAddress kAddrB{"10.0.0.2", 7002};

class DispatcherTest : public ::testing::Test
{
protected:
    // Both servers get their fake connection here. It counts as connected because connectOnCreate
    // is true in the world, but it starts neither opened nor logged in.
    DispatcherTest()
    {
        a = w.registry.findOrCreateByAddress(kAddrA, 0, true, false);
        b = w.registry.findOrCreateByAddress(kAddrB, 0, true, false);
    }

    // Registers a request of the type on the server and returns its id.
    uint32_t pend(int typeId, CServerCB& server, const void* context = nullptr)
    {
        auto message = w.message(typeId);
        const uint32_t id = message->messageId();
        dispatcher().sendRequest(server, *message, context);
        return id;
    }
    CMessageDispatcher& dispatcher() { return w.gameDispatcher(); }
    int count(int kind)
    {
        int n = 0;
        for (const auto& k : w.queue.kinds())
            n += k.first == kind ? 1 : 0;
        return n;
    }

    // Must stay ahead of a and b: members are destroyed in reverse order, so both server pointers
    // are released before the world destroys its registry.
    CFakeWorld w;
    ServerPtr a;
    ServerPtr b;
};

// The refused call must leave no second begin notification behind. requester() is compared by
// address, as it hands back the context pointer given to sendRequest().
TEST_F(DispatcherTest, SameIdTwiceThrowsAndBeginsOnce)
{
    auto message = w.message(184);
    int context = 0;
    dispatcher().sendRequest(*a, *message, &context);
    EXPECT_THROW(dispatcher().sendRequest(*a, *message, &context), lum::base::ELogicError);
    EXPECT_EQ(count(CNotification::ntBeginRequest), 1);
    EXPECT_EQ(w.queue.at(0).requester(), &context);
    EXPECT_EQ(a->refCount(), 1u); // the pending request keeps the server wanted
}

TEST_F(DispatcherTest, HandlersRegisterOnce)
{
    dispatcher().registerHandler(50, [](CServerCB&, const Poker::CMessage&) {});
    EXPECT_THROW(dispatcher().registerHandler(50, [](CServerCB&, const Poker::CMessage&) {}),
                 lum::base::ELogicError);
    auto reply = [](CServerCB&, const Poker::CMessage&, const Poker::CMessage&, const void*) {};
    dispatcher().registerReplyHandler(11, reply);
    EXPECT_THROW(dispatcher().registerReplyHandler(11, reply), lum::base::ELogicError);
}

TEST_F(DispatcherTest, UnmatchedReplyDoesNothing)
{
    int calls = 0;
    dispatcher().registerReplyHandler(
        184, [&](CServerCB&, const Poker::CMessage&, const Poker::CMessage&, const void*) { ++calls; });
    pend(184, *a);
    w.queue.clear();
    dispatcher().dispatch(*a, *w.result(999999, 0));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(w.queue.size(), 0u);
    EXPECT_EQ(dispatcher().pendingCount(), 1u);
}

// The order of the two notifications matters, response before end. The id in secondMessage() is
// the request's, so the response carries the request along. Ending the request also gives back its
// reference on the server, which takes refCount() from 1 to 0.
TEST_F(DispatcherTest, ReplyReachesHandlerNotificationsAndEndsTheRequest)
{
    int context = 0;
    const uint32_t id = pend(184, *a, &context);
    const void* seenContext = nullptr;
    dispatcher().registerReplyHandler(
        184,
        [&](CServerCB&, const Poker::CMessage& req, const Poker::CMessage&, const void* ctx)
        {
            EXPECT_EQ(req.messageId(), id);
            seenContext = ctx;
        });
    w.queue.clear();
    dispatcher().dispatch(*a, *w.result(id, 0));
    EXPECT_EQ(seenContext, &context);
    ASSERT_EQ(w.queue.size(), 2u);
    const CNotification& response = w.queue.at(0);
    EXPECT_EQ(response.kind(), CNotification::ntResponse);
    EXPECT_EQ(response.getTag(), "game");
    EXPECT_EQ(response.secondMessage()->messageId(), id);
    EXPECT_EQ(response.requester(), &context);
    EXPECT_EQ(w.queue.at(1).kind(), CNotification::ntEndRequest);
    EXPECT_EQ(a->refCount(), 0u);
}

// Naming a sit-down in srcMsgId is not enough to end it. Message 190 posts a response and leaves
// the request waiting; the result message ends it, even with the nonzero code 3.
TEST_F(DispatcherTest, SitDownAnsweredByAnotherMessageStaysPending)
{
    const uint32_t id = pend(11, *a);
    auto other = w.message(190); // carries srcMsgId
    other->set("srcMsgId", static_cast<unsigned int>(id));
    w.queue.clear();
    dispatcher().dispatch(*a, *other);
    EXPECT_TRUE(dispatcher().isPending(id));
    EXPECT_EQ(count(CNotification::ntResponse), 1);
    EXPECT_EQ(count(CNotification::ntEndRequest), 0);
    dispatcher().dispatch(*a, *w.result(id, 3));
    EXPECT_FALSE(dispatcher().isPending(id));
    EXPECT_EQ(count(CNotification::ntEndRequest), 1);
}

// A result can reach two handlers, one for its own type 1 and one for the request type 184. Both
// throw here, yet the request must end and no exception may leave dispatch().
TEST_F(DispatcherTest, ThrowingHandlerStillMatchesTheReply)
{
    const uint32_t id = pend(184, *a);
    dispatcher().registerHandler(1, [](CServerCB&, const Poker::CMessage&)
                                 { throw lum::base::ELogicError("boom"); });
    dispatcher().registerReplyHandler(184, [](CServerCB&, const Poker::CMessage&, const Poker::CMessage&,
                                              const void*) { throw lum::base::ELogicError("reply boom"); });
    const uint32_t other = pend(185, *a);
    EXPECT_NO_THROW(dispatcher().dispatch(*a, *w.result(id, 0)));
    EXPECT_FALSE(dispatcher().isPending(id));
    EXPECT_TRUE(dispatcher().isPending(other));
    EXPECT_EQ(count(CNotification::ntEndRequest), 1);
}

// The world builds its dispatchers with a limit of 70 seconds. At an age of exactly 70 the request
// still waits; one microsecond more ends it.
TEST_F(DispatcherTest, TimeOutIsStrictlyAfterTheLimit)
{
    pend(184, *a);
    w.clock.advanceSeconds(70);
    dispatcher().checkRequests();
    EXPECT_TRUE(dispatcher().hasAnyPending());
    w.clock.advanceMicroseconds(1);
    dispatcher().checkRequests();
    EXPECT_FALSE(dispatcher().hasAnyPending());
}

// One overdue request fails everything pending on its server. At the check old has waited 71
// seconds and fresh just 11, yet both handlers get a reply with resultCode 1. The request on b has
// also waited 11 seconds and survives, since b has nothing overdue.
TEST_F(DispatcherTest, TimeOutFailsEveryRequestOfTheServerAndReconnectsItOnce)
{
    std::map<uint32_t, int> codes;
    auto record = [&](CServerCB&, const Poker::CMessage& req, const Poker::CMessage& reply, const void*)
    { codes[req.messageId()] = reply.get<int>("resultCode"); };
    dispatcher().registerReplyHandler(184, record);
    dispatcher().registerReplyHandler(185, record);
    const uint32_t old = pend(184, *a);
    w.clock.advanceSeconds(60);
    const uint32_t fresh = pend(185, *a);
    const uint32_t elsewhere = pend(185, *b);
    w.clock.advanceSeconds(11);

    dispatcher().checkRequests();

    EXPECT_EQ(codes, (std::map<uint32_t, int>{{old, 1}, {fresh, 1}}));
    EXPECT_TRUE(dispatcher().isPending(elsewhere));
    EXPECT_EQ(w.connectionTo(kAddrA)->reconnects, 1);
    EXPECT_EQ(w.connectionTo(kAddrB)->reconnects, 0);
    dispatcher().checkRequests();
    EXPECT_EQ(w.connectionTo(kAddrA)->reconnects, 1);
}

// The overdue request fails as usual, but a server whose connection is already down is not told to
// reconnect.
TEST_F(DispatcherTest, TimedOutServerThatIsDownIsNotReconnected)
{
    pend(184, *a);
    w.connectionTo(kAddrA)->connected = false;
    w.clock.advanceSeconds(71);
    dispatcher().checkRequests();
    EXPECT_EQ(w.connectionTo(kAddrA)->reconnects, 0);
    EXPECT_FALSE(dispatcher().hasAnyPending());
}

// The result holds no tournament data, so tournament 40 and entry 2 have to come from the request
// that it answers.
TEST_F(DispatcherTest, TournamentConfirmSuccessConfirmsTheEntry)
{
    auto confirm = w.message(21);
    confirm->set("tournamentId", 40u);
    confirm->set("playerEntryIdx", 2u);
    dispatcher().sendRequest(*a, *confirm, nullptr);
    dispatcher().dispatch(*a, *w.result(confirm->messageId(), 0));
    EXPECT_TRUE(w.tournaments.isEntryConfirmed(40, 2));
}

// The boolean join is compared as a number, 1 when true. The two single-field tests differ on a
// field that the type lacks: hasPendingRequestWithFieldValue() answers false,
// hasPendingRequestWithField() throws.
TEST_F(DispatcherTest, PendingTestsByTypeAndFields)
{
    auto join = w.message(12); // JoinWaitList
    ASSERT_TRUE(join->type().hasField("join"));
    join->set("tableId", 5u);
    join->set("join", true);
    dispatcher().sendRequest(*a, *join, nullptr);
    w.clock.advanceSeconds(3);

    double age = 0;
    EXPECT_TRUE(dispatcher().hasPendingRequest(12, &age));
    EXPECT_DOUBLE_EQ(age, 3.0);
    EXPECT_FALSE(dispatcher().hasPendingRequest(14));
    EXPECT_TRUE(dispatcher().hasPendingRequestWithFieldValue(12, "join", 1));
    EXPECT_FALSE(dispatcher().hasPendingRequestWithFieldValue(12, "join", 0));
    EXPECT_FALSE(dispatcher().hasPendingRequestWithFieldValue(12, "noSuchField", 1));
    EXPECT_THROW(dispatcher().hasPendingRequestWithField(12, "noSuchField", 1), lum::base::ELogicError);
    EXPECT_TRUE(dispatcher().hasPendingRequestWithField(12, "tableId", 5));
    EXPECT_TRUE(dispatcher().hasPendingRequestWithFields(12, "tableId", 5, "join", 1));
    EXPECT_FALSE(dispatcher().hasPendingRequestWithFields(12, "tableId", 6, "join", 1));
}

// The values fit 65 plus ten times the draw, cut down to a whole number: 0.55 gives 70.5 and so
// 70, 0.9999 gives 74.999 and so 74. It takes a draw of 1.0 to reach 75.
TEST(DispatcherTimeout, DrawnFromSixtyFiveToSeventyFive)
{
    EXPECT_EQ(CMessageDispatcher::drawTimeoutSeconds([] { return 0.0; }), 65);
    EXPECT_EQ(CMessageDispatcher::drawTimeoutSeconds([] { return 0.55; }), 70);
    EXPECT_EQ(CMessageDispatcher::drawTimeoutSeconds([] { return 0.9999; }), 74);
    EXPECT_EQ(CMessageDispatcher::drawTimeoutSeconds([] { return 1.0; }), 75);
}

// --- seat taken -------------------------------------------------------------------------------

class CFakeGames : public Poker::cdm::IGameSeatSource
{
public:
    struct Game
    {
        CSeatSnapshot latest;
        bool hasPrevious = true;
        CSeatSnapshot previous;
    };
    bool hasGame(uint32_t gameId) override { return games.count(gameId) != 0; }
    // The check comes first because operator[] on the map would insert an unknown game and make
    // hasGame() true from then on.
    CSeatSnapshot latestState(uint32_t gameId) override
    {
        return hasGame(gameId) ? games[gameId].latest : CSeatSnapshot();
    }
    // An unknown game leaves previous untouched. A known one fills it even when the result is
    // false, so the return value decides whether it counts.
    bool previousState(uint32_t gameId, CSeatSnapshot& previous) override
    {
        if (!hasGame(gameId))
            return false;
        previous = games[gameId].previous;
        return games[gameId].hasPrevious;
    }
    std::map<uint32_t, Game> games;
};

CSeatSnapshot seatAt(uint32_t clientIdx, bool reserved = false, int64_t amount = 0)
{
    CSeatSnapshot s;
    s.clientIdx = clientIdx;
    s.tableId = 7;
    s.playerEntryIdx = 1;
    s.seatFlags = reserved ? CMessageDispatcher::kSeatReservedFlag : 0;
    s.firstAmount = amount;
    return s;
}

enum class Outcome
{
    None,
    Fresh,
    NotFresh
};

// One row of the decision table. latest and previous are two states of the current game 200;
// earlierLatest belongs to game 100, which the same entry had at the table before.
struct SeatCase
{
    const char* name;
    bool gameKnown;
    CSeatSnapshot latest;
    bool hasPrevious;
    CSeatSnapshot previous;
    bool earlierGame; // an earlier game of the entry exists at the table
    bool earlierKnown;
    CSeatSnapshot earlierLatest;
    Outcome outcome;
};

void PrintTo(const SeatCase& c, std::ostream* os)
{
    *os << c.name;
}

class SeatTaken : public DispatcherTest, public ::testing::WithParamInterface<SeatCase>
{
};

TEST_P(SeatTaken, Decision)
{
    const SeatCase& c = GetParam();
    CFakeGames games;
    // The world wires its dispatchers without a seat source, so the fake has to be set before the
    // result is dispatched.
    dispatcher().setStores(&w.tables, &w.tournaments, &games);
    Poker::CTableInfo table;
    table.m_tableId = 7;
    w.tables.applyTableInfo(table);
    if (c.earlierGame)
    {
        // Game 100 is added before 200, which makes 200 the current one. With earlierKnown false
        // the table lists game 100 but the seat source does not know it.
        w.tables.addTableGame(7, 1, 100);
        if (c.earlierKnown)
            games.games[100] = CFakeGames::Game{c.earlierLatest, false, CSeatSnapshot()};
    }
    w.tables.addTableGame(7, 1, 200);
    if (c.gameKnown)
        games.games[200] = CFakeGames::Game{c.latest, c.hasPrevious, c.previous};

    auto sitDown = w.message(11);
    sitDown->set("tableId", 7u);
    sitDown->set("playerEntryIdx", 1u);
    dispatcher().sendRequest(*a, *sitDown, nullptr);
    w.queue.clear();
    dispatcher().dispatch(*a, *w.result(sitDown->messageId(), 0));

    const bool posted = count(CNotification::ntPlayerSeated) == 1;
    ASSERT_EQ(posted, c.outcome != Outcome::None);
    if (!posted)
        return;
    // Index 0 works because the seat notification is posted ahead of the response and the end of
    // the request.
    const CNotification& seated = w.queue.at(0);
    EXPECT_EQ(seated.getObjectId(), 7u);
    EXPECT_EQ(seated.getIntParam(), static_cast<int>(c.latest.clientIdx));
    EXPECT_EQ(seated.getUIntParam(), 1u);
    EXPECT_EQ(seated.requester() != nullptr, c.outcome == Outcome::Fresh);
}

// The rows follow the decision. An unknown game, no seat (255) or a reserved seat gives None.
// Otherwise the seat is Fresh if the state before is absent, unseated or reserved, and NotFresh if
// it had an amount, such as 500. If that state was seated with amount 0, the earlier game decides:
// none, unseated or reserved gives Fresh, unknown or played gives NotFresh. The names become test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeatTaken,
    ::testing::Values(
        SeatCase{"UnknownGame", false, seatAt(2), true, seatAt(2), false, false, {}, Outcome::None},
        SeatCase{"NotSeated", true, seatAt(255), true, seatAt(2), false, false, {}, Outcome::None},
        SeatCase{
            "SeatStillReserved", true, seatAt(2, true), true, seatAt(2), false, false, {}, Outcome::None},
        SeatCase{"NoPreviousState", true, seatAt(2), false, {}, false, false, {}, Outcome::Fresh},
        SeatCase{"NotSeatedBefore", true, seatAt(2), true, seatAt(255), false, false, {}, Outcome::Fresh},
        SeatCase{"ReservedBefore", true, seatAt(2), true, seatAt(2, true), false, false, {}, Outcome::Fresh},
        SeatCase{"HadChipsBefore",
                 true,
                 seatAt(2),
                 true,
                 seatAt(2, false, 500),
                 false,
                 false,
                 {},
                 Outcome::NotFresh},
        SeatCase{"NoEarlierGame", true, seatAt(2), true, seatAt(2), false, false, {}, Outcome::Fresh},
        SeatCase{"EarlierGameUnknown", true, seatAt(2), true, seatAt(2), true, false, {}, Outcome::NotFresh},
        SeatCase{"EarlierNotSeated", true, seatAt(2), true, seatAt(2), true, true, seatAt(255),
                 Outcome::Fresh},
        SeatCase{"EarlierReserved", true, seatAt(2), true, seatAt(2), true, true, seatAt(3, true),
                 Outcome::Fresh},
        SeatCase{"EarlierPlayed", true, seatAt(2), true, seatAt(2), true, true, seatAt(3),
                 Outcome::NotFresh}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace
{

// The login is made at second 60 and has waited just 11 seconds at the check, but it fails along
// with the overdue request. Neither its password nor its old token may show up in the logged text.
TEST_F(DispatcherTest, DeniedRequestsAreLoggedWithSecretsMasked)
{
    auto& buffer = lum::base::logging::CLoggingManager::instance().startupBuffer();
    pend(184, *a);
    w.clock.advanceSeconds(60);
    a->login(dispatcher(), "user", "hunter2secret", "", '_', "token-secret", nullptr, false);
    w.clock.advanceSeconds(11);
    // The buffer belongs to a process-wide singleton, so lines from earlier steps and tests are
    // cleared before the check writes its own.
    buffer.clear();
    dispatcher().checkRequests();
    const std::string text = buffer.text().toStdString();
    if (text.empty())
        GTEST_SKIP() << "log lines do not reach the start-up buffer here";
    EXPECT_NE(text.find("Request denied"), std::string::npos);
    EXPECT_EQ(text.find("hunter2secret"), std::string::npos);
    EXPECT_EQ(text.find("token-secret"), std::string::npos);
    EXPECT_FALSE(dispatcher().hasAnyPending());
}

// The fake is connected but not opened. A login goes out all the same, while a logout waits in the
// server's queue. Both count as pending requests at once.
TEST_F(DispatcherTest, LoginIsRegisteredThenSentOrHeld)
{
    CFakeConnection* connection = w.connectionTo(kAddrA);
    a->login(dispatcher(), "user", "pw", "", '_', "old", nullptr, true);
    ASSERT_EQ(connection->sentTypes(), (std::vector<int>{4}));
    EXPECT_EQ(connection->sent[0]->get<lum::base::CStringUtf8>("oldAuth"), "old");
    EXPECT_TRUE(dispatcher().hasPendingRequest(4));

    a->logout(dispatcher(), nullptr); // not opened yet: held
    EXPECT_EQ(connection->sent.size(), 1u);
    EXPECT_EQ(a->queuedCount(), 1u);
    EXPECT_TRUE(dispatcher().hasPendingRequest(5));
}

// B is marked as logged in and so gets no login, while A gets one whose oldAuth comes from the
// world's previousAuthText().
TEST_F(DispatcherTest, LoginAllReachesConnectedServersNotLoggedIn)
{
    w.connectionTo(kAddrB)->loggedIn = true;
    w.registry.loginAll("user", "pw", nullptr);
    EXPECT_EQ(w.connectionTo(kAddrA)->sentTypes(), (std::vector<int>{4}));
    EXPECT_EQ(w.connectionTo(kAddrA)->sent[0]->get<lum::base::CStringUtf8>("oldAuth"), "previous-token");
    EXPECT_TRUE(a->isLoginPending());
    EXPECT_TRUE(w.connectionTo(kAddrB)->sent.empty());

    w.registry.logoutAll(nullptr);
    EXPECT_EQ(b->queuedCount(), 1u); // logout posted, waiting for the opened connection
    // The client version (type 6) is not held back: it reaches B although the logout still waits
    // in B's queue.
    w.registry.sendClientVersionToAll("ZudUzivo", 135, "en");
    EXPECT_EQ(w.connectionTo(kAddrA)->sentTypes().back(), 6);
    EXPECT_EQ(w.connectionTo(kAddrB)->sentTypes().back(), 6);

    // Logged out from the Logout on: the next login logs B in again.
    EXPECT_FALSE(b->isLoggedIn());
    w.registry.loginAll("user", "pw", nullptr);
    EXPECT_TRUE(b->isLoginPending());
}

} // namespace

} // namespace dispatchertest
