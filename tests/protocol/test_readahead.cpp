// The read-ahead frame reader and the gathering writer: frames cut from a receive buffer however
// the bytes arrive, bounded growth for large frames, bad lengths, end of stream mid-frame.
#include "cmemorysocket.h"
#include "testutil.h"

#include "serializer/cprotocol.h"
#include "serializer/crawdistiler.h"

#include "lum/Net/csimplesocket.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Poker;
using lum::base::CStringUtf8;
using ptest::CMemorySocket;
using ptest::logicErrorOf;

namespace
{

// Puts a four-byte length in front, which counts the body only: a body of 17 bytes gives a frame
// of 21.
std::string frameOf(const std::string& body)
{
    const auto n = static_cast<std::uint32_t>(body.size());
    return std::string(reinterpret_cast<const char*>(&n), 4) + body;
}

// A body of n bytes that tells where it is in the stream.
std::string bodyOf(std::size_t n, char tag)
{
    // Every 97th byte, starting with the first, holds a running number instead of the tag, so a
    // piece that is shifted, repeated or missing makes the comparison fail. The number starts over
    // after 256 marks, and a body of one byte is a single zero byte.
    std::string body(n, tag);
    for (std::size_t i = 0; i < n; i += 97)
        body[i] = static_cast<char>(i / 97);
    return body;
}

// Every frame readFrame hands out until it returns empty.
std::vector<std::string> drain(CRawDistiler& reader, lum::base::net::ISocket& socket)
{
    std::vector<std::string> frames;
    // An empty view can only mean that no whole frame is there yet, because a frame of length zero
    // is an error. Each view is copied at once, since the next readFrame may move or overwrite the
    // buffer it points into.
    for (std::string_view frame = reader.readFrame(socket); !frame.empty(); frame = reader.readFrame(socket))
        frames.emplace_back(frame);
    return frames;
}

class ReadAheadTest : public ::testing::Test
{
protected:
    CProtocol m_protocol;
    CMemorySocket m_socket;
    // Built from m_protocol, which therefore has to be declared above it. The reader sees types
    // registered later, so a test may add them after the fixture is set up.
    CRawDistiler m_reader{m_protocol, CRawDistiler::rmReadAhead};
};

TEST_F(ReadAheadTest, StreamSplitAtEveryByteGivesTheSameFrames)
{
    const std::vector<std::string> bodies = {"a", bodyOf(17, 'b'), bodyOf(3, 'c'), bodyOf(40, 'd')};
    std::string stream;
    for (const std::string& body : bodies)
        stream += frameOf(body);
    // The four frames take 61 body bytes and 16 length bytes, so the cut runs from 0 to 77. It
    // falls inside each length, inside each body longer than one byte and between frames; at both
    // ends one of the two feeds is empty.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut)
    {
        CMemorySocket socket;
        CRawDistiler reader(m_protocol, CRawDistiler::rmReadAhead);
        socket.feed(stream.substr(0, cut));
        std::vector<std::string> got = drain(reader, socket);
        socket.feed(stream.substr(cut));
        for (std::string& frame : drain(reader, socket))
            got.push_back(std::move(frame));
        EXPECT_EQ(got, bodies) << "cut at " << cut;
        // Both drains together must use up the stream, leaving no bytes behind in the reader.
        EXPECT_EQ(reader.bufferedReadBytes(), 0u);
    }
}

TEST_F(ReadAheadTest, ArrivalsOfAnySizeGiveTheSameFrames)
{
    // Bodies around and beyond the buffer size, delivered in pieces of 1 byte to more than all.
    const std::vector<std::string> bodies = {bodyOf(60, 'a'),
                                             bodyOf(CRawDistiler::kReadAhead - 4, 'b'),
                                             bodyOf(CRawDistiler::kReadAhead, 'c'),
                                             bodyOf(5, 'd'),
                                             bodyOf(3 * CRawDistiler::kReadAhead + 11, 'e'),
                                             bodyOf(1, 'f')};
    std::string stream;
    for (const std::string& body : bodies)
        stream += frameOf(body);
    for (std::size_t chunk : {std::size_t{1}, std::size_t{7}, std::size_t{4096}, std::size_t{16384},
                              CRawDistiler::kReadAhead + 3, stream.size()})
    {
        CMemorySocket socket;
        socket.chunk = chunk;
        CRawDistiler reader(m_protocol, CRawDistiler::rmReadAhead);
        socket.feed(stream);
        EXPECT_EQ(drain(reader, socket), bodies) << "chunk " << chunk;
        EXPECT_EQ(socket.unread(), 0u);
        // The largest frame has 3 * kReadAhead + 11 body bytes and 4 length bytes, which gives the
        // 15.
        EXPECT_LE(reader.readBufferCapacity(), 3 * CRawDistiler::kReadAhead + 15)
            << "never past the largest frame";
    }
}

TEST_F(ReadAheadTest, ManyFramesInOneReceive)
{
    std::string stream;
    for (int i = 0; i < 1000; ++i)
        stream += frameOf(bodyOf(40 + i % 21, static_cast<char>('a' + i % 26)));
    // The frames have bodies of 40 to 60 bytes and come to 53948 bytes in all. They must fit into
    // one buffer, or the count of receives below would not hold.
    ASSERT_LT(stream.size(), CRawDistiler::kReadAhead);
    m_socket.feed(stream);
    EXPECT_EQ(drain(m_reader, m_socket).size(), 1000u);
    // One receive took everything; the one after it found nothing more.
    EXPECT_EQ(m_socket.recvAsked.size(), 2u);
    // The reader asks for as much as the buffer holds, not just for the four bytes of the next
    // length.
    EXPECT_EQ(m_socket.recvAsked.front(), CRawDistiler::kReadAhead);
}

TEST_F(ReadAheadTest, ShortReceivesAreNotTakenForAnEmptySocket)
{
    // A TLS layer returns one record per call: a frame over several records comes out in one call.
    const std::string body = bodyOf(40000, 'r');
    m_socket.feed(frameOf(body));
    m_socket.chunk = 16384;
    // The frame has 40004 bytes and arrives as 16384, 16384 and 7236. A receive that brings less
    // than was asked for must not end the loop; only one that brings nothing may.
    EXPECT_EQ(m_reader.readFrame(m_socket), body);
}

TEST_F(ReadAheadTest, GrowthFollowsTheBytesNotTheAnnouncedLength)
{
    const std::string body = bodyOf(CRawDistiler::kMaxFrameBody, 'm');
    const std::string frame = frameOf(body);
    // Ten bytes are the whole length and six bytes of the body, so the reader already knows how
    // large the frame will be.
    m_socket.feed(frame.substr(0, 10));
    EXPECT_TRUE(m_reader.readFrame(m_socket).empty());
    EXPECT_EQ(m_reader.readBufferCapacity(), CRawDistiler::kReadAhead) << "a length alone allocates nothing";
    m_socket.feed(frame.substr(10, 200000));
    EXPECT_TRUE(m_reader.readFrame(m_socket).empty());
    // 200010 bytes have arrived by now. The buffer may grow to twice that, whatever length was
    // announced.
    EXPECT_LE(m_reader.readBufferCapacity(), 2 * (200000 + 10));
    m_socket.feed(frame.substr(200010) + frameOf("x"));
    EXPECT_EQ(m_reader.readFrame(m_socket), body);
    EXPECT_EQ(m_reader.readBufferCapacity(), CRawDistiler::kMaxFrameBody + 4) << "never past the frame";
    // Moving on to the next small frame lets the large buffer go, so one big message does not hold
    // its memory for the rest of the connection.
    EXPECT_EQ(m_reader.readFrame(m_socket), "x");
    EXPECT_EQ(m_reader.readBufferCapacity(), CRawDistiler::kReadAhead);
}

TEST_F(ReadAheadTest, FramesJustOverTheBufferKeepItsGrownSize)
{
    const std::string body = bodyOf(CRawDistiler::kReadAhead, 'j');
    for (int i = 0; i < 3; ++i)
    {
        m_socket.feed(frameOf(body) + frameOf("s"));
        EXPECT_EQ(m_reader.readFrame(m_socket), body);
        EXPECT_EQ(m_reader.readFrame(m_socket), "s");
        // Unlike after the largest frame, a buffer only four bytes over the usual size is kept, so
        // a run of such frames does not allocate again for each one.
        EXPECT_EQ(m_reader.readBufferCapacity(), CRawDistiler::kReadAhead + 4) << "frame " << i;
    }
}

TEST_F(ReadAheadTest, BadLengthsFailUntilReset)
{
    const struct
    {
        std::uint32_t length;
        const char* error;
    } cases[] = {{0, "read: Binary message size is zero"},
                 {CRawDistiler::kMaxFrameBody + 1, "read: Binary message is too long"},
                 {0xFFFFFFFFu, "read: Binary message is too long"}};
    for (const auto& c : cases)
    {
        CMemorySocket socket;
        CRawDistiler reader(m_protocol, CRawDistiler::rmReadAhead);
        // A good frame before the bad one still comes out.
        socket.feed(frameOf("ok") + std::string(reinterpret_cast<const char*>(&c.length), 4) + "tail");
        EXPECT_EQ(reader.readFrame(socket), "ok");
        EXPECT_EQ(logicErrorOf([&] { reader.readFrame(socket); }), c.error);
        // After a bad length there is no telling where the next frame starts, so the reader
        // repeats the error instead of taking the following bytes for a length.
        EXPECT_EQ(logicErrorOf([&] { reader.readFrame(socket); }), c.error) << "the framing stays lost";
        EXPECT_LE(reader.readBufferCapacity(), CRawDistiler::kReadAhead);
        // Drops the buffered bytes, here including the tail behind the bad length. Only then may
        // bytes of a new stream be fed, which must begin at the start of a frame.
        reader.resetRead();
        EXPECT_EQ(reader.bufferedReadBytes(), 0u);
        socket.feed(frameOf("fresh"));
        EXPECT_EQ(reader.readFrame(socket), "fresh");
    }
}

// The largest length a frame may announce is taken, whether the frame is cut as its bytes arrive
// or found whole in the buffer behind another.
TEST_F(ReadAheadTest, TheLargestFrameIsCutWholeOrArriving)
{
    const std::string largest = bodyOf(CRawDistiler::kMaxFrameBody, 'm');
    // The small frames put the large ones at different offsets in the buffer and show that the
    // position after a largest frame is still right.
    m_socket.feed(frameOf("a") + frameOf(largest) + frameOf("b") + frameOf(largest) + frameOf("c"));
    const std::vector<std::string> frames = drain(m_reader, m_socket);
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[0], "a");
    // Compared with == inside EXPECT_TRUE, so a failure does not print two bodies of this size.
    EXPECT_TRUE(frames[1] == largest);
    EXPECT_EQ(frames[2], "b");
    EXPECT_TRUE(frames[3] == largest);
    EXPECT_EQ(frames[4], "c");
}

