#pragma once

#include "lum/base/cstringutf8.h"

#include <QObject>
#include <QThread>
#include <QVariant>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace Poker::cc
{

// A GUI object whose operations a worker thread may run through a CGuiCallMarshaller.
// Each argument points to a value whose type the method id defines.
class IGuiCallMarshaller
{
public:
    virtual int callMarshalledMethod(unsigned methodId, const std::vector<void*>& args) = 0;

protected:
    ~IGuiCallMarshaller() = default;
};

// Runs calls of the target on the thread that created the marshaller (the GUI
// thread). There a call goes straight to the target. From another thread it is
// queued and posted: a waiting call blocks until the target has run and returns
// its result, handing the target the caller's own pointers; a call that does not
// wait returns 0 at once and hands the target pointers to copies of the values
// taken at the call, so the caller may reuse its variables.
class CGuiCallMarshaller : public QObject
{
    Q_OBJECT

public:
    explicit CGuiCallMarshaller(IGuiCallMarshaller* target);
    // Queued calls that have not run are dropped; callers blocked in a waiting call
    // get 0. A worker must not be inside invoke() before it blocks (its owner ends
    // or waits for it first).
    ~CGuiCallMarshaller() override;

    // Arguments are pointers to values of types QVariant can hold.
    template <typename... Args> int invoke(unsigned methodId, bool wait, Args*... args)
    {
        if (isGuiThread() || wait)
            return invokeRaw(methodId, wait, {static_cast<void*>(args)...});
        return invokeCopies(methodId, {QVariant::fromValue(*args)...});
    }
    int invoke(unsigned methodId, bool wait) { return invokeRaw(methodId, wait, {}); }

    size_t queuedCount();
    // Callers blocked in a waiting call.
    size_t waitingCount();
    bool isGuiThread() const { return QThread::currentThread() == m_guiThread; }

public slots:
    int invokeMarshalledMethod();
    void invokeMarshalledMethodQueued();

private:
    // Where a waiting caller receives its result; completed with 0 when the call
    // is dropped unrun.
    struct Waiter
    {
        std::mutex mutex;
        std::condition_variable done;
        bool waiting = false;
        bool finished = false;
        int result = 0;
        void finish(int value);
    };

    struct Call
    {
        unsigned methodId = 0;
        std::vector<void*> args;
        std::vector<QVariant> values; // the copies args point into, for calls that do not wait
        std::shared_ptr<Waiter> waiter;
    };

    int invokeRaw(unsigned methodId, bool wait, std::vector<void*> args);
    int invokeCopies(unsigned methodId, std::vector<QVariant> values);
    int runOldest();

    QThread* m_guiThread;
    IGuiCallMarshaller* m_targetObject;
    std::recursive_mutex m_lock;
    std::deque<std::unique_ptr<Call>> m_calls;
};

// "(x, y)" and "(width, height)" for log lines.
lum::base::CStringUtf8 pointToText(int x, int y);
lum::base::CStringUtf8 sizeToText(int width, int height);

} // namespace Poker::cc
