// The lobby's selected table, its row panels, its cells, the room's figures, the servers' states and
// the clock (offscreen, over the recording model and manager with real stores).
#include "mainlobbymodel.h"
#include "supportclock.h"
#include "timerdriver.h"

#include "config/valueconverters.h"
#include "forms/mainlobby/ctableslistitembuiltinpanel.h"
#include "scl/ui/widgets/cgrid.h"
#include "utils/pokerformatter.h"

#include <algorithm>
#include <array>

#include <QTableView>
#include <QTest>
#include <QWidget>

using namespace lobbytest;
using Poker::forms::CMainLobby;
using Poker::forms::CTablesListItemBuiltInPanel;
using Poker::scl::WIN;

namespace
{

std::string textOf(Poker::scl::IWindow* window)
{
    lum::base::CStringUtf8 text;
    window->getText(text);
    return text.c_str();
}

Poker::CTablePlayerInfo player(uint32_t id, const char* nick, long long cash = 0)
{
    Poker::CTablePlayerInfo p;
    p.m_playerId = id;
    p.m_playerNick = nick;
    p.m_cash = cash;
    return p;
}

// Counts the paint events a widget receives.
class CPaintCounter : public QObject
{
public:
    // The counter is installed as an event filter on the widget and does not own it. Counting
    // starts here, so earlier paints are not included.
    explicit CPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    // The event is passed on to the base class, which does not consume it. Returning true for a
    // paint event would stop the widget from drawing itself.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_count = 0;
};

class MainLobbySelection : public MainLobbyLists
{
protected:
    // The Hold'em list of the tables, shown in its grid.
    CMainLobby& startWith(const std::vector<Poker::CTableInfo>& tables)
    {
        // The tables are put into the store before the reply is announced, because the
        // notification makes the lobby read them from there. The tab is shown first, so the reply
        // meets the list that is on view.
        CMainLobby& lobby = start();
        m_model.tables.applyTables(tables, 'H', false);
        showTab(lobby, 1);
        lobby.queueNotification(tablesReply('H').get());
        return lobby;
    }
    static Poker::scl::CGrid& grid(CMainLobby& lobby) { return *lobby.visibleGrid(1); }
    // A player's click: the grid selects the row and reports it (a selection the program makes is
    // silent).
    static void select(CMainLobby& lobby, int row)
    {
        grid(lobby).selectRow(row);
        lobby.gridSelChanged(&grid(lobby), row, -1);
    }
    // Finds the row by table id, so a test can select a given table without knowing how the list
    // is sorted.
    static int rowOf(CMainLobby& lobby, uint32_t id) { return lobby.tables().GetIdxById(id); }
};

} // namespace

TEST_F(MainLobbySelection, ThreeSelectionsWithinTheDelayAskOnceForTheLastAndTheSameTableRestartsNothing)
{
    CMainLobby& lobby = startWith({table(1, 'H'), table(2, 'H'), table(3, 'H')});
    ASSERT_EQ(lobby.tables().FltCount(), 3u);
    for (int row : {0, 1, 2})
        select(lobby, row);
    const uint32_t last = lobby.tables().FltAt(2).m_tableId;
    EXPECT_EQ(lobby.selectedObjectId(), last);
    // The selection itself takes effect at once, but the request for the table's state waits for
    // the details timer.
    EXPECT_TRUE(m_model.tableStateRequests.empty());
    ASSERT_NE(lobby.findTimer(CMainLobby::kDetailsTimer), nullptr);
    // Firing the timer by hand replaces the real delay. The single request that follows names the
    // table of row 2, so the selections of rows 0 and 1 left nothing behind.
    EXPECT_TRUE(Poker::testsupport::fireTimer(lobby, CMainLobby::kDetailsTimer));
    EXPECT_EQ(m_model.tableStateRequests, std::vector<uint32_t>{last});
    EXPECT_EQ(textOf(WIN(&lobby.tableNameLabel())), "Table " + std::to_string(last));
    // The same table again (as after a re-sort): no new wait.
    lobby.gridSelChanged(&grid(lobby), 2, -1);
    // The timer has fired and is gone. Reporting the same row must not arm it again, otherwise
    // each re-sort would cost another request.
    EXPECT_EQ(lobby.findTimer(CMainLobby::kDetailsTimer), nullptr);
    // Cleared: the labels empty, no wait.
    select(lobby, -1);
    // Row -1 means no selection, and it gives the object id 0.
    EXPECT_EQ(lobby.selectedObjectId(), 0u);
    EXPECT_EQ(textOf(WIN(&lobby.tableNameLabel())), "");
    EXPECT_EQ(textOf(WIN(&lobby.tableInfoLabel())), "");
    EXPECT_EQ(lobby.findTimer(CMainLobby::kDetailsTimer), nullptr);
}

