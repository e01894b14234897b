// The expandable filter panels on both back ends: the check lists' rows and their set rules,
// the commit of a click, the collapsed state and the host's placing.
#include "filtersfixture.h"

#include "cdm/cnotification.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/itouchedlistview.h"
#include "scl/ui/iwindow.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <string>

using Poker::cdm::CNotification;
using Poker::forms::CFilterCombinedPanelBase;
using Poker::forms::CTablesFilterCombinedPanel;
using Poker::forms::CTournamentsFilterCombinedPanel;

namespace formstest
{

namespace
{

// What a cell shows, read back as plain values, so that whole lists can be compared in one
// expectation.
struct CRow
{
    std::string text;
    bool checked = false;
};

// A cell carries a picture and no checked flag, so the mark is recognized by comparing it with the
// checked picture, cell (0, 1) of the panel's marks. The cache key is equal for copies that share
// their pixels, so no image data is compared. Without marks in the skin the row counts as
// unchecked.
CRow rowOf(CFilterCombinedPanelBase& panel, Poker::scl::ITouchedListView* list, int row)
{
    Poker::scl::CTouchedListViewCellData data;
    panel.listViewCellData(list, row, 0, false, data);
    const Poker::scl::CImageMatrix& marks = panel.checkImages();
    CRow out;
    out.text = str(data.leftText);
    out.checked =
        !marks.isEmpty() && data.leftImage.qPixmap().cacheKey() == marks.cell(0, 1).qPixmap().cacheKey();
    return out;
}

std::vector<std::string> textsOf(CFilterCombinedPanelBase& panel, Poker::scl::ITouchedListView* list)
{
    std::vector<std::string> texts;
    // Asks for the row count in each round, just as a list view would, so the texts are those of
    // the panel's current state.
    for (int r = 0; r < panel.listViewRowCount(list); ++r)
        texts.push_back(rowOf(panel, list, r).text);
    return texts;
}

// Row 0 is included, so for a list with an all row the first entry is that row's mark.
std::vector<bool> checksOf(CFilterCombinedPanelBase& panel, Poker::scl::ITouchedListView* list)
{
    std::vector<bool> checks;
    for (int r = 0; r < panel.listViewRowCount(list); ++r)
        checks.push_back(rowOf(panel, list, r).checked);
    return checks;
}

} // namespace

using CombinedFilters = FilterPanelsTest;

// One case per check list: its panel, the list and the filter's set as numbers.
struct CListCase
{
    // Goes into the trace, since the cases share their expectations and a failure would otherwise
    // not tell which list it came from.
    const char* name;
    bool tournaments;
    std::function<Poker::scl::ITouchedListView*(CFilterCombinedPanelBase&)> list;
    // The filters keep these sets with different integer types, int32_t and uint64_t among them;
    // widening them to int64_t lets one set of expectations serve the five lists.
    std::function<std::set<int64_t>(FilterPanelsTest&)> set;
    // Puts a value into the set past the panel, the way a filter could hold one that no row
    // offers.
    std::function<void(FilterPanelsTest&, int64_t)> insertForeign;
};

template <typename S> std::set<int64_t> numbers(const S& s)
{
    return std::set<int64_t>(s.begin(), s.end());
}

// Adds nothing to the fixture; it gives the rule test a suite name of its own, which is
// instantiated separately below.
class CombinedListRules : public FilterPanelsTest
{
};

// The rules: an empty set means all, and only then is row 0 ticked. A value row adds or removes
// its value, a full set stays full, and the all row empties the set. The same steps run for each
// of the five lists.
TEST_P(CombinedListRules, AllRowAndValueRowsFollowTheSetRules)
{
    // Two or more game types are needed for that list to have an all row; these three give four
    // rows.
    const std::vector<int> gameTypes{'H', 'O', 'S'};
    // The tournaments flag decides which panel is placed and has to fit the getter beside it: a
    // dynamic_cast to a reference throws std::bad_cast for the other panel.
    const std::vector<CListCase> cases{
        {"game types", false, [](CFilterCombinedPanelBase& p) { return p.gameTypeList(); },
         [](FilterPanelsTest& t) { return numbers(t.tables.m_gameTypes); },
         [](FilterPanelsTest& t, int64_t v) { t.tables.m_gameTypes.insert(int32_t(v)); }},
        {"stakes", false, [](CFilterCombinedPanelBase& p) { return p.stakesList(); },
         [](FilterPanelsTest& t) { return numbers(t.tables.m_stakeTypes); },
         [](FilterPanelsTest& t, int64_t v) { t.tables.m_stakeTypes.insert(int32_t(v)); }},
        {"table sizes", false,
         [](CFilterCombinedPanelBase& p)
         { return dynamic_cast<CTablesFilterCombinedPanel&>(p).numPlayersList(); },
         [](FilterPanelsTest& t) { return numbers(t.tables.m_maxPlayers); },
         [](FilterPanelsTest& t, int64_t v) { t.tables.m_maxPlayers.insert(uint64_t(v)); }},
        {"sub-types", true,
         [](CFilterCombinedPanelBase& p)
         { return dynamic_cast<CTournamentsFilterCombinedPanel&>(p).subTypeList(); },
         [](FilterPanelsTest& t) { return numbers(t.tournaments.m_scheduledTypes); },
         [](FilterPanelsTest& t, int64_t v) { t.tournaments.m_scheduledTypes.insert(int32_t(v)); }},
        {"states", true,
         [](CFilterCombinedPanelBase& p)
         { return dynamic_cast<CTournamentsFilterCombinedPanel&>(p).stateList(); },
         [](FilterPanelsTest& t) { return numbers(t.tournaments.m_tournamentStates); },
         [](FilterPanelsTest& t, int64_t v) { t.tournaments.m_tournamentStates.insert(int32_t(v)); }},
    };
    for (const CListCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both branches are cast to the common base, because the conditional operator finds no
        // common type for two unrelated derived pointers.
        CFilterCombinedPanelBase* panel = c.tournaments
                                              ? static_cast<CFilterCombinedPanelBase*>(placeTournaments())
                                              : static_cast<CFilterCombinedPanelBase*>(placeTables());
        ASSERT_NE(panel, nullptr);
        panel->setAvailableGameTypes(&gameTypes);
        Poker::scl::ITouchedListView* list = c.list(*panel);
        ASSERT_TRUE(list && Poker::scl::WIN(list)->isWindow());
        const int rows = panel->listViewRowCount(list);
        // The all row and at least two values, so that ticking one value and ticking every value
        // are different states.
        ASSERT_GE(rows, 3);
        // Placing the panel may have left traces, so the queue, the host's record and both stored
        // settings are emptied. What turns up afterwards comes from the clicks.
        queue.kinds.clear();
        changedFilters().clear();
        Poker::cc::CAppSettings().remove("Filters/Tables/UseAdvancedOptions");
        Poker::cc::CAppSettings().remove("Filters/Tournaments/UseAdvancedOptions");

        // The all row on an empty set: checked, and a click saves, calls and posts nothing.
        EXPECT_TRUE(c.set(*this).empty());
        EXPECT_TRUE(rowOf(*panel, list, 0).checked);
        panel->listViewCellClicked(list, 0, 0, Poker::scl::CPoint());
        // The host is told from the event loop, after the click has returned, so it must turn
        // before an empty record means anything.
        settle();
        EXPECT_TRUE(rowOf(*panel, list, 0).checked);
        EXPECT_TRUE(queue.kinds.empty());
        EXPECT_TRUE(changedFilters().empty());
        EXPECT_FALSE(saved(c.tournaments ? "Filters/Tournaments/UseAdvancedOptions"
                                         : "Filters/Tables/UseAdvancedOptions"));

        // Every value ticked: a full set, never turned back into the empty one.
        for (int r = 1; r < rows; ++r)
            panel->listViewCellClicked(list, r, 0, Poker::scl::CPoint());
        // Row 0 stands for no value, so four rows of game types make a set of three.
        EXPECT_EQ(c.set(*this).size(), size_t(rows - 1));
        std::vector<bool> all(size_t(rows), true);
        // With every value ticked the all row stays unticked, although the filter lets the same
        // rows through. It marks the empty set, not the full one.
        all[0] = false;
        EXPECT_EQ(checksOf(*panel, list), all);

        // Unticking the last value leaves the set empty and the all row ticked.
        for (int r = 1; r < rows; ++r)
            panel->listViewCellClicked(list, r, 0, Poker::scl::CPoint());
        // The second round of clicks takes each value out again, and the last one brings back the
        // empty set that stands for all.
        EXPECT_TRUE(c.set(*this).empty());
        EXPECT_TRUE(rowOf(*panel, list, 0).checked);

        // A value no row offers unticks every row; the all row clears it.
        c.insertForeign(*this, 77);
        // The set was changed behind the panel, so it has to be told. 77 belongs to no row of
        // these lists; it leaves the value rows unticked, and the set isn't empty, so the all row
        // is unticked too.
        panel->filterChanged();
        EXPECT_EQ(checksOf(*panel, list), std::vector<bool>(size_t(rows), false));
        panel->listViewCellClicked(list, 0, 0, Poker::scl::CPoint());
        EXPECT_TRUE(c.set(*this).empty());
        EXPECT_TRUE(rowOf(*panel, list, 0).checked);
        // Lets the calls still waiting for this panel arrive before the next case places another
        // one and clears the records.
        settle();
    }
}

// The value 0 is never stored. Asking for it tells whether the set is empty, adding it empties the
// set, and removing it does nothing: after 'H' is added, removing 0 leaves one type and adding 0
// leaves none.
TEST(FilterSets, ZeroStandsForAll)
{
    Poker::utils::TTFilterTables f("", false, '_', false, false, false);
    EXPECT_TRUE(f.isGameTypeSelected(0));
    f.addGameType('H');
    EXPECT_FALSE(f.isGameTypeSelected(0));
    f.removeGameType(0);
    EXPECT_EQ(f.m_gameTypes.size(), 1u);
    f.addGameType(0);
    EXPECT_TRUE(f.m_gameTypes.empty());
}

TEST_P(CombinedFilters, RowsInTheirOrder)
{
    CTablesFilterCombinedPanel* tablesPanel = placeTables();
    ASSERT_NE(tablesPanel, nullptr);
    // The expected texts are looked up under the same ids as the panel's, so the test doesn't
    // depend on the wording.
    const auto text = [this](const char* id) { return str(host->dialog().getText(id)); };
    EXPECT_EQ(textsOf(*tablesPanel, tablesPanel->stakesList()),
              (std::vector<std::string>{
                  text("dlg.table-blinds-panel.chk-all"), text("dlg.table-blinds-panel.chk-low"),
                  text("dlg.table-blinds-panel.chk-medium"), text("dlg.table-blinds-panel.chk-high"),
                  text("dlg.table-blinds-panel.chk-ultra")}));
    // The row order is not the order of the codes: below the all row, low is 4 and ultra is 1. A
    // caller has to go through stakeAt and must not use the row number as the stake.
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(tablesPanel->stakeAt(r), (std::vector<int>{0, 4, 3, 2, 1})[size_t(r)]);
    EXPECT_EQ(textsOf(*tablesPanel, tablesPanel->numPlayersList()),
              (std::vector<std::string>{text("dlg.table-size-panel.chk-any"), "2", "6", "9"}));
    EXPECT_EQ(textsOf(*tablesPanel, tablesPanel->hideOptionsList()),
              (std::vector<std::string>{text("dlg.tables-filter-panel.chk-hide-full-tables"),
                                        text("dlg.tables-filter-panel.chk-hide-empty-tables")}));

    // An all row only for two or more game types.
    const std::vector<int> one{'H'};
    const std::vector<int> two{'H', 'O'};
    // With a single type there is no all row and row 0 is 'H' itself; with two, row 0 is the all
    // row and 'O' moves to row 2. A row's meaning thus depends on how many types are available.
    tablesPanel->setAvailableGameTypes(&one);
    EXPECT_EQ(tablesPanel->listViewRowCount(tablesPanel->gameTypeList()), 1);
    EXPECT_EQ(tablesPanel->gameTypeAt(0), 'H');
    tablesPanel->setAvailableGameTypes(&two);
    EXPECT_EQ(textsOf(*tablesPanel, tablesPanel->gameTypeList()).front(),
              text("dlg.tables-filter-panel.gt.all"));
    EXPECT_EQ(tablesPanel->listViewRowCount(tablesPanel->gameTypeList()), 3);
    EXPECT_EQ(tablesPanel->gameTypeAt(2), 'O');

    // One configured size: that row alone; a new configuration follows.
    formServices.seats = {6};
    // The seats are read again when the configuration changes. With the single size 6 the "any"
    // row goes away as well, as for a single game type.
    deliver(lobby->panel(), CNotification::ntConfigUpdated);
    EXPECT_EQ(textsOf(*tablesPanel, tablesPanel->numPlayersList()), std::vector<std::string>{"6"});

    CTournamentsFilterCombinedPanel* tournamentsPanel = placeTournaments();
    ASSERT_NE(tournamentsPanel, nullptr);
    EXPECT_EQ(textsOf(*tournamentsPanel, tournamentsPanel->stakesList()).front(),
              text("dlg.tournament-buy-in-panel.chk-all"));
    EXPECT_EQ(textsOf(*tournamentsPanel, tournamentsPanel->stakesList()).back(),
              text("dlg.tournament-buy-in-panel.chk-ultra"));
    // The codes stand in row order and must match the texts below by position: the third row is
    // the satellite and its code is 4, not 2.
    EXPECT_EQ(CTournamentsFilterCombinedPanel::subTypeCodes(), (std::vector<int32_t>{0, 1, 4, 2, 3}));
    // In row order again; 'l', the third entry, belongs to the late registration row checked
    // further down.
    EXPECT_EQ(CTournamentsFilterCombinedPanel::stateCodes(),
              (std::vector<int32_t>{0, 'G', 'l', 'h', 'd', 'R', 'D'}));
    EXPECT_EQ(textsOf(*tournamentsPanel, tournamentsPanel->subTypeList()),
              (std::vector<std::string>{text("dlg.tournament-subtype-panel.chk-all"),
                                        text("dlg.tournament-subtype-panel.chk-regular"),
                                        text("dlg.tournament-subtype-panel.chk-satellite"),
                                        text("dlg.tournament-subtype-panel.chk-freeroll"),
                                        text("dlg.tournament-subtype-panel.chk-sit-and-go")}));
    EXPECT_EQ(textsOf(*tournamentsPanel, tournamentsPanel->stateList()).at(2),
              text("dlg.tournament-state-panel.chk-late-registration"));
    EXPECT_EQ(textsOf(*tournamentsPanel, tournamentsPanel->stateList()).size(), 7u);
}

TEST_P(CombinedFilters, AClickCommitsOnce)
{
    CTablesFilterCombinedPanel* panel = placeTables();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->hasStakesFilter());
    EXPECT_FALSE(panel->hasSubTypeFilter());
    queue.kinds.clear();
    // Row 1 is the option to hide empty tables; this list has no all row, so its rows start at 0.
    panel->listViewCellClicked(panel->hideOptionsList(), 1, 0, Poker::scl::CPoint());
    EXPECT_TRUE(tables.m_hideEmpty);
    EXPECT_TRUE(tables.m_useAdvancedOptions);
    EXPECT_TRUE(Poker::cc::CAppSettings().getBool("Filters/Tables/UseAdvancedOptions", false));
    EXPECT_TRUE(changedFilters().empty()); // not inside the click
    // The notification is queued and the setting stored inside the click, while the call to the
    // host comes later from the event loop. A handler of the click therefore doesn't run into a
    // host that is already rebuilding.
    EXPECT_EQ(queue.kinds, std::vector<int>{CNotification::ntTablesFilterChanged});
    ASSERT_TRUE(QTest::qWaitFor([this] { return !changedFilters().empty(); }));
    // A second call would come a little later, so the loop turns once more before exactly one is
    // expected.
    settle();
    ASSERT_EQ(changedFilters().size(), 1u);
    EXPECT_EQ(changedFilters()[0], &tables);

