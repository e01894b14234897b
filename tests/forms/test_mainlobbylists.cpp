// The main lobby's lists (offscreen): which tables replies are taken, which tournaments each view
// keeps, a changed tournament's row, the requests before the client is ready and the view filter
// the lobby's tabs write.
#include "mainlobbymodel.h"

#include "config/clocalizedstringbundle.h"
#include "gui/base/cskinsmanagers.h"

#include <map>

using namespace lobbytest;
using Poker::forms::CMainLobby;
using Poker::scl::WIN;

namespace
{

// Every kind of table the replies below may bring.
void fillTables(CListModel& model)
{
    // Ids 2 and 8 carry 0x100, the fast-fold mark, and ids 6, 9 and 10 are the rummy kinds, so the
    // expected id lists below can be checked against this table. The 0 applies the whole list at
    // once, where a game type such as 'H' would replace just the rows of that type.
    model.tables.applyTables({table(1, 'H'), table(2, 'H', 0x100), table(3, 'O'), table(4, 'X'),
                              table(5, 'S'), table(6, 'A'), table(7, 'K'), table(8, 'O', 0x100),
                              table(9, 'V'), table(10, 'W')},
                             0, false);
}

// One step of the reply test: open the tab, deliver a reply to a request for this game type, then
// compare the ids the lobby's list holds. An empty list of taken ids means the reply was dropped.
struct CReplyCase
{
    const char* what;
    int tab;
    int gameType; // of the request; below 0: a reply without one
    // Zero for an ordinary reply. The case with 7 plays a tournament server's answer, which must
    // not fill the lobby.
    uint32_t objectId;
    std::vector<uint32_t> taken;
};

} // namespace

TEST_F(MainLobbyLists, EachTabTakesTheTablesOfItsReplyByViewFamilyAndKind)
{
    // The model holds the same ten tables in every case, so differences in the result come from
    // the tab and the reply alone.
    const CReplyCase cases[] = {
        {"Hold'em takes its reply without the fast-fold table", 1, 'H', 0, {1}},
        {"Hold'em drops a late Omaha reply", 1, 'O', 0, {}},
        {"all games keeps the poker kinds, no fast fold, no rummy", 0, 0, 0, {1, 3, 4, 5}},
        {"rapid keeps only fast-fold tables of the classic kinds", 37, 0, 0, {2, 8}},
        {"the Omaha family takes an Omaha 5 reply", 38, 'X', 0, {4}},
        {"the Omaha family drops a Stud reply", 38, 'S', 0, {}},
        {"a reply without a request counts as all game types", 0, -1, 0, {1, 3, 4, 5}},
        {"a reply without a request from a tournament server is dropped", 0, -1, 7, {}},
        {"the rummy tab keeps the three rummy kinds of an all-tables reply", 29, 0, 0, {6, 9, 10}},
        {"the rummy tab takes a points reply", 29, 'A', 0, {6}},
        {"the rummy tab drops a Hold'em reply", 29, 'H', 0, {}},
    };
    CMainLobby& lobby = start();
    fillTables(m_model);
    for (const CReplyCase& c : cases)
    {
        // The detour over the tournaments tab makes each case open its tab anew. Without it the
        // second Hold'em case would still hold table 1 from the first, since a dropped reply
        // leaves the present rows alone, and its empty expectation would fail.
        showTab(lobby, 32);
        showTab(lobby, c.tab);
        // The reply is a temporary that dies at the end of this statement, and the list is read on
        // the next line, so the lobby has to finish with the notification inside the call.
        lobby.queueNotification(tablesReply(c.gameType, c.objectId).get());
        EXPECT_EQ(takenIds(lobby), c.taken) << c.what;
    }
    // The rapid list shows in the grid the skin never loads.
    EXPECT_FALSE(lobby.visibleGrid(37)->isWindow());
}

