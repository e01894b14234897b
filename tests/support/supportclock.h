#pragma once
// The one test clock: turns count in microseconds, pauses in seconds, and the UTC "now" the
// date-time texts are measured against. It moves only when told to.

#include "lum/base/cstringutf8.h"
#include "lum/base/datetime.h"

#include <atomic>
#include <cstdint>

namespace Poker::testsupport
{

class CSupportClock : public lum::base::IClock
{
public:
    // 2026-01-01 00:00:00 UTC.
    static constexpr int64_t kStart = 1767225600LL * 1000000;

    int64_t nowMicroseconds() const override { return m_now.load(); }
    void advanceMicroseconds(int64_t micros) { m_now += micros; }
    void advanceMilliseconds(int64_t millis) { m_now += millis * 1000; }
    void advanceSeconds(int64_t seconds) { m_now += seconds * 1000000; }
    void set(int64_t micros) { m_now = micros; }
    // A UTC date-time text "yyyy-MM-dd HH:mm:ss"; false (clock unchanged) when it is none.
    bool setUtc(const lum::base::CStringUtf8& text);
    // The clock's second as such a text.
    lum::base::CStringUtf8 utcText() const { return lum::base::utcNowAsString(*this); }

private:
    std::atomic<int64_t> m_now{kStart};
};

} // namespace Poker::testsupport