TEST_F(MainLobbySelection, StakesTextsFollowTheGameType)
{
    // Amounts and pot names are built with the same formatter and converter as the program's, so
    // the cases test which figure goes where and not how money is written.
    const std::string sb = Poker::utils::formatFunds(25, 'R', true, true).c_str();
    const std::string bb = Poker::utils::formatFunds(50, 'R', true, true).c_str();
    const std::string entry = Poker::utils::formatFunds(2000, 'R', true, true).c_str();
    const std::string pot = Poker::potTypeConverter().findByValue('N').text.c_str();
    // The same table is described differently by game type alone. H and # use both blinds, N and L
    // only the small one (25), A only the big one (50), and V and W ignore the blinds and take
    // 2000, the lower end of the buy-in range.
    const std::pair<int32_t, std::string> cases[] = {
        {'H', sb + "/" + bb + " " + pot},
        {'N', sb + " per point, " + pot},
        {'L', "Open-face: " + sb + " per point"},
        {'#', "Mixed games " + sb + "/" + bb},
        // Rummy: a point's worth, or the entry (the least buy-in).
        {'A', "Point value " + bb},
        {'V', "Entry " + entry},
        {'W', "Entry " + entry}};
    CMainLobby& lobby = start();
    for (const auto& [gameType, text] : cases)
    {
        Poker::CTableInfo t = table(1, gameType);
        t.m_moneyType = 'R';
        t.m_smallBlind = 25;
        t.m_bigBlind = 50;
        t.m_potType = 'N';
        m_model.tables.applyTableInfo(t);
        // The buy-in range is put into the model under the table's id and not into the structure
        // here, so the entry texts depend on the lobby looking it up.
        m_model.tables.setBuyInRange(t.m_tableId, 2000, 5000);
        EXPECT_EQ(std::string(lobby.tableStakesText(t).c_str()), text) << char(gameType);
    }
}

TEST_F(MainLobbySelection, PlayersListFastFoldSeatsOnceThenABlankTheTitleAndTheWaitingInOrder)
{
    CMainLobby& lobby = startWith({table(4, 'H'), table(5, 'H')});
    m_model.tables.setSeatedPlayers(4, {player(1, "ann", 300), player(2, "bob", 100)});
    m_model.tables.setWaitList(4, {player(7, "zed"), player(6, "amy")});
    // The same player sits in three seats. As long as the table is an ordinary one, each seat
    // gives its own row.
    m_model.tables.setSeatedPlayers(5, {player(9, "cy"), player(9, "cy"), player(9, "cy")});
    select(lobby, rowOf(lobby, 5));
    EXPECT_EQ(lobby.selectedTablePlayers().size(), 3u);
    // The selected table turns out fast fold: its player shows once.
    m_model.tables.applyTableInfo(table(5, 'H', 0x100));
    // The seats are set again after the flag has changed, with the same three entries, so the drop
    // from three rows to one comes from the 0x100 flag and not from other players.
    m_model.tables.setSeatedPlayers(5, {player(9, "cy"), player(9, "cy"), player(9, "cy")});
    auto updated = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntTableUpdated);
    // The notification carries the id of the selected table, which makes the lobby build the
    // player rows again without a new selection.
    updated->setObjectId(5);
    lobby.queueNotification(updated.get());
    ASSERT_EQ(lobby.selectedTablePlayers().size(), 1u);
    select(lobby, rowOf(lobby, 4));
    const auto& rows = lobby.selectedTablePlayers();
    // Two seated players, a blank, the title and two waiting players make six rows. The row kinds
    // are 0 for the seated, 1 for the blank, 2 for the title, and then 3 and 4 for the waiting in
    // their order, so each waiting place has a kind of its own.
    ASSERT_EQ(rows.size(), 6u);
    std::vector<int> kinds;
    for (const auto& r : rows)
        kinds.push_back(r.rowKind);
    EXPECT_EQ(kinds, (std::vector<int>{0, 0, 1, 2, 3, 4}));
    EXPECT_EQ(std::string(rows[3].m_playerNick.c_str()), "Waiting list");
    // Sorted by cash both ways: the seated first, the wait list in its order.
    for (bool ascending : {true, false})
    {
        // A copy is sorted, as the rows are a reference into the lobby. std::sort is not stable
        // and zed and amy have the same cash, so their order has to come from comparePlayers
        // itself, in both directions.
        std::vector<Poker::utils::CTablePlayerInfoEx> sorted = rows;
        std::sort(sorted.begin(), sorted.end(),
                  [ascending](const auto& a, const auto& b)
                  { return CMainLobby::comparePlayers(a, b, "cash", ascending); });
        // Bob has 100 and ann 300, so ascending puts bob first. The direction applies to the
        // seated players only; positions 4 and 5 stay the same.
        EXPECT_EQ(std::string(sorted[0].m_playerNick.c_str()), ascending ? "bob" : "ann");
        EXPECT_EQ(std::string(sorted[4].m_playerNick.c_str()), "zed");
        EXPECT_EQ(std::string(sorted[5].m_playerNick.c_str()), "amy");
    }
}

