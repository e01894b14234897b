/*
 * Checks the start and stop sequence of registered subsystems and the delivery of process signals
 * to a listener. Fake subsystems write each call to a journal owned by the fixture, while a
 * capturing appender on the process-wide logging manager collects the log records, so a test can
 * compare both the calls and the messages. The signal tests share one handler singleton, so a test
 * that installs a listener has to remove it before that listener goes away. Calls arriving on
 * another thread are handed to the test through promises and futures.
 */
#include "lumbase_logging_util.h"

#include "lum/config/cinitializationmanager.h"
#include "lum/config/clegacyinit.h"
#include "lum/config/csocketinitializer.h"
#include "lum/config/csslinitializer.h"
#include "lum/config/csystemeventhandler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <future>
#include <memory>
#include <thread>
#include <typeinfo>

using lum::base::CStringUtf8;
using namespace lum::base::config;

namespace
{

// Counts its calls; may be told to fail.
class FakeInit : public IInitializable
{
public:
    // The journal is held by reference and must outlive the object. The deleted flag is optional;
    // null means nobody asks about destruction.
    FakeInit(const char* name, std::vector<std::string>& journal, bool* deleted = nullptr)
        : IInitializable(name), m_journal(journal), m_deleted(deleted)
    {
    }
    // The flag must still exist at this point, so tests declare it before the manager that may
    // delete this object.
    ~FakeInit() override
    {
        if (m_deleted != nullptr)
            *m_deleted = true;
    }
    void initialize() override
    {
        // Written before a possible throw, so a failed attempt shows up in the journal as well.
        m_journal.push_back(std::string("init ") + name().c_str());
        if (failInit == 1)
            throw lum::base::ELogicError("no tables");
        // An int has no type name or message to report, which drives the manager's path for
        // unknown exceptions.
        if (failInit == 2)
            throw 7;
    }
    void shutdown() override
    {
        m_journal.push_back(std::string("down ") + name().c_str());
        if (failDown)
            throw std::runtime_error("stuck");
    }

    // 0 succeeds, 1 throws a library exception, 2 throws an int. Tests change it between starts
    // through a pointer they keep.
    int failInit = 0;
    bool failDown = false;

private:
    std::vector<std::string>& m_journal;
    bool* m_deleted;
};

class InitTest : public ::testing::Test
{
protected:
    InitTest()
    {
        // The manager is a singleton that lives across tests, so the type is registered once,
        // while the configuration is applied anew for each test. Registration comes first because
        // the configuration names the type.
        lumtest::registerCaptureTypeOnce();
        lumtest::configureFromText(lum::base::logging::CLoggingManager::instance(),
                                   "<logging appenders=\"cap\" level=\"debug\"><appender name=\"cap\" "
                                   "type=\"capture\"/></logging>");
        // The newest capture belongs to the configuration just applied, so this has to follow
        // configureFromText.
        m_capture = lumtest::captures().back();
    }

    // Returns the level and message of the records from one logger. The tag includes the brackets,
    // so "[Lum.Config]" does not match records of "[Lum.Config.Init]".
    std::vector<std::string> lines(const char* logger = " [Lum.Config] ")
    {
        std::vector<std::string> found;
        const size_t tag = std::strlen(logger);
        for (const std::string& record : m_capture->records())
        {
            const size_t at = record.find(logger);
            if (at != std::string::npos)
                found.push_back(record.substr(1, 5) + " " +
                                record.substr(at + tag, record.size() - at - tag - 1));
        }
        return found;
    }