    // Both hide options together; each click inverts one.
    panel->selectHideOption(0);
    EXPECT_TRUE(tables.m_hideFull && tables.m_hideEmpty);
    // Turns both options off one after the other. With nothing left that restricts the list, the
    // advanced flag goes back to false by itself and is stored as such.
    panel->selectHideOption(1);
    panel->selectHideOption(0);
    EXPECT_FALSE(tables.m_useAdvancedOptions);
    // The default given is the opposite of what is expected, so a missing setting fails here
    // instead of looking like a stored false.
    EXPECT_FALSE(Poker::cc::CAppSettings().getBool("Filters/Tables/UseAdvancedOptions", true));

    CTournamentsFilterCombinedPanel* tournamentsPanel = placeTournaments();
    ASSERT_NE(tournamentsPanel, nullptr);
    EXPECT_TRUE(tournamentsPanel->hasSubTypeFilter());
    queue.kinds.clear();
    changedFilters().clear();
    tournamentsPanel->selectSubType(1);
    tournamentsPanel->selectSubType(2);
    // The rows are turned into codes: row 1 gives 1 and row 2 gives 4.
    EXPECT_EQ(tournaments.m_scheduledTypes, (std::set<int32_t>{1, 4}));
    // Two clicks make two notifications and later two calls to the host; they are not merged into
    // one.
    EXPECT_EQ(queue.kinds, (std::vector<int>{CNotification::ntTournamentsFilterChanged,
                                             CNotification::ntTournamentsFilterChanged}));
    EXPECT_TRUE(QTest::qWaitFor([this] { return changedFilters().size() >= 2; }));
    settle();
    EXPECT_EQ(changedFilters().size(), 2u);

