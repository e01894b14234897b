#include "lum/logging/logclock.h"

#include <atomic>

namespace lum::base::logging
{

namespace
{
std::atomic<const lum::base::IClock*> s_clock{nullptr};
}

const lum::base::IClock& clock()
{
    const lum::base::IClock* injected = s_clock.load(std::memory_order_acquire);
    return injected != nullptr ? *injected : lum::base::systemClock();
}

void setClock(const lum::base::IClock* clock)
{
    s_clock.store(clock, std::memory_order_release);
}

lum::base::CStringUtf8 utcNow()
{
    return lum::base::utcNowString(clock());
}

} // namespace lum::base::logging
