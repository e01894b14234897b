#include "lum/config/csystemeventhandler.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace lum::base::config
{

namespace
{
lum::base::logging::CLogger s_logger("Lum.Config.Init");
std::atomic<int> s_writeEnd{-1};
} // namespace

CSystemEventHandler::CSystemEventHandler() : IInitializable("SystemEventHandler") {}

CSystemEventHandler& CSystemEventHandler::instance()
{
    // Kept alive at exit: its thread may still be waiting for a signal.
    static CSystemEventHandler* handler = new CSystemEventHandler();
    return *handler;
}

void CSystemEventHandler::setListener(ISystemEventListener* listener)
{
    std::lock_guard<std::recursive_mutex> guard(m_listenerCall);
    m_listener.store(listener);
}

void CSystemEventHandler::onSignal(int signal)
{
    const int savedErrno = errno;
    const int fd = s_writeEnd.load();
    if (fd >= 0)
    {
        const unsigned char byte = static_cast<unsigned char>(signal);
        ssize_t ignored = ::write(fd, &byte, 1);
        (void)ignored;
    }
    errno = savedErrno;
}

void CSystemEventHandler::initialize()
{
    if (m_pipe[0] < 0)
    {
        if (pipe2(m_pipe, O_CLOEXEC) != 0)
            lum::base::throwOSError("create signal pipe", lum::base::lastErrorCode());
        s_writeEnd.store(m_pipe[1]);
        m_thread.setRunnable(this);
        m_thread.start();
    }
    for (int signal : {SIGTERM, SIGINT, SIGQUIT, SIGHUP})
        std::signal(signal, &CSystemEventHandler::onSignal);
}

void CSystemEventHandler::run()
{
    for (;;)
    {
        unsigned char byte = 0;
        const ssize_t got = ::read(m_pipe[0], &byte, 1);
        if (got == 1)
            handleSignal(byte);
        else if (got == 0 || (got < 0 && errno != EINTR))
            return;
    }
}

void CSystemEventHandler::handleSignal(int signal)
{
    const char* text = nullptr;
    bool stop = true;
    switch (signal)
    {
    case SIGHUP:
        text = "SIGHUP received";
        stop = false;
        break;
    case SIGINT:
        text = "SIGINT received";
        break;
    case SIGQUIT:
        text = "SIGQUIT received";
        break;
    case SIGTERM:
        text = "SIGTERM received";
        break;
    default:
        return;
    }
    {
        std::lock_guard<std::recursive_mutex> guard(m_listenerCall);
        if (ISystemEventListener* listener = m_listener.load())
        {
            if (stop)
                listener->onStopSignal(text);
            else
                listener->onHangupSignal(text);
        }
    }
    LUM_LOG_INFO(s_logger, text);
    std::fprintf(stdout, "%s\n", text);
    std::fflush(stdout);
}

} // namespace lum::base::config
