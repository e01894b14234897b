/*
 * Makes game-state tests repeatable: ready seats come from one call, and a scope object hands a
 * fixed clock to the code that stamps received states, then withdraws it when the scope ends.
 */
#pragma once

#include "gamestate/cclientgamestatebase.h"

#include "lum/base/datetime.h"

#include <cstdint>
#include <string>

namespace Poker::test
{

inline std::string str(const lum::base::CStringUtf8& text)
{
    return text.c_str();
}

// A seat with a player, sent in full.
inline CClientSeat playerSeat(uint32_t playerId, long long cash, uint32_t flags = 0)
{
    CClientSeat seat;
    seat.m_playerId = playerId;
    seat.m_cash = cash;
    seat.m_stateFlags = flags | CBaseSeat::kChanged;
    return seat;
}

class CFixedClock : public lum::base::IClock
{
public:
    explicit CFixedClock(int64_t seconds) : m_micros(seconds * 1000000) {}
    int64_t nowMicroseconds() const override { return m_micros; }

private:
    int64_t m_micros;
};

// Installs a clock for the received-time stamps while in scope.
class CReceivedTimeClockScope
{
public:
    // The clock goes in by address, so it must outlive this scope.
    explicit CReceivedTimeClockScope(const lum::base::IClock& clock)
    {
        CClientGameStateBase::setReceivedTimeClock(&clock);
    }
    // Resets to null, not to an earlier clock, so an inner scope also ends the outer one's clock.
    ~CReceivedTimeClockScope() { CClientGameStateBase::setReceivedTimeClock(nullptr); }
    CReceivedTimeClockScope(const CReceivedTimeClockScope&) = delete;
    CReceivedTimeClockScope& operator=(const CReceivedTimeClockScope&) = delete;
};

} // namespace Poker::test
