// The combined tournament lobby's players, tables, prizes, levels and satellites tabs, opened by
// their tab buttons: which grid shows, the cells, colours and icons, the selection and its
// requests, the prize row texts, the level rows and the structure block.

#include "combinedlobbyfixture.h"

#include "../editedskin.h"

#include "forms/tournamentlobby/itournamentlobbylevelspanel.h"
#include "forms/tournamentlobby/itournamentlobbyplayerspanel.h"
#include "forms/tournamentlobby/itournamentlobbyprizespanel.h"
#include "forms/tournamentlobby/itournamentlobbysatellitespanel.h"
#include "forms/tournamentlobby/itournamentlobbytablespanel.h"
#include "forms/tournamentlobby/tournamentlobbytabs.h"
#include "records/table/ctableinfo.h"
#include "records/table/ctableplayerinfo.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "scl/ui/istatic.h"
#include "utils/pokerformatter.h"

#include "hostwindow.h"

#include <QAbstractItemView>
#include <QTableView>

#include <algorithm>

namespace combinedlobbytest
{

namespace
{

using Poker::cdm::CNotification;
using Poker::forms::ITournamentLobbyLevelsPanel;
using Poker::forms::ITournamentLobbyPlayersPanel;
using Poker::forms::ITournamentLobbyPrizesPanel;
using Poker::forms::ITournamentLobbySatellitesPanel;
using Poker::forms::ITournamentLobbyTablesPanel;
using Panel = ITournamentLobbyCombinedPanel;

std::string tabChips(int64_t amount)
{
    return Poker::utils::formatFunds(amount, 'T', true, true, false).toStdString();
}

std::string tabMoney(int64_t amount, int32_t type = 'R')
{
    return Poker::utils::formatFunds(amount, type, true, true, false).toStdString();
}

// Builds a row with a main prize alone. Places count from 0 here, so from 0 and to 0 is the
// winner, shown as "1". Tests set the other prize kinds on the returned copy.
Poker::CTournamentPrizeDistribution prizeRow(uint32_t from, uint32_t to, long long amount,
                                             const char* percent = "")
{
    Poker::CTournamentPrizeDistribution row;
    row.m_placeFrom = from;
    row.m_placeTo = to;
    row.m_mainPrizeAmount = amount;
    row.m_mainPrizePercent = percent;
    return row;
}

// The stack at the table is a fixed 111, which no test expects. If the players grid took the stack
// from here instead of the tournament's list, the checks for 4000 and 2500 would fail.
Poker::CTablePlayerInfo seated(uint32_t id, const char* nick, uint64_t entry = 0, uint64_t entries = 1)
{
    Poker::CTablePlayerInfo p;
    p.m_playerId = id;
    p.m_playerNick = nick;
    p.m_playerEntryIdx = entry;
    p.m_entryCnt = entries;
    p.m_cash = 111;
    return p;
}

// Compares colours as text like "#366AFF", so a failed check prints something readable.
std::string colorOf(Poker::scl::CColor c)
{
    return Poker::scl::CColor::toHexString(c, false).toStdString();
}

} // namespace

// Opens a tab the way a user does, by its button, then drives its grid events and notifications
// directly and compares the cells and the requests recorded by the lobby services. The static
// helpers reach the dialog and window sides of the tab's panel.
class CombinedTabs : public CombinedLobbyFixture
{
protected:
    // The tab's panel, made by a click on its button.
    template <typename T> T* openTab(int tabId)
    {
        // The button has to be found before its click is handed over; a null button would
        // otherwise go into the tab bar. The failure is reported and the caller gets null.
        Poker::scl::IButton* button = panel().tabs().findButton(tabId);
        EXPECT_NE(button, nullptr);
        if (!button)
            return nullptr;
        panel().tabs().buttonClicked(button);
        settle();
        // The child panels are pairs of tab id and panel, and the new one is there after the click
        // has settled. Null comes back when the tab was not made or when its panel is not of type
        // T.
        for (const auto& entry : panel().tabs().childPanels())
            if (entry.first == tabId)
                return dynamic_cast<T*>(entry.second);
        return nullptr;
    }
    // The tournament must be in the model before open(), as with the status tab. The returned
    // reference is valid until closeWindow(), so tests that loop over cases take a new one each
    // time round.
    template <typename T> T& openWith(const Poker::CTournamentInfoEx& t, int tabId)
    {
        setTournament(t);
        open();
        T* tab = openTab<T>(tabId);
        EXPECT_NE(tab, nullptr);
        return *tab;
    }
    // T is a tab interface and not itself a dialog; panel() leads to the object that is both. The
    // cast result is used without a check, so T must be a tab built on a dialog.
    template <typename T> static Poker::gui::IPokerDialog& dialogOf(T& tab)
    {
        return *dynamic_cast<Poker::gui::IPokerDialog*>(tab.panel());
    }
    template <typename T> static Poker::scl::IWindow& windowOf(T& tab)
    {
        return *dynamic_cast<Poker::scl::IWindow*>(tab.panel());
    }
    // Delivers a notification to the one tab, past the window around it. The notification is a
    // local object, and the tests read the tab's new content straight after the call. A playerId
    // of 0 means that the parameter is left out altogether.
    template <typename T>
    static void notify(T& tab, int kind, uint32_t objectId = kTournament, uint32_t playerId = 0)
    {
        Poker::cdm::CNotification n(kind);
        n.setObjectId(objectId);
        if (playerId)
            n.setParamAsUInt("playerId", playerId);
        dialogOf(tab).queueNotification(&n);
    }
    // The table's own record decides which tournament it belongs to. Passing another id, such as
    // 999, makes a foreign table that the tabs have to skip. The 3 players and 9 seats come back
    // as "3/9" in the tables grid.
    void addTable(uint32_t id, uint32_t tournamentId = kTournament)
    {
        Poker::CTableInfo table;
        table.m_tableId = id;
        table.m_tour = tournamentId;
        table.m_seats = 9;
        table.m_plrs = 3;
        m_model.m_tables.applyTableInfo(table);
    }
    static std::string text(Poker::scl::IStatic* label)
    {
        return label ? Poker::scl::WIN(label)->text().toStdString() : "<none>";
    }
};

// --- players tab

TEST_F(CombinedTabs, PlayersShowTheGridOfTheStateAndItsCaption)
{
    struct CCase
    {
        const char* name;
        int32_t state;
        bool prizePaid;
        bool knockout;
        int grid; // 0: none
        const char* caption;
    };
    // The grid depends on the state, then on the knockout, and for a cancelled tournament on
    // whether a prize was paid. The captions use the fixture's 12 entries and 9 players left;
    // while the tournament is running they give the players left, at its end the entries.
    const CCase cases[] = {
        {"announced", 'A', false, false, 0, "Registration has not opened yet"},
        {"registering", 'G', false, false, ITournamentLobbyPlayersPanel::idPlayers, "Registered entries: 12"},
        {"seating", 'S', false, false, ITournamentLobbyPlayersPanel::idPlayers, "Players left: 9"},
        {"running", 'R', false, false, ITournamentLobbyPlayersPanel::idPrize, "Players left: 9"},
        {"running knockout", 'R', false, true, ITournamentLobbyPlayersPanel::idBounty, "Players left: 9"},
        {"done", 'D', false, false, ITournamentLobbyPlayersPanel::idPrize, "Results of 12 entries"},
        {"cancelled without prizes", 'C', false, false, ITournamentLobbyPlayersPanel::idPlayers,
         "Registered entries: 12"},
        {"cancelled with a prize", 'C', true, false, ITournamentLobbyPlayersPanel::idPrize,
         "Registered entries: 12"},
    };
    for (const CCase& c : cases)
    {
        Poker::CTournamentInfoEx t = tournament(c.state);
        t.m_bnty_useKnockout = c.knockout;
        // One player still in and one out in place 2, so each visible grid must hold two rows. The
        // prize amount on the second player is what makes a cancelled tournament show the prize
        // grid.
        Poker::CPlayerInTournamentInfo lyra = player(79, "Lyra", 0, 1, 2, 0);
        lyra.m_mainPrizeAmount = c.prizePaid ? 500 : 0;
        m_model.m_tournaments.setPlayers(kTournament, {player(78, "Orion"), lyra});
        setTournament(t);
        open();
        // The cancelled tournament hides its tabs: the tab is made by its button all the same.
        auto* tab = openTab<ITournamentLobbyPlayersPanel>(Panel::idPlayersTab);
        ASSERT_NE(tab, nullptr) << c.name;
        Poker::scl::CGrid* shown = tab->gridInView();
        // When a grid is in view it must be the expected one; when none is, the case must have
        // asked for none with 0.
        EXPECT_EQ(shown ? shown == tab->grid(c.grid) : c.grid == 0, true) << c.name;
        // The two other grids must be hidden and also empty, so that rows left from an earlier
        // state cannot come back when a grid is shown again.
        for (int id : {ITournamentLobbyPlayersPanel::idPlayers, ITournamentLobbyPlayersPanel::idPrize,
                       ITournamentLobbyPlayersPanel::idBounty})
        {
            Poker::scl::CGrid* g = tab->grid(id);
            EXPECT_EQ(!g->isHidden(), id == c.grid) << c.name << " grid " << id;
            EXPECT_EQ(tab->gridRowCount(g), id == c.grid ? 2 : 0) << c.name << " grid " << id;
        }
        EXPECT_EQ(text(tab->captionLabel()), c.caption) << c.name;
        closeWindow();
    }
}

TEST_F(CombinedTabs, AKnockoutWithoutTheBountyGridInTheSkinShowsThePrizeGrid)
{
    // The edit removes the bounty grid from the skin, and the window opened next is built without
    // it.
    CEditedSkin edited(CEditedLayout::without("lstprizebounty"));
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_bnty_useKnockout = true;
    auto& tab = openWith<ITournamentLobbyPlayersPanel>(t, Panel::idPlayersTab);
    EXPECT_EQ(tab.gridInView(), tab.grid(ITournamentLobbyPlayersPanel::idPrize));
    // The fallback must bring the prize grid's own sort column with it, not that of the grid it
    // stands in for.
    EXPECT_EQ(tab.grid(ITournamentLobbyPlayersPanel::idPrize)->sortColumnId().toStdString(), "prize");
}

TEST_F(CombinedTabs, PlayerCellsColoursAndIcons)
{
    // The five players are chosen so that each rule has one to itself: three entries of one
    // player, the user's own player who is out, another who is out, a player with a colour of his
    // own, and a plain one.
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_bnty_useBounty = true;
    t.m_bnty_bountyValue = 200;
    t.m_bnty_MoneyType = 'R';
    Poker::CPlayerInTournamentInfo vega = player(77, "Vega", 0, 1, 3, 0); // own, out
    vega.m_bounty = true;
    vega.m_playerCountry = "Atlantis";
    m_lobbyServices.addCountry("DE", "Germany");
    Poker::CPlayerInTournamentInfo lyra = player(79, "Lyra", 0, 1, 2, 0); // out
    Poker::CPlayerInTournamentInfo pro = player(80, "Deneb", 0, 1, -1, 900);
    pro.m_pro = true;
    pro.m_proColor = 0x10A020;
    pro.m_bounty = true;
    m_model.m_tournaments.setPlayers(kTournament, {player(78, "Orion", 0, 3), player(78, "Orion", 1, 3),
                                                   player(78, "Orion", 2, 3), vega, lyra, pro,
                                                   player(81, "Mira", 0, 1, -1, 100)});
    {
        std::vector<Poker::CPlayerInTournamentInfo> players = m_model.m_tournaments.getList(kTournament);
        for (auto& p : players)
            if (p.m_id == 81)
                p.m_playerCountry = "Germany";
        m_model.m_tournaments.setPlayers(kTournament, players);
    }
    auto& tab = openWith<ITournamentLobbyPlayersPanel>(t, Panel::idPlayersTab);
    Poker::scl::CGrid* g = tab.gridInView();
    ASSERT_EQ(g, tab.grid(ITournamentLobbyPlayersPanel::idBounty));
    // The row in the grid is the index in players(), and the tab sorts that list. Rows are
    // therefore looked up by player id and entry index, not by the order in which they were added.
    // -1 means not found.
    auto rowOf = [&tab](uint32_t id, uint64_t entry)
    {
        for (size_t i = 0; i < tab.players().size(); ++i)
            if (tab.players()[i].m_id == id && tab.players()[i].m_plEntryIdx == entry)
                return static_cast<int>(i);
        return -1;
    };
    // Entry indexes count from 0, the shown number from 1: index 2 of 3 entries gives "Orion (3 of
    // 3)". A player with a single entry gets no suffix, as Mira shows.
    for (uint64_t e : {0u, 1u, 2u})
        EXPECT_EQ(tab.gridRowColData(g, rowOf(78, e), "player").toStdString(),
                  "Orion (" + std::to_string(e + 1) + " of 3)");
    EXPECT_EQ(tab.gridRowColData(g, rowOf(81, 0), "player").toStdString(), "Mira");

    // An odd default colour that none of the rules gives, so a row left at the default can be told
    // from a coloured one.
    const Poker::scl::CColor def(1, 2, 3);
    // The user's own player is out as well, yet gets the own colour: that rule comes before the
    // grey for players who are out. The player with a set colour, 0x10A020, gets just that one.
    EXPECT_EQ(colorOf(tab.gridRowColTextColor(g, rowOf(77, 0), 0, def)), "#366AFF");
    EXPECT_EQ(colorOf(tab.gridRowColTextColor(g, rowOf(79, 0), 0, def)), "#A3A6AA");
    EXPECT_EQ(colorOf(tab.gridRowColTextColor(g, rowOf(80, 0), 0, def)), "#10A020");
    EXPECT_EQ(tab.gridRowColTextColor(g, rowOf(81, 0), 0, def), def);

    // Joins the ids of a cell's icons with commas, so that one comparison checks both their number
    // and their order.
    auto iconIds = [&](int row, const char* column)
    {
        std::string ids;
        for (const Poker::scl::CGridIconInfo& icon : tab.gridRowColIcons(g, row, column))
            ids += (ids.empty() ? "" : ",") + icon.id.toStdString();
        return ids;
    };
    // Both players carry a bounty, but the icon belongs to those still in. The first is out in
    // place 3 and gets none.
    EXPECT_EQ(iconIds(rowOf(77, 0), "player"), "");
    EXPECT_EQ(iconIds(rowOf(80, 0), "player"), "knockout");
    EXPECT_EQ(iconIds(rowOf(77, 0), "country-flag"), "??");
    EXPECT_EQ(tab.gridRowColToolTip(g, rowOf(77, 0), "country-flag").toStdString(), "Atlantis");
    EXPECT_EQ(iconIds(rowOf(81, 0), "country-flag"), "DE");
    EXPECT_NE(g->findIcon("DE").image, nullptr);
    EXPECT_EQ(g->findIcon("DE").toolTip.toStdString(), "Germany");
    EXPECT_NE(g->findIcon("??").image, nullptr);
    // Still in: the knockout reward plus the fixed bounty.
    EXPECT_EQ(tab.gridRowColData(g, rowOf(80, 0), "bounty").toStdString(), tabMoney(200));
    // For a player still in, the prize column shows his stack in chips, here 100, as there is no
    // prize yet.
    EXPECT_EQ(tab.gridRowColData(g, rowOf(81, 0), "prize").toStdString(), tabChips(100));
}

TEST_F(CombinedTabs, ALabelColourAddsItsIconAndOffset)
{
    // The colour is stored per player id, and the icon made for it carries the same id in its
    // name, "player-78".
    m_lobbyServices.m_labelColors[78] = 0xFF0000FF;
    m_model.m_tournaments.setPlayers(kTournament, {player(78, "Orion")});
    auto& tab = openWith<ITournamentLobbyPlayersPanel>(tournament('G'), Panel::idPlayersTab);
    Poker::scl::CGrid* g = tab.gridInView();
    ASSERT_NE(g, nullptr);
    const std::vector<Poker::scl::CGridIconInfo> icons = tab.gridRowColIcons(g, 0, "player");
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].id.toStdString(), "player-78");
    EXPECT_NE(g->findIcon("player-78").image, nullptr);
    // The four spaces in front of the name leave room for the label icon. Without a label the name
    // starts at once, as the cell test above shows.
    EXPECT_EQ(tab.gridRowColData(g, 0, "player").toStdString(), "    Orion");
}

