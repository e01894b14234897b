/*
 * Checks that a text control measures, places and paints its text. Setting text or font makes the
 * control take the measured size in a dimension that is not fixed, and drawing places the text
 * inside that box by its alignments. Expected sizes come from the library's own measuring
 * function, while painting is judged by counting reddish pixels. Later tests call the shared
 * painting and layout functions directly. The installed font families and the menu bar height
 * provider outlive a single test, so both are reset after use.
 */
#include "imagetestutil.h"

#include "scl/base/sclgraphicstext.h"
#include "scl/private/controltextpainter.h"

#include <QFontMetrics>

using namespace Poker::scl;
using namespace scltest;
using lum::base::CStringUtf8;

namespace
{
// Counts how often it is asked for its natural size.
class CCountingText : public CGraphicsText
{
public:
    using CGraphicsText::CGraphicsText;
    // Overriding the virtual hook counts the measurements the base class asks for and still
    // returns the real size.
    bool getControlSize(CSize& size) override
    {
        ++asked;
        return CGraphicsText::getControlSize(size);
    }
    int asked = 0;
};

class GraphicsText : public ImageFolder
{
protected:
    void SetUp() override
    {
        ImageFolder::SetUp();
        CFont::setInstalledFamilies({"DejaVu Sans"});
        font = CFont("DejaVu Sans", 12.0, false, false, false, CFont::ClearType, CColor(0xFF0000FFu));
    }
    void TearDown() override
    {
        CFont::resetInstalledFamilies();
        ImageFolder::TearDown();
    }
    CSize measure(const char* text, const CFont& f) const
    {
        // The expected size is measured at run time, because glyph metrics differ between font
        // versions and platforms.
        int lines = 0;
        return CControlText::measureText(text, 0, lines, f);
    }

    CFont font;
};

int countColoured(const QImage& img, const QRect& area)
{
    int n = 0;
    // QRect's bottom() and right() are the last pixels inside, hence <=. White fails the green
    // test, pure red passes.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0 && qRed(img.pixel(x, y)) > 128 && qGreen(img.pixel(x, y)) < 100)
                ++n;
    return n;
}
} // namespace

TEST_F(GraphicsText, SizesItselfToItsText)
{
    CGraphicsText t;
    t.setFont(font);
    t.setText("Seat 3");
    const CSize natural = measure("Seat 3", font);
    EXPECT_EQ(t.position().size(), natural);
    EXPECT_EQ(t.originalPosition().size(), natural); // the original size follows
    EXPECT_EQ(t.textLayout(), 1);

    CFont bigger = font;
    bigger.setSize(24.0);
    t.setFont(bigger);
    EXPECT_EQ(t.position().size(), measure("Seat 3", bigger));
    EXPECT_EQ(t.originalPosition().size(), t.position().size());
}

TEST_F(GraphicsText, FixedSizeNeverMeasures)
{
    CPosition pos(0, 0, 100, 20);
    // With both flags set the size no longer depends on the text, so none of the three setters
    // below may cause a measurement.
    pos.fixedWidth = pos.fixedHeight = true;
    CCountingText t;
    t.setPosition(pos);
    t.setText("abc");
    t.setFont(font);
    EXPECT_EQ(t.asked, 0);
    EXPECT_EQ(t.position().size(), CSize(100, 20));

    CPosition half(0, 0, 100, 20);
    // The width is pinned and stays 100, while the height still comes from the text.
    half.fixedWidth = true;
    CCountingText w;
    w.setFont(font);
    w.setPosition(half);
    w.setText("abc");
    EXPECT_GT(w.asked, 0);
    EXPECT_EQ(w.position().width, 100);
    EXPECT_EQ(w.position().height, measure("abc", font).height);
}

TEST_F(GraphicsText, CapitalisedAndRawText)
{
    CGraphicsText t;
    t.setCapitalized(true);
    t.setText("fold");
    EXPECT_EQ(t.text(), "FOLD");
    t.setRawText("call");
    EXPECT_EQ(t.text(), "call");
    t.setAdjustFont(true);
    EXPECT_TRUE(t.isAdjustFont());
}

