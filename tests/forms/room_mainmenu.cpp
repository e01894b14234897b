// The main menu over a started application manager against the local room: an option toggled on
// the settings page without a table is there again after a restart; the account page's password
// and e-mail changes reach the room, which never sees the passwords in its message dumps; the
// bets-and-seats page counts the room's tables, and play money or stake classes chosen on the menu
// re-filter the main lobby's list of the room's cash tables (its stakes tabs follow the menu).
#include "../clientcore/appmanagertestsupport.h"
#include "../clientcore/sessionfakes.h"
#include "../room/roomtestsupport.h"
#include "hostwindow.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/notify/cnotificationpump.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/account/cchangeemaildialog.h"
#include "forms/account/ichangepassworddialog.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "forms/navigation/inavigationcontrollerpanel.h"
#include "forms_mobile/imainmenunavcontrollerpanel.h"
#include "forms_mobile/imainmenupanel.h"
#include "forms_mobile/imainmenuservices.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/cviewstackcontroller.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"
#include "scl/ui/iform.h"
#include "utils/ttfilter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace roommainmenutest
{

using Poker::forms::IMainMenuPanel;
using Poker::scl::WIN;

// The manager's answers, but for the modal dialogs, which the test fills and confirms.
class CFilledDialogs : public Poker::forms::IMainMenuServices
{
public:
    // The wrapped services are held by reference, so they must outlive this object; all answers
    // but runModal's come from them.
    explicit CFilledDialogs(Poker::forms::IMainMenuServices& real) : m_real(real) {}
    Poker::cc::CAppGameOptions* gameOptions() override { return m_real.gameOptions(); }
    bool allowChangeAvatar() override { return m_real.allowChangeAvatar(); }
    bool logout(bool confirm) override { return m_real.logout(confirm); }
    int tableWindowCount() override { return m_real.tableWindowCount(); }
    void requestChangeEMail(const lum::base::CStringUtf8& email, const void* requester) override
    {
        m_real.requestChangeEMail(email, requester);
    }
    void loadBannerPage(Poker::scl::IBanner* banner) override { m_real.loadBannerPage(banner); }
    // Stands in for a modal loop: the dialog is created, filled and confirmed within this call, so
    // nothing blocks the test. The result is 1 when the dialog accepts its fields and agrees to
    // close, else 0. A dialog of another type than the two below is confirmed with its fields as
    // created.
    int runModal(Poker::scl::IForm& dialog, Poker::scl::IForm*) override
    {
        dialog.createDialog(nullptr);
        if (auto* password = dynamic_cast<Poker::forms::IChangePasswordDialog*>(&dialog))
        {
            // This has to be the password that alice has in m_room and that logIn() uses; the test
            // later searches the room's dump for this text and for the new password.
            WIN(password->currentEdit())->setText("pw-Secret-91");
            WIN(password->newEdit())->setText("pw-Fresh-22");
            WIN(password->confirmationEdit())->setText("pw-Fresh-22");
        }
        else if (auto* email = dynamic_cast<Poker::forms::CChangeEmailDialog*>(&dialog))
            WIN(email->emailEdit())->setText("alice@kav.com");
        dialog.setModalResult(1);
        // formMayClose is asked only if updateData has accepted the fields, so a refused field
        // ends the dialog with 0 even though its modal result is already 1.
        return dialog.updateData(true) && dialog.formMayClose() ? 1 : 0;
    }

private:
    Poker::forms::IMainMenuServices& m_real;
};

// One room and one set of folders serve the whole test, while managers come and go: start() brings
// one up, stop() takes it down, and a test that calls both in turn has restarted the client
// against the same room with the same saved files.
class RoomMainMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        roomtest::registerCatalogueOnce();
        m_home.writeMinimalBundle();
        // m_room is built with the fixture, before SetUp runs, so its lobby port is known here.
        // The file has to be written before start(), which brings up the client that connects to
        // that port.
        appmanagertest::writeFile(m_home.bundle() + "Client.ini",
                                  QByteArray("[Connection]\nLobbyAddress=127.0.0.1\nLobbyClientPort=") +
                                      QByteArray::number(m_room.lobbyPort()) + "\n");
        appmanagertest::writeFile(m_home.bundle() + "certs/ca.crt",
                                  QByteArray::fromStdString(m_room.caPem()));
        m_manager = start();
        ASSERT_NE(m_manager, nullptr);
    }
    // The host window goes first, since its panels were given the manager's model and notification
    // pump. The null then drops a pointer to a test's own CFilledDialogs, which lives no longer
    // than that test's body. A host the test has already reset does no harm here.
    void TearDown() override
    {
        m_host.reset();
        Poker::forms::setMainMenuServices(nullptr);
        stop();
    }

    // Gives a running manager whose status has reached "Ready", or null when startApp fails or the
    // status does not come within the limit. Callers must check for null before they use model().
    std::unique_ptr<Poker::cc::CAppManager> start()
    {
        // The fake main window outlives the managers. Without this, the "Ready" left by the first
        // manager would end the wait below at once on a second start.
        m_mainWindow.setStatusText("");
        auto manager = std::make_unique<Poker::cc::CAppManager>(nullptr);
        // The same folder is used at each start; this is what lets a setting saved under one
        // manager be found by the next.
        manager->setInstanceFolder(m_home.instances());
        manager->setWindows(&m_windows);
        manager->setMainDialog(&m_mainWindow);
        manager->setClosePause(0);
        manager->setSkinsLoader({});
        if (!manager->startApp(true, true))
            return nullptr;
        Poker::cc::CAppManager::setInstance(manager.get());
        manager->setSessionUi(&m_sessionUi);
        // The pump is resumed after the instance and the session UI are set, so what it delivers
        // from here on finds both in place.
        manager->notificationPump()->resume();
        if (!until([&] { return m_mainWindow.statusText() == "Ready"; }))
            return nullptr;
        return manager;
    }
    // The early return lets TearDown call this after a start that failed. The session UI and the
    // global instance are detached before the manager is stopped and destroyed, so the global
    // pointer does not outlast it.
    void stop()
    {
        if (!m_manager)
            return;
        m_manager->setSessionUi(nullptr);
        Poker::cc::CAppManager::setInstance(nullptr);
        m_manager->stopApp();
        m_manager.reset();
    }
    // Runs the Qt event loop by hand until the condition holds or the room's time limit has
    // passed. The condition is tested before the first wait, so one that already holds costs no
    // time, and once more after the limit, so a change made by the last events still counts. It is
    // called many times over and must bear that.
    static bool until(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < roomtest::kLimit.count())
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        return done();
    }
    Poker::cdm::CClientDataModel& model() { return *m_manager->dataModel(); }
    // A failed ASSERT leaves this function but not the test that called it, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE.
    void logIn()
    {
        model().login("alice", "pw-Secret-91", lum::base::CStringUtf8(), '_', m_manager->requester());
        ASSERT_TRUE(until([&] { return model().isAuthorized(); })) << m_room.conversation();
    }
    // The menu on the page in a navigation controller of a host window.
    IMainMenuPanel* open(IMainMenuPanel::MenuPage page)
    {
        // Replaces any host opened before, and with it the menu that an earlier open() returned.
        // The new menu is reached through this host, so the pointer must not be used after
        // m_host.reset().
        m_host = std::make_unique<kavtest::CHostWindow>(0, &model(), m_manager->notificationPump());
        Poker::forms::IMainMenuNavControllerPanel* nav = nullptr;
        m_host->addPanel(
            [&]
            {
                // nav is set from inside the callback and read after addPanel returns; a null from
                // create makes open() return null too, which the tests assert on.
                nav = Poker::forms::IMainMenuNavControllerPanel::create(
                    0, &model(), m_manager->notificationPump(), nullptr,
                    new Poker::scl::CViewStackItemInfo("Menu", "Menu", ""), page);
                return nav ? nav->navigation()->navigationPanel() : nullptr;
            });
        return nav ? nav->rootMenu() : nullptr;
    }
    // Rows count from 0. The row is selected first and the click handler is then called directly,
    // so whatever the handler does at once is done when this returns; work it posts needs posted()
    // or until().
    static void click(IMainMenuPanel* menu, int row)
    {
        menu->list()->setSelectedIndex(row);
        menu->listViewCellClicked(menu->list(), row, 0, Poker::scl::CPoint(4, 4));
    }
    // Lets the calls that a click has queued on the menu's dialog run, and gives false if some are
    // still waiting at the time limit.
    static bool posted(IMainMenuPanel* menu)
    {
        auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(menu->menuPanel());
        return until([&] { return !dialog->hasPostedCalls(); });
    }

    // The order of the members matters, as they are destroyed in reverse: the host goes before the
    // manager, the manager before the fake windows and session UI it points to, and the room last.
    // m_sessionUi is built from m_log and so has to follow it.
    roomtest::Room m_room{{}, {{"alice", "pw-Secret-91", "", ""}}};
    appmanagertest::CManagerHome m_home;
    appmanagertest::CFakeWindows m_windows;
    appmanagertest::CFakeMainWindow m_mainWindow;
    sessiontest::Log m_log;
    sessiontest::CFakeSessionUi m_sessionUi{m_log};
    std::unique_ptr<Poker::cc::CAppManager> m_manager;
    std::unique_ptr<kavtest::CHostWindow> m_host;
};

