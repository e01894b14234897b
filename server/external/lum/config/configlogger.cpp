#include "lum/config/configlogger.h"

namespace lum::base::config
{

namespace
{
lum::base::logging::CLogger s_configLogger("Lum.Config");
}

lum::base::logging::CLogger& configLogger()
{
    return s_configLogger;
}

} // namespace lum::base::config
