/*
 * Sits as an event filter on a form's window object and translates Qt events into calls on the
 * form. eventFilter is the entry point: it passes keys, drags, resizes, state changes, tool tips
 * and gestures to the handle methods, and its result decides whether Qt still delivers the event.
 * Work that must wait for the window to settle goes through one shared single-shot timer, so
 * starting one kind drops whichever was pending. A positive m_suspendCount silences the filter.
 * Form deletion uses a separate zero timer, so that it runs after the current event.
 */
#include "scl/private/qtformeventwatcher.h"

#include "scl/private/cformwindowdelegate.h"
#include "scl/private/qtgesturerecognizer.h"
#include "scl/ui/iform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGestureEvent>
#include <QGraphicsSceneHelpEvent>
#include <QGraphicsView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTapAndHoldGesture>
#include <QTimer>
#include <QWheelEvent>
#include <QWindowStateChangeEvent>

#include <cstdlib>

namespace Poker::scl
{

QtFormEventWatcher::QtFormEventWatcher(IForm* form) : m_form(form)
{
    // Both back ends: a Quick form's window or item gets the same events, without focus tracking.
    const int subsystem = WIN(m_form)->subsystem();
    SCL_ASSERT(subsystem == 0 || subsystem == 1);
    if (WIN(m_form)->isWindow())
    {
        QObject* object = WIN(m_form)->qObject();
        m_watched = object;
        object->installEventFilter(this);
        connect(object, &QObject::destroyed, this, &QtFormEventWatcher::onDestroyed);
    }
    if (!m_form->isDialog() && !m_form->isPanel())
        if (QScreen* screen = QGuiApplication::primaryScreen())
        {
            // QScreen reports orientation changes only for the orientations in its update mask, so
            // all four are asked for.
            screen->setOrientationUpdateMask(Qt::PortraitOrientation | Qt::LandscapeOrientation |
                                             Qt::InvertedPortraitOrientation |
                                             Qt::InvertedLandscapeOrientation);
            connect(screen, &QScreen::orientationChanged, this, &QtFormEventWatcher::onOrientationChanged);
        }
    if (subsystem == 0)
        connect(qApp, &QApplication::focusChanged, this, &QtFormEventWatcher::onFocusChanged);
}

QtFormEventWatcher::~QtFormEventWatcher()
{
    // The timer has no parent object, so it must be released here.
    takeTimer();
    disconnect();
    if (m_watched)
        m_watched->removeEventFilter(this);
}

// Replaces any pending timer, so a burst of events ends in one call, ms after the last of them.
// The slot must be a SLOT() string, as the connection is made by name. Callers may still set
// properties on the returned timer, since it can't fire before control is back in the event loop.
QTimer* QtFormEventWatcher::startTimer(ETimerKind kind, int ms, const char* slot)
{
    takeTimer();
    m_timer = new QTimer;
    m_timerKind = kind;
    m_timer->setSingleShot(true);
    connect(m_timer, SIGNAL(timeout()), this, slot);
    m_timer->start(ms);
    return m_timer;
}

// Returns false when no timer is pending, which the timer slots use to ignore a call that has
// nothing left to do.
bool QtFormEventWatcher::takeTimer()
{
    if (!m_timer)
        return false;
    m_timer->stop();
    // Deferred, because this is also called from a slot of the timer's own timeout signal, where a
    // direct delete would destroy the sender.
    m_timer->deleteLater();
    m_timer = nullptr;
    m_timerKind = NoTimer;
    return true;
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
        // The order of the children decides between several ids, not the order of the ids.
        for (int id : ids)
            if (child->ctrlID() == id)
                return button;
    }
    return nullptr;
}

} // namespace

// In a modal form that is neither panel nor dialog, Escape and Enter first look for a button to
// click. Other keys, and Enter without a matching button, go on to the form's own key handlers.
// True stops the event here.
bool QtFormEventWatcher::handleKey(QKeyEvent* event)
{
    IWindow* win = WIN(m_form);
    const int key = event->key();
    const auto mods = event->modifiers();
    if (!m_form->isPanel() && win->isModal() && !m_form->isDialog())
    {
        // Ctrl+Period counts as Escape. Enter on the keypad carries KeypadModifier, so it needs
        // its own test below.
        const bool escape = (key == Qt::Key_Escape && mods == Qt::NoModifier) ||
                            (key == Qt::Key_Period && mods == Qt::ControlModifier);
        const bool enter = ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) ||
                           (key == Qt::Key_Enter && mods == Qt::KeypadModifier);
        QAbstractButton* button = nullptr;
        if (escape)
        {
            // Two searches make id 0 win over id 6 wherever they stand among the children; the
            // single search for Enter takes whichever of 1 and 5 comes first.
            button = findButton(win, {0});
            if (!button)
                button = findButton(win, {6});
        }
        else if (enter)
            button = findButton(win, {1, 5});
        if (button)
        {
            event->ignore();
            // The button's handlers run inside this call and may close the form, so nothing of the
            // form is used after it.
            button->click();
            return true;
        }
        if (escape)
        {
            // Escape without a button still closes the form, with result 0.
            event->ignore();
            m_form->closeForm(0);
            return true;
        }
    }
    const lum::base::CStringUtf8 text(event->text().toUtf8().constData());
    // keyPressed gets only the keys that handleKey did not take.
    if (m_form->handleKey(key, static_cast<int>(mods), text))
        return true;
    return m_form->keyPressed(key, static_cast<int>(mods));
}

