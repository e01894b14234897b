#include "timerdriver.h"

#include "scl/base/qtcustomtimer.h"
#include "scl/base/scltimer.h"

namespace Poker::testsupport
{

void CManualTimerDriver::start(int intervalMs, std::function<void()> tick)
{
    m_tick = std::move(tick);
    m_intervalMs = intervalMs;
    m_active = true;
    ++m_starts;
}

bool CManualTimerDriver::fire()
{
    if (!m_active || !m_tick)
        return false;
    // The tick may stop or restart the timer: run a copy.
    const auto tick = m_tick;
    tick();
    return true;
}

CHeldTimers::CHeldTimers(std::unordered_set<int> ids)
{
    scl::CTimersHolder::setHeldTimerIds(std::move(ids));
}

CHeldTimers::~CHeldTimers()
{
    scl::CTimersHolder::setHeldTimerIds({});
}

bool fireTimer(scl::CTimersHolder& holder, int id)
{
    scl::CTimer* timer = holder.findTimer(id);
    if (timer == nullptr)
        return false;
    // As the Qt timer does: a one-shot timer ends after it fired.
    timer->fire();
    return true;
}

} // namespace Poker::testsupport
