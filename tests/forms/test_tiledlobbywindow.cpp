// The tiled lobby window: its skin (pictures, colours, labels, lists and their orientation), the
// list switching and sorting, the tiles with their styles, taps, and the buttons and child panels.

#include "editedskin.h"
#include "tiledwindowfixture.h"
#include "tournamentlobbyfixture.h"

#include "cdm/cnotification.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/wallet/cwalletpanel.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/datetime.h"
#include "lum/base/eexception.h"
#include "records/room/cchatmessageinfo.h"
#include "records/tournament/cgrantticketinfo.h"
#include "scl/base/scltimer.h"
#include "utils/pokerformatter.h"

#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

using namespace tiledtest;
using Poker::scl::CColor;
using Poker::scl::WIN;

namespace
{

template <class T> bool controlExists(T& control)
{
    return WIN(&control)->isWindow();
}

// Adds the hidden state to controlExists(). A control that has no window counts as not shown, and
// isHidden() is asked only if there is a window.
template <class T> bool controlShown(T& control)
{
    return WIN(&control)->isWindow() && !WIN(&control)->isHidden();
}

// A style's JSON text: background, text colour and label.
std::string style(const char* background, const char* label = "HOT", const char* text = "")
{
    // The label is written even when empty, whereas the text colour is left out unless given. For
    // example, style("#FF50565C", "") gives a background colour and an empty label, which the tile
    // tests use for a style that changes nothing.
    std::string s = std::string("{\"background-color\":\"") + background + "\",\"label\":\"" + label + "\"";
    if (*text)
        s += std::string(",\"text-color\":\"") + text + "\"";
    return s + "}";
}

} // namespace

// --- construction and skin

TEST_F(TiledWindow, AFreshWindowHasNoControlsAndDefaultColours)
{
    // make() gives a window whose start has not run, unlike open(). The test thus sees the members
    // as constructed, before a skin has set them.
    CTiledWindow& w = make();
    for (Poker::scl::CWidgetTouchedListView* list :
         {&w.gameTablesList(), &w.chineseTablesList(), &w.chineseOFTablesList(), &w.allTablesList(),
          &w.privateTablesList(), &w.tournamentsList(), &w.sitAndGoList(), &w.spinAndGoList(),
          &w.myTournamentsList()})
        EXPECT_FALSE(controlExists(*list));
    for (Poker::scl::CWidgetButton* button : {&w.offersButton(), &w.walletButton(), &w.accountButton()})
        EXPECT_FALSE(controlExists(*button));
    // The tinted pictures are made on demand, when a tile is asked for, so the four caches start
    // empty.
    EXPECT_TRUE(w.tableLabelCache().empty() && w.tournamentLabelCache().empty() &&
                w.tableBackgroundCache().empty() && w.tournamentBackgroundCache().empty());
    EXPECT_EQ(w.noResultsPanel(), nullptr);
    EXPECT_EQ(w.walletPanel(), nullptr);
    EXPECT_EQ(w.accountPanel(), nullptr);
    EXPECT_EQ(w.tournamentLobbyPanel(), nullptr);
    EXPECT_EQ(uint32_t(w.tablesItemBaseColor()), 0x000000FFu);
    EXPECT_EQ(uint32_t(w.tournamentsItemBaseColor()), 0x000000FFu);
    // This value means that no activated colour is set.
    // WithoutAnActivatedColourNoTileIsHighlighted shows that a skin without the element leaves it
    // in place.
    EXPECT_EQ(uint32_t(w.activatedItemColor()), 0x00FFFFFFu);
    EXPECT_EQ(uint32_t(w.tableLabel().baseColor), 0xFF0000FFu);
    EXPECT_EQ(uint32_t(w.tournamentLabel().baseColor), 0xFF0000FFu);
}

TEST_F(TiledWindow, TheSkinLoadsPicturesColoursListsAndButtons)
{
    CTiledWindow& w = open();
    ASSERT_TRUE(w.isWindow());
    EXPECT_EQ(m_boxes.count(), 0);
    // The rows stand for the table sizes from 2 to 10 seats, which makes nine.
    // TheSeatPictureFollowsTheSeatCount shows the mapping.
    EXPECT_EQ(w.tableThumbs().rows(), 9);
    EXPECT_FALSE(w.tournamentThumb().isEmpty());
    EXPECT_EQ(uint32_t(w.tablesItemBaseColor()), uint32_t(CColor(0x50, 0x56, 0x5C)));
    // The test skin gives a base colour for the tables, and the tournaments take the same one. The
    // skin edit further down shows how a tournaments element sets its own.
    EXPECT_EQ(uint32_t(w.tournamentsItemBaseColor()), uint32_t(CColor(0x50, 0x56, 0x5C)));
    EXPECT_EQ(uint32_t(w.activatedItemColor()), uint32_t(CColor(0xE0, 0xB0, 0x40)));
    // No tournament label of its own: the table's.
    EXPECT_FALSE(w.tableLabel().image.isEmpty());
    EXPECT_EQ(w.tournamentLabel().image.size(), w.tableLabel().image.size());
    for (Poker::scl::CWidgetTouchedListView* list :
         {&w.gameTablesList(), &w.chineseTablesList(), &w.chineseOFTablesList(), &w.allTablesList(),
          &w.tournamentsList(), &w.sitAndGoList()})
        EXPECT_TRUE(controlExists(*list));
    // The test skin has no nodes for these three, so they stay without windows even though the
    // members exist. Code that walks the lists has to allow for that.
    for (Poker::scl::CWidgetTouchedListView* list :
         {&w.privateTablesList(), &w.spinAndGoList(), &w.myTournamentsList()})
        EXPECT_FALSE(controlExists(*list));
    EXPECT_TRUE(controlExists(w.offersButton()) && controlExists(w.walletButton()) &&
                controlExists(w.accountButton()));
    EXPECT_EQ(std::string(w.offersButton().text().c_str()), "Offers");
}

TEST_F(TiledWindow, AThumbMatrixOfOtherThanNineRowsFailsTheLoad)
{
    // One row too few and one too many, so both sides of the required nine are tried.
    for (const char* rows : {"8", "10"})
    {
        // The edit replaces this exact text of the layout, so the first string has to match the
        // skin file to the letter, quotes included.
        const CEditedSkin skin(
            SkinEdits{{"<table-thumb cols=\"1\" rows=\"9\"><img src=\"tiled-table-thumbs.png\"/>",
                       std::string("<table-thumb cols=\"1\" rows=\"") + rows +
                           "\"><img src=\"tiled-table-thumbs.png\"/>"}});
        // The start is called on a window from make(), because here it is expected to fail.
        CTiledWindow& w = make();
        w.createTopLevelForm(nullptr);
        // The start's error box shows the message; the window closes.
        EXPECT_FALSE(w.isWindow()) << rows;
        EXPECT_EQ(m_boxes.count(), 1) << rows;
        // The box is cleared and the window dropped, so that the second row count begins from the
        // same state and its box count is again one.
        m_boxes.clear();
        m_window.reset();
    }
    // Thrown by the skin load itself with the message.
    CTiledWindow& w = open();
    const CEditedSkin skin(
        SkinEdits{{"<table-thumb cols=\"1\" rows=\"9\"><img src=\"tiled-table-thumbs.png\"/>",
                   "<table-thumb cols=\"1\" rows=\"8\"><img src=\"tiled-table-thumbs.png\"/>"}});
    try
    {
        w.LoadSkin();
        // Reached only when LoadSkin() returns normally, which would otherwise let the test pass
        // unnoticed.
        ADD_FAILURE() << "no throw";
    }
    catch (const lum::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "Tables List: incorrect size of table icons matrix!");
    }
}

TEST_F(TiledWindow, ASkinWithoutThumbsKeepsTheOldOnes)
{
    CTiledWindow& w = open();
    ASSERT_EQ(w.tableThumbs().rows(), 9);
    // The edit comes after the first load, so the window already holds nine rows when it reloads a
    // skin without the element. The missing element leaves the matrix alone instead of emptying it
    // or failing the size check.
    const CEditedSkin skin(SkinEdits{
        {"<table-thumb cols=\"1\" rows=\"9\"><img src=\"tiled-table-thumbs.png\"/></table-thumb>", ""}});
    w.ReloadSkin(false);
    EXPECT_EQ(w.tableThumbs().rows(), 9);
}

TEST_F(TiledWindow, ATablesColourAloneColoursBothKindsOfTiles)
{
    // With both elements in the skin each kind of tile takes its own colour: the tables green, the
    // tournaments blue.
    const CEditedSkin skin(SkinEdits{
        {"<tables-list-item base-color=\"#50565C\"/>",
         "<tables-list-item base-color=\"#00FF00\"/><tournaments-list-item base-color=\"#0000FF\"/>"}});
    CTiledWindow& w = open();
    EXPECT_EQ(uint32_t(w.tablesItemBaseColor()), uint32_t(CColor(0, 255, 0)));
    EXPECT_EQ(uint32_t(w.tournamentsItemBaseColor()), uint32_t(CColor(0, 0, 255)));
}

