#include "scl/base/scltimer.h"

#include "scl/base/qtcustomtimer.h"

#include <vector>

namespace Poker::scl
{

namespace
{
// The timers whose firing runs on this thread, innermost last, and whether each has been destroyed
// since it fired (its handler may kill it, or set a new timer of its id in its place).
struct CFiring
{
    const CTimer* timer;
    bool destroyed;
};
thread_local std::vector<CFiring> t_firing;

std::unordered_set<int>& heldTimerIds()
{
    static std::unordered_set<int> ids;
    return ids;
}
} // namespace

CTimer::CTimer(ITimerEvents* listener, int id) : m_id(id), m_listener(listener) {}

CTimer::~CTimer()
{
    kill();
    for (CFiring& firing : t_firing)
        if (firing.timer == this)
            firing.destroyed = true;
}

bool CTimer::destroyedWhileFiring(const CTimer* timer)
{
    for (auto it = t_firing.rbegin(); it != t_firing.rend(); ++it)
        if (it->timer == timer)
            return it->destroyed;
    return false;
}

void CTimer::start(int intervalMs, bool repeat)
{
    m_restarting = true;
    kill();
    m_restarting = false;
    m_repeat = repeat;
    auto* t = new QtCustomTimer(this);
    m_qtTimer = t;
    t->setSingleShot(!repeat);
    t->start(intervalMs);
}

void CTimer::kill()
{
    QtCustomTimer* t = m_qtTimer.data();
    if (!t)
        return;
    m_qtTimer = nullptr;
    t->destroy();
}

void CTimer::pause()
{
    if (m_qtTimer && m_qtTimer->isActive())
        m_qtTimer->stop();
}

void CTimer::resume()
{
    if (m_qtTimer && !m_qtTimer->isActive())
        m_qtTimer->start(m_qtTimer->interval());
}

void CTimer::fire()
{
    if (!m_listener)
        return;
    // The listener may delete this timer: nothing of it is touched after the call.
    t_firing.push_back({this, false});
    m_listener->onTimerFired(this);
    t_firing.pop_back();
}

void CTimer::notifyDestroyed()
{
    if (m_listener)
        m_listener->onTimerDestroyed(this);
}

CTimersHolder::~CTimersHolder()
{
    killAllTimers();
}

CTimer* CTimersHolder::setTimer(int id, int intervalMs, bool repeat)
{
    killTimer(id);
    // A listener that ignores the end report leaves the old timer behind: free it here.
    auto old = m_timers.find(id);
    if (old != m_timers.end())
    {
        CTimer* t = old->second;
        m_timers.erase(old);
        delete t;
    }
    auto* timer = new CTimer(this, id);
    m_timers[id] = timer;
    timer->start(intervalMs, repeat);
    if (heldTimerIds().count(id) != 0)
        timer->pause();
    return timer;
}

void CTimersHolder::setHeldTimerIds(std::unordered_set<int> ids)
{
    heldTimerIds() = std::move(ids);
}

void CTimersHolder::killTimer(int id)
{
    if (CTimer* t = findTimer(id))
        t->kill();
}

CTimer* CTimersHolder::findTimer(int id) const
{
    auto it = m_timers.find(id);
    return it == m_timers.end() ? nullptr : it->second;
}

void CTimersHolder::killAllTimers()
{
    std::vector<CTimer*> timers;
    timers.reserve(m_timers.size());
    for (const auto& e : m_timers)
        timers.push_back(e.second);
    m_timers.clear();
    for (CTimer* t : timers)
        delete t;
}

void CTimersHolder::pauseTimers()
{
    const auto copy = m_timers;
    for (const auto& e : copy)
        e.second->pause();
}

void CTimersHolder::resumeTimers()
{
    const auto copy = m_timers;
    for (const auto& e : copy)
        e.second->resume();
}

void CTimersHolder::onTimerFired(CTimer* timer)
{
    // The owner's handler, which calls this last, may have killed the timer (freed) already.
    if (CTimer::destroyedWhileFiring(timer))
        return;
    if (!timer->isRepeating() && findTimer(timer->id()) == timer)
        timer->kill();
}

void CTimersHolder::onTimerDestroyed(CTimer* timer)
{
    auto it = m_timers.find(timer->id());
    // A free-standing timer that reports here under a held id is not ours to free, and
    // a timer that is being restarted lives on with its new Qt timer.
    if (it == m_timers.end() || it->second != timer || timer->isRestarting())
        return;
    m_timers.erase(it);
    delete timer;
}

} // namespace Poker::scl
