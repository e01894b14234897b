// Touched lists built from skin elements: background and theme, cell descriptions and the
// header cell.
#include "controlskin.h"

#include "lum/xml/exmlexception.h"
#include "scl/ui/itouchedlistview.h"

#include <QImage>

#include <memory>

using namespace Poker::gui;
using namespace Poker::scl;
using namespace guitest;
using lum::base::CStringUtf8;

namespace touchedlistloadertest
{

// One skin with three subtrees, each loaded by its own test: a full list, a list with a theme
// picture, and a cell that lacks its "bg" element.
const char* const kSkin = R"(<skin>
<lst><pos x='0' y='0' w='200' h='300'/><font size='10'/>
  <img src='own.png'/><imgm cols='1' rows='2'><img src='m.png'/></imgm>
  <cell><pos w='200' h='40'/><bg><normal color='#102030'/></bg>
    <left><text capitalize='true'><pos x='5' y='5'/><font size='14'/></text><sub-text><pos x='5' y='22'/></sub-text></left>
  </cell>
  <cell id='wide'><pos w='200' h='50'/><bg><imgm cols='1' rows='2'><img src='m.png'/></imgm></bg>
    <left><img><pos x='2' y='3'/></img><text><pos x='30' y='3'/></text></left></cell>
  <cell id='wide'><sel-text color='#ffffff'/><bg/><left/></cell>
  <cell id='narrow'><pos w='100' h='20'/><bg/><left/></cell>
  <header-cell><pos h='30'/><bg><img src='hdr.png'/></bg><text><pos x='4' y='4'/></text></header-cell>
</lst>
<themed><img src='small.png'/><bg-theme><img src='felt.png'/></bg-theme></themed>
<nobg><cell id='x'><left/></cell></nobg>
</skin>)";

// Supplies four rows. Row numbers start at 0, so row 0 shows "Table 1" and row 3 shows "Table 4".
class CListEvents : public ITouchedListViewEvents
{
public:
    int listViewRowCount(ITouchedListView*) override { return 4; }
    void listViewCellData(ITouchedListView*, int row, int, bool, CTouchedListViewCellData& data) override
    {
        data.leftText = CStringUtf8("Table ") + CStringUtf8(std::to_string(row + 1));
    }
    void listViewCellClicked(ITouchedListView*, int, int, const CPoint&) override {}
};

class TouchedListLoader : public ::testing::Test
{
protected:
    // The pictures and the theme source are prepared here, before a test calls load(), because the
    // skin refers to the files by name.
    void SetUp() override
    {
        m_skin.load(kSkin);
        m_skin.strip("own.png", 200, 300, 1);
        m_skin.strip("m.png", 200, 25, 2);
        m_skin.strip("hdr.png", 180, 28, 1);
        m_skin.m_tree.writePng("skin/small.png", 10, 10, Qt::green);
        m_skin.m_tree.writePng("skin/client_backgrounds/ocean/felt.png", 60, 40, Qt::red);
        const CStringUtf8 theme = m_skin.m_tree.skin("client_background", "ocean");
        // The lambda captures the folder by value: it is called during load(), when the local
        // variable of SetUp() no longer exists.
        m_skin.m_loader->setThemeSource(
            [theme](CStringUtf8& themes, CStringUtf8& folder)
            {
                themes = "client_backgrounds";
                folder = theme;
                return true;
            });
        m_list.reset(ITouchedListView::createInstance(0, &m_events, true));
    }
    // Runs before the fixture's members are destroyed, and also after a load that threw, when the
    // list has no window.
    void TearDown() override { WIN(m_list.get())->destroyWindow(); }
    void load(const char* path)
    {
        m_skin.m_loader->loadTouchedListView(&m_skin.form(), 30, path, 0, *m_list);
    }

    // Members are destroyed in reverse order, so the list goes before the event handler and the
    // skin it was set up with.
    CControlSkin m_skin;
    CListEvents m_events;
    std::unique_ptr<ITouchedListView> m_list;
};

TEST_F(TouchedListLoader, CellsFillTheirDescriptions)
{
    load("/lst");
    EXPECT_EQ(m_list->images().rows(), 1); // "img" beats "imgm"
    EXPECT_EQ(m_list->images().cellHeight(), 300);
    const CTouchedListViewCellDesc& first = m_list->defaultCellDesc();
    // 14 comes from the unnamed cell; the text of "wide" names no font, so the earlier one stays.
    EXPECT_EQ(first.leftText.font.size(), 14.0);
    EXPECT_EQ(WIN(m_list.get())->font().size(), 14.0); // the default cell's font became the list's

    // The first id takes over the unnamed default; the next one is added.
    ASSERT_EQ(m_list->cellDescCount(), 2u);
    EXPECT_EQ(first.name, "wide");
    // "narrow" has an empty "bg", so no picture overrides the 100 x 20 of its "pos".
    EXPECT_EQ(m_list->cellDesc("narrow").size, CSize(100, 20));
    // The colour is stored with red in the lowest byte: #102030 becomes FF (opaque), 30, 20, 10.
    // It was set by the unnamed cell and survives both "wide" cells.
    EXPECT_EQ(uint32_t(first.normalColor), 0xFF302010u);
    EXPECT_FALSE(first.capitalizeLeftText);         // read again from the "wide" text
    EXPECT_EQ(first.leftSubText.font.size(), 14.0); // the text's font
    EXPECT_EQ(first.leftSubText.position.topLeft(), CPoint(5, 22));
    EXPECT_EQ(first.size, CSize(200, 25)); // the background cell wins over "pos"
    EXPECT_EQ(first.background.rows(), 2);
    EXPECT_EQ(uint32_t(first.selectedTextColor), 0xFFFFFFFFu);   // the second "wide" updated it
    EXPECT_EQ(first.leftImage.position.topLeft(), CPoint(2, 3)); // kept: the second has no "img"
    EXPECT_EQ(first.leftText.position.topLeft(), CPoint(30, 3));

    const CTouchedListViewHeaderDesc& header = m_list->header();
    EXPECT_EQ(header.size, CSize(180, 28)); // the image's size wins over "pos"
    // The header's "bg" has a picture but no colour; the value matches the default cell's.
    EXPECT_EQ(uint32_t(header.backgroundColor), 0xFF302010u);
    EXPECT_EQ(header.textPosition.topLeft(), CPoint(4, 4));
    EXPECT_EQ(header.font.size(), 14.0);
}

TEST_F(TouchedListLoader, ThemePictureLiesUnderTheListsOwn)
{
    load("/themed");
    // The width is that of the 60 x 40 theme picture, not of the 10 x 10 one laid over it.
    ASSERT_EQ(m_list->images().cellWidth(), 60);
    const QImage pixels = m_list->images().cell(0, 0).qPixmap().toImage();
    // (5, 5) lies inside the small green picture, while (30, 30) lies outside it and shows the red
    // theme picture.
    EXPECT_EQ(QColor(pixels.pixel(5, 5)), QColor(Qt::green));
    EXPECT_EQ(QColor(pixels.pixel(30, 30)), QColor(Qt::red));
}

// A missing "bg" is an error, whereas the empty one in "/lst" is accepted. The exception comes
// before the list has a window.
TEST_F(TouchedListLoader, CellWithoutBackgroundFails)
{
    EXPECT_THROW(load("/nobg"), lum::base::xml::EElementNotFound);
    EXPECT_FALSE(WIN(m_list.get())->isWindow());
}

} // namespace touchedlistloadertest
