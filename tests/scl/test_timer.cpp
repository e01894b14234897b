/*
 * Checks the life of timers: starting, firing, pausing, replacing and ending them, both inside a
 * CTimersHolder and free-standing. A CTimer runs on a QtCustomTimer and reports firing and the end
 * of that Qt timer to its listener, which for held timers is the holder. Most cases call onFired
 * directly through fireNow, so nothing waits for the clock. An ended Qt timer is deleted later by
 * Qt's deferred deletion, which the tests trigger themselves when they need it.
 */
#include "scl/base/qtcustomtimer.h"
#include "scl/base/scltimer.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <map>

using namespace Poker::scl;

namespace
{
// Records what reaches it; like a window, it calls the base for the clean-up.
class CRecordingHolder : public CTimersHolder
{
public:
    // Counts before calling the base, because the base drops a single shot here and t may be gone
    // afterwards.
    void onTimerFired(CTimer* t) override
    {
        ++fired[t->id()];
        CTimersHolder::onTimerFired(t);
    }
    void onTimerDestroyed(CTimer* t) override
    {
        ++destroyed[t->id()];
        CTimersHolder::onTimerDestroyed(t);
    }

    // Counts per timer id. Reading a missing id with [] adds an entry of 0, which matters where a
    // test expects the map to be empty.
    std::map<int, int> fired;
    std::map<int, int> destroyed;
};

// A listener that is no holder: it counts and cleans up nothing, so the timer's owner has to end
// it.
class CRecordingListener : public ITimerEvents
{
public:
    void onTimerFired(CTimer*) override { ++fired; }
    void onTimerDestroyed(CTimer*) override { ++destroyed; }
    int fired = 0;
    int destroyed = 0;
};

// Delivers pending deleteLater requests for all objects at once, without running an event loop.
void deleteEndedQtTimers()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Fires a timer as its Qt timer would, without waiting.
void fireNow(CTimer* t)
{
    // A failed ASSERT leaves this helper, not the calling test.
    ASSERT_NE(t->qtTimer(), nullptr);
    t->qtTimer()->onFired();
}

class Timers : public ::testing::Test
{
protected:
    void TearDown() override { deleteEndedQtTimers(); }
};
} // namespace

TEST_F(Timers, SetTimerTwiceKeepsOnlyTheSecond)
{
    // The interval of 100000 is far too long to elapse during a test; firing is done by hand.
    CRecordingHolder holder;
    CTimer* first = holder.setTimer(7, 100000, true);
    // Kept as a QPointer and taken before the replacement, since the first CTimer must not be
    // touched after it. The pointer turns null once the Qt timer is really deleted.
    QPointer<QtCustomTimer> firstQt = first->qtTimer();
    CTimer* second = holder.setTimer(7, 100000, true);
    EXPECT_EQ(holder.timerCount(), 1u);
    EXPECT_EQ(holder.findTimer(7), second);
    EXPECT_EQ(holder.destroyed[7], 1);
    // Still there: ending a Qt timer stops it, but the deletion waits for the deferred delete
    // below.
    ASSERT_FALSE(firstQt.isNull());
    EXPECT_TRUE(firstQt->isEnded());
    EXPECT_FALSE(firstQt->isActive());
    firstQt->onFired(); // an ended Qt timer never fires again
    EXPECT_EQ(holder.fired[7], 0);
    deleteEndedQtTimers();
    EXPECT_TRUE(firstQt.isNull());
}

TEST_F(Timers, SingleShotDisappearsAfterFiring)
{
    CRecordingHolder holder;
    CTimer* t = holder.setTimer(1, 100000, false);
    EXPECT_TRUE(t->qtTimer()->isSingleShot());
    // A single shot leaves its holder while firing, so t is not used after this call.
    fireNow(t);
    EXPECT_EQ(holder.fired[1], 1);
    EXPECT_EQ(holder.destroyed[1], 1);
    EXPECT_EQ(holder.findTimer(1), nullptr);
}

TEST_F(Timers, RepeatingKeepsFiringUntilKilled)
{
    CRecordingHolder holder;
    CTimer* t = holder.setTimer(2, 100000, true);
    for (int i = 0; i < 3; ++i)
        fireNow(t);
    EXPECT_EQ(holder.fired[2], 3);
    EXPECT_EQ(holder.findTimer(2), t);
    holder.killTimer(2);
    EXPECT_EQ(holder.findTimer(2), nullptr);
    EXPECT_EQ(holder.destroyed[2], 1);
    holder.killTimer(2); // nothing left to kill
    EXPECT_EQ(holder.destroyed[2], 1);
}

TEST_F(Timers, KillAllLeavesNothingRunning)
{
    CRecordingHolder holder;
    std::vector<QPointer<QtCustomTimer>> qt;
    for (int id : {1, 2, 3})
        qt.emplace_back(holder.setTimer(id, 100000, true)->qtTimer());
    holder.killAllTimers();
    EXPECT_EQ(holder.timerCount(), 0u);
    for (auto& q : qt)
    {
        ASSERT_FALSE(q.isNull());
        EXPECT_TRUE(q->isEnded());
        q->onFired();
    }
    // Holds because nothing above has read fired[...], which would have added an entry.
    EXPECT_TRUE(holder.fired.empty());
    for (int id : {1, 2, 3})
        EXPECT_EQ(holder.destroyed[id], 1);
}

