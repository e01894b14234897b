#pragma once

#include "cdm/cnotification.h"
#include "cdm/iexternalworker.h"

#include "lum/base/cstringutf8.h"
#include "lum/base/datetime.h"
#include "lum/system/crecursivemutex.h"
#include "lum/system/cthread.h"

#include <QMetaMethod>
#include <QPointer>

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <unordered_map>
#include <utility>

class QObject;

namespace Poker::cc
{

class IQueuedNotificationSink;
class CNotificationPump;

// Shared between a pump and the sinks attached to it: reads null once the pump is
// being destroyed. A sink calls its pump only while holding `lock`, so the pump's
// destructor waits for such a call to leave and no sink reaches a destroyed pump.
struct CNotificationPumpHandle
{
    std::mutex lock;
    CNotificationPump* pump = nullptr;
};

using CNotificationPtr = std::shared_ptr<const cdm::CNotification>;

// The id a table window registers under: "<table>_e" or, for a fast-fold table,
// "<table>_e_<entry>".
lum::base::CStringUtf8 tableWindowId(bool fastFold, uint32_t tableId, uint64_t entryIdx);

// Carries the data model's notifications to every attached sink. Runs as the data
// model's external worker (one cycle per data-model cycle) or on a thread of its
// own. Queued sinks are QObjects that receive one queued "handleCdmNotification"
// call per notification and take it back with popNotification() on their thread;
// direct sinks are called at once on the pump's thread. A queued sink detaches
// itself before it is destroyed (CNotificationSink does) unless no cycle can run;
// a pump destroyed first leaves its sinks detached (see CNotificationPumpHandle). A "TableEvent" for a
// table whose window is not registered open waits for it (at most m_holdTimeout s).
// Starts suspended.
class CNotificationPump : public lum::base::system::IRunnable, public cdm::IExternalWorker
{
public:
    CNotificationPump(cdm::INotificationSource* dataModel, bool ownThread,
                      const lum::base::IClock& clock = lum::base::systemClock());
    ~CNotificationPump() override;
    CNotificationPump(const CNotificationPump&) = delete;
    CNotificationPump& operator=(const CNotificationPump&) = delete;

    void run() override;
    // One cycle: delivers everything available unless suspended or stopped.
    void work() override;
    // Nothing held for a table window: only a new notification (or a resume) gives it work.
    bool isAtRest() override { return m_heldCount.load() == 0; }

    void attachSink(QObject* sink);
    // Null drops the entries of sinks that no longer exist.
    void detachSink(QObject* sink);
    CNotificationPtr popNotification(QObject* sink);
    void addDirectSink(IQueuedNotificationSink* sink);
    void removeDirectSink(IQueuedNotificationSink* sink);

    void suspend();
    void resume();
    bool isSuspended() const { return m_suspended.load(); }
    int suspendCount();
    void requestStop() { m_stop = true; }
    void clearSinks();

    void tableWindowOpened(const lum::base::CStringUtf8& windowId);
    void tableWindowClosed(const lum::base::CStringUtf8& windowId);
    bool isTableWindowOpen(const lum::base::CStringUtf8& windowId);
    bool isTableWindowClosed(const lum::base::CStringUtf8& windowId);

    // Notifications waiting for the sink (tests and diagnostics).
    size_t pendingFor(QObject* sink);
    size_t queuedSinkCount();
    size_t heldCount() const;

    static lum::base::CStringUtf8 kindName(int kind);

    // The handle sinks keep to learn whether this pump still exists.
    const std::shared_ptr<CNotificationPumpHandle>& handle() const { return m_handle; }

private:
    using WindowTimes = std::unordered_map<lum::base::CStringUtf8, int64_t>;
    using HeldQueue = std::deque<std::pair<int64_t, std::unique_ptr<cdm::CNotification>>>;

    int64_t nowSeconds() const;
    std::unique_ptr<cdm::CNotification> nextNotification();
    std::unique_ptr<cdm::CNotification> takeReleasedNotification();
    bool holdTableEvent(std::unique_ptr<cdm::CNotification>& notification);
    void deliver(std::unique_ptr<cdm::CNotification> notification);
    void registerWindow(lum::base::system::CRecursiveMutex& lock, WindowTimes& windows,
                        const lum::base::CStringUtf8& windowId);

    const int m_windowIdLifetime = 600;
    const int m_holdTimeout = 10;
    const lum::base::IClock& m_clock;

    WindowTimes m_openTableWindows;
    lum::base::system::CRecursiveMutex m_openLock;
    WindowTimes m_closedTableWindows;
    lum::base::system::CRecursiveMutex m_closedLock;
    // Touched by the cycle only.
    std::map<lum::base::CStringUtf8, HeldQueue> m_heldTableEvents;
    std::atomic<size_t> m_heldCount{0};

    lum::base::system::CRecursiveMutex m_sinkLock;
    std::unique_ptr<lum::base::system::CThread> m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_suspended{true};
    int m_suspendCount = 1;
    cdm::INotificationSource* m_dataModel;

    std::set<IQueuedNotificationSink*> m_directSinks;
    struct QueuedSink
    {
        QPointer<QObject> object; // reads null once the object is gone
        QMetaMethod handler;      // its "handleCdmNotification" slot, looked up once
    };
    // Keyed by the address the sink had when attached.
    std::map<QObject*, QueuedSink> m_queuedSinks;
    std::map<QObject*, std::deque<CNotificationPtr>> m_sinkQueues;
    std::shared_ptr<CNotificationPumpHandle> m_handle;
};

} // namespace Poker::cc