// Follows one selection from the delayed request to the opened table. A selection waits on a
// timer, so that moving through the rows does not send a request for each; a double click does not
// wait.
TEST_F(CombinedTabs, SelectingAnEntryLooksUpItsTablesOnceAndADoubleClickOpensTheFirstMatch)
{
    m_model.m_tournaments.setPlayers(kTournament, {player(78, "Orion", 0, 2), player(78, "Orion", 1, 2)});
    auto& tab = openWith<ITournamentLobbyPlayersPanel>(tournament('G'), Panel::idPlayersTab);
    Poker::scl::CGrid* g = tab.gridInView();
    Poker::scl::IWindow& w = windowOf(tab);
    // Requests sent while the tab was opening would spoil the counts below.
    m_lobbyServices.m_requests.clear();

    // A double click without a selection sends nothing.
    tab.gridRowDblClicked(g, 0, 0);
    EXPECT_TRUE(m_lobbyServices.sent("PlayerTables").empty());

    // A selection by the player: the grid's row, then its event.
    auto select = [&tab, g](int r)
    {
        g->selectRow(r);
        tab.gridSelChanged(g, r, -1);
    };
    // Finds the row of entry 1, as the sort decides which of the two rows it is in.
    const int row = tab.players()[0].m_plEntryIdx == 1 ? 0 : 1;
    select(row);
    ASSERT_NE(w.findTimer(ITournamentLobbyPlayersPanel::kPlayerTablesTimer), nullptr);
    // Fires the timer by hand instead of waiting. The request names the tournament and the player,
    // not the entry, so the answer has to be matched with the entry later. The timer must then be
    // gone, or it would ask again.
    EXPECT_TRUE(Poker::testsupport::fireTimer(w, ITournamentLobbyPlayersPanel::kPlayerTablesTimer));
    EXPECT_EQ(m_lobbyServices.sent("PlayerTables"), std::vector<std::string>{"PlayerTables 500 78"});
    EXPECT_EQ(w.findTimer(ITournamentLobbyPlayersPanel::kPlayerTablesTimer), nullptr);
    // The same entry again (a refresh re-sorted the rows) restarts nothing.
    notify(tab, CNotification::ntTournamentUpdated);
    select(row);
    EXPECT_EQ(w.findTimer(ITournamentLobbyPlayersPanel::kPlayerTablesTimer), nullptr);

    // A double click asks at once; the answer opens the first table of this tournament and entry.
    for (uint32_t id : {31u, 32u, 33u})
        addTable(id);
    addTable(40, 999);
    // Each pair is a table and the entry indexes found there. For entry 1 of tournament 500, table
    // 40 belongs to another tournament, 31 holds entry 0 alone, 32 is the first match, and 33
    // would match too but comes later.
    m_lobbyServices.m_playerTables = {{40, {1}}, {31, {0}}, {32, {1}}, {33, {1}}};
    // Going to the other entry and back makes the selection count as new, so a timer is pending
    // when the double click comes. The double click sends the second request and cancels the
    // timer; a third request would mean that it fired as well.
    select(1 - row);
    select(row);
    tab.gridRowDblClicked(g, row, 0);
    EXPECT_EQ(m_lobbyServices.sent("PlayerTables").size(), 2u);
    EXPECT_EQ(w.findTimer(ITournamentLobbyPlayersPanel::kPlayerTablesTimer), nullptr);
    // The answer carries the id of the request, and the tab's own id is passed so that it takes
    // the answer as its own. The expected call names table 32 and entry 1.
    notify(tab, CNotification::ntPlayerFoundTablesUpdated, tab.playerTablesRequestId());
    EXPECT_EQ(m_lobbyServices.sent("OpenTable"), std::vector<std::string>{"OpenTable 32 1"});

    // Without the tournament's server nothing is asked.
    m_lobbyServices.m_serverConnected = false;
    tab.gridRowDblClicked(g, row, 0);
    EXPECT_EQ(m_lobbyServices.sent("PlayerTables").size(), 2u);
}