TEST_F(TiledWindow, ListsScrollSidewaysWhenLowerThanACellAndAQuarter)
{
    const std::string head = "<game-tables-list>\n      <pos x=\"16\" y=\"288\" w=\"680\" h=\"420\"/>";
    const auto edited = [](const char* listSize, const char*)
    { return std::string("<game-tables-list>\n      <pos x=\"16\" y=\"288\" ") + listSize + "/>"; };
    // Cells 100 high: a list lower than 125 (and than wide) scrolls sideways.
    struct
    {
        const char* list;
        const char* cell;
        int horizontal;
    } cases[] = {{"w=\"400\" h=\"124\"", "100", 1},
                 {"w=\"400\" h=\"125\"", "100", 0},
                 {"w=\"100\" h=\"124\"", "100", 0}};
    // The cases stand right at the limit. With cells 100 high the limit is 125: a height of 124 is
    // below it and scrolls sideways, 125 is not. In the last case 124 is low enough, but the list
    // is only 100 wide and so not lower than wide; it stays vertical.
    for (const auto& c : cases)
    {
        const CEditedSkin skin(SkinEdits{{head, edited(c.list, c.cell)}});
        CTiledWindow& w = open();
        EXPECT_EQ(w.gameTablesList().horizontal(), c.horizontal)
            << c.list << " " << c.cell << " " << WIN(&w.gameTablesList())->windowRect().height << " "
            << w.gameTablesList().defaultCellDesc().size.height;
        // The other lists keep their own size: vertical.
        EXPECT_EQ(w.allTablesList().horizontal(), 0);
        // The window is closed and dropped while its edited skin is still in place, and the next
        // case opens a new one.
        w.closeForm(0);
        m_window.reset();
    }
}

TEST_F(TiledWindow, ASkinWithoutTheChineseListHasNoChineseTab)
{
    // The tabs are made for lists that the skin has. A tab left behind for the missing list would
    // lead to a view with nothing to show.
    const CEditedSkin skin(CEditedLayout::without("game-tables-chinese-list"));
    CTiledWindow& w = open();
    EXPECT_FALSE(controlExists(w.chineseTablesList()));
    for (const auto* tab : w.gameTypeTabButtons())
        EXPECT_FALSE(tab->listView.isChineseTables()) << tab->textId.c_str();
}

// --- switching and sorting

TEST_F(TiledWindow, SwitchingShowsAndEnablesTheViewsList)
{
    CTiledWindow& w = open();
    w.selectView(1, 'N');
    EXPECT_TRUE(controlShown(w.chineseTablesList()) && w.chineseTablesList().isEnabled());
    // The table lists share one place in the window, so the view's own list being shown must mean
    // that the other three are not.
    for (Poker::scl::CWidgetTouchedListView* list :
         {&w.gameTablesList(), &w.chineseOFTablesList(), &w.allTablesList()})
        EXPECT_FALSE(controlShown(*list));
    EXPECT_FALSE(w.tournamentsList().isEnabled());
    EXPECT_TRUE(controlShown(w.tablesFilterPanel()));

    // Sit-and-go: its list enabled, the others disabled; the selection itself shows and hides no
    // list (the tab's layout group does).
    w.selectView(6, 0);
    EXPECT_TRUE(w.sitAndGoList().isEnabled());
    EXPECT_FALSE(w.tournamentsList().isEnabled());
    EXPECT_FALSE(w.chineseTablesList().isEnabled());
    // The list is shown by hand, against the current view, and the selection is applied again. If
    // the selection touched the visibility, it would hide this list; the remembered state of the
    // sit-and-go list checks the other direction.
    WIN(&w.chineseTablesList())->showWindow(true);
    const bool sitAndGoShown = controlShown(w.sitAndGoList());
    w.applyGameTypeSelection();
    EXPECT_TRUE(controlShown(w.chineseTablesList()));
    EXPECT_EQ(controlShown(w.sitAndGoList()), sitAndGoShown);

    // Private tables: no list of their own, the search panel instead of the filter panel.
    w.selectView(3, 0);
    ASSERT_TRUE(w.isPrivateTablesView()) << w.currentListView().listKind;
    for (Poker::scl::CWidgetTouchedListView* list :
         {&w.gameTablesList(), &w.chineseTablesList(), &w.chineseOFTablesList(), &w.allTablesList()})
        EXPECT_FALSE(controlShown(*list));
    // The current list is the private one although it has no window in this skin. Code that uses
    // currentList() therefore cannot take a non-null result as a sign of a visible control.
    EXPECT_EQ(w.currentList(), &w.privateTablesList());
    EXPECT_FALSE(controlShown(w.tablesFilterPanel()));
    EXPECT_TRUE(controlShown(w.tableSearchFilterPanel()));

    // My tournaments: no filter panel, no list enabled.
    w.selectView(8, 0);
    // This view has neither a filter panel nor an enabled list, so the earlier states must be
    // switched off. The step to view 5 afterwards shows that the panel comes back.
    EXPECT_FALSE(controlShown(w.tournamentsFilterPanel()));
    EXPECT_FALSE(w.tournamentsList().isEnabled() || w.sitAndGoList().isEnabled());
    w.selectView(5, 0);
    EXPECT_TRUE(controlShown(w.tournamentsFilterPanel()));
}

TEST_F(TiledWindow, TablesSortByPlayersDescendingTournamentsByStartAscending)
{
    CTiledWindow& w = open();
    w.setView(1, 'H');
    w.showTables({table(1, "A", 6, 2), table(2, "B", 6, 5), table(3, "C", 6, 3)});
    // Without an entry in m_vOrder no sorting is chosen, and sortNow() takes the view's own
    // default. For tables this is the number of players, highest first: 5, 3 and 2 players give
    // the ids 2, 3, 1.
    w.tables().m_vOrder.clear();
    w.sortNow();
    std::vector<uint32_t> ids;
    for (const auto& t : w.tables().m_vInfo)
        ids.push_back(t.m_tableId);
    // The filter after the sort works on the new order; here every record passes.
    EXPECT_EQ(ids, (std::vector<uint32_t>{2, 3, 1}));

    w.setView(5, 0);
    w.showTournaments({tournament(1, "Late", "2030-01-03 10:00:00"),
                       tournament(2, "Early", "2030-01-01 10:00:00"),
                       tournament(3, "Middle", "2030-01-02 10:00:00")});
    // The same for tournaments, whose default is the start time, earliest first: the 1st, 2nd and
    // 3rd of January give the ids 2, 3, 1. The records are passed in another order, so an unsorted
    // list would fail.
    w.tournaments().m_vOrder.clear();
    w.sortNow();
    ids.clear();
    for (const auto& t : w.tournaments().m_vInfo)
        ids.push_back(t.m_id);
    EXPECT_EQ(ids, (std::vector<uint32_t>{2, 3, 1}));
}

// --- tiles

TEST_F(TiledWindow, TheSeatPictureFollowsTheSeatCount)
{
    CTiledWindow& w = open();
    w.setView(1, 'H');
    // The sizes 10 and 2 are the ends of the range with a picture, while 1 and 12 lie outside it.
    w.showTables(
        {table(1, "Ten", 10, 3), table(2, "Two", 2, 1), table(3, "One", 1, 0), table(4, "Twelve", 12, 0)});
    const Poker::scl::CImageMatrix& thumbs = w.tableThumbs();
    struct
    {
        // The row in the picture matrix is the seat count less two: 10 seats take row 8, 2 seats
        // row 0. A row of -1 marks a size without a picture, whose tile stays without one instead
        // of reading past the matrix.
        int position;
        int row;
    } cases[] = {{0, 8}, {1, 0}, {2, -1}, {3, -1}};
    for (const auto& c : cases)
    {
        const auto cell = w.cell(w.gameTablesList(), 0, c.position);
        if (c.row < 0)
            EXPECT_TRUE(cell.leftImage.isEmpty()) << c.position;
        else
            EXPECT_EQ(cell.leftImage.qPixmap().toImage(), thumbs.cell(0, c.row).qPixmap().toImage())
                << c.position;
    }
    const auto ten = w.cell(w.gameTablesList(), 0, 0);
    EXPECT_EQ(std::string(ten.leftText.c_str()), "Ten");
    // The players seated come first, then the seats of the table.
    EXPECT_EQ(std::string(ten.rightText.c_str()), "3/10 players");
}

