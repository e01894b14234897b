#pragma once
// A scene item that draws a control-layer graphics text in its anchored rectangle: shrunk to fit
// when the text asks for "adjust-font", else wrapped, cut at the rectangle's height and elided.

#include "scl/base/sclgraphicstext.h"

#include <QAbstractGraphicsShapeItem>
#include <QObject>
#include <QPointF>
#include <QRectF>

namespace Poker::gui
{

class CQtGraphicsCustomTextItem : public QObject, public QAbstractGraphicsShapeItem
{
    Q_OBJECT
    Q_PROPERTY(QPointF pos READ pos WRITE setPos)

public:
    static constexpr int kType = QGraphicsItem::UserType + 1;

    explicit CQtGraphicsCustomTextItem(QGraphicsItem* parent = nullptr);
    ~CQtGraphicsCustomTextItem() override;

    // Takes the text, its font colour as brush and the top-left corner of its position; repaints
    // when it draws differently from before.
    void setGraphicsText(const scl::CGraphicsText& text);
    const scl::CGraphicsText& graphicsText() const { return m_text; }
    // (0, 0, width, height) of the text's position; false when it was already that.
    bool updateRect();

    QRectF boundingRect() const override;
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override { return kType; }

protected:
    // The item's geometry change announcement and whole repaint.
    virtual void announceGeometryChange();
    virtual void repaintWhole();

private:
    // Same text, font, colour, box and alignment: what paint() draws is the same.
    static bool drawnAlike(const scl::CGraphicsText& a, const scl::CGraphicsText& b);

    scl::CGraphicsText m_text;
    QRectF m_rect;
};

} // namespace Poker::gui
