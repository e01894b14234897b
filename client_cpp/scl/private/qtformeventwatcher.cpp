#include "scl/private/qtformeventwatcher.h"

#include "scl/private/cformwindowdelegate.h"
#include "scl/private/qtgesturerecognizer.h"
#include "scl/ui/iform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTapAndHoldGesture>
#include <QWheelEvent>

namespace Poker::scl
{

QtFormEventWatcher::QtFormEventWatcher(IForm* form) : m_form(form)
{
    SCL_ASSERT(WIN(m_form)->subsystem() == 0);
    if (WIN(m_form)->isWindow())
    {
        QObject* object = WIN(m_form)->qObject();
        object->installEventFilter(this);
        connect(object, &QObject::destroyed, this, &QtFormEventWatcher::onDestroyed);
    }
    connect(qApp, &QApplication::focusChanged, this, &QtFormEventWatcher::onFocusChanged);
}

QtFormEventWatcher::~QtFormEventWatcher()
{
    disconnect();
    if (WIN(m_form)->isWindow())
        WIN(m_form)->qObject()->removeEventFilter(this);
}

namespace
{

CSize sizeOf(const QSize& s)
{
    return CSize(s.width(), s.height());
}

// A visible, enabled button among the form's direct children with one of the ids.
QAbstractButton* findButton(IWindow* form, std::initializer_list<int> ids)
{
    for (IWindow* child : form->childWindows())
    {
        auto* button = child->isWindow() ? qobject_cast<QAbstractButton*>(child->qObject()) : nullptr;
        if (!button || !button->isVisible() || !button->isEnabled())
            continue;
        for (int id : ids)
            if (child->ctrlID() == id)
                return button;
    }
    return nullptr;
}

} // namespace

bool QtFormEventWatcher::handleKey(QKeyEvent* event)
{
    IWindow* win = WIN(m_form);
    const int key = event->key();
    const auto mods = event->modifiers();
    if (!m_form->isPanel() && win->isModal() && !m_form->isDialog())
    {
        const bool escape = (key == Qt::Key_Escape && mods == Qt::NoModifier) ||
                            (key == Qt::Key_Period && mods == Qt::ControlModifier);
        const bool enter = ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) ||
                           (key == Qt::Key_Enter && mods == Qt::KeypadModifier);
        QAbstractButton* button = nullptr;
        if (escape)
        {
            button = findButton(win, {0});
            if (!button)
                button = findButton(win, {6});
        }
        else if (enter)
            button = findButton(win, {1, 5});
        if (button)
        {
            event->ignore();
            button->click();
            return true;
        }
        if (escape)
        {
            event->ignore();
            m_form->closeForm(0);
            return true;
        }
    }
    return m_form->keyPressed(key, static_cast<int>(mods));
}

bool QtFormEventWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (m_suspendCount > 0 || !WIN(m_form)->isWindow() || watched != WIN(m_form)->qObject())
        return false;
    IWindow* win = WIN(m_form);
    if (event->type() == QEvent::Gesture && handleGesture(event))
        return true;
    if (event->type() == QEvent::Show)
    {
        if (!m_form->isPanel())
            m_form->windowDelegate()->setup();
        updateSwipeGrab(false, true);
        updateTapAndHoldGrab(false, true);
    }
    else if (event->type() == QEvent::Hide)
    {
        updateSwipeGrab(false, false);
        updateTapAndHoldGrab(false, false);
    }
    switch (event->type())
    {
    case QEvent::Close:
    {
        if (m_form->isDialog())
            return false;
        const int r = m_form->modalResult();
        if (m_form->formMayClose())
        {
            m_form->formClosed(r);
            return false;
        }
        event->ignore();
        watched->setProperty("sclDlgModalResult", QVariant());
        return true;
    }
    case QEvent::KeyPress:
        return handleKey(static_cast<QKeyEvent*>(event));
    case QEvent::WindowActivate:
        if (win->isTopLevel())
            m_form->formActivated();
        return false;
    case QEvent::WindowDeactivate:
        if (win->isTopLevel())
            m_form->formDeactivated();
        return false;
    case QEvent::Resize:
    {
        auto* e = static_cast<QResizeEvent*>(event);
        if (win->isTopLevel())
            IForm::applyOwnerScreen(qobject_cast<QWidget*>(watched));
        const QSize o = e->oldSize();
        const QSize s = e->size();
        if (o.width() < 0 || o.height() < 0)
            return false;
        const CPosition client = win->clientRect();
        if (client.width != s.width() || client.height != s.height())
            return false;
        const int orientation = m_form->requiredOrientation();
        if (win->isTopLevel() &&
            ((orientation == 1 && s.width() > s.height()) || (orientation == 2 && s.height() > s.width())))
            return false;
        m_form->formResized(sizeOf(o), sizeOf(s));
        return false;
    }
    default:
        return false;
    }
}

