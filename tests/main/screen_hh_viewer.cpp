// The program against the local room lists the player's hands in the hand history viewer: the
// player plays a hand at a Hold'em table through a scripted connection; the program logs in, and
// the lobby's "more" menu offers the hand history, whose Show button lists the room's
// "HandsHistory" answer ("flow-hh-viewer.png"). View on the hand asks for its report, which the
// manager opens through showGameReport in the report window ("flow-hand-report.png"). A hand the
// player plays at the table through the program's own buttons shows its winners by name. A table
// raised at the player's turn leaves his presses to the window he was using: the viewer's View,
// the lobby's open menu ("flow-menu-over-raised-table.png"), the lobby's bar under the table, the
// lobby's open logout question ("flow-logout-question-over-raised-table.png"), and the options
// window and Find a player's dialog, which also stay above the table
// ("flow-options-over-raised-table.png", "flow-search-over-raised-table.png").

#include "../room/roomtestsupport.h"
#include "lobbyflowsupport.h"
#include "realclicksupport.h"
#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/cgames.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "forms/account/centerpersonalinfodialog.h"
#include "forms/handhistory/chandhistorydialog.h"
#include "forms/handhistory/chandnumberdialog.h"
#include "forms/handhistory/creportskinnabledialog.h"
#include "forms/handhistory/handshistoryoptions.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/cmainlobbymoremenupanel.h"
#include "forms/options/coptionsdialog.h"
#include "forms/playersearch/cplayersearchdialog.h"
#include "gamestate/cclientgamestate.h"
#include "gui/ui/cmessageboxdialog.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "gui/ui/popups.h"
#include "lum/system/cmutexguard.h"
#include "records/game/chandhistoryrec.h"
#include "scl/ui/craiseguard.h"
#include "scl/ui/ibanner.h"
#include "supportclock.h"
#include "table/cforegroundqueue.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace screenhhviewertest
{

namespace
{

using Poker::forms::CHandHistoryDialog;
using Poker::forms::CReportSkinnableDialog;
using programtest::click;
using programtest::topWindow;

const roomtest::AccountSpec kPlayer{"player", "pa55word", "", ""};
constexpr uint32_t kTable = 1;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem One" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="4"/>
</room>
)";

bool dealtToMe(const Poker::CClientGameState& s)
{
    return s.m_clientIdx < s.m_seats.size() && s.m_seats[s.m_clientIdx].isDealt();
}

// The player sits down through scripted connections, checks or calls through one hand dealt to
// him and leaves; the hand's id once the room's history lists it (0: failed).
uint32_t playOneHand(roomtest::Room& room)
{
    auto game = roomtest::loggedInClient(room, room.gamePort(), false, kPlayer);
    auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, kPlayer);
    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", kTable);
    if (!game->waitForReply(game->send(select)))
        return 0;
    auto sit = game->make("SitDown");
    sit->set<unsigned int>("tableId", kTable);
    sit->set<int>("seatIdx", -1);
    sit->set<long long>("cash", 1000);
    const roomtest::Message sat = game->waitForReply(game->send(sit));
    if (!sat || sat->get<int>("resultCode") != 0)
        return 0;
    uint32_t played = 0;
    while (played == 0)
    {
        roomtest::Message m =
            game->waitFor([](const Poker::CMessage& x) { return x.type().name() == "GameState"; });
        if (!m)
            return 0;
        const auto& s = m->get<Poker::CClientGameState>("gameState");
        if (s.m_tableState == 3 && dealtToMe(s))
            played = s.m_gameId;
        else if (s.m_clientIdx < s.m_seats.size() && s.m_activeIdx == s.m_clientIdx &&
                 !s.m_availableActions.empty())
        {
            const auto& can = s.m_availableActions;
            auto play = game->make("PlayEx");
            play->set<unsigned int>("tableId", kTable);
            play->set<int>("action", can.count(6) ? 6 : can.count(7) ? 7 : can.count(2) ? 2 : 3);
            play->set<long long>("funds", 0);
            game->send(play);
        }
    }
    auto leave = game->make("LeaveTable");
    leave->set<unsigned int>("tableId", kTable);
    game->waitForReply(game->send(leave));
    // Asked again every tenth of a second until the room's history lists the hand (a busy room
    // writes it late).
    QElapsedTimer asking;
    asking.start();
    while (asking.elapsed() < roomtest::kLimit.count())
    {
        auto history = lobby->make("GetHandsHistory");
        history->set<unsigned int>("tableId", 0);
        const roomtest::Message hands = lobby->waitForReply(lobby->send(history));
        if (!hands)
            return 0;
        const auto& recs = hands->elements<Poker::CHandHistoryRec>("recs");
        for (std::size_t i = 0; i < recs.count(); ++i)
            if (recs.at(i).m_gameId == played)
                return played;
        QTest::qWait(100);
    }
    return 0;
}

// At the own seat's turn the table's button for the blind asked, else check or fold, pressed with
// the mouse once per turn (a turn: the hand, its round, the own bet and the action). He never
// calls: a call of a bot's all-in can take his whole stack, and a player without chips gets no
// more turns.
void playOwnTurn(Poker::forms::CTableDialog& window, std::set<std::string>& pressed)
{
    const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
    if (s.m_clientIdx >= s.m_seats.size() || s.m_activeIdx != s.m_clientIdx ||
        window.dataHelper()->isPlayRequestPending())
        return;
    for (int action : {7, 6, 2, 1}) // big blind, small blind, check, fold
    {
        if (s.m_availableActions.count(action) == 0)
            continue;
        const std::string turn = std::to_string(s.m_gameId) + "/" + std::to_string(s.m_roundN) + "/" +
                                 std::to_string(s.m_seats[s.m_clientIdx].m_bet) + "/" +
                                 std::to_string(action);
        if (!pressed.insert(turn).second)
            return;
        for (const auto& button : window.actionButtons())
            if (button && button->isWindow() && !button->isHidden() && button->action() == action &&
                click(button.get()))
                return;
        pressed.erase(turn);
        return;
    }
}

// A hand of the table that the program saw played to its end with the player dealt in, and the
// names of the seats still in it at its end (0: none yet).
uint32_t finishedOwnHand(Poker::cdm::CClientDataModel& model, std::set<std::string>& contenders)
{
    Poker::cdm::CGames& games = model.games();
    for (uint32_t id : model.tablesStore()->getGameIdsForEntry(kTable, 0))
    {
        if (!games.getSummary(id).m_replayReady)
            continue;
        lum::base::system::CMutexGuard guard(games.mutex());
        const Poker::cdm::CStoredGame* game = games.find(id);
        if (game == nullptr || game->m_states.empty())
            continue;
        bool dealt = false;
        for (const auto& record : game->m_states)
        {
            const Poker::CClientGameStateBase& s = *record->m_state;
            dealt = dealt || (s.m_clientIdx < s.m_seats.size() && s.m_seats[s.m_clientIdx].isDealt());
        }
        if (!dealt)
            continue;
        contenders.clear();
        for (const auto& seat : game->m_states.back()->m_state->m_seats)
            if (seat.isDealt() && (seat.m_stateFlags & Poker::CBaseSeat::kFolded) == 0)
                contenders.insert(seat.m_nick.c_str());
        return id;
    }
    return 0;
}

size_t countOf(const std::string& text, const char* word)
{
    size_t count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

// The program's shown box (a refusal of the room) whose OK the player can press (none: nullptr).
Poker::gui::CMessageBoxDialog* shownBox()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box =
                dynamic_cast<Poker::gui::CMessageBoxDialog*>(Poker::scl::IWindow::windowFromQObject(top));
            box != nullptr && top->isVisible() && programtest::shown(Poker::scl::WIN(&box->okButton())))
            return box;
    return nullptr;
}

// The table opened as the lobby's double click does and a click on a free seat, again while the
// player is not seated (quick seating buys in without a dialog); whether he sat. A seat a bot took
// first is refused in a box: he closes it and clicks another free seat (bought in through the
// seat-cash dialog from then on).
bool openTableAndSit(programtest::CTableWindows& windows)
{
    Poker::cc::CAppManager& manager = *windows.m_manager;
    manager.gameOptions()->setQuickSeatingEnabled(true);
    manager.gameOptions()->setQuickSeatingAmountInBb(50);
    manager.gameOptions()->setAnimation(false);
    const Poker::CTableInfoPermanent table = programtest::waitForTable(
        windows, 'H', [](const Poker::CTableInfo& t) { return t.m_tableId == kTable; });
    if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
        return false;
    return programtest::waitUntil(
        [&]
        {
            Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
            if (window == nullptr)
                return false;
            if (Poker::gui::CMessageBoxDialog* box = shownBox())
            {
                programtest::click(Poker::scl::WIN(&box->okButton()));
                return false;
            }
            if (window->isPlayerSeated())
                return true;
            // After a refusal the next seat buys in through the seat-cash dialog: its OK, once the
            // room's balance enabled it.
            if (Poker::forms::CSeatCashDialog* dialog = programtest::shownSeatCashDialog(kTable))
            {
                programtest::click(Poker::scl::WIN(dialog->button(1)));
                return false;
            }
            uint64_t seat = 255;
            const Poker::scl::CPoint at = programtest::freeSeatPoint(*window, seat);
            if (at.x >= 0 && !window->buyInForNewSeat() && !window->seatCashDialogOpen())
                programtest::clickAt(programtest::widgetOf(window), QPoint(at.x, at.y));
            return false;
        },
        roomtest::kLimit);
}

int rowOf(CHandHistoryDialog& viewer, uint32_t gameId)
{
    const auto& rows = viewer.cashTablesRows();
    for (size_t row = 0; row < rows.size(); ++row)
        if (rows[row].m_gameId == gameId)
            return int(row);
    return -1;
}

