#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/base/datetime.h"

namespace lum::base::logging
{

// The clock behind log record times, rolling and clean-up of log files.
// Tests put their own clock in to move time by hand.
const lum::base::IClock& clock();
// nullptr restores the system clock; the clock must outlive its use.
void setClock(const lum::base::IClock* clock);

// The current UTC time text ("YYYY-MM-DD HH:MM:SS") of that clock.
lum::base::CStringUtf8 utcNow();

} // namespace lum::base::logging
