#pragma once

#include "serializer/cmessage.h"

#include "lum/system/crecursivemutex.h"

#include <cstddef>
#include <functional>
#include <list>
#include <memory>

// Thread-safe queue of owned messages between a connection's thread and the threads that make
// requests or consume what arrived. Every operation holds the queue's mutex for its whole length.
class CMessageQueue
{
public:
    CMessageQueue();
    CMessageQueue(const CMessageQueue&) = delete;
    CMessageQueue& operator=(const CMessageQueue&) = delete;
    // Deletes every message still queued.
    ~CMessageQueue();

    // Append at the back / insert before all others, taking ownership; null is ignored.
    void push(std::unique_ptr<Poker::CMessage> message);
    void push(Poker::CMessage* message) { push(std::unique_ptr<Poker::CMessage>(message)); }
    void pushFront(std::unique_ptr<Poker::CMessage> message);
    void pushFront(Poker::CMessage* message) { pushFront(std::unique_ptr<Poker::CMessage>(message)); }

    // The first message, still owned by the queue: valid only while no other thread can pop it.
    // Callers that share the queue use pop, popIf or frontCopy instead.
    Poker::CMessage* front() const;
    // An independent copy of the first message, made under the lock; null when empty.
    std::unique_ptr<Poker::CMessage> frontCopy() const;
    // Removes the first message and hands it over; null when empty.
    std::unique_ptr<Poker::CMessage> pop();
    // Removes and hands over the first message when the predicate accepts it (one locked step,
    // so no other thread can take or free it in between); null otherwise.
    std::unique_ptr<Poker::CMessage> popIf(const std::function<bool(const Poker::CMessage&)>& accept);

    bool isEmpty() const;
    std::size_t count() const;

private:
    mutable lum::base::system::CRecursiveMutex m_mutex;
    std::list<std::unique_ptr<Poker::CMessage>> m_messages;
    std::size_t m_count = 0;
};
