/*
 * Checks the info tip, the noise generator and the text picture that can be overlaid with noise.
 * The tip tests follow one path: create the tip on a form, change its text or position, then read
 * back visibility, alignment, size and colour. The generator is tested alone with explicit seeds,
 * while the picture test supplies seeds through a replaceable source and compares rendered images.
 * Font families, pixel ratio and seed source are set outside the widgets, so the fixture puts them
 * back after each test.
 */
#include "uitestutil.h"

#include "scl/private/qtcustomlabel.h"
#include "scl/ui/widgets/cwidgetinfotip.h"
#include "scl/ui/widgets/cwidgetnoisygraphicstext.h"

#include <QToolTip>

#include <memory>
#include <set>
#include <utility>

using namespace Poker::scl;
using namespace scltest;
using lum::base::CStringUtf8;

namespace
{
// Gives each widget test a fresh 400 x 300 form, a fixed font family and a pixel ratio of 1, so
// that measured sizes and image pixels match in number.
class Tips : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CFont::setInstalledFamilies({"DejaVu Sans"});
        CImage::setDevicePixelRatioOverride(1.0);
        form = makeForm(400, 300);
    }
    void TearDown() override
    {
        form.reset();
        // The picture test installs a lambda that refers to one of its own locals, so the source
        // must not outlive that test.
        setNoiseSeedSource(nullptr);
        CImage::setDevicePixelRatioOverride(0.0);
        CFont::resetInstalledFamilies();
    }
    std::unique_ptr<CTestWindow> form;
};

// Counts pixels with any alpha above zero, so partly transparent glyph edges count as well.
int opaquePixels(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                ++n;
    return n;
}
} // namespace

TEST_F(Tips, HiddenUntilPlaced)
{
    CWidgetInfoTip tip;
    tip.create(form.get(), CPosition(50, 50, 0, 0), "Time bank: 30 s", testFont(), 0, 4);
    ASSERT_TRUE(tip.isWindow());
    EXPECT_TRUE(tip.isHidden()); // though the style did not ask for it
    EXPECT_EQ(tip.position().vAlign, 1);
    EXPECT_EQ(tip.originalPosition().vAlign, 1);
    // Placing the tip is what shows it; creation alone leaves it hidden even with a style of 0.
    tip.setPosition(CPosition(80, 60, 0, 0));
    EXPECT_FALSE(tip.isHidden());
    EXPECT_EQ(tip.label()->contentsMargins(), QMargins(5, 3, 9, 7));
}

TEST_F(Tips, AlignmentByLines)
{
    CWidgetInfoTip tip;
    tip.create(form.get(), CPosition(50, 50, 0, 0), "", testFont(), 0, 4);
    tip.setText("One line");
    // One line of text gives alignment 1 and a line break gives 0. It is worked out again at each
    // text change, in both the current and the original position.
    EXPECT_EQ(tip.position().hAlign, 1);
    tip.setText("First line\nsecond line");
    EXPECT_EQ(tip.position().hAlign, 0);
    EXPECT_EQ(tip.originalPosition().hAlign, 0);
    tip.setText("One again");
    EXPECT_EQ(tip.position().hAlign, 1);
}

TEST_F(Tips, SizeIsTextPlusPadding)
{
    CWidgetInfoTip tip;
    tip.create(form.get(), CPosition(50, 50, 0, 0), "Raise to 40", testFont(), 0, 4);
    tip.setPosition(CPosition(50, 50, 0, 0));
    int lines = 0;
    const CSize text = CControlText::measureText("Raise to 40", 0, lines, tip.font());
    // The padding is the sum of the label margins: 5 + 9 = 14 across and 3 + 7 = 10 down.
    EXPECT_EQ(tip.position().size(), CSize(text.width + 14, text.height + 10));
    EXPECT_EQ(tip.textSize(), tip.position().size());
}

TEST_F(Tips, TextColourIsTheToolTips)
{
    CWidgetInfoTip tip;
    // The magenta font colour is there to be overridden; the tip takes its text colour from the
    // tooltip palette.
    tip.create(form.get(), CPosition(50, 50, 0, 0), "Hint", testFont(10.0, CColor(255, 0, 255, 255)), 0, 4);
    const QColor expected = QToolTip::palette().brush(QPalette::Current, QPalette::ToolTipText).color();
    EXPECT_EQ(tip.font().color(), CColor::fromQColor(expected));
}

