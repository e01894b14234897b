/*
 * Checks how a font description becomes a QFont: the installed family a skin's font name resolves
 * to, the weight that results, and when a built QFont is kept or dropped. The family list belongs
 * to the CFont class rather than to one font, so the fixture installs a fixed list before a test
 * and resets it afterwards. A QFont is built when qFont() is called and then cached, so the cache
 * tests call it once before they change a property. The size conversions at the end do not depend
 * on families and run without the fixture.
 */
#include "scl/base/sclfont.h"

#include <gtest/gtest.h>

using namespace Poker::scl;
using lum::base::CStringUtf8;

namespace
{
// Resolution runs against a fixed family list, whatever the machine has.
class FontFamilies : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Having "Gotham Book" here as a whole name is what keeps the word Book in that family,
        // whereas "Verdana Book" is not listed and ends up as plain Verdana.
        CFont::setInstalledFamilies(
            {"Arial", "Myriad Pro", "Roboto", "Open Sans", "Helvetica Neue", "Gotham Book", "Sans"});
    }
    void TearDown() override { CFont::resetInstalledFamilies(); }
};

struct FamilyCase
{
    const char* skinName;
    const char* family;
    int weight;
    bool bold;
};

// GoogleTest finds this overload through the argument's namespace when it reports a parameter;
// without it the struct would be printed as raw bytes.
void PrintTo(const FamilyCase& c, std::ostream* os)
{
    *os << c.skinName << (c.bold ? " bold" : "");
}

// FontFamilies already derives from ::testing::Test, so only the parameter interface is added
// here; TestWithParam would bring in a second Test base.
class FamilyResolution : public FontFamilies, public ::testing::WithParamInterface<FamilyCase>
{
};
} // namespace

TEST_P(FamilyResolution, NameAndWeight)
{
    const FamilyCase c = GetParam();
    CFont f(c.skinName, 10.0, c.bold, false, false, CFont::ClearType, CColor(0xFF000000u));
    const QFont& q = f.qFont();
    EXPECT_EQ(q.family(), QString(c.family)) << c.skinName;
    // Weights are on Qt 5's scale from 0 to 99, where 25 is light, 50 normal, 63 demi-bold, 75
    // bold and 87 black.
    EXPECT_EQ(q.weight(), c.weight) << c.skinName;
    // Names such as "Arial Italic", "Roboto-Obl" and "HelveticaNeue-It" lose their slant word but
    // do not make the font italic.
    EXPECT_FALSE(q.italic()) << c.skinName;
}

// A weight word in the name beats the bold flag: "Roboto Thin" with bold set stays at 25 and
// "Roboto Medium" at 50, while plain "Arial" with bold set becomes 75.
INSTANTIATE_TEST_SUITE_P(
    Names, FamilyResolution,
    ::testing::Values(
        FamilyCase{"Arial", "Arial", 50, false}, FamilyCase{"Arial", "Arial", 75, true},
        FamilyCase{"MyriadPro", "Myriad Pro", 50, false},
        // "Myriad Pro-Bold" is not installed; "Bold" goes, the hyphen stays.
        FamilyCase{"MyriadPro-Bold", "Myriad Pro-", 75, false},
        FamilyCase{"Roboto Light", "Roboto", 25, false}, FamilyCase{"Roboto Thin", "Roboto", 25, true},
        FamilyCase{"Roboto ExtraLight", "Roboto", 25, false},
        FamilyCase{"Arial ExtraBold", "Arial", 75, false}, FamilyCase{"Arial Extra Bold", "Arial", 75, false},
        FamilyCase{"Arial DemiBold", "Arial", 63, false}, FamilyCase{"Arial Black", "Arial", 87, false},
        FamilyCase{"Roboto Medium", "Roboto", 50, true}, FamilyCase{"Arial Italic", "Arial", 50, false},
        FamilyCase{"OpenSans Regular", "Open Sans", 50, false},
        FamilyCase{"OpenSans-Regular", "Open Sans-", 50, false},
        FamilyCase{"Roboto-Obl", "Roboto", 50, false},
        FamilyCase{"HelveticaNeue-It", "Helvetica Neue", 50, false},
        FamilyCase{"Gotham Book", "Gotham Book", 50, false}, FamilyCase{"Verdana Book", "Verdana", 50, false},
        FamilyCase{"Unknown Face", "Unknown Face", 50, false}));

TEST_F(FontFamilies, DefaultFont)
{
    CFont f;
    EXPECT_EQ(f.family(), "Arial");
    EXPECT_EQ(f.size(), 10.0);
    EXPECT_EQ(f.color().value, 0xFF000000u);
    EXPECT_EQ(f.antialiasing(), 5);
    EXPECT_FALSE(f.hasShadow());
    const QFont& q = f.qFont();
    EXPECT_EQ(q.family(), "Arial");
    EXPECT_EQ(q.weight(), 50);
    // The default 10 points are 10 * 4 / 3 = 13.33 pixels, cut to 13.
    EXPECT_EQ(q.pixelSize(), 13);
    EXPECT_EQ(q.styleStrategy(), QFont::PreferAntialias);
    EXPECT_FALSE(q.underline());
}

TEST_F(FontFamilies, ItalicComesFromTheFlagAlone)
{
    CFont f("Arial Italic", 10.0, false, true, true, CFont::ClearType, CColor());
    EXPECT_TRUE(f.qFont().italic());
    EXPECT_TRUE(f.qFont().underline());
}

