/*
 * Checks how CRawDistiler cuts a byte stream into frames and builds frames from messages, a frame
 * being a four-byte little-endian body length followed by the body. The tests feed bytes into an
 * in-memory socket and call read or readFrame until a frame comes out, or write messages and
 * compare what the socket collected with known bytes. Partial input and unsent output stay in the
 * distiler between calls, until they are completed or dropped with resetRead and resetWrite.
 * Buffer use is observed through a process-wide pool, so those tests compare with a count taken
 * beforehand.
 */
#include "cmemorysocket.h"
#include "testrecord.h"
#include "testutil.h"

#include "serializer/cprotocol.h"
#include "serializer/crawdistiler.h"

#include "lum/Net/cbigbufferspool.h"
#include "lum/logging/cloggingmanager.h"

using namespace Poker;
using lum::base::CStringUtf8;
using ptest::bytes;
using ptest::CMemorySocket;
using ptest::hex;
using ptest::logicErrorOf;

namespace
{

// The length 15 is 2 bytes of type (1), 4 of message id (5), 4 of srcMsgId (7), 1 of resultCode
// (1), 2 of text length (2) and the text "OK". With the prefix the frame has 19 bytes. Tests below
// patch and cut it by position: the type starts at index 4, the message id at index 6.
const std::string kResultFrame = bytes({0x0F, 0x00, 0x00, 0x00, 0x01, 0x00, 0x05, 0x00, 0x00, 0x00, 0x07,
                                        0x00, 0x00, 0x00, 0x01, 0x02, 0x00, 0x4F, 0x4B});

// Copies the integer as it lies in memory, so it matches the frame format on a little-endian host:
// 15 gives 0F 00 00 00.
std::string lengthPrefix(std::uint32_t n)
{
    return std::string(reinterpret_cast<const char*>(&n), 4);
}

// A record whose size() does not match what it writes.
class CLyingRecord : public ISerializable
{
public:
    // Three bytes go out whatever size() claims.
    void write(std::ostream& os) const override { writeRaw(os, "abc", 3); }
    void read(std::istream& is) override
    {
        char b[3];
        readRaw(is, b, 3);
    }
    std::uint64_t size() const override { return m_claimed; }
    CStringUtf8 toString() const override { return CStringUtf8("liar"); }

    // Starts one below the three bytes written, so a newly created Liar message already has a
    // wrong size.
    std::uint64_t m_claimed = 2;
};

// The pool is shared by the whole process, so the number has a meaning only against an earlier
// reading in the same test.
std::size_t pooledInUse()
{
    std::size_t allocated = 0, inUse = 0;
    lum::base::net::CBigBuffersPool::instance().statistics(allocated, inUse);
    return inUse;
}

class DistilerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_protocol.addMessageTypes({
            {1, "Result", {uintField("srcMsgId"), intAsCharField("resultCode"), stringField("text")}},
            {3, "Liar", {objectField<CLyingRecord>("liar", "CLyingRecord")}},
        });
    }

    // The body is 13 bytes plus the text as long as the text's length fits its two-byte form; the
    // size tests below derive their texts from this.
    std::unique_ptr<CMessage> result(std::uint32_t id, const CStringUtf8& text)
    {
        auto m = std::make_unique<CMessage>(*m_protocol.messageType(1), nullptr, id);
        m->set<unsigned int>("srcMsgId", 7);
        m->set<int>("resultCode", 1);
        m->set("text", text);
        return m;
    }

    // Must stay declared before m_distiler: members are built in declaration order, and the
    // distiler is constructed from this protocol.
    CProtocol m_protocol;
    CMemorySocket m_socket;
    CRawDistiler m_distiler{m_protocol};
};

TEST_F(DistilerTest, WritesTheWorkedExampleFrame)
{
    m_distiler.write(m_socket, *result(5, CStringUtf8("OK")));
    EXPECT_FALSE(m_distiler.hasPendingWrite());
    EXPECT_EQ(hex(m_socket.sent), hex(kResultFrame));
    EXPECT_EQ(m_distiler.bufferedMessageCount(), 0u);
}