TEST_F(RoomMainMenu, SettingsToggledWithoutATableAreThereAfterARestart)
{
    ASSERT_NE(m_manager->gameOptions(), nullptr);
    // The values found at the start are the yardstick, so the checks hold whatever the defaults
    // are.
    const bool sound = m_manager->gameOptions()->values().sound;
    const bool muck = m_manager->gameOptions()->values().muckLosingHand;
    IMainMenuPanel* menu = open(IMainMenuPanel::mpSettings);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->listViewRowCount(menu->list()), 6);
    // Of the six rows, numbered 0 to 5, row 1 flips the sound and row 4 the mucking of losing
    // hands.
    click(menu, 1);
    click(menu, 4);
    EXPECT_EQ(m_manager->gameOptions()->values().sound, !sound);
    // The menu must be gone before its manager is. The new manager shares no objects with the old
    // one, so the flipped values below can only come from what was saved.
    m_host.reset();
    stop();
    m_manager = start();
    ASSERT_NE(m_manager, nullptr);
    ASSERT_NE(m_manager->gameOptions(), nullptr);
    EXPECT_EQ(m_manager->gameOptions()->values().sound, !sound);
    EXPECT_EQ(m_manager->gameOptions()->values().muckLosingHand, !muck);
}

TEST_F(RoomMainMenu, PasswordAndEmailChangesReachTheRoomWithThePasswordsMasked)
{
    ASSERT_NO_FATAL_FAILURE(logIn());
    // The current services are fetched and wrapped before the wrapper is installed. In the other
    // order it would wrap itself, and a forwarded call would not end.
    CFilledDialogs dialogs(Poker::forms::mainMenuServices());
    Poker::forms::setMainMenuServices(&dialogs);
    IMainMenuPanel* menu = open(IMainMenuPanel::mpAccount);
    ASSERT_NE(menu, nullptr);
    const int rows = menu->listViewRowCount(menu->list());
    ASSERT_GE(rows, 9);
    // Row 2 brings up the password dialog and row 3, further down, the e-mail dialog;
    // CFilledDialogs tells them apart by type.
    click(menu, 2);
    ASSERT_TRUE(posted(menu));
    // Waiting for the message also gives the later search its worth: a dump without the password
    // change would hold no new password either.
    EXPECT_TRUE(until([&] { return m_room.conversation().find("\"ChangePassword\"") != std::string::npos; }))
        << m_room.conversation();
    click(menu, 3);
    ASSERT_TRUE(posted(menu));
    EXPECT_TRUE(until([&] { return model().account().info().eMail == "alice@kav.com"; }))
        << m_room.conversation();
    // Taken after both changes have arrived. The login message is in the dump as well, so the old
    // password is looked for in two places where it was sent.
    const std::string conversation = m_room.conversation();
    EXPECT_EQ(conversation.find("pw-Fresh-22"), std::string::npos);
    EXPECT_EQ(conversation.find("pw-Secret-91"), std::string::npos);
    // The room took the new password: it logs in with it.
    ASSERT_TRUE(m_manager->logout(nullptr, false));
    ASSERT_TRUE(until([&] { return !model().isAuthorized(); }));
    // The dump shows that the change was asked for; this login shows that the room stored it.
    model().login("alice", "pw-Fresh-22", lum::base::CStringUtf8(), '_', m_manager->requester());
    EXPECT_TRUE(until([&] { return model().isAuthorized(); })) << m_room.conversation();
}

