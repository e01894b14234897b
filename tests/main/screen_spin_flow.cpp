// Spin & Go in the program against the local room: logged in, the lobby's Spin & Go tab shows the
// buy-in panel with the room's levels ("flow-spin-lobby.png"); its Register for one game (fast
// registration on) registers the player and the room's answer says so in a box. The room starts
// the spin at once: its table window opens and runs the slot machine to the pool the room drew
// ("flow-spin-table.png", mid-spin).

#include "tableflowsupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"

#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "config/clocalizedstringbundle.h"
#include "forms/lobbygames/cspinandgopanel.h"
#include "forms/lobbygames/cspinandgoslotmachinepanel.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/table/panels/ctableexitpanel.h"
#include "forms/table/window/ctabledialog.h"
#include "lum/base/conversions.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"
#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsscenebase.h"

#include <QGraphicsItem>
#include <QGraphicsView>

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace screenspinflowtest
{

namespace
{

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";

// The lobby's spin-and-go buy-in panel (null while it has none).
Poker::forms::CSpinAndGoPanel* spinPanel(Poker::forms::CMainLobby& lobby)
{
    QWidget* top = programtest::widgetOf(&lobby);
    if (top == nullptr)
        return nullptr;
    for (QWidget* child : top->findChildren<QWidget*>())
        if (auto* panel =
                dynamic_cast<Poker::forms::CSpinAndGoPanel*>(Poker::scl::IWindow::windowFromQObject(child)))
            return panel;
    return nullptr;
}

// The table window of a spin-and-go tournament (null while none is open).
Poker::forms::CTableDialog* spinTable(Poker::cdm::CClientDataModel& model)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* window =
                dynamic_cast<Poker::forms::CTableDialog*>(Poker::scl::IWindow::windowFromQObject(top));
            window != nullptr && window->isWindow() && window->dataHelper() != nullptr &&
            window->dataHelper()->tableInfo().m_tour != 0 &&
            model.tournamentsStore()
                    ->getTournamentInfo(window->dataHelper()->tableInfo().m_tour)
                    .m_prizeDistribution == 'P')
            return window;
    return nullptr;
}

Poker::forms::CSpinAndGoSlotMachinePanel* slotMachine(Poker::forms::CTableDialog& window)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (auto* machine = dynamic_cast<Poker::forms::CSpinAndGoSlotMachinePanel*>(panel);
            machine != nullptr && !panel->isClosing())
            return machine;
    return nullptr;
}

// What the prize draw's frame covers in the window: the pot, the bets, the winner plates and the
// action buttons that show, one name each ("" for none).
std::string coveredByTheDraw(Poker::forms::CTableDialog& window, Poker::gui::IPokerPanel& draw)
{
    QWidget* form = programtest::widgetOf(&window);
    QWidget* panel = programtest::widgetOf(Poker::scl::WIN(&draw));
    Poker::gui::CTableGraphicsSceneBase* scene = window.graphicsScene();
    auto* view = scene != nullptr ? qobject_cast<QGraphicsView*>(scene->view()) : nullptr;
    if (form == nullptr || panel == nullptr || view == nullptr)
        return "no window, draw or scene";
    const QRect frame(panel->mapTo(form, QPoint(0, 0)), panel->size());
    const auto onForm = [&](const QGraphicsItem* item)
    {
        const QRect inView = view->mapFromScene(item->sceneBoundingRect()).boundingRect();
        return QRect(view->viewport()->mapTo(form, inView.topLeft()), inView.size());
    };
    std::string covered;
    const auto look = [&](const std::string& name, const QGraphicsItem* item)
    {
        if (item == nullptr || !item->isVisible() || !frame.intersects(onForm(item)))
            return;
        const QRect box = onForm(item);
        covered += name + " at " + std::to_string(box.x()) + "," + std::to_string(box.y()) + " " +
                   std::to_string(box.width()) + "x" + std::to_string(box.height()) + ";";
    };
    for (const auto* items : {&scene->m_betChips, &scene->m_potChips, &scene->m_winnerPopups})
        for (const auto& entry : *items)
            look("item of seat " + std::to_string(entry.first), entry.second);
    look("pot", scene->m_potBackgroundItem);
    look("pot label", scene->m_potLabelItem);
    look("pot value", scene->m_potValueItem);
    look("congratulation", scene->m_congratulationItem);
    for (const auto& button : window.actionButtons())
        if (button && programtest::shown(button.get()))
            if (QWidget* widget = programtest::widgetOf(button.get());
                widget != nullptr &&
                frame.intersects(QRect(widget->mapTo(form, QPoint(0, 0)), widget->size())))
                covered += "action " + std::to_string(button->action()) + ";";
    return covered;
}

