/*
 * Checks the recursive mutex with its guard and lockedCopy, then how CThread starts, joins and
 * reports an exception that leaves its runnable. Whether a mutex is free is asked from a second
 * thread, because the owner of a recursive mutex can always take it again. The logging tests
 * configure the process-wide manager first, run a throwing body to its end, and only then read the
 * captured "System" records. Tests of a running thread hold it with a promise instead of relying
 * on timing.
 */
#include "lumbase_logging_util.h"

#include "lum/base/eexception.h"
#include "lum/system/cmutexguard.h"
#include "lum/system/cthread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <set>
#include <thread>
#include <typeinfo>
#include <vector>

using lum::base::system::CMutexGuard;
using lum::base::system::CRecursiveMutex;
using lum::base::system::CThread;
using lum::base::system::IRunnable;

namespace
{

// Locks and unlocks on the helper thread itself, since a mutex must be released by the thread that
// took it. The caller finds the mutex as it was.
bool tryLockFromOtherThread(CRecursiveMutex& mutex)
{
    bool taken = false;
    std::thread other(
        [&]
        {
            taken = mutex.tryLock();
            if (taken)
                mutex.unlock();
        });
    // Joining also makes the plain bool fine to read: the helper's write happens before join
    // returns.
    other.join();
    return taken;
}

TEST(RecursiveMutex, NestedGuardsHoldUntilBothAreGone)
{
    CRecursiveMutex mutex;
    {
        CMutexGuard outer(mutex);
        {
            CMutexGuard inner(mutex);
            EXPECT_FALSE(tryLockFromOtherThread(mutex));
        }
        // One level is still held after the inner guard has gone; a guard that released the mutex
        // entirely would let the other thread in here.
        EXPECT_FALSE(tryLockFromOtherThread(mutex));
    }
    EXPECT_TRUE(tryLockFromOtherThread(mutex));
}

TEST(RecursiveMutex, GuardReleasesOnException)
{
    CRecursiveMutex mutex;
    try
    {
        CMutexGuard guard(mutex);
        throw std::runtime_error("leave");
    }
    catch (const std::runtime_error&)
    {
    }
    // Unwinding destroys the guard before the handler is entered, so the mutex is already free at
    // this point.
    EXPECT_TRUE(tryLockFromOtherThread(mutex));
}

TEST(RecursiveMutex, LockedCopyGivesACopy)
{
    CRecursiveMutex mutex;
    std::set<int> values{3, 1, 2};
    std::set<int> copy = lum::base::lockedCopy(mutex, values);
    // Changing the source after the call shows that the result is a separate set: 4 must not turn
    // up in it.
    values.insert(4);
    EXPECT_EQ(copy, (std::set<int>{1, 2, 3}));
    EXPECT_TRUE(tryLockFromOtherThread(mutex));
}

// Adapts a lambda to IRunnable. What the body throws leaves run() unchanged and so reaches the
// thread's entry code, which is the part under test.
struct ThrowingRunnable : IRunnable
{
    std::function<void()> body;
    void run() override { body(); }
};

// Each test runs with the process-wide manager writing to a capture appender.
class ThreadEntry : public ::testing::Test
{
protected:
    // Everything is logged at debug except the "System" logger, which gets the level under test.
    // The capture is the newest entry of captures(), so it must be fetched after
    // configureFromText, and the pointer does not own it.
    void configure(const char* systemLevel)
    {
        lumtest::registerCaptureTypeOnce();
        std::string xml =
            "<logging appenders=\"cap\" level=\"debug\"><appender name=\"cap\" type=\"capture\"/>";
        xml += "<logger prefix=\"System\" appenders=\"cap\" level=\"";
        xml += systemLevel;
        xml += "\"/></logging>";
        lumtest::configureFromText(lum::base::logging::CLoggingManager::instance(), xml);
        m_capture = lumtest::captures().back();
    }

    std::vector<std::string> systemRecords()
    {
        std::vector<std::string> found;
        for (const std::string& record : m_capture->records())
        {
            // The root logger writes to the same appender at debug level, so other records may be
            // mixed in and have to be left out before counting.
            if (record.find("[System]") != std::string::npos)
                found.push_back(record);
        }
        return found;
    }

    // The runnable lives on this stack frame, so the join is needed before it goes out of scope.
    // It also means that the thread has finished by the time a test looks at the records.
    void runToEnd(std::function<void()> body)
    {
        ThrowingRunnable runnable;
        runnable.body = std::move(body);
        CThread thread(&runnable);
        thread.start();
        // True even if the body has already ended: the started state lasts until join() and does
        // not follow the body.
        EXPECT_TRUE(thread.isStarted());
        thread.join();
        EXPECT_FALSE(thread.isStarted());
    }

