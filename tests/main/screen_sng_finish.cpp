// The program against the local room, with the skin's combined tournament lobby: the player registers
// for the heads-up sit-and-go from its lobby and plays it to the end at its table (checking and
// calling against the room's bot, the blinds rising every hand). The finish reaches him
// in a box at the table with his place and, for the winner, his prize ("sng-finish-box.png"), and
// the lobby's real-money figure moves with the buy-in and the prize; the finished run's lobby keeps
// its result while the lobby lists the next run under an id of its own.
// While it runs, its lobby's "Running for", status line and "Server time" follow the clock
// ("sng-running-clock.png").

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "cdm/stores/ctournamentsstore.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/messages/cskinnablemessageboxdialog.h"
#include "forms/tournamentlobby/itabbedlobbypanelbase.h"
#include "forms/tournamentlobby/itournamentcommoninfopanel.h"
#include "forms/tournamentlobby/itournamentlobbycombineddialog.h"
#include "forms/tournamentlobby/itournamentlobbycombinedpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cgrid.h"
#include "utils/pokerformatter.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>

namespace sngfinishflowtest
{

namespace
{

using Poker::forms::ITournamentLobbyCombinedDialog;
using Poker::forms::ITournamentLobbyCombinedPanel;
using programtest::clickCaption;
using programtest::CTableWindows;
using programtest::doubleClickRow;
using programtest::lobbyWindow;
using programtest::panelOf;
using programtest::rowOf;
using programtest::shownAndEnabled;
using programtest::tournamentTable;
using programtest::widgetOf;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr uint32_t kSitAndGo = 201; // heads-up: the player and a bot

// The id the lobby's list shows for the heads-up sit-and-go now (0: not listed).
uint32_t listedHeadsUp(Poker::forms::CMainLobby& lobby)
{
    for (size_t i = 0; i < lobby.tournaments().FltCount(); ++i)
        if (std::string(lobby.tournaments().FltAt(i).m_name.c_str()) == "Sit&Go Heads-up")
            return lobby.tournaments().FltAt(i).m_id;
    return 0;
}

// The lobby's real-money figure as shown.
std::string realMoneyText(Poker::forms::CMainLobby& lobby)
{
    lum::base::CStringUtf8 text;
    if (Poker::scl::IStatic* real = lobby.playerStatic(40138))
        Poker::scl::WIN(real)->getText(text);
    return text.toStdString();
}

// An amount as the lobby's figure starts: whole amounts without cents.
std::string moneyText(int64_t amount)
{
    std::string text = Poker::utils::formatFunds(amount, 'R', true, true).toStdString();
    if (text.size() > 3 && text.compare(text.size() - 3, 3, ".00") == 0)
        text.resize(text.size() - 3);
    return text;
}

// At the player's turn the button for the blind asked, else check, else call, pressed once per
// turn; whether one was.
bool checkOrCall(Poker::forms::CTableDialog& window, std::set<std::pair<uint32_t, size_t>>& pressed)
{
    const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
    if (s.m_clientIdx >= s.m_seats.size() || s.m_activeIdx != s.m_clientIdx)
        return false;
    int action = 0;
    for (int wanted : {7, 6, 2, 3}) // big blind, small blind, check, call
        if (action == 0 && s.m_availableActions.count(wanted) != 0)
            action = wanted;
    // One press per turn: the street, the actions offered and the own bet tell turns apart.
    const size_t step = size_t(s.m_roundN) * 1000000 + s.m_availableActions.size() * 1000 +
                        size_t(s.m_seats[s.m_clientIdx].m_bet % 1000);
    if (action == 0 || !pressed.insert({s.m_gameId, step}).second)
        return false;
    for (const auto& button : window.actionButtons())
        if (button && button->isWindow() && !button->isHidden() && button->action() == action &&
            programtest::click(button.get()))
            return true;
    pressed.erase({s.m_gameId, step});
    return false;
}

// The finish box on screen: the skinned tournament box, else an information box, with its text.
QWidget* finishBox(std::string& text)
{
    if (auto* box = programtest::topWindow<Poker::forms::CSkinnableMessageBoxDialog>(true))
    {
        text = Poker::scl::WIN(&box->messageStatic())->text().toStdString();
        if (text.find("finished in place") != std::string::npos)
            return widgetOf(box);
    }
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible())
        {
            text = box->text().toStdString();
            if (text.find("finished in place") != std::string::npos)
                return box;
        }
    return nullptr;
}

// The text of a label of the lobby's information panel as shown ("" when hidden or not there).
std::string infoText(ITournamentLobbyCombinedPanel& panel, const char* node)
{
    auto* info = dynamic_cast<Poker::forms::ITournamentCommonInfoPanel*>(panel.infoPanel());
    Poker::scl::IStatic* label = info ? info->label(node) : nullptr;
    QWidget* widget = label ? widgetOf(Poker::scl::WIN(label)) : nullptr;
    return widget && widget->isVisible() ? Poker::scl::WIN(label)->text().toStdString() : std::string();
}

std::string serverTimeText(ITournamentLobbyCombinedPanel& panel)
{
    Poker::scl::IStatic* label = panel.timeLabel();
    QWidget* widget = label ? widgetOf(Poker::scl::WIN(label)) : nullptr;
    return widget && widget->isVisible() ? Poker::scl::WIN(label)->text().toStdString() : std::string();
}

} // namespace