    // Not owned by the fixture, which never deletes it.
    lumtest::CaptureAppender* m_capture = nullptr;
    // Managers are locals of the test bodies and are gone before this member, so the references
    // held by the fakes stay good.
    std::vector<std::string> m_journal;
};

TEST_F(InitTest, ClientOrderAndReverseShutdown)
{
    CInitializationManager manager;
    // The manager takes ownership with the true below. The pointer is usable until shutdownAll(),
    // which deletes owned entries.
    auto* sockets = new CSocketInitializer("CSocketInitializer");
    manager.add(sockets, true);
    manager.add(new CSSLInitializer("CSSLInitializer"), true);
    manager.add(new CLegacyInit("CLegacyInit"), true);
    manager.initializeAll();
    EXPECT_TRUE(sockets->isInitialized());
    manager.shutdownAll();
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "INFO  Initialization of libraries started",
                           "INFO  Initializing: CSocketInitializer",
                           "INFO  Initialized: CSocketInitializer",
                           "INFO  Initializing: CSSLInitializer",
                           "INFO  Initialized: CSSLInitializer",
                           "INFO  Initializing: CLegacyInit",
                           "INFO  Initialized: CLegacyInit",
                           "INFO  All libraries have been initialized",
                           "INFO  Shuting down of libraries started",
                           "INFO  Shuting down: CLegacyInit",
                           "INFO  Shut down: CLegacyInit",
                           "INFO  Shuting down: CSSLInitializer",
                           "INFO  Shut down: CSSLInitializer",
                           "INFO  Shuting down: CSocketInitializer",
                           "INFO  Shut down: CSocketInitializer",
                           "INFO  All libraries have been shut down",
                       }));
}

TEST_F(InitTest, OrderRules)
{
    CInitializationManager manager;
    try
    {
        // Shutting down before a completed start is an error, unlike a repeated shutdown further
        // down.
        manager.shutdownAll();
        FAIL();
    }
    catch (const EConfigException& e)
    {
        EXPECT_STREQ(e.what(), "Subsystem cannot be shuted down (not initialized)");
    }
    // A null entry is accepted and leaves no trace: the journal at the end holds only the calls of
    // A.
    manager.add(nullptr, false);
    manager.add(new FakeInit("A", m_journal), true);
    manager.initializeAll();
    try
    {
        // The refused second start must not reach the entries; "init A" appears once in the final
        // journal.
        manager.initializeAll();
        FAIL();
    }
    catch (const EConfigException& e)
    {
        EXPECT_STREQ(e.what(), "Subsystem cannot be initialized (already initialized or shuted down)");
    }
    manager.shutdownAll();
    // A repeated shutdown does nothing, so "down A" is journaled once. After it the manager can't
    // be started again.
    EXPECT_NO_THROW(manager.shutdownAll());
    EXPECT_THROW(manager.initializeAll(), EConfigException);
    EXPECT_EQ(m_journal, (std::vector<std::string>{"init A", "down A"}));
}

TEST_F(InitTest, FailingInitializerStopsTheStart)
{
    CInitializationManager manager;
    // Kept to change failInit later. The object stays alive although the manager owns it, because
    // no shutdown succeeds in this test.
    auto* second = new FakeInit("B", m_journal);
    second->failInit = 1;
    manager.add(new FakeInit("A", m_journal), true);
    manager.add(second, true);
    manager.add(new FakeInit("C", m_journal), true);
    // The exception is logged and then passed on with its own type. C is not reached, and A is not
    // shut down to undo its start.
    EXPECT_THROW(manager.initializeAll(), lum::base::ELogicError);
    EXPECT_FALSE(manager.isInitialized());
    EXPECT_EQ(m_journal, (std::vector<std::string>{"init A", "init B"}));
    // The type name comes from typeid, since its spelling depends on the compiler.
    EXPECT_EQ(lines().back(), std::string("FATAL Failed initialization of B Exception ") +
                                  typeid(lum::base::ELogicError).name() + " caught. Message: no tables");
    // A failed start does not count as initialized, so the shutdown is refused just as before the
    // first start.
    EXPECT_THROW(manager.shutdownAll(), EConfigException);

    // A second start begins again with the first entry.
    second->failInit = 2;
    EXPECT_THROW(manager.initializeAll(), int);
    EXPECT_EQ(lines().back(), "FATAL Failed initialization of B Unknown exception caught.");
    second->failInit = 0;
    manager.initializeAll();
    // Three starts are traced here: A and B, A and B, then A, B and C. A is initialized each time
    // with no shutdown in between, so an entry has to stand repeated initialize() calls after a
    // failed start.
    EXPECT_EQ(m_journal, (std::vector<std::string>{"init A", "init B", "init A", "init B", "init A", "init B",
                                                   "init C"}));
}

