// The extended lobby's lists (offscreen) over the recording model and real stores: the start, the
// connection panes, the filter of each section, the tables and tournaments lists, the cells, the
// selection and the notifications.
#include "editedskin.h"
#include "extendedlobbyfixture.h"
#include "registrationfixture.h"
#include "supportclock.h"

#include "cdm/config/randomsource.h"
#include "gui/base/cresloader.h"
#include "logic/textutils.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "records/room/ccountryinfo.h"
#include "records/tournament/cgrantticketinfo.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "scl/base/scltimer.h"

#include <QAbstractItemModel>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>

using namespace lobbytest;
using lum::base::CStringUtf8;
using Poker::forms::CMainLobbyExtended;
using Poker::scl::WIN;

namespace
{

using CLobby = CMainLobbyExtended;
using N = Poker::cdm::CNotification;

void pick(CLobby& lobby, int id)
{
    lobby.selectGameType(id);
    lobby.onGameTypeChanged();
}

std::string labelText(CLobby& lobby, const char* path)
{
    Poker::scl::IStatic* label = lobby.staticAt(path);
    return label ? WIN(label)->text().toStdString() : std::string("<none>");
}

std::unique_ptr<N> note(N::Kind kind, const char* tag = "", uint32_t objectId = 0, std::vector<int> ids = {})
{
    auto n = std::make_unique<N>(kind);
    n->setTag(tag);
    n->setObjectId(objectId);
    for (int id : ids)
        n->addId(id);
    return n;
}

std::vector<uint32_t> listedTables(CLobby& lobby)
{
    std::vector<uint32_t> ids;
    for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
        ids.push_back(lobby.tables().FltAt(i).m_tableId);
    return ids;
}

Poker::CTablePlayerInfo seated(uint32_t id, const char* nick, int64_t cash = 100)
{
    Poker::CTablePlayerInfo p;
    p.m_playerId = id;
    p.m_playerNick = nick;
    p.m_cash = cash;
    p.m_playerCountry = "DE";
    return p;
}

CStringUtf8 skinText(CLobby& lobby, const char* id)
{
    return static_cast<Poker::gui::CSkinLS&>(lobby).getText(id);
}

} // namespace

class ExtendedLobbyLists : public ExtendedLobby
{
protected:
    // The room's Hold'em and Omaha tables in the store, as a reply leaves them.
    void storeTables(std::vector<Poker::CTableInfo> tables, int32_t gameType)
    {
        m_model.tables.applyTables(tables, gameType, false);
    }
    void reply(CLobby& lobby, int gameType) { lobby.queueNotification(tablesReply(gameType).get()); }
};

// --- start

// A start before the room's currencies: real money stands in; their arrival brings the default once,
// unless the player has chosen meanwhile.
TEST_F(ExtendedLobbyLists, AStartBeforeTheCurrenciesTakesTheirDefaultWhenTheyArrive)
{
    const auto currencies = []
    { return std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntCurrenciesUpdate); };
    for (const bool playerChose : {false, true})
    {
        m_manager.moneyType = '_';
        CLobby& lobby = start();
        EXPECT_FALSE(lobby.playMoneyChecked());
        if (playerChose)
            lobby.buttonClicked(lobby.button(10958));
        m_manager.moneyType = 'P';
        lobby.queueNotification(currencies().get());
        EXPECT_EQ(lobby.playMoneyChecked(), !playerChose) << playerChose;
        EXPECT_EQ(WIN(lobby.staticAt("/st_play_money_on"))->isHidden(), playerChose);
        ASSERT_NE(m_factory.cashPanel, nullptr);
        EXPECT_EQ(m_factory.cashPanel->moneyTypes.back(), playerChose ? 'R' : 'P');
        // Later updates leave the choice alone.
        lobby.button(10958)->setChecked(false);
        lobby.queueNotification(currencies().get());
        EXPECT_FALSE(lobby.playMoneyChecked());
        m_lobby.reset();
    }
}

TEST_F(ExtendedLobbyLists, TheStartFollowsTheDefaultMoneyType)
{
    for (int32_t money : {int32_t('P'), int32_t('R')})
    {
        m_manager.moneyType = money;
        CLobby& lobby = start();
        const bool play = money == 'P';
        EXPECT_EQ(lobby.playMoneyChecked(), play);
        EXPECT_TRUE(WIN(lobby.button(10958))->isHidden());
        EXPECT_TRUE(WIN(&lobby.nameFilter())->isHidden());
        EXPECT_EQ(WIN(lobby.staticAt("/st_play_money_on"))->isHidden(), !play);
        EXPECT_EQ(WIN(lobby.staticAt("/st_real_money_on"))->isHidden(), play);
        ASSERT_NE(m_factory.cashPanel, nullptr);
        EXPECT_EQ(m_factory.cashPanel->moneyTypes.back(), play ? 'P' : 'R');
        // No saved tabs: the "all" rows and Hold'em cash games.
        EXPECT_EQ(lobby.potTypeGroup().getPushedID(), 10932);
        EXPECT_EQ(lobby.scheduledTypeGroup().getPushedID(), 10969);
        EXPECT_EQ(lobby.sngTypeGroup().getPushedID(), 10975);
        EXPECT_EQ(lobby.specialTournTypeGroup().getPushedID(), 10981);
        EXPECT_EQ(lobby.stakesGroup().getPushedID(), 10960);
        EXPECT_EQ(lobby.cashGamesTypeGroup().getPushedID(), 10992);
        EXPECT_TRUE(WIN(lobby.staticAt("/lbltables"))->isWindow());
        m_lobby.reset();
    }
}

