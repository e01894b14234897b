#pragma once

#include <cstdint>

namespace Poker::cdm
{

// A source of chance: whole numbers spread evenly over 0..maxValue(). Production
// code uses the C library's generator (seeded by the data-model thread); tests
// install a source that returns chosen values.
class IRandomSource
{
public:
    static constexpr int32_t kMaxValue = 2147483647;

    virtual ~IRandomSource() = default;
    // A number from 0 to kMaxValue, both included.
    virtual int32_t next() = 0;
};

// The process-wide source over the C library's rand().
IRandomSource& cLibraryRandomSource();

// min + (max - min) * n / kMaxValue with n drawn from the source; max itself when
// min >= max (no draw then).
double randomInRange(double min, double max, IRandomSource& source);
// The same over the C library source.
double randomInRange(double min, double max);

} // namespace Poker::cdm
