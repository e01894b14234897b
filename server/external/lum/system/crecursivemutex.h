#pragma once

#include "lum/base/nocopy.h"

#include <pthread.h>

namespace lum::base::system
{

// A POSIX mutex of the recursive type: the holder may lock it again and it is
// released after as many unlocks as locks.
class CRecursiveMutex : private lum::base::NoCopy
{
public:
    CRecursiveMutex();
    ~CRecursiveMutex();

    void lock();
    void unlock();
    // Takes the mutex when it is free or held by this thread; never waits.
    bool tryLock();

private:
    pthread_mutex_t m_mutex;
};

} // namespace lum::base::system