TEST_F(ExtendedLobbyLists, FlagsNeedTheirColumnAndEndWithTheUnknownOne)
{
    for (const char* code : {"FR", "AT", "DE"})
    {
        auto country = std::make_shared<Poker::CCountryInfo>();
        country->m_isoCode = code;
        country->m_name = CStringUtf8("Land ") + code;
        m_manager.countryList.addCountry(country, "");
    }
    {
        CLobby& lobby = start();
        std::vector<std::string> codes;
        for (const auto& icon : lobby.grid(CLobby::gridTableInfo).icons())
            codes.push_back(icon.id.toStdString());
        EXPECT_EQ(codes, (std::vector<std::string>{"AT", "DE", "FR", "??"}));
        EXPECT_EQ(lobby.grid(CLobby::gridTableInfo).icons()[1].toolTip.toStdString(), "Land DE");
        m_lobby.reset();
    }
    const CEditedSkin skin(
        SkinEdits{{"<col id=\"country-flag\" width=\"32\" align=\"center\"/><col id=\"player\" "
                   "width=\"150\"/><col id=\"cash\" width=\"92\" align=\"right\"/><settings",
                   "<col id=\"player\" width=\"182\"/><col id=\"cash\" width=\"92\" "
                   "align=\"right\"/><settings"}});
    CLobby& lobby = start();
    EXPECT_TRUE(lobby.grid(CLobby::gridTableInfo).icons().empty());
}

TEST_F(ExtendedLobbyLists, TheTournamentBoxTellsStartRegistrationPlacesAndEntries)
{
    Poker::testsupport::CSupportClock clock;
    const int64_t now = 1797768000; // 2026-12-20 12:00:00
    clock.set(now * 1000000);
    CLobby& lobby = start();
    lobby.setClock(&clock);
    EXPECT_TRUE(WIN(lobby.staticAt("/st_prize_pool_caption"))->isHidden());
    pick(lobby, CLobby::kTournamentsTabId);
    EXPECT_FALSE(WIN(lobby.staticAt("/st_prize_pool_caption"))->isHidden());
    EXPECT_EQ(labelText(lobby, "/st_start"), "");
    lobby.tournaments().add(tournament(5, 'S', "Sunday"));
    lobby.refilterCurrentList();
    ASSERT_EQ(lobby.tournaments().FltCount(), 1u);
    lobby.currentGrid()->selectRow(0);
    struct CCase
    {
        int32_t state;
        int64_t startIn;
        uint32_t flags;
        const char* start;
        bool registration;
    };
    const CCase cases[] = {{'R', -30, 0, "Started", false},
                           {'R', 30, 0, "", false},
                           {'R', 86400 + 7200 + 180, 0x200, "1 d 2 h 3 min", true},
                           {'C', 600, 0, "", false},
                           {'D', 600, 0, "", false},
                           {'A', 600, 0, "10 min", true}};
    for (const CCase& c : cases)
    {
        Poker::CTournamentInfoEx t;
        static_cast<Poker::CTournamentInfo&>(t) = tournament(5, 'S', "Sunday");
        t.m_state = c.state;
        t.m_flags = c.flags;
        t.m_start = lum::base::utcStringFromSeconds(now + c.startIn);
        t.m_regDate = lum::base::utcStringFromSeconds(now + 300);
        lobby.setSelectedTournament(t);
        lobby.updateSelectedTournamentInfo();
        EXPECT_NE(labelText(lobby, "/st_start").find(c.start), std::string::npos)
            << c.state << " " << c.startIn << ": " << labelText(lobby, "/st_start");
        if (c.start[0] == 0)
        {
            EXPECT_EQ(labelText(lobby, "/st_start"), "") << c.state << " " << c.startIn;
        }
        EXPECT_EQ(labelText(lobby, "/st_registration_start").empty(), !c.registration) << c.state;
    }
    // Places 4 to 6 count three, a row without any prize none; three re-entries are "%1" = 2.
    Poker::CTournamentInfoEx t = lobby.selectedTournament();
    t.m_maxEntries = 3;
    t.m_flags = 0x200000;
    lobby.setSelectedTournament(t);
    Poker::CTournamentPrizeDistribution paid;
    paid.m_placeFrom = 4;
    paid.m_placeTo = 6;
    paid.m_mainPrizeAmount = 100;
    Poker::CTournamentPrizeDistribution empty;
    empty.m_placeFrom = 7;
    empty.m_placeTo = 9;
    auto response = message("TournamentPrizeDistributionResponse");
    response->append("distributionTable", paid);
    response->append("distributionTable", empty);
    auto n = std::make_unique<N>(N::ntResponse);
    n->setMessage(std::move(response));
    n->setSecondMessage(message("TournamentPrizeDistributionRequest"));
    n->setRequester(static_cast<const Poker::gui::IPokerDialog*>(&lobby));
    lobby.queueNotification(n.get());
    EXPECT_EQ(labelText(lobby, "/st_prize_positions"), "3");
    const std::string game = labelText(lobby, "/st_game_type");
    const std::string reEntry =
        lum::base::formatPlaceholders(skinText(lobby, "dlg.mainlobby.selected-tournament-info.re-entry"),
                                      CStringUtf8("2"))
            .toStdString();
    EXPECT_NE(game.find(reEntry), std::string::npos) << game;
    // Another window's reply changes nothing.
    lobby.setSelectedTournament(t);
    n->setRequester(nullptr);
    lobby.queueNotification(n.get());
    EXPECT_EQ(lobby.selectedTournamentPrizes().size(), 2u);
}

TEST_F(ExtendedLobbyLists, ALoadExceptionEndsInTheErrorBoxAndClosesTheForm)
{
    const CEditedSkin skin(CEditedLayout::without("promotions-grid"));
    m_lobby = std::make_unique<CLobby>(&m_session, &m_pump);
    m_lobby->createTopLevelForm(nullptr);
    ASSERT_EQ(m_boxes.count(), 1);
    // The form is closed: nothing of it stays.
    EXPECT_FALSE(WIN(&m_lobby->nameFilter())->isWindow());
    EXPECT_NE(m_boxes.texts()[0].toStdString().find(
                  skinText(*m_lobby, "common-string.app-will-terminate").toStdString()),
              std::string::npos);
}

// --- connection panes

