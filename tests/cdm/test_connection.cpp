// One connection on its own, with an owner that records what it reports.
#include "../room/roomtestsupport.h"
#include "datamodelharness.h"

#include "cdm/cconnection.h"
#include "cdm/cconnectionindicator.h"

#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <gtest/gtest.h>
#include <thread>

using namespace cdmtest;
using Poker::cdm::CConnection;
using Poker::cdm::CConnectionEvent;
using Poker::cdm::CServerAddress;

namespace
{

class RecordingOwner : public Poker::cdm::IConnectionOwner
{
public:
    explicit RecordingOwner(const std::string& caPem) : ca(caPem.c_str()) {}

    const lum::base::IClock& monotonicClock() override { return clock; }
    Poker::cdm::IRandomSource& randomSource() override { return random; }
    const lum::base::CStringUtf8& clientCertificate() override { return none; }
    const lum::base::CStringUtf8& caCertificate() override { return ca; }
    int keepAliveInterval() override { return 60; }
    Poker::cdm::CConnectionIndicator& connectionIndicator() override { return indicator; }
    void onConnectionEvent(CConnectionEvent event) override { events.push_back(std::move(event)); }
    void onMessageNotWritten(uint32_t messageId) override { unwritten.push_back(messageId); }
    void wakeUp() override { ++wakeUps; }

    std::vector<int> kinds() const
    {
        std::vector<int> result;
        for (const auto& e : events)
            result.push_back(e.kind);
        return result;
    }

