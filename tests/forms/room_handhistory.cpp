// The hand history viewer over a started application manager against the local room, in real
// windows: the player plays cash hands and a heads-up sit-and-go to its end through scripted
// connections; the viewer's cash list shows the cash hands with their pots, card pictures and
// replay buttons ("hh-viewer-room-cash.png", filter unfolded), the sit-and-go's row only its
// own hands ("hh-viewer-room-sng.png"); View opens the report window with the room's page, Save
// As writes it ("hand-report-room.png"); the hand-number dialog opens the same report.
#include "../clientcore/appmanagertestsupport.h"
#include "../clientcore/sessionfakes.h"
#include "../room/roomtestsupport.h"
#include "roomappstart.h"
#include "windowshot.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/clocalizedstringbundle.h"
#include "forms/handhistory/chandhistorydialog.h"
#include "forms/handhistory/chandhistoryfiltercombinedpanel.h"
#include "forms/handhistory/chandnumberdialog.h"
#include "forms/handhistory/creportskinnabledialog.h"
#include "gamestate/cclientgamestate.h"
#include "records/game/chandhistoryrec.h"
#include "records/table/ctableevent.h"
#include "records/table/ctableinfo.h"
#include "scl/private/web/sclweb.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"
#include "utils/lobbydatasources.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace roomhandhistorytest
{

using Poker::forms::CHandHistoryDialog;
using Poker::forms::CReportSkinnableDialog;
using Poker::scl::WIN;

const roomtest::AccountSpec kPlayer{"player", "pa55word", "", ""};
constexpr uint32_t kCashTable = 1;
constexpr uint32_t kSitAndGo = 201;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem One" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="3"/>
  <tournament id="201" name="Heads Up Turbo" type="G" game="H" pot="U" money="R" buyin="200" fee="20"
              maxPlayers="2" tableSize="2"/>
</room>
)";

bool dealtToMe(const Poker::CClientGameState& s)
{
    return s.m_clientIdx < s.m_seats.size() && s.m_seats[s.m_clientIdx].isDealt();
}

// Answers the player's turn of the state: all in when he may (to end a tournament soon), else
// the blinds, check or call.
void act(roomtest::Client& game, uint32_t tableId, const Poker::CClientGameState& s, bool allIn)
{
    if (s.m_clientIdx >= s.m_seats.size() || s.m_activeIdx != s.m_clientIdx || s.m_availableActions.empty())
        return;
    const auto& can = s.m_availableActions;
    int action = can.count(6) ? 6 : can.count(7) ? 7 : can.count(2) ? 2 : 3;
    if (allIn && can.count(28) && !can.count(6) && !can.count(7))
        action = 28;
    auto play = game.make("PlayEx");
    play->set<unsigned int>("tableId", tableId);
    play->set<int>("action", action);
    play->set<long long>("funds", 0);
    game.send(play);
}

// Sits at the cash table, plays until the hands dealt to him have ended, and leaves: their ids.
std::set<uint32_t> playCashHands(roomtest::Room& room, size_t count)
{
    std::set<uint32_t> played;
    auto game = roomtest::loggedInClient(room, room.gamePort(), false, kPlayer);
    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", kCashTable);
    if (!game->waitForReply(game->send(select)))
        return {};
    auto sit = game->make("SitDown");
    sit->set<unsigned int>("tableId", kCashTable);
    sit->set<int>("seatIdx", -1);
    sit->set<long long>("cash", 1000);
    const roomtest::Message sat = game->waitForReply(game->send(sit));
    if (!sat || sat->get<int>("resultCode") != 0)
        return {};
    while (played.size() < count)
    {
        roomtest::Message m =
            game->waitFor([](const Poker::CMessage& x) { return x.type().name() == "GameState"; });
        if (!m)
            return {};
        const auto& s = m->get<Poker::CClientGameState>("gameState");
        if (s.m_tableState == 3 && dealtToMe(s))
            played.insert(s.m_gameId);
        else
            act(*game, kCashTable, s, false);
    }
    auto leave = game->make("LeaveTable");
    leave->set<unsigned int>("tableId", kCashTable);
    game->waitForReply(game->send(leave));
    return played;
}