// --- tables tab

TEST_F(CombinedTabs, TablesWithoutAnyShowTwoEmptyGridsAndNoGoTo)
{
    auto& tab = openWith<ITournamentLobbyTablesPanel>(tournament('R'), Panel::idTablesTab);
    EXPECT_EQ(tab.gridRowCount(&tab.tablesGrid()), 0);
    EXPECT_EQ(tab.gridRowCount(&tab.playersGrid()), 0);
    ASSERT_NE(tab.goToButton(), nullptr);
    EXPECT_FALSE(Poker::scl::WIN(tab.goToButton())->isEnabled());
}

TEST_F(CombinedTabs, TablesListTheirPlayersStillInWithTheTournamentStack)
{
    addTable(31);
    addTable(32);
    m_model.m_tournaments.setTableIds(kTournament, {31, 32});
    // Of the four seats two must be listed. Lyra is out in place 4 in the tournament's list, and
    // the player with id 90 is not in that list at all, so a seat at the table is not enough.
    m_model.m_tables.setSeatedPlayers(31, {seated(78, "Orion", 0, 2), seated(79, "Lyra"),
                                           seated(90, "Stranger"), seated(78, "Orion", 1, 2)});
    m_model.m_tournaments.setPlayers(kTournament,
                                     {player(78, "Orion", 0, 2, -1, 4000), player(79, "Lyra", 0, 1, 4),
                                      player(78, "Orion", 1, 2, -1, 2500)});
    auto& tab = openWith<ITournamentLobbyTablesPanel>(tournament('R'), Panel::idTablesTab);
    // The first table is selected as the player's own selection would.
    EXPECT_EQ(tab.selectedTableId(), 31u);
    ASSERT_EQ(tab.players().size(), 2u);
    Poker::scl::CGrid* g = &tab.playersGrid();
    // The rows are matched by player and entry: entry 0 has 4000 and entry 1 has 2500. A match by
    // player id alone would give both rows the same stack.
    EXPECT_EQ(tab.gridRowColData(g, 0, "player").toStdString(), "Orion (1 of 2)");
    EXPECT_EQ(tab.gridRowColData(g, 0, "cash").toStdString(), tabChips(4000));
    EXPECT_EQ(tab.gridRowColData(g, 1, "cash").toStdString(), tabChips(2500));
    EXPECT_TRUE(Poker::scl::WIN(tab.goToButton())->isEnabled());
    EXPECT_EQ(tab.gridRowColData(&tab.tablesGrid(), 0, "players").toStdString(), "3/9");
    // The skin's bounty icon stays beside the flags and labels.
    EXPECT_NE(tab.playersGrid().findIcon("knockout").image, nullptr);
}