// The pool the room drew for the tournament (-1 when its log does not say).
int64_t drawnPool(roomtest::Room& room, uint32_t tournamentId)
{
    const std::string talk = room.conversation();
    const std::regex line(std::to_string(tournamentId) + ": pool ([0-9]+) drawn");
    std::smatch match;
    return std::regex_search(talk, match, line) ? std::stoll(match[1]) : -1;
}

} // namespace

TEST(SpinFlow, TheLobbysPanelRegistersForOneGame)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}});
    bool panelShown = false;
    bool lobbyShot = false;
    bool registered = false;
    bool tableOpened = false;
    bool drawShown = false;
    bool tableShot = false;
    int64_t shownPool = -2;
    int64_t roomPool = -1;
    std::string covered = "not looked at";
    bool betsUnderTheDraw = false;
    bool turnUnderTheDraw = false;
    std::string expected;
    std::string boxes;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            // The lobby's Spin & Go tab, as the player sees it in the game-type bar.
            if (const int failed = programtest::logInAndOpenSpinAndGo(windows, kPlayer, kPassword, true))
                return failed;
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            Poker::forms::CSpinAndGoPanel* panel = nullptr;
            panelShown = programtest::waitUntil(
                [&]
                {
                    panel = spinPanel(lobby);
                    return panel != nullptr && programtest::shown(panel) && !panel->rows().empty() &&
                           lobby.activeTabIndex() == 34;
                },
                roomtest::kLimit);
            if (!panelShown)
            {
                boxes += "panel " + std::to_string(panel != nullptr) + " shown " +
                         std::to_string(panel != nullptr && programtest::shown(panel)) + " rows " +
                         std::to_string(panel != nullptr ? panel->rows().size() : 0) + " tab " +
                         std::to_string(lobby.activeTabIndex()) + "\n";
                return 6;
            }
            lobbyShot = programtest::saveShot(&lobby, "flow-spin-lobby");

            // The room's answer comes in a box: its text is noted and the box answered.
            QTimer answer;
            answer.setInterval(20);
            QObject::connect(&answer, &QTimer::timeout,
                             [&]
                             {
                                 QWidget* modal = QApplication::activeModalWidget();
                                 if (modal == nullptr || !modal->isVisible())
                                     return;
                                 if (const std::string text = programtest::boxText(modal); !text.empty())
                                     boxes += text + "\n";
                                 for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
                                     if (button->isVisible() && button->isEnabled())
                                     {
                                         button->click();
                                         return;
                                     }
                                 if (auto* form = dynamic_cast<Poker::scl::IForm*>(
                                         Poker::scl::IWindow::windowFromQObject(modal)))
                                     form->closeForm(1);
                             });
            answer.start();
            // The draw is caught as it comes up and held at its start: it runs eight seconds and
            // closes, which a busy machine may take to find the table's window.
            bool drawCaught = false;
            programtest::CEventWatch drawWatch(
                QEvent::Show,
                [&](QObject& shown)
                {
                    auto* machine = dynamic_cast<Poker::forms::CSpinAndGoSlotMachinePanel*>(
                        Poker::scl::IWindow::windowFromQObject(&shown));
                    if (machine == nullptr || machine->animationGroup() == nullptr)
                        return;
                    drawCaught = true;
                    machine->animationGroup()->pause();
                });
            // The panel is looked up again for the click: the lobby may have rebuilt it since.
            panel = spinPanel(lobby);
            if (panel == nullptr || !programtest::click(Poker::scl::WIN(&panel->registerButton())))
                return 7;
            // The success box of the English texts, counting the one game.
            expected = "You are registered in 1 Spin & Go tournament(s).";
            registered = programtest::waitUntil([&] { return boxes.find(expected) != std::string::npos; },
                                                roomtest::kLimit);

            // The spin's table opens with the prize draw over it.
            tableOpened = programtest::waitUntil([&] { return spinTable(*manager.dataModel()) != nullptr; },
                                                 roomtest::kLimit);
            answer.stop();
            if (!tableOpened)
                return 8;
            // The table and its draw panel are looked up at each step, never kept across a turn of
            // the event loop.
            const auto shownMachine = [&]() -> Poker::forms::CSpinAndGoSlotMachinePanel*
            {
                Poker::forms::CTableDialog* table = spinTable(*manager.dataModel());
                Poker::forms::CSpinAndGoSlotMachinePanel* machine =
                    table != nullptr ? slotMachine(*table) : nullptr;
                return machine != nullptr && machine->animationGroup() != nullptr ? machine : nullptr;
            };
            drawShown = programtest::waitUntil([&] { return shownMachine() != nullptr; }, roomtest::kLimit);
            if (!drawShown)
            {
                boxes += std::string("the draw ") +
                         (drawCaught ? "held as it showed" : "never seen showing") + "\n";
                return 9;
            }
            // Held mid-spin for the picture, then let run to its rest.
            Poker::forms::CSpinAndGoSlotMachinePanel* machine = shownMachine();
            machine->animationGroup()->pause();
            machine->animationGroup()->setCurrentTime(1500);
            Poker::forms::CTableDialog* table = spinTable(*manager.dataModel());
            tableShot = programtest::saveWithPanels(*table, "flow-spin-table");
            // The first hand is dealt under the held draw: its blinds, and the player's turn when it
            // comes, stay clear of it.
            const auto look = [&](bool atTurn)
            {
                Poker::forms::CTableDialog* t = spinTable(*manager.dataModel());
                Poker::forms::CSpinAndGoSlotMachinePanel* m = t != nullptr ? slotMachine(*t) : nullptr;
                if (m == nullptr)
                    return false;
                bool bets = false;
                for (const auto& entry : t->graphicsScene()->m_betChips)
                    bets = bets || (entry.second != nullptr && entry.second->isVisible());
                bool turn = false;
                for (const auto& button : t->actionButtons())
                    turn = turn || (button && programtest::shown(button.get()));
                covered = coveredByTheDraw(*t, *m);
                return bets && (turn || !atTurn);
            };
            betsUnderTheDraw = programtest::waitUntil([&] { return look(false); }, roomtest::kLimit);
            turnUnderTheDraw = programtest::waitUntil([&] { return look(true); }, roomtest::kLimit);
            if (Poker::forms::CTableDialog* t = spinTable(*manager.dataModel()))
                programtest::saveWithPanels(*t, "flow-spin-table-turn");
            machine = shownMachine();
            table = spinTable(*manager.dataModel());
            if (machine == nullptr || table == nullptr)
                return 10;
            shownPool = machine->reel().empty() ? -1 : machine->reel().front();
            roomPool = drawnPool(setup.room(), table->dataHelper()->tableInfo().m_tour);
            machine->animationGroup()->resume();
            machine->animationGroup()->setCurrentTime(Poker::forms::CSpinAndGoSlotMachinePanel::kDurationMs);
            return 0;
        });
    EXPECT_EQ(status, 0) << boxes;
    EXPECT_TRUE(panelShown);
    EXPECT_TRUE(lobbyShot);
    EXPECT_TRUE(registered) << boxes << "|" << expected;
    EXPECT_TRUE(tableOpened) << setup.room().conversation();
    EXPECT_TRUE(drawShown);
    EXPECT_TRUE(tableShot);
    EXPECT_GT(roomPool, 0);
    EXPECT_EQ(shownPool, roomPool);
    EXPECT_TRUE(betsUnderTheDraw);
    EXPECT_TRUE(turnUnderTheDraw);
    EXPECT_EQ(covered, "");
}

