/*
 * Converts an amount between currencies in integers only: the 128-bit product is divided by the
 * rate's power of ten, scaled to the target's decimals and clamped to 64 bits at the very end.
 */
#include "utils/convertedbalance.h"

#include <limits>

namespace Poker::utils
{

namespace
{

constexpr int32_t kMaxPrecision = 9;

int64_t saturate(__int128 value)
{
    if (value > std::numeric_limits<int64_t>::max())
        return std::numeric_limits<int64_t>::max();
    if (value < std::numeric_limits<int64_t>::min())
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

} // namespace

int64_t scaleByPowerOfTen(__int128 value, int32_t exponent)
{
    const __int128 limit = std::numeric_limits<int64_t>::max();
    // Dividing step by step truncates just as one division would, and the loop ends early once the
    // value is 0.
    for (; exponent < 0 && value != 0; ++exponent)
        value /= 10;
    for (; exponent > 0 && value != 0; --exponent)
    {
        // Past the 64-bit range already: further factors cannot bring it back.
        if (value > limit || value < -limit)
            break;
        value *= 10;
    }
    return saturate(value);
}

int64_t convertedBalance(int64_t rate, uint32_t precision, int64_t balance, int32_t fromDecimals,
                         int32_t toDecimals)
{
    if (precision > static_cast<uint32_t>(kMaxPrecision))
        return 0;
    __int128 divisor = 1;
    for (uint32_t i = 0; i < precision; ++i)
        divisor *= 10;
    // Two 64-bit factors fit in 128 bits. Rate 1085 with precision 3 and balance 200 gives 217000
    // / 1000 = 217; going from 2 to 4 decimals makes it 21700.
    const __int128 quotient = static_cast<__int128>(rate) * balance / divisor;
    return scaleByPowerOfTen(quotient, toDecimals - fromDecimals);
}

} // namespace Poker::utils