// Quick moves through the table list must end in one request for the last table.
TEST_F(CombinedTabs, TheTableStateIsAskedHalfASecondAfterTheLastSelection)
{
    for (uint32_t id : {31u, 32u, 33u})
        addTable(id);
    m_model.m_tournaments.setTableIds(kTournament, {31, 32, 33});
    auto& tab = openWith<ITournamentLobbyTablesPanel>(tournament('R'), Panel::idTablesTab);
    Poker::scl::IWindow& w = windowOf(tab);
    m_lobbyServices.m_requests.clear();
    // Two selections in a row, 32 and then 33. The second restarts the wait, so nothing is sent
    // for 32 and a single timer of 500 ms is left.
    tab.gridSelChanged(&tab.tablesGrid(), 1, 0);
    tab.gridSelChanged(&tab.tablesGrid(), 2, 1);
    ASSERT_NE(w.findTimer(ITournamentLobbyTablesPanel::kTableStateTimer), nullptr);
    EXPECT_EQ(w.findTimer(ITournamentLobbyTablesPanel::kTableStateTimer)->qtTimer()->interval(), 500);
    EXPECT_TRUE(m_lobbyServices.sent("TableState").empty());
    EXPECT_TRUE(Poker::testsupport::fireTimer(w, ITournamentLobbyTablesPanel::kTableStateTimer));
    // The whole request list is compared, so the order counts too: the table's state first, then
    // the tournament's info. The timer is gone after it fired once.
    EXPECT_EQ(m_lobbyServices.m_requests,
              (std::vector<std::string>{"TableState 33", "LobbyTournamentInfo 500"}));
    EXPECT_EQ(w.findTimer(ITournamentLobbyTablesPanel::kTableStateTimer), nullptr);
}

TEST_F(CombinedTabs, GoToOpensOneWindowPerOwnEntryAtTheTableElseEntryZero)
{
    addTable(31);
    addTable(32);
    m_model.m_tournaments.setTableIds(kTournament, {31, 32});
    // Three entries of the user: 0 and 2 sit at table 31, entry 1 at table 32. The first table,
    // 31, is the selected one, so a window opens for entries 0 and 2, and entry 1 is left alone.
    Poker::CPlayerInTournamentInfo first = player(77, "Vega", 0, 3);
    first.m_tableId = 31;
    Poker::CPlayerInTournamentInfo second = player(77, "Vega", 2, 3);
    second.m_tableId = 31;
    Poker::CPlayerInTournamentInfo third = player(77, "Vega", 1, 3);
    third.m_tableId = 32;
    m_model.m_tournaments.setPlayers(kTournament, {first, second, third, player(78, "Orion")});
    auto& tab = openWith<ITournamentLobbyTablesPanel>(tournament('R'), Panel::idTablesTab);
    m_lobbyServices.m_requests.clear();
    tab.buttonClicked(tab.goToButton());
    EXPECT_EQ(m_lobbyServices.sent("OpenTable"),
              (std::vector<std::string>{"OpenTable 31 0", "OpenTable 31 2"}));
    m_lobbyServices.m_requests.clear();
    // Logged out, the user has no entries of his own to look for, so the table opens once with
    // entry 0.
    m_lobbyServices.m_loggedIn = false;
    tab.buttonClicked(tab.goToButton());
    EXPECT_EQ(m_lobbyServices.sent("OpenTable"), std::vector<std::string>{"OpenTable 31 0"});
}