TEST_F(ReadAheadTest, SocketFailureKeepsThePartialFrame)
{
    const std::string frame = frameOf(bodyOf(30, 'p'));
    m_socket.feed(frame.substr(0, 9));
    EXPECT_TRUE(m_reader.readFrame(m_socket).empty());
    // Four length bytes and five of the thirty body bytes.
    EXPECT_EQ(m_reader.bufferedReadBytes(), 9u);
    m_socket.failRecv = true;
    // The exception must not touch what is buffered: once the socket works again, the remaining 25
    // bytes complete the same frame.
    EXPECT_THROW(m_reader.readFrame(m_socket), lum::base::net::ENetException);
    m_socket.failRecv = false;
    m_socket.feed(frame.substr(9));
    EXPECT_EQ(m_reader.readFrame(m_socket), bodyOf(30, 'p'));
}

TEST_F(ReadAheadTest, MessagesDecodeAndABadOneDropsOnlyItsFrame)
{
    m_protocol.addMessageTypes({{1, "Result", {uintField("srcMsgId"), stringField("text")}}});
    CRawDistiler writer(m_protocol);
    auto m = m_protocol.createMessage(nullptr, 1);
    m->set("text", "first");
    writer.serialize(*m);
    // The first two bytes are type 99, which is not registered. The size is passed separately
    // because the text contains a zero byte.
    writer.serializeFrame("\x63\x00\x01", 3); // an unknown type
    m->set("text", "second");
    writer.serialize(*m);
    writer.flush(m_socket);
    // What the writer sent becomes the reader's input, so both ends have to agree on the framing.
    m_socket.feed(m_socket.sent);
    auto first = m_reader.read(m_socket, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->get<CStringUtf8>("text").c_str(), "first");
    // The frame is used up before its body is decoded, so the next read starts at the third frame.
    // Unlike a bad length, this needs no resetRead.
    EXPECT_THROW(m_reader.read(m_socket, nullptr), lum::base::ELogicError);
    auto second = m_reader.read(m_socket, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second->get<CStringUtf8>("text").c_str(), "second");
    EXPECT_EQ(m_reader.read(m_socket, nullptr), nullptr);
}

