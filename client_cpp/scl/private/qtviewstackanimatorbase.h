#pragma once

#include "scl/base/sclposition.h"

#include <QObject>
#include <QParallelAnimationGroup>
#include <QPointer>

#include <vector>

namespace Poker::scl
{

class CViewStackController;
class IWindow;

// The state of one view-stack transition and what both back ends share: the views
// involved, their start and end places and, at the end, their final state and the
// controller's did-notifications.
class QtViewStackAnimatorBase : public QObject
{
    Q_OBJECT
public:
    explicit QtViewStackAnimatorBase(CViewStackController* controller);
    ~QtViewStackAnimatorBase() override;

    virtual int subsystem() const = 0;
    virtual void start() = 0;
    virtual void setupSlide(int dx);
    virtual void setupEdgeSlide(bool show, int edges);
    virtual void finish();
    virtual void animateCrossFade(bool show, IWindow* other) = 0;
    virtual void animateOpacityFade(bool show) = 0;
    virtual void animateResize(const CPosition& rect) = 0;
    virtual void animateSlide(IWindow* arriving, IWindow* leaving, const CPoint& arrivingEnd,
                              const CPoint& leavingEnd) = 0;
    virtual void animateEdgeSlide(IWindow* view, bool show, bool horizontal, bool vertical,
                                  const CPoint& from, const CPoint& to) = 0;
    virtual void stop() = 0;

    void preparePush(IWindow* leaving, IWindow* arriving);
    void preparePop(IWindow* leaving, IWindow* arriving);
    void prepareEdgeSlide(IWindow* view, bool show, int edges);
    void prepareOpacityFade(IWindow* view, bool show);
    void prepareCrossFade(IWindow* view, IWindow* other, bool show);
    void prepareResize(IWindow* view, const CPosition& rect);
    void showBackButton(IWindow* backButton, bool show, IWindow* title, const CPosition& titlePosition);
    // Ends a transition at once, with its end state and notifications.
    virtual void stopAnimation();

    bool isAnimation() const { return m_isAnimation; }
    // preparePush and preparePop would record their views.
    bool canPrepareSlide() const { return !m_isAnimation && !m_fromView && !m_toView; }
    // A group collected and not yet started.
    bool isPending() const { return m_group && !m_isAnimation; }
    QParallelAnimationGroup* group() const { return m_group; }
    int duration() const { return m_duration; }
    void setDuration(int ms) { m_duration = ms; }

    // A form's content rectangle, else the window rectangle.
    static CPosition viewArea(IWindow* view);
    // A form's scroll area when it has one, else the view's widget.
    static QWidget* animatedWidget(IWindow* view);

protected:
    static IWindow* windowOf(const QPointer<QObject>& object);
    QParallelAnimationGroup* ensureGroup();

    CViewStackController* m_controller;
    QPointer<QObject> m_fromView;
    QPointer<QObject> m_toView;
    QPointer<QObject> m_singleView;
    std::vector<QPointer<QObject>> m_slidingViews;
    bool m_disposeFromView = false;
    bool m_isAnimation = false;
    int m_duration = 200;
    QPointer<QParallelAnimationGroup> m_group;
};

} // namespace Poker::scl
