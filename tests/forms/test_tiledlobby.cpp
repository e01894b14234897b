// The tiled lobby's base: its filters, lists, counts, requests, connection reactions and dispatch;
// on the tiled window: tiles on a Quick list, the lists' orientation, the open-window lookups and
// the no-results panel's place.

#include "../scl/quicktestutil.h"
#include "tiledlobbyfixture.h"
#include "tiledwindowfixture.h"

#include "clientcore/settings/cappsettings.h"
#include "scl/private/Quick/qtquicklistview.h"
#include "scl/ui/quick/cquicktouchedlistview.h"
#include "utils/pokerformatter.h"

#include <QSettings>

using namespace tiledtest;
using Poker::cdm::CNotification;
namespace utils = Poker::utils;

namespace
{

// Walks the filtered view, so the ids come in shown order. FltAt goes through m_vOrder, whose
// entries are indexes into m_vInfo. Tests that compare this result check both what the filter lets
// through and the order it is shown in.
std::vector<uint32_t> shownTables(CTiledLobby& lobby)
{
    std::vector<uint32_t> ids;
    for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
        ids.push_back(lobby.tables().FltAt(i).m_tableId);
    return ids;
}

// Every table of the list, by id.
std::vector<uint32_t> listedTables(CTiledLobby& lobby)
{
    std::vector<uint32_t> ids;
    for (const auto& t : lobby.tables().m_vInfo)
        ids.push_back(t.m_tableId);
    // Sorted because the storage order of m_vInfo depends on which game was filled last: refilling
    // one code moves its tables to the end. Tests that use this helper care about membership and
    // not about position.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Keeps the storage order, unlike listedTables. Its callers expect a single tournament, so no sort
// is needed; a test that lists several would also pin their order.
std::vector<uint32_t> listedTournaments(CTiledLobby& lobby)
{
    std::vector<uint32_t> ids;
    for (const auto& t : lobby.tournaments().m_vInfo)
        ids.push_back(t.m_id);
    return ids;
}

// Every "Filters/..." key with its value.
std::map<std::string, std::string> filterKeys()
{
    // An ordered map, so two snapshots can be compared with == whatever order the settings return
    // their keys in.
    std::map<std::string, std::string> keys;
    QSettings settings(Poker::cc::CAppSettings().fileName(), QSettings::IniFormat);
    for (const QString& key : settings.allKeys())
        if (key.startsWith("Filters/"))
            keys[key.toStdString()] = settings.value(key).toString().toStdString();
    return keys;
}

// What a filter holds that the lobby could write.
std::string filterState(const utils::TTFilter& f)
{
    // Flattens the fields into one string that gtest can compare and print. Slashes part the
    // fields and a comma ends every set member, so stakes {1, 2} give "1,2," and {12} gives "12,",
    // and a value that moved from the stakes to the pots still changes the text.
    std::string s = std::to_string(f.m_useMoneyType) + "/" + std::to_string(f.m_moneyType) + "/" +
                    std::to_string(f.m_useAdvancedOptions) + "/" + std::to_string(f.m_hidePlayMoney) + "/";
    for (int32_t v : f.m_stakeTypes)
        s += std::to_string(v) + ",";
    s += "/";
    for (int32_t v : f.m_potTypes)
        s += std::to_string(v) + ",";
    // The three casts are tested one after another and not as alternatives, so a filter that is
    // more than one of these types gets each matching part. A new field has to be added to one of
    // these parts before the before-and-after comparison can notice a change in it.
    if (const auto* t = dynamic_cast<const utils::TTFilterTables*>(&f))
        s += "/" + std::to_string(t->m_hideFull) + std::to_string(t->m_groupActivity);
    if (const auto* t = dynamic_cast<const utils::TTFilterTournaments*>(&f))
    {
        s += "/" + std::to_string(t->m_showReg) + "/" + std::to_string(t->m_specialTournType) + "/";
        for (int32_t v : t->m_scheduledTypes)
            s += std::to_string(v) + ",";
    }
    if (const auto* t = dynamic_cast<const utils::TTFilterSitAngGoTournaments*>(&f))
        s += "/" + std::to_string(t->m_sngType);
    return s;
}

std::vector<utils::TTFilter*> allFilters()
{
    // Pointers to process-wide objects that the caller must not delete. The fixed order matters:
    // snapshots taken before and after an action are compared position by position.
    return {&utils::tablesFilter(),
            &utils::chineseTablesFilter(),
            &utils::chineseOFTablesFilter(),
            &utils::privateTablesFilter(),
            &utils::playerTablesFilter(),
            &utils::tournamentsFilter(),
            &utils::sitAndGoTournamentsFilter(),
            &utils::spinAndGoTournamentsFilter(),
            &utils::playerTournamentsFilter()};
}

} // namespace

TEST_F(TiledLobby, FreshLobbyHoldsNothingAndTouchesNoControl)
{
    // make() gives a lobby whose skin is not loaded yet, so these are the values set at
    // construction. The tournaments interval is 600000 here, while the seeded spread test reads
    // 38000 for both list intervals after open().
    CTiledLobby& lobby = make();
    EXPECT_EQ(lobby.tables().AllCount(), 0u);
    EXPECT_EQ(lobby.tournaments().AllCount(), 0u);
    EXPECT_TRUE(lobby.currentListView() == GameTypeListView(0, 0));
    EXPECT_TRUE(lobby.playMoneyMode());
    EXPECT_EQ(lobby.listTimerId(), 2001);
    EXPECT_EQ(lobby.clockTimerId(), 2002);
    EXPECT_EQ(lobby.statsTimerId(), 2003);
    EXPECT_EQ(lobby.tablesListInterval(), 30000);
    EXPECT_EQ(lobby.tournamentsListInterval(), 600000);
    EXPECT_EQ(lobby.statsInterval(), 30000);
    // The tab bar map has its keys from the start, with null panels. Code that looks a panel up
    // must therefore check the pointer and cannot take a found key as proof that the panel exists.
    std::vector<int> keys;
    for (const auto& [key, panel] : lobby.gameTypeTabBars())
    {
        keys.push_back(key);
        EXPECT_EQ(panel, nullptr);
    }
    EXPECT_EQ(keys, (std::vector<int>{-1, 4, 13, 17, 24}));
    EXPECT_EQ(lobby.getSinkCode(), 1024);
    EXPECT_EQ(lobby.placementKey(), lobby.skinPath());

    // Before any skin load the filters, stats and disconnections leave every control alone.
    lobby.setView(1, 'H');
    // Each of these calls would normally write to a check box or a label. With no controls created
    // they have to return without making a window and without raising a check event, which the
    // three expectations below verify.
    lobby.onFilterChanged(&utils::tablesFilter());
    lobby.applyFilter();
    lobby.clearLobbyStats();
    lobby.showLobbyStats();
    EXPECT_FALSE(hasWindow(Poker::scl::WIN(&lobby.useFilter())));
    EXPECT_FALSE(hasWindow(Poker::scl::WIN(&lobby.statLabel(0))));
    EXPECT_EQ(lobby.checkEvents, 0);
}

TEST_F(TiledLobby, BuildFilterPotTypesFollowTheViewAndTheHoldemCode)
{
    CTiledLobby& lobby = open();
    lobby.potRow(1); // pot limit
    struct Case
    {
        int32_t kind, code;
        std::set<int32_t> pots;
    };
    // With the pot limit tab pushed, kind 1 takes the row's choice for code 'H' but ends with an
    // empty set for code 0 and for 'O'. Kinds 2, 3 and 4 take it with code 0, so the game code
    // decides only inside kind 1.
    for (const Case& c : {Case{1, 0, {}}, Case{1, 'O', {}}, Case{1, 'H', {'P'}}, Case{2, 0, {'P'}},
                          Case{3, 0, {'P'}}, Case{4, 0, {'P'}}})
    {
        lobby.setView(c.kind, c.code);
        auto* f = dynamic_cast<utils::TTFilterTables*>(lobby.buildFilter(GameTypeListView(c.kind, c.code)));
        ASSERT_NE(f, nullptr);
        // The first build only fetches the filter. These values are then planted so that the
        // second build shows what it overwrites: for (1, 'H') the pots become {'P'} and the
        // advanced option 0, while for (1, 'O') the pots are emptied but the 7 stays.
        f->m_potTypeAdvancedOption = 7;
        f->m_potTypes = {'F', 'U'};
        lobby.buildFilter(GameTypeListView(c.kind, c.code));
        EXPECT_EQ(f->m_potTypes, c.pots) << c.kind << " " << c.code;
        EXPECT_EQ(f->m_potTypeAdvancedOption, c.pots.empty() ? 7 : 0) << c.kind << " " << c.code;
    }
    // Each kind writes its own process-wide filter.
    lobby.setView(3, 0);
    // Within kind 1 the code can pick another filter object: 'N' and 'I' have one each. A view of
    // kind 0 has no filter, so callers of buildFilter must be ready for null.
    EXPECT_EQ(lobby.currentFilter(), &utils::privateTablesFilter());
    EXPECT_EQ(lobby.buildFilter(GameTypeListView(1, 'N')), &utils::chineseTablesFilter());
    EXPECT_EQ(lobby.buildFilter(GameTypeListView(1, 'I')), &utils::chineseOFTablesFilter());
    EXPECT_EQ(lobby.buildFilter(GameTypeListView(0, 0)), nullptr);
}

TEST_F(TiledLobby, BuildFilterStakesOfTournamentViewsWithoutStakeTabs)
{
    CTiledLobby& lobby = open();
    // No sit-and-go tab is pushed, so the type each case writes into the filter stays in force
    // during the build. A pushed tab would replace it, as the end of this test shows.
    lobby.sngRow(-1);
    lobby.scheduledRow(3); // satellite
    auto& sng = utils::sitAndGoTournamentsFilter();
    auto& scheduled = utils::tournamentsFilter();
    struct Case
    {
        int32_t kind;
        int32_t sngType;
        std::set<int32_t> scheduledBefore;
        std::set<int32_t> stakes;
    };
    // Sit-and-go types 4 and 5 lose their planted stakes {2}, and type 1 keeps them. For the
    // scheduled cases the choice held before the call decides: {2} and the empty set lose the
    // stakes, {1} keeps them. The pushed satellite tab writes {4} in every one of those builds, so
    // a decision taken after that write could not tell the three cases apart.
    for (const Case& c : {Case{6, 4, {}, {}}, Case{6, 5, {}, {}}, Case{6, 1, {}, {2}}, Case{5, 0, {2}, {}},
                          Case{5, 0, {}, {}}, Case{5, 0, {1}, {2}}})
    {
        sng.m_sngType = c.sngType;
        sng.m_stakeTypes = {2};
        scheduled.m_scheduledTypes = c.scheduledBefore;
        scheduled.m_stakeTypes = {2};
        utils::TTFilter* f = lobby.buildFilter(GameTypeListView(c.kind, 0));
        EXPECT_EQ(f->m_stakeTypes, c.stakes) << c.kind << " " << c.sngType;
    }
    // The scheduled row's satellite tab gives {4}; a sit-and-go view empties the scheduled choice.
    EXPECT_EQ(scheduled.m_scheduledTypes, (std::set<int32_t>{4}));
    // Planted so that the emptying is visible. The type is set to 1 beside it to prove that the
    // same build leaves the type alone while no tab is pushed.
    sng.m_scheduledTypes = {1};
    sng.m_sngType = 1;
    lobby.buildFilter(GameTypeListView(6, 0));
    EXPECT_TRUE(sng.m_scheduledTypes.empty());
    EXPECT_EQ(sng.m_sngType, 1);
    // A pushed sit-and-go tab becomes the filter's type.
    lobby.sngRowPush(3);
    lobby.buildFilter(GameTypeListView(6, 0));
    EXPECT_EQ(sng.m_sngType, 3);
}

TEST_F(TiledLobby, BuildFilterStakesTabsAndGroupActivity)
{
    CTiledLobby& lobby = open();
    lobby.stakesRow(2);
    lobby.groupRow(-1);
    lobby.setView(2, 0);
    auto& tables = utils::tablesFilter();
    // Any value other than 0 would do: it proves that the build writes the field and does not
    // merely leave a default in place. The field is compared as unsigned, where an index of -1
    // copied straight in would turn into a huge number.
    tables.m_groupActivity = 3;
    lobby.currentFilter();
    EXPECT_EQ(tables.m_stakeTypes, (std::set<int32_t>{2}));
    // No pushed group-activity tab means every group, never an impossible one.
    EXPECT_EQ(tables.m_groupActivity, 0u);
}

// The stakes row edits the filter of the list it shows for: a tables list, a tournaments list only
// while its type row shows the stakes row (regular, satellite); any other list keeps its own
// filter's stakes (its Buy-in pop-up's choice), and a tab count never takes the row's.
TEST_F(TiledLobby, TheStakesRowWritesOnlyTheFilterOfTheListItShowsFor)
{
    CTiledLobby& lobby = open();
    lobby.stakesRow(4);
    lobby.scheduledRow(0);
    auto& tables = utils::tablesFilter();
    auto& scheduled = utils::tournamentsFilter();
    tables.m_stakeTypes.clear();
    scheduled.m_stakeTypes.clear();
    lobby.setView(2, 0);
    lobby.currentFilter();
    EXPECT_EQ(tables.m_stakeTypes, (std::set<int32_t>{4}));
    // The scheduled "all" tab hides the stakes row: the tournaments keep every buy-in, or the one
    // the player chose in their pop-up.
    EXPECT_TRUE(lobby.buildFilter(GameTypeListView(5, 0))->m_stakeTypes.empty());
    // The line above built the tournaments filter while a tables list was shown, as a tab count
    // does. Now the tournaments list itself is shown, and the hidden stakes row still must not
    // write its 4.
    lobby.setView(5, 0);
    EXPECT_TRUE(lobby.currentFilter()->m_stakeTypes.empty());
    // Stands for a choice made in the pop-up. It survives as {5} while the "all" tab is pushed,
    // and turns into {4} once the regular tab lets the stakes row write again.
    scheduled.m_stakeTypes = {5};
    EXPECT_EQ(lobby.currentFilter()->m_stakeTypes, (std::set<int32_t>{5}));
    // The regular tab shows the row: it writes the tournaments' stakes.
    lobby.scheduledRowPush(1);
    EXPECT_EQ(lobby.currentFilter()->m_stakeTypes, (std::set<int32_t>{4}));
}

TEST_F(TiledLobby, BuildFilterSpinAndGoChangesNothing)
{
    CTiledLobby& lobby = open();
    // Every control that other kinds read is given a value here: money, stakes and the use-filter
    // box. The spin-and-go filter must come back unchanged all the same, with its advanced options
    // still off although the box is ticked.
    lobby.moneyRow(1);
    lobby.playMoneyButton();
    lobby.stakesRow(1);
    lobby.makeCheck(lobby.useFilter(), 200, true);
    auto& spin = utils::spinAndGoTournamentsFilter();
    const std::string before = filterState(spin);
    EXPECT_EQ(lobby.buildFilter(GameTypeListView(7, 0)), &spin);
    EXPECT_EQ(filterState(spin), before);
    EXPECT_FALSE(spin.m_useAdvancedOptions);
}

TEST_F(TiledLobby, BuildFilterMoneyType)
{
    // The same filter object serves both lobbies of this test, because it is process-wide and
    // outlives the lobby that is reset at the end of the inner block.
    auto& f = utils::tablesFilter();
    {
        // The money tabs: index 3 uses no money type, its letter follows the play-money mode.
        CTiledLobby& lobby = open();
        lobby.moneyRow(3);
        lobby.buildFilter(GameTypeListView(2, 0));
        EXPECT_FALSE(f.m_useMoneyType);
        EXPECT_EQ(f.m_moneyType, 'P');
        // Only the letter follows the mode: it goes from 'P' to 'R' while m_useMoneyType stays
        // false, so tables of every money are still listed.
        lobby.setPlayMoneyMode(false);
        lobby.buildFilter(GameTypeListView(2, 0));
        EXPECT_EQ(f.m_moneyType, 'R');
        // A money tab applies only with the play-money button.
        lobby.moneyRowPush(1);
        lobby.buildFilter(GameTypeListView(2, 0));
        EXPECT_FALSE(f.m_useMoneyType);
        EXPECT_EQ(f.m_moneyType, 'R');
        // The button is what makes the money row count. Before this line tab 1 changed nothing;
        // after it tab 2 sets the letter 'A' and switches the money type on.
        lobby.playMoneyButton();
        lobby.moneyRowPush(2);
        lobby.buildFilter(GameTypeListView(2, 0));
        EXPECT_TRUE(f.m_useMoneyType);
        EXPECT_EQ(f.m_moneyType, 'A');
        m_tiled.reset();
    }
    // Without money tabs: the currencies' default money type, '_' for none.
    CTiledLobby& lobby = make();
    m_manager.moneyType = 'R';
    lobby.buildFilter(GameTypeListView(5, 0));
    EXPECT_TRUE(utils::tournamentsFilter().m_useMoneyType);
    EXPECT_EQ(utils::tournamentsFilter().m_moneyType, 'R');
    // For '_' the filter stops using a money type, and the letter falls back to the play-money
    // mode. A freshly made lobby is in that mode, hence 'P' below.
    m_manager.moneyType = '_';
    lobby.buildFilter(GameTypeListView(2, 0));
    EXPECT_FALSE(f.m_useMoneyType);
    EXPECT_EQ(f.m_moneyType, 'P');
}

// A start before the room's currencies: the "all" money tab stands in and lists every money; their
// arrival brings the default once, unless the player has pressed a money tab meanwhile.
TEST_F(TiledLobby, AStartBeforeTheCurrenciesTakesTheirDefaultWhenTheyArrive)
{
    auto& f = utils::tablesFilter();
    // Two runs with a new lobby each. Without a click the default 'R' must arrive with the
    // currencies; with a click on tab 100 the player's 'P' must outlast them.
    for (const bool playerChose : {false, true})
    {
        CTiledLobby& lobby = open();
        lobby.moneyRow(-1);
        lobby.playMoneyButton();
        m_manager.moneyType = '_';
        lobby.chooseDefaultMoneyType();
        lobby.buildFilter(GameTypeListView(2, 0));
        EXPECT_FALSE(f.m_useMoneyType);
        if (playerChose)
            lobby.moneyTypeTabClicked(100);
        m_manager.moneyType = 'R';
        // The currencies' default is already 'R' at this point, but a config update must not fetch
        // it. So m_useMoneyType is still false unless the player clicked, which is why the flag is
        // compared with playerChose.
        lobby.queueNotification(note(CNotification::ntConfigUpdated).get());
        lobby.buildFilter(GameTypeListView(2, 0));
        EXPECT_EQ(f.m_useMoneyType, playerChose);
        lobby.queueNotification(note(CNotification::ntCurrenciesUpdate).get());
        lobby.buildFilter(GameTypeListView(2, 0));
        EXPECT_TRUE(f.m_useMoneyType) << playerChose;
        EXPECT_EQ(f.m_moneyType, playerChose ? 'P' : 'R');
        // The play-money mode goes along with the letter: it ends true for the player's 'P' and
        // false for the default 'R'.
        EXPECT_EQ(lobby.playMoneyMode(), playerChose);
        // Later updates leave the choice alone.
        m_manager.moneyType = 'P';
        lobby.queueNotification(note(CNotification::ntCurrenciesUpdate).get());
        lobby.buildFilter(GameTypeListView(2, 0));
        EXPECT_EQ(f.m_moneyType, playerChose ? 'P' : 'R');
        m_tiled.reset();
    }
}

TEST_F(TiledLobby, BuildFilterMyTournamentsTakesThePlayersTournaments)
{
    m_model.loggedIn = true;
    m_model.player = 77;
    m_model.tournaments.applyTournamentsList(
        {lobbytest::tournament(5, 'S', "Five"), lobbytest::tournament(6, 'S', "Six")});
    // Two tournaments are known and the player is registered in one, so the expected ids are {6}.
    // The build reads the registrations of the logged-in player, and both loggedIn and player have
    // to be set before it.
    m_model.tournaments.setPlayerRegistrations(77, {6});
    CTiledLobby& lobby = make();
    auto* f = dynamic_cast<utils::TTFilterPlayerTournaments*>(lobby.buildFilter(GameTypeListView(8, 0)));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->m_tournamentIds, (std::unordered_set<uint32_t>{6}));
    // Without the use-filter box the filter keeps its own active flag.
    f->m_useAdvancedOptions = true;
    lobby.buildFilter(GameTypeListView(8, 0));
    EXPECT_TRUE(f->m_useAdvancedOptions);
}

