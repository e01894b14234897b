/*
 * Paints a pixmap item with antialiasing and a high-DPI cache correction, and replaces an item's
 * pixmap only when its cache key differs from the one stored with the item.
 */
#include "table/cqtgraphicscustompixmapitem.h"

#include "table/private/highdpicachefix.h"

#include <QPainter>
#include <QVariant>

namespace Poker::gui
{

CQtGraphicsCustomPixmapItem::CQtGraphicsCustomPixmapItem(const QPixmap& pixmap)
    : QObject(nullptr), QGraphicsPixmapItem(pixmap, nullptr)
{
}

CQtGraphicsCustomPixmapItem::~CQtGraphicsCustomPixmapItem() = default;

void CQtGraphicsCustomPixmapItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                                        QWidget* widget)
{
    if (painter == nullptr)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    fixHighDpiCachePainter(painter);
    QGraphicsPixmapItem::paint(painter, option, widget);
}

bool setPixmapIfChanged(QGraphicsPixmapItem& item, const QPixmap& pixmap)
{
    const qint64 key = pixmap.cacheKey();
    // An item without a stored key gets the pixmap set on the first call, even if it already shows
    // that one.
    const QVariant stored = item.data(0);
    if (stored.isValid() && stored.toLongLong() == key)
        return false;
    item.setPixmap(pixmap);
    item.setData(0, key);
    return true;
}

} // namespace Poker::gui