TEST_F(InitTest, ShutdownFailuresAreLoggedAndTheRestGoesOn)
{
    CInitializationManager manager;
    auto* middle = new FakeInit("B", m_journal);
    middle->failDown = true;
    manager.add(new FakeInit("A", m_journal), true);
    manager.add(middle, true);
    manager.add(new FakeInit("C", m_journal), true);
    manager.initializeAll();
    EXPECT_NO_THROW(manager.shutdownAll());
    // The exception from B neither stops the reverse walk, since A still follows, nor leaves
    // shutdownAll().
    EXPECT_EQ(m_journal,
              (std::vector<std::string>{"init A", "init B", "init C", "down C", "down B", "down A"}));
    const auto got = lines();
    const std::string expected = std::string("ERROR Failed shut down of B Exception ") +
                                 typeid(std::runtime_error).name() + " caught. Message: stuck";
    // Searched for instead of taken from the end, because the messages for A and the closing line
    // come after it.
    EXPECT_NE(std::find(got.begin(), got.end(), expected), got.end());
    EXPECT_EQ(got.back(), "INFO  All libraries have been shut down");
}

TEST_F(InitTest, OwnedEntriesAreDeletedOthersAreNot)
{
    bool ownedGone = false;
    bool borrowedGone = false;
    // Declared outside the inner block so that it outlives the manager, which keeps a bare pointer
    // to it.
    FakeInit borrowed("Borrowed", m_journal, &borrowedGone);
    {
        CInitializationManager manager;
        manager.add(new FakeInit("Owned", m_journal, &ownedGone), true);
        manager.add(&borrowed, false);
        manager.initializeAll();
        manager.shutdownAll();
        // Checked while the manager still exists: the deletion is done by shutdownAll(), not by
        // the destructor.
        EXPECT_TRUE(ownedGone);
    }
    EXPECT_FALSE(borrowedGone);
    // Ownership affects deletion only; the borrowed entry is started and stopped in its place like
    // the owned one.
    EXPECT_EQ(m_journal,
              (std::vector<std::string>{"init Owned", "init Borrowed", "down Borrowed", "down Owned"}));

    // Without a shutdown the manager's destructor deletes what it owns.
    bool leftGone = false;
    {
        CInitializationManager manager;
        manager.add(new FakeInit("Left", m_journal, &leftGone), true);
    }
    EXPECT_TRUE(leftGone);
}

// Passes one report at a time from the thread that calls the listener to the waiting test.
class RecordingListener : public ISystemEventListener
{
public:
    void onStopSignal(const char* text) override { record("stop", text); }
    void onHangupSignal(const char* text) override { record("hangup", text); }

    // Must be called before the signal is raised; a report that comes earlier goes into the old
    // promise and is lost to the new future.
    std::future<std::string> next()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_promise = std::promise<std::string>();
        return m_promise.get_future();
    }

private:
    void record(const char* kind, const char* text)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        try
        {
            // A promise takes one value. A further report before the next call of next() throws
            // future_error and is dropped, so the first one counts.
            m_promise.set_value(std::string(kind) + ": " + text);
        }
        catch (const std::future_error&)
        {
        }
    }
    std::mutex m_mutex;
    std::promise<std::string> m_promise;
};

TEST_F(InitTest, SignalReportsWithoutListener)
{
    CSystemEventHandler& handler = CSystemEventHandler::instance();
    EXPECT_STREQ(handler.name().c_str(), "SystemEventHandler");
    // The singleton may carry a listener from elsewhere; clearing it makes the test independent of
    // order.
    handler.setListener(nullptr);
    ::testing::internal::CaptureStdout();
    handler.handleSignal(SIGHUP);
    // SIGUSR1 must produce neither output nor a log record, so the expected texts hold SIGHUP
    // alone.
    handler.handleSignal(SIGUSR1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "SIGHUP received\n");
    EXPECT_EQ(lines(" [Lum.Config.Init] "), (std::vector<std::string>{"INFO  SIGHUP received"}));
}

