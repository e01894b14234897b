// The tiled lobby over a started application manager against the local room, with the program's
// lobby services: the room's tables and tournaments listed as tiles, its styled ones tinted and
// labelled and the others plain ("tiled-lobby-room.png"), a registered tournament activated, a tapped tile
// subscribing to its table, and the offers button opening only web addresses (the session token to the room's
// hosts).
#include "../clientcore/appmanagertestsupport.h"
#include "../room/roomtestsupport.h"
#include "roomappstart.h"
#include "windowshot.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/notify/cnotificationpump.h"
#include "clientcore/web/cappweburls.h"
#include "config/valueconverters.h"
#include "forms/mainlobby/cmainlobbytiledbase.h"
#include "lum/xml/cxmlparser.h"
#include "main/cmainlobbywindow.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace roomtiledtest
{

using Poker::scl::WIN;

// The program's lobby services alone: the test makes the lobby.
class CProgramServices : public Poker::main::CMainLobbyWindow
{
public:
    explicit CProgramServices(Poker::cc::CAppManager& manager) : CMainLobbyWindow(manager, CServicesOnly()) {}
};

// Pages opened in the browser.
class CBrowser : public Poker::cc::IAppWebPagesUi
{
public:
    void openExternalUrl(const lum::base::CStringUtf8& url) override { urls.push_back(url.c_str()); }
    bool bannerWindowExists(Poker::scl::IBanner*) const override { return false; }
    void navigateBanner(Poker::scl::IBanner*) override {}
    void loadBannerLocalPage(Poker::scl::IBanner*) override {}
    lum::base::CStringUtf8 bannerPageUrl(Poker::scl::IBanner*) const override { return {}; }
    bool hasClosableBanneredForm(Poker::scl::IBanner*) const override { return false; }
    void closeBanneredForm(Poker::scl::IBanner*) override {}
    void closeBanneredFormParent(Poker::scl::IBanner*) override {}
    void openLuckySpin(Poker::scl::IBanner*, bool) override {}
    void runSupportDialog(Poker::scl::IBanner*) override {}
    void quitApplication() override {}
    void openBanneredDialog(Poker::scl::IBanner*, const lum::base::CStringUtf8&,
                            const lum::base::CStringUtf8&, bool) override
    {
    }
    void openTicketsDialog(Poker::scl::IBanner*) override {}
    bool showAlert(Poker::scl::IBanner*, AlertKind, const lum::base::CStringUtf8&,
                   const lum::base::CStringUtf8&) override
    {
        return false;
    }
    void runBannerScript(Poker::scl::IBanner*, const lum::base::CStringUtf8&) override {}
    void showReleaseNotes(const lum::base::CStringUtf8&) override {}

    std::vector<std::string> urls;
};

class CRoomTiledLobby : public Poker::forms::CMainLobbyTiledBase
{
public:
    using CMainLobbyTiledBase::CMainLobbyTiledBase;

    // Presses the game-type tab of the view as the player does; false without such a tab.
    bool pressTab(int32_t kind, int32_t code)
    {
        for (Poker::forms::GameTypeTabButton* tab : gameTypeTabButtons())
            if (tab->listView == Poker::forms::GameTypeListView(kind, code) && WIN(tab->button)->isWindow())
            {
                buttonClicked(tab->button);
                return true;
            }
        return false;
    }
    // Every money type listed.
    void allMoney() { moneyTypeTabClicked(10998); }
    // The line and position of the item at the index, as the list numbers its cells.
    std::pair<int, int> place(Poker::scl::CWidgetTouchedListView& list, int index)
    {
        if (list.horizontal() != 0 && !list.useQuickListView())
            return {0, index};
        const int perLine = listViewColumnCount(&list);
        return {index / perLine, index % perLine};
    }
    Poker::scl::CTouchedListViewCellData cell(Poker::scl::CWidgetTouchedListView& list, int index)
    {
        const auto at = place(list, index);
        Poker::scl::CTouchedListViewCellData data;
        listViewCellData(&list, at.first, at.second, false, data);
        return data;
    }
};

class RoomTiledLobby : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_manager.setWebPagesUi(&m_browser);
        ASSERT_TRUE(roomapptest::startApp(m_room, m_home, m_manager, m_windows, m_mainWindow));
        ASSERT_TRUE(roomapptest::logIn(m_room, m_manager));
        Poker::setDefaultConverters();
        m_services = std::make_unique<CProgramServices>(m_manager);
        m_lobby = std::make_unique<CRoomTiledLobby>(model(), m_manager.notificationPump());
        m_lobby->createTopLevelForm(nullptr);
        ASSERT_TRUE(m_lobby->isWindow());
        WIN(m_lobby.get())->showWindow(true);
        m_lobby->allMoney();
    }
    void TearDown() override
    {
        if (m_lobby && m_lobby->isWindow())
            m_lobby->closeForm(0);
        m_lobby.reset();
        m_services.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Poker::cc::CAppManager::setInstance(nullptr);
        m_manager.stopApp();
    }

    Poker::cdm::CClientDataModel* model() { return m_manager.dataModel(); }
    // Waits until the list shows every record of the store that the filter lets through: at least
    // the count given.
    bool listed(Poker::scl::CWidgetTouchedListView& list, int atLeast)
    {
        return roomapptest::until([&] { return m_lobby->listViewRowCount(&list) >= atLeast; });
    }
    int indexOfTable(uint32_t id)
    {
        for (size_t i = 0; i < m_lobby->tables().FltCount(); ++i)
            if (m_lobby->tables().FltAt(i).m_tableId == id)
                return static_cast<int>(i);
        return -1;
    }

    roomtest::Room m_room{{}, {{"alice", "pw-Secret-91", "", ""}}};
    appmanagertest::CManagerHome m_home;
    appmanagertest::CFakeWindows m_windows;
    appmanagertest::CFakeMainWindow m_mainWindow;
    CBrowser m_browser;
    Poker::cc::CAppManager m_manager{nullptr};
    std::unique_ptr<CProgramServices> m_services;
    std::unique_ptr<CRoomTiledLobby> m_lobby;
};