TEST_F(TiledWindow, AnOpenTableIsActivatedOutsideMyTournaments)
{
    CTiledWindow& w = open();
    w.setView(1, 'H');
    w.showTables({table(7, "Open", 6, 2)});
    // The manager now counts table 7 as open. The tile asks for this when it is drawn, so no new
    // list has to be passed.
    m_manager.openWindows.insert({7, 0});
    const auto cell = w.cell(w.gameTablesList(), 0, 0);
    EXPECT_EQ(uint32_t(cell.leftTextColor), uint32_t(w.activatedItemColor()));
    // The background matrix has the activated look in column 1, with the selected variant in row
    // 1. Both columns must be there before the cells below are compared.
    const auto& bg = w.gameTablesList().defaultCellDesc().background;
    ASSERT_EQ(bg.cols(), 2);
    EXPECT_EQ(cell.backgroundImage.qPixmap().toImage(), bg.cell(1, 0).qPixmap().toImage());
    // Selected: the selected row of the activated column.
    const auto selected = w.cell(w.gameTablesList(), 0, 0, true);
    EXPECT_EQ(selected.backgroundImage.qPixmap().toImage(), bg.cell(1, 1).qPixmap().toImage());
    // The same open table gets no activated background in this view, so the highlight depends on
    // the view as well as on the window.
    w.setView(8, 0);
    EXPECT_TRUE(w.cell(w.gameTablesList(), 0, 0).backgroundImage.isEmpty());
}

TEST_F(TiledWindow, WithoutAnActivatedColourNoTileIsHighlighted)
{
    // The element is taken out of the skin before the window opens, so the colour keeps its
    // starting value. The open table then looks like the others, since there is no colour to
    // highlight it with.
    const CEditedSkin skin(SkinEdits{{"<activated-list-item color=\"#E0B040\"/>", ""}});
    CTiledWindow& w = open();
    EXPECT_EQ(uint32_t(w.activatedItemColor()), 0x00FFFFFFu);
    w.setView(1, 'H');
    w.showTables({table(7, "Open", 6, 2)});
    m_manager.openWindows.insert({7, 0});
    EXPECT_TRUE(w.cell(w.gameTablesList(), 0, 0).backgroundImage.isEmpty());
}

TEST_F(TiledWindow, ARegisteredTournamentIsActivatedUntilLogout)
{
    CTiledWindow& w = open();
    w.setView(5, 0);
    auto t = tournament(4, "Mine", "2030-01-01 10:00:00");
    t.m_playerRegistered = true;
    w.showTournaments({t});
    // The record keeps its registered mark in both checks, and just the login state changes. The
    // tile must therefore ask for the login too, or the marks of the last player would stay after
    // a logout.
    m_model.loggedIn = true;
    EXPECT_FALSE(w.cell(w.tournamentsList(), 0, 0).backgroundImage.isEmpty());
    m_model.loggedIn = false;
    EXPECT_TRUE(w.cell(w.tournamentsList(), 0, 0).backgroundImage.isEmpty());
    // A tournament whose lobby is open has its name in the activated colour.
    m_manager.openDialogs.insert("4");
    EXPECT_EQ(uint32_t(w.cell(w.tournamentsList(), 0, 0).leftTextColor), uint32_t(w.activatedItemColor()));
}

TEST_F(TiledWindow, StylesTintOnceAndLabelTheTile)
{
    CTiledWindow& w = open();
    w.setView(1, 'H');
    // Two tables share the background and label, and the second has no text colour. The third has
    // the skin's base colour and an empty label, and the fourth has no style at all.
    w.showTables({table(1, "Gold", 6, 2, style("#FFC0A020", "VIP", "#FF000000").c_str()),
                  table(2, "Gold2", 6, 2, style("#FFC0A020", "VIP").c_str()),
                  table(3, "Base", 6, 2, style("#FF50565C", "").c_str()), table(4, "Plain", 6, 2)});
    const auto gold = w.cell(w.gameTablesList(), 0, 0);
    EXPECT_FALSE(gold.backgroundImage.isEmpty());
    EXPECT_FALSE(gold.rightImage.isEmpty());
    EXPECT_EQ(uint32_t(gold.leftTextColor), uint32_t(CColor::fromHexString("#FF000000")));
    // One drawn tile makes one background and one label picture.
    EXPECT_EQ(w.tableBackgroundCache().size(), 1u);
    EXPECT_EQ(w.tableLabelCache().size(), 1u);
    // The same colour, column and row: the cached pictures.
    w.cell(w.gameTablesList(), 0, 1);
    EXPECT_EQ(w.tableBackgroundCache().size(), 1u);
    EXPECT_EQ(w.tableLabelCache().size(), 1u);
    // The base colour tints nothing; no label text, no label; no style, the skin's look.
    const auto base = w.cell(w.gameTablesList(), 0, 2);
    EXPECT_TRUE(base.backgroundImage.isEmpty());
    EXPECT_TRUE(base.rightImage.isEmpty());
    EXPECT_EQ(w.tableBackgroundCache().size(), 1u);
    const auto plain = w.cell(w.gameTablesList(), 0, 3);
    EXPECT_TRUE(plain.backgroundImage.isEmpty() && plain.rightImage.isEmpty());
}

TEST_F(TiledWindow, TheTintCachesHoldAtMost256Pictures)
{
    CTiledWindow& w = open();
    w.setView(1, 'H');
    std::vector<Poker::CTableInfo> tables;
    // 300 tables with 300 different colours, more than the 256 that a cache may hold. Equal
    // colours would share an entry and not reach the limit.
    for (uint32_t i = 0; i < 300; ++i)
    {
        char colour[16];
        // The numbers run from 0x100000 to 0x10012B, so they have six digits throughout. With
        // "#FF" in front and the closing zero the text needs 10 of the 16 characters.
        std::snprintf(colour, sizeof colour, "#FF%06X", 0x100000 + i);
        tables.push_back(table(i + 1, "T", 6, 1, style(colour).c_str()));
    }
    w.showTables(tables);
    for (int i = 0; i < 300; ++i)
        w.cell(w.gameTablesList(), i / 3, i % 3);
    // Checks the upper bound alone. Which pictures are dropped, and how many at a time, is left
    // open.
    EXPECT_LE(w.tableBackgroundCache().size(), CTiledWindow::kTintCacheLimit);
    EXPECT_LE(w.tableLabelCache().size(), CTiledWindow::kTintCacheLimit);
}

TEST_F(TiledWindow, BuyInTypesInTheirOrder)
{
    CTiledWindow& w = open();
    using T = Poker::CTournamentInfo;
    // Builds a tournament with the three values that the buy-in type depends on: the flags, the
    // timed duration and the bounty switch.
    const auto make = [](uint32_t flags, uint32_t timed, bool bounty)
    {
        Poker::CTournamentInfoEx t;
        t.m_flags = flags;
        t.m_timedTournamentDuration = timed;
        t.m_bnty_useBounty = bounty;
        return t;
    };
    // The first three cases carry the rebuy flag, so they show which rule wins: a duration comes
    // before the bounty, and the bounty before the rebuy. No flags at all means a freeze-out,
    // while an add-on alone has no text.
    struct
    {
        Poker::CTournamentInfoEx t;
        const char* text;
    } cases[] = {{make(T::flagRebuy, 3600, true), "Timed"},
                 {make(T::flagRebuy, 0, true), "Bounty"},
                 {make(T::flagRebuy | T::flagAddon, 0, false), "Rebuy"},
                 {make(0, 0, false), "Freeze-out"},
                 {make(T::flagRebuy2, 0, false), "Rebuy"},
                 {make(T::flagAddon, 0, false), ""}};
    // Compares just the beginning, as the text may go on after the type. For the empty expectation
    // such a comparison passes with whatever text comes, so that case is checked once more below.
    for (const auto& c : cases)
        EXPECT_EQ(std::string(w.buyInType(c.t).c_str()).substr(0, std::string(c.text).size()), c.text);
    EXPECT_TRUE(w.buyInType(cases[5].t).empty());
}

TEST_F(TiledWindow, ASitAndGoTileShowsOnlyItsBuyIn)
{
    CTiledWindow& w = open();
    w.setView(6, 0);
    auto t = tournament(9, "SNG", "", 'G');
    t.m_buyIn = 1000;
    t.m_fee = 100;
    t.m_maxPl = 6;
    w.showTournaments({t});
    const auto cell = w.cell(w.sitAndGoList(), 0, 0);
    EXPECT_TRUE(cell.leftSubText.empty());
    const std::string right = cell.rightSubText.c_str();
    // Searching backwards from position 0 finds the text at the very start or not at all, which
    // makes this a test for the prefix.
    EXPECT_EQ(right.rfind("Buy-in ", 0), 0u) << right;
    EXPECT_EQ(right.find("Prize"), std::string::npos) << right;
    EXPECT_EQ(right.find("\xC2\xB7"), std::string::npos) << right;
}

