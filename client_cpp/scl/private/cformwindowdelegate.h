#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace Poker::scl
{

class IForm;

// What the window delegate asks of the windowing system; a test replaces it with a recorder.
class IPlatformWindow
{
public:
    virtual ~IPlatformWindow() = default;
    virtual void setFixedSize(QWidget* w, const QSize& size) = 0;
    virtual void clearFixedSize(QWidget* w) = 0;
    virtual void setMaximizeHint(QWidget* w, bool on) = 0;
    // Maximised or full screen; the delegate then places the window itself.
    virtual void enterState(QWidget* w, bool fullScreen) = 0;
    virtual QRect availableGeometry(QWidget* w) = 0;
    virtual void setGeometry(QWidget* w, const QRect& frame) = 0;
    virtual bool applicationActive() = 0;
    virtual void alert(QWidget* w) = 0;
    virtual void setShowWithoutActivating(QWidget* w) = 0;
};

// Keeps a top-level form's own size rules when the windowing system resizes it: without
// manual resizing the window has a fixed size and no maximise button; zoom and full
// screen keep the design aspect ratio, centred, inside one live resize.
class CFormWindowDelegate
{
public:
    explicit CFormWindowDelegate(IForm* form);

    // Applies the resize rules to the form's window; again whenever they change.
    void setup();
    // Lifts a fixed size for a programmatic change; setup fixes the new one.
    void releaseSize();
    void zoom(bool fullScreen);
    // Asks for the user's attention while the application is inactive; false withdraws it.
    void requestUserAttention(bool request);
    int pendingAttentionRequests() const { return m_attentionRequests; }

    // Shows a new window without taking the focus from the one the user works in.
    static void showWithoutActivating(QWidget* widget);

    // The windowing system in use; null restores the real one.
    static void setPlatform(IPlatformWindow* platform);
    static IPlatformWindow& platform();

private:
    IForm* m_form;
    int m_attentionRequests = 0;
};

} // namespace Poker::scl