TEST_F(RoomTiledLobby, HoldemTablesOfTheRoomWithOnlyTheStyledOneTintedAndLabelled)
{
    CRoomTiledLobby& lobby = *m_lobby;
    ASSERT_TRUE(lobby.pressTab(1, 'H'));
    // The room's Hold'em tables, all money types: Alderney (gold, "VIP"), Brecqhou, Caldey, Dursey,
    // Eigg.
    ASSERT_TRUE(listed(lobby.gameTablesList(), 5)) << m_room.conversation();
    Poker::scl::CWidgetTouchedListView& list = lobby.gameTablesList();
    std::set<std::string> names;
    for (int i = 0; i < lobby.listViewRowCount(&list); ++i)
    {
        const Poker::CTableInfo& table = lobby.tables().FltAt(static_cast<size_t>(i));
        EXPECT_EQ(table.m_gameType, 'H');
        const auto cell = lobby.cell(list, i);
        names.insert(cell.leftText.c_str());
        EXPECT_EQ(std::string(cell.leftText.c_str()), std::string(table.m_name.c_str()));
        // The seat picture of the table's size.
        EXPECT_FALSE(cell.leftImage.isEmpty()) << table.m_name.c_str();
        const bool styled = table.m_tableId == 1;
        EXPECT_EQ(!cell.backgroundImage.isEmpty(), styled) << table.m_name.c_str();
        EXPECT_EQ(!cell.rightImage.isEmpty(), styled) << table.m_name.c_str();
    }
    EXPECT_EQ(names, (std::set<std::string>{"Alderney", "Brecqhou", "Caldey", "Dursey", "Eigg"}));
    // One tint of the gold background and one of the label.
    EXPECT_EQ(lobby.tableBackgroundCache().size(), 1u);
    EXPECT_EQ(lobby.tableLabelCache().size(), 1u);
    // The gold tile's background is the skin's cell recoloured: it differs from the plain one.
    const auto gold = lobby.cell(list, indexOfTable(1));
    const QImage tinted = gold.backgroundImage.qPixmap().toImage();
    const QImage plain = list.defaultCellDesc().background.cell(0, 0).qPixmap().toImage();
    EXPECT_NE(tinted, plain);
    // The room's tiles with their stakes and buy-ins; the bots' seats held still for the picture.
    m_manager.notificationPump()->suspend();
    EXPECT_FALSE(formstest::saveWindowShot(lobby.dialogWindow(), "tiled-lobby-room").isEmpty());
    m_manager.notificationPump()->resume();
}

