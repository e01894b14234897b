#pragma once

#include "lum/logging/cloggingitem.h"

#include <memory>
#include <mutex>

namespace lum::base::logging
{

namespace CLoggingQueueData
{
struct node
{
    CLoggingItemPtr item;
    std::shared_ptr<node> next;
};
} // namespace CLoggingQueueData

// FIFO of records: any number of producers, one consumer. Producers take the
// tail lock only; the consumer takes the tail lock once per run of records.
class CLoggingQueue
{
public:
    CLoggingQueue();
    ~CLoggingQueue();
    CLoggingQueue(const CLoggingQueue&) = delete;
    CLoggingQueue& operator=(const CLoggingQueue&) = delete;

    void push(CLoggingItemPtr item);
    bool pop(CLoggingItemPtr& item);

private:
    using NodePtr = std::shared_ptr<CLoggingQueueData::node>;

    std::mutex m_headLock;
    std::mutex m_tailLock;
    NodePtr m_head;
    NodePtr m_tail;
    NodePtr m_last;
    NodePtr m_snapshot;
};

} // namespace lum::base::logging
