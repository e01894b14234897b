// The program against the local room takes the table window's button roads: at a full table the
// window offers the wait list ("table-waitlist.png") and its join button puts the player on the
// room's list; at a table with a free seat the seated player stands up (the question answered Yes)
// and the room frees the seat; the lobby button first shows the exit panel.

#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "forms/table/panels/ctableexitpanel.h"
#include "forms/table/window/ctabledialog.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/ui/cmessageboxdialog.h"
#include "scl/ui/ibutton.h"
#include "table/cgamedatahelperbase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>

namespace screentableroadstest
{

namespace
{

using programtest::CTableWindows;
using programtest::shown;
using programtest::tableWindow;
using programtest::widgetOf;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
// These two ids must match the table ids in kRoomXml: table 1 has two players on six seats, so
// seats stay free, and table 2 has two players on two seats, so it is full.
constexpr uint32_t kOpenTable = 1;
constexpr uint32_t kFullTable = 2;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="2"/>
  <table id="2" name="Heads up" game="H" pot="U" money="R" sb="5" bb="10" seats="2" players="2"/>
</room>
)";

// The button at the node of the table's window (looked up now) pressed as a click reaches it.
bool press(uint32_t tableId, const char* node)
{
    // False when the node holds no button or the button has no window of its own. The lookup and
    // the press happen in one turn, so the window cannot be deleted between them.
    return programtest::withTableWindow(tableId,
                                        [node](Poker::forms::CTableDialog& window)
                                        {
                                            // controlAt gives a plain window interface. The cast
                                            // yields nullptr both for a missing control and for
                                            // one that is not a button, so one check covers both.
                                            auto* button =
                                                dynamic_cast<Poker::scl::IButton*>(window.controlAt(node));
                                            if (button == nullptr || !Poker::scl::WIN(button)->isWindow())
                                                return false;
                                            // The window's own handler is called directly, with no
                                            // mouse event and no look at whether the button is
                                            // visible or enabled. A caller that cares about that
                                            // has to wait for the button to show first.
                                            window.buttonClicked(button);
                                            return true;
                                        });
}

} // namespace

