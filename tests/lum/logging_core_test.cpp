#include "lumbase_logging_util.h"

#include "lum/logging/cbufferappender.h"
#include "lum/logging/clogger.h"
#include "lum/logging/cloggingitem.h"
#include "lum/logging/cloggingmanager.h"
#include "lum/logging/cloggingqueue.h"
#include "lum/logging/logclock.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include <ostream>

#include <thread>

using lum::base::CStringUtf8;
using namespace lum::base::logging;

namespace
{

struct RecordCase
{
    int level;
    uint64_t thread;
    const char* expected;
};

void PrintTo(const RecordCase& c, std::ostream* out)
{
    *out << "level " << c.level;
}

class LogRecord : public ::testing::TestWithParam<RecordCase>
{
};

TEST_P(LogRecord, ExactBytes)
{
    const auto item = CLoggingItem::create(nullptr, "CDM.Connection", GetParam().level, "hello world",
                                           GetParam().thread, "2026-03-10 12:34:56");
    ASSERT_TRUE(item);
    EXPECT_EQ(std::string(item->text(), item->length()), GetParam().expected);
    EXPECT_EQ(item->length(), 39u + 14u + 11u);
    EXPECT_EQ(item->text()[item->length()], '\0');
    EXPECT_EQ(item->capacity(), 11u + 14u + 80u);
    EXPECT_EQ(item->level(), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LogRecord,
    ::testing::Values(
        RecordCase{0, 123456789, "-DEBUG:<*6789> 2026-03-10 12:34:56 [CDM.Connection] hello world\n"},
        RecordCase{1, 42, "-INFO :<*0042> 2026-03-10 12:34:56 [CDM.Connection] hello world\n"},
        RecordCase{2, 0, "-WARN :<*0000> 2026-03-10 12:34:56 [CDM.Connection] hello world\n"},
        RecordCase{3, 10000, "-ERROR:<*0000> 2026-03-10 12:34:56 [CDM.Connection] hello world\n"},
        RecordCase{4, 9999, "-FATAL:<*9999> 2026-03-10 12:34:56 [CDM.Connection] hello world\n"},
        RecordCase{5, 18446744073709551615ull,
                   "-NONE :<*1615> 2026-03-10 12:34:56 [CDM.Connection] hello world\n"}));

TEST(LogRecordText, LongMessageIsCutAtOneMillionBytes)
{
    const std::string message(2000000, 'x');
    const auto item = CLoggingItem::create(nullptr, "L", 1, message.c_str(), 1, "2026-03-10 12:34:56");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->length(), 39u + 1u + 1000000u);
    const std::string text(item->text(), item->length());
    EXPECT_EQ(text.substr(text.size() - 4), "xxx\n");
}

TEST(LogRecordText, CutNeverSplitsACharacter)
{
    // A two-byte character at bytes 999,999 and 1,000,000 would be split by the cut.
    std::string message(999999, 'a');
    message += "\xC3\xA9";
    message += "tail";
    const auto item = CLoggingItem::create(nullptr, "L", 1, message.c_str(), 1, "2026-03-10 12:34:56");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->length(), 39u + 1u + 999999u);
    EXPECT_TRUE(CStringUtf8::isValidUtf8(item->text()));
}

TEST(LogRecordText, InvalidUtf8IsReplaced)
{
    const auto item = CLoggingItem::create(nullptr, "L", 1,
                                           "a\x80"
                                           "b\xC3(\xF0\x9F\x98\x80",
                                           1, "2026-03-10 12:34:56");
    ASSERT_TRUE(item);
    const std::string text(item->text(), item->length());
    EXPECT_EQ(text, "-INFO :<*0001> 2026-03-10 12:34:56 [L] a?b?(\xF0\x9F\x98\x80\n");
    EXPECT_TRUE(CStringUtf8::isValidUtf8(item->text()));
}

TEST(Logger, LevelOutsideTheRangeThrows)
{
    CLoggingManager manager;
    CLogger logger("Test", manager);
    for (int level : {6, -1})
    {
        try
        {
            logger.log(level, "x");
            FAIL() << level;
        }
        catch (const lum::base::logging::ELoggingException& e)
        {
            EXPECT_EQ(std::string(e.what()), "Wrong level value: " + std::to_string(level));
        }
    }
    EXPECT_TRUE(manager.startupBuffer().isEmpty());
}

