/*
 * Checks the two pieces through which threads meet: a queue that many threads fill, and a slot
 * whose installed worker is run once per cycle. The queue must keep each thread's own order and
 * own what it holds. The slot must not let a removal return while the worker is still running,
 * since the caller may destroy the worker right after.
 */
#include "cdm/cexternalworkerslot.h"
#include "cdm/cnotificationqueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

namespace Poker::cdm::test
{
namespace
{

TEST(NotificationQueue, KeepsEachThreadsOrderAndOwnsWhatIsLeft)
{
    CNotificationQueue queue;
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
    {
        producers.emplace_back(
            [&queue, t]
            {
                // Ids are t * 500 + i, so id / 500 names the thread and ids of one thread must
                // rise: 1003 is the fourth push of thread 2.
                for (int i = 0; i < kEach; ++i)
                    queue.pushObject(CNotification::ntTableUpdated, static_cast<uint32_t>(t * kEach + i));
            });
    }
    for (auto& producer : producers)
        producer.join();
    EXPECT_EQ(queue.count(), static_cast<size_t>(kThreads * kEach));

    std::map<uint32_t, uint32_t> lastOfThread;
    // Takes only 1000 of the 2000, leaving the rest for the queue's destructor.
    for (int taken = 0; taken < kThreads * kEach / 2; ++taken)
    {
        auto n = queue.takeFront();
        ASSERT_NE(n, nullptr);
        const uint32_t id = n->getObjectId();
        auto it = lastOfThread.find(id / kEach);
        if (it != lastOfThread.end())
        {
            EXPECT_LT(it->second, id);
        }
        lastOfThread[id / kEach] = id;
    }
    queue.push(nullptr);
    EXPECT_EQ(queue.count(), static_cast<size_t>(kThreads * kEach / 2)) << "null is not queued";
}

TEST(NotificationQueue, EmptyQueueGivesNothing)
{
    CNotificationQueue queue;
    EXPECT_EQ(queue.takeFront(), nullptr);
    queue.pushKind(CNotification::ntReady);
    auto n = queue.takeFront();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->kind(), CNotification::ntReady);
    EXPECT_EQ(queue.takeFront(), nullptr);
}

// A worker whose work holds until the test lets it go, noting whether its removal
// had already returned while it was still working.
class CBlockingWorker : public IExternalWorker
{
public:
    void work() override
    {
        entered = true;
        while (!release)
            std::this_thread::yield();
        // remove() has been called by now; it must still be waiting for this cycle.
        for (int i = 0; i < 1000; ++i)
        {
            // Set only once remove() has returned, so seeing it here means the removal did not
            // wait.
            if (removed)
                removedDuringWork = true;
            std::this_thread::yield();
        }
    }

    std::atomic<bool> entered{false};
    std::atomic<bool> release{false};
    std::atomic<bool> removed{false};
    std::atomic<bool> removedDuringWork{false};
};

TEST(ExternalWorkerSlot, RemovalWaitsForTheRunningCycle)
{
    CExternalWorkerSlot slot;
    CBlockingWorker worker;
    slot.set(&worker);
    std::thread cycle([&] { slot.runCycle(); });
    // The removal must start while work() is running; without this wait it could come before the
    // cycle.
    while (!worker.entered)
        std::this_thread::yield();
    std::atomic<bool> removing{false};
    std::thread remover(
        [&]
        {
            removing = true;
            slot.remove(&worker);
            worker.removed = true;
        });
    while (!removing)
        std::this_thread::yield();
    // Released only after the remover has started, as work() would otherwise spin forever and a
    // waiting remove() with it.
    worker.release = true;
    cycle.join();
    remover.join();
    EXPECT_FALSE(worker.removedDuringWork);
    EXPECT_EQ(slot.worker(), nullptr);
    slot.runCycle(); // nothing installed: nothing runs
}

TEST(ExternalWorkerSlot, RemovingAnotherWorkerKeepsTheInstalledOne)
{
    CExternalWorkerSlot slot;
    CBlockingWorker installed;
    CBlockingWorker other;
    slot.set(&installed);
    // Removal compares the worker, so a late call for an old one cannot clear its successor.
    slot.remove(&other);
    EXPECT_EQ(slot.worker(), &installed);
}

} // namespace
} // namespace Poker::cdm::test