TEST_F(ExtendedLobbyLists, PanesShowEachStateAndAskOnlyWhenConnected)
{
    CLobby& lobby = start();
    pick(lobby, CLobby::kHoldemTabId);
    const auto pane = [&lobby](const char* name)
    {
        const auto* item = lobby.statusBar().item(name);
        return item ? item->extraText.toStdString() + "|" + item->imageName.toStdString() + "|" +
                          (item->visible ? "shown" : "hidden")
                    : std::string("<none>");
    };
    const auto text = [&lobby](const char* id) { return skinText(lobby, id).toStdString(); };
    struct CCase
    {
        int32_t state;
        const char* textId;
        const char* mark;
    };
    const CCase cases[] = {{0, "common-string.connection-state.inactive", "unknown"},
                           {1, "common-string.connection-state.disconnected", "bad"},
                           {3, "common-string.connection-state.connecting", "unknown"},
                           {4, "common-string.connection-state.connected", "good"},
                           {5, "common-string.connection-state.disconnected", "bad"},
                           {6, "common-string.connection-state.disconnected", "bad"}};
    for (const CCase& c : cases)
    {
        m_model.lobbyState_ = c.state;
        m_model.appState = c.state;
        lobby.updateConnectionState();
        EXPECT_EQ(pane("lobbyserver"), text(c.textId) + "|" + c.mark + "|shown") << c.state;
        EXPECT_EQ(pane("gameserver"), text(c.textId) + "|" + c.mark + "|shown") << c.state;
    }
    // State 2 leaves the lobby pane; the game pane takes it as inactive.
    m_model.lobbyState_ = 2;
    m_model.appState = 2;
    lobby.updateConnectionState();
    EXPECT_EQ(pane("lobbyserver"), text("common-string.connection-state.disconnected") + "|bad|shown");
    EXPECT_EQ(pane("gameserver"), text("common-string.connection-state.inactive") + "|unknown|shown");
    // "connecting" asks nothing; "connected" asks for the tab's tables and runs the list timer.
    m_model.lobbyState_ = 4;
    m_model.appState = 4;
    const size_t before = m_model.tablesRequests.size();
    lobby.queueNotification(note(N::ntConnecting, "game", 0, {'H'}).get());
    EXPECT_EQ(m_model.tablesRequests.size(), before);
    lobby.queueNotification(note(N::ntConnected, "game", 0, {'H'}).get());
    ASSERT_EQ(m_model.tablesRequests.size(), before + 1);
    EXPECT_EQ(m_model.tablesRequests.back().gameType, 'H');
    EXPECT_TRUE(lobby.listRefreshArmed());
    // Another game type's server or one table's notification changes nothing.
    m_model.appState = 1;
    lobby.queueNotification(note(N::ntConnected, "game", 0, {'O'}).get());
    lobby.queueNotification(note(N::ntConnected, "game", 7, {'H'}).get());
    EXPECT_EQ(pane("gameserver"), text("common-string.connection-state.connected") + "|good|shown");
    // No application server, or a tournament section: the game pane is hidden and inactive.
    m_model.appServer = false;
    lobby.updateConnectionState();
    EXPECT_EQ(pane("gameserver"), text("common-string.connection-state.inactive") + "|unknown|hidden");
    m_model.appServer = true;
    pick(lobby, CLobby::kTournamentsTabId);
    EXPECT_EQ(pane("gameserver"), text("common-string.connection-state.inactive") + "|unknown|hidden");
    // A lost lobby marks it bad and drops the pending registration.
    lobby.setPendingRegistration(44, 1);
    m_model.lobbyState_ = 5;
    lobby.queueNotification(note(N::ntDisconnected, "lobby").get());
    EXPECT_EQ(pane("lobbyserver"), text("common-string.connection-state.disconnected") + "|bad|shown");
    EXPECT_EQ(lobby.pendingTournamentId(), 0u);
}

// --- the filter

TEST_F(ExtendedLobbyLists, EachSectionWritesItsFilter)
{
    CLobby& lobby = start();
    // Pot "all" on Hold'em, pot limit on Omaha: no pot type; pot limit on Hold'em: 'P'.
    pick(lobby, CLobby::kHoldemTabId);
    lobby.potTypeGroup().push(10932);
    EXPECT_TRUE(static_cast<Poker::utils::TTFilterTables*>(lobby.currentFilter())->m_potTypes.empty());
    lobby.potTypeGroup().push(10930);
    EXPECT_EQ(lobby.currentFilter()->m_potTypes, std::set<int32_t>{'P'});
    pick(lobby, 10823);
    EXPECT_TRUE(lobby.currentFilter()->m_potTypes.empty());
    EXPECT_EQ(lobby.currentFilter(), &Poker::utils::tablesFilter());
    // Tournaments "special": play money whatever the default; Promotions: scheduled 5, default money.
    m_manager.moneyType = 'R';
    lobby.button(10958)->setChecked(false);
    pick(lobby, CLobby::kTournamentsTabId);
    lobby.scheduledTypeGroup().push(10974);
    EXPECT_EQ(lobby.currentFilter()->m_moneyType, 'P');
    pick(lobby, CLobby::kPromotionsTabId);
    auto* promotions = static_cast<Poker::utils::TTFilterTournaments*>(lobby.currentFilter());
    EXPECT_EQ(promotions->m_scheduledTypes, std::set<int32_t>{5});
    EXPECT_EQ(promotions->m_moneyType, 'R');
    // Stakes count for scheduled regular (1) but not all (0), freeroll (2), special (5).
    lobby.stakesGroup().push(10962);
    pick(lobby, CLobby::kTournamentsTabId);
    for (const auto& [scheduled, stakes] : std::vector<std::pair<int, bool>>{
             {10969, false}, {10970, true}, {10971, false}, {10973, true}, {10974, false}})
    {
        lobby.scheduledTypeGroup().push(scheduled);
        EXPECT_EQ(lobby.currentFilter()->m_stakeTypes.empty(), !stakes) << scheduled;
    }
    // Sit-and-go types all (0), satellite (4), special (5) ignore them.
    pick(lobby, CLobby::kSitAndGoTabId);
    for (const auto& [sng, stakes] :
         std::vector<std::pair<int, bool>>{{10975, false}, {10976, true}, {10979, false}, {10980, false}})
    {
        lobby.sngTypeGroup().push(sng);
        EXPECT_EQ(lobby.currentFilter()->m_stakeTypes.empty(), !stakes) << sng;
    }
    // Spin & Go's filter is taken as it is.
    pick(lobby, CLobby::kSpinAndGoTabId);
    EXPECT_EQ(lobby.currentFilter(), &Poker::utils::spinAndGoTournamentsFilter());
}

// --- lists