class ManagerTest : public ::testing::Test
{
protected:
    ManagerTest()
    {
        setClock(lumtest::FakeClock::instance());
        lumtest::FakeClock::now() = "2026-03-10 12:00:00";
        lumtest::registerCaptureType(m_manager);
    }
    ~ManagerTest() override { setClock(nullptr); }

    void configure(const std::string& xml) { lumtest::configureFromText(m_manager, xml); }
    lumtest::CaptureAppender* capture(const char* name)
    {
        return static_cast<lumtest::CaptureAppender*>(m_manager.findAppender(name));
    }

    CLoggingManager m_manager;
};

TEST_F(ManagerTest, RecordsBeforeConfigurationReachTheFirstAppender)
{
    CLogger logger("Client.Table", m_manager);
    EXPECT_EQ(logger.level(), LevelInfo);
    logger.log(LevelWarn, "early");
    EXPECT_FALSE(m_manager.startupBuffer().isEmpty());
    configure("<logging appenders=\"a\" level=\"info\">"
              "<appender name=\"a\" type=\"capture\"/><appender name=\"b\" type=\"capture\"/></logging>");
    EXPECT_TRUE(m_manager.startupBuffer().isEmpty());
    const auto records = capture("a")->records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].substr(0, 7), "-WARN :");
    EXPECT_NE(records[0].find(" 2026-03-10 12:00:00 [Client.Table] early\n"), std::string::npos);
    EXPECT_TRUE(capture("b")->records().empty());

    logger.log(LevelInfo, "later");
    ASSERT_EQ(capture("a")->records().size(), 2u);
}

TEST_F(ManagerTest, AppenderLevelFilters)
{
    CLogger logger("X", m_manager);
    configure("<logging appenders=\"warn, all\" level=\"debug\">"
              "<appender name=\"warn\" type=\"capture\" level=\"warn\"/>"
              "<appender name=\"all\" type=\"capture\"/></logging>");
    EXPECT_EQ(logger.level(), LevelDebug);
    logger.log(LevelInfo, "one");
    logger.log(LevelWarn, "two");
    logger.log(LevelDebug, "three");
    EXPECT_EQ(capture("warn")->records().size(), 1u);
    EXPECT_EQ(capture("all")->records().size(), 3u);
}

class ThrowingAppender : public lumtest::CaptureAppender
{
public:
    using CaptureAppender::CaptureAppender;
    void write(const char*, size_t, int) override { throw std::runtime_error("disk on fire"); }
};

TEST_F(ManagerTest, AFailingAppenderNeverReachesTheCaller)
{
    m_manager.registerAppenderType("throwing", new CAppenderFactory<ThrowingAppender>());
    CLogger logger("X", m_manager);
    configure(
        "<logging appenders=\"bad, good\" level=\"info\">"
        "<appender name=\"bad\" type=\"throwing\"/><appender name=\"good\" type=\"capture\"/></logging>");
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(logger.log(LevelError, "still logged"));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("disk on fire"), std::string::npos);
    EXPECT_EQ(capture("good")->records().size(), 1u);
}

TEST_F(ManagerTest, DuplicateAppenderTypeIsRefused)
{
    try
    {
        m_manager.registerAppenderType("console", new CAppenderFactory<lumtest::CaptureAppender>());
        FAIL();
    }
    catch (const lum::base::logging::ELoggingException& e)
    {
        EXPECT_STREQ(e.what(), "Duplicate appender type name: console");
    }
}

TEST_F(ManagerTest, LoggerRegisteredAfterConfigurationFollowsIt)
{
    configure("<logging appenders=\"a\" level=\"info\"><appender name=\"a\" type=\"capture\"/>"
              "<logger prefix=\"Late\" appenders=\"a\" level=\"error\"/></logging>");
    CLogger late("Late.One", m_manager);
    EXPECT_EQ(late.level(), LevelError);
    late.log(LevelError, "x");
    EXPECT_EQ(capture("a")->records().size(), 1u);
    EXPECT_TRUE(m_manager.startupBuffer().isEmpty());
}

