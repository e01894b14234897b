/*
 * Hands out buffers of one fixed size from a free list and allocates a new one when the list is
 * empty. The list and both counters are guarded by one mutex.
 */
#include "lum/Net/cbigbufferspool.h"

#include "lum/system/cmutexguard.h"

#include <cstring>

namespace lum::base::net
{

using lum::base::system::CMutexGuard;

CBigBuffersPool::CBigBuffersPool()
    : lum::base::config::IInitializable(lum::base::CStringUtf8("CBigBuffersPool")), m_freeHead(nullptr),
      m_allocated(0), m_inUse(0)
{
}

CBigBuffersPool::~CBigBuffersPool()
{
    freeAll();
}

CBigBuffersPool& CBigBuffersPool::instance()
{
    static CBigBuffersPool pool;
    return pool;
}

char* CBigBuffersPool::nextOf(char* buffer)
{
    char* next = nullptr;
    std::memcpy(&next, buffer, sizeof(next));
    return next;
}

// Overwrites the first bytes of the buffer, so its content is lost once it is returned.
void CBigBuffersPool::setNext(char* buffer, char* next)
{
    std::memcpy(buffer, &next, sizeof(next));
}

char* CBigBuffersPool::takeBuffer()
{
    CMutexGuard guard(m_mutex);
    if (m_freeHead == nullptr)
    {
        // Allocated before anything is changed, so a failing new leaves the list and counters as
        // they were.
        char* buffer = new char[bufferSize];
        setNext(buffer, nullptr);
        m_freeHead = buffer;
        ++m_allocated;
    }
    char* buffer = m_freeHead;
    m_freeHead = nextOf(buffer);
    ++m_inUse;
    return buffer;
}

void CBigBuffersPool::returnBuffer(char* buffer)
{
    CMutexGuard guard(m_mutex);
    setNext(buffer, m_freeHead);
    // The buffer returned last is the next one handed out.
    m_freeHead = buffer;
    --m_inUse;
}

void CBigBuffersPool::freeAll()
{
    CMutexGuard guard(m_mutex);
    while (m_freeHead != nullptr)
    {
        char* buffer = m_freeHead;
        m_freeHead = nextOf(buffer);
        delete[] buffer;
    }
    m_allocated = 0;
}

void CBigBuffersPool::statistics(size_t& allocated, size_t& inUse)
{
    CMutexGuard guard(m_mutex);
    allocated = m_allocated;
    inUse = m_inUse;
}

void CBigBuffersPool::initialize()
{
    // takeBuffer and returnBuffer lock the same mutex again, which works because it is recursive.
    CMutexGuard guard(m_mutex);
    char* taken[preallocatedCount];
    size_t count = 0;
    try
    {
        // The buffers are held together before being returned; returning them one at a time would
        // hand out the same buffer again. Those already free count towards the 32.
        for (; count < preallocatedCount; ++count)
            taken[count] = takeBuffer();
    }
    catch (...)
    {
        for (size_t i = 0; i < count; ++i)
            returnBuffer(taken[i]);
        throw;
    }
    for (size_t i = 0; i < count; ++i)
        returnBuffer(taken[i]);
}

void CBigBuffersPool::shutdown()
{
    freeAll();
}

} // namespace lum::base::net
