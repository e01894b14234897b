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
    if (!notification)
        return;
    {
        CMutexGuard guard(m_mutex);
        m_items.push_back(std::move(notification));
    }
    if (m_pushListener)
        m_pushListener();
}

uint64_t CNotificationQueue::reserveSlot()
{
    CMutexGuard guard(m_mutex);
    m_items.emplace_back();
    return m_taken + m_items.size() - 1;
}

void CNotificationQueue::fillSlot(uint64_t slot, std::unique_ptr<CNotification> notification)
{
    CMutexGuard guard(m_mutex);
    if (slot < m_taken || slot - m_taken >= m_items.size() || m_items[slot - m_taken])
        throw std::logic_error("fillSlot: no such reserved slot");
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
    ++m_taken;
    return front;
}

size_t CNotificationQueue::count()
{
    CMutexGuard guard(m_mutex);
    return m_items.size();
}

} // namespace Poker::cdm
