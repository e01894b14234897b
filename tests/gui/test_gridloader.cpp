// Grids built from skin elements: columns, header, row colours, icons and row metrics.
#include "controlskin.h"

#include <memory>

using namespace Poker::gui;
using namespace Poker::scl;
using namespace guitest;
using lum::base::CStringUtf8;

namespace gridloadertest
{

// Two grids share this skin. /lobby/grid leaves many attributes out so that the defaults show, and
// /lobby/metrics sets the row and header values. The resize rule on the lobby serves elements
// without one of their own, while the column "name" carries its own with another letter. The icon
// "gone" names none.png, which the fixture does not make.
const char* const kSkin = R"(<skin>
<lobby>
  <resize x='K' y='K' w='K' h='K'/>
  <grid><pos x='0' y='0' w='300' h='200'/><font size='11' bold='true' color='#336699'/>
    <col/>
    <col id='name' width='120' align='right' title='Name' textColor='#102030' bold='false'>
      <resize x='D' y='D' w='D' h='D'/><bkgnd-img src='col.png'/></col>
    <col id='stakes' icons-align='center' head-align='left' align='center'><bkgnd-img src='col.png'/></col>
    <col id='a'><bkgnd-img w='4' h='4' color='#ff0000'/></col>
    <col id='b'><bkgnd-img w='4' h='4' color='#ff0000'/></col>
    <col id='c'><bkgnd-img w='4' h='4' color='#00ff00'/></col>
    <item/>
    <settings draw-focus='false'/>
    <header><section-separator enabled='TRUE'/></header>
  </grid>
  <metrics><header><section-separator/><face-img cols='1' rows='2'><img src='col.png'/></face-img></header>
    <item odd-background-color='#010203' row-selection-color='#111111'/>
    <icons space-between-icons='3'><icon id='hot' src='col.png' tooltip='no.such.text'/><icon id='gone' src='none.png'/></icons>
    <settings row-height='20' header-height='24' cell-text-padding='4'/></metrics>
</lobby>
</skin>)";

class GridLoader : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_skin.load(kSkin);
        m_skin.strip("col.png", 10, 10, 2);
        m_grid = std::make_unique<CGrid>(&m_skin.m_events);
    }
    void TearDown() override { m_grid->destroyWindow(); }
    // Each call loads into the same m_grid, so a test that loads twice sees the second element
    // applied to a grid that is already filled.
    void load(const char* path) { m_skin.m_loader->loadGrid(&m_skin.form(), 20, path, 0, *m_grid); }

    // m_grid is declared after m_skin and is therefore destroyed first, while the event object it
    // holds a pointer to still exists.
    CControlSkin m_skin;
    std::unique_ptr<CGrid> m_grid;
};

TEST_F(GridLoader, ColumnsTakeTheirDefaultsFromTheGridFont)
{
    load("/lobby/grid");
    const std::vector<CGridColumnInfo>& columns = m_grid->columns();
    ASSERT_EQ(columns.size(), 6u);
    EXPECT_EQ(columns[0].id, "n/a");
    EXPECT_EQ(columns[0].width, 50);
    EXPECT_EQ(columns[0].title, "");
    EXPECT_EQ(columns[0].align, 0);
    EXPECT_EQ(columns[0].iconsAlign, 0);
    EXPECT_EQ(columns[0].headAlign, 0);
    // The bytes run alpha, blue, green, red from high to low: the font's '#336699' becomes
    // 0xFF996633, with full alpha added.
    EXPECT_EQ(uint32_t(columns[0].textColor), 0xFF996633u);
    EXPECT_TRUE(columns[0].bold);

    EXPECT_EQ(columns[1].title, "Name");
    EXPECT_EQ(columns[1].width, 120);
    // The words map to numbers: center is 1 and right is 2, while left or a missing attribute
    // gives 0.
    EXPECT_EQ(columns[1].align, 2);
    EXPECT_EQ(columns[1].headAlign, 2); // follows "align"
    EXPECT_EQ(uint32_t(columns[1].textColor), 0xFF302010u);
    EXPECT_FALSE(columns[1].bold);
    EXPECT_EQ(columns[2].align, 1);
    EXPECT_EQ(columns[2].iconsAlign, 1);
    // The column is centred, but its own head-align='left' wins over align.
    EXPECT_EQ(columns[2].headAlign, 0);

    // Same file: one image; same solid colour: one image; another colour: its own.
    EXPECT_EQ(m_grid->columnBkgndImage(1), m_grid->columnBkgndImage(2));
    EXPECT_EQ(m_grid->columnBkgndImage(3), m_grid->columnBkgndImage(4));
    EXPECT_NE(m_grid->columnBkgndImage(4), m_grid->columnBkgndImage(5));
    ASSERT_TRUE(m_grid->columnBkgndImage(5));
    EXPECT_EQ(m_grid->columnBkgndImage(5)->size(), CSize(4, 4));
    EXPECT_EQ(m_grid->columnBkgndImage(0), nullptr);
}

