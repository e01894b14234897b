#include "lum/Net/cbigbufferspool.h"
#include "lum/Net/cpooledbuffer.h"
#include "lum/Net/enetexception.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace pooledbuffertest
{

using lum::base::net::CBigBuffersPool;
using lum::base::net::CPooledBuffer;
using lum::base::net::ENetException;

namespace
{

size_t inUse()
{
    size_t allocated = 0;
    size_t used = 0;
    CBigBuffersPool::instance().statistics(allocated, used);
    return used;
}

std::string errorText(const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const ENetException& e)
    {
        return e.what();
    }
    return "(no exception)";
}

// Writes count bytes of a recognisable pattern starting at value first.
void write(CPooledBuffer& buffer, size_t count, unsigned first = 0)
{
    for (size_t i = 0; i < count; ++i)
        buffer.writePtr()[i] = static_cast<char>((first + i) * 7 + 1);
    buffer.commit(count);
}

bool holds(const CPooledBuffer& buffer, size_t count, unsigned first)
{
    if (buffer.unread() != count)
        return false;
    for (size_t i = 0; i < count; ++i)
    {
        if (buffer.readPtr()[i] != static_cast<char>((first + i) * 7 + 1))
            return false;
    }
    return true;
}

TEST(BigBuffersPool, InitializePreallocatesAndFreeAllKeepsBuffersInUse)
{
    CBigBuffersPool pool;
    EXPECT_STREQ(pool.name().c_str(), "CBigBuffersPool");
    size_t allocated = 99;
    size_t used = 99;
    pool.statistics(allocated, used);
    EXPECT_EQ(allocated, 0u);
    EXPECT_EQ(used, 0u);

    pool.initialize();
    pool.statistics(allocated, used);
    EXPECT_EQ(allocated, 32u);
    EXPECT_EQ(used, 0u);

    std::vector<char*> taken;
    for (int i = 0; i < 33; ++i)
        taken.push_back(pool.takeBuffer());
    pool.statistics(allocated, used);
    EXPECT_EQ(allocated, 33u);
    EXPECT_EQ(used, 33u);
    // Every buffer is whole and distinct.
    for (char* buffer : taken)
    {
        buffer[0] = 'a';
        buffer[CBigBuffersPool::bufferSize - 1] = 'z';
    }
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(std::adjacent_find(taken.begin(), taken.end()), taken.end());

    char* kept = taken.back();
    taken.pop_back();
    for (char* buffer : taken)
        pool.returnBuffer(buffer);
    pool.freeAll();
    pool.statistics(allocated, used);
    EXPECT_EQ(allocated, 0u);
    EXPECT_EQ(used, 1u);

    // The buffer still in use comes back to the new free list and is handed out again.
    pool.returnBuffer(kept);
    pool.statistics(allocated, used);
    EXPECT_EQ(used, 0u);
    EXPECT_EQ(pool.takeBuffer(), kept);
    pool.returnBuffer(kept);
    pool.shutdown();
}

TEST(BigBuffersPool, ReturnedBuffersAreReused)
{
    CBigBuffersPool pool;
    char* first = pool.takeBuffer();
    std::memset(first + 8, 'q', 100);
    pool.returnBuffer(first);
    char* again = pool.takeBuffer();
    EXPECT_EQ(again, first);
    // Contents past the first 8 bytes stay as the previous user left them.
    EXPECT_EQ(std::string(again + 8, 100), std::string(100, 'q'));
    size_t allocated = 0;
    size_t used = 0;
    pool.statistics(allocated, used);
    EXPECT_EQ(allocated, 1u);
    EXPECT_EQ(used, 1u);
    pool.returnBuffer(again);
}

TEST(BigBuffersPool, TakeAndReturnFromSeveralThreads)
{
    CBigBuffersPool pool;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [&pool]
            {
                for (int i = 0; i < 200; ++i)
                {
                    char* a = pool.takeBuffer();
                    char* b = pool.takeBuffer();
                    pool.returnBuffer(a);
                    pool.returnBuffer(b);
                }
            });
    }
    for (std::thread& thread : threads)
        thread.join();
    size_t allocated = 0;
    size_t used = 0;
    pool.statistics(allocated, used);
    EXPECT_EQ(used, 0u);
    EXPECT_GE(allocated, 2u);
    EXPECT_LE(allocated, 8u);
}