TEST_F(ExtendedLobbyLists, RepliesOfOtherGamesRemoveTheirRowsAndCashGamesTakeFullLists)
{
    storeTables({table(1, 'H'), table(2, 'H'), table(3, 'H', 0x100)}, 'H');
    storeTables({table(11, 'O'), table(12, 'O')}, 'O');
    CLobby& lobby = start();
    pick(lobby, CLobby::kHoldemTabId);
    reply(lobby, 'H');
    // Fast-fold tables never enter.
    EXPECT_EQ(listedTables(lobby), (std::vector<uint32_t>{1, 2}));
    lobby.tables().add(table(11, 'O'));
    reply(lobby, 'O');
    EXPECT_EQ(lobby.tables().AllCount(), 2u);
    // A full list passes only in Cash games with a type pushed.
    reply(lobby, 0);
    EXPECT_EQ(lobby.tables().AllCount(), 0u);
    pick(lobby, CLobby::kCashGamesTabId);
    lobby.applyCashGamesType(10995);
    reply(lobby, 0);
    EXPECT_EQ(lobby.tables().AllCount(), 4u);
    // A reply to another window's request (object id) without request is ignored.
    lobby.queueNotification(tablesReply(-1, 77).get());
    EXPECT_EQ(lobby.tables().AllCount(), 4u);
}

// A rummy table keeps no wait list: a full one that a full list brings into Cash games is never
// offered one, whichever cash type is pushed; a full Hold'em table there still is.
TEST_F(ExtendedLobbyLists, CashGamesOfferNoWaitListForAFullRummyTable)
{
    storeTables({table(1, 'H', 0, 6), table(6, 'A', 0, 6), table(9, 'V', 0, 6), table(10, 'W', 0, 6)}, 0);
    m_model.loggedIn = true;
    m_model.player = 77;
    m_model.connectedTables = {1, 6, 9, 10};
    CLobby& lobby = start();
    pick(lobby, CLobby::kCashGamesTabId);
    Poker::scl::IWindow* waitList = WIN(lobby.button(10810));
    ASSERT_TRUE(hasWindow(waitList));
    for (int type : {10992, 10993, 10994, 10995})
    {
        lobby.applyCashGamesType(type);
        reply(lobby, 0);
        ASSERT_EQ(listedTables(lobby).size(), 4u) << "cash type " << type;
        Poker::scl::CGrid& grid = *lobby.currentGrid();
        for (uint32_t id : listedTables(lobby))
        {
            SCOPED_TRACE(testing::Message() << "cash type " << type << " table " << id);
            grid.selectRow(lobby.tables().GetIdxById(id));
            lobby.EnableControls();
            EXPECT_EQ(waitList->isEnabled(), id == 1);
            EXPECT_EQ(waitList->isVisible(), id == 1);
        }
    }
}

TEST_F(ExtendedLobbyLists, ClosingTheSelectedLastRowMovesTheSelection)
{
    storeTables({table(1, 'H'), table(2, 'H'), table(3, 'H')}, 'H');
    CLobby& lobby = start();
    pick(lobby, CLobby::kHoldemTabId);
    reply(lobby, 'H');
    Poker::scl::CGrid& grid = *lobby.currentGrid();
    grid.selectRow(2);
    lobby.gridSelChanged(&grid, 2, -1);
    EXPECT_EQ(lobby.selectedId(), 3);
    auto closed = std::make_unique<N>(N::ntMessage);
    auto m = message("TableClosed");
    m->set<unsigned int>("tableId", 3);
    closed->setMessage(std::move(m));
    lobby.queueNotification(closed.get());
    EXPECT_EQ(grid.selectedRow(), 1);
    Poker::scl::CTimer* timer = lobby.findTimer(CLobby::kSelectionTimer);
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(timer->qtTimer(), nullptr);
    EXPECT_EQ(timer->qtTimer()->interval(), 500);
    EXPECT_EQ(listedTables(lobby), (std::vector<uint32_t>{1, 2}));
}

// The bots come and go: a table update or a new reply re-sorts the rows, and the selection (with its
// players and waiting list) stays on the selected table wherever its row moved.
TEST_F(ExtendedLobbyLists, AReSortKeepsTheSelectedTableAndItsWaitList)
{
    storeTables({table(1, 'H', 0, 5), table(2, 'H', 0, 3), table(3, 'H', 0, 1)}, 'H');
    m_model.tables.setSeatedPlayers(1, {seated(9, "Anna")});
    m_model.tables.setWaitList(1, {seated(11, "Waiting")});
    CLobby& lobby = start();
    pick(lobby, CLobby::kHoldemTabId);
    Poker::scl::CGrid& grid = *lobby.currentGrid();
    grid.storeSortColumn("players", false);
    reply(lobby, 'H');
    ASSERT_EQ(listedTables(lobby), (std::vector<uint32_t>{1, 2, 3}));
    grid.selectRow(0);
    lobby.gridSelChanged(&grid, 0, -1);
    ASSERT_EQ(lobby.selectedId(), 1);
    const auto shown = [&lobby]
    {
        std::vector<std::string> nicks;
        for (const auto& p : lobby.tablePlayers())
            if (p.rowKind == 0 || p.rowKind >= 3)
                nicks.push_back(p.m_playerNick.c_str());
        return nicks;
    };
    ASSERT_EQ(shown(), (std::vector<std::string>{"Anna", "Waiting"}));
    // Table 3 fills up: it moves to the top, table 1 to the middle.
    Poker::CTableInfo fuller = table(3, 'H', 0, 6);
    m_model.tables.applyTableInfo(fuller);
    lobby.queueNotification(note(N::ntTableUpdated, "", 3).get());
    EXPECT_EQ(listedTables(lobby), (std::vector<uint32_t>{3, 1, 2}));
    EXPECT_EQ(lobby.selectedId(), 1);
    EXPECT_EQ(grid.selectedRow(), 1);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Anna", "Waiting"}));
    // A new reply with table 2 fuller still: table 1 last, still selected.
    m_model.tables.applyTableInfo(table(2, 'H', 0, 6));
    m_model.tables.applyTableInfo(table(3, 'H', 0, 6));
    reply(lobby, 'H');
    EXPECT_EQ(listedTables(lobby).back(), 1u);
    EXPECT_EQ(lobby.selectedId(), 1);
    EXPECT_EQ(grid.selectedRow(), 2);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Anna", "Waiting"}));
    // Table 1 filtered away: the row's own table is taken, as for any re-read.
    m_model.tables.applyTableInfo(table(1, 'O', 0, 5));
    reply(lobby, 'H');
    EXPECT_EQ(listedTables(lobby).size(), 2u);
    EXPECT_NE(lobby.selectedId(), 1);
}

