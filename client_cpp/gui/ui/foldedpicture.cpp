/*
 * Builds one pixmap with two cells of equal height, the folded picture above the whole one. With a
 * height of 100, top 20, from 60 and a ratio of 1, the fold keeps 20 + 40 = 60 rows and the result
 * is 200 high.
 */
#include "gui/ui/foldedpicture.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Poker::gui
{

QPixmap foldedPictureRows(const QPixmap& whole, int top, int from, bool stretchFold)
{
    const qreal ratio = whole.devicePixelRatio();
    const int pw = whole.width();
    const int ph = whole.height();
    const int pixelTop = std::clamp(int(std::lround(top * ratio)), 0, ph);
    // Never less than pixelTop, so no row is kept twice.
    const int pixelFrom = std::clamp(int(std::lround(from * ratio)), pixelTop, ph);
    // At least 1, since a pixmap of height 0 is null.
    QPixmap folded(pw, std::max(1, pixelTop + ph - pixelFrom));
    folded.fill(Qt::transparent);
    {
        QPainter painter(&folded);
        painter.drawPixmap(0, 0, whole, 0, 0, pw, pixelTop);
        painter.drawPixmap(0, pixelTop, whole, 0, pixelFrom, pw, ph - pixelFrom);
    }
    QPixmap rows(pw, 2 * ph);
    rows.fill(Qt::transparent);
    {
        QPainter painter(&rows);
        if (stretchFold)
        {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.drawPixmap(QRect(0, 0, pw, ph), folded);
        }
        else
            painter.drawPixmap(0, 0, folded);
        painter.drawPixmap(0, ph, whole);
    }
    rows.setDevicePixelRatio(ratio);
    return rows;
}

} // namespace Poker::gui
