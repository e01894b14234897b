/*
 * Checks how control text is laid out and painted. Layout cases call layoutControlText and read
 * the chosen text, flags, font size and rectangle, while painting cases let paintControlText draw
 * on a transparent image and then measure its pixels. The fixture fixes the installed font
 * families around each test, because line breaks and ink bounds depend on the font. Expected
 * values come from a size source with a constant height, from font metrics or from a reference
 * drawn with Qt directly.
 */
#include "uitestutil.h"

#include "scl/private/controltextpainter.h"

#include <QFontMetrics>

#include <algorithm>

using namespace Poker::scl;
using namespace scltest;
using lum::base::CStringUtf8;

namespace
{
// A size source that answers one fixed height, so placement can be checked exactly.
class CFixedHeight : public CControlText
{
public:
    void getText(CStringUtf8& out) const override { out.clear(); }
    void setText(const CStringUtf8&) override {}
    using CControlText::calcTextSize;
    // Echoes the width limit and answers 40 for the height whatever the text, so expected tops can
    // be worked out without font metrics.
    CSize calcTextSize(const CStringUtf8&, int maxWidth, const CFont*) const override
    {
        return CSize(maxWidth, 40);
    }
};

class Painter : public ::testing::Test
{
protected:
    // The family list is static state of CFont: it is set before each test and reset afterwards,
    // or it would carry over into other tests of the process.
    void SetUp() override { CFont::setInstalledFamilies({"DejaVu Sans"}); }
    void TearDown() override { CFont::resetInstalledFamilies(); }

    // A null f means the fixture's font. The two null arguments leave out the size source and its
    // measuring method.
    CControlTextLayout layout(const char* text, const QRect& rect, bool adjust = false, int hAlign = 0,
                              int vAlign = 0, const CFont* f = nullptr)
    {
        const CFont used = f ? *f : font;
        return layoutControlText(QString::fromUtf8(text), used, rect, hAlign, vAlign, nullptr, nullptr,
                                 adjust);
    }
    // The text painted on a transparent image.
    QImage paint(const QString& text, const CFont& f, const QSize& size = QSize(200, 40), int hAlign = 0,
                 int vAlign = 0)
    {
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; without the fill the alpha scans and image
        // comparisons would read garbage.
        img.fill(Qt::transparent);
        QPainter p(&img);
        // The rectangle is one pixel smaller than the image each way, 199 by 39 for the default
        // size.
        paintControlText(text, f, QRect(QPoint(0, 0), size - QSize(1, 1)), hAlign, vAlign, nullptr, nullptr,
                         &p, false);
        return img;
    }
    // Smallest rectangle around the pixels with at least minAlpha. The default of 1 counts even
    // faint antialiased edges; an image without such pixels gives an invalid QRect.
    static QRect inkBounds(const QImage& img, int minAlpha = 1)
    {
        QRect r;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) >= minAlpha)
                    r = r.united(QRect(x, y, 1, 1));
        return r;
    }
    static int maxAlpha(const QImage& img)
    {
        int m = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                m = std::max(m, qAlpha(img.pixel(x, y)));
        return m;
    }

    // Fully opaque, so a stem pixel below 255 shows the painter's own opacity.
    CFont font = testFont(10.0, CColor(255, 0, 0, 255));
};
} // namespace

TEST_F(Painter, LinesElisionAndWrapping)
{
    const QRect wide(0, 0, 299, 99);
    const QRect narrow(0, 0, 29, 99);
    const struct
    {
        const char* text;
        QRect rect;
        bool empty;
        bool wrapped;
        const char* drawn; // null: not checked
    } cases[] = {
        {"Fold\n", wide, false, false, "Fold"},                  // trailing line break ignored
        {"Tournaments\n", narrow, false, true, "Tournaments\n"}, // too long: wrapped instead
        {"Two\nlines", wide, false, true, "Two\nlines"},
        {"", wide, true, false, nullptr},
        {"\n", wide, true, false, nullptr},
        {"Fits", wide, false, false, "Fits"},
    };
    for (const auto& c : cases)
    {
        const CControlTextLayout l = layout(c.text, c.rect);
        EXPECT_EQ(l.empty, c.empty) << c.text;
        EXPECT_EQ(l.wrapped, c.wrapped) << c.text;
        if (c.drawn)
        {
            EXPECT_EQ(l.text.toStdString(), c.drawn) << c.text;
        }
        if (!l.empty)
        {
            EXPECT_TRUE(l.flags & Qt::TextShowMnemonic) << c.text;
            EXPECT_EQ((l.flags & Qt::TextWordWrap) != 0, c.wrapped) << c.text;
        }
    }
    // A long single line ends in an ellipsis.
    const CControlTextLayout elided = layout("Sunday Million Satellite", QRect(0, 0, 79, 19));
    EXPECT_FALSE(elided.wrapped);
    EXPECT_TRUE(elided.text.endsWith(QChar(0x2026))) << elided.text.toStdString();
    // The rectangle is 79 wide, and the bound allows one pixel more.
    EXPECT_LE(QFontMetrics(elided.font).horizontalAdvance(elided.text), 80);
}

