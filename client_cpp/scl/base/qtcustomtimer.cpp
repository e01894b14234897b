/*
 * Relays timeouts to a CTimer until ended, by destroy() or by the destructor, and reports that end
 * to it once.
 */
#include "scl/base/qtcustomtimer.h"

#include "scl/base/scltimer.h"

namespace Poker::scl
{

QtCustomTimer::QtCustomTimer(CTimer* timer) : QTimer(nullptr), m_timer(timer)
{
    connect(this, &QTimer::timeout, this, &QtCustomTimer::onFired);
}

QtCustomTimer::~QtCustomTimer()
{
    if (!m_destroyCalled)
        end();
}

void QtCustomTimer::onFired()
{
    if (!m_ended && m_timer)
        m_timer->fire();
}

void QtCustomTimer::end()
{
    m_ended = true;
    stop();
    disconnect(this, nullptr, this, nullptr);
    CTimer* timer = m_timer;
    // Cleared before the notification, so a call coming back from the CTimer finds no target left
    // here.
    m_timer = nullptr;
    if (timer)
        timer->notifyDestroyed();
}

void QtCustomTimer::destroy()
{
    if (m_destroyCalled)
        return;
    m_destroyCalled = true;
    end();
    deleteLater();
}

} // namespace Poker::scl
