/*
 * Paints the pictures of a poker table with QPainter: cards, chips, the felt, seats, avatars,
 * discs, balloons and time-bar rings. Routines given a QSizeF draw from the painter's origin, so a
 * caller moves the painter first, as previewLayer() does for felt() and cardBack(); those given a
 * cell draw relative to that rectangle. Measures are mainly fractions of that size or cell, while
 * chairs() reads its geometry from the asset entry. The painter is the only state passed along:
 * pens, brushes and fonts stay changed on return, and save() and restore() enclose some of the
 * clips and transforms.
 */
#include "tableart.h"

#include "paintkit.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace Poker::tools::art
{

namespace
{

// Card names use one character per rank, so only 'T' needs a longer text; any other character is
// shown as it is.
QString rankText(QChar rank)
{
    return rank == 'T' ? QString("10") : QString(rank);
}

} // namespace

// The extern declaration in the header gives this const array external linkage, and both must name
// the same size. Several entries repeat palette values as literals (the first equals kText, the
// second kRed), so a change to the palette does not reach the chips.
const QColor kChipColours[14] = {QColor(0xf2, 0xf4, 0xf7), QColor(0xc8, 0x36, 0x3d), QColor(0x1e, 0x6b, 0x45),
                                 QColor(0x2e, 0x7d, 0xd1), QColor(0x14, 0x1c, 0x26), QColor(0x7b, 0x4b, 0xb7),
                                 QColor(0xe8, 0x8a, 0x2c), QColor(0xe0, 0xb0, 0x40), QColor(0x8b, 0x5a, 0x2b),
                                 QColor(0x29, 0xa3, 0xa3), QColor(0xd9, 0x5f, 0xa8), QColor(0x6b, 0x7d, 0x90),
                                 QColor(0x3c, 0x8d, 0x2f), QColor(0x4a, 0x2c, 0x7a)};

// Ten is 'T' here, which keeps each rank one character wide and lets an index into the string
// stand for a rank; rankText() turns it into "10" for drawing.
QString cardNames()
{
    return "23456789TJQKA";
}

// Any character other than 'c', 'd' or 'h' gives the spade, so an unknown suit is not reported.
QString suitGlyph(QChar suit)
{
    switch (suit.toLatin1())
    {
    case 'c':
        return QString(QChar(0x2663));
    case 'd':
        return QString(QChar(0x2666));
    case 'h':
        return QString(QChar(0x2665));
    default:
        return QString(QChar(0x2660));
    }
}

QColor suitColour(QChar suit)
{
    return suit == 'h' || suit == 'd' ? QColor(0xc0, 0x1f, 0x2e) : QColor(0x1a, 0x1a, 0x22);
}

void cardFace(QPainter& p, const QSizeF& s, QChar rank, QChar suit, const QColor& paper, const char* family)
{
    const QRectF r(0, 0, s.width(), s.height());
    // The default paper has its own warm shade for the lower edge; any other paper gets a slightly
    // darker tone of itself, so tinted cards keep their hue.
    const QColor bottom = paper == kPaper ? QColor(0xee, 0xec, 0xe4) : paper.darker(106);
    roundBox(p, r, s.width() / 10, paper, bottom, QColor(0x9a, 0x98, 0x90));
    const QColor c = suitColour(suit);
    p.setPen(c);
    const double corner = s.height() * 0.26;
    p.setFont(font(corner, true, family));
    const QRectF rankBox(s.width() * 0.08, s.height() * 0.02, s.width() * 0.5, corner * 1.25);
    // "10" is drawn narrowed to the width of one digit, so that the index column reads whole where
    // the next card of a fanned hand covers the rest of this one.
    const QFontMetricsF metrics(p.font());
    // The allowance of a tenth keeps ordinary ranks at full width. With digits of equal width d,
    // "10" measures 2d against 1.1d and is scaled by 0.55; a rank within 1.1d keeps the factor 1.
    const double digit = metrics.horizontalAdvance(QStringLiteral("8")) * 1.1;
    const double wide = metrics.horizontalAdvance(rankText(rank));
    const double narrow = wide > digit ? digit / wide : 1.0;
    p.save();
    p.translate(rankBox.topLeft());
    p.scale(narrow, 1.0);
    // The box is widened by the factor the painter narrows it by, so on the card it still covers
    // rankBox and the text is not cut off early.
    p.drawText(QRectF(0, 0, rankBox.width() / narrow, rankBox.height()), Qt::AlignLeft | Qt::AlignTop,
               rankText(rank));
    p.restore();
    p.setFont(font(corner * 0.8, false, family));
    p.drawText(QRectF(s.width() * 0.08, s.height() * 0.02 + corner * 1.1, s.width() * 0.5, corner),
               Qt::AlignLeft | Qt::AlignTop, suitGlyph(suit));
    p.setFont(font(s.height() * 0.5, false, family));
    p.drawText(QRectF(s.width() * 0.2, s.height() * 0.35, s.width() * 0.8, s.height() * 0.62),
               Qt::AlignCenter, suitGlyph(suit));
}

void cardBack(QPainter& p, const QSizeF& s, const QColor& base)
{
    const QRectF r(0, 0, s.width(), s.height());
    roundBox(p, r, s.width() / 10, kPaper, kPaper, QColor(0x9a, 0x98, 0x90));
    // The paper border is a fourteenth of the width but at least 2 units, so it stays visible on
    // small cards: a width of 70 gives 5, a width of 20 gives 2.
    const double m = std::max(2.0, s.width() / 14);
    const QRectF inner = r.adjusted(m, m, -m, -m);
    roundBox(p, inner, s.width() / 16, base.lighter(115), base.darker(120), base.darker(150));
    p.save();
    p.setClipRect(inner.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(255, 255, 255, 60), std::max(1.0, s.width() / 40)));
    const double step = std::max(4.0, s.width() / 6);
    // Each step draws one falling and one rising diagonal, which together form the lattice. A line
    // moves sideways by the full card height, so the loop starts that far left of the card;
    // starting at 0 would leave the lower left corner without falling lines. The clip cuts off
    // what lies outside the inner panel.
    for (double x = -s.height(); x < s.width() + s.height(); x += step)
    {
        p.drawLine(QPointF(x, 0), QPointF(x + s.height(), s.height()));
        p.drawLine(QPointF(x + s.height(), 0), QPointF(x, s.height()));
    }
    p.restore();
    p.setBrush(kAccent);
    p.setPen(Qt::NoPen);
    const double d = s.width() / 4;
    p.drawEllipse(QPointF(s.width() / 2, s.height() / 2), d / 2, d / 2);
}

