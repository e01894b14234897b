#include "lum/logging/loglevel.h"

#include "lum/logging/eloggingexception.h"

#include <cstring>

namespace lum::base::logging
{

namespace
{
const char* const s_names[] = {"debug", "info", "warn", "error", "fatal", "none"};
const char* const s_tags[] = {"DEBUG", "INFO ", "WARN ", "ERROR", "FATAL", "NONE "};
} // namespace

int levelFromName(const lum::base::CStringUtf8& name)
{
    for (int level = LevelDebug; level <= LevelNone; ++level)
    {
        if (std::strcmp(name.c_str(), s_names[level]) == 0)
            return level;
    }
    lum::base::CStringUtf8 message("Unknown logging level name: '");
    message += name;
    message += "'";
    throw ELoggingException(message);
}

const char* levelName(int level)
{
    return level >= LevelDebug && level <= LevelNone ? s_names[level] : "none";
}

const char* levelTag(int level)
{
    return level >= LevelDebug && level <= LevelNone ? s_tags[level] : "NONE ";
}

} // namespace lum::base::logging
