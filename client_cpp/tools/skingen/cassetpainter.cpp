/*
 * Turns one parsed line of the asset list into finished output files. makeAsset wraps the entry in
 * a short-lived CAssetMaker, whose make() picks a method by kind, and that method reads its own
 * keys and appends to the caller's file list. Pictures go through addPng with a lambda that paints
 * a whole sheet, where states are stacked as rows, or sit side by side, in cells of w by h. The
 * kinds copy, cardmatrix and chipstrip also read pictures by name through the source callback, so
 * what they name must be obtainable there when they run. A method that returns false has put the
 * line number and the cause in the error text.
 */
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
#include <map>

namespace Poker::tools
{

namespace
{

using namespace art;

// Makes the files of one entry: a method per kind, with the entry's size, rows, density and
// main colour at hand, its files and its error where makeAsset's caller reads them.
class CAssetMaker
{
public:
    // Keys that are not in the entry fall back here: w and h to 0, which needSize refuses later,
    // and x2 to 1, so an "@2x" twin is made unless the line says x2=0. rows is raised to at least
    // 1 because sheet heights are multiplied by it; rows=0 or rows=-3 both become 1.
    CAssetMaker(const CAssetEntry& entry, QVector<COutputFile>& out, QString& failure,
                const CAssetSource& earlier)
        : e(entry), files(out), error(failure), source(earlier), kind(entry.kind), w(entry.number("w", 0)),
          h(entry.number("h", 0)), rows(std::max(1, entry.number("rows", 1))),
          density(entry.number("x2", 1) != 0), colour(colourOf(entry, "color", kBlue))
    {
    }

    // Const although it adds files and sets the error: those are references to the caller's
    // objects, and the maker itself holds nothing that changes.
    bool make() const;

private:
    using Method = bool (CAssetMaker::*)() const;
    static const std::map<QString, Method>& kinds();
    bool needSize() const;

    bool makeTone() const;
    bool makeCopy() const;
    bool makeCards() const;
    bool makeButton() const;
    bool makeCheck() const;
    bool makeTrack() const;
    bool makeThumb() const;
    bool makeEdit() const;
    bool makeHeader() const;
    bool makeSort() const;
    bool makeSeparator() const;
    bool makeSwatch() const;
    bool makePanel() const;
    bool makeRing() const;
    bool makeFillet() const;
    bool makeBack() const;
    bool makeChip() const;
    bool makeFelt() const;
    bool makeAvatar() const;
    bool makeFlags() const;
    bool makeRating() const;
    bool makePreviews() const;
    bool makeThumbs() const;
    bool makeListcell() const;
    bool makeTiles() const;
    bool makeBuyin() const;
    bool makeTheme() const;
    bool makeLabel() const;
    bool makeCardmatrix() const;
    bool makeChipstrip() const;
    bool makeDisc() const;
    bool makeRingbar() const;
    bool makeBalloon() const;
    bool makeChairs() const;