TEST_F(GridLoader, BareItemSettingsAndSeparator)
{
    // The colour is set first so that a load that left the field alone would be noticed: the bare
    // item element has to bring it to 0.
    m_grid->setRowSelectionColor(CColor(0xFF00FF00u));
    load("/lobby/grid");
    EXPECT_EQ(uint32_t(m_grid->m_rowSelectionColor), 0u);
    EXPECT_EQ(uint32_t(m_grid->m_rowSelectionTextColor), 0u);
    EXPECT_EQ(uint32_t(m_grid->m_rowBorderLineColor), 0u);
    EXPECT_FALSE(m_grid->m_hasOddRowColor);
    EXPECT_FALSE(m_grid->m_hasEvenRowColor);
    // The settings element is present but holds only draw-focus, so the heights come out as 0 and
    // the paddings as 5.
    EXPECT_EQ(m_grid->designRowHeight(), 0);
    EXPECT_EQ(m_grid->designHeaderHeight(), 0);
    EXPECT_EQ(m_grid->cellTextPadding(), 5);
    EXPECT_EQ(m_grid->headerTextPadding(), 5);
    EXPECT_FALSE(m_grid->m_drawFocus);
    EXPECT_FALSE(m_grid->m_sectionSeparator); // "TRUE" is not "true"

    load("/lobby/metrics");
    // A section-separator without the enabled attribute switches the line on; the load before had
    // left it off.
    EXPECT_TRUE(m_grid->m_sectionSeparator);
    EXPECT_TRUE(m_grid->m_hasOddRowColor);
    EXPECT_EQ(uint32_t(m_grid->m_oddRowColor), 0xFF030201u);
    EXPECT_EQ(uint32_t(m_grid->m_rowSelectionColor), 0xFF111111u);
    EXPECT_EQ(m_grid->m_headerFaceImages.rows(), 2);
    EXPECT_EQ(m_grid->spaceBetweenIcons(), 3);
    ASSERT_EQ(m_grid->icons().size(), 1u); // an icon whose image does not load is left out
    EXPECT_EQ(m_grid->icons()[0].id, "hot");
    EXPECT_EQ(m_grid->icons()[0].toolTip, "no.such.text");
    EXPECT_EQ(m_grid->designRowHeight(), 20);
    EXPECT_EQ(m_grid->designHeaderHeight(), 24);
    EXPECT_EQ(m_grid->cellTextPadding(), 4);
    EXPECT_EQ(m_grid->headerTextPadding(), 5);
}

TEST_F(GridLoader, ScaledLoadScalesWidthsAndMetricsByTheFoundRules)
{
    // Equal sizes scale nothing.
    m_skin.m_loader->setScaling(CSize(400, 300), CSize(400, 300));
    load("/lobby/grid");
    EXPECT_EQ(m_grid->columns()[0].width, 50);
    // A new grid replaces the used one, so the columns checked next come from the scaled load
    // alone. The window is destroyed first, as in TearDown.
    m_grid->destroyWindow();
    m_grid = std::make_unique<CGrid>(&m_skin.m_events);

    // Width grows by 800 / 400 = 2 and height by 450 / 300 = 1.5. The K rule multiplies, 50 * 2 =
    // 100, and the D rule adds the difference, 120 + (800 - 400) = 520.
    m_skin.m_loader->setScaling(CSize(400, 300), CSize(800, 450));
    load("/lobby/grid");
    EXPECT_EQ(m_grid->columns()[0].width, 100); // the lobby's "K" rule
    EXPECT_EQ(m_grid->columns()[1].width, 520); // its own "D": + 400
    load("/lobby/metrics");
    EXPECT_EQ(m_grid->designRowHeight(), 30);
    EXPECT_EQ(m_grid->designHeaderHeight(), 36);
    // The cell padding follows the height factor: 4 * 1.5 = 6, where the width factor would give
    // 8.
    EXPECT_EQ(m_grid->cellTextPadding(), 6);
}

} // namespace gridloadertest
