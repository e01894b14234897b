#include "lum/config/csocketinitializer.h"

#include <csignal>

namespace lum::base::config
{

void CSocketInitializer::initialize()
{
    std::signal(SIGPIPE, SIG_IGN);
    m_initialized = true;
}

} // namespace lum::base::config