TEST_F(MainLobbySelection, AClosedTableLeavesTheListAndTheSelectionFollowsOnlyWhereItMoved)
{
    CMainLobby& lobby = startWith({table(1, 'H'), table(2, 'H'), table(3, 'H')});
    // Closing arrives as a server message with the table's id, wrapped in a general message
    // notification. The id is set as an unsigned int, the type given in the call.
    const auto closeTable = [&lobby](uint32_t id)
    {
        auto n = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntMessage);
        auto m = message("TableClosed");
        m->set<unsigned int>("tableId", id);
        n->setMessage(std::move(m));
        lobby.queueNotification(n.get());
    };
    select(lobby, 0);
    // Uses up the wait that the selection started. From here on a details timer can only come from
    // a table being closed.
    Poker::testsupport::fireTimer(lobby, CMainLobby::kDetailsTimer);
    // A row below the selection: nothing restarts.
    closeTable(lobby.tables().FltAt(2).m_tableId);
    EXPECT_EQ(lobby.tables().FltCount(), 2u);
    EXPECT_EQ(lobby.findTimer(CMainLobby::kDetailsTimer), nullptr);
    // The selected table: the row that now has its index is asked for again.
    closeTable(lobby.tables().FltAt(0).m_tableId);
    EXPECT_EQ(lobby.tables().FltCount(), 1u);
    EXPECT_NE(lobby.findTimer(CMainLobby::kDetailsTimer), nullptr);
    // The last one: no rows, no wait.
    closeTable(lobby.tables().FltAt(0).m_tableId);
    EXPECT_EQ(lobby.tables().FltCount(), 0u);
    EXPECT_EQ(lobby.findTimer(CMainLobby::kDetailsTimer), nullptr);
    EXPECT_TRUE(lobby.selectedTablePlayers().empty());
}

TEST_F(MainLobbySelection, TheRowPanelShowsTheButtonsTheTableAndThePlayerAllow)
{
    struct
    {
        const char* what;
        uint32_t flags;
        // The count of players is what makes a table full in these cases: 6 is full and 3 leaves
        // seats free.
        uint64_t players;
        bool seated;
        bool waiting;
        bool pending;
        // play, join, leave, watch: shown; the shown wait-list button enabled.
        std::array<bool, 4> shown;
        // Checked only where a wait-list button is shown. In the cases without one the value has
        // no effect.
        bool waitEnabled;
        // The cases that name no game type are Hold'em tables, which do keep a wait list.
        int32_t gameType = 'H';
    } const cases[] = {
        {"free seats", 0, 3, false, false, false, {true, false, false, true}, false},
        {"free seats, on the wait list", 0, 3, false, true, false, {true, false, false, true}, false},
        {"full", 0, 6, false, false, false, {false, true, false, true}, true},
        {"full, waiting", 0, 6, false, true, false, {false, false, true, true}, true},
        {"full, seated", 0, 6, true, false, false, {true, false, false, true}, false},
        {"full, a join pending", 0, 6, false, false, true, {false, true, false, true}, false},
        {"fast fold", 0x100, 3, false, false, false, {true, false, false, false}, false},
        // A rummy table keeps no wait list: a full one offers only to watch.
        {"full rummy points", 0, 6, false, false, false, {false, false, false, true}, false, 'A'},
        {"full rummy pool", 0, 6, false, false, false, {false, false, false, true}, false, 'V'},
        {"full rummy deals", 0, 6, false, false, false, {false, false, false, true}, false, 'W'},
        {"rummy with free seats", 0, 3, false, false, false, {true, false, false, true}, false, 'A'},
    };
    CMainLobby& lobby = start();
    m_model.loggedIn = true;
    // The player lists below use the same id 77, and this is how the panel finds out that the
    // player is seated or waiting.
    m_model.player = 77;
    for (const auto& c : cases)
    {
        // Table 4 is stored anew for each case, and both player lists are set even when empty, so
        // that no seat or waiting place is carried over from the case before.
        m_model.tables.applyTables({table(4, c.gameType, c.flags, c.players)}, c.gameType, false);
        m_model.tables.setSeatedPlayers(4, c.seated ? std::vector<Poker::CTablePlayerInfo>{player(77, "me")}
                                                    : std::vector<Poker::CTablePlayerInfo>{});
        m_model.tables.setWaitList(4, c.waiting ? std::vector<Poker::CTablePlayerInfo>{player(77, "me")}
                                                : std::vector<Poker::CTablePlayerInfo>{});
        // The model is shared by all the cases, so a pending request left from an earlier one
        // would disable the button here too.
        m_model.pending.clear();
        if (c.pending)
            m_model.pending.insert(12);
        // createPanel returns the general panel interface, while the checks need the buttons of
        // the concrete class. The factory therefore keeps its own pointer to the panel it makes.
        CTablesListItemBuiltInPanel* made = nullptr;
        Poker::gui::IPokerPanel* created = lobby.createPanel(
            &lobby,
            [&]
            {
                made = new CTablesListItemBuiltInPanel(&m_session, &m_pump, &lobby,
                                                       "/mainlobby/tables_list_builtin_panel", 4,
                                                       [](uint32_t, int) {});
                return made;
            },
            true, false);
        // The pointer is filled only if the lobby really called the factory.
        ASSERT_NE(made, nullptr) << c.what;
        CTablesListItemBuiltInPanel& panel = *made;
        // The order matches the columns of the expected array: play, join, leave, watch.
        const int ids[] = {10801, 10802, 10803, 10804};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(!WIN(&panel.button(ids[i]))->isHidden(), c.shown[i]) << c.what << " " << ids[i];
        // Join and leave are not expected together in any case, so one expected value is enough
        // for whichever of them is visible.
        for (int id : {10802, 10803})
        {
            if (!WIN(&panel.button(id))->isHidden())
            {
                EXPECT_EQ(WIN(&panel.button(id))->isEnabled(), c.waitEnabled) << c.what;
            }
        }
        // The table's id is added to the skin path, here 4, which keeps the placements of
        // different tables' panels apart.
        EXPECT_EQ(std::string(panel.placementKey().c_str()), "/mainlobby/tables_list_builtin_panel_4");
        // The panel was made with the lobby as its parent and would otherwise stay there while the
        // next case builds another.
        Poker::gui::IPokerDialog::destroyPanel(created);
    }
}

