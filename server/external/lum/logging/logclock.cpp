#include "lum/logging/logclock.h"

#include "lum/base/datetime.h"

#include <atomic>

namespace lum::base::logging
{

namespace
{
std::atomic<UtcNowSource> s_source{nullptr};
}

lum::base::CStringUtf8 utcNow()
{
    const UtcNowSource source = s_source.load(std::memory_order_acquire);
    return source != nullptr ? source() : lum::base::utcNowString();
}

void setUtcNowSource(UtcNowSource source)
{
    s_source.store(source, std::memory_order_release);
}

} // namespace lum::base::logging
