// The room's connection layer in-process over a loopback TCP pair, on a clock the test moves: the
// read budget that counts the replies a request made, the pause on unsent replies or bytes, the
// resume once they have all gone out and the close of a connection paused too long.
#include "ccertificateauthority.h"
#include "cconversationlog.h"
#include "croomconnection.h"

#include "../net/nettestsupport.h"
#include "catalogue/catalogue.h"
#include "serializer/cmemorystream.h"
#include "serializer/cprotocol.h"
#include "serializer/crawdistiler.h"

#include "lum/Net/csimplesocket.h"
#include "lum/Net/csslcontext.h"
#include "lum/Net/csslsocket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fstream>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

using namespace localroom;

namespace
{

using Message = std::unique_ptr<Poker::CMessage>;

void registerCatalogue()
{
    static std::once_flag once;
    // The room loop's suite may have registered it already.
    std::call_once(once,
                   []
                   {
                       if (CProtocol::instance().messageType("ClientPing") == nullptr)
                           Poker::catalogue::registerCatalogue(CProtocol::instance());
                   });
}

Message make(const char* typeName)
{
    return CProtocol::instance().createMessage(nullptr, CProtocol::instance().messageType(typeName)->id());
}

// A "Result" whose text makes it about the given size on the wire.
Message reply(std::size_t bytes)
{
    Message m = make("Result");
    m->set("text", lum::base::CStringUtf8(std::string(bytes, 'x')));
    return m;
}

class Flow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerCatalogue();
        m_log.open(m_dir.file("conversation.log"));
        lum::base::net::CSimpleSocket listener(false);
        listener.bind(lum::base::CStringUtf8("127.0.0.1"), 0);
        listener.listen();
        sockaddr_in address{};
        socklen_t length = sizeof(address);
        ASSERT_EQ(0, ::getsockname(listener.getHandle(), reinterpret_cast<sockaddr*>(&address), &length));
        m_peer = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // A small window: the room's replies back up after a few KiB.
        const int window = 4096;
        ::setsockopt(m_peer, SOL_SOCKET, SO_RCVBUF, &window, sizeof(window));
        ASSERT_EQ(0, ::connect(m_peer, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
        m_socket = listener.accept();
        ASSERT_TRUE(m_socket);
    }
    void TearDown() override
    {
        m_connection.reset();
        if (m_peer >= 0)
            ::close(m_peer);
    }

    CRoomConnection& open(const CFlowLimits& limits)
    {
        m_connection = std::make_unique<CRoomConnection>(1, ERole::Lobby, m_socket, false, m_log, 0, limits);
        m_connection->openDetached();
        return *m_connection;
    }

    std::vector<Message> pump(std::int64_t nowMs)
    {
        std::vector<Message> incoming;
        m_connection->pump(incoming, nowMs);
        return incoming;
    }

    // Writes the messages as the client would, framed.
    void peerSends(const std::vector<Message>& messages)
    {
        for (const auto& m : messages)
        {
            std::string body;
            Poker::CStringOutStream os(body);
            m->write(os);
            std::string frame(4, '\0');
            for (int i = 0; i < 4; ++i)
                frame[static_cast<std::size_t>(i)] = static_cast<char>((body.size() >> (8 * i)) & 0xFF);
            frame += body;
            ASSERT_EQ(static_cast<ssize_t>(frame.size()), ::send(m_peer, frame.data(), frame.size(), 0));
        }
    }

    // Reads what the room wrote, up to the limit; the bytes read.
    std::size_t peerReads(std::size_t limit)
    {
        std::size_t total = 0;
        char buffer[4096];
        while (total < limit)
        {
            const ssize_t n = ::recv(m_peer, buffer, std::min(sizeof(buffer), limit - total), MSG_DONTWAIT);
            if (n <= 0)
                break;
            total += static_cast<std::size_t>(n);
        }
        return total;
    }

    // What the log holds once flushed, as the room flushes it after each step.
    std::string conversation()
    {
        m_log.flush();
        std::ifstream in(m_dir.file("conversation.log"));
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    nettest::TempDir m_dir;
    CConversationLog m_log;
    std::shared_ptr<lum::base::net::ISocket> m_socket;
    int m_peer = -1;
    std::unique_ptr<CRoomConnection> m_connection;
};

CFlowLimits smallLimits()
{
    CFlowLimits limits;
    limits.readFrames = 16;
    limits.readBytes = 4096;
    limits.unsentLimit = 8;
    limits.unsentBytes = 64 * 1024;
    limits.backlogCloseMs = 1000;
    limits.sendBuffer = 4096;
    return limits;
}

// Pumps until the room writes nothing more now (the peer's window and the send buffer full).
void fill(CRoomConnection& c, const std::function<std::vector<Message>(std::int64_t)>& pumpAt,
          std::int64_t now)
{
    for (int i = 0; i < 50 && c.wantsWrite(); ++i)
        pumpAt(now);
}

} // namespace

TEST_F(Flow, ARequestWhoseRepliesUseTheBudgetEndsTheStepsReading)
{
    CRoomConnection& c = open(smallLimits());
    std::vector<Message> asks;
    for (int i = 0; i < 3; ++i)
        asks.push_back(make("ClientPing"));
    peerSends(asks);

    // Cheap requests: read one after the other within one step.
    c.beginStep();
    std::size_t read = 0;
    std::vector<Message> got = pump(0);
    ASSERT_EQ(1u, got.size()) << "one request a pump, so that its cost counts before the next";
    ++read;
    // The first one's replies cost more than the step's budget: nothing more this step.
    const std::uint64_t before = c.queuedTotal();
    c.send(reply(5000));
    c.charge(static_cast<std::size_t>(c.queuedTotal() - before));
    EXPECT_GE(c.queuedTotal() - before, 5000u);
    EXPECT_TRUE(pump(0).empty());
    EXPECT_TRUE(c.hasBufferedInput()) << "the rest waits for the next step without poll sleeping";

    // The next step reads again.
    c.beginStep();
    for (int i = 0; i < 50 && read < 3; ++i)
        read += pump(0).size();
    EXPECT_EQ(3u, read);
}

TEST_F(Flow, BytesUnsentPauseReadingBelowTheReplyCount)
{
    CFlowLimits limits = smallLimits();
    limits.unsentLimit = 256;
    limits.unsentBytes = 32 * 1024;
    CRoomConnection& c = open(limits);
    // Four replies of 20 KiB: far fewer than 256, far more bytes than the limit.
    for (int i = 0; i < 4; ++i)
        c.send(reply(20 * 1024));
    pump(0);
    EXPECT_FALSE(c.wantsRead());
    EXPECT_LE(c.unsent(), 4u);
    EXPECT_GT(c.unsentBytes(), limits.unsentBytes);
    EXPECT_NE(conversation().find("\"event\":\"paused\",\"detail\":\"reading stopped:"), std::string::npos);
}

// The pause ends only when nothing waits unsent; a connection that stays paused, however few
// replies it still holds, is closed after the stated time, once, with what it left unread.
TEST_F(Flow, APausedConnectionResumesWhenDrainedAndIsClosedAfterTheStatedTimeWhateverItHolds)
{
    struct Case
    {
        const char* name;
        bool readAll;
    };
    for (const Case& k : {Case{"drained", true}, Case{"stays in between", false}})
    {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        CRoomConnection& c = open(smallLimits());
        for (int i = 0; i < 30; ++i)
            c.send(reply(1000));
        fill(
            c, [this](std::int64_t now) { return pump(now); }, 0);
        ASSERT_FALSE(c.wantsRead()) << "paused above 8 unsent replies";
        const std::size_t paused = c.unsent();
        ASSERT_GT(paused, 8u);

        // The peer reads a part: fewer replies wait, but some still do.
        std::int64_t now = 100;
        for (int i = 0; i < 200 && c.unsent() > (k.readAll ? 0u : paused / 2); ++i)
        {
            peerReads(k.readAll ? 1 << 20 : 1500);
            pump(now);
        }
        if (k.readAll)
        {
            for (int i = 0; i < 200 && !c.wantsRead(); ++i)
            {
                peerReads(1 << 20);
                pump(now);
            }
            EXPECT_TRUE(c.wantsRead()) << "resumed once nothing waits";
            EXPECT_EQ(0u, c.unsentBytes());
            // The peer goes on reading what the kernel still holds: a reader that reads stays.
            while (peerReads(1 << 20) > 0)
                continue;
            pump(now + 5000);
            EXPECT_EQ(CRoomConnection::csOpen, c.state());
            EXPECT_NE(conversation().find("\"event\":\"resumed\""), std::string::npos);
            continue;
        }
        ASSERT_GT(c.unsent(), 0u);
        ASSERT_LE(c.unsent(), paused / 2 + 1) << "the peer read into the band below the limit";
        EXPECT_FALSE(c.wantsRead()) << "still paused: not yet drained";
        pump(900);
        EXPECT_EQ(CRoomConnection::csOpen, c.state()) << "within the stated time";
        pump(1001);
        EXPECT_EQ(CRoomConnection::csFinished, c.state());
        EXPECT_EQ(0u, c.unsent()) << "nothing more for a closed connection";
        c.send(reply(10));
        EXPECT_EQ(0u, c.unsent());
        const std::string log = conversation();
        const std::string closed =
            "\"event\":\"closed\",\"detail\":\"replies not read: paused for more than 1000 ms, ";
        const auto at = log.find(closed);
        ASSERT_NE(at, std::string::npos) << log;
        EXPECT_EQ(log.find(closed, at + 1), std::string::npos) << "logged once";
        EXPECT_NE(log.find("bytes) unsent", at), std::string::npos) << "with the bytes it left";
    }
}

// A client that stops reading after its last request, leaving fewer replies than pause the
// connection, is closed the stated time after its queue last moved; one that reads on stays.
TEST_F(Flow, ReadingThatStopsBelowThePauseClosesTheStatedTimeAfterTheQueueLastMoved)
{
    CRoomConnection& c = open(smallLimits());
    // Fewer replies and bytes than pause reading, more than the socket takes.
    for (int i = 0; i < 7; ++i)
        c.send(reply(8000));
    fill(
        c, [this](std::int64_t now) { return pump(now); }, 0);
    ASSERT_TRUE(c.wantsRead()) << "below the pause's limits";
    ASSERT_GT(c.unsentBytes(), 0u);
    // The peer reads a part: the queue moves at 500.
    const std::size_t before = c.unsentBytes();
    std::int64_t now = 500;
    std::size_t read = 0;
    for (int i = 0; i < 50 && read < 16384; ++i)
    {
        read += peerReads(16384 - read);
        pump(now);
    }
    fill(
        c, [this](std::int64_t at) { return pump(at); }, now);
    ASSERT_LT(c.unsentBytes(), before) << "the queue moved";
    ASSERT_GT(c.unsentBytes(), 0u) << "some still wait";
    const std::size_t left = c.unsentBytes();
    pump(now + 1000);
    ASSERT_EQ(left, c.unsentBytes()) << "nothing moved since";
    EXPECT_EQ(CRoomConnection::csOpen, c.state()) << "within the stated time of the last move";
    pump(now + 1001);
    EXPECT_EQ(CRoomConnection::csFinished, c.state());
    EXPECT_NE(conversation().find("replies not read: the queue has not moved for more than 1000 ms"),
              std::string::npos);
}

TEST(FlowHandshake, AClientThatLeavesDuringItsHandshakeFreesItsDescriptorAtOnce)
{
    registerCatalogue();
    nettest::TempDir dir;
    CCertificateAuthority authority(dir.path());
    authority.ensure();
    lum::base::net::CSSLContext context(true, lum::base::CStringUtf8("TLSv1.2"));
    context.setCertificate(lum::base::CStringUtf8(authority.serverPem()));
    lum::base::net::CSSLSocket listener(false, &context);
    listener.bind(lum::base::CStringUtf8("127.0.0.1"), 0);
    listener.listen();
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    ASSERT_EQ(0, ::getsockname(listener.getHandle(), reinterpret_cast<sockaddr*>(&address), &length));
    const int peer = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(0, ::connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
    std::shared_ptr<lum::base::net::ISocket> socket;
    for (int i = 0; i < 1000 && !socket; ++i)
        socket = listener.accept();
    ASSERT_TRUE(socket);

    CConversationLog log;
    log.open(dir.file("conversation.log"));
    CRoomConnection connection(1, ERole::Lobby, socket, true, log, 0, smallLimits());
    std::vector<Message> incoming;
    connection.pump(incoming, 10);
    EXPECT_EQ(CRoomConnection::csHandshake, connection.state()) << "nothing sent yet: waiting";
    // The client leaves without a word: the connection ends at the next pump, long before the
    // handshake's time limit.
    ::close(peer);
    connection.pump(incoming, 20);
    EXPECT_EQ(CRoomConnection::csFinished, connection.state());
    log.flush();
    std::ifstream in(dir.file("conversation.log"));
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("closed during the handshake"), std::string::npos);
}
