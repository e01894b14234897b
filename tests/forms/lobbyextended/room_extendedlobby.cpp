// The extended lobby over a started application manager against the local room: Hold'em lists the
// room's cash tables and a selection fills the players grid ("extended-lobby-tables.png", with an
// open table highlighted and the connection panes); Tournaments lists the room's tournaments and a
// selection fills the details box ("extended-lobby-tournaments-icons.png"); the statistics labels
// show the room's figures.
#include "../../clientcore/appmanagertestsupport.h"
#include "../../room/roomtestsupport.h"
#include "../extendedlobbyfixture.h"
#include "../roomappstart.h"
#include "../windowshot.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/notify/cnotificationpump.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>

namespace roomextendedtest
{

using Poker::forms::CMainLobbyExtended;
using Poker::scl::WIN;

class RoomExtendedLobby : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(roomapptest::startApp(m_room, m_home, m_manager, m_windows, m_mainWindow));
        ASSERT_TRUE(roomapptest::logIn(m_room, m_manager));
        Poker::setDefaultConverters();
        if (Poker::cc::CCountriesList* countries = m_manager.getCountriesList())
            m_lobbyManager.countryList = *countries;
        m_factory.session = model();
        m_factory.pump = m_manager.notificationPump();
        Poker::forms::setMainLobbyServices(&m_lobbyManager, &m_factory);
        Poker::forms::setMainLobbyQuit([] {});
        m_lobby = std::make_unique<CMainLobbyExtended>(model(), m_manager.notificationPump());
        m_lobby->createTopLevelForm(nullptr);
        WIN(m_lobby.get())->showWindow(true);
    }
    void TearDown() override
    {
        m_lobby.reset();
        Poker::forms::setMainLobbyServices(nullptr, nullptr);
        Poker::forms::setMainLobbyQuit(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Poker::cc::CAppManager::setInstance(nullptr);
        m_manager.stopApp();
    }

    Poker::cdm::CClientDataModel* model() { return m_manager.dataModel(); }
    const void* requester() const { return static_cast<const Poker::gui::IPokerDialog*>(m_lobby.get()); }
    void pick(int id)
    {
        m_lobby->selectGameType(id);
        m_lobby->onGameTypeChanged();
    }
    std::string label(const char* path)
    {
        Poker::scl::IStatic* s = m_lobby->staticAt(path);
        return s ? WIN(s)->text().toStdString() : std::string();
    }

    roomtest::Room m_room{{}, {{"alice", "pw-Secret-91", "", ""}}};
    appmanagertest::CManagerHome m_home;
    appmanagertest::CFakeWindows m_windows;
    appmanagertest::CFakeMainWindow m_mainWindow;
    Poker::testsupport::CMessageBoxResponder m_boxes{true};
    Poker::cc::CAppManager m_manager{nullptr};
    lobbytest::CManager m_lobbyManager;
    lobbytest::CExtendedFactory m_factory;
    std::unique_ptr<CMainLobbyExtended> m_lobby;
};