TEST_F(RoomTiledLobby, AnOmahaStyleWithoutLabelTintsOnly)
{
    CRoomTiledLobby& lobby = *m_lobby;
    ASSERT_TRUE(lobby.pressTab(1, 'O'));
    // Fetlar (teal, no label) and Gigha.
    ASSERT_TRUE(listed(lobby.gameTablesList(), 2)) << m_room.conversation();
    Poker::scl::CWidgetTouchedListView& list = lobby.gameTablesList();
    const int fetlar = indexOfTable(6);
    ASSERT_GE(fetlar, 0);
    for (int i = 0; i < lobby.listViewRowCount(&list); ++i)
    {
        const auto cell = lobby.cell(list, i);
        EXPECT_EQ(!cell.backgroundImage.isEmpty(), i == fetlar) << cell.leftText.c_str();
        EXPECT_TRUE(cell.rightImage.isEmpty()) << cell.leftText.c_str();
    }
}

TEST_F(RoomTiledLobby, TheFeaturedTournamentIsTintedLabelledAndActivatedForItsEntrant)
{
    CRoomTiledLobby& lobby = *m_lobby;
    ASSERT_TRUE(lobby.pressTab(5, 0));
    // Scheduled tournaments: the Sunday Starter ("FEATURED", alice enters it), Midweek Omaha, the
    // play-chip freeroll.
    ASSERT_TRUE(listed(lobby.tournamentsList(), 3)) << m_room.conversation();
    model()->requestRegisterInTournament(101, 0, lum::base::CStringUtf8(), 0, m_manager.requester());
    Poker::scl::CWidgetTouchedListView& list = lobby.tournamentsList();
    // The player's entries asked for, as the lobby's my-tournaments view does: the list's record of
    // the Sunday Starter follows.
    model()->requestPlayerTournaments(model()->playerId(), m_manager.requester());
    const auto registered = [&]
    {
        for (size_t i = 0; i < lobby.tournaments().FltCount(); ++i)
            if (lobby.tournaments().FltAt(i).m_id == 101)
                return lobby.tournaments().FltAt(i).m_playerRegistered;
        return false;
    };
    ASSERT_TRUE(roomapptest::until(registered)) << m_room.conversation();
    const Poker::scl::CImageMatrix& background = list.defaultCellDesc().background;
    ASSERT_EQ(background.cols(), 2);
    bool sawFeatured = false;
    for (int i = 0; i < lobby.listViewRowCount(&list); ++i)
    {
        const Poker::CTournamentInfo& t = lobby.tournaments().FltAt(static_cast<size_t>(i));
        const auto cell = lobby.cell(list, i);
        EXPECT_EQ(std::string(cell.leftText.c_str()), std::string(t.m_name.c_str()));
        EXPECT_FALSE(cell.leftImage.isEmpty());
        EXPECT_FALSE(cell.rightText.empty());
        if (t.m_id == 101)
        {
            sawFeatured = true;
            EXPECT_TRUE(t.m_playerRegistered);
            EXPECT_FALSE(cell.rightImage.isEmpty());
            // The activated column's background, tinted.
            ASSERT_FALSE(cell.backgroundImage.isEmpty());
            EXPECT_NE(cell.backgroundImage.qPixmap().toImage(), background.cell(1, 0).qPixmap().toImage());
            EXPECT_EQ(
                lobby.tournamentBackgroundCache().count(
                    lum::base::CStringUtf8("1_0_") +
                    Poker::scl::CColor::toHexString(Poker::scl::CColor::fromHexString("#FFC8363D"), true)),
                1u);
        }
        else
        {
            EXPECT_TRUE(cell.rightImage.isEmpty()) << t.m_name.c_str();
            EXPECT_TRUE(!t.m_playerRegistered && cell.backgroundImage.isEmpty()) << t.m_name.c_str();
        }
    }
    EXPECT_TRUE(sawFeatured);
}

