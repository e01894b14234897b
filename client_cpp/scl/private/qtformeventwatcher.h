#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <climits>

class QKeyEvent;
class QMouseEvent;
class QTimer;
class QWidget;

namespace Poker::scl
{

class IForm;
class QtSwipeGesture;

// Turns the Qt events of a form's object into the form's hooks: closing, keys of the
// default and cancel buttons, mouse, wheel, moves and resizes, activation and focus. Drags
// borderless windows, keeps size rules after user resizes and re-lays the form out after it
// left or entered maximised or full screen, each through one pending timer. Idle while
// suspended.
class QtFormEventWatcher : public QObject
{
    Q_OBJECT
public:
    // The kinds of the one pending timer.
    enum ETimerKind
    {
        NoTimer = 0,
        MinMaxTimer,
        OrientationTimer,
        ResizeTimer
    };
    static constexpr int kResizeDelayMs = 50;
    static constexpr int kMinMaxDelayMs = 500;

    explicit QtFormEventWatcher(IForm* form);
    ~QtFormEventWatcher() override;

    void suspend() { ++m_suspendCount; }
    void resume() { --m_suspendCount; }
    bool isSuspended() const { return m_suspendCount > 0; }

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Grabs or releases the gestures the form enabled (see the form's setters and Show/Hide).
    void updateSwipeGrab(bool fromSetter, bool showing);
    void updateTapAndHoldGrab(bool fromSetter, bool showing);
    // A finished swipe reaches the form while its swipe is enabled.
    void deliverSwipe(const QtSwipeGesture& gesture);

    // Destroys a finished dialog form on the next pass of the event loop.
    static void scheduleFormDeletion(QtFormEventWatcher* watcher, IForm* form);

    ETimerKind pendingTimer() const { return m_timer ? m_timerKind : NoTimer; }
    bool isDragging() const { return m_dragAnchor.x() != INT_MIN; }
    bool wasMaximized() const { return m_wasMaximized; }

public slots:
    void onMinMaxTimerFired();
    void onOrientationTimerFired();
    void onResizeTimerFired();
    void onOrientationChanged(Qt::ScreenOrientation orientation);
    // A message box finished: Yes or Ok become 1, anything else 0.
    void onModalDialogFinished(int result);
    void onDestroyed(QObject* object);
    void onDeleteForm();
    void onFocusChanged(QWidget* old, QWidget* now);

private:
    bool handleKey(QKeyEvent* event);
    bool handleGesture(QEvent* event);
    void handleDrag(QEvent* event);
    bool handleResize(QEvent* event);
    void handleWindowStateChange(QEvent* event);
    bool handleToolTip(QEvent* event);
    // Replaces the pending timer; returns the new one (started).
    QTimer* startTimer(ETimerKind kind, int ms, const char* slot);
    // Stops and releases the pending timer; false when there was none.
    bool takeTimer();

    IForm* m_form;
    QPointer<QObject> m_watched;
    int m_suspendCount = 0;
    QPoint m_dragAnchor{INT_MIN, INT_MIN};
    bool m_wasMaximized = false;
    QTimer* m_timer = nullptr;
    ETimerKind m_timerKind = NoTimer;
};

} // namespace Poker::scl
