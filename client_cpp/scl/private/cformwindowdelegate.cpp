/*
 * Holds a top-level form's window to its resize rules, sending each windowing step through one
 * replaceable platform object. Setup locks or frees the size, a release lifts the lock until setup
 * runs again, and zooming fits the form into the usable screen area between a start and a finish
 * call on the form. A form that is not a window, or whose object is not a QWidget, resolves to
 * null, and those steps then do nothing.
 */
#include "scl/private/cformwindowdelegate.h"

#include "scl/ui/iform.h"

#include <QApplication>

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace Poker::scl
{

namespace
{

class CQtPlatformWindow : public IPlatformWindow
{
public:
    void setFixedSize(QWidget* w, const QSize& size) override { w->setFixedSize(size); }
    void clearFixedSize(QWidget* w) override
    {
        w->setMinimumSize(10, 10);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    void setMaximizeHint(QWidget* w, bool on) override
    {
        // setWindowFlags hides a widget, so an unchanged hint must return before reaching it.
        if (w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint) == on)
            return;
        Qt::WindowFlags flags = w->windowFlags();
        flags.setFlag(Qt::WindowMaximizeButtonHint, on);
        // A shown window keeps its native window: setting the widget's flags would re-create it
        // (hidden and shown again in one go, while the display server may still be mapping it).
        if (QWindow* window = w->windowHandle(); window != nullptr && w->isVisible())
        {
            // This changes only the widget's own record of its flags; the native window gets them
            // from the next call, which keeps the two in step.
            w->overrideWindowFlags(flags);
            window->setFlags(flags);
            return;
        }
        w->setWindowFlags(flags);
    }
    void enterState(QWidget* w, bool fullScreen) override
    {
        // Both bits are cleared first, so going from full screen to maximised never leaves the two
        // set together; other state bits are kept.
        w->setWindowState((w->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen)) |
                          (fullScreen ? Qt::WindowFullScreen : Qt::WindowMaximized));
    }
    QRect availableGeometry(QWidget* w) override
    {
        // Without a native window the primary screen is used; with no screen at all the result is
        // an empty rectangle.
        QScreen* s = w->windowHandle() ? w->windowHandle()->screen() : QGuiApplication::primaryScreen();
        return s ? s->availableGeometry() : QRect();
    }
    void setGeometry(QWidget* w, const QRect& frame) override { w->setGeometry(frame); }
    bool applicationActive() override { return QGuiApplication::applicationState() == Qt::ApplicationActive; }
    void alert(QWidget* w) override { QApplication::alert(w); }
    void setShowWithoutActivating(QWidget* w) override { w->setAttribute(Qt::WA_ShowWithoutActivating); }
};

// Not owned: a replacement must stay alive until another one or null is set.
IPlatformWindow* g_platform = nullptr;

QWidget* widgetOf(IForm* form)
{
    IWindow* win = WIN(form);
    return win->isWindow() ? qobject_cast<QWidget*>(win->qObject()) : nullptr;
}

} // namespace

IPlatformWindow& CFormWindowDelegate::platform()
{
    static CQtPlatformWindow real;
    return g_platform ? *g_platform : real;
}

void CFormWindowDelegate::setPlatform(IPlatformWindow* p)
{
    g_platform = p;
}

CFormWindowDelegate::CFormWindowDelegate(IForm* form) : m_form(form) {}

void CFormWindowDelegate::setup()
{
    QWidget* w = widgetOf(m_form);
    if (!w)
        return;
    if (m_form->m_manualResize)
    {
        platform().clearFixedSize(w);
        platform().setMaximizeHint(w, true);
    }
    else
    {
        platform().setMaximizeHint(w, false);
        platform().setFixedSize(w, w->size());
    }
}

void CFormWindowDelegate::releaseSize()
{
    QWidget* w = widgetOf(m_form);
    if (w && !m_form->m_manualResize)
        platform().clearFixedSize(w);
}

void CFormWindowDelegate::zoom(bool fullScreen)
{
    QWidget* w = widgetOf(m_form);
    if (!w || !m_form->m_manualResize)
        return;
    IWindow* win = WIN(m_form);
    // The form gets the rectangle from before the state change, so this call must come first.
    m_form->liveResizeStarted(win->windowRect());
    platform().enterState(w, fullScreen);
    const QRect area = platform().availableGeometry(w);
    const CPosition frame = win->windowRect();
    const CPosition client = win->clientRect();
    // Room for the window frame, none in full screen. With a frame of 816 by 638 around a client
    // of 800 by 600, ex is 16 and ey 38, so an area of 1920 by 1040 offers 1904 by 1002. If the
    // aspect fit makes that 1336 wide, the left edge is (1920 - 16 - 1336) / 2 = 284 from the
    // area's own.
    const int ex = fullScreen ? 0 : std::max(0, frame.width - client.width);
    const int ey = fullScreen ? 0 : std::max(0, frame.height - client.height);
    CSize s(area.width() - ex, area.height() - ey);
    m_form->fitToDesignAspectRatio(s);
    const QRect target(area.x() + (area.width() - ex - s.width) / 2,
                       area.y() + (area.height() - ey - s.height) / 2, s.width, s.height);
    platform().setGeometry(w, target);
    m_form->liveResizeFinished(win->windowRect(), true);
}

void CFormWindowDelegate::requestUserAttention(bool request)
{
    if (!request)
    {
        // Withdrawing only lowers the count, which stops at zero; an alert already raised is not
        // cancelled here.
        if (m_attentionRequests > 0)
            --m_attentionRequests;
        return;
    }
    if (platform().applicationActive())
    {
        m_attentionRequests = 0;
        return;
    }
    if (QWidget* w = widgetOf(m_form))
    {
        platform().alert(w);
        ++m_attentionRequests;
    }
}

void CFormWindowDelegate::showWithoutActivating(QWidget* widget)
{
    if (widget)
        platform().setShowWithoutActivating(widget);
}

} // namespace Poker::scl