TEST_F(ManagerTest, ShutdownHandsUnwrittenRecordsToStandardError)
{
    CLogger logger("X", m_manager);
    logger.log(LevelError, "never configured");
    ::testing::internal::CaptureStderr();
    m_manager.shutdown();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[X] never configured\n"), std::string::npos);
    EXPECT_TRUE(m_manager.isFinalized());
    EXPECT_TRUE(m_manager.startupBuffer().isEmpty());
    // After shutdown records are kept in memory, never lost into freed appenders.
    logger.log(LevelError, "after");
    EXPECT_FALSE(m_manager.startupBuffer().isEmpty());
}

TEST_F(ManagerTest, AsynchronousDeliveryKeepsEachThreadsOrder)
{
    CLogger first("T1", m_manager);
    CLogger second("T2", m_manager);
    configure("<logging appenders=\"a\" level=\"debug\"><appender name=\"a\" type=\"capture\"/></logging>");
    m_manager.start();
    EXPECT_TRUE(m_manager.isAsynchronous());
    constexpr int count = 500;
    auto work = [](CLogger& logger)
    {
        for (int i = 0; i < count; ++i)
            logger.log(LevelInfo, std::to_string(i).c_str());
    };
    std::thread a(work, std::ref(first));
    std::thread b(work, std::ref(second));
    a.join();
    b.join();
    m_manager.stop();
    EXPECT_FALSE(m_manager.isAsynchronous());
    const auto records = capture("a")->records();
    ASSERT_EQ(records.size(), 2u * count);
    int next[2] = {0, 0};
    for (const std::string& record : records)
    {
        const int who = record.find("[T1]") != std::string::npos ? 0 : 1;
        const std::string tail = "] " + std::to_string(next[who]) + "\n";
        EXPECT_EQ(record.substr(record.size() - tail.size()), tail);
        ++next[who];
    }
}