TEST(SitAndGoFinishFlow, AHeadsUpPlayedToTheEndShowsThePlaceAndPrizeAndTheNextRunIsListedApart)
{
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "20", "--hand-pause-ms", "100", "--hands-per-level", "1", "--move-seconds", "600"},
        {{kPlayer, kPassword, "", ""}});
    bool registered = false;
    bool tableShown = false;
    bool boxShown = false;
    bool skinned = false;
    std::string boxText;
    bool shot = false;
    char finishedState = 0;
    uint32_t nextRun = 0;
    int64_t before = -1;
    int64_t price = 0;
    int64_t prizePool = 0;
    std::string expectedMoney;
    std::string shownMoney;
    std::string firstRunning;
    std::string laterRunning;
    std::string firstTime;
    std::string laterTime;
    std::string statusLine;
    bool clockShot = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            programtest::waitUntil([&] { return clickCaption(lobby, "Sit & Go"); }, roomtest::kLimit);
            if (!programtest::waitUntil([&] { return rowOf(lobby, kSitAndGo) >= 0; }, roomtest::kLimit))
                return 5;
            if (!doubleClickRow(lobby, kSitAndGo))
                return 6;
            if (!programtest::waitUntil([] { return lobbyWindow(kSitAndGo) != nullptr; }, roomtest::kLimit))
                return 7;
            before = model->account().money('R');
            {
                const Poker::CTournamentInfoEx info = model->tournamentsStore()->getTournamentInfo(kSitAndGo);
                price = info.m_buyIn + info.m_fee;
                prizePool = int64_t(info.m_maxPl) * info.m_buyIn; // heads-up: the winner takes it all
            }
            programtest::waitUntil(
                [&]
                {
                    ITournamentLobbyCombinedPanel* panel = panelOf(lobbyWindow(kSitAndGo));
                    return panel &&
                           shownAndEnabled(panel->headerButton(ITournamentLobbyCombinedPanel::idRegister));
                },
                roomtest::kLimit);
            programtest::CRegistrationConfirmer confirmer;
            ITournamentLobbyCombinedPanel* panel = panelOf(lobbyWindow(kSitAndGo));
            if (panel == nullptr)
                return 8;
            programtest::click(
                Poker::scl::WIN(panel->headerButton(ITournamentLobbyCombinedPanel::idRegister)));
            registered = programtest::waitUntil([&] { return model->isRegisteredInTournament(kSitAndGo); },
                                                roomtest::kLimit);
            tableShown = programtest::waitUntil([] { return tournamentTable(kSitAndGo) != nullptr; },
                                                roomtest::kLimit);
            if (!tableShown)
                return 9;
            // While it runs, its lobby shows the running time and the server's time of day; both move
            // on with the clock, and the status line tells the same running time (to the second in
            // its first minute).
            const auto readClock = [&statusLine](std::string& running, std::string& time)
            {
                ITournamentLobbyCombinedPanel* lobbyPanel = panelOf(lobbyWindow(kSitAndGo));
                running = lobbyPanel ? infoText(*lobbyPanel, "/lblrunningtime") : std::string();
                time = lobbyPanel ? serverTimeText(*lobbyPanel) : std::string();
                statusLine = lobbyPanel ? infoText(*lobbyPanel, "/lblstatus") : std::string();
                return !running.empty() && !time.empty();
            };
            programtest::waitUntil([&] { return readClock(firstRunning, firstTime); }, roomtest::kLimit);
            programtest::waitUntil(
                [&]
                {
                    readClock(laterRunning, laterTime);
                    return !firstRunning.empty() && laterRunning != firstRunning && laterTime != firstTime &&
                           !laterTime.empty();
                },
                roomtest::kLimit);
            clockShot = programtest::saveShot(dynamic_cast<Poker::scl::IWindow*>(lobbyWindow(kSitAndGo)),
                                              "sng-running-clock");
            // Played to the end: the player checks or calls at every turn until the finish box shows.
            std::set<std::pair<uint32_t, size_t>> pressed;
            QWidget* box = nullptr;
            boxShown = programtest::waitUntil(
                [&]
                {
                    box = finishBox(boxText);
                    if (box != nullptr)
                        return true;
                    if (Poker::forms::CTableDialog* table = tournamentTable(kSitAndGo))
                        checkOrCall(*table, pressed);
                    return false;
                },
                std::chrono::milliseconds(180000));
            if (box == nullptr)
                return 10;
            skinned = dynamic_cast<Poker::forms::CSkinnableMessageBoxDialog*>(
                          Poker::scl::IWindow::windowFromQObject(box)) != nullptr;
            shot = box->grab().save(programtest::screenshotPath("sng-finish-box"));
            // The lobby's figure: the buy-in paid, the prize won by the winner.
            const bool won = boxText.find("place 1 of 2") != std::string::npos;
            expectedMoney = moneyText(before - price + (won ? prizePool : 0));
            programtest::waitUntil(
                [&]
                {
                    shownMoney = realMoneyText(lobby);
                    return shownMoney.rfind(expectedMoney, 0) == 0;
                },
                roomtest::kLimit);
            // The finished run keeps its lobby and result; the list shows the next run apart.
            programtest::waitUntil(
                [&]
                {
                    ITournamentLobbyCombinedPanel* finished = panelOf(lobbyWindow(kSitAndGo));
                    finishedState = finished ? char(finished->infoPanelState()) : 0;
                    return finishedState == 'D';
                },
                roomtest::kLimit);
            programtest::waitUntil(
                [&]
                {
                    clickCaption(lobby, "Sit & Go");
                    nextRun = listedHeadsUp(lobby);
                    return nextRun != 0 && nextRun != kSitAndGo;
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(registered);
    EXPECT_TRUE(tableShown) << "the sit-and-go's table window";
    ASSERT_TRUE(boxShown) << "a box with the finish";
    EXPECT_TRUE(shot);
    // The winner's box is the skinned tournament box with his prize; the loser's names his place.
    if (boxText.find("place 1 of 2") != std::string::npos)
    {
        EXPECT_TRUE(skinned) << boxText;
        EXPECT_NE(boxText.find("Your prize: "), std::string::npos) << boxText;
    }
    else
        EXPECT_NE(boxText.find("place 2 of 2"), std::string::npos) << boxText;
    EXPECT_FALSE(firstRunning.empty()) << "\"Running for\" of the running sit-and-go";
    EXPECT_NE(laterRunning, firstRunning)
        << "the running time moves on: " << firstRunning << " then " << laterRunning;
    EXPECT_FALSE(firstTime.empty()) << "the \"Server time\" value";
    EXPECT_NE(laterTime, firstTime) << "the server time moves on";
    EXPECT_EQ(statusLine, "Running for " + laterRunning) << "the status line's running time";
    EXPECT_TRUE(clockShot);
    EXPECT_GE(before, 0);
    EXPECT_EQ(shownMoney.rfind(expectedMoney, 0), 0u)
        << "the lobby shows " << shownMoney << ", expected " << expectedMoney << " (" << boxText << ")";
    EXPECT_EQ(finishedState, 'D') << "the finished run's lobby keeps its result";
    EXPECT_NE(nextRun, 0u) << "the next run listed";
    EXPECT_NE(nextRun, kSitAndGo) << "the next run under an id of its own";
}

} // namespace sngfinishflowtest
