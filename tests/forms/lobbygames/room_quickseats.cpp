// The quick seats over a started application manager against the local room. The spin-and-go
// buy-in panel: two games registered at once (the box counts them); the room's refusal shows its
// own words; a started spin seats the player, the manager gets the room's possible pools (384)
// and hands them to the table with the drawn pool, and the slot machine over a table comes to
// rest on that pool. The cash-games area: the simple panel's Play seats the player at a table of
// the room ("cash-main-simple.png"); the full panel lists the room's stakes ("cash-main-full.png").
#include "../../clientcore/appmanagertestsupport.h"
#include "../../clientcore/sessionfakes.h"
#include "../../room/roomtestsupport.h"
#include "../roomappstart.h"
#include "messageboxresponder.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/notify/cnotificationpump.h"
#include "forms/lobbygames/ccashgamesmainpanel.h"
#include "forms/lobbygames/cspinandgopanel.h"
#include "forms/lobbygames/cspinandgoslotmachinepanel.h"
#include "forms/lobbygames/spinandgotablepanels.h"
#include "forms/table/window/ctabledialog.h"
#include "forms/table/window/ctablewindowfactory.h"
#include "forms/tablehost.h"
#include "hostwindow.h"
#include "utils/pokerformatter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

namespace roomspintest
{

using Poker::forms::CSpinAndGoPanel;
using Poker::forms::CSpinAndGoSlotMachinePanel;

// Starts a room and a manager for each test and logs one player in. The session UI's calls end up
// as lines in m_log, which the tests search, while the room's side is read from its conversation
// text.
class RoomQuickSeats : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the start so the manager has its UI from the first call on; TearDown takes it
        // away only after the manager has stopped.
        m_manager.setSessionUi(&m_ui);
        ASSERT_TRUE(roomapptest::startApp(m_room, m_home, m_manager, m_windows, m_mainWindow));
        // Login here also waits for the spin prize table, because the spin-and-go tests count the
        // panel's rows against it.
        ASSERT_TRUE(roomapptest::logIn(m_room, m_manager, "spinner", "pw-Secret-91",
                                       [&] { return !model().miniConfig().spinPrizeTable().empty(); }));
        m_manager.gameOptions()->setFastTournamentRegistration(true);
        m_host = std::make_unique<kavtest::CHostWindow>(0, &model(), m_manager.notificationPump());
    }
    void TearDown() override
    {
        // The panels use the manager's model and pump, so the host goes first, and the deletions
        // Qt has put off are run while the manager still exists.
        m_host.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Poker::cc::CAppManager::setInstance(nullptr);
        m_manager.stopApp();
        m_manager.setSessionUi(nullptr);
    }

    // Polls the condition while running the event loop, up to the room's time limit. The condition
    // is called many times and once more at the end, so it must be repeatable, and a change made
    // in the last pass still counts.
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
    Poker::cdm::CClientDataModel& model() { return *m_manager.dataModel(); }
    bool logged(const std::string& line) const
    {
        // Matches a whole line, not a part of one.
        return std::find(m_log.begin(), m_log.end(), line) != m_log.end();
    }
    std::string log() const
    {
        std::string all;
        for (const std::string& line : m_log)
            all += line + "\n";
        return all;
    }

    nettest::TempDir m_dir;
    // The initializer writes the control file while the fixture is being built, so it exists
    // before the room, declared below, is started with its path.
    std::string m_control = [this]
    {
        const std::string path = m_dir.file("control");
        std::ofstream(path) << "# nothing yet\n";
        return path;
    }();
    roomtest::Room m_room{{"--control", m_control, "--bot-delay-ms", "300"},
                          {{"spinner", "pw-Secret-91", "", ""}}};
    appmanagertest::CManagerHome m_home;
    appmanagertest::CFakeWindows m_windows;
    appmanagertest::CFakeMainWindow m_mainWindow;
    sessiontest::Log m_log;
    // Writes into m_log, which therefore has to be declared before it.
    sessiontest::CFakeSessionUi m_ui{m_log};
    Poker::testsupport::CMessageBoxResponder m_boxes{true};
    Poker::cc::CAppManager m_manager{nullptr};
    std::unique_ptr<kavtest::CHostWindow> m_host;
};