// The lists update in place by id: a re-sort, a filter and a players change move rows without
// re-reading the grids, the table and the player selected stay selected, and a closed selected
// table's place goes to the row that takes it.
TEST_F(ExtendedLobbyLists, TheGridsKeepTheirRowsAndSelectionByIdAndAClosedTablesPlaceGoesOn)
{
    storeTables({table(1, 'H', 0, 5), table(2, 'H', 0, 3), table(3, 'H', 0, 1), table(4, 'H', 0, 0)}, 'H');
    m_model.tables.setSeatedPlayers(1, {seated(9, "Anna")});
    m_model.tables.setWaitList(1, {seated(11, "Waiting")});
    m_model.tables.setSeatedPlayers(2, {seated(12, "Bob")});
    CLobby& lobby = start();
    pick(lobby, CLobby::kHoldemTabId);
    Poker::scl::CGrid& grid = *lobby.currentGrid();
    Poker::scl::CGrid& players = lobby.grid(CLobby::gridTableInfo);
    grid.storeSortColumn("players", false);
    reply(lobby, 'H');
    ASSERT_EQ(listedTables(lobby), (std::vector<uint32_t>{1, 2, 3, 4}));
    grid.selectRow(0);
    lobby.gridSelChanged(&grid, 0, -1);
    ASSERT_EQ(lobby.selectedId(), 1);
    ASSERT_TRUE(players.isWindow());
    const auto nickAt = [&lobby](int row)
    {
        return row >= 0 && static_cast<size_t>(row) < lobby.tablePlayers().size()
                   ? std::string(lobby.tablePlayers()[static_cast<size_t>(row)].m_playerNick.c_str())
                   : std::string("<none>");
    };
    int waiting = -1;
    for (size_t i = 0; i < lobby.tablePlayers().size(); ++i)
        if (nickAt(static_cast<int>(i)) == "Waiting")
            waiting = static_cast<int>(i);
    ASSERT_GE(waiting, 0);
    players.selectRow(waiting);
    int resets = 0;
    for (Poker::scl::CGrid* g : {&grid, &players})
        QObject::connect(g->tableView()->model(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });

    // Table 3 fills up and moves to the top: table 1 stays selected in its new row.
    m_model.tables.applyTableInfo(table(3, 'H', 0, 6));
    lobby.queueNotification(note(N::ntTableUpdated, "", 3).get());
    ASSERT_EQ(listedTables(lobby), (std::vector<uint32_t>{3, 1, 2, 4}));
    EXPECT_EQ(grid.selectedRow(), 1);
    EXPECT_EQ(lobby.selectedId(), 1);
    // "Hide full tables" takes table 3 away: table 1 stays selected.
    lobby.checkBox(10820)->setCheckState(true, false);
    lobby.checkBox(10949)->setCheckState(true, false);
    lobby.queueNotification(note(N::ntTablesFilterChanged).get());
    ASSERT_EQ(listedTables(lobby), (std::vector<uint32_t>{1, 2, 4}));
    EXPECT_EQ(grid.selectedRow(), 0);
    EXPECT_EQ(lobby.selectedId(), 1);
    // A player sits down at table 1: the waiting player stays selected below the new row.
    m_model.tables.setSeatedPlayers(1, {seated(9, "Anna"), seated(10, "Cara")});
    lobby.queueNotification(note(N::ntTableUpdated, "", 1).get());
    ASSERT_EQ(lobby.tablePlayers().size(), 5u);
    EXPECT_EQ(nickAt(players.selectedRow()), "Waiting");
    EXPECT_EQ(resets, 0) << "a grid re-read all its rows";

    // Table 1 closes: table 2, now in its place, is selected with its players.
    auto closed = std::make_unique<N>(N::ntMessage);
    auto m = message("TableClosed");
    m->set<unsigned int>("tableId", 1);
    closed->setMessage(std::move(m));
    lobby.queueNotification(closed.get());
    ASSERT_EQ(listedTables(lobby), (std::vector<uint32_t>{2, 4}));
    EXPECT_EQ(grid.selectedRow(), 0);
    EXPECT_EQ(lobby.selectedId(), 2);
    EXPECT_EQ(nickAt(0), "Bob");
    Poker::scl::CTimer* timer = lobby.findTimer(CLobby::kSelectionTimer);
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(timer->qtTimer(), nullptr);
    EXPECT_EQ(timer->qtTimer()->interval(), 500);
}

TEST_F(ExtendedLobbyLists, StatisticsWaitForTheConfigurationThenCountTheGroups)
{
    m_model.ready = false;
    CLobby& lobby = start();
    pick(lobby, CLobby::kHoldemTabId);
    lobby.updateLobbyStatistics();
    const std::string emptyTables =
        lum::base::formatPlaceholders(skinText(lobby, "dlg.mainlobby.lbltables"), CStringUtf8())
            .toStdString();
    EXPECT_EQ(labelText(lobby, "/lbltables"), emptyTables);
    m_model.ready = true;
    m_model.figures.tablesEffective = 12;
    m_model.figures.sessionsEffective = 40;
    m_model.figures.playingPlayersEffective = 31;
    Poker::CLobbyStatDetail holdemPlay, holdemReal, omahaPlay;
    holdemPlay.m_dt = 1;
    holdemPlay.m_mt = 'P';
    holdemPlay.m_n_tables = 7;
    holdemReal.m_dt = 1;
    holdemReal.m_mt = 'R';
    holdemReal.m_n_tables = 2;
    omahaPlay.m_dt = 2;
    omahaPlay.m_mt = 'P';
    omahaPlay.m_n_tables = 1;
    m_model.figures.lobbyStatDetails = {holdemPlay, holdemReal, omahaPlay};
    lobby.queueNotification(note(N::ntLobbyStateUpdated).get());
    EXPECT_NE(labelText(lobby, "/lbltables").find("12"), std::string::npos);
    EXPECT_NE(labelText(lobby, "/lblonline").find("40"), std::string::npos);
    EXPECT_NE(labelText(lobby, "/lblseated").find("31"), std::string::npos);
    EXPECT_EQ(labelText(lobby, "/st_holdem_tables"), "7 tables");
    EXPECT_EQ(labelText(lobby, "/st_omaha_tables"), "1 table");
    EXPECT_EQ(labelText(lobby, "/st_chinese_tables"), "0 tables");
    lobby.button(10958)->setChecked(false);
    lobby.updateLobbyStatistics();
    EXPECT_EQ(labelText(lobby, "/st_holdem_tables"), "2 tables");
}

