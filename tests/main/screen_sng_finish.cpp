// The program against the local room, with the skin's combined tournament lobby: the player registers
// for the heads-up sit-and-go from its lobby and plays it to the end at its table: the room's deck is
// stacked, he goes all in with the slider at his first turn and the bot calls. The finish reaches him
// in a box at the table with his place and, for the winner, his prize ("sng-finish-box.png"), and
// the lobby's real-money figure moves with the buy-in and the prize; the finished run's lobby keeps
// its result while the lobby lists the next run under an id of its own; the finished table's Leave
// closes it without a question.
// The room's clock runs three hours ahead of the machine's: while the sit-and-go runs, its lobby's
// "Running for", status line and "Server time" follow the room's clock ("sng-running-clock.png").

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/messages/cskinnablemessageboxdialog.h"
#include "forms/table/play/ctablestakecontrolscontainer.h"
#include "forms/table/play/ctablestakecontrolspanel.h"
#include "forms/tournamentlobby/itabbedlobbypanelbase.h"
#include "forms/tournamentlobby/itournamentcommoninfopanel.h"
#include "forms/tournamentlobby/itournamentlobbycombineddialog.h"
#include "forms/tournamentlobby/itournamentlobbycombinedpanel.h"
#include "forms/tournamentlobby/itournamentlobbyplayerspanel.h"
#include "gui/ui/cmessageboxdialog.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cgrid.h"
#include "table/ctablegraphicsscenebase.h"
#include "utils/pokerformatter.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QDateTime>
#include <QLabel>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>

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
using programtest::shownRows;
using programtest::tabOf;
using programtest::tournamentTable;
using programtest::widgetOf;

const char* const kPlayer = "tester";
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

// A real-money amount as the room writes a prize ("$4.00").
std::string dollarsAndCents(int64_t cents)
{
    const std::string rest = std::to_string(cents % 100);
    return "$" + std::to_string(cents / 100) + "." + std::string(2 - rest.size(), '0') + rest;
}

constexpr int kRaise = 9;
constexpr int64_t kRoomClockAhead = 3 * 3600; // the room's clock ahead of the machine's

// The shown, enabled action button of the action, or null.
QWidget* actionButton(Poker::forms::CTableDialog& window, int action)
{
    for (const auto& button : window.actionButtons())
        if (button && button->isWindow() && !button->isHidden() && button->action() == action)
            if (QWidget* widget = widgetOf(button.get());
                widget && widget->isVisible() && widget->isEnabled())
                return widget;
    return nullptr;
}

bool clickWidget(QWidget* widget)
{
    if (widget == nullptr || !widget->isVisible() || !widget->isEnabled())
        return false;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    return true;
}