// Registers for the sit-and-go and plays it (all in whenever he may) until it has finished: the
// ids of the hands dealt to him there.
std::set<uint32_t> playSitAndGo(roomtest::Room& room)
{
    std::set<uint32_t> played;
    auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, kPlayer);
    auto game = roomtest::loggedInClient(room, room.gamePort(), false, kPlayer);
    auto reg = lobby->make("RegisterInTournament");
    reg->set<unsigned int>("tournamentId", kSitAndGo);
    const roomtest::Message registered = lobby->waitForReply(lobby->send(reg));
    if (!registered || registered->get<int>("resultCode") != 0)
        return {};
    const roomtest::Message seated = game->waitForType("TournamentSeatedDown");
    if (!seated)
        return {};
    const uint32_t tableId = seated->get<Poker::CTableInfo>("info").m_tableId;
    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", tableId);
    game->send(select);
    bool finished = false, closed = false;
    while (!finished || !closed)
    {
        roomtest::Message m = game->waitFor([](const Poker::CMessage&) { return true; });
        if (!m)
            return {};
        const std::string type = m->type().name().c_str();
        if (type == "TournamentStateChanged")
            finished = finished || m->get<int>("state") == 'D';
        else if (type == "TableEvent")
            closed = closed || m->get<Poker::CTableEvent>("event").m_eventType == 1;
        else if (type == "GameState")
        {
            const auto& s = m->get<Poker::CClientGameState>("gameState");
            if (s.m_tableState == 3 && dealtToMe(s))
                played.insert(s.m_gameId);
            else
                act(*game, tableId, s, true);
        }
    }
    return played;
}

// Waits until the room's history of the player lists every hand: the table of each hand listed.
std::map<uint32_t, uint32_t> listedByTheRoom(roomtest::Room& room, const std::set<uint32_t>& hands)
{
    auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, kPlayer);
    for (int attempt = 0; attempt < 50; ++attempt)
    {
        auto history = lobby->make("GetHandsHistory");
        history->set<unsigned int>("tableId", 0);
        const roomtest::Message answer = lobby->waitForReply(lobby->send(history));
        if (!answer)
            return {};
        std::map<uint32_t, uint32_t> listed;
        const auto& recs = answer->elements<Poker::CHandHistoryRec>("recs");
        for (std::size_t i = 0; i < recs.count(); ++i)
            listed[recs.at(i).m_gameId] = recs.at(i).m_tableId;
        if (std::all_of(hands.begin(), hands.end(), [&](uint32_t id) { return listed.count(id) != 0; }))
            return listed;
        QTest::qWait(100);
    }
    return {};
}

// The desktop's answer to a report: the report window.
class CReportSessionUi : public sessiontest::CFakeSessionUi
{
public:
    using sessiontest::CFakeSessionUi::CFakeSessionUi;
    void showGameReport(const Poker::CMessage& report) override
    {
        Poker::cc::CAppManager* manager = Poker::cc::CAppManager::instance();
        reports.push_back(
            CReportSkinnableDialog::show(manager->dataModel(), manager->notificationPump(), report));
    }
    std::vector<CReportSkinnableDialog*> reports;
};

std::vector<uint32_t> ids(const std::vector<Poker::CHandHistoryRec>& rows)
{
    std::vector<uint32_t> out;
    for (const auto& r : rows)
        out.push_back(r.m_gameId);
    std::sort(out.begin(), out.end());
    return out;
}

// A click on the button as the player makes it.
void press(Poker::scl::IButton* button)
{
    auto* widget = qobject_cast<QAbstractButton*>(WIN(button)->qObject());
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isEnabled());
    widget->click();
}

class RoomHandHistory : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { Poker::scl::web::installWebEngineBanners(); }
    RoomHandHistory()
        : m_room(
              [this]
              {
                  const std::string file = m_dir.file("room.xml");
                  std::ofstream(file) << kRoomXml;
                  return std::vector<std::string>{"--room",
                                                  file,
                                                  "--seed",
                                                  "5",
                                                  "--bot-delay-ms",
                                                  "0",
                                                  "--hand-pause-ms",
                                                  "0",
                                                  "--hands-per-level",
                                                  "1",
                                                  "--move-seconds",
                                                  "600"};
              }(),
              {kPlayer})
    {
    }
    void TearDown() override
    {
        Poker::forms::CReportSkinnableDialog::setSaveFileChooser({});
        Poker::utils::setLobbyDataSources(nullptr);
        m_manager.setSessionUi(nullptr);
        Poker::cc::CAppManager::setInstance(nullptr);
        m_manager.stopApp();
    }

    nettest::TempDir m_dir;
    roomtest::Room m_room;
    appmanagertest::CManagerHome m_home;
    appmanagertest::CFakeWindows m_windows;
    appmanagertest::CFakeMainWindow m_mainWindow;
    sessiontest::Log m_log;
    CReportSessionUi m_sessionUi{m_log};
    Poker::cc::CAppManager m_manager{nullptr};
};