TEST_F(RoomMainMenu, TheBetsAndSeatsPageCountsTheRoomsTables)
{
    // filter and gameType refer to settings shared by the whole process, while before and
    // savedGameType are copies. The test changes the shared ones and puts the copies back at its
    // end, so that later tests start from the same state.
    Poker::utils::TTFilterTables& filter = Poker::utils::tablesFilter();
    const Poker::utils::TTFilterTables before = filter;
    int32_t& gameType = Poker::utils::tablesGameType();
    const int32_t savedGameType = gameType;
    gameType = 0;
    filter.reset();
    // Asked again until the room's game server answers, as the lobby's list timer does.
    QElapsedTimer asked;
    ASSERT_TRUE(until(
        [&]
        {
            // The first pass asks at once, because the timer is not yet valid; later passes ask
            // again after more than 500 ms. until() polls every few milliseconds, and without this
            // check each poll would send a request.
            if (!asked.isValid() || asked.elapsed() > 500)
            {
                model().requestTablesList(0, true, m_manager->requester());
                asked.start();
            }
            return !model().tablesStore()->getTables(0).empty();
        }))
        << m_room.conversation();

    // The rows sum up the room's tables of the configured stakes and the filter's money type by seats.
    IMainMenuPanel* menu = open(IMainMenuPanel::mpRingTablesBetsNumPlayers);
    ASSERT_NE(menu, nullptr);
    const std::vector<Poker::CTableInfo> all = model().tablesStore()->getTables(0);
    const std::vector<int64_t> stakes = model().miniConfig().getTableAllowedLowBets();
    // The money type of a room table at a configured stake.
    for (const Poker::CTableInfo& table : all)
        if (std::find(stakes.begin(), stakes.end(), table.m_smallBlind) != stakes.end())
            filter.m_moneyType = table.m_moneyType;
    // The menu was opened before the money type was changed, so it has to build its rows again.
    menu->reinitPanelItemHandlers();
    // Players are summed by small blind and seats: two six-seat tables with a small blind of 5,
    // holding 3 and 2 players, give one entry {5, 6} with 5.
    std::map<std::pair<int64_t, int>, int> expected;
    for (const Poker::CTableInfo& table : all)
        if (table.m_moneyType == filter.m_moneyType &&
            std::find(stakes.begin(), stakes.end(), table.m_smallBlind) != stakes.end())
            expected[{table.m_smallBlind, static_cast<int>(table.m_seats)}] += static_cast<int>(table.m_plrs);
    ASSERT_FALSE(expected.empty()) << "the room has tables at the configured stakes";
    // Going through a map makes the comparison independent of the order of the menu's rows.
    std::map<std::pair<int64_t, int>, int> counted;
    for (const IMainMenuPanel::StakesStatistics& entry : menu->stakesStatistics())
        counted[{entry.stake, entry.seats}] += entry.players;
    EXPECT_EQ(counted, expected);
    // One row for each entry is what allows row 0, clicked next, to be compared with entry 0.
    ASSERT_EQ(static_cast<size_t>(menu->listViewRowCount(menu->list())), menu->stakesStatistics().size());

    // A row picks its stake and seats; the filter is saved for the lobby.
    click(menu, 0);
    EXPECT_EQ(filter.m_baseStake, menu->stakesStatistics()[0].stake);
    EXPECT_EQ(Poker::cc::CAppSettings().getInt64("Filters/Tables/BaseStake", 0), filter.m_baseStake);

    m_host.reset();
    filter = before;
    gameType = savedGameType;
}