TEST_F(MainLobbySelection, RowPanelActionsWatchPlayAndTheWaitListAfterTheLoginOnce)
{
    // Flag 0x1 marks the table as protected by a password, and six players make it full, so the
    // wait list applies to it.
    Poker::CTableInfo locked = table(3, 'H', 0x1, 6);
    CMainLobby& lobby = startWith({table(1, 'H'), table(2, 'H', 0x100), locked});
    // Logged out: watching needs no login, playing logs in first and then plays once.
    lobby.tableItemAction(1, 10804);
    EXPECT_EQ(m_manager.openedTables, std::vector<uint32_t>{1});
    // Logged out, playing brings up the login dialog and takes no seat yet. The action is kept for
    // later.
    lobby.tableItemAction(1, 10801);
    EXPECT_EQ(m_manager.loginDialogs, 1);
    EXPECT_TRUE(m_manager.seatsTaken.empty());
    m_model.loggedIn = true;
    m_model.player = 77;
    // The first call carries out the kept action. The second must find nothing left, which is why
    // a single seat is expected afterwards.
    lobby.runDeferredAction();
    lobby.runDeferredAction();
    EXPECT_EQ(m_manager.seatsTaken, std::vector<uint32_t>{1});
    // Playing from a row panel also selects that table, although no row was clicked.
    EXPECT_EQ(lobby.selectedObjectId(), 1u);
    // A fast-fold table opens without a seat.
    lobby.tableItemAction(2, 10801);
    EXPECT_EQ(m_manager.openedTables.back(), 2u);
    // Still the one seat from table 1: the fast-fold table was opened, but no seat was asked for.
    EXPECT_EQ(m_manager.seatsTaken.size(), 1u);
    // A protected table asks for its password; a cancelled prompt sends nothing.
    m_manager.passwordGiven = false;
    lobby.tableItemAction(3, 10802);
    EXPECT_EQ(m_manager.passwordPrompts, 1);
    EXPECT_TRUE(m_model.waitListRequests.empty());
    m_manager.passwordGiven = true;
    lobby.tableItemAction(3, 10802);
    // Only the confirmed prompt leads to a request. The count is asserted because the next lines
    // read the first element.
    ASSERT_EQ(m_model.waitListRequests.size(), 1u);
    EXPECT_TRUE(m_model.waitListRequests[0].join);
    EXPECT_EQ(m_model.waitListRequests[0].password, "secret");
    // The player is put on the wait list before leaving it, so the leave action meets the state in
    // which its button is offered.
    m_model.tables.setWaitList(3, {player(77, "me")});
    lobby.tableItemAction(3, 10803);
    ASSERT_EQ(m_model.waitListRequests.size(), 2u);
    EXPECT_FALSE(m_model.waitListRequests[1].join);
}

TEST_F(MainLobbySelection, TheFiguresArePlainDigitsAndEmptyBeforeTheConfiguration)
{
    CMainLobby& lobby = startWith({table(1, 'H')});
    // The room's own total is far from the one table in the list, so a label showing the wrong
    // source would be noticed at once. Such a large number would also reveal digit grouping.
    m_model.figures.tablesEffective = 12345;
    m_model.figures.sessionsEffective = 7;
    m_model.figures.playingPlayersEffective = 3;
    m_model.figures.tablesNonEmpty = 2;
    m_model.figures.badBeatJackpot = 0;
    lobby.queueNotification(
        std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntLobbyStateUpdated).get());
    // The table figures count the tables list (one empty table), as the count under the list does.
    EXPECT_EQ(textOf(WIN(&lobby.statisticLabel(0))), "1");
    EXPECT_EQ(textOf(WIN(&lobby.statisticLabel(1))), "7");
    // The only table has no players, so the active count is 0 although the room's figure for
    // non-empty tables says 2.
    EXPECT_EQ(textOf(WIN(&lobby.statisticLabel(3))), "0");
    // A jackpot of zero is still written as an amount. The label is not left empty.
    EXPECT_EQ(textOf(WIN(&lobby.jackpotLabel())), Poker::utils::formatFunds(0, 'R', true, true).c_str());
    // The next request is armed again; when it fires the lobby asks for the figures.
    ASSERT_NE(lobby.findTimer(CMainLobby::kLobbyStatsTimer), nullptr);
    Poker::testsupport::fireTimer(lobby, CMainLobby::kLobbyStatsTimer);
    EXPECT_EQ(m_model.lobbyStateRequests, 1);
    // A table is selected so that its labels have text. Without that, finding them empty after the
    // configuration is gone would prove nothing.
    select(lobby, 0);
    ASSERT_NE(textOf(WIN(&lobby.tableNameLabel())), "");
    // Without a ready configuration there is nothing to count or format by, so updateLobbyStats
    // empties the four figures and also the selected table's name and info.
    m_model.ready = false;
    lobby.updateLobbyStats();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(textOf(WIN(&lobby.statisticLabel(i))), "") << i;
    EXPECT_EQ(textOf(WIN(&lobby.tableNameLabel())), "");
    EXPECT_EQ(textOf(WIN(&lobby.tableInfoLabel())), "");
}

