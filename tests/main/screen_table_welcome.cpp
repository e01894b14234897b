// The program against the local room: the player takes a seat at a six-seat cash table whose window
// is small, large or of its own size; the welcome box lies inside the table window
// ("table-welcome-inside.png"), and its Close click, or a press on its edge over a seat, closes it
// and opens nothing beneath (no player panel, no seat dialog). Alone at an empty table, the player
// reads that the table waits for players ("table-waiting-for-players.png"), also with the table
// animation off, drawn in his seat ("table-waiting-no-animation.png"); with a bot there, not.

#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "forms/table/panels/ctablewelcomepanel.h"
#include "forms/table/seat/cseatcashdialog.h"
#include "gamestate/cbaseseat.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace screentablewelcometest
{

namespace
{

using Poker::forms::CSeatCashDialog;
using Poker::forms::CTableDialog;
using Poker::forms::CTableWelcomePanel;
using programtest::waitUntil;

// The same name and password go into the room's account list and into the login, so both sides
// must change together.
const char* const kPlayer = "welcomed";
const char* const kPassword = "we1c0med";
// Each room XML in these tests gives its table this id; waitForTable filters by it and
// withTableWindow finds the window by it.
constexpr uint32_t kTable = 1;

// Five of six seats are taken: one is left for the player to click, and the occupied ones lie
// around the welcome box for the edge press.
const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Sixes" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="5"/>
</room>
)";

// Yields the first welcome panel that has a window and is not hidden, or nullptr. A panel that is
// hidden but still listed counts as gone here, so this tells what the player sees and not what the
// window still holds. Callers look the panel up afresh in each poll instead of keeping the
// pointer, since the box can close between polls.
CTableWelcomePanel* welcomeOf(CTableDialog& window)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (auto* welcome = dynamic_cast<CTableWelcomePanel*>(panel);
            welcome != nullptr && welcome->isWindow() && !welcome->isHidden())
            return welcome;
    return nullptr;
}

// A click on a free seat of the table, then the buy-in dialog's OK once the room's range has
// enabled it.
void buyInAtAFreeSeat()
{
    // Each round makes one attempt: look for the dialog, click a free seat, then give the dialog
    // three seconds. A click that opened nothing is thus repeated until the limit. The result is
    // not passed on, so callers find out for themselves whether the player got seated.
    waitUntil(
        []
        {
            // Checked before clicking, so a dialog that came up late from the previous round is
            // used and no second seat click is made.
            if (programtest::topWindow<CSeatCashDialog>(true) != nullptr)
                return true;
            programtest::withTableWindow(
                kTable,
                [](CTableDialog& window)
                {
                    // 255 stands for "no seat", as in the edge scan of welcomeAt. The number
                    // filled in is not used here, just the point.
                    uint64_t seat = 255;
                    const Poker::scl::CPoint at = programtest::freeSeatPoint(window, seat);
                    // A negative x means there is no free seat to click at the moment. A buy-in
                    // already under way or an open dialog also holds the click back, so one round
                    // cannot start a second buy-in on top of the first.
                    if (at.x < 0 || window.buyInForNewSeat() || window.seatCashDialogOpen())
                        return false;
                    programtest::clickAt(programtest::widgetOf(&window), QPoint(at.x, at.y));
                    return true;
                });
            return waitUntil([] { return programtest::topWindow<CSeatCashDialog>(true) != nullptr; },
                             std::chrono::seconds(3));
        },
        roomtest::kLimit);
    // Polls until no dialog is left, clicking OK as soon as it is enabled. If the first wait ended
    // without a dialog, this one finishes on its first poll.
    waitUntil(
        []
        {
            programtest::withTopWindow<CSeatCashDialog>(
                [](CSeatCashDialog& dialog)
                {
                    // Button 1 is the one pressed as OK. Until it is enabled a click would be
                    // lost, so the poll leaves it alone and tries again.
                    Poker::scl::IWindow* ok = Poker::scl::WIN(dialog.button(1));
                    return ok != nullptr && ok->isEnabled() && programtest::click(ok);
                });
            return programtest::topWindow<CSeatCashDialog>(true) == nullptr;
        },
        roomtest::kLimit);
}

// The shown panels of the window but the welcome, by class.
std::string otherPanels(CTableDialog& window)
{
    // The names come from typeid, whose spelling depends on the compiler. They serve for the
    // failure message; the tests compare the result with the empty string alone. Panels that are
    // no IWindow, or are hidden, are left out.
    std::string out;
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (auto* w = dynamic_cast<Poker::scl::IWindow*>(panel);
            w != nullptr && w->isWindow() && !w->isHidden() &&
            dynamic_cast<CTableWelcomePanel*>(panel) == nullptr)
            out += std::string(typeid(*panel).name()) + " ";
    return out;
}