// A real-money room hides play money: the rummy tab, whose tables are all play money, lists them as
// it opens and has no play-money toggle to choose with; on the poker tabs the toggle is back, the
// player's choice unchanged.
TEST_F(MainLobbyLists, TheRummyTabListsItsPlayMoneyTablesAsItOpensWithPlayMoneyHidden)
{
    // The money type has to be set before the lobby is built, so that play money is hidden from
    // the start; the assertion after start() checks that precondition.
    m_manager.moneyType = 'R';
    CMainLobby& lobby = start();
    ASSERT_FALSE(lobby.playMoneyShown());
    fillTables(m_model);
    // Reads the filtered rows and not all the taken ones, because a play-money filter left on
    // would hide the rummy tables while they are still taken. The ids are sorted since the grid's
    // order does not matter here.
    const auto shownIds = [&lobby]
    {
        std::vector<uint32_t> ids;
        for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
            ids.push_back(lobby.tables().FltAt(i).m_tableId);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    struct CTabCase
    {
        int tab;
        int gameType;
        bool rummy;
    };
    // Rummy comes twice with a poker tab between, and the last step leaves it again, so both
    // entering and leaving the tab are checked more than once on the same lobby.
    const CTabCase cases[] = {{29, 0, true}, {1, 'H', false}, {29, 0, true}, {0, 0, false}};
    for (const CTabCase& c : cases)
    {
        SCOPED_TRACE(c.tab);
        showTab(lobby, 32);
        showTab(lobby, c.tab);
        lobby.queueNotification(tablesReply(c.gameType).get());
        // Only the rummy rows are compared. On the poker tabs the return of the toggle is what
        // counts.
        if (c.rummy)
            EXPECT_EQ(shownIds(), (std::vector<uint32_t>{6, 9, 10}));
        EXPECT_EQ(WIN(&lobby.playMoneyButton())->isHidden(), c.rummy);
    }
    EXPECT_FALSE(lobby.playMoneyShown()) << "the rummy tab changed the player's play-money choice";
}

TEST_F(MainLobbyLists, AHoldemReplyReplacesTheHoldemRowsAndALateOmahaReplyRemovesNone)
{
    CMainLobby& lobby = start();
    fillTables(m_model);
    showTab(lobby, 1);
    lobby.queueNotification(tablesReply('H').get());
    ASSERT_EQ(takenIds(lobby), std::vector<uint32_t>{1});
    // Applying with 'H' replaces the Hold'em tables in the model: table 1 goes, 9 and 10 come. The
    // lobby learns of it through the next reply, and its list must then lack 1, which shows that
    // rows are replaced and not merged.
    m_model.tables.applyTables({table(9, 'H'), table(10, 'H', 0, 6)}, 'H', false);
    lobby.queueNotification(tablesReply('H').get());
    EXPECT_EQ(takenIds(lobby), (std::vector<uint32_t>{9, 10}));
    // The model still holds the Omaha tables 3 and 8, so a reply taken by mistake would change the
    // list.
    lobby.queueNotification(tablesReply('O').get());
    EXPECT_EQ(takenIds(lobby), (std::vector<uint32_t>{9, 10}));
    EXPECT_EQ(lobby.tables().FltCount(), 2u);
}

TEST_F(MainLobbyLists, EachTournamentViewKeepsItsKindsAndFlagEightIsInNoList)
{
    CMainLobby& lobby = start();
    // Record 4 differs from 3 by its 80, which moves it from view 33 to view 34. Records 5 and 6
    // carry the flags 0x8 and 0x4 and stand in none of the expected lists.
    m_model.tournaments.applyTournamentsList({tournament(1, 'M', "Monday"), tournament(2, 'S', "Sunday"),
                                              tournament(3, 'G', "Sit one"), tournament(4, 'G', "Spin", 80),
                                              tournament(5, 'S', "Hidden", 'T', 0x8),
                                              tournament(6, 'G', "Hidden sit", 'T', 0x4)});
    // View 35 expects the union of the other three: {1, 2}, {3} and {4} give {1, 2, 3, 4}.
    const std::pair<int, std::vector<uint32_t>> views[] = {
        {32, {1, 2}}, {33, {3}}, {34, {4}}, {35, {1, 2, 3, 4}}};
    for (const auto& [tab, ids] : views)
    {
        showTab(lobby, tab);
        lobby.queueNotification(
            std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntTournamentsListUpdated)
                .get());
        // Takes the ids from the list's own records instead of its filtered rows, so the result
        // tells what the view took. Sorting keeps the grid's order out of the comparison.
        std::vector<uint32_t> taken;
        for (const auto& t : lobby.tournaments().m_vInfo)
            taken.push_back(t.m_id);
        std::sort(taken.begin(), taken.end());
        EXPECT_EQ(taken, ids) << tab;
    }
}