namespace
{

CPoint pointOf(const QPoint& p)
{
    return CPoint(p.x(), p.y());
}

} // namespace

// Lets a borderless, non-modal form be moved by dragging its surface. The press stores an anchor
// in window coordinates, and each move shifts the window until the cursor is over the anchor
// again.
void QtFormEventWatcher::handleDrag(QEvent* event)
{
    IWindow* win = WIN(m_form);
    if (!m_watched->property("sclBorderlessFlag").toBool() || m_form->isDialog() || win->isModal())
        return;
    auto* e = static_cast<QMouseEvent*>(event);
    const QPoint pos = e->localPos().toPoint();
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
        if (e->buttons() & Qt::LeftButton)
            m_dragAnchor = pos;
        break;
    case QEvent::MouseButtonRelease:
        // On a release, buttons() no longer holds the released button, so letting go of the right
        // one during a left drag keeps the anchor.
        if (!(e->buttons() & Qt::LeftButton))
            m_dragAnchor = QPoint(INT_MIN, INT_MIN);
        break;
    case QEvent::MouseMove:
        if ((e->buttons() & Qt::LeftButton) && isDragging())
        {
            // With the anchor at (10, 10) and the cursor at (15, 12) the window moves by (5, 2).
            // The anchor stays as it is, because the positions are relative to the window that
            // moved along.
            const QPoint delta = pos - m_dragAnchor;
            if (!delta.isNull())
            {
                CPosition r = win->windowRect();
                r.x += delta.x();
                r.y += delta.y();
                win->setWindowRect(r);
            }
        }
        break;
    default:
        break;
    }
}

// Reports a settled size change to the form and starts the delayed corrections. It returns false
// on every path, so Qt handles the resize as well.
bool QtFormEventWatcher::handleResize(QEvent* event)
{
    IWindow* win = WIN(m_form);
    auto* e = static_cast<QResizeEvent*>(event);
    if (win->isTopLevel())
        IForm::applyOwnerScreen(qobject_cast<QWidget*>(m_watched.data()));
    const QSize o = e->oldSize();
    const QSize s = e->size();
    // The first resize of a widget has no valid old size, so there is no change to report.
    if (o.width() < 0 || o.height() < 0)
        return false;
    const CPosition client = win->clientRect();
    // The window has already moved on to another size, so this event is out of date.
    if (client.width != s.width() || client.height != s.height())
        return false;
    if (win->isTopLevel() && m_form->m_manualResize && m_form->constrainOnResize() && !win->isHidden() &&
        m_form->m_keepAspectRatio)
        startTimer(ResizeTimer, kResizeDelayMs, SLOT(onResizeTimerFired()));
    // This may replace the resize timer started just above, as both share m_timer. If the window
    // still reports just the maximized state, the two stored states match and the timer's slot
    // lays nothing out.
    if (!m_form->isPanel() && m_wasMaximized && (s.width() < o.width() || s.height() < o.height()))
    {
        auto* w = qobject_cast<QWidget*>(m_watched.data());
        QTimer* t = startTimer(MinMaxTimer, kMinMaxDelayMs, SLOT(onMinMaxTimerFired()));
        t->setProperty("OldState", w ? static_cast<int>(w->windowState()) : 0);
        t->setProperty("CurrState", static_cast<int>(Qt::WindowMaximized));
    }
    // 1 asks for portrait and 2 for landscape, as in onOrientationChanged. A size of the wrong
    // shape is not passed on; a square one fits both.
    const int orientation = m_form->requiredOrientation();
    if (win->isTopLevel() &&
        ((orientation == 1 && s.width() > s.height()) || (orientation == 2 && s.height() > s.width())))
        return false;
    m_form->formResized(sizeOf(o), sizeOf(s));
    return false;
}