// What one visit to the table showed, filled in while the program runs and judged afterwards by
// expectInside. Flags of steps that were not reached stay false and fail there. The exceptions are
// opened and seatDialog, whose defaults are the good outcome: they mean something only together
// with closeClicked and closed.
struct CSeen
{
    bool seated = false;
    bool welcomed = false;
    // Both rectangles are in global screen coordinates, so they can be compared directly.
    QRect table;
    QRect welcome;
    bool closeClicked = false;
    // The click fell on the box's edge over an occupied seat.
    bool edgeOverSeat = false;
    bool closed = false;
    // Class names of the panels shown after the click, each followed by a space; empty when there
    // are none.
    std::string opened;
    bool seatDialog = false;
    bool shot = false;
};

// Opens the table, sizes its window, takes a free seat with a click and the buy-in's OK, then
// meets the welcome and clicks its Close.
CSeen welcomeAt(const QSize& size, const char* shotName, bool edgeClick = false)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "300"},
                                        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    CSeen seen;
    // The status tells how far the visit got: 4 for a failed login, 5 when the table or its window
    // did not come, 0 otherwise. The lambda writes into seen by reference.
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            // Set before the table window opens, so the whole visit runs with the table animation
            // off.
            manager.gameOptions()->setAnimation(false);
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, 'H', [](const Poker::CTableInfo& t) { return t.m_tableId == kTable; });
            // A table id of zero is taken as no table found within the wait.
            if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
                return 5;
            // A default QSize is invalid (-1 by -1), which leaves the window at its own size. The
            // resize comes before the seat click, because the seats' points depend on the window's
            // size.
            if (size.isValid())
                programtest::withTableWindow(kTable,
                                             [&](CTableDialog& window)
                                             {
                                                 programtest::widgetOf(&window)->resize(size);
                                                 return true;
                                             });
            // Waits for a drawn state that belongs to a game, so the seats are on the table before
            // one is clicked. A timeout is not reported here; it shows up later as a missing seat
            // or welcome.
            waitUntil(
                [&]
                {
                    return programtest::withTableWindow(
                        kTable, [](CTableDialog& window)
                        { return window.dataHelper()->drawingStateBase().m_gameId != 0; });
                },
                roomtest::kLimit);
            // A click on a free seat, the buy-in dialog's OK.
            buyInAtAFreeSeat();
            seen.welcomed = waitUntil(
                [&]
                {
                    return programtest::withTableWindow(kTable, [&](CTableDialog& window)
                                                        { return welcomeOf(window) != nullptr; });
                },
                roomtest::kLimit);
            // A single look and not a wait: it is taken once the welcome has come or its wait has
            // run out.
            seen.seated =
                programtest::withTableWindow(kTable, [](CTableDialog& w) { return w.isPlayerSeated(); });
            // Ends with status 0 on purpose: the missing welcome is then reported by expectInside
            // with its own message instead of by a bare status number.
            if (!seen.welcomed)
                return 0;
            // The box once its showing animation has run: where it stands on screen.
            programtest::withTableWindow(kTable,
                                         [&](CTableDialog& window)
                                         {
                                             // Measured while still moving, the box would give a
                                             // rectangle from somewhere along its way, not its
                                             // resting place.
                                             waitUntil([&] { return !programtest::panelMoving(window); },
                                                       roomtest::kLimit);
                                             return true;
                                         });
            programtest::withTableWindow(
                kTable,
                [&](CTableDialog& window)
                {
                    QWidget* form = programtest::widgetOf(&window);
                    // Looked up again after the wait, since the welcome also closes by itself
                    // after a while. If it is gone, nothing is measured and shot stays false,
                    // which fails the test.
                    QWidget* box = programtest::widgetOf(welcomeOf(window));
                    if (form == nullptr || box == nullptr)
                        return false;
                    seen.table = QRect(form->mapToGlobal(QPoint(0, 0)), form->size());
                    seen.welcome = QRect(box->mapToGlobal(QPoint(0, 0)), box->size());
                    // The picture has to come before any press, because the press closes the box.
                    seen.shot = programtest::saveWithPanels(window, shotName);
                    // A point of the box off its text, over a bot's seat: the press closes the box.
                    if (edgeClick)
                    {
                        // The part of the box to keep away from, in the form's coordinates. With
                        // the box at 50,60 it starts at 58,104 and reaches to 377,199 inclusive.
                        const QRect text(box->mapTo(form, QPoint(0, 0)) + QPoint(8, 44), QSize(320, 96));
                        // Scans the box in steps of 4 pixels, row by row. Both loop conditions
                        // test edgeOverSeat, so the scan stops after the first press; going on
                        // would use a box that this press may already have closed.
                        for (int y = 0; y < box->height() && !seen.edgeOverSeat; y += 4)
                            for (int x = 0; x < box->width() && !seen.edgeOverSeat; x += 4)
                            {
                                // Two coordinate systems meet here: seatAtPoint and the text
                                // rectangle take the form's coordinates, while the mouse click
                                // below takes the box's own x and y.
                                const QPoint at = box->mapTo(form, QPoint(x, y));
                                const uint64_t seat = window.seatAtPoint(Poker::scl::CPoint(at.x(), at.y()));
                                if (seat == 255 || text.contains(at))
                                    continue;
                                seen.edgeOverSeat = true;
                                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
                                seen.closeClicked = true;
                            }
                        // After the edge press the box may no longer exist, so it must not be
                        // touched again. When no point qualified, control falls through to the
                        // Close button and the visit still tests a click.
                        if (seen.edgeOverSeat)
                            return true;
                    }
                    for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
                        if (button->isVisible() && button->text() == "Close")
                        {
                            // The event goes straight to the button at its centre. The loop must
                            // be left right after it, because closing the box can take the
                            // remaining buttons with it.
                            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                                              button->rect().center());
                            seen.closeClicked = true;
                            break;
                        }
                    return true;
                });
            seen.closed = waitUntil(
                [&]
                {
                    return programtest::withTableWindow(kTable, [](CTableDialog& window)
                                                        { return welcomeOf(window) == nullptr; });
                },
                roomtest::kLimit);
            // What the click's posted calls opened, once they ran.
            for (int turn = 0; turn < 5; ++turn)
                QCoreApplication::processEvents();
            // Read after the event rounds above: a panel opened by a posted call would not be
            // listed yet right after the click.
            programtest::withTableWindow(kTable,
                                         [&](CTableDialog& window)
                                         {
                                             seen.opened = otherPanels(window);
                                             return true;
                                         });
            // The seat dialog is found as a top window and not among the table's panels, so
            // otherPanels would not report it.
            seen.seatDialog = programtest::topWindow<CSeatCashDialog>(true) != nullptr;
            return 0;
        });
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value. The caller gets what was seen even after a failure.
    EXPECT_EQ(status, 0);
    return seen;
}

