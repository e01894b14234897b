#pragma once

#include "cdm/inotificationqueue.h"

#include "lum/system/crecursivemutex.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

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
    // Every kind is wanted until the taker names the kinds it handles; push drops the others
    // (kinds outside 0..127 are always kept). Any thread.
    bool isWanted(int kind) const override;
    void setWantedKinds(const std::vector<int>& kinds);
    void wantAllKinds();
    // Called after each push, outside the queue's lock (set before other threads push).
    void setPushListener(std::function<void()> listener) { m_pushListener = std::move(listener); }
    // Keeps the next place in the order for a notification filled in later: what is pushed
    // meanwhile queues behind it, and nothing is taken past it until fillSlot.
    uint64_t reserveSlot();
    void fillSlot(uint64_t slot, std::unique_ptr<CNotification> notification);
    // The oldest notification, or null when the queue is empty or its oldest place is still
    // reserved.
    std::unique_ptr<CNotification> takeFront();
    size_t count();

private:
    lum::base::system::CRecursiveMutex m_mutex;
    std::deque<std::unique_ptr<CNotification>> m_items;
    // How many were taken from the front: a slot's place is its number less this.
    uint64_t m_taken = 0;
    std::function<void()> m_pushListener;
    // One bit per kind 0..127.
    std::atomic<uint64_t> m_wanted[2] = {~uint64_t{0}, ~uint64_t{0}};
};

} // namespace Poker::cdm