// The lobby's own filter panels (the default ones), nothing else.
class CLobbyPanels : public Poker::forms::IMainLobbyFactory
{
public:
    Poker::gui::IPokerPanel* createLanguagePanel(Poker::forms::ILobbyWindow&) override { return nullptr; }
    Poker::gui::IPokerPanel* createCasinoPanel(Poker::forms::ILobbyWindow&) override { return nullptr; }
    // No dialog is run here, so there is no result to hand back.
    std::optional<int> runUnregisterDialog(Poker::forms::ILobbyWindow&, bool) override
    {
        return std::nullopt;
    }
    void openLobbyChat(Poker::forms::ILobbyWindow&) override {}
};

TEST_F(RoomMainMenu, PlayMoneyChosenOnTheMenuRefiltersTheLobbysCashTables)
{
    Poker::utils::TTFilterTables& filter = Poker::utils::tablesFilter();
    const Poker::utils::TTFilterTables before = filter;
    int32_t& gameType = Poker::utils::tablesGameType();
    const int32_t savedGameType = gameType;
    gameType = 0;
    filter.reset();
    // With the money type switched off no table is left out at first, which the equal counts below
    // confirm; the click must then switch it on.
    filter.m_useMoneyType = false;
    CLobbyPanels panels;
    // The lobby's factory is a local of this test, so it is withdrawn at the end, after the lobby
    // has gone and before the local does.
    Poker::forms::setMainLobbyServices(nullptr, &panels);

    auto lobby = std::make_unique<Poker::forms::CMainLobby>(&model(), m_manager->notificationPump());
    lobby->createTopLevelForm(nullptr);
    lobby->showTabIndex(1);
    ASSERT_TRUE(until([&] { return lobby->tables().AllCount() > 0; })) << m_room.conversation();
    ASSERT_EQ(lobby->tables().FltCount(), lobby->tables().AllCount());
    // Play money must be some of the tables but not all. With none or all of them, a filtered list
    // could not be told from an empty or an unfiltered one.
    size_t playMoney = 0;
    for (size_t i = 0; i < lobby->tables().AllCount(); ++i)
        if (lobby->tables().AllAt(i).m_moneyType == 'P')
            ++playMoney;
    ASSERT_GT(playMoney, 0u);
    ASSERT_LT(playMoney, lobby->tables().AllCount()) << "the room deals real and play money";

    IMainMenuPanel* menu = open(IMainMenuPanel::mpRingTablesMT);
    ASSERT_NE(menu, nullptr);
    const std::vector<int32_t> listed = menu->currencies();
    const auto play = std::find(listed.begin(), listed.end(), int32_t('P'));
    ASSERT_NE(play, listed.end());
    // The currencies begin at row 1, after one other row: with 'P' at index 1 of the list, row 2
    // is clicked.
    click(menu, 1 + static_cast<int>(play - listed.begin()));
    EXPECT_TRUE(filter.m_useMoneyType);
    EXPECT_EQ(filter.m_moneyType, 'P');
    // The room sends a long list in parts: the count is taken again from the list as it is then.
    const auto playMoneyNow = [&]
    {
        size_t n = 0;
        for (size_t i = 0; i < lobby->tables().AllCount(); ++i)
            n += lobby->tables().AllAt(i).m_moneyType == 'P' ? 1 : 0;
        return n;
    };
    // Both counts are read anew at each poll, so tables that arrive during the wait are counted on
    // both sides.
    EXPECT_TRUE(until([&] { return lobby->tables().FltCount() == playMoneyNow(); }))
        << lobby->tables().FltCount() << " of " << lobby->tables().AllCount() << ", expected "
        << playMoneyNow();

    m_host.reset();
    lobby.reset();
    Poker::forms::setMainLobbyServices(nullptr, nullptr);
    filter = before;
    gameType = savedGameType;
}

