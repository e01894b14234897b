#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker::forms
{

// The server's buy-in range for one player at one table, as "SitDownBuyInRangeResponse" brings it,
// with the UTC time ("yyyy-MM-dd HH:mm:ss") at which the client received it.
struct CTableBuyInRange
{
    int64_t minAmount = 0;
    // Negative: no maximum.
    int64_t maxAmount = 0;
    // Seconds the range holds after it was received; 0: no range.
    uint32_t secondsRangeValid = 0;
    lum::base::CStringUtf8 receiveTime;
};

} // namespace Poker::forms