// The player at his table: at his first turn with a raise offered he goes all in (the raise
// button, the bet-size slider to its end, the raise or the pop-up's OK); at any other turn the
// button for the blind asked, else check, else call, pressed once per turn. One step per call.
class CShover
{
public:
    void act(Poker::forms::CTableDialog& window)
    {
        const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
        if (s.m_clientIdx >= s.m_seats.size() || s.m_activeIdx != s.m_clientIdx)
            return;
        Poker::forms::ITableStakeControls* stakes = window.stakeControls();
        Poker::forms::CTableStakeControlsContainer* controls = stakes ? stakes->container() : nullptr;
        auto* panel = dynamic_cast<Poker::forms::CTableStakeControlsPanel*>(stakes);
        const bool popup = panel != nullptr && panel->isPopup();
        if (m_step == 0 && s.m_availableActions.count(kRaise) != 0 && controls != nullptr)
        {
            m_stack = s.m_seats[s.m_clientIdx].m_cash + s.m_seats[s.m_clientIdx].m_bet;
            // A pop-up opens on the raise button; an embedded panel takes the amount first.
            if (!popup || clickWidget(actionButton(window, kRaise)))
                m_step = 1;
            return;
        }
        if (m_step == 1)
        {
            if (controls == nullptr || !stakes->controlsVisible())
                return;
            auto* slider =
                qobject_cast<QAbstractSlider*>(Poker::scl::WIN(&controls->cashSlider())->qObject());
            if (slider == nullptr || !slider->isVisible() || !slider->isEnabled())
                return;
            slider->setFocus();
            QTest::keyClick(slider, Qt::Key_End);
            m_entered = controls->enteredAmount();
            if (m_entered < m_stack)
                return;
            QWidget* send =
                popup ? widgetOf(Poker::scl::WIN(&panel->okButton())) : actionButton(window, kRaise);
            if (clickWidget(send))
                m_step = 2;
            return;
        }
        int action = 0;
        for (int wanted : {7, 6, 2, 3}) // big blind, small blind, check, call
            if (action == 0 && s.m_availableActions.count(wanted) != 0)
                action = wanted;
        // One press per turn: the street, the actions offered and the own bet tell turns apart.
        const size_t step = size_t(s.m_roundN) * 1000000 + s.m_availableActions.size() * 1000 +
                            size_t(s.m_seats[s.m_clientIdx].m_bet % 1000);
        if (action == 0 || !m_pressed.insert({s.m_gameId, step}).second)
            return;
        if (!clickWidget(actionButton(window, action)))
            m_pressed.erase({s.m_gameId, step});
    }
    // Whether the all-in went out, and the amount the slider gave against the stack.
    bool shoved() const { return m_step == 2; }
    std::string describe() const
    {
        return "step " + std::to_string(m_step) + ", slider " + std::to_string(m_entered) + " of " +
               std::to_string(m_stack);
    }

private:
    int m_step = 0;
    int64_t m_stack = 0;
    int64_t m_entered = 0;
    std::set<std::pair<uint32_t, size_t>> m_pressed;
};

// The room's time of day as the lobby shows it, now and a minute before ("HH:mm").
std::set<std::string> roomTimesOfDay()
{
    const QDateTime room = QDateTime::currentDateTimeUtc().addSecs(kRoomClockAhead).toLocalTime();
    return {room.toString("HH:mm").toStdString(), room.addSecs(-60).toString("HH:mm").toStdString()};
}

bool showsRoomTime(const std::string& text)
{
    return text.size() >= 5 && roomTimesOfDay().count(text.substr(0, 5)) != 0;
}