// Returns void so that ASSERT_TRUE can stop it: without a welcome the rectangles are empty and the
// later checks would just add noise.
void expectInside(const CSeen& seen)
{
    EXPECT_TRUE(seen.seated);
    ASSERT_TRUE(seen.welcomed) << "no welcome after the seat was taken";
    // Touching the border still counts as inside. For a table at 100,100 of 480x360 the last
    // column is 579: a welcome at x 200 may be 380 wide, but 381 would reach column 580 and fail.
    EXPECT_TRUE(seen.table.contains(seen.welcome))
        << "the welcome at " << seen.welcome.x() << "," << seen.welcome.y() << " " << seen.welcome.width()
        << "x" << seen.welcome.height() << " leaves the table window at " << seen.table.x() << ","
        << seen.table.y() << " " << seen.table.width() << "x" << seen.table.height();
    EXPECT_TRUE(seen.shot);
    EXPECT_TRUE(seen.closeClicked);
    EXPECT_TRUE(seen.closed) << "Close did not close the welcome";
    EXPECT_EQ(seen.opened, "") << "the Close click opened a panel beneath";
    EXPECT_FALSE(seen.seatDialog) << "the Close click opened a seat dialog beneath";
}

} // namespace

TEST(TableWelcomeFlow, TheWelcomeLiesInsideTheTableWindowAndItsCloseOpensNothingBeneath)
{
    expectInside(welcomeAt(QSize(), "table-welcome-inside"));
}

TEST(TableWelcomeFlow, InASmallTableWindowTheWelcomeStaysInside)
{
    // The only visit that asks for the edge press; the others click Close.
    const CSeen seen = welcomeAt(QSize(480, 360), "table-welcome-inside-small", true);
    expectInside(seen);
    // Whether the edge lies over a seat depends on the layout, so its absence is printed and does
    // not fail the test. The Close click was checked in its place.
    if (!seen.edgeOverSeat)
        std::cout << "no point of the welcome's edge lay over a seat: its Close was clicked" << std::endl;
}