// The lobby's stakes tabs: all, then the classes 1 to 4.
constexpr int kStakesTabs[] = {10958, 10959, 10960, 10961, 10962};

std::string classesText(const std::set<int32_t>& classes)
{
    // A size above 1 means that a class has been written after the brace, so a comma is due: the
    // classes 1 and 3 give "{1,3}", and an empty set gives "{}".
    std::string text = "{";
    for (const int32_t type : classes)
        text += (text.size() > 1 ? "," : "") + std::to_string(type);
    return text + "}";
}

// The id of the pushed stakes tab, 0 when none is.
int pushedStakesTab(Poker::forms::CMainLobby& lobby)
{
    // The buttons are used without a null check; the test that calls this has first asserted that
    // all five exist.
    for (const int id : kStakesTabs)
        if (lobby.button(id)->isPushed())
            return id;
    return 0;
}

TEST_F(RoomMainMenu, StakeClassesChosenOnTheMenuRefilterTheLobbysCashTables)
{
    Poker::utils::TTFilterTables& filter = Poker::utils::tablesFilter();
    const Poker::utils::TTFilterTables before = filter;
    int32_t& gameType = Poker::utils::tablesGameType();
    const int32_t savedGameType = gameType;
    gameType = 0;
    filter.reset();
    filter.m_useMoneyType = false;
    CLobbyPanels panels;
    Poker::forms::setMainLobbyServices(nullptr, &panels);

    auto lobby = std::make_unique<Poker::forms::CMainLobby>(&model(), m_manager->notificationPump());
    lobby->createTopLevelForm(nullptr);
    lobby->showTabIndex(1);
    ASSERT_TRUE(until([&] { return lobby->tables().AllCount() > 0; })) << m_room.conversation();
    ASSERT_EQ(lobby->tables().FltCount(), lobby->tables().AllCount());
    for (const int id : kStakesTabs)
        ASSERT_NE(lobby->button(id), nullptr) << id;
    // The room's tables by stake class; two classes that leave other tables out.
    // The room sends a long list in parts: each count is taken from the list as it is then.
    const auto countPerClass = [&]
    {
        // A class not met before starts at 0. Tables outside the classes 1 to 4 are counted too,
        // and are sorted out where the classes are picked.
        std::map<int32_t, size_t> counts;
        for (size_t i = 0; i < lobby->tables().AllCount(); ++i)
        {
            const Poker::CTableInfo& table = lobby->tables().AllAt(i);
            ++counts[Poker::utils::tableStakesType(table.m_smallBlind, table.m_moneyType)];
        }
        return counts;
    };
    std::map<int32_t, size_t> perClass = countPerClass();
    std::vector<int32_t> classes;
    // Only the classes 1 to 4 have a tab and may index kStakesTabs. A class that holds all the
    // tables is passed over, since filtering by it would change nothing. The map is sorted, so
    // classes[0] and classes[1] are the two lowest that qualify.
    for (const auto& [type, count] : perClass)
        if (type >= 1 && type <= 4 && count < lobby->tables().AllCount())
            classes.push_back(type);
    ASSERT_GE(classes.size(), 2u) << "the room deals tables of several stakes";
    const std::vector<int32_t>& rows = Poker::utils::stakesTypeChoices(false);
    // The menu's rows follow the order of the choices, with no row before them as on the currency
    // page: were the choices 1, 2, 3, 4, class 3 would be row 2. A class that is not among them
    // gives the number of choices, one past the last row.
    const auto rowOf = [&](int32_t type)
    { return static_cast<int>(std::find(rows.begin(), rows.end(), type) - rows.begin()); };

    // One class: the list shows its tables and the lobby's tab of that class is pushed.
    IMainMenuPanel* menu = open(IMainMenuPanel::mpRingTablesStakes);
    ASSERT_NE(menu, nullptr);
    click(menu, rowOf(classes[0]));
    EXPECT_EQ(filter.m_stakeTypes, std::set<int32_t>{classes[0]});
    EXPECT_TRUE(until([&] { return lobby->tables().FltCount() == countPerClass()[classes[0]]; }))
        << lobby->tables().FltCount() << " of " << lobby->tables().AllCount() << ", expected "
        << countPerClass()[classes[0]];
    // The class is the index of its tab, as index 0 is the "all" tab: class 1 is 10959 and class 4
    // is 10962.
    EXPECT_TRUE(lobby->button(kStakesTabs[classes[0]])->isPushed());
    // The setting holds the id of the tab and not the class, so class 2 is saved as 10960.
    EXPECT_EQ(Poker::cc::CAppSettings().getInt("Lobby/Stakes", 0), kStakesTabs[classes[0]]);

    // A second class: no tab shows two, none stays pushed, and the list keeps both.
    click(menu, rowOf(classes[1]));
    EXPECT_EQ(filter.m_stakeTypes, (std::set<int32_t>{classes[0], classes[1]}));
    // A list answer re-filters the lobby before the menu's notice reaches it: the classes stay.
    lobby->refreshList();
    EXPECT_EQ(filter.m_stakeTypes, (std::set<int32_t>{classes[0], classes[1]}));
    // Refreshes perClass on each call, so the sum follows the list as it grows; a class with no
    // table in the list counts as 0.
    const auto both = [&]
    {
        perClass = countPerClass();
        return perClass[classes[0]] + perClass[classes[1]];
    };
    EXPECT_TRUE(until([&] { return lobby->tables().FltCount() == both(); }))
        << lobby->tables().FltCount() << " of " << lobby->tables().AllCount() << ", expected " << both()
        << "; the filter's classes " << classesText(filter.m_stakeTypes) << ", the pushed stakes tab "
        << pushedStakesTab(*lobby);
    // Looked at after the wait, because the lobby hears of the menu's choice later than the click.
    // The classes are then compared once more, to see that releasing the tabs has not emptied the
    // filter.
    for (const int id : kStakesTabs)
        EXPECT_FALSE(lobby->button(id)->isPushed()) << id;
    EXPECT_EQ(filter.m_stakeTypes, (std::set<int32_t>{classes[0], classes[1]}));

    // The lobby's own "all" tab then takes over again: every table, and the filter follows it.
    lobby->buttonClicked(lobby->button(kStakesTabs[0]));
    // The "all" tab is expressed by an empty set of classes, which leaves no table out, and not by
    // a set that names all four.
    EXPECT_TRUE(until([&] { return lobby->tables().FltCount() == lobby->tables().AllCount(); }));
    EXPECT_TRUE(filter.m_stakeTypes.empty());

    // The menu and the lobby go before the factory is withdrawn and the shared filter is put back,
    // so neither is there to react to the change.
    m_host.reset();
    lobby.reset();
    Poker::forms::setMainLobbyServices(nullptr, nullptr);
    filter = before;
    gameType = savedGameType;
}

} // namespace roommainmenutest