// The header's "Tables" and "Active tables" count the rows the list shows, whatever narrows them:
// the money choice, the play-money button and the quick boxes, step by step in a real-money lobby.
TEST_F(MainLobbySelection, TheTableFiguresCountTheRowsTheListShows)
{
    // A real-money room, its cash filter on real money as the manager sets it after the login.
    m_manager.moneyType = 'R';
    // The filter is reached through a free function and not through the lobby, so it is set before
    // the lobby starts and builds its list.
    Poker::utils::tablesFilter().m_useMoneyType = true;
    Poker::utils::tablesFilter().m_moneyType = 'R';
    // Takes the table by value and returns the changed copy, so it can wrap a table() call inside
    // the list. Tables 4 and 5 are left unwrapped and keep the play money they are made with.
    const auto money = [](Poker::CTableInfo t, int32_t type)
    {
        t.m_moneyType = type;
        return t;
    };
    // Full, two players, empty (real money); three players, empty (play money).
    CMainLobby& lobby = startWith({money(table(1, 'H', 0, 6), 'R'), money(table(2, 'H', 0, 2), 'R'),
                                   money(table(3, 'H'), 'R'), table(4, 'H', 0, 3), table(5, 'H')});
    // Totals for the whole room, chosen to match none of the steps. If either appeared in the
    // header, the lobby would be showing the server's figure and not its own count.
    m_model.figures.tablesEffective = 24;
    m_model.figures.tablesNonEmpty = 21;
    struct CStep
    {
        const char* what;
        int control; // pressed or checked first; 0: none
        std::vector<uint32_t> rows;
        int active;
    };
    // The steps build on each other, so their order matters. After play money is shown, tables 1
    // to 5 are listed and 1, 2 and 4 have players: five rows, three active. Hiding the empty ones
    // drops 3 and 5, hiding the full ones drops 1, and hiding play money drops 4, which leaves
    // table 2 alone.
    const CStep steps[] = {
        {"as the lobby opens: real money, play money hidden", 0, {1, 2, 3}, 2},
        {"play money shown", 10957, {1, 2, 3, 4, 5}, 3},
        {"empty tables hidden", 10821, {1, 2, 4}, 3},
        {"full tables hidden too", 10820, {2, 4}, 2},
        {"play money hidden again", 10957, {2}, 1},
    };
    for (const CStep& step : steps)
    {
        SCOPED_TRACE(step.what);
        // The play-money control is a button that switches with each press, so the same step shows
        // the tables the first time and hides them the second. The other controls are check boxes.
        if (step.control == 10957)
            lobby.buttonClicked(lobby.button(10957));
        else if (step.control != 0)
            lobby.checkBox(step.control).setCheckState(true, true);
        // The figures are refreshed the way they are in use, by the room's state arriving, and
        // must still follow the list afterwards.
        lobby.queueNotification(
            std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntLobbyStateUpdated)
                .get());
        std::vector<uint32_t> rows;
        for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
            rows.push_back(lobby.tables().FltAt(i).m_tableId);
        // The ids are compared in ascending order, because the test is about which tables are
        // listed and not how they are sorted.
        std::sort(rows.begin(), rows.end());
        ASSERT_EQ(rows, step.rows);
        EXPECT_EQ(textOf(WIN(&lobby.statisticLabel(0))), std::to_string(step.rows.size())) << "Tables";
        EXPECT_EQ(textOf(WIN(&lobby.statisticLabel(3))), std::to_string(step.active)) << "Active tables";
        // The caption under the list must agree with the header's figure, since both count the
        // same rows.
        EXPECT_EQ(textOf(WIN(lobby.staticAt("/lbltableslist"))),
                  "Tables: " + std::to_string(step.rows.size()));
    }
}