// A click on the more menu's row of the command, as the player makes it on the list; why a tap
// was not taken goes to whyNot.
bool chooseMoreMenuRow(Poker::forms::CMainLobby& lobby, unsigned commandId, std::string& whyNot)
{
    auto* panel = dynamic_cast<Poker::forms::CMainLobbyMoreMenuPanel*>(lobby.moreMenuPanel());
    if (panel == nullptr)
        return false;
    const auto& rows = panel->menuItemHandlers();
    QWidget* list = programtest::widgetOf(Poker::scl::WIN(&panel->menuList()));
    QWidget* menu = programtest::widgetOf(Poker::scl::WIN(lobby.moreMenuPanel()));
    if (list == nullptr || menu == nullptr || !list->isVisible() || panel->menuList().cellDescCount() == 0)
        return false;
    // The menu slides in: the player clicks once it stands still.
    if (auto* sliding = dynamic_cast<Poker::gui::IPokerDialog*>(lobby.moreMenuPanel());
        sliding != nullptr && sliding->panelAnimation() != nullptr &&
        sliding->panelAnimation()->isAnimating())
        return false;
    if (menu->geometry().top() < 0)
        return false;
    for (size_t row = 0; row < rows.size(); ++row)
        if (rows[row].commandId == commandId && rows[row].enabled)
        {
            // The list, looked up at each step of the tap.
            Poker::forms::CMainLobby* owner = &lobby;
            return programtest::tryTapListCell(
                [owner]() -> Poker::scl::CWidgetTouchedListView*
                {
                    auto* menu = dynamic_cast<Poker::forms::CMainLobbyMoreMenuPanel*>(owner->moreMenuPanel());
                    return menu != nullptr
                               ? dynamic_cast<Poker::scl::CWidgetTouchedListView*>(&menu->menuList())
                               : nullptr;
                },
                int(row), 0, std::chrono::seconds(15), whyNot);
        }
    return false;
}

} // namespace

// "folder 700" and "file 600" for the folder and each file in it (octal permission bits).
std::string modesOf(const std::string& folder)
{
    namespace fs = std::filesystem;
    const auto octal = [](fs::perms perms)
    {
        char text[8];
        std::snprintf(text, sizeof(text), "%o", static_cast<unsigned>(perms & fs::perms::mask));
        return std::string(text);
    };
    std::error_code error;
    std::string modes = "folder " + octal(fs::status(folder, error).permissions());
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        modes += " file " + octal(entry.status(error).permissions());
    return modes;
}

TEST(HandHistoryViewerFlow, TheLobbyListsTheHandAndViewOpensItsReport)
{
    programtest::CRoomWithContent setup(
        {"--seed", "3", "--bot-delay-ms", "300", "--hand-pause-ms", "200", "--move-seconds", "600"},
        {kPlayer}, kRoomXml);
    const uint32_t played = playOneHand(setup.room());
    ASSERT_NE(played, 0u) << setup.room().output();
    nettest::TempDir histories;
    std::string historyModes;

    bool loggedIn = false, menuShown = false, viewerOpen = false, listed = false, shotViewer = false;
    bool reportOpen = false, reportPage = false, shotReport = false, shotMoney = false;
    bool seated = false;
    uint32_t seen = 0;
    std::set<std::string> contenders;
    std::string seenWinners;
    std::map<std::string, std::string> cells;
    std::string reportText;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            loggedIn =
                programtest::loginThroughModel(windows, kPlayer.login.c_str(), kPlayer.password.c_str());
            // The player sits down at the table with quick seating and plays a hand there through
            // the table's buttons.
            Poker::cc::CAppManager& manager = *windows.m_manager;
            // The player keeps his hand histories, as the options form stores it.
            Poker::forms::storeHandsHistoryOptions(*manager.dataModel(), true,
                                                   lum::base::CStringUtf8(histories.file("hands")), 30);
            seated = openTableAndSit(windows);
            if (!seated)
                return 9;
            std::set<std::string> pressed;
            programtest::waitUntil(
                [&]
                {
                    seen = finishedOwnHand(*manager.dataModel(), contenders);
                    if (seen != 0)
                        return true;
                    if (Poker::forms::CTableDialog* window = programtest::tableWindow(kTable))
                        playOwnTurn(*window, pressed);
                    return false;
                },
                roomtest::kLimit);
            if (seen == 0)
                return 10;
            // The hand's history holds the player's cards: its file is 0600 in a folder of 0700.
            const std::string folder = manager.dataModel()->getHandHistoryFolder().c_str();
            programtest::waitUntil(
                [&]
                {
                    std::error_code error;
                    return !folder.empty() && std::filesystem::is_directory(folder, error) &&
                           !std::filesystem::is_empty(folder, error);
                },
                roomtest::kLimit);
            historyModes = modesOf(folder);

            Poker::forms::CMainLobby* lobby = topWindow<Poker::forms::CMainLobby>(true);
            if (lobby == nullptr)
                return 3;
            // Back to the lobby, in front of the table's window.
            if (QWidget* front = programtest::widgetOf(lobby))
            {
                front->window()->raise();
                front->window()->activateWindow();
                programtest::waitUntil([&] { return QApplication::activeWindow() == front->window(); },
                                       roomtest::kLimit);
            }
            // The lobby's "more" button, then its hand-history row.
            if (!click(lobby->findChildWindow(12868)))
                return 4;
            // The viewer and the report are looked up at each step, never kept across a turn of the
            // event loop.
            const auto viewer = [] { return topWindow<CHandHistoryDialog>(true); };
            const auto report = [] { return topWindow<CReportSkinnableDialog>(true); };
            // A press the busy lobby took while the table's window was still coming down opens no
            // menu, and a tap the busy menu's list did not take leaves the menu up with no viewer:
            // the player presses More again, at most once a second, while no menu shows, and taps
            // the row again while the menu still shows two seconds after his tap.
            std::string tapMissed;
            QElapsedTimer pressedAt, tappedAt;
            pressedAt.start();
            viewerOpen = programtest::waitUntil(
                [&]
                {
                    if (viewer() != nullptr)
                        return true;
                    if ((!menuShown || tappedAt.elapsed() > 2000) &&
                        chooseMoreMenuRow(*lobby, 40118, tapMissed))
                    {
                        menuShown = true;
                        tappedAt.restart();
                        return false;
                    }
                    QWidget* menu = programtest::widgetOf(Poker::scl::WIN(lobby->moreMenuPanel()));
                    if ((menu == nullptr || !menu->isVisible()) && pressedAt.elapsed() > 1000)
                    {
                        click(lobby->findChildWindow(12868));
                        pressedAt.restart();
                    }
                    return false;
                },
                2 * roomtest::kLimit);
            if (!viewerOpen)
            {
                ADD_FAILURE() << "no hand history viewer; the last tap on its row: "
                              << (tapMissed.empty() ? "taken" : tapMissed);
                return 5;
            }
            programtest::withTopWindow<CHandHistoryDialog>(
                [](CHandHistoryDialog& shown) { return click(Poker::scl::WIN(shown.requestButton())); });
            // Show again while the room has not yet written the hand played at the table.
            QElapsedTimer asked;
            asked.start();
            listed = programtest::waitUntil(
                [&]
                {
                    if (viewer() == nullptr)
                        return false;
                    if (rowOf(*viewer(), played) >= 0 && rowOf(*viewer(), seen) >= 0)
                        return true;
                    if (asked.elapsed() > 2000)
                    {
                        click(Poker::scl::WIN(viewer()->requestButton()));
                        asked.restart();
                    }
                    return false;
                },
                roomtest::kLimit);
            if (!listed)
                return 6;
            const bool viewed = programtest::withTopWindow<CHandHistoryDialog>(
                [&](CHandHistoryDialog& shown)
                {
                    shotViewer = programtest::saveShot(&shown, "flow-hh-viewer");
                    const int row = rowOf(shown, played);
                    // The row's cells as the grid draws them.
                    for (const char* column : {"result", "winners", "pot"})
                        cells[column] = shown.gridRowColData(shown.cashGrid(), row, column).c_str();
                    seenWinners =
                        shown.gridRowColData(shown.cashGrid(), rowOf(shown, seen), "winners").c_str();
                    shotMoney = programtest::saveShot(&shown, "hh-viewer-money");
                    shown.cashGrid()->selectRow(row);
                    shown.gridSelChanged(shown.cashGrid(), row, -1);
                    return click(Poker::scl::WIN(shown.viewButton()));
                });
            if (!viewed)
                ADD_FAILURE() << "the hand history viewer closed before its View button was clicked";
            reportOpen = programtest::waitUntil([&] { return report() != nullptr; }, roomtest::kLimit);
            if (!reportOpen)
            {
                for (QWidget* top : QApplication::topLevelWidgets())
                    std::fprintf(stderr, "TOP %s %s visible=%d\n", top->metaObject()->className(),
                                 top->windowTitle().toStdString().c_str(), int(top->isVisible()));
                return 7;
            }
            const std::string number = std::to_string(played);
            reportPage = programtest::waitUntil(
                [&]
                {
                    Poker::scl::IBanner* banner = report() != nullptr ? report()->banner() : nullptr;
                    reportText =
                        banner != nullptr
                            ? banner->evaluateJavaScript("document.body ? document.body.innerText : ''")
                                  .toStdString()
                            : std::string();
                    return reportText.find(number) != std::string::npos;
                },
                roomtest::kLimit);
            // The page has drawn once the view shows its white body.
            programtest::waitUntil(
                [&]
                {
                    QWidget* widget = programtest::widgetOf(report());
                    const QImage image = widget ? widget->grab().toImage() : QImage();
                    return !image.isNull() &&
                           QColor(image.pixel(image.width() / 2, 100)) == QColor(Qt::white);
                },
                roomtest::kLimit);
            shotReport = programtest::saveShot(report(), "flow-hand-report");
            return 0;
        });
    EXPECT_EQ(status, 0);
    // The viewer and the report, left open, went with the program: a later run in this process
    // (the next case) must not meet their windows.
    EXPECT_EQ(Poker::forms::CHandHistoryDialog::existing(), nullptr) << "the viewer outlived the program";
    EXPECT_TRUE(Poker::gui::popUps().empty()) << "a pop-up outlived the program";
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(menuShown);
    EXPECT_TRUE(viewerOpen);
    EXPECT_TRUE(seated);
    EXPECT_NE(seen, 0u) << "no hand played at the table to its end";
    EXPECT_EQ("folder 700 file 600", historyModes) << "the hand history's folder and file";
    EXPECT_TRUE(listed) << played << " " << seen;
    EXPECT_TRUE(shotViewer);
    EXPECT_TRUE(reportOpen) << [&]
    {
        std::string lines;
        const std::string log = setup.room().conversation();
        for (size_t at = log.find("GameReport"); at != std::string::npos; at = log.find("GameReport", at + 1))
            lines += log.substr(log.rfind('\n', at) + 1, 200) + "\n";
        return lines;
    }();
    EXPECT_TRUE(reportPage);
    EXPECT_TRUE(shotReport);
    EXPECT_TRUE(shotMoney);
    // Money as the lobby writes it: "won $0.15", "lost $0.10" (or "even"), the pot in dollars.
    const std::string& result = cells["result"];
    EXPECT_TRUE(result == "even" || ((result.rfind("won $", 0) == 0 || result.rfind("lost $", 0) == 0) &&
                                     result.find('.') == result.size() - 3))
        << "the Result column: " << result;
    EXPECT_EQ(cells["pot"].rfind("$", 0), 0u) << "the Pot column: " << cells["pot"];
    // The hand played at the table: its winners by name, each a player still in the hand at its end.
    std::vector<std::string> winners;
    std::istringstream names(seenWinners);
    for (std::string name; std::getline(names, name, ',');)
        if (const size_t start = name.find_first_not_of(' '); start != std::string::npos)
            winners.push_back(name.substr(start));
    EXPECT_FALSE(winners.empty()) << "the Winners column of hand " << seen << ": " << seenWinners;
    for (const std::string& name : winners)
        EXPECT_EQ(contenders.count(name), 1u)
            << "the Winners column of hand " << seen << ": " << seenWinners << " names " << name;
    // The report's betting rounds, in money.
    for (const char* line :
         {"Preflop:", "posts the small blind $0.05", "posts the big blind $0.10", "Pot: $"})
        EXPECT_NE(reportText.find(line), std::string::npos) << line << " in the report:\n" << reportText;
    const std::string log = setup.room().conversation();
    EXPECT_NE(log.find("GetHandsHistory"), std::string::npos);
    EXPECT_NE(log.find("GetGameReport"), std::string::npos);
}

