#include "lum/logging/logclock.h"

#include <atomic>
#include <cstdio>
#include <ctime>

namespace lum::base::logging
{

namespace
{
std::atomic<UtcNowSource> s_source{nullptr};

lum::base::CStringUtf8 systemUtcNow()
{
    const time_t now = std::time(nullptr);
    struct tm broken;
    if (gmtime_r(&now, &broken) == nullptr)
        return lum::base::CStringUtf8("0000-00-00 00:00:00");
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", broken.tm_year + 1900,
                  broken.tm_mon + 1, broken.tm_mday, broken.tm_hour, broken.tm_min, broken.tm_sec);
    return lum::base::CStringUtf8(text);
}
} // namespace

lum::base::CStringUtf8 utcNow()
{
    const UtcNowSource source = s_source.load(std::memory_order_acquire);
    return source != nullptr ? source() : systemUtcNow();
}

void setUtcNowSource(UtcNowSource source)
{
    s_source.store(source, std::memory_order_release);
}

} // namespace lum::base::logging