TEST_F(CombinedTabs, TheSelectionFollowsItsTableThroughRefreshesSearchesAndDoubleClicks)
{
    for (uint32_t id : {31u, 32u, 33u})
        addTable(id);
    m_model.m_tournaments.setTableIds(kTournament, {31, 32, 33});
    auto& tab = openWith<ITournamentLobbyTablesPanel>(tournament('R'), Panel::idTablesTab);
    // Selects row 1, table 32. The later steps change the list around it, so that row and table no
    // longer go together.
    tab.gridSelChanged(&tab.tablesGrid(), 1, 0);
    ASSERT_EQ(tab.selectedTableId(), 32u);

    // A refresh that moves the table keeps it selected, not the row index.
    m_model.m_tournaments.setTableIds(kTournament, {32, 33});
    notify(tab, CNotification::ntTablesListUpdated, 0);
    EXPECT_EQ(tab.selectedTableId(), 32u);
    EXPECT_EQ(tab.tables()[size_t(tab.tablesGrid().selectedRow())].m_tableId, 32u);
    // The selected table gone: the first one.
    m_model.m_tournaments.setTableIds(kTournament, {33});
    notify(tab, CNotification::ntTablesListUpdated, 0);
    EXPECT_EQ(tab.selectedTableId(), 33u);

    // A player search selects the last found table of this tournament, with its players.
    m_model.m_tournaments.setTableIds(kTournament, {31, 32, 33});
    notify(tab, CNotification::ntTablesListUpdated, 0);
    addTable(40, 999);
    // Table 31 is the last one that counts. Table 32 comes with no entries and table 40 belongs to
    // tournament 999, so neither may be selected although both come later in the list.
    m_lobbyServices.m_playerTables = {{31, {0}}, {32, {}}, {40, {0}}};
    notify(tab, CNotification::ntPlayerFoundTablesUpdated, 7, 78);
    EXPECT_EQ(tab.selectedTableId(), 31u);
    EXPECT_EQ(tab.tables()[size_t(tab.tablesGrid().selectedRow())].m_tableId, 31u);

    // A double click opens the table also while a table selection is pending, when the button is
    // disabled.
    m_lobbyServices.m_requests.clear();
    m_lobbyServices.m_pending.insert(ITournamentLobbyTablesPanel::kSelectTableRequest);
    // EnableControls makes the tab work out its button state again after the pending request was
    // put in. The button goes off, but the double click on row 2 still opens table 33.
    dialogOf(tab).EnableControls();
    EXPECT_FALSE(Poker::scl::WIN(tab.goToButton())->isEnabled());
    tab.gridRowDblClicked(&tab.tablesGrid(), 2, 0);
    EXPECT_EQ(m_lobbyServices.sent("OpenTable"), std::vector<std::string>{"OpenTable 33 0"});
    m_lobbyServices.m_requests.clear();
    // The same double click once nothing is pending gives the same single request.
    m_lobbyServices.m_pending.clear();
    tab.gridRowDblClicked(&tab.tablesGrid(), 2, 0);
    EXPECT_EQ(m_lobbyServices.sent("OpenTable"), std::vector<std::string>{"OpenTable 33 0"});
}

// --- prizes tab

TEST_F(CombinedTabs, PrizesKeepRowsWithAPrizeAndTheNoteReplacesTheGrid)
{
    // Four rows with one prize field each, to see which of them count as a prize. Two must remain,
    // and the second of these has an amount of 0, so an amount alone is not what decides.
    Poker::CTournamentPrizeDistribution payedOnly = prizeRow(5, 5, 0);
    payedOnly.m_payed = true;
    Poker::CTournamentPrizeDistribution percentOnly = prizeRow(6, 6, 0, "3.5");
    Poker::CTournamentPrizeDistribution negativeFifty = prizeRow(7, 7, 0);
    negativeFifty.m_fiftyFiftyPrizePer100Chips = -5;
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_prizeDistribution = 'M';
    setTournament(t);
    m_model.m_tournaments.setPrizeDistribution(
        kTournament, {prizeRow(0, 0, 5000), payedOnly, percentOnly, negativeFifty}, {});
    auto& tab = openWith<ITournamentLobbyPrizesPanel>(t, Panel::idPrizesTab);
    ASSERT_EQ(tab.rows().size(), 2u);
    EXPECT_EQ(tab.gridRowColData(&tab.prizesGrid(), 1, "prize").toStdString(), tabMoney(0));
    EXPECT_TRUE(shown(tab.prizePoolBlock()));
    EXPECT_TRUE(shown(tab.entriesBlock()));

    struct CCase
    {
        uint32_t playingTime;
        int32_t type;
        bool gridShown;
    };
    // The note needs both a playing time and a known prize type. 'X' is not a known type and 0
    // means no playing time, so in both cases the grid stays and the label is empty. The order of
    // the cases also checks the way back from note to grid.
    for (const CCase& c : {CCase{3600, 'E', false}, CCase{3600, 'X', true}, CCase{0, 'E', true}})
    {
        t.m_timedTournamentDuration = c.playingTime;
        t.m_playingTimeoutPrizeType = c.type;
        setTournament(t);
        notify(tab, CNotification::ntTournamentPrizeDistribution);
        EXPECT_EQ(!tab.prizesGrid().isHidden(), c.gridShown) << char(c.type) << c.playingTime;
        ASSERT_NE(tab.infoLabel(), nullptr);
        EXPECT_EQ(text(tab.infoLabel()),
                  c.gridShown
                      ? ""
                      : "When the playing time is over, the players still in share the prize pool equally.")
            << char(c.type);
    }
}

// Pins down how equal prizes are ordered and which sort is used when the data changes.
TEST_F(CombinedTabs, PrizesSortedByPrizeListEqualPrizesByPlaceAgainstTheDirectionAndKeepTheSort)
{
    setTournament(tournament('R'));
    m_model.m_tournaments.setPrizeDistribution(
        kTournament, {prizeRow(0, 0, 5000), prizeRow(1, 1, 2000), prizeRow(2, 2, 2000), prizeRow(3, 5, 1000)},
        {});
    auto& tab = openWith<ITournamentLobbyPrizesPanel>(tournament('R'), Panel::idPrizesTab);
    // Sets the grid's own sort to prize, descending. The test ends with a check that depends on
    // this setting.
    tab.prizesGrid().setSortColumn("prize", false);
    tab.prizesGrid().applySortIndicator();
    auto places = [&tab]
    {
        std::string out;
        for (const auto& row : tab.rows())
            out += std::to_string(row.m_placeFrom);
        return out;
    };
    // Descending by prize gives 5000, 2000, 2000, 1000. The two equal prizes stand in places 1 and
    // 2, the better place first. Ascending is the exact reverse, 3210, so the equal rows turn
    // round too.
    EXPECT_EQ(places(), "0123");
    // The event is handed to the tab directly, so the rows are sorted ascending while the grid's
    // own setting still says descending.
    tab.gridSortChanged(&tab.prizesGrid(), "prize", true);
    EXPECT_EQ(places(), "3210");
    // A new distribution keeps the grid's sort.
    m_model.m_tournaments.setPrizeDistribution(kTournament, {prizeRow(0, 0, 100), prizeRow(1, 1, 900)}, {});
    notify(tab, CNotification::ntTournamentPrizeDistribution);
    EXPECT_EQ(tab.prizesGrid().sortColumnId().toStdString(), "prize");
    EXPECT_EQ(places(), "10");
}