class RoomSpinAndGo : public RoomQuickSeats
{
protected:
    void SetUp() override
    {
        RoomQuickSeats::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so this check keeps the
        // panel from being built over a manager that did not start or log in.
        if (HasFatalFailure())
            return;
        m_panel = dynamic_cast<CSpinAndGoPanel*>(m_host->addPanel(
            [this] { return new CSpinAndGoPanel(&model(), m_manager.notificationPump(), nullptr); }));
        ASSERT_NE(m_panel, nullptr);
        m_host->show();
    }
    // Registers for the games at the panel's first level with its own controls.
    void registerGames(int games)
    {
        Poker::scl::IWindow* edit = Poker::scl::WIN(&m_panel->numberOfGamesEdit());
        // The edit is expected to start at one game, so two games take one click and one game
        // takes none; the text is checked before anything is registered.
        for (int i = 1; i < games; ++i)
            QTest::mouseClick(qobject_cast<QWidget*>(Poker::scl::WIN(&m_panel->incrementButton())->qObject()),
                              Qt::LeftButton);
        ASSERT_EQ(std::string(edit->text().c_str()), std::to_string(games));
        Poker::scl::IWindow* button = Poker::scl::WIN(&m_panel->registerButton());
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(qobject_cast<QWidget*>(button->qObject()), Qt::LeftButton);
    }
    // The pools the room drew, by tournament ("<id>: pool <amount> drawn" in its log).
    std::map<uint32_t, int64_t> drawnPools() const
    {
        std::map<uint32_t, int64_t> drawn;
        // The whole conversation is read again on each call, so this can be polled. A line "12:
        // pool 300 drawn" gives drawn[12] = 300, and a tournament without a draw has no entry.
        const std::string talk = m_room.conversation();
        const std::regex line("([0-9]+): pool ([0-9]+) drawn");
        for (auto it = std::sregex_iterator(talk.begin(), talk.end(), line); it != std::sregex_iterator();
             ++it)
            drawn[static_cast<uint32_t>(std::stoul((*it)[1]))] = std::stoll((*it)[2]);
        return drawn;
    }

    CSpinAndGoPanel* m_panel = nullptr;
};