TEST_F(MainLobbyLists, AMovedSelectedTournamentStaysSelectedAndOneFilteredOutClearsTheComment)
{
    CMainLobby& lobby = start();
    m_model.tournaments.applyTournamentsList(
        {tournament(1, 'S', "Alpha"), tournament(2, 'S', "Bravo"), tournament(3, 'S', "Charlie")});
    showTab(lobby, 32);
    lobby.queueNotification(
        std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntTournamentsListUpdated)
            .get());
    Poker::scl::CGrid* grid = lobby.visibleGrid(32);
    ASSERT_TRUE(grid->isWindow());
    // The move below depends on sorting by start time, so another sort column has to stop the test
    // here.
    ASSERT_EQ(grid->sortColumnId().toStdString(), "start");
    ASSERT_EQ(shownTournaments(lobby), (std::vector<uint32_t>{1, 2, 3}));
    grid->selectRow(0);
    // Alpha now starts last: it moves to the end, stays selected and shows its comment.
    Poker::CTournamentInfoEx later(tournament(1, 'S', "Alpha"));
    later.m_start = "2026-12-20 23:00:00";
    later.m_extraText = "Deep stacks";
    m_model.tournaments.setTournamentInfo(later);
    auto updated =
        std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntTournamentUpdated);
    // The notification carries only the tournament's id. The changed record must already be in the
    // model when it arrives, because the lobby gets the new start and comment from there.
    updated->setObjectId(1);
    lobby.queueNotification(updated.get());
    EXPECT_EQ(shownTournaments(lobby), (std::vector<uint32_t>{2, 3, 1}));
    // The selection follows the record and not the row number: Alpha was selected in row 0 and now
    // stands in row 2.
    EXPECT_EQ(grid->selectedRow(), 2);
    Poker::scl::IStatic* comment = lobby.staticAt("/comment");
    EXPECT_EQ(WIN(comment)->text().toStdString(), "Deep stacks\n");
    // A name that Alpha does not match: its update filters it out and empties the comment.
    typeName(lobby, "Bravo");
    EXPECT_EQ(shownTournaments(lobby), std::vector<uint32_t>{2});
    // The same notification is delivered a second time. Typing the name already took Alpha out of
    // the rows; it is the update of the filtered-out tournament that has to empty the comment.
    lobby.queueNotification(updated.get());
    EXPECT_EQ(WIN(comment)->text().toStdString(), "");
}

TEST_F(MainLobbyLists, BeforeTheConfigurationNoTournamentsAreAskedButThePlayersAreFromIndex35)
{
    CMainLobby& lobby = start();
    m_model.ready = false;
    m_model.loggedIn = true;
    m_model.player = 77;
    showTab(lobby, 32);
    // Opening a tab may send requests of its own, so the record is emptied to count only those of
    // requestLists().
    m_model.tournamentsRequests.clear();
    lobby.requestLists(true);
    EXPECT_TRUE(m_model.tournamentsRequests.empty());
    // With false the tournaments are asked for even though the client is not ready; with true,
    // just above, they are not.
    lobby.requestLists(false);
    EXPECT_EQ(m_model.tournamentsRequests, std::vector<int32_t>{-1});
    showTab(lobby, 35);
    m_model.tournamentsRequests.clear();
    m_model.playerTournamentsRequests.clear();
    lobby.requestLists(true);
    EXPECT_TRUE(m_model.tournamentsRequests.empty());
    // The player's own tournaments do not wait for readiness: the request goes out with the player
    // id 77 set above.
    EXPECT_EQ(m_model.playerTournamentsRequests, std::vector<uint32_t>{77});
}

TEST_F(MainLobbyLists, TablesAreAskedForTheTabsGameTypeOnlyWithAConnectedAppServer)
{
    CMainLobby& lobby = start();
    showTab(lobby, 1);
    // Opening the tab is enough to send a request; requestLists() has not been called by the test
    // yet.
    ASSERT_FALSE(m_model.tablesRequests.empty());
    EXPECT_EQ(m_model.tablesRequests.back().gameType, 'H');
    EXPECT_FALSE(m_model.tablesRequests.back().force);
    EXPECT_EQ(m_model.tablesRequests.back().requester, static_cast<const Poker::gui::IPokerDialog*>(&lobby));
    // The rummy tab's one list holds every rummy kind: it asks for all tables.
    showTab(lobby, 29);
    EXPECT_EQ(m_model.tablesRequests.back().gameType, 0);
    m_model.tablesRequests.clear();
    // With the connection down, true asks for nothing and false still asks once. Without an app
    // server neither asks, so the count goes 0, 1 and stays at 1.
    m_model.appConnected = false;
    lobby.requestLists(true);
    EXPECT_TRUE(m_model.tablesRequests.empty());
    lobby.requestLists(false);
    EXPECT_EQ(m_model.tablesRequests.size(), 1u);
    m_model.appServer = false;
    lobby.requestLists(false);
    EXPECT_EQ(m_model.tablesRequests.size(), 1u);
}

