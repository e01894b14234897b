#include "cdm/cnotificationqueue.h"

#include "lum/system/cmutexguard.h"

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
    CMutexGuard guard(m_mutex);
    m_items.push_back(std::move(notification));
}

std::unique_ptr<CNotification> CNotificationQueue::takeFront()
{
    CMutexGuard guard(m_mutex);
    if (m_items.empty())
        return nullptr;
    std::unique_ptr<CNotification> front = std::move(m_items.front());
    m_items.pop_front();
    return front;
}

size_t CNotificationQueue::count()
{
    CMutexGuard guard(m_mutex);
    return m_items.size();
}

} // namespace Poker::cdm