void chip(QPainter& p, const QSizeF& s, const QColor& c, const QString& value)
{
    // The half-unit inset keeps the one-unit outline inside the picture instead of cutting it at
    // the edge.
    const QRectF r(0.5, 0.5, s.width() - 1, s.height() - 1);
    // Light chips carry dark marks so the value stays readable.
    const bool light = c.lightness() > 140;
    // Lightness runs from 0 to 255. The gold e0b040 has (224 + 64) / 2 = 144 and counts as light;
    // the orange e88a2c has (232 + 44) / 2 = 138 and gets light marks.
    const QColor mark = light ? kInk : kText;
    p.setPen(QPen(c.darker(160), 1));
    p.setBrush(c);
    p.drawEllipse(r);
    // Edge spots.
    p.setPen(Qt::NoPen);
    p.setBrush(light ? kBlue : kText);
    const QPointF centre = r.center();
    const double radius = r.width() / 2;
    for (int i = 0; i < 6; ++i)
    {
        // The six spots sit 60 degrees apart. They reach from 0.70 to 0.94 of the radius, so they
        // clear both the rim and the inner disc at 0.6.
        const double a = i * M_PI / 3;
        const QPointF at(centre.x() + radius * 0.82 * std::cos(a), centre.y() + radius * 0.82 * std::sin(a));
        p.drawEllipse(at, radius * 0.12, radius * 0.12);
    }
    p.setBrush(light ? c : c.lighter(115));
    p.setPen(QPen(light ? kBlue : kText, std::max(1.0, radius / 10)));
    p.drawEllipse(centre, radius * 0.6, radius * 0.6);
    if (!value.isEmpty())
    {
        p.setPen(mark);
        // Three or more characters get a smaller font so that the value fits the inner disc.
        p.setFont(font(radius * (value.size() > 2 ? 0.5 : 0.7), true));
        p.drawText(r, Qt::AlignCenter, value);
    }
}

void felt(QPainter& p, const QSizeF& s, const QColor& base)
{
    const QRectF r(0, 0, s.width(), s.height());
    QRadialGradient g(r.center(), std::max(s.width(), s.height()) * 0.65);
    g.setColorAt(0, base.lighter(130));
    g.setColorAt(1, base.darker(160));
    p.fillRect(r, g);
    // The table's rail: one ellipse, inset by a twelfth across and an eighth down.
    const QRectF rail = r.adjusted(s.width() / 12, s.height() / 8, -s.width() / 12, -s.height() / 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 40), std::max(1.0, s.height() / 120)));
    p.drawEllipse(rail);
}