TEST_F(TiledWindow, CellsPerLineAndItemIndices)
{
    CTiledWindow& w = open();
    w.setView(1, 'H');
    std::vector<Poker::CTableInfo> tables;
    for (uint32_t i = 0; i < 12; ++i)
        tables.push_back(table(i + 1, ("T" + std::to_string(i)).c_str(), 6, 1));
    w.showTables(tables);
    Poker::scl::CWidgetTouchedListView& list = w.gameTablesList();
    // A vertical list 500 wide with cells 160 wide: three per line; line 2, position 1 is item 7.
    list.setWindowRect(Poker::scl::CPosition(16, 288, 500, 420));
    // The cell size is set on the descriptor directly, so the numbers do not depend on the skin.
    // 500 divided by 160 leaves three whole cells in a line.
    list.cellDesc(lum::base::CStringUtf8()).size = Poker::scl::CSize(160, 100);
    list.setHorizontal(0);
    EXPECT_EQ(w.listViewColumnCount(&list), 3);
    // An item's index is the line times the cells per line plus the position: 2 * 3 + 1 = 7.
    EXPECT_EQ(std::string(w.cell(list, 2, 1).leftText.c_str()), "T7");
    // Horizontal on the widgets host: one line of every item.
    list.setHorizontal(1);
    EXPECT_EQ(w.listViewColumnCount(&list), 12);
    EXPECT_EQ(std::string(w.cell(list, 0, 11).leftText.c_str()), "T11");
    // A cell without a width: one per line.
    list.setHorizontal(0);
    list.cellDesc(lum::base::CStringUtf8()).size = Poker::scl::CSize(0, 100);
    // A width of 0 cannot serve as a divisor, so the count falls back to one cell.
    EXPECT_EQ(w.listViewColumnCount(&list), 1);
}

// --- taps

TEST_F(TiledWindow, ATapOpensTheTableAfterItIsHandled)
{
    CTiledWindow& w = open();
    w.setView(1, 'H');
    w.showTables({table(5, "A", 6, 1), table(6, "B", 6, 1)});
    // The tap merely posts the opening. Position 1 is the second table, whose id is 6, but nothing
    // is opened until the posted calls run.
    w.listViewCellClicked(&w.gameTablesList(), 0, 1, Poker::scl::CPoint(1, 1));
    EXPECT_TRUE(m_manager.openedTables.empty());
    runPosted();
    EXPECT_EQ(m_manager.openedTables, (std::vector<uint32_t>{6}));
    // The list changed before the posted call ran: ignored.
    w.listViewCellClicked(&w.gameTablesList(), 0, 1, Poker::scl::CPoint(1, 1));
    // The new list has one table, so the tapped position 1 is past its end when the posted call
    // runs. The call has to check the index again at that moment, as the check at the tap no
    // longer holds.
    w.showTables({table(5, "A", 6, 1)});
    runPosted();
    EXPECT_EQ(m_manager.openedTables.size(), 1u);
}

TEST_F(TiledWindow, AMultiEntryTableAsksForALoginFirst)
{
    CTiledWindow& w = open();
    w.setView(1, 'H');
    auto fast = table(8, "Fast", 6, 1);
    // This bit makes the table one that needs a login before it opens.
    fast.m_flags |= 0x100;
    w.showTables({fast});
    // The login dialog comes up and the opening is kept as a deferred action. The table opens when
    // that action runs with the player logged in.
    w.goToTableOrTournament(0);
    EXPECT_EQ(m_manager.loginDialogs, 1);
    EXPECT_TRUE(m_manager.openedTables.empty());
    m_model.loggedIn = true;
    w.runDeferredAction();
    EXPECT_EQ(m_manager.openedTables, (std::vector<uint32_t>{8}));
    // A tournament tile opens its lobby.
    w.setView(5, 0);
    // The tournament goes to the manager's tournament opening and asks for no further step.
    w.showTournaments({tournament(3, "Cup", "2030-01-01 10:00:00")});
    w.goToTableOrTournament(0);
    EXPECT_EQ(m_manager.openedTournaments, (std::vector<uint32_t>{3}));
}

// --- buttons and panels

TEST_F(TiledWindow, LoggedOutTheButtonsOfferALogin)
{
    m_model.loggedIn = false;
    CTiledWindow& w = open();
    w.updatePlayerInfo();
    EXPECT_FALSE(controlShown(w.offersButton()));
    EXPECT_FALSE(controlShown(w.walletButton()));
    EXPECT_TRUE(w.walletButton().text().empty());
    EXPECT_EQ(std::string(w.accountButton().text().c_str()), "Log in");
    // Logged out, the account button asks for a login and makes no panel yet. The click is
    // finished by the deferred action after the login.
    w.buttonClicked(&w.accountButton());
    EXPECT_EQ(m_manager.loginDialogs, 1);
    EXPECT_EQ(w.accountPanel(), nullptr);
    m_model.loggedIn = true;
    w.runDeferredAction();
    EXPECT_NE(w.accountPanel(), nullptr);
    // One entry for the whole course: the click that led to the login was not reported, and the
    // one completed after it was.
    EXPECT_EQ(m_manager.clicks, (std::vector<std::string>{"openaccount"}));
}

TEST_F(TiledWindow, TheWalletShowsTheBalanceAndToggles)
{
    m_model.loggedIn = true;
    m_model.name = "Alice";
    // The balance is stored under 'R', the currency that the wallet button shows.
    m_model.balances['R'] = 123456;
    CTiledWindow& w = open();
    w.updatePlayerInfo();
    EXPECT_TRUE(controlShown(w.offersButton()) && controlShown(w.walletButton()));
    // The expected text comes from the same formatter, so the check does not depend on separators
    // or the currency sign. It looks for the amount within the caption, which may hold more.
    EXPECT_NE(
        std::string(w.walletButton().text().c_str()).find(Poker::utils::formatFunds(123456, 'R').c_str()),
        std::string::npos)
        << w.walletButton().text().c_str();
    EXPECT_EQ(std::string(w.accountButton().text().c_str()), "Account: Alice");
    w.buttonClicked(&w.walletButton());
    // An ASSERT, as the next line goes through the pointer.
    ASSERT_NE(w.walletPanel(), nullptr);
    EXPECT_FALSE(w.walletPanel()->isClosing());
    EXPECT_EQ(m_manager.clicks, (std::vector<std::string>{"cashier"}));
    w.buttonClicked(&w.walletButton());
    // A second click closes the panel. It may be gone already or still on its way out, and both
    // count as closed.
    EXPECT_TRUE(w.walletPanel() == nullptr || w.walletPanel()->isClosing());
    w.buttonClicked(&w.offersButton());
    EXPECT_EQ(m_manager.openedEndpoints, (std::vector<std::string>{"OffersURL"}));
}

TEST_F(TiledWindow, UnconfiguredTheButtonsAreDisabled)
{
    m_model.ready = false;
    CTiledWindow& w = open();
    w.EnableControls();
    EXPECT_FALSE(w.offersButton().isEnabled() || w.walletButton().isEnabled() ||
                 w.accountButton().isEnabled());
    m_model.ready = true;
    // The change of the model alone does nothing to the buttons; their state is renewed by this
    // call.
    w.EnableControls();
    EXPECT_TRUE(w.accountButton().isEnabled());
}

TEST_F(TiledWindow, NoResultsInThePrivateViewShowTheInformation)
{
    CTiledWindow& w = open();
    w.selectView(3, 0);
    // The private view uses the tables filter, so the cast has to succeed before the name can be
    // set.
    auto* filter = dynamic_cast<Poker::utils::TTFilterTables*>(w.currentFilter());
    ASSERT_NE(filter, nullptr);
    // A search text is set first, so that the empty list below is the result of a search.
    filter->m_nameFilter = "nothing";
    w.showTables({});
    w.EnableControls();
    ASSERT_NE(w.noResultsPanel(), nullptr);
    EXPECT_FALSE(w.noResultsPanel()->isClosing());
    w.showTables({table(1, "nothing", 6, 1)});
    // The information is brought up and taken away by EnableControls(), which is therefore called
    // after each change of the list.
    w.EnableControls();
    EXPECT_TRUE(w.noResultsPanel() == nullptr || w.noResultsPanel()->isClosing());
    // The search text is taken back, so that it does not stay in the filter after the test.
    filter->m_nameFilter = "";
}

TEST_F(TiledWindow, TheTournamentLobbyPanelOpensReKeysAndCloses)
{
    m_model.tournaments.applyTournamentsList(
        {lobbytest::tournament(1, 'S', "Alpha"), lobbytest::tournament(2, 'S', "Beta")});
    CTiledWindow& w = open();
    // The model knows the tournaments 1 and 2. For the unknown 77 no panel is made, and the caller
    // gets a null pointer to handle.
    EXPECT_EQ(w.goToTournamentLobby(77, false), nullptr);
    EXPECT_EQ(w.tournamentLobbyPanel(), nullptr);
    Poker::gui::IPokerDialog* first = w.goToTournamentLobby(1, false);
    ASSERT_NE(first, nullptr);
    // The panel is found by the tournament it shows: asking for 1 gives the dialog, asking for 2
    // gives null until the panel changes over.
    EXPECT_EQ(w.tournamentLobbyDialog(1), first);
    EXPECT_EQ(w.tournamentLobbyDialog(2), nullptr);
    // Another tournament re-keys the open panel instead of opening a second.
    EXPECT_EQ(w.goToTournamentLobby(2, false), first);
    EXPECT_EQ(w.tournamentLobbyDialog(2), first);
    // Closing the lobby destroys its child panels.
    m_model.loggedIn = true;
    // The wallet panel is opened too, logged in so that no login comes in between. The close then
    // has two child panels to destroy.
    w.buttonClicked(&w.walletButton());
    ASSERT_NE(w.walletPanel(), nullptr);
    w.closeForm(0);
    EXPECT_EQ(w.tournamentLobbyPanel(), nullptr);
    EXPECT_EQ(w.walletPanel(), nullptr);
}