TEST_F(MainLobbySelection, ServerStatesShowTheirTextAndImage)
{
    CMainLobby& lobby = start();
    const auto lobbyItem = [&lobby] { return *lobby.statusBar().item("lobbyserver"); };
    // Controls 2 to 4 are the three state pictures, turned into 0 to 2 to match the cases. The
    // first visible one is returned, and -1 means that none is shown.
    const auto shownImage = [&lobby]
    {
        for (size_t i = 2; i < 5; ++i)
            if (!WIN(lobby.serverStateControl(i))->isHidden())
                return static_cast<int>(i - 2);
        return -1;
    };
    struct
    {
        int32_t state;
        const char* image; // status bar
        int shown;         // 0 good, 1 bad, 2 unknown
        const char* text;
    } const cases[] = {{0, "unknown", 2, "inactive"}, {3, "unknown", 2, "connecting"},
                       {4, "good", 0, "connected"},   {1, "bad", 1, "disconnected"},
                       {5, "bad", 1, "disconnected"}, {6, "bad", 1, "disconnected"},
                       {2, "bad", 1, "disconnected"}};
    for (const auto& c : cases)
    {
        // The state is put in the model and the notification only says that something changed.
        // That is why the same connecting notification can be used for all the states, and state 4
        // still reads as connected.
        m_model.lobbyState_ = c.state;
        auto n = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntConnecting);
        n->setTag("lobby");
        lobby.queueNotification(n.get());
        EXPECT_EQ(std::string(lobbyItem().imageName.c_str()), c.image) << c.state;
        EXPECT_EQ(std::string(lobbyItem().extraText.c_str()), c.text) << c.state;
        EXPECT_EQ(shownImage(), c.shown) << c.state;
        EXPECT_EQ(textOf(WIN(lobby.serverStateControl(0))), std::string("Lobby: ") + c.text) << c.state;
    }
    // A "game" notification of another server changes nothing.
    m_model.appState = 4;
    auto game = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntConnecting);
    game->setTag("game");
    game->setObjectId(5);
    // The text is copied into a string, because the item itself may change with the next
    // notification.
    const std::string before = lobby.statusBar().item("gameserver")->extraText.c_str();
    lobby.queueNotification(game.get());
    EXPECT_EQ(std::string(lobby.statusBar().item("gameserver")->extraText.c_str()), before);
    // Object id 0 stands for the application's own game server. The state 4 set above is now taken
    // over, while with id 5 it was ignored.
    game->setObjectId(0);
    lobby.queueNotification(game.get());
    EXPECT_EQ(std::string(lobby.statusBar().item("gameserver")->imageName.c_str()), "good");
}

TEST_F(MainLobbySelection, TheLobbyStateOnATournamentViewAsksAgainOnATablesViewNot)
{
    CMainLobby& lobby = start();
    m_model.lobbyState_ = 4;
    const auto connected = [&lobby]
    {
        auto n = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntConnected);
        n->setTag("lobby");
        lobby.queueNotification(n.get());
    };
    showTab(lobby, 1);
    // The counts are taken after the tab is shown, so requests made by switching tabs are not
    // mistaken for answers to the connection.
    const size_t tournaments = m_model.tournamentsRequests.size();
    const size_t tables = m_model.tablesRequests.size();
    connected();
    EXPECT_EQ(m_model.tournamentsRequests.size(), tournaments);
    EXPECT_EQ(m_model.tablesRequests.size(), tables);
    showTab(lobby, 32);
    const size_t before = m_model.tournamentsRequests.size();
    connected();
    // Exactly one more request: the tournament view loads its list again when the lobby server is
    // back.
    EXPECT_EQ(m_model.tournamentsRequests.size(), before + 1);
}

TEST_F(MainLobbySelection, TheClockShowsTheServersTimeInTheLocalZone)
{
    CMainLobby& lobby = start();
    Poker::testsupport::CSupportClock clock;
    ASSERT_TRUE(clock.setUtc("2026-06-01 12:00:30"));
    // The offset is subtracted from the local clock: 12:00:30 less 30 seconds gives a server time
    // of 12:00:00.
    m_model.clockOffset = 30;
    lobby.setClock(&clock);
    const std::string shown = lobby.clockText().c_str();
    // The expected text goes through the lobby's own conversion, so the test holds in whatever
    // time zone it runs. The second comparison rules out a clock that ignores the offset.
    EXPECT_EQ(shown, lobby.formatTime("2026-06-01 12:00:00", "HH:mm:ss").c_str());
    EXPECT_NE(shown, lobby.formatTime("2026-06-01 12:00:30", "HH:mm:ss").c_str());
    // The clock is a local object and the lobby outlives this function, so the pointer is taken
    // back before the clock is destroyed.
    lobby.setClock(nullptr);
}

// The clock's label is drawn again only when the time it shows changes: a tick within the same
// second leaves it alone.
TEST_F(MainLobbySelection, TheClockDrawsAgainOnlyWhenItsTextChanges)
{
    CMainLobby& lobby = start();
    auto* form = qobject_cast<QWidget*>(lobby.qObject());
    auto* label = qobject_cast<QWidget*>(WIN(&lobby.timeLabel())->qObject());
    ASSERT_NE(form, nullptr);
    ASSERT_NE(label, nullptr);
    // A hidden widget gets no paint events, so the form has to be on screen before the counting
    // means anything.
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    CPaintCounter paints(label);
    Poker::testsupport::CSupportClock clock;
    lobby.setClock(&clock);
    // A timer object with the clock's id is handed straight to the handler, so each tick happens
    // when the test wants it and not when a second has passed.
    Poker::scl::CTimer tick(nullptr, CMainLobby::kClockTimer);
    const auto ticksAt = [&](const char* utc)
    {
        EXPECT_TRUE(clock.setUtc(utc));
        lobby.onTimerFired(&tick);
        // Qt delivers the repaint from the event loop. Without this the count would be read before
        // the label is drawn.
        QCoreApplication::processEvents();
        return std::pair(textOf(WIN(&lobby.timeLabel())), paints.count());
    };
    const auto first = ticksAt("2026-06-01 12:00:30");
    // At least one and not exactly one, as Qt may split or repeat the painting of a single change.
    ASSERT_GE(first.second, 1) << "the new time is drawn";
    const auto same = ticksAt("2026-06-01 12:00:30");
    // The whole pair is compared, so both the text and the running count of paints must be
    // unchanged.
    EXPECT_EQ(same, first) << "the same time again draws nothing";
    const auto next = ticksAt("2026-06-01 12:00:31");
    EXPECT_NE(next.first, first.first);
    EXPECT_GT(next.second, first.second);
    lobby.setClock(nullptr);
}

