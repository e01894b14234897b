/*
 * Runs view stack transitions as QML animations collected in one ParallelAnimation. An animate
 * method creates the group, adds animators for position or opacity, and leaves it for start() to
 * run; if no animator could be added or none was needed, it drops the group and puts the views in
 * their final state directly. start() without a group finishes at once. A running group ends in
 * finish(), reached through its stopped() signal or through stopAnimation().
 */
#include "scl/private/Quick/qtquickviewstackanimator.h"

#include "scl/private/Quick/qtquickcontrol.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"
#include "scl/ui/quick/cquickform.h"

#include <QEasingCurve>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

namespace Poker::scl
{

namespace
{

// Compiled components by kind, shared by all animators. A component that failed to compile is not
// stored, so the next call tries again.
QHash<QString, QQmlComponent*> s_animationComponents;

QObject* createFromText(const QString& kind, const QString& text, const char* failure,
                        const char* createFailure, QObject* parent)
{
    // The text is compiled for the first call of a kind and ignored after that, so one kind must
    // always come with the same text.
    QQmlComponent* component = s_animationComponents.value(kind);
    if (!component)
    {
        QQmlEngine* engine = QtQuickControl::engine();
        // The engine is both the context for compiling and the parent, so the component is deleted
        // along with it.
        component = new QQmlComponent(engine, engine);
        component->setData(text.toUtf8(), QUrl());
        if (component->status() != QQmlComponent::Ready)
        {
            QtQuickControl::debugLog(QString::fromLatin1(failure) + component->errorString());
            component->deleteLater();
            return nullptr;
        }
        s_animationComponents.insert(kind, component);
    }
    QObject* object = component->create();
    if (!object)
    {
        QtQuickControl::debugLog(QString::fromLatin1(createFailure));
        return nullptr;
    }
    // Keeps the QML garbage collector from deleting the object; it now lives until its parent goes
    // or C++ code deletes it.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    object->setParent(parent);
    return object;
}

} // namespace

QtQuickViewStackAnimator::QtQuickViewStackAnimator(CViewStackController* controller)
    : QtViewStackAnimatorBase(controller)
{
    m_duration = kDuration;
}

QtQuickViewStackAnimator::~QtQuickViewStackAnimator()
{
    // Cuts the receivers of this object's own signals first, so they hear nothing of the
    // transition that stopAnimation ends during destruction.
    disconnect();
    stopAnimation();
}

QQuickItem* QtQuickViewStackAnimator::animationItem(IWindow* view)
{
    if (!view || !view->isWindow())
        return nullptr;
    // A form is animated through its content container. Other views, and forms without a
    // container, are animated through their own object, which gives null if it is not a
    // QQuickItem.
    if (auto* form = dynamic_cast<CQuickForm*>(view))
        if (QQuickItem* container = form->contentWidget())
            return container;
    return qobject_cast<QQuickItem*>(view->qObject());
}

QObject* QtQuickViewStackAnimator::createParallelAnimationGroup(QObject* parent)
{
    SCL_ASSERT(qobject_cast<QQuickWindow*>(parent) != nullptr ||
               qobject_cast<QQuickItem*>(parent) != nullptr);
    // addAnimator calls the QML function addAnimation by name. It copies the current animations to
    // an array, adds the new one and assigns the whole list back.
    return createFromText(QStringLiteral("ParallelAnimation"),
                          QStringLiteral("import QtQuick 2.9\n"
                                         "ParallelAnimation {\n"
                                         "    function addAnimation(animation) {\n"
                                         "        var list = [];\n"
                                         "        for (var i = 0; i < animations.length; ++i)\n"
                                         "            list.push(animations[i]);\n"
                                         "        list.push(animation);\n"
                                         "        animations = list;\n"
                                         "    }\n"
                                         "}"),
                          "QtQuickViewStackAnimator::createParallelAnimationGroup failed: ",
                          "QQmlComponent::create() failed for ParallelAnimation !!!", parent);
}

// The animator becomes a child of the group, so deleting the group deletes it too.
QObject* QtQuickViewStackAnimator::createXAnimator(QObject* group)
{
    return createFromText(QStringLiteral("XAnimator"), QStringLiteral("import QtQuick 2.9\nXAnimator {}"),
                          "QtQuickViewStackAnimator::createXAnimator failed: ",
                          "QQmlComponent::create() failed for XAnimator !!!", group);
}

QObject* QtQuickViewStackAnimator::createYAnimator(QObject* group)
{
    return createFromText(QStringLiteral("YAnimator"), QStringLiteral("import QtQuick 2.9\nYAnimator {}"),
                          "QtQuickViewStackAnimator::createYAnimator failed: ",
                          "QQmlComponent::create() failed for YAnimator !!!", group);
}

QObject* QtQuickViewStackAnimator::createOpacityAnimator(QObject* group)
{
    return createFromText(QStringLiteral("OpacityAnimator"),
                          QStringLiteral("import QtQuick 2.9\nOpacityAnimator {}"),
                          "QtQuickViewStackAnimator::createOpacityAnimator failed: ",
                          "QQmlComponent::create() failed for OpacityAnimator !!!", group);
}

bool QtQuickViewStackAnimator::ensureGroup(IWindow* parentView)
{
    // An existing group is reused, so that several animators of one transition run together.
    if (m_quickGroup)
        return true;
    if (!parentView || !parentView->isWindow())
        return false;
    m_quickGroup = createParallelAnimationGroup(parentView->qObject());
    return m_quickGroup != nullptr;
}

void QtQuickViewStackAnimator::dropGroup()
{
    QObject* group = m_quickGroup.data();
    // Cleared before the delete, so that a call set off by it finds no group and onAnimationDone
    // does nothing.
    m_quickGroup = nullptr;
    delete group;
}

bool QtQuickViewStackAnimator::addAnimator(QObject* animator, QQuickItem* target, int duration, double from,
                                           double to, int easing)
{
    // Takes over the animator: if there is no target it is deleted here, so callers just look at
    // the result. Deleting a null animator has no effect.
    if (!animator || !target)
    {
        delete animator;
        return false;
    }
    animator->setProperty("target", QVariant::fromValue(target));
    animator->setProperty("duration", duration);
    animator->setProperty("from", from);
    animator->setProperty("to", to);
    animator->setProperty("easing", QEasingCurve(static_cast<QEasingCurve::Type>(easing)));
    // A direct call, so the animator is in the group before this returns. The group must already
    // exist, which callers ensure with ensureGroup.
    QMetaObject::invokeMethod(m_quickGroup.data(), "addAnimation", Qt::DirectConnection,
                              Q_ARG(QVariant, QVariant::fromValue(animator)));
    return true;
}

void QtQuickViewStackAnimator::start()
{
    if (m_isAnimation)
        return;
    if (!m_quickGroup)
    {
        // Settled at once: finished now, so that the next transition is not refused.
        finish();
        return;
    }
    m_isAnimation = true;
    // Connected before the start, so that a group which ends at once is still noticed. The signal
    // is given by name because the group's type is known just to QML.
    connect(m_quickGroup.data(), SIGNAL(stopped()), this, SLOT(onAnimationDone()));
    QMetaObject::invokeMethod(m_quickGroup.data(), "start", Qt::DirectConnection);
}

void QtQuickViewStackAnimator::onAnimationDone()
{
    // Does nothing once finish() has let go of the group, so a late signal cannot finish a
    // transition twice.
    if (m_quickGroup)
        finish();
}

void QtQuickViewStackAnimator::stop()
{
    if (m_quickGroup)
        QMetaObject::invokeMethod(m_quickGroup.data(), "stop", Qt::DirectConnection);
}

void QtQuickViewStackAnimator::stopAnimation()
{
    if (!m_quickGroup)
        return;
    if (m_isAnimation)
        stop();
    // Stopping a running group normally reaches finish() through stopped(), which clears the
    // group. This covers a group that was prepared but not started.
    if (m_quickGroup)
        finish();
    dropGroup();
}

void QtQuickViewStackAnimator::finish()
{
    QtViewStackAnimatorBase::finish();
    if (m_quickGroup)
    {
        // finish() may be running inside the group's own stopped() signal, so the group is
        // disconnected now and deleted later; an immediate delete would destroy the sender in the
        // middle of its signal.
        m_quickGroup->disconnect(this);
        m_quickGroup->deleteLater();
        m_quickGroup = nullptr;
    }
}

void QtQuickViewStackAnimator::animateCrossFade(bool show, IWindow* /*other*/)
{
    if (IWindow* view = windowOf(m_singleView))
    {
        // The property is set before the window is shown or hidden, so that QML reacting to the
        // change can already read the direction. No group is made here.
        view->qObject()->setProperty("slideInOut", show);
        view->showWindowImmediately(show);
    }
}

void QtQuickViewStackAnimator::animateOpacityFade(bool show)
{
    IWindow* view = windowOf(m_singleView);
    QQuickItem* item = animationItem(view);
    if (ensureGroup(view) && item)
    {
        // Made transparent before the animator starts, so the view does not appear at full opacity
        // first.
        if (show)
            item->setOpacity(0.0);
        // A fade takes half the slide time, rounded to the nearest millisecond: 251 gives
        // floor(125.5 + 0.5) = 126.
        const int duration = static_cast<int>(std::floor(m_duration * 0.5 + 0.5));
        if (addAnimator(createOpacityAnimator(m_quickGroup), item, duration, show ? 0.0 : 1.0,
                        show ? 1.0 : 0.0, QEasingCurve::InSine))
            return;
    }
    // Without an animator the group is useless; dropping it lets start() finish at once.
    dropGroup();
    if (view)
        view->showWindowImmediately(show);
}

void QtQuickViewStackAnimator::animateResize(const CPosition& rect)
{
    // Applied directly, without an animator.
    if (IWindow* view = windowOf(m_toView))
        view->setWindowRect(rect.left(), rect.top(), rect.width, rect.height);
}

void QtQuickViewStackAnimator::animateSlide(IWindow* arriving, IWindow* leaving, const CPoint& arrivingEnd,
                                            const CPoint& leavingEnd)
{
    int added = 0;
    // The group hangs on the arriving view if there is one, or else on the leaving view, and holds
    // the animators of both.
    if (ensureGroup(arriving ? arriving : leaving))
    {
        auto slide = [&](IWindow* view, const CPoint& end)
        {
            QQuickItem* item = animationItem(view);
            if (!item)
                return;
            const int x = qRound(item->x());
            const int y = qRound(item->y());
            // An axis already at its end gets no animator: moving from (320, 0) to (0, 0) creates
            // an XAnimator and nothing else.
            if (x != end.x && addAnimator(createXAnimator(m_quickGroup), item, m_duration, x, end.x,
                                          QEasingCurve::OutCubic))
                ++added;
            if (y != end.y && addAnimator(createYAnimator(m_quickGroup), item, m_duration, y, end.y,
                                          QEasingCurve::OutCubic))
                ++added;
        };
        slide(leaving, leavingEnd);
        slide(arriving, arrivingEnd);
    }
    // With at least one animator the views are left to the group; the direct placement below is
    // for a transition with none.
    if (added > 0)
        return;
    dropGroup();
    // The arriving view is moved before it is shown and the leaving one hidden before it is moved,
    // so neither is seen jumping. Both keep their size.
    if (arriving)
    {
        const CPosition r = arriving->windowRect();
        arriving->setWindowRect(arrivingEnd.x, arrivingEnd.y, r.width, r.height);
        arriving->showWindowImmediately(true);
    }
    if (leaving)
    {
        leaving->showWindowImmediately(false);
        const CPosition r = leaving->windowRect();
        leaving->setWindowRect(leavingEnd.x, leavingEnd.y, r.width, r.height);
    }
}

void QtQuickViewStackAnimator::animateEdgeSlide(IWindow* view, bool show, bool horizontal, bool vertical,
                                                const CPoint& from, const CPoint& to)
{
    int added = 0;
    if (ensureGroup(view))
    {
        QQuickItem* item = animationItem(view);
        // A static slides for twice the usual time.
        const int duration = dynamic_cast<IStatic*>(view) ? 2 * m_duration : m_duration;
        // A null item needs no check here: addAnimator then deletes the new animator and returns
        // false, which leads to the direct placement below.
        if (horizontal &&
            addAnimator(createXAnimator(m_quickGroup), item, duration, from.x, to.x, QEasingCurve::OutCubic))
            ++added;
        if (vertical &&
            addAnimator(createYAnimator(m_quickGroup), item, duration, from.y, to.y, QEasingCurve::OutCubic))
            ++added;
    }
    if (added > 0)
        return;
    dropGroup();
    if (!view)
        return;
    const CPosition r = view->windowRect();
    // Same order as in animateSlide: move then show, or hide then move. The start point plays no
    // part without an animation.
    if (show)
    {
        view->setWindowRect(to.x, to.y, r.width, r.height);
        view->showWindowImmediately(true);
    }
    else
    {
        view->showWindowImmediately(false);
        view->setWindowRect(to.x, to.y, r.width, r.height);
    }
}

} // namespace Poker::scl