namespace
{

// The viewer open over the seated player's table, the pointer on its View button: the player's turn
// brings the table in front under the pointer, and the press the player makes there a moment later
// is his View's (the report opens) while the table takes neither the keyboard nor the press and the
// room gets no action ("flow-raise-keeps-press.png"). The pointer rests `restMs` on View before the
// turn comes: from a second on the player has given the viewer no input of late, only his hand
// lies there ("flow-raise-keeps-press-resting.png").
void raisedTableLeavesThePressOnViewToTheViewer(int64_t restMs)
{
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "300", "--hand-pause-ms", "300", "--move-seconds", "600"}, {kPlayer}, kRoomXml);
    const uint32_t played = playOneHand(setup.room());
    ASSERT_NE(played, 0u) << setup.room().output();
    // The guard's time stands still: the press after the raise always falls in its first moments.
    Poker::testsupport::CSupportClock frozen;
    bool seated = false, listed = false, underPointer = false, keptKeyboard = false, reportOpen = false;
    bool shot = false;
    int tablePresses = -1;
    int viewClicks = 0;
    size_t actionsBefore = 0, actionsAfter = 0;
    std::string why;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer.login.c_str(), kPlayer.password.c_str()))
                return 3;
            seated = openTableAndSit(windows);
            if (!seated)
                return 5;
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            const auto viewer = [] { return topWindow<CHandHistoryDialog>(true); };
            // The lobby's Game menu opens the viewer; its Show lists the hand played.
            std::set<std::string> pressed;
            QElapsedTimer asked;
            listed = programtest::waitUntil(
                [&]
                {
                    if (Poker::forms::CTableDialog* window = programtest::tableWindow(kTable))
                        playOwnTurn(*window, pressed);
                    if (viewer() == nullptr)
                    {
                        programtest::clickMenuBarItem(lobby, 40118);
                        return false;
                    }
                    if (rowOf(*viewer(), played) >= 0)
                        return true;
                    if (!asked.isValid() || asked.elapsed() > 2000)
                    {
                        click(Poker::scl::WIN(viewer()->requestButton()));
                        asked.restart();
                    }
                    return false;
                },
                2 * roomtest::kLimit);
            if (!listed)
                return 6;
            // At the player's turn: the viewer in front, its View over the middle of the table, the
            // hand chosen and the pointer resting on View; then the player's move, so that his
            // next turn comes while he is busy in the viewer.
            const auto tableWidget = [] { return programtest::widgetOf(programtest::tableWindow(kTable)); };
            const auto toAct = []
            {
                Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                return window != nullptr && window->dataHelper()->isClientToActNow() &&
                       !window->dataHelper()->isPlayRequestPending();
            };
            // The turn has brought the table in front (the program raises it once it shows the
            // turn's buttons; with the keyboard unless the pointer lay on the viewer there).
            if (!programtest::waitUntil(
                    [&]
                    {
                        QWidget* table = tableWidget();
                        return toAct() && table != nullptr &&
                               QApplication::topLevelAt(table->mapToGlobal(table->rect().center())) ==
                                   table->window();
                    },
                    roomtest::kLimit))
            {
                QWidget* table = tableWidget();
                why = std::string("the table never came in front at the turn; to act: ") +
                      (toAct() ? "yes" : "no") + ", at its middle: " +
                      (table == nullptr ? "no table"
                                        : programtest::whatIsAt(table->mapToGlobal(table->rect().center())));
                return 7;
            }
            QWidget* form = programtest::widgetOf(viewer());
            QWidget* view = programtest::widgetOf(Poker::scl::WIN(viewer()->viewButton()));
            QWidget* tableForm = tableWidget();
            if (form == nullptr || view == nullptr || tableForm == nullptr)
                return 7;
            const QPoint tableMiddle = tableForm->mapToGlobal(tableForm->rect().center());
            form->window()->move(form->window()->pos() + tableMiddle -
                                 view->mapToGlobal(view->rect().center()));
            viewer()->cashGrid()->selectRow(rowOf(*viewer(), played));
            viewer()->gridSelChanged(viewer()->cashGrid(), rowOf(*viewer(), played), -1);
            const QPoint onView = view->mapToGlobal(view->rect().center());
            // Still from now on: a guard set at the table's first raise is over by then, only the
            // next raise's stands still.
            frozen.set(lum::base::systemClock().nowMicroseconds());
            Poker::scl::CRaiseGuard::instance().setClock(&frozen);
            // The player takes the viewer and rests the pointer on View. A change of the turn's
            // buttons (the all-in button joining the others) brings the table in front again, with
            // the keyboard, while the player is not yet busy in the viewer: he takes the viewer back
            // until his pointer's move reached it (from then on he is busy there).
            const auto viewerHasPointer = [&]
            {
                QWidget* at = QApplication::widgetAt(onView);
                return QApplication::activeWindow() == form->window() && at != nullptr &&
                       at->window() == form->window();
            };
            bool inViewer = false;
            for (int attempt = 0; attempt < 4 && !inViewer; ++attempt)
            {
                form->window()->raise();
                form->window()->activateWindow();
                programtest::waitUntil([&] { return QApplication::activeWindow() == form->window(); },
                                       roomtest::kLimit);
                if (!programtest::realMoveTo(onView + QPoint(attempt % 2, 0)))
                {
                    why = "no pointer of the X server";
                    return 8;
                }
                inViewer = viewerHasPointer();
            }
            if (!inViewer)
            {
                why = "the viewer never kept the keyboard and the pointer";
                return 8;
            }
            frozen.advanceMilliseconds(restMs);
            // His move on the table's button (a click the table's window gets straight, as the
            // viewer keeps the pointer); a click the table dropped (its buttons shown for a state it
            // had already left) is made again, as the player would.
            if (!programtest::waitUntil(
                    [&]
                    {
                        if (!toAct())
                            return true;
                        pressed.clear();
                        playOwnTurn(*programtest::tableWindow(kTable), pressed);
                        return false;
                    },
                    roomtest::kLimit))
                return why = "the room never took the player's move", 8;
            // The turn comes; the table comes in front, under the pointer.
            underPointer = programtest::waitUntil(
                [&]
                {
                    QWidget* at = QApplication::widgetAt(onView);
                    return toAct() && at != nullptr && at->window() == tableWidget();
                },
                roomtest::kLimit);
            if (!underPointer)
            {
                why = std::string("the table never came in front at the turn; to act: ") +
                      (toAct() ? "yes" : "no");
                return 9;
            }
            keptKeyboard = QApplication::activeWindow() == form->window();
            int presses = 0;
            programtest::CEventWatch pressWatch(QEvent::MouseButtonPress,
                                                [&](QObject& object)
                                                {
                                                    auto* widget = qobject_cast<QWidget*>(&object);
                                                    if (widget != nullptr &&
                                                        widget->window() == tableWidget())
                                                        ++presses;
                                                });
            actionsBefore = countOf(setup.room().conversation(), "PlayEx");
            if (auto* button = qobject_cast<QAbstractButton*>(view))
                QObject::connect(button, &QAbstractButton::clicked, [&] { ++viewClicks; });
            programtest::realClickAt(onView);
            reportOpen = programtest::waitUntil(
                [] { return topWindow<CReportSkinnableDialog>(true) != nullptr; }, roomtest::kLimit);
            tablePresses = presses;
            Poker::scl::CRaiseGuard::instance().setClock(nullptr);
            shot = programtest::saveShot(viewer(), restMs > 0 ? "flow-raise-keeps-press-resting"
                                                              : "flow-raise-keeps-press");
            actionsAfter = countOf(setup.room().conversation(), "PlayEx");
            return 0;
        });
    Poker::scl::CRaiseGuard::instance().setClock(nullptr);
    EXPECT_EQ(status, 0) << why;
    EXPECT_TRUE(seated);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(underPointer);
    EXPECT_TRUE(keptKeyboard) << "the raised table took the keyboard from the viewer";
    EXPECT_EQ(viewClicks, 1) << "View was not clicked";
    EXPECT_TRUE(reportOpen) << "the press on View did not open the hand's report";
    EXPECT_EQ(tablePresses, 0) << "the raised table took the press meant for View";
    EXPECT_EQ(actionsAfter, actionsBefore) << "the room got an action from the press";
    EXPECT_TRUE(shot);
}

} // namespace

TEST(HandHistoryViewerFlow, ATableRaisedAtTheTurnLeavesThePressOnViewToTheViewer)
{
    raisedTableLeavesThePressOnViewToTheViewer(0);
}

TEST(HandHistoryViewerFlow, ATableRaisedUnderThePointerRestingOnViewLeavesThePressToTheViewer)
{
    raisedTableLeavesThePressOnViewToTheViewer(1500);
}

