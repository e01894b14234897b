/*
 * Runs a stored callback from a repeating QTimer, which needs a thread with a Qt event loop.
 */
#include "clientcore/notify/itimerdriver.h"

#include <QTimer>

namespace Poker::cc
{

CQtTimerDriver::CQtTimerDriver() : m_timer(std::make_unique<QTimer>())
{
    QObject::connect(m_timer.get(), &QTimer::timeout,
                     [this]
                     {
                         if (m_tick)
                             m_tick();
                     });
}

// Defined here because the header only declares QTimer, and unique_ptr needs the full type to
// delete it.
CQtTimerDriver::~CQtTimerDriver() = default;

void CQtTimerDriver::start(int intervalMs, std::function<void()> tick)
{
    // Replaces the previous callback; starting an active QTimer restarts its interval.
    m_tick = std::move(tick);
    m_timer->setSingleShot(false);
    m_timer->start(intervalMs);
}

void CQtTimerDriver::stop()
{
    m_timer->stop();
}

bool CQtTimerDriver::isActive() const
{
    return m_timer->isActive();
}

std::unique_ptr<ITimerDriver> timerDriverOr(std::unique_ptr<ITimerDriver> driver)
{
    return driver ? std::move(driver) : std::make_unique<CQtTimerDriver>();
}

} // namespace Poker::cc
