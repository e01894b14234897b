#pragma once

#include "cassetpainter.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

// The kit's palette and the drawing steps every picture shares: boxes, arrows, stars, ticks, and
// the PNGs made of a painter at 1x and "@2x".
namespace Poker::tools::art
{

// The one palette of the kit.
inline const QColor kInk(0x14, 0x1c, 0x26);
inline const QColor kPanel(0x1f, 0x2b, 0x38);
inline const QColor kPanelLight(0x2c, 0x3b, 0x4b);
inline const QColor kLine(0x48, 0x5a, 0x6e);
inline const QColor kText(0xf2, 0xf4, 0xf7);
inline const QColor kMuted(0x9a, 0xa7, 0xb4);
inline const QColor kAccent(0xe0, 0xb0, 0x40);
inline const QColor kBlue(0x2e, 0x7d, 0xd1);
inline const QColor kGreen(0x1e, 0x6b, 0x45);
inline const QColor kRed(0xc8, 0x36, 0x3d);
inline const QColor kPaper(0xfb, 0xfa, 0xf6);
inline const QColor kField(0xf4, 0xf6, 0xf8);
inline const char* const kFamily = "DejaVu Sans";
inline const char* const kSerifFamily = "DejaVu Serif";

using Painter = std::function<void(QPainter&, const QSizeF&)>;

// The entry's colour under `key`, else `fallback` (also for a colour Qt cannot read).
QColor colourOf(const CAssetEntry& e, const char* key, const QColor& fallback);

QFont font(double pixels, bool bold = false, const char* family = kFamily);
void roundBox(QPainter& p, const QRectF& r, double radius, const QColor& top, const QColor& bottom,
              const QColor& border);
void drawArrow(QPainter& p, const QPointF& centre, double size, bool down, const QColor& c);
void drawStar(QPainter& p, const QPointF& c, double outer, const QColor& fill, const QColor& border);
void checkMark(QPainter& p, const QRectF& b, const QColor& c);

QByteArray encodePng(const QImage& image);
QImage decodePng(const QByteArray& bytes);
// A w x h picture drawn by `paint` at `scale` times the pixels.
QImage render(int w, int h, double scale, const Painter& paint);
// The picture at 1x and, unless switched off, as "@2x" drawn at twice the pixels.
void addPng(QVector<COutputFile>& files, const QString& path, int w, int h, bool density,
            const Painter& paint);
// Puts pictures into the cells of a grid at 1x and 2x; `cellSource` names the picture of a
// cell (empty: the cell stays clear, or `fallback` draws it).
bool addComposed(QVector<COutputFile>& files, const QString& path, int w, int h, int cols, int rows,
                 const CAssetSource& source, const std::function<QString(int, int)>& cellSource,
                 const std::function<void(QPainter&, const QRectF&, int, int)>& fallback, QString& missing);

} // namespace Poker::tools::art