namespace
{

// The viewer over the seated player's table, the pointer resting on its View: each turn brings the
// table in front, also after the viewer came over it again by a raise that leaves the keyboard where
// it is (a click on the viewer's title does that under a window manager). `activeAtFirst`: the
// player last worked in the table before the first turn, so that it holds the keyboard.
void everyTurnBringsTheTableInFrontOverTheViewer(bool activeAtFirst)
{
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "300", "--hand-pause-ms", "300", "--move-seconds", "600"}, {kPlayer}, kRoomXml);
    const uint32_t played = playOneHand(setup.room());
    ASSERT_NE(played, 0u) << setup.room().output();
    // The guard's time stands still: the pointer has rested long on View whenever a turn comes.
    Poker::testsupport::CSupportClock frozen;
    int turnsInFront = 0;
    std::string why;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer.login.c_str(), kPlayer.password.c_str()))
                return 3;
            if (!openTableAndSit(windows))
                return 5;
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            const auto viewer = [] { return topWindow<CHandHistoryDialog>(true); };
            std::set<std::string> pressed;
            if (!programtest::waitUntil(
                    [&]
                    {
                        if (Poker::forms::CTableDialog* window = programtest::tableWindow(kTable))
                            playOwnTurn(*window, pressed);
                        if (viewer() != nullptr)
                            return true;
                        programtest::clickMenuBarItem(lobby, 40118);
                        return false;
                    },
                    roomtest::kLimit))
                return 6;
            const auto tableWidget = [] { return programtest::widgetOf(programtest::tableWindow(kTable)); };
            const auto toAct = []
            {
                Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                return window != nullptr && window->dataHelper()->isClientToActNow() &&
                       !window->dataHelper()->isPlayRequestPending();
            };
            const auto tableInFront = [&]
            {
                QWidget* table = tableWidget();
                return table != nullptr && QApplication::topLevelAt(
                                               table->mapToGlobal(table->rect().center())) == table->window();
            };
            const auto act = [&]
            {
                return programtest::waitUntil(
                    [&]
                    {
                        if (!toAct())
                            return true;
                        pressed.clear();
                        playOwnTurn(*programtest::tableWindow(kTable), pressed);
                        return false;
                    },
                    roomtest::kLimit);
            };
            // A turn out of the way, then the viewer's View over the middle of the table.
            if (!programtest::waitUntil(toAct, roomtest::kLimit) || !act())
                return why = "no first move", 7;
            QWidget* form = programtest::widgetOf(viewer());
            QWidget* view = programtest::widgetOf(Poker::scl::WIN(viewer()->viewButton()));
            QWidget* tableForm = tableWidget();
            if (form == nullptr || view == nullptr || tableForm == nullptr)
                return 7;
            const QPoint tableMiddle = tableForm->mapToGlobal(tableForm->rect().center());
            form->window()->move(form->window()->pos() + tableMiddle -
                                 view->mapToGlobal(view->rect().center()));
            const QPoint onView = view->mapToGlobal(view->rect().center());
            if (activeAtFirst)
            {
                // He clicks on the table's felt: it takes the keyboard.
                const QPoint felt = tableMiddle + QPoint(0, tableForm->height() / 8);
                tableForm->window()->raise();
                if (!programtest::waitUntil(tableInFront, roomtest::kLimit))
                    return why = "the table never came over the viewer", 8;
                if (!programtest::realClickAt(felt))
                    return why = "no pointer of the X server", 8;
                // Without a window manager the click does not hand it the keyboard: the program does.
                Poker::scl::CRaiseGuard::instance().release(nullptr);
                tableForm->window()->activateWindow();
                if (!programtest::waitUntil([&]
                                            { return QApplication::activeWindow() == tableForm->window(); },
                                            roomtest::kLimit))
                    return why = "the table never took the keyboard; at the felt: " +
                                 programtest::whatIsAt(felt) + ", active: " +
                                 (QApplication::activeWindow()
                                      ? QApplication::activeWindow()->windowTitle().toStdString()
                                      : "none"),
                           8;
            }
            frozen.set(lum::base::systemClock().nowMicroseconds());
            Poker::scl::CRaiseGuard::instance().setClock(&frozen);
            // A turn that came while the viewer was being raised may have brought the table in front
            // before the viewer covered it: it is played and the viewer raised again.
            for (int tries = 0;; ++tries)
            {
                form->window()->raise();
                if (!activeAtFirst)
                    form->window()->activateWindow();
                if (!programtest::realMoveTo(onView) ||
                    !programtest::waitUntil([&] { return !tableInFront(); }, roomtest::kLimit))
                    return why = "the viewer never came over the table", 8;
                if (!toAct())
                    break;
                if (tries == 5 || !act())
                    return why = "no turn free of the viewer's raise", 8;
            }
            frozen.advanceMilliseconds(1500);
            for (int turn = 0; turn < 3; ++turn)
            {
                if (!programtest::waitUntil([&] { return toAct() && tableInFront(); }, roomtest::kLimit))
                {
                    QWidget* table = tableWidget();
                    why = "turn " + std::to_string(turn) +
                          ": the table never came in front; to act: " + (toAct() ? "yes" : "no") +
                          ", at its middle: " +
                          (table == nullptr
                               ? "no table"
                               : programtest::whatIsAt(table->mapToGlobal(table->rect().center())));
                    return 9;
                }
                ++turnsInFront;
                // The viewer comes over the table again, the keyboard staying where it is; the
                // player's move on the table's button is made straight on it.
                form->window()->raise();
                if (!programtest::waitUntil([&] { return !tableInFront(); }, roomtest::kLimit))
                    return why = "the viewer never came over the table again", 10;
                frozen.advanceMilliseconds(1500);
                if (!act())
                    return why = "the room never took the player's move", 10;
            }
            return 0;
        });
    Poker::scl::CRaiseGuard::instance().setClock(nullptr);
    EXPECT_EQ(status, 0) << why;
    EXPECT_EQ(turnsInFront, 3);
}

} // namespace

TEST(HandHistoryViewerFlow, EveryTurnBringsTheTableInFrontAgainOverTheViewerRaisedWithoutTheKeyboard)
{
    everyTurnBringsTheTableInFrontOverTheViewer(false);
}

TEST(HandHistoryViewerFlow, EveryTurnBringsTheTableHoldingTheKeyboardInFrontOverTheViewer)
{
    everyTurnBringsTheTableInFrontOverTheViewer(true);
}

