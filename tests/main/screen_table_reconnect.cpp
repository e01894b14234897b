// The program against the local room watches ten bot hands at a 6-max Hold'em table; the room cuts its
// game connections: the window shows that it lost the game server ("table-disconnected.png"),
// selects the table again once the connection is back and shows play again
// ("table-observing.png"); the room closes the table: the window says so and closes. A player
// seated at a table keeps his place on screen while the game server is lost and after it is back
// ("table-seated-disconnected.png").

#include "../net/nettestsupport.h"
#include "../room/roomtestsupport.h"
#include "programtestsupport.h"
#include "tableflowsupport.h"
#include "tablelayoutsupport.h"
#include "tablewindowstest.h"

#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "forms/login/clogindialog.h"
#include "forms/table/seat/cseatcashdialog.h"
#include "forms/table/window/ctabledialog.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "table/cgamedatahelperbase.h"
#include "table/cqtgraphicscustomtextitem.h"
#include "table/ctablegraphicsscenebase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace screentablereconnecttest
{

namespace
{

using programtest::CTableWindows;
using programtest::loginOpen;

// Both tests register this account with the room as it starts and then log in with it. The seated
// test also looks for the name among the texts of the scene and compares the whole text, so a seat
// has to draw it exactly as written here.
const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
// Compared with the whole text of a box in boxShows() and with the trimmed text of a label in the
// first test, so it has to match the window's wording to the letter.
const QString kClosedText = QStringLiteral("The table has been closed.");

// Finds the table window anew among the application's top-level widgets and gives null when there
// is none. The pointer holds good until events are next handled, since the window can be closed by
// then: callers look it up again instead of keeping it over a wait. The first match is enough
// because the first test opens a single table.
Poker::forms::CTableDialog* pokerWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* poker =
                dynamic_cast<Poker::forms::CTableDialog*>(Poker::scl::IWindow::windowFromQObject(top));
            poker && poker->isWindow())
            return poker;
    return nullptr;
}

// Counts occurrences that don't overlap: the search goes on behind each match, so "aa" is found
// twice in "aaaa", at 0 and at 2. The text searched for must not be empty, because the step
// forward is its length.
size_t countOf(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// An open message box, plain or skinned, with the text.
bool boxShows(const QString& text)
{
    for (QWidget* top : QApplication::topLevelWidgets())
    {
        // A box that was closed can stay among the top-level widgets until it is deleted, so
        // hidden ones don't count as shown.
        if (!top->isVisible())
            continue;
        if (programtest::boxText(top) == text.toStdString())
            return true;
    }
    return false;
}

// Where the table shows the player's name: the scene rectangles of the shown texts that read it.
std::string namePlaces(Poker::forms::CTableDialog& window, const std::string& name)
{
    // Stays empty when there is no scene or when no visible text reads the name; look() in the
    // seated test takes an empty result as "not drawn" and doesn't record it.
    std::string places;
    Poker::gui::CTableGraphicsSceneBase* scene = window.graphicsScene();
    if (scene == nullptr || scene->scene() == nullptr)
        return places;
    // A set, so that the same rectangle found twice counts once and the result doesn't depend on
    // the order in which the scene lists its items. Two places come out sorted as text, such as
    // "10,20 60x14 and 300,5 60x14".
    std::set<std::string> seen;
    // The type is compared first, as the static_cast below is valid for items of that type alone.
    // The text has to equal the name as a whole; a longer text that contains it is not taken.
    for (QGraphicsItem* item : scene->scene()->items())
        if (item->type() == Poker::gui::CQtGraphicsCustomTextItem::kType && item->isVisible() &&
            static_cast<Poker::gui::CQtGraphicsCustomTextItem*>(item)->graphicsText().rawText().c_str() ==
                name)
        {
            // Scene coordinates don't change when the window is moved on the screen, and whole
            // pixels keep tiny fractions out of the strings, which the seated test compares for
            // equality.
            const QRect r = item->sceneBoundingRect().toRect();
            seen.insert(std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
                        std::to_string(r.width()) + "x" + std::to_string(r.height()));
        }
    for (const std::string& place : seen)
        places += (places.empty() ? "" : " and ") + place;
    return places;
}

} // namespace