    lumtest::CaptureAppender* m_capture = nullptr;
};

TEST_F(ThreadEntry, StandardExceptionGivesOneErrorRecord)
{
    configure("debug");
    runToEnd([] { throw lum::base::ELogicError("boom"); });
    const auto records = systemRecords();
    ASSERT_EQ(records.size(), 1u);
    const std::string& record = records[0];
    EXPECT_EQ(record.substr(0, 7), "-ERROR:");
    // The class name is taken from typeid because its spelling depends on the compiler. The part
    // naming the thread varies from run to run, so only the head, the tail and "] Thread " are
    // compared.
    const std::string expected = std::string(" stopped by Exception Exception ") +
                                 typeid(lum::base::ELogicError).name() + " caught. Message: boom\n";
    // Without this check a record that is too short would make the subtraction below wrap around
    // and substr throw.
    ASSERT_GE(record.size(), expected.size());
    EXPECT_EQ(record.substr(record.size() - expected.size()), expected);
    EXPECT_NE(record.find("] Thread "), std::string::npos);
}

TEST_F(ThreadEntry, OtherExceptionIsUnknown)
{
    configure("debug");
    // An int carries no message and is no std::exception, so it must take the catch-all branch.
    runToEnd([] { throw 42; });
    const auto records = systemRecords();
    ASSERT_EQ(records.size(), 1u);
    const std::string tail = " stopped by Exception Unknown exception caught.\n";
    EXPECT_EQ(records[0].substr(records[0].size() - tail.size()), tail);
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ThreadEntrySilent : public ThreadEntry, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(ThreadEntrySilent, LevelAboveErrorEndsSilently)
{
    configure(GetParam());
    // Silent applies to the log alone: the exception must still be caught in the thread, or the
    // whole test process would end.
    runToEnd([] { throw lum::base::ELogicError("boom"); });
    EXPECT_TRUE(systemRecords().empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, ThreadEntrySilent, ::testing::Values("fatal", "none"),
                         [](const auto& info) { return std::string(info.param); });

TEST(Thread, JoinWithoutStartDoesNothing)
{
    CThread thread(nullptr);
    EXPECT_NO_THROW(thread.join());
    EXPECT_FALSE(thread.isStarted());
}

TEST(Thread, NullRunnableEndsAtOnce)
{
    CThread thread(nullptr);
    thread.start();
    thread.join();
    EXPECT_FALSE(thread.isStarted());
}

TEST(Thread, StartingTwiceIsRefused)
{
    std::promise<void> release;
    // A std::function needs a copyable callable, and a plain future can only be moved, hence the
    // shared one.
    std::shared_future<void> released = release.get_future().share();
    ThrowingRunnable runnable;
    runnable.body = [released] { released.wait(); };
    CThread thread(&runnable);
    thread.start();
    // The body is blocked on the promise, so the second start surely meets a running thread. The
    // release has to come before join(), which would otherwise wait forever.
    EXPECT_THROW(thread.start(), lum::base::ELogicError);
    release.set_value();
    thread.join();
}

TEST(Thread, DestroyedWhileRunningDetachesAndTheThreadFinishes)
{
    // Kept until the process ends: the detached thread may still be leaving run() when the test
    // ends. A fresh set per pass, so the test can be repeated.
    struct Pass
    {
        std::promise<void> release;
        std::promise<void> finished;
        ThrowingRunnable runnable;
    };
    // Held by pointer so that a later pass growing the vector does not move a Pass whose address a
    // detached thread still uses.
    static std::vector<std::unique_ptr<Pass>> passes;
    passes.push_back(std::make_unique<Pass>());
    Pass& pass = *passes.back();
    std::promise<void>& release = pass.release;
    ThrowingRunnable& runnable = pass.runnable;
    std::shared_future<void> released = release.get_future().share();
    std::future<void> done = pass.finished.get_future();
    runnable.body = [released, &pass]
    {
        released.wait();
        pass.finished.set_value();
    };
    {
        CThread thread(&runnable);
        // The body cannot end before release is set below, so the CThread is certainly destroyed
        // while its thread runs. Waiting on done then proves that the body went on to its last
        // statement.
        thread.start();
    }
    release.set_value();
    done.wait();
}

} // namespace