// The player keeps his hand histories, sits down, is dealt his cards and leaves the table with
// its Leave button before he acts: the hand's saved text goes on after its "Dealt to" line with
// his leave, the room sending no more of the hand.
TEST(HandHistoryViewerFlow, AHandLeftAsItBeganIsSavedWithTheLeave)
{
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "300", "--hand-pause-ms", "200", "--move-seconds", "600"}, {kPlayer}, kRoomXml);
    nettest::TempDir histories;
    bool loggedIn = false, seated = false, dealt = false, left = false, closed = false;
    QStringList answered;
    std::string folder;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            {
                programtest::CLoginFormCloser closer;
                loggedIn =
                    programtest::loginThroughModel(windows, kPlayer.login.c_str(), kPlayer.password.c_str());
            }
            if (!loggedIn)
                return 3;
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::forms::storeHandsHistoryOptions(*manager.dataModel(), true,
                                                   lum::base::CStringUtf8(histories.file("hands")), 30);
            manager.gameOptions()->setAutoPostBlinds(true);
            seated = openTableAndSit(windows);
            if (!seated)
                return 4;
            folder = manager.dataModel()->getHandHistoryFolder().c_str();
            // His own cards dealt face up, the hand running, nothing of his folded.
            dealt = programtest::waitUntil(
                []
                {
                    return programtest::withTableWindow(
                        kTable,
                        [](Poker::forms::CTableDialog& window)
                        {
                            Poker::CClientGameStateBase s;
                            if (!window.dataHelper()->latestGameState(s) || s.m_tableState != 1 ||
                                s.m_clientIdx >= s.m_seats.size())
                                return false;
                            const Poker::CClientSeat& own = s.m_seats[s.m_clientIdx];
                            const std::vector<int> cards = own.m_cards.cards();
                            return own.isDealt() && (own.m_stateFlags & Poker::CBaseSeat::kFolded) == 0 &&
                                   cards.size() == 2 && cards[0] >= 0 && cards[1] >= 0;
                        });
                },
                roomtest::kLimit);
            if (!dealt)
                return 5;
            programtest::closeTablePopUp(kTable);
            // The leave question's loop runs inside the click: a timer answers it Yes.
            QTimer answer;
            programtest::answerBoxesYes(answer, answered);
            left = programtest::actOnTableWindow(
                kTable, "the Leave click",
                [](Poker::forms::CTableDialog& window)
                { return programtest::click(Poker::scl::WIN(window.leaveButton())); });
            closed = programtest::waitUntil([] { return programtest::tableWindow(kTable) == nullptr; },
                                            roomtest::kLimit);
            answer.stop();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(seated);
    EXPECT_TRUE(dealt) << "never dealt in";
    EXPECT_TRUE(left) << "the Leave button is on screen";
    EXPECT_TRUE(closed) << "the table window stayed; boxes: " << answered.join(" | ").toStdString();
    // The one file of the table, its last hand the one he left.
    std::string text;
    std::error_code error;
    for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(folder, error))
    {
        std::ifstream in(file.path(), std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const size_t dealtLine = text.rfind("Dealt to player [");
    ASSERT_NE(dealtLine, std::string::npos) << "the saved hands: " << text;
    const std::string after = text.substr(dealtLine);
    EXPECT_EQ(after.find("*** SUMMARY ***"), std::string::npos) << after;
    const std::string leave = "player leaves the table\n";
    EXPECT_TRUE(after.size() > leave.size() &&
                after.compare(after.size() - leave.size(), leave.size(), leave) == 0)
        << "the hand he left: " << after;
}

// Game, Hand by number: the player types a number the room has no hand of his for and presses
// Search; the skin's own box tells him in his language that the number is not one of his hands
// ("flow-hand-number-refused.png", "-de"), never the room's words in a plain box.
TEST(HandHistoryViewerFlow, AHandNumberTheRoomRefusesIsToldInTheSkinsBoxInThePlayersLanguage)
{
    struct CCase
    {
        const char* locale;
        const char* caption;
        const char* text;
        const char* shot;
    };
    const CCase cases[] = {
        {"", "Hand by Number", "Hand #987654321 is not one of your hands.", "flow-hand-number-refused"},
        {"de", "Hand nach Nummer", "Die Hand #987654321 gehört nicht zu Ihren Händen.",
         "flow-hand-number-refused-de"},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(*c.locale ? c.locale : "en");
        programtest::CRoomWithContent setup({}, {kPlayer}, kRoomXml);
        QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
        QCoreApplication::setOrganizationDomain(
            QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
        Poker::cc::CAppSettings().setString("Settings/locale", c.locale);
        bool loggedIn = false;
        bool asked = false;
        bool shot = false;
        std::string skinned;
        std::string plain;
        // The refusal ends nothing: the player is logged in as the box shows and after it.
        bool stillLoggedIn = true;
        const int status = programtest::runProgram(
            setup,
            [&](programtest::CTableWindows& windows) -> int
            {
                {
                    programtest::CLoginFormCloser closer;
                    loggedIn = programtest::loginThroughModel(windows, kPlayer.login.c_str(),
                                                              kPlayer.password.c_str());
                }
                if (!loggedIn)
                    return 3;
                Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
                // The player's steps in the modal windows, one per turn of the event loop.
                QTimer driver;
                driver.setInterval(50);
                QObject::connect(
                    &driver, &QTimer::timeout,
                    [&]
                    {
                        QWidget* modal = QApplication::activeModalWidget();
                        auto* shown =
                            modal != nullptr ? Poker::scl::IWindow::windowFromQObject(modal) : nullptr;
                        if (auto* number = dynamic_cast<Poker::forms::CHandNumberDialog*>(shown);
                            number != nullptr && !asked)
                        {
                            Poker::scl::WIN(number->numberEdit())->setText("987654321");
                            asked = true;
                            QTimer::singleShot(0,
                                               []
                                               {
                                                   if (auto* open =
                                                           topWindow<Poker::forms::CHandNumberDialog>(true))
                                                       click(Poker::scl::WIN(open->searchButton()));
                                               });
                        }
                        else if (auto* box = dynamic_cast<Poker::gui::CMessageBoxDialog*>(shown))
                        {
                            // Read and shot once it is drawn and has the keyboard.
                            if (!programtest::shown(Poker::scl::WIN(&box->okButton())) ||
                                QApplication::activeWindow() != modal)
                                return;
                            shot = programtest::saveShot(box, c.shot) || shot;
                            stillLoggedIn = stillLoggedIn && windows.m_window->isLoggedIn();
                            skinned += modal->windowTitle().toStdString() + ": " +
                                       QString::fromUtf8(box->m_text.c_str()).trimmed().toStdString() + " | ";
                            click(Poker::scl::WIN(&box->okButton()));
                        }
                        else if (auto* box = qobject_cast<QMessageBox*>(modal))
                        {
                            plain += box->text().toStdString() + " | ";
                            box->accept();
                        }
                    });
                driver.start();
                if (!programtest::waitUntil([&] { return programtest::clickMenuBarItem(lobby, 40115); },
                                            roomtest::kLimit))
                    return 4;
                programtest::waitUntil([&] { return !skinned.empty() || !plain.empty(); }, roomtest::kLimit);
                driver.stop();
                QCoreApplication::processEvents();
                stillLoggedIn = stillLoggedIn && windows.m_window->isLoggedIn();
                return 0;
            });
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(loggedIn);
        EXPECT_TRUE(stillLoggedIn) << "the refusal logged the lobby out";
        EXPECT_TRUE(asked) << "the hand-number dialog";
        EXPECT_EQ(skinned, std::string(c.caption) + ": " + c.text + " | ");
        EXPECT_EQ(plain, "") << "a plain box";
        EXPECT_TRUE(shot);
    }
    Poker::cc::CAppSettings().setString("Settings/locale", "");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

namespace
{

// The lobby's bar, the title whose menu holds the command, that menu and the command's item.
struct CBarCommand
{
    QMenuBar* bar = nullptr;
    QAction* title = nullptr;
    QMenu* menu = nullptr;
    QAction* item = nullptr;
};

CBarCommand barCommandOf(Poker::forms::CMainLobby& lobby, int commandId)
{
    CBarCommand found;
    auto* window = qobject_cast<QMainWindow*>(lobby.qObject());
    Poker::scl::IMenuItem* item = lobby.mainMenu() ? lobby.mainMenu()->findItem(commandId) : nullptr;
    auto* action = item ? qobject_cast<QAction*>(item->qObject()) : nullptr;
    if (window == nullptr || window->menuBar() == nullptr || action == nullptr)
        return found;
    for (QAction* title : window->menuBar()->actions())
        if (title->menu() != nullptr && title->menu()->actions().contains(action))
            return {window->menuBar(), title, title->menu(), action};
    return found;
}

bool tableToAct()
{
    Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
    return window != nullptr && window->dataHelper()->isClientToActNow() &&
           !window->dataHelper()->isPlayRequestPending();
}

// The seated player's table lies at `tableAt` on the screen, under the lobby, which is in front
// with the keyboard, and `prepare` has made the player's steps for his next turn (false: a step
// failed). A turn that came before the steps were done is played (`undo` takes the steps back
// first) and all is made again, until the turn is still to come when the steps are done. False
// when a step failed (`why` says which).
bool beforeTheNextTurn(QWidget* lobby, const QPoint& tableAt, std::set<std::string>& pressed,
                       const std::function<bool()>& prepare, const std::function<void()>& undo,
                       std::string& why)
{
    QElapsedTimer trying;
    trying.start();
    while (trying.elapsed() < roomtest::kLimit.count())
    {
        if (!programtest::waitUntil(tableToAct, roomtest::kLimit))
            return why = "the player's turn never came", false;
        programtest::widgetOf(programtest::tableWindow(kTable))->window()->move(tableAt);
        if (!programtest::waitUntil(
                [&]
                {
                    if (Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                        window != nullptr)
                        playOwnTurn(*window, pressed);
                    return !tableToAct();
                },
                roomtest::kLimit))
            return why = "the room did not take the turn's action", false;
        lobby->raise();
        lobby->activateWindow();
        if (!programtest::waitUntil([&] { return QApplication::activeWindow() == lobby; }, roomtest::kLimit))
            return why = "the lobby never took the keyboard", false;
        if (!prepare())
            return false;
        if (!tableToAct())
            return true;
        undo();
    }
    return why = "the turn always came before the player's steps were done", false;
}

// A point of the table that the lobby covers and the command's menu does not, on screen.
QPoint tablePointBesideTheMenu(QWidget* table, QWidget* lobby)
{
    const QRect common = table->window()->frameGeometry() & lobby->frameGeometry();
    return common.bottomRight() - QPoint(20, 20);
}

// The player logs in and sits at the table, and the lobby's bar holds the command `commandId`
// (`what` names it): 0, or the status of the step that failed (3 the login, 4 the seat, 5 the bar,
// `why` says so).
int seatWithTheBarCommand(programtest::CTableWindows& windows, int commandId, const std::string& what,
                          CBarCommand& command, std::string& why)
{
    if (!programtest::loginThroughModel(windows, kPlayer.login.c_str(), kPlayer.password.c_str()))
        return 3;
    if (!openTableAndSit(windows))
        return 4;
    command = barCommandOf(windows.m_window->lobby(), commandId);
    if (command.bar == nullptr)
        return why = "no bar title of the " + what, 5;
    return 0;
}

// The program against the setup's room, the player seated and the lobby bar's command `commandId`
// found (the login form kept closed all along); then the body with the windows and that command.
int runWithTheBarCommand(programtest::CRoomWithContent& setup, int commandId, const std::string& what,
                         std::string& why,
                         const std::function<int(programtest::CTableWindows&, CBarCommand&)>& body)
{
    return programtest::runProgram(setup,
                                   [&](programtest::CTableWindows& windows) -> int
                                   {
                                       programtest::CLoginFormCloser closer;
                                       CBarCommand command;
                                       if (const int failed =
                                               seatWithTheBarCommand(windows, commandId, what, command, why))
                                           return failed;
                                       return body(windows, command);
                                   });
}

// The same with the Hand history command.
int runWithTheHistoryCommand(programtest::CRoomWithContent& setup, std::string& why,
                             const std::function<int(CBarCommand&)>& body)
{
    return runWithTheBarCommand(setup, 40118, "command", why,
                                [&](programtest::CTableWindows&, CBarCommand& command)
                                { return body(command); });
}

// Counts the mouse presses on the widgets of the table's window while it lives.
class CTablePresses
{
public:
    explicit CTablePresses(QWidget* table)
        : m_watch(QEvent::MouseButtonPress,
                  [this, table](QObject& object)
                  {
                      auto* widget = qobject_cast<QWidget*>(&object);
                      if (widget != nullptr && widget->window() == table->window())
                          ++m_count;
                  })
    {
    }

    int count() const { return m_count; }

private:
    int m_count = 0;
    programtest::CEventWatch m_watch;
};

// The player's real clicks on the command's bar title and then on its item: 0, or the status of
// the step that failed (7 no pointer, 8 the menu did not open; `why` says so).
int chooseOnTheBar(const CBarCommand& command, std::string& why)
{
    const QPoint onTitle = command.bar->mapToGlobal(command.bar->actionGeometry(command.title).center());
    if (!programtest::realClickAt(onTitle))
        return why = "no pointer of the X server", 7;
    if (!programtest::waitUntil([&] { return command.menu->isVisible(); }, roomtest::kLimit))
        return why = "the bar's menu did not open", 8;
    programtest::realClickAt(command.menu->mapToGlobal(command.menu->actionGeometry(command.item).center()));
    return 0;
}

// Moves the window so that its middle lies at `point`.
void centreOn(QWidget* window, const QPoint& point)
{
    window->move(point - QPoint(window->frameGeometry().width(), window->frameGeometry().height()) / 2);
}

// A corner of the table's part under the lobby that `window` does not cover; null if there is none.
QPoint tableCornerBeside(QWidget* table, QWidget* lobby, QWidget* window)
{
    QPoint onTable;
    const QRect place = (table->frameGeometry() & lobby->frameGeometry()).adjusted(15, 15, -15, -15);
    for (const QPoint& corner : {place.topLeft(), place.topRight(), place.bottomLeft(), place.bottomRight()})
        if (!window->frameGeometry().contains(corner))
            onTable = corner;
    return onTable;
}

// Before each of the player's turns, with the table at `tableAt`, he chooses the command on the
// lobby's bar; once `atHand` holds for the window it opens, `steps` run inside that window's own
// event loop and set their argument when the turn came too early, to try again at the next turn.
// 0 once a round is not to be tried again and `finished` holds, or the status of the step that
// failed (6 the turn, 7 and 8 the bar, 9 `never`; `why` says so).
int chooseBeforeEachTurn(const CBarCommand& command, const QPoint& tableAt, std::set<std::string>& pressed,
                         const std::function<bool()>& atHand, const std::function<void(bool&)>& steps,
                         const std::function<bool()>& finished, const char* never, std::string& why)
{
    QWidget* lobby = command.bar->window();
    bool again = true;
    QElapsedTimer trying;
    trying.start();
    while (again && trying.elapsed() < roomtest::kLimit.count())
    {
        again = false;
        if (!beforeTheNextTurn(
                lobby, tableAt, pressed, [] { return true; }, [] {}, why))
            return 6;
        bool done = false;
        QTimer watcher;
        watcher.setInterval(20);
        QObject::connect(&watcher, &QTimer::timeout,
                         [&]
                         {
                             if (!atHand())
                                 return;
                             watcher.stop();
                             steps(again);
                             done = true;
                         });
        watcher.start();
        if (const int failed = chooseOnTheBar(command, why))
            return failed;
        if (!programtest::waitUntil([&] { return done && finished(); }, roomtest::kLimit))
            return why = never, 9;
    }
    return 0;
}

// What the player's click on a window above the table raised at his turn came to.
struct CClickAboveTheTable
{
    bool onTop = false;
    bool hasKeyboard = false;
    bool shot = false;
    bool taken = false;
    int tablePresses = -1;
    size_t actionsBefore = 0;
    size_t actionsAfter = 0;
};

// With the table raised in front of the lobby: whether `window` is on top at `at` and holds the
// keyboard, a shot of both named `shotName`; then, the guard's `clock` (if any) moved on well past
// the raise, the player's real click at `at`, counting the table's presses and the room's actions
// until `taken` holds.
CClickAboveTheTable clickAboveTheTable(programtest::CRoomWithContent& setup, QWidget* table, QWidget* window,
                                       const QPoint& at, const char* shotName,
                                       Poker::testsupport::CSupportClock* clock,
                                       const std::function<bool()>& taken)
{
    CClickAboveTheTable result;
    result.onTop = QApplication::topLevelAt(at) == window;
    result.hasKeyboard = QApplication::activeWindow() == window;
    const QRect seen = table->frameGeometry() | window->frameGeometry();
    result.shot = QGuiApplication::primaryScreen()
                      ->grabWindow(0, seen.x(), seen.y(), seen.width(), seen.height())
                      .save(programtest::screenshotPath(shotName));
    const CTablePresses presses(table);
    result.actionsBefore = countOf(setup.room().conversation(), "PlayEx");
    if (clock != nullptr)
        clock->advanceMilliseconds(1500);
    programtest::realClickAt(at);
    result.taken = programtest::waitUntil(taken, roomtest::kLimit);
    result.tablePresses = presses.count();
    result.actionsAfter = countOf(setup.room().conversation(), "PlayEx");
    return result;
}

// The checks of the player's click on `button` of `window` (as the messages name them) above the
// table raised at his turn.
void expectTheClickTaken(const CClickAboveTheTable& click, const std::string& window,
                         const std::string& button)
{
    EXPECT_TRUE(click.onTop) << "the table came over the " << window;
    EXPECT_TRUE(click.hasKeyboard) << "the table took the keyboard from the " << window;
    EXPECT_TRUE(click.shot);
    EXPECT_TRUE(click.taken) << "the click on " << button << " did not reach the " << window;
    EXPECT_EQ(click.tablePresses, 0) << "the table took the click meant for the " << window;
    EXPECT_EQ(click.actionsAfter, click.actionsBefore) << "the room got an action from the click";
}

} // namespace

// The lobby's Game menu dropped down over the seated player's table, the pointer on its Hand
// history item: the player's turn brings the table in front, but the menu stays above it, open,
// and the player's click on the item opens the viewer while the table gets no press and the room
// no action.
TEST(TableRaiseFlow, AnOpenLobbyMenuStaysAboveTheTableRaisedAtTheTurnAndTakesItsClick)
{
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "600", "--hand-pause-ms", "300", "--move-seconds", "600"}, {kPlayer}, kRoomXml);
    bool menuOpen = false, cameForward = false, menuOnTop = false, stillOpen = false, viewerOpen = false;
    bool tookKeyboard = true, shot = false;
    int triggered = 0;
    int tablePresses = -1;
    size_t actionsBefore = 0, actionsAfter = 0;
    std::string why;
    const int status = runWithTheHistoryCommand(
        setup, why,
        [&](CBarCommand& command) -> int
        {
            std::set<std::string> pressed;
            QWidget* lobbyWidget = command.bar->window();
            const QRect title = command.bar->actionGeometry(command.title);
            const QPoint onTitle = command.bar->mapToGlobal(title.center());
            QPoint onItem;
            // The player opens the menu and rests the pointer on the item.
            const auto openMenu = [&]
            {
                if (!programtest::realClickAt(onTitle))
                    return why = "no pointer of the X server", false;
                menuOpen =
                    programtest::waitUntil([&] { return command.menu->isVisible(); }, roomtest::kLimit);
                if (!menuOpen)
                    return false;
                onItem = command.menu->mapToGlobal(command.menu->actionGeometry(command.item).center());
                return programtest::realMoveTo(onItem);
            };
            if (!beforeTheNextTurn(
                    lobbyWidget, command.bar->mapToGlobal(title.bottomLeft()) + QPoint(-40, 8), pressed,
                    openMenu, [&] { command.menu->hide(); }, why))
                return 5;
            // The turn comes; the table comes in front of the lobby.
            QWidget* table = programtest::widgetOf(programtest::tableWindow(kTable));
            const QPoint beside = tablePointBesideTheMenu(table, lobbyWidget);
            cameForward = programtest::waitUntil(
                [&]
                {
                    QWidget* at = QApplication::topLevelAt(beside);
                    return tableToAct() && at != nullptr && at == table->window();
                },
                roomtest::kLimit);
            if (!cameForward)
                return why = "the table never came in front at the turn", 7;
            stillOpen = command.menu->isVisible();
            QWidget* atItem = QApplication::widgetAt(onItem);
            menuOnTop = atItem != nullptr && atItem->window() == command.menu;
            tookKeyboard = QApplication::activeWindow() == table->window();
            // What the player sees: the table in front of the lobby, the menu above both.
            const QRect seen =
                (table->window()->frameGeometry() | command.menu->geometry()) & lobbyWidget->frameGeometry();
            shot = QGuiApplication::primaryScreen()
                       ->grabWindow(0, seen.x(), seen.y(), seen.width(), seen.height())
                       .save(programtest::screenshotPath("flow-menu-over-raised-table"));
            const CTablePresses presses(table);
            QObject::connect(command.item, &QAction::triggered, [&] { ++triggered; });
            actionsBefore = countOf(setup.room().conversation(), "PlayEx");
            programtest::realClickAt(onItem);
            viewerOpen = programtest::waitUntil([] { return topWindow<CHandHistoryDialog>(true) != nullptr; },
                                                roomtest::kLimit);
            tablePresses = presses.count();
            actionsAfter = countOf(setup.room().conversation(), "PlayEx");
            return 0;
        });
    EXPECT_EQ(status, 0) << why;
    EXPECT_TRUE(menuOpen) << "the Game menu did not open";
    EXPECT_TRUE(cameForward);
    EXPECT_TRUE(stillOpen) << "the table's raise closed the open menu";
    EXPECT_TRUE(menuOnTop) << "the table came over the open menu";
    EXPECT_FALSE(tookKeyboard) << "the table took the keyboard from the open menu";
    EXPECT_TRUE(shot);
    EXPECT_EQ(triggered, 1) << "the click on the menu's item did not reach it";
    EXPECT_TRUE(viewerOpen) << "the item's click did not open the hand history viewer";
    EXPECT_EQ(tablePresses, 0) << "the table took the click meant for the menu";
    EXPECT_EQ(actionsAfter, actionsBefore) << "the room got an action from the click";
}

// The seated player's table lies over the lobby's bar, under the lobby, and the player's hand is
// on the bar: his turn brings the table in front over the bar's Game title, and the hand, moving on
// over the table to the title, presses there a moment later. The press is the bar's (its menu
// opens and its Hand history opens the viewer) and the table gets no press; afterwards the table's
// own buttons answer the player's clicks again.
TEST(TableRaiseFlow, APressOnTheLobbysBarJustAfterTheTableCameOverItOpensTheBarsMenu)
{
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "600", "--hand-pause-ms", "300", "--move-seconds", "600"}, {kPlayer}, kRoomXml);
    // The guard's clock moves only as the flow says: the press comes 250 ms after the raise.
    Poker::testsupport::CSupportClock clock;
    bool cameForward = false, menuOpen = false, viewerOpen = false, tableAnswers = false;
    int tablePresses = -1;
    std::string why;
    const int status = runWithTheHistoryCommand(
        setup, why,
        [&](CBarCommand& command) -> int
        {
            std::set<std::string> pressed;
            QWidget* lobbyWidget = command.bar->window();
            const QPoint onTitle =
                command.bar->mapToGlobal(command.bar->actionGeometry(command.title).center());
            Poker::scl::CRaiseGuard::instance().setClock(&clock);
            // The hand rests on the bar, beside the title.
            const auto restOnTheBar = [&] {
                return programtest::realMoveTo(onTitle + QPoint(0, 4)) ||
                       (why = "no pointer of the X server", false);
            };
            if (!beforeTheNextTurn(
                    lobbyWidget, onTitle - QPoint(60, 20), pressed, restOnTheBar, [] {}, why))
                return 5;
            QWidget* table = programtest::widgetOf(programtest::tableWindow(kTable));
            const QPoint middle = table->window()->frameGeometry().center();
            cameForward = programtest::waitUntilNow(
                [&]
                {
                    QWidget* at = QApplication::topLevelAt(middle);
                    return tableToAct() && at != nullptr && at == table->window() &&
                           QApplication::topLevelAt(onTitle) == table->window();
                },
                roomtest::kLimit);
            if (!cameForward)
            {
                const auto nameAt = [&](const QPoint& at)
                {
                    QWidget* top = QApplication::topLevelAt(at);
                    return std::string(top == nullptr                 ? "nothing"
                                       : top == table->window()       ? "the table"
                                       : top == lobbyWidget->window() ? "the lobby"
                                                                      : top->metaObject()->className());
                };
                const QRect place = table->window()->frameGeometry();
                QWidget* active = QApplication::activeWindow();
                Poker::forms::CTableDialog* form = programtest::tableWindow(kTable);
                why = "the table never came in front over the bar at the turn; to act: " +
                      std::string(tableToAct() ? "yes" : "no") + ", at its middle: " + nameAt(middle) +
                      ", at the title: " + nameAt(onTitle) + ", the table at " + std::to_string(place.x()) +
                      "," + std::to_string(place.y()) + ", the title at " + std::to_string(onTitle.x()) +
                      "," + std::to_string(onTitle.y()) + ", the active window: " +
                      (active == nullptr                 ? std::string("none")
                       : active == table->window()       ? std::string("the table")
                       : active == lobbyWidget->window() ? std::string("the lobby")
                                                         : std::string(active->metaObject()->className())) +
                      ", the table queued: " +
                      (Poker::gui::CForegroundQueue::instance().contains(form) ? "yes" : "no") +
                      ", the table the active form: " + (form->isActiveForm(true) ? "yes" : "no");
                return 7;
            }
            const CTablePresses presses(table);
            clock.advanceMilliseconds(100);
            programtest::realMoveTo(onTitle + QPoint(-6, 0));
            clock.advanceMilliseconds(150);
            programtest::realClickAt(onTitle);
            menuOpen = programtest::waitUntil([&] { return command.menu->isVisible(); }, roomtest::kLimit);
            if (!menuOpen)
                return 8;
            programtest::realClickAt(
                command.menu->mapToGlobal(command.menu->actionGeometry(command.item).center()));
            viewerOpen = programtest::waitUntil([] { return topWindow<CHandHistoryDialog>(true) != nullptr; },
                                                roomtest::kLimit);
            tablePresses = presses.count();
            Poker::scl::CRaiseGuard::instance().setClock(nullptr);
            if (!viewerOpen)
                return 9;
            // The viewer closed, the player clicks the table's own button for his turn.
            programtest::widgetOf(topWindow<CHandHistoryDialog>(true))->window()->close();
            programtest::waitUntil([] { return topWindow<CHandHistoryDialog>(true) == nullptr; },
                                   roomtest::kLimit);
            table->window()->raise();
            QWidget* button = nullptr;
            for (const auto& action : programtest::tableWindow(kTable)->actionButtons())
                if (action && action->isWindow() && !action->isHidden())
                    button = programtest::widgetOf(action.get());
            const size_t before = countOf(setup.room().conversation(), "PlayEx");
            if (!programtest::realClick(button))
                return why = "no action button of the turn", 10;
            tableAnswers = programtest::waitUntil(
                [&] { return countOf(setup.room().conversation(), "PlayEx") > before; }, roomtest::kLimit);
            return 0;
        });
    Poker::scl::CRaiseGuard::instance().setClock(nullptr);
    EXPECT_EQ(status, 0) << why;
    EXPECT_TRUE(cameForward);
    EXPECT_TRUE(menuOpen) << "the press on the bar's title was lost";
    EXPECT_TRUE(viewerOpen) << "the menu's item did not open the hand history viewer";
    EXPECT_EQ(tablePresses, 0) << "the table took a press meant for the lobby";
    EXPECT_TRUE(tableAnswers) << "the table's button did not answer the player's click afterwards";
}

} // namespace screenhhviewertest