// The two ways a player leaves a running spin's table: its Leave button, or its Lobby button and
// the exit panel's Leave table.
enum class ELeaveWay
{
    leaveButton,
    exitPanel
};

class SpinLeaveFlow : public ::testing::TestWithParam<ELeaveWay>
{
};

// The leave question is asked once, with its text: a box whose Yes closes the table, or the exit
// panel's strip whose Leave table closes it with no box after it.
TEST_P(SpinLeaveFlow, AsksItsQuestionOnce)
{
    const ELeaveWay way = GetParam();
    std::string panelText = "no exit panel";
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "300", "--hand-pause-ms", "500", "--move-seconds", "600", "--fixed-chance", "20"},
        {{kPlayer, kPassword, "", ""}});
    bool seated = false;
    bool leaveClicked = false;
    bool closed = false;
    std::string question;
    std::vector<std::string> asked;
    std::string boxes;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            if (const int failed = programtest::logInAndOpenSpinAndGo(windows, kPlayer, kPassword, false))
                return failed;
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            // Every box is read and answered as the player does: Yes where it asks, else its
            // first button. Only the boxes after the Leave are kept.
            bool leaving = false;
            QTimer answer;
            answer.setInterval(20);
            QObject::connect(&answer, &QTimer::timeout,
                             [&]
                             {
                                 QWidget* modal = QApplication::activeModalWidget();
                                 if (modal == nullptr || !modal->isVisible())
                                     return;
                                 std::string text = programtest::boxText(modal);
                                 if (text.empty())
                                     text = "(" + std::string(modal->metaObject()->className()) + ")";
                                 boxes += text + "\n";
                                 if (leaving)
                                     asked.push_back(text);
                                 if (auto* box = qobject_cast<QMessageBox*>(modal))
                                     if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                                     {
                                         yes->click();
                                         return;
                                     }
                                 for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
                                     if (button->isVisible() && button->isEnabled())
                                     {
                                         button->click();
                                         return;
                                     }
                                 if (auto* form = dynamic_cast<Poker::scl::IForm*>(
                                         Poker::scl::IWindow::windowFromQObject(modal)))
                                     form->closeForm(1);
                             });
            answer.start();
            if (!programtest::waitUntil(
                    [&]
                    {
                        Poker::forms::CSpinAndGoPanel* panel = spinPanel(lobby);
                        return panel != nullptr && programtest::shown(panel) && !panel->rows().empty() &&
                               programtest::click(Poker::scl::WIN(&panel->registerButton()));
                    },
                    roomtest::kLimit))
                return 6;
            // Seated at the spin's table, its draw over.
            seated = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* table = spinTable(*manager.dataModel());
                    return table != nullptr && table->isPlayerSeated() &&
                           !table->dataHelper()->m_spinAndGoDrawShown && slotMachine(*table) == nullptr &&
                           programtest::shown(Poker::scl::WIN(table->leaveButton()));
                },
                roomtest::kLimit);
            if (!seated)
                return 7;
            Poker::forms::CTableDialog* table = spinTable(*manager.dataModel());
            question = table->getText("confirmation-message.table.leave").c_str();
            leaving = true;
            if (way == ELeaveWay::leaveButton)
                leaveClicked = programtest::click(Poker::scl::WIN(table->leaveButton()));
            else
            {
                programtest::click(table->controlAt("/btngoto"));
                Poker::forms::CTableExitPanel* panel = nullptr;
                programtest::waitUntil(
                    [&]
                    {
                        Poker::forms::CTableDialog* w = spinTable(*manager.dataModel());
                        if (w != nullptr)
                            for (Poker::gui::IPokerPanel* p : w->panels())
                                if (auto* exit = dynamic_cast<Poker::forms::CTableExitPanel*>(p);
                                    exit != nullptr && programtest::shown(exit))
                                    panel = exit;
                        return panel != nullptr;
                    },
                    roomtest::kLimit);
                if (panel != nullptr)
                {
                    // What the panel's labels read, as the player sees them.
                    panelText.clear();
                    for (QWidget* child : programtest::widgetOf(panel)->findChildren<QWidget*>())
                        if (auto* label = dynamic_cast<Poker::scl::IStatic*>(
                                Poker::scl::IWindow::windowFromQObject(child));
                            label != nullptr && child->isVisible() && !Poker::scl::WIN(label)->text().empty())
                            panelText += std::string(panelText.empty() ? "" : "|") +
                                         Poker::scl::WIN(label)->text().c_str();
                    programtest::widgetOf(panel)->grab().save(
                        programtest::screenshotPath("flow-spin-exit-panel"));
                    leaveClicked = programtest::click(Poker::scl::WIN(&panel->leaveButton()));
                }
            }
            table = nullptr; // closed by the leave
            closed = programtest::waitUntil([&] { return spinTable(*manager.dataModel()) == nullptr; },
                                            roomtest::kLimit);
            answer.stop();
            return 0;
        });
    EXPECT_EQ(status, 0) << boxes;
    EXPECT_TRUE(seated) << boxes;
    EXPECT_TRUE(leaveClicked);
    EXPECT_TRUE(closed) << boxes;
    EXPECT_FALSE(question.empty());
    for (std::string& text : asked)
        text = QString::fromStdString(text).trimmed().toStdString();
    if (way == ELeaveWay::leaveButton)
        EXPECT_EQ(asked, std::vector<std::string>{question}) << boxes;
    else
    {
        EXPECT_NE(panelText.find(question), std::string::npos) << panelText;
        EXPECT_EQ(asked, std::vector<std::string>{}) << boxes;
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, SpinLeaveFlow,
                         ::testing::Values(ELeaveWay::leaveButton, ELeaveWay::exitPanel));

} // namespace screenspinflowtest