TEST_F(MainLobbyLists, TheViewFilterTakesPotTypesAndStakesFromTheTabs)
{
    CMainLobby& lobby = start();
    struct CCase
    {
        const char* what;
        int tab;
        // Pointers to the lobby's accessors let each row name the button group it pushes. A null
        // second group means that one push is enough.
        Poker::scl::CButtonsGroup& (CMainLobby::*group)();
        unsigned position;
        Poker::scl::CButtonsGroup& (CMainLobby::*second)();
        unsigned secondPosition;
        // Picks the set to compare: the pot types when true, the stake types when false.
        bool pots;
        std::set<int32_t> expected;
    };
    // The choice of all pot types is stored as an empty set. The same position 1 gives {'P'} for
    // Hold'em but nothing for Omaha, and the high stakes count for single tables but not for
    // satellites.
    const CCase cases[] = {
        {"Hold'em, pot type all", 1, &CMainLobby::potTypeTabs, 3, nullptr, 0, true, {}},
        {"Hold'em, pot limit", 1, &CMainLobby::potTypeTabs, 1, nullptr, 0, true, {'P'}},
        {"Omaha, pot limit", 2, &CMainLobby::potTypeTabs, 1, nullptr, 0, true, {}},
        {"sit-and-go satellite, stakes high",
         33,
         &CMainLobby::sngTypeTabs,
         4,
         &CMainLobby::stakesTabs,
         1,
         false,
         {}},
        {"sit-and-go single table, stakes high",
         33,
         &CMainLobby::sngTypeTabs,
         1,
         &CMainLobby::stakesTabs,
         1,
         false,
         {1}},
    };
    // All cases share one lobby, where buttons pushed by an earlier case may still be down, so
    // each case pushes the positions it depends on.
    for (const CCase& c : cases)
    {
        showTab(lobby, c.tab);
        (lobby.*c.group)().pushByIdx(c.position);
        if (c.second)
            (lobby.*c.second)().pushByIdx(c.secondPosition);
        const Poker::utils::TTFilter* f = lobby.viewFilter();
        EXPECT_EQ(c.pots ? f->m_potTypes : f->m_stakeTypes, c.expected) << c.what;
    }
    showTab(lobby, 33);
    // The filters are compared by address: each of these tabs must hand out the shared filter
    // object itself, not an equal copy.
    EXPECT_EQ(lobby.viewFilter(), &Poker::utils::sitAndGoTournamentsFilter());
    showTab(lobby, 13);
    EXPECT_EQ(lobby.viewFilter(), &Poker::utils::chineseTablesFilter());
    showTab(lobby, 15);
    EXPECT_EQ(lobby.viewFilter(), &Poker::utils::chineseOFTablesFilter());
}

// The skin's tournament grids name their columns as the cells know them: each shows its text.
TEST_F(MainLobbyLists, TheTournamentGridsColumnsShowTheRecordsTexts)
{
    CMainLobby& lobby = start();
    // One record of each kind leaves a single row in either view, so row 0 is known to be Alpha in
    // the first and Beta in the second.
    std::vector<Poker::CTournamentInfo> records = {tournament(1, 'S', "Alpha"), tournament(2, 'G', "Beta")};
    for (Poker::CTournamentInfo& t : records)
    {
        t.m_gameType = 'H';
        t.m_buyIn = 500;
        t.m_fee = 50;
    }
    m_model.tournaments.applyTournamentsList(records);
    const std::pair<int, const char*> views[] = {{32, "Alpha"}, {33, "Beta"}};
    for (const auto& [tab, name] : views)
    {
        showTab(lobby, tab);
        Poker::cdm::CNotification updated(Poker::cdm::CNotification::ntTournamentsListUpdated);
        lobby.queueNotification(&updated);
        Poker::scl::CGrid* grid = lobby.visibleGrid(tab);
        // Row 0 is read below, so the test must stop if the view is empty.
        ASSERT_EQ(lobby.tournaments().FltCount(), 1u) << tab;
        for (const char* column : {"tournament", "game-type", "buy-in", "state", "players"})
        {
            // A negative index means the skin's grid has no column of that name. The text check
            // after it catches a column that exists but that the cells do not know.
            EXPECT_GE(grid->findColumn(column), 0) << tab << " " << column;
            EXPECT_FALSE(lobby.gridRowColData(grid, 0, column).empty()) << tab << " " << column;
        }
        EXPECT_EQ(lobby.gridRowColData(grid, 0, "tournament").toStdString(), name);
    }
}

