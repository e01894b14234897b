#pragma once

#include "cdm/inotificationqueue.h"

#include "lum/system/crecursivemutex.h"

#include <cstddef>
#include <deque>
#include <memory>

namespace Poker::cdm
{

// The data model's notification queue: pushed from every thread, drained in push
// order by the notification pump. Owns what it holds.
class CNotificationQueue : public INotificationQueue
{
public:
    CNotificationQueue() = default;
    // Destroys every notification still queued.
    ~CNotificationQueue() override;
    CNotificationQueue(const CNotificationQueue&) = delete;
    CNotificationQueue& operator=(const CNotificationQueue&) = delete;

    void push(std::unique_ptr<CNotification> notification) override;
    // The oldest notification, or null when the queue is empty.
    std::unique_ptr<CNotification> takeFront();
    size_t count();

private:
    lum::base::system::CRecursiveMutex m_mutex;
    std::deque<std::unique_ptr<CNotification>> m_items;
};

} // namespace Poker::cdm
