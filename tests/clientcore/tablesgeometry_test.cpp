// Table window geometry: the tile grid and sizes, the cascade, remembered places, frame colours,
// the layout keys and the registry ids.
#include "clientcore/appmanager/ctablesarrangement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tablesgeometry_test
{

using namespace Poker::cc;

CTableWindowMetrics metrics(int backgroundOffset = 0)
{
    // The frame is 10 x 30 and the menu 20 high, so the smallest window is 400 + 10 by 300 + 30,
    // which is 410 x 330. The expected sizes in the tile and cascade tests follow from these
    // numbers.
    CTableWindowMetrics m;
    m.minSize = QSize(800, 600);
    m.minClientSize = QSize(400, 300);
    m.frameWidth = 10;
    m.frameHeight = 30;
    m.backgroundOffset = backgroundOffset;
    m.menuHeight = 20;
    return m;
}

struct TileCase
{
    const char* name;
    int count;
    // Need not start at 0, 0: the second case has its screen at 100, 50, and the places must carry
    // that offset.
    QRect screen;
    int backgroundOffset;
    int columns;
    int rows;
    bool maximise;
    // Outer size, frame included. Four on 1440x900: the cell is 450 high, less 30 for the frame
    // and 20 for the menu leaves 400, times 4/3 is 533, plus 10 gives 543. Two in one row: 960 -
    // 10 frame - 10 background offset = 940, times 3/4 is 705, plus 50 gives 755.
    QSize size;
    // Row by row from the top left. In the clamped case six windows of 410x330 do not fit 800x600,
    // so they overlap in steps of (800 - 410) / 2 = 195 and 600 - 330 = 270, and the last one
    // still ends at the screen's edge.
    std::vector<QPoint> origins;
};

class TileTest : public ::testing::TestWithParam<TileCase>
{
};

TEST_P(TileTest, GridSizeAndPlaces)
{
    const TileCase& c = GetParam();
    const CTablesArrangement plan = tileArrangement(c.count, c.screen, metrics(c.backgroundOffset));
    EXPECT_EQ(plan.columns, c.columns);
    EXPECT_EQ(plan.rows, c.rows);
    EXPECT_EQ(plan.maximise, c.maximise);
    EXPECT_EQ(plan.size, c.size);
    // Stops the test on a wrong count, since the loop below indexes both lists with the same i.
    ASSERT_EQ(plan.places.size(), c.origins.size());
    for (size_t i = 0; i < c.origins.size(); ++i)
    {
        EXPECT_EQ(plan.places[i].topLeft(), c.origins[i]) << "window " << i;
        EXPECT_EQ(plan.places[i].size(), c.size) << "window " << i;
    }
}

// Two or more rows: the height is the cell's, the width follows the skin's aspect 4:3.
// One row: the width is the cell's. Below the minimum client size both fall back to it.
INSTANTIATE_TEST_SUITE_P(
    Tile, TileTest,
    ::testing::Values(
        TileCase{"FourOn1440x900",
                 4,
                 QRect(0, 0, 1440, 900),
                 0,
                 2,
                 2,
                 false,
                 QSize(543, 450),
                 {{0, 0}, {543, 0}, {0, 450}, {543, 450}}},
        TileCase{"ThreeOn1920x1080LastRowAtLeft",
                 3,
                 QRect(100, 50, 1920, 1080),
                 0,
                 2,
                 2,
                 false,
                 QSize(663, 540),
                 {{100, 50}, {763, 50}, {100, 590}}},
        TileCase{"OneIsMaximised", 1, QRect(0, 0, 1440, 900), 0, 1, 1, true, QSize(1440, 1123), {{0, 0}}},
        TileCase{
            "TwoInOneRow", 2, QRect(0, 0, 1920, 1080), 10, 2, 1, false, QSize(960, 755), {{0, 0}, {960, 0}}},
        TileCase{"SixClampedToMinimum",
                 6,
                 QRect(0, 0, 800, 600),
                 0,
                 3,
                 2,
                 false,
                 QSize(410, 330),
                 {{0, 0}, {195, 0}, {390, 0}, {0, 270}, {195, 270}, {390, 270}}}),
    [](const ::testing::TestParamInfo<TileCase>& info) { return std::string(info.param.name); });

TEST(TileGrid, FollowsTheScreenAspect)
{
    // 1.6 > 1 adds a column, then 1.6 <= 2 adds a row.
    EXPECT_EQ(tileGrid(4, QRect(0, 0, 1440, 900)), std::make_pair(2, 2));
    // A single cell is already enough, so the grid does not grow, whatever the aspect.
    EXPECT_EQ(tileGrid(1, QRect(0, 0, 1440, 900)), std::make_pair(1, 1));
    // Aspect 0.625: 0.625 <= 1 adds a row, then 0.625 > 0.5 adds a column. That gives four cells
    // for three windows, and one stays empty.
    EXPECT_EQ(tileGrid(3, QRect(0, 0, 900, 1440)), std::make_pair(2, 2));
    // Aspect 0.21 stays below both 1 and 0.5, so two rows are added and no column.
    EXPECT_EQ(tileGrid(3, QRect(0, 0, 300, 1440)), std::make_pair(1, 3));
    // No windows still give one cell, so a caller can divide by the result.
    EXPECT_EQ(tileGrid(0, QRect(0, 0, 900, 1440)), std::make_pair(1, 1));
}

TEST(Cascade, ThirtyOnAShortScreenTakeTheDesignSizeAndPileUp)
{
    // Room for 30 steps would leave a negative height, 700 - 29 * 40, so the size falls to the
    // design size plus frame: 800 + 10 by 550 + 30. With 700 - 580 = 120 to spare, y takes the
    // four values 0, 40, 80 and 120 before it returns to the top, while x goes on by 40 per
    // window.
    const QRect screen(0, 0, 1024, 700);
    const CTablesArrangement plan =
        cascadeArrangement(30, screen, metrics(), QSize(800, 550), QSize(1000, 700));
    EXPECT_EQ(plan.size, QSize(810, 580));
    ASSERT_EQ(plan.places.size(), 30u);
    // y steps while the window still fits below, then starts again at the top.
    EXPECT_EQ(plan.places[0].topLeft(), QPoint(0, 0));
    EXPECT_EQ(plan.places[1].topLeft(), QPoint(40, 40));
    EXPECT_EQ(plan.places[3].topLeft(), QPoint(120, 120));
    EXPECT_EQ(plan.places[4].topLeft(), QPoint(160, 0));
    EXPECT_EQ(plan.places[23].topLeft(), QPoint(920, 120));
    // x + 40 passed the right edge minus 40: the rest stay on the last place.
    for (size_t i = 24; i < 30; ++i)
        EXPECT_EQ(plan.places[i].topLeft(), QPoint(960, 0)) << "window " << i;
}

TEST(Cascade, SizeBetweenDesignAndDefault)
{
    // The height on offer is the screen's less 40 for each further window, kept between design and
    // default. Three on 1080 have 1000, more than 730, hence the default. Six on 900 have 700:
    // less frame and menu that is 650, times 800 / 550 is 945, plus 10 gives 955.
    const CTableWindowMetrics m = metrics();
    // Plenty of room: the default size.
    EXPECT_EQ(cascadeArrangement(3, QRect(0, 0, 1920, 1080), m, QSize(800, 550), QSize(1000, 700)).size,
              QSize(1010, 730));
    // h = 900 - 5 * 40 = 700 lies between: the width follows the design aspect.
    EXPECT_EQ(cascadeArrangement(6, QRect(0, 0, 1440, 900), m, QSize(800, 550), QSize(1000, 700)).size,
              QSize(955, 700));
    // No windows is a valid request and gives an empty list rather than one place.
    EXPECT_TRUE(
        cascadeArrangement(0, QRect(0, 0, 1440, 900), m, QSize(800, 550), QSize(1000, 700)).places.empty());
}

TEST(Places, AWindowStandsOnAPlaceWithinOnePixel)
{
    // The tolerance applies to x, y, width and height separately. The second case is one pixel off
    // in all four and still stands; each failing case is two off in just one.
    const QRect place(100, 100, 800, 600);
    struct Case
    {
        QRect window;
        bool stands;
    };
    const Case cases[] = {
        {QRect(100, 100, 800, 600), true},  {QRect(101, 99, 801, 599), true},
        {QRect(102, 100, 800, 600), false}, {QRect(100, 98, 800, 600), false},
        {QRect(100, 100, 802, 600), false}, {QRect(100, 100, 800, 598), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(standsOnPlace(c.window, place), c.stands)
            << c.window.x() << "," << c.window.y() << " " << c.window.width() << "x" << c.window.height();
}

TEST(Places, FirstFreePlaceAndArrangementCheck)
{
    const std::vector<QRect> places = {QRect(0, 0, 500, 400), QRect(500, 0, 500, 400),
                                       QRect(0, 400, 500, 400)};
    EXPECT_EQ(firstFreePlace(places, {}), 0);
    // The window is one pixel away from the first place, yet the place counts as taken, by the
    // same tolerance as above.
    EXPECT_EQ(firstFreePlace(places, {QRect(1, 0, 500, 400)}), 1);
    EXPECT_EQ(firstFreePlace(places, {QRect(0, 0, 500, 400), QRect(0, 400, 500, 400)}), 1);
    // With each place taken the answer is -1, so a caller must test for it before using the result
    // as an index.
    EXPECT_EQ(firstFreePlace(places, places), -1);

    // The order of the windows does not matter and a place may stay empty: two windows on three
    // places pass. One window off its place is enough to fail the check.
    EXPECT_TRUE(windowsOnPlaces({QRect(500, 0, 500, 400), QRect(0, 0, 500, 400)}, places));
    EXPECT_FALSE(windowsOnPlaces({QRect(500, 0, 500, 400), QRect(30, 30, 500, 400)}, places));
}

TEST(Places, NextFreeCascadeRect)
{
    const QRect screen(0, 0, 1440, 900);
    // Steps are 40 in both directions. A corner counts as taken when an open window's corner is
    // within a pixel of it; size and overlap play no part in this walk.
    const QRect window(100, 100, 800, 600);
    struct Case
    {
        std::vector<QRect> open;
        QRect expected;
    };
    const Case cases[] = {
        {{}, window},
        {{QRect(500, 300, 800, 600)}, window},                            // overlapping, not over
        {{QRect(101, 99, 640, 480)}, QRect(140, 140, 800, 600)},          // its corner, any size
        {{window, QRect(140, 140, 800, 600)}, QRect(180, 180, 800, 600)}, // past two
        {{window, QRect(180, 180, 800, 600)}, QRect(140, 140, 800, 600)}, // the first gap
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextFreeCascadeRect(window, c.open, screen), c.expected) << c.open.size();
    // Past the screen's edge the walk goes on from its corner.
    const QRect low(600, 300, 800, 600);
    // The next step, 640, 340, would end at 340 + 600 = 940, below the screen's 900, so the walk
    // continues from 0, 0.
    EXPECT_EQ(nextFreeCascadeRect(low, {low}, screen), QRect(0, 0, 800, 600));
    EXPECT_EQ(nextFreeCascadeRect(low, {low, QRect(0, 0, 800, 600)}, screen), QRect(40, 40, 800, 600));
    // Every corner taken: the walk ends after one step per window.
    std::vector<QRect> all;
    // These corners include each one the walk can reach on a 400 x 400 screen, 0 to 360. Without a
    // limit on the steps the call would go round for ever, so returning at all is what is tested.
    for (int i = 0; i < 30; ++i)
        all.emplace_back(40 * i, 40 * i, 10, 10);
    EXPECT_NO_FATAL_FAILURE(nextFreeCascadeRect(QRect(0, 0, 10, 10), all, QRect(0, 0, 400, 400)));
}

TEST(Places, NextClearCascadeRectKeepsOffTheSeatedTablesActionButtons)
{
    const QRect wide(0, 0, 1920, 1200);
    const QRect first(0, 0, 800, 600);
    // The buttons span 400 to 790 across and 480 to 580 down. On the cascade's diagonal, 560, 560
    // still touches them and 600, 600 is the first place below, ending exactly at the bottom of
    // the 1200 screen.
    const QRect firstButtons(400, 480, 390, 100);
    const QRect second(600, 600, 800, 600);
    // These block 600, 600 as well. In the row scan at y = 0 the first step of 40 past 790 is x =
    // 800, which is the expected place.
    const QRect secondButtons(1000, 1080, 390, 100);
    struct Case
    {
        const char* what;
        QRect screen;
        std::vector<QRect> open;
        // Areas in screen coordinates, not matched by index to the open windows. On 1440x900 no
        // place can avoid the first one; x = 1440 - 800 = 640 leaves a strip of 150 covered, the
        // least possible.
        std::vector<QRect> guarded;
        QRect expected;
    };
    const Case cases[] = {
        {"not seated: the plain cascade", wide, {first}, {}, QRect(40, 40, 800, 600)},
        {"an empty area guards nothing", wide, {first}, {QRect()}, QRect(40, 40, 800, 600)},
        {"one seated: the first cascade place clear of its buttons",
         wide,
         {first},
         {firstButtons},
         QRect(600, 600, 800, 600)},
        {"two seated: no cascade place, the first clear place row by row",
         wide,
         {first, second},
         {firstButtons, secondButtons},
         QRect(800, 0, 800, 600)},
        {"screen edge: nowhere clear, flush with the right edge covering the least",
         QRect(0, 0, 1440, 900),
         {first},
         {firstButtons},
         QRect(640, 0, 800, 600)},
        {"larger than the screen: the plain cascade",
         QRect(0, 0, 700, 500),
         {first},
         {firstButtons},
         QRect(0, 0, 800, 600)},
    };
    for (const Case& c : cases)
    {
        const QRect place = nextClearCascadeRect(first, c.open, c.guarded, c.screen);
        EXPECT_EQ(place, c.expected) << c.what;
    }
    // Whatever is chosen lies on the screen and exactly over no open window.
    for (const Case& c : cases)
    {
        // Skips the cases where the promise below cannot hold or nothing is guarded: a window
        // wider than the screen can never lie within it.
        if (c.guarded.empty() || c.screen.width() < first.width())
            continue;
        const QRect place = nextClearCascadeRect(first, c.open, c.guarded, c.screen);
        EXPECT_TRUE(c.screen.contains(place)) << c.what;
        for (const QRect& open : c.open)
            EXPECT_NE(place.topLeft(), open.topLeft()) << c.what;
    }
}

TEST(FrameColors, ActiveNextInsistentAndOff)
{
    CFrameColors colors;
    colors.useColoredFrames = true;
    colors.active = 0xff0000;
    colors.next = 0x00ff00;
    colors.insistent = 0x0000ff;
    // Pairs of table id and attention value, in list order. The active table gets its own colour
    // even if listed, the first listed one that is not active gets the "next" colour, the other
    // listed ones get "insistent", and the rest 0.
    const CTableAttention attention = {{5, 1}, {7, 2}, {9, 1}};
    struct Case
    {
        uint32_t table;
        uint32_t active;
        uint32_t color;
    };
    const Case cases[] = {
        {5, 5, 0xff0000},
        {7, 5, 0x00ff00},
        {9, 5, 0x0000ff},
        {11, 5, 0},
        // No active table: the first listed is the next one.
        {5, 0, 0x00ff00},
        {7, 0, 0x0000ff},
        {11, 11, 0xff0000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tableFrameColor(c.table, c.active, attention, colors), c.color)
            << "table " << c.table << " active " << c.active;
    colors.useColoredFrames = false;
    EXPECT_EQ(tableFrameColor(5, 5, attention, colors), 0u);
    // The one waiting table is already active, so there is no next one; 0 stands for none.
    EXPECT_EQ(nextAttentionTable({{5, 1}}, 5), 0u);
}

TEST(FrameColors, AttentionListKeepsInsertionOrder)
{
    CTableAttention attention;
    updateTableAttention(attention, 7, 1);
    updateTableAttention(attention, 3, 2);
    // Table id 0 is ignored, and so is a value of 0 for a table that is not listed, as the next
    // call shows. Neither leaves an entry behind.
    updateTableAttention(attention, 0, 5);
    updateTableAttention(attention, 8, 0);
    EXPECT_EQ(attention, (CTableAttention{{7, 1}, {3, 2}}));
    // An update keeps the table's position. Moving it to the end would change which table is next.
    // Setting 0 further down removes the entry.
    updateTableAttention(attention, 7, 4);
    EXPECT_EQ(attention, (CTableAttention{{7, 4}, {3, 2}}));
    updateTableAttention(attention, 7, 0);
    EXPECT_EQ(attention, (CTableAttention{{3, 2}}));
}

TEST(LayoutKeys, PlayerFolderNameIndexAndField)
{
    // The table index is counted from 0, so "Table2" is the third place of the layout.
    EXPECT_STREQ(tablesLayoutTableKey(4821, "Evening", 2, "x").c_str(),
                 "PlayerSpecificOptions/4821/TablesLayouts/Evening/Table2/x");
    EXPECT_STREQ(tablesLayoutKey(4821, "CurrentLayout").c_str(),
                 "PlayerSpecificOptions/4821/TablesLayouts/CurrentLayout");
    // The player id is written as a signed number.
    EXPECT_STREQ(tablesLayoutKey(0xFFFFFFFFu, "A").c_str(), "PlayerSpecificOptions/-1/TablesLayouts/A");
}

TEST(DialogIds, TableReplayAndFastFold)
{
    // The entry 3 does not appear: an ordinary table has one id for all its entries, and a
    // fast-fold table one per entry. The replay id differs again, so a table and its replay can be
    // open side by side.
    EXPECT_STREQ(tableDialogId(false, 9, false, 3).c_str(), "9_e");
    EXPECT_STREQ(tableDialogId(true, 9, false, 3).c_str(), "9_e_3");
    EXPECT_STREQ(tableDialogId(false, 9, true, 0).c_str(), "9_fake_e");
    // Registry order is byte order: table 10 comes before table 9.
    EXPECT_LT(std::string(tableDialogId(false, 10, false, 0).c_str()),
              std::string(tableDialogId(false, 9, false, 0).c_str()));
}

} // namespace tablesgeometry_test
