#pragma once

#include <QPointer>

#include <unordered_map>
#include <unordered_set>

namespace Poker::scl
{

class CTimer;
class QtCustomTimer;

// Listener of timers.
class ITimerEvents
{
public:
    // The interval elapsed.
    virtual void onTimerFired(CTimer* timer) = 0;
    // The timer's Qt timer has ended; it fires no more.
    virtual void onTimerDestroyed(CTimer* timer) = 0;
    virtual ~ITimerEvents() = default;
};

// One timer: an id, a Qt timer that fires it, and a listener (not owned).
class CTimer
{
public:
    CTimer(ITimerEvents* listener, int id);
    ~CTimer();
    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;

    int id() const { return m_id; }
    bool isRepeating() const { return m_repeat; }
    // Ends a running Qt timer first, then starts a new one.
    void start(int intervalMs, bool repeat);
    // Ends the Qt timer, which reports onTimerDestroyed. The listener may delete this
    // timer from that report, so nothing is touched afterwards.
    void kill();
    bool isActive() const { return !m_qtTimer.isNull(); }
    void pause();
    void resume();
    // Called by the Qt timer.
    void fire();
    // Whether the timer, while its firing runs, has been destroyed (then it must not be touched);
    // false outside its firing.
    static bool destroyedWhileFiring(const CTimer* timer);
    void notifyDestroyed();
    // True while start() ends the previous Qt timer.
    bool isRestarting() const { return m_restarting; }
    // The running Qt timer, or null.
    QtCustomTimer* qtTimer() const { return m_qtTimer.data(); }

private:
    int m_id;
    QPointer<QtCustomTimer> m_qtTimer;
    bool m_repeat = false;
    bool m_restarting = false;
    ITimerEvents* m_listener;
};

// The timers of one owner, by id; it owns them.
class CTimersHolder : public ITimerEvents
{
public:
    CTimersHolder() = default;
    ~CTimersHolder() override;
    CTimersHolder(const CTimersHolder&) = delete;
    CTimersHolder& operator=(const CTimersHolder&) = delete;

    void onTimerFired(CTimer* timer) override;
    void onTimerDestroyed(CTimer* timer) override;

    CTimer* setTimer(int id, int intervalMs, bool repeat);
    void killTimer(int id);
    CTimer* findTimer(int id) const;
    void killAllTimers();
    void pauseTimers();
    void resumeTimers();
    size_t timerCount() const { return m_timers.size(); }
    // Timers of these ids start stopped in every holder and run only when fired by hand (tests
    // that drive a pause themselves); empty by default.
    static void setHeldTimerIds(std::unordered_set<int> ids);

private:
    std::unordered_map<int, CTimer*> m_timers;
};

} // namespace Poker::scl