    // Without a filter a click changes and sends nothing.
    queue.kinds.clear();
    // The panel can stand without a filter. The rows may still be clicked then, but there is
    // nothing to change and so nothing to announce.
    tournamentsPanel->setFilter(nullptr);
    tournamentsPanel->selectState(1);
    tournamentsPanel->selectStake(1);
    EXPECT_TRUE(queue.kinds.empty());
}

TEST_P(CombinedFilters, CollapsedStateIsStoredPerKind)
{
    // The key takes the last part of the path up to the first '_' or '-':
    // "/dlg/handhistory_filter_panel" gives "handhistory" and "/hand-history" gives "hand". Panels
    // whose names begin with the same word share one stored state.
    EXPECT_EQ(str(CFilterCombinedPanelBase::visibilityKey("/tables_filter_combined_panel")),
              "Lobby/FiltersVisibility/tables");
    EXPECT_EQ(str(CFilterCombinedPanelBase::visibilityKey("/tournaments_filter_combined_panel")),
              "Lobby/FiltersVisibility/tournaments");
    EXPECT_EQ(str(CFilterCombinedPanelBase::visibilityKey("/dlg/handhistory_filter_panel")),
              "Lobby/FiltersVisibility/handhistory");
    EXPECT_EQ(str(CFilterCombinedPanelBase::visibilityKey("/hand-history")), "Lobby/FiltersVisibility/hand");

    // Never toggled: collapsed, and the host places it so.
    CTablesFilterCombinedPanel* panel = placeTables();
    ASSERT_NE(panel, nullptr);
    // True means collapsed, which is also the answer while nothing is stored.
    EXPECT_TRUE(panel->loadFiltersVisibility());
    EXPECT_TRUE(panel->isCollapsed());
    EXPECT_TRUE(Poker::scl::WIN(panel->gameTypeList())->isHidden());
    // While the panel is collapsed the collapse button is the visible one, and a click on it
    // unfolds the lists; the expand button then takes its place and folds them. Go by this
    // behaviour and not by the two names.
    EXPECT_FALSE(Poker::scl::WIN(panel->collapseButton())->isHidden());
    EXPECT_TRUE(Poker::scl::WIN(panel->expandButton())->isHidden());

    // Expanding stores false, collapsing true.
    panel->buttonClicked(panel->collapseButton());
    EXPECT_FALSE(panel->isCollapsed());
    EXPECT_FALSE(Poker::cc::CAppSettings().getBool("Lobby/FiltersVisibility/tables", true));
    EXPECT_FALSE(Poker::scl::WIN(panel->expandButton())->isHidden());
    // The panel's height changes with its lists, so the host has to be told to place its contents
    // again.
    EXPECT_GT(lobby->layoutChanges, 0);

    // A new panel takes the stored state; one replacing a collapsed panel stays collapsed.
    panel = placeTables();
    EXPECT_FALSE(panel->isCollapsed());
    panel->buttonClicked(panel->expandButton());
    EXPECT_TRUE(panel->isCollapsed());
    EXPECT_TRUE(Poker::cc::CAppSettings().getBool("Lobby/FiltersVisibility/tables", false));
    // Stores the opposite of what the current panel shows. The next panel still comes up
    // collapsed, so the state of the panel being replaced wins over the stored one.
    Poker::cc::CAppSettings().setBool("Lobby/FiltersVisibility/tables", false);
    panel = placeTables();
    EXPECT_TRUE(panel->isCollapsed());
    // The default would hide a missing key; the check is that toggling the tables panel didn't
    // store false for the tournaments.
    EXPECT_TRUE(Poker::cc::CAppSettings().getBool("Lobby/FiltersVisibility/tournaments", true));
}

