#pragma once
// A scene item of a picture that stays sharp when rotated or scaled: the vector image is rendered
// only under a transformation, the prepared pixmap drawn otherwise.

#include "scl/base/sclimage.h"

#include <QGraphicsSvgItem>
#include <QPointF>

namespace Poker::gui
{

class CQtGraphicsCustomSvgItem : public QGraphicsSvgItem
{
    Q_OBJECT
    Q_PROPERTY(QPointF pos READ pos WRITE setPos)
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity)

public:
    explicit CQtGraphicsCustomSvgItem(const scl::CImage& image);
    ~CQtGraphicsCustomSvgItem() override;

    // The new picture, repainted unless it draws as the one shown; a new size is announced.
    void setImage(const scl::CImage& image);
    const scl::CImage& image() const { return m_image; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    scl::CImage m_image;
};

} // namespace Poker::gui
