// Losses, failed attempts and reconnects against the local room, on the fake clock.
#include "../room/roomtestsupport.h"
#include "datamodelharness.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace cdmtest;

namespace
{

void ping(Harness& h)
{
    h.model().requestClientPing(h.model().lobbyDispatcher(), h.model().lobbyServer());
}

struct IntervalCase
{
    const char* name;
    int32_t random;
    int seconds;
};

class ReconnectInterval : public ::testing::TestWithParam<IntervalCase>
{
};

// After a loss the next attempt comes one reconnect interval (5 to 10 s, drawn) later.
TEST_P(ReconnectInterval, LossIsFollowedByOneAttemptAfterTheInterval)
{
    roomtest::Room room({"--fault", "close-abrupt@ClientPing"});
    Harness h(false, GetParam().random);
    h.create(room.lobbyPort(), room.caPem());
    ASSERT_TRUE(h.until([&] { return startedUp(h); }));

    const size_t lost = h.mark();
    ping(h);
    ASSERT_TRUE(h.waitFor(CNotification::ntDisconnected, lost));
    EXPECT_EQ(h.last(CNotification::ntDisconnected)->param("firstDisconnect"), "1");
    EXPECT_EQ(h.last(CNotification::ntDisconnected)->param("tag"), "lobby");
    // The pending ping ended with the connection: no answer, no response.
    EXPECT_EQ(h.count(CNotification::ntResponse, lost), 0u);
    EXPECT_EQ(h.count(CNotification::ntEndRequest, lost), 1u);
    EXPECT_FALSE(h.model().hasPendingRequests(0));

    h.clock().advanceSeconds(GetParam().seconds - 1);
    h.cycles(20);
    EXPECT_EQ(h.count(CNotification::ntConnecting, lost), 0u);
    h.clock().advanceSeconds(1);
    ASSERT_TRUE(h.until([&] { return configured(h, lost); }));
    EXPECT_EQ(h.count(CNotification::ntConnecting, lost), 1u);
    EXPECT_EQ(connections(parseConversation(room.conversation()), "lobby").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Draws, ReconnectInterval,
                         ::testing::Values(IntervalCase{"Shortest", 0, 5},
                                           IntervalCase{"Longest", Poker::cdm::IRandomSource::kMaxValue, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadFrameCase
{
    const char* name;
    const char* fault;
};

class BadFrame : public ::testing::TestWithParam<BadFrameCase>
{
};

// A frame that cannot be read drops the connection; the client opens a new one.
TEST_P(BadFrame, DropsTheConnectionAndOpensANewOne)
{
    roomtest::Room room({"--fault", GetParam().fault});
    Harness h;
    h.create(room.lobbyPort(), room.caPem());
    ASSERT_TRUE(h.until([&] { return startedUp(h); }));

    const size_t lost = h.mark();
    ping(h);
    ASSERT_TRUE(h.waitFor(CNotification::ntDisconnected, lost));
    EXPECT_EQ(h.count(CNotification::ntResponse, lost), 0u);
    h.clock().advanceSeconds(5);
    ASSERT_TRUE(h.until([&] { return configured(h, lost); }));
    const auto lines = parseConversation(room.conversation());
    const auto lobby = connections(lines, "lobby");
    ASSERT_EQ(lobby.size(), 2u);
    EXPECT_EQ(typesIn(lines, lobby[1]).front(), "ClientVersion");
}

INSTANTIATE_TEST_SUITE_P(Frames, BadFrame,
                         ::testing::Values(BadFrameCase{"ZeroLength", "zero-frame@ClientPing"},
                                           BadFrameCase{"TooLong", "oversize-frame@ClientPing"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A whole frame whose body cannot be read costs only that message: the connection stays and
// the next answer arrives on it.
TEST(ConnectionRhythm, UnreadableBodyKeepsTheConnection)
{
    roomtest::Room room({"--fault", "unknown-type@ClientPing"});
    Harness h;
    h.create(room.lobbyPort(), room.caPem());
    ASSERT_TRUE(h.until([&] { return startedUp(h); }));

    const size_t before = h.mark();
    ping(h);
    ASSERT_TRUE(h.until([&] { return room.conversation().find("\"unknown-type\"") != std::string::npos; }));
    h.model().requestChangePassword("old", "new", nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntResponse, before));
    EXPECT_EQ(h.count(CNotification::ntDisconnected, before), 0u);
    const auto lines = parseConversation(room.conversation());
    EXPECT_EQ(connections(lines, "lobby").size(), 1u);
}

// A server that accepts TCP and never completes the TLS handshake is given up 20 s after the
// attempt started.
TEST(ConnectionRhythm, HandshakeThatNeverEndsTimesOutAfter20Seconds)
{
    roomtest::Room room({"--fault", "no-handshake"});
    Harness h;
    h.create(room.lobbyPort(), room.caPem());
    ASSERT_TRUE(h.waitFor(CNotification::ntConnecting));
    ASSERT_TRUE(room.waitForConversation("\"event\":\"accepted\""));
    h.clock().advanceSeconds(19);
    h.cycles(20);
    EXPECT_EQ(h.count(CNotification::ntDisconnected), 0u);
    h.clock().advanceSeconds(1);
    ASSERT_TRUE(h.waitFor(CNotification::ntDisconnected));
    EXPECT_EQ(h.count(CNotification::ntConnected), 0u);
}

// A listener that takes each connection and closes it at once: every handshake fails.
class ClosingListener
{
public:
    ClosingListener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_fd, 16);
        socklen_t length = sizeof address;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~ClosingListener() { ::close(m_fd); }
    int port() const { return m_port; }
    // Takes and closes what is waiting; the number taken so far.
    int poll()
    {
        for (;;)
        {
            const int client = ::accept(m_fd, nullptr, nullptr);
            if (client < 0)
                return m_accepted;
            ::close(client);
            ++m_accepted;
        }
    }

private:
    int m_fd = -1;
    int m_port = 0;
    int m_accepted = 0;
};

// Four failed attempts in a row are retried one second apart; after the fifth the client waits
// a whole interval.
TEST(ConnectionRhythm, FailedAttemptsRetryQuicklyFourTimesThenWaitAnInterval)
{
    ClosingListener listener;
    Harness h;
    h.create(listener.port(), std::string());
    const Poker::cdm::CServerAddress address{"127.0.0.1", static_cast<uint32_t>(listener.port())};
    // The loss of the attempt is handled: the state reported for the address is "disconnected".
    auto lostAttempt = [&](int attempt)
    {
        return listener.poll() == attempt &&
               h.model().activeServers().findByAddress(address).connectionState == 6;
    };
    for (int attempt = 1; attempt <= 5; ++attempt)
    {
        ASSERT_TRUE(h.until([&] { return lostAttempt(attempt); })) << "attempt " << attempt;
        // The failure is noticed, then the next attempt waits for the clock.
        h.cycles(10);
        EXPECT_EQ(listener.poll(), attempt);
        h.clock().advanceSeconds(1);
    }
    // After the fifth failure: one second is not enough, a whole interval is.
    h.cycles(20);
    EXPECT_EQ(listener.poll(), 5);
    h.clock().advanceSeconds(4);
    EXPECT_TRUE(h.until([&] { return listener.poll() == 6; }));
    // Attempts and losses alternate, so each is announced; only the first loss since the last
    // connect (here: since the start) is marked as the first.
    EXPECT_EQ(h.count(CNotification::ntConnecting), 6u);
    std::vector<std::string> firsts;
    for (const Seen& s : h.seen())
    {
        if (s.kind == CNotification::ntDisconnected)
            firsts.push_back(s.param("firstDisconnect"));
    }
    EXPECT_EQ(firsts, (std::vector<std::string>{"1", "", "", "", ""}));
}

} // namespace

namespace
{

// A server whose certificate does not verify against the trusted authorities is never talked
// to: the attempt ends with its own notification.
TEST(ConnectionRhythm, UntrustedServerCertificateEndsTheAttempt)
{
    roomtest::Room room;
    Harness h;
    h.create(room.lobbyPort(), nettest::TestPki::instance().ca.certPem);
    ASSERT_TRUE(h.waitFor(CNotification::ntDisconnectedOnBadCertificate));
    EXPECT_EQ(h.last(CNotification::ntDisconnectedOnBadCertificate)->param("tag"), "lobby");
    h.cycles(20);
    EXPECT_EQ(h.count(CNotification::ntConnected), 0u);
    EXPECT_FALSE(h.model().lobbyServer().isConnected());
    const auto lines = parseConversation(room.conversation());
    EXPECT_TRUE(typesIn(lines, 1).empty());
}

} // namespace

namespace
{

struct SilenceCase
{
    const char* name;
    int silentSeconds;
    int firstAttemptAfter;
};

class LossAfterSilence : public ::testing::TestWithParam<SilenceCase>
{
};

// A connection that had been silent for more than twice the keep-alive interval when it was lost
// retries after one second instead of a whole interval.
TEST_P(LossAfterSilence, FirstAttemptComesAfterTheExpectedWait)
{
    auto room = std::make_unique<roomtest::Room>();
    Harness h;
    h.create(room->lobbyPort(), room->caPem());
    ASSERT_TRUE(h.until([&] { return startedUp(h); }));
    h.clock().advanceSeconds(GetParam().silentSeconds);

    // The room goes away: the loss comes without the client writing anything.
    room.reset();
    ASSERT_TRUE(h.waitFor(CNotification::ntDisconnected));
    const size_t lost = h.mark();
    h.clock().advanceSeconds(GetParam().firstAttemptAfter - 1);
    h.cycles(20);
    EXPECT_EQ(h.count(CNotification::ntConnecting, lost), 0u);
    h.clock().advanceSeconds(1);
    EXPECT_TRUE(h.waitFor(CNotification::ntConnecting, lost));
}

INSTANTIATE_TEST_SUITE_P(Silences, LossAfterSilence,
                         ::testing::Values(SilenceCase{"Silent121s", 121, 1},
                                           SilenceCase{"Silent120s", 120, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
