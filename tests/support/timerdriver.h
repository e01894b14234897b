#pragma once
// Timers fired by the test: a cc::ITimerDriver whose tick runs when the test says so, and the
// firing of a control's scl::CTimersHolder timer by its id.

#include "clientcore/notify/itimerdriver.h"

#include <functional>
#include <unordered_set>

namespace Poker::scl
{
class CTimersHolder;
}

namespace Poker::testsupport
{

class CManualTimerDriver : public cc::ITimerDriver
{
public:
    void start(int intervalMs, std::function<void()> tick) override;
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    // Runs the tick once while the timer runs; false when it does not.
    bool fire();
    int intervalMs() const { return m_intervalMs; }
    int starts() const { return m_starts; }

private:
    std::function<void()> m_tick;
    int m_intervalMs = 0;
    int m_starts = 0;
    bool m_active = false;
};

// While it lives, timers of these ids start stopped and run only through fireTimer: a test
// that checks what happens within a pause does not race the real interval.
class CHeldTimers
{
public:
    explicit CHeldTimers(std::unordered_set<int> ids);
    ~CHeldTimers();
    CHeldTimers(const CHeldTimers&) = delete;
    CHeldTimers& operator=(const CHeldTimers&) = delete;
};

// Fires the holder's timer of that id as its interval would; false when it has none.
bool fireTimer(scl::CTimersHolder& holder, int id);

} // namespace Poker::testsupport
