/*
 * Holds the drawing helpers and the path from painting code to PNG bytes. A paint function works
 * in 1x units; render() runs it on a clear image at a given scale, and addPng() encodes the
 * results and appends them to the file list. Sheets composed of other pictures decode those
 * through the caller's source instead. The shape helpers leave their pen and brush set on the
 * painter, so a caller sets its own before drawing on.
 */
#include "paintkit.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace Poker::tools::art
{

namespace
{

// An earlier entry's picture at the scale asked for: the "@2x" twin at 2, else the 1x one.
QImage earlierPicture(const CAssetSource& source, const QString& path, double scale)
{
    // Without a source, or with bytes that don't decode, the result is a null image, which the
    // caller tests for.
    if (!source)
        return QImage();
    if (scale > 1.0)
    {
        // If there is no twin, the 1x picture is returned and gets stretched when drawn into the
        // larger cell.
        const QImage twin = decodePng(source(withSuffix(path, "@2x", false)));
        if (!twin.isNull())
            return twin;
    }
    return decodePng(source(path));
}

} // namespace

QColor colourOf(const CAssetEntry& e, const char* key, const QColor& fallback)
{
    const QString text = e.text(key);
    if (text.isEmpty())
        return fallback;
    // Text that isn't a colour gives the fallback too, without an error.
    QColor c(text);
    return c.isValid() ? c : fallback;
}

QByteArray encodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Painting is done on premultiplied pixels, while PNG stores straight alpha.
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return bytes;
}

QImage render(int w, int h, double scale, const Painter& paint)
{
    QImage image(static_cast<int>(std::lround(w * scale)), static_cast<int>(std::lround(h * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The painter is scaled, not the finished picture, so at 2x text and curves are drawn with
    // real detail.
    p.scale(scale, scale);
    paint(p, QSizeF(w, h));
    // The painter must let go of the image before it is handed out.
    p.end();
    return image;
}

// The picture at 1x and, unless switched off, as "@2x" drawn at twice the pixels.
void addPng(QVector<COutputFile>& files, const QString& path, int w, int h, bool density,
            const Painter& paint)
{
    files.push_back({path, encodePng(render(w, h, 1.0, paint))});
    if (density)
        files.push_back({withSuffix(path, "@2x", false), encodePng(render(w, h, 2.0, paint))});
}

QFont font(double pixels, bool bold, const char* family)
{
    QFont f(family);
    // Qt takes only pixel sizes above zero, so tiny fonts stop at 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void roundBox(QPainter& p, const QRectF& r, double radius, const QColor& top, const QColor& bottom,
              const QColor& border)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setBrush(g);
    // A border colour with zero alpha means no outline.
    p.setPen(border.alpha() ? QPen(border, 1) : Qt::NoPen);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void drawArrow(QPainter& p, const QPointF& centre, double size, bool down, const QColor& c)
{
    QPainterPath path;
    // The arrow is half as high as it is wide: size 10 gives a base of 10 and a height of 5.
    const double s = size / 2;
    if (down)
    {
        path.moveTo(centre.x() - s, centre.y() - s / 2);
        path.lineTo(centre.x() + s, centre.y() - s / 2);
        path.lineTo(centre.x(), centre.y() + s / 2);
    }
    else
    {
        path.moveTo(centre.x() - s, centre.y() + s / 2);
        path.lineTo(centre.x() + s, centre.y() + s / 2);
        path.lineTo(centre.x(), centre.y() - s / 2);
    }
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

void drawStar(QPainter& p, const QPointF& c, double outer, const QColor& fill, const QColor& border)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i)
    {
        // Even steps are tips and odd ones notches, 36 degrees apart, starting straight up.
        const double radius = i % 2 ? outer * 0.45 : outer;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    p.setBrush(fill);
    p.setPen(QPen(border, 1));
    p.drawPath(path);
}

void checkMark(QPainter& p, const QRectF& b, const QColor& c)
{
    // A box 14 wide gets a stroke of 2; below 10.5 the stroke stays at 1.5.
    p.setPen(QPen(c, std::max(1.5, b.width() / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF tick[] = {{b.left() + b.width() * 0.22, b.top() + b.height() * 0.52},
                            {b.left() + b.width() * 0.42, b.top() + b.height() * 0.72},
                            {b.left() + b.width() * 0.78, b.top() + b.height() * 0.3}};
    p.drawPolyline(tick, 3);
}

QImage decodePng(const QByteArray& bytes)
{
    QImage image;
    if (!bytes.isEmpty())
        image.loadFromData(bytes, "PNG");
    return image;
}

// Puts pictures into the cells of a grid at 1x and 2x; `cellSource` names the picture of a
// cell (empty: the cell stays clear, or `fallback` draws it).
bool addComposed(QVector<COutputFile>& files, const QString& path, int w, int h, int cols, int rows,
                 const CAssetSource& source, const std::function<QString(int, int)>& cellSource,
                 const std::function<void(QPainter&, const QRectF&, int, int)>& fallback, QString& missing)
{
    for (const double scale : {1.0, 2.0})
    {
        QImage image(cols * w * static_cast<int>(scale), rows * h * static_cast<int>(scale),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col)
            {
                // This painter isn't scaled, so cells are in real pixels. At 2x, cell (1, 0) of a
                // 40 by 30 grid starts at x = 80.
                const QRectF cell(col * w * scale, row * h * scale, w * scale, h * scale);
                const QString name = cellSource(col, row);
                const QImage picture = name.isEmpty() ? QImage() : earlierPicture(source, name, scale);
                if (!picture.isNull())
                    p.drawImage(cell, picture);
                else if (fallback && (name.isEmpty() || !source || source(name).isEmpty()))
                {
                    // The fallback draws in 1x units like other paint code, so the scale applies
                    // just around it.
                    p.save();
                    p.scale(scale, scale);
                    fallback(p, QRectF(col * w, row * h, w, h), col, row);
                    p.restore();
                }
                else if (!name.isEmpty())
                {
                    // Reached for a named picture that is absent with no fallback, or whose bytes
                    // exist but don't decode. An empty name without a fallback leaves the cell
                    // clear.
                    missing = name;
                    return false;
                }
            }
        p.end();
        files.push_back({scale > 1.0 ? withSuffix(path, "@2x", false) : path, encodePng(image)});
    }
    return true;
}

} // namespace Poker::tools::art
