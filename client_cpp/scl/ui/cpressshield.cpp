/*
 * Lays an empty widget over a panel's place to take the mouse and wheel events there. cover makes
 * the shield a child of the panel's parent, and the shield follows the panel through an event
 * filter. A hide, or the longest-time timer, leads to panelHidden, which starts the last wait
 * before the shield deletes itself. of searches the parent's children, so no separate list of
 * shields is kept.
 */
#include "scl/ui/cpressshield.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

namespace Poker::scl
{

namespace
{
CPressShield::STiming g_timing;
} // namespace

CPressShield::STiming CPressShield::setTiming(const STiming& timing)
{
    const STiming previous = g_timing;
    g_timing = timing;
    return previous;
}

CPressShield::CPressShield(QWidget* panel, const QRect& place)
    : QWidget(panel->parentWidget()), m_panel(panel)
{
    setObjectName(QStringLiteral("press-shield"));
    // Draws nothing: the panel and what lies beneath show through.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(place);
    panel->installEventFilter(this);
    connect(panel, &QObject::destroyed, this, &QObject::deleteLater);
    // The shield is the timer's context, so the call is dropped if the shield is deleted first.
    // panelHidden then adds its own wait: 2000 + 300 ms with the default lengths.
    QTimer::singleShot(g_timing.longestMs, this, [this] { panelHidden(); });
    show();
    raise();
}

CPressShield* CPressShield::of(const QWidget* panel)
{
    QWidget* parent = panel != nullptr ? panel->parentWidget() : nullptr;
    if (parent == nullptr)
        return nullptr;
    for (QObject* child : parent->children())
        if (auto* shield = dynamic_cast<CPressShield*>(child); shield != nullptr && shield->m_panel == panel)
            return shield;
    return nullptr;
}

void CPressShield::lift(const QWidget* panel)
{
    delete of(panel);
}

CPressShield* CPressShield::cover(QWidget* panel, const QRect& restingPlace)
{
    if (panel == nullptr || panel->parentWidget() == nullptr || !panel->isVisible())
        return nullptr;
    delete of(panel);
    // A 200x100 panel at (0,-100) that will rest at (0,0) gets a shield of 200x200 at (0,-100).
    const QRect place = restingPlace.isValid() ? panel->geometry().united(restingPlace) : panel->geometry();
    return new CPressShield(panel, place);
}

void CPressShield::panelHidden()
{
    // A second hide does not start the wait anew.
    if (m_ending)
        return;
    m_ending = true;
    QTimer::singleShot(g_timing.afterHiddenMs, this, [this] { deleteLater(); });
}

bool CPressShield::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_panel)
    {
        if (event->type() == QEvent::Hide)
            panelHidden();
        else if (event->type() == QEvent::Show && m_ending)
            // The panel is shown again: it takes its presses itself.
            deleteLater();
    }
    return QWidget::eventFilter(watched, event);
}

// Every press, move and release on the place is taken here, none goes beneath.
void CPressShield::mousePressEvent(QMouseEvent* event)
{
    // QWidget's own handler ignores the event, which would pass it on to the parent.
    event->accept();
}

void CPressShield::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void CPressShield::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void CPressShield::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

void CPressShield::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

} // namespace Poker::scl
