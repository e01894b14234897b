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

void CQtGraphicsCustomSvgItem::setImage(const scl::CImage& image)
{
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
    const bool transformed = !transform().isIdentity() || rotation() != 0.0 || scale() != 1.0;
    if (transformed)
        m_image.draw(painter, scl::CPoint(0, 0));
    else
        painter->drawPixmap(QPointF(0, 0), m_image.qPixmap());
}

} // namespace Poker::gui