TEST_F(Painter, RichOnlyWithClosingTag)
{
    // Rich needs "</" with a ">" after it. "1 </ 2" and "x</y" lack the ">", "a < b > c" lacks the
    // "</", and "x</y>" counts although nothing opened the tag.
    const struct
    {
        const char* text;
        bool rich;
    } cases[] = {
        {"<b>Bold</b>", true}, {"a < b > c", false}, {"1 </ 2", false},
        {"x</y", false},       {"x</y>", true},      {"<i>x</i>\n", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout(c.text, QRect(0, 0, 199, 39)).rich, c.rich) << c.text;
}

TEST_F(Painter, WrappedTextPlacedByTheMeasuredHeight)
{
    CFixedHeight source;
    // The rectangle starts at 10 and is 100 high, the text 40: the tops are 10, then 10 + 30 = 40,
    // then 110 - 40 = 70. The line break in the text makes the layout wrap.
    const struct
    {
        int vAlign;
        int top;
    } cases[] = {{0, 10}, {1, 10 + (100 - 40) / 2}, {2, 110 - 40}};
    for (const auto& c : cases)
    {
        const CControlTextLayout l = layoutControlText("Two\nlines", font, QRect(0, 10, 200, 100), 0,
                                                       c.vAlign, &source, &CControlText::calcTextSize, false);
        EXPECT_EQ(l.rect.top(), c.top) << c.vAlign;
    }
}

TEST_F(Painter, AdjustFontShrinksToTheFittingSize)
{
    CFont big = testFont(15.0); // 20 pixels
    ASSERT_EQ(big.qFont().pixelSize(), 20);
    QFont at12 = big.qFont();
    at12.setPixelSize(12);
    const QRect fit12 =
        QFontMetrics(at12).boundingRect(QRect(0, 0, 1000, 1000), Qt::TextSingleLine, "Bounty");
    // A box that a 12-pixel text fills exactly, no more.
    const QRect box(0, 0, fit12.width(), fit12.height());
    // From 20 pixels the size comes down to 12, where the text fits. Without adjusting it stays
    // 20, and a box too small for any size ends at the floor of 6.
    EXPECT_EQ(layout("Bounty", box, true, 0, 0, &big).font.pixelSize(), 12);
    EXPECT_EQ(layout("Bounty", box, false, 0, 0, &big).font.pixelSize(), 20);
    EXPECT_EQ(layout("A text that never fits", QRect(0, 0, 10, 4), true, 0, 0, &big).font.pixelSize(), 6);
}

TEST_F(Painter, Ampersands)
{
    // "&&" shows one ampersand: the same pixels as a literal "&".
    QImage reference(200, 40, QImage::Format_ARGB32_Premultiplied);
    reference.fill(Qt::transparent);
    {
        QPainter p(&reference);
        // Must equal the opacity paintControlText uses, as the two images are compared pixel for
        // pixel.
        p.setOpacity(0.95);
        p.setPen(font.color().toQColor());
        p.setFont(font.qFont());
        p.drawText(QRect(0, 0, 200, 40), Qt::AlignLeft | Qt::AlignTop, "R&D");
    }
    EXPECT_EQ(paint("R&&D", font), reference);

    // A single "&" is hidden and underlines the next character.
    const QImage marked = paint("&Fold", font);
    const QImage plain = paint("Fold", font);
    EXPECT_NE(marked, plain);
    // "Fold" has no descenders, so the underline is what reaches lower.
    EXPECT_GT(inkBounds(marked).bottom(), inkBounds(plain).bottom()); // the underline
}

TEST_F(Painter, OpacityIsNinetyFivePercent)
{
    CFont bold = testFont(20.0, CColor(0, 0, 255, 255));
    bold.setBold(true);
    const QImage img = paint("IH", bold); // thick stems: fully covered pixels
    // 255 * 0.95 = 242.25, hence 242 with one step of tolerance.
    EXPECT_NEAR(maxAlpha(img), 242, 1);
}

TEST_F(Painter, ShadowAndGlow)
{
    // The shadow shows where the shadowed drawing differs from the plain one.
    auto changed = [](const QImage& a, const QImage& b)
    {
        // Bounds of the differing pixels. Both images must have the same size, since the loops
        // take their limits from a.
        QRect r;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    r = r.united(QRect(x, y, 1, 1));
        return r;
    };
    const QImage plain = paint("WWW", font, QSize(200, 40), 1, 1);
    const QRect text = inkBounds(plain);

    CFont shadowed = font;
    shadowed.setShadowColor(CColor(0, 0, 255, 255));
    shadowed.setShadowOffset(CPoint(1, 1));
    // The shadow repeats the glyphs moved by (1, 1), so the changed area is the ink rectangle
    // moved by the same amount.
    EXPECT_EQ(changed(paint("WWW", shadowed, QSize(200, 40), 1, 1), plain), text.translated(1, 1));

    CFont glow = font;
    glow.setShadowColor(CColor(0, 0, 255, 255));
    // No offset is set here, so the blur itself has to spread past the ink on all four sides.
    glow.setShadowBlurRadius(4);
    const QImage glowing = paint("WWW", glow, QSize(200, 40), 1, 1);
    const QRect halo = changed(glowing, plain);
    EXPECT_LT(halo.left(), text.left());
    EXPECT_GT(halo.right(), text.right());
    EXPECT_LT(halo.top(), text.top());
    EXPECT_GT(halo.bottom(), text.bottom());
    // Blurred: faint beside the text.
    EXPECT_LT(qAlpha(glowing.pixel(text.left() - 2, text.center().y())), 200);
}

TEST_F(Painter, RichTextIsDrawn)
{
    // The closing tag makes this text rich.
    const QImage img = paint("<b>Pot</b> 40", font, QSize(200, 40), 1, 1);
    const QRect ink = inkBounds(img);
    ASSERT_TRUE(ink.isValid());
    // Centred both ways.
    EXPECT_NEAR(ink.center().x(), 100, 6);
    EXPECT_NEAR(ink.center().y(), 20, 6);
    EXPECT_NEAR(maxAlpha(img), 242, 1);
}
