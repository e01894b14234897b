#pragma once

#include "lum/logging/clogger.h"

namespace lum::base::config
{

// The "Lum.Config" logger of the configuration and initialisation services.
lum::base::logging::CLogger& configLogger();

} // namespace lum::base::config
