#pragma once
// A scene item of an ordinary picture that the scene's animations move and fade; its item data
// 0 holds the cache key of the pixmap it shows.

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QPointF>

namespace Poker::gui
{

class CQtGraphicsCustomPixmapItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
    Q_PROPERTY(QPointF pos READ pos WRITE setPos)
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity)

public:
    explicit CQtGraphicsCustomPixmapItem(const QPixmap& pixmap);
    ~CQtGraphicsCustomPixmapItem() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

// Shows the pixmap and keeps its cache key as the item's data 0, unless that key is already
// there; true when the pixmap was set.
bool setPixmapIfChanged(QGraphicsPixmapItem& item, const QPixmap& pixmap);

} // namespace Poker::gui