TEST_F(ExtendedLobbyLists, SpinsOnlyInSpinAndMyTournamentsAndHiddenKindsNever)
{
    m_model.tournaments.applyListInfo(tournament(1, 'S', "Regular"));
    m_model.tournaments.applyListInfo(tournament(2, 'S', "Spin", 'P'));
    m_model.tournaments.applyListInfo(tournament(3, 'S', "Hidden4", 'T', 0x4));
    m_model.tournaments.applyListInfo(tournament(4, 'S', "Hidden8", 'T', 0x8));
    CLobby& lobby = start();
    const auto listed = [&](int tab)
    {
        pick(lobby, tab);
        lobby.queueNotification(note(N::ntTournamentsListUpdated).get());
        std::vector<uint32_t> ids;
        for (const auto& t : lobby.tournaments().m_vInfo)
            ids.push_back(t.m_id);
        return ids;
    };
    EXPECT_EQ(listed(CLobby::kTournamentsTabId), std::vector<uint32_t>{1});
    EXPECT_EQ(listed(CLobby::kSpinAndGoTabId), std::vector<uint32_t>{2});
    EXPECT_EQ(listed(CLobby::kMyTournamentsTabId), (std::vector<uint32_t>{1, 2}));
}

TEST_F(ExtendedLobbyLists, EntriesTakeTheCheapestTicketsFirstThenNone)
{
    CLobby& lobby = start();
    // Granted tickets as (id, amount); the entries' (entry, ticket) pairs registered for three entries.
    struct CCase
    {
        std::vector<std::pair<uint32_t, int64_t>> tickets;
        std::vector<std::pair<uint32_t, uint32_t>> entries;
    };
    const CCase cases[] = {
        // Two tickets: the cheaper first, then the dearer, then none.
        {{{70, 500}, {71, 100}}, {{0, 71}, {1, 70}, {2, 0}}},
        // One ticket: it goes to the first entry, the other two pay.
        {{{72, 300}}, {{0, 72}, {1, 0}, {2, 0}}},
        // None: three paid entries.
        {{}, {{0, 0}, {1, 0}, {2, 0}}},
    };
    const auto ticketsReply =
        [&lobby](uint32_t tournamentId, const std::vector<std::pair<uint32_t, int64_t>>& items)
    {
        auto response = message("GrantTicketListForTournamentResponse");
        for (const auto& [id, amount] : items)
        {
            Poker::CGrantTicketInfo ticket;
            ticket.m_id = id;
            ticket.m_amount = amount;
            response->append("items", ticket);
        }
        auto request = message("GrantTicketListForTournamentRequest");
        request->set<unsigned int>("tournamentId", tournamentId);
        auto n = std::make_unique<N>(N::ntResponse);
        n->setMessage(std::move(response));
        n->setSecondMessage(std::move(request));
        n->setRequester(static_cast<const Poker::gui::IPokerDialog*>(&lobby));
        return n;
    };
    Poker::testsupport::CSupportClock clock;
    Poker::testsupport::CRecordingDataModel recording(clock);
    Poker::CTournamentInfoEx record;
    static_cast<Poker::CTournamentInfo&>(record) = tournament(9, 'S', "Entries");
    recording.m_tournaments.setTournamentInfo(record);
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.tickets.size() << " tickets");
        registrationtest::CRecordingRegistrationServices services(recording, &m_session, &m_pump);
        Poker::forms::setTournamentRegistrationServices(&services);
        lobby.setPendingRegistration(9, 3);
        // Another tournament's tickets are ignored.
        lobby.queueNotification(ticketsReply(8, c.tickets).get());
        EXPECT_EQ(lobby.pendingTournamentId(), 9u);
        EXPECT_TRUE(services.m_registrations.empty());
        lobby.queueNotification(ticketsReply(9, c.tickets).get());
        EXPECT_EQ(lobby.pendingTournamentId(), 0u);
        std::vector<std::pair<uint32_t, uint32_t>> entries;
        for (const registrationtest::CRegistration& r : services.m_registrations)
            entries.emplace_back(r.entry, r.ticketId);
        Poker::forms::setTournamentRegistrationServices(nullptr);
        EXPECT_EQ(entries, c.entries);
    }
}

// --- cells

TEST_F(ExtendedLobbyLists, ColourMarksAndRegistrationsPaintTheirCells)
{
    CLobby& lobby = start();
    pick(lobby, CLobby::kTournamentsTabId);
    struct CCase
    {
        const char* mark;
        bool bold, italic;
        uint32_t colour; // 0: the default
    };
    const uint32_t red = Poker::gui::parseColorValue("#FF0000").value;
    const CCase cases[] = {{"3#FF0000", true, true, red},
                           {"#FF0000", false, false, red},
                           {"1#FF000", true, false, 0},
                           {"x#FF0000", false, false, red}};
    Poker::scl::CGrid& grid = lobby.grid(CLobby::gridTournaments);
    const int name = grid.findColumn("tournament");
    const int state = grid.findColumn("state");
    ASSERT_GE(name, 0);
    ASSERT_GE(state, 0);
    const Poker::scl::CColor def(0xFF123456u);
    Poker::scl::CFont base;
    for (const CCase& c : cases)
    {
        lobby.tournaments().Clear();
        Poker::CTournamentInfo t = tournament(1, 'S', "Marked");
        t.m_colorMark = c.mark;
        lobby.tournaments().add(t);
        lobby.tournaments().m_vOrder = {0};
        const Poker::scl::CFont font = lobby.gridRowColFont(&grid, 0, name, base);
        EXPECT_EQ(font.isBold(), c.bold) << c.mark;
        EXPECT_EQ(font.isItalic(), c.italic) << c.mark;
        EXPECT_EQ(lobby.gridRowColTextColor(&grid, 0, name, def).value, c.colour ? c.colour : def.value)
            << c.mark;
    }
    // A registered tournament's state is bold in the own colour on the default background.
    m_model.loggedIn = true;
    lobby.tournaments().Clear();
    Poker::CTournamentInfo registered = tournament(2, 'S', "Mine");
    registered.m_playerRegistered = true;
    lobby.tournaments().add(registered);
    lobby.tournaments().m_vOrder = {0};
    EXPECT_TRUE(lobby.gridRowColFont(&grid, 0, state, base).isBold());
    EXPECT_EQ(lobby.gridRowColTextColor(&grid, 0, state, def).value,
              lobby.activatedItemColor(CLobby::colorUserTournament).value);
    EXPECT_EQ(lobby.gridRowColBkColor(&grid, 0, name, def).value, def.value);
}

