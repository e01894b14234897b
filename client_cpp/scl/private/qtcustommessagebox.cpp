/*
 * Keeps a box's owner window and screen as dynamic properties from construction until there is a
 * native window to apply them to. The constructor stores both, each resize passes the box to IForm
 * for the screen, and the show event links the stored window.
 */
#include "scl/private/qtcustommessagebox.h"

#include "scl/ui/iform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace Poker::scl
{

void storeOwnerWindowAndScreen(QWidget* widget, QWidget* parent, QWindow* owner)
{
    // With a widget parent Qt sets the transient parent itself.
    if (!parent && owner)
        widget->setProperty("ownerWindow", QVariant::fromValue<QObject*>(owner));
    if (QGuiApplication::screens().size() <= 1)
        return;
    QScreen* screen = nullptr;
    if (parent && parent->windowHandle())
        screen = parent->windowHandle()->screen();
    else if (owner)
        screen = owner->screen();
    else if (QWindow* focus = QGuiApplication::focusWindow())
        screen = focus->screen();
    if (screen)
        widget->setProperty("ownerScreen", QVariant::fromValue<QObject*>(screen));
}

void applyOwnerWindow(QWidget* widget)
{
    const QVariant v = widget->property("ownerWindow");
    if (!v.isValid())
        return;
    // Cleared before the hide and show below, which come back here through showEvent; a value
    // still set would repeat them without end.
    widget->setProperty("ownerWindow", QVariant());
    auto* owner = qobject_cast<QWindow*>(v.value<QObject*>());
    QWindow* native = widget->windowHandle();
    if (!owner || !native)
        return;
    native->setTransientParent(owner);
    if (widget->isVisible())
    {
        // A visible window is shown anew so that the window system takes up the new transient
        // parent.
        widget->hide();
        widget->show();
    }
}

QtCustomMessageBox::QtCustomMessageBox(QWidget* parent, QWindow* owner) : QMessageBox(parent)
{
    storeOwnerWindowAndScreen(this, parent, owner);
}

QtCustomMessageBox::~QtCustomMessageBox() = default;

void QtCustomMessageBox::resizeEvent(QResizeEvent* event)
{
    IForm::applyOwnerScreen(this);
    QMessageBox::resizeEvent(event);
}

void QtCustomMessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    if (testAttribute(Qt::WA_WState_Visible))
        applyOwnerWindow(this);
}

} // namespace Poker::scl