TEST(TableWelcomeFlow, InALargeTableWindowTheWelcomeStaysInside)
{
    expectInside(welcomeAt(QSize(1280, 960), "table-welcome-inside-large"));
}

// Nobody touches the welcome: it closes itself after its time (the skin's 3 s), and the panel that
// held the table's keyboard and presses is gone from the window's list.
TEST(TableWelcomeFlow, TheWelcomeClosesItselfAfterItsTime)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "300"},
                                        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    bool welcomed = false, closed = false;
    int timeout = 0;
    std::string left;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            // The table animates as a player has it.

            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, 'H', [](const Poker::CTableInfo& t) { return t.m_tableId == kTable; });
            if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
                return 5;
            buyInAtAFreeSeat();
            // The timeout is read in the very poll that finds the panel, because the box goes away
            // by itself and a later look could miss it.
            welcomed = waitUntil(
                [&]
                {
                    return programtest::withTableWindow(kTable,
                                                        [&](CTableDialog& window)
                                                        {
                                                            CTableWelcomePanel* welcome = welcomeOf(window);
                                                            if (welcome != nullptr)
                                                                timeout = welcome->timeoutMs();
                                                            return welcome != nullptr;
                                                        });
                },
                roomtest::kLimit);
            // Unlike welcomeAt, a missing welcome gives a status of its own here, as there is
            // nothing left to wait for.
            if (!welcomed)
                return 6;
            // Nothing is clicked in between, so the box has to go by itself. The limit must stay
            // longer than the welcome's own timeout for this to work.
            closed = waitUntil(
                [&]
                {
                    return programtest::withTableWindow(kTable, [](CTableDialog& window)
                                                        { return welcomeOf(window) == nullptr; });
                },
                roomtest::kLimit);
            programtest::withTableWindow(kTable,
                                         [&](CTableDialog& window)
                                         {
                                             // Goes through the list itself, without the
                                             // visibility test of welcomeOf: a panel that was
                                             // merely hidden would satisfy the wait above but
                                             // leaves a text here.
                                             for (Poker::gui::IPokerPanel* panel : window.panels())
                                                 if (dynamic_cast<CTableWelcomePanel*>(panel) != nullptr)
                                                     left += "a welcome panel still listed ";
                                             return true;
                                         });
            return 0;
        });
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(welcomed) << "no welcome after the seat was taken";
    EXPECT_EQ(timeout, 3000);
    EXPECT_TRUE(closed) << "the welcome did not close itself";
    EXPECT_EQ(left, "");
}

namespace
{

const char* const kWaitingText = "Waiting for players";

// Nobody sits at this table, so the player stays alone after taking a seat.
const char* const kEmptyTableXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Muck" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="0"/>
</room>
)";

