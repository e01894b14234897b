/*
 * Keeps the state of a transition from its preparation to its end. A prepare call records the
 * views as guarded pointers, works out what the back end needs and calls its animate methods,
 * which add to one shared group; start() then runs what was collected. finish() puts the recorded
 * views that still exist into their end state, notifies the controller and clears the record.
 * Prepare calls return without effect while an animation runs.
 */
#include "scl/private/qtviewstackanimatorbase.h"

#include "scl/ui/cviewstackcontroller.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/iwindow.h"
#include "scl/ui/quick/cquickform.h"
#include "scl/ui/widgets/cwidgetform.h"

#include <QGraphicsOpacityEffect>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace Poker::scl
{

QtViewStackAnimatorBase::QtViewStackAnimatorBase(CViewStackController* controller)
    : QObject(nullptr), m_controller(controller)
{
}

QtViewStackAnimatorBase::~QtViewStackAnimatorBase()
{
    disconnect();
    // The derived destructor has to end a running transition first, because stop() is pure virtual
    // in this class.
    SCL_ASSERT(!m_isAnimation);
    if (m_group)
        delete m_group.data();
}

IWindow* QtViewStackAnimatorBase::windowOf(const QPointer<QObject>& object)
{
    // A view destroyed during the transition turns the pointer null, and callers then skip it.
    return object ? IWindow::windowFromQObject(object.data()) : nullptr;
}

CPosition QtViewStackAnimatorBase::viewArea(IWindow* view)
{
    if (auto* form = dynamic_cast<CWidgetForm*>(view))
        return form->contentRect();
    if (auto* form = dynamic_cast<CQuickForm*>(view))
        return form->contentRect();
    return view->windowRect();
}

QWidget* QtViewStackAnimatorBase::animatedWidget(IWindow* view)
{
    if (!view || !view->isWindow())
        return nullptr;
    if (auto* form = dynamic_cast<CWidgetForm*>(view))
        if (QWidget* content = form->contentWidget())
            return content;
    return qobject_cast<QWidget*>(view->qObject());
}

QParallelAnimationGroup* QtViewStackAnimatorBase::ensureGroup()
{
    // One group serves the prepare calls made before start(), so their animations run side by
    // side. It has no parent; this class deletes it.
    if (!m_group)
        m_group = new QParallelAnimationGroup(nullptr);
    return m_group;
}

void QtViewStackAnimatorBase::preparePush(IWindow* leaving, IWindow* arriving)
{
    // prepareResize() also uses m_toView, so a slide and a resize exclude each other.
    if (m_isAnimation || m_fromView || m_toView || (!leaving && !arriving))
        return;
    m_fromView = leaving ? leaving->qObject() : nullptr;
    m_toView = arriving ? arriving->qObject() : nullptr;
    // finish() hides the leaving view and keeps it; after preparePop() it disposes of it instead.
    m_disposeFromView = false;
    setupSlide(leaving ? viewArea(leaving).width : 0);
}

void QtViewStackAnimatorBase::preparePop(IWindow* leaving, IWindow* arriving)
{
    if (m_isAnimation || m_fromView || m_toView || (!leaving && !arriving))
        return;
    m_fromView = leaving ? leaving->qObject() : nullptr;
    m_toView = arriving ? arriving->qObject() : nullptr;
    m_disposeFromView = true;
    setupSlide(leaving ? -viewArea(leaving).width : 0);
}

// dx is the arriving view's start offset. With views 320 wide at x = 0, a push passes 320: the
// arriving view goes from 320 to 0, the leaving one from 0 to -320. A pop passes -320 and mirrors
// this. Without a leaving view dx is 0 and the arriving one appears in place.
void QtViewStackAnimatorBase::setupSlide(int dx)
{
    IWindow* arriving = windowOf(m_toView);
    IWindow* leaving = windowOf(m_fromView);
    CPoint arrivingEnd;
    CPoint leavingEnd;
    if (arriving)
    {
        const CPosition area = viewArea(arriving);
        const CPoint start(area.left() + dx, area.top());
        // Moved before it is shown, so that it is not seen at its end place first.
        arriving->move(start.x, start.y);
        arriving->showWindowImmediately(true);
        arrivingEnd = CPoint(start.x - dx, start.y);
    }
    if (leaving)
    {
        const CPosition area = viewArea(leaving);
        leavingEnd = CPoint(area.left() - dx, area.top());
    }
    animateSlide(arriving, leaving, arrivingEnd, leavingEnd);
}

void QtViewStackAnimatorBase::prepareEdgeSlide(IWindow* view, bool show, int edges)
{
    if (m_isAnimation || !view || !view->isWindow())
        return;
    QObject* object = view->qObject();
    // Listed once, so that finish() settles and reports the view once.
    if (std::find(m_slidingViews.begin(), m_slidingViews.end(), object) == m_slidingViews.end())
        m_slidingViews.emplace_back(object);
    setupEdgeSlide(show, edges);
}

void QtViewStackAnimatorBase::setupEdgeSlide(bool show, int edges)
{
    if (m_slidingViews.empty())
        return;
    IWindow* view = windowOf(m_slidingViews.back());
    if (!view)
        return;
    const CPosition area = viewArea(view);
    const CPoint p0 = area.topLeft();
    // finish() puts the view back here, also after a hide that has moved it outside.
    view->qObject()->setProperty("originalPos", QPoint(p0.x, p0.y));
    CPoint from = p0;
    CPoint to = p0;
    IWindow* parent = view->parentWindow(true);
    const CPosition parentClient = parent ? parent->clientRect() : CPosition();
    // Bits 1 and 2 choose left and right, 4 and 8 top and bottom; both bits of a pair cancel out.
    // For edges 8, a parent 600 high and a view at y = 500, a show runs from 600 to 500 and a hide
    // from 500 to 600.
    const bool vertical = ((edges & 4) != 0) != ((edges & 8) != 0);
    const bool horizontal = ((edges & 1) != 0) != ((edges & 2) != 0);
    if (vertical)
    {
        const int off = (edges & 8) ? parentClient.height : -area.height;
        (show ? from : to).y = off;
    }
    if (horizontal)
    {
        const int off = (edges & 2) ? parentClient.width : -area.width;
        (show ? from : to).x = off;
    }
    view->move(from.x, from.y);
    if (show)
        view->showWindowImmediately(true);
    view->qObject()->setProperty("slideInOut", show);
    animateEdgeSlide(view, show, horizontal, vertical, from, to);
}

void QtViewStackAnimatorBase::prepareOpacityFade(IWindow* view, bool show)
{
    if (m_isAnimation || m_singleView || !view || !view->isWindow())
        return;
    m_singleView = view->qObject();
    view->qObject()->setProperty("slideInOut", show);
    // The effects are installed before the view is shown, so that it is not painted once without
    // them.
    animateOpacityFade(show);
    if (show)
        view->showWindowImmediately(true);
}

void QtViewStackAnimatorBase::prepareCrossFade(IWindow* view, IWindow* other, bool show)
{
    if (m_isAnimation || m_singleView || !view || !view->isWindow())
        return;
    // Set before the call, because animateCrossFade() reads it, and clears it when there is
    // nothing to animate.
    m_singleView = view->qObject();
    animateCrossFade(show, other);
}

void QtViewStackAnimatorBase::prepareResize(IWindow* view, const CPosition& rect)
{
    if (m_isAnimation || m_toView || !view || !view->isWindow())
        return;
    m_toView = view->qObject();
    // Tells finish() that m_toView was resized and not shown, so that it sends notifyDidResize().
    view->qObject()->setProperty("isResizing", true);
    animateResize(rect);
}

// Both changes apply at once, outside the animation group.
void QtViewStackAnimatorBase::showBackButton(IWindow* backButton, bool show, IWindow* title,
                                             const CPosition& titlePosition)
{
    if (backButton && backButton->isWindow())
        backButton->showWindowImmediately(show);
    if (!title || !title->isWindow())
        return;
    if (auto* control = dynamic_cast<IControl*>(title))
        control->setPosition(titlePosition);
    else
        title->setWindowRect(titlePosition);
}

void QtViewStackAnimatorBase::stopAnimation()
{
    if (!m_group)
        return;
    // finish() clears m_group and queues the deletion. This copy allows the group to be deleted
    // before returning, which also drops the queued event.
    QPointer<QParallelAnimationGroup> group = m_group;
    // A group not yet started has nothing to stop, but finish() still settles and reports its
    // views.
    if (m_isAnimation)
        stop();
    finish();
    if (m_group)
        group = m_group;
    m_group = nullptr;
    if (group)
        delete group.data();
}

void QtViewStackAnimatorBase::finish()
{
    // Leaving view.
    IWindow* leaving = windowOf(m_fromView);
    IWindow* arriving = windowOf(m_toView);
    if (leaving && leaving->isWindow())
    {
        // Reported first, while the view has not yet been disposed of.
        m_controller->notifyDidHide(leaving, true);
        if (m_disposeFromView)
            CViewStackController::disposeView(leaving);
        else
        {
            leaving->showWindowImmediately(false);
            if (arriving)
            {
                const CPoint p = viewArea(arriving).topLeft();
                // Parks the hidden view at the arriving view's place instead of where the slide
                // left it, say at -320, because a later slide takes its end place from there.
                leaving->move(p.x, p.y);
            }
        }
    }
    // Single view, else the sliding views.
    if (IWindow* single = windowOf(m_singleView))
    {
        QObject* object = single->qObject();
        const bool show = object->property("slideInOut").toBool();
        // An invalid QVariant removes the dynamic property, so a later transition does not read an
        // old direction.
        object->setProperty("slideInOut", QVariant());
        if (auto* w = qobject_cast<QWidget*>(object))
        {
            w->setGraphicsEffect(nullptr);
            // Other kinds of effect on the children, such as shadows, stay in place.
            for (QWidget* child : w->findChildren<QWidget*>())
                if (qobject_cast<QGraphicsOpacityEffect*>(child->graphicsEffect()))
                    child->setGraphicsEffect(nullptr);
        }
        if (show)
        {
            CViewStackController::checkForScrollable(single);
            m_controller->notifyDidShow(single, nullptr, true);
        }
        else
        {
            single->showWindowImmediately(false);
            m_controller->notifyDidHide(single, true);
        }
    }
    else
    {
        // A copy, so that a notification which changes m_slidingViews cannot invalidate the loop.
        const auto sliding = m_slidingViews;
        for (const QPointer<QObject>& object : sliding)
        {
            IWindow* view = windowOf(object);
            if (!view)
                continue;
            const bool show = object->property("slideInOut").toBool();
            const QPoint p0 = object->property("originalPos").toPoint();
            object->setProperty("slideInOut", QVariant());
            object->setProperty("originalPos", QVariant());
            if (show)
            {
                const CPoint now = viewArea(view).topLeft();
                if (now.x != p0.x() || now.y != p0.y())
                    view->move(p0.x(), p0.y());
                CViewStackController::checkForScrollable(view);
                m_controller->notifyDidShow(view, nullptr, true);
            }
            else
            {
                // Hidden before it is moved back, so that the jump is not seen.
                view->showWindowImmediately(false);
                view->move(p0.x(), p0.y());
                m_controller->notifyDidHide(view, true);
            }
        }
    }
    // Arriving or resized view.
    if (IWindow* to = windowOf(m_toView))
    {
        CViewStackController::checkForScrollable(to);
        const QVariant resizing = to->qObject()->property("isResizing");
        if (resizing.isValid() && resizing.toBool())
        {
            to->qObject()->setProperty("isResizing", QVariant());
            m_controller->notifyDidResize(to, true);
        }
        else
            m_controller->notifyDidShow(to, m_controller->topInfo(), true);
    }
    // Cleared after the notifications, so prepare calls made from them are still refused while a
    // running animation ends.
    m_toView = nullptr;
    m_fromView = nullptr;
    m_singleView = nullptr;
    m_slidingViews.clear();
    m_isAnimation = false;
    if (m_group)
    {
        // Deleted later, because finish() may be running inside this group's finished signal.
        m_group->deleteLater();
        m_group = nullptr;
    }
}

} // namespace Poker::scl