TEST_F(DistilerTest, FrameArrivingOneByteAtATime)
{
    m_socket.feed(kResultFrame);
    m_socket.chunk = 1;
    std::unique_ptr<CMessage> m;
    std::size_t calls = 0;
    // The bound turns a reader that never completes into a failed assertion instead of an endless
    // loop.
    while (!m && calls < 100)
    {
        m = m_distiler.read(m_socket, nullptr);
        ++calls;
    }
    ASSERT_NE(m, nullptr);
    // The call that completes the length also takes the first body byte.
    EXPECT_EQ(calls, kResultFrame.size() - 1);
    EXPECT_STREQ(m->get<CStringUtf8>("text").c_str(), "OK");
    EXPECT_EQ(m->messageId(), 5u);
    // Never more than the missing part of the length, then of the body.
    const std::vector<std::size_t> asked = {4, 3, 2, 1, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    EXPECT_EQ(m_socket.recvAsked, asked);
}

TEST_F(DistilerTest, TwoFramesInOneArrivalComeOutOneByOne)
{
    std::string second = kResultFrame;
    second[6] = 6; // message id 6
    m_socket.feed(kResultFrame + second);
    auto first = m_distiler.read(m_socket, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->messageId(), 5u);
    EXPECT_EQ(m_socket.unread(), second.size()) << "the first call takes nothing of the second frame";
    auto next = m_distiler.read(m_socket, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->messageId(), 6u);
    // Both frames are used up here, and a socket with nothing to give yields null, not an error.
    EXPECT_EQ(m_distiler.read(m_socket, nullptr), nullptr);
}

TEST_F(DistilerTest, LengthLimits)
{
    // Both refusals follow from the length alone, with no body fed. The largest accepted value is
    // 0x200000, so 0x200001 is the first one over. That the second length is judged by itself
    // shows that the first failure left no partial length behind.
    m_socket.feed(lengthPrefix(0));
    EXPECT_EQ(logicErrorOf([&] { m_distiler.read(m_socket, nullptr); }), "read: Binary message size is zero");
    m_socket.feed(lengthPrefix(0x200001));
    EXPECT_EQ(logicErrorOf([&] { m_distiler.read(m_socket, nullptr); }), "read: Binary message is too long");
    EXPECT_EQ(m_socket.unread(), 0u) << "the length bytes are consumed";

    // The largest frame: a Result body padded with bytes its fields do not use.
    const std::size_t before = pooledInUse();
    std::string body = kResultFrame.substr(4);
    body.resize(0x200000, '\x55');
    m_socket.feed(lengthPrefix(0x200000) + body);
    // At 100000 bytes a receive the 2097152-byte body needs 21 receives, so several calls return
    // null and the loop can look at the pool while the body is still incomplete.
    m_socket.chunk = 100000;
    std::unique_ptr<CMessage> m;
    for (int i = 0; i < 100 && !m; ++i)
    {
        m = m_distiler.read(m_socket, nullptr);
        if (!m)
        {
            EXPECT_EQ(pooledInUse(), before + 1) << "a large body is collected in a pooled buffer";
        }
    }
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->get<CStringUtf8>("text").c_str(), "OK");
    EXPECT_EQ(pooledInUse(), before) << "given back once the frame is done";
}

TEST_F(DistilerTest, UnknownTypeDropsTheFrameAndTheNextOneReads)
{
    std::string bad = kResultFrame;
    // Index 4 is the low byte of the type, so the frame now carries type 99, which the fixture
    // does not register.
    bad[4] = 0x63;
    m_socket.feed(bad + kResultFrame);
    auto& log = lum::base::logging::CLoggingManager::instance().startupBuffer();
    // The log buffer belongs to a process-wide manager; clearing it keeps text from earlier tests
    // out of the search below.
    log.clear();
    EXPECT_EQ(logicErrorOf([&] { m_distiler.read(m_socket, nullptr); }),
              "ERROR: Trying restore from stream message of unknown type");
    EXPECT_NE(std::string(log.text().c_str())
                  .find("[Poker.Commonserver.Distiler] Error creating a message with type: (Lo: 99, hi: 0)"),
              std::string::npos)
        << log.text().c_str();
    auto m = m_distiler.read(m_socket, nullptr);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->typeId(), 1);
}

