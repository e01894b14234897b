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

void CListPointerHold::watch(QAbstractScrollArea* view)
{
    QWidget* viewport = view ? view->viewport() : nullptr;
    if (viewport == m_viewport)
        return;
    if (m_viewport)
        m_viewport->removeEventFilter(this);
    m_viewport = viewport;
    m_pressed = false;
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
    return pointerOver() || (m_pressed && QApplication::mouseButtons() != Qt::NoButton);
}

bool CListPointerHold::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_viewport)
    {
        switch (event->type())
        {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_pressed = true;
            break;
        case QEvent::MouseButtonRelease:
            m_pressed = static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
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

void CListPointerHold::checkEnd()
{
    if (!m_deferred || m_checkPosted)
        return;
    m_checkPosted = true;
    // After the event: the release's click and the pointer's new place are known then.
    QTimer::singleShot(0, this,
                       [this]
                       {
                           m_checkPosted = false;
                           if (!m_deferred || held())
                               return;
                           m_deferred = false;
                           if (m_resume)
                               m_resume();
                       });
}

} // namespace Poker::utils
