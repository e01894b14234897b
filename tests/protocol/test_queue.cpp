/*
 * Checks a message queue that owns what is pushed into it: the order of messages, who owns them
 * after each call, and that nothing is lost when several threads use it. Tests push messages made
 * by the fixture and recognise them by id. An empty queue answers with null instead of waiting, so
 * the consuming loops yield and try again.
 */
#include "testutil.h"

#include "serializer/cmessagequeue.h"
#include "serializer/cprotocol.h"

#include <atomic>
#include <thread>
#include <vector>

using namespace Poker;

namespace
{

// Atomic, and shared by the whole file: other tests raise it too, so a test that reads it has to
// reset it first.
std::atomic<int> g_destroyed{0};

// A message that counts its destruction.
class CCountedMessage : public CMessage
{
public:
    using CMessage::CMessage;
    ~CCountedMessage() override { ++g_destroyed; }
};

class QueueTest : public ::testing::Test
{
protected:
    QueueTest() : m_type(1, lum::base::CStringUtf8("Ping")) {}

    std::unique_ptr<CMessage> make(std::uint32_t id)
    {
        return std::make_unique<CCountedMessage>(m_type, nullptr, id);
    }

    // Declared before m_queue so that it is destroyed after it: messages still queued at the end
    // of a test are deleted while their type exists.
    CMessageType m_type;
    CMessageQueue m_queue;
};

TEST_F(QueueTest, EmptyQueueGivesNull)
{
    EXPECT_TRUE(m_queue.isEmpty());
    EXPECT_EQ(m_queue.count(), 0u);
    EXPECT_EQ(m_queue.front(), nullptr);
    EXPECT_EQ(m_queue.pop(), nullptr);
    EXPECT_EQ(m_queue.frontCopy(), nullptr);
    EXPECT_EQ(m_queue.popIf([](const CMessage&) { return true; }), nullptr);
}

TEST_F(QueueTest, NullIsIgnored)
{
    m_queue.push(make(1));
    // The cast selects the overload taking a raw pointer; the next line covers the unique_ptr one.
    // A stored null would look like an empty queue to a loop that pops until null.
    m_queue.push(static_cast<CMessage*>(nullptr));
    m_queue.pushFront(std::unique_ptr<CMessage>());
    EXPECT_EQ(m_queue.count(), 1u);
}

TEST_F(QueueTest, OrderWithPushFront)
{
    m_queue.push(make(1));
    // The raw pointer overload takes ownership too, hence the release.
    m_queue.push(make(2).release());
    m_queue.pushFront(make(3));
    EXPECT_EQ(m_queue.count(), 3u);
    EXPECT_EQ(m_queue.front()->messageId(), 3u);
    std::vector<std::uint32_t> ids;
    while (auto m = m_queue.pop())
        ids.push_back(m->messageId());
    // 1 and 2 were added at the back, then 3 went in ahead of them.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{3, 1, 2}));
    EXPECT_TRUE(m_queue.isEmpty());
}

TEST_F(QueueTest, FrontCopyAndPopIfHandOverOwnership)
{
    m_queue.push(make(7));
    auto copy = m_queue.frontCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->messageId(), 7u);
    EXPECT_NE(copy.get(), m_queue.front());
    // The predicate refuses the front message, so the result is null and the message stays queued.
    EXPECT_EQ(m_queue.popIf([](const CMessage& m) { return m.messageId() == 8; }), nullptr);
    EXPECT_EQ(m_queue.count(), 1u);
    auto taken = m_queue.popIf([](const CMessage& m) { return m.messageId() == 7; });
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(m_queue.isEmpty());
}

TEST_F(QueueTest, DestroyingAQueueDeletesItsMessages)
{
    g_destroyed = 0;
    {
        CMessageQueue queue;
        queue.push(make(1));
        // Messages added at either end must be deleted exactly once when the queue goes out of
        // scope.
        queue.pushFront(make(2));
    }
    EXPECT_EQ(g_destroyed.load(), 2);
}

TEST_F(QueueTest, TwoThreadsHandOverEveryMessageInOrder)
{
    constexpr std::uint32_t kCount = 20000;
    std::thread producer(
        [&]
        {
            for (std::uint32_t id = 1; id <= kCount; ++id)
                m_queue.push(make(id));
        });
    std::vector<std::uint32_t> received;
    received.reserve(kCount);
    while (received.size() < kCount)
    {
        if (auto m = m_queue.pop())
            received.push_back(m->messageId());
        else
            std::this_thread::yield();
    }
    // Joining comes before the ASSERTs: a failed one leaves the test, and destroying a thread that
    // is still joinable ends the program.
    producer.join();
    for (std::uint32_t i = 0; i < kCount; ++i)
        ASSERT_EQ(received[i], i + 1);
    EXPECT_TRUE(m_queue.isEmpty());
}

TEST_F(QueueTest, ConcurrentPushFrontAndPopLoseNothing)
{
    constexpr int kEach = 5000;
    std::atomic<int> popped{0};
    std::thread back(
        [&]
        {
            for (int i = 0; i < kEach; ++i)
                m_queue.push(make(1));
        });
    std::thread front(
        [&]
        {
            for (int i = 0; i < kEach; ++i)
                m_queue.pushFront(make(2));
        });
    std::thread consumer(
        [&]
        {
            // There is one consumer, so it stops after exactly 10000 messages. Their order is not
            // checked, since it depends on how the threads interleave.
            while (popped.load() < 2 * kEach)
            {
                if (m_queue.pop())
                    ++popped;
                else
                    std::this_thread::yield();
            }
        });
    back.join();
    front.join();
    consumer.join();
    EXPECT_EQ(popped.load(), 2 * kEach);
    EXPECT_EQ(m_queue.count(), 0u);
}

} // namespace