// Draws one layer on an otherwise untouched picture, so that layers of the same frame size line up
// when stacked; an unknown layer name draws nothing. The "felt" and "back" layers leave their
// shift, and "felt" also its clip, on the painter, so a caller that draws on must save and restore
// around the call.
void previewLayer(QPainter& p, const QSizeF& s, const QString& layer, const QColor& colour)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF oval(s.width() * 0.1, s.height() * 0.2, s.width() * 0.8, s.height() * 0.68);
    const QSizeF card(s.width() * 0.14, s.height() * 0.27);
    const double cardTop = s.height() * 0.7;
    if (layer == "background")
    {
        roundBox(p, QRectF(0, 0, s.width(), s.height()), 6, colour.lighter(120), colour.darker(140), kLine);
    }
    else if (layer == "felt")
    {
        QPainterPath path;
        path.addEllipse(oval);
        // The clip is set before the shift because the path is in frame coordinates. Without it
        // felt() would fill the whole rectangle around the oval.
        p.setClipPath(path);
        p.translate(oval.topLeft());
        felt(p, oval.size(), colour);
    }
    else if (layer == "table")
    {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, s.height() * 0.05));
        p.drawEllipse(oval);
    }
    else if (layer == "back")
    {
        p.translate(s.width() * 0.28, cardTop);
        cardBack(p, card, colour);
    }
    else if (layer == "faces")
    {
        for (int i = 0; i < 2; ++i)
        {
            // The cards share one row without overlapping: the back spans 0.28 to 0.42 of the
            // width, the faces 0.46 to 0.60 and 0.62 to 0.76.
            const QRectF face(s.width() * (0.46 + 0.16 * i), cardTop, card.width(), card.height());
            roundBox(p, face, card.width() / 10, colour, colour, QColor(0x9a, 0x98, 0x90));
            p.setPen(i == 0 ? QColor(0x1a, 0x1a, 0x1a) : QColor(0xc8, 0x36, 0x3d));
            p.setFont(font(card.height() * 0.36, true));
            p.drawText(face, Qt::AlignCenter,
                       i == 0 ? QString("A") + QChar(0x2660) : QString("K") + QChar(0x2665));
        }
    }
}

void avatar(QPainter& p, const QSizeF& s)
{
    const QRectF r(0, 0, s.width(), s.height());
    roundBox(p, r, s.width() / 8, kPanelLight, kPanel, kLine);
    p.setPen(Qt::NoPen);
    // A faint figure: the nick letter is drawn over it.
    p.setBrush(QColor(0x6b, 0x7d, 0x90, 90));
    const double w = s.width();
    const double h = s.height();
    p.drawEllipse(QPointF(w / 2, h * 0.38), w * 0.18, w * 0.18);
    p.save();
    p.setClipRect(r.adjusted(1, 1, -1, -1));
    // The shoulders are an ellipse centred near the lower edge, reaching to 1.28 of the height;
    // the clip keeps the upper part and spares the box's border.
    p.drawEllipse(QPointF(w / 2, h * 0.98), w * 0.34, h * 0.3);
    p.restore();
}

void tableThumb(QPainter& p, const QRectF& cell, int seats)
{
    const QRectF felt =
        cell.adjusted(cell.width() * 0.18, cell.height() * 0.22, -cell.width() * 0.18, -cell.height() * 0.22);
    p.setPen(QPen(QColor(0x0c, 0x18, 0x12), 1.5));
    p.setBrush(kGreen);
    p.drawRoundedRect(felt, felt.height() / 2, felt.height() / 2);
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(felt.adjusted(3, 3, -3, -3), felt.height() / 2 - 3, felt.height() / 2 - 3);
    const QPointF c = felt.center();
    // The seats lie on an ellipse outside the felt. In a 100 x 60 cell the felt is 64 x 33.6, so
    // rx is 32 + 7.2 = 39.2 and ry is 16.8 + 7.2 = 24; with a seat radius of 5.1 the lowest seat
    // ends at 29.1 of the 30 available.
    const double rx = felt.width() / 2 + cell.height() * 0.12;
    const double ry = felt.height() / 2 + cell.height() * 0.12;
    const double r = std::min(cell.width(), cell.height()) * 0.085;
    p.setPen(QPen(kInk, 1));
    p.setBrush(kText);
    for (int i = 0; i < seats; ++i)
    {
        // The y axis points down, so a quarter turn is the bottom middle and growing angles run
        // clockwise: four seats come out bottom, left, top, right.
        const double a = M_PI / 2 + 2 * M_PI * i / seats;
        p.drawEllipse(QPointF(c.x() + rx * std::cos(a), c.y() + ry * std::sin(a)), r, r);
    }
    p.setPen(kText);
    p.setFont(font(felt.height() * 0.55, true));
    p.drawText(felt, Qt::AlignCenter, QString::number(seats));
}

