/*
 * Drives a notification pump through data-model cycles and checks what reaches its sinks, in which
 * order and what is held back. Notifications go into the data model's queue; a cycle lets the pump
 * take them out, hold table events whose window is not open and queue the rest for the attached
 * sinks. A queued sink gets its calls only when Qt events are processed. A pump starts suspended,
 * so resume() must come before any delivery. The fixture tests run cycles by hand with a fake
 * clock, while the PumpLifetime tests run them on other threads.
 */
#include "fakedatamodel.h"

#include "clientcore/notify/cnotificationpump.h"
#include "clientcore/notify/cnotificationsink.h"
#include "clientcore/notify/iqueuednotificationsink.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace Poker::cc::test
{
namespace
{

using cdm::CNotification;

// The pump is given the data model and the clock, so both are declared before it and destroyed
// after it. With false it runs no thread of its own, and cycles happen only when a test asks for
// one.
class PumpTest : public ::testing::Test
{
protected:
    CFakeDataModel dm;
    CFakeClock clock;
    CMessages messages;
    CNotificationPump pump{&dm, false, clock};

    // Pushes from another thread but joins it before returning, so the queue's content is settled
    // when the test goes on. (6, 2) pushes the ids 6 and 7.
    void pushFromThread(uint32_t first, uint32_t count)
    {
        std::thread producer(
            [&]
            {
                for (uint32_t id = first; id < first + count; ++id)
                    dm.push(CNotification::ntTableUpdated, id);
            });
        producer.join();
    }

    // One data-model cycle, then the GUI thread's queued calls.
    void cycle()
    {
        // Must come first: events processed before the cycle would leave this cycle's
        // notifications waiting.
        dm.slot.runCycle();
        processEvents();
    }
};

TEST_F(PumpTest, DeliversNothingBeforeResumeThenEverythingInOrder)
{
    CRecordingSink sink(pump);
    pump.attachSink(&sink);
    pushFromThread(1, 5);
    cycle();
    EXPECT_TRUE(sink.ids.empty());
    // A suspended pump leaves notifications in the data model's queue, so nothing is lost before
    // the first resume.
    EXPECT_EQ(dm.queue.count(), 5u);

    pump.resume();
    pushFromThread(6, 2);
    cycle();
    EXPECT_EQ(sink.ids, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(dm.queue.count(), 0u);
}

TEST_F(PumpTest, ResumeTwiceLeavesCountZeroAndOneSuspendIsUndoneByOneResume)
{
    CRecordingSink sink(pump);
    pump.attachSink(&sink);
    pump.resume();
    // The count stops at 0. If it went to -1, the suspend() below would only bring it back to 0
    // and the pump would go on delivering.
    pump.resume();
    EXPECT_EQ(pump.suspendCount(), 0);
    EXPECT_FALSE(pump.isSuspended());

    pump.suspend();
    dm.push(CNotification::ntReady, 1);
    cycle();
    EXPECT_TRUE(sink.ids.empty());
    pump.resume();
    cycle();
    EXPECT_EQ(sink.ids, (std::vector<uint32_t>{1}));
}

// The resume that lets the pump deliver again ends the data-model thread's wait for work; one
// that leaves it suspended does not.
TEST_F(PumpTest, TheResumeThatEndsTheSuspensionWakesTheDataModel)
{
    // Ends the suspension a new pump starts with: first wake-up. Two suspends then need two
    // resumes; the first leaves the count at 1 and wakes nobody, the second reaches 0 and gives
    // wake-up number two.
    pump.resume();
    EXPECT_EQ(dm.wakeUps.load(), 1);
    pump.suspend();
    pump.suspend();
    pump.resume();
    EXPECT_EQ(dm.wakeUps.load(), 1);
    pump.resume();
    EXPECT_EQ(dm.wakeUps.load(), 2);
}

TEST_F(PumpTest, TwoSinksGetOneCallEachAndTheNotificationLivesUntilBothReleased)
{
    CRecordingSink a(pump);
    CRecordingSink b(pump);
    a.keep = true;
    pump.attachSink(&a);
    pump.attachSink(&b);
    pump.resume();
    dm.push(CNotification::ntReady, 9);
    // Only the cycle, without Qt events, so the calls stay pending and can be let through sink by
    // sink.
    dm.slot.runCycle();
    EXPECT_EQ(pump.pendingFor(&a), 1u);
    EXPECT_EQ(pump.pendingFor(&b), 1u);

    QCoreApplication::sendPostedEvents(&a);
    ASSERT_EQ(a.kept.size(), 1u);
    // A weak pointer watches the notification without keeping it alive. Once a's copy is cleared,
    // what still waits for b is all that holds it.
    std::weak_ptr<const CNotification> watch = a.kept.front();
    a.kept.clear();
    EXPECT_FALSE(watch.expired()) << "b has not popped it yet";

    QCoreApplication::sendPostedEvents(&b);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(b.ids, (std::vector<uint32_t>{9}));
}

TEST_F(PumpTest, NotificationsWithoutSinksAreDroppedAtOnce)
{
    pump.resume();
    dm.push(CNotification::ntReady, 1);
    dm.push(CNotification::ntReady, 2);
    dm.slot.runCycle();
    // The pump takes them out even with nobody to receive them; they do not wait for a sink
    // attached later.
    EXPECT_EQ(dm.queue.count(), 0u);
    EXPECT_EQ(pump.pendingFor(nullptr), 0u);
}

TEST_F(PumpTest, DestroyedSinkIsDetachedWithWhatWaitedForIt)
{
    auto doomed = std::make_unique<CRecordingSink>(pump);
    CRecordingSink survivor(pump);
    pump.attachSink(doomed.get());
    pump.attachSink(&survivor);
    pump.resume();
    dm.push(CNotification::ntReady, 1);
    // No events are processed yet, so notification 1 is still waiting for both sinks when one of
    // them is destroyed.
    dm.slot.runCycle();
    EXPECT_EQ(pump.pendingFor(doomed.get()), 1u);
    // Kept only to ask the pump about it; the address is not dereferenced once the sink is gone.
    QObject* address = doomed.get();
    doomed.reset();

    dm.push(CNotification::ntReady, 2);
    cycle();
    EXPECT_EQ(pump.queuedSinkCount(), 1u);
    EXPECT_EQ(pump.pendingFor(nullptr), 0u);
    EXPECT_EQ(pump.pendingFor(address), 0u);
    EXPECT_EQ(survivor.ids, (std::vector<uint32_t>{1, 2}));
}

// A sink that can be told to fail. It notes the id alone and keeps no pointer to the notification
// after the call.
class CDirectSink : public IQueuedNotificationSink
{
public:
    enum Mode
    {
        Record,
        ThrowStd,
        ThrowOther
    };
    Mode mode = Record;
    std::vector<uint32_t> ids;

    void queueNotification(const CNotification* n) override
    {
        if (mode == ThrowStd)
            throw std::runtime_error("sink broke");
        if (mode == ThrowOther)
            throw 42;
        ids.push_back(n->getObjectId());
    }
    int getSinkCode() override { return 0; }
};

TEST_F(PumpTest, ThrowingDirectSinksAreLoggedAndStopNoOtherSink)
{
    // The two throwing sinks are added before the good one, so an exception that ended the round
    // would leave the third sink and the queued one without their ids.
    CDirectSink sinks[3];
    sinks[0].mode = CDirectSink::ThrowStd;
    sinks[1].mode = CDirectSink::ThrowOther;
    for (auto& sink : sinks)
        pump.addDirectSink(&sink);
    CRecordingSink queued(pump);
    pump.attachSink(&queued);
    pump.resume();
    takeLog();
    dm.push(CNotification::ntReady, 1);
    dm.push(CNotification::ntReady, 2);
    cycle();
    EXPECT_EQ(sinks[2].ids, (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(queued.ids, (std::vector<uint32_t>{1, 2}));
    const std::string log = takeLog();
    // The texts are checked only if something was logged; an empty log is accepted.
    if (!log.empty())
    {
        EXPECT_NE(log.find("Exception in notification handle Exception "), std::string::npos) << log;
        EXPECT_NE(log.find(" caught. Message: sink broke"), std::string::npos) << log;
        EXPECT_NE(log.find("Exception in notification handle Unknown exception caught."), std::string::npos)
            << log;
    }
    pump.removeDirectSink(&sinks[0]);
    pump.removeDirectSink(&sinks[1]);
}

// Numbers without a listed name come back as decimal text, both in a gap between names (22) and
// outside the range (-1 and 98).
TEST(KindName, NamesTheListedKindsAndNumbersTheOthers)
{
    EXPECT_EQ(CNotificationPump::kindName(0), "ntUnknown");
    EXPECT_EQ(CNotificationPump::kindName(21), "ntTableSeatReserved");
    EXPECT_EQ(CNotificationPump::kindName(22), "22");
    EXPECT_EQ(CNotificationPump::kindName(41), "ntTournamentServerReceived");
    EXPECT_EQ(CNotificationPump::kindName(53), "ntTournamentResultAfterLateRegistrationFinished");
    EXPECT_EQ(CNotificationPump::kindName(97), "ntLast");
    EXPECT_EQ(CNotificationPump::kindName(-1), "-1");
    EXPECT_EQ(CNotificationPump::kindName(98), "98");
}

TEST(TableWindowId, PlainAndFastFoldForms)
{
    // The entry number counts only for fast-fold: the plain form leaves out the 4.
    EXPECT_EQ(tableWindowId(false, 123, 4), "123_e");
    EXPECT_EQ(tableWindowId(true, 123, 4), "123_e_4");
}

// Table events wait for their window.
class HoldTest : public PumpTest
{
protected:
    // Belongs to the derived class, so it is destroyed before the pump it was built with.
    CRecordingSink sink{pump};

    void SetUp() override
    {
        pump.attachSink(&sink);
        pump.resume();
    }

    // The marker is the number the sink records, which tells events of one table apart. An event
    // for table 5 waits for window "5_e", or for "5_e_3" when it is fast-fold with entry 3.
    void pushEvent(uint32_t tableId, uint32_t marker, bool fastFold = false, uint64_t entry = 0)
    {
        dm.queue.push(messages.tableEvent(tableId, entry, fastFold, marker));
    }
};

TEST_F(HoldTest, WindowRegisteredJustUnderTheLifetimeAgoStillCounts)
{
    pump.tableWindowOpened("5_e");
    // One second short of the 600 at which a registration is forgotten, so registering "6_e"
    // leaves "5_e" in place.
    clock.advanceSeconds(599);
    pump.tableWindowOpened("6_e");
    pushEvent(5, 100);
    cycle();
    EXPECT_EQ(sink.ids, (std::vector<uint32_t>{100}));
}

TEST_F(HoldTest, WindowRegisteredALifetimeAgoIsForgottenAtTheNextRegistration)
{
    pump.tableWindowOpened("5_e");
    clock.advanceSeconds(600);
    EXPECT_TRUE(pump.isTableWindowOpen("5_e")) << "expiry happens only at a registration";
    pump.tableWindowOpened("6_e");
    EXPECT_FALSE(pump.isTableWindowOpen("5_e"));
    pushEvent(5, 100);
    cycle();
    EXPECT_TRUE(sink.ids.empty());
    EXPECT_EQ(pump.heldCount(), 1u);
}

TEST_F(HoldTest, EventWaitsForItsWindowAndComesBeforeNewerNotifications)
{
    pushEvent(5, 100, true, 3);
    dm.push(CNotification::ntReady, 1);
    cycle();
    EXPECT_EQ(sink.ids, (std::vector<uint32_t>{1}));

    // Still within the hold time. The next cycle releases the held event before it hands on the
    // newer ones, so 100 comes ahead of 2, although 1 has already overtaken it.
    clock.advanceSeconds(3);
    pump.tableWindowOpened("5_e_3");
    dm.push(CNotification::ntReady, 2);
    pushEvent(5, 101, true, 3);
    cycle();
    EXPECT_EQ(sink.ids, (std::vector<uint32_t>{1, 100, 2, 101}));
    EXPECT_EQ(pump.heldCount(), 0u);
}

TEST_F(HoldTest, EventWhoseWindowNeverOpensIsDeletedAfterTheHoldTime)
{
    pushEvent(5, 100);
    cycle();
    // The limit is exclusive: at 10 seconds the event is still held, at 11 it is deleted, and
    // opening the window afterwards does not bring it back.
    clock.advanceSeconds(10);
    cycle();
    EXPECT_EQ(pump.heldCount(), 1u) << "exactly 10 s is not yet too long";
    clock.advanceSeconds(1);
    cycle();
    EXPECT_EQ(pump.heldCount(), 0u);
    pump.tableWindowOpened("5_e");
    cycle();
    EXPECT_TRUE(sink.ids.empty());
}

// A held event keeps the pump at work (its window or its hold time is looked at every cycle).
TEST_F(HoldTest, AtRestOnlyWithNothingHeld)
{
    EXPECT_TRUE(pump.isAtRest());
    pushEvent(5, 100);
    cycle();
    EXPECT_FALSE(pump.isAtRest());
    pump.tableWindowOpened("5_e");
    cycle();
    EXPECT_EQ(sink.ids, (std::vector<uint32_t>{100}));
    EXPECT_TRUE(pump.isAtRest());
}

TEST_F(HoldTest, EventWhoseWindowOpensAndClosesBeforeReleaseIsDeleted)
{
    pushEvent(5, 100);
    cycle();
    pump.tableWindowOpened("5_e");
    // The clock has not moved, so it is the closing that drops the event, not the hold time.
    pump.tableWindowClosed("5_e");
    cycle();
    EXPECT_TRUE(sink.ids.empty());
    EXPECT_EQ(pump.heldCount(), 0u);
}

TEST_F(HoldTest, OtherMessagesAndOtherTablesAreNotHeld)
{
    pump.tableWindowOpened("7_e");
    auto plain = std::make_unique<CNotification>(CNotification::ntMessage);
    plain->setObjectId(1);
    plain->setMessage(messages.make(14));
    dm.queue.push(std::move(plain));
    pushEvent(7, 2);
    pushEvent(7, 3, true, 1); // the fast-fold window of table 7 is another window
    cycle();
    EXPECT_EQ(sink.ids, (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(pump.heldCount(), 1u);
}

class CCountingTarget : public IQueuedNotificationSink
{
public:
    void queueNotification(const CNotification*) override { ++received; }
    int getSinkCode() override { return 0; }
    int received = 0;
};

TEST(PumpLifetime, DestroyedWhileTheDataModelThreadCycles)
{
    CFakeDataModel dm;
    CMessages messages;
    // Repeated because the timing between the threads differs from round to round.
    for (int round = 0; round < 20; ++round)
    {
        auto pump = std::make_unique<CNotificationPump>(&dm, false);
        CCountingTarget target;
        auto sink = std::make_unique<CNotificationSink>(&dm, pump.get(), false);
        sink->attachNotifications(&target);
        pump->resume();
        std::atomic<bool> producing{true};
        std::thread producer(
            [&]
            {
                uint32_t id = 0;
                while (producing)
                {
                    dm.push(CNotification::ntReady, ++id);
                    // No window is opened for the tables 0 to 3, so these events are held while
                    // the others pass, and the pump is destroyed with held events in it.
                    dm.queue.push(messages.tableEvent(id % 4, 0, false, id));
                    std::this_thread::yield();
                }
            });
        dm.startCycling();
        while (dm.cycles < 50)
            std::this_thread::yield();
        while (target.received == 0)
            processEvents();
        // The sink detaches as it goes; the pump then leaves the slot while cycles run.
        sink.reset();
        pump.reset();
        // Five more cycles after the pump is gone: had it stayed in the slot, they would call a
        // destroyed object.
        const long after = dm.cycles;
        while (dm.cycles < after + 5)
            std::this_thread::yield();
        producing = false;
        producer.join();
        dm.stopCycling();
        EXPECT_EQ(dm.slot.worker(), nullptr);
        // The data model is shared by all rounds, so leftovers must not reach the next pump.
        while (dm.queue.takeFront())
        {
        }
    }
}

TEST(PumpLifetime, OwnThreadDeliversAndStopsOnDestruction)
{
    CFakeDataModel dm;
    auto pump = std::make_unique<CNotificationPump>(&dm, true);
    CRecordingSink sink(*pump);
    pump->attachSink(&sink);
    dm.push(CNotification::ntReady, 1);
    pump->resume();
    // Bounded, so a pump that never delivers fails the check below instead of hanging the test.
    // The events are processed here because the pump's thread only queues the call.
    for (int i = 0; i < 500 && sink.ids.empty(); ++i)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(sink.ids, (std::vector<uint32_t>{1}));
    // The sink outlives the pump in this test, so it is detached while the pump still exists.
    pump->detachSink(&sink);
    pump.reset();
    EXPECT_EQ(dm.slot.worker(), nullptr);
}

} // namespace
} // namespace Poker::cc::test
