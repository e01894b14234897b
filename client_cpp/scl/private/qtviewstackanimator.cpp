/*
 * Turns the places worked out by the base class into Qt property animations, collected in one
 * parallel group that start() runs. Slides and resizes animate widget geometry, opacity fades use
 * graphics effects, and a cross-fade fades a snapshot on an overlay instead of the live view. A
 * natural end comes through onAnimationDone(), an early one through stopAnimation(); both lead to
 * finish(), which settles the overlay before the base class handles the other views.
 */
#include "scl/private/qtviewstackanimator.h"

#include "scl/private/qttouchedlistviewcell.h"
#include "scl/ui/cviewstackcontroller.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QGraphicsScene>
#include <QMainWindow>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVariant>

namespace Poker::scl
{

QtViewStackAnimator::QtViewStackAnimator(CViewStackController* controller)
    : QtViewStackAnimatorBase(controller)
{
}

QtViewStackAnimator::~QtViewStackAnimator()
{
    disconnect();
    // This has to happen here: stopAnimation() calls the virtual stop() and finish(), which no
    // longer reach this class from the base destructor, and that destructor asserts that no
    // animation is running.
    stopAnimation();
    m_overlay = nullptr;
}

void QtViewStackAnimator::start()
{
    if (m_isAnimation || !m_group)
        return;
    m_isAnimation = true;
    connect(m_group.data(), &QAbstractAnimation::finished, this, &QtViewStackAnimator::onAnimationDone);
    // KeepWhenStopped leaves the group alive at its end, since finish() still uses m_group and
    // schedules the deletion itself.
    m_group->start(QAbstractAnimation::KeepWhenStopped);
}

void QtViewStackAnimator::stop()
{
    if (!m_group)
        return;
    // The views take their end values, without the finished signal: the caller finishes.
    m_group->disconnect(this);
    // Reaching the total duration makes the group stop itself and emit finished. Were it still
    // connected, finish() would run inside this call and clear m_group, and the next line would
    // use a null pointer.
    m_group->setCurrentTime(m_group->totalDuration());
    m_group->stop();
}

void QtViewStackAnimator::onAnimationDone()
{
    finish();
}

namespace
{

QPropertyAnimation* posAnimation(QWidget* w, const QPoint& from, const QPoint& to, int duration)
{
    auto* a = new QPropertyAnimation(w, "pos");
    a->setDuration(duration);
    a->setEasingCurve(QEasingCurve::OutCubic);
    a->setStartValue(from);
    a->setEndValue(to);
    return a;
}

} // namespace

// Both views start from where they stand now, as setupSlide() has already moved the arriving one
// to its start place. A view that is null or has no widget is left out while the other still
// moves.
void QtViewStackAnimator::animateSlide(IWindow* arriving, IWindow* leaving, const CPoint& arrivingEnd,
                                       const CPoint& leavingEnd)
{
    QParallelAnimationGroup* group = ensureGroup();
    if (QWidget* w = animatedWidget(leaving))
        group->addAnimation(posAnimation(w, w->pos(), QPoint(leavingEnd.x, leavingEnd.y), m_duration));
    if (QWidget* w = animatedWidget(arriving))
        group->addAnimation(posAnimation(w, w->pos(), QPoint(arrivingEnd.x, arrivingEnd.y), m_duration));
}

void QtViewStackAnimator::animateEdgeSlide(IWindow* view, bool show, bool horizontal, bool /*vertical*/,
                                           const CPoint& from, const CPoint& to)
{
    QWidget* w = animatedWidget(view);
    if (!w)
        return;
    // With the default 200 ms a vertical show takes 200, a vertical hide 300 and a horizontal
    // slide 400; an IStatic triples that, so its horizontal slide takes 1200.
    int d = m_duration;
    if (horizontal)
        d = 2 * d;
    else if (!show)
        d = d + d / 2;
    if (dynamic_cast<IStatic*>(view))
        d = 3 * d;
    ensureGroup()->addAnimation(posAnimation(w, QPoint(from.x, from.y), QPoint(to.x, to.y), d));
}

void QtViewStackAnimator::animateOpacityFade(bool show)
{
    IWindow* view = windowOf(m_singleView);
    QWidget* w = view ? qobject_cast<QWidget*>(view->qObject()) : nullptr;
    if (!w)
        return;
    QParallelAnimationGroup* group = ensureGroup();
    const double from = show ? 0.0 : 1.0;
    const double to = show ? 1.0 : 0.0;
    // The helper takes the end value before the start value. An effect can sit on one widget at a
    // time, so each target below gets its own.
    w->setGraphicsEffect(QtCustomGraphicsOpacityEffect::fadeOpacityEffect(group, to, from));
    // Effects do not reach into graphics views and calendars: they get their own.
    if (auto* graphics = w->findChild<QGraphicsView*>())
        graphics->viewport()->setGraphicsEffect(
            QtCustomGraphicsOpacityEffect::fadeOpacityEffect(group, to, from));
    if (auto* calendar = w->findChild<QCalendarWidget*>())
    {
        for (QWidget* child : calendar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        {
            child->setGraphicsEffect(QtCustomGraphicsOpacityEffect::fadeOpacityEffect(group, to, from));
            if (child->objectName() == QLatin1String("qt_calendar_calendarview"))
                for (QWidget* inner : child->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                    inner->setGraphicsEffect(
                        QtCustomGraphicsOpacityEffect::fadeOpacityEffect(group, to, from));
        }
    }
}

void QtViewStackAnimator::animateCrossFade(bool show, IWindow* other)
{
    IWindow* view = windowOf(m_singleView);
    QWidget* w = view ? qobject_cast<QWidget*>(view->qObject()) : nullptr;
    if (!w)
    {
        // Nothing is animated, so the view is released here; otherwise later fades would be
        // refused until a finish().
        m_singleView = nullptr;
        return;
    }
    const bool mainWindow = qobject_cast<QMainWindow*>(w) != nullptr;
    QWidget* otherWidget = other && other->isWindow() ? qobject_cast<QWidget*>(other->qObject()) : nullptr;
    auto* viewForm = dynamic_cast<IForm*>(view);
    auto* otherForm = dynamic_cast<IForm*>(other);
    const bool orientationsDiffer =
        viewForm && otherForm && viewForm->requiredOrientation() != otherForm->requiredOrientation();
    const bool noSource = !otherWidget && !QApplication::activeWindow();
    // Without a picture to fade against, or with another orientation, a main window is shown or
    // hidden at once. m_singleView is cleared first, so that finish() does not report the view
    // again.
    if (mainWindow && (!other || orientationsDiffer || noSource))
    {
        m_singleView = nullptr;
        view->showWindowImmediately(show);
        if (show)
        {
            CViewStackController::checkForScrollable(view);
            m_controller->notifyDidShow(view, nullptr, true);
        }
        else
            m_controller->notifyDidHide(view, true);
        return;
    }
    const CPosition client = view->clientRect();
    // A QPixmap of zero size is null and cannot be painted on, so an empty client area still gives
    // 1 x 1.
    const QSize size(std::max(1, client.width), std::max(1, client.height));
    QPixmap behind(size);
    if (mainWindow)
    {
        // Chosen before the view is shown, as showing it may change the active window. The
        // noSource test above keeps it from being null.
        QWidget* source = otherWidget ? otherWidget : QApplication::activeWindow();
        if (show)
            view->showWindowImmediately(true);
        behind.fill(Qt::black);
        const CPosition area = viewArea(view);
        // Centres the source: 600 wide in an area of 1000 starts at 200, and 1200 wide starts at
        // -100, which crops both sides equally.
        const QPoint at((area.width - source->frameGeometry().width()) / 2,
                        (area.height - source->frameGeometry().height()) / 2);
        source->render(&behind, at);
    }
    else
    {
        behind.fill(Qt::transparent);
        // Collected from the nearest window outwards and painted in reverse, so that inner
        // backgrounds cover outer ones.
        std::vector<IWindow*> chain;
        for (IWindow* x = other ? other : view->parentWindow(true); x; x = x->parentWindow(true))
            chain.push_back(x);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        {
            auto* xw = (*it)->isWindow() ? qobject_cast<QWidget*>((*it)->qObject()) : nullptr;
            if (!xw)
                continue;
            // The view's origin in xw's coordinates: with the view at (50, 40) and xw at (20, 10)
            // in their window, xw is copied from (30, 30) on. Its children are not drawn, which
            // keeps the view itself out of this picture.
            const QPoint o = w->mapTo(xw->window(), QPoint(0, 0)) - xw->mapTo(xw->window(), QPoint(0, 0));
            xw->render(&behind, QPoint(0, 0), QRegion(QRect(o, size)), QWidget::DrawWindowBackground);
        }
    }
    QPixmap front(size);
    front.fill(Qt::transparent);
    w->render(&front, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);

    // On a main window the overlay is a child covering it, otherwise a sibling laid over the view.
    // finish() tells the two cases apart by this parent.
    auto* overlay = new QGraphicsView(mainWindow ? w : w->parentWidget());
    m_overlay = overlay;
    overlay->setBackgroundBrush(Qt::NoBrush);
    overlay->resize(size);
    overlay->move(mainWindow ? QPoint(0, 0) : w->pos());
    overlay->setSizePolicy(QSizePolicy());
    overlay->setFrameStyle(0);
    overlay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!mainWindow)
        overlay->setWindowFlags(w->windowFlags());
    // A QGraphicsView does not own its scene and this one has no parent, so finish() deletes it,
    // and the items with it.
    auto* scene = new QGraphicsScene(QRectF(0, 0, size.width(), size.height()), nullptr);
    scene->setBackgroundBrush(Qt::NoBrush);
    auto* behindItem = new CFadingPixmapItem(behind);
    behindItem->setZValue(1.0);
    auto* frontItem = new CFadingPixmapItem(front);
    frontItem->setZValue(100.0);
    if (show)
        frontItem->setItemOpacity(0.0);
    scene->addItem(behindItem);
    scene->addItem(frontItem);
    overlay->setScene(scene);
    // From here the front snapshot stands in for the view. When such a view is being shown,
    // finish() makes the real one visible.
    if (!mainWindow && !show)
        view->showWindowImmediately(false);
    overlay->show();
    overlay->raise();
    overlay->setProperty("fadeInOut", show);

    auto* a = new QPropertyAnimation(frontItem, "opacity");
    a->setDuration(mainWindow ? 3 * m_duration : m_duration);
    a->setEasingCurve(QEasingCurve::InSine);
    a->setStartValue(show ? 0.0 : 1.0);
    a->setEndValue(show ? 1.0 : 0.0);
    ensureGroup()->addAnimation(a);
}

void QtViewStackAnimator::animateResize(const CPosition& rect)
{
    IWindow* view = windowOf(m_toView);
    if (!view)
        return;
    QParallelAnimationGroup* group = ensureGroup();
    QObject* object = view->qObject();
    const CPosition area = viewArea(view);
    const int d = m_duration / 2;
    if (area.left() != rect.left() || area.top() != rect.top())
    {
        auto* a = new QPropertyAnimation(object, "pos");
        a->setDuration(d);
        a->setEasingCurve(QEasingCurve::OutCubic);
        a->setStartValue(QPoint(area.left(), area.top()));
        a->setEndValue(QPoint(rect.left(), rect.top()));
        group->addAnimation(a);
    }
    const CPosition client = view->clientRect();
    const CPosition frame = view->windowRect();
    auto* a = new QPropertyAnimation(object, "size");
    a->setDuration(d);
    a->setEasingCurve(QEasingCurve::OutCubic);
    a->setStartValue(QSize(client.width, client.height));
    // rect measures the outer frame, while a widget's size leaves the frame out. A client width of
    // 400 in a frame of 410 ends at 500 for a rect width of 510.
    a->setEndValue(
        QSize(client.width + rect.width - frame.width, client.height + rect.height - frame.height));
    group->addAnimation(a);
}

void QtViewStackAnimator::finish()
{
    IWindow* view = windowOf(m_singleView);
    if (m_overlay && view)
    {
        QWidget* w = qobject_cast<QWidget*>(view->qObject());
        const bool show = m_overlay->property("fadeInOut").toBool();
        if (!show)
        {
            // A main window has stayed visible under its child overlay until now; a view with a
            // sibling overlay was hidden when the fade was set up.
            if (m_overlay->parentWidget() == w)
                view->showWindowImmediately(false);
            m_controller->notifyDidHide(view, true);
        }
        else
        {
            if (m_overlay->parentWidget() != w)
                view->showWindowImmediately(true);
            CViewStackController::checkForScrollable(view);
            m_controller->notifyDidShow(view, nullptr, true);
        }
        // Keeps the base class from handling the view again. A cross-fade sets no slideInOut
        // property, so the base would read false and hide a view that was just shown.
        m_singleView = nullptr;
    }
    if (m_overlay)
    {
        delete m_overlay->scene();
        delete m_overlay.data();
        m_overlay = nullptr;
    }
    QtViewStackAnimatorBase::finish();
}

} // namespace Poker::scl
