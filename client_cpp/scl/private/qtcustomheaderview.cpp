/*
 * Paints grid header sections from the grid's skin images and turns a left click on a section into
 * a sort of the grid's model. Press, move, release and leave events keep the pressed and hovered
 * section indexes, which paintSection reads to choose a face. A sort needs press and release on
 * the same section and a listener that calls the grid sortable.
 */
#include "scl/private/qtcustomheaderview.h"

#include "scl/private/qttabledatamodel.h"
#include "scl/ui/widgets/cgrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace Poker::scl
{

namespace
{
// Width in pixels of the strip at either side of a section where a click does not sort. For a
// section at position 100 that is 80 wide, x from 105 to 175 sorts.
constexpr int kEdgeZone = 4;
}

QtCustomHeaderView::QtCustomHeaderView(QWidget* tableView, CGrid* grid)
    : QHeaderView(Qt::Horizontal, tableView), m_grid(grid)
{
}

void QtCustomHeaderView::mousePressEvent(QMouseEvent* e)
{
    m_pressedSection = logicalIndexAt(e->pos().x());
    QHeaderView::mousePressEvent(e);
    updateSection(m_pressedSection);
    // Takes the grab if no widget holds one, and records that so the release handler gives back a
    // grab taken here and not somebody else's.
    if (!QWidget::mouseGrabber() && viewport())
    {
        viewport()->grabMouse();
        m_mouseGrabbed = true;
    }
}

void QtCustomHeaderView::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_mouseGrabbed)
    {
        m_mouseGrabbed = false;
        // Another widget may have taken the grab since the press, so ownership is checked again.
        if (QWidget::mouseGrabber() == viewport())
            viewport()->releaseMouse();
    }
    const int x = e->pos().x();
    const int section = logicalIndexAt(x);
    IGridEvents* ev = m_grid->eventProcessor();
    if (m_pressedSection >= 0 && section == m_pressedSection && e->button() == Qt::LeftButton && ev &&
        ev->gridIsSortable(m_grid))
    {
        const int left = sectionPosition(section);
        if (x > left + kEdgeZone && x < left + sectionSize(section) - kEdgeZone)
        {
            // The first click on a section sorts ascending; a click on the section already sorted
            // ascending turns it to descending.
            const Qt::SortOrder order =
                sortIndicatorSection() == section && sortIndicatorOrder() == Qt::AscendingOrder
                    ? Qt::DescendingOrder
                    : Qt::AscendingOrder;
            setSortIndicator(section, order);
            if (QtTableDataModel* model = m_grid->model())
                model->sort(section, order);
            m_grid->applySortIndicator();
        }
    }
    QHeaderView::mouseReleaseEvent(e);
    if (m_pressedSection >= 0)
    {
        // The field is cleared before the repaint is requested, so the section is drawn unpressed;
        // the copy keeps the index to repaint.
        const int old = m_pressedSection;
        m_pressedSection = -1;
        updateSection(old);
    }
}

void QtCustomHeaderView::mouseMoveEvent(QMouseEvent* e)
{
    m_hoverSection = logicalIndexAt(e->pos().x());
    QHeaderView::mouseMoveEvent(e);
}

void QtCustomHeaderView::leaveEvent(QEvent* e)
{
    m_hoverSection = -1;
    QWidget::leaveEvent(e);
}

void QtCustomHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const CImage& background = m_grid->m_headerBkgndImage;
    const CImageMatrix& faces = m_grid->m_headerFaceImages;
    const CImageMatrix& arrows = m_grid->m_headerSortImages;
    const CImageMatrix& separators = m_grid->m_headerSeparatorImages;
    // The skin is used as a whole: if one of the four image sets is missing, or the section has no
    // grid column, Qt's standard section is drawn.
    if (background.isEmpty() || faces.isEmpty() || arrows.isEmpty() || separators.isEmpty() ||
        logicalIndex < 0 || logicalIndex >= static_cast<int>(m_grid->columns().size()))
    {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    const CGridColumnInfo& column = m_grid->columns()[static_cast<size_t>(logicalIndex)];
    painter->save();
    painter->setFont(font());
    painter->setPen(m_grid->headerFont().color().toQColor());
    const QString text =
        model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
    QRect t = rect;
    const int padding = m_grid->headerTextPadding();
    // A padding of -1 means none is set; left-aligned text then gets a fixed inset of 4 pixels
    // further down.
    if (padding != -1)
        t.adjust(padding, 0, -padding, 0);
    int align = Qt::AlignCenter;
    switch (column.headAlign)
    {
    case 0:
        align = Qt::AlignLeft | Qt::AlignVCenter;
        if (padding == -1)
            t.setLeft(t.left() + 4);
        break;
    case 1:
        align = Qt::AlignCenter;
        break;
    case 2:
        align = Qt::AlignRight | Qt::AlignVCenter;
        break;
    default:
        break;
    }
    // Sections beyond the last face column reuse it: with 3 columns, section 5 takes column 2.
    const int faceColumn = faces.cols() >= 2 ? std::min(logicalIndex, faces.cols() - 1) : 0;
    // Face row 0 is the pressed look and row 1 the hover look, pressed winning; other sections
    // show the plain background.
    const CImage* face = &background;
    if (logicalIndex == m_pressedSection && faces.rows() >= 1)
        face = &faces.cell(faceColumn, 0);
    else if (logicalIndex == m_hoverSection && faces.rows() >= 2)
        face = &faces.cell(faceColumn, 1);
    const_cast<CImage*>(face)->draw(painter, CPosition(rect.x(), rect.y(), rect.width(), rect.height()));

    const QFontMetrics fm(font());
    int w = fm.horizontalAdvance(text) + fm.horizontalAdvance(QLatin1Char(' '));
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
    {
        const bool ascending = sortIndicatorOrder() == Qt::AscendingOrder;
        const CImage& arrow = arrows.cell(0, ascending || arrows.rows() < 2 ? 0 : 1);
        const int a = arrow.width();
        // Twice the arrow's width is kept free, for the arrow and an equal gap. With t.left() 10,
        // w 50 and an 8 pixel arrow, left-aligned text spans 10 to 59 and the arrow starts at 68.
        // Right-aligned text has the arrow on its left instead.
        if (w > t.width() - 2 * a)
            w = t.width() - 2 * a;
        int x = 0;
        if (column.headAlign == 0)
        {
            x = t.left() + w + a;
            t.setRight(t.left() + w - 1);
        }
        else if (column.headAlign == 1)
        {
            x = t.left() + (t.width() + w) / 2 + a;
        }
        else
        {
            x = t.right() + 1 - w - 2 * a;
            t.setLeft(t.right() + 1 - w);
        }
        const int y = rect.top() + (rect.height() - arrow.height()) / 2;
        const_cast<CImage&>(arrow).draw(painter, CPosition(x, y, arrow.width(), arrow.height()));
    }
    // In a column narrower than two arrows w goes negative, hence the lower bound of 0.
    painter->drawText(t, align, fm.elidedText(text, Qt::ElideRight, std::max(0, w)));

    const CImage& s = separators.cell(0, 0);
    const int sections = count();
    if (sections > 0 && !s.isEmpty())
    {
        const int y = rect.top() + (rect.height() - s.height()) / 2;
        // Visual positions decide which outer edges get no separator, because sections can be
        // moved away from their logical order.
        const bool last = visualIndex(logicalIndex) == sections - 1;
        const bool first = visualIndex(logicalIndex) == 0;
        if (s.width() >= 2)
        {
            // A separator straddles the border of two sections: its left half is drawn at the
            // right edge of one and the rest at the left edge of the next. A width of 5 splits
            // into 2 and 3. Source rectangles count device pixels, hence the ratio.
            const int half = s.width() / 2;
            const QPixmap& pm = s.qPixmap();
            const qreal ratio = pm.devicePixelRatio();
            if (!last)
                painter->drawPixmap(QRect(rect.right() - half, y, half, s.height()), pm,
                                    QRectF(0, 0, half * ratio, s.height() * ratio).toRect());
            if (!first)
                painter->drawPixmap(
                    QRect(rect.left(), y, s.width() - half, s.height()), pm,
                    QRectF(half * ratio, 0, (s.width() - half) * ratio, s.height() * ratio).toRect());
        }
        else if (!last)
        {
            const_cast<CImage&>(s).draw(painter,
                                        CPosition(rect.right() - s.width(), y, s.width(), s.height()));
        }
    }
    painter->restore();
}

} // namespace Poker::scl