void QtFormEventWatcher::handleWindowStateChange(QEvent* event)
{
    // Entering or leaving maximised or full screen re-lays the form out once the window
    // system has settled its size.
    auto* w = qobject_cast<QWidget*>(m_watched.data());
    if (!w || m_form->isPanel())
        return;
    const int bits = Qt::WindowMaximized | Qt::WindowFullScreen;
    const int oldState = static_cast<int>(static_cast<QWindowStateChangeEvent*>(event)->oldState());
    const int newState = static_cast<int>(w->windowState());
    // Changes in other bits, such as minimizing, don't count.
    if ((oldState & bits) == (newState & bits))
        return;
    QTimer* t = startTimer(MinMaxTimer, kMinMaxDelayMs, SLOT(onMinMaxTimerFired()));
    // The states travel as properties on the timer, so they vanish with it when another timer
    // takes its place.
    t->setProperty("OldState", oldState);
    t->setProperty("CurrState", newState);
}

// A graphics view that is transparent for mouse events gets no tool tip events of its own, so the
// form's event is rebuilt in scene coordinates and sent to the scene. The scene's answer is copied
// back and decides whether the event stops here.
bool QtFormEventWatcher::handleToolTip(QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(m_watched.data());
    QGraphicsView* view = w ? w->findChild<QGraphicsView*>() : nullptr;
    if (!view || !view->scene() || !view->testAttribute(Qt::WA_TransparentForMouseEvents))
        return false;
    auto* help = static_cast<QHelpEvent*>(event);
    QGraphicsSceneHelpEvent sceneEvent(QEvent::GraphicsSceneHelp);
    sceneEvent.setWidget(view->viewport());
    sceneEvent.setScreenPos(help->globalPos());
    sceneEvent.setScenePos(view->mapToScene(view->mapFromGlobal(help->globalPos())));
    sceneEvent.setAccepted(false);
    QApplication::sendEvent(view->scene(), &sceneEvent);
    help->setAccepted(sceneEvent.isAccepted());
    return sceneEvent.isAccepted();
}

bool QtFormEventWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // Nothing may reach the form while the watcher is suspended or the form has no window.
    if (m_suspendCount > 0 || !WIN(m_form)->isWindow() || watched != WIN(m_form)->qObject())
        return false;
    IWindow* win = WIN(m_form);
    // A gesture that is not taken falls through to the switch, which returns false for it.
    if (event->type() == QEvent::Gesture && handleGesture(event))
        return true;
    if (event->type() == QEvent::Show)
    {
        if (!m_form->isPanel())
            m_form->windowDelegate()->setup();
        // Grabs follow visibility: they are taken on show and, if the setting is off by then,
        // released on hide.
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
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    {
        // Dragging comes first, so the form's mouse handlers run with the window already moved.
        handleDrag(event);
        auto* e = static_cast<QMouseEvent*>(event);
        const CPoint pos = pointOf(e->localPos().toPoint());
        const bool left = e->button() == Qt::LeftButton;
        const bool right = e->button() == Qt::RightButton;
        if (event->type() == QEvent::MouseButtonPress)
            m_form->mousePressed(pos, left, right);
        else if (event->type() == QEvent::MouseButtonRelease)
            m_form->mouseReleased(pos, left, right);
        else
            m_form->mouseDoubleClicked(pos, left, right);
        return false;
    }
    case QEvent::MouseMove:
    {
        handleDrag(event);
        auto* e = static_cast<QMouseEvent*>(event);
        m_form->mouseMoved(pointOf(e->localPos().toPoint()), (e->buttons() & Qt::LeftButton) != 0,
                           (e->buttons() & Qt::RightButton) != 0);
        return false;
    }
    case QEvent::Enter:
        m_form->mouseEntered(pointOf(static_cast<QEnterEvent*>(event)->localPos().toPoint()));
        return false;
    case QEvent::Leave:
        m_form->mouseLeft();
        return false;
    case QEvent::Wheel:
    {
        auto* e = static_cast<QWheelEvent*>(event);
        const QPoint delta = e->angleDelta();
        // A purely horizontal turn is passed as its x value: (120, 0) gives 120, while (30, -120)
        // gives -120.
        const int d = delta.y() != 0 ? delta.y() : delta.x();
        return m_form->wheelScrolled(pointOf(e->position().toPoint()), d);
    }
    case QEvent::ContextMenu:
    {
        auto* e = static_cast<QContextMenuEvent*>(event);
        m_form->contextMenuRequested(pointOf(e->globalPos()), pointOf(e->pos()));
        return false;
    }
    case QEvent::ToolTip:
        return handleToolTip(event);
    case QEvent::Move:
    {
        auto* e = static_cast<QMoveEvent*>(event);
        // Moves that leave the position unchanged are not reported.
        if (e->oldPos() != e->pos())
            m_form->formMoved(pointOf(e->oldPos()), pointOf(e->pos()));
        return false;
    }
    case QEvent::WindowStateChange:
        handleWindowStateChange(event);
        return false;
    case QEvent::Close:
    {
        if (m_form->isDialog())
            return false;
        // Read before the form is asked, so formClosed gets the result as it stood when the close
        // was requested.
        const int r = m_form->modalResult();
        if (m_form->formMayClose())
        {
            m_form->formClosed(r);
            return false;
        }
        // Both steps are needed to refuse: ignoring the event tells Qt that the window stays open,
        // and returning true keeps it from the window's own close handler, which could accept it
        // again.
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
        return handleResize(event);
    default:
        return false;
    }
}