namespace screenhhviewertest
{

// The seated player chooses Log out in the lobby's bar, and the question whether to leave his
// tables is open in front of the lobby and the table under it when his turn brings the table
// forward: the table comes in front of the lobby, the question stays above it with the keyboard,
// and the player's click on its Yes logs him out; the table gets no press and the room no action.
TEST(TableRaiseFlow, TheLogoutQuestionStaysAboveTheTableRaisedAtTheTurnAndTakesTheClickOnYes)
{
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "600", "--hand-pause-ms", "300", "--move-seconds", "600"}, {kPlayer}, kRoomXml);
    bool asked = false, cameForward = false, loggedOut = false;
    CClickAboveTheTable click;
    std::string why;
    const int status = runWithTheBarCommand(
        setup, 40111, "Log out command", why,
        [&](programtest::CTableWindows& windows, CBarCommand& command) -> int
        {
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            QWidget* lobbyWidget = command.bar->window();
            QWidget* table = programtest::widgetOf(programtest::tableWindow(kTable))->window();
            std::set<std::string> pressed;
            // The question comes in the middle of the lobby or of the screen: the table lies over both.
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            const QPoint middle = (lobbyWidget->frameGeometry().center() + screen.center()) / 2;
            const QPoint tableAt =
                middle - QPoint(table->frameGeometry().width(), table->frameGeometry().height()) / 2;
            const auto question = []
            { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
            // The player's steps while the question is open, run inside its own event loop.
            if (const int failed = chooseBeforeEachTurn(
                    command, tableAt, pressed,
                    [&]
                    {
                        QMessageBox* box = question();
                        return box != nullptr && box->isVisible() && box->isActiveWindow();
                    },
                    [&](bool& again)
                    {
                        QMessageBox* box = question();
                        asked = true;
                        if (tableToAct())
                        {
                            // The turn came before the question: asked again at the next one.
                            box->done(QMessageBox::No);
                            again = true;
                            return;
                        }
                        QAbstractButton* yes = box->button(QMessageBox::Yes);
                        const QPoint onYes = yes->mapToGlobal(yes->rect().center());
                        const QPoint onTable = table->frameGeometry().topLeft() + QPoint(30, 40);
                        cameForward = programtest::waitUntil(
                            [&] { return tableToAct() && QApplication::topLevelAt(onTable) == table; },
                            roomtest::kLimit);
                        if (!cameForward)
                            why = "the table never came in front at the turn";
                        click = clickAboveTheTable(setup, table, box, onYes,
                                                   "flow-logout-question-over-raised-table", nullptr,
                                                   [&] { return !box->isVisible(); });
                        // The question left open would hold the flow: it goes unanswered.
                        if (!click.taken)
                            box->done(QMessageBox::No);
                    },
                    [] { return true; }, "the question never came", why))
                return failed;
            loggedOut = click.taken &&
                        programtest::waitUntil([&] { return !model->isAuthorized(); }, roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0) << why;
    EXPECT_TRUE(asked) << "the logout question did not show";
    EXPECT_TRUE(cameForward) << why;
    expectTheClickTaken(click, "open question", "Yes");
    EXPECT_TRUE(loggedOut) << "Yes did not log the player out";
}

} // namespace screenhhviewertest

namespace screenhhviewertest
{

// The seated player opened the options window from the lobby's bar and rests the pointer on its
// OK, over his table that lies under the lobby, when his turn brings the table forward: the table
// comes in front of the lobby, the options window stays above it with the keyboard, and the
// player's click on OK a moment later closes it; the table gets no press and the room no action.
TEST(TableRaiseFlow, TheOptionsWindowStaysAboveTheTableRaisedAtTheTurnAndTakesTheClickOnOk)
{
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "600", "--hand-pause-ms", "300", "--move-seconds", "600"}, {kPlayer}, kRoomXml);
    // The guard's clock moves only as the flow says: the click comes well after the raise.
    Poker::testsupport::CSupportClock clock;
    bool opened = false, cameForward = false;
    CClickAboveTheTable click;
    std::string why;
    const int status = runWithTheBarCommand(
        setup, 40196, "Options command", why,
        [&](programtest::CTableWindows&, CBarCommand& command) -> int
        {
            QWidget* lobbyWidget = command.bar->window();
            QWidget* table = programtest::widgetOf(programtest::tableWindow(kTable))->window();
            const auto optionsWindow = []() -> QWidget*
            {
                Poker::forms::COptionsDialog* options = topWindow<Poker::forms::COptionsDialog>(true);
                QWidget* widget = options != nullptr ? programtest::widgetOf(options) : nullptr;
                return widget != nullptr && widget->isVisible() ? widget->window() : nullptr;
            };
            QPoint onOk;
            clock.set(lum::base::systemClock().nowMicroseconds());
            Poker::scl::CRaiseGuard::instance().setClock(&clock);
            // The player opens the options window through the bar and rests the pointer on its OK;
            // the table lies under the lobby and the window, over the OK.
            const auto openOptions = [&]
            {
                if (chooseOnTheBar(command, why) != 0)
                    return false;
                opened = programtest::waitUntil(
                    [&]
                    {
                        QWidget* options = optionsWindow();
                        return options != nullptr && QApplication::activeWindow() == options;
                    },
                    roomtest::kLimit);
                if (!opened)
                    return why = "the options window did not open with the keyboard", false;
                QWidget* ok = programtest::widgetOf(
                    Poker::scl::WIN(topWindow<Poker::forms::COptionsDialog>(true)->okButton()));
                onOk = ok->mapToGlobal(ok->rect().center());
                centreOn(table, onOk);
                return programtest::realMoveTo(onOk) || (why = "no pointer of the X server", false);
            };
            std::set<std::string> pressed;
            if (!beforeTheNextTurn(
                    lobbyWidget, table->pos(), pressed, openOptions,
                    [&]
                    {
                        if (QWidget* options = optionsWindow())
                            options->close();
                    },
                    why))
                return 6;
            QWidget* options = optionsWindow();
            if (options == nullptr)
                return why = "the options window closed before the turn", 7;
            const QPoint onTable = tableCornerBeside(table, lobbyWidget, options);
            if (onTable.isNull())
                return why = "the options window covers the table's part under the lobby", 7;
            cameForward = programtest::waitUntil(
                [&] { return tableToAct() && QApplication::topLevelAt(onTable) == table; }, roomtest::kLimit);
            if (!cameForward)
                return why = "the table never came in front at the turn; at its corner: " +
                             programtest::whatIsAt(onTable),
                       8;
            click = clickAboveTheTable(setup, table, options, onOk, "flow-options-over-raised-table", &clock,
                                       [&] { return optionsWindow() == nullptr; });
            // The window left open would outlive the program.
            if (!click.taken)
                options->close();
            return 0;
        });
    Poker::scl::CRaiseGuard::instance().setClock(nullptr);
    EXPECT_EQ(status, 0) << why;
    EXPECT_TRUE(opened) << "the options window did not open";
    EXPECT_TRUE(cameForward) << why;
    expectTheClickTaken(click, "options window", "OK");
}

