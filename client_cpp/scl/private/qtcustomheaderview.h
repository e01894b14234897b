#pragma once

#include <QHeaderView>

namespace Poker::scl
{

class CGrid;

// The grid's header: skinned sections, and a click on a section asks for a sort.
class QtCustomHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    QtCustomHeaderView(QWidget* tableView, CGrid* grid);

    int hoverSection() const { return m_hoverSection; }
    int pressedSection() const { return m_pressedSection; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    CGrid* m_grid;
    int m_hoverSection = -1;
    int m_pressedSection = -1;
    bool m_mouseGrabbed = false;
};

} // namespace Poker::scl
