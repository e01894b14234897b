#pragma once

#include "scl/private/qtviewstackanimatorbase.h"

#include <QPointer>

class QQuickItem;

namespace Poker::scl
{

// The view-stack animator of Quick views: a QML ParallelAnimation with X, Y and opacity
// animators made from inline components of the back end's engine. A transition that needs
// no animation settles at once and is finished when it is started.
class QtQuickViewStackAnimator : public QtViewStackAnimatorBase
{
    Q_OBJECT
public:
    static constexpr int kDuration = 250;

    explicit QtQuickViewStackAnimator(CViewStackController* controller);
    ~QtQuickViewStackAnimator() override;

    int subsystem() const override { return 1; }
    void start() override;
    void stop() override;
    void stopAnimation() override;
    void animateCrossFade(bool show, IWindow* other) override;
    void animateOpacityFade(bool show) override;
    void animateResize(const CPosition& rect) override;
    void animateSlide(IWindow* arriving, IWindow* leaving, const CPoint& arrivingEnd,
                      const CPoint& leavingEnd) override;
    void animateEdgeSlide(IWindow* view, bool show, bool horizontal, bool vertical, const CPoint& from,
                          const CPoint& to) override;
    void finish() override;

    // The collected QML group, null when the transition settled at once.
    QObject* quickGroup() const { return m_quickGroup; }
    // The item a view moves or fades: a panel's scroll container, else its item.
    static QQuickItem* animationItem(IWindow* view);

    static QObject* createParallelAnimationGroup(QObject* parent);
    static QObject* createXAnimator(QObject* group);
    static QObject* createYAnimator(QObject* group);
    static QObject* createOpacityAnimator(QObject* group);

public slots:
    void onAnimationDone();

private:
    bool ensureGroup(IWindow* parentView);
    void dropGroup();
    // Adds one animator to the group; false when none could be made.
    bool addAnimator(QObject* animator, QQuickItem* target, int duration, double from, double to, int easing);

    QPointer<QObject> m_quickGroup;
};

} // namespace Poker::scl