TEST_P(CombinedFilters, NotificationsRefreshWithoutWriting)
{
    CTablesFilterCombinedPanel* panel = placeTables();
    ASSERT_NE(panel, nullptr);
    tables.m_maxPlayers = {6, 9};
    // The filter was changed without the panel. Each of these two kinds makes it show the filter's
    // values, and neither may change them.
    for (const int kind :
         {int(CNotification::ntTablesFilterChanged), int(CNotification::ntListFiltersChanged)})
        deliver(lobby->panel(), kind);
    // The rows are any, 2, 6 and 9, so row 2 is the size 6 that was put into the set.
    EXPECT_TRUE(rowOf(*panel, panel->numPlayersList(), 2).checked);
    EXPECT_FALSE(rowOf(*panel, panel->numPlayersList(), 0).checked);
    panel->selectNumPlayers(0);
    EXPECT_TRUE(tables.m_maxPlayers.empty());
    // The one notification comes from selectNumPlayers. Had the two refreshes announced a change
    // of their own, the count would be higher, and panels could keep answering each other.
    EXPECT_TRUE(queue.count(CNotification::ntTablesFilterChanged) == 1);

    // Rebinding: the rows follow the other filter.
    Poker::utils::TTFilterTables other("ChineseTables", false, '_', false, true, false);
    other.m_hideFull = true;
    // The panel stays and gets another filter; its rows must then be read from that one, with no
    // mark left from the old filter.
    lobby->bind(&other, nullptr);
    EXPECT_TRUE(rowOf(*panel, panel->hideOptionsList(), 0).checked);
    EXPECT_EQ(panel->listViewRowCount(panel->gameTypeList()), 0);
}