// --- control dispatch

TEST_F(TiledWindow, ButtonsDispatchByTheirIds)
{
    CTiledWindow& w = open();
    struct
    {
        // Each case gives a button id, the command expected from it (empty for none) and the
        // number of message boxes.
        int id;
        const char* call;
        int boxes;
    } cases[] = {{10850, "tab 10850", 0},
                 {10851, "", 1},
                 {10995, "money 10995", 0},
                 {10997, "money 10997", 0},
                 {10998, "money 10998", 0},
                 {40105, "cashier", 0},
                 {10806, "", 0}};
    for (const auto& c : cases)
    {
        // A fresh button with just the id to be tried. The dispatch goes by the id, so the button
        // need not be one from the skin.
        std::unique_ptr<Poker::scl::IButton> button(Poker::scl::IButton::createInstance(0, &w));
        button->create(w.dialogWindow(), Poker::scl::CPosition(0, 0, 40, 20), "Box text", Poker::scl::CFont(),
                       0, c.id);
        w.calls.clear();
        m_boxes.clear();
        // The qualified name calls the base class's own version, so an override in a derived
        // window takes no part in what is tested.
        w.Poker::forms::CMainLobbyBase::buttonClicked(button.get());
        // Compares the whole list, so a second command from one click fails as well.
        EXPECT_EQ(w.calls, c.call[0] ? std::vector<std::string>{c.call} : std::vector<std::string>{}) << c.id;
        EXPECT_EQ(m_boxes.count(), c.boxes) << c.id;
    }
    // The avatar reports to the avatar command; the rating label to nothing.
    w.calls.clear();
    w.staticClicked(w.avatarStatic());
    w.staticClicked(w.ratingLabel());
    EXPECT_EQ(w.calls, (std::vector<std::string>{"avatar"}));
}

// --- keystrokes

// Keys typed into the name filter refilter the shown tournaments at each stroke; a tables view
// hides the edit, which filters tournaments only.
TEST_F(TiledWindow, KeystrokesRefilter)
{
    m_model.tournaments.applyTournamentsList({lobbytest::tournament(1, 'S', "Alpha"),
                                              lobbytest::tournament(2, 'S', "Alpine"),
                                              lobbytest::tournament(3, 'S', "Beta")});
    CTiledWindow& w = open();
    // A fresh start shows the tables of all games: no name edit in their filter row.
    ASSERT_FALSE(w.isTournamentsView());
    EXPECT_FALSE(controlShown(*w.nameFilterEdit()));
    w.selectView(5, 0);
    auto* edit = qobject_cast<QLineEdit*>(WIN(w.nameFilterEdit())->qObject());
    // The control's object may be the line edit itself or a widget around it. The search in the
    // children covers the second case.
    if (edit == nullptr)
        edit = qobject_cast<QWidget*>(WIN(w.nameFilterEdit())->qObject())->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(controlShown(*w.nameFilterEdit()));
    const auto shown = [&w]
    {
        std::vector<uint32_t> ids;
        for (size_t i = 0; i < w.tournaments().FltCount(); ++i)
            ids.push_back(w.tournaments().FltAt(i).m_id);
        // Sorted by id, so that the expected lists do not depend on the order of the view.
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    // The starting point: with no name typed, the filter lets the three tournaments through.
    ASSERT_EQ(shown(), (std::vector<uint32_t>{1, 2, 3}));
    struct
    {
        const char* typed;
        int backspaces;
        std::vector<uint32_t> ids;
    } strokes[] = {{"A", 0, {1, 2, 3}}, {"lp", 0, {1, 2}}, {"h", 0, {1}}, {"", 1, {1, 2}},
                   {"", 3, {1, 2, 3}},  {"Be", 0, {3}},    {"x", 0, {}},  {"", 3, {1, 2, 3}}};
    // The typed text grows and shrinks through the cases. "A" also finds Beta, so the match
    // ignores case and looks inside the name. "Alp" leaves 1 and 2, "Alph" just 1, and one
    // backspace brings 2 back. After the text is emptied, "Be" finds 3 and "Bex" nothing, and
    // three more backspaces restore the full list.
    for (const auto& s : strokes)
    {
        // The backspaces come before the typing and are sent one by one, since the filter has to
        // follow single keys.
        for (int i = 0; i < s.backspaces; ++i)
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QString::fromLatin1(s.typed));
        EXPECT_EQ(shown(), s.ids) << edit->text().toStdString();
    }
    w.selectView(1, 'H');
    EXPECT_FALSE(controlShown(*w.nameFilterEdit()));
}

// --- the leaf: closing, clock, player area, chat, custom texts, tickets, options, commands

namespace
{

// Builds a chat notification with a line for each text, in the order given. A tableId of 0 means
// the lobby's own chat, and another number the chat of a table.
std::unique_ptr<Poker::cdm::CNotification> chatNote(unsigned int tableId,
                                                    const std::vector<const char*>& lines)
{
    auto m = lobbytest::message("Chat");
    m->set<unsigned int>("tableId", tableId);
    for (const char* text : lines)
    {
        Poker::CChatMessageInfo line;
        line.m_creationTime = "2026-12-20 10:00:00";
        line.m_message = text;
        m->append("chatMessage", line);
    }
    auto n = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntMessage);
    n->setMessage(std::move(m));
    return n;
}

// The text travels as the notification's tag and the flags as its integer parameter. The lobby
// looks for the bit 0x10000 among them.
std::unique_ptr<Poker::cdm::CNotification> customText(const char* text, int flags)
{
    auto n = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntLobbyCustomTextMessage);
    n->setTag(text);
    n->setIntParam(flags);
    return n;
}

Poker::CGrantTicketInfo ticket(uint32_t id, int64_t amount, const char* expires)
{
    Poker::CGrantTicketInfo t;
    t.m_id = id;
    t.m_amount = amount;
    t.m_expirationDate = expires;
    return t;
}

// The reply carries the tickets as its message and the original request as its second message. The
// tournament id is in the request alone, so the lobby has to read both. The requester says which
// window asked.
std::unique_ptr<Poker::cdm::CNotification> ticketsReply(const Poker::gui::IPokerDialog* lobby,
                                                        uint32_t tournamentId,
                                                        const std::vector<Poker::CGrantTicketInfo>& tickets)
{
    auto response = lobbytest::message("GrantTicketListForTournamentResponse");
    for (const auto& t : tickets)
        response->append("items", t);
    auto request = lobbytest::message("GrantTicketListForTournamentRequest");
    request->set<unsigned int>("tournamentId", tournamentId);
    auto n = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntResponse);
    n->setMessage(std::move(response));
    n->setSecondMessage(std::move(request));
    n->setRequester(lobby);
    return n;
}

// The lobby services' currency conversion, asked for and granted.
class CConvertingLobbyServices : public tournamentlobbytest::CRecordingLobbyServices
{
public:
    using tournamentlobbytest::CRecordingLobbyServices::CRecordingLobbyServices;
    // Grants a conversion with fixed values, whatever the tournament. The tests can then recognise
    // the source currency 7 in the registration and read from asks whether the question was put at
    // all.
    bool needsCurrencyConversion(uint32_t, uint32_t& source, int64_t& rate,
                                 uint32_t& precision) const override
    {
        ++asks;
        source = 7;
        rate = 123;
        precision = 2;
        return true;
    }
    // Mutable, because the overridden method is const and still has to count its calls.
    mutable int asks = 0;
};

bool shown(Poker::scl::IStatic* control)
{
    return WIN(control)->isWindow() && !WIN(control)->isHidden();
}

} // namespace

