// Notification delivery from the data model's queue to 1, 10 and 50 sinks:
// - BM_DeliveryRate: a batch of 1000 notifications pumped in one cycle and handled
//   by every sink on the GUI thread; items = notifications, "deliveries" = per sink.
// - BM_DeliveryLatency: one notification at a time from a producer thread, the
//   data-model thread cycling without pause; the time until the last sink has
//   handled it ("latency_us" mean, "latency_max_us" worst).
#include "clientcore/notify/cnotificationpump.h"
#include "clientcore/notify/cnotificationsink.h"

#include "cdm/cexternalworkerslot.h"
#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace
{

using Poker::cc::CNotificationPump;
using Poker::cc::CNotificationSink;
using Poker::cdm::CNotification;

// Just enough of a data model to feed the pump and the sinks: the queue and the worker slot do
// real work, while the session questions get fixed answers. Both members are public, so a
// benchmark can push and run cycles directly.
class CDataModel : public Poker::cdm::INotificationSource, public Poker::cdm::IClientSessionState
{
public:
    Poker::cdm::CNotificationQueue& notificationQueue() override { return queue; }
    void setExternalWorker(Poker::cdm::IExternalWorker* worker) override { slot.set(worker); }
    void removeExternalWorker(Poker::cdm::IExternalWorker* worker) override { slot.remove(worker); }
    bool hasPendingRequests(int) override { return false; }
    bool markAuthorizationRequired() override { return false; }
    bool isAuthorized() override { return true; }
    lum::base::CStringUtf8 loggedInNick() override { return "bench"; }

    Poker::cdm::CNotificationQueue queue;
    Poker::cdm::CExternalWorkerSlot slot;
};

class CCountingTarget : public Poker::cc::IQueuedNotificationSink
{
public:
    void queueNotification(const CNotification* n) override
    {
        ++received;
        lastObjectId = n->getObjectId();
    }
    int getSinkCode() override { return 1024; }

    long received = 0;
    // Written by the sink and polled by the latency benchmark. It starts at 0, an id that
    // benchmark never sends.
    std::atomic<uint32_t> lastObjectId{0};
};

struct CReceivers
{
    // The targets are created at their final number and never added to: the sinks keep pointers to
    // them, and their atomic member rules out copying or moving.
    CReceivers(CDataModel& dm, CNotificationPump& pump, int count) : targets(static_cast<size_t>(count))
    {
        for (auto& target : targets)
        {
            sinks.push_back(std::make_unique<CNotificationSink>(&dm, &pump, false));
            sinks.back()->attachNotifications(&target);
        }
    }
    std::vector<CCountingTarget> targets;
    // Declared after the targets, so the sinks are destroyed first, while the objects they point
    // to still exist.
    std::vector<std::unique_ptr<CNotificationSink>> sinks;
};

void BM_DeliveryRate(benchmark::State& state)
{
    const int sinkCount = static_cast<int>(state.range(0));
    constexpr int kBatch = 1000;
    // The order of these three locals matters: receivers refer to the pump and the model, the pump
    // refers to the model, and destruction runs the other way round.
    CDataModel dm;
    CNotificationPump pump(&dm, false);
    CReceivers receivers(dm, pump, sinkCount);
    pump.resume();
    for (auto _ : state)
    {
        for (int i = 0; i < kBatch; ++i)
        {
            auto n = std::make_unique<CNotification>(CNotification::ntTableUpdated);
            n->setObjectId(static_cast<uint32_t>(i));
            dm.queue.push(std::move(n));
        }
        // One cycle on this thread takes the place of the data-model thread, so the batch is
        // queued in full before any of it is pumped.
        dm.slot.runCycle();
        // Handles the posted events here and now, without an event loop, so the delivery falls
        // within the measured iteration.
        QCoreApplication::sendPostedEvents();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    // Notifications times sinks: with 10 sinks an iteration adds 10,000. The flag divides the sum
    // by the measured time.
    state.counters["deliveries"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kBatch * sinkCount, benchmark::Counter::kIsRate);
    state.SetLabel("notifications per second");
}
BENCHMARK(BM_DeliveryRate)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_DeliveryLatency(benchmark::State& state)
{
    const int sinkCount = static_cast<int>(state.range(0));
    CDataModel dm;
    CNotificationPump pump(&dm, false);
    CReceivers receivers(dm, pump, sinkCount);
    pump.resume();
    std::atomic<bool> running{true};
    std::thread dataModelThread(
        [&]
        {
            // Cycles until told to stop, and gives up its time slice in between so that the other
            // threads can run on a machine with few cores.
            while (running)
            {
                dm.slot.runCycle();
                std::this_thread::yield();
            }
        });
    using Clock = std::chrono::steady_clock;
    double totalMicros = 0;
    double worstMicros = 0;
    uint32_t id = 0;
    for (auto _ : state)
    {
        // Counted up before use, so the first id is 1 and differs from the targets' initial 0;
        // otherwise the first wait would end at once.
        ++id;
        // Taken before the producer is created, so starting and joining that thread is part of
        // each latency.
        const auto start = Clock::now();
        std::thread producer(
            [&]
            {
                auto n = std::make_unique<CNotification>(CNotification::ntTableUpdated);
                n->setObjectId(id);
                dm.queue.push(std::move(n));
            });
        producer.join();
        CCountingTarget& last = receivers.targets.back();
        // Polls the sink attached last and handles this thread's events meanwhile, as the
        // notification can only arrive while they are processed. The loop ends when exactly this
        // id has come through.
        while (last.lastObjectId.load() != id)
            QCoreApplication::processEvents();
        const double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        totalMicros += micros;
        worstMicros = std::max(worstMicros, micros);
    }
    // The thread uses dm and must be joined before the locals go; destroying a std::thread that is
    // still joinable ends the process.
    running = false;
    dataModelThread.join();
    // Delivers what is still posted while the sinks and their targets are alive.
    QCoreApplication::sendPostedEvents();
    state.counters["latency_us"] = totalMicros / static_cast<double>(state.iterations());
    state.counters["latency_max_us"] = worstMicros;
}
// Wall time is needed here, since part of the delivery happens on other threads, whose work this
// thread's CPU time does not show.
BENCHMARK(BM_DeliveryLatency)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Must exist before events are processed, and it makes the main thread, on which the
    // benchmarks run, the one that handles them.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