TEST_F(ExtendedLobbyLists, OpenTablesPlayersAndFlagsPaintTheirCells)
{
    storeTables({table(1, 'H'), table(2, 'H')}, 'H');
    Poker::CTablePlayerInfo pro = seated(10, "Pro", 500);
    pro.m_pro = true;
    pro.m_proColor = 0x0000FF; // red in blue-green-red order
    m_model.tables.setSeatedPlayers(1, {seated(9, "Anna", 250), pro});
    m_model.tables.setWaitList(1, {seated(11, "Waiting")});
    auto country = std::make_shared<Poker::CCountryInfo>();
    country->m_isoCode = "DE";
    country->m_name = "Germany";
    m_manager.countryList.addCountry(country, "");
    m_manager.openWindows.insert({1u, 0u});
    CLobby& lobby = start();
    pick(lobby, CLobby::kHoldemTabId);
    reply(lobby, 'H');
    Poker::scl::CGrid& tables = *lobby.currentGrid();
    const Poker::scl::CColor def(0xFF123456u);
    const int row = lobby.tables().GetIdxById(1);
    ASSERT_GE(row, 0);
    EXPECT_EQ(lobby.gridRowColTextColor(&tables, row, 0, def).value,
              lobby.activatedItemColor(CLobby::colorTables).value);
    EXPECT_EQ(lobby.gridRowColTextColor(&tables, 1 - row, 0, def).value, def.value);
    tables.selectRow(row);
    lobby.gridSelChanged(&tables, row, -1);
    // Seated, separator, title, wait list.
    std::vector<int> kinds;
    for (const auto& p : lobby.tablePlayers())
        kinds.push_back(p.rowKind);
    EXPECT_EQ(kinds, (std::vector<int>{0, 0, 1, 2, 3}));
    Poker::scl::CGrid& players = lobby.grid(CLobby::gridTableInfo);
    EXPECT_FALSE(lobby.gridRowColData(&players, 0, "cash").empty());
    EXPECT_TRUE(lobby.gridRowColData(&players, 4, "cash").empty());
    EXPECT_TRUE(lobby.gridRowColFont(&players, 3, 0, Poker::scl::CFont()).isBold());
    EXPECT_EQ(lobby.gridRowColTextColor(&players, 1, 0, def).value,
              Poker::scl::CColor(Poker::bgrToArgb(0x0000FF)).value);
    EXPECT_EQ(lobby.gridRowColToolTip(&players, 0, "country-flag").toStdString(), "DE");
    ASSERT_EQ(lobby.gridRowColIcons(&players, 0, "country-flag").size(), 1u);
    // The separator and the waiting list's title carry no flag; a waiting player does.
    for (size_t i = 0; i < lobby.tablePlayers().size(); ++i)
        EXPECT_EQ(lobby.gridRowColIcons(&players, static_cast<int>(i), "country-flag").size(),
                  lobby.tablePlayers()[i].rowKind == 1 || lobby.tablePlayers()[i].rowKind == 2 ? 0u : 1u)
            << "row " << i;
    // "cash" descending keeps the kinds in their order.
    lobby.gridSortChanged(&players, "cash", false);
    kinds.clear();
    for (const auto& p : lobby.tablePlayers())
        kinds.push_back(p.rowKind);
    EXPECT_EQ(kinds, (std::vector<int>{0, 0, 1, 2, 3}));
    EXPECT_EQ(lobby.tablePlayers()[0].m_playerId, 10u);
    // A double click on the players grid does nothing; the same row selected again neither.
    const size_t states = m_model.tableStateRequests.size();
    lobby.gridRowDblClicked(&players, 0, 0);
    lobby.gridSelChanged(&tables, row, row);
    EXPECT_EQ(m_model.tableStateRequests.size(), states);
}

TEST_F(ExtendedLobbyLists, FastFoldPlayersShowOnceAndNoWaitListNoSeparator)
{
    storeTables({table(1, 'H')}, 'H');
    CLobby& lobby = start();
    pick(lobby, CLobby::kHoldemTabId);
    // The store's fast-fold table is never listed: a fast-fold record put in by hand.
    lobby.tables().add(table(5, 'H', 0x100));
    lobby.tables().m_vOrder = {0};
    m_model.tables.applyTableInfo(table(5, 'H', 0x100));
    m_model.tables.setSeatedPlayers(5, {seated(9, "Anna"), seated(9, "Anna"), seated(10, "Ben")});
    Poker::scl::CGrid& grid = *lobby.currentGrid();
    grid.selectRow(0);
    lobby.gridSelChanged(&grid, 0, -1);
    ASSERT_EQ(lobby.tablePlayers().size(), 2u);
    EXPECT_EQ(lobby.tablePlayers()[1].rowKind, 0);
}