TEST_F(TiledLeaf, TheCloseRules)
{
    // A negative reason closes at once, without a question.
    CTiledLeaf& w = openLeaf();
    w.closeForm(-1);
    EXPECT_FALSE(w.isWindow());
    EXPECT_EQ(m_boxes.count(), 0);
    EXPECT_EQ(m_quits, 1);

    // A table window's open leave question keeps the lobby and sets the flag.
    CTiledLeaf& open = openLeaf();
    // One table window now has its leave question open. The lobby must not ask a second one, so it
    // stays and marks the wish to quit for later.
    m_manager.tableQuestions = 1;
    open.closeForm(0);
    EXPECT_TRUE(open.isWindow());
    EXPECT_TRUE(m_manager.quitRequested);
    EXPECT_EQ(m_boxes.count(), 0);
    // Its yes closes the lobby: with the flag set nothing more is asked.
    m_manager.tableQuestions = 0;
    // The flag is still set from the first attempt, and this call goes through without a question
    // of its own.
    open.closeForm(0);
    EXPECT_FALSE(open.isWindow());
    EXPECT_EQ(m_boxes.count(), 0);
    EXPECT_EQ(m_manager.tableClosings, 0);

    // Declining the question keeps the lobby and its tables; the flag is cleared.
    m_manager.quitRequested = false;
    CTiledLeaf& declined = openLeaf();
    m_boxes.setAccept(false);
    declined.closeForm(0);
    EXPECT_TRUE(declined.isWindow());
    EXPECT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_manager.tableClosings, 0);
    EXPECT_FALSE(m_manager.quitRequested);

    // Confirming closes the table windows, then the lobby, and quits.
    m_boxes.setAccept(true);
    // The counters go on from the earlier parts of this test, so the checks below compare with the
    // values noted here.
    const int quits = m_quits;
    const int cleared = m_manager.mainDialogCleared;
    declined.closeForm(0);
    EXPECT_FALSE(declined.isWindow());
    EXPECT_EQ(m_manager.tableClosings, 1);
    EXPECT_EQ(m_quits, quits + 1);
    EXPECT_GT(m_manager.mainDialogCleared, cleared);
    EXPECT_FALSE(m_manager.quitRequested);

    // A table window that stays open keeps the lobby.
    CTiledLeaf& kept = openLeaf();
    // The player agrees, but the manager reports that the tables did not close. The lobby stays,
    // and the cleared flag means that the next attempt asks again.
    m_manager.tablesClose = false;
    kept.closeForm(0);
    EXPECT_TRUE(kept.isWindow());
    EXPECT_FALSE(m_manager.quitRequested);
}

TEST_F(TiledLeaf, ARegisteringTournamentAsksTheUnregisterDialogElseTheQuestion)
{
    CTiledLeaf& w = openLeaf();
    m_manager.loggedIn = true;
    m_manager.registering = true;
    struct
    {
        // An empty result stands for a factory that makes no dialog; 1 is the player's yes and 0
        // the no. The other fields say whether the dialog throws, how the close question is
        // answered and what is expected.
        std::optional<int> result;
        bool throws;
        bool accept;
        bool expected;
        int dialogs;
        int boxes;
    } cases[] = {{1, false, true, true, 1, 0},
                 {0, false, true, false, 1, 0},
                 // No dialog made, or it failed: the close question instead of closing unasked.
                 {std::nullopt, false, false, false, 1, 1},
                 {1, true, true, true, 1, 1}};
    // In the second case the close question would be accepted, yet the result is false and no box
    // appears: the dialog's no is final. The last two cases count one dialog and one box, as the
    // factory is asked first and the question follows.
    for (const auto& c : cases)
    {
        m_leafFactory.unregisterDialogs = 0;
        m_leafFactory.unregisterResult = c.result;
        m_leafFactory.unregisterThrows = c.throws;
        m_boxes.clear();
        m_boxes.setAccept(c.accept);
        EXPECT_EQ(w.confirmApplicationClose(false, false), c.expected);
        EXPECT_EQ(m_leafFactory.unregisterDialogs, c.dialogs);
        EXPECT_EQ(m_boxes.count(), c.boxes);
    }
    // The closing passes the dialog the quitting mark, which the logout below has to leave out.
    EXPECT_TRUE(m_leafFactory.lastQuitting);
    // A logout asks the dialog as a logout.
    m_leafFactory.unregisterThrows = false;
    m_leafFactory.unregisterResult = 1;
    w.logoutButtonClicked();
    EXPECT_FALSE(m_leafFactory.lastQuitting);
    // The skin changes while the window is open, and the dialog's node is looked for at the time
    // of the question. Without it the factory is not asked at all, hence the count of 0.
    EXPECT_EQ(m_manager.logouts, 1);
    // A skin without the dialog's node: the question.
    const CEditedSkin skin(CEditedLayout::without("unregister_from_tournaments"));
    m_leafFactory.unregisterDialogs = 0;
    m_boxes.clear();
    m_boxes.setAccept(true);
    EXPECT_TRUE(w.confirmApplicationClose(false, false));
    EXPECT_EQ(m_leafFactory.unregisterDialogs, 0);
    EXPECT_EQ(m_boxes.count(), 1);
    // Nobody registering: no question unless asked.
    m_manager.registering = false;
    m_boxes.clear();
    EXPECT_TRUE(w.confirmApplicationClose(false, true));
    EXPECT_EQ(m_boxes.count(), 0);
}

TEST_F(TiledLeaf, TheClockShowsTheServersTime)
{
    // The offset is how far the computer is ahead of the server, in seconds. It is set before the
    // window opens.
    m_model.clockOffset = 120;
    CTiledLeaf& w = openLeaf();
    // Gives the clock's text for the server's time plus a shift. With an offset of 120 the server
    // is at 10:03:00 when the computer shows 10:05:00. A shift of 120 cancels the offset and gives
    // the computer's own time, which must not appear.
    const auto expected = [&w](int shift)
    {
        const lum::base::CStringUtf8 server =
            lum::base::addSecondsToDateTime(lum::base::utcNowAsString(), -120 + shift);
        return std::string(w.Poker::gui::CSkinLS::formatTime(
                                server, w.Poker::gui::CSkinLS::getText("dlg.mainlobby.time-format"))
                               .c_str());
    };
    const std::string before = expected(0);
    // A timer with the clock's id is handed over directly, so the tick comes at once and the test
    // does not wait.
    Poker::scl::CTimer clock(nullptr, w.clockTimerId());
    w.onTimerFired(&clock);
    const std::string shownText = WIN(&w.timeLabel())->text().c_str();
    // The second may turn between the reading and the tick.
    EXPECT_TRUE(shownText == before || shownText == expected(0)) << shownText << " " << before;
    EXPECT_NE(shownText, expected(120)) << "the computer's time";
}

TEST_F(TiledLeaf, ThePlayerArea)
{
    m_model.loggedIn = true;
    m_model.name = "Alice";
    m_model.vip = 0;
    m_model.avatar = 5;
    m_model.balances['P'] = 1500;
    CTiledLeaf& w = openLeaf();
    // Opening the window may have posted requests already; they are cleared, so that the counts
    // below belong to the two refreshes of this test.
    m_model.posted.clear();
    m_model.postedObjects.clear();
    w.updatePlayerInfo();
    // Level 0: no rating label, no rating picture.
    EXPECT_FALSE(shown(w.playerStatic("rating-label")));
    EXPECT_FALSE(shown(w.playerStatic("rating-image")));
    EXPECT_TRUE(shown(w.playerStatic("level-label")));
    EXPECT_TRUE(shown(w.playerStatic("info-image")));
    EXPECT_TRUE(shown(w.playerStatic("play-money-label")));
    // The label the skin hid stays hidden.
    EXPECT_EQ(std::string(WIN(w.playerStatic("custom2-label"))->ctrlTag().c_str()), "H");
    EXPECT_FALSE(shown(w.playerStatic("custom2-label")));
    EXPECT_EQ(std::string(WIN(w.playerStatic("nick"))->text().c_str()), "Alice");
    EXPECT_FALSE(WIN(w.playerStatic("play-money"))->text().empty());
    EXPECT_FALSE(w.playerStatic("avatar")->images().isEmpty());
    // Every logged-in refresh asks the downloader for the avatar again.
    w.updatePlayerInfo();
    // Two refreshes give two equal requests, both for avatar 5. The window does not remember that
    // it has asked before.
    EXPECT_EQ(m_model.posted, (std::vector<int>{57, 57}));
    EXPECT_EQ(m_model.postedObjects, (std::vector<uint32_t>{5, 5}));
    // A rated player: the label and picture show.
    m_model.vip = 2;
    w.updatePlayerInfo();
    EXPECT_TRUE(shown(w.playerStatic("rating-label")));
    EXPECT_TRUE(shown(w.playerStatic("rating-image")));
    // Another avatar's download changes nothing; the player's own redraws it.
    w.playerStatic("avatar")->images().clear();
    Poker::cdm::CNotification other(Poker::cdm::CNotification::ntAvatarDownloaded);
    other.setObjectId(6);
    w.queueNotification(&other);
    EXPECT_TRUE(w.playerStatic("avatar")->images().isEmpty());
    // A failed download counts as well: the notification is the player's own, and the avatar is
    // drawn again with what there is.
    Poker::cdm::CNotification own(Poker::cdm::CNotification::ntAvatarDownloadFailed);
    own.setObjectId(5);
    w.queueNotification(&own);
    EXPECT_FALSE(w.playerStatic("avatar")->images().isEmpty());
    // The logout empties the area at once.
    m_model.loggedIn = false;
    // One refresh clears the texts, the picture and the labels, so nothing of the last player
    // stays visible.
    w.updatePlayerInfo();
    EXPECT_TRUE(WIN(w.playerStatic("nick"))->text().empty());
    EXPECT_TRUE(WIN(w.playerStatic("play-money"))->text().empty());
    EXPECT_TRUE(w.playerStatic("avatar")->images().isEmpty());
    for (const char* s : {"rating-label", "rating-image", "level-label", "info-image", "play-money-label"})
        EXPECT_FALSE(shown(w.playerStatic(s))) << s;
}

