/*
 * Provides a notification queue that stores what is pushed instead of delivering it, with one
 * mutex guarding each access to the list.
 */
#pragma once

#include "cdm/inotificationqueue.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Poker::cdm::test
{

// Keeps every pushed notification in order, for tests to inspect.
class CCapturingQueue : public INotificationQueue
{
public:
    void push(std::unique_ptr<CNotification> notification) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.push_back(std::move(notification));
    }

    // (kind, objectId) of every notification so far, oldest first.
    std::vector<std::pair<int, uint32_t>> kinds() const
    {
        // The pairs are built under the lock and returned by value, so later pushes don't alter a
        // result already taken.
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::pair<int, uint32_t>> result;
        for (const auto& item : m_items)
            result.emplace_back(item->kind(), item->getObjectId());
        return result;
    }

    size_t size() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_items.size();
    }

    const CNotification& at(size_t index) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Throws std::out_of_range past the end. The reference outlives the lock and later pushes,
        // since only the owning pointers move, but clear() ends it.
        return *m_items.at(index);
    }

    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<CNotification>> m_items;
};

} // namespace Poker::cdm::test
