#pragma once

#include "lum/base/datetime.h"

#include <chrono>

namespace Poker::cdm
{

// Microseconds of a clock that never goes back; for time-outs and idle times.
class CMonotonicClock : public lum::base::IClock
{
public:
    int64_t nowMicroseconds() const override
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

} // namespace Poker::cdm