// Each test runs once for both back ends, 0 and 1, as does the list suite below.
INSTANTIATE_TEST_SUITE_P(BackEnds, CombinedFilters, ::testing::Values(0, 1), backEndName);
INSTANTIATE_TEST_SUITE_P(BackEnds, CombinedListRules, ::testing::Values(0, 1), backEndName);

} // namespace formstest

namespace formstest
{

// A skin of the tests: the tables panel without lists, the tournaments panel without
// sub-types, and a currency row whose real-money node lies apart from the generic one.
class FilterSkinQueries : public FilterPanelsTest
{
protected:
    void SetUp() override
    {
        FilterPanelsTest::SetUp();
        // The lobby was built on the host, so it goes first. Both have to be gone before another
        // skin is loaded, since their controls were made from the old one.
        lobby.reset();
        host.reset();
        m_dir = std::make_unique<CTestSkinFolder>();
        ASSERT_TRUE(m_dir->isValid());
        QDir dir(m_dir->path());
        QFile res(dir.filePath("res.xml"));
        ASSERT_TRUE(res.open(QIODevice::WriteOnly));
        // A list node with its y position left open as %1; the lambda below fills it in, so the
        // two lists of the tournaments panel differ only in their place.
        const char* list = "<pos x='8' y='%1' w='200' h='40' abs='true'/><cell><pos w='200' h='20' "
                           "abs='true'/><bg/><left/></cell>";
        const auto at = [list](int y) { return QString::fromLatin1(list).arg(y).toUtf8(); };
        // The tables panel has a collapse button but no list, and the tournaments panel has stakes
        // and states but no sub-types. The generic real-money button lies at x 10 and the one
        // under money type 'R' at x 200, so the position tells which node was used.
        res.write(
            "<skin><font face='DejaVu Sans' size='10' color='#F2F4F7'/><demo><pos w='640' h='400'/></demo>"
            "<tables_filter_combined_panel><pos w='300' h='100'/>"
            "<btn-collapse><pos x='8' y='8' w='100' h='24' abs='true'/></btn-collapse>"
            "<lbl-bottom-anchor><pos x='0' y='90' w='300' h='4' abs='true'/></lbl-bottom-anchor>"
            "</tables_filter_combined_panel>"
            "<tournaments_filter_combined_panel><pos w='300' h='200'/>"
            "<btn-collapse><pos x='8' y='8' w='100' h='24' abs='true'/></btn-collapse>"
            "<stakes-list>" +
            at(40) +
            "</stakes-list>"
            "<state-list>" +
            at(100) +
            "</state-list>"
            "<lbl-bottom-anchor><pos x='0' y='190' w='300' h='4' abs='true'/></lbl-bottom-anchor>"
            "</tournaments_filter_combined_panel>"
            "<tables_filter_panel><currency_filter_panel><pos w='400' h='40'/>"
            "<btn_real_money><pos x='10' y='4' w='80' h='24' abs='true'/></btn_real_money>"
            "<btn_currency><money type='R'><btn-money><pos x='200' y='4' w='80' h='24' "
            "abs='true'/></btn-money>"
            "</money></btn_currency></currency_filter_panel></tables_filter_panel></skin>");
        // Closing writes out what is still buffered; the skin is read from the folder further down
        // and would otherwise find an incomplete file.
        res.close();
        QFile description(dir.filePath("description.xml"));
        ASSERT_TRUE(description.open(QIODevice::WriteOnly));
        description.write("<skin name='filters'/>");
        description.close();
        Poker::gui::CClientSkinsManager::instance().loadSkin(utf8(m_dir->path() + "/"));
        // Built anew now that the test skin is loaded, the host first because the lobby takes a
        // reference to it.
        host = std::make_unique<kavtest::CHostWindow>(subsystem(), &session, &pump);
        lobby = std::make_unique<kavtest::CLobbyFilterHost>(*host, &session, &pump);
    }
    void TearDown() override
    {
        // The windows go before the folder their skin came from. The skins manager is a single
        // shared instance, so the usual skin is loaded back for the tests that follow, and the
        // base class finds a host again for its own teardown.
        lobby.reset();
        host.reset();
        m_dir.reset();
        loadKitSkin();
        host = std::make_unique<kavtest::CHostWindow>(subsystem(), &session, &pump);
        FilterPanelsTest::TearDown();
    }

