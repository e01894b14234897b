#pragma once

#include "lum/base/cstringutf8.h"

namespace lum::base::logging
{

// A record reaches an appender when its level is at least the appender's level.
enum LogLevel : int
{
    LevelDebug = 0,
    LevelInfo = 1,
    LevelWarn = 2,
    LevelError = 3,
    LevelFatal = 4,
    LevelNone = 5, // a threshold only: lets nothing through
};

// "debug" .. "none"; ELoggingException "Unknown logging level name: '<text>'" otherwise.
int levelFromName(const lum::base::CStringUtf8& name);
// The configuration name of a level 0..5.
const char* levelName(int level);
// The five-character tag of a level 0..5 in a record.
const char* levelTag(int level);

} // namespace lum::base::logging
