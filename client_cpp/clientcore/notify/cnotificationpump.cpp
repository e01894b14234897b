/*
 * Moves notifications from the data model to the attached sinks, one cycle at a time. A cycle in
 * work() takes held table events whose window has opened, then the model's queue, and deliver()
 * passes each notification to the direct sinks and then into a queue per QObject sink, followed by
 * a posted call. The sinks, their queues and the suspend count are guarded by m_sinkLock and the
 * two window registries by locks of their own, while the held events have no lock and belong to
 * the cycle. Delivery begins only after a first resume(), because the pump is built with a suspend
 * count of one.
 */
#include "clientcore/notify/cnotificationpump.h"

#include "clientcore/notify/iqueuednotificationsink.h"

#include "cdm/cnotificationqueue.h"
#include "records/table/ctableevent.h"
#include "serializer/cmessage.h"

#include "lum/logging/clogger.h"
#include "lum/system/cmutexguard.h"

#include <QMetaObject>
#include <QObject>

#include <chrono>
#include <exception>
#include <thread>
#include <typeinfo>
#include <vector>

namespace Poker::cc
{

using lum::base::CStringUtf8;
using lum::base::system::CMutexGuard;

namespace
{

lum::base::logging::CLogger s_notificationPumpLogger("CC.NotificationPump");

constexpr int kTableEventType = 26;

// Indexed by the kind's number, so order matters and a null keeps the place of a number without a
// name: index 22 is null, which keeps "ntGameUpdated" at 23. An entry inserted in the middle would
// shift the names after it.
const char* const kKindNames[] = {
    "ntUnknown",
    "ntConnecting",
    "ntConnected",
    "ntDisconnected",
    "ntLocaleChanged",
    "ntSkinChanged",
    "ntReady",
    "ntGameServerReceived",
    "ntGameServerProblem",
    "ntMessage",
    "ntResponse",
    "ntBeginRequest",
    "ntEndRequest",
    "ntConfigUpdated",
    "ntLobbyStateUpdated",
    "ntAuthorizationStateUpdated",
    "ntAccountUpdated",
    "ntTableUpdated",
    "ntTableClosed",
    "ntTableGoto",
    "ntTablesListUpdated",
    "ntTableSeatReserved",
    nullptr,
    "ntGameUpdated",
    "ntGameNew",
    "ntGameNewRound",
    "ntGameActionsChanged",
    "ntGameAvatarChanged",
    "ntGameWaitStarted",
    "ntGameDealStarted",
    "ntGameShowDownStarted",
    "ntGameShowResultsStarted",
    "ntTournamentUpdated",
    "ntTournamentClosed",
    "ntTournamentStarted",
    "ntTournamentInvite",
    "ntTournamentsListUpdated",
    nullptr,
    "ntTournamentSitDown",
    "ntTournamentLevelUpdate",
    nullptr,
    "ntTournamentServerReceived",
};

// Covers the sparse numbers beyond the table; null tells kindName to fall back to the number.
const char* extraKindName(int kind)
{
    switch (kind)
    {
    case 46:
        return "ntServerUpdated";
    case 47:
        return "ntServerRemoved";
    case 50:
        return "ntPlayerFoundTablesUpdated";
    case 53:
        return "ntTournamentResultAfterLateRegistrationFinished";
    case 78:
        return "ntCurrenciesUpdate";
    case 79:
        return "ntCurrencyExchangeRatesUpdate";
    case 97:
        return "ntLast";
    default:
        return nullptr;
    }
}

} // namespace

// Table 17 with entry 5 gives "17_e_5" when fast-fold and "17_e" otherwise, so entries at a
// regular table share one id. Windows must register under exactly this text, or their events stay
// held.
CStringUtf8 tableWindowId(bool fastFold, uint32_t tableId, uint64_t entryIdx)
{
    CStringUtf8 id = CStringUtf8::fromUInt32(tableId);
    id += "_e";
    if (fastFold)
    {
        id += "_";
        id += CStringUtf8::fromUInt64(entryIdx);
    }
    return id;
}

CNotificationPump::CNotificationPump(cdm::INotificationSource* dataModel, bool ownThread,
                                     const lum::base::IClock& clock)
    : m_clock(clock), m_dataModel(dataModel), m_handle(std::make_shared<CNotificationPumpHandle>())
{
    // The handle is filled in before a thread or the data model can start a cycle.
    m_handle->pump = this;
    if (ownThread)
    {
        m_thread = std::make_unique<lum::base::system::CThread>(this);
        m_thread->start();
    }
    else if (m_dataModel != nullptr)
    {
        m_dataModel->setExternalWorker(this);
    }
}

// The order matters. Clearing the handle shuts sinks out, then the cycle is ended by joining the
// thread or removing the worker, and only then are the held events cleared, since they have no
// lock against a running cycle.
CNotificationPump::~CNotificationPump()
{
    {
        std::lock_guard<std::mutex> guard(m_handle->lock);
        m_handle->pump = nullptr;
    }
    m_stop = true;
    if (m_thread)
    {
        m_thread->join();
        m_thread.reset();
    }
    else if (m_dataModel != nullptr)
    {
        // Waits for a cycle that is inside work() to leave.
        m_dataModel->removeExternalWorker(this);
    }
    clearSinks();
    m_heldTableEvents.clear();
    m_heldCount = 0;
}

void CNotificationPump::run()
{
    while (!m_stop)
    {
        work();
        // The pump's own thread polls, so a new notification or a stop request can wait about 20
        // ms to be noticed.
        if (!m_stop)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Both flags are checked again before each notification, so a suspend or stop in mid-cycle leaves
// the rest in the queue. A notification already taken is still delivered.
void CNotificationPump::work()
{
    while (!m_stop && !m_suspended)
    {
        std::unique_ptr<cdm::CNotification> notification = nextNotification();
        if (!notification)
            return;
        deliver(std::move(notification));
    }
}

// The sinks share one read-only object. A direct sink gets a plain pointer, which is good after
// the call only while some queue still holds the notification. The sink lock is held throughout,
// so a slow direct sink also delays popNotification on other threads.
void CNotificationPump::deliver(std::unique_ptr<cdm::CNotification> notification)
{
    CNotificationPtr shared(notification.release());
    CMutexGuard guard(m_sinkLock);
    for (IQueuedNotificationSink* sink : m_directSinks)
    {
        // Caught per sink, so one that throws does not keep the notification from the others.
        try
        {
            sink->queueNotification(shared.get());
        }
        catch (const std::exception& e)
        {
            CStringUtf8 text("Exception in notification handle");
            text += " Exception ";
            text += typeid(e).name();
            text += " caught. Message: ";
            text += e.what();
            LUM_LOG_WARN(s_notificationPumpLogger, text);
        }
        catch (...)
        {
            LUM_LOG_WARN(s_notificationPumpLogger,
                         "Exception in notification handle Unknown exception caught.");
        }
    }
    // Posting happens under the sink lock: a sink detaches under it before its object
    // goes, so every live guard here points to an object that stays alive while posted to.
    bool dropDestroyed = false;
    // Collected and detached after the loop, because detachSink erases from the map being walked.
    std::vector<QObject*> failed;
    for (auto& [address, sink] : m_queuedSinks)
    {
        QObject* object = sink.object.data();
        // Stored before the call is posted, so the sink's slot finds it. For a destroyed sink the
        // guard reads null and the entry lands under the null key, which detachSink(nullptr)
        // clears below.
        m_sinkQueues[object].push_back(shared);
        if (object == nullptr)
            dropDestroyed = true;
        else if (!sink.handler.isValid() || !sink.handler.invoke(object, Qt::QueuedConnection))
            failed.push_back(address);
    }
    for (QObject* address : failed)
        detachSink(address);
    if (dropDestroyed)
        detachSink(nullptr);
}

std::unique_ptr<cdm::CNotification> CNotificationPump::nextNotification()
{
    // Held events that have become deliverable go ahead of newer ones still in the model's queue.
    if (auto released = takeReleasedNotification())
        return released;
    if (m_dataModel == nullptr)
        return nullptr;
    cdm::CNotificationQueue& queue = m_dataModel->notificationQueue();
    while (true)
    {
        std::unique_ptr<cdm::CNotification> notification = queue.takeFront();
        // A held event is skipped and the next one taken, so one table without a window does not
        // block the rest. An empty queue returns null, which ends the cycle.
        if (!notification || !holdTableEvent(notification))
            return notification;
    }
}

// Returns true when the notification was moved into the held map, leaving the caller's pointer
// empty; on false the caller keeps it and delivers it. An event whose record cannot be read is
// delivered and not held, as no window id can be formed for it.
bool CNotificationPump::holdTableEvent(std::unique_ptr<cdm::CNotification>& notification)
{
    const Poker::CMessage* message = notification->message();
    if (message == nullptr || message->typeId() != kTableEventType)
        return false;
    CStringUtf8 key;
    try
    {
        const auto& event = message->get<Poker::CTableEvent>("event");
        key = tableWindowId(notification->getParamAsInt("isFastFoldTable") != 0, event.m_tableId,
                            event.m_playerEntryIdx);
    }
    catch (const std::exception& e)
    {
        LUM_LOG_WARN(s_notificationPumpLogger,
                     CStringUtf8("Table event without its record delivered: ") + e.what());
        return false;
    }
    if (isTableWindowOpen(key))
        return false;
    // The arrival time is stored with the event for the time-out in takeReleasedNotification.
    m_heldTableEvents[key].emplace_back(nowSeconds(), std::move(notification));
    ++m_heldCount;
    return true;
}

// Returns at most one event per call; nextNotification calls again for the rest, so a window's
// events come out oldest first. Windows to discard are noted during the walk and erased
// afterwards, as erasing inside the loop would invalidate its iterator.
std::unique_ptr<cdm::CNotification> CNotificationPump::takeReleasedNotification()
{
    if (m_heldTableEvents.empty())
        return nullptr;
    const int64_t now = nowSeconds();
    std::vector<CStringUtf8> discard;
    std::unique_ptr<cdm::CNotification> result;
    for (auto& [windowId, queue] : m_heldTableEvents)
    {
        if (!isTableWindowOpen(windowId))
        {
            // Only the oldest event's age is tested, and the window's whole queue goes with it,
            // undelivered. With a limit of 10, an event held since second 100 survives second 110
            // and is dropped at 111.
            if (!queue.empty() && now - queue.front().first > m_holdTimeout)
                discard.push_back(windowId);
            continue;
        }
        if (isTableWindowClosed(windowId))
        {
            discard.push_back(windowId);
            continue;
        }
        if (!queue.empty())
        {
            result = std::move(queue.front().second);
            queue.pop_front();
            --m_heldCount;
            break;
        }
    }
    for (const CStringUtf8& windowId : discard)
    {
        auto it = m_heldTableEvents.find(windowId);
        // Subtracted before the erase, while the queue can still be counted. isAtRest() relies on
        // this count matching the map.
        m_heldCount -= it->second.size();
        m_heldTableEvents.erase(it);
    }
    return result;
}

// The slot is looked up once here. A sink without it is still entered with an invalid method, and
// the first delivery detaches it. Attaching a live sink again keeps its existing entry.
void CNotificationPump::attachSink(QObject* sink)
{
    if (sink == nullptr)
        return;
    const QMetaObject* meta = sink->metaObject();
    const int index = meta->indexOfMethod("handleCdmNotification()");
    CMutexGuard guard(m_sinkLock);
    m_queuedSinks.emplace(
        sink, QueuedSink{QPointer<QObject>(sink), index >= 0 ? meta->method(index) : QMetaMethod()});
}

void CNotificationPump::detachSink(QObject* sink)
{
    CMutexGuard guard(m_sinkLock);
    if (sink == nullptr)
    {
        for (auto it = m_queuedSinks.begin(); it != m_queuedSinks.end();)
        {
            if (it->second.object.isNull())
            {
                m_sinkQueues.erase(it->first);
                it = m_queuedSinks.erase(it);
            }
            else
                ++it;
        }
    }
    else
    {
        m_queuedSinks.erase(sink);
    }
    // Notifications not yet popped are dropped with the queue. For null this removes what deliver
    // stored under the null key.
    m_sinkQueues.erase(sink);
}

// Null is a normal answer: a posted call can arrive after detachSink or clearSinks has dropped the
// queue.
CNotificationPtr CNotificationPump::popNotification(QObject* sink)
{
    CMutexGuard guard(m_sinkLock);
    auto it = m_sinkQueues.find(sink);
    if (it == m_sinkQueues.end() || it->second.empty())
        return nullptr;
    CNotificationPtr front = std::move(it->second.front());
    it->second.pop_front();
    if (it->second.empty())
        m_sinkQueues.erase(it);
    return front;
}

void CNotificationPump::addDirectSink(IQueuedNotificationSink* sink)
{
    if (sink == nullptr)
        return;
    CMutexGuard guard(m_sinkLock);
    m_directSinks.insert(sink);
}

void CNotificationPump::removeDirectSink(IQueuedNotificationSink* sink)
{
    CMutexGuard guard(m_sinkLock);
    m_directSinks.erase(sink);
}

// Calls nest, and each needs its own resume(). Taking the sink lock lets a delivery under way on
// another thread end first.
void CNotificationPump::suspend()
{
    CMutexGuard guard(m_sinkLock);
    m_suspended = true;
    ++m_suspendCount;
}

// Only the resume that brings the count to zero restarts delivery. After one suspend() on a new
// pump the count is 2: the first resume leaves 1 and stays suspended, the second clears the flag.
// A surplus resume is set back to 0, so it does not cancel a later suspend.
void CNotificationPump::resume()
{
    {
        CMutexGuard guard(m_sinkLock);
        if (m_suspendCount-- > 1)
            return;
        m_suspended = false;
        m_suspendCount = 0;
    }
    // What queued while suspended is delivered by the next cycle.
    if (m_dataModel != nullptr && !m_thread)
        m_dataModel->wakeUp();
}

int CNotificationPump::suspendCount()
{
    CMutexGuard guard(m_sinkLock);
    return m_suspendCount;
}

void CNotificationPump::clearSinks()
{
    CMutexGuard guard(m_sinkLock);
    m_directSinks.clear();
    m_queuedSinks.clear();
    m_sinkQueues.clear();
}

// Whole seconds, rounded down: 2999999 microseconds give 2.
int64_t CNotificationPump::nowSeconds() const
{
    return m_clock.nowMicroseconds() / 1000000;
}

// Registering an id again renews its time. Expired ids are removed only here, so with a lifetime
// of 600 an id from second 1000 goes at the first registration at or after 1600 and is still found
// until then.
void CNotificationPump::registerWindow(lum::base::system::CRecursiveMutex& lock, WindowTimes& windows,
                                       const CStringUtf8& windowId)
{
    const int64_t now = nowSeconds();
    CMutexGuard guard(lock);
    windows[windowId] = now;
    for (auto it = windows.begin(); it != windows.end();)
    {
        if (now - it->second >= m_windowIdLifetime)
            it = windows.erase(it);
        else
            ++it;
    }
}

void CNotificationPump::tableWindowOpened(const CStringUtf8& windowId)
{
    registerWindow(m_openLock, m_openTableWindows, windowId);
}

void CNotificationPump::tableWindowClosed(const CStringUtf8& windowId)
{
    registerWindow(m_closedLock, m_closedTableWindows, windowId);
}

// Closing a window does not remove its id from this registry, so a window can read as open and
// closed at once. That is why takeReleasedNotification tests both.
bool CNotificationPump::isTableWindowOpen(const CStringUtf8& windowId)
{
    CMutexGuard guard(m_openLock);
    return m_openTableWindows.count(windowId) != 0;
}

bool CNotificationPump::isTableWindowClosed(const CStringUtf8& windowId)
{
    CMutexGuard guard(m_closedLock);
    return m_closedTableWindows.count(windowId) != 0;
}

size_t CNotificationPump::pendingFor(QObject* sink)
{
    CMutexGuard guard(m_sinkLock);
    auto it = m_sinkQueues.find(sink);
    return it == m_sinkQueues.end() ? 0 : it->second.size();
}

// Includes sinks already destroyed but not yet detached.
size_t CNotificationPump::queuedSinkCount()
{
    CMutexGuard guard(m_sinkLock);
    return m_queuedSinks.size();
}

// Read from an atomic, because the held map itself may be touched by the cycle only.
size_t CNotificationPump::heldCount() const
{
    return m_heldCount.load();
}

// A kind without a name comes back as its number: 46 gives "ntServerUpdated", while 22 gives "22"
// and -1 gives "-1".
CStringUtf8 CNotificationPump::kindName(int kind)
{
    const char* name = nullptr;
    if (kind >= 0 && kind < static_cast<int>(sizeof(kKindNames) / sizeof(kKindNames[0])))
        name = kKindNames[kind];
    else
        name = extraKindName(kind);
    return name != nullptr ? CStringUtf8(name) : CStringUtf8::fromInt32(kind);
}

} // namespace Poker::cc