TEST_F(RoomHandHistory, CashHandsAndTheSitAndGoEachOnTheirListAndReportsOpenFromBoth)
{
    const std::set<uint32_t> cash = playCashHands(m_room, 2);
    ASSERT_EQ(cash.size(), 2u) << m_room.output();
    const std::set<uint32_t> tournament = playSitAndGo(m_room);
    ASSERT_FALSE(tournament.empty()) << m_room.output();
    std::set<uint32_t> all = cash;
    all.insert(tournament.begin(), tournament.end());
    const std::map<uint32_t, uint32_t> listed = listedByTheRoom(m_room, all);
    ASSERT_FALSE(listed.empty());
    // Every hand the room lists at the cash table (the one he left in counts too) is a cash hand.
    std::vector<uint32_t> cashHands, tournamentHands;
    for (const auto& [gameId, tableId] : listed)
        (tableId == kCashTable ? cashHands : tournamentHands).push_back(gameId);
    ASSERT_TRUE(std::includes(cashHands.begin(), cashHands.end(), cash.begin(), cash.end()));
    ASSERT_EQ(tournamentHands, std::vector<uint32_t>(tournament.begin(), tournament.end()));

    m_manager.setSessionUi(&m_sessionUi);
    ASSERT_TRUE(roomapptest::startApp(m_room, m_home, m_manager, m_windows, m_mainWindow));
    ASSERT_TRUE(roomapptest::logIn(m_room, m_manager, kPlayer.login.c_str(), kPlayer.password.c_str()));
    // The manager's minimal bundle replaced the program's texts: the content's come back.
    Poker::CLocalizedStringBundle::instance().load(lum::base::CStringUtf8(KAV_CONTENT_DIR "/strings.txt"));
    Poker::cdm::CClientDataModel& model = *m_manager.dataModel();
    Poker::utils::CDataModelLobbySources sources(model);
    Poker::utils::setLobbyDataSources(&sources);

    CHandHistoryDialog* viewer = CHandHistoryDialog::instance(&model, m_manager.notificationPump());
    ASSERT_NE(viewer, nullptr);
    auto* filter = Poker::forms::handHistoryFilterPanel(viewer->filterPanel());
    ASSERT_NE(filter, nullptr);
    if (filter->isCollapsed())
        press(filter->expandButton());
    // The viewer asks for its lists as it opens (its Show button waits for that answer).
    // The cash list: the cash hands only, each with its pot, card pictures and replay button.
    ASSERT_TRUE(roomapptest::until(
        [&] {
            return !viewer->allTournamentRows().empty() &&
                   viewer->cashTablesRows().size() == cashHands.size();
        }))
        << viewer->cashTablesRows().size() << "\n"
        << m_room.conversation();
    EXPECT_EQ(ids(viewer->cashTablesRows()), cashHands);
    Poker::scl::CGrid* grid = viewer->cashGrid();
    // The replay buttons come as the shown grid draws its rows.
    WIN(viewer)->showWindow(true);
    EXPECT_TRUE(roomapptest::until([&] { return viewer->cashTablesPanels().size() == cashHands.size(); }));
    for (int row = 0; row < int(cashHands.size()); ++row)
    {
        EXPECT_GT(viewer->cashTablesRows()[size_t(row)].m_gamePot, 0) << row;
        EXPECT_FALSE(viewer->gridRowColData(grid, row, "pot").empty()) << row;
        EXPECT_FALSE(viewer->handCardsImage(grid, row).isNull()) << row;
    }
    EXPECT_FALSE(formstest::saveWindowShot(WIN(viewer), "hh-viewer-room-cash").isEmpty());

    // The sit-and-go's row: its own hands only.
    press(viewer->tabButton(CHandHistoryDialog::kSngTabId));
    ASSERT_EQ(viewer->sngRows().size(), 1u);
    EXPECT_EQ(viewer->sngRows()[0].m_tournamentId, kSitAndGo);
    // Heads up: 1st with the whole pool or 2nd with nothing (the room sends places from 0).
    const lum::base::CStringUtf8 place = viewer->gridRowColData(viewer->sngGrid(), 0, "place");
    EXPECT_TRUE(place == lum::base::CStringUtf8("1") || place == lum::base::CStringUtf8("2"))
        << place.c_str();
    EXPECT_EQ(viewer->sngRows()[0].m_mainPrizeAmount > 0, place == lum::base::CStringUtf8("1"))
        << place.c_str();
    ASSERT_TRUE(roomapptest::until([&] { return !viewer->tournamentTableRows().empty(); }))
        << m_room.conversation();
    EXPECT_EQ(ids(viewer->tournamentTableRows()), tournamentHands);
    EXPECT_FALSE(formstest::saveWindowShot(WIN(viewer), "hh-viewer-room-sng").isEmpty());

    // View on a cash hand: the room's page in the report window.
    press(viewer->tabButton(CHandHistoryDialog::kCashTabId));
    grid->selectRow(0);
    viewer->gridSelChanged(grid, 0, -1);
    const uint32_t viewed = viewer->cashTablesRows()[0].m_gameId;
    press(viewer->viewButton());
    ASSERT_TRUE(roomapptest::until([&] { return m_sessionUi.reports.size() == 1; })) << m_room.conversation();
    CReportSkinnableDialog* report = m_sessionUi.reports[0];
    ASSERT_NE(report, nullptr);
    const std::string page(report->page().c_str(), report->page().size());
    EXPECT_NE(page.find("Holdem One, game " + std::to_string(viewed)), std::string::npos) << page;
    // The shot once the web view shows the page.
    Poker::scl::IBanner* banner = report->banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(roomapptest::until(
        [&]
        {
            return banner->evaluateJavaScript("document.body ? document.body.innerText : ''")
                       .toStdString()
                       .find("game " + std::to_string(viewed)) != std::string::npos;
        }));
    QTest::qWait(100);
    EXPECT_FALSE(formstest::saveWindowShot(WIN(report), "hand-report-room").isEmpty());
    // Save As writes the page as it came.
    QTemporaryDir folder;
    const QString chosen = folder.filePath("hand");
    CReportSkinnableDialog::setSaveFileChooser(
        [&](QWidget*, const QString&, const QString&, const QString&, QString*) { return chosen; });
    press(report->saveButton());
    QFile saved(chosen + ".html");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), page);
    report->closeDialog(0);

    // The hand-number dialog asks for the same hand's report.
    // The dialog closes itself after the search and goes.
    auto* dialog = new Poker::forms::CHandNumberDialog(&model, m_manager.notificationPump());
    dialog->createTopLevelForm(nullptr);
    ASSERT_TRUE(dialog->isWindow());
    WIN(dialog->numberEdit())->setText(lum::base::CStringUtf8(std::to_string(viewed)));
    press(dialog->searchButton());
    ASSERT_TRUE(roomapptest::until([&] { return m_sessionUi.reports.size() == 2; })) << m_room.conversation();
    ASSERT_NE(m_sessionUi.reports[1], nullptr);
    EXPECT_EQ(std::string(m_sessionUi.reports[1]->page().c_str()), page);
    m_sessionUi.reports[1]->closeDialog(0);
    viewer->closeDialog(0);
    QApplication::processEvents();
}