TEST_F(RoomExtendedLobby, HoldemListsTheRoomsTablesAndASelectionItsPlayers)
{
    // Real money: the room's four Hold'em tables, one of them full.
    m_lobby.reset();
    m_lobbyManager.moneyType = 'R';
    m_lobby = std::make_unique<CMainLobbyExtended>(model(), m_manager.notificationPump());
    m_lobby->createTopLevelForm(nullptr);
    WIN(m_lobby.get())->showWindow(true);
    CMainLobbyExtended& lobby = *m_lobby;
    pick(CMainLobbyExtended::kHoldemTabId);
    lobby.requestList(false);
    ASSERT_TRUE(roomapptest::until([&] { return lobby.tables().FltCount() > 0; })) << m_room.conversation();
    // Every listed table is one of the room's Hold'em tables, none fast-fold; the filter drops nothing
    // of the play money the room deals.
    const std::vector<Poker::CTableInfo> stored = model()->tablesStore()->getTables('H');
    size_t expected = 0;
    for (const Poker::CTableInfo& t : stored)
        if ((t.m_flags & 0x100) == 0 && t.m_moneyType == 'R')
            ++expected;
    EXPECT_EQ(lobby.tables().FltCount(), expected);
    for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
        EXPECT_EQ(lobby.tables().FltAt(i).m_gameType, 'H');
    ASSERT_GE(lobby.tables().FltCount(), 2u);
    // The room's figures.
    m_lobby->lobbyModel()->requestLobbyState(requester());
    ASSERT_TRUE(roomapptest::until(
        [&] { return label("/lbltables").find_first_of("0123456789") != std::string::npos; }));
    const Poker::cdm::CLobbyStateInfo figures = model()->credentials().lobbyState();
    EXPECT_NE(label("/lbltables").find(std::to_string(figures.tablesEffective)), std::string::npos);
    EXPECT_NE(label("/lblonline").find(std::to_string(figures.sessionsEffective)), std::string::npos);
    // The full table selected; its state asked as the details timer does, until the room's seated
    // players fill the players grid.
    Poker::scl::CGrid& grid = *lobby.currentGrid();
    uint32_t tableId = lobby.tables().FltAt(0).m_tableId;
    for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
        if (lobby.tables().FltAt(i).m_plrs >= lobby.tables().FltAt(i).m_seats)
            tableId = lobby.tables().FltAt(i).m_tableId;
    const int selectedRow = lobby.tables().GetIdxById(tableId);
    grid.selectRow(selectedRow);
    lobby.gridSelChanged(&grid, selectedRow, -1);
    model()->requestTableState(tableId, requester());
    ASSERT_TRUE(roomapptest::until(
        [&]
        {
            for (const auto& p : lobby.tablePlayers())
                if (p.rowKind == 0)
                    return lobby.selectedId() == static_cast<int>(tableId);
            return false;
        }))
        << m_room.conversation();
    // The bots' hands and the room's list hold still for the picture.
    m_manager.notificationPump()->suspend();
    // The room gives a waiting player a bot's seat as soon as the bot's hand ends (or at once when a
    // seat is free), so its lists hold no waiting player for long: the player's entry stands as the
    // model keeps it after an accepted join, and the players list is rebuilt from the store.
    const uint32_t self = model()->playerId();
    model()->tablesStore()->addToWaitList(tableId, self, "alice", "alice", "Local");
    lobby.rebuildTablePlayers();
    EXPECT_FALSE(label("/lbltablename").empty());
    EXPECT_EQ(grid.selectedRow(), lobby.tables().GetIdxById(tableId));
    // Seated players first, then the separator, the title and the waiting list with the player.
    std::vector<int> kinds;
    bool listedSelf = false;
    for (const auto& p : lobby.tablePlayers())
    {
        kinds.push_back(std::min(p.rowKind, 3));
        listedSelf = listedSelf || (p.rowKind >= 3 && p.m_playerId == self);
    }
    EXPECT_TRUE(std::is_sorted(kinds.begin(), kinds.end()));
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), 0), kinds.end());
    EXPECT_TRUE(listedSelf);
    EXPECT_EQ(lobby.tablePlayers().size(), model()->tablesStore()->getSeatedPlayers(tableId).size() +
                                               model()->tablesStore()->getWaitList(tableId).size() + 2);
    // Another table's window is open: its row is highlighted.
    const size_t row = static_cast<size_t>(lobby.tables().GetIdxById(tableId));
    m_lobbyManager.openWindows.insert({lobby.tables().FltAt(row == 0 ? 1 : 0).m_tableId, 0u});
    lobby.updateConnectionState();
    grid.applySortIndicator();
    // The players grid scrolled to the waiting list.
    Poker::scl::CGrid& players = lobby.grid(CMainLobbyExtended::gridTableInfo);
    // The view lays its new rows out before it scrolls to the last one.
    QCoreApplication::processEvents();
    players.scrollToRow(static_cast<int>(lobby.tablePlayers().size()) - 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(formstest::saveWindowShot(WIN(&lobby), "extended-lobby-tables").isEmpty());
    m_manager.notificationPump()->resume();
}

TEST_F(RoomExtendedLobby, TournamentsListTheRoomsTournamentsAndASelectionFillsTheBox)
{
    CMainLobbyExtended& lobby = *m_lobby;
    pick(CMainLobbyExtended::kTournamentsTabId);
    ASSERT_TRUE(roomapptest::until([&] { return lobby.tournaments().FltCount() > 0; }))
        << m_room.conversation();
    for (size_t i = 0; i < lobby.tournaments().FltCount(); ++i)
        EXPECT_NE(lobby.tournaments().FltAt(i).m_prizeDistribution, 'P');
    Poker::scl::CGrid& grid = *lobby.currentGrid();
    grid.selectRow(0);
    lobby.gridSelChanged(&grid, 0, -1);
    const uint32_t id = lobby.tournaments().FltAt(0).m_id;
    EXPECT_EQ(lobby.selectedId(), static_cast<int>(id));
    // The details as the selection timer asks for them.
    m_manager.requestLobbyTournamentInfo(id, requester());
    m_manager.requestTournamentPrizeDistribution(id, requester());
    ASSERT_TRUE(roomapptest::until([&] { return !label("/st_prize_pool").empty(); }))
        << m_room.conversation();
    EXPECT_FALSE(label("/st_players_registered").empty());
    EXPECT_FALSE(label("/st_game_type").empty());
    // The room marks none of its tournaments: one mark put on the last row shows its font and colour.
    auto& last = lobby.tournaments().AllAt(lobby.tournaments().m_vOrder.back());
    last.m_colorMark = "3#E0B040";
    grid.applySortIndicator();
    EXPECT_FALSE(formstest::saveWindowShot(WIN(&lobby), "extended-lobby-tournaments-icons").isEmpty());
}

} // namespace roomextendedtest
