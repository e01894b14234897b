/*
 * Tracks the pointer and the mouse buttons over a list's viewport through an event filter, so that
 * reordering can wait while the player is on the rows. Events that may end the hold post a check,
 * and the check runs the resume callback if a deferral is pending and nothing holds any more. The
 * same filter remembers recent left presses, to report a double click with the row first pressed.
 */
#include "utils/clistpointerhold.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace Poker::utils
{

CListPointerHold::CListPointerHold(std::function<void()> resume) : m_resume(std::move(resume)) {}

CListPointerHold::~CListPointerHold()
{
    if (m_viewport)
        m_viewport->removeEventFilter(this);
}

void CListPointerHold::pickRows(std::function<uint64_t(const QPoint&)> rowAt,
                                std::function<void(uint64_t)> doubleClicked)
{
    m_rowAt = std::move(rowAt);
    m_doubleClicked = std::move(doubleClicked);
}

void CListPointerHold::watch(QAbstractScrollArea* view)
{
    QWidget* viewport = view ? view->viewport() : nullptr;
    if (viewport == m_viewport)
        return;
    if (m_viewport)
        m_viewport->removeEventFilter(this);
    // The press state belongs to the old viewport and is cleared with the switch; a pending
    // deferral is kept.
    m_viewport = viewport;
    m_pressed = false;
    m_doubleClickReported = false;
    m_presses[0] = m_presses[1] = CPress();
    if (viewport)
        viewport->installEventFilter(this);
}

bool CListPointerHold::watches(const QAbstractScrollArea* view) const
{
    return view && m_viewport && view->viewport() == m_viewport;
}

bool CListPointerHold::pointerOver() const
{
    if (!m_viewport || !m_viewport->isVisible())
        return false;
    // The widget on top under the pointer: a window or pop-up over the list takes it.
    QWidget* at = QApplication::widgetAt(QCursor::pos());
    return at && (at == m_viewport || m_viewport->isAncestorOf(at));
}

bool CListPointerHold::held() const
{
    // The real button state is asked as well, so a press whose release never reached the viewport
    // does not hold the list for good.
    return pointerOver() || (m_pressed && QApplication::mouseButtons() != Qt::NoButton);
}

// Runs before the viewport handles the event, so doubleClickReported() is already set when the
// list's own double-click handling starts. The base class returns false, which lets the event go
// on.
bool CListPointerHold::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_viewport)
    {
        switch (event->type())
        {
        case QEvent::MouseButtonPress:
            m_pressed = true;
            notePress(*static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonDblClick:
            m_pressed = true;
            noteDoubleClick(*static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonRelease:
            // With two buttons down, letting go of one leaves the other in buttons(), and the
            // press goes on.
            m_pressed = static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
            m_doubleClickReported = false;
            checkEnd();
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            checkEnd();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CListPointerHold::notePress(const QMouseEvent& event)
{
    m_doubleClickReported = false;
    if (!m_rowAt || event.button() != Qt::LeftButton)
        return;
    m_presses[0] = m_presses[1];
    m_presses[1] = CPress{true, event.timestamp(), m_rowAt(event.pos())};
}

void CListPointerHold::noteDoubleClick(const QMouseEvent& event)
{
    m_doubleClickReported = false;
    if (!m_doubleClicked || event.button() != Qt::LeftButton)
        return;
    // The first press is the last one before the double click's own (which, delivered as a press
    // too, comes at the double click's time).
    uint64_t row = 0;
    // Newest first. With a press at 1000 on row 7 and a double click at 1200, row 7 is taken; a
    // further press stamped 1200 is skipped by the strict comparison. The made flag keeps empty
    // entries, whose time is 0, from matching.
    for (const CPress* press : {&m_presses[1], &m_presses[0]})
        if (press->made && press->time < event.timestamp())
        {
            row = press->row;
            break;
        }
    // Cleared so that a later double click cannot pair with these presses.
    m_presses[0] = m_presses[1] = CPress();
    if (row == 0)
        return;
    m_doubleClickReported = true;
    m_doubleClicked(row);
}

void CListPointerHold::checkEnd()
{
    if (!m_deferred || m_checkPosted)
        return;
    // One check at a time is enough; further events before it runs are absorbed.
    m_checkPosted = true;
    // After the event: the release's click and the pointer's new place are known then.
    QTimer::singleShot(0, this,
                       [this]
                       {
                           m_checkPosted = false;
                           if (!m_deferred || held())
                               return;
                           // Reset before the callback, so that resume may call defer() again
                           // without losing it.
                           m_deferred = false;
                           if (m_resume)
                               m_resume();
                       });
}

} // namespace Poker::utils
