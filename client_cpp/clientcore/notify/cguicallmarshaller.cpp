/*
 * Carries calls from worker threads to the thread that built the marshaller. invokeRaw and
 * invokeCopies append a record to m_calls under m_lock and then post one queued slot call; each
 * posted call runs the oldest record, so queued calls run in the order they were added. A waiting
 * caller sleeps on a Waiter shared with its record, which runOldest or the destructor completes.
 */
#include "clientcore/notify/cguicallmarshaller.h"

#include "lum/logging/clogger.h"

#include <QMetaObject>

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{
lum::base::logging::CLogger s_guiCallMarshallerLogger("CC.GuiCallMarshaller");
}

CGuiCallMarshaller::CGuiCallMarshaller(IGuiCallMarshaller* target)
    : QObject(nullptr), m_guiThread(QThread::currentThread()), m_targetObject(target)
{
    Q_ASSERT(m_targetObject != nullptr);
}

// Setting the flag under the mutex means a caller about to sleep either sees it or gets the
// notification.
void CGuiCallMarshaller::Waiter::finish(int value)
{
    std::lock_guard<std::mutex> guard(mutex);
    result = value;
    finished = true;
    done.notify_all();
}

CGuiCallMarshaller::~CGuiCallMarshaller()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    for (const auto& call : m_calls)
    {
        if (call->waiter)
            call->waiter->finish(0);
    }
    m_calls.clear();
}

int CGuiCallMarshaller::invokeRaw(unsigned methodId, bool wait, std::vector<void*> args)
{
    // On the GUI thread even a waiting call runs directly, as blocking there would stop the event
    // loop that has to run it. Such a call overtakes those already queued.
    if (isGuiThread())
        return m_targetObject != nullptr ? m_targetObject->callMarshalledMethod(methodId, args) : 0;
    auto call = std::make_unique<Call>();
    call->methodId = methodId;
    call->args = std::move(args);
    std::shared_ptr<Waiter> waiter;
    if (wait)
    {
        waiter = std::make_shared<Waiter>();
        call->waiter = waiter;
    }
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        // Queued before posting, so the posted slot finds the record.
        m_calls.push_back(std::move(call));
    }
    if (wait)
    {
        // The caller waits on its own record, so the result and whatever the target
        // wrote through the pointers are visible to it once it wakes.
        if (!QMetaObject::invokeMethod(this, "invokeMarshalledMethodQueued", Qt::QueuedConnection))
        {
            LUM_LOG_WARN(s_guiCallMarshallerLogger, "Posting a waiting call to the GUI thread failed.");
            return 0;
        }
        // From here on only the waiter is touched: the marshaller may go meanwhile.
        std::unique_lock<std::mutex> lock(waiter->mutex);
        waiter->waiting = true;
        // The predicate covers spurious wake-ups and a result that arrived before the wait began.
        waiter->done.wait(lock, [&] { return waiter->finished; });
        return waiter->result;
    }
    if (!QMetaObject::invokeMethod(this, "invokeMarshalledMethodQueued", Qt::QueuedConnection))
        LUM_LOG_WARN(s_guiCallMarshallerLogger, "Posting a call to the GUI thread failed.");
    return 0;
}

int CGuiCallMarshaller::invokeCopies(unsigned methodId, std::vector<QVariant> values)
{
    auto call = std::make_unique<Call>();
    call->methodId = methodId;
    call->values = std::move(values);
    call->args.reserve(call->values.size());
    // Pointers are taken after the values have moved into the record. The record lives on the
    // heap, so moving its owner through the queue leaves them valid.
    for (QVariant& value : call->values)
        call->args.push_back(value.data());
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        m_calls.push_back(std::move(call));
    }
    if (!QMetaObject::invokeMethod(this, "invokeMarshalledMethodQueued", Qt::QueuedConnection))
        LUM_LOG_WARN(s_guiCallMarshallerLogger, "Posting a call to the GUI thread failed.");
    return 0;
}

// The lock is released before the target runs, so other threads can queue meanwhile, and the local
// record keeps copied arguments alive until the target returns. An empty queue gives 0, as when a
// direct invokeMarshalledMethod took the call first.
int CGuiCallMarshaller::runOldest()
{
    std::unique_ptr<Call> call;
    {
        std::lock_guard<std::recursive_mutex> guard(m_lock);
        if (m_calls.empty())
            return 0;
        call = std::move(m_calls.front());
        m_calls.pop_front();
    }
    const int result =
        m_targetObject != nullptr ? m_targetObject->callMarshalledMethod(call->methodId, call->args) : 0;
    if (call->waiter)
        call->waiter->finish(result);
    return result;
}

int CGuiCallMarshaller::invokeMarshalledMethod()
{
    return runOldest();
}

// Posted by its name as a string, so renaming it breaks the calls at run time, not at compile
// time.
void CGuiCallMarshaller::invokeMarshalledMethodQueued()
{
    runOldest();
}

size_t CGuiCallMarshaller::queuedCount()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    return m_calls.size();
}

// Locks m_lock and then the waiter's mutex, the same order as the destructor. A caller whose call
// is already running is not counted, since its record has left the queue.
size_t CGuiCallMarshaller::waitingCount()
{
    std::lock_guard<std::recursive_mutex> guard(m_lock);
    size_t count = 0;
    for (const auto& call : m_calls)
    {
        if (call->waiter)
        {
            std::lock_guard<std::mutex> waiterGuard(call->waiter->mutex);
            count += call->waiter->waiting && !call->waiter->finished ? 1 : 0;
        }
    }
    return count;
}

CStringUtf8 pointToText(int x, int y)
{
    CStringUtf8 text("(");
    text += CStringUtf8::fromInt32(x);
    text += ", ";
    text += CStringUtf8::fromInt32(y);
    text += ")";
    return text;
}

CStringUtf8 sizeToText(int width, int height)
{
    return pointToText(width, height);
}

} // namespace Poker::cc