// Checks the text function by itself. The tab is opened just to supply a dialog, from whose skin
// the texts are taken.
TEST_F(CombinedTabs, PrizeRowTexts)
{
    auto& tab = openWith<ITournamentLobbyPrizesPanel>(tournament('R'), Panel::idPrizesTab);
    const Poker::gui::IPokerDialog& skin = dialogOf(tab);
    struct CCase
    {
        const char* name;
        Poker::CTournamentPrizeDistribution row;
        const char* column;
        const char* ticketName;
        int32_t distribution;
        std::string expected;
    };
    Poker::CTournamentPrizeDistribution ticket = prizeRow(0, 0, 0);
    ticket.m_satteliteTicket = true;
    Poker::CTournamentPrizeDistribution ticketMoney = prizeRow(1, 1, 300);
    ticketMoney.m_satteliteTicket = true;
    Poker::CTournamentPrizeDistribution special = prizeRow(2, 2, 0);
    special.m_specialPrize = true;
    // Two prizes in one row, in different moneys: 1000 with 50 percent in the main money and 40
    // with 10 percent in the second, whose type 'C' is set on the tournament below.
    Poker::CTournamentPrizeDistribution second = prizeRow(0, 0, 1000, "50");
    second.m_secondPrizeAmount = 40;
    second.m_secondPrizePercent = "10";
    Poker::CTournamentPrizeDistribution fifty = prizeRow(0, 0, 100);
    fifty.m_fiftyFiftyPrizePer100Chips = 7;
    // Places count from 0, so 3 to 8 reads "4 - 9", and the largest 32-bit value as the end means
    // an open range. A ticket shows its name, or its price when it has none, and money is added
    // just when there is some. A percentage of "0.0" is dropped, while an amount of 0 is printed.
    const CCase cases[] = {
        {"one place", prizeRow(0, 0, 10), "place", "", 'M', "1"},
        {"a range", prizeRow(3, 8, 10), "place", "", 'M', "4 - 9"},
        {"open end", prizeRow(9, 0xFFFFFFFFu, 10), "place", "", 'M', "10 - last"},
        {"ticket name alone", ticket, "prize", "Sunday Million", 'M', "Sunday Million"},
        {"unnamed ticket shows its price", ticket, "prize", "", 'M', "Ticket (" + tabMoney(2500) + ")"},
        {"ticket and money", ticketMoney, "prize", "Sunday Million", 'M',
         "Sunday Million + " + tabMoney(300)},
        {"'T' with 0.0", prizeRow(0, 0, 800, "0.0"), "prize", "", 'T', tabMoney(800)},
        {"'T' amount 0", prizeRow(0, 0, 0, "12.5"), "prize", "", 'T', tabMoney(0) + " (12.5%)"},
        {"special only", special, "prize", "", 'M', tabMoney(0) + " + special prize"},
        {"second prize in its money", second, "prize", "", 'T',
         tabMoney(1000) + " (50%) + " + tabMoney(40, 'C') + " (10%)"},
        {"fifty-fifty", fifty, "prize", "", 'M', tabMoney(100) + " + " + tabMoney(7) + " per 100 chips"},
        {"other column", prizeRow(0, 0, 10), "misc", "", 'M', ""},
    };
    for (const CCase& c : cases)
    {
        // The ticket's name and price, the distribution and the second money type belong to the
        // tournament, not to the row, so each case builds its own record.
        Poker::CTournamentInfoEx t = tournament('R');
        t.m_grantTicketTName = c.ticketName;
        t.m_ticketPrice = 2500;
        t.m_prizeDistribution = c.distribution;
        t.m_secondPrizeMoneyType = 'C';
        EXPECT_EQ(Poker::forms::lobbytabs::prizeRowText(skin, c.row, c.column, t).toStdString(), c.expected)
            << c.name;
    }
}

// --- levels tab

TEST_F(CombinedTabs, LevelRowTextsAndTheCurrentLevel)
{
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_levelGrowthBase = 100;
    t.m_levelGrowthFactor = 2;
    t.m_startFunds = 10000;
    t.m_numPlayersRegistered = 10;
    t.m_lvlTime = 600;
    // Level 3 is the fourth level, as levels count from 0. It must match row 3 of the grid further
    // down.
    Poker::cdm::CTournamentLevelInfo level;
    level.level = 3;
    m_model.m_tournaments.setLevel(kTournament, level);
    auto& tab = openWith<ITournamentLobbyLevelsPanel>(t, Panel::idLevelsTab);
    // The colour check below reads rows 0 to 4, so at least five levels must exist.
    ASSERT_GT(tab.levels().size(), 4u);
    Poker::scl::CGrid* g = &tab.levelsGrid();
    const Poker::gui::IPokerDialog& skin = dialogOf(tab);
    (void)skin;

    struct CText
    {
        int32_t gameType;
        int32_t lvlTime;
        const char* column;
        std::string expected;
    };
    Poker::forms::lobbytabs::levelCellText({50, 0, 0}, "bets", t);
    // With a blind of 50, game type 'L' shows the one bet and 'H' shows the pair, 50 / 100.
    // Minutes are cut off, not rounded: 90 s gives "1". The level number is shown one higher than
    // it is stored.
    const CText texts[] = {
        {'L', 600, "bets", tabChips(50)}, {'H', 600, "bets", tabChips(50) + " / " + tabChips(100)},
        {'H', 600, "min", "10"},          {'H', 90, "min", "1"},
        {'H', -120, "min", "-2"},         {'H', 600, "level", "1"}};
    for (const CText& c : texts)
    {
        Poker::CTournamentInfoEx r = t;
        r.m_gameType = c.gameType;
        // The field is unsigned, so -120 is stored wrapped round. The expected "-2" needs the text
        // function to read it back as a signed number of seconds.
        r.m_lvlTime = static_cast<uint32_t>(c.lvlTime);
        EXPECT_EQ(Poker::forms::lobbytabs::levelCellText({50, 0, 0}, c.column, r).toStdString(), c.expected)
            << char(c.gameType) << c.lvlTime << c.column;
    }

    struct CCurrent
    {
        int32_t state;
        int row; // -1: none
    };
    const Poker::scl::CColor def(1, 2, 3);
    // Just two states have a current level. In 'R' it is the one received, row 3; in 'S' play has
    // not begun and it is row 0, although the model still holds level 3. In the four other states
    // no row may be marked.
    for (const CCurrent& c : {CCurrent{'R', 3}, CCurrent{'S', 0}, CCurrent{'G', -1}, CCurrent{'D', -1},
                              CCurrent{'C', -1}, CCurrent{'A', -1}})
    {
        t.m_state = c.state;
        setTournament(t);
        // All five rows are checked each time, so a mark left on another row fails as well as one
        // that is not there.
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(colorOf(tab.gridRowColTextColor(g, row, 0, def)),
                      row == c.row ? "#E0B040" : colorOf(def))
                << char(c.state) << " row " << row;
    }
    // The colour marks the level: no selection.
    EXPECT_EQ(g->tableView()->selectionMode(), QAbstractItemView::NoSelection);

    // "min", and "ante" of a game without antes, order nothing.
    for (const char* column : {"min", "ante"})
    {
        // The comparator must return false for each pair, in both orders and for a level with
        // itself. The levels then count as equal under these columns.
        Poker::utils::CTournamentLevelsComparator less(column, true, 'H');
        for (const auto& a : tab.levels())
            for (const auto& b : tab.levels())
                EXPECT_FALSE(less(a, b)) << column;
    }
}

