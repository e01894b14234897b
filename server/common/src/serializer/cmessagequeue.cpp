/*
 * A queue that owns its messages, with one mutex guarding both the container and the separate
 * count, so the two change together. Null messages are dropped on entry, which lets a null result
 * from pop() mean an empty queue.
 */
#include "serializer/cmessagequeue.h"

#include "lum/system/cmutexguard.h"

using lum::base::system::CMutexGuard;

CMessageQueue::CMessageQueue() = default;

CMessageQueue::~CMessageQueue()
{
    CMutexGuard guard(m_mutex);
    m_messages.clear();
    m_count = 0;
}

void CMessageQueue::push(std::unique_ptr<Poker::CMessage> message)
{
    if (!message)
        return;
    CMutexGuard guard(m_mutex);
    m_messages.push_back(std::move(message));
    ++m_count;
}

void CMessageQueue::pushFront(std::unique_ptr<Poker::CMessage> message)
{
    if (!message)
        return;
    CMutexGuard guard(m_mutex);
    m_messages.push_front(std::move(message));
    ++m_count;
}

// The queue keeps ownership and the lock ends on return, so the pointer is good only until the
// message is popped or the queue destroyed.
Poker::CMessage* CMessageQueue::front() const
{
    CMutexGuard guard(m_mutex);
    return m_messages.empty() ? nullptr : m_messages.front().get();
}

std::unique_ptr<Poker::CMessage> CMessageQueue::frontCopy() const
{
    CMutexGuard guard(m_mutex);
    // Cloning under the lock keeps another thread from popping the message halfway through.
    return m_messages.empty() ? nullptr : m_messages.front()->clone();
}

std::unique_ptr<Poker::CMessage> CMessageQueue::pop()
{
    CMutexGuard guard(m_mutex);
    if (m_messages.empty())
        return nullptr;
    std::unique_ptr<Poker::CMessage> message = std::move(m_messages.front());
    m_messages.pop_front();
    --m_count;
    return message;
}

std::unique_ptr<Poker::CMessage>
CMessageQueue::popIf(const std::function<bool(const Poker::CMessage&)>& accept)
{
    // The lock covers both accept and the removal, so the message tested is the one removed. A
    // slow accept holds up the queue's other users.
    CMutexGuard guard(m_mutex);
    if (m_messages.empty() || !accept(*m_messages.front()))
        return nullptr;
    std::unique_ptr<Poker::CMessage> message = std::move(m_messages.front());
    m_messages.pop_front();
    --m_count;
    return message;
}

bool CMessageQueue::isEmpty() const
{
    CMutexGuard guard(m_mutex);
    return m_messages.empty();
}

std::size_t CMessageQueue::count() const
{
    CMutexGuard guard(m_mutex);
    return m_count;
}
