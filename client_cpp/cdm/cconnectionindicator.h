#pragma once

#include "lum/base/datetime.h"
#include "lum/system/crecursivemutex.h"

#include <cstdint>
#include <deque>

namespace Poker
{
class CMessage;
}

namespace Poker::cdm
{

// How quickly the servers answer and how often connections drop, as a quality level from
// 0 (best) to 4. Fed by the connections and the "ConnectionClosed" handlers on the
// data-model thread; read by the windows on the GUI thread.
class CConnectionIndicator
{
public:
    static constexpr int64_t kWindowMicros = 300LL * 1000000;
    static constexpr uint32_t kNoMeasureMs = 1000000;

    explicit CConnectionIndicator(const lum::base::IClock& clock = lum::base::systemClock());
    CConnectionIndicator(const CConnectionIndicator&) = delete;
    CConnectionIndicator& operator=(const CConnectionIndicator&) = delete;

    void onMessageSent(const Poker::CMessage& message);
    void onMessageReceived(const Poker::CMessage& message);
    void onDisconnected();

    uint32_t qualityLevel() const;
    uint32_t averageRoundTripMs() const;
    uint32_t recentDisconnects() const;
    bool isUnstable() const;

    static bool isTrackedType(int typeId);

private:
    struct CRoundTrip
    {
        int64_t sentAt;
        double roundTrip; // seconds; -1 while unanswered
        uint32_t messageId;
    };

    const lum::base::IClock& m_clock;
    mutable lum::base::system::CRecursiveMutex m_mutex;
    std::deque<int64_t> m_disconnects;
    std::deque<CRoundTrip> m_roundTrips;
    bool m_noReply = true;
};

} // namespace Poker::cdm
