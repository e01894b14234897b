#include "scl/ui/widgets/cpopuppressthrough.h"

#include <QApplication>
#include <QMouseEvent>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace Poker::scl
{

namespace
{

const char* const kAttached = "sclPopupPressThrough";

} // namespace

CPopupPressThrough::CPopupPressThrough(QWidget* popup) : QObject(popup)
{
    popup->installEventFilter(this);
}

void CPopupPressThrough::attach(QWidget* popup)
{
    // The last filter installed runs first: ahead of the pop-up owner's own (a completer's).
    if (popup == nullptr || popup->property(kAttached).toBool())
        return;
    popup->setProperty(kAttached, true);
    new CPopupPressThrough(popup);
}

bool CPopupPressThrough::eventFilter(QObject* watched, QEvent* event)
{
    auto* popup = qobject_cast<QWidget*>(watched);
    if (popup == nullptr || popup != parent() || event->type() != QEvent::MouseButtonPress ||
        !popup->isVisible())
        return false;
    auto* press = static_cast<QMouseEvent*>(event);
    const QPoint global = press->globalPos();
    if (popup->rect().contains(popup->mapFromGlobal(global)))
        return false;
    popup->hide();
    // The press goes to the window under the pointer as the window system's own would: that
    // window's widget there takes it and gets its release.
    QWidget* under = QApplication::widgetAt(global);
    QWidget* native = under != nullptr ? under->window() : nullptr;
    QWindow* window = native != nullptr ? native->windowHandle() : nullptr;
    // A modal window open over the one under the pointer keeps the press from it.
    QWidget* modal = QApplication::activeModalWidget();
    if (window != nullptr && (modal == nullptr || modal == native))
    {
        const QPointF local(window->mapFromGlobal(global));
        QMouseEvent replay(QEvent::MouseButtonPress, local, local, press->screenPos(), press->button(),
                           press->buttons(), press->modifiers(), press->source());
        replay.setTimestamp(press->timestamp());
        QCoreApplication::sendEvent(window, &replay);
    }
    return true;
}

} // namespace Poker::scl