// Tap-and-hold is looked at first; an event that carries one is never searched for a swipe.
bool QtFormEventWatcher::handleGesture(QEvent* event)
{
    auto* e = static_cast<QGestureEvent*>(event);
    if (auto* tap = static_cast<QTapAndHoldGesture*>(e->gesture(Qt::TapAndHoldGesture)))
    {
        // Acts as soon as the hold is recognised, not when the finger lifts. Later states of the
        // same gesture return false.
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
    // Unfinished and cancelled swipes are taken too, but only a finished one is delivered.
    return true;
}

// Passes a swipe on only if swiping is enabled and swipeSides accepts its directions. The gesture
// holds global points, which are converted to the form's coordinates first.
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

// Called from the show and hide events with fromSetter false, where showing decides; with
// fromSetter true the window's present visibility decides instead. Turning swipes off on a visible
// window keeps the grab until it hides, and meanwhile deliverSwipe drops the swipes because it
// checks the setting itself.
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

// Follows the same rules as updateSwipeGrab. The gesture type is built into Qt, so no registration
// has to be checked.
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
    // A message box finishes with a button code, not with accepted or rejected: Yes and Ok become
    // 1, No and Cancel 0. Other dialogs keep their result.
    if (qobject_cast<QMessageBox*>(s))
        result = (result & (QMessageBox::Yes | QMessageBox::Ok)) ? 1 : 0;
    m_form->onModalDialogFinished(s, result);
}

void QtFormEventWatcher::onMinMaxTimerFired()
{
    if (!m_timer)
        return;
    // Must be read before takeTimer(), which sets m_timer to null.
    const int oldState = m_timer->property("OldState").toInt();
    const int currState = m_timer->property("CurrState").toInt();
    takeTimer();
    const int bits = Qt::WindowMaximized | Qt::WindowFullScreen;
    // Updated ahead of the early returns, so handleResize sees the latest state even when no
    // layout follows.
    m_wasMaximized = (currState & bits) != 0;
    IWindow* win = WIN(m_form);
    if ((oldState & bits) == (currState & bits) || !win->isWindow())
        return;
    const CPosition client = win->clientRect();
    // The design size covers the content alone, so the content offset and the menu bar are taken
    // off the client area before comparing.
    const CSize content(client.width - m_form->contentOffsetX(), client.height - m_form->menuBarHeight());
    if (content == m_form->designSize())
        return;
    const CPosition r = win->windowRect();
    // The window keeps its rectangle; the start and finish pair is sent as if the user had resized
    // it.
    m_form->liveResizeStarted(r);
    m_form->liveResizeFinished(r, true);
}

void QtFormEventWatcher::onOrientationTimerFired()
{
    if (!takeTimer())
        return;
    IWindow* win = WIN(m_form);
    // The form is given the rectangle its window already has, once the orientation change has been
    // processed.
    if (win->isWindow())
        m_form->setFormRect(win->windowRect());
}