TEST_F(ExtendedLobbyLists, KnockoutAndBountyProMakeOneIconAndTheCommentStaysText)
{
    CLobby& lobby = start();
    pick(lobby, CLobby::kTournamentsTabId);
    Poker::CTournamentInfoEx t;
    static_cast<Poker::CTournamentInfo&>(t) = tournament(6, 'S', "Bounty");
    t.m_bnty_useKnockout = true;
    t.m_bnty_knockoutValue = 100;
    t.m_bnty_useBountyPro = true;
    t.m_bnty_bountyProValue = 300;
    t.m_extraText = "<b>x</b>";
    lobby.tournaments().add(t);
    lobby.refilterCurrentList();
    ASSERT_EQ(lobby.tournaments().FltCount(), 1u);
    Poker::scl::CGrid& grid = *lobby.currentGrid();
    const auto icons = lobby.gridRowColIcons(&grid, 0, "tournament");
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].id.toStdString(), "knockout");
    const std::string tip = icons[0].toolTip.toStdString();
    const size_t header = tip.find(skinText(lobby, "icon-tooltip-knockout-header").toStdString());
    const size_t pro = tip.find(skinText(lobby, "icon-tooltip-bounty-pro-info").toStdString().substr(0, 6));
    EXPECT_EQ(header, 0u) << tip;
    EXPECT_NE(pro, std::string::npos) << tip;
    grid.selectRow(0);
    lobby.gridSelChanged(&grid, 0, -1);
    lobby.updateTournament(t);
    // The label renders the server's markup as text.
    QTextDocument shown;
    shown.setHtml(QString::fromStdString(labelText(lobby, "/comment")));
    EXPECT_EQ(shown.toPlainText().trimmed().toStdString(), "<b>x</b>");
    EXPECT_EQ(Poker::scl::CTRL(lobby.staticAt("/comment"))->toolTip().toStdString(),
              "<p>&lt;b&gt;x&lt;/b&gt;</p>");
}

// --- notifications

TEST_F(ExtendedLobbyLists, LostServersEmptyTheirLists)
{
    storeTables({table(1, 'H')}, 'H');
    CLobby& lobby = start();
    pick(lobby, CLobby::kHoldemTabId);
    reply(lobby, 'H');
    // A lost lobby keeps the tables.
    lobby.queueNotification(note(N::ntDisconnected, "lobby").get());
    EXPECT_EQ(lobby.tables().AllCount(), 1u);
    // A game server listing another game type changes nothing; the tab's empties tables and players.
    lobby.queueNotification(note(N::ntDisconnected, "game", 0, {'O'}).get());
    EXPECT_EQ(lobby.tables().AllCount(), 1u);
    lobby.queueNotification(note(N::ntDisconnected, "game", 0, {'H'}).get());
    EXPECT_EQ(lobby.tables().AllCount(), 0u);
    EXPECT_TRUE(lobby.tablePlayers().empty());
    // In tournaments a lost lobby empties the list.
    m_model.tournaments.applyListInfo(tournament(1, 'S', "Regular"));
    pick(lobby, CLobby::kTournamentsTabId);
    lobby.queueNotification(note(N::ntTournamentsListUpdated).get());
    EXPECT_EQ(lobby.tournaments().AllCount(), 1u);
    lobby.queueNotification(note(N::ntDisconnected, "lobby").get());
    EXPECT_EQ(lobby.tournaments().AllCount(), 0u);
}

TEST_F(ExtendedLobbyLists, TheLoginIsOfferedOnceAndFiltersRefilterTheirSections)
{
    CLobby& lobby = start();
    lobby.queueNotification(note(N::ntReady).get());
    EXPECT_TRUE(m_manager.loginOffered);
    m_manager.loginOffered = true;
    lobby.queueNotification(note(N::ntReady).get());
    EXPECT_TRUE(m_manager.loginOffered);
    storeTables({table(1, 'H'), table(2, 'H', 0, 6)}, 'H');
    pick(lobby, CLobby::kHoldemTabId);
    reply(lobby, 'H');
    EXPECT_EQ(lobby.tables().FltCount(), 2u);
    // "Hide full tables" counts with the use-filter box.
    lobby.checkBox(10820)->setCheckState(true, false);
    lobby.checkBox(10949)->setCheckState(true, false);
    lobby.queueNotification(note(N::ntTablesFilterChanged).get());
    EXPECT_EQ(listedTables(lobby), std::vector<uint32_t>{1});
}

namespace
{

// Draws the same number every time.
class CFixedRandom : public Poker::cdm::IRandomSource
{
public:
    explicit CFixedRandom(int32_t value) : m_value(value) {}
    int32_t next() override { return m_value; }

private:
    int32_t m_value;
};

int timerInterval(CLobby& lobby, int id)
{
    Poker::scl::CTimer* timer = lobby.findTimer(id);
    return timer && timer->qtTimer() && timer->qtTimer()->isActive() ? timer->qtTimer()->interval() : -1;
}

} // namespace

TEST_F(ExtendedLobbyLists, TheDispatchReachesEachHandler)
{
    CLobby& lobby = start();
    // A login kicks the statistics 5 to 10 ms later (the largest draw: 10).
    CFixedRandom top(Poker::cdm::IRandomSource::kMaxValue);
    lobby.setRandomSource(&top);
    m_model.loggedIn = true;
    m_model.player = 7;
    pick(lobby, CLobby::kMyTournamentsTabId);
    const size_t asked = m_model.playerTournamentsRequests.size();
    lobby.queueNotification(note(N::ntAuthorizationStateUpdated).get());
    EXPECT_EQ(timerInterval(lobby, CLobby::kStatsTimer), 10);
    ASSERT_EQ(m_model.playerTournamentsRequests.size(), asked + 1);
    EXPECT_EQ(m_model.playerTournamentsRequests.back(), 7u);
    // The figures re-arm the statistics with their interval.
    lobby.queueNotification(note(N::ntLobbyStateUpdated).get());
    EXPECT_EQ(timerInterval(lobby, CLobby::kStatsTimer), lobby.statsInterval());
    // The player's own tournaments list, another player's not.
    m_model.tournaments.applyListInfo(tournament(3, 'S', "Own"));
    lobby.queueNotification(note(N::ntPlayerTournamentsUpdated, "", 8).get());
    EXPECT_EQ(lobby.tournaments().AllCount(), 0u);
    lobby.queueNotification(note(N::ntPlayerTournamentsUpdated, "", 7).get());
    EXPECT_EQ(lobby.tournaments().AllCount(), 1u);
    // A changed tournament record replaces the listed one.
    Poker::CTournamentInfoEx changed;
    static_cast<Poker::CTournamentInfo&>(changed) = tournament(3, 'S', "Own, renamed");
    m_model.tournaments.setTournamentInfo(changed);
    lobby.queueNotification(note(N::ntTournamentUpdated, "", 3).get());
    EXPECT_EQ(lobby.tournaments().AllAt(0).m_name.toStdString(), "Own, renamed");
}
