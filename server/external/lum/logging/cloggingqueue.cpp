/*
 * Linked list that ends in an empty node: push() fills that node and appends a new empty one,
 * while pop() takes nodes from the head up to a remembered last filled node.
 */
#include "lum/logging/cloggingqueue.h"

namespace lum::base::logging
{

CLoggingQueue::CLoggingQueue() : m_head(std::make_shared<CLoggingQueueData::node>()), m_tail(m_head) {}

// Unlinks the nodes one by one so that a long queue is not freed recursively.
CLoggingQueue::~CLoggingQueue()
{
    m_last.reset();
    m_snapshot.reset();
    m_tail.reset();
    while (m_head)
        m_head = std::move(m_head->next);
}

void CLoggingQueue::push(CLoggingItemPtr item)
{
    auto fresh = std::make_shared<CLoggingQueueData::node>();
    std::lock_guard<std::mutex> tail(m_tailLock);
    m_tail->item = std::move(item);
    m_tail->next = fresh;
    m_last = m_tail;
    m_tail = fresh;
}

bool CLoggingQueue::pop(CLoggingItemPtr& item)
{
    std::lock_guard<std::mutex> head(m_headLock);
    if (!m_snapshot)
    {
        std::lock_guard<std::mutex> tail(m_tailLock);
        if (m_head == m_tail)
            m_last.reset();
        // After three pushes the first pop() remembers the third node, so the next two need no
        // tail lock; the fourth looks again.
        m_snapshot = m_last;
    }
    if (!m_snapshot)
        return false;
    item = std::move(m_head->item);
    NodePtr left = m_head;
    m_head = left->next;
    if (left == m_snapshot)
        m_snapshot.reset();
    return true;
}

} // namespace lum::base::logging
