#include "lum/Net/csocketinitializer.h"

#include <csignal>

namespace lum::base::net
{

CSocketInitializer::CSocketInitializer(const lum::base::CStringUtf8& name)
    : lum::base::config::IInitializable(name), m_initialized(false)
{
}

void CSocketInitializer::initialize()
{
    std::signal(SIGPIPE, SIG_IGN);
    m_initialized = true;
}

void CSocketInitializer::shutdown()
{
    // SIGPIPE stays ignored: sockets closed later must not end the process either.
    m_initialized = false;
}

} // namespace lum::base::net
