/*
 * Draws flags and named icons as vector shapes and text, so the same code serves every pixel
 * scale. A flag is looked up in a table of stripes, painted band by band, and then given extra
 * marks for a few codes. An icon name is tested against the special groups first (menu rows,
 * suits, chat faces, card back); what is left becomes a glyph on a coloured badge. Sizes are
 * mostly fractions of the target rectangle, with minimum widths where a stroke or dot would
 * otherwise vanish.
 */
#include "iconart.h"

#include "paintkit.h"
#include "tableart.h"

#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <map>
#include <vector>

namespace Poker::tools::art
{

namespace
{

// Flags drawn from stripes: "h" horizontal, "v" vertical, then the colours.
struct CFlagDesign
{
    // 'h' stacks the bands from top to bottom; flag() lays them side by side for other values.
    char direction;
    std::vector<QColor> colours;
};

// All bands of a flag are equally thick, so a wider one is made by repeating its colour: "es"
// lists yellow twice and gets quarters of red around a yellow half. "gb" has a single band that
// serves as the ground for its crosses, and "cz" has two under its wedge.
const std::map<QString, CFlagDesign>& flagDesigns()
{
    // Built once, on first use. The "xx" entry has to stay, since flag() uses it for unknown codes
    // without testing that it was found.
    static const std::map<QString, CFlagDesign> designs = {
        {"de", {'h', {QColor(0, 0, 0), QColor(0xdd, 0, 0), QColor(0xff, 0xce, 0)}}},
        {"at", {'h', {QColor(0xc8, 0x10, 0x2e), Qt::white, QColor(0xc8, 0x10, 0x2e)}}},
        {"fr", {'v', {QColor(0, 0x23, 0x95), Qt::white, QColor(0xed, 0x29, 0x39)}}},
        {"it", {'v', {QColor(0, 0x92, 0x46), Qt::white, QColor(0xce, 0x2b, 0x37)}}},
        {"ru", {'h', {Qt::white, QColor(0, 0x39, 0xa6), QColor(0xd5, 0x2b, 0x1e)}}},
        {"nl", {'h', {QColor(0xae, 0x1c, 0x28), Qt::white, QColor(0x21, 0x46, 0x8b)}}},
        {"be", {'v', {Qt::black, QColor(0xfa, 0xe0, 0x42), QColor(0xed, 0x29, 0x39)}}},
        {"ie", {'v', {QColor(0x16, 0x9b, 0x62), Qt::white, QColor(0xff, 0x88, 0x3e)}}},
        {"pl", {'h', {Qt::white, QColor(0xdc, 0x14, 0x3c)}}},
        {"ua", {'h', {QColor(0, 0x57, 0xb7), QColor(0xff, 0xd7, 0)}}},
        {"es",
         {'h',
          {QColor(0xaa, 0x15, 0x1b), QColor(0xf1, 0xbf, 0), QColor(0xf1, 0xbf, 0),
           QColor(0xaa, 0x15, 0x1b)}}},
        {"cz", {'h', {Qt::white, QColor(0xd7, 0x14, 0x1a)}}},
        {"gb", {'h', {QColor(0x01, 0x21, 0x69)}}},
        {"us",
         {'h',
          {QColor(0xb2, 0x22, 0x34), Qt::white, QColor(0xb2, 0x22, 0x34), Qt::white, QColor(0xb2, 0x22, 0x34),
           Qt::white, QColor(0xb2, 0x22, 0x34), Qt::white, QColor(0xb2, 0x22, 0x34), Qt::white,
           QColor(0xb2, 0x22, 0x34), Qt::white, QColor(0xb2, 0x22, 0x34)}}},
        {"xx", {'h', {QColor(0x9a, 0xa7, 0xb4), QColor(0x6b, 0x7d, 0x90)}}},
    };
    return designs;
}

// The main menu's row glyphs, drawn bare: the disclosure chevron, the check box off and on,
// and the three dots of a row that opens a dialog.
void rowGlyph(QPainter& p, const QRectF& r, const QString& name)
{
    // Heights are measured in widths too, so the glyphs expect a square cell. A row name without a
    // branch here draws nothing.
    const qreal w = r.width();
    p.setBrush(Qt::NoBrush);
    if (name == "row-disclosure")
    {
        p.setPen(QPen(kMuted, std::max(1.5, w / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The points run from the upper left to the tip at mid height and back to the lower left,
        // which makes the chevron point right.
        const QPointF chevron[] = {{r.left() + w * 0.4, r.top() + w * 0.25},
                                   {r.left() + w * 0.62, r.top() + w * 0.5},
                                   {r.left() + w * 0.4, r.top() + w * 0.75}};
        p.drawPolyline(chevron, 3);
    }
    else if (name == "row-check-off" || name == "row-check-on")
    {
        const QRectF b = r.adjusted(w * 0.16, w * 0.16, -w * 0.16, -w * 0.16);
        const bool on = name == "row-check-on";
        p.setPen(QPen(on ? kAccent : kMuted, 1.5));
        p.setBrush(on ? kInk : Qt::NoBrush);
        p.drawRoundedRect(b, 3, 3);
        if (on)
            checkMark(p, b, kAccent);
    }
    else if (name == "row-ellipses")
    {
        p.setPen(Qt::NoPen);
        p.setBrush(kMuted);
        // The steps -1, 0 and 1 put the dots evenly around the centre, 0.22 of the width apart.
        for (int i = -1; i <= 1; ++i)
            p.drawEllipse(QPointF(r.center().x() + i * w * 0.22, r.center().y()), w * 0.07, w * 0.07);
    }
}

// Emoticons of the table chat: a yellow face with its expression.
void emoticon(QPainter& p, const QRectF& r, const QString& name)
{
    // A margin of 6% on each side keeps the outline of the face inside the cell.
    const QRectF f = r.adjusted(r.width() * 0.06, r.height() * 0.06, -r.width() * 0.06, -r.height() * 0.06);
    p.setPen(QPen(QColor(0xb0, 0x80, 0x10), 1));
    p.setBrush(QColor(0xf5, 0xc5, 0x42));
    p.drawEllipse(f);
    const QColor ink(0x3a, 0x2a, 0x08);
    const qreal w = f.width();
    const QPointF c = f.center();
    // Features are placed in fractions of the face's width, counted from its top: on a face 50
    // wide the eyes sit 18 below the top.
    const qreal eyeY = f.top() + w * 0.36;
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    if (name == "cool")
    {
        // One dark bar stands for both eyes; the mouth is still drawn below.
        p.drawRoundedRect(QRectF(f.left() + w * 0.16, eyeY - w * 0.08, w * 0.68, w * 0.16), 2, 2);
    }
    else
    {
        p.drawEllipse(QPointF(c.x() - w * 0.18, eyeY), w * 0.06, w * 0.08);
        if (name == "wink")
        {
            // The closed eye is a stroke, so it needs a pen. The pen is taken away again
            // afterwards, because the filled shapes that may follow must not get an outline.
            p.setPen(QPen(ink, qMax<qreal>(1.0, w * 0.06), Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(c.x() + w * 0.1, eyeY), QPointF(c.x() + w * 0.26, eyeY));
            p.setPen(Qt::NoPen);
        }
        else
            p.drawEllipse(QPointF(c.x() + w * 0.18, eyeY), w * 0.06, w * 0.08);
    }
    const QRectF mouth(c.x() - w * 0.24, f.top() + w * 0.5, w * 0.48, w * 0.26);
    if (name == "surprise")
    {
        // The open mouth is filled with the brush still set from the eyes, so this must come
        // before the brush is cleared for the curved mouths.
        p.drawEllipse(QPointF(c.x(), f.top() + w * 0.68), w * 0.09, w * 0.11);
        return;
    }
    if (name == "laugh")
    {
        // The path goes along the upper lip to the right corner, then clockwise through the bottom
        // back to the left. The arc's rectangle is centred at 0.2 of the mouth's height, exactly
        // the level of the lip, so the arc starts where the line ends and needs no joining stroke.
        QPainterPath open;
        open.moveTo(mouth.left(), mouth.top() + mouth.height() * 0.2);
        open.lineTo(mouth.right(), mouth.top() + mouth.height() * 0.2);
        open.arcTo(
            QRectF(mouth.left(), mouth.top() - mouth.height() * 0.6, mouth.width(), mouth.height() * 1.6), 0,
            -180);
        p.fillPath(open, ink);
        return;
    }
    p.setPen(QPen(ink, qMax<qreal>(1.0, w * 0.07), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from the right. "sad"
    // takes the upper part, 20 to 160 degrees, of an ellipse moved down by half the mouth's
    // height; the smile takes the lower part, -20 to -160. "smile", "wink" and "cool" all end with
    // the smile.
    if (name == "sad")
        p.drawArc(QRectF(mouth.left(), mouth.top() + mouth.height() * 0.5, mouth.width(), mouth.height()),
                  20 * 16, 140 * 16);
    else
        p.drawArc(mouth, -20 * 16, -140 * 16);
}

// The badge colour and glyph of a named icon; other names keep the ones they come with.
void badgeOf(const QString& name, QColor& badge, QString& glyph)
{
    // The caller fills both outputs with defaults first. Some branches set the glyph only and so
    // keep the default badge, and a name found nowhere leaves both as they were.
    if (name == "question")
        glyph = "?";
    else if (name == "warning")
    {
        badge = kAccent;
        glyph = "!";
    }
    else if (name == "error")
    {
        badge = kRed;
        glyph = QString(QChar(0x2715));
    }
    else if (name == "success")
    {
        badge = QColor(0x2f, 0x9e, 0x5b);
        glyph = QString(QChar(0x2713));
    }
    else if (name == "app")
    {
        badge = kGreen;
        glyph = QString(QChar(0x2660));
    }
    else if (name == "sound")
        glyph = QString(QChar(0x266A));
    else if (name == "chat")
        glyph = QString(QChar(0x2026));
    else if (name == "settings")
        glyph = QString(QChar(0x2699));
    else if (name == "calendar")
        glyph = "31";
    // Table features of the tables list.
    else if (name == "allin")
    {
        badge = kRed;
        glyph = "AI";
    }
    else if (name == "fastfold")
    {
        badge = QColor(0x2f, 0x9e, 0x5b);
        glyph = QString(QChar(0x00BB));
    }
    else if (name == "protect")
        glyph = "P";
    else if (name == "jackpot")
    {
        badge = kAccent.darker(115);
        glyph = QString(QChar(0x2605));
    }
    else if (name == "anonymous")
    {
        badge = QColor(0x6b, 0x7d, 0x90);
        glyph = "?";
    }
    else if (name == "run-it-twice")
    {
        badge = QColor(0x7b, 0x4b, 0xb7);
        glyph = "2" + QString(QChar(0x00D7));
    }
    else if (name == "rake-free")
    {
        badge = kGreen;
        glyph = "%";
    }
    else if (name == "ante")
    {
        badge = QColor(0x1f, 0x8a, 0x8a);
        glyph = "a";
    }
    else if (name == "ante-only")
    {
        badge = QColor(0x15, 0x60, 0x60);
        glyph = "A";
    }
    // Tournament and money marks of the lobby's lists.
    else
    {
        // Names are compared whole, so "knockout" does not catch "knockout-prog", and their order
        // has no effect as long as each name occurs once. The colours carry their alpha in the top
        // byte, which is why they are read with fromRgba.
        static const struct
        {
            const char* name;
            const char* glyph;
            QRgb badge;
        } lobbyMarks[] = {{"shootout", "SO", 0xFF7B4BB7},
                          {"freeroll", "F", 0xFF2F9E5B},
                          {"rebuy", "R+", 0xFF1F8A8A},
                          {"knockout-prog", "PK", 0xFFC8363D},
                          {"knockout", "K", 0xFFC8363D},
                          {"bounty", "B", 0xFFB7652B},
                          {"pro-bounty", "PB", 0xFF8A4A1F},
                          {"private", "Pr", 0xFF6B7D90},
                          {"time-limit", "T", 0xFF2E7DD1},
                          {"fifty-fifty", "50", 0xFF15606F},
                          {"double-or-nothing", "DN", 0xFF15606F},
                          {"rapid", "\u00BB", 0xFF2F9E5B},
                          {"multi-entry", "M", 0xFF2E7DD1},
                          {"re-entry", "RE", 0xFF2E7DD1},
                          {"money-01", "$", 0xFF2F9E5B},
                          {"money-02", "\u00A2", 0xFFB08A20},
                          {"game-link", "\u2197", 0xFF4A5A6C},
                          // The rows of the lobby's more menu.
                          {"more-tfa", "2F", 0xFF2E7DD1},
                          {"more-history", "\u21BA", 0xFF1F8A8A},
                          {"more-tournaments", "\u2605", 0xFFB08A20},
                          {"more-support", "?", 0xFF2F9E5B},
                          {"more-login", "\u2192", 0xFF2E7DD1},
                          {"more-logout", "\u2190", 0xFFC8363D}};
        for (const auto& mark : lobbyMarks)
            if (name == QLatin1String(mark.name))
            {
                badge = QColor::fromRgba(mark.badge);
                glyph = QString::fromUtf8(mark.glyph);
            }
    }
}

} // namespace

void flag(QPainter& p, const QRectF& r, const QString& code)
{
    const auto& designs = flagDesigns();
    auto it = designs.find(code);
    if (it == designs.end())
        it = designs.find("xx");
    const CFlagDesign& d = it->second;
    // The count is signed and the band arithmetic floating point, so bands meet without gaps even
    // when the height does not divide evenly. Three bands on a flag 12 high start at 0, 4 and 8.
    const int n = static_cast<int>(d.colours.size());
    for (int i = 0; i < n; ++i)
    {
        QRectF band = r;
        if (d.direction == 'h')
            band = QRectF(r.x(), r.y() + r.height() * i / n, r.width(), r.height() / n);
        else
            band = QRectF(r.x() + r.width() * i / n, r.y(), r.width() / n, r.height());
        p.fillRect(band, d.colours[i]);
    }
    // The wedge reaches from the left edge to the middle of the flag and covers the ends of both
    // bands.
    if (code == "cz")
    {
        QPainterPath wedge;
        wedge.moveTo(r.topLeft());
        wedge.lineTo(r.x() + r.width() / 2, r.center().y());
        wedge.lineTo(r.bottomLeft());
        wedge.closeSubpath();
        p.fillPath(wedge, QColor(0x11, 0x45, 0x7e));
    }
    if (code == "gb")
    {
        // The saltires under the crosses, each red stroke on a wider white one.
        p.save();
        // The thick diagonals poke out past the corners, so they are cut at the flag's edge. The
        // restore at the end of the block lifts the clip again.
        p.setClipRect(r);
        const QColor red(0xc8, 0x10, 0x2e);
        // On a flag 20 high the unit is 2: the diagonals are 4 wide in white and 2 in red, the
        // upright cross 6 in white and 4 in red. The wider white goes first each time, so it shows
        // as a rim beside the red.
        const double unit = r.height() / 10;
        for (const auto& [pen, width] :
             {std::pair<QColor, double>(Qt::white, 2 * unit), std::pair<QColor, double>(red, unit)})
        {
            p.setPen(QPen(pen, width));
            p.drawLine(r.topLeft(), r.bottomRight());
            p.drawLine(r.bottomLeft(), r.topRight());
        }
        p.fillRect(QRectF(r.center().x() - 1.5 * unit, r.y(), 3 * unit, r.height()), Qt::white);
        p.fillRect(QRectF(r.x(), r.center().y() - 1.5 * unit, r.width(), 3 * unit), Qt::white);
        p.fillRect(QRectF(r.center().x() - unit, r.y(), 2 * unit, r.height()), red);
        p.fillRect(QRectF(r.x(), r.center().y() - unit, r.width(), 2 * unit), red);
        p.restore();
    }
    if (code == "us")
    {
        // The canton over the seven upper stripes, its stars as white dots.
        const QRectF canton(r.x(), r.y(), r.width() * 0.4, r.height() * 7 / 13);
        // Seven thirteenths of the height ends the canton exactly on a stripe boundary.
        p.fillRect(canton, QColor(0x3c, 0x3b, 0x6e));
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The lower limit keeps the dots from disappearing on very small flags.
        const double dot = std::max(0.35, canton.height() / 14);
        // A grid of three by three dots stands in for the stars, each centred in its ninth of the
        // canton. In a canton 9.6 wide the columns are at 1.6, 4.8 and 8.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                p.drawEllipse(QPointF(canton.x() + canton.width() * (col + 0.5) / 3,
                                      canton.y() + canton.height() * (row + 0.5) / 3),
                              dot, dot);
        p.restore();
    }
    // A translucent dark line gives white bands an edge on a light background. The half-unit inset
    // puts the line on whole pixels at 1x.
    p.setPen(QPen(QColor(0, 0, 0, 80), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

void icon(QPainter& p, const QRectF& r, const QString& name)
{
    // This test comes first, so names starting with "row-" never reach the badge drawing, even
    // when no glyph matches them.
    if (name.startsWith("row-"))
    {
        rowGlyph(p, r, name);
        return;
    }
    if (name == "clubs" || name == "diamonds" || name == "hearts" || name == "spades")
    {
        // The first letter of the name is the suit code that suitGlyph() takes. Clubs and spades
        // are drawn nearly white here, not dark.
        const QChar suit = name.at(0);
        p.setPen(suit == 'h' || suit == 'd' ? QColor(0xe0, 0x3a, 0x48) : QColor(0xf2, 0xf4, 0xf7));
        p.setFont(font(r.height() * 0.8, false));
        p.drawText(r, Qt::AlignCenter, suitGlyph(suit));
        return;
    }
    // These names must match the ones emoticon() tests for; "smile" has no test there because it
    // is what the other branches leave over.
    static const QStringList faces = {"smile", "sad", "wink", "laugh", "surprise", "cool"};
    if (faces.contains(name))
    {
        emoticon(p, r, name);
        return;
    }
    if (name == "back")
    {
        // The card is 60% as wide and 84% as high as the cell, centred both ways.
        const QRectF card(r.center().x() - r.width() * 0.3, r.top() + r.height() * 0.08, r.width() * 0.6,
                          r.height() * 0.84);
        p.setPen(QPen(QColor(0xf2, 0xf4, 0xf7), 1));
        p.setBrush(kRed);
        p.drawRoundedRect(card, 2, 2);
        return;
    }
    // The look of a name badgeOf() doesn't know: an "i" on blue.
    QColor badge = kBlue;
    QString glyph = "i";
    badgeOf(name, badge, glyph);
    const QRectF b = r.adjusted(r.width() * 0.06, r.height() * 0.06, -r.width() * 0.06, -r.height() * 0.06);
    p.setPen(QPen(badge.darker(140), 1));
    p.setBrush(badge);
    // The warning is a triangle instead of a disc and takes dark text.
    if (name == "warning")
    {
        QPainterPath tri;
        tri.moveTo(b.center().x(), b.top());
        tri.lineTo(b.right(), b.bottom());
        tri.lineTo(b.left(), b.bottom());
        tri.closeSubpath();
        p.drawPath(tri);
    }
    else
        p.drawEllipse(b);
    p.setPen(name == "warning" ? kInk : kText);
    // Glyphs of two characters are set smaller so they fit the disc. In a cell 100 high the badge
    // is 88, giving a font of 55 pixels for one character and 40 for two.
    p.setFont(font(b.height() * (glyph.size() > 1 ? 0.45 : 0.62), true));
    // Lowering the top of the box by a fifth moves the centred text down by a tenth, towards the
    // wide part of the triangle.
    p.drawText(name == "warning" ? b.adjusted(0, b.height() * 0.2, 0, 0) : b, Qt::AlignCenter, glyph);
}

} // namespace Poker::tools::art