// The finish box on screen: the skinned tournament box, else an information box (the program's or
// the skin's), with its text, found by a phrase of the finish.
QWidget* finishBox(std::string& text, const char* phrase = "finished in place")
{
    if (auto* box = programtest::topWindow<Poker::forms::CSkinnableMessageBoxDialog>(true))
    {
        text = Poker::scl::WIN(&box->messageStatic())->text().toStdString();
        if (text.find(phrase) != std::string::npos)
            return widgetOf(box);
    }
    for (QWidget* top : QApplication::topLevelWidgets())
    {
        if (!top->isVisible())
            continue;
        text = programtest::boxText(top);
        if (text.find(phrase) != std::string::npos)
            return top;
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

// Answers the finish box with its OK as a player does (the skinned box's button, a native box's
// accept, the program's box's OK); whether one was there.
bool answerFinishBox()
{
    std::string text;
    QWidget* box = finishBox(text);
    if (box == nullptr)
        return false;
    Poker::scl::IWindow* window = Poker::scl::IWindow::windowFromQObject(box);
    if (auto* skinned = dynamic_cast<Poker::forms::CSkinnableMessageBoxDialog*>(window))
        programtest::click(&skinned->okButton());
    else if (auto* program = dynamic_cast<Poker::gui::CMessageBoxDialog*>(window))
        programtest::click(&program->okButton());
    else if (auto* native = qobject_cast<QMessageBox*>(box))
        native->accept();
    return true;
}

// Once the sit-and-go's lobby offers Register, the player clicks it (the caller answers the
// confirmation); false without the lobby's panel.
bool clickRegister()
{
    programtest::waitUntil(
        []
        {
            ITournamentLobbyCombinedPanel* panel = panelOf(lobbyWindow(kSitAndGo));
            return panel && shownAndEnabled(panel->headerButton(ITournamentLobbyCombinedPanel::idRegister));
        },
        roomtest::kLimit);
    ITournamentLobbyCombinedPanel* panel = panelOf(lobbyWindow(kSitAndGo));
    return panel != nullptr && programtest::click(Poker::scl::WIN(
                                   panel->headerButton(ITournamentLobbyCombinedPanel::idRegister)));
}

} // namespace

// A stacked first hand: the player, first in the seats and on the button, is dealt the first and
// third cards, the bot the second and fourth, then the board.
struct CFinishCase
{
    const char* name;
    const char* deck;
    bool won;
};

class SitAndGoFinishFlow : public ::testing::TestWithParam<CFinishCase>
{
};

TEST_P(SitAndGoFinishFlow, AHeadsUpPlayedToTheEndShowsThePlaceAndPrizeAndTheNextRunIsListedApart)
{
    const CFinishCase& finish = GetParam();
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "20", "--hand-pause-ms", "100", "--hands-per-level", "1", "--move-seconds", "600",
         "--fixed-chance", "20", "--fault", "clock@" + std::to_string(kRoomClockAhead), "--fault",
         "stack-deck@" + std::to_string(kSitAndGo) + ":" + finish.deck},
        {{kPlayer, kPassword, "", ""}});
    bool registered = false;
    bool tableShown = false;
    bool boxShown = false;
    bool skinned = false;
    std::string boxText;
    bool shot = false;
    char finishedState = 0;
    std::string finishedPlaces;
    uint32_t nextRun = 0;
    std::string finishedSeated;
    std::string finishedTexts;
    bool finishedShot = false;
    bool closedByReturn = false;
    std::string bustedSeats;
    bool bustedShot = false;
    bool boxActiveAgain = false;
    std::string focusAtReturn;
    int64_t nextRegistered = -1;
    int64_t nextLeft = -1;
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
    bool leaveClicked = false;
    bool tableLeft = false;
    QStringList leaveQuestions;
    CShover player;
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](CTableWindows& windows) -> int
        {
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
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
            programtest::CRegistrationConfirmer confirmer;
            if (!clickRegister())
                return 8;
            registered = programtest::waitUntil([&] { return model->isRegisteredInTournament(kSitAndGo); },
                                                roomtest::kLimit);
            tableShown = programtest::waitUntil([] { return tournamentTable(kSitAndGo) != nullptr; },
                                                roomtest::kLimit);
            if (!tableShown)
                return 9;
            // While it runs (the table waits for the player's first move), its lobby shows the
            // running time and the room's time of day in its header; both move on with
            // the room's clock, and the status line tells the same running time (to the second in
            // its first minute).
            const auto readClock = [&](std::string& running, std::string& time)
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
                    return !firstRunning.empty() && laterRunning != firstRunning && !laterTime.empty() &&
                           laterTime != firstTime && showsRoomTime(laterTime) &&
                           statusLine == "Running for " + laterRunning;
                },
                roomtest::kLimit);
            clockShot = programtest::saveShot(dynamic_cast<Poker::scl::IWindow*>(lobbyWindow(kSitAndGo)),
                                              "sng-running-clock");
            // Played to the end: all in at the first turn, then check or call until the finish box.
            QWidget* box = nullptr;
            boxShown = programtest::waitUntil(
                [&]
                {
                    box = finishBox(boxText);
                    if (box != nullptr)
                        return true;
                    if (Poker::forms::CTableDialog* table = tournamentTable(kSitAndGo))
                        player.act(*table);
                    return false;
                },
                std::chrono::milliseconds(180000));
            if (box == nullptr)
                return 10;
            skinned = dynamic_cast<Poker::forms::CSkinnableMessageBoxDialog*>(
                          Poker::scl::IWindow::windowFromQObject(box)) != nullptr;
            // The tournament is over: the seat of the one who went out reads no chips, not all in.
            if (Poker::forms::CTableDialog* table = tournamentTable(kSitAndGo))
                programtest::waitUntil(
                    [&]
                    {
                        const Poker::CClientGameStateBase& s = table->dataHelper()->drawingStateBase();
                        bustedSeats.clear();
                        for (size_t i = 0; i < s.m_seats.size(); ++i)
                            if (s.m_seats[i].isOccupied() && s.m_seats[i].m_cash == 0 &&
                                i < table->graphicsData()->m_stackTexts.size())
                                bustedSeats += table->graphicsData()->m_stackTexts[i].text.toStdString() +
                                               " (state " + std::to_string(s.m_tableState) + ");";
                        return !bustedSeats.empty() &&
                               bustedSeats.find(table->graphicsData()->allInText(*table).toStdString()) ==
                                   std::string::npos;
                    },
                    roomtest::kLimit);
            if (Poker::forms::CTableDialog* table = tournamentTable(kSitAndGo))
                bustedShot =
                    programtest::saveShot(table, finish.won ? "sng-finish-table" : "sng-finish-table-second");
            shot = box->grab().save(
                programtest::screenshotPath(finish.won ? "sng-finish-box" : "sng-finish-box-second"));
            // The lobby's figure: the buy-in paid, the prize won by the winner.
            expectedMoney = moneyText(before - price + (finish.won ? prizePool : 0));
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
            // The finished run's Players tab still ranks the player.
            if (ITournamentLobbyCombinedPanel* finished = panelOf(lobbyWindow(kSitAndGo)))
                programtest::click(Poker::scl::WIN(
                    finished->tabs().findButton(ITournamentLobbyCombinedPanel::idPlayersTab)));
            programtest::waitUntil(
                [&]
                {
                    auto* players = tabOf<Poker::forms::ITournamentLobbyPlayersPanel>(
                        panelOf(lobbyWindow(kSitAndGo)), ITournamentLobbyCombinedPanel::idPlayersTab);
                    finishedPlaces.clear();
                    for (const std::string& row : players ? shownRows(*players) : std::vector<std::string>())
                        if (row.find(std::string(" | ") + kPlayer + " | ") != std::string::npos)
                            finishedPlaces = row;
                    // The place and its prize once the room's records of the finish arrived: the
                    // rows listed while the run was still going rank the player by his stack.
                    return finishedPlaces.rfind(finish.won ? "1 | " : "2 | ", 0) == 0 &&
                           (!finish.won ||
                            finishedPlaces.find(dollarsAndCents(prizePool)) != std::string::npos);
                },
                roomtest::kLimit);
            // The header says it finished; the lobby's texts tell the winner he won.
            if (ITournamentLobbyCombinedPanel* finished = panelOf(lobbyWindow(kSitAndGo)))
                finishedSeated = infoText(*finished, "/lblseated");
            programtest::waitUntil(
                [&]
                {
                    finishedTexts.clear();
                    if (auto* window = dynamic_cast<Poker::scl::IWindow*>(lobbyWindow(kSitAndGo)))
                        if (QWidget* widget = widgetOf(window))
                        {
                            for (QLabel* label : widget->findChildren<QLabel*>())
                                finishedTexts += label->text().toStdString() + "\n";
                            for (QAbstractButton* button : widget->findChildren<QAbstractButton*>())
                                finishedTexts += button->text().toStdString() + "\n";
                        }
                    return !finish.won || finishedTexts.find("(you won)") != std::string::npos;
                },
                roomtest::kLimit);
            finishedShot =
                programtest::saveShot(dynamic_cast<Poker::scl::IWindow*>(lobbyWindow(kSitAndGo)),
                                      finish.won ? "sng-finished-lobby" : "sng-finished-lobby-second");
            // The next run starts empty in the lobby's records.
            programtest::waitUntil(
                [&]
                {
                    const Poker::CTournamentInfoEx next =
                        model->tournamentsStore()->getTournamentInfo(nextRun);
                    nextRegistered = next.m_id == nextRun ? int64_t(next.m_numPlayersRegistered) : -1;
                    nextLeft = next.m_id == nextRun ? int64_t(next.m_numPlayersLeft) : -1;
                    return nextRegistered == 0 && nextLeft == 0;
                },
                roomtest::kLimit);
            // The player closes the finish box with Return (its default button), as with any box of
            // the program; one that stays is answered with its OK.
            {
                std::string text;
                if (QWidget* shown = finishBox(text))
                {
                    // The player clicks his table while the box stands over it: the box comes back
                    // in front with the keyboard, as the program's other boxes do.
                    if (Poker::forms::CTableDialog* table = tournamentTable(kSitAndGo))
                        if (QWidget* tableWidget = widgetOf(table); tableWidget != nullptr)
                        {
                            bool tableActivated = false;
                            const QMetaObject::Connection watch =
                                QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged,
                                                 [&](QWindow* window) {
                                                     tableActivated = tableActivated ||
                                                                      (window != nullptr &&
                                                                       window == tableWidget->windowHandle());
                                                 });
                            tableWidget->activateWindow();
                            boxActiveAgain = programtest::waitUntil(
                                [&]
                                { return tableActivated && QApplication::activeWindow() == shown->window(); },
                                roomtest::kLimit);
                            QObject::disconnect(watch);
                        }
                    // The key goes where the program's keyboard focus is, as a real one does.
                    QWidget* focus = QApplication::focusWidget();
                    if (focus == nullptr)
                        focus = QApplication::activeWindow();
                    focusAtReturn = focus != nullptr
                                        ? focus->metaObject()->className() + std::string(" in ") +
                                              focus->window()->metaObject()->className()
                                        : "none";
                    QTest::keyClick(focus != nullptr ? focus : shown, Qt::Key_Return);
                    closedByReturn = programtest::waitUntil(
                        [&]
                        {
                            std::string seen;
                            return finishBox(seen) == nullptr;
                        },
                        roomtest::kLimit);
                }
            }
            // The finish box answered, the table's Leave closes the window without a question (a
            // question that shows anyway is answered with Yes and named in the failure).
            programtest::waitUntil([] { return !answerFinishBox(); }, roomtest::kLimit);
            QTimer asked;
            asked.setInterval(20);
            QObject::connect(&asked, &QTimer::timeout,
                             [&leaveQuestions]
                             {
                                 QWidget* modal = QApplication::activeModalWidget();
                                 auto* box = modal != nullptr && modal->isVisible()
                                                 ? dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                                                       Poker::scl::IWindow::windowFromQObject(modal))
                                                 : nullptr;
                                 if (box == nullptr || box->m_yesNo == 0)
                                     return;
                                 leaveQuestions << QString::fromUtf8(box->m_text.c_str()).trimmed();
                                 programtest::click(&box->yesButton());
                             });
            asked.start();
            tableLeft = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* table = tournamentTable(kSitAndGo);
                    if (table == nullptr)
                        return true;
                    if (programtest::click(Poker::scl::WIN(table->leaveButton())))
                        leaveClicked = true;
                    return programtest::waitUntil([] { return tournamentTable(kSitAndGo) == nullptr; },
                                                  std::chrono::seconds(3));
                },
                roomtest::kLimit);
            asked.stop();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(registered);
    EXPECT_TRUE(tableShown) << "the sit-and-go's table window";
    EXPECT_TRUE(player.shoved()) << "the all-in: " << player.describe();
    ASSERT_TRUE(boxShown) << "a box with the finish";
    EXPECT_TRUE(shot);
    // The winner's box is the skinned tournament box with his prize; the loser's names his place.
    if (finish.won)
    {
        EXPECT_NE(boxText.find("place 1 of 2"), std::string::npos) << boxText;
        EXPECT_TRUE(skinned) << boxText;
        EXPECT_NE(boxText.find("Your prize: " + dollarsAndCents(prizePool) + "."), std::string::npos)
            << boxText;
    }
    else
    {
        EXPECT_NE(boxText.find("place 2 of 2"), std::string::npos) << boxText;
        EXPECT_EQ(boxText.find("Your prize"), std::string::npos) << boxText;
    }
    EXPECT_FALSE(firstRunning.empty()) << "\"Running for\" of the running sit-and-go";
    EXPECT_NE(laterRunning, firstRunning)
        << "the running time moves on: " << firstRunning << " then " << laterRunning;
    // Just started by the room's clock: seconds, not hours.
    EXPECT_EQ(laterRunning.find(" h"), std::string::npos) << laterRunning;
    EXPECT_NE(laterRunning.find(" s"), std::string::npos) << laterRunning;
    EXPECT_FALSE(firstTime.empty()) << "the header's \"Server time\" value";
    EXPECT_NE(laterTime, firstTime) << "the server time moves on";
    EXPECT_TRUE(showsRoomTime(laterTime)) << "the header's server time " << laterTime;
    EXPECT_EQ(statusLine, "Running for " + laterRunning) << "the status line's running time";
    EXPECT_TRUE(clockShot);
    EXPECT_GE(before, 0);
    EXPECT_EQ(shownMoney.rfind(expectedMoney, 0), 0u)
        << "the lobby shows " << shownMoney << ", expected " << expectedMoney << " (" << boxText << ")";
    EXPECT_EQ(finishedState, 'D') << "the finished run's lobby keeps its result";
    EXPECT_EQ(finishedPlaces.rfind(finish.won ? "1 | " : "2 | ", 0), 0u)
        << "the player's row in the finished run's Players tab: " << finishedPlaces;
    if (finish.won)
    {
        EXPECT_NE(finishedPlaces.find(" | " + dollarsAndCents(prizePool)), std::string::npos)
            << "the winner's place with its prize: " << finishedPlaces;
        EXPECT_NE(finishedTexts.find("(you won)"), std::string::npos) << finishedTexts;
    }
    EXPECT_EQ(finishedTexts.find("(out)") != std::string::npos && finish.won, false) << finishedTexts;
    EXPECT_EQ(finishedSeated, "0, finished") << "the finished run's header";
    EXPECT_TRUE(finishedShot);
    EXPECT_EQ(nextRegistered, 0) << "the next run's registered entries";
    EXPECT_EQ(nextLeft, 0) << "the next run's players still playing";
    EXPECT_NE(nextRun, 0u) << "the next run listed";
    EXPECT_NE(nextRun, kSitAndGo) << "the next run under an id of its own";
    EXPECT_TRUE(bustedShot);
    EXPECT_NE(bustedSeats.find("No chips"), std::string::npos) << bustedSeats;
    EXPECT_EQ(bustedSeats.find("All-in"), std::string::npos) << bustedSeats;
    EXPECT_TRUE(boxActiveAgain) << "the finish box in front again after a click on the table";
    EXPECT_TRUE(closedByReturn) << "Return on the finish box; the focus: " << focusAtReturn;
    EXPECT_TRUE(leaveClicked) << "the finished table's Leave button";
    EXPECT_TRUE(tableLeft) << "the finished table's window did not close";
    EXPECT_TRUE(leaveQuestions.isEmpty())
        << "Leave after the finish asked: " << leaveQuestions.join(" | ").toStdString();
}