TEST_F(CombinedTabs, LevelsWithoutTheColourAllowASelectionAndThePlayingTimeNoteNeedsItsNode)
{
    // Takes out just the colour element and leaves the column in front of it, which is there to
    // pick the right spot in the skin.
    CEditedSkin edited(
        SkinEdits{{"<col id=\"min\" width=\"86\" align=\"center\"/><activated-item color=\"#E0B040\"/>",
                   "<col id=\"min\" width=\"86\" align=\"center\"/>"}});
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_timedTournamentDuration = 3600;
    // Type 'S' shares the pool by stacks; 'E' in the prizes test shares it equally. The note
    // replaces the prize grid in this tab as well.
    t.m_playingTimeoutPrizeType = 'S';
    setTournament(t);
    m_model.m_tournaments.setPrizeDistribution(kTournament, {prizeRow(0, 0, 5000)}, {});
    auto& tab = openWith<ITournamentLobbyLevelsPanel>(t, Panel::idLevelsTab);
    EXPECT_EQ(tab.activatedItemColor(), Poker::scl::CColor());
    // Without a colour the current level cannot be marked, so the grid allows a single selection
    // again.
    EXPECT_EQ(tab.levelsGrid().tableView()->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_TRUE(tab.prizesGrid().isHidden());
    EXPECT_EQ(text(tab.infoLabel()),
              "When the playing time is over, the players still in share the prize pool by their stacks.");
    // Closed before the second edit, so that the next window is built from a skin without the
    // label.
    closeWindow();

    CEditedSkin noLabel(CEditedLayout::without("lblprizedistributioninfo"));
    auto& plain = openWith<ITournamentLobbyLevelsPanel>(t, Panel::idLevelsTab);
    EXPECT_EQ(plain.infoLabel(), nullptr);
    // With no label there is nowhere to put the note, so the prize grid must stay visible with its
    // one row. Hiding it would leave the space blank without a reason given.
    EXPECT_FALSE(plain.prizesGrid().isHidden());
    EXPECT_EQ(plain.prizes().size(), 1u);
}

// --- structure block

TEST_F(CombinedTabs, TheStructureBlockRows)
{
    struct CCase
    {
        const char* name;
        // The second argument is the synchronized break value that goes into the model; the first
        // is the tournament record. Both are passed by reference, so a case can change either or
        // leave it.
        std::function<void(Poker::CTournamentInfoEx&, int64_t&)> setUp;
        const char* row;
        std::string expected;
    };
    const std::string none = "—";
    // The break value is the second of the hour at which the break starts: 3300 leaves 3600 - 3300
    // = 300 s, so 5 minutes. 0 and 3600 give a dash, as does a clear flag. An add-on's price
    // includes its fee, 1000 + 100 = 1100. A sit-and-go shows no late registration even with a
    // time of 600 set.
    const CCase cases[] = {
        {"breaks 3300",
         [](auto& t, auto& s)
         {
             t.m_flags |= 0x80000;
             s = 3300;
         },
         "st-breaks", "5 min 00 s every hour"},
        {"breaks 0",
         [](auto& t, auto& s)
         {
             t.m_flags |= 0x80000;
             s = 0;
         },
         "st-breaks", none},
        {"breaks 3600",
         [](auto& t, auto& s)
         {
             t.m_flags |= 0x80000;
             s = 3600;
         },
         "st-breaks", none},
        {"breaks flag clear", [](auto&, auto& s) { s = 3300; }, "st-breaks", none},
        {"sit-and-go late registration",
         [](auto& t, auto&)
         {
             t.m_tournamentType = 'G';
             t.m_lateRegistrationTimeLimit = 600;
         },
         "st-late-reg-time", none},
        {"scheduled late registration", [](auto& t, auto&) { t.m_lateRegistrationTimeLimit = 600; },
         "st-late-reg-time", "10 min 00 s"},
        {"R2 unlimited, 3 entries",
         [](auto& t, auto&)
         {
             t.m_flags |= 0x2000 | 0x200000;
             t.m_maxEntries = 3;
             t.m_reEntryTimeLimit = 900;
         },
         "st-max-re-buy", "Unlimited / 2"},
        {"re-entries without a limit",
         [](auto& t, auto&)
         {
             t.m_flags |= 0x200000;
             t.m_maxEntries = 0;
             t.m_reEntryTimeLimit = 900;
         },
         "st-max-re-buy", none + " / " + none},
        {"add-on",
         [](auto& t, auto&)
         {
             t.m_flags |= 0x4000;
             t.m_addonChipsAmount = 5000;
             t.m_addonChipsCost = 1000;
             t.m_addonFee = 100;
         },
         "st-add-on", tabChips(5000) + " chips for " + tabMoney(1100)},
        {"no add-on", [](auto&, auto&) {}, "st-add-on", "Not available"},
        {"knockout",
         [](auto& t, auto&)
         {
             t.m_bnty_useKnockout = true;
             t.m_bnty_knockoutValue = 250;
             t.m_bnty_MoneyType = 'R';
         },
         "st-bounty", tabMoney(250)},
    };
    for (const CCase& c : cases)
    {
        Poker::CTournamentInfoEx t = tournament('G');
        int64_t sync = 0;
        c.setUp(t, sync);
        // The model is filled before the tab opens, since the block's rows are read right after
        // that with no further notification.
        m_model.m_synchronizedBreak = sync;
        auto& tab = openWith<ITournamentLobbyLevelsPanel>(t, Panel::idLevelsTab);
        ITournamentLobbyInfoPanelBase* structure = block(tab.structureBlock());
        ASSERT_NE(structure, nullptr) << c.name;
        // Reads the row's text whether or not the row is shown; visibility is not part of this
        // test.
        EXPECT_EQ(structure->rowText(c.row).toStdString(), c.expected) << c.name;
        closeWindow();
    }
}

TEST_F(CombinedTabs, TheStructureBlockOfAnUnknownTournamentAndTheRunningBreakTime)
{
    setTournament(tournament('G'));
    open();
    auto* tab = openTab<ITournamentLobbyLevelsPanel>(Panel::idLevelsTab);
    ASSERT_NE(tab, nullptr);
    tab->panel();
    // The default record: 6 seats, 2 players, a 240 s break.
    Poker::CTournamentInfoEx unknown;
    unknown.m_id = kTournament;
    setTournament(unknown);
    notify(*tab, CNotification::ntTournamentUpdated);
    ITournamentLobbyInfoPanelBase* structure = block(tab->structureBlock());
    ASSERT_NE(structure, nullptr);
    EXPECT_EQ(structure->rowText("st-table-size").toStdString(), "6");
    EXPECT_EQ(structure->rowText("st-min-players").toStdString(), "2");
    EXPECT_EQ(structure->rowText("st-break-time").toStdString(), "4 min 00 s");

    Poker::CTournamentInfoEx running = tournament('R');
    setTournament(running);
    // While the tournament is running the break time comes from the level state: 1200 s is 20
    // minutes, in place of the record's own value.
    Poker::cdm::CTournamentLevelInfo level;
    level.breakTime = 1200;
    m_model.m_tournaments.setLevel(kTournament, level);
    notify(*tab, CNotification::ntTournamentUpdated);
    // The block is asked for again, because the state changed from the one it was built for and
    // the old pointer may no longer be valid.
    structure = block(tab->structureBlock());
    EXPECT_EQ(structure->displayState(), 'R');
    EXPECT_EQ(structure->rowText("st-break-time").toStdString(), "20 min 00 s");
}

// --- satellites tab

TEST_F(CombinedTabs, SatellitesListOnlyOpenOnesAndOpenTheirOwnLobby)
{
    setTournament(tournament('G'));
    std::vector<uint32_t> ids;
    // Stores a satellite in the model and notes its id. The ids reach the tournament later in one
    // call, after its own id has been added.
    auto satellite = [&](uint32_t id, int32_t state, uint32_t flags = 0)
    {
        Poker::CTournamentInfoEx s = tournament(state);
        s.m_id = id;
        s.m_name = "Satellite " + CStringUtf8::fromUInt32(id);
        s.m_flags = flags;
        m_model.m_tournaments.setTournamentInfo(s);
        ids.push_back(id);
    };
    // The first three differ in state alone and must all be listed. 604 and 605 are cancelled or
    // done, and 606 and 607 are in the right state but carry a flag that rules them out.
    satellite(601, 'G');
    satellite(602, 'R');
    satellite(603, 'A');
    satellite(604, 'C');
    satellite(605, 'D');
    satellite(606, 'G', Poker::CTournamentInfo::flagRe);
    satellite(607, 'G', Poker::CTournamentInfo::flagBa);
    // The tournament's own id is in the list too. It must be left out, or the lobby would offer
    // the tournament as its own satellite.
    ids.push_back(kTournament);
    m_model.m_tournaments.setSatelliteIds(kTournament, ids);
    auto& tab = openWith<ITournamentLobbySatellitesPanel>(tournament('G'), Panel::idSatellitesTab);
    std::vector<uint32_t> listed;
    // Reads through the filtered view, which is also what the grid's rows refer to. The ids are
    // sorted since the order in the view is not what is checked here.
    for (size_t i = 0; i < tab.satellites().FltCount(); ++i)
        listed.push_back(tab.satellites().FltAt(i).m_id);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<uint32_t>{601, 602, 603}));
    EXPECT_EQ(text(tab.captionLabel()), "Satellites (3)");
    m_lobbyServices.m_requests.clear();
    // Row 0 is taken from the filtered list, so the expected id is read from the same place and
    // not assumed to be 601.
    tab.gridRowDblClicked(&tab.satellitesGrid(), 0, 0);
    EXPECT_EQ(m_lobbyServices.sent("ShowLobby"),
              std::vector<std::string>{"ShowLobby " + std::to_string(tab.satellites().FltAt(0).m_id)});

    m_model.m_tournaments.setSatelliteIds(kTournament, {});
    // A granted ticket makes the tab read the satellites again, and the count in the caption
    // follows the list down to 0.
    notify(tab, CNotification::ntTournamentTicketGranted);
    EXPECT_EQ(text(tab.captionLabel()), "Satellites (0)");
}

