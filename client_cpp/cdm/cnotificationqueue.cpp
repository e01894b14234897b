/*
 * Producers append notifications or reserve places, and one end is drained in order. A null item
 * in the deque marks a reserved place and stops takeFront until fillSlot replaces it. Slot numbers
 * count from the queue's beginning, so they stay valid while items ahead are taken. The mutex
 * guards the items and the taken count; the wanted mask is atomic and read without it.
 */
#include "cdm/cnotificationqueue.h"

#include "lum/system/cmutexguard.h"

#include <stdexcept>

namespace Poker::cdm
{

using lum::base::system::CMutexGuard;

CNotificationQueue::~CNotificationQueue()
{
    CMutexGuard guard(m_mutex);
    m_items.clear();
}

void CNotificationQueue::push(std::unique_ptr<CNotification> notification)
{
    if (!notification || !isWanted(notification->kind()))
        return;
    {
        CMutexGuard guard(m_mutex);
        m_items.push_back(std::move(notification));
    }
    // Called after the guard's scope has ended, so the listener does not run under this push's
    // lock.
    if (m_pushListener)
        m_pushListener();
}

bool CNotificationQueue::isWanted(int kind) const
{
    if (kind < 0 || kind >= 128)
        return true;
    // Kind 70, for example, is bit 6 of word 1.
    return (m_wanted[kind / 64].load(std::memory_order_relaxed) >> (kind % 64) & 1) != 0;
}

void CNotificationQueue::setWantedKinds(const std::vector<int>& kinds)
{
    uint64_t wanted[2] = {0, 0};
    for (int kind : kinds)
        if (kind >= 0 && kind < 128)
            wanted[kind / 64] |= uint64_t{1} << (kind % 64);
    m_wanted[0].store(wanted[0], std::memory_order_relaxed);
    m_wanted[1].store(wanted[1], std::memory_order_relaxed);
}

void CNotificationQueue::wantAllKinds()
{
    m_wanted[0].store(~uint64_t{0}, std::memory_order_relaxed);
    m_wanted[1].store(~uint64_t{0}, std::memory_order_relaxed);
}

uint64_t CNotificationQueue::reserveSlot()
{
    CMutexGuard guard(m_mutex);
    m_items.emplace_back();
    // With 5 taken and 3 queued, the new place is number 5 + 4 - 1 = 8.
    return m_taken + m_items.size() - 1;
}

void CNotificationQueue::fillSlot(uint64_t slot, std::unique_ptr<CNotification> notification)
{
    CMutexGuard guard(m_mutex);
    // Slot 8 with 7 taken is index 1. Numbers already taken, not yet given out or already filled
    // are refused.
    if (slot < m_taken || slot - m_taken >= m_items.size() || m_items[slot - m_taken])
        throw std::logic_error("fillSlot: no such reserved slot");
    // A null would leave the place looking reserved and hold back everything behind it.
    if (!notification)
        notification = std::make_unique<CNotification>(CNotification::ntUnknown);
    m_items[slot - m_taken] = std::move(notification);
}

std::unique_ptr<CNotification> CNotificationQueue::takeFront()
{
    CMutexGuard guard(m_mutex);
    if (m_items.empty() || !m_items.front())
        return nullptr;
    std::unique_ptr<CNotification> front = std::move(m_items.front());
    m_items.pop_front();
    // Must go up with each pop, or reserved numbers would point at the wrong places.
    ++m_taken;
    return front;
}

size_t CNotificationQueue::count()
{
    CMutexGuard guard(m_mutex);
    // Reserved places count too, so this can be above 0 while takeFront answers null.
    return m_items.size();
}

} // namespace Poker::cdm