TEST_F(FontFamilies, QualityThreeTurnsAntialiasingOff)
{
    const struct
    {
        int quality;
        QFont::StyleStrategy strategy;
    } cases[] = {{0, QFont::PreferAntialias},
                 {1, QFont::PreferAntialias},
                 {3, QFont::NoAntialias},
                 {4, QFont::PreferAntialias},
                 {5, QFont::PreferAntialias}};
    for (const auto& c : cases)
    {
        CFont f;
        f.setAntialiasing(c.quality);
        EXPECT_EQ(f.qFont().styleStrategy(), c.strategy) << c.quality;
    }
}

TEST_F(FontFamilies, CachedQtFontIsDroppedOnlyByRealChanges)
{
    // The setters up to the first check either repeat the default value or touch colour, shadow
    // offset and scaling, none of which is part of the QFont, so the cached one survives.
    CFont f;
    f.qFont();
    ASSERT_TRUE(f.hasCachedQFont());
    f.setSize(10.0);
    f.setBold(false);
    f.setFamily("Arial");
    f.setColor(CColor(0xFF00FF00u));
    f.setShadowOffset(CPoint(1, 1));
    f.setScaling(CScaling(2, 2, 2, 2));
    EXPECT_TRUE(f.hasCachedQFont());
    f.setSize(12.0);
    EXPECT_FALSE(f.hasCachedQFont());
    EXPECT_EQ(f.qFont().pixelSize(), 16);

    const struct
    {
        // Lambdas without captures convert to plain function pointers, so the setters can sit in a
        // table. Each runs on a fresh font with a filled cache, so one change cannot hide another.
        void (*change)(CFont&);
    } changes[] = {{[](CFont& x) { x.setFamily("Roboto"); }},
                   {[](CFont& x) { x.setBold(true); }},
                   {[](CFont& x) { x.setItalic(true); }},
                   {[](CFont& x) { x.setUnderline(true); }},
                   {[](CFont& x) { x.setAntialiasing(3); }}};
    for (const auto& c : changes)
    {
        CFont g;
        g.qFont();
        c.change(g);
        EXPECT_FALSE(g.hasCachedQFont());
    }
}

TEST_F(FontFamilies, CopyAndAssignment)
{
    CFont a("Roboto", 14.0, true, false, false, 3, CColor(0xFF112233u));
    a.setShadowBlurRadius(2);
    a.setScaling(CScaling(1, 1, 1, 1));
    a.setAltScaling(CScaling(2, 2, 2, 2));
    a.qFont();

    // The copy starts without a cached QFont although the source has one, and builds its own when
    // asked.
    const CFont copy(a);
    EXPECT_FALSE(copy.hasCachedQFont());
    EXPECT_EQ(copy.family(), "Roboto");
    EXPECT_EQ(copy.shadowBlurRadius(), 2);
    EXPECT_EQ(copy.scaling().xMode, 1);
    EXPECT_EQ(copy.altScaling().xMode, 0); // not copied

    // The target gets an alternative scaling and a cached QFont of its own first, so the checks
    // can tell that assignment keeps the former and drops the latter.
    CFont b;
    b.setAltScaling(CScaling(0, 0, 0, 1));
    b.qFont();
    b = a;
    EXPECT_FALSE(b.hasCachedQFont());
    EXPECT_EQ(b.size(), 14.0);
    EXPECT_EQ(b.color().value, 0xFF112233u);
    EXPECT_EQ(b.scaling().xMode, 1);
    EXPECT_EQ(b.altScaling().heightMode, 1); // kept
    EXPECT_EQ(b.qFont().styleStrategy(), QFont::NoAntialias);
}

TEST_F(FontFamilies, SetQFont)
{
    CFont f;
    f.setColor(CColor(0xFF0000FFu));
    QFont points("Roboto");
    points.setPointSize(12);
    f.setQFont(points);
    // The two kinds of QFont size take different routes: 12 points are stored as 11.0, while the
    // 16 pixels further down become 16 * 0.75 = 12.0.
    EXPECT_EQ(f.size(), 11.0);
    EXPECT_EQ(f.family(), "Roboto");
    // Taking over a QFont also puts the colour back to opaque black, so a caller who wants another
    // colour must set it afterwards.
    EXPECT_EQ(f.color().value, 0xFF000000u);
    EXPECT_TRUE(f.hasCachedQFont());

    QFont pixels("Arial");
    pixels.setPixelSize(16);
    pixels.setWeight(QFont::DemiBold);
    pixels.setItalic(true);
    f.setQFont(pixels);
    EXPECT_EQ(f.size(), 12.0);
    // Demi-bold (63) already counts as bold and medium (57) does not, so the limit lies between
    // the two.
    EXPECT_TRUE(f.isBold());
    EXPECT_TRUE(f.isItalic());

    QFont medium("Arial");
    medium.setPixelSize(16);
    medium.setWeight(QFont::Medium);
    f.setQFont(medium);
    EXPECT_FALSE(f.isBold());
}

TEST(FontSizes, PointsAndPixels)
{
    const struct
    {
        double points;
        int pixels;
    } cases[] = {{10.0, 13}, {12.0, 16}, {9.0, 12}, {7.5, 10}, {0.0, 0}, {11.0, 14}};
    // The fraction is cut, not rounded: 11 points are 14.67 pixels and give 14. Going back is
    // therefore not exact, as 13 pixels are 9.75 points and not the 10 they came from.
    for (const auto& c : cases)
        EXPECT_EQ(CFont::pointsToPixels(c.points), c.pixels) << c.points;
    EXPECT_DOUBLE_EQ(CFont::pixelsToPoints(16), 12.0);
    EXPECT_DOUBLE_EQ(CFont::pixelsToPoints(13), 9.75);
}