TEST_F(CombinedTabs, SatellitesAreAskedForATicketTournamentThatIsStillOpen)
{
    struct CCase
    {
        int32_t state;
        int32_t entryMethod;
        bool pending;
        size_t requests;
    };
    // Two requests are one at opening and one for the update sent below. Methods 'T' and 'B' ask
    // while the state is 'A' or 'G'; method 'M', a running tournament and a request already
    // pending each lead to none.
    const CCase cases[] = {{'G', 'T', false, 2},
                           {'A', 'B', false, 2},
                           {'G', 'M', false, 0},
                           {'R', 'T', false, 0},
                           {'G', 'T', true, 0}};
    for (const CCase& c : cases)
    {
        Poker::CTournamentInfoEx t = tournament(c.state);
        t.m_entryMethod = c.entryMethod;
        // Both sets outlive the window, so what the case before left there must go first. The
        // requests are cleared before the opening, because the one sent at that point counts.
        m_lobbyServices.m_pendingWithField.clear();
        if (c.pending)
            m_lobbyServices.m_pendingWithField.insert(ITournamentLobbySatellitesPanel::kSatellitesRequest);
        m_lobbyServices.m_requests.clear();
        auto& tab = openWith<ITournamentLobbySatellitesPanel>(t, Panel::idSatellitesTab);
        notify(tab, CNotification::ntTournamentUpdated);
        std::vector<std::string> asked = m_lobbyServices.sent("Satellites");
        EXPECT_EQ(asked.size(), c.requests) << char(c.state) << char(c.entryMethod) << c.pending;
        closeWindow();
    }
}

// --- the Quick back end

TEST_F(CombinedTabs, TheQuickPanelMakesEveryTab)
{
    Poker::CTournamentInfoEx t = tournament('R');
    setTournament(t);
    m_model.m_tournaments.setPlayers(kTournament, {player(78, "Orion")});
    m_model.m_tournaments.setPrizeDistribution(kTournament, {prizeRow(0, 0, 5000)}, {});
    kavtest::CHostWindow host(1, &m_session, &m_pump);
    ITournamentLobbyCombinedPanel* quick = nullptr;
    ASSERT_NE(host.addPanel(
                  [&]
                  {
                      quick = ITournamentLobbyCombinedPanel::create(
                          1, &m_session, &m_pump, kTournament, "/tournamentlobbydialog/lobby-panel", nullptr);
                      return quick->panel();
                  }),
              nullptr);
    // Five clicks, and with the status tab made at the start there must be six child panels. The
    // players tab is not the last one clicked, so the checks below also read a tab that is no
    // longer in front.
    for (int id : {Panel::idTablesTab, Panel::idPrizesTab, Panel::idLevelsTab, Panel::idPlayersTab,
                   Panel::idSatellitesTab})
        quick->tabs().buttonClicked(quick->tabs().findButton(id));
    ASSERT_EQ(quick->tabs().childPanels().size(), 6u);
    for (const auto& entry : quick->tabs().childPanels())
        EXPECT_NE(entry.second, nullptr) << entry.first;
    auto tabOf = [quick](int id)
    {
        for (const auto& entry : quick->tabs().childPanels())
            if (entry.first == id)
                return entry.second;
        // The cast gives this return the same type as the one in the loop; a bare nullptr would
        // not let the compiler deduce a single return type.
        return static_cast<Poker::gui::IPokerPanel*>(nullptr);
    };
    auto* players = dynamic_cast<ITournamentLobbyPlayersPanel*>(tabOf(Panel::idPlayersTab));
    ASSERT_NE(players, nullptr);
    // The grid and the prize rows must be filled without any notification, from the data put into
    // the model before the panel was made.
    EXPECT_EQ(players->gridRowCount(players->gridInView()), 1);
    auto* prizes = dynamic_cast<ITournamentLobbyPrizesPanel*>(tabOf(Panel::idPrizesTab));
    ASSERT_NE(prizes, nullptr);
    EXPECT_EQ(prizes->rows().size(), 1u);
    // For the players tab 2 is already not a valid first argument, and the result is null. The
    // panels above were made with 1.
    EXPECT_EQ(ITournamentLobbyPlayersPanel::create(2, &m_session, &m_pump, kTournament, ""), nullptr);
    // Removes the panel before the host goes out of scope; the tab pointers taken above end with
    // it.
    host.removePanel(quick->panel());
}

} // namespace combinedlobbytest
