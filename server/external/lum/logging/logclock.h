#pragma once

#include "lum/base/cstringutf8.h"

namespace lum::base::logging
{

// The UTC time text ("YYYY-MM-DD HH:MM:SS") used by log records, rolling and
// clean-up of log files. Tests replace the source to move time by hand.
using UtcNowSource = lum::base::CStringUtf8 (*)();

lum::base::CStringUtf8 utcNow();
// nullptr restores the system clock.
void setUtcNowSource(UtcNowSource source);

} // namespace lum::base::logging