TEST_F(RoomTiledLobby, ATappedTileSubscribesToItsTable)
{
    CRoomTiledLobby& lobby = *m_lobby;
    ASSERT_TRUE(lobby.pressTab(1, 'H'));
    ASSERT_TRUE(listed(lobby.gameTablesList(), 5)) << m_room.conversation();
    const int eigg = indexOfTable(5);
    ASSERT_GE(eigg, 0);
    const auto at = lobby.place(lobby.gameTablesList(), eigg);
    lobby.listViewCellClicked(&lobby.gameTablesList(), at.first, at.second, Poker::scl::CPoint(4, 4));
    // Nothing before the tap has been handled; then the program opens the table: the room's game
    // server hears its selection.
    EXPECT_EQ(m_room.conversation().find("\"SelectTable\""), std::string::npos);
    ASSERT_TRUE(roomapptest::until(
        [&] { return m_room.conversation().find("SelectTable[id=") != std::string::npos; }))
        << m_room.conversation();
    const std::string log = m_room.conversation();
    const size_t selected = log.find("SelectTable[id=");
    ASSERT_NE(selected, std::string::npos);
    EXPECT_EQ(log.find("tableId=[j] 5\\n", selected), log.find("tableId=", selected))
        << log.substr(selected, 200);
}

// The player presses Eigg's tile; the tiles re-sort before the release (Eigg moves to the end and
// another table now stands where he pressed): the tap opens Eigg, the table pressed.
TEST_F(RoomTiledLobby, ATapOpensTheTablePressedWhenTheTilesReSortBeforeTheRelease)
{
    CRoomTiledLobby& lobby = *m_lobby;
    ASSERT_TRUE(lobby.pressTab(1, 'H'));
    ASSERT_TRUE(listed(lobby.gameTablesList(), 5)) << m_room.conversation();
    const int eigg = indexOfTable(5);
    ASSERT_GE(eigg, 0);
    const auto at = lobby.place(lobby.gameTablesList(), eigg);
    lobby.listViewCellPressed(&lobby.gameTablesList(), at.first, at.second);
    std::vector<uint32_t> order = lobby.tables().FltIds();
    order.erase(std::find(order.begin(), order.end(), 5u));
    order.push_back(5);
    lobby.tables().HoldOrder(order);
    const uint32_t nowThere = lobby.tables().FltAt(size_t(eigg)).m_tableId;
    ASSERT_NE(nowThere, 5u);
    lobby.listViewCellClicked(&lobby.gameTablesList(), at.first, at.second, Poker::scl::CPoint(4, 4));
    ASSERT_TRUE(roomapptest::until(
        [&] { return m_room.conversation().find("SelectTable[id=") != std::string::npos; }))
        << m_room.conversation();
    const std::string log = m_room.conversation();
    const size_t selected = log.find("SelectTable[id=");
    EXPECT_EQ(log.find("tableId=[j] 5\\n", selected), log.find("tableId=", selected))
        << log.substr(selected, 200);
}

TEST_F(RoomTiledLobby, OffersOpenOnlyWebAddressesAndTheTokenOnlyOnTheRoomsHosts)
{
    CRoomTiledLobby& lobby = *m_lobby;
    lobby.updatePlayerInfo();
    ASSERT_TRUE(WIN(&lobby.offersButton())->isWindow());
    ASSERT_FALSE(lobby.offersButton().isHidden());
    const std::string config =
        roomtest::readFile(roomtest::sourceFile("localroom/data/configureclient/miniconfig.xml"));
    const std::string roomValue = "value=\"promotions/offers\" endpoint=\"web\"";
    ASSERT_NE(config.find(roomValue), std::string::npos);
    const struct
    {
        const char* value;
        bool opened;
        bool token;
    } cases[] = {{nullptr, true, true},
                 {"value=\"https://offers.example.org/week\"", true, false},
                 {"value=\"javascript:alert(document.cookie)\"", false, false},
                 {"value=\"file:///etc/passwd\"", false, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value ? c.value : "the room's own");
        if (c.value)
        {
            std::string edited = config;
            edited.replace(edited.find(roomValue), roomValue.size(), c.value);
            TiXmlDocument document;
            lum::base::xml::CXmlParser::parse(document, edited.c_str());
            model()->miniConfig().load(lum::base::xml::CXmlElem::root(document));
        }
        m_browser.urls.clear();
        lobby.buttonClicked(&lobby.offersButton());
        ASSERT_EQ(m_browser.urls.size(), c.opened ? 1u : 0u);
        if (!c.opened)
            continue;
        const std::string& url = m_browser.urls.front();
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
        EXPECT_EQ(url.find("auth=") != std::string::npos, c.token) << url;
    }
}

} // namespace roomtiledtest
