#pragma once

// Arithmetic of the prize and pool rules: products of counts and amounts that stay
// inside the 64-bit range (saturating instead of overflowing), and conversions of
// floating results to integers that never leave the target range.

#include <cmath>
#include <cstdint>
#include <limits>

namespace Poker::prizemath
{

inline long long clampToInt64(__int128 value)
{
    if (value > std::numeric_limits<long long>::max())
    {
        return std::numeric_limits<long long>::max();
    }
    if (value < std::numeric_limits<long long>::min())
    {
        return std::numeric_limits<long long>::min();
    }
    return static_cast<long long>(value);
}

inline long long mul(long long a, long long b)
{
    return clampToInt64(static_cast<__int128>(a) * b);
}

inline long long add(long long a, long long b)
{
    return clampToInt64(static_cast<__int128>(a) + b);
}

inline long long sub(long long a, long long b)
{
    return clampToInt64(static_cast<__int128>(a) - b);
}

// Truncated toward zero; NaN gives 0, values beyond the range saturate.
inline long long truncToInt64(double value)
{
    if (std::isnan(value))
    {
        return 0;
    }
    if (value >= 9223372036854775808.0)
    {
        return std::numeric_limits<long long>::max();
    }
    if (value < -9223372036854775808.0)
    {
        return std::numeric_limits<long long>::min();
    }
    return static_cast<long long>(value);
}

// An already whole value as an unsigned 32-bit count: NaN and negatives give 0, larger
// values 0xFFFFFFFF.
inline uint32_t toUInt32Count(double value)
{
    if (!(value > 0.0))
    {
        return 0;
    }
    if (value >= 4294967295.0)
    {
        return 0xFFFFFFFFu;
    }
    return static_cast<uint32_t>(value);
}

// a - b - c - d for counts, never below 0.
inline uint32_t countLess(uint64_t total, uint64_t a, uint64_t b, uint64_t c = 0)
{
    const uint64_t deducted = a + b + c;
    return total > deducted ? static_cast<uint32_t>(total - deducted) : 0;
}

} // namespace Poker::prizemath