    // The references make the maker a view of its caller's data, so it must not outlive the entry,
    // the list, the error text or the source. The painting lambdas written with [=] capture the
    // this pointer, not copies of w, h, kind or colour, so they in turn are valid only while the
    // maker lives.
    const CAssetEntry& e;
    QVector<COutputFile>& files;
    QString& error;
    const CAssetSource& source;
    // Refers to the entry's own string. Methods that serve two kinds, such as makeButton for
    // button and combo, test it to tell them apart.
    const QString& kind;
    const int w;
    const int h;
    // The number of states asked for. Several methods raise or clamp it, and others ignore it
    // because their sheet has a fixed number of rows.
    const int rows;
    const bool density;
    // Falls back to kBlue. Methods that need another default, such as kPanel for a panel or kRed
    // for a card back, read the "color" key again instead of using this field.
    const QColor colour;
};

// Built on the first call and shared by all makers after that. tone, copy and cards are not
// listed, because make() handles them before it looks here. A new sized kind needs a row in this
// table and nothing else in the dispatch.
const std::map<QString, CAssetMaker::Method>& CAssetMaker::kinds()
{
    static const std::map<QString, Method> table = {
        {"button", &CAssetMaker::makeButton},       {"combo", &CAssetMaker::makeButton},
        {"check", &CAssetMaker::makeCheck},         {"radio", &CAssetMaker::makeCheck},
        {"track", &CAssetMaker::makeTrack},         {"progress", &CAssetMaker::makeTrack},
        {"thumb", &CAssetMaker::makeThumb},         {"edit", &CAssetMaker::makeEdit},
        {"picker", &CAssetMaker::makeEdit},         {"header", &CAssetMaker::makeHeader},
        {"sort", &CAssetMaker::makeSort},           {"separator", &CAssetMaker::makeSeparator},
        {"swatch", &CAssetMaker::makeSwatch},       {"panel", &CAssetMaker::makePanel},
        {"ring", &CAssetMaker::makeRing},           {"fillet", &CAssetMaker::makeFillet},
        {"back", &CAssetMaker::makeBack},           {"minicard", &CAssetMaker::makeBack},
        {"chip", &CAssetMaker::makeChip},           {"felt", &CAssetMaker::makeFelt},
        {"avatar", &CAssetMaker::makeAvatar},       {"flags", &CAssetMaker::makeFlags},
        {"icons", &CAssetMaker::makeFlags},         {"rating", &CAssetMaker::makeRating},
        {"previews", &CAssetMaker::makePreviews},   {"thumbs", &CAssetMaker::makeThumbs},
        {"listcell", &CAssetMaker::makeListcell},   {"tiles", &CAssetMaker::makeTiles},
        {"buyin", &CAssetMaker::makeBuyin},         {"theme", &CAssetMaker::makeTheme},
        {"label", &CAssetMaker::makeLabel},         {"logo", &CAssetMaker::makeLabel},
        {"preview", &CAssetMaker::makeLabel},       {"cardmatrix", &CAssetMaker::makeCardmatrix},
        {"chipstrip", &CAssetMaker::makeChipstrip}, {"disc", &CAssetMaker::makeDisc},
        {"ringbar", &CAssetMaker::makeRingbar},     {"balloon", &CAssetMaker::makeBalloon},
        {"chairs", &CAssetMaker::makeChairs},
    };
    return table;
}

bool CAssetMaker::make() const
{
    // The sound and the copy have no size of their own; the card folder checks its size itself.
    if (kind == "tone")
        return makeTone();
    if (kind == "copy")
        return makeCopy();
    if (kind == "cards")
        return makeCards();
    // Runs before the lookup, so the methods in the table can divide by and multiply with w and h
    // without checking them. It also means that an unknown kind without a proper size is reported
    // for its size first.
    if (!needSize())
        return false;
    const auto maker = kinds().find(kind);
    if (maker == kinds().end())
    {
        error = QString("line %1: unknown kind \"%2\"").arg(e.line).arg(kind);
        return false;
    }
    // The table holds pointers to member functions, so the call has to be bound to this maker.
    return (this->*maker->second)();
}

bool CAssetMaker::needSize() const
{
    // The limit is for one cell, not for the sheet. A button of h=100 passes and gives a picture
    // 500 high, since its five rows are multiplied in afterwards.
    if (w > 0 && h > 0 && w <= 4096 && h <= 4096)
        return true;
    error = QString("line %1: %2 needs w and h from 1 to 4096").arg(e.line).arg(kind);
    return false;
}

bool CAssetMaker::makeTone() const
{
    const double from = e.real("freq", 440);
    // Without "to" the end pitch equals the start pitch, so the tone does not glide.
    const double to = e.real("to", from);
    // Values out of range are pulled to the nearest limit and are not an error: ms=5 becomes 10,
    // ms=9000 becomes 3000, repeat=20 becomes 8 and volume=0 becomes 0.05.
    const int ms = std::clamp(e.number("ms", 120), 10, 3000);
    files.push_back({e.path, makeToneWav(from, to, ms, std::clamp(e.number("repeat", 1), 1, 8),
                                         std::clamp(e.real("volume", 0.5), 0.05, 1.0))});
    return true;
}

bool CAssetMaker::makeCopy() const
{
    // Another entry's picture (and its "@2x" twin) under a second name, byte for byte.
    const QString from = e.text("from");
    // The plain name comes first because it is the one that must exist. When it is missing, the
    // method fails before it has added a file.
    for (const bool twin : {false, true})
    {
        const QString name = twin ? withSuffix(from, "@2x", false) : from;
        // The source may be an empty callback; that counts as finding nothing, and so does an
        // empty answer.
        const QByteArray bytes = source ? source(name) : QByteArray();
        if (bytes.isEmpty())
        {
            // A picture made with x2=0 has no twin, so a missing twin ends the loop and the copy
            // still succeeds.
            if (twin)
                break;
            error = QString("line %1: copy misses \"%2\"").arg(e.line).arg(from);
            return false;
        }
        files.push_back({twin ? withSuffix(e.path, "@2x", false) : e.path, bytes});
    }
    return true;
}

bool CAssetMaker::makeCards() const
{
    // Checked here because make() sends cards off before its own size check.
    if (!needSize())
        return false;
    // The path names a folder and not a file, with or without the final slash: "deck" and "deck/"
    // both give "deck/".
    const QString folder = e.path.endsWith('/') ? e.path : e.path + "/";
    // A deck of its own: its paper, and "font=serif" for serif ranks and suits.
    const QColor paper = colourOf(e, "paper", kPaper);
    const char* family = e.text("font") == "serif" ? kSerifFamily : kFamily;
    // The file name is the rank, then the suit letter, then ".png". makeCardmatrix builds the same
    // names to find the faces again, so the two must change together.
    for (const QChar suit : QString("cdhs"))
        for (const QChar rank : cardNames())
            addPng(files, folder + rank + suit + ".png", w, h, density,
                   [=](QPainter& p, const QSizeF& s) { cardFace(p, s, rank, suit, paper, family); });
    return true;
}

bool CAssetMaker::makeButton() const
{
    const bool combo = kind == "combo";
    // rows can add faces but not take away the ones a style relies on. A button with h=24 and no
    // rows key is 5 x 24 = 120 high, a combo 3 x 24 = 72.
    const int n = combo ? std::max(rows, 3) : std::max(rows, 5);
    // A latching button's pressed face may take a colour of its own; a glyph (the playback
    // icons) is drawn on every face, dimmed on the disabled one.
    const QColor pressed = colourOf(e, "pressed", QColor());
    // The texts are read before the lambda so that it holds its own copies. An empty string means
    // that this part is not drawn.
    const QString glyph = e.text("glyph");
    // A choice's picture button: its sample ("art": swatch or cards, in "artcolor") at the left
    // and its name ("label") beside it.
    const QString art = e.text("art");
    // Used only together with "art"; it has no effect on the button's face.
    const QColor artColour = colourOf(e, "artcolor", kGreen);
    const QString label = e.text("label");
    addPng(files, e.path, w, h * n, density,
           [=](QPainter& p, const QSizeF&)
           {
               for (int i = 0; i < n; ++i)
               {
                   const QRectF r(0, i * h, w, h);
                   // The fallback for "pressed" is an invalid QColor, so isValid() tells whether
                   // the key gave a colour. If it did, rows 1 and 4 are painted in it, row 1 with
                   // face style 0 and row 4 with face style 2; otherwise each row uses its own
                   // index as the style.
                   if ((i == 1 || i == 4) && pressed.isValid())
                       buttonFace(p, r, pressed, i == 1 ? 0 : 2);
                   else
                       buttonFace(p, r, colour, i);
                   // Centred in the square of side h at the right end: with w=120 and h=24 the
                   // arrow's centre is 108 across.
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
                       // The sample starts 6 from the left and is 1.4 times the row height wide,
                       // and the name follows after a gap of 6. For h=30 that is 6 + 42 + 6, so
                       // the text starts at 54; without a sample it starts at 8.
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

bool CAssetMaker::makeCheck() const
{
    // At least the off and on rows are drawn; a larger rows value adds further states, and toggle
    // receives the row number as the state.
    const int n = std::max(rows, 2);
    addPng(files, e.path, w, h * n, density,
           [=](QPainter& p, const QSizeF&)
           {
               for (int i = 0; i < n; ++i)
                   toggle(p, QRectF(0, i * h, w, h), i, kind == "radio");
           });
    return true;
}

bool CAssetMaker::makeTrack() const
{
    // Row 0 the groove, row 1 the filled part.
    addPng(files, e.path, w, h * 2, density,
           [=](QPainter& p, const QSizeF&)
           {
               // A track's groove is thinner than its cell, while a progress bar fills it. With
               // h=20 the track is inset by 6 at the top and bottom, which leaves a groove 8 high
               // with a radius of 4.
               const double inset = kind == "track" ? h * 0.3 : 0;
               const QRectF groove(0, inset, w, h - 2 * inset);
               roundBox(p, groove, groove.height() / 2, kInk, kPanel, kLine);
               // Same inset as the groove but one row lower, so the filled part lies exactly over
               // the groove when a style swaps one row for the other.
               const QRectF fill(0, h + inset, w, h - 2 * inset);
               roundBox(p, fill, fill.height() / 2, colourOf(e, "fill", kAccent).lighter(110),
                        colourOf(e, "fill", kAccent).darker(110), QColor(0, 0, 0, 0));
           });
    return true;
}

bool CAssetMaker::makeThumb() const
{
    // There is no minimum here as there is for buttons: without a rows key the sheet holds just
    // the plain thumb, and the accent-coloured one appears from rows=2 on.
    addPng(files, e.path, w, h * rows, density,
           [=](QPainter& p, const QSizeF&)
           {
               for (int i = 0; i < rows; ++i)
                   roundBox(p, QRectF(0, i * h, w, h), std::min(w, h) / 2.5, i == 1 ? kAccent : kText,
                            i == 1 ? kAccent.darker(120) : QColor(0xc8, 0xce, 0xd6), kLine);
           });
    return true;
}

bool CAssetMaker::makeEdit() const
{
    addPng(files, e.path, w, h * rows, density,
           [=](QPainter& p, const QSizeF&)
           {
               for (int i = 0; i < rows; ++i)
               {
                   const QRectF r(0, i * h, w, h);
                   // Row 1 differs from the others only in its accent border.
                   roundBox(p, r, 4, kField, QColor(0xe6, 0xea, 0xef), i == 1 ? kAccent : kLine);
                   // The icon sits in a square at the right end with a margin of 3. With w=120 and
                   // h=24 it starts at 99 and is 18 wide, so it ends at 117.
                   if (kind == "picker")
                       icon(p, QRectF(w - h + 3, i * h + 3, h - 6, h - 6), "calendar");
               }
           });
    return true;
}

bool CAssetMaker::makeHeader() const
{
    addPng(files, e.path, w, h * 2, density,
           [=](QPainter& p, const QSizeF&)
           {
               roundBox(p, QRectF(0, 0, w, h), 0, kPanelLight, kPanel, QColor(0, 0, 0, 0));
               roundBox(p, QRectF(0, h, w, h), 0, kPanel, kInk, QColor(0, 0, 0, 0));
           });
    return true;
}

bool CAssetMaker::makeSort() const
{
    addPng(files, e.path, w, h * 2, density,
           [=](QPainter& p, const QSizeF&)
           {
               // One arrow in the middle of each row: h/2 is the centre of the first and 1.5 x h
               // that of the second. The flag passed to drawArrow is what sets them apart.
               drawArrow(p, QPointF(w / 2.0, h / 2.0), std::min(w, h) * 0.7, false, kAccent);
               drawArrow(p, QPointF(w / 2.0, h * 1.5), std::min(w, h) * 0.7, true, kAccent);
           });
    return true;
}

bool CAssetMaker::makeSeparator() const
{
    addPng(files, e.path, w, h, density,
           [=](QPainter& p, const QSizeF&)
           {
               // The line covers the middle 60 percent of the height, from 4 to 16 when h=20. A
               // faint light column is set beside it when there is a second pixel to hold it.
               p.fillRect(QRectF(0, h * 0.2, 1, h * 0.6), kLine);
               if (w > 1)
                   p.fillRect(QRectF(1, h * 0.2, 1, h * 0.6), QColor(255, 255, 255, 30));
           });
    return true;
}

// A colour sample to pick: the colour in a rounded box; the checked row rings it and ticks it.
bool CAssetMaker::makeSwatch() const
{
    addPng(files, e.path, w, h * 2, density,
           [=](QPainter& p, const QSizeF&)
           {
               p.setRenderHint(QPainter::Antialiasing);
               for (int i = 0; i < 2; ++i)
               {
                   // A pen straddles its outline, so the checked row's pen of 3 reaches 1.5 beyond
                   // this rectangle. The inset of 2.5 leaves 1 clear and keeps the ring from
                   // running into the neighbouring row.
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
                       // The two strokes of the tick share the point at (-0.03h, 0.1h), so they
                       // join into one mark. They are drawn after the dark disc, which keeps the
                       // tick readable on a light colour.
                       p.drawLine(c + QPointF(-h * 0.13, 0), c + QPointF(-h * 0.03, h * 0.1));
                       p.drawLine(c + QPointF(-h * 0.03, h * 0.1), c + QPointF(h * 0.14, -h * 0.1));
                   }
               }
           });
    return true;
}

bool CAssetMaker::makePanel() const
{
    addPng(files, e.path, w, h, density,
           [=](QPainter& p, const QSizeF&)
           {
               // Colours are read with this kind's own defaults; the colour field would give blue
               // for a panel without "color".
               roundBox(p, QRectF(0, 0, w, h), e.number("radius", 6), colourOf(e, "color", kPanel),
                        colourOf(e, "color2", kInk), colourOf(e, "border", kLine));
           });
    return true;
}

bool CAssetMaker::makeRing() const
{
    // A round frame of the given stroke width; half=bottom keeps only its lower half (a shadow).
    const double stroke = std::max(1.0, e.real("width", 4));
    const QColor ink = colourOf(e, "color", kAccent);
    const bool bottomHalf = e.text("half") == "bottom";
    addPng(files, e.path, w, h, density,
           [=](QPainter& p, const QSizeF&)
           {
               p.setRenderHint(QPainter::Antialiasing);
               // The clip must be set before the ellipse is drawn. The full circle is still drawn,
               // so the half ring keeps the same curve as the whole one.
               if (bottomHalf)
                   p.setClipRect(QRectF(0, h / 2.0, w, h / 2.0));
               p.setPen(QPen(ink, stroke));
               p.setBrush(Qt::NoBrush);
               // Moved inwards by half the stroke so that the outer edge touches the cell without
               // being cut: w=40 with a stroke of 4 gives an outline from 2 to 38 and ink from 0
               // to 40.
               p.drawEllipse(QRectF(stroke / 2, stroke / 2, w - stroke, h - stroke));
           });
    return true;
}

bool CAssetMaker::makeFillet() const
{
    // The rounded cap of a box that grows: its top (edge=top) or bottom edge, h high.
    const bool top = e.text("edge", "top") != "bottom";
    // Limited to h so that the whole curve fits into the cap. Any "edge" other than "bottom" gives
    // the top cap.
    const double radius = std::min<double>(e.number("radius", h), h);
    const QColor border = colourOf(e, "border", QColor(0, 0, 0, 0));
    addPng(files, e.path, w, h, density,
           [=](QPainter& p, const QSizeF&)
           {
               p.setClipRect(QRectF(0, 0, w, h));
               // The box is drawn 2 x radius taller than the cap, and the clip hides the rest, so
               // one end is rounded and the other runs straight off. With h=8 and radius=8 the box
               // is 24 high; for edge=bottom it starts at -16, and its upper corners stay outside
               // the picture.
               roundBox(p, QRectF(0, top ? 0 : -2 * radius, w, h + 2 * radius), radius, colour, colour,
                        border);
           });
    return true;
}

bool CAssetMaker::makeBack() const
{
    addPng(files, e.path, w, h, density,
           [=](QPainter& p, const QSizeF& s) { cardBack(p, s, colourOf(e, "color", kRed)); });
    return true;
}

bool CAssetMaker::makeChip() const
{
    addPng(files, e.path, w, h, density,
           [=](QPainter& p, const QSizeF& s) { chip(p, s, colour, e.text("value")); });
    return true;
}

bool CAssetMaker::makeFelt() const
{
    // The plain picture, each aspect class, and each class at the larger sizes.
    const QColor base = colourOf(e, "color", kGreen);
    addPng(files, e.path, w, h, density, [=](QPainter& p, const QSizeF& s) { felt(p, s, base); });
    for (const QString& aspect : e.list("aspects"))
    {
        // An aspect is written as "16x9". Text that does not split into two parts, or whose
        // numbers are zero or unreadable, ends up as ratio 0 and is refused, which also keeps the
        // division below from dividing by zero.
        const QStringList sides = aspect.split('x');
        const double ratio =
            sides.size() == 2 && sides[1].toDouble() > 0 ? sides[0].toDouble() / sides[1].toDouble() : 0;
        if (ratio <= 0)
        {
            error = QString("line %1: bad aspect %2").arg(e.line).arg(aspect);
            return false;
        }
        // The class keeps the entry's width and derives its height; the entry's h counts for the
        // plain picture alone. With w=800, "16x9" gives 450, and "felt.png" becomes
        // "felt.16x9.png".
        const int ah = static_cast<int>(std::lround(w / ratio));
        const QString name = withSuffix(e.path, aspect, true);
        // The size variants serve larger targets, so the class variants have no "@2x" twin.
        addPng(files, name, w, ah, false, [=](QPainter& p, const QSizeF& s) { felt(p, s, base); });
        for (const QString& size : e.list("sizes"))
        {
            // toInt gives 0 for text that is not a number, so such a size fails the range check as
            // well.
            const int n = size.toInt();
            if (n < 1 || n > 10)
            {
                error = QString("line %1: bad size %2").arg(e.line).arg(size);
                return false;
            }
            // Each step adds half the base size: 1 is 1.5 times, 2 is twice and 10 is six times.
            // For 800 x 450, size 2 gives 1600 x 900 under the name "felt.16x9.2.png".
            const double f = 1.0 + 0.5 * n;
            addPng(files, withSuffix(name, QString::number(n), true), static_cast<int>(std::lround(w * f)),
                   static_cast<int>(std::lround(ah * f)), false,
                   [=](QPainter& p, const QSizeF& s) { felt(p, s, base); });
        }
    }
    return true;
}

bool CAssetMaker::makeAvatar() const
{
    addPng(files, e.path, w, h, density, [](QPainter& p, const QSizeF& s) { avatar(p, s); });
    return true;
}

bool CAssetMaker::makeFlags() const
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
    // w and h are the size of one cell, and the strip grows along its direction: four names at 24
    // x 16 give 96 x 16, or 24 x 64 with direction=v.
    addPng(files, e.path, vertical ? w : w * n, vertical ? h * n : h, density,
           [=](QPainter& p, const QSizeF&)
           {
               for (int i = 0; i < n; ++i)
               {
                   const QRectF cell = vertical ? QRectF(0, i * h, w, h) : QRectF(i * w, 0, w, h);
                   // Flags are set in a little so that neighbours do not touch; icons get the
                   // whole cell.
                   if (kind == "flags")
                       flag(p, cell.adjusted(1, 2, -1, -2), names[i]);
                   else
                       icon(p, cell, names[i]);
               }
           });
    return true;
}

bool CAssetMaker::makeRating() const
{
    // Level i shows i of `cols` stars filled.
    const int levels = std::max(1, e.number("levels", 5));
    // Here w is the width of a whole row of stars, not of one star. When "stars" is not given,
    // there are as many stars as levels.
    const int stars = std::max(1, e.number("stars", levels));
    addPng(files, e.path, w * levels, h, density,
           [=](QPainter& p, const QSizeF&)
           {
               const double step = static_cast<double>(w) / stars;
               // Both counters start at 0, so the first cell has one star filled and, with the
               // defaults, the fifth has all five. With w=100 and five stars the step is 20, and
               // the centres in a cell are at 10, 30, 50, 70 and 90.
               for (int level = 0; level < levels; ++level)
                   for (int s = 0; s < stars; ++s)
                       drawStar(p, QPointF(level * w + step * (s + 0.5), h / 2.0),
                                std::min(step, 1.0 * h) * 0.45, s <= level ? kAccent : kPanelLight,
                                s <= level ? kAccent.darker(130) : kLine);
           });
    return true;
}

bool CAssetMaker::makePreviews() const
{
    // One row per skin named in texts: column 0 its preview, column 1 the same marked.
    const QStringList texts = e.list("texts");
    // This local hides the rows field: the number of texts sets the height, not the "rows" key.
    // Without texts one row with no caption is still drawn.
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
                       // felt takes a size but no position, so the origin is moved to the place of
                       // the small table. The restore is needed because the caption and the mark
                       // below use sheet coordinates.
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

bool CAssetMaker::makeThumbs() const
{
    // Rows for 2 to 10 seats.
    addPng(files, e.path, w, h * 9, density,
           [=](QPainter& p, const QSizeF&)
           {
               // The row for a table is its number of seats less 2, so six seats are in row 4.
               // Adding a seat count means raising both this 9 and the one in the sheet's height.
               for (int i = 0; i < 9; ++i)
                   tableThumb(p, QRectF(0, i * h, w, h), i + 2);
           });
    return true;
}

bool CAssetMaker::makeListcell() const
{
    // Row 0 a row with its separator line, row 1 the selection laid over it.
    addPng(files, e.path, w, h * 2, density,
           [=](QPainter& p, const QSizeF&)
           {
               // The line is on the last pixel row of row 0 and stops 12 short of each side. The
               // selection's fill below is partly transparent, so the row under it stays visible.
               p.fillRect(QRectF(12, h - 1, w - 24, 1), kLine);
               roundBox(p, QRectF(4, h + 2, w - 8, h - 4), 6, QColor(0x2e, 0x7d, 0xd1, 200),
                        QColor(0x24, 0x66, 0xad, 200), kAccent);
           });
    return true;
}

bool CAssetMaker::makeTiles() const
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
                       // The row is tested before the column, so a tile that is both selected and
                       // activated shows the light rim, not the gold one. An invalid colour means
                       // no rim, which leaves the tile at column 0, row 0 as plain ground.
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

bool CAssetMaker::makeBuyin() const
{
    // A pill behind the buy-in caption; row 1 for the selected row.
    addPng(files, e.path, w, h * 2, density,
           [=](QPainter& p, const QSizeF&)
           {
               // A radius of half the height turns the box into a pill with round ends.
               roundBox(p, QRectF(0, 0, w, h), h / 2.0, kPanelLight, kPanel, kAccent.darker(130));
               roundBox(p, QRectF(0, h, w, h), h / 2.0, kAccent.lighter(110), kAccent.darker(115),
                        kAccent.darker(150));
           });
    return true;
}

bool CAssetMaker::makeTheme() const
{
    // The gradient's two ends; the same colour for both gives a flat ground.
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
               const QString suits = QString(QChar(0x2660)) + QChar(0x2665) + QChar(0x2666) + QChar(0x2663);
               int k = 0;
               // Every other row of marks is shifted by half the spacing: y=40 starts at x=24,
               // y=136 at x=72 and y=232 at x=24 again. k runs on across the rows, so the four
               // suits keep taking turns without restarting at each row.
               for (int y = 40; y < s.height(); y += 96)
                   for (int x = 24 + (y / 96 % 2) * 48; x < s.width(); x += 96)
                       p.drawText(QPointF(x, y), QString(suits[k++ % 4]));
               // oval=1: the table's middle left clear (the felt's rail ellipse), so the
               // felt under the picture shows there.
               if (oval)
               {
                   p.setRenderHint(QPainter::Antialiasing);
                   // Clear mode wipes pixels to transparent whatever the brush's colour, but a
                   // brush must be set for the inside to be covered. This has to stay the last
                   // step: anything painted after it in this mode would erase as well.
                   p.setCompositionMode(QPainter::CompositionMode_Clear);
                   p.setPen(Qt::NoPen);
                   p.setBrush(Qt::black);
                   // Leaves a twelfth of the width and an eighth of the height at each side. At
                   // 1200 x 800 that is 100 all round and an oval of 1000 x 600.
                   p.drawEllipse(
                       QRectF(0, 0, s.width(), s.height())
                           .adjusted(s.width() / 12, s.height() / 8, -s.width() / 12, -s.height() / 8));
               }
           });
    return true;
}

bool CAssetMaker::makeLabel() const
{
    const QString text = e.text("text", "Kav Poker");
    const QColor ink = colourOf(e, "ink", kText);
    // A label has no ground unless "color" is given, while a logo or preview gets the panel
    // colour.
    const QColor back = colourOf(e, "color", kind == "label" ? QColor(0, 0, 0, 0) : kPanel);
    // Only a preview can be layered; a "layer" key on a label or logo is ignored.
    const QString layer = kind == "preview" ? e.text("layer") : QString();
    if (!layer.isEmpty())
    {
        // One layer of a table's layered preview, clear where the layers under it show.
        // The faces layer is drawn on the cards' paper.
        const QColor colour = layer == "faces" ? colourOf(e, "paper", kPaper) : back;
        addPng(files, e.path, w, h, density,
               [=](QPainter& p, const QSizeF& s) { previewLayer(p, s, layer, colour); });
        return true;
    }
    addPng(files, e.path, w, h, density,
           [=](QPainter& p, const QSizeF& s)
           {
               const QRectF r(0, 0, s.width(), s.height());
               // With a fully transparent ground the box is left out altogether, because its
               // border line would still show.
               if (back.alpha())
                   roundBox(p, r, 6, back.lighter(115), back, kLine);
               if (kind == "preview")
               {
                   // A small lobby: a bar, rows and a felt oval.
                   p.fillRect(QRectF(0, 0, s.width(), s.height() / 6), kBlue);
                   for (int i = 0; i < 4; ++i)
                       p.fillRect(QRectF(s.width() * 0.05, s.height() * (0.25 + 0.1 * i), s.width() * 0.45,
                                         s.height() * 0.06),
                                  i % 2 ? kPanelLight : kLine);
                   p.save();
                   p.translate(s.width() * 0.55, s.height() * 0.3);
                   felt(p, QSizeF(s.width() * 0.4, s.height() * 0.5), kGreen);
                   p.restore();
               }
               p.setPen(ink);
               p.setFont(font(e.real("size", s.height() * 0.4), true));
               // A preview's text goes into the bar across the top sixth of the picture; a label's
               // text uses the whole of it.
               const QRectF textBox = kind == "preview" ? QRectF(0, 0, s.width(), s.height() / 6) : r;
               if (kind == "logo")
               {
                   p.setPen(kAccent);
                   // The spade is centred in the left 30 percent, and the text starts where that
                   // part ends. The pen has to go back to the ink before the text is drawn.
                   p.drawText(r.adjusted(0, 0, -s.width() * 0.7, 0), Qt::AlignCenter, QString(QChar(0x2660)));
                   p.setPen(ink);
                   p.drawText(r.adjusted(s.width() * 0.3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
               }
               else
                   p.drawText(textBox, Qt::AlignCenter, text);
           });
    return true;
}

bool CAssetMaker::makeCardmatrix() const
{
    // 13 faces a row by suit, the back in column 13 of row 0, each scaled to a w x h cell.
    const QString faces = e.text("faces").endsWith('/') ? e.text("faces") : e.text("faces") + "/";
    const QString back = e.text("back");
    QString missing;
    // Maps a cell to the name of its picture. Column 13 answers with an empty name below row 0,
    // and in row 0 too when no "back" is given; columns 0 to 12 follow the naming that makeCards
    // uses.
    const auto cell = [&](int col, int row) -> QString
    {
        if (col == 13)
            return row == 0 && !back.isEmpty() ? back : QString();
        return faces + cardNames()[col] + QChar(kMatrixSuits[row]) + ".png";
    };
    // nullptr stands where makeChipstrip passes a drawing function: there is nothing to draw in
    // place of a card, so a failure here is reported with the missing name.
    if (!addComposed(files, e.path, w, h, 14, 4, source, cell, nullptr, missing))
    {
        error = QString("line %1: cardmatrix misses \"%2\"").arg(e.line).arg(missing);
        return false;
    }
    return true;
}

bool CAssetMaker::makeChipstrip() const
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
    // The value is put in lower case for the file name only: with from="chips/chip", "5K" looks
    // for "chips/chip5k.png", while the chip drawn below shows "5K" as written.
    const auto cell = [&](int col, int) { return from + values[col].toLower() + ".png"; };
    const auto draw = [&](QPainter& p, const QRectF& r, int col, int)
    {
        // chip takes a size and no position, so the origin is moved to the cell first. Colours go
        // by position in the list, not by value, and start over after 14: the fifteenth chip has
        // the first one's colour.
        p.translate(r.topLeft());
        chip(p, r.size(), kChipColours[col % 14], values[col]);
    };
    addComposed(files, e.path, w, h, static_cast<int>(values.size()), 1, source, cell, draw, missing);
    return true;
}

bool CAssetMaker::makeDisc() const
{
    const QColor fill = colourOf(e, "color", kPanel);
    const QColor ink = colourOf(e, "ink", kLine);
    // Without the key no border width is asked for, though "ink" is still passed on.
    const double border = e.real("border", 0);
    const bool soft = e.number("soft", 0) != 0;
    addPng(files, e.path, w, h, density,
           [=](QPainter& p, const QSizeF& s) { disc(p, s, fill, ink, border, soft); });
    return true;
}

bool CAssetMaker::makeRingbar() const
{
    const QColor low = colourOf(e, "color2", kRed);
    const double thickness = e.real("thickness", 4);
    // There are two colours, so at most two rows: row 0 in the main colour and, with rows=2 or
    // more, row 1 in "color2".
    const int n = std::clamp(rows, 1, 2);
    addPng(files, e.path, w, h * n, density,
           [=](QPainter& p, const QSizeF&)
           {
               for (int i = 0; i < n; ++i)
                   ring(p, QRectF(0, i * h, w, h), i == 0 ? colour : low, thickness);
           });
    return true;
}

bool CAssetMaker::makeBalloon() const
{
    const QColor fill = colourOf(e, "color", kPaper);
    const QColor ink = colourOf(e, "ink", kInk);
    const QString text = e.text("text");
    addPng(files, e.path, w, h, density,
           [=](QPainter& p, const QSizeF& s) { balloon(p, s, fill, ink, text); });
    return true;
}

bool CAssetMaker::makeChairs() const
{
    const QColor base = colourOf(e, "color", QColor(0x3a, 0x2a, 0x1e));
    // chairs is handed the entry itself, not the picture's size, so the keys it reads are not
    // visible here.
    addPng(files, e.path, w, h, density, [=](QPainter& p, const QSizeF&) { chairs(p, e, base); });
    return true;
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
    // These are the kinds whose methods read through the source. A new kind that does so belongs
    // here too, or callers cannot tell that it depends on other entries.
    return entry.kind == "cardmatrix" || entry.kind == "chipstrip" || entry.kind == "copy";
}

bool makeAsset(const CAssetEntry& e, QVector<COutputFile>& files, QString& error, const CAssetSource& source)
{
    // The maker is a temporary that lasts until make() returns, which is long enough for the
    // references it holds. Files are added to the list without clearing it, and a felt that fails
    // on a later aspect has already added its earlier pictures, so a false result does not mean
    // that the list is unchanged.
    return CAssetMaker(e, files, error, source).make();
}

} // namespace Poker::tools
