#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace Poker::scl
{

class IForm;
class QtSwipeGesture;

// Turns the Qt events of a form's object into the form's hooks: closing, keys of the
// default and cancel buttons, resizing and activation. Idle while suspended.
class QtFormEventWatcher : public QObject
{
    Q_OBJECT
public:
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

public slots:
    // A message box finished: Yes or Ok become 1, anything else 0.
    void onModalDialogFinished(int result);
    void onDestroyed(QObject* object);
    void onFocusChanged(QWidget* old, QWidget* now);

private:
    bool handleKey(QKeyEvent* event);
    bool handleGesture(QEvent* event);

    IForm* m_form;
    int m_suspendCount = 0;
};

} // namespace Poker::scl
