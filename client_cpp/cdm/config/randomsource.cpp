#include "cdm/config/randomsource.h"

#include <cstdlib>

namespace Poker::cdm
{

namespace
{

class CCLibraryRandomSource : public IRandomSource
{
public:
    int32_t next() override
    {
        // RAND_MAX is 2147483647 on the platforms we build for; scale otherwise.
        const long long n = std::rand();
        if (RAND_MAX == kMaxValue)
        {
            return static_cast<int32_t>(n);
        }
        return static_cast<int32_t>(n * static_cast<long long>(kMaxValue) / RAND_MAX);
    }
};

} // namespace

IRandomSource& cLibraryRandomSource()
{
    static CCLibraryRandomSource source;
    return source;
}

double randomInRange(double min, double max, IRandomSource& source)
{
    if (min >= max)
    {
        return max;
    }
    int32_t n = source.next();
    // A source that strays outside its range must not move the result outside [min, max].
    if (n < 0)
    {
        n = 0;
    }
    return min + (max - min) * static_cast<double>(n) / static_cast<double>(IRandomSource::kMaxValue);
}

double randomInRange(double min, double max)
{
    return randomInRange(min, max, cLibraryRandomSource());
}

} // namespace Poker::cdm
