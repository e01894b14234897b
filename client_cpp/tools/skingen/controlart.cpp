/*
 * Paints push buttons, check boxes, radio marks and small choice samples straight onto the
 * caller's painter. The state of a button or toggle arrives as a row number, from which the code
 * picks colours before it draws. Boxes, fonts, ticks and suit glyphs come from shared helpers, so
 * palette and shapes match the other art.
 */
#include "controlart.h"

#include "paintkit.h"
#include "tableart.h"

#include <algorithm>

namespace Poker::tools::art
{

// Row 0 and unlisted rows keep the first three colours. Row 3 ignores the base colour, so disabled
// buttons look alike. The radius is a quarter of the height up to 6: 20 high gives 5.
void buttonFace(QPainter& p, const QRectF& r, const QColor& base, int row)
{
    QColor top = base.lighter(118);
    QColor bottom = base.darker(112);
    QColor border = base.darker(140);
    switch (row)
    {
    case 1:
        top = base.darker(125);
        bottom = base.darker(105);
        break;
    case 2:
        top = base.lighter(135);
        bottom = base.lighter(105);
        border = kAccent;
        break;
    case 3:
        top = QColor(0x5a, 0x63, 0x6e);
        bottom = QColor(0x4a, 0x52, 0x5c);
        border = QColor(0x3c, 0x43, 0x4b);
        break;
    case 4:
        top = base.darker(115);
        bottom = base;
        border = kAccent;
        break;
    default:
        break;
    }
    roundBox(p, r, std::min(6.0, r.height() / 4), top, bottom, border);
}

void toggle(QPainter& p, const QRectF& cell, int row, bool round)
{
    // The row packs two facts: row 3 is odd, so on, and 3 / 2 = 1, so hovered.
    const bool on = row % 2 == 1;
    const bool hover = row / 2 == 1;
    const bool disabled = row / 2 == 2;
    // The inset leaves room for the 1.5 wide outline, half of which falls outside the box.
    const QRectF b = cell.adjusted(1.5, 1.5, -1.5, -1.5);
    const QColor edge = disabled ? kLine : hover ? kAccent : kMuted;
    p.setPen(QPen(edge, 1.5));
    p.setBrush(disabled ? kPanel : kInk);
    if (round)
        p.drawEllipse(b);
    else
        p.drawRoundedRect(b, 3, 3);
    if (!on)
        return;
    const QColor mark = disabled ? kLine : kAccent;
    if (round)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        p.drawEllipse(b.center(), b.width() * 0.25, b.height() * 0.25);
    }
    else
        checkMark(p, b, mark);
}

void choiceSample(QPainter& p, const QRectF& r, const QString& art, const QColor& colour)
{
    p.save();
    if (art == "cards")
    {
        // Card size follows the height alone: 20 high gives cards 14 wide, the second starting at
        // 11.2 and overlapping the first.
        const QSizeF card(r.height() * 0.7, r.height());
        for (int i = 0; i < 2; ++i)
        {
            const QRectF face(r.left() + i * card.width() * 0.8, r.top(), card.width(), card.height());
            roundBox(p, face, 2, colour.lighter(104), colour, QColor(0x9a, 0x98, 0x90));
            const QChar suit = i == 0 ? 's' : 'h';
            p.setPen(suitColour(suit));
            p.setFont(font(card.height() * 0.42, true));
            p.drawText(face.adjusted(0, 0, 0, -card.height() * 0.4), Qt::AlignCenter,
                       QString(i == 0 ? "A" : "K"));
            p.setFont(font(card.height() * 0.4));
            p.drawText(face.adjusted(0, card.height() * 0.4, 0, 0), Qt::AlignCenter, suitGlyph(suit));
        }
    }
    else
    {
        roundBox(p, r, 3, colour.lighter(130), colour.darker(130), kLine);
        p.setPen(QColor(255, 255, 255, 70));
        p.setFont(font(r.height() * 0.6));
        p.drawText(r, Qt::AlignCenter, QString(QChar(0x2660)) + QChar(0x2665));
    }
    p.restore();
}

} // namespace Poker::tools::art