TEST_F(RoomSpinAndGo, TwoGamesAreRegisteredAndEachTableDrawsTheRoomsPool)
{
    // The panel shows one row for each level of the prize table.
    ASSERT_EQ(m_panel->rows().size(), model().miniConfig().spinPrizeTable().size());
    registerGames(2);
    ASSERT_TRUE(until(
        [&]
        {
            return m_boxes.texts().join("|").contains(
                QString::fromUtf8("You are registered in 2 Spin & Go tournament(s)."));
        }))
        << m_boxes.texts().join("|").toStdString() << "\n"
        << m_room.conversation();

    // Each started spin seats the player: its table opens as a spin start and gets the pools of
    // the room's 384 with the pool the room drew.
    std::map<uint32_t, int64_t> drawn;
    // The map is assigned inside the condition, so after the wait it holds both draws for the
    // comparison below.
    ASSERT_TRUE(until([&] { return (drawn = drawnPools()).size() == 2; })) << m_room.conversation();
    const auto spinPrizes = [&]
    {
        std::vector<std::string> lines;
        for (const std::string& line : m_log)
            if (line.rfind("spinPrizes ", 0) == 0)
                lines.push_back(line);
        return lines;
    };
    ASSERT_TRUE(until([&] { return spinPrizes().size() == 2; })) << log() << m_room.conversation();
    std::vector<int64_t> totals;
    std::vector<int64_t> pools;
    for (const std::string& line : spinPrizes())
    {
        // After the prefix come the window, the drawn total and then the possible pools: "300 200
        // 300 500" after the window would mean a total of 300 and the pools 200, 300 and 500.
        std::istringstream words(line.substr(std::string("spinPrizes ").size()));
        std::string window;
        int64_t total = 0;
        words >> window >> total;
        totals.push_back(total);
        // Cleared for each line, so after the loop the pools are those of the last line; the slot
        // machine below is given them.
        pools.clear();
        for (int64_t pool = 0; words >> pool;)
            pools.push_back(pool);
        // The miniconfig's first level: buy-in 100, the largest pool a thousand times that.
        EXPECT_EQ(pools, (std::vector<int64_t>{200, 300, 500, 1000, 2500, 100000})) << line;
        EXPECT_NE(std::find(pools.begin(), pools.end(), total), pools.end()) << line;
    }
    std::vector<int64_t> roomTotals;
    for (const auto& [id, pool] : drawn)
        roomTotals.push_back(pool);
    // Windows and room may report the two draws in a different order, so both lists are sorted.
    // Equal draws still count twice, since the room's are kept by tournament: 200 and 200 compare
    // as two entries.
    std::sort(totals.begin(), totals.end());
    std::sort(roomTotals.begin(), roomTotals.end());
    EXPECT_EQ(totals, roomTotals);
    size_t spinOpens = 0;
    // Counts the table openings that end in " spin". The length check comes before the substr,
    // which would otherwise get a start position below zero wrapped to a huge one.
    for (const std::string& line : m_log)
        spinOpens +=
            line.rfind("open ", 0) == 0 && line.size() > 5 && line.substr(line.size() - 5) == " spin";
    EXPECT_EQ(spinOpens, 2u) << log();

    // A table window handed the first draw: the reel comes to rest with the room's pool on top.
    const int64_t won = totals.front();
    {
        // This host has its own model, apart from the running manager's, so the tournament and the
        // table are made up here and share the id 77.
        kavtest::CTableHost tables;
        // The factory must know the spin-and-go panels before the window is opened and asked to
        // show one.
        Poker::forms::registerSpinAndGoTablePanels(Poker::forms::tableWindowFactory());
        const Poker::CTableInfoPermanent table = tables.tournamentTable(77, 3);
        Poker::CTournamentInfoEx spin;
        spin.m_id = 77;
        spin.m_name = "Spin & Go";
        spin.m_moneyType = 'R';
        spin.m_prizeDistribution = 'P';
        spin.m_spinTotalPrizeAmount = won;
        // Stored before the window opens, so the model already knows the tournament the table
        // belongs to.
        tables.m_model.m_tournaments.setTournamentInfo(spin);
        Poker::forms::CTableDialog* window = tables.open(table);
        ASSERT_NE(window, nullptr);
        window->showSpinAndGoSlotMachinePanel(won, pools);
        CSpinAndGoSlotMachinePanel* machine = nullptr;
        // The window holds panels of several kinds behind one interface; the cast picks out the
        // slot machine, and the pointer stays null if it was not shown.
        for (Poker::gui::IPokerPanel* panel : window->panels())
            if (auto* found = dynamic_cast<CSpinAndGoSlotMachinePanel*>(panel))
                machine = found;
        ASSERT_NE(machine, nullptr);
        ASSERT_NE(machine->animationGroup(), nullptr);
        // The animation is moved by hand instead of waiting in real time. At time zero the first
        // label's place is noted as its resting place.
        machine->animationGroup()->setCurrentTime(0);
        Poker::scl::IWindow* top = Poker::scl::WIN(machine->prizeStatics().front().get());
        const QPoint rest = qobject_cast<QWidget*>(top->qObject())->pos();
        const lum::base::CStringUtf8 amount = Poker::utils::formatFunds(won, 'R', true, true, false);
        EXPECT_EQ(std::string(top->text().c_str()), std::string(amount.c_str()));
        // A stop halfway makes the reel pass through its motion before the end; then each label
        // must have finished and the first must be back where it started.
        machine->animationGroup()->setCurrentTime(CSpinAndGoSlotMachinePanel::kDurationMs / 2);
        machine->animationGroup()->setCurrentTime(CSpinAndGoSlotMachinePanel::kDurationMs);
        EXPECT_EQ(machine->finishedCount(), machine->prizeStatics().size());
        EXPECT_EQ(qobject_cast<QWidget*>(top->qObject())->pos(), rest);
        for (int i = 0; i < 6; ++i)
            QCoreApplication::processEvents();
        tables.closeAll();
    }
}