TEST_F(InitTest, SignalsReachTheListener)
{
    RecordingListener listener;
    CSystemEventHandler& handler = CSystemEventHandler::instance();
    handler.setListener(&listener);
    // Has to come before raise(): the default action of these four signals would end the test
    // process.
    handler.initialize();
    struct
    {
        int signal;
        const char* expected;
    } cases[] = {{SIGHUP, "hangup: SIGHUP received"},
                 {SIGTERM, "stop: SIGTERM received"},
                 {SIGINT, "stop: SIGINT received"},
                 {SIGQUIT, "stop: SIGQUIT received"}};
    for (const auto& c : cases)
    {
        // A fresh future for each signal, taken before raising it, keeps a report from being
        // matched with the wrong case.
        auto result = listener.next();
        ASSERT_EQ(raise(c.signal), 0);
        // The report arrives asynchronously, so the wait has a limit; a lost signal fails the test
        // and does not hang it.
        ASSERT_EQ(result.wait_for(std::chrono::seconds(30)), std::future_status::ready) << c.expected;
        EXPECT_EQ(result.get(), c.expected);
    }
    // The listener is a local, so it is detached before it is destroyed. The default signal
    // actions are then restored for the rest of the process.
    handler.setListener(nullptr);
    for (int signal : {SIGHUP, SIGTERM, SIGINT, SIGQUIT})
        std::signal(signal, SIG_DFL);
}

// A listener taken away while the handler's thread is inside it is not destroyed under that
// call: setListener waits for the call to end.
TEST_F(InitTest, SetListenerWaitsForACallInProgress)
{
    // Serves a single hangup call, since setting "entered" a second time would throw.
    struct BlockingListener : ISystemEventListener
    {
        std::promise<void> entered;
        std::promise<void> release;
        // Atomic because the signal thread writes it and the replacing thread reads it.
        std::atomic<bool> finished{false};
        void onStopSignal(const char*) override {}
        void onHangupSignal(const char*) override
        {
            entered.set_value();
            release.get_future().wait();
            finished.store(true);
        }
    };
    auto listener = std::make_unique<BlockingListener>();
    CSystemEventHandler& handler = CSystemEventHandler::instance();
    handler.setListener(listener.get());
    ::testing::internal::CaptureStdout();
    std::thread signalThread([&handler] { handler.handleSignal(SIGHUP); });
    // From here on the call is known to be inside the listener, which is the state the test needs.
    listener->entered.get_future().wait();
    bool finishedWhenReplaced = false;
    // A separate thread is needed: setListener blocks until the call ends, and the call ends only
    // when this thread sets "release" below.
    std::thread replacer(
        [&]
        {
            handler.setListener(nullptr);
            // A plain bool is enough, as it is read only after this thread has been joined.
            finishedWhenReplaced = listener->finished.load();
        });
    listener->release.set_value();
    replacer.join();
    signalThread.join();
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(finishedWhenReplaced);
    EXPECT_EQ(handler.listener(), nullptr);
}

TEST(Initializers, SocketAndSsl)
{
    // Used without a manager here; the default name equals the class name.
    CSocketInitializer sockets;
    EXPECT_STREQ(sockets.name().c_str(), "CSocketInitializer");
    EXPECT_FALSE(sockets.isInitialized());
    sockets.initialize();
    EXPECT_TRUE(sockets.isInitialized());
    sockets.shutdown();
    EXPECT_FALSE(sockets.isInitialized());
    CSSLInitializer ssl;
    EXPECT_NO_THROW(ssl.initialize());
    EXPECT_NO_THROW(ssl.shutdown());
}

} // namespace
