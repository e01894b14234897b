#include "cassetpainter.h"

#include "controlart.h"
#include "cwavwriter.h"
#include "iconart.h"
#include "paintkit.h"
#include "tableart.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Poker::tools
{

using namespace art;

QString withSuffix(const QString& path, const QString& suffix, bool withDot)
{
    const int slash = path.lastIndexOf('/');
    int dot = path.lastIndexOf('.');
    if (dot <= slash)
        dot = path.size();
    return path.left(dot) + (withDot ? "." : "") + suffix + path.mid(dot);
}

bool composesOthers(const CAssetEntry& entry)
{
    return entry.kind == "cardmatrix" || entry.kind == "chipstrip" || entry.kind == "copy";
}

bool makeAsset(const CAssetEntry& e, QVector<COutputFile>& files, QString& error, const CAssetSource& source)
{
    const int w = e.number("w", 0);
    const int h = e.number("h", 0);
    const int rows = std::max(1, e.number("rows", 1));
    const bool density = e.number("x2", 1) != 0;
    const QString& kind = e.kind;
    const auto needSize = [&]()
    {
        if (w > 0 && h > 0 && w <= 4096 && h <= 4096)
            return true;
        error = QString("line %1: %2 needs w and h from 1 to 4096").arg(e.line).arg(kind);
        return false;
    };
    if (kind == "tone")
    {
        const double from = e.real("freq", 440);
        const double to = e.real("to", from);
        const int ms = std::clamp(e.number("ms", 120), 10, 3000);
        files.push_back({e.path, makeToneWav(from, to, ms, std::clamp(e.number("repeat", 1), 1, 8),
                                             std::clamp(e.real("volume", 0.5), 0.05, 1.0))});
        return true;
    }
    if (kind == "copy")
    {
        // Another entry's picture (and its "@2x" twin) under a second name, byte for byte.
        const QString from = e.text("from");
        for (const bool twin : {false, true})
        {
            const QString name = twin ? withSuffix(from, "@2x", false) : from;
            const QByteArray bytes = source ? source(name) : QByteArray();
            if (bytes.isEmpty())
            {
                if (twin)
                    break;
                error = QString("line %1: copy misses \"%2\"").arg(e.line).arg(from);
                return false;
            }
            files.push_back({twin ? withSuffix(e.path, "@2x", false) : e.path, bytes});
        }
        return true;
    }
    if (kind == "cards")
    {
        if (!needSize())
            return false;
        const QString folder = e.path.endsWith('/') ? e.path : e.path + "/";
        for (const QChar suit : QString("cdhs"))
            for (const QChar rank : cardNames())
                addPng(files, folder + rank + suit + ".png", w, h, density,
                       [=](QPainter& p, const QSizeF& s) { cardFace(p, s, rank, suit); });
        return true;
    }
    if (!needSize())
        return false;
    const QColor colour = colourOf(e, "color", kBlue);
    if (kind == "button" || kind == "combo")
    {
        const bool combo = kind == "combo";
        const int n = combo ? std::max(rows, 3) : std::max(rows, 5);
        // A latching button's pressed face may take a colour of its own; a glyph (the playback
        // icons) is drawn on every face, dimmed on the disabled one.
        const QColor pressed = colourOf(e, "pressed", QColor());
        const QString glyph = e.text("glyph");
        // A choice's picture button: its sample ("art": swatch or cards, in "artcolor") at the left
        // and its name ("label") beside it.
        const QString art = e.text("art");
        const QColor artColour = colourOf(e, "artcolor", kGreen);
        const QString label = e.text("label");
        addPng(files, e.path, w, h * n, density,
               [=](QPainter& p, const QSizeF&)
               {
                   for (int i = 0; i < n; ++i)
                   {
                       const QRectF r(0, i * h, w, h);
                       if ((i == 1 || i == 4) && pressed.isValid())
                           buttonFace(p, r, pressed, i == 1 ? 0 : 2);
                       else
                           buttonFace(p, r, colour, i);
                       if (combo)
                           drawArrow(p, QPointF(w - h / 2.0, i * h + h / 2.0), h / 3.0, true, kText);
                       if (!glyph.isEmpty())
                       {
                           p.setPen(i == 3 ? kMuted : kText);
                           p.setFont(font(h * 0.5, true));
                           p.drawText(r, Qt::AlignCenter, glyph);
                       }
                       double textLeft = 8;
                       if (!art.isEmpty())
                       {
                           const QRectF sample(6, i * h + 4, h * 1.4, h - 8);
                           choiceSample(p, sample, art, artColour);
                           textLeft = sample.right() + 6;
                       }
                       if (!label.isEmpty())
                       {
                           p.setPen(i == 3 ? kMuted : kText);
                           p.setFont(font(h * 0.42, true));
                           p.drawText(QRectF(textLeft, i * h, w - textLeft - 4, h),
                                      Qt::AlignLeft | Qt::AlignVCenter, label);
                       }
                   }
               });
        return true;
    }
    if (kind == "check" || kind == "radio")
    {
        const int n = std::max(rows, 2);
        addPng(files, e.path, w, h * n, density,
               [=](QPainter& p, const QSizeF&)
               {
                   for (int i = 0; i < n; ++i)
                       toggle(p, QRectF(0, i * h, w, h), i, kind == "radio");
               });
        return true;
    }
    if (kind == "track" || kind == "progress")
    {
        // Row 0 the groove, row 1 the filled part.
        addPng(files, e.path, w, h * 2, density,
               [=](QPainter& p, const QSizeF&)
               {
                   const double inset = kind == "track" ? h * 0.3 : 0;
                   const QRectF groove(0, inset, w, h - 2 * inset);
                   roundBox(p, groove, groove.height() / 2, kInk, kPanel, kLine);
                   const QRectF fill(0, h + inset, w, h - 2 * inset);
                   roundBox(p, fill, fill.height() / 2, colourOf(e, "fill", kAccent).lighter(110),
                            colourOf(e, "fill", kAccent).darker(110), QColor(0, 0, 0, 0));
               });
        return true;
    }
    if (kind == "thumb")
    {
        addPng(files, e.path, w, h * rows, density,
               [=](QPainter& p, const QSizeF&)
               {
                   for (int i = 0; i < rows; ++i)
                       roundBox(p, QRectF(0, i * h, w, h), std::min(w, h) / 2.5, i == 1 ? kAccent : kText,
                                i == 1 ? kAccent.darker(120) : QColor(0xc8, 0xce, 0xd6), kLine);
               });
        return true;
    }
    if (kind == "edit" || kind == "picker")
    {
        addPng(files, e.path, w, h * rows, density,
               [=](QPainter& p, const QSizeF&)
               {
                   for (int i = 0; i < rows; ++i)
                   {
                       const QRectF r(0, i * h, w, h);
                       roundBox(p, r, 4, kField, QColor(0xe6, 0xea, 0xef), i == 1 ? kAccent : kLine);
                       if (kind == "picker")
                           icon(p, QRectF(w - h + 3, i * h + 3, h - 6, h - 6), "calendar");
                   }
               });
        return true;
    }
    if (kind == "header")
    {
        addPng(files, e.path, w, h * 2, density,
               [=](QPainter& p, const QSizeF&)
               {
                   roundBox(p, QRectF(0, 0, w, h), 0, kPanelLight, kPanel, QColor(0, 0, 0, 0));
                   roundBox(p, QRectF(0, h, w, h), 0, kPanel, kInk, QColor(0, 0, 0, 0));
               });
        return true;
    }
    if (kind == "sort")
    {
        addPng(files, e.path, w, h * 2, density,
               [=](QPainter& p, const QSizeF&)
               {
                   drawArrow(p, QPointF(w / 2.0, h / 2.0), std::min(w, h) * 0.7, false, kAccent);
                   drawArrow(p, QPointF(w / 2.0, h * 1.5), std::min(w, h) * 0.7, true, kAccent);
               });
        return true;
    }
    if (kind == "separator")
    {
        addPng(files, e.path, w, h, density,
               [=](QPainter& p, const QSizeF&)
               {
                   p.fillRect(QRectF(0, h * 0.2, 1, h * 0.6), kLine);
                   if (w > 1)
                       p.fillRect(QRectF(1, h * 0.2, 1, h * 0.6), QColor(255, 255, 255, 30));
               });
        return true;
    }
    // A colour sample to pick: the colour in a rounded box; the checked row rings it and ticks it.
    if (kind == "swatch")
    {
        addPng(files, e.path, w, h * 2, density,
               [=](QPainter& p, const QSizeF&)
               {
                   p.setRenderHint(QPainter::Antialiasing);
                   for (int i = 0; i < 2; ++i)
                   {
                       const QRectF r(2.5, i * h + 2.5, w - 5.0, h - 5.0);
                       p.setPen(QPen(i == 1 ? QColor(0xf2, 0xf4, 0xf7) : kLine, i == 1 ? 3.0 : 1.0));
                       p.setBrush(colour);
                       p.drawRoundedRect(r, 5, 5);
                       if (i == 1)
                       {
                           const QPointF c = r.center();
                           p.setPen(QPen(QColor(0xf2, 0xf4, 0xf7), 2.5));
                           p.setBrush(QColor(0, 0, 0, 110));
                           p.drawEllipse(c, h * 0.28, h * 0.28);
                           p.drawLine(c + QPointF(-h * 0.13, 0), c + QPointF(-h * 0.03, h * 0.1));
                           p.drawLine(c + QPointF(-h * 0.03, h * 0.1), c + QPointF(h * 0.14, -h * 0.1));
                       }
                   }
               });
        return true;
    }
    if (kind == "panel")
    {
        addPng(files, e.path, w, h, density,
               [=](QPainter& p, const QSizeF&)
               {
                   roundBox(p, QRectF(0, 0, w, h), e.number("radius", 6), colourOf(e, "color", kPanel),
                            colourOf(e, "color2", kInk), colourOf(e, "border", kLine));
               });
        return true;
    }
    if (kind == "ring")
    {
        // A round frame of the given stroke width; half=bottom keeps only its lower half (a shadow).
        const double stroke = std::max(1.0, e.real("width", 4));
        const QColor ink = colourOf(e, "color", kAccent);
        const bool bottomHalf = e.text("half") == "bottom";
        addPng(files, e.path, w, h, density,
               [=](QPainter& p, const QSizeF&)
               {
                   p.setRenderHint(QPainter::Antialiasing);
                   if (bottomHalf)
                       p.setClipRect(QRectF(0, h / 2.0, w, h / 2.0));
                   p.setPen(QPen(ink, stroke));
                   p.setBrush(Qt::NoBrush);
                   p.drawEllipse(QRectF(stroke / 2, stroke / 2, w - stroke, h - stroke));
               });
        return true;
    }
    if (kind == "fillet")
    {
        // The rounded cap of a box that grows: its top (edge=top) or bottom edge, h high.
        const bool top = e.text("edge", "top") != "bottom";
        const double radius = std::min<double>(e.number("radius", h), h);
        const QColor border = colourOf(e, "border", QColor(0, 0, 0, 0));
        addPng(files, e.path, w, h, density,
               [=](QPainter& p, const QSizeF&)
               {
                   p.setClipRect(QRectF(0, 0, w, h));
                   roundBox(p, QRectF(0, top ? 0 : -2 * radius, w, h + 2 * radius), radius, colour, colour,
                            border);
               });
        return true;
    }
    if (kind == "back" || kind == "minicard")
    {
        addPng(files, e.path, w, h, density,
               [=](QPainter& p, const QSizeF& s) { cardBack(p, s, colourOf(e, "color", kRed)); });
        return true;
    }
    if (kind == "chip")
    {
        addPng(files, e.path, w, h, density,
               [=](QPainter& p, const QSizeF& s) { chip(p, s, colour, e.text("value")); });
        return true;
    }
    if (kind == "felt")
    {
        // The plain picture, each aspect class, and each class at the larger sizes.
        const QColor base = colourOf(e, "color", kGreen);
        addPng(files, e.path, w, h, density, [=](QPainter& p, const QSizeF& s) { felt(p, s, base); });
        for (const QString& aspect : e.list("aspects"))
        {
            const QStringList sides = aspect.split('x');
            const double ratio =
                sides.size() == 2 && sides[1].toDouble() > 0 ? sides[0].toDouble() / sides[1].toDouble() : 0;
            if (ratio <= 0)
            {
                error = QString("line %1: bad aspect %2").arg(e.line).arg(aspect);
                return false;
            }
            const int ah = static_cast<int>(std::lround(w / ratio));
            const QString name = withSuffix(e.path, aspect, true);
            // The size variants serve larger targets, so the class variants have no "@2x" twin.
            addPng(files, name, w, ah, false, [=](QPainter& p, const QSizeF& s) { felt(p, s, base); });
            for (const QString& size : e.list("sizes"))
            {
                const int n = size.toInt();
                if (n < 1 || n > 10)
                {
                    error = QString("line %1: bad size %2").arg(e.line).arg(size);
                    return false;
                }
                const double f = 1.0 + 0.5 * n;
                addPng(files, withSuffix(name, QString::number(n), true),
                       static_cast<int>(std::lround(w * f)), static_cast<int>(std::lround(ah * f)), false,
                       [=](QPainter& p, const QSizeF& s) { felt(p, s, base); });
            }
        }
        return true;
    }
    if (kind == "avatar")
    {
        addPng(files, e.path, w, h, density, [](QPainter& p, const QSizeF& s) { avatar(p, s); });
        return true;
    }
    if (kind == "flags" || kind == "icons")
    {
        // A strip of cells, one per name, left to right.
        const QStringList names = e.list("names");
        if (names.isEmpty())
        {
            error = QString("line %1: %2 needs names").arg(e.line).arg(kind);
            return false;
        }
        const bool vertical = e.text("direction") == "v";
        const int n = static_cast<int>(names.size());
        addPng(files, e.path, vertical ? w : w * n, vertical ? h * n : h, density,
               [=](QPainter& p, const QSizeF&)
               {
                   for (int i = 0; i < n; ++i)
                   {
                       const QRectF cell = vertical ? QRectF(0, i * h, w, h) : QRectF(i * w, 0, w, h);
                       if (kind == "flags")
                           flag(p, cell.adjusted(1, 2, -1, -2), names[i]);
                       else
                           icon(p, cell, names[i]);
                   }
               });
        return true;
    }
    if (kind == "rating")
    {
        // Level i shows i of `cols` stars filled.
        const int levels = std::max(1, e.number("levels", 5));
        const int stars = std::max(1, e.number("stars", levels));
        addPng(files, e.path, w * levels, h, density,
               [=](QPainter& p, const QSizeF&)
               {
                   const double step = static_cast<double>(w) / stars;
                   for (int level = 0; level < levels; ++level)
                       for (int s = 0; s < stars; ++s)
                           drawStar(p, QPointF(level * w + step * (s + 0.5), h / 2.0),
                                    std::min(step, 1.0 * h) * 0.45, s <= level ? kAccent : kPanelLight,
                                    s <= level ? kAccent.darker(130) : kLine);
               });
        return true;
    }
    if (kind == "previews")
    {
        // One row per skin named in texts: column 0 its preview, column 1 the same marked.
        const QStringList texts = e.list("texts");
        const int rows = std::max(1, static_cast<int>(texts.size()));
        const QColor back = colourOf(e, "color", kGreen);
        addPng(files, e.path, w * 2, h * rows, density,
               [=](QPainter& p, const QSizeF&)
               {
                   for (int r = 0; r < rows; ++r)
                       for (int c = 0; c < 2; ++c)
                       {
                           const QRectF cell(c * w, r * h, w, h);
                           roundBox(p, cell.adjusted(2, 2, -2, -2), 6, kPanel, kInk, kLine);
                           p.save();
                           p.translate(cell.left() + w * 0.15, cell.top() + h * 0.12);
                           felt(p, QSizeF(w * 0.7, h * 0.5), back);
                           p.restore();
                           p.setPen(kText);
                           p.setFont(font(h * 0.14, true));
                           p.drawText(QRectF(cell.left(), cell.top() + h * 0.66, w, h * 0.3), Qt::AlignCenter,
                                      r < texts.size() ? texts[r] : QString());
                           if (c == 1)
                           {
                               p.setPen(QPen(kAccent, 3));
                               p.setBrush(Qt::NoBrush);
                               p.drawRoundedRect(cell.adjusted(2.5, 2.5, -2.5, -2.5), 6, 6);
                           }
                       }
               });
        return true;
    }
    if (kind == "thumbs")
    {
        // Rows for 2 to 10 seats.
        addPng(files, e.path, w, h * 9, density,
               [=](QPainter& p, const QSizeF&)
               {
                   for (int i = 0; i < 9; ++i)
                       tableThumb(p, QRectF(0, i * h, w, h), i + 2);
               });
        return true;
    }
    if (kind == "listcell")
    {
        // Row 0 a row with its separator line, row 1 the selection laid over it.
        addPng(files, e.path, w, h * 2, density,
               [=](QPainter& p, const QSizeF&)
               {
                   p.fillRect(QRectF(12, h - 1, w - 24, 1), kLine);
                   roundBox(p, QRectF(4, h + 2, w - 8, h - 4), 6, QColor(0x2e, 0x7d, 0xd1, 200),
                            QColor(0x24, 0x66, 0xad, 200), kAccent);
               });
        return true;
    }
    if (kind == "tiles")
    {
        // A lobby tile's ground in one flat colour (the colour a style tints from): columns normal
        // and activated (a gold rim), rows normal and selected (an accent rim).
        const QColor base = colourOf(e, "color", kPanel);
        addPng(files, e.path, w * 2, h * 2, density,
               [=](QPainter& p, const QSizeF&)
               {
                   p.setRenderHint(QPainter::Antialiasing);
                   for (int col = 0; col < 2; ++col)
                       for (int row = 0; row < 2; ++row)
                       {
                           const QRectF r(col * w + 3.0, row * h + 3.0, w - 6.0, h - 6.0);
                           p.setPen(Qt::NoPen);
                           p.setBrush(base);
                           p.drawRoundedRect(r, 8, 8);
                           const QColor rim = row == 1   ? QColor(0xf2, 0xf4, 0xf7)
                                              : col == 1 ? QColor(0xe0, 0xb0, 0x40)
                                                         : QColor();
                           if (rim.isValid())
                           {
                               p.setPen(QPen(rim, 2.5));
                               p.setBrush(Qt::NoBrush);
                               p.drawRoundedRect(r.adjusted(1.0, 1.0, -1.0, -1.0), 7, 7);
                           }
                       }
               });
        return true;
    }
    if (kind == "buyin")
    {
        // A pill behind the buy-in caption; row 1 for the selected row.
        addPng(files, e.path, w, h * 2, density,
               [=](QPainter& p, const QSizeF&)
               {
                   roundBox(p, QRectF(0, 0, w, h), h / 2.0, kPanelLight, kPanel, kAccent.darker(130));
                   roundBox(p, QRectF(0, h, w, h), h / 2.0, kAccent.lighter(110), kAccent.darker(115),
                            kAccent.darker(150));
               });
        return true;
    }
    if (kind == "theme")
    {
        const QColor top = colourOf(e, "color", kPanel);
        const QColor bottom = colourOf(e, "color2", kInk);
        const bool oval = e.number("oval", 0) != 0;
        addPng(files, e.path, w, h, density,
               [=](QPainter& p, const QSizeF& s)
               {
                   QLinearGradient g(0, 0, s.width() * 0.3, s.height());
                   g.setColorAt(0, top);
                   g.setColorAt(1, bottom);
                   p.fillRect(QRectF(QPointF(0, 0), s), g);
                   // Faint suit marks on the 8 px grid.
                   p.setPen(QColor(255, 255, 255, 14));
                   p.setFont(font(24));
                   const QString suits =
                       QString(QChar(0x2660)) + QChar(0x2665) + QChar(0x2666) + QChar(0x2663);
                   int k = 0;
                   for (int y = 40; y < s.height(); y += 96)
                       for (int x = 24 + (y / 96 % 2) * 48; x < s.width(); x += 96)
                           p.drawText(QPointF(x, y), QString(suits[k++ % 4]));
                   // oval=1: the table's middle left clear (the felt's rail ellipse), so the
                   // felt under the picture shows there.
                   if (oval)
                   {
                       p.setRenderHint(QPainter::Antialiasing);
                       p.setCompositionMode(QPainter::CompositionMode_Clear);
                       p.setPen(Qt::NoPen);
                       p.setBrush(Qt::black);
                       p.drawEllipse(
                           QRectF(0, 0, s.width(), s.height())
                               .adjusted(s.width() / 12, s.height() / 8, -s.width() / 12, -s.height() / 8));
                   }
               });
        return true;
    }
    if (kind == "label" || kind == "logo" || kind == "preview")
    {
        const QString text = e.text("text", "Kav Poker");
        const QColor ink = colourOf(e, "ink", kText);
        const QColor back = colourOf(e, "color", kind == "label" ? QColor(0, 0, 0, 0) : kPanel);
        const QString layer = kind == "preview" ? e.text("layer") : QString();
        if (!layer.isEmpty())
        {
            // One layer of a table's layered preview, clear where the layers under it show.
            addPng(files, e.path, w, h, density,
                   [=](QPainter& p, const QSizeF& s) { previewLayer(p, s, layer, back, text); });
            return true;
        }
        addPng(files, e.path, w, h, density,
               [=](QPainter& p, const QSizeF& s)
               {
                   const QRectF r(0, 0, s.width(), s.height());
                   if (back.alpha())
                       roundBox(p, r, 6, back.lighter(115), back, kLine);
                   if (kind == "preview")
                   {
                       // A small lobby: a bar, rows and a felt oval.
                       p.fillRect(QRectF(0, 0, s.width(), s.height() / 6), kBlue);
                       for (int i = 0; i < 4; ++i)
                           p.fillRect(QRectF(s.width() * 0.05, s.height() * (0.25 + 0.1 * i),
                                             s.width() * 0.45, s.height() * 0.06),
                                      i % 2 ? kPanelLight : kLine);
                       p.save();
                       p.translate(s.width() * 0.55, s.height() * 0.3);
                       felt(p, QSizeF(s.width() * 0.4, s.height() * 0.5), kGreen);
                       p.restore();
                   }
                   p.setPen(ink);
                   p.setFont(font(e.real("size", s.height() * 0.4), true));
                   const QRectF textBox = kind == "preview" ? QRectF(0, 0, s.width(), s.height() / 6) : r;
                   if (kind == "logo")
                   {
                       p.setPen(kAccent);
                       p.drawText(r.adjusted(0, 0, -s.width() * 0.7, 0), Qt::AlignCenter,
                                  QString(QChar(0x2660)));
                       p.setPen(ink);
                       p.drawText(r.adjusted(s.width() * 0.3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                  text);
                   }
                   else
                       p.drawText(textBox, Qt::AlignCenter, text);
               });
        return true;
    }
    if (kind == "cardmatrix")
    {
        // 13 faces a row by suit, the back in column 13 of row 0, each scaled to a w x h cell.
        const QString faces = e.text("faces").endsWith('/') ? e.text("faces") : e.text("faces") + "/";
        const QString back = e.text("back");
        QString missing;
        const auto cell = [&](int col, int row) -> QString
        {
            if (col == 13)
                return row == 0 && !back.isEmpty() ? back : QString();
            return faces + cardNames()[col] + QChar(kMatrixSuits[row]) + ".png";
        };
        if (!addComposed(files, e.path, w, h, 14, 4, source, cell, nullptr, missing))
        {
            error = QString("line %1: cardmatrix misses \"%2\"").arg(e.line).arg(missing);
            return false;
        }
        return true;
    }
    if (kind == "chipstrip")
    {
        // One cell per denomination: the chip picture "<from><value>.png" when an entry drew it,
        // else a chip drawn here with the value.
        const QStringList values = e.list("values");
        if (values.isEmpty())
        {
            error = QString("line %1: chipstrip needs values").arg(e.line);
            return false;
        }
        const QString from = e.text("from");
        QString missing;
        const auto cell = [&](int col, int) { return from + values[col].toLower() + ".png"; };
        const auto draw = [&](QPainter& p, const QRectF& r, int col, int)
        {
            p.translate(r.topLeft());
            chip(p, r.size(), kChipColours[col % 14], values[col]);
        };
        addComposed(files, e.path, w, h, static_cast<int>(values.size()), 1, source, cell, draw, missing);
        return true;
    }
    if (kind == "disc")
    {
        const QColor fill = colourOf(e, "color", kPanel);
        const QColor ink = colourOf(e, "ink", kLine);
        const double border = e.real("border", 0);
        const bool soft = e.number("soft", 0) != 0;
        addPng(files, e.path, w, h, density,
               [=](QPainter& p, const QSizeF& s) { disc(p, s, fill, ink, border, soft); });
        return true;
    }
    if (kind == "ringbar")
    {
        const QColor low = colourOf(e, "color2", kRed);
        const double thickness = e.real("thickness", 4);
        const int n = std::clamp(rows, 1, 2);
        addPng(files, e.path, w, h * n, density,
               [=](QPainter& p, const QSizeF&)
               {
                   for (int i = 0; i < n; ++i)
                       ring(p, QRectF(0, i * h, w, h), i == 0 ? colour : low, thickness);
               });
        return true;
    }
    if (kind == "balloon")
    {
        const QColor fill = colourOf(e, "color", kPaper);
        const QColor ink = colourOf(e, "ink", kInk);
        const QString text = e.text("text");
        addPng(files, e.path, w, h, density,
               [=](QPainter& p, const QSizeF& s) { balloon(p, s, fill, ink, text); });
        return true;
    }
    if (kind == "chairs")
    {
        const QColor base = colourOf(e, "color", QColor(0x3a, 0x2a, 0x1e));
        addPng(files, e.path, w, h, density, [=](QPainter& p, const QSizeF&) { chairs(p, e, base); });
        return true;
    }
    error = QString("line %1: unknown kind \"%2\"").arg(e.line).arg(kind);
    return false;
}

} // namespace Poker::tools
