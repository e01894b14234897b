/*
 * Runs mouse events through a small state machine that decides whether a left-button drag is a
 * swipe. A press starts tracking, moves are measured against the last counted position, and the
 * release finishes or cancels. The progress lives in the gesture object that create() makes, so
 * the recogniser itself holds just its clock. swipeSides() turns the pair of directions gathered
 * on the way into side bits.
 */
#include "scl/private/qtgesturerecognizer.h"

#include <QElapsedTimer>
#include <QLineF>
#include <QMouseEvent>

#include <cstdlib>

namespace Poker::scl
{

namespace
{

constexpr int kStep = 51;
constexpr int kReversal = 7;
constexpr qint64 kPauseMs = 500;

Qt::GestureType g_type = Qt::GestureType(-1);

// Counts from its first call, so 0 is a valid stamp; hence -1 marks that there is no step.
qint64 steadyMs()
{
    static QElapsedTimer timer = []
    {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

void startTracking(QtSwipeGesture* g, const QPoint& pos, qint64 now)
{
    g->m_active = true;
    g->m_horizontal = QSwipeGesture::NoDirection;
    g->m_vertical = QSwipeGesture::NoDirection;
    g->setSwipeAngle(0);
    g->m_startPos = pos;
    g->m_lastPos = pos;
    g->m_stepStart = now;
}

} // namespace

QtGestureRecognizer::QtGestureRecognizer(std::function<qint64()> clock)
    : m_clock(clock ? std::move(clock) : std::function<qint64()>(steadyMs))
{
}

QtGestureRecognizer::~QtGestureRecognizer() = default;

QGesture* QtGestureRecognizer::create(QObject* /*target*/)
{
    return new QtSwipeGesture;
}

QGestureRecognizer::Result QtGestureRecognizer::recognize(QGesture* gesture, QObject* /*watched*/,
                                                          QEvent* event)
{
    auto* g = static_cast<QtSwipeGesture*>(gesture);
    return recognize(g, event, g->state());
}

QGestureRecognizer::Result QtGestureRecognizer::recognize(QtSwipeGesture* g, QEvent* event,
                                                          Qt::GestureState state)
{
    Result result = Ignore;
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton && e->buttons() == Qt::LeftButton)
        {
            result = MayBeGesture;
            // A press while a swipe is still being tracked keeps its start and directions.
            if (state == Qt::GestureFinished || state == Qt::GestureCanceled || !g->m_active)
                startTracking(g, e->screenPos().toPoint(), m_clock());
        }
        else
            result = state == Qt::NoGesture ? Ignore : CancelGesture;
        break;
    }
    case QEvent::MouseMove:
    {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->buttons() != Qt::LeftButton)
        {
            result = g->m_active ? CancelGesture : Ignore;
            break;
        }
        const QPoint pos = e->screenPos().toPoint();
        g->setHotSpot(QPointF(pos));
        const qint64 now = m_clock();
        // The time runs from the last counted step, not from the last move: after a step at 1000,
        // a move at 1500 passes and one at 1501 cancels.
        if (g->m_stepStart >= 0 && now - g->m_stepStart > kPauseMs)
        {
            result = g->m_active ? CancelGesture : Ignore;
            break;
        }
        // Tracking can also begin in mid-drag, for instance on the first move after a cancel with
        // the button still held.
        if (!g->m_active)
            startTracking(g, pos, now);
        const int dx = pos.x() - g->m_lastPos.x();
        const int dy = pos.y() - g->m_lastPos.y();
        // Short moves leave m_lastPos alone and so add up: from x 100, a move to 130 does not
        // count, a further one to 151 does.
        if (std::abs(dx) < kStep && std::abs(dy) < kStep)
        {
            result = state != Qt::NoGesture ? TriggerGesture : MayBeGesture;
            break;
        }
        g->setSwipeAngle(QLineF(QPointF(g->m_startPos), QPointF(pos)).angle());
        g->m_lastPos = pos;
        g->m_stepStart = now;
        result = TriggerGesture;
        // The first counted step with any vertical shift sets the direction, even by 1 px. After
        // Down, a step with dy -6 is tolerated and one with -7 cancels. The horizontal axis below
        // works alike.
        if (g->m_vertical != QSwipeGesture::NoDirection)
        {
            if (std::abs(dy) >= kReversal)
            {
                const auto v = dy > 0 ? QSwipeGesture::Down : QSwipeGesture::Up;
                if (v != g->m_vertical)
                    result = CancelGesture;
                g->m_vertical = v;
            }
        }
        else if (dy != 0)
            g->m_vertical = dy > 0 ? QSwipeGesture::Down : QSwipeGesture::Up;
        if (g->m_horizontal != QSwipeGesture::NoDirection)
        {
            if (std::abs(dx) >= kReversal)
            {
                const auto h = dx > 0 ? QSwipeGesture::Right : QSwipeGesture::Left;
                if (h != g->m_horizontal)
                    result = CancelGesture;
                g->m_horizontal = h;
            }
        }
        else if (dx != 0)
            g->m_horizontal = dx > 0 ? QSwipeGesture::Right : QSwipeGesture::Left;
        break;
    }
    case QEvent::MouseButtonRelease:
        // A release before any step has triggered arrives in NoGesture and cancels.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            result = state == Qt::NoGesture ? CancelGesture : FinishGesture;
        break;
    default:
        break;
    }
    // The directions are left as they are, so the receiver of a finished swipe can read them; the
    // next startTracking() resets them.
    if (g->m_active && (result == FinishGesture || result == CancelGesture))
    {
        g->m_active = false;
        g->m_stepStart = -1;
    }
    return result;
}

Qt::GestureType QtGestureRecognizer::registeredType()
{
    // registerRecognizer() takes ownership of the new object.
    if (g_type == Qt::GestureType(-1))
        g_type = QGestureRecognizer::registerRecognizer(new QtGestureRecognizer);
    return g_type;
}

bool QtGestureRecognizer::isRegistered()
{
    return g_type != Qt::GestureType(-1);
}

bool swipeSides(QSwipeGesture::SwipeDirection horizontal, QSwipeGesture::SwipeDirection vertical,
                int& startSides, int& endSides)
{
    // Left with Up gives endSides 1 + 4 = 5 and startSides 2 + 8 = 10. Both are zeroed first, so
    // they are defined on false too.
    endSides = 0;
    startSides = 0;
    if (horizontal == QSwipeGesture::Left)
        endSides |= 1, startSides |= 2;
    else if (horizontal == QSwipeGesture::Right)
        endSides |= 2, startSides |= 1;
    if (vertical == QSwipeGesture::Up)
        endSides |= 4, startSides |= 8;
    else if (vertical == QSwipeGesture::Down)
        endSides |= 8, startSides |= 4;
    return endSides != 0;
}

} // namespace Poker::scl