TEST(PooledBuffer, StartsInlineAndEmpty)
{
    CPooledBuffer buffer;
    EXPECT_EQ(buffer.capacity(), 5120u);
    EXPECT_EQ(buffer.begin(), 0u);
    EXPECT_EQ(buffer.end(), 0u);
    EXPECT_FALSE(buffer.isPooled());
    EXPECT_EQ(buffer.writePtr(), buffer.data());
}

TEST(PooledBuffer, CommitAndConsumeTrackTheContent)
{
    CPooledBuffer buffer;
    write(buffer, 300);
    EXPECT_EQ(buffer.end(), 300u);
    buffer.consume(100);
    EXPECT_EQ(buffer.begin(), 100u);
    EXPECT_TRUE(holds(buffer, 200, 100));
    buffer.commit(0);
    buffer.consume(200);
    EXPECT_EQ(buffer.unread(), 0u);
    write(buffer, 5120 - 300);
    EXPECT_EQ(buffer.end(), 5120u);
    EXPECT_EQ(buffer.freeSpace(), 0u);
}

struct OverflowCase
{
    const char* name;
    bool pooled;
    size_t written;
    size_t commit;
    size_t consume; // applied after the commit when the commit fits
    const char* error;
};

class PooledBufferLimits : public ::testing::TestWithParam<OverflowCase>
{
};

