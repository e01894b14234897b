#pragma once

#include "lum/system/crecursivemutex.h"

namespace lum::base::system
{

// Locks a recursive mutex for the life of the guard.
class CMutexGuard
{
public:
    explicit CMutexGuard(CRecursiveMutex& mutex) : m_mutex(mutex) { m_mutex.lock(); }
    // unlock() failing inside this noexcept destructor ends the program.
    ~CMutexGuard() { m_mutex.unlock(); }

    CMutexGuard(const CMutexGuard&) = delete;
    CMutexGuard& operator=(const CMutexGuard&) = delete;

private:
    CRecursiveMutex& m_mutex;
};

} // namespace lum::base::system

namespace lum::base
{

// A copy of a container taken while the mutex is held.
template <typename Container> Container lockedCopy(system::CRecursiveMutex& mutex, const Container& container)
{
    system::CMutexGuard guard(mutex);
    return container;
}

} // namespace lum::base