TEST_F(RoomSpinAndGo, TheRoomsRefusalShowsItsOwnWords)
{
    // Opening the stream replaces the file's former contents, and the temporary closes at the end
    // of the statement, so the command is on disk before the wait begins.
    std::ofstream(m_control) << "spin-fail\n";
    // Registration waits until the room's conversation mentions the command; otherwise the request
    // could reach the room before it had read the file.
    ASSERT_TRUE(until([&] { return m_room.conversation().find("spin-fail") != std::string::npos; }));
    registerGames(1);
    ASSERT_TRUE(until(
        [&]
        {
            return m_boxes.texts().join("|").contains(
                QString::fromUtf8("Spin & Go registration is closed for now"));
        }))
        << m_boxes.texts().join("|").toStdString();
    // A refusal must leave no trace of success: no pool drawn and no box announcing a
    // registration.
    EXPECT_TRUE(drawnPools().empty());
    EXPECT_FALSE(m_boxes.texts().join("|").contains(QString::fromUtf8("You are registered")));
}

class RoomCashGames : public RoomQuickSeats
{
protected:
    void SetUp() override
    {
        RoomQuickSeats::SetUp();
        if (HasFatalFailure())
            return;
        m_panel = dynamic_cast<Poker::forms::CCashGamesMainPanel*>(m_host->addPanel(
            [this]
            { return new Poker::forms::CCashGamesMainPanel(&model(), m_manager.notificationPump()); }));
        ASSERT_NE(m_panel, nullptr);
        // Game type and money are chosen before the host is shown, so the panel first appears with
        // real-money Hold'em.
        m_panel->setCashGamesType('H');
        m_panel->setMoneyType('R');
        m_host->show();
    }

    Poker::forms::CCashGamesMainPanel* m_panel = nullptr;
};

TEST_F(RoomCashGames, TheSimplePanelsPlaySeatsThePlayer)
{
    Poker::scl::IWindow* play = Poker::scl::WIN(&m_panel->simplePanel().playButton());
    // Play is not enabled at once, and a click on a disabled button would do nothing, so the test
    // waits for it first.
    ASSERT_TRUE(until([&] { return play->isEnabled(); })) << m_room.conversation();
    EXPECT_FALSE(m_host->saveScreenshot("cash-main-simple").isEmpty());
    QTest::mouseClick(qobject_cast<QWidget*>(play->qObject()), Qt::LeftButton);
    // The room seats the player at its first Hold'em table with real money and a free seat, with
    // forty big blinds; the manager asks for that table's window.
    ASSERT_TRUE(until([&] { return logged("show 1/0 main activate"); })) << log() << m_room.conversation();
    // The strategy the panel built is checked as the room received it, not as it was made.
    const std::string talk = m_room.conversation();
    // 72 is the character code of 'H', the game type set in SetUp.
    EXPECT_NE(talk.find("GameTypes=0,72;"), std::string::npos);
    EXPECT_NE(talk.find("BuyInBBMultiplier=40;"), std::string::npos);
    EXPECT_NE(talk.find("SortBy=seated4-bankroll;"), std::string::npos);
    // The button has to become usable again once the player is seated.
    EXPECT_TRUE(until([&] { return play->isEnabled(); }));
}

TEST_F(RoomCashGames, TheFullPanelListsTheRoomsStakes)
{
    // Asks for the Hold'em tables directly, so the model gets the room's stakes without relying on
    // the panel to ask.
    model().requestTablesList('H', true, nullptr);
    // The area starts with the simple panel; this switches to the full one, which the next check
    // expects to be visible.
    m_panel->toggleSettings();
    Poker::forms::CCashGamesFullPanel& full = m_panel->fullPanel();
    ASSERT_FALSE(Poker::scl::WIN(&full)->isHidden());
    // Real-money no-limit Hold'em of the room: 25/50 at six seats and 5/10 heads-up.
    ASSERT_TRUE(until([&] { return full.limitsCombo().count() >= 2; })) << m_room.conversation();
    // The index is set and the selection handler is then called directly, so the panel takes up
    // the first limit even if setting the index does not report a change.
    full.limitsCombo().setCurrentIndex(0);
    full.comboBoxSelectionChanged(&full.limitsCombo(), 0);
    for (int i = 0; i < 6; ++i)
        QCoreApplication::processEvents();
    // A minimum above zero shows that the chosen limit has reached the buy-in fields before the
    // picture is taken.
    EXPECT_GT(full.minBuyIn(), 0);
    EXPECT_FALSE(m_host->saveScreenshot("cash-main-full").isEmpty());
}

} // namespace roomspintest