TEST_F(MainLobbySelection, ConvertedMoneyInTheTooltipCurrency)
{
    // Amounts are in units of eight decimals, so 123 becomes 0.00000123. The rate of 0 does not
    // matter here, since BTC needs no conversion.
    EXPECT_EQ(std::string(CMainLobby::convertedMoneyText("BTC", 0.0, 123).c_str()), "0.00000123 BTC");
    // For another currency a rate of 0 means that none is known, and the text is empty rather than
    // an amount of zero.
    EXPECT_EQ(std::string(CMainLobby::convertedMoneyText("EUR", 0.0, 500).c_str()), "");
    // 500 units are 0.000005 BTC, and at 2000000 euros each that makes 10 euros.
    const std::string euros = CMainLobby::convertedMoneyText("EUR", 2000000.0, 500).c_str();
    EXPECT_EQ(euros.substr(euros.size() - 4), " EUR");
    EXPECT_NE(euros.find("10"), std::string::npos) << euros;
}

TEST_F(MainLobbySelection, TournamentIconsColorMarksAndAnOwnTableWindow)
{
    CMainLobby& lobby = start();
    Poker::CTournamentInfo knockout = tournament(1, 'M', "Knock");
    // With no buy-in and no fee the knockout value is all that is left to earn an icon, so exactly
    // one is expected.
    knockout.m_buyIn = 0;
    knockout.m_fee = 0;
    knockout.m_bnty_useKnockout = true;
    knockout.m_bnty_knockoutValue = 500;
    Poker::CTournamentInfo multi = tournament(2, 'M', "Multi");
    multi.m_fee = 10;
    multi.m_maxEntries = 3;
    // A copy of the multi-entry tournament with its own id and one more flag, so the different
    // icon can only come from that flag.
    Poker::CTournamentInfo reentry = multi;
    reentry.m_id = 3;
    reentry.m_flags = 0x200000;
    Poker::CTournamentInfo green = tournament(4, 'M', "Green");
    green.m_fee = 10;
    // The digit before the # sets the style and the rest the colour. Here 1 gives bold, and in the
    // red mark 3 gives bold and italic.
    green.m_colorMark = "1#FF00FF00";
    Poker::CTournamentInfo red = tournament(5, 'M', "Red");
    red.m_fee = 10;
    red.m_colorMark = "3#FF0000";
    m_model.tournaments.applyTournamentsList({knockout, multi, reentry, green, red});
    showTab(lobby, 32);
    lobby.queueNotification(
        std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntTournamentsListUpdated)
            .get());
    Poker::scl::CGrid& grid = *lobby.visibleGrid(32);
    const auto names = [&](uint32_t id)
    {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& i : lobby.gridRowColIcons(&grid, lobby.tournaments().GetIdxById(id), "tournament"))
            out.emplace_back(i.id.c_str(), i.toolTip.c_str());
        return out;
    };
    ASSERT_EQ(names(1).size(), 1u);
    EXPECT_EQ(names(1)[0].first, "knockout");
    ASSERT_EQ(names(2).size(), 1u);
    EXPECT_EQ(names(2)[0],
              (std::pair<std::string, std::string>{"multi-entry", "Up to 3 entries per player"}));
    ASSERT_EQ(names(3).size(), 1u);
    // The same limit of 3 reads differently here: the first entry is not a re-entry, which leaves
    // 2.
    EXPECT_EQ(names(3)[0], (std::pair<std::string, std::string>{"re-entry", "Up to 2 re-entries"}));
    const int column = grid.findColumn("tournament");
    const Poker::scl::CFont plain;
    const int greenRow = lobby.tournaments().GetIdxById(4);
    EXPECT_EQ(lobby.gridRowColTextColor(&grid, greenRow, column, Poker::scl::CColor(0u)).value, 0xFF00FF00u);
    EXPECT_TRUE(lobby.gridRowColFont(&grid, greenRow, column, plain).isBold());
    EXPECT_FALSE(lobby.gridRowColFont(&grid, greenRow, column, plain).isItalic());
    const int redRow = lobby.tournaments().GetIdxById(5);
    // The six digits FF0000 become 0xFF0000FF: full opacity is added in the top byte, and red ends
    // up in the lowest one. Green cannot show this order, as it sits in the middle either way.
    EXPECT_EQ(lobby.gridRowColTextColor(&grid, redRow, column, Poker::scl::CColor(0u)).value, 0xFF0000FFu);
    EXPECT_TRUE(lobby.gridRowColFont(&grid, redRow, column, plain).isBold());
    EXPECT_TRUE(lobby.gridRowColFont(&grid, redRow, column, plain).isItalic());
    // A colour mark applies to the tournament column alone. The next column gives back the default
    // colour passed in, here the arbitrary value 7.
    EXPECT_EQ(lobby.gridRowColTextColor(&grid, redRow, column + 1, Poker::scl::CColor(7u)).value, 7u);

    // A table with the player's window is drawn in the first grid colour; a fast-fold table counts
    // a window of any of its entries.
    Poker::CTableInfo fast = table(8, 'H', 0x100);
    fast.m_ffMaxEntries = 2;
    m_model.tables.applyTables({fast, table(9, 'H')}, 'H', false);
    showTab(lobby, 1);
    lobby.queueNotification(tablesReply('H').get());
    // Two tables are stored but one row is expected. The window opened for table 9 changes the
    // colour of row 0, so that is the row listed.
    ASSERT_EQ(lobby.tables().FltCount(), 1u);
    Poker::scl::CGrid& tables = *lobby.visibleGrid(1);
    // A window is known by the table's id and an entry number, and an ordinary table uses entry 0.
    m_manager.openWindows.insert({9, 0});
    EXPECT_EQ(lobby.gridRowColTextColor(&tables, 0, 0, Poker::scl::CColor(7u)).value,
              lobby.gridColors()[0].value);
    m_manager.openWindows.clear();
    EXPECT_EQ(lobby.gridRowColTextColor(&tables, 0, 0, Poker::scl::CColor(7u)).value, 7u);
    EXPECT_FALSE(lobby.hasOwnTableWindow(fast));
    // The window belongs to entry 1, the second of the two that the table allows, so looking at
    // entry 0 alone would miss it.
    m_manager.openWindows.insert({8, 1});
    EXPECT_TRUE(lobby.hasOwnTableWindow(fast));
}

