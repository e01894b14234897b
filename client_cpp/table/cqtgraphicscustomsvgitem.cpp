/*
 * Shows a vector image as a scene item and avoids repainting when a new image would look the same.
 * setImage makes that comparison and stores the image, whose size also serves as the bounding
 * rectangle, and paint draws it.
 */
#include "table/cqtgraphicscustomsvgitem.h"

#include "table/private/highdpicachefix.h"

#include <QPainter>

namespace Poker::gui
{

CQtGraphicsCustomSvgItem::CQtGraphicsCustomSvgItem(const scl::CImage& image)
    : QGraphicsSvgItem(nullptr), m_image(image)
{
}

CQtGraphicsCustomSvgItem::~CQtGraphicsCustomSvgItem() = default;

namespace
{

// The same vector picture at the same size and shade, without parts drawn over it; a pixmap not
// yet prepared is prepared alike.
bool drawnAlike(const scl::CImage& a, const scl::CImage& b)
{
    // Images without a vector renderer never count as alike, so setting one always replaces the
    // old.
    if (a.svgRenderer() == nullptr || a.svgRenderer() != b.svgRenderer() || a.size() != b.size() ||
        a.cut() != b.cut() || a.pixelRatio() != b.pixelRatio() || a.brightness() != b.brightness() ||
        a.opacity() != b.opacity() || !a.parts().empty() || !b.parts().empty())
        return false;
    const QPixmap& first = a.rawPixmap();
    const QPixmap& second = b.rawPixmap();
    return first.isNull() || second.isNull() || first.cacheKey() == second.cacheKey();
}

} // namespace

void CQtGraphicsCustomSvgItem::setImage(const scl::CImage& image)
{
    if (drawnAlike(m_image, image))
        return;
    // Qt needs this call before boundingRect changes, hence before m_image is assigned; otherwise
    // the scene would keep working with the old rectangle.
    if (image.size() != m_image.size())
        prepareGeometryChange();
    m_image = image;
    update();
}

QRectF CQtGraphicsCustomSvgItem::boundingRect() const
{
    return QRectF(0, 0, m_image.width(), m_image.height());
}

void CQtGraphicsCustomSvgItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/,
                                     QWidget* /*widget*/)
{
    if (painter == nullptr || m_image.isEmpty())
        return;
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    fixHighDpiCachePainter(painter);
    // Only the item's own transformation counts here, not that of a parent or the view.
    // Untransformed items take the shorter way of drawing the pixmap directly.
    const bool transformed = !transform().isIdentity() || rotation() != 0.0 || scale() != 1.0;
    if (transformed)
        m_image.draw(painter, scl::CPoint(0, 0));
    else
        painter->drawPixmap(QPointF(0, 0), m_image.qPixmap());
}

} // namespace Poker::gui
