/*
 * Ties a smart pointer to a server's own list of references. Pointing a reference somewhere
 * registers it with the new server and takes it off the old one, and both steps run under the
 * mutex shared by all references.
 */
#include "cdm/stores/cserverref.h"

#include "cdm/stores/cservercb.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/system/cmutexguard.h"

#include <cstdlib>

namespace Poker::cdm
{

using lum::base::system::CMutexGuard;

namespace
{
lum::base::logging::CLogger s_serverRefLogger("CDM.ServerRef");
}

lum::base::system::CRecursiveMutex& CServerRef::mutex()
{
    // Built on first use, so references in static objects can lock it too.
    static lum::base::system::CRecursiveMutex s_mutex;
    return s_mutex;
}

CServerRef::CServerRef(std::shared_ptr<CServerCB> server)
{
    CMutexGuard guard(mutex());
    pointTo(std::move(server));
}

CServerRef::CServerRef(const CServerRef& other)
{
    CMutexGuard guard(mutex());
    pointTo(other.m_server);
}

CServerRef& CServerRef::operator=(const CServerRef& other)
{
    CMutexGuard guard(mutex());
    if (this != &other)
        pointTo(other.m_server);
    return *this;
}

CServerRef::~CServerRef()
{
    try
    {
        reset();
    }
    catch (const lum::base::EOSError&)
    {
        LUM_LOG_ERROR(s_serverRefLogger, "CServerRef::~CServerRef(): exception caught!");
    }
    catch (...)
    {
        // An EOSError is logged and swallowed; anything else ends the process, as no exception may
        // leave a destructor.
        std::abort();
    }
}

void CServerRef::pointTo(std::shared_ptr<CServerCB> server)
{
    // The old server is told while m_server still owns it, so it cannot be destroyed inside
    // releaseRef. Callers hold mutex().
    if (m_server != server)
    {
        if (m_server)
            m_server->releaseRef(this);
        m_server = std::move(server);
    }
    if (m_server)
        m_server->addRef(this);
}

std::shared_ptr<CServerCB> CServerRef::server() const
{
    CMutexGuard guard(mutex());
    return m_server;
}

bool CServerRef::empty() const
{
    CMutexGuard guard(mutex());
    return m_server == nullptr;
}

void CServerRef::reset()
{
    CMutexGuard guard(mutex());
    if (m_server)
    {
        // The server may go with the last pointer: release first, drop after.
        std::shared_ptr<CServerCB> server = std::move(m_server);
        server->releaseRef(this);
    }
}

} // namespace Poker::cdm