// The body returns at the first step it cannot go on from: 4 for the tables list, 5 for the full
// table's window, 6 for the open table's window, 7 for the seat. Other steps only set their flag
// and let the flow continue.
TEST(TableRoadsFlow, TheWaitListOfAFullTableAndStandingUpFromAnother)
{
    // Bots at a quick but bounded pace: bots without any pause play as fast as the room's process
    // runs and flood the window with states faster than a busy machine draws them.
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200"},
                                        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    // The room belongs to setup and is read again after the program has ended, for the
    // conversation in the failure message, so setup has to outlive runProgram.
    roomtest::Room& room = setup.room();
    // The flags live outside the body, which writes them by reference. A step that was never
    // reached leaves its flag false, so its check below fails too.
    bool loggedIn = false;
    bool fullOpened = false;
    bool joinOffered = false;
    bool shot = false;
    bool listed = false;
    bool seated = false;
    bool asked = false;
    bool freed = false;
    bool exitPanel = false;
    std::string label;
    std::string standUpState;
    bool pressed = false;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            programtest::CTableWindows* windows = &program;
            Poker::cc::CAppManager& manager = *windows->m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            loggedIn = programtest::loginThroughModel(*windows, kPlayer, kPassword);
            model->requestTablesList('H', true, manager.requester());
            // The room's XML defines two 'H' tables. With fewer than two in the store, one of the
            // lookups below could miss its table.
            if (!programtest::waitUntil([&] { return model->tablesStore()->getTables('H').size() >= 2; },
                                        roomtest::kLimit))
                return 4;
            // Both infos are held by value, so a later refresh of the tables store during the
            // waits does not change them.
            const Poker::CTableInfoPermanent full = model->tablesStore()->getTableInfoPermanent(kFullTable);
            const Poker::CTableInfoPermanent open = model->tablesStore()->getTableInfoPermanent(kOpenTable);

            // The full table: the join button and the next number on the list.
            manager.tableDialogs().requestTableDlgShow(full, 0, nullptr, true);
            fullOpened =
                programtest::waitUntil([&] { return tableWindow(kFullTable) != nullptr; }, roomtest::kLimit);
            if (!fullOpened)
                return 5;
            // The windows are looked up at each look (tableWindow), never kept across a turn.
            joinOffered = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = tableWindow(kFullTable);
                    if (window == nullptr)
                        return false;
                    Poker::scl::IWindow* text = window->controlAt("/label-wait-list-state");
                    // A hidden label counts as empty, so a text left in a control that does not
                    // show cannot satisfy the check. The last text seen is kept for the failure
                    // message.
                    label = shown(text) ? text->text().toStdString() : std::string();
                    // With position 0, rfind can only match at the start, so this is a prefix
                    // test: "Join the waiting list as number 1" gives 0 and passes. The number
                    // itself is not checked.
                    return shown(window->controlAt("/btn-join-wait-list")) &&
                           label.rfind("Join the waiting list as number", 0) == 0;
                },
                roomtest::kLimit);
            programtest::waitForTableDrawn(kFullTable, "the full table with its wait-list button");
            shot = programtest::withTableWindow(
                kFullTable, [](Poker::forms::CTableDialog& window)
                { return widgetOf(&window)->grab().save(programtest::screenshotPath("table-waitlist")); });
            // The result is dropped: a press that does nothing sends no request, and the wait for
            // the conversation below then fails.
            press(kFullTable, "/btn-join-wait-list");
            // The room answers the join with 0.
            listed =
                room.waitForConversation("\"JoinWaitList\"") &&
                programtest::waitUntil(
                    [&]
                    { return !model->hasPendingRequestWithFields(12, kFullTable, "tableId", 1, "join", 2); },
                    roomtest::kLimit);

            // The open table: seated through the data model, then the stand-up button.
            manager.tableDialogs().requestTableDlgShow(open, 0, nullptr, true);
            // The outcome is judged by the fresh lookup that follows, not by the wait's result.
            programtest::waitUntil([&] { return tableWindow(kOpenTable) != nullptr; }, roomtest::kLimit);
            if (tableWindow(kOpenTable) == nullptr)
                return 6;
            // The buy-in is the table's minimum. Which seat the player got is not assumed here but
            // read back from the window's state below.
            model->requestSitDown(open.m_tableId, 1, -1, open.m_minBuyinAmount, lum::base::CStringUtf8(),
                                  manager.requester());
            // Declared outside the wait because the index is needed after standing up, when the
            // state no longer names a seat for the player.
            uint64_t seat = Poker::gui::CGameDataHelperBase::kNoSeat;
            seated = programtest::waitUntil(
                [&]
                {
                    // A window that is gone counts as not seated, so seat never keeps an index
                    // from an earlier look.
                    Poker::forms::CTableDialog* window = tableWindow(kOpenTable);
                    seat = window != nullptr ? window->dataHelper()->drawingStateBase().m_clientIdx
                                             : Poker::gui::CGameDataHelperBase::kNoSeat;
                    return seat != Poker::gui::CGameDataHelperBase::kNoSeat;
                },
                std::chrono::seconds(20));
            if (!seated)
                return 7;
            {
                // The player answers yes in the skinned question box.
                QStringList questions;
                // The answer comes from a timer because a modal box may run its own event loop and
                // hold up press() until it closes; timer events still arrive there. The timer has
                // to be started before the press.
                QTimer answer;
                answer.setInterval(20);
                // The slot appends to the questions list by reference. The list is declared before
                // the timer and so destroyed after it, and the connection ends with the timer.
                QObject::connect(&answer, &QTimer::timeout,
                                 [&]
                                 {
                                     QWidget* modal = QApplication::activeModalWidget();
                                     auto* box = dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                                         modal ? Poker::scl::IWindow::windowFromQObject(modal) : nullptr);
                                     // A non-null box implies a non-null modal, so the visibility
                                     // check needs no test of its own. A box whose m_yesNo is 0 is
                                     // left open.
                                     if (!box || !modal->isVisible() || box->m_yesNo == 0)
                                         return;
                                     auto* yes = qobject_cast<QAbstractButton*>(
                                         widgetOf(Poker::scl::WIN(&box->yesButton())));
                                     // If the button is not up yet, the next tick, 20 ms later,
                                     // tries again.
                                     if (!yes || !yes->isVisible())
                                         return;
                                     // The text is taken before the click, since the click may
                                     // close the box and end its life.
                                     questions << QString::fromUtf8(box->m_text.c_str()).trimmed();
                                     yes->click();
                                 });
                answer.start();
                Poker::forms::CTableDialog* window = tableWindow(kOpenTable);
                Poker::scl::IWindow* standUp =
                    window != nullptr ? window->controlAt("/btn-standup") : nullptr;
                // Kept only for the failure message: it tells a missing control from one whose
                // window was not created.
                standUpState = standUp == nullptr ? "none" : standUp->isWindow() ? "window" : "no window";
                pressed = press(kOpenTable, "/btn-standup");
                // The question may already be answered when press() returns; the list remembers
                // it, so the wait then ends at once.
                asked = programtest::waitUntil([&] { return !questions.empty(); }, roomtest::kLimit);
                standUpState += " questions: " + questions.join(" | ").toStdString();
                // The room's latest state for the table no longer holds the player (the window draws it
                // once its animations reach it).
                freed = programtest::waitUntil(
                    [&]
                    {
                        Poker::CClientGameStateBase s;
                        // Three things must hold: the state names no seat for the player, the old
                        // index lies within the seats, and another id or none sits there. The
                        // range check also keeps a state with an empty seat list from passing as a
                        // freed seat.
                        Poker::forms::CTableDialog* w = tableWindow(kOpenTable);
                        return w != nullptr && w->dataHelper()->latestGameState(s) &&
                               s.m_clientIdx == Poker::gui::CGameDataHelperBase::kNoSeat &&
                               seat < s.m_seats.size() && s.m_seats[seat].m_playerId != model->playerId();
                    },
                    roomtest::kLimit);
                // From here on no box is answered automatically.
                answer.stop();
            }
            // The lobby button shows the exit panel first.
            press(kOpenTable, "/btngoto");
            exitPanel = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = tableWindow(kOpenTable);
                    if (window == nullptr)
                        return false;
                    // The panel is recognised by its type, and its presence is enough here; the
                    // other test also waits for its lobby button to show.
                    for (Poker::gui::IPokerPanel* panel : window->panels())
                        if (dynamic_cast<Poker::forms::CTableExitPanel*>(panel) != nullptr)
                            return true;
                    return false;
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(fullOpened);
    EXPECT_TRUE(joinOffered) << label;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(listed) << "the join button put the player on the room's list";
    EXPECT_TRUE(seated);
    EXPECT_TRUE(asked) << "the stand-up question; button " << standUpState << " pressed " << pressed;
    // Only text for the failure message below: the logged lines about leaving and the start of the
    // join request.
    std::string leaveLines;
    {
        const std::string log = room.conversation();
        size_t at = 0;
        while ((at = log.find("LeaveTableWithout", at)) != std::string::npos)
        {
            // The excerpt starts at the line break before the match, or at 0 on the first line,
            // and is cut at 300 characters.
            const size_t begin = log.rfind('\n', at);
            leaveLines += log.substr(begin == std::string::npos ? 0 : begin, 300) + "\n";
            // Moves the search past the start of this match: found at 500, it resumes at 510.
            // Without the step, find would return the same place forever.
            at += 10;
        }
        const size_t joinAt = log.find("\"JoinWaitList\"");
        if (joinAt != std::string::npos)
            leaveLines += log.substr(joinAt, 400);
    }
    EXPECT_TRUE(freed) << "the room freed the seat: " << leaveLines << " / " << standUpState;
    EXPECT_TRUE(exitPanel);
}