TEST_F(DistilerTest, ShortBodyFailsAndExtraBytesAreDropped)
{
    // Twelve body bytes hold the type, the message id, srcMsgId, resultCode and one byte of the
    // two-byte text length, so decoding runs out in the middle of that length. The long frame
    // claims 17 bytes: the 15 that the fields use and two more.
    const std::string shortFrame = lengthPrefix(12) + kResultFrame.substr(4, 12);
    const std::string longFrame = lengthPrefix(17) + kResultFrame.substr(4) + bytes({0xAA, 0xBB});
    m_socket.feed(shortFrame + longFrame + kResultFrame);
    EXPECT_EQ(logicErrorOf([&] { m_distiler.read(m_socket, nullptr); }), kErrorEndOfData);
    auto padded = m_distiler.read(m_socket, nullptr);
    ASSERT_NE(padded, nullptr);
    EXPECT_STREQ(padded->get<CStringUtf8>("text").c_str(), "OK");
    EXPECT_NE(m_distiler.read(m_socket, nullptr), nullptr) << "the padding did not shift the next frame";
}

TEST_F(DistilerTest, SocketFailureKeepsThePartialFrameAndResetDropsIt)
{
    // Eight bytes are the whole length and four body bytes, which leaves 11 outstanding.
    m_socket.feed(kResultFrame.substr(0, 8));
    EXPECT_EQ(m_distiler.read(m_socket, nullptr), nullptr);
    m_socket.failRecv = true;
    EXPECT_THROW(m_distiler.read(m_socket, nullptr), lum::base::net::ENetException);
    m_socket.failRecv = false;
    m_socket.feed(kResultFrame.substr(8));
    EXPECT_NE(m_distiler.read(m_socket, nullptr), nullptr) << "the partial frame stayed";

    m_socket.feed(kResultFrame.substr(0, 8));
    EXPECT_EQ(m_distiler.read(m_socket, nullptr), nullptr);
    // Without the reset the reader would still wait for 11 body bytes and take them from the start
    // of the new frame.
    m_distiler.resetRead();
    m_socket.feed(kResultFrame);
    auto m = m_distiler.read(m_socket, nullptr);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->messageId(), 5u);
}

TEST_F(DistilerTest, PartialSendAndWrongState)
{
    // With at most 5 bytes taken at a time, the 19-byte frame needs the write and at least three
    // flushes.
    m_socket.sendLimit = 5;
    auto m = result(5, CStringUtf8("OK"));
    m_distiler.write(m_socket, *m);
    EXPECT_TRUE(m_distiler.hasPendingWrite());
    EXPECT_EQ(m_socket.sent.size(), 5u);
    // A write is refused while bytes are pending. The comparison after the flushes also shows that
    // the refused message put nothing into the queue, since exactly one frame arrives.
    EXPECT_EQ(logicErrorOf([&] { m_distiler.write(m_socket, *m); }), "Wrong state of writeBuffer");
    for (int i = 0; i < 10 && m_distiler.hasPendingWrite(); ++i)
        m_distiler.flush(m_socket);
    EXPECT_FALSE(m_distiler.hasPendingWrite());
    EXPECT_EQ(hex(m_socket.sent), hex(kResultFrame));

    // A socket that takes nothing leaves everything pending.
    m_socket.sendBudget = 0;
    m_distiler.write(m_socket, *m);
    EXPECT_TRUE(m_distiler.hasPendingWrite());
    m_distiler.resetWrite();
    EXPECT_FALSE(m_distiler.hasPendingWrite());
}