bool QtFormEventWatcher::handleGesture(QEvent* event)
{
    auto* e = static_cast<QGestureEvent*>(event);
    if (auto* tap = static_cast<QTapAndHoldGesture*>(e->gesture(Qt::TapAndHoldGesture)))
    {
        if (tap->state() == Qt::GestureStarted && m_form->isTapAndHoldEnabled())
        {
            const QPoint global = tap->position().toPoint();
            m_form->tapAndHoldGesture(WIN(m_form)->mapFromGlobal(CPoint(global.x(), global.y())));
            return true;
        }
        return false;
    }
    if (!QtGestureRecognizer::isRegistered())
        return false;
    QGesture* g = e->gesture(QtGestureRecognizer::registeredType());
    if (!g)
        return false;
    if (auto* swipe = qobject_cast<QtSwipeGesture*>(g); swipe && swipe->state() == Qt::GestureFinished)
        deliverSwipe(*swipe);
    return true;
}

void QtFormEventWatcher::deliverSwipe(const QtSwipeGesture& gesture)
{
    int startSides = 0;
    int endSides = 0;
    if (!m_form->isSwipeEnabled() ||
        !swipeSides(gesture.m_horizontal, gesture.m_vertical, startSides, endSides))
        return;
    IWindow* win = WIN(m_form);
    const CPoint from = win->mapFromGlobal(CPoint(gesture.m_startPos.x(), gesture.m_startPos.y()));
    const CPoint to = win->mapFromGlobal(CPoint(gesture.m_lastPos.x(), gesture.m_lastPos.y()));
    m_form->swipeGesture(from, to, startSides, endSides);
}

void QtFormEventWatcher::updateSwipeGrab(bool fromSetter, bool showing)
{
    IWindow* win = WIN(m_form);
    auto* w = win->isWindow() ? qobject_cast<QWidget*>(win->qObject()) : nullptr;
    if (!w)
        return;
    if (m_form->isSwipeEnabled())
    {
        if ((showing && !fromSetter) || (fromSetter && win->isVisible()))
            w->grabGesture(QtGestureRecognizer::registeredType());
    }
    else if (QtGestureRecognizer::isRegistered() &&
             ((!fromSetter && !showing) || (fromSetter && !win->isVisible())))
        w->ungrabGesture(QtGestureRecognizer::registeredType());
}

void QtFormEventWatcher::updateTapAndHoldGrab(bool fromSetter, bool showing)
{
    IWindow* win = WIN(m_form);
    auto* w = win->isWindow() ? qobject_cast<QWidget*>(win->qObject()) : nullptr;
    if (!w)
        return;
    if (m_form->isTapAndHoldEnabled())
    {
        if ((showing && !fromSetter) || (fromSetter && win->isVisible()))
            w->grabGesture(Qt::TapAndHoldGesture);
    }
    else if ((!fromSetter && !showing) || (fromSetter && !win->isVisible()))
        w->ungrabGesture(Qt::TapAndHoldGesture);
}

void QtFormEventWatcher::onModalDialogFinished(int result)
{
    QObject* s = sender();
    if (qobject_cast<QMessageBox*>(s))
        result = (result & (QMessageBox::Yes | QMessageBox::Ok)) ? 1 : 0;
    m_form->onModalDialogFinished(s, result);
}

void QtFormEventWatcher::onDestroyed(QObject* /*object*/) {}

void QtFormEventWatcher::onFocusChanged(QWidget* /*old*/, QWidget* /*now*/) {}

} // namespace Poker::scl