TEST_F(MainLobbySelection, LoggedOutTheOffersWalletAndNotificationsHideAndTheMoneyClears)
{
    CMainLobby& lobby = start();
    m_model.loggedIn = true;
    m_model.name = "Ann";
    m_model.balances['P'] = 1500;
    // The first refresh fills the name and shows the controls. It gives the logged-out checks
    // below something that has to change.
    lobby.updatePlayerInfo();
    ASSERT_NE(lobby.playerStatic(40132), nullptr);
    EXPECT_EQ(textOf(WIN(lobby.playerStatic(40132))), "Ann");
    EXPECT_FALSE(WIN(lobby.button(12864))->isHidden());
    // The name and balance stay in the model on purpose. The lobby has to clear its controls
    // because of the login state and not because the data is gone.
    m_model.loggedIn = false;
    lobby.updatePlayerInfo();
    EXPECT_EQ(textOf(WIN(lobby.playerStatic(40132))), "");
    for (int id : {12864, 12865, 12867})
        EXPECT_TRUE(WIN(lobby.button(id))->isHidden()) << id;
    for (const auto& row : lobby.currencyRows())
        EXPECT_TRUE(WIN(row->value.get())->isHidden());
}

TEST_F(MainLobbySelection, GoToOpensTheSelectedTableAndTheGameLinkOpensFromTheFourthColumnOnly)
{
    CMainLobby& lobby = startWith({table(1, 'H'), table(2, 'H')});
    m_manager.loggedIn = true;
    select(lobby, 1);
    lobby.buttonClicked(lobby.button(10808));
    // The expected id is read from the same row that was selected, so the sorting of the two
    // tables does not matter.
    EXPECT_EQ(m_manager.openedTables, std::vector<uint32_t>{lobby.tables().FltAt(1).m_tableId});

    // The link is tied to a game by its configuration key, which is looked up from the type H so
    // that it matches the tables in the list.
    m_manager.gameLinkKey = Poker::gameTypeConverter().findByValue('H').key;
    m_manager.gameLink = "https://room.example/holdem";
    // Tab 0 uses another grid than the Hold'em tab, and its list is answered with -1 in place of a
    // game type.
    showTab(lobby, 0);
    lobby.queueNotification(tablesReply(-1).get());
    Poker::scl::CGrid& all = *lobby.visibleGrid(0);
    ASSERT_EQ(all.ctrlID(), 10989);
    all.selectRow(0);
    lobby.gridSelChanged(&all, 0, -1);
    // Columns count from 0, so 2 is the third and must do nothing, while 3 is the fourth and opens
    // the link.
    lobby.gridRowClicked(&all, 0, 2);
    EXPECT_TRUE(m_manager.openedUrls.empty());
    lobby.gridRowClicked(&all, 0, 3);
    EXPECT_EQ(m_manager.openedUrls, std::vector<std::string>{"https://room.example/holdem"});
    // The same link is also offered as an icon in that row, with the address as its tooltip, so
    // the player can see where a click leads.
    const auto icons = lobby.gridRowColIcons(&all, 0, "game-link");
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(std::string(icons[0].toolTip.c_str()), "https://room.example/holdem");
}
