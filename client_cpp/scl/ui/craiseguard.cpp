#include "scl/ui/craiseguard.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace Poker::scl
{

namespace
{

bool isPress(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
}

bool isPlayerInput(QEvent::Type type)
{
    return isPress(type) || type == QEvent::KeyPress || type == QEvent::MouseMove ||
           type == QEvent::TouchBegin;
}

} // namespace

CRaiseGuard::CRaiseGuard(QObject* parent) : QObject(parent) {}

CRaiseGuard& CRaiseGuard::instance()
{
    // Owned by the application: a later application gets a guard of its own, and so does the first
    // one when the guard was asked for before it existed (that guard watched nothing).
    static QPointer<CRaiseGuard> guard;
    QCoreApplication* application = QCoreApplication::instance();
    if (!guard.isNull() && guard->parent() == nullptr && application != nullptr)
        delete guard.data();
    if (guard.isNull())
    {
        guard = new CRaiseGuard(application);
        if (application != nullptr)
            application->installEventFilter(guard);
    }
    return *guard;
}

QWindow* CRaiseGuard::windowInUse(const QWindow* window) const
{
    if (!m_lastInput.isNull() && m_lastInput != window && m_lastInput->isVisible() &&
        now() - m_lastInputAt < kBusyMicros)
        return m_lastInput;
    if (window == nullptr)
        return nullptr;
    // Raised again before the player touched it: the window he was busy in still is the one.
    if (window == m_guarded && m_focusHeld && !m_guardedFor.isNull() && m_guardedFor->isVisible())
        return m_guardedFor;
    // A hand resting on a window is busy there as well, moving or not.
    const QPoint pointer = QCursor::pos();
    if (!window->frameGeometry().contains(pointer))
        return nullptr;
    QWindow* under = QGuiApplication::topLevelAt(pointer);
    if (under == nullptr || under == window || !under->isVisible())
        return nullptr;
    return under;
}

void CRaiseGuard::cameForward(QWindow* window, QWindow* inUse)
{
    release(nullptr);
    if (window == nullptr)
        return;
    m_guarded = window;
    m_guardedFor = inUse;
    m_guardedAt = now();
    // The window system would hand the focus to the window a press lands on before the program
    // sees the press: the window takes no focus until its guard ends.
    if (!window->flags().testFlag(Qt::WindowDoesNotAcceptFocus))
    {
        window->setFlag(Qt::WindowDoesNotAcceptFocus, true);
        m_focusHeld = true;
    }
}

void CRaiseGuard::release(const QWindow* window)
{
    if (window != nullptr && window != m_guarded)
        return;
    if (!m_guarded.isNull() && m_focusHeld)
        m_guarded->setFlag(Qt::WindowDoesNotAcceptFocus, false);
    m_focusHeld = false;
    m_guarded.clear();
    m_guardedFor.clear();
    m_holding = false;
    m_forwardTo.clear();
}

void CRaiseGuard::reset()
{
    release(nullptr);
    m_lastInput.clear();
}

bool CRaiseGuard::guardsPress(QWindow* window) const
{
    return window != nullptr && window == m_guarded && now() - m_guardedAt < kPressGuardMicros;
}

void CRaiseGuard::replay(QWindow* target, const QMouseEvent& event, QEvent::Type type)
{
    const QPointF local(target->mapFromGlobal(event.globalPos()));
    QMouseEvent copy(type, local, local, event.screenPos(), event.button(), event.buttons(),
                     event.modifiers(), event.source());
    copy.setTimestamp(event.timestamp());
    QCoreApplication::sendEvent(target, &copy);
}

bool CRaiseGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!isPlayerInput(type) && type != QEvent::MouseButtonRelease)
        return false;
    // Only the window-level delivery: the widgets below see the same input again.
    auto* window = qobject_cast<QWindow*>(watched);
    if (window == nullptr)
        return false;
    // The press taken may have opened a menu in the window meant, which then holds the pointer: the
    // release reaches the menu, and the press is over there.
    if (m_holding && window != m_guarded && type == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
    {
        m_holding = false;
        m_forwardTo.clear();
    }
    if (m_holding && window == m_guarded && type != QEvent::KeyPress && type != QEvent::TouchBegin)
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_forwardTo.isNull())
            replay(m_forwardTo, *mouse, type);
        if (type == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton)
        {
            m_holding = false;
            m_forwardTo.clear();
        }
        return true;
    }
    if (isPress(type) && guardsPress(window))
    {
        auto* press = static_cast<QMouseEvent*>(event);
        m_holding = true;
        m_forwardTo.clear();
        QWindow* meant = m_guardedFor;
        // A modal window other than the one meant keeps the press from it, as it would the player's.
        QWindow* modal = QGuiApplication::modalWindow();
        if (meant != nullptr && meant->isVisible() && (modal == nullptr || modal == meant) &&
            meant->geometry().contains(press->globalPos()))
        {
            m_forwardTo = meant;
            replay(meant, *press, type);
        }
        return true;
    }
    // The hand on its way to the window it meant passes over the raised one: a move in the guard's
    // first moments does not end it, or the press that follows would land on the raised window.
    if (window == m_guarded && !m_holding && type != QEvent::MouseButtonRelease && !guardsPress(window))
    {
        // The guard's time is over: the window takes the focus again, a press on it gives it.
        release(window);
        if (isPress(type))
            window->requestActivate();
    }
    if (isPlayerInput(type))
    {
        m_lastInput = window;
        m_lastInputAt = now();
    }
    return false;
}

} // namespace Poker::scl