// The rummy grid names each rummy kind in the player's language, as the skin's words have them.
TEST_F(MainLobbyLists, TheRummyRowsNameTheirKindInThePlayersLanguage)
{
    struct CCase
    {
        const char* suffix;
        std::map<uint32_t, std::string> games; // by table id
    };
    const CCase cases[] = {
        {"", {{6, "Rummy Points"}, {9, "Rummy Deals"}, {10, "Rummy Pool"}}},
        {"de", {{6, "Punkte-Rommé"}, {9, "Runden-Rommé"}, {10, "Pool-Rommé"}}},
    };
    CMainLobby& lobby = start();
    fillTables(m_model);
    // The words come from two bundles, the skin's and the application's, and both have to change
    // language together before the tab is opened and its rows are read.
    Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
    for (const CCase& c : cases)
    {
        skin.setSuffix(c.suffix);
        Poker::CLocalizedStringBundle::instance().setSuffix(c.suffix);
        showTab(lobby, 32);
        showTab(lobby, 29);
        lobby.queueNotification(tablesReply(0).get());
        Poker::scl::CGrid* grid = lobby.visibleGrid(29);
        // Keyed by table id, so that a sort order which changes with the language does not matter.
        std::map<uint32_t, std::string> games;
        for (size_t r = 0; r < lobby.tables().FltCount(); ++r)
            games[lobby.tables().FltAt(r).m_tableId] =
                lobby.gridRowColData(grid, int(r), "game").toStdString();
        EXPECT_EQ(games, c.games) << "language \"" << c.suffix << "\"";
    }
    // Both bundles outlive this test; without the reset later tests would run with German texts.
    skin.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

// A double click on a table row opens that table through the manager once the click is handled;
// logged out, the login comes first and the table opens after it; a tournament row opens nothing here.
TEST_F(MainLobbyLists, ADoubleClickOnATableRowOpensItThroughTheManager)
{
    CMainLobby& lobby = start();
    m_model.tables.applyTables({table(7, 'H'), table(9, 'H')}, 0, false);
    showTab(lobby, 0);
    lobby.queueNotification(tablesReply(-1).get());
    Poker::scl::CGrid* grid = lobby.visibleGrid(0);
    ASSERT_EQ(lobby.tables().FltCount(), 2u);
    // The id is read from the list because the test does not assume how the two rows are sorted.
    const uint32_t second = lobby.tables().FltAt(1).m_tableId;
    m_manager.loggedIn = true;
    lobby.gridRowDblClicked(grid, 1, 0);
    // Nothing may open during the click itself. The opening is posted, and runPosted() delivers
    // it.
    EXPECT_TRUE(m_manager.openedTables.empty());
    runPosted();
    EXPECT_EQ(m_manager.openedTables, std::vector<uint32_t>{second});
    // Row 5 lies beyond the two rows, so this click must be ignored and the count stays at 1.
    lobby.gridRowDblClicked(grid, 5, 0);
    runPosted();
    EXPECT_EQ(m_manager.openedTables.size(), 1u);

    m_manager.loggedIn = false;
    lobby.gridRowDblClicked(grid, 0, 0);
    runPosted();
    EXPECT_EQ(m_manager.loginDialogs, 1);
    EXPECT_EQ(m_manager.openedTables.size(), 1u);
    // Plays the end of a login: the stored action opens row 0, the row clicked while logged out.
    lobby.runDeferredAction();
    EXPECT_EQ(m_manager.openedTables.back(), lobby.tables().FltAt(0).m_tableId);
}
