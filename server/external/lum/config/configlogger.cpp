#include "lum/config/configlogger.h"

namespace lum::base::config
{

namespace
{
lum::base::logging::CLogger s_logger("Lum.Config");
}

lum::base::logging::CLogger& configLogger()
{
    return s_logger;
}

} // namespace lum::base::config