TEST_F(GraphicsText, TopLeftTextOffset)
{
    CGraphicsText t;
    t.setFont(font);
    t.setText("Pot");
    const CSize ts = measure("Pot", font);
    const struct
    {
        int h, v;
        CPoint expected;
    } cases[] = {
        {0, 0, CPoint(0, 0)},
        {1, 1, CPoint((100 - ts.width) / 2, (50 - ts.height) / 2)},
        {2, 2, CPoint(100 - ts.width, 50 - ts.height)},
        {0, 2, CPoint(0, 50 - ts.height)},
    };
    for (const auto& c : cases)
    {
        CPosition box(0, 0, 100, 50, c.h, c.v);
        // Without the fixed flags the box would shrink to the text and there would be no offset
        // left to check.
        box.fixedWidth = box.fixedHeight = true;
        t.setPosition(box);
        EXPECT_EQ(t.topLeftTextOffset(), c.expected) << c.h << "/" << c.v;
    }
}

TEST_F(GraphicsText, AssignmentCopiesPositionAndRemeasures)
{
    CGraphicsText a("Blinds", CPosition(10, 20, 0, 0, 1, 1));
    a.setFont(font);
    a.setTextMargins(1, 2, 3, 4);
    CGraphicsText b;
    b = a;
    EXPECT_EQ(b.text(), "Blinds");
    EXPECT_EQ(b.position(), a.position());
    EXPECT_EQ(b.position().size(), measure("Blinds", font));
    EXPECT_EQ(b.textMargins(), CTextMargins(1, 2, 3, 4));
    EXPECT_EQ(b.font().size(), 12.0);
    const CGraphicsText c(a);
    EXPECT_EQ(c.position(), a.position());
}

TEST_F(GraphicsText, DrawsIntoAnImage)
{
    CImage canvas(120, 40, CColor(0xFFFFFFFFu));
    CGraphicsText t(CPosition(0, 0, 120, 40));
    // The anchor 60, 20 less half the size gives left 0 and top 0, so the box covers the canvas.
    CPosition box(60, 20, 120, 40, 1, 1); // anchored at its centre
    box.fixedWidth = box.fixedHeight = true;
    t.setPosition(box);
    font.setColor(CColor(0xFF0000FFu)); // red
    t.setFont(font);

    const QImage blank = canvas.qPixmap().toImage();
    t.drawText(canvas); // no text yet: unchanged
    EXPECT_EQ(canvas.qPixmap().toImage(), blank);

    t.setText("WWW");
    CImage empty;
    t.drawText(empty);
    EXPECT_TRUE(empty.isEmpty());

    t.drawText(canvas);
    const QImage drawn = canvas.qPixmap().toImage();
    EXPECT_GT(countColoured(drawn, QRect(30, 5, 60, 30)), 20); // centred text
    // Nothing red in the first 15 columns shows that the text is centred rather than left aligned.
    EXPECT_EQ(countColoured(drawn, QRect(0, 0, 15, 40)), 0);

    CImage second(120, 40, CColor(0xFFFFFFFFu));
    // The position passed in replaces the control's own centred one, so the text starts at the
    // left.
    t.drawTextAt(second, CPosition(0, 0, 120, 40, 0, 0));
    EXPECT_GT(countColoured(second.qPixmap().toImage(), QRect(0, 0, 50, 40)), 20);
}

TEST_F(GraphicsText, DrawingIntoAnSvgImageKeepsTheText)
{
    const QString file = writeFile(path("bg.svg"), svgText(100, 30, "#ffffff", "#ffffff"));
    CImage svg;
    ASSERT_TRUE(svg.load(u8(file)));
    font.setColor(CColor(0xFF0000FFu));
    CGraphicsText t("WW", CPosition(0, 0, 100, 30));
    t.setFont(font);
    t.drawText(svg);
    EXPECT_FALSE(svg.isSvg()); // now the painted pixels
    EXPECT_GT(countColoured(svg.qPixmap().toImage(), QRect(0, 0, 100, 30)), 10);
}

