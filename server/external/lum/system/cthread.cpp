#include "lum/system/cthread.h"

#include "lum/base/cstringutf8.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/logging/cloggingitem.h"

#include <exception>
#include <typeinfo>

namespace lum::base::system
{

namespace
{
lum::base::logging::CLogger s_logger("System");

CStringUtf8 threadPrefix()
{
    CStringUtf8 text(256);
    text += "Thread ";
    text += CStringUtf8::fromUInt64(lum::base::logging::CLoggingItem::currentThreadNumber());
    text += " stopped by Exception";
    return text;
}
} // namespace

CThread::~CThread()
{
    if (m_started)
    {
        const int rc = pthread_detach(m_handle);
        if (rc != 0)
            lum::base::throwOSError("detach thread", rc); // noexcept: ends the program
    }
}

void CThread::start()
{
    if (m_started)
        throw lum::base::ELogicError("CThread::start: thread already started");
    pthread_attr_t attr;
    int rc = pthread_attr_init(&attr);
    if (rc != 0)
        lum::base::throwOSError("init thread attr", rc);
    rc = pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_JOINABLE);
    if (rc != 0)
    {
        pthread_attr_destroy(&attr);
        lum::base::throwOSError("set thread attr", rc);
    }
    pthread_t handle;
    rc = pthread_create(&handle, &attr, &CThread::threadProc, m_runnable);
    if (rc != 0)
    {
        pthread_attr_destroy(&attr);
        lum::base::throwOSError("start thread", rc);
    }
    m_handle = handle;
    rc = pthread_attr_destroy(&attr);
    if (rc != 0)
    {
        // The thread runs already: keep it joinable through this object.
        m_started = true;
        lum::base::throwOSError("destroy thread attr", rc);
    }
    m_started = true;
}

void CThread::join()
{
    if (!m_started)
        return;
    const int rc = pthread_join(m_handle, nullptr);
    if (rc != 0)
        lum::base::throwOSError("join thread", rc);
    m_started = false;
}

void* CThread::threadProc(void* runnable)
{
    if (runnable == nullptr)
        return nullptr;
    try
    {
        static_cast<IRunnable*>(runnable)->run();
    }
    catch (const std::exception& e)
    {
        try
        {
            if (s_logger.isEnabled(lum::base::logging::LevelError))
            {
                CStringUtf8 text = threadPrefix();
                text += " Exception ";
                text += typeid(e).name();
                text += " caught. Message: ";
                text += e.what();
                s_logger.log(lum::base::logging::LevelError, text);
            }
        }
        catch (...)
        {
        }
    }
    catch (...)
    {
        try
        {
            if (s_logger.isEnabled(lum::base::logging::LevelError))
            {
                CStringUtf8 text = threadPrefix();
                text += " Unknown exception caught.";
                s_logger.log(lum::base::logging::LevelError, text);
            }
        }
        catch (...)
        {
        }
    }
    return nullptr;
}

} // namespace lum::base::system
