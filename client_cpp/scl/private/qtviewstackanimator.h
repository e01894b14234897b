/*
 * Declares the Qt Widgets back end and the graphics item its cross-fade animates.
 * QPropertyAnimation drives named properties of a QObject, so the item derives from QObject too,
 * as its first base because moc requires that.
 */
#pragma once

#include "scl/private/qtviewstackanimatorbase.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsView>

namespace Poker::scl
{

// A pixmap item whose opacity an animation can drive.
class CFadingPixmapItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
    Q_PROPERTY(double opacity READ itemOpacity WRITE setItemOpacity)
public:
    explicit CFadingPixmapItem(const QPixmap& pixmap) : QGraphicsPixmapItem(pixmap) {}
    double itemOpacity() const { return QGraphicsPixmapItem::opacity(); }
    void setItemOpacity(double value) { QGraphicsPixmapItem::setOpacity(value); }
};

// The Qt Widgets animator: property animations of positions and sizes, opacity effects
// and a snapshot overlay for cross-fades.
class QtViewStackAnimator : public QtViewStackAnimatorBase
{
    Q_OBJECT
public:
    explicit QtViewStackAnimator(CViewStackController* controller);
    ~QtViewStackAnimator() override;

    int subsystem() const override { return 0; }
    void start() override;
    void finish() override;
    void animateCrossFade(bool show, IWindow* other) override;
    void animateOpacityFade(bool show) override;
    void animateResize(const CPosition& rect) override;
    void animateSlide(IWindow* arriving, IWindow* leaving, const CPoint& arrivingEnd,
                      const CPoint& leavingEnd) override;
    void animateEdgeSlide(IWindow* view, bool show, bool horizontal, bool vertical, const CPoint& from,
                          const CPoint& to) override;
    void stop() override;

    QGraphicsView* overlay() const { return m_overlay; }

public slots:
    void onAnimationDone();

private:
    // Set by animateCrossFade() and deleted by finish(), so it is null outside a cross-fade. The
    // overlay is a child of the view's widget or of that widget's parent and can be destroyed with
    // it, which the QPointer notices.
    QPointer<QGraphicsView> m_overlay;
};

} // namespace Poker::scl