TEST_F(ManagerTest, AsynchronousSingleThreadIsInOrder)
{
    CLogger logger("T", m_manager);
    configure("<logging appenders=\"a\" level=\"debug\"><appender name=\"a\" type=\"capture\"/></logging>");
    m_manager.start();
    for (int i = 0; i < 50; ++i)
        logger.log(LevelInfo, std::to_string(i).c_str());
    m_manager.stop();
    const auto records = capture("a")->records();
    ASSERT_EQ(records.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(records[i].find("] " + std::to_string(i) + "\n"), std::string::npos);
}

// Counts what it is given in a counter that outlives it, so records written while the
// manager deletes its appenders are still seen.
class CountingAppender : public lumtest::CaptureAppender
{
public:
    using CaptureAppender::CaptureAppender;
    void write(const char*, size_t, int) override { ++s_written; }
    static std::atomic<int> s_written;
};
std::atomic<int> CountingAppender::s_written{0};

// Four threads log while the manager leaves asynchronous mode (stop) or closes (shutdown);
// every record they logged must be written, in each thread's order.
TEST_F(ManagerTest, LeavingAsynchronousModeWhileThreadsLogLosesNoRecord)
{
    constexpr int kThreads = 4;
    constexpr int kPerThread = 300;
    constexpr int kRounds = 40;
    m_manager.registerAppenderType("counting", new CAppenderFactory<CountingAppender>());
    std::vector<std::unique_ptr<CLogger>> loggers;
    for (int t = 0; t < kThreads; ++t)
        loggers.push_back(std::make_unique<CLogger>(("T" + std::to_string(t)).c_str(), m_manager));
    configure("<logging appenders=\"a, n\" level=\"debug\"><appender name=\"a\" type=\"capture\"/>"
              "<appender name=\"n\" type=\"counting\"/></logging>");
    CountingAppender::s_written = 0;
    for (int round = 0; round < kRounds; ++round)
    {
        const bool last = round == kRounds - 1;
        m_manager.start();
        std::atomic<int> started{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back(
                [&, t]
                {
                    for (int i = 0; i < kPerThread; ++i)
                    {
                        loggers[t]->log(LevelInfo, std::to_string(i).c_str());
                        if (i == kPerThread / 4)
                            ++started;
                    }
                });
        while (started.load() < kThreads)
            std::this_thread::yield();
        if (last)
            m_manager.shutdown();
        else
            m_manager.stop();
        for (auto& thread : threads)
            thread.join();
        if (last)
            break;
        ASSERT_EQ(CountingAppender::s_written.load(), (round + 1) * kThreads * kPerThread)
            << "round " << round;
        if (round == kRounds - 2)
        {
            int next[kThreads] = {};
            for (const std::string& record : capture("a")->records())
            {
                const int who = record[record.find("[T") + 2] - '0';
                const std::string tail = "] " + std::to_string(next[who]++ % kPerThread) + "\n";
                ASSERT_EQ(record.substr(record.size() - tail.size()), tail);
            }
        }
    }
    // The records of the last round logged after shutdown are kept in memory instead.
    EXPECT_GE(CountingAppender::s_written.load(),
              (kRounds - 1) * kThreads * kPerThread + kThreads * (kPerThread / 4));
    EXPECT_FALSE(m_manager.isAsynchronous());
}

TEST_F(ManagerTest, ShutdownWritesQueuedRecordsToTheConfiguredAppenders)
{
    m_manager.registerAppenderType("counting", new CAppenderFactory<CountingAppender>());
    CLogger logger("X", m_manager);
    configure("<logging appenders=\"n\" level=\"debug\"><appender name=\"n\" type=\"counting\"/></logging>");
    CountingAppender::s_written = 0;
    m_manager.start();
    for (int i = 0; i < 1000; ++i)
        logger.log(LevelInfo, "queued");
    ::testing::internal::CaptureStderr();
    m_manager.shutdown();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(CountingAppender::s_written.load(), 1000);
    EXPECT_EQ(err, "");
    EXPECT_FALSE(m_manager.isAsynchronous());
}

TEST(LoggingQueue, FirstInFirstOut)
{
    CLoggingQueue queue;
    CLoggingItemPtr item;
    EXPECT_FALSE(queue.pop(item));
    auto make = [](int level)
    { return CLoggingItem::create(nullptr, "q", level, "m", 0, "2026-03-10 12:00:00"); };
    queue.push(make(0));
    queue.push(make(1));
    ASSERT_TRUE(queue.pop(item));
    EXPECT_EQ(item->level(), 0);
    queue.push(make(2));
    ASSERT_TRUE(queue.pop(item));
    EXPECT_EQ(item->level(), 1);
    ASSERT_TRUE(queue.pop(item));
    EXPECT_EQ(item->level(), 2);
    EXPECT_FALSE(queue.pop(item));
    queue.push(make(3));
    ASSERT_TRUE(queue.pop(item));
    EXPECT_EQ(item->level(), 3);
    EXPECT_FALSE(queue.pop(item));
}

TEST(LoggingQueue, ManyProducersOneConsumerLoseNothing)
{
    CLoggingQueue queue;
    constexpr int perThread = 2000;
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t)
    {
        producers.emplace_back(
            [&queue, t]
            {
                for (int i = 0; i < perThread; ++i)
                    queue.push(CLoggingItem::create(nullptr, "q", t, "m", static_cast<uint64_t>(i),
                                                    "2026-03-10 12:00:00"));
            });
    }
    int popped = 0;
    int last[4] = {-1, -1, -1, -1};
    CLoggingItemPtr item;
    // Ends once every pushed record came out; each producer's records come in its order.
    while (popped < 4 * perThread)
    {
        if (!queue.pop(item))
        {
            std::this_thread::yield();
            continue;
        }
        const std::string text(item->text(), item->length());
        const int number = std::stoi(text.substr(9, 4));
        EXPECT_GT(number, last[item->level()]);
        last[item->level()] = number;
        ++popped;
    }
    for (auto& p : producers)
        p.join();
    EXPECT_FALSE(queue.pop(item));
    EXPECT_EQ(popped, 4 * perThread);
}

TEST(BufferAppender, CutsToTheLastHalfMegabyteBeyondOneMegabyte)
{
    CBufferAppender buffer("InitLogger", 0, CStringUtf8());
    const std::string chunk(0x10000 - 1, 'a');
    for (int i = 0; i < 15; ++i)
        buffer.write(chunk.c_str(), chunk.size(), 0);
    const std::string fill(0xFFFFF - 15 * chunk.size(), 'b');
    buffer.write(fill.c_str(), fill.size(), 0);
    EXPECT_EQ(buffer.text().size(), 0xFFFFFu);
    buffer.write("z", 1, 0);
    const CStringUtf8 text = buffer.text();
    EXPECT_EQ(text.size(), 0x80000u + 1u);
    EXPECT_EQ(text.c_str()[text.size() - 1], 'z');
    EXPECT_EQ(text.c_str()[text.size() - 2], 'b');
    buffer.clear();
    EXPECT_TRUE(buffer.isEmpty());
}

} // namespace
