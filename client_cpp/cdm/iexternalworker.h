#pragma once

namespace Poker::cdm
{

class CNotificationQueue;

// Work that the data-model thread runs once per cycle, after its own.
class IExternalWorker
{
public:
    virtual ~IExternalWorker() = default;
    virtual void work() = 0;
    // True when work() has nothing to do until the data model has news (a notification queued,
    // a message received) or wakeUp() is called; the thread may then wait. False keeps the
    // thread's rhythm.
    virtual bool isAtRest() { return false; }
};

// What a notification consumer needs of the data model: its queue and its
// external-worker slot.
class INotificationSource
{
public:
    virtual ~INotificationSource() = default;

    virtual CNotificationQueue& notificationQueue() = 0;
    // Installs the worker the data-model thread runs each cycle (one at a time).
    virtual void setExternalWorker(IExternalWorker* worker) = 0;
    // Uninstalls the worker when it is the installed one; returns only once no
    // cycle is inside its work any more.
    virtual void removeExternalWorker(IExternalWorker* worker) = 0;
    // Ends the data-model thread's wait for work (any thread): the worker has work again.
    virtual void wakeUp() {}
};

} // namespace Poker::cdm