// The table window opened over the lobby: its View lobby button, then the exit panel's lobby
// button, bring the lobby in front of the table with the keyboard.
TEST(TableRoadsFlow, ViewLobbyBringsTheLobbyInFrontOfTheTable)
{
    // The body's codes here are 4 for the login, 5 for the tables list, 6 for the two windows
    // showing, 7 for the table's lobby button and 8 for the exit panel or its button.
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200"},
                                        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    bool tableOnTop = false;
    bool exitPanel = false;
    bool lobbyOnTop = false;
    bool lobbyActive = false;
    std::string atPoint;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            model->requestTablesList('H', true, manager.requester());
            if (!programtest::waitUntil([&] { return model->tablesStore()->getTables('H').size() >= 2; },
                                        roomtest::kLimit))
                return 5;
            manager.tableDialogs().requestTableDlgShow(
                model->tablesStore()->getTableInfoPermanent(kOpenTable), 0, nullptr, true);
            auto* lobby = qobject_cast<QWidget*>(windows.m_window->lobby().qObject());
            QWidget* table = nullptr;
            if (!programtest::waitUntil(
                    [&]
                    {
                        // Looked up anew at each look. After the wait the pointer is used at once
                        // for the move, and later only compared by address.
                        table = tableWindow(kOpenTable) ? widgetOf(tableWindow(kOpenTable)) : nullptr;
                        return table != nullptr && table->isVisible() && lobby->isVisible();
                    },
                    roomtest::kLimit))
                return 6;
            // The player has the table over the lobby's middle.
            const QPoint middle = lobby->frameGeometry().center();
            // Puts the table's middle on the lobby's: with the lobby's centre at (600,400) and a
            // table of 800x600, the corner goes to (200,100). The size leaves out the window
            // frame, so the middle can be slightly off, but the point stays covered.
            table->move(middle - QPoint(table->width() / 2, table->height() / 2));
            // Establishes the starting position. Unless the table covers this point first, finding
            // the lobby there at the end would prove nothing.
            tableOnTop = programtest::waitUntil([&] { return QApplication::topLevelAt(middle) == table; },
                                                roomtest::kLimit);
            if (!programtest::click(tableWindow(kOpenTable)->controlAt("/btngoto")))
                return 7;
            Poker::forms::CTableExitPanel* panel = nullptr;
            exitPanel = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = tableWindow(kOpenTable);
                    if (window == nullptr)
                        return false;
                    // The assignment inside the condition leaves panel at nullptr after a panel of
                    // another type. The lobby button must also show, since it is clicked next.
                    for (Poker::gui::IPokerPanel* p : window->panels())
                        if ((panel = dynamic_cast<Poker::forms::CTableExitPanel*>(p)) != nullptr &&
                            shown(Poker::scl::WIN(&panel->lobbyButton())))
                            return true;
                    return false;
                },
                roomtest::kLimit);
            // The order protects the pointer: when the wait failed, panel may be nullptr and is
            // not touched.
            if (!exitPanel || !programtest::click(Poker::scl::WIN(&panel->lobbyButton())))
                return 8;
            // The wait's result is dropped because both flags and the class name hold the last
            // look, so the checks below tell whether stacking or activation was missing.
            programtest::waitUntil(
                [&]
                {
                    QWidget* at = QApplication::topLevelAt(middle);
                    lobbyOnTop = at == lobby;
                    lobbyActive = QApplication::activeWindow() == lobby;
                    atPoint = at ? at->metaObject()->className() : "nothing";
                    return lobbyOnTop && lobbyActive;
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(tableOnTop);
    EXPECT_TRUE(exitPanel);
    EXPECT_TRUE(lobbyOnTop) << "on top at the lobby's middle: " << atPoint;
    EXPECT_TRUE(lobbyActive);
}

} // namespace screentableroadstest
