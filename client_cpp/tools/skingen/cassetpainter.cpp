#include "cassetpainter.h"

#include "cwavwriter.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace Poker::tools
{

namespace
{

// The one palette of the kit.
const QColor kInk(0x14, 0x1c, 0x26);
const QColor kPanel(0x1f, 0x2b, 0x38);
const QColor kPanelLight(0x2c, 0x3b, 0x4b);
const QColor kLine(0x48, 0x5a, 0x6e);
const QColor kText(0xf2, 0xf4, 0xf7);
const QColor kMuted(0x9a, 0xa7, 0xb4);
const QColor kAccent(0xe0, 0xb0, 0x40);
const QColor kBlue(0x2e, 0x7d, 0xd1);
const QColor kGreen(0x1e, 0x6b, 0x45);
const QColor kRed(0xc8, 0x36, 0x3d);
const QColor kPaper(0xfb, 0xfa, 0xf6);
const QColor kField(0xf4, 0xf6, 0xf8);
const char* const kFamily = "DejaVu Sans";

using Painter = std::function<void(QPainter&, const QSizeF&)>;

QColor colourOf(const CAssetEntry& e, const char* key, const QColor& fallback)
{
    const QString text = e.text(key);
    if (text.isEmpty())
        return fallback;
    QColor c(text);
    return c.isValid() ? c : fallback;
}

QByteArray encodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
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
    p.scale(scale, scale);
    paint(p, QSizeF(w, h));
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

QFont font(double pixels, bool bold = false)
{
    QFont f(kFamily);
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
    p.setPen(border.alpha() ? QPen(border, 1) : Qt::NoPen);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

// Button rows: normal, pressed, hover, disabled, pressed while hovered.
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

void drawArrow(QPainter& p, const QPointF& centre, double size, bool down, const QColor& c)
{
    QPainterPath path;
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

// Suit glyphs of the card font; red for hearts and diamonds.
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

QString rankText(QChar rank)
{
    return rank == 'T' ? QString("10") : QString(rank);
}

void cardFace(QPainter& p, const QSizeF& s, QChar rank, QChar suit)
{
    const QRectF r(0, 0, s.width(), s.height());
    roundBox(p, r, s.width() / 10, kPaper, QColor(0xee, 0xec, 0xe4), QColor(0x9a, 0x98, 0x90));
    const QColor c = suitColour(suit);
    p.setPen(c);
    const double corner = s.height() * 0.26;
    p.setFont(font(corner, true));
    const QRectF rankBox(s.width() * 0.08, s.height() * 0.02, s.width() * 0.5, corner * 1.25);
    // "10" is drawn narrowed to the width of one digit, so that the index column reads whole where
    // the next card of a fanned hand covers the rest of this one.
    const QFontMetricsF metrics(p.font());
    const double digit = metrics.horizontalAdvance(QStringLiteral("8")) * 1.1;
    const double wide = metrics.horizontalAdvance(rankText(rank));
    const double narrow = wide > digit ? digit / wide : 1.0;
    p.save();
    p.translate(rankBox.topLeft());
    p.scale(narrow, 1.0);
    p.drawText(QRectF(0, 0, rankBox.width() / narrow, rankBox.height()), Qt::AlignLeft | Qt::AlignTop,
               rankText(rank));
    p.restore();
    p.setFont(font(corner * 0.8));
    p.drawText(QRectF(s.width() * 0.08, s.height() * 0.02 + corner * 1.1, s.width() * 0.5, corner),
               Qt::AlignLeft | Qt::AlignTop, suitGlyph(suit));
    p.setFont(font(s.height() * 0.5));
    p.drawText(QRectF(s.width() * 0.2, s.height() * 0.35, s.width() * 0.8, s.height() * 0.62),
               Qt::AlignCenter, suitGlyph(suit));
}

void cardBack(QPainter& p, const QSizeF& s, const QColor& base)
{
    const QRectF r(0, 0, s.width(), s.height());
    roundBox(p, r, s.width() / 10, kPaper, kPaper, QColor(0x9a, 0x98, 0x90));
    const double m = std::max(2.0, s.width() / 14);
    const QRectF inner = r.adjusted(m, m, -m, -m);
    roundBox(p, inner, s.width() / 16, base.lighter(115), base.darker(120), base.darker(150));
    p.save();
    p.setClipRect(inner.adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(255, 255, 255, 60), std::max(1.0, s.width() / 40)));
    const double step = std::max(4.0, s.width() / 6);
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
    const QRectF r(0.5, 0.5, s.width() - 1, s.height() - 1);
    // Light chips carry dark marks so the value stays readable.
    const bool light = c.lightness() > 140;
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

// A layer of a table's layered preview: "background" fills the frame, "felt" is the table's oval,
// "table" its rail, "back" a card back and "faces" two card faces below the middle band (where
// the skins' logos go).
void previewLayer(QPainter& p, const QSizeF& s, const QString& layer, const QColor& colour,
                  const QString& text)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF oval(s.width() * 0.1, s.height() * 0.2, s.width() * 0.8, s.height() * 0.68);
    const QSizeF card(s.width() * 0.14, s.height() * 0.27);
    const double cardTop = s.height() * 0.7;
    if (layer == "background")
    {
        roundBox(p, QRectF(0, 0, s.width(), s.height()), 6, colour.lighter(120), colour.darker(140), kLine);
        p.setPen(kText);
        p.setFont(font(s.height() / 10, true));
        p.drawText(QRectF(0, 0, s.width(), s.height() / 6), Qt::AlignCenter, text);
    }
    else if (layer == "felt")
    {
        QPainterPath path;
        path.addEllipse(oval);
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
            const QRectF face(s.width() * (0.46 + 0.16 * i), cardTop, card.width(), card.height());
            roundBox(p, face, card.width() / 10, kPaper, kPaper, QColor(0x9a, 0x98, 0x90));
            p.setPen(i == 0 ? QColor(0x1a, 0x1a, 0x1a) : QColor(0xc8, 0x36, 0x3d));
            p.setFont(font(card.height() * 0.36, true));
            p.drawText(face, Qt::AlignCenter,
                       i == 0 ? QString("A") + QChar(0x2660) : QString("K") + QChar(0x2665));
        }
    }
}

// The sample of a choice on its picture button: "swatch" a patch of a background in the colour,
// "cards" two small faces on paper of that colour.
void choiceSample(QPainter& p, const QRectF& r, const QString& art, const QColor& colour)
{
    p.save();
    if (art == "cards")
    {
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
    p.drawEllipse(QPointF(w / 2, h * 0.98), w * 0.34, h * 0.3);
    p.restore();
}

// Flags drawn from stripes: "h" horizontal, "v" vertical, then the colours.
struct CFlagDesign
{
    char direction;
    std::vector<QColor> colours;
};

const std::map<QString, CFlagDesign>& flagDesigns()
{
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

void flag(QPainter& p, const QRectF& r, const QString& code)
{
    const auto& designs = flagDesigns();
    auto it = designs.find(code);
    if (it == designs.end())
        it = designs.find("xx");
    const CFlagDesign& d = it->second;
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
        p.setClipRect(r);
        const QColor red(0xc8, 0x10, 0x2e);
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
        p.fillRect(canton, QColor(0x3c, 0x3b, 0x6e));
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        const double dot = std::max(0.35, canton.height() / 14);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                p.drawEllipse(QPointF(canton.x() + canton.width() * (col + 0.5) / 3,
                                      canton.y() + canton.height() * (row + 0.5) / 3),
                              dot, dot);
        p.restore();
    }
    p.setPen(QPen(QColor(0, 0, 0, 80), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

void checkMark(QPainter& p, const QRectF& b, const QColor& c);

// Named icons, each drawn on a round badge; the chat's card images ("clubs" .. "spades",
// "back") are a suit glyph and a small card back instead.
void icon(QPainter& p, const QRectF& r, const QString& name)
{
    // The main menu's row glyphs, drawn bare: the disclosure chevron, the check box off and on,
    // and the three dots of a row that opens a dialog.
    if (name.startsWith("row-"))
    {
        const qreal w = r.width();
        p.setBrush(Qt::NoBrush);
        if (name == "row-disclosure")
        {
            p.setPen(QPen(kMuted, std::max(1.5, w / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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
            for (int i = -1; i <= 1; ++i)
                p.drawEllipse(QPointF(r.center().x() + i * w * 0.22, r.center().y()), w * 0.07, w * 0.07);
        }
        return;
    }
    if (name == "clubs" || name == "diamonds" || name == "hearts" || name == "spades")
    {
        const QChar suit = name.at(0);
        p.setPen(suit == 'h' || suit == 'd' ? QColor(0xe0, 0x3a, 0x48) : QColor(0xf2, 0xf4, 0xf7));
        p.setFont(font(r.height() * 0.8, false));
        p.drawText(r, Qt::AlignCenter, suitGlyph(suit));
        return;
    }
    // Emoticons of the table chat: a yellow face with its expression.
    static const QStringList faces = {"smile", "sad", "wink", "laugh", "surprise", "cool"};
    if (faces.contains(name))
    {
        const QRectF f =
            r.adjusted(r.width() * 0.06, r.height() * 0.06, -r.width() * 0.06, -r.height() * 0.06);
        p.setPen(QPen(QColor(0xb0, 0x80, 0x10), 1));
        p.setBrush(QColor(0xf5, 0xc5, 0x42));
        p.drawEllipse(f);
        const QColor ink(0x3a, 0x2a, 0x08);
        const qreal w = f.width();
        const QPointF c = f.center();
        const qreal eyeY = f.top() + w * 0.36;
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        if (name == "cool")
        {
            p.drawRoundedRect(QRectF(f.left() + w * 0.16, eyeY - w * 0.08, w * 0.68, w * 0.16), 2, 2);
        }
        else
        {
            p.drawEllipse(QPointF(c.x() - w * 0.18, eyeY), w * 0.06, w * 0.08);
            if (name == "wink")
            {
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
            p.drawEllipse(QPointF(c.x(), f.top() + w * 0.68), w * 0.09, w * 0.11);
            return;
        }
        if (name == "laugh")
        {
            QPainterPath open;
            open.moveTo(mouth.left(), mouth.top() + mouth.height() * 0.2);
            open.lineTo(mouth.right(), mouth.top() + mouth.height() * 0.2);
            open.arcTo(
                QRectF(mouth.left(), mouth.top() - mouth.height() * 0.6, mouth.width(), mouth.height() * 1.6),
                0, -180);
            p.fillPath(open, ink);
            return;
        }
        p.setPen(QPen(ink, qMax<qreal>(1.0, w * 0.07), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        if (name == "sad")
            p.drawArc(QRectF(mouth.left(), mouth.top() + mouth.height() * 0.5, mouth.width(), mouth.height()),
                      20 * 16, 140 * 16);
        else
            p.drawArc(mouth, -20 * 16, -140 * 16);
        return;
    }
    if (name == "back")
    {
        const QRectF card(r.center().x() - r.width() * 0.3, r.top() + r.height() * 0.08, r.width() * 0.6,
                          r.height() * 0.84);
        p.setPen(QPen(QColor(0xf2, 0xf4, 0xf7), 1));
        p.setBrush(kRed);
        p.drawRoundedRect(card, 2, 2);
        return;
    }
    QColor badge = kBlue;
    QString glyph = "i";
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
    const QRectF b = r.adjusted(r.width() * 0.06, r.height() * 0.06, -r.width() * 0.06, -r.height() * 0.06);
    p.setPen(QPen(badge.darker(140), 1));
    p.setBrush(badge);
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
    p.setFont(font(b.height() * (glyph.size() > 1 ? 0.45 : 0.62), true));
    p.drawText(name == "warning" ? b.adjusted(0, b.height() * 0.2, 0, 0) : b, Qt::AlignCenter, glyph);
}

void checkMark(QPainter& p, const QRectF& b, const QColor& c)
{
    p.setPen(QPen(c, std::max(1.5, b.width() / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF tick[] = {{b.left() + b.width() * 0.22, b.top() + b.height() * 0.52},
                            {b.left() + b.width() * 0.42, b.top() + b.height() * 0.72},
                            {b.left() + b.width() * 0.78, b.top() + b.height() * 0.3}};
    p.drawPolyline(tick, 3);
}

// Check-box and radio rows: off, on, off hovered, on hovered, off disabled, on disabled.
void toggle(QPainter& p, const QRectF& cell, int row, bool round)
{
    const bool on = row % 2 == 1;
    const bool hover = row / 2 == 1;
    const bool disabled = row / 2 == 2;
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

// A table seen from above with its seats: one row per seat count from 2 to 10.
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
    const double rx = felt.width() / 2 + cell.height() * 0.12;
    const double ry = felt.height() / 2 + cell.height() * 0.12;
    const double r = std::min(cell.width(), cell.height()) * 0.085;
    p.setPen(QPen(kInk, 1));
    p.setBrush(kText);
    for (int i = 0; i < seats; ++i)
    {
        const double a = M_PI / 2 + 2 * M_PI * i / seats;
        p.drawEllipse(QPointF(c.x() + rx * std::cos(a), c.y() + ry * std::sin(a)), r, r);
    }
    p.setPen(kText);
    p.setFont(font(felt.height() * 0.55, true));
    p.drawText(felt, Qt::AlignCenter, QString::number(seats));
}

// Table pictures. Suit rows of the card matrices in the order of the card code's suit
// (code % 4: clubs, diamonds, hearts, spades).
const char* const kMatrixSuits = "cdhs";

QImage decodePng(const QByteArray& bytes)
{
    QImage image;
    if (!bytes.isEmpty())
        image.loadFromData(bytes, "PNG");
    return image;
}

// An earlier entry's picture at the scale asked for: the "@2x" twin at 2, else the 1x one.
QImage earlierPicture(const CAssetSource& source, const QString& path, double scale)
{
    if (!source)
        return QImage();
    if (scale > 1.0)
    {
        const QImage twin = decodePng(source(withSuffix(path, "@2x", false)));
        if (!twin.isNull())
            return twin;
    }
    return decodePng(source(path));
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
                const QRectF cell(col * w * scale, row * h * scale, w * scale, h * scale);
                const QString name = cellSource(col, row);
                const QImage picture = name.isEmpty() ? QImage() : earlierPicture(source, name, scale);
                if (!picture.isNull())
                    p.drawImage(cell, picture);
                else if (fallback && (name.isEmpty() || !source || source(name).isEmpty()))
                {
                    p.save();
                    p.scale(scale, scale);
                    fallback(p, QRectF(col * w, row * h, w, h), col, row);
                    p.restore();
                }
                else if (!name.isEmpty())
                {
                    missing = name;
                    return false;
                }
            }
        p.end();
        files.push_back({scale > 1.0 ? withSuffix(path, "@2x", false) : path, encodePng(image)});
    }
    return true;
}

// A filled ellipse with an optional ring; `soft` fades the fill out towards the edge (shadows).
void disc(QPainter& p, const QSizeF& s, const QColor& fill, const QColor& ink, double border, bool soft)
{
    const QRectF r = QRectF(QPointF(0, 0), s)
                         .adjusted(border / 2 + 0.5, border / 2 + 0.5, -border / 2 - 0.5, -border / 2 - 0.5);
    if (soft)
    {
        QRadialGradient g(r.center(), std::max(r.width(), r.height()) / 2);
        g.setColorAt(0, fill);
        QColor clear = fill;
        clear.setAlpha(0);
        g.setColorAt(1, clear);
        p.save();
        p.translate(r.center());
        p.scale(1.0, r.height() / std::max(1.0, r.width()));
        p.translate(-r.center());
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(r.center(), r.width() / 2, r.width() / 2);
        p.restore();
        return;
    }
    p.setBrush(fill.alpha() ? QBrush(fill) : Qt::NoBrush);
    p.setPen(border > 0 && ink.alpha() ? QPen(ink, border) : Qt::NoPen);
    p.drawEllipse(r);
}

// A speech balloon with a tail at the bottom middle and its text.
void balloon(QPainter& p, const QSizeF& s, const QColor& fill, const QColor& ink, const QString& text)
{
    const double tail = std::max(4.0, s.height() / 5);
    const QRectF body(0.5, 0.5, s.width() - 1, s.height() - tail - 0.5);
    QPainterPath path;
    path.addRoundedRect(body, body.height() / 3, body.height() / 3);
    QPainterPath point;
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

// Chairs on an ellipse around the table, the first at the bottom middle, then clockwise.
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
        const double degrees = angles.size() == seats ? angles[k].toDouble() : 90.0 + 360.0 * k / seats;
        const double a = degrees * M_PI / 180.0;
        const QPointF at(cx + rx * std::cos(a), cy + ry * std::sin(a));
        roundBox(p, QRectF(at.x() - cw / 2, at.y() - ch / 2, cw, ch), ch / 3, colour.lighter(120),
                 colour.darker(120), colour.darker(160));
    }
}

// A ring of the round time bar: row 0 the running bar, row 1 the one of the last seconds.
void ring(QPainter& p, const QRectF& cell, const QColor& colour, double thickness)
{
    const double t = std::min(thickness, std::min(cell.width(), cell.height()) / 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, t, Qt::SolidLine, Qt::FlatCap));
    p.drawEllipse(cell.adjusted(t / 2 + 0.5, t / 2 + 0.5, -t / 2 - 0.5, -t / 2 - 0.5));
}

const QColor kChipColours[] = {QColor(0xf2, 0xf4, 0xf7), QColor(0xc8, 0x36, 0x3d), QColor(0x1e, 0x6b, 0x45),
                               QColor(0x2e, 0x7d, 0xd1), QColor(0x14, 0x1c, 0x26), QColor(0x7b, 0x4b, 0xb7),
                               QColor(0xe8, 0x8a, 0x2c), QColor(0xe0, 0xb0, 0x40), QColor(0x8b, 0x5a, 0x2b),
                               QColor(0x29, 0xa3, 0xa3), QColor(0xd9, 0x5f, 0xa8), QColor(0x6b, 0x7d, 0x90),
                               QColor(0x3c, 0x8d, 0x2f), QColor(0x4a, 0x2c, 0x7a)};

QString cardNames()
{
    return "23456789TJQKA";
}

} // namespace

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