TEST(ReadAheadSocketPair, EndOfStreamMidFrame)
{
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    // The constructor wants an address, which a socket pair does not have, so it gets an empty one
    // of the internet family.
    sockaddr_in none{};
    none.sin_family = AF_INET;
    lum::base::net::CSimpleSocket reading(false, fds[0], reinterpret_cast<sockaddr*>(&none));
    // Without this, the second readFrame would wait for bytes that never come instead of returning
    // empty.
    reading.setNonBlockMode(true);
    CProtocol protocol;
    CRawDistiler reader(protocol, CRawDistiler::rmReadAhead);

    // A whole frame of 9 bytes, then 50 of the 104 bytes of the next: its length and 46 body
    // bytes.
    const std::string stream = frameOf("whole") + frameOf(bodyOf(100, 'h')).substr(0, 50);
    ASSERT_EQ(::write(fds[1], stream.data(), stream.size()), static_cast<ssize_t>(stream.size()));
    EXPECT_EQ(reader.readFrame(reading), "whole");
    EXPECT_TRUE(reader.readFrame(reading).empty());
    EXPECT_TRUE(reading.isConnected()) << "a partial frame is waited for";
    ::close(fds[1]);
    EXPECT_TRUE(reader.readFrame(reading).empty()) << "half a frame is never handed out";
    EXPECT_TRUE(reading.isDisconnected());
    // The cut-off bytes stay buffered after the end of the stream until resetRead drops them; they
    // have to be gone before the reader is used on another connection.
    EXPECT_EQ(reader.bufferedReadBytes(), 50u);
    reader.resetRead();
    EXPECT_EQ(reader.bufferedReadBytes(), 0u);
}