// Brings a resized window back to the design's aspect ratio once resizing has paused. A live
// resize still under way is left alone.
void QtFormEventWatcher::onResizeTimerFired()
{
    if (!takeTimer())
        return;
    IWindow* win = WIN(m_form);
    if (!win->isWindow() || m_form->isLiveResize())
        return;
    const CPosition r = win->windowRect();
    const CPosition c = win->clientRect();
    // The ratio applies to the client area, so the frame is measured here and added back. A window
    // of 816 x 639 with a client area of 800 x 600 has a frame of 16 x 39; fitted to 800 x 500, it
    // becomes 816 x 539.
    const CSize frame(r.width - c.width, r.height - c.height);
    CSize fitted(c.width, c.height);
    m_form->fitToDesignAspectRatio(fitted);
    // Differences under 2 pixels in both directions are left alone, so rounding doesn't set off
    // another correction.
    if (std::abs(c.width - fitted.width) < 2 && std::abs(c.height - fitted.height) < 2)
        return;
    CPosition n(r.x, r.y, fitted.width + frame.width, fitted.height + frame.height);
    m_form->liveResizeStarted(r);
    m_form->formResizing(r, n, 10);

    // Applied towards the screen centre: a window near the right or bottom grows inwards.
    win->setWindowRect(n);
    // Read back, because the window system may grant another size than the one asked for.
    CPosition a = win->windowRect();
    int dw = a.width - r.width;
    if (dw == 0)
        dw = a.width - n.width;
    int dh = a.height - r.height;
    if (dh == 0)
        dh = a.height - n.height;
    if (dw != 0 || dh != 0)
    {
        auto* w = qobject_cast<QWidget*>(m_watched.data());
        QScreen* screen = w ? w->screen() : QGuiApplication::primaryScreen();
        if (screen)
        {
            const QRect area = screen->availableGeometry();
            const CPosition before = a;
            // A window at x = 1000 that grows from 800 to 900 wide on a 1920 wide screen has its
            // middle at 1450, right of the centre. It moves to x = 900, and its right edge stays
            // at 1800.
            if (a.x + a.width / 2 > area.center().x())
                a.x -= dw;
            if (a.y + a.height / 2 > area.center().y())
                a.y -= dh;
            if (a.x != before.x || a.y != before.y)
                win->setWindowRect(a);
        }
    }
    // Closes the pair opened by liveResizeStarted, with the rectangle the window really ended up
    // with.
    m_form->liveResizeFinished(win->windowRect(), true);
}

void QtFormEventWatcher::onOrientationChanged(Qt::ScreenOrientation orientation)
{
    const int required = m_form->requiredOrientation();
    const bool portrait =
        orientation == Qt::PortraitOrientation || orientation == Qt::InvertedPortraitOrientation;
    const bool landscape =
        orientation == Qt::LandscapeOrientation || orientation == Qt::InvertedLandscapeOrientation;
    // Zero delay puts the work after the current event; turning to an orientation the form does
    // not require starts nothing.
    if ((required == 1 && portrait) || (required == 2 && landscape))
        startTimer(OrientationTimer, 0, SLOT(onOrientationTimerFired()));
}

void QtFormEventWatcher::onDestroyed(QObject* object)
{
    // The form's object went without the form destroying it (a parent widget took it along).
    if (m_suspendCount > 0 || !object || object != m_watched.data())
        return;
    m_form->formClosed(m_form->modalResult());
}

// Deletes the form from the event loop, so a form can ask for this inside its own event handlers.
// The timer carries the window object rather than the form pointer, and onDeleteForm looks the
// form up again from it.
void QtFormEventWatcher::scheduleFormDeletion(QtFormEventWatcher* watcher, IForm* form)
{
    if (!watcher || !form || !WIN(form)->isWindow())
        return;
    auto* timer = new QTimer;
    timer->setSingleShot(true);
    QObject* object = WIN(form)->qObject();
    timer->setProperty("sclForm", QVariant::fromValue<QObject*>(object));
    // An object destroyed meanwhile leaves nothing to delete.
    connect(object, &QObject::destroyed, timer, [timer] { timer->setProperty("sclForm", QVariant()); });
    // With the watcher as receiver, this connection ends when the watcher is destroyed, and the
    // form is then not deleted from here.
    connect(timer, &QTimer::timeout, watcher, &QtFormEventWatcher::onDeleteForm);
    // A timer whose watcher went first still releases itself.
    connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    timer->start(0);
}

void QtFormEventWatcher::onDeleteForm()
{
    auto* timer = qobject_cast<QTimer*>(sender());
    if (!timer)
        return;
    timer->deleteLater();
    auto* object = timer->property("sclForm").value<QObject*>();
    timer->setProperty("sclForm", QVariant());
    // Gives null when the object belongs to no form; there is nothing to delete then.
    IForm* form = dynamic_cast<IForm*>(IWindow::windowFromQObject(object));
    if (!form)
        return;
    // The window goes first, while the form object is still whole.
    WIN(form)->destroyWindow();
    delete form;
}

// The signal covers the whole application, so each watcher hears focus changes in other windows
// too. Qt passes null for a side where no widget has the focus.
void QtFormEventWatcher::onFocusChanged(QWidget* old, QWidget* now)
{
    if (!WIN(m_form)->isWindow())
        return;
    m_form->focusChanged(IWindow::windowFromQObject(old), IWindow::windowFromQObject(now));
}

} // namespace Poker::scl