TEST_P(PooledBufferLimits, EmptyAndInlineAfterTheError)
{
    const OverflowCase& c = GetParam();
    const size_t before = inUse();
    {
        CPooledBuffer buffer;
        if (c.pooled)
            buffer.grow();
        write(buffer, c.written);
        const std::string text = errorText(
            [&]
            {
                buffer.commit(c.commit);
                buffer.consume(c.consume);
            });
        EXPECT_EQ(text, c.error);
        EXPECT_EQ(buffer.begin(), 0u);
        EXPECT_EQ(buffer.end(), 0u);
        EXPECT_FALSE(buffer.isPooled());
        EXPECT_EQ(buffer.capacity(), 5120u);
        EXPECT_EQ(inUse(), before);
    }
    EXPECT_EQ(inUse(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Net, PooledBufferLimits,
    ::testing::Values(
        OverflowCase{"InlineOverflow", false, 0, 5121, 0, "Memory buffer overflow"},
        OverflowCase{"InlineOverflowAfterContent", false, 5000, 121, 0, "Memory buffer overflow"},
        OverflowCase{"PooledOverflow", true, 0x200000 - 10, 11, 0, "Memory buffer overflow"},
        OverflowCase{"HugeCommit", false, 10, static_cast<size_t>(-1), 0, "Memory buffer overflow"},
        OverflowCase{"InlineUnderflow", false, 10, 0, 11, "Memory buffer underflow"},
        OverflowCase{"PooledUnderflow", true, 6000, 0, 6001, "Memory buffer underflow"},
        OverflowCase{"HugeConsume", true, 6000, 0, static_cast<size_t>(-1), "Memory buffer underflow"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PooledBuffer, GrowMovesTheContentIntoAPooledBuffer)
{
    const size_t before = inUse();
    CPooledBuffer buffer;
    write(buffer, 150);
    buffer.consume(50);
    buffer.grow();
    EXPECT_EQ(buffer.capacity(), 2097152u);
    EXPECT_EQ(buffer.begin(), 0u);
    EXPECT_EQ(buffer.end(), 100u);
    EXPECT_TRUE(holds(buffer, 100, 50));
    EXPECT_TRUE(buffer.isPooled());
    EXPECT_EQ(inUse(), before + 1);

    // Growing again keeps the buffer and only moves the unread bytes to the start.
    char* pooled = buffer.data();
    buffer.consume(30);
    buffer.grow();
    EXPECT_EQ(buffer.data(), pooled);
    EXPECT_EQ(buffer.begin(), 0u);
    EXPECT_EQ(buffer.end(), 70u);
    EXPECT_TRUE(holds(buffer, 70, 80));
    EXPECT_EQ(inUse(), before + 1);

    write(buffer, 0x200000 - 70, 150);
    EXPECT_EQ(buffer.freeSpace(), 0u);
}

TEST(PooledBuffer, CompactGivesBackAtMost1024UnreadBytes)
{
    const size_t before = inUse();
    for (size_t unread : {size_t{0}, size_t{1}, size_t{1024}})
    {
        CPooledBuffer buffer;
        buffer.grow();
        write(buffer, 3000 + unread);
        buffer.consume(3000);
        buffer.compact();
        EXPECT_FALSE(buffer.isPooled()) << unread;
        EXPECT_EQ(buffer.capacity(), 5120u);
        EXPECT_EQ(buffer.begin(), 0u);
        EXPECT_TRUE(holds(buffer, unread, 3000)) << unread;
        EXPECT_EQ(inUse(), before);
    }
    {
        CPooledBuffer buffer;
        buffer.grow();
        write(buffer, 3000 + 1025);
        buffer.consume(3000);
        char* pooled = buffer.data();
        buffer.compact();
        EXPECT_TRUE(buffer.isPooled());
        EXPECT_EQ(buffer.data(), pooled);
        EXPECT_EQ(buffer.begin(), 0u);
        EXPECT_EQ(buffer.end(), 1025u);
        EXPECT_TRUE(holds(buffer, 1025, 3000));
        EXPECT_EQ(inUse(), before + 1);
    }
    EXPECT_EQ(inUse(), before);
}

TEST(PooledBuffer, CompactInlineMovesTheUnreadBytes)
{
    CPooledBuffer buffer;
    write(buffer, 4000);
    buffer.consume(3990);
    buffer.compact();
    EXPECT_EQ(buffer.begin(), 0u);
    EXPECT_EQ(buffer.end(), 10u);
    EXPECT_TRUE(holds(buffer, 10, 3990));
    buffer.consume(10);
    buffer.compact();
    EXPECT_EQ(buffer.end(), 0u);
}

TEST(PooledBuffer, ShrinkRefusesMoreThanTheInlineArea)
{
    const size_t before = inUse();
    CPooledBuffer buffer;
    buffer.shrink(); // inline: nothing to do
    EXPECT_FALSE(buffer.isPooled());

    buffer.grow();
    write(buffer, 5121 + 7);
    buffer.consume(7);
    char* pooled = buffer.data();
    EXPECT_EQ(errorText([&] { buffer.shrink(); }), "Cannot free Big Buffer. Data Too Long 5121");
    EXPECT_EQ(buffer.data(), pooled);
    EXPECT_EQ(buffer.begin(), 7u);
    EXPECT_TRUE(holds(buffer, 5121, 7));

    buffer.consume(1);
    buffer.shrink();
    EXPECT_FALSE(buffer.isPooled());
    EXPECT_EQ(buffer.capacity(), 5120u);
    EXPECT_EQ(buffer.begin(), 0u);
    EXPECT_EQ(buffer.end(), 5120u);
    EXPECT_TRUE(holds(buffer, 5120, 8));
    EXPECT_EQ(inUse(), before);
}

TEST(PooledBuffer, DestructorReturnsThePooledBuffer)
{
    const size_t before = inUse();
    {
        CPooledBuffer buffer;
        buffer.grow();
        write(buffer, 100000);
        EXPECT_EQ(inUse(), before + 1);
    }
    EXPECT_EQ(inUse(), before);
}

} // namespace

} // namespace pooledbuffertest
