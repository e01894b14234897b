/*
 * Checks how calls are carried from any thread to a target on the GUI thread. CTarget records what
 * arrives, and the tests call invoke() either directly, from a plain std::thread, or through
 * onWorker when the caller waits for an answer. A waiting call needs the GUI thread to handle
 * events, while a queued one stays put until events are processed. The last marshaller tests
 * destroy the object with calls outstanding.
 */
#include "fakedatamodel.h"

#include "clientcore/notify/cguicallmarshaller.h"

#include <QString>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace Poker::cc::test::marshallertest
{
namespace
{

// The ids choose the case in callMarshalledMethod. Arguments travel as untyped pointers, so a call
// must pass exactly the types listed for its id.
enum Method : unsigned
{
    Describe = 3, // (int*, QString*): records both
    Double = 4,   // (int*): doubles the value in place and returns it
    Count = 7     // (int*): returns the value
};

class CTarget : public IGuiCallMarshaller
{
public:
    int callMarshalledMethod(unsigned methodId, const std::vector<void*>& args) override
    {
        ++calls;
        onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        // Keeps the addresses, not the values. After a queued call they may point to copies that
        // are gone, so tests compare them and do not read through them.
        lastArgs = args;
        switch (methodId)
        {
        case Describe:
            seenInt = *static_cast<int*>(args.at(0));
            seenText = *static_cast<QString*>(args.at(1));
            return 1;
        case Double:
            *static_cast<int*>(args.at(0)) *= 2;
            return *static_cast<int*>(args.at(0));
        case Count:
            // Adds 100 for each argument, so the result also tells how many arrived: one argument
            // of 5 gives 105.
            return *static_cast<int*>(args.at(0)) + static_cast<int>(args.size()) * 100;
        default:
            return -1;
        }
    }

    int calls = 0;
    bool onGuiThread = false;
    std::vector<void*> lastArgs;
    int seenInt = 0;
    QString seenText;
};

// Runs the body on a worker thread while the GUI thread keeps handling events.
template <typename Body> void onWorker(Body body)
{
    // Set by the worker as its last step and polled here, hence atomic.
    std::atomic<bool> done{false};
    std::thread worker(
        [&]
        {
            body();
            done = true;
        });
    // Joining straight away would deadlock with a waiting call, as the worker would wait for this
    // thread to run the target and this thread for the worker to end.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    worker.join();
}

TEST(Marshaller, OnTheGuiThreadTheTargetRunsAtOnce)
{
    CTarget target;
    CGuiCallMarshaller marshaller(&target);
    int p = 5;
    EXPECT_EQ(marshaller.invoke(Count, true, &p), 105);
    EXPECT_EQ(target.calls, 1);
    ASSERT_EQ(target.lastArgs.size(), 1u);
    // The same address shows that a direct call hands over the caller's own variable without a
    // copy.
    EXPECT_EQ(target.lastArgs[0], &p);
    EXPECT_EQ(marshaller.queuedCount(), 0u);
    EXPECT_EQ(marshaller.invoke(Count, false, &p), 105) << "a call on the GUI thread never waits anyway";
}

TEST(Marshaller, FromAWorkerWithoutWaitingTheTargetSeesTheValuesAsCalled)
{
    CTarget target;
    CGuiCallMarshaller marshaller(&target);
    int number = 5;
    QString text("first");
    int result = -1;
    std::thread worker(
        [&]
        {
            result = marshaller.invoke(Describe, false, &number, &text);
            // Changes the originals after the call was queued. The target must later see 5 and
            // "first", which proves the values were copied during invoke().
            number = 9;
            text = "overwritten";
        });
    // A plain join works because this call does not wait. No events are handled meanwhile, so the
    // call must still be queued, with 0 as its immediate result.
    worker.join();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(target.calls, 0);
    EXPECT_EQ(marshaller.queuedCount(), 1u);

    processEvents();
    EXPECT_EQ(target.calls, 1);
    EXPECT_TRUE(target.onGuiThread);
    EXPECT_EQ(target.seenInt, 5);
    EXPECT_EQ(target.seenText, "first");
    EXPECT_NE(target.lastArgs[0], &number);
    EXPECT_EQ(marshaller.queuedCount(), 0u);
}

TEST(Marshaller, FromAWorkerWaitingReturnsTheResultAndSharesTheCallersValues)
{
    CTarget target;
    CGuiCallMarshaller marshaller(&target);
    int value = 21;
    int result = 0;
    // The caller stays blocked until the target is done, so its own variable can be shared: 21 is
    // doubled in place and also returned as 42.
    onWorker([&] { result = marshaller.invoke(Double, true, &value); });
    EXPECT_EQ(result, 42);
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(target.onGuiThread);
}

TEST(Marshaller, CallsFromOneWorkerRunInOrder)
{
    CTarget target;
    CGuiCallMarshaller marshaller(&target);
    std::vector<int> results;
    onWorker(
        [&]
        {
            for (int i = 0; i < 20; ++i)
            {
                // Lives for one turn of the loop, so the calls that do not wait depend on the
                // copied value.
                int v = i;
                if (i % 3 == 0)
                    results.push_back(marshaller.invoke(Double, true, &v));
                else
                    marshaller.invoke(Count, false, &v);
            }
        });
    // The last call, with i = 19, does not wait and may still be queued when the worker ends.
    processEvents();
    // The waiting calls are those with i = 0, 3, ... 18, seven in all, each doubled. The other 13
    // are counts, which makes 20 calls together.
    EXPECT_EQ(results, (std::vector<int>{0, 6, 12, 18, 24, 30, 36}));
    EXPECT_EQ(target.calls, 20);
}

TEST(Marshaller, DestructionDropsQueuedCallsUnrun)
{
    CTarget target;
    auto marshaller = std::make_unique<CGuiCallMarshaller>(&target);
    std::thread worker(
        [&]
        {
            int number = 1;
            QString text(QString(1000, 'x'));
            marshaller->invoke(Describe, false, &number, &text);
            marshaller->invoke(Describe, false, &number, &text);
        });
    worker.join();
    EXPECT_EQ(marshaller->queuedCount(), 2u);
    marshaller.reset();
    // Gives any event left behind by the destroyed marshaller the chance to run, so that zero
    // calls is a real result.
    processEvents();
    EXPECT_EQ(target.calls, 0);
}

TEST(Marshaller, DestructionReleasesAWaitingCallerWithZero)
{
    CTarget target;
    auto marshaller = std::make_unique<CGuiCallMarshaller>(&target);
    int value = 21;
    // Starts at -1 so that the 0 given to a released caller can be told from no result at all.
    std::atomic<int> result{-1};
    std::thread worker([&] { result = marshaller->invoke(Double, true, &value); });
    // Destruction must wait until the worker is inside its waiting call. Events are not handled
    // here, as that would run the target and leave nothing to release.
    while (marshaller->waitingCount() == 0)
        std::this_thread::yield();
    marshaller.reset();
    worker.join();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(target.calls, 0);
    EXPECT_EQ(value, 21);
}

TEST(Marshaller, PointAndSizeTexts)
{
    EXPECT_EQ(pointToText(3, -4), "(3, -4)");
    EXPECT_EQ(sizeToText(640, 480), "(640, 480)");
}

} // namespace
} // namespace Poker::cc::test::marshallertest