TEST(Noise, PointCountAndSeed)
{
    const QColor colour(200, 100, 50);
    const struct
    {
        int w, h;
        // A side of zero or less gives no points, while even a 1 x 1 area gets one.
        size_t count;
    } cases[] = {{10, 5, 12}, {1, 1, 1}, {3, 2, 1}, {4, 3, 4}, {0, 5, 0}, {5, 0, 0}, {-3, 4, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(makeNoise(c.w, c.h, colour, 7).size(), c.count) << c.w << "x" << c.h;

    const auto a = makeNoise(40, 20, colour, 1234);
    const auto b = makeNoise(40, 20, colour, 1234);
    const auto other = makeNoise(40, 20, colour, 1235);
    bool same = a.size() == b.size();
    bool differs = false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        // Starting from the size comparison means b is not indexed when its length differs. Equal
        // seeds must match at every point, whereas for the other seed one differing point is
        // enough.
        same = same && a[i].point == b[i].point && a[i].colour == b[i].colour;
        differs = differs || a[i].point != other[i].point;
        EXPECT_TRUE(QRect(0, 0, 40, 20).contains(a[i].point));
        // Shades between 160/255 and 254/255 of the colour, opaque.
        EXPECT_GE(a[i].colour.red(), 200 * 160 / 255);
        // For red 200, integer division makes the limits 125 and 199.
        EXPECT_LE(a[i].colour.red(), 200 * 254 / 255);
        EXPECT_EQ(a[i].colour.alpha(), 255);
    }
    EXPECT_TRUE(same);
    EXPECT_TRUE(differs);
}

TEST_F(Tips, NoisyCodePicture)
{
    uint32_t seed = 99;
    // The lambda reads seed by reference, so assigning the variable later changes what the next
    // render uses.
    setNoiseSeedSource([&] { return seed; });
    CWidgetNoisyGraphicsText code;
    CPosition pos(20, 20, 120, 40);
    // With both sides fixed, the picture stays 120 x 40 whatever the text measures.
    pos.fixedWidth = pos.fixedHeight = true;
    code.create(form.get(), pos, "", testFont(16.0), 0, 6);
    code.setText("7Q4K");
    EXPECT_EQ(code.text(), "7Q4K");
    EXPECT_TRUE(code.storedText().empty()); // the static's own text stays empty

    code.render();
    ASSERT_FALSE(code.images().isEmpty());
    const QImage plain = code.images().cell(0, 0).qPixmap().toImage();
    EXPECT_EQ(plain.size(), QSize(120, 40));
    EXPECT_EQ(qAlpha(plain.pixel(119, 39)), 0); // transparent where there is no text
    const int textPixels = opaquePixels(plain);
    EXPECT_GT(textPixels, 20);

    code.m_noise = true;
    code.render();
    const QImage noisy = code.images().cell(0, 0).qPixmap().toImage();
    // Dots that land outside the glyphs turn transparent pixels opaque, which raises the count.
    EXPECT_GT(opaquePixels(noisy), textPixels);
    code.render();
    EXPECT_EQ(code.images().cell(0, 0).qPixmap().toImage(), noisy); // same seed, same dots
    seed = 100;
    code.render();
    EXPECT_NE(code.images().cell(0, 0).qPixmap().toImage(), noisy);

    // Both halves move together.
    CPosition moved(60, 30, 120, 40);
    moved.fixedWidth = moved.fixedHeight = true;
    code.setPosition(moved);
    // The class inherits two position bases, one for the drawn text and one for the widget, so
    // each has to be named to be read. Updating just one would leave the picture and its window
    // apart.
    EXPECT_EQ(code.CControlPosition<CGraphicsText>::position(), moved);
    EXPECT_EQ(code.CControlPosition<IControl>::position(), moved);
    EXPECT_EQ(code.qWidget()->geometry(), QRect(60, 30, 120, 40));
}

TEST_F(Tips, NoiseOnAnEmptyImageDrawsNothing)
{
    CWidgetNoisyGraphicsText code;
    CImage empty;
    // Runs on a control that was never created, with an image that has no pixels to draw on.
    code.addNoise(empty);
    EXPECT_TRUE(empty.isEmpty());
}