    // Owns the folder on disk and keeps it for as long as the windows of a test use the skin.
    std::unique_ptr<CTestSkinFolder> m_dir;
};

TEST_P(FilterSkinQueries, TheQueriesAnswerPerSkin)
{
    CTablesFilterCombinedPanel* tablesPanel = placeTables();
    ASSERT_NE(tablesPanel, nullptr);
    // The answer depends on the loaded skin and not on the panel class: with the usual skin the
    // same panel has a stakes filter.
    EXPECT_FALSE(tablesPanel->hasStakesFilter());
    // A list the skin leaves out is still an object that can be asked, but it has no window.
    EXPECT_FALSE(Poker::scl::WIN(tablesPanel->numPlayersList())->isWindow());
    // No lists: nothing folds, the button toggles nothing.
    EXPECT_TRUE(dynamic_cast<Poker::gui::IPokerDialog*>(tablesPanel)->expandingControls().empty());
    // With nothing to fold, the click must pass without an effect; the list of controls that
    // expand stays empty.
    tablesPanel->buttonClicked(tablesPanel->collapseButton());
    EXPECT_TRUE(dynamic_cast<Poker::gui::IPokerDialog*>(tablesPanel)->expandingControls().empty());

    CTournamentsFilterCombinedPanel* tournamentsPanel = placeTournaments();
    ASSERT_NE(tournamentsPanel, nullptr);
    EXPECT_TRUE(tournamentsPanel->hasStakesFilter());
    EXPECT_FALSE(tournamentsPanel->hasSubTypeFilter());
    EXPECT_TRUE(Poker::scl::WIN(tournamentsPanel->stateList())->isWindow());

    // Real money takes its own node only when its currency is marked as real money.
    tables.m_moneyType = 'R';
    lobby->embedCurrencyRow("/tables_filter_panel", &tables, nullptr);
    Poker::forms::CCurrencyFilterPanel* row = lobby->currencyRow();
    ASSERT_NE(row, nullptr);
    // Guards the index below, here and again after the buttons are rebuilt.
    ASSERT_EQ(row->buttons().size(), 1u);
    // Although the money type is 'R', the currency carries no real-money mark yet, so the generic
    // node at x 10 is taken.
    EXPECT_EQ(Poker::scl::CTRL(row->buttons()[0].get())->position().left(), 10);
    formServices.flags['R'] = Poker::CCurrencyInfo::flagActive;
    // The flag is read when the buttons are made, so they have to be created again before it
    // shows. The button is then fetched anew and lies at x 200, the place of the node for 'R'.
    row->createCurrencyButtons(true);
    ASSERT_EQ(row->buttons().size(), 1u);
    EXPECT_EQ(Poker::scl::CTRL(row->buttons()[0].get())->position().left(), 200);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, FilterSkinQueries, ::testing::Values(0, 1), backEndName);

} // namespace formstest
