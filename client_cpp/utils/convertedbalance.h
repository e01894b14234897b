#pragma once

#include <cstdint>

namespace Poker::utils
{

// A balance of one currency in minor units of another, at a fixed-point rate (rate / 10^precision):
// rate x balance / 10^precision, truncated toward zero, then moved from the source currency's
// decimals to the target's. Computed in 128 bits and saturated at the 64-bit range; a precision
// above 9 gives 0.
int64_t convertedBalance(int64_t rate, uint32_t precision, int64_t balance, int32_t fromDecimals,
                         int32_t toDecimals);

// The value scaled by 10^exponent (divided, truncated toward zero, for a negative exponent),
// saturated at the 64-bit range.
int64_t scaleByPowerOfTen(__int128 value, int32_t exponent);

} // namespace Poker::utils