TEST_F(GraphicsText, ShadowAndRichText)
{
    QImage img(120, 40, QImage::Format_ARGB32);
    img.fill(Qt::white);
    CFont shadowed = font;
    shadowed.setColor(CColor(0xFFFFFFFFu)); // white text: only the shadow shows
    shadowed.setShadowColor(CColor(0xFF0000FFu));
    shadowed.setShadowOffset(CPoint(2, 2));
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter p(&img);
        paintControlText("WWW", shadowed, QRect(0, 0, 119, 39), 0, 0, nullptr, nullptr, &p, false);
    }
    EXPECT_GT(countColoured(img, img.rect()), 10);

    img.fill(Qt::white);
    shadowed.setShadowBlurRadius(2);
    {
        QPainter p(&img);
        paintControlText("WWW", shadowed, QRect(0, 0, 119, 39), 0, 0, nullptr, nullptr, &p, false);
    }
    // Red of strength t over white gives red 255 and green and blue 255 * (1 - t), so the
    // difference is 255 * t and passes 20 from a t of about 0.08. countColoured would miss such
    // faint pixels, as it wants green below 100.
    int reddish = 0; // a blurred shadow is faint but red
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qRed(img.pixel(x, y)) - qGreen(img.pixel(x, y)) > 20 &&
                qGreen(img.pixel(x, y)) == qBlue(img.pixel(x, y)))
                ++reddish;
    EXPECT_GT(reddish, 10);

    img.fill(Qt::white);
    {
        QPainter p(&img);
        paintControlText("<b>W</b><font color=\"#ff0000\">WW</font>", font, QRect(0, 0, 119, 39), 1, 1,
                         nullptr, nullptr, &p, false);
    }
    EXPECT_GT(countColoured(img, img.rect()), 10);
}

TEST_F(GraphicsText, AdjustFontShrinksToFit)
{
    const CFont big("DejaVu Sans", 30.0, false, false, false, 5, CColor());
    const QRect box(0, 0, 40, 20);
    // Text of size 30 cannot fit into 40 by 20 pixels, so the layout has to shrink the font, but
    // not below 6 pixels.
    const QFont fitted = layoutControlText("Tournament", big, box, 0, 0, nullptr, nullptr, true).font;
    EXPECT_LT(fitted.pixelSize(), big.qFont().pixelSize());
    EXPECT_GE(fitted.pixelSize(), 6);
}

TEST(ControlPosition, AlignmentFlags)
{
    EXPECT_EQ(qtAlignment(0, 0), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(qtAlignment(1, 1), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(qtAlignment(2, 2), Qt::AlignRight | Qt::AlignBottom);
    // Values out of range fall back to the centre here, whereas CPosition treats them like 2.
    EXPECT_EQ(qtAlignment(5, -1), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(static_cast<int>(qtHorizontalAlignment(2)), 0x2);
    EXPECT_EQ(static_cast<int>(qtVerticalAlignment(2)), 0x40);
}

TEST(ControlPosition, MenuBarMovesThePositionDown)
{
    CGraphicsText t;
    CPosition fixed(5, 5, 10, 10);
    fixed.fixedWidth = fixed.fixedHeight = true;
    t.setPosition(fixed);
    auto* form = reinterpret_cast<IWindow*>(&t); // any non-null form; only the provider looks at it
    t.adjustForMenuBar(form);
    EXPECT_EQ(t.position().y, 5); // no provider: no menu bar
    setMenuBarHeightProvider([](IWindow*) { return 22; });
    t.adjustForMenuBar(nullptr);
    EXPECT_EQ(t.position().y, 5);
    t.adjustForMenuBar(form);
    // 5 + 22 = 27; the original position shifts with it.
    EXPECT_EQ(t.position().y, 27);
    EXPECT_EQ(t.originalPosition().y, 27);
    // The provider outlives this test, so leaving it set would shift controls in later ones.
    setMenuBarHeightProvider(nullptr);
}