TEST_F(DistilerTest, SendFailureKeepsThePendingBytes)
{
    m_socket.failSend = true;
    EXPECT_THROW(m_distiler.write(m_socket, *result(5, CStringUtf8("OK"))), lum::base::net::ENetException);
    EXPECT_TRUE(m_distiler.hasPendingWrite());
    m_socket.failSend = false;
    // The message was queued before the send failed, so a flush is enough to deliver it. Another
    // write would be refused because bytes are pending.
    m_distiler.flush(m_socket);
    EXPECT_EQ(hex(m_socket.sent), hex(kResultFrame));
}

TEST_F(DistilerTest, WriteSizeLimits)
{
    // Body = 15 + text length (4-byte string prefix above 32767 bytes).
    const std::size_t before = pooledInUse();
    // The length prefix takes room too: 4 + 5116 is 5120 bytes. The text is 13 shorter than the
    // body, not 15, because its own length needs two bytes at this size.
    m_distiler.serialize(*result(1, CStringUtf8(std::string(5116 - 13, 'x'))));
    EXPECT_EQ(pooledInUse(), before) << "5116 body bytes fit the inline area";
    m_distiler.resetWrite();
    m_distiler.serialize(*result(1, CStringUtf8(std::string(5117 - 13, 'x'))));
    EXPECT_EQ(pooledInUse(), before + 1) << "5117 take a pooled buffer";
    m_distiler.resetWrite();
    EXPECT_EQ(pooledInUse(), before);

    // A body of 2097148 and its four-byte prefix come to exactly 2097152. One byte more is
    // refused, and the refusal must leave neither pending bytes nor a borrowed buffer.
    m_distiler.serialize(*result(1, CStringUtf8(std::string(2097148 - 15, 'x'))));
    EXPECT_TRUE(m_distiler.hasPendingWrite());
    m_distiler.resetWrite();
    EXPECT_EQ(
        logicErrorOf([&] { m_distiler.serialize(*result(1, CStringUtf8(std::string(2097149 - 15, 'x')))); }),
        "write: Binary message is too long");
    EXPECT_FALSE(m_distiler.hasPendingWrite());
    EXPECT_EQ(pooledInUse(), before);
}

TEST_F(DistilerTest, QueuedMessagesCrossingTheInlineAreaKeepTheirFrames)
{
    // Texts sized so that the later messages no longer fit the room left in the inline area and
    // the queue moves to a pooled buffer part way.
    std::string expected;
    // Each frame is 17 bytes longer than its text, so the first three take 27 + 2017 + 3017 = 5061
    // bytes. The fourth adds 217 and would end at 5278, past the 5120 bytes that fit inline, so
    // the frames queued before it have to survive the move.
    for (std::size_t n : {10u, 2000u, 3000u, 200u, 4000u, 0u})
    {
        const auto m = result(static_cast<std::uint32_t>(n), CStringUtf8(std::string(n, 'q')));
        // Unlike write, serialize may be called with bytes pending: it appends to the queue and
        // sends nothing.
        m_distiler.serialize(*m);
        std::string body;
        m->writeTo(body);
        expected += lengthPrefix(static_cast<std::uint32_t>(body.size())) + body;
    }
    m_distiler.flush(m_socket);
    EXPECT_FALSE(m_distiler.hasPendingWrite());
    EXPECT_EQ(hex(m_socket.sent), hex(expected));
}

TEST_F(DistilerTest, SizeMismatchFailsAndAddsNothing)
{
    auto m = m_protocol.createMessage(nullptr, 3);
    EXPECT_EQ(logicErrorOf([&] { m_distiler.serialize(*m); }),
              "write: serialized size not equal calculated msg size");
    EXPECT_FALSE(m_distiler.hasPendingWrite());
    // The first claim, 2, was below the three bytes written; 4 is above them. A mismatch in either
    // direction has to fail and leave the queue empty, or the length prefix would disagree with
    // the body behind it.
    m->holder<CSelfHolder<CLyingRecord>>("liar").mutableValue().m_claimed = 4;
    EXPECT_EQ(logicErrorOf([&] { m_distiler.serialize(*m); }),
              "write: serialized size not equal calculated msg size");
    EXPECT_FALSE(m_distiler.hasPendingWrite());
    m->holder<CSelfHolder<CLyingRecord>>("liar").mutableValue().m_claimed = 3;
    m_distiler.serialize(*m);
    EXPECT_TRUE(m_distiler.hasPendingWrite());
}