// Quad aces for the player; the same cards the other way round for the bot.
INSTANTIATE_TEST_SUITE_P(Stacked, SitAndGoFinishFlow,
                         ::testing::Values(CFinishCase{"Won", "Ah,7c,Ad,2d,As,Ac,Kh,9s,3c", true},
                                           CFinishCase{"Second", "7c,Ah,2d,Ad,As,Ac,Kh,9s,3c", false}),
                         [](const ::testing::TestParamInfo<CFinishCase>& info) { return info.param.name; });

// A German session (German chosen at an earlier start) wins the heads-up sit-and-go: the plate
// that congratulates him on the winning hand is the skin's German one ("de-sng-congratulation.png"),
// and the finish box tells his place and prize in German, the prize written the German way
// ("de-sng-finish-box.png").
TEST(SitAndGoFinishInGerman, TheWinnersPlateAndFinishBoxAreGerman)
{
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "20", "--hand-pause-ms", "100", "--hands-per-level", "1", "--move-seconds", "600",
         "--fixed-chance", "20", "--fault",
         "stack-deck@" + std::to_string(kSitAndGo) + ":Ah,7c,Ad,2d,As,Ac,Kh,9s,3c"},
        {{kPlayer, kPassword, "", ""}});
    QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
    QCoreApplication::setOrganizationDomain(
        QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
    Poker::cc::CAppSettings().setString("Settings/locale", "de");
    // The skin's plates as the program loads them (once it runs: pictures need its application).
    QImage german;
    QImage english;
    std::string suffix;
    QImage plate;
    bool plateShot = false;
    bool boxShot = false;
    std::string boxText;
    int64_t prizePool = 0;
    CShover player;
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](CTableWindows& windows) -> int
        {
            suffix = Poker::CLocalizedStringBundle::instance().suffix().toStdString();
            for (auto [image, name] : {std::pair<QImage*, const char*>{&german, "congratulation.de.png"},
                                       std::pair<QImage*, const char*>{&english, "congratulation.png"}})
            {
                Poker::scl::CImage loaded;
                if (loaded.load(
                        (setup.home().content() + "skins/table/base/img/" + name).toUtf8().constData()))
                    *image = loaded.qPixmap().toImage();
            }
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::waitUntil([&] { return clickCaption(lobby, "Sit & Go"); }, roomtest::kLimit);
            if (!programtest::waitUntil([&] { return rowOf(lobby, kSitAndGo) >= 0; }, roomtest::kLimit))
                return 5;
            if (!doubleClickRow(lobby, kSitAndGo))
                return 6;
            if (!programtest::waitUntil([] { return lobbyWindow(kSitAndGo) != nullptr; }, roomtest::kLimit))
                return 7;
            {
                const Poker::CTournamentInfoEx info = model->tournamentsStore()->getTournamentInfo(kSitAndGo);
                prizePool = int64_t(info.m_maxPl) * info.m_buyIn;
            }
            programtest::CRegistrationConfirmer confirmer;
            if (!clickRegister())
                return 8;
            if (!programtest::waitUntil([] { return tournamentTable(kSitAndGo) != nullptr; },
                                        roomtest::kLimit))
                return 9;
            // All in at the first turn; the plate noted and shot while it shows, then the box.
            QWidget* box = nullptr;
            programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* table = tournamentTable(kSitAndGo);
                    if (table != nullptr && plate.isNull() && table->graphicsScene() != nullptr &&
                        table->graphicsScene()->m_congratulationItem != nullptr &&
                        table->graphicsScene()->m_congratulationItem->isVisible())
                    {
                        plate = table->graphicsData()->m_congratulationImage.qPixmap().toImage();
                        plateShot = programtest::saveShot(table, "de-sng-congratulation");
                    }
                    box = finishBox(boxText, "Platz");
                    if (box != nullptr && !plate.isNull())
                        return true;
                    if (table != nullptr && box == nullptr)
                        player.act(*table);
                    return false;
                },
                std::chrono::milliseconds(180000));
            if (box == nullptr)
                return 10;
            boxShot = box->grab().save(programtest::screenshotPath("de-sng-finish-box"));
            return 0;
        });
    Poker::cc::CAppSettings().remove("Settings/locale");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(suffix, "de") << "a German session";
    EXPECT_TRUE(player.shoved()) << "the all-in: " << player.describe();
    ASSERT_FALSE(plate.isNull()) << "no congratulation plate on the winning hand";
    ASSERT_FALSE(english.isNull()) << "the skin's plate";
    EXPECT_FALSE(german.isNull()) << "the skin has no German plate";
    EXPECT_TRUE(plate == german) << "the plate is not the German one";
    EXPECT_FALSE(plate == english) << "the English plate in a German session";
    EXPECT_TRUE(plateShot);
    std::string prize = dollarsAndCents(prizePool);
    prize[prize.size() - 3] = ',';
    EXPECT_NE(boxText.find("Sie haben Platz 1 von 2 belegt."), std::string::npos) << boxText;
    EXPECT_NE(boxText.find("Ihr Preis: " + prize + "."), std::string::npos) << boxText;
    EXPECT_EQ(boxText.find("finished"), std::string::npos) << boxText;
    EXPECT_TRUE(boxShot);
}

} // namespace sngfinishflowtest