TEST_F(TiledLobby, ApplyFilterSkipsDefaultsOnAnEmptyListAndCounts)
{
    countFlag();
    CTiledLobby& lobby = open();
    lobby.addTab(2, 0, "dlg.mainlobby.btn-gt-all");
    lobby.setView(2, 0);
    auto& f = utils::tablesFilter();
    f.m_minBuyInTypes.clear();
    // This entry is a marker. initDefaults would remove it, so its presence after the first
    // applyFilter shows that the call was skipped on an empty list, and the empty map after the
    // second shows that it ran once the list held tables.
    f.m_minBuyInRanges[1] = {};
    lobby.applyFilter();
    EXPECT_EQ(f.m_minBuyInRanges.count(1), 1u); // initDefaults did not run
    // An empty list skips the defaults but not the count: the caption still gets its zero.
    EXPECT_EQ(lobby.tabText(0), "All games (0)");
    lobby.tables().add(lobbytest::table(1, 'H'));
    lobby.tables().add(lobbytest::table(2, 'O'));
    lobby.applyFilter();
    EXPECT_TRUE(f.m_minBuyInRanges.empty());
    EXPECT_EQ(shownTables(lobby), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(lobby.tabText(0), "All games (2)");
}

TEST_F(TiledLobby, FilterChangedElsewhereSetsTheUseFilterBoxSilently)
{
    CTiledLobby& lobby = open();
    lobby.makeCheck(lobby.useFilter(), 200, false);
    lobby.setView(2, 0);
    // The last argument separates the two tables: with 6 the table counts as full and with 2 it
    // does not. Hiding full tables therefore leaves only table 2 in the filtered view.
    lobby.tables().add(lobbytest::table(1, 'H', 0, 6));
    lobby.tables().add(lobbytest::table(2, 'H', 0, 2));
    auto& f = utils::tablesFilter();
    f.m_hideFull = true;
    f.m_useAdvancedOptions = true;
    const int enables = lobby.enables;
    lobby.onFilterChanged(&f);
    EXPECT_TRUE(lobby.useFilter().checkState());
    // The box is set without the event a player's click raises. If it did raise one, a filter
    // changed elsewhere would be handled as if the player had used this lobby's own box.
    EXPECT_EQ(lobby.checkEvents, 0);
    EXPECT_GT(lobby.enables, enables);
    EXPECT_EQ(shownTables(lobby), (std::vector<uint32_t>{2}));
}

TEST_F(TiledLobby, FastFoldTablesOnlyInTheirOwnList)
{
    // Flag 0x100 marks a fast-fold table, and 'Q' is a code outside the known ones. Table 5 has
    // both, so it shows that the fast-fold view applies the known-codes rule too: that view lists
    // table 2 alone.
    m_model.tables.applyTables({lobbytest::table(1, 'H'), lobbytest::table(2, 'H', 0x100),
                                lobbytest::table(3, 'Q'), lobbytest::table(4, 'O'),
                                lobbytest::table(5, 'Q', 0x100)},
                               0, false);
    CTiledLobby& lobby = make();
    utils::TTContainer<Poker::CTableInfo> list;
    lobby.fillTablesList(0, list, GameTypeListView(4, 0));
    EXPECT_EQ(list.AllCount(), 1u);
    EXPECT_EQ(list.AllAt(0).m_tableId, 2u);
    // Code 0 keeps the known game codes only; a code keeps every table of it.
    lobby.fillTablesList(0, list, GameTypeListView(2, 0));
    EXPECT_EQ(list.AllCount(), 2u);
    // Adds to the list and replaces nothing, since no 'Q' table was in it: tables 1 and 4 stay and
    // table 3 follows them. Table 5 has the same code but is fast-fold and is left out.
    lobby.fillTablesList('Q', list, GameTypeListView(1, 'Q'));
    EXPECT_EQ(list.AllCount(), 3u);
    EXPECT_EQ(list.AllAt(2).m_tableId, 3u);
    // Filling a code again replaces its tables only.
    lobby.fillTablesList('H', list, GameTypeListView(1, 'H'));
    std::vector<uint32_t> ids;
    for (const auto& t : list.m_vInfo)
        ids.push_back(t.m_tableId);
    EXPECT_EQ(ids, (std::vector<uint32_t>{4, 3, 1}));
}

TEST_F(TiledLobby, RemovingAGameKeepsTheOrderOfTheOthers)
{
    CTiledLobby& lobby = make();
    utils::TTContainer<Poker::CTableInfo> list;
    for (uint32_t id = 1; id <= 6; ++id)
        list.add(lobbytest::table(id, id % 2 ? 'H' : 'O'));
    // The order holds indexes and not ids, so here it shows tables 6, 1, 4 and 3. Removing the odd
    // ids leaves 2, 4 and 6 at indexes 0, 1 and 2. The order must drop the removed entries and
    // renumber the others: 5 becomes 2 and 3 becomes 1, which still reads as table 6 before table
    // 4.
    list.m_vOrder = {5, 0, 3, 2};
    lobby.removeTablesOfGame('H', list);
    ASSERT_EQ(list.AllCount(), 3u);
    EXPECT_EQ(list.m_vOrder, (std::vector<size_t>{2, 1}));
    EXPECT_EQ(list.FltAt(0).m_tableId, 6u);
    EXPECT_EQ(list.FltAt(1).m_tableId, 4u);
}

TEST_F(TiledLobby, TournamentsListedByView)
{
    // The letter picks the view: 'M' and 'S' go to kind 5 and 'G' to kind 6, except that a 'G'
    // made with 'P' goes to kind 7. Either of the flags 0x4 and 0x8 keeps a tournament out of all
    // of them.
    m_model.tournaments.applyTournamentsList(
        {lobbytest::tournament(1, 'G', "Sng"), lobbytest::tournament(2, 'G', "Spin", 'P'),
         lobbytest::tournament(3, 'M', "Multi"), lobbytest::tournament(4, 'S', "Sched"),
         lobbytest::tournament(5, 'S', "Hidden", 'T', 0x4),
         lobbytest::tournament(6, 'G', "Hidden", 'T', 0x8)});
    CTiledLobby& lobby = make();
    const auto listed = [&](int kind)
    {
        utils::TTContainer<Poker::CTournamentInfo> list;
        lobby.fillTournamentsList(list, GameTypeListView(kind, 0));
        std::vector<uint32_t> ids;
        for (const auto& t : list.m_vInfo)
            ids.push_back(t.m_id);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    EXPECT_EQ(listed(5), (std::vector<uint32_t>{3, 4}));
    EXPECT_EQ(listed(6), (std::vector<uint32_t>{1}));
    EXPECT_EQ(listed(7), (std::vector<uint32_t>{2}));
    // Kind 8 lists all four although no player is logged in. Narrowing them to the player's own
    // happens later, through the ids that buildFilter puts into that view's filter.
    EXPECT_EQ(listed(8), (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(listed(2).empty());
}

TEST_F(TiledLobby, UnknownUpdatesAndClosesChangeNothing)
{
    m_model.tables.applyTables({lobbytest::table(1, 'H'), lobbytest::table(2, 'H')}, 'H', false);
    m_model.tournaments.applyTournamentsList({lobbytest::tournament(3, 'S', "Three")});
    CTiledLobby& lobby = open();
    lobby.setView(1, 'H');
    lobby.onTablesReceived('H');
    ASSERT_EQ(lobby.tables().AllCount(), 2u);
    auto closed = note(CNotification::ntMessage);
    auto message = lobbytest::message("TableClosed");
    // Id 9 is not in the list, so the close message must pass without effect. The second message
    // names table 1 and removes exactly that one.
    message->set<unsigned int>("tableId", 9);
    closed->setMessage(std::move(message));
    lobby.queueNotification(closed.get());
    EXPECT_EQ(listedTables(lobby), (std::vector<uint32_t>{1, 2}));
    auto closedTwo = note(CNotification::ntMessage);
    auto messageTwo = lobbytest::message("TableClosed");
    messageTwo->set<unsigned int>("tableId", 1);
    closedTwo->setMessage(std::move(messageTwo));
    lobby.queueNotification(closedTwo.get());
    EXPECT_EQ(listedTables(lobby), (std::vector<uint32_t>{2}));

    lobby.setView(5, 0);
    lobby.refreshTournamentsList();
    // An update with an unknown id must not add an entry; new tournaments come in through a
    // refresh of the whole list. A known id has its data replaced in place.
    Poker::CTournamentInfo unknown = lobbytest::tournament(8, 'S', "Eight");
    lobby.updateTournamentInList(unknown);
    EXPECT_EQ(listedTournaments(lobby), (std::vector<uint32_t>{3}));
    Poker::CTournamentInfo renamed = lobbytest::tournament(3, 'S', "Renamed");
    lobby.updateTournamentInList(renamed);
    EXPECT_EQ(lobby.tournaments().AllAt(0).m_name, "Renamed");
}

TEST_F(TiledLobby, TablesReplyCountsEachCodeOnceAndCodeZeroRecounts)
{
    countFlag();
    m_model.tables.applyTables({lobbytest::table(1, 'H'), lobbytest::table(2, 'H'), lobbytest::table(3, 'O')},
                               0, false);
    CTiledLobby& lobby = open();
    lobby.addTab(1, 'H', "dlg.mainlobby.btn-gt-holdem");
    lobby.addTab(1, 'O', "dlg.mainlobby.btn-gt-omaha");
    lobby.addTab(2, 0, "dlg.mainlobby.btn-gt-all");
    lobby.addTab(3, 0, "dlg.mainlobby.btn-gt-all");
    // The shown view belongs to none of the counted tabs, so no count made for the list itself
    // mixes with the tab counts checked below.
    lobby.setView(7, 0);
    const auto countedViews = [&lobby]
    {
        // Returns the views counted since the previous call and then clears the record, so each
        // expectation covers just the notifications sent after the one before it.
        std::vector<std::pair<int, int>> views;
        for (const auto& [withCount, count, view] : lobby.tabCounts)
            views.emplace_back(view.listKind, view.gameCode);
        lobby.tabCounts.clear();
        return views;
    };
    lobby.queueNotification(lobbytest::tablesReply('H').get());
    EXPECT_EQ(countedViews(), (std::vector<std::pair<int, int>>{{1, 'H'}, {2, 0}, {3, 0}}));
    EXPECT_EQ(lobby.tabText(0), "Hold'em (2)");
    // The all-games caption already says 3 although the reply was for 'H' alone: counts are taken
    // from the tables the model holds and not from the reply.
    EXPECT_EQ(lobby.tabText(2), "All games (3)");
    lobby.queueNotification(lobbytest::tablesReply('H').get());
    EXPECT_TRUE(countedViews().empty());
    // A reply of all games recounts every game tab and the all and private tabs, each time.
    for (int i = 0; i < 2; ++i)
    {
        lobby.queueNotification(lobbytest::tablesReply(0).get());
        EXPECT_EQ(countedViews(), (std::vector<std::pair<int, int>>{{1, 'H'}, {1, 'O'}, {2, 0}, {3, 0}}));
    }
    EXPECT_EQ(lobby.tabText(1), "Omaha (1)");
    // The flag for a code turns true once its reply has been handled. That is what keeps the
    // second 'H' reply from counting again.
    EXPECT_TRUE(lobby.initialListRequests().at('H'));
}

TEST_F(TiledLobby, CountsLeaveEveryFilterAndItsSavedKeysAsTheyWere)
{
    countFlag();
    m_model.tables.applyTables({lobbytest::table(1, 'H'), lobbytest::table(2, 'N')}, 0, false);
    m_model.tournaments.applyTournamentsList(
        {lobbytest::tournament(3, 'S', "Three"), lobbytest::tournament(4, 'G', "Four")});
    // Saving first puts every filter's keys into the settings file, so the key snapshot below has
    // something to compare and a write made while counting would show up as a changed value.
    for (utils::TTFilter* f : allFilters())
        f->save();
    CTiledLobby& lobby = open();
    // Controls that differ from every filter's choices.
    lobby.moneyRow(1);
    lobby.playMoneyButton();
    lobby.potRow(0);
    lobby.stakesRow(3);
    lobby.sngRow(2);
    lobby.scheduledRow(1);
    lobby.makeCheck(lobby.useFilter(), 200, true);
    lobby.makeCheck(lobby.hideFull(), 201, true);
    for (auto [kind, code] : std::initializer_list<std::pair<int32_t, int32_t>>{
             {1, 'H'}, {1, 'N'}, {2, 0}, {3, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}})
        lobby.addTab(kind, code, "dlg.mainlobby.btn-gt-all");
    lobby.setView(7, 0); // a view whose filter the lobby never writes
    std::vector<std::string> before;
    for (utils::TTFilter* f : allFilters())
        before.push_back(filterState(*f));
    const auto keys = filterKeys();
    // Each notification covers other tabs: the tables reply the four table kinds, the tournaments
    // update the four tournament kinds and the shown list, and the closed table dialog the
    // player's tab. That gives 4 + 5 + 1 = 10 counts.
    lobby.queueNotification(lobbytest::tablesReply(0).get());
    lobby.queueNotification(note(CNotification::ntTournamentsListUpdated).get());
    lobby.queueNotification(note(CNotification::ntTableDialogClosed).get());
    // Four table tabs, four tournament tabs and the shown list, then the player's tab.
    EXPECT_EQ(lobby.tabCounts.size(), 10u);
    std::vector<std::string> after;
    for (utils::TTFilter* f : allFilters())
        after.push_back(filterState(*f));
    EXPECT_EQ(after, before);
    EXPECT_EQ(filterKeys(), keys);
    // The counts used the lobby's choices: real money hides the play-money tables.
    for (const auto& [withCount, count, view] : lobby.tabCounts)
        EXPECT_EQ(count, 0) << view.listKind;
}

TEST_F(TiledLobby, TournamentsCountedOnceThenRefreshed)
{
    countFlag();
    m_model.tournaments.applyTournamentsList({lobbytest::tournament(3, 'S', "Three"),
                                              lobbytest::tournament(4, 'G', "Four"),
                                              lobbytest::tournament(5, 'M', "Five")});
    m_model.loggedIn = true;
    m_model.player = 9;
    m_model.tournaments.setPlayerRegistrations(9, {4, 5});
    CTiledLobby& lobby = open();
    lobby.addTab(5, 0, "dlg.mainlobby.btn-gt-all");
    lobby.addTab(6, 0, "dlg.mainlobby.btn-gt-all");
    lobby.addTab(8, 0, "dlg.mainlobby.btn-gt-all");
    lobby.setView(5, 0);
    lobby.queueNotification(note(CNotification::ntTournamentsListUpdated).get());
    // Three tabs counted, then the shown list's own count.
    ASSERT_EQ(lobby.tabCounts.size(), 4u);
    // Kind 5 counts tournaments 3 and 5, kind 6 counts tournament 4, and kind 8 counts the two the
    // player is registered in, 4 and 5.
    EXPECT_EQ(std::get<1>(lobby.tabCounts[0]), 2);
    EXPECT_EQ(std::get<1>(lobby.tabCounts[1]), 1);
    EXPECT_EQ(std::get<1>(lobby.tabCounts[2]), 2);
    EXPECT_EQ(lobby.tournaments().FltCount(), 2u);
    lobby.tabCounts.clear();
    lobby.queueNotification(note(CNotification::ntTournamentsListUpdated).get());
    // The tabs were counted on the first update. From then on an update refreshes only the shown
    // list, which makes the single count.
    EXPECT_EQ(lobby.tabCounts.size(), 1u);
}

TEST_F(TiledLobby, SelectedTournamentAskedAgainOnlyWhenItsPlayersChanged)
{
    Poker::CTournamentInfo t = lobbytest::tournament(3, 'S', "Three");
    t.m_numPlayersRegistered = 4;
    m_model.tournaments.applyTournamentsList({t});
    CTiledLobby& lobby = make();
    lobby.setView(5, 0);
    Poker::CTournamentInfoEx selected;
    // The cast assigns the plain tournament part of the selected object and leaves its extra
    // members as they are.
    static_cast<Poker::CTournamentInfo&>(selected) = t;
    lobby.selectTournament(selected);
    lobby.refreshTournamentsList();
    EXPECT_TRUE(m_manager.lobbyInfoRequests.empty());
    // The list says 4 registered players and the selection now says 3. The refresh sees the
    // difference and asks for the details of tournament 3; with equal numbers just before, it sent
    // nothing.
    selected.m_numPlayersRegistered = 3;
    lobby.selectTournament(selected);
    lobby.refreshTournamentsList();
    EXPECT_EQ(m_manager.lobbyInfoRequests, (std::vector<uint32_t>{3}));
}

TEST_F(TiledLobby, RequestsOnlyTheShownListWithoutCounts)
{
    m_model.lobbyState_ = 4;
    CTiledLobby& lobby = open();
    // Opening the lobby may already have sent requests, so the records are emptied to leave just
    // those of the calls below.
    m_model.tablesRequests.clear();
    m_model.tournamentsRequests.clear();
    lobby.setView(1, 'H');
    lobby.requestLists(false);
    ASSERT_EQ(m_model.tablesRequests.size(), 1u);
    EXPECT_EQ(m_model.tablesRequests[0].gameType, 'H');
    // The requester is compared as an IPokerDialog pointer. With several base classes the address
    // of that part can differ from the address of the lobby object itself, so both sides have to
    // use the same type.
    EXPECT_EQ(m_model.tablesRequests[0].requester, static_cast<const Poker::gui::IPokerDialog*>(&lobby));
    EXPECT_TRUE(m_model.tournamentsRequests.empty());
    lobby.setView(2, 0);
    lobby.requestLists(false);
    EXPECT_EQ(m_model.tablesRequests.back().gameType, 0);
    // A periodic request without a connected application server asks for no tables.
    m_model.appConnected = false;
    // The argument marks the request as periodic. Without the application server it adds no tables
    // request, so the size stays 2, while the periodic tournaments request further down still goes
    // out.
    lobby.requestLists(true);
    EXPECT_EQ(m_model.tablesRequests.size(), 2u);
    lobby.setView(5, 0);
    lobby.requestLists(true);
    EXPECT_EQ(m_model.tournamentsRequests, (std::vector<int32_t>{-1}));
    EXPECT_EQ(m_model.tablesRequests.size(), 2u);
}

TEST_F(TiledLobby, WithCountsTheFirstConnectionAsksForAllLists)
{
    countFlag();
    m_model.lobbyState_ = 4;
    m_model.appState = 4;
    CTiledLobby& lobby = make();
    lobby.setView(1, 'H');
    lobby.createTopLevelForm(nullptr); // InitDialog follows the connection state
    EXPECT_EQ(m_model.tournamentsRequests, (std::vector<int32_t>{-1}));
    // The shown view is 'H', yet every request asks for game 0: with counts switched on the tabs
    // need the tables of all games, not just those of the shown one.
    ASSERT_FALSE(m_model.tablesRequests.empty());
    for (const auto& request : m_model.tablesRequests)
        EXPECT_EQ(request.gameType, 0);
    EXPECT_EQ(lobby.initialListRequests().size(), 26u);
    // Key -1 stands for the tournaments. It is present because they were asked for and false
    // because no reply has come, and the presence alone is enough for the periodic request below
    // not to ask again.
    EXPECT_FALSE(lobby.initialListRequests().at(-1));
    EXPECT_EQ(lobby.timerInterval(2001), lobby.tablesListInterval());
    // Later periodic requests ask for all games, the tournaments once asked no more.
    m_model.tournamentsRequests.clear();
    m_model.tablesRequests.clear();
    lobby.requestLists(true);
    EXPECT_TRUE(m_model.tournamentsRequests.empty());
    ASSERT_EQ(m_model.tablesRequests.size(), 1u);
    EXPECT_EQ(m_model.tablesRequests[0].gameType, 0);
}

TEST_F(TiledLobby, ReadyPressesLoginOncePerRun)
{
    CTiledLobby& lobby = open();
    lobby.queueNotification(note(CNotification::ntReady).get());
    // The login press is posted to the event queue and not done inside the notification, so the
    // queue has to run before the presses can be counted.
    runPosted();
    lobby.queueNotification(note(CNotification::ntReady).get());
    runPosted();
    EXPECT_EQ(lobby.loginPresses(), 1);
    // The mark that the login was offered is kept in the manager and not in the lobby, so it holds
    // for the whole run. The selections are applied on both notifications, and only the press is
    // limited to one.
    EXPECT_TRUE(m_manager.loginOffered);
    EXPECT_EQ(lobby.selectionsApplied, 2);
}

TEST_F(TiledLobby, LobbyLossKeepsTablesAndClearsStatistics)
{
    // The server's figure of 12 tables differs from the list's single table on purpose, so that
    // the first label shows which of the two it uses.
    m_model.figures.activeTables = 12;
    m_model.figures.sessions = 40;
    m_model.figures.activePlayers = 30;
    m_model.figures.badBeatJackpot = 123456;
    m_model.tables.applyTables({lobbytest::table(1, 'H')}, 'H', false);
    CTiledLobby& lobby = open();
    lobby.statLabels();
    lobby.setView(1, 'H');
    lobby.onTablesReceived('H');
    lobby.queueNotification(note(CNotification::ntLobbyStateUpdated).get());
    // The tables figure counts the list's one table, as the count under the list does.
    EXPECT_EQ(Poker::scl::WIN(&lobby.statLabel(0))->text(), "1");
    EXPECT_EQ(Poker::scl::WIN(&lobby.statLabel(1))->text(), "40");
    EXPECT_EQ(Poker::scl::WIN(&lobby.statLabel(2))->text(), "30");
    EXPECT_EQ(Poker::scl::WIN(&lobby.statLabel(3))->text(),
              utils::formatFunds(123456, 'R', true, true, false));
    EXPECT_EQ(lobby.timerInterval(2003), lobby.statsInterval());
    lobby.queueNotification(note(CNotification::ntDisconnected, "lobby").get());
    EXPECT_EQ(lobby.tables().AllCount(), 1u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Poker::scl::WIN(&lobby.statLabel(i))->text(), "") << i;
    // An interval of -1 means the timer is not running. The loss of the lobby connection has to
    // stop it, or the emptied labels would be asked for again with no connection to answer.
    EXPECT_EQ(lobby.timerInterval(2003), -1);
}

TEST_F(TiledLobby, LostGameServerEmptiesTheShownGameAndItsCount)
{
    countFlag();
    m_model.tables.applyTables({lobbytest::table(1, 'H'), lobbytest::table(2, 'O')}, 0, false);
    CTiledLobby& lobby = open();
    lobby.addTab(1, 'H', "dlg.mainlobby.btn-gt-holdem");
    lobby.setView(1, 'H');
    lobby.onTablesReceived('H');
    EXPECT_EQ(lobby.tabText(0), "Hold'em (1)");
    // Another game's server: nothing changes.
    lobby.queueNotification(note(CNotification::ntDisconnected, "game", {'O'}).get());
    EXPECT_EQ(lobby.tables().AllCount(), 1u);
    // The ids in the notification name the games whose server was lost. The shown game is among
    // them this time, so its list is emptied and the caption drops the number altogether and does
    // not show a zero.
    lobby.queueNotification(note(CNotification::ntDisconnected, "game", {'H'}).get());
    EXPECT_EQ(lobby.tables().AllCount(), 0u);
    EXPECT_EQ(lobby.tabText(0), "Hold'em");
    // In the all-games view only the lost game's tables go.
    lobby.setView(2, 0);
    // The refill brings back both tables, including the 'H' table dropped above: losing a server
    // empties the lobby's list but not the model behind it.
    lobby.onTablesReceived(0);
    ASSERT_EQ(lobby.tables().AllCount(), 2u);
    lobby.queueNotification(note(CNotification::ntDisconnected, "game", {'O'}).get());
    EXPECT_EQ(shownTables(lobby), (std::vector<uint32_t>{1}));
}

TEST_F(TiledLobby, ServerDownRebuildsTheListsUnlessFromTheLobby)
{
    CTiledLobby& lobby = open();
    // The notification's tag tells who sent the message. The one tagged "lobby" is passed over and
    // the one tagged "game" rebuilds the lists, so one selection is applied in total.
    for (const char* tag : {"lobby", "game"})
    {
        auto n = note(CNotification::ntMessage, tag);
        n->setMessage(lobbytest::message("ServerDown"));
        lobby.queueNotification(n.get());
    }
    EXPECT_EQ(lobby.selectionsApplied, 1);
}

TEST_F(TiledLobby, StatisticsTimersFollowTheSeededSpread)
{
    CFixedRandom top(Poker::cdm::IRandomSource::kMaxValue);
    // Has to be set before open(), because the intervals read below are already fixed by then.
    m_manager.setRandomSource(&top);
    CTiledLobby& lobby = open();
    // 30 seconds and a quarter more at the top of the spread: 37.5, rounded to 38.
    EXPECT_EQ(lobby.tablesListInterval(), 38000);
    EXPECT_EQ(lobby.tournamentsListInterval(), 38000);
    EXPECT_EQ(lobby.statsInterval(), lobby.tablesListInterval());
    EXPECT_EQ(lobby.timerInterval(2003), lobby.statsInterval());
    // After a login the statistics are asked for within 5 to 10 ms.
    m_model.loggedIn = true;
    CFixedRandom bottom(0);
    // The lowest random value gives the lower end of the range, 5 ms, and the highest gives 10 ms.
    // The lobby draws anew at each authorization update, so swapping the source between two
    // updates is enough to see both ends.
    lobby.setRandomSource(&bottom);
    lobby.queueNotification(note(CNotification::ntAuthorizationStateUpdated).get());
    EXPECT_EQ(lobby.timerInterval(2003), 5);
    lobby.setRandomSource(&top);
    lobby.queueNotification(note(CNotification::ntAuthorizationStateUpdated).get());
    EXPECT_EQ(lobby.timerInterval(2003), 10);
    // The manager belongs to the fixture and outlives the local source, so its pointer is taken
    // back before the source is destroyed.
    m_manager.setRandomSource(nullptr);
}

TEST_F(TiledLobby, DispatchReachesTheHandlerOfEachKind)
{
    CTiledLobby& lobby = open();
    struct Case
    {
        int kind;
        const char* message;
        std::vector<std::string> handlers;
    };
    // The handlers are compared in call order: for a lost connection and for readiness the
    // specific handler runs before the shared connection one. An ntMessage is told apart by the
    // name of its message, and one with an unlisted name or with no message at all reaches no
    // handler.
    const std::vector<Case> cases = {
        {CNotification::ntConnecting, nullptr, {"onNTConnectionStateChanged"}},
        {CNotification::ntConnected, nullptr, {"onNTConnectionStateChanged"}},
        {CNotification::ntGameServerReceived, nullptr, {"onNTConnectionStateChanged"}},
        {CNotification::ntDisconnected, nullptr, {"onNTDisconnected", "onNTConnectionStateChanged"}},
        {CNotification::ntReady, nullptr, {"onNTReady", "onNTConnectionStateChanged"}},
        {CNotification::ntGameServerProblem, nullptr, {"onNTGameServerProblem"}},
        {CNotification::ntMessage, "Chat", {"onLobbyChatMessage"}},
        {CNotification::ntMessage, "ServerDown", {"onServerDownMessage"}},
        {CNotification::ntMessage, "LobbyTournamentInfo", {"onLobbyTournamentInfo"}},
        {CNotification::ntMessage, "TableClosed", {"onTableClosedMessage"}},
        {CNotification::ntMessage, "LobbyState", {}},
        {CNotification::ntMessage, nullptr, {}},
        {CNotification::ntResponse, nullptr, {"onNTResponse"}},
        {CNotification::ntConfigUpdated, nullptr, {"onNTConfigUpdated"}},
        {CNotification::ntLobbyStateUpdated, nullptr, {"onNTLobbyStateUpdated"}},
        {CNotification::ntAuthorizationStateUpdated, nullptr, {"onNTAuthorizationStateUpdated"}},
        {CNotification::ntAccountUpdated, nullptr, {"onNTAccountUpdated"}},
        {CNotification::ntTableUpdated, nullptr, {"onNTTableUpdated"}},
        {CNotification::ntTournamentUpdated, nullptr, {"onNTTournamentUpdated"}},
        {CNotification::ntTournamentsListUpdated, nullptr, {"onNTTournamentsListUpdated"}},
        {CNotification::ntPlayerSeated, nullptr, {"onNTPlayerTablesChanged"}},
        {CNotification::ntTableDialogClosed, nullptr, {"onNTPlayerTablesChanged"}},
        {CNotification::ntAvatarDownloaded, nullptr, {"onNTAvatarDownloaded"}},
        {CNotification::ntAvatarDownloadFailed, nullptr, {"onNTAvatarDownloadFailed"}},
        {CNotification::ntPlayerTournamentsUpdated, nullptr, {"onNTPlayerTournamentsChanged"}},
        {CNotification::ntTablesFilterChanged, nullptr, {"onNTTablesFilterChanged"}},
        {CNotification::ntTournamentsFilterChanged, nullptr, {"onNTTournamentsFilterChanged"}},
        {CNotification::ntLobbyCustomTextMessage, nullptr, {"onNTLobbyCustomTextMessage"}},
        {CNotification::ntPlayerOptionsUpdated, nullptr, {"onNTPlayerInfoChanged"}},
        {CNotification::ntLocaleChanged, nullptr, {}},
        {CNotification::ntSkinChanged, nullptr, {}},
        {CNotification::ntTableSeatReserved, nullptr, {}},
    };
    for (const Case& c : cases)
    {
        // The record is emptied for each case, and the enable count is compared as a growth, since
        // one lobby runs through the whole table.
        lobby.handlers.clear();
        const int enables = lobby.enables;
        auto n = note(c.kind, "game");
        if (c.message)
            n->setMessage(lobbytest::message(c.message));
        lobby.queueNotification(n.get());
        EXPECT_EQ(lobby.handlers, c.handlers) << c.kind << " " << (c.message ? c.message : "");
        // The framework's handling follows every notification.
        EXPECT_GT(lobby.enables, enables) << c.kind;
    }
}

TEST_F(TiledLobby, TicketsReplyReachesOnlyTheLobbyThatAsked)
{
    CTiledLobby& lobby = open();
    lobby.handlers.clear();
    // Two replies alike in everything but the requester. The foreign one reaches neither the
    // tickets handler nor the general onNTResponse, so the record holds a single entry.
    for (const void* requester : {static_cast<const void*>(&m_model),
                                  static_cast<const void*>(static_cast<Poker::gui::IPokerDialog*>(&lobby))})
    {
        auto n = note(CNotification::ntResponse);
        n->setMessage(lobbytest::message("Result"));
        n->setSecondMessage(lobbytest::message("GrantTicketListForTournamentRequest"));
        n->setRequester(requester);
        lobby.queueNotification(n.get());
    }
    EXPECT_EQ(lobby.handlers, (std::vector<std::string>{"onGrantTicketsResponse"}));
}

TEST_F(TiledLobby, HandlerThatDestroysTheWindowSkipsTheFramework)
{
    CTiledLobby& lobby = open();
    lobby.handlers.clear();
    // Makes the named handler destroy the window while the notification is still being handled.
    // The code after the handler must notice this and stop, because the framework's part would
    // work on a window that is gone; an unchanged enable count shows that it was skipped.
    lobby.destroyIn = "onNTConfigUpdated";
    const int enables = lobby.enables;
    lobby.queueNotification(note(CNotification::ntConfigUpdated).get());
    EXPECT_EQ(lobby.handlers, (std::vector<std::string>{"onNTConfigUpdated"}));
    EXPECT_FALSE(hasWindow(lobby.dialogWindow()));
    EXPECT_EQ(lobby.enables, enables);
}

TEST_F(TiledLobby, TablesReplyOfAnotherGameLeavesTheShownGame)
{
    m_model.tables.applyTables({lobbytest::table(1, 'H'), lobbytest::table(2, 'O')}, 0, false);
    CTiledLobby& lobby = open();
    lobby.setView(1, 'H');
    lobby.queueNotification(lobbytest::tablesReply('O').get());
    // The model already holds table 1 of the shown game, but the list is filled only by a reply
    // that concerns it: one for 'H' or one for all games.
    EXPECT_TRUE(listedTables(lobby).empty());
    lobby.queueNotification(lobbytest::tablesReply(0).get());
    EXPECT_EQ(listedTables(lobby), (std::vector<uint32_t>{1}));
    // The all-games list takes a reply of any game.
    lobby.setView(2, 0);
    lobby.queueNotification(lobbytest::tablesReply('O').get());
    EXPECT_EQ(listedTables(lobby), (std::vector<uint32_t>{1, 2}));
}

TEST_F(TiledLobby, GameServerProblemWarnsAboutTheShownListOnly)
{
    CTiledLobby& lobby = open();
    m_model.appState = 4;
    struct Case
    {
        int32_t kind, code;
        std::vector<int> ids;
        bool appConnected;
        int boxes;
    };
    // In a one-game view the warning depends on whether that game is among the ids. In the
    // all-games view it depends on the application server: connected gives no box and lost gives
    // one. The tournaments view gives none even when the server is lost.
    for (const Case& c :
         {Case{1, 'H', {'O'}, true, 0}, Case{1, 'H', {'H'}, true, 1}, Case{2, 0, {'H'}, true, 0},
          Case{2, 0, {'H'}, false, 1}, Case{5, 0, {'H'}, false, 0}})
    {
        m_boxes.clear();
        m_model.appState = c.appConnected ? 4 : 2;
        lobby.setView(c.kind, c.code);
        lobby.queueNotification(note(CNotification::ntGameServerProblem, "Hold'em server lost", c.ids).get());
        EXPECT_EQ(m_boxes.count(), c.boxes) << c.kind << " " << c.appConnected;
    }
    ASSERT_EQ(m_boxes.count(), 0);
    // The loop ends with the application server lost and no box shown. Back in the 'H' view the
    // same text must reach the player, this time checked for its wording.
    lobby.setView(1, 'H');
    lobby.queueNotification(note(CNotification::ntGameServerProblem, "Hold'em server lost", {'H'}).get());
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_TRUE(m_boxes.texts().front().contains("Hold'em server lost"));
}

TEST_F(TiledLobby, CaptionsStayPlainWithoutTheSkinsCountString)
{
    CTiledLobby& lobby = make();
    lobby.addTab(1, 'H', "dlg.mainlobby.btn-gt-holdem");
    lobby.setTabCount(true, 12, GameTypeListView(1, 'H'));
    EXPECT_EQ(lobby.tabText(0), "Hold'em");
    countFlag();
    // The same call now shows the number, so the count string is looked up each time a caption is
    // set and not kept from the lobby's creation.
    lobby.setTabCount(true, 12, GameTypeListView(1, 'H'));
    EXPECT_EQ(lobby.tabText(0), "Hold'em (12)");
}

// --- the tiles on a Quick list

// A Quick list wraps its cells by its own size, sideways too (the widgets' list puts every cell on
// one line): the lobby counts its cells per line so, and a cell the list reports tapped stands for
// the item of that line and place.
TEST_F(TiledWindow, OnAQuickListCellsPerLineFollowItsSizeAndATapOpensTheItemOfItsCell)
{
    CTiledWindow& w = open();
    w.setView(1, 'H');
    std::vector<Poker::CTableInfo> tables;
    for (uint32_t i = 0; i < 12; ++i)
        tables.push_back(table(i + 1, ("T" + std::to_string(i)).c_str(), 6, 1));
    w.showTables(tables);
    // Declared before the list, so it is destroyed after it; the list is created inside this form.
    const std::unique_ptr<Poker::scl::CQuickForm> form = quicktest::makeQuickForm(700, 500);
    Poker::scl::CQuickTouchedListView list(&w, true);
    list.cellDesc(lum::base::CStringUtf8()).size = Poker::scl::CSize(160, 100);
    Poker::scl::CPosition pos(0, 0, 500, 420);
    pos.fixedWidth = pos.fixedHeight = true;
    list.create(form.get(), pos, Poker::scl::CFont(), 0, 7);
    ASSERT_NE(list.quickList(), nullptr);
    // The list reports a tap on a cell; the lobby opens its table once the tap has been handled.
    const auto tap = [&](int line, int place)
    {
        Poker::scl::QtQuickListView* quick = list.quickList();
        // The click is reported only when the list's timer fires. The test stops the timer and
        // fires it by hand to avoid waiting, and then runs the event queue, where the opening of
        // the table was posted.
        quick->onCellClicked(nullptr, 4, 4, line, place);
        quick->timer().stop();
        quick->onTimerFired();
        runPosted();
    };
    struct
    {
        int horizontal;
        int perLine;
        uint32_t tableAtTwoOne;
    } cases[] = {{0, 3, 8}, {1, 4, 10}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.horizontal);
        list.setHorizontal(c.horizontal);
        EXPECT_EQ(w.listViewColumnCount(&list), c.perLine);
        m_manager.openedTables.clear();
        tap(2, 1);
        EXPECT_EQ(m_manager.openedTables, std::vector<uint32_t>{c.tableAtTwoOne});
    }
    // The same list on the widgets' list view, sideways: every cell on one line, a place is the item.
    Poker::scl::CWidgetTouchedListView& widgets = w.gameTablesList();
    widgets.setHorizontal(1);
    EXPECT_EQ(w.listViewColumnCount(&widgets), 12);
    m_manager.openedTables.clear();
    w.listViewCellClicked(&widgets, 0, 9, Poker::scl::CPoint(1, 1));
    runPosted();
    EXPECT_EQ(m_manager.openedTables, std::vector<uint32_t>{10});
}

// --- orientation, lookups and the no-results panel's place

TEST_F(TiledWindow, AListOf400By100ScrollsSidewaysWithCells90HighNotWith80)
{
    // This text is looked up in the skin as it stands, so spaces and line breaks must match the
    // skin file exactly. Whoever changes the list's node there has to change it here as well.
    const std::string list =
        "<game-tables-list>\n      <pos x=\"16\" y=\"288\" w=\"680\" h=\"420\"/>\n"
        "      <font face=\"DejaVu Sans\" size=\"10\" bold=\"true\" color=\"#F2F4F7\"/>\n"
        "      <cell>\n        <pos w=\"328\" h=\"100\" abs=\"true\"/>\n"
        "        <sel-text color=\"#FFFFFF\"/>\n"
        "        <bg><imgm cols=\"2\" rows=\"2\"><img src=\"tiled-tile.png\"/></imgm></bg>";
    // The cells take the height of their node (a background picture would give its own size).
    for (const auto& c : {std::make_pair("90", 1), std::make_pair("80", 0)})
    {
        SCOPED_TRACE(c.first);
        std::string edited = list;
        // The replaced piece is 15 characters long. After this edit the list's own height is 100
        // too, so the next search includes " abs" to find the height of the cell and not that of
        // the list.
        edited.replace(edited.find("w=\"680\" h=\"420\""), 15, "w=\"400\" h=\"100\"");
        edited.replace(edited.find("h=\"100\" abs"), 7, std::string("h=\"") + c.first + "\"");
        edited.replace(edited.find("<bg>"), std::string::npos, "<bg/>");
        ASSERT_NE(edited, list);
        const CEditedSkin skin(SkinEdits{{list, edited}});
        CTiledWindow& w = open();
        ASSERT_TRUE(WIN(&w.gameTablesList())->isWindow());
        ASSERT_EQ(WIN(&w.gameTablesList())->windowRect().height, 100);
        ASSERT_EQ(w.gameTablesList().defaultCellDesc().size.height, std::stoi(c.first));
        EXPECT_EQ(w.gameTablesList().horizontal(), c.second);
        // The window must be gone before the next round opens one with other edits. The edited
        // skin is declared earlier and lives until the end of the round, so it outlasts the window
        // that was built from it.
        w.closeForm(0);
        m_window.reset();
    }
}

namespace
{

// Counts the open-window lookups the tiles make.
class CCountingManager : public lobbytest::CManager
{
public:
    // Counts and then passes the question on, so the tiles get the same answers as from the plain
    // manager and only the number of lookups is observed.
    bool hasTableWindow(uint32_t tableId, bool fastFold, uint32_t entry) const override
    {
        ++lookups;
        return CManager::hasTableWindow(tableId, fastFold, entry);
    }
    bool hasDialog(const lum::base::CStringUtf8& id) const override
    {
        ++lookups;
        return CManager::hasDialog(id);
    }
    // Mutable because the two overridden lookups are const and still have to count.
    mutable int lookups = 0;
};

} // namespace

TEST_F(TiledWindow, WithoutAnActivatedColourTilesLookUpNoWindow)
{
    CCountingManager counting;
    // Takes the place of the fixture's manager for this test. It is a local object, so the last
    // line must put the fixture's manager back before it is destroyed.
    Poker::forms::setMainLobbyServices(&counting, &m_factory);
    const auto tiles = [&](CTiledWindow& w)
    {
        // Counting starts anew on each call. One table tile and one tournament tile are then
        // fetched, so a skin that has the activated colour costs one lookup for each, 2 in all,
        // and a skin without it costs none.
        counting.lookups = 0;
        w.setView(1, 'H');
        w.showTables({table(7, "Open", 6, 2)});
        w.cell(w.gameTablesList(), 0, 0);
        w.setView(5, 0);
        w.showTournaments({tournament(4, "Cup", "2030-01-01 10:00:00")});
        w.cell(w.tournamentsList(), 0, 0);
        return counting.lookups;
    };
    {
        const CEditedSkin skin(SkinEdits{{"<activated-list-item color=\"#E0B040\"/>", ""}});
        CTiledWindow& w = open();
        EXPECT_EQ(tiles(w), 0);
        w.closeForm(0);
        m_window.reset();
    }
    EXPECT_EQ(tiles(open()), 2);
    Poker::forms::setMainLobbyServices(&m_manager, &m_factory);
}

TEST_F(TiledWindow, TheNoResultsPanelLiesUnderTheTablesFilterPanel)
{
    CTiledWindow& w = open();
    w.selectView(3, 0);
    auto* filter = dynamic_cast<Poker::utils::TTFilterTables*>(w.currentFilter());
    ASSERT_NE(filter, nullptr);
    // A name filter together with an empty list makes the no-results panel appear once the
    // controls are updated, so both are set before EnableControls.
    filter->m_nameFilter = "nothing";
    w.showTables({});
    w.EnableControls();
    ASSERT_NE(w.noResultsPanel(), nullptr);
    auto* panel = qobject_cast<QWidget*>(WIN(w.noResultsPanel())->qObject());
    auto* filters = qobject_cast<QWidget*>(WIN(&w.tablesFilterPanel())->qObject());
    ASSERT_TRUE(panel && filters);
    // Positions among children can be compared only under one parent, so this has to hold before
    // the stacking check means anything.
    ASSERT_EQ(panel->parentWidget(), filters->parentWidget());
    // Siblings stack in the order of their parent's children: the later lies above.
    const QObjectList& siblings = panel->parentWidget()->children();
    EXPECT_LT(siblings.indexOf(panel), siblings.indexOf(filters));
    // The filter is process-wide, so the name has to be cleared or it would still narrow the
    // private tables in tests that run later.
    filter->m_nameFilter = "";
}

TEST_F(TiledWindow, ATablesColourAloneIsTheTournamentsColourToo)
{
    const CEditedSkin skin(SkinEdits{
        {"<tables-list-item base-color=\"#50565C\"/>", "<tables-list-item base-color=\"#00FF00\"/>"}});
    CTiledWindow& w = open();
    // Only the tables' colour was edited in the skin, yet both getters return the new green: the
    // tournaments' colour falls back to the tables' one.
    EXPECT_EQ(uint32_t(w.tablesItemBaseColor()), uint32_t(Poker::scl::CColor(0, 255, 0)));
    EXPECT_EQ(uint32_t(w.tournamentsItemBaseColor()), uint32_t(Poker::scl::CColor(0, 255, 0)));
}
