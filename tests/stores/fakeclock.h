#pragma once

#include "lum/base/datetime.h"

#include <atomic>
#include <cstdint>

namespace Poker::cdm::test
{

// A clock that moves only when told to.
class CFakeClock : public lum::base::IClock
{
public:
    // 2026-01-01 00:00:00 UTC.
    static constexpr int64_t kStart = 1767225600LL * 1000000;

    int64_t nowMicroseconds() const override { return m_now.load(); }
    void advanceSeconds(int64_t seconds) { m_now += seconds * 1000000; }
    void advanceMicroseconds(int64_t micros) { m_now += micros; }
    void set(int64_t micros) { m_now = micros; }

private:
    std::atomic<int64_t> m_now{kStart};
};

} // namespace Poker::cdm::test