// The personal information window opened through the lobby's bar, the table under it and the
// lobby: the table raised at the player's turn comes in front of the lobby, the window stays above
// it with the keyboard ("flow-personal-info-over-raised-table.png").
TEST(TableRaiseFlow, ThePersonalInformationWindowStaysAboveTheTableRaisedAtTheTurn)
{
    using Poker::forms::CEnterPersonalInfoDialog;
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "600", "--hand-pause-ms", "300", "--move-seconds", "600"}, {kPlayer}, kRoomXml);
    bool opened = false, cameForward = false, onTop = false, hasKeyboard = false, shot = false;
    std::string why;
    std::string atMiddle;
    const int status = runWithTheBarCommand(
        setup, 40124, "Personal information command", why,
        [&](programtest::CTableWindows&, CBarCommand& command) -> int
        {
            QWidget* lobbyWidget = command.bar->window();
            QWidget* table = programtest::widgetOf(programtest::tableWindow(kTable))->window();
            const auto infoWindow = []() -> QWidget*
            {
                CEnterPersonalInfoDialog* info = CEnterPersonalInfoDialog::instance();
                QWidget* widget = info != nullptr && info->isWindow() ? programtest::widgetOf(info) : nullptr;
                return widget != nullptr && widget->isVisible() ? widget->window() : nullptr;
            };
            QPoint middle;
            // The player opens the window through the bar; the table lies under the lobby and the
            // window's middle.
            const auto openInfo = [&]
            {
                if (chooseOnTheBar(command, why) != 0)
                    return false;
                opened = programtest::waitUntil(
                    [&]
                    {
                        QWidget* info = infoWindow();
                        return info != nullptr && QApplication::activeWindow() == info;
                    },
                    roomtest::kLimit);
                if (!opened)
                    return why = "the personal information window did not open with the keyboard", false;
                middle = infoWindow()->frameGeometry().center();
                centreOn(table, middle);
                return true;
            };
            std::set<std::string> pressed;
            if (!beforeTheNextTurn(
                    lobbyWidget, table->pos(), pressed, openInfo,
                    [&]
                    {
                        if (infoWindow() != nullptr)
                            CEnterPersonalInfoDialog::instance()->closeDialog(0);
                    },
                    why))
                return 6;
            QWidget* info = infoWindow();
            if (info == nullptr)
                return why = "the personal information window closed before the turn", 7;
            const QPoint onTable = tableCornerBeside(table, lobbyWidget, info);
            if (onTable.isNull())
                return why = "the window covers the table's part under the lobby", 7;
            cameForward = programtest::waitUntil(
                [&] { return tableToAct() && QApplication::topLevelAt(onTable) == table; }, roomtest::kLimit);
            if (!cameForward)
                return why = "the table never came in front at the turn; at its corner: " +
                             programtest::whatIsAt(onTable),
                       8;
            QApplication::processEvents();
            onTop = QApplication::topLevelAt(middle) == info;
            hasKeyboard = QApplication::activeWindow() == info;
            atMiddle = programtest::whatIsAt(middle);
            const QRect seen = table->frameGeometry() | info->frameGeometry();
            shot = QGuiApplication::primaryScreen()
                       ->grabWindow(0, seen.x(), seen.y(), seen.width(), seen.height())
                       .save(programtest::screenshotPath("flow-personal-info-over-raised-table"));
            CEnterPersonalInfoDialog::instance()->closeDialog(0);
            return 0;
        });
    EXPECT_EQ(status, 0) << why;
    EXPECT_TRUE(opened) << "the personal information window did not open";
    EXPECT_TRUE(cameForward) << why;
    EXPECT_TRUE(onTop) << "the table came over the personal information window: " << atMiddle;
    EXPECT_TRUE(hasKeyboard) << "the table took the keyboard from the personal information window";
    EXPECT_TRUE(shot);
}

} // namespace screenhhviewertest