TEST_F(Timers, FiresThroughTheEventLoop)
{
    CRecordingHolder holder;
    holder.setTimer(5, 0, true);
    holder.setTimer(6, 0, false);
    // An interval of 0 fires on passes through the event loop. The limit of 10000 passes makes a
    // broken timer fail the checks instead of hanging the test.
    for (int i = 0; i < 10000 && (holder.fired[5] < 3 || holder.fired[6] < 1); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    EXPECT_GE(holder.fired[5], 3);
    EXPECT_EQ(holder.fired[6], 1);
    EXPECT_EQ(holder.findTimer(6), nullptr);
    EXPECT_NE(holder.findTimer(5), nullptr);
}

TEST_F(Timers, PauseAndResume)
{
    CRecordingHolder holder;
    CTimer* t = holder.setTimer(3, 100000, true);
    holder.pauseTimers();
    // Pausing stops the Qt timer but keeps it, so resuming can go on with the same interval.
    EXPECT_FALSE(t->qtTimer()->isActive());
    EXPECT_TRUE(t->isActive()); // still has its Qt timer
    holder.resumeTimers();
    EXPECT_TRUE(t->qtTimer()->isActive());
    EXPECT_EQ(t->qtTimer()->interval(), 100000);
}

TEST_F(Timers, FreeStandingRestartReplacesItsQtTimer)
{
    CRecordingListener listener;
    {
        CTimer t(&listener, -1);
        EXPECT_FALSE(t.isActive());
        t.start(100000, true);
        QPointer<QtCustomTimer> old = t.qtTimer();
        // Starting again ends the old Qt timer, which gives the first destroyed report.
        t.start(100000, false);
        EXPECT_EQ(listener.destroyed, 1);
        ASSERT_FALSE(old.isNull());
        old->onFired();
        EXPECT_EQ(listener.fired, 0);
        fireNow(&t);
        EXPECT_EQ(listener.fired, 1);
        EXPECT_TRUE(t.isActive()); // no holder: single shot stays until its owner kills it
        t.kill();
        EXPECT_FALSE(t.isActive());
        EXPECT_EQ(listener.destroyed, 2);
        // Without a running Qt timer there is nothing to end, so no second report comes.
        t.kill();
        EXPECT_EQ(listener.destroyed, 2);
        t.start(100000, true);
    }
    EXPECT_EQ(listener.destroyed, 3); // the destructor ends a running Qt timer
}

TEST_F(Timers, ReportOfAnUnknownTimerChangesNothing)
{
    CRecordingHolder holder;
    CTimer* held = holder.setTimer(4, 100000, true);
    {
        // Reports to the holder under id 4 without being held by it. The holder must tell timers
        // apart by more than their id, or it would drop the held one.
        CTimer stranger(&holder, 4);
        stranger.start(100000, true);
    } // reports its end to the holder under a held id
    EXPECT_EQ(holder.findTimer(4), held);
    EXPECT_TRUE(held->isActive());
}

TEST_F(Timers, HolderDestructionEndsItsTimers)
{
    // Declared outside the block to outlive the holder, whose counters are gone by the time of the
    // checks.
    QPointer<QtCustomTimer> qt;
    {
        CRecordingHolder holder;
        qt = holder.setTimer(9, 100000, true)->qtTimer();
    }
    ASSERT_FALSE(qt.isNull());
    EXPECT_TRUE(qt->isEnded());
}

TEST_F(Timers, RestartingAHeldTimerKeepsIt)
{
    CRecordingHolder holder;
    CTimer* t = holder.setTimer(8, 100000, true);
    t->start(100000, false); // the old Qt timer reports its end; the timer itself stays
    EXPECT_EQ(holder.destroyed[8], 1);
    // The end report of the old Qt timer must not make the holder drop the CTimer that is being
    // restarted.
    ASSERT_EQ(holder.findTimer(8), t);
    EXPECT_TRUE(t->isActive());
    fireNow(t);
    EXPECT_EQ(holder.fired[8], 1);
    EXPECT_EQ(holder.findTimer(8), nullptr); // now single shot
}

namespace
{
// A window's handler that acts on its own timer before it calls the base: kills it, or sets its
// id again as a new single shot.
class CSelfHandlingHolder : public CTimersHolder
{
public:
    enum class EAct
    {
        kill,
        rearm
    };
    explicit CSelfHandlingHolder(EAct act) : m_act(act) {}
    void onTimerFired(CTimer* t) override
    {
        // The id is copied first, because killing or replacing the timer below may end t.
        const int id = t->id();
        ++fired[id];
        // Acts on the first firing only, so a rearmed timer can run out normally on its second.
        if (fired[id] == 1)
        {
            if (m_act == EAct::kill)
                killTimer(id);
            else
                setTimer(id, 60000, false);
        }
        CTimersHolder::onTimerFired(t);
    }

    std::map<int, int> fired;

private:
    EAct m_act;
};
} // namespace

TEST_F(Timers, AHandlerThatKillsItsSingleShotBeforeTheBaseLeavesNothingBehind)
{
    CSelfHandlingHolder holder(CSelfHandlingHolder::EAct::kill);
    fireNow(holder.setTimer(4, 60000, false));
    EXPECT_EQ(holder.fired[4], 1);
    EXPECT_EQ(holder.findTimer(4), nullptr);
    EXPECT_EQ(holder.timerCount(), 0u);
}

TEST_F(Timers, ASingleShotSetAgainByItsHandlerRunsOn)
{
    CSelfHandlingHolder holder(CSelfHandlingHolder::EAct::rearm);
    // While the first timer fires, the handler puts a new one under id 5; the base call that
    // follows still concerns the old one.
    fireNow(holder.setTimer(5, 60000, false));
    CTimer* again = holder.findTimer(5);
    ASSERT_NE(again, nullptr) << "the base killed the timer the handler set";
    EXPECT_TRUE(again->isActive());
    // The second firing is not acted on, so the base removes the timer as usual.
    fireNow(again);
    EXPECT_EQ(holder.fired[5], 2);
    EXPECT_EQ(holder.findTimer(5), nullptr);
}
