// Chip stacks: the breakdown of amounts into columns and their joining, the sizes and the
// rendered pictures (two, three and four columns, text left, below and right, a text over the
// chips, a label background), the three-slice stretch and a broken chip strip.
#include "drawingfixture.h"

#include "lum/logging/cloggingmanager.h"

#include <stdexcept>

namespace chipgraphics_test
{

using namespace tabletest;
using Poker::gui::CChipGraphicsData;
using Poker::gui::chips::CColumns;
using Poker::gui::chips::joinFromTo;
using Poker::gui::chips::parseChips;
using Poker::scl::CColor;
using Poker::scl::CImage;

// One row of the breakdown table: an amount and its money type go in, and the exact columns come
// out. Both the order of the columns and the order of the chips inside a column count, because the
// vectors are compared whole.
struct CBreakdown
{
    int64_t funds;
    int32_t moneyType;
    CColumns columns;
};

// The breakdown takes the highest chip that fits, one column per chip value, then joins
// neighbours. For 99 that gives {50}, {25}, four 5s and four 1s; 50 and 25 join into {25, 50}, and
// then 2 + 4 = 6 chips is too many, so three columns remain.
TEST(ChipBreakdown, GreedyColumnsJoinedWhileMoreThanTwoAndAtMostFiveChips)
{
    // In 1234567 the single 50 goes to the three 5s (4 chips) and not to the four 500s (5 chips),
    // so the result isn't a plain left-to-right joining. The 1830000 row keeps three columns,
    // since each pair would hold 6 chips.
    const std::vector<CBreakdown> cases = {
        {150, 'R', {{100}, {50}}},
        {99, 'R', {{25, 50}, {5, 5, 5, 5}, {1, 1, 1, 1}}},
        {1234567,
         'R',
         {{100000, 100000, 500000, 500000},
          {2500, 10000, 10000, 10000},
          {500, 500, 500, 500},
          {5, 5, 5, 50},
          {1, 1}}},
        {12, 'T', {{500, 500}, {100, 100}}},
        {355, 'R', {{100, 100, 100}, {5, 50}}},
        {1530000, 'R', {{500000, 500000, 500000}, {10000, 10000, 10000}}},
        {1830000, 'R', {{500000, 500000, 500000}, {100000, 100000, 100000}, {10000, 10000, 10000}}},
        {1, 'R', {{1}}},
        {100000000, 'R', {{100000000}}},
        {200000000, 'R', {{100000000, 100000000}}},
        {0, 'R', {}},
        {-5, 'R', {}},
    };
    for (const CBreakdown& c : cases)
        EXPECT_EQ(parseChips(c.funds, c.moneyType), c.columns) << c.funds;
}

TEST(ChipBreakdown, JoinStacksTheLowerColumnOnTheHigherAndRefusesOtherOrders)
{
    CColumns columns = {{50}, {25}, {5}};
    // The chips of column 0 go behind those of column 1, the result stands at index 0, and {5}
    // moves up to index 1.
    joinFromTo(columns, 0, 1);
    EXPECT_EQ(columns, (CColumns{{25, 50}, {5}}));
    // Two columns are left here, so the pairs cover a column joined to itself, a source behind its
    // target, and a target past the end.
    for (auto args : {std::pair<size_t, size_t>{1, 1}, {1, 0}, {0, 5}})
    {
        try
        {
            joinFromTo(columns, args.first, args.second);
            // ADD_FAILURE doesn't leave the test, so the remaining pairs are still tried after one
            // that fails to throw.
            ADD_FAILURE() << args.first << " -> " << args.second;
        }
        catch (const std::logic_error& e)
        {
            EXPECT_STREQ(e.what(), "internal error in chips::joinFromTo");
        }
    }
    // A refused join must leave the columns as they were; the three calls above may not drop or
    // merge one.
    EXPECT_EQ(columns.size(), 2u);
}

TEST(ChipStack, NothingPositiveDrawsNothingEvenWithText)
{
    CChipLook look;
    for (int64_t funds : {int64_t(0), int64_t(-5)})
    {
        // The text is asked for and not empty, yet an amount of 0 or less wins over it and the
        // whole picture stays empty.
        CChipGraphicsData chips(funds, 'R', 0, "$0", &look.creation, true, 1);
        EXPECT_TRUE(chips.isEmpty()) << funds;
        EXPECT_TRUE(chips.parsedChips().empty());
    }
    // Neither text nor chips asked for: the text is drawn.
    CChipGraphicsData textOnly(150, 'R', 0, "$1.50", &look.creation, false, 1, false);
    // The last argument turns the chips off and the one before the placement turns the text off.
    // With both off the text is switched back on, so a positive amount doesn't end up as an empty
    // picture.
    EXPECT_TRUE(textOnly.showText());
    EXPECT_FALSE(textOnly.isEmpty());
    EXPECT_EQ(textOnly.chipsWidth(), 0);
    EXPECT_EQ(textOnly.height(), textOnly.textHeight());
}

// The expected sizes are written as sums of the look's measures: chips 12 wide and 8 high, a gap
// of 3 between columns, and 2 for the shadow. A change to those measures in CChipLook has to be
// followed here.
TEST(ChipStack, SizesFollowTheColumnsRowsAndShadow)
{
    CChipLook look;
    // Two columns in one row: 2 x 12 + 3 + (14 - 12) wide; the taller column of 1 chip.
    CChipGraphicsData two(150, 'R', 0, "", &look.creation, false, 1);
    EXPECT_EQ(two.width(), 2 * 12 + 3 + 2);
    EXPECT_EQ(two.height(), std::max(8, 4) + 2);
    // Three columns: two in the back row, one in front; the tallest holds 4 chips.
    CChipGraphicsData three(99, 'R', 0, "", &look.creation, false, 1);
    EXPECT_EQ(three.width(), 2 * 12 + 3 + 2);
    // Three chips above the lowest add 2 each, the second row adds 4, a whole chip 8 and the
    // shadow 2, which makes 20.
    EXPECT_EQ(three.height(), 3 * 2 + 4 + 8 + 2);
    // Four columns: two and two, the front row half a pitch further right.
    CChipGraphicsData four(1831500, 'R', 0, "", &look.creation, false, 1);
    ASSERT_EQ(four.parsedChips().size(), 4u);
    // The shift of the front row is half of 3 + 12 in whole numbers, so 7 and not 7.5; the width
    // is 24 + 3 + 7 + 2 = 36.
    EXPECT_EQ(four.width(), 2 * 12 + 3 + (3 + 12) / 2 + 2);
    // The amount of 'T' counts whole units: 12 is drawn as 1200.
    CChipGraphicsData tournament(12, 'T', 0, "", &look.creation, false, 1);
    EXPECT_EQ(tournament.parsedChips(), (CColumns{{500, 500}, {100, 100}}));
}

TEST(ChipStack, ANegativeTextSpacingLargerThanTheChipsStartsTheTextAtTheTop)
{
    CChipLook look;
    look.creation.textSpacing = -40;
    CChipGraphicsData chips(150, 'R', 0, "$1.50", &look.creation, true, 1);
    // The stack itself is 10 high, as in the two-column case above. The chip area grows to 40 so
    // that text starting at 40 - 40 = 0 doesn't get a negative position.
    EXPECT_EQ(chips.chipsHeight(), 40);
    EXPECT_EQ(chips.height(), std::max(chips.textHeight(), 40));
}

// One picture to compare. Placement 0 puts the text left of the chips, 1 below and 2 right; a
// negative spacing with placement 1 pulls the text up over the chips.
struct CGoldenStack
{
    const char* file;
    int64_t funds;
    int placement;
    bool text;
    int spacing;
    bool background;
};

TEST(ChipStack, PicturesMatchTheirGoldens)
{
    const std::vector<CGoldenStack> cases = {
        {"chips-2-columns.png", 150, 1, false, 2, false},
        {"chips-3-columns.png", 99, 1, false, 2, false},
        {"chips-4-columns.png", 1831500, 1, false, 2, false},
        {"chips-text-left.png", 355, 0, true, 2, false},
        {"chips-text-below.png", 355, 1, true, 2, false},
        {"chips-text-right.png", 355, 2, true, 2, false},
        {"chips-text-over.png", 99, 1, true, -6, false},
        {"chips-label.png", 150, 1, true, 1, true},
    };
    for (const CGoldenStack& c : cases)
    {
        // Each case gets a fresh look, so the spacing and the label background of one case can't
        // reach the next.
        CChipLook look;
        look.creation.textSpacing = c.spacing;
        if (c.background)
            look.creation.textBackground =
                Poker::testsupport::solidImage(12, 12, CColor(30, 30, 30, 200), CColor(200, 200, 200));
        // The text is drawn as passed and isn't derived from the amount, so "$3.55" also stands
        // with the stacks of 99 and 150.
        CChipGraphicsData chips(c.funds, 'R', 0, c.text ? "$3.55" : "", &look.creation, c.text, c.placement);
        // An empty picture ends the whole test, while a golden that differs is noted and the later
        // cases still run.
        ASSERT_FALSE(chips.isEmpty()) << c.file;
        EXPECT_TRUE(Poker::testsupport::matchesGolden(chips.image(), goldenPath(c.file))) << c.file;
    }
}

TEST(ChipStack, ALabelNarrowerThanTheChipsEndsAtTheRightEdge)
{
    CChipLook look;
    // A small font and a one-letter text keep the label narrow; the stack of four columns is 36
    // wide against a label picture of 14.
    look.creation.textFont = amountFont(4);
    look.creation.textBackground = Poker::testsupport::solidImage(14, 9, CColor(255, 0, 0));
    CChipGraphicsData chips(1831500, 'R', 0, "1", &look.creation, true, 1);
    ASSERT_LT(look.creation.textBackground.width(), chips.width());
    const QImage pixels = Poker::testsupport::pixelsOf(chips.image());
    // The third row from the bottom lies within the label, which is 9 high, and below the chips.
    const int y = chips.height() - 3;
    EXPECT_EQ(QColor(pixels.pixel(pixels.width() - 1, y)), QColor(255, 0, 0));
    EXPECT_EQ(qAlpha(pixels.pixel(0, y)), 0) << "not centred: the left end stays clear";
}

TEST(ChipStack, AStripWithoutFourteenColumnsDrawsTheTextOnly)
{
    CChipLook look;
    look.info.chipsImg = Poker::testsupport::chipStripWithColumns(12, 8, 10);
    // Takes out what was logged earlier, so that the message looked for at the end comes from this
    // construction.
    takeLog();
    CChipGraphicsData chips(150, 'R', 0, "$1.50", &look.creation, true, 1);
    // The chips were asked for by default; the object itself turns them off when the strip can't
    // be cut, and its width then counts the text alone.
    EXPECT_FALSE(chips.showChips());
    EXPECT_FALSE(chips.isEmpty());
    EXPECT_EQ(chips.width(), chips.textWidth());
    EXPECT_NE(takeLog().find("columns instead of 14"), std::string::npos);
}

TEST(ThreeSlice, StretchKeepsTheEndsAndTheVerticalUnitIsAtLeastTwo)
{
    // Left quarter red, rest blue: stretched wider, the red end keeps its width.
    const CImage source = Poker::testsupport::paintedImage(10, 6,
                                                           [](QPainter& p)
                                                           {
                                                               // The red part is 3 of 10 pixels, a little more than
                                                               // a quarter, so the left slice is red throughout and
                                                               // the stretched middle is sampled well inside the
                                                               // blue.
                                                               p.fillRect(QRect(0, 0, 3, 6), Qt::red);
                                                               p.fillRect(QRect(3, 0, 7, 6), Qt::blue);
                                                           });
    CImage wide;
    Poker::gui::chips::stretchThreeSlice(40, 6, source, wide, true);
    ASSERT_EQ(wide.width(), 40);
    const QImage px = Poker::testsupport::pixelsOf(wide);
    EXPECT_EQ(QColor(px.pixel(1, 3)), QColor(Qt::red));
    EXPECT_EQ(QColor(px.pixel(20, 3)), QColor(Qt::blue));
    EXPECT_EQ(QColor(px.pixel(39, 3)), QColor(Qt::blue));
    // Wide enough already: a copy, stretched only in height.
    CImage same;
    // The wanted width of 8 is below the source's 10, so the width isn't reduced; the result may
    // be wider than asked for.
    Poker::gui::chips::stretchThreeSlice(8, 12, source, same, true);
    EXPECT_EQ(same.width(), 10);
    EXPECT_EQ(same.height(), 12);

    // A picture shown at a sixth of its height: the vertical unit would be 0 without a bound.
    CImage small(source);
    small.scaled(2, 1, small);
    // Guards the premise: 1 / 6 is about 0.17. If the source picture changed so that the factor
    // rose, the test would stop here instead of passing without reaching the bound.
    ASSERT_LT(small.scaleFactorY(), 0.25);
    CImage tall;
    Poker::gui::chips::stretchThreeSlice(2, 30, small, tall, false);
    EXPECT_EQ(tall.height(), 30);
}

} // namespace chipgraphics_test