void disc(QPainter& p, const QSizeF& s, const QColor& fill, const QColor& ink, double border, bool soft)
{
    // A stroke lies half on each side of its outline, so the ellipse shrinks by half the border
    // plus half a unit. A border of 4 gives an inset of 2.5, and the ring's outer edge ends 0.5
    // inside the picture.
    const QRectF r = QRectF(QPointF(0, 0), s)
                         .adjusted(border / 2 + 0.5, border / 2 + 0.5, -border / 2 - 0.5, -border / 2 - 0.5);
    if (soft)
    {
        QRadialGradient g(r.center(), std::max(r.width(), r.height()) / 2);
        g.setColorAt(0, fill);
        // The end colour is the fill itself at zero alpha, so the fade changes the opacity and not
        // the hue.
        QColor clear = fill;
        clear.setAlpha(0);
        g.setColorAt(1, clear);
        p.save();
        p.translate(r.center());
        // The circle is squeezed about its centre into the ellipse, gradient included: a 100 x 40
        // area scales y by 0.4. The lower bound of 1 prevents a division by zero for an area
        // without width.
        p.scale(1.0, r.height() / std::max(1.0, r.width()));
        p.translate(-r.center());
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(r.center(), r.width() / 2, r.width() / 2);
        p.restore();
        return;
    }
    p.setBrush(fill.alpha() ? QBrush(fill) : Qt::NoBrush);
    // A width of 0 would still draw, since Qt treats such a pen as a one-pixel cosmetic line;
    // hence no pen at all without a border.
    p.setPen(border > 0 && ink.alpha() ? QPen(ink, border) : Qt::NoPen);
    p.drawEllipse(r);
}

void balloon(QPainter& p, const QSizeF& s, const QColor& fill, const QColor& ink, const QString& text)
{
    const double tail = std::max(4.0, s.height() / 5);
    const QRectF body(0.5, 0.5, s.width() - 1, s.height() - tail - 0.5);
    QPainterPath path;
    path.addRoundedRect(body, body.height() / 3, body.height() / 3);
    QPainterPath point;
    // The tail starts one unit inside the body so that the two shapes overlap and united() gives a
    // single outline with no line between them. At a height of 50 the tail is 10, the body ends at
    // 40 and the tip lies at 49.5.
    point.moveTo(s.width() / 2 - tail, body.bottom() - 1);
    point.lineTo(s.width() / 2, s.height() - 0.5);
    point.lineTo(s.width() / 2 + tail, body.bottom() - 1);
    point.closeSubpath();
    path = path.united(point);
    p.setPen(QPen(fill.darker(150), 1));
    p.setBrush(fill);
    p.drawPath(path);
    p.setPen(ink);
    p.setFont(font(body.height() * 0.55, true));
    p.drawText(body, Qt::AlignCenter, text);
}

void chairs(QPainter& p, const CAssetEntry& e, const QColor& colour)
{
    const int seats = std::clamp(e.number("seats", 2), 1, 10);
    const double cx = e.real("cx", 400);
    const double cy = e.real("cy", 300);
    const double rx = e.real("rx", 300);
    const double ry = e.real("ry", 200);
    const double cw = e.real("cw", 48);
    const double ch = e.real("ch", 32);
    // Explicit angles ("angles=90,162,..."), else evenly spread from the bottom middle.
    const QStringList angles = e.list("angles");
    for (int k = 0; k < seats; ++k)
    {
        // The list counts only if it has exactly one angle per chair, after the clamp to 1 to 10;
        // otherwise it is ignored as a whole. Six chairs without a list stand at 90, 150, 210,
        // 270, 330 and 390 degrees. A text that is no number reads as 0, the right-hand side.
        const double degrees = angles.size() == seats ? angles[k].toDouble() : 90.0 + 360.0 * k / seats;
        const double a = degrees * M_PI / 180.0;
        const QPointF at(cx + rx * std::cos(a), cy + ry * std::sin(a));
        roundBox(p, QRectF(at.x() - cw / 2, at.y() - ch / 2, cw, ch), ch / 3, colour.lighter(120),
                 colour.darker(120), colour.darker(160));
    }
}

void ring(QPainter& p, const QRectF& cell, const QColor& colour, double thickness)
{
    // The thickness is capped at half the shorter side, since a wider stroke would pass the
    // centre. The inset of half the stroke then keeps the ring inside its cell.
    const double t = std::min(thickness, std::min(cell.width(), cell.height()) / 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, t, Qt::SolidLine, Qt::FlatCap));
    p.drawEllipse(cell.adjusted(t / 2 + 0.5, t / 2 + 0.5, -t / 2 - 0.5, -t / 2 - 0.5));
}

} // namespace Poker::tools::art
