#include "lum/system/crecursivemutex.h"

#include "lum/base/eexception.h"

#include <cerrno>

namespace lum::base::system
{

CRecursiveMutex::CRecursiveMutex()
{
    pthread_mutexattr_t attr;
    int rc = pthread_mutexattr_init(&attr);
    if (rc != 0)
        lum::base::throwOSError("create mutex attrinit", rc);
    rc = pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    if (rc != 0)
    {
        pthread_mutexattr_destroy(&attr);
        lum::base::throwOSError("create mutex setattr", rc);
    }
    rc = pthread_mutex_init(&m_mutex, &attr);
    pthread_mutexattr_destroy(&attr);
    if (rc != 0)
        lum::base::throwOSError("create mutex init", rc);
}

// Destructors are noexcept: a failure here ends the program.
CRecursiveMutex::~CRecursiveMutex()
{
    const int rc = pthread_mutex_destroy(&m_mutex);
    if (rc != 0)
        lum::base::throwOSError("destroy mutex", rc);
}

void CRecursiveMutex::lock()
{
    const int rc = pthread_mutex_lock(&m_mutex);
    if (rc != 0)
        lum::base::throwOSError("lock mutex", rc);
}

bool CRecursiveMutex::tryLock()
{
    const int rc = pthread_mutex_trylock(&m_mutex);
    if (rc == EBUSY)
        return false;
    if (rc != 0)
        lum::base::throwOSError("lock mutex", rc);
    return true;
}

void CRecursiveMutex::unlock()
{
    const int rc = pthread_mutex_unlock(&m_mutex);
    if (rc != 0)
        lum::base::throwOSError("unlock mutex", rc);
}

} // namespace lum::base::system