TEST_F(TiledLeaf, RatingColoursSkipElementsWithoutAColour)
{
    {
        CTiledLeaf& w = openLeaf();
        // The unedited skin gives five colours, the number that the edited one has to give again.
        EXPECT_EQ(w.ratingColors().size(), 5u);
    }
    // Puts an element without a colour in second place. Six elements then give five colours, and
    // index 1 holds the colour of the next element, so no empty entry is left between them.
    const CEditedSkin skin(SkinEdits{
        {"h=\"188\"/></chatwindow>\n    <rating_colors><rating_color color=\"#9AA7B4\"/>",
         "h=\"188\"/></chatwindow>\n    <rating_colors><rating_color color=\"#9AA7B4\"/><rating_color/>"}});
    CTiledLeaf& w = openLeaf();
    ASSERT_EQ(w.ratingColors().size(), 5u);
    EXPECT_EQ(uint32_t(w.ratingColors()[1]), uint32_t(Poker::scl::CColor(0x3C, 0xB3, 0x71)));
}

TEST_F(TiledLeaf, LobbyChatLinesArePlainTextWithABoldTime)
{
    CTiledLeaf& w = openLeaf();
    Poker::scl::IRichEdit& chat = w.chat();
    // The temporary owns the notification and destroys it at the end of this statement. The lobby
    // must therefore be done with the raw pointer, or have copied what it needs, when the call
    // returns.
    w.queueNotification(chatNote(5, {"at a table"}).get());
    EXPECT_EQ(chat.textLength(), 0);
    w.queueNotification(chatNote(0, {"one", "<b>x</b>"}).get());
    const std::string text = chat.textWithImageNames().toStdString();
    const std::string time = w.formatTime("2026-12-20 10:00:00", "").c_str();
    EXPECT_NE(text.find("[" + time + "] one"), std::string::npos) << text;
    // The tags appear as typed: a chat line is not read as markup, so a player cannot format the
    // text of the chat.
    EXPECT_NE(text.find("<b>x</b>"), std::string::npos) << text;
    EXPECT_LT(text.find("one"), text.find("<b>x</b>"));
    // The time prefix is bold, the line is not.
    auto* edit = qobject_cast<QTextEdit*>(WIN(&chat)->qObject());
    ASSERT_NE(edit, nullptr);
    QTextCursor cursor(edit->document());
    // The cursor reports the format of the character before it. Position 2 therefore stands for
    // the character after the opening bracket, the first one of the time.
    cursor.setPosition(2);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    // Two characters past the start of "one" reports the format of its "n", well clear of the bold
    // prefix.
    cursor.setPosition(edit->toPlainText().indexOf("one") + 2);
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(TiledLeaf, CustomTextsReplaceTheirPanel)
{
    CTiledLeaf& w = openLeaf();
    // The value 5 lacks the bit 0x10000, so the text is not for the lobby and no panel is made.
    w.queueNotification(customText("Not for the lobby", 5).get());
    EXPECT_EQ(w.customTextMessagePanel(), nullptr);
    w.queueNotification(customText("Welcome", 0x10000 | 5).get());
    Poker::gui::IPokerPanel* first = w.customTextMessagePanel();
    ASSERT_NE(first, nullptr);
    // Without the bit the shown panel stays.
    w.queueNotification(customText("Not for the lobby", 5).get());
    EXPECT_EQ(w.customTextMessagePanel(), first);
    w.queueNotification(customText("Again", 0x10000 | 5).get());
    ASSERT_NE(w.customTextMessagePanel(), nullptr);
    // The new panel may have another address or the same one. If it is the same, it must not be on
    // its way out, or the player would see nothing.
    EXPECT_TRUE(w.customTextMessagePanel() != first || !first->isClosing());
    // A skin without the panel: the old one goes, none comes.
    const CEditedSkin skin(CEditedLayout::without("customtextmessagepanel"));
    // The text has the right bit, so the shown panel is given up first. That the skin has no node
    // for a new one does not bring the old one back.
    w.queueNotification(customText("Gone", 0x10000 | 5).get());
    EXPECT_EQ(w.customTextMessagePanel(), nullptr);
}

TEST_F(TiledLeaf, GrantedTicketsRegisterTheCheapestSoonestFirst)
{
    Poker::testsupport::CSupportClock clock;
    Poker::testsupport::CRecordingDataModel recording(clock);
    registrationtest::CRecordingRegistrationServices services(recording, &m_session, &m_pump);
    CConvertingLobbyServices lobbyServices(recording, &m_session, &m_pump);
    // The forms reach these services through global pointers to local objects. They must be set
    // before the lobby needs them and taken back before the test ends.
    Poker::forms::setTournamentRegistrationServices(&services);
    Poker::forms::setTournamentLobbyServices(&lobbyServices);
    m_model.tournaments.applyTournamentsList({lobbytest::tournament(9, 'S', "Cup")});
    CTiledLeaf& w = openLeaf();
    const Poker::gui::IPokerDialog* self = &w;
    // 5, 3, 3: the 3 that expires first.
    w.queueNotification(
        ticketsReply(self, 9,
                     {ticket(1, 5, "2030-01-01 00:00:00"), ticket(2, 3, "2031-01-01 00:00:00"),
                      ticket(3, 3, "2030-06-01 00:00:00")})
            .get());
    ASSERT_EQ(services.m_registrations.size(), 1u);
    EXPECT_EQ(services.m_registrations[0].ticketId, 3u);
    EXPECT_EQ(services.m_registrations[0].entry, 0u);
    EXPECT_FALSE(services.m_registrations[0].convert);
    // With a ticket at hand nothing is paid in a currency, so the question of a conversion is not
    // put.
    EXPECT_EQ(lobbyServices.asks, 0);
    // No tickets: the conversion the services decide.
    w.queueNotification(ticketsReply(self, 9, {}).get());
    ASSERT_EQ(services.m_registrations.size(), 2u);
    EXPECT_EQ(lobbyServices.asks, 1);
    // A ticket id of 0 stands for none. The registration then carries the conversion and the
    // source currency 7 that the services gave.
    EXPECT_EQ(services.m_registrations[1].ticketId, 0u);
    EXPECT_TRUE(services.m_registrations[1].convert);
    EXPECT_EQ(services.m_registrations[1].srcCurrencyId, 7u);
    // Another lobby's reply, or tournament 0: nothing.
    w.queueNotification(ticketsReply(nullptr, 9, {}).get());
    w.queueNotification(ticketsReply(self, 0, {}).get());
    EXPECT_EQ(services.m_registrations.size(), 2u);
    // Three entries, one ticket: the ticket, then none twice.
    services.m_registrations.clear();
    // Three entries make three registrations, numbered from 0. The one ticket goes to entry 0, and
    // the others have the ticket id 0.
    w.registerInTournament(m_model.tournaments.getTournamentInfo(9), {ticket(4, 1, "")}, 3, false, 0, 0, 0);
    std::vector<std::pair<uint32_t, uint32_t>> entries;
    for (const auto& r : services.m_registrations)
        entries.emplace_back(r.entry, r.ticketId);
    EXPECT_EQ(entries, (std::vector<std::pair<uint32_t, uint32_t>>{{0, 4}, {1, 0}, {2, 0}}));
    Poker::forms::setTournamentRegistrationServices(nullptr);
    Poker::forms::setTournamentLobbyServices(nullptr);
}

TEST_F(TiledLeaf, GameOptionsWriteTheirKeysBeforeTheManagerApplies)
{
    CTiledLeaf& w = openLeaf();
    // The option ids with the settings key that each one writes. A null key means that the window
    // stores nothing itself and still passes the option on to the manager.
    const std::map<unsigned, const char*> keys = {{40103, "Animation"},
                                                  {40104, "Sound"},
                                                  {40112, "DisplayBetAmounts"},
                                                  {40113, "MuckLosingHand"},
                                                  {40116, "AutoPostBlinds"},
                                                  {40117, "AutoOpenTable"},
                                                  {40145, "BetOnEnterPressed"},
                                                  {40146, "DisableStatistics"},
                                                  {40152, nullptr},
                                                  {40153, "BankUp"},
                                                  {40154, "HideOtherPlayersBankUp"},
                                                  {40171, "DontOpenTournLobbyOnStart"},
                                                  {40172, nullptr},
                                                  {40173, "DisablePopUpChatMessages"},
                                                  {40174, nullptr},
                                                  {40175, nullptr},
                                                  {40176, nullptr},
                                                  {40178, nullptr},
                                                  {40179, "DontConfirmFold"},
                                                  {40194, nullptr},
                                                  {40209, "AutoPostAnte"}};
    int none = 0;
    for (const auto& [id, key] : keys)
    {
        const char* own = CTiledLeaf::optionSettingsKey(id);
        // A missing key is compared as an empty text, because std::string cannot be made from a
        // null pointer.
        EXPECT_EQ(own ? std::string(own) : "", key ? std::string(key) : "") << id;
        none += key == nullptr;
        m_manager.optionCalls.clear();
        w.setGameOption(id, true);
        ASSERT_EQ(m_manager.optionCalls.size(), 1u) << id;
        EXPECT_TRUE(m_manager.optionCalls[0].value);
        if (key)
        {
            // The default is false, so a true can only come from a stored value.
            EXPECT_TRUE(Poker::cc::CAppSettings().getBool(key, false)) << key;
            // The manager's double reads the key at its call: already written.
            EXPECT_TRUE(m_manager.optionCalls[0].storedAtCall) << key;
        }
    }
    EXPECT_EQ(none, 7);
    // Another id: nothing.
    m_manager.optionCalls.clear();
    // This id is not among the options, so not even the manager hears of it.
    w.setGameOption(40999, true);
    EXPECT_TRUE(m_manager.optionCalls.empty());
    // The notification flags and the arrangements go to the manager (which keeps the other flag).
    w.setSendSystemNotifications(true);
    w.setSendInfoNotifications(false);
    // The first value of a pair tells the kind of notification, true for the system ones and false
    // for the information ones. The second is the new setting.
    EXPECT_EQ(m_manager.subscriptions, (std::vector<std::pair<bool, bool>>{{true, true}, {false, false}}));
    w.arrangeTablesTile();
    w.arrangeTablesCascade();
    // True stands for the tiled arrangement and false for the cascade.
    EXPECT_EQ(m_manager.arrangements, (std::vector<bool>{true, false}));
}

TEST_F(TiledLeaf, TheCashierAsksForALoginFirst)
{
    CTiledLeaf& w = openLeaf();
    m_model.loggedIn = false;
    w.showCashier();
    EXPECT_EQ(m_manager.loginDialogs, 1);
    EXPECT_EQ(m_manager.cashierOpenings, 0);
    // The command is kept while the login is open. An ASSERT, since the next step runs the stored
    // action.
    ASSERT_TRUE(w.hasDeferredAction());
    m_model.loggedIn = true;
    w.runDeferredAction();
    EXPECT_EQ(m_manager.cashierOpenings, 1);
    // A cancelled login stores nothing.
    m_model.loggedIn = false;
    // From here on the player cancels the login dialog.
    m_manager.loginConfirmed = false;
    w.showCashier();
    w.showHandHistoryDialog();
    w.showPlayerSearchDialog();
    EXPECT_FALSE(w.hasDeferredAction());
    // The one login from the first part and three cancelled ones. A deferred action left behind by
    // a cancelled login would open its form at some later login.
    EXPECT_EQ(m_manager.loginDialogs, 4);
    EXPECT_TRUE(m_leafFactory.openedForms.empty());
}

TEST_F(TiledLeaf, EachCommandOpensItsForm)
{
    using F = Poker::forms::IMainLobbyFactory;
    // Logged in from the start, so commands that need a login open their form directly and the
    // login count stays at 0.
    m_model.loggedIn = true;
    CTiledLeaf& w = openLeaf();
    const std::vector<std::pair<void (CTiledLeaf::*)(), F::ELobbyForm>> cases = {
        {&CTiledLeaf::showLuckySpin, F::formLuckySpin},
        {&CTiledLeaf::showChangeEmailDialog, F::formChangeEmail},
        {&CTiledLeaf::showChangePasswordDialog, F::formChangePassword},
        {&CTiledLeaf::showChangeAddressDialog, F::formChangeAddress},
        {&CTiledLeaf::showHandByNumberDialog, F::formHandByNumber},
        {&CTiledLeaf::showHandHistoryDialog, F::formHandHistory},
        {&CTiledLeaf::showConnectionStateDialog, F::formConnectionState},
        {&CTiledLeaf::showSupportDialog, F::formSupport},
        {&CTiledLeaf::showAboutDialog, F::formAbout},
        {&CTiledLeaf::showTournamentSearchDialog, F::formTournamentSearch},
        {&CTiledLeaf::showMyTournamentsDialog, F::formMyTournaments},
        {&CTiledLeaf::showHotKeysDialog, F::formHotKeys},
        {&CTiledLeaf::showActivateAccountDialog, F::formActivateAccount},
        {&CTiledLeaf::showNewAccountDialog, F::formCreateAccount},
        {&CTiledLeaf::showAvatarDialog, F::formAvatarManager},
        {&CTiledLeaf::showVerificationDialog, F::formVerification},
        {&CTiledLeaf::showPlayerSearchDialog, F::formFindPlayer},
        {&CTiledLeaf::showQuickSeatingDialog, F::formQuickSeating},
        {&CTiledLeaf::showVipStatusDialog, F::formVipStatus},
        {&CTiledLeaf::showOptionsDialog, F::formOptions},
        {&CTiledLeaf::showHandsHistoryOptionsDialog, F::formHandsHistoryOptions},
        {&CTiledLeaf::showPersonalStatisticsDialog, F::formPersonalStatistics},
        {&CTiledLeaf::showTableThemesDialog, F::formTableThemes},
        {&CTiledLeaf::showRatesSliderDialog, F::formRatesSlider},
        {&CTiledLeaf::showResponsibleGamingDialog, F::formResponsibleGaming}};
    for (const auto& [command, form] : cases)
    {
        // Emptied before each command, so the comparison also fails when a command opens a second
        // form.
        m_leafFactory.openedForms.clear();
        (w.*command)();
        EXPECT_EQ(m_leafFactory.openedForms, std::vector<F::ELobbyForm>{form}) << int(form);
    }
    // The five unnamed commands do nothing.
    m_leafFactory.openedForms.clear();
    for (auto command :
         {&CTiledLeaf::unnamedCommand1, &CTiledLeaf::unnamedCommand2, &CTiledLeaf::unnamedCommand3,
          &CTiledLeaf::unnamedCommand4, &CTiledLeaf::unnamedCommand5})
        (w.*command)();
    EXPECT_TRUE(m_leafFactory.openedForms.empty());
    EXPECT_EQ(m_boxes.count(), 0);
    EXPECT_EQ(m_manager.loginDialogs, 0);
    // The avatar statics reach the avatar form.
    w.staticClicked(w.playerStatic("avatar"));
    EXPECT_EQ(m_leafFactory.openedForms, std::vector<F::ELobbyForm>{F::formAvatarManager});
}

TEST_F(TiledLeaf, TheViewFilterDialogSetsTheBoxesOnlyWhenAccepted)
{
    CTiledLeaf& w = openLeaf();
    // The Hold'em tab makes this a tables view, whose filter boxes the test reads.
    w.gameTypeTabClicked(10841);
    ASSERT_FALSE(w.isTournamentsView());
    for (int i : {0, 1, 3, 4})
        ASSERT_TRUE(WIN(w.box(i))->isWindow()) << i;
    // Reads the four boxes in the order 0, 1, 3, 4, so the last entry is the use-filter box.
    const auto states = [&w]
    {
        std::vector<bool> s;
        for (int i : {0, 1, 3, 4})
            s.push_back(w.box(i)->checkState());
        return s;
    };
    const std::vector<bool> before = states();
    // Cancelled: the dialog's choices are dropped.
    w.filterAction = [](Poker::utils::TTFilter& f)
    {
        auto& tables = dynamic_cast<Poker::utils::TTFilterTables&>(f);
        tables.m_hideFull = true;
        tables.m_hideEmpty = true;
        tables.m_hidePlayMoney = true;
    };
    w.filterResult = 0;
    auto* filter = dynamic_cast<Poker::utils::TTFilterTables*>(w.currentFilter());
    ASSERT_NE(filter, nullptr);
    // The copy puts the filter back after each run, so that the choices written in one run do not
    // carry over to what follows.
    const Poker::utils::TTFilterTables saved = *filter;
    w.showViewFilterDialog();
    ASSERT_EQ(w.filterRuns.size(), 1u);
    EXPECT_EQ(w.filterRuns[0].kind, Poker::forms::IMainLobbyFactory::dialogTables);
    // The result 0 is a cancel: the boxes must not have moved, even though the options were
    // changed in the meantime.
    EXPECT_EQ(states(), before);
    *filter = saved;
    // Accepted: the three boxes and the use-filter box follow the filter.
    w.filterResult = 1;
    w.showViewFilterDialog();
    EXPECT_EQ(states(), (std::vector<bool>{true, true, true, filter->hasActiveOptions()}));
    *filter = saved;
    // Saves the restored values, so that the accepted choices do not stay in the settings.
    filter->save();
    // A tournaments view runs the tournaments dialog.
    w.setView(5, 0);
    // The action has to go before this run: it casts its argument to the tables filter by
    // reference, and with a tournaments filter that cast would throw std::bad_cast.
    w.filterAction = nullptr;
    w.filterResult = 0;
    w.showViewFilterDialog();
    EXPECT_EQ(w.filterRuns.back().kind, Poker::forms::IMainLobbyFactory::dialogTournaments);
}