// The viewer lists the hands of the room's earlier runs: a hand played, the room killed and
// started again over its folder, another hand played; the viewer then opened lists both, once each
// ("hh-viewer-room-restarted.png").
TEST_F(RoomHandHistory, TheCashListShowsTheHandsOfTheRoomsEarlierRunsToo)
{
    const std::set<uint32_t> earlier = playCashHands(m_room, 1);
    ASSERT_EQ(earlier.size(), 1u) << m_room.output();
    m_room.killAndRestart();
    const std::set<uint32_t> later = playCashHands(m_room, 1);
    ASSERT_EQ(later.size(), 1u) << m_room.output();
    ASSERT_NE(*earlier.begin(), *later.begin());

    m_manager.setSessionUi(&m_sessionUi);
    ASSERT_TRUE(roomapptest::startApp(m_room, m_home, m_manager, m_windows, m_mainWindow));
    ASSERT_TRUE(roomapptest::logIn(m_room, m_manager, kPlayer.login.c_str(), kPlayer.password.c_str()));
    Poker::CLocalizedStringBundle::instance().load(lum::base::CStringUtf8(KAV_CONTENT_DIR "/strings.txt"));
    Poker::cdm::CClientDataModel& model = *m_manager.dataModel();
    Poker::utils::CDataModelLobbySources sources(model);
    Poker::utils::setLobbyDataSources(&sources);
    CHandHistoryDialog* viewer = CHandHistoryDialog::instance(&model, m_manager.notificationPump());
    ASSERT_NE(viewer, nullptr);
    WIN(viewer)->showWindow(true);
    const auto lists = [&](uint32_t gameId)
    {
        const std::vector<uint32_t> shown = ids(viewer->cashTablesRows());
        return std::count(shown.begin(), shown.end(), gameId);
    };
    ASSERT_TRUE(roomapptest::until([&] { return lists(*later.begin()) == 1; })) << m_room.conversation();
    EXPECT_EQ(lists(*earlier.begin()), 1) << "the hand of the room's earlier run";
    const std::vector<uint32_t> shown = ids(viewer->cashTablesRows());
    EXPECT_EQ(std::set<uint32_t>(shown.begin(), shown.end()).size(), shown.size()) << "a hand listed twice";
    EXPECT_FALSE(formstest::saveWindowShot(WIN(viewer), "hh-viewer-room-restarted").isEmpty());
    viewer->closeDialog(0);
    QApplication::processEvents();
}

} // namespace roomhandhistorytest