// Sits down (a seat click and the buy-in's OK) at a table of the room, with the table animation on
// or off; the table's message as the player then reads it (empty: none shown), and whether the
// table draws him in his seat then.
std::string messageWhenSeated(const char* roomXml, const char* shotName, bool animation = true,
                              bool* drawnSeated = nullptr)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "300"},
                                        {{kPlayer, kPassword, "", ""}}, roomXml);
    // Stays as it is when the run ends before the player sits. The text lacks the waiting words,
    // so a test that expects them fails; one that expects their absence relies on the status check
    // below.
    std::string message = "(not seated)";
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            // Set before the window opens, so the state in which the player sits down is already
            // drawn under this setting.
            windows.m_manager->gameOptions()->setAnimation(animation);
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, 'H', [](const Poker::CTableInfo& t) { return t.m_tableId == kTable; });
            if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
                return 5;
            buyInAtAFreeSeat();
            if (!waitUntil(
                    [&]
                    {
                        return programtest::withTableWindow(kTable, [](CTableDialog& window)
                                                            { return window.isPlayerSeated(); });
                    },
                    roomtest::kLimit))
                return 6;
            // Seated: alone the text comes; with a bot the hands begin.
            waitUntil(
                [&]
                {
                    // The message is overwritten in each poll, so what is returned is the label's
                    // text from the last one, whether the wait was met or ran out.
                    return programtest::withTableWindow(
                        kTable,
                        [&](CTableDialog& window)
                        {
                            Poker::scl::IWindow* label = Poker::scl::WIN(window.pauseInfoLabel());
                            // A shown label gives "Waiting for players"; a hidden one gives
                            // "Waiting for players (hidden)", which does not end the wait, since
                            // the player cannot read it yet.
                            message = label != nullptr && label->isWindow()
                                          ? label->text().toStdString() +
                                                (programtest::shown(label) ? "" : " (hidden)")
                                          : std::string("(no label)");
                            // With a bot the hands begin: the own seat dealt in.
                            const Poker::CClientGameStateBase& drawn =
                                window.dataHelper()->drawingStateBase();
                            // The index must be tested against the seat count first: without an
                            // own seat in the drawn state it may lie outside the list, and the
                            // flags must not be read then.
                            const bool dealt = drawn.m_clientIdx < drawn.m_seats.size() &&
                                               (drawn.m_seats[drawn.m_clientIdx].m_stateFlags &
                                                Poker::CBaseSeat::kDealt) != 0;
                            return (message.find(kWaitingText) != std::string::npos &&
                                    message.find("(hidden)") == std::string::npos) ||
                                   dealt;
                        });
                },
                roomtest::kLimit);
            // The table draws him in the seat he took: his own seat in the drawn state, his name on it.
            if (drawnSeated != nullptr)
                *drawnSeated = waitUntil(
                    [&]
                    {
                        return programtest::withTableWindow(
                            kTable,
                            [&](CTableDialog& window)
                            {
                                // Fetched anew in each poll, as the drawn state changes while the
                                // program runs.
                                const Poker::CClientGameStateBase& drawn =
                                    window.dataHelper()->drawingStateBase();
                                // An index within range is not enough: the seat must also carry
                                // the player's own id and be occupied, so a seat of somebody else
                                // or an empty one does not count.
                                return drawn.m_clientIdx < drawn.m_seats.size() &&
                                       drawn.m_seats[drawn.m_clientIdx].m_playerId ==
                                           window.dataHelper()->ownPlayerId() &&
                                       drawn.m_seats[drawn.m_clientIdx].isOccupied();
                            });
                    },
                    roomtest::kLimit);
            // Cleared after the message was read, so that the welcome does not cover the table in
            // the picture. The wait that follows lets it disappear first.
            programtest::withTableWindow(kTable,
                                         [&](CTableDialog& window)
                                         {
                                             programtest::closePopUp(window);
                                             return true;
                                         });
            waitUntil(
                [&]
                {
                    return programtest::withTableWindow(kTable, [](CTableDialog& window)
                                                        { return welcomeOf(window) == nullptr; });
                },
                roomtest::kLimit);
            // The result of saving is not looked at: a missing picture does not fail this flow.
            programtest::withTableWindow(kTable, [&](CTableDialog& window)
                                         { return programtest::saveShot(&window, shotName); });
            return 0;
        });
    EXPECT_EQ(status, 0);
    return message;
}

} // namespace

// Two separate runs, each with a room of its own, so nothing of the first table carries over to
// the second.
TEST(TableWaitingFlow, ALonePlayerReadsThatTheTableWaitsForPlayersAndWithABotNot)
{
    const std::string alone = messageWhenSeated(kEmptyTableXml, "table-waiting-for-players");
    EXPECT_NE(alone.find(kWaitingText), std::string::npos)
        << "alone, the table's message reads \"" << alone << "\"";
    // Two seats and one player: the seat left over is the one the player takes, and with an
    // opponent there hands can be dealt, which ends the wait without the waiting text.
    const std::string withBot = messageWhenSeated(R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Pair" game="H" pot="U" money="R" sb="5" bb="10" seats="2" players="1"/>
</room>
)",
                                                  "table-not-waiting");
    EXPECT_EQ(withBot.find(kWaitingText), std::string::npos)
        << "with a bot, the table's message reads \"" << withBot << "\"";
}

// With the table animation off the lone player is drawn in his seat as he sits, and reads the text.
TEST(TableWaitingFlow, WithAnimationOffALonePlayerIsDrawnInHisSeatAndReadsTheText)
{
    // Starts as false, so a run that ends before the check also fails the expectation below.
    bool drawnSeated = false;
    const std::string alone =
        messageWhenSeated(kEmptyTableXml, "table-waiting-no-animation", false, &drawnSeated);
    EXPECT_TRUE(drawnSeated) << "alone with animation off, the table does not draw the player in his seat";
    EXPECT_NE(alone.find(kWaitingText), std::string::npos)
        << "alone with animation off, the table's message reads \"" << alone << "\"";
}

} // namespace screentablewelcometest