// The scenario runs inside seams.exec, while the program is up, and notes its results in the flags
// declared out here. They are checked after run() has returned. A wait that runs out leaves its
// flag false, and from the opened window on the scenario still goes through its later steps, so
// one run reports every step that failed.
TEST(TableReconnectFlow, TheWindowShowsALostGameServerSelectsTheTableAgainAndClosesWithIt)
{
    roomtest::registerCatalogueOnce();
    nettest::TempDir docs;
    const std::string control = docs.file("control");
    // The room is started with this file's path, and the scenario gives it orders later by writing
    // the file anew.
    nettest::writeFile(control, "# nothing yet\n");
    // Quick bots and short pauses: the hands go by in seconds, even on a loaded machine.
    roomtest::Room room(
        {"--http-root", docs.path(), "--control", control, "--bot-delay-ms", "40", "--hand-pause-ms", "0"},
        {{kPlayer, kPassword, "", ""}});
    appmanagertest::CManagerHome home;
    const int httpsPort = programtest::httpsPortOf(room.output());
    // The content goes into the directory that the room was given as its HTTP root. The room has
    // to be running by now, because its ports and certificate are asked from it.
    programtest::installContentOverRoom(KAV_CONTENT_DIR "/", home.bundle(), room.lobbyPort(), room.caPem(),
                                        httpsPort, QString::fromStdString(docs.path()));
    // Set by the factory below, which hands the ownership on to the program. It is meant for use
    // inside exec, while the program still holds the object.
    CTableWindows* windows = nullptr;
    bool opened = false;
    bool animationOff = false;
    bool watched = false;
    bool lost = false;
    bool lostShot = false;
    bool selectedAgain = false;
    bool playsAgain = false;
    bool observingShot = false;
    bool closedBox = false;
    bool closed = false;
    std::string lostText;
    std::string lostOverlaps;
    // Printed if closedBox fails: "window gone" means that no look found the window, otherwise it
    // tells whether the window had taken in the closing when last seen.
    std::string closing = "window gone";
    Poker::main::CProgramSeams seams;
    seams.windows = [&windows]
    {
        auto made = std::make_unique<CTableWindows>();
        windows = made.get();
        return made;
    };
    seams.prepare = programtest::prepareOnHome(home, true);
    // Stands in for the program's event loop; events are handled while the scenario waits. The
    // result tells where it ended: 3 without the program's windows, 4 without a table to watch, 5
    // when the table window didn't open, 0 at the end.
    seams.exec = [&]() -> int
    {
        if (!windows || !windows->m_window)
            return 3;
        Poker::cc::CAppManager& manager = *windows->m_manager;
        Poker::cdm::CClientDataModel* model = manager.dataModel();
        // Closes the login dialog whenever it comes up during the scenario, as the login below
        // goes straight through the model. The timer fires while the waits let events through.
        QTimer driver;
        driver.setInterval(20);
        QObject::connect(&driver, &QTimer::timeout,
                         []
                         {
                             if (loginOpen())
                                 Poker::forms::CLoginDialog::openDialog()->closeForm(2);
                         });
        driver.start();
        programtest::waitUntil([&] { return windows->m_window->statusText() == "Ready" && !loginOpen(); },
                               roomtest::kLimit);
        // The answer to the login comes later, so the tables are asked for after a wait for the
        // model to report the authorization.
        model->login(kPlayer, kPassword, lum::base::CStringUtf8(), '_', manager.requester());
        programtest::waitUntil([&] { return model->isAuthorized(); }, roomtest::kLimit);
        model->requestTablesList('H', true, manager.requester());
        if (!programtest::waitUntil([&] { return !model->tablesStore()->getTables('H').empty(); },
                                    roomtest::kLimit))
            return 4;
        // A 6-max table where bots play.
        Poker::CTableInfoPermanent table;
        // The first table that fits is taken: six seats with three players will do, nine seats or
        // a single player will not. The entry is copied into a value of the test's own, since the
        // store can change while the scenario runs.
        for (const Poker::CTableInfo& t : model->tablesStore()->getTables('H'))
            if (!t.hasFlag(Poker::CTableInfoPermanent::flagFastFold) && t.m_seats == 6 && t.m_plrs >= 2)
            {
                table = t;
                break;
            }
        // No entry was copied, so the id is still the one of an untouched value.
        if (table.m_tableId == 0)
            return 4;
        manager.tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
        opened = programtest::waitUntil([&] { return pokerWindow() != nullptr; }, roomtest::kLimit);
        if (!opened)
            return 5;
        // The window is looked up at each look (pokerWindow()): the room closes the table at the
        // end and the window goes with it.
        const auto gameId = []
        {
            // Without a window the answer is 0, which the counting below treats as "no hand" and
            // skips.
            Poker::forms::CTableDialog* window = pokerWindow();
            return window != nullptr ? window->dataHelper()->drawingStateBase().m_gameId : 0u;
        };
        const auto connectionLost = []
        {
            // False also when the window is gone, so a caller that wants to know that the
            // connection is back has to check for the window too.
            Poker::forms::CTableDialog* window = pokerWindow();
            return window != nullptr && window->isConnectionLost();
        };
        const auto saveWindowShot = [](const char* name)
        {
            Poker::forms::CTableDialog* window = pokerWindow();
            return window != nullptr && programtest::saveShot(window, name);
        };

        // Bot hands go by at the table. The player turns the table's animation off (its menu's
        // option): the window then draws each state as it comes, at the room's pace.
        if (Poker::forms::CTableDialog* window = pokerWindow())
        {
            // The option is clicked only while the animation is on, so one that is already off
            // stays off. The flag is then read back from the window instead of being taken for
            // granted.
            if (window->isAnimationEnabled())
                window->optionMenuItemClicked(40103);
            animationOff = !window->isAnimationEnabled();
        }
        uint32_t seen = 0;
        int hands = 0;
        programtest::traceStep("before watched");
        watched = programtest::waitUntil(
            [&]
            {
                // A hand counts once, when its id is not 0 and differs from the last one counted:
                // the ids 0, 7, 7, 0, 8 make two hands. The hand under way when the window opens
                // counts as the first.
                if (gameId() != 0 && gameId() != seen)
                {
                    seen = gameId();
                    ++hands;
                }
                return hands >= 10;
            },
            std::chrono::seconds(120));

        // The room cuts every game connection.
        const size_t selectsBefore = countOf(room.conversation(), "SelectTable");
        // The selections were counted before this order is given, so one that follows the cut
        // can't slip into the count it is compared with.
        nettest::writeFile(control, "cut@game\n");
        programtest::traceStep("before lost");
        lost = programtest::waitUntil(
            [&]
            {
                Poker::forms::CTableDialog* window = pokerWindow();
                Poker::scl::IWindow* message =
                    window != nullptr ? Poker::scl::WIN(window->tableMessageLabel()) : nullptr;
                // Read again at each look, and emptied when the label is missing or hidden. When
                // the wait succeeds, the text and the lost connection were therefore seen in the
                // same look.
                lostText = message != nullptr && message->isWindow() && !message->isHidden()
                               ? message->text().toStdString()
                               : std::string();
                return connectionLost() && !lostText.empty();
            },
            roomtest::kLimit);
        if (lost)
        {
            lostShot = saveWindowShot("table-disconnected");
            // The message stands clear of the pot, the cards and the seats.
            if (Poker::forms::CTableDialog* window = pokerWindow())
            {
                // This runs only after lost came true, so lostText is not empty; an empty text
                // would be found in every line, and overlaps that have nothing to do with the
                // message would be reported.
                std::istringstream lines(tablelayout::overlaps(*window));
                // The message stands clear of the pot's plate, the texts and the bets; the chips of
                // the pots that a hand leaves at the drop (side pots) it can still meet.
                for (std::string line; std::getline(lines, line);)
                    if (line.find(lostText) != std::string::npos &&
                        line.find("meets pot chips") == std::string::npos)
                        lostOverlaps += line + "\n";
            }
        }

        // The connection comes back: the table is selected again and play goes on.
        programtest::traceStep("before selectedAgain");
        // A window without the lost mark is not proof enough: the room's conversation must also
        // hold more selections than before the cut. With one before, a second has to appear.
        selectedAgain = programtest::waitUntil(
            [&]
            {
                return pokerWindow() != nullptr && !connectionLost() &&
                       countOf(room.conversation(), "SelectTable") > selectsBefore;
            },
            std::chrono::seconds(60));
        // Taken once the table is selected again, so that the wait below asks for another hand
        // than the one found on return. If no hand is on yet, the first id to come is enough.
        const uint32_t before = gameId();
        programtest::traceStep("before playsAgain");
        playsAgain = programtest::waitUntil([&] { return gameId() != 0 && gameId() != before; },
                                            std::chrono::seconds(120));
        // The id of a new hand can be there before the table is fully drawn, so the picture waits
        // for the drawing.
        if (Poker::forms::CTableDialog* window = pokerWindow())
            programtest::waitForTableDrawn(window->dataHelper()->tableInfo().m_tableId,
                                           "the table playing again");
        observingShot = saveWindowShot("table-observing");

        // The room closes the table: the window says so and goes.
        nettest::writeFile(control, "cut@game\nclose-table@" + std::to_string(table.m_tableId) + "\n");
        programtest::traceStep("before closedBox");
        // The look has to catch the window still open, with the closing taken in and the box up;
        // once the window is gone the wait can no longer succeed. If the window uses native
        // message boxes, no box is looked for among the widgets.
        closedBox = programtest::waitUntil(
            [&]
            {
                Poker::forms::CTableDialog* window = pokerWindow();
                if (window == nullptr)
                    return false;
                closing = window->isTableClosed() ? "handled" : "not handled";
                return window->isTableClosed() && (window->hasNativeMessageBoxes() || boxShows(kClosedText));
            },
            roomtest::kLimit);
        // The player answers the box (it would close by itself after five seconds).
        const auto answerClosedBox = []
        {
            for (QWidget* top : QApplication::topLevelWidgets())
            {
                if (!top->isVisible() || top->findChildren<QLabel*>().empty())
                    continue;
                // A box can have several labels, for instance one for an icon, so it is enough
                // that one of them reads the text.
                bool says = false;
                for (const QLabel* label : top->findChildren<QLabel*>())
                    says = says || label->text().trimmed() == kClosedText;
                if (!says)
                    continue;
                for (QAbstractButton* button : top->findChildren<QAbstractButton*>())
                    if (button->isVisible() && button->isEnabled())
                    {
                        // The function returns right after the click, because the click can close
                        // the box and the lists being walked would then hold pointers to widgets
                        // that are gone.
                        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
                        return;
                    }
            }
        };
        programtest::traceStep("before closed");
        // The box is looked for again at every look, so one that comes up late is answered as
        // well; a look that finds none does nothing.
        closed = programtest::waitUntil(
            [&]
            {
                answerClosedBox();
                return pokerWindow() == nullptr;
            },
            std::chrono::seconds(30));
        driver.stop();
        return 0;
    };
    // Takes the seams, so it has to come before run() is given them.
    programtest::checkWindowsLeft(seams);
    // A writable array, as argv holds pointers to non-const char; the null at the end closes the
    // list as it does for main().
    char name[] = "kavpoker";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(Poker::main::run(1, argv, seams), 0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(animationOff);
    EXPECT_TRUE(watched) << "ten bot hands at the table";
    EXPECT_TRUE(lost);
    EXPECT_EQ(lostText, "Connection to the game server lost. Reconnecting...");
    EXPECT_TRUE(lostShot);
    EXPECT_EQ(lostOverlaps, "") << "the lost connection's message meets what the table draws";
    EXPECT_TRUE(selectedAgain);
    EXPECT_TRUE(playsAgain);
    EXPECT_TRUE(observingShot);
    EXPECT_TRUE(closedBox) << closing;
    EXPECT_TRUE(closed);
}

// The player sits at a table where bots play; the room cuts its game connections. His seat stays
// where the table drew it: while the window has lost the game server and once play goes on again.
TEST(TableReconnectFlow, TheSeatedPlayerKeepsHisPlaceThroughALostGameServer)
{
    // The scenario runs as a callback of runProgram(). The name's place before the cut is the
    // measure, and the places seen during the loss and after it are gathered in two lists and
    // compared with it at the end.
    nettest::TempDir files;
    const std::string control = files.file("control");
    nettest::writeFile(control, "# nothing yet\n");
    programtest::CRoomWithContent setup(
        {"--control", control, "--bot-delay-ms", "40", "--hand-pause-ms", "0"},
        {{kPlayer, kPassword, "", ""}});
    roomtest::Room& room = setup.room();
    bool seated = false;
    bool lost = false;
    bool lostShot = false;
    bool back = false;
    bool playsAgain = false;
    uint64_t seat = 255;
    uint64_t seatAfter = 255;
    // The two lists grow only when the place differs from the last one noted: A, A, B, A is kept
    // as A, B, A. A name that stays put leaves one entry, and even a short jump there and back is
    // kept if a look catches it.
    std::string before;
    std::vector<std::string> during;
    std::vector<std::string> after;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            programtest::loginThroughModel(windows, kPlayer, kPassword);
            // Besides bots, the table needs a free seat: five players at six seats will do, six
            // will not.
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, 'H',
                [](const Poker::CTableInfo& t)
                { return programtest::isOpenTableWithBots(t) && t.m_plrs < t.m_seats; });
            if (table.m_tableId == 0)
                return 4;
            const uint32_t tableId = table.m_tableId;
            if (programtest::openTableWindow(windows, table) == nullptr)
                return 5;
            // A click on a free seat, then OK in the seat-cash dialog.
            programtest::waitUntil(
                [&]
                {
                    // Checked before anything is clicked, so that a dialog already open isn't met
                    // with another click on the table.
                    if (programtest::topWindow<Poker::forms::CSeatCashDialog>() != nullptr)
                        return true;
                    Poker::forms::CTableDialog* w = programtest::tableWindow(tableId);
                    // No seat is clicked before a hand is on the table.
                    if (w == nullptr || w->dataHelper()->drawingStateBase().m_gameId == 0)
                        return false;
                    const Poker::scl::CPoint at = programtest::freeSeatPoint(*w, seat);
                    // A negative x means that there is no point to click. The two other conditions
                    // hold back a second click while taking a seat is already under way.
                    if (at.x >= 0 && !w->buyInForNewSeat() && !w->seatCashDialogOpen())
                        programtest::clickAt(programtest::widgetOf(w), QPoint(at.x, at.y));
                    // Gives the dialog up to three seconds to appear. If it doesn't, the outer
                    // wait looks at the table afresh and tries again.
                    return programtest::waitUntil(
                        [] { return programtest::topWindow<Poker::forms::CSeatCashDialog>() != nullptr; },
                        std::chrono::seconds(3));
                },
                roomtest::kLimit);
            programtest::waitUntil(
                [&]
                {
                    // Looked up at each try, and a click that didn't succeed is repeated until the
                    // limit.
                    Poker::forms::CSeatCashDialog* dialog =
                        programtest::topWindow<Poker::forms::CSeatCashDialog>();
                    return dialog != nullptr && programtest::click(Poker::scl::WIN(dialog->button(1)));
                },
                roomtest::kLimit);
            // The player closes the welcome and folds (or posts) at his turns; his name is read from
            // the table at each look.
            std::set<std::pair<uint32_t, int>> pressed;
            // One look both keeps the game going and reads the name. The set of pressed turns is
            // shared by all looks, so it spans the whole scenario. The place is written anew each
            // time and is empty when the name isn't drawn; the look then returns false.
            const auto look = [&](std::string& place)
            {
                return programtest::withTableWindow(tableId,
                                                    [&](Poker::forms::CTableDialog& w)
                                                    {
                                                        programtest::closePopUp(w);
                                                        programtest::postOrFoldOwnTurn(w, pressed);
                                                        place = namePlaces(w, kPlayer);
                                                        return !place.empty();
                                                    });
            };
            seated = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* w = programtest::tableWindow(tableId);
                    // The order matters: the player must be in the chosen seat and the table drawn
                    // before the name is read. look() comes last because tableDrawn() is handed
                    // the same string, and what stays in it has to be the name's place.
                    return w != nullptr && w->isPlayerSeated() &&
                           w->dataHelper()->drawingStateBase().m_clientIdx == seat &&
                           programtest::tableDrawn(tableId, before, true) && look(before);
                },
                roomtest::kLimit);
            // Without a seat there is no place to compare with, so the connections aren't cut.
            if (!seated)
                return 6;

            // The room cuts every game connection; the table is looked at until play goes on.
            const size_t selectsBefore = countOf(room.conversation(), "SelectTable");
            nettest::writeFile(control, "cut@game\n");
            const auto connectionLost = [&]
            {
                Poker::forms::CTableDialog* w = programtest::tableWindow(tableId);
                return w != nullptr && w->isConnectionLost();
            };
            std::string place;
            lost = programtest::waitUntil(
                [&]
                {
                    // Places are noted only from the moment the window has lost the server, so the
                    // list doesn't begin with looks from before the loss.
                    if (!connectionLost())
                        return false;
                    if (look(place) && (during.empty() || during.back() != place))
                        during.push_back(place);
                    // The place has been stored by now, so the string can be handed to
                    // tableDrawn(); the next look writes it anew.
                    return !during.empty() && programtest::tableDrawn(tableId, place, true);
                },
                roomtest::kLimit);
            if (lost)
                lostShot = programtest::withTableWindow(
                    tableId, [](Poker::forms::CTableDialog& w)
                    { return programtest::saveShot(&w, "table-seated-disconnected"); });
            uint32_t gameAtCut = 0;
            back = programtest::waitUntil(
                [&]
                {
                    // Looks made while the connection is coming back still go into the list of the
                    // loss, so a jump during the new selection shows there.
                    if (look(place) && (during.empty() || during.back() != place))
                        during.push_back(place);
                    Poker::forms::CTableDialog* w = programtest::tableWindow(tableId);
                    // Follows the state at each look and so ends as the hand on the table when the
                    // player was found back at his seat.
                    if (w != nullptr)
                        gameAtCut = w->dataHelper()->drawingStateBase().m_gameId;
                    // Back at his seat: the table selected again and its state showing him there.
                    return w != nullptr && !w->isConnectionLost() &&
                           countOf(room.conversation(), "SelectTable") > selectsBefore &&
                           w->isPlayerSeated() && w->dataHelper()->drawingStateBase().m_clientIdx == seat;
                },
                std::chrono::seconds(60));
            // Two new hands drawn after the connection is back.
            int hands = 0;
            uint32_t game = gameAtCut;
            playsAgain = programtest::waitUntil(
                [&]
                {
                    if (look(place) && (after.empty() || after.back() != place))
                        after.push_back(place);
                    Poker::forms::CTableDialog* w = programtest::tableWindow(tableId);
                    if (w == nullptr)
                        return false;
                    const uint32_t now = w->dataHelper()->drawingStateBase().m_gameId;
                    // Counting starts from that hand, which itself doesn't count: after 12, the
                    // ids 12, 0, 13, 13, 14 make two hands, reached at 14.
                    if (now != 0 && now != game)
                    {
                        game = now;
                        ++hands;
                    }
                    // Overwritten at each look, so the check at the end sees the seat of the last
                    // one.
                    seatAfter = w->dataHelper()->drawingStateBase().m_clientIdx;
                    return hands >= 2;
                },
                std::chrono::seconds(120));
            return 0;
        });
    // Each place gets its own brackets, so comparing with a single bracketed place demands exactly
    // one entry, equal to it. A second place gives "[p][q]" and an empty list gives "", and both
    // differ.
    const auto joined = [](const std::vector<std::string>& places)
    {
        std::string all;
        for (const std::string& p : places)
            all += "[" + p + "]";
        return all;
    };
    EXPECT_EQ(status, 0);
    // Ends the test here if he wasn't seated, as the comparisons below rest on the seat and the
    // place noted when he sat down.
    ASSERT_TRUE(seated);
    EXPECT_TRUE(lost) << "the window lost the game server and drew the table; the name seen at "
                      << joined(during);
    EXPECT_TRUE(lostShot);
    EXPECT_TRUE(back) << "the table selected again, the player at his seat";
    EXPECT_TRUE(playsAgain) << "two hands after the connection came back";
    EXPECT_EQ(seatAfter, seat) << "the room kept his seat";
    EXPECT_EQ(joined(during), "[" + before + "]") << "the name's place while the game server was lost";
    EXPECT_EQ(joined(after), "[" + before + "]") << "the name's place once play went on";
}

} // namespace screentablereconnecttest