    Poker::cdm::test::CFakeClock clock;
    CFixedRandom random;
    lum::base::CStringUtf8 none;
    lum::base::CStringUtf8 ca;
    Poker::cdm::CConnectionIndicator indicator{clock};
    std::vector<CConnectionEvent> events;
    std::vector<uint32_t> unwritten;
    int wakeUps = 0;
};

bool stepUntil(CConnection& connection, const std::function<bool()>& test)
{
    const auto deadline = std::chrono::steady_clock::now() + Harness::kLimit;
    while (std::chrono::steady_clock::now() < deadline)
    {
        connection.process();
        if (test())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Steps the connection until a result message comes in, taking every message before it.
bool stepUntilResult(CConnection& connection)
{
    return stepUntil(connection,
                     [&]
                     {
                         while (auto message = connection.popIncoming())
                         {
                             if (message->typeId() == tResult)
                                 return true;
                         }
                         return false;
                     });
}

TEST(Connection, DelayedFirstAttemptWaitsAboutHalfAnInterval)
{
    roomtest::Room room;
    RecordingOwner owner(room.caPem());
    CConnection connection(owner, "game", CServerAddress{"127.0.0.1", static_cast<uint32_t>(room.appPort())},
                           {}, true);
    ASSERT_EQ(connection.reconnectInterval(), 5);
    // The attempt counts as made 2 s ago: due once more than 5 s have passed since.
    connection.process();
    owner.clock.advanceSeconds(3);
    connection.process();
    EXPECT_TRUE(owner.events.empty());
    owner.clock.advanceMicroseconds(1000);
    connection.process();
    ASSERT_FALSE(owner.events.empty());
    EXPECT_EQ(owner.events[0].kind, CNotification::ntConnecting);
    EXPECT_EQ(owner.events[0].state, 3);
}

TEST(Connection, SameNotificationWithinFiveSecondsIsPostedOnce)
{
    roomtest::Room room;
    RecordingOwner owner(room.caPem());
    CConnection connection(owner, "game", CServerAddress{"127.0.0.1", static_cast<uint32_t>(room.appPort())},
                           {7}, false);
    ASSERT_TRUE(stepUntil(connection, [&] { return connection.isConnected(); }));
    EXPECT_EQ(owner.kinds(), (std::vector<int>{CNotification::ntConnecting, CNotification::ntConnected}));
    EXPECT_EQ(owner.events[1].objectIds, (std::vector<int32_t>{7}));

    // New object ids announce the connection again; the notification only after 5 s.
    connection.setGameTypes({8});
    owner.clock.advanceMicroseconds(4999 * 1000);
    connection.setGameTypes({9});
    owner.clock.advanceMicroseconds(1000);
    connection.setGameTypes({10});
    EXPECT_EQ(owner.kinds(), (std::vector<int>{CNotification::ntConnecting, CNotification::ntConnected, 0, 0,
                                               CNotification::ntConnected}));
    EXPECT_EQ(owner.events.back().objectIds, (std::vector<int32_t>{10}));
    // Each announcement queues its "ConnectionOpened" all the same.
    int opened = 0;
    while (auto message = connection.popIncoming())
        opened += message->typeId() == tConnectionOpened ? 1 : 0;
    EXPECT_EQ(opened, 4);
}

TEST(Connection, AnAddressLiteralKeepsItsFamilyAcrossReconnects)
{
    roomtest::Room room;
    RecordingOwner owner(room.caPem());
    CConnection connection(owner, "game", CServerAddress{"127.0.0.1", static_cast<uint32_t>(room.appPort())},
                           {}, false);
    ASSERT_TRUE(stepUntil(connection, [&] { return connection.isConnected(); }));
    for (int round = 0; round < 2; ++round)
    {
        connection.reconnect();
        EXPECT_FALSE(connection.usesIPv6());
        owner.clock.advanceSeconds(6);
        ASSERT_TRUE(stepUntil(connection, [&] { return connection.isConnected(); }));
        EXPECT_FALSE(connection.usesIPv6());
    }
    // Disconnecting reports the loss at once.
    connection.disconnect();
    EXPECT_FALSE(connection.isConnected());
    EXPECT_EQ(owner.events.back().kind, CNotification::ntDisconnected);
    EXPECT_EQ(owner.events.back().state, 6);
}

} // namespace

namespace
{

// The keep-alive test of a connection: never written counts as idle; every write restarts the
// count, and a message waiting to be written is never idle.
TEST(Connection, IdleForKeepAliveCountsFromTheLastWrite)
{
    roomtest::Room room;
    RecordingOwner owner(room.caPem());
    CConnection connection(owner, "game", CServerAddress{"127.0.0.1", static_cast<uint32_t>(room.appPort())},
                           {}, false);
    EXPECT_FALSE(connection.isIdleFor(60));
    ASSERT_TRUE(stepUntil(connection, [&] { return connection.isConnected(); }));
    EXPECT_TRUE(connection.isIdleFor(60));

    connection.send(CProtocol::instance().createMessage(nullptr, tClientPing));
    EXPECT_FALSE(connection.isIdleFor(0));
    connection.process();
    EXPECT_FALSE(connection.isIdleFor(60));
    owner.clock.advanceSeconds(59);
    EXPECT_FALSE(connection.isIdleFor(60));
    owner.clock.advanceSeconds(1);
    EXPECT_TRUE(connection.isIdleFor(60));
}

} // namespace

namespace
{

// Connected with nothing to read, write or hand over, a connection is at rest and shows its socket;
// a queued message or a reconnect wakes its owner, and the wait for the keep-alive ends just as the
// idle test holds.
TEST(Connection, RestsWhenDrainedAndCountsDownToTheKeepAlive)
{
    roomtest::Room room;
    RecordingOwner owner(room.caPem());
    CConnection connection(owner, "game", CServerAddress{"127.0.0.1", static_cast<uint32_t>(room.appPort())},
                           {}, false);
    EXPECT_FALSE(connection.isAtRest());
    EXPECT_EQ(connection.pollHandle(), -1);
    ASSERT_TRUE(stepUntil(connection, [&] { return connection.isConnected(); }));
    // Its "ConnectionOpened" waits to be taken.
    EXPECT_FALSE(connection.isAtRest());
    while (connection.popIncoming())
    {
    }
    EXPECT_TRUE(connection.isAtRest());
    EXPECT_GE(connection.pollHandle(), 0);
    EXPECT_EQ(connection.msUntilIdleFor(60), 0);

    const int wakeUps = owner.wakeUps;
    connection.send(CProtocol::instance().createMessage(nullptr, tClientPing));
    EXPECT_EQ(owner.wakeUps, wakeUps + 1);
    EXPECT_FALSE(connection.isAtRest());
    EXPECT_EQ(connection.msUntilIdleFor(60), INT64_MAX);
    connection.process();
    EXPECT_EQ(connection.msUntilIdleFor(60), 60000);
    owner.clock.advanceMilliseconds(59999);
    EXPECT_EQ(connection.msUntilIdleFor(60), 1);
    EXPECT_FALSE(connection.isIdleFor(60));
    owner.clock.advanceMilliseconds(1);
    EXPECT_EQ(connection.msUntilIdleFor(60), 0);
    EXPECT_TRUE(connection.isIdleFor(60));

    // The answer is news on the socket; once taken, the connection rests again.
    ASSERT_TRUE(stepUntilResult(connection));
    EXPECT_TRUE(connection.isAtRest());
    connection.reconnect();
    EXPECT_EQ(owner.wakeUps, wakeUps + 2);
    EXPECT_FALSE(connection.isAtRest());
}

} // namespace

namespace
{

// A message too long for a frame fails alone; the stream stays framed and the connection open.
TEST(Connection, MessageTooLongForAFrameIsDroppedAlone)
{
    roomtest::Room room;
    RecordingOwner owner(room.caPem());
    CConnection connection(owner, "game", CServerAddress{"127.0.0.1", static_cast<uint32_t>(room.appPort())},
                           {}, false);
    ASSERT_TRUE(stepUntil(connection, [&] { return connection.isConnected(); }));
    auto huge = CProtocol::instance().createMessage(nullptr, 358);
    huge->set("deviceLabel", lum::base::CStringUtf8(std::string(3 * 1024 * 1024, 'x').c_str()));
    const uint32_t hugeId = huge->messageId();
    connection.send(std::move(huge));
    connection.send(CProtocol::instance().createMessage(nullptr, tClientPing));
    connection.process();
    EXPECT_EQ(owner.unwritten, (std::vector<uint32_t>{hugeId}));
    EXPECT_TRUE(connection.isConnected());
    ASSERT_TRUE(room.waitForConversation("\"type\":\"ClientPing\""));
    // The room answers the ping on the same connection.
    ASSERT_TRUE(stepUntilResult(connection));
    EXPECT_TRUE(connection.isConnected());
}

} // namespace