namespace screenhhviewertest
{

// The seated player's Find a player's dialog lists his table by a bot's nick, and its Open table
// brings the table in front; he goes back to the dialog over the lobby, the pointer resting on its
// Close, the table under both, when the table raises itself at his turn: the table comes in front
// of the lobby, the dialog stays above it with the keyboard, and his click on Close a moment later
// closes it; the table gets no press and the room no action.
TEST(TableRaiseFlow, FindAPlayersDialogStaysAboveTheTableItOpenedRaisedAtTheTurnAndTakesTheClickOnClose)
{
    using Poker::forms::CPlayerSearchDialog;
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "600", "--hand-pause-ms", "300", "--move-seconds", "600"}, {kPlayer}, kRoomXml);
    // The guard's clock moves only as the flow says: the click comes well after the raise.
    Poker::testsupport::CSupportClock clock;
    bool listed = false, openedTable = false, cameForward = false;
    CClickAboveTheTable click;
    std::string why;
    const int status = runWithTheBarCommand(
        setup, 40119, "Find a player command", why,
        [&](programtest::CTableWindows&, CBarCommand& command) -> int
        {
            QWidget* lobbyWidget = command.bar->window();
            QWidget* table = programtest::widgetOf(programtest::tableWindow(kTable))->window();
            const auto dialog = [] { return topWindow<CPlayerSearchDialog>(true); };
            const auto form = [&]() -> QWidget*
            {
                CPlayerSearchDialog* search = dialog();
                return search != nullptr ? programtest::widgetOf(search) : nullptr;
            };
            clock.set(lum::base::systemClock().nowMicroseconds());
            Poker::scl::CRaiseGuard::instance().setClock(&clock);
            std::set<std::string> pressed;
            // The player's steps while the dialog is open, run inside its own event loop.
            return chooseBeforeEachTurn(
                command, table->pos(), pressed,
                [&]
                {
                    QWidget* widget = form();
                    return widget != nullptr && widget->window()->isActiveWindow();
                },
                [&](bool& again)
                {
                    CPlayerSearchDialog* search = dialog();
                    QWidget* window = form()->window();
                    // The turn came while the dialog was at hand: it is tried again at the next.
                    const auto turnCame = [&]
                    {
                        if (!tableToAct())
                            return false;
                        search->closeForm(0);
                        again = true;
                        return true;
                    };
                    QWidget* edit = programtest::widgetOf(Poker::scl::WIN(search->nickEdit()));
                    edit->setFocus();
                    QTest::keyClicks(edit, "Bot1");
                    programtest::click(Poker::scl::WIN(search->button(CPlayerSearchDialog::kFindId)));
                    listed = programtest::waitUntil(
                        [&] { return !search->rows().empty() && search->rows().front().m_tableId == kTable; },
                        roomtest::kLimit);
                    if (!listed)
                    {
                        why = "the dialog never listed the bot's table";
                        search->closeForm(0);
                        return;
                    }
                    if (turnCame())
                        return;
                    QTableView* view = search->grid()->tableView();
                    const QRect cell = view->visualRect(view->model()->index(0, 1));
                    programtest::realClickAt(view->viewport()->mapToGlobal(cell.center()));
                    QWidget* open = programtest::widgetOf(
                        Poker::scl::WIN(search->button(CPlayerSearchDialog::kOpenTableId)));
                    // Open table takes a click once the row's selection has enabled it.
                    if (!programtest::waitUntil(
                            [&] { return view->selectionModel()->hasSelection() && open->isEnabled(); },
                            roomtest::kLimit))
                    {
                        why = "the click on the bot's row never enabled Open table";
                        search->closeForm(0);
                        return;
                    }
                    programtest::realClick(open);
                    const QPoint tableMiddle = table->frameGeometry().center();
                    openedTable = programtest::waitUntil(
                        [&] { return QApplication::topLevelAt(tableMiddle) == table; }, roomtest::kLimit);
                    if (!openedTable)
                    {
                        why = "Open table did not bring the table in front";
                        search->closeForm(0);
                        return;
                    }
                    if (turnCame())
                        return;
                    // Back to the dialog over the lobby, as a click on their titles would bring
                    // them; the table lies under both, over the dialog's Close.
                    lobbyWidget->raise();
                    window->raise();
                    window->activateWindow();
                    programtest::waitUntil([&] { return QApplication::activeWindow() == window; },
                                           roomtest::kLimit);
                    QWidget* close =
                        programtest::widgetOf(Poker::scl::WIN(search->button(CPlayerSearchDialog::kCloseId)));
                    const QPoint onClose = close->mapToGlobal(close->rect().center());
                    centreOn(table, onClose);
                    programtest::realMoveTo(onClose);
                    if (turnCame())
                        return;
                    const QPoint onTable = tableCornerBeside(table, lobbyWidget, window);
                    // The turn's raise of the table, as the foreground queue makes it for a
                    // table whose window the dialog does not block.
                    if (!programtest::waitUntil(tableToAct, roomtest::kLimit))
                    {
                        why = "the player's turn never came";
                        search->closeForm(0);
                        return;
                    }
                    programtest::tableWindow(kTable)->bringToFrontUnasked();
                    cameForward =
                        !onTable.isNull() &&
                        programtest::waitUntil([&] { return QApplication::topLevelAt(onTable) == table; },
                                               roomtest::kLimit);
                    if (!cameForward)
                        why = "the table never came in front at the turn";
                    click = clickAboveTheTable(setup, table, window, onClose, "flow-search-over-raised-table",
                                               &clock, [&] { return dialog() == nullptr; });
                    // The dialog left open would hold the flow.
                    if (!click.taken && dialog() != nullptr)
                        dialog()->closeForm(0);
                },
                [&] { return dialog() == nullptr; }, "the dialog never came or never closed", why);
        });
    Poker::scl::CRaiseGuard::instance().setClock(nullptr);
    EXPECT_EQ(status, 0) << why;
    EXPECT_TRUE(listed) << why;
    EXPECT_TRUE(openedTable) << why;
    EXPECT_TRUE(cameForward) << why;
    expectTheClickTaken(click, "dialog", "Close");
}

} // namespace screenhhviewertest