// A socket that counts its send calls.
class CCountingSocket : public CMemorySocket
{
public:
    // Counts the call, then lets the base class do the sending, so sent still collects the bytes
    // for comparison.
    std::size_t send(const void* buf, std::size_t length) override
    {
        ++sends;
        return CMemorySocket::send(buf, length);
    }
    int sends = 0;
};

TEST(GatheringWriter, QueuedFramesGoInOneSendAndALargeOneWaitsForRoom)
{
    CProtocol protocol;
    protocol.addMessageTypes({{2, "Blob", {stringField("data")}}});
    CRawDistiler writer(protocol);
    CCountingSocket socket;
    auto m = protocol.createMessage(nullptr, 2);
    std::string expected;
    for (std::size_t n : {10u, 3000u, 9000u, 5u})
    {
        m->set("data", CStringUtf8(std::string(n, 'g')));
        ASSERT_TRUE(writer.append(*m));
        std::string body;
        m->writeTo(body);
        // Rebuilds each frame independently of the writer, from the message's own bytes with the
        // length in front.
        expected += frameOf(body);
    }
    EXPECT_EQ(writer.pendingWriteBytes(), expected.size());
    writer.flush(socket);
    // Four appended messages of very different sizes leave in a single call, in the order they
    // were appended.
    EXPECT_EQ(socket.sends, 1);
    EXPECT_EQ(socket.sent, expected);

    // Behind pending frames, one that would not fit is refused and taken once they are sent.
    m->set("data", CStringUtf8(std::string(100, 's')));
    ASSERT_TRUE(writer.append(*m));
    const std::size_t pending = writer.pendingWriteBytes();
    auto big = protocol.createMessage(nullptr, 2);
    // Leaves 100 bytes for everything but the text, so the message fits alone but not behind the
    // 100 letters already waiting.
    big->set("data", CStringUtf8(std::string(CRawDistiler::kMaxFrameBody - 100, 'B')));
    // False means flush and try again, and the message is unchanged. One that can never fit throws
    // instead, as the last case shows, so a caller that retries on false does not loop for ever.
    EXPECT_FALSE(writer.append(*big));
    EXPECT_EQ(writer.pendingWriteBytes(), pending) << "nothing of it was added";
    writer.flush(socket);
    EXPECT_TRUE(writer.append(*big));
    // Throws away the large message without sending it, so the final check speaks only about the
    // append that failed.
    writer.resetWrite();
    // Too long even alone: fails as serialize does.
    big->set("data", CStringUtf8(std::string(CRawDistiler::kMaxFrameBody, 'B')));
    EXPECT_EQ(logicErrorOf([&] { writer.append(*big); }), "write: Binary message is too long");
    EXPECT_FALSE(writer.hasPendingWrite());
}

} // namespace
