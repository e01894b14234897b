#pragma once

#include "scl/base/sclposition.h"

#include <QLabel>
#include <QPen>

#include <cstdint>

class QTimer;

namespace Poker::scl
{

class CSelectionArea;

// The label behind CSelectionArea: draws the crawling selection outline with its eight
// handles and moves or resizes the frame by mouse and keys, within the area's limits.
class QtSelectionArea : public QLabel
{
    Q_OBJECT
public:
    QtSelectionArea(CSelectionArea* control, QWidget* parent);
    ~QtSelectionArea() override;

    // A frame in 64-bit numbers, so that no step overflows.
    struct CFrame
    {
        int64_t x = 0;
        int64_t y = 0;
        int64_t w = 0;
        int64_t h = 0;
    };

    // 0 outside, 1 inside, 2..5 left/right/top/bottom edge, 6..9 corners TL, BR, BL, TR.
    int hitTest(const QPoint& p) const;
    // One drag step in a zone; the frame goes to the control.
    void dragStep(int zone, int dx, int dy);
    // Moves the frame by a step, clamped to the bounds.
    void moveStep(int64_t dx, int64_t dy);
    void detach();

    CSize m_minimumSize;
    const QPen& pen() const { return m_pen; }
    bool isDragging() const { return m_dragging; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onTimerFired();

private:
    void updateCursor(const QPoint& p);
    void commit(const CFrame& f);

    CSelectionArea* m_control;
    int m_cursorShape = 0;
    int m_zone = 0;
    bool m_dragging = false;
    QPoint m_lastPos;
    QTimer* m_timer;
    QPen m_pen;
};

} // namespace Poker::scl
