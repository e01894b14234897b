/*
 * Carries out window operations on one QWidget, which qWidget() looks up again on each call, so no
 * widget pointer is kept here. Styling runs from postCreateWindow() to applyStyleSheet(), which
 * closes and sets the rule that buildStyleSheet() leaves open. Visibility is read from Qt's widget
 * state attributes, because hidden by itself and hidden through a parent are different states. A
 * free function at the end gives an object kinetic scrolling, after arranging for Qt's shared
 * press handler to outlive the application.
 */
#include "scl/ui/widgets/cwidgetwindow.h"

#include "scl/base/sclqstring.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QPointer>
#include <QScroller>
#include <QScrollerProperties>
#include <QVariant>
#include <QWidget>

#include <cstring>
#include <typeinfo>

namespace Poker::scl
{

using lum::base::CStringUtf8;

CWidgetWindow::~CWidgetWindow() = default;

// Null when there is no window object or the object is not a QWidget. Methods that test the result
// can run without a widget; those that use it directly need a live one.
QWidget* CWidgetWindow::qWidget() const
{
    return isWindow() ? qobject_cast<QWidget*>(qObject()) : nullptr;
}

void CWidgetWindow::getText(CStringUtf8& out) const
{
    const QWidget* w = qWidget();
    out = w ? fromQString(w->windowTitle()) : CStringUtf8();
}

// The title takes the displayText() form, so getText() gives back that form rather than the raw
// argument.
void CWidgetWindow::setText(const CStringUtf8& text)
{
    if (QWidget* w = qWidget())
        w->setWindowTitle(toQString(displayText(text)));
}

// Qt also sets WA_Disabled on the children of a disabled widget, so this is the effective state,
// not just the last setEnabled() call.
bool CWidgetWindow::isEnabled() const
{
    return !qWidget()->testAttribute(Qt::WA_Disabled);
}

void CWidgetWindow::setEnabled(bool enabled)
{
    qWidget()->setEnabled(enabled);
}

bool CWidgetWindow::hasFocus() const
{
    return qWidget()->hasFocus();
}

bool CWidgetWindow::isTabStop() const
{
    return (qWidget()->focusPolicy() & Qt::TabFocus) != 0;
}

void CWidgetWindow::setTabStop(bool on)
{
    QWidget* w = qWidget();
    // Only the Tab bit changes, so click and wheel focus survive. StrongFocus (11) becomes 10 when
    // switched off, and ClickFocus (2) becomes 3 when switched on.
    const int policy = on ? (w->focusPolicy() | Qt::TabFocus) : (w->focusPolicy() & ~Qt::TabFocus);
    w->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
}

void CWidgetWindow::setFocus()
{
    // The reason reaches the focus handlers: with the mouse reason a QLineEdit does not select its
    // whole text, as it does on Tab focus.
    qWidget()->setFocus(Qt::MouseFocusReason);
}

bool CWidgetWindow::isTopLevel() const
{
    return qWidget()->isWindow();
}

IWindow* CWidgetWindow::parentWindow(bool includeOwner) const
{
    const QWidget* w = qWidget();
    // Qt stores the owner of a dialog as its parent too, so a top-level widget reports it only
    // when the caller asks for owners.
    if (!w || (!includeOwner && w->isWindow()))
        return nullptr;
    return windowFromQObject(w->parent());
}

void CWidgetWindow::setParent(IWindow* parent)
{
    QWidget* w = qWidget();
    auto* other = dynamic_cast<CWidgetWindow*>(parent);
    // The flags are passed again because the one-argument QWidget::setParent() resets them. Qt
    // hides a reparented widget, so it must be shown again. A null parent, or one that is not a
    // CWidgetWindow, leaves the widget without a parent.
    w->setParent(other ? other->qWidget() : nullptr, w->windowFlags());
}

QCursor CWidgetWindow::cursor() const
{
    return qWidget()->cursor();
}

void CWidgetWindow::setCursor(const QCursor& c)
{
    qWidget()->setCursor(c);
}

void CWidgetWindow::unsetCursor()
{
    qWidget()->unsetCursor();
}

bool CWidgetWindow::isVisible() const
{
    const QWidget* w = qWidget();
    if (w == nullptr)
        return false; // not created, or destroyed: nothing shows
    // A top-level window counts only when really shown. A child counts unless it is hidden itself,
    // so it still reports visible while its parent is hidden.
    return w->isWindow() ? w->testAttribute(Qt::WA_WState_Visible) : !w->testAttribute(Qt::WA_WState_Hidden);
}

bool CWidgetWindow::isHidden() const
{
    const QWidget* w = qWidget();
    return w == nullptr || w->testAttribute(Qt::WA_WState_Hidden);
}

bool CWidgetWindow::isModal() const
{
    return qWidget()->windowModality() != Qt::NonModal;
}

bool CWidgetWindow::isActive() const
{
    return qWidget()->isActiveWindow();
}

bool CWidgetWindow::isFullScreen() const
{
    return (qWidget()->windowState() & Qt::WindowFullScreen) != 0;
}

CPosition CWidgetWindow::clientRect() const
{
    const QWidget* w = qWidget();
    return CPosition(0, 0, w->width(), w->height());
}

CPosition CWidgetWindow::windowRect() const
{
    // Includes the title bar and borders of a top-level window, while clientRect() leaves them
    // out; setWindowRect() relies on that difference.
    return CPosition(qWidget()->frameGeometry(), 0, 0);
}

CPoint CWidgetWindow::mapFromGlobal(const CPoint& p) const
{
    const QPoint q = qWidget()->mapFromGlobal(QPoint(p.x, p.y));
    return CPoint(q.x(), q.y());
}

CPoint CWidgetWindow::mapToGlobal(const CPoint& p) const
{
    const QPoint q = qWidget()->mapToGlobal(QPoint(p.x, p.y));
    return CPoint(q.x(), q.y());
}

bool CWidgetWindow::isAncestorOf(const IWindow* other) const
{
    const auto* o = dynamic_cast<const CWidgetWindow*>(other);
    // Qt counts only descendants inside the same window, so a dialog owned by this window is not
    // one, nor is the widget itself.
    return o && o->qWidget() && qWidget()->isAncestorOf(o->qWidget());
}

bool CWidgetWindow::close()
{
    // Goes through the widget's close event, which may refuse; the result is then false and the
    // window stays.
    return qWidget()->close();
}

void CWidgetWindow::invalidate()
{
    QWidget* w = qWidget();
    // Tests real visibility, unlike isVisible(), so a child under a hidden parent asks for no
    // repaint.
    if (!w->testAttribute(Qt::WA_UpdatesDisabled) && w->testAttribute(Qt::WA_WState_Visible))
        w->update();
}

void CWidgetWindow::setUpdatesEnabled(bool enabled)
{
    QWidget* w = qWidget();
    if (w->updatesEnabled() != enabled)
        w->setUpdatesEnabled(enabled);
}

bool CWidgetWindow::grabImage(CImage& image, const CPoint& offset)
{
    // An empty image is made as large as the window with its frame; any other image keeps its size
    // and is painted into at the offset.
    if (image.isEmpty())
    {
        const CPosition r = windowRect();
        image = CImage(r.width, r.height);
    }
    qWidget()->render(&image.qPixmap(), QPoint(offset.x, offset.y), QRegion(),
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return true;
}

void CWidgetWindow::setModality(int modality, bool applicationModal)
{
    // The flag overrides the number, which is otherwise taken as Qt's own enum value: 0 none, 1
    // window, 2 application.
    qWidget()->setWindowModality(applicationModal ? Qt::ApplicationModal
                                                  : static_cast<Qt::WindowModality>(modality));
}

void CWidgetWindow::setWindowRect(const CPosition& rect)
{
    QWidget* w = qWidget();
    const CPosition frame = windowRect();
    const CPosition client = clientRect();
    const CPoint topLeft = rect.topLeft();
    w->move(topLeft.x, topLeft.y);
    // resize() sets the client size, so the frame's share is taken off. With a frame of 816x639
    // around a client of 800x600, a request for 1000x700 resizes to 984x661.
    w->resize(rect.width + client.width - frame.width, rect.height + client.height - frame.height);
}

void CWidgetWindow::setMinimumSize(const CSize& size)
{
    qWidget()->setMinimumSize(size.width, size.height);
}

void CWidgetWindow::showWindowImmediately(bool show)
{
    QWidget* w = qWidget();
    // The attribute is set on a new widget and by hide(), not by hiding a parent, so a child can
    // be hidden while its parent is not showing.
    const bool hidden = w->testAttribute(Qt::WA_WState_Hidden);
    if (show && hidden)
        w->show();
    else if (!show && !hidden)
        w->hide();
}

void CWidgetWindow::applyQFont(const QFont& font)
{
    qWidget()->setFont(font);
}

void CWidgetWindow::applyStyleSheet()
{
    QString text = toQString(buildStyleSheet()).trimmed();
    // An empty text leaves the style sheet set earlier in place.
    if (text.isEmpty())
        return;
    // Closes the rule left open by buildStyleSheet(). A leaf that closed its own rule gets no
    // second brace, and trimming first keeps trailing blanks from hiding that brace.
    if (text.contains(QLatin1Char('{')) && !text.endsWith(QLatin1Char('}')))
        text += QStringLiteral(" }");
    qWidget()->setStyleSheet(text);
}

void CWidgetWindow::lower()
{
    qWidget()->lower();
}

void CWidgetWindow::raise()
{
    qWidget()->raise();
}

void CWidgetWindow::stackUnder(IWindow* other)
{
    auto* o = dynamic_cast<CWidgetWindow*>(other);
    // Both must belong to the same subsystem; Qt further needs the two widgets to be siblings.
    if (o && o->qWidget() && other->subsystem() == subsystem())
        qWidget()->stackUnder(o->qWidget());
}

void CWidgetWindow::postCreateWindow(QObject* object, int ctrlId)
{
    // Runs before the styling, which reads qObject() and its name.
    IWindow::postCreateWindow(object, ctrlId);
    if (object)
        applyStyleSheet();
}

CStringUtf8 CWidgetWindow::buildStyleSheet() const
{
    const CFont& f = isHighlighted() ? highlightFont() : font();
    const CStringUtf8 name = isWindow() ? fromQString(qObject()->objectName()) : CStringUtf8();
    // The name selector keeps the colour to this widget, since a bare declaration would also reach
    // its children.
    return CStringUtf8("*#") + name + " { color: " + CColor::toStyleSheetText(f.color()) + ";";
}

namespace
{

// Qt's kinetic scrolling keeps one press-delay handler for the process, made as a child of the
// application of the first press and never made again: an application made later in the same
// process (the flow tests run the program once per test) would hand every press and release to
// that deleted handler (presses lost, a crash in its timer). It leaves the application as the
// application goes.
void keepScrollerPressHandler()
{
    // Turns null when the watched application dies, so a later one is noticed even at the same
    // address.
    static QPointer<QCoreApplication> watched;
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || watched == application)
        return;
    watched = application;
    QObject::connect(application, &QObject::destroyed,
                     [](QObject* gone)
                     {
                         // destroyed() is emitted before QObject deletes its children, so there is
                         // still time to detach one. The list is copied because setParent(nullptr)
                         // changes the original during the loop.
                         const QObjectList children = gone->children();
                         for (QObject* child : children)
                             if (std::strcmp(typeid(*child).name(), "17PressDelayHandler") == 0)
                                 child->setParent(nullptr);
                     });
}

} // namespace

void setupKineticScrolling(QObject* target, bool touch, int overshootMode)
{
    keepScrollerPressHandler();
    QScroller::grabGesture(target, touch ? QScroller::TouchGesture : QScroller::LeftMouseButtonGesture);
    QScroller* scroller = QScroller::scroller(target);
    if (!scroller)
        return;
    // Mode 2 allows dragging and flicking past the end by 0.33 of the viewport. In other modes the
    // factor is 0, so nothing overshoots although the vertical policy below is always on.
    const qreal overshoot = overshootMode == 2 ? 0.33 : 0.0;
    QScrollerProperties p = scroller->scrollerProperties();
    p.setScrollMetric(QScrollerProperties::AxisLockThreshold, 0.66);
    p.setScrollMetric(QScrollerProperties::ScrollingCurve, QEasingCurve(QEasingCurve::OutExpo));
    p.setScrollMetric(QScrollerProperties::DecelerationFactor, 0.05);
    p.setScrollMetric(QScrollerProperties::MaximumVelocity, 0.635);
    p.setScrollMetric(QScrollerProperties::OvershootDragResistanceFactor, 0.33);
    p.setScrollMetric(QScrollerProperties::OvershootDragDistanceFactor, overshoot);
    p.setScrollMetric(QScrollerProperties::OvershootScrollDistanceFactor, overshoot);
    p.setScrollMetric(QScrollerProperties::SnapPositionRatio, 0.93);
    // Scroller distances are in metres, so a drag starts after 1 mm.
    p.setScrollMetric(QScrollerProperties::DragStartDistance, 0.001);
    p.setScrollMetric(QScrollerProperties::MaximumClickThroughVelocity, 0);
    p.setScrollMetric(QScrollerProperties::MinimumVelocity, 0.0);
    // No delay: a press goes to the widget at once instead of being held back until a flick is
    // ruled out.
    p.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0.0);
    p.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                      QVariant::fromValue(QScrollerProperties::OvershootAlwaysOn));
    // scrollerProperties() returned a copy, so the changes take effect only here.
    scroller->setScrollerProperties(p);
}

} // namespace Poker::scl