TEST_F(DistilerTest, WrittenFramesReadBack)
{
    CMemorySocket wire;
    for (std::uint32_t id = 1; id <= 3; ++id)
    {
        m_distiler.write(wire, *result(id, CStringUtf8(std::string(id * 3000, 'a'))));
        ASSERT_FALSE(m_distiler.hasPendingWrite());
    }
    CMemorySocket in;
    in.feed(wire.sent);
    // The bodies are 3013, 6013 and 9013 bytes, so each one has to be assembled from several
    // receives.
    in.chunk = 777;
    CRawDistiler reader(m_protocol);
    std::vector<std::uint32_t> ids;
    for (int i = 0; i < 1000 && ids.size() < 3; ++i)
        if (auto m = reader.read(in, nullptr))
            ids.push_back(m->messageId());
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2, 3}));
}

TEST_F(DistilerTest, BodiesFramedAsTheyAreAndCutOutUndecoded)
{
    // Bodies of any content: the frame layer neither decodes nor checks them.
    const std::vector<std::string> bodies = {kResultFrame.substr(4), "x", std::string(5200, '\x01'),
                                             bytes({0x00, 0xFF, 0x00})};
    for (const std::string& body : bodies)
        m_distiler.serializeFrame(body.data(), body.size());
    m_distiler.flush(m_socket);
    std::string expected;
    for (const std::string& body : bodies)
        expected += lengthPrefix(static_cast<std::uint32_t>(body.size())) + body;
    EXPECT_EQ(hex(m_socket.sent), hex(expected));

    CMemorySocket in;
    in.feed(expected);
    in.chunk = 3;
    CRawDistiler reader(m_protocol);
    std::vector<std::string> got;
    std::size_t framed = 0;
    // The 5200-byte body alone takes 1734 receives of three bytes, hence the high bound.
    for (int i = 0; i < 10000 && got.size() < bodies.size(); ++i)
    {
        // The view holds good until the next call on the reader, so the body is copied at once. An
        // empty view means that no frame is complete yet; it cannot stand for an empty body,
        // because a zero length is an error.
        const std::string_view frame = reader.readFrame(in);
        if (!frame.empty())
        {
            got.emplace_back(frame);
            framed += 4 + frame.size();
            EXPECT_EQ(in.unread(), expected.size() - framed) << "nothing of the next frame is taken";
        }
    }
    EXPECT_EQ(got, bodies);
    EXPECT_TRUE(reader.readFrame(in).empty());

    // The frame's body is dropped by the next call: a decode after it starts at a fresh length.
    in.feed(kResultFrame + lengthPrefix(0));
    in.chunk = SIZE_MAX;
    EXPECT_EQ(reader.readFrame(in).size(), kResultFrame.size() - 4);
    EXPECT_EQ(logicErrorOf([&] { reader.readFrame(in); }), "read: Binary message size is zero");

    EXPECT_EQ(logicErrorOf([&] { m_distiler.serializeFrame("", 0); }), "write: Binary message size is zero");
    const std::string tooLong(CRawDistiler::kMaxFrameBody + 1, 'z');
    EXPECT_EQ(logicErrorOf([&] { m_distiler.serializeFrame(tooLong.data(), tooLong.size()); }),
              "write: Binary message is too long");
    // Neither refused body may leave a length prefix in the queue, since the peer would then wait
    // for a body that never follows.
    EXPECT_FALSE(m_distiler.hasPendingWrite());
}

} // namespace
