// The program against the local room, quit while table windows are open: the player watches three
// tables, picks Exit in the lobby's menu and answers its question with Yes; the program ends with 0
// and its log tells which windows closed, with no line of a notification that reached a window on
// its way out. Two table windows opened on a screen without a window manager, watched or seated at
// the first: neither covers the lobby's menu bar ("flow-tables-placed-<case>.png").

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "clientcore/appmanager/ctablesarrangement.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/table/window/ctabledialog.h"
#include "lum/logging/cfileappender.h"
#include "lum/logging/cloggingmanager.h"

#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace screenquittablestest
{

namespace
{

using programtest::CTableWindows;

const roomtest::AccountSpec kPlayer{"player", "pa55word", "", ""};

// The tests address these tables by the ids 1, 2 and 3, and openAndDrawn waits for them under game
// 'H', so a change to either here must be made there too. Each lists 3 players on 6 seats, which
// leaves room for the seated case to buy in.
const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem One" game="H" pot="U" money="R" sb="1" bb="2" seats="6" players="3"/>
  <table id="2" name="Holdem Two" game="H" pot="U" money="R" sb="1" bb="2" seats="6" players="3"/>
  <table id="3" name="Holdem Three" game="H" pot="U" money="R" sb="1" bb="2" seats="6" players="3"/>
</room>
)";

// Null when the lobby's object is no QMainWindow. Qt's menuBar() creates an empty bar when the
// window has none, so a non-null result may still hold no actions and callers check for that.
QMenuBar* barOf(Poker::forms::CMainLobby& lobby)
{
    auto* window = qobject_cast<QMainWindow*>(lobby.qObject());
    return window ? window->menuBar() : nullptr;
}

// The lobby's menu bar where it lies on the screen.
QRect menuBarOnScreen(Poker::forms::CMainLobby& lobby)
{
    // A missing or hidden bar gives an empty rectangle. The corner is mapped to global coordinates
    // so that the result can be compared with the table windows' frames.
    QMenuBar* bar = barOf(lobby);
    return bar != nullptr && bar->isVisible() ? QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()) : QRect();
}

// The frame of the top-level window that holds the table, in screen coordinates and with any
// decoration counted in; empty when the table has no window.
QRect tableFrame(uint32_t tableId)
{
    QWidget* widget = programtest::widgetOf(programtest::tableWindow(tableId));
    return widget != nullptr ? widget->window()->frameGeometry() : QRect();
}

// Opens the table as the lobby's double click does and waits until it is drawn on the screen.
bool openAndDrawn(CTableWindows& windows, uint32_t tableId)
{
    const Poker::CTableInfoPermanent table = programtest::waitForTable(
        windows, 'H', [tableId](const Poker::CTableInfo& t) { return t.m_tableId == tableId; });
    // The chain stops at the first step that fails: a wait that ended without the wanted table
    // opens nothing, and a window that did not open is not waited for.
    return table.m_tableId == tableId && programtest::openTableWindow(windows, table) != nullptr &&
           programtest::waitForTableDrawn(tableId, "the opened table");
}

// What the program logged reaches its file.
void flushLog()
{
    // With no appender called "main", or one of another kind, the cast gives null and nothing is
    // flushed.
    if (auto* log = dynamic_cast<lum::base::logging::CFileAppender*>(
            lum::base::logging::CLoggingManager::instance().findAppender("main")))
        log->flush();
}

// Empty lines are dropped, among them the piece split() leaves after the last newline: "a\nb\n"
// gives two lines, not three. Because both readings of the log drop them alike, a count from the
// first serves as an index into the second. A file that can't be opened gives no lines.
std::vector<std::string> logLines(const QString& path)
{
    std::vector<std::string> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            lines.push_back(line.toStdString());
    return lines;
}

// Position, then size, for the failure messages: "10,20 300x200".
std::string text(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

} // namespace

TEST(QuitTablesFlow, ExitWithThreeTablesOpenLeavesACleanLog)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "100", "--hand-pause-ms", "100"}, {kPlayer},
                                        kRoomXml);
    bool loggedIn = false;
    bool opened = false;
    bool exitClicked = false;
    QStringList questions;
    size_t linesBeforeQuit = 0;
    const int status = programtest::runInLobby(
        setup, kPlayer, loggedIn,
        [&](CTableWindows& windows, Poker::forms::CMainLobby& lobby) -> int
        {
            windows.m_manager->gameOptions()->setAnimation(false);
            // Opened one after the other; the first failure skips the rest and ends the run with
            // 4.
            opened = openAndDrawn(windows, 1) && openAndDrawn(windows, 2) && openAndDrawn(windows, 3);
            if (!opened)
                return 4;
            // The tables deal on while the player quits.
            programtest::waitUntil(
                [&]
                {
                    // A game id other than 0 on the last table shows that a hand has reached it.
                    // The wait's result is not checked, so running out of time here does not by
                    // itself fail the test.
                    Poker::forms::CTableDialog* window = programtest::tableWindow(3);
                    return window != nullptr && window->dataHelper() != nullptr &&
                           window->dataHelper()->drawingStateBase().m_gameId != 0;
                },
                roomtest::kLimit);
            // Flushed before counting, or lines logged earlier but still buffered would be taken
            // for lines of the quit.
            flushLog();
            linesBeforeQuit = logLines(setup.home().logs() + "log.txt").size();
            // Started before Exit is clicked, so that it is already running when the question
            // appears; it also collects the texts compared at the end. As a local it lasts until
            // exec() returns.
            QTimer answer;
            programtest::answerBoxesYes(answer, questions);
            // The zero delay puts the click inside the exec() below. Qt ignores an exit asked for
            // before the loop runs, so clicking directly here could leave the loop running until
            // the guard ends it.
            QTimer::singleShot(0,
                               [&]
                               {
                                   lobby.activate();
                                   QMenuBar* bar = barOf(lobby);
                                   QMenu* menu = bar != nullptr && !bar->actions().isEmpty() &&
                                                         programtest::openBarMenu(*bar, *bar->actions().at(0))
                                                     ? bar->actions().at(0)->menu()
                                                     : nullptr;
                                   // The entry is picked by position, the first of the bar's first
                                   // menu, so reordering the lobby's menu changes what this
                                   // clicks.
                                   exitClicked = programtest::clickMenuItem(lobby, menu, 0);
                               });
            // If the quit never ends the loop, the guard does so with 6, and the status check
            // fails instead of the test hanging.
            QTimer guard;
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(6); });
            guard.start(int(roomtest::kLimit.count()));
            return QApplication::exec();
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(exitClicked);
    // The whole list is compared, so a second question fails the test just as a missing one does.
    EXPECT_EQ(questions, QStringList{"Do you really want to quit Kav Poker?"});

    flushLog();
    const std::vector<std::string> lines = logLines(setup.home().logs() + "log.txt");
    // The loop starts at the earlier count, which only makes sense if the log has not become
    // shorter since.
    ASSERT_GE(lines.size(), linesBeforeQuit);
    std::string detached;
    std::string quitLines;
    int detachedCount = 0;
    // With 120 lines before the quit, reading starts at index 120, the first line logged after it.
    // A line counts once however often it holds the word.
    for (size_t i = linesBeforeQuit; i < lines.size(); ++i)
    {
        const std::string& line = lines[i];
        quitLines += line + "\n";
        if (line.find("detached") != std::string::npos)
            ++detachedCount;
    }
    EXPECT_EQ(detachedCount, 0) << "the log from the quit on:\n" << quitLines;
    // The number is that of the tables opened above and must change with them.
    EXPECT_NE(quitLines.find("3 table windows closed"), std::string::npos) << quitLines;
}

// Where the table's action buttons lie on the screen (none: empty).
QRect actionButtonsOnScreen(uint32_t tableId)
{
    // Uniting with an empty rectangle gives the other one, so the first visible button sets the
    // area and later ones widen it, gaps included: 100,500 80x30 and 200,500 80x30 give 100,500
    // 180x30. Hidden buttons are skipped, so an empty area also tells that no action is offered.
    QRect area;
    if (Poker::forms::CTableDialog* window = programtest::tableWindow(tableId))
        for (const auto& button : window->actionButtons())
            if (QWidget* widget = programtest::widgetOf(button.get());
                widget != nullptr && widget->isVisible())
                area |= QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return area;
}

struct SPlacementCase
{
    // Becomes part of the test's name and of the screenshot's file name, so it must be unique and
    // keep to characters GoogleTest accepts in names.
    const char* name;
    // Seated at the first table, his turn on, when the second opens.
    bool seated;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of
// SPlacementCase; without it a failure would print the struct's raw bytes.
void PrintTo(const SPlacementCase& c, std::ostream* os)
{
    *os << c.name;
}

class TablePlacementFlow : public ::testing::TestWithParam<SPlacementCase>
{
};

// Two tables opened on a screen without a window manager: neither covers the lobby's menu bar, the
// second stays on the screen and, while the player only watches, lands one cascade step from the
// first; seated at the first, the second leaves its action buttons in sight
// ("flow-tables-placed-<case>.png").
TEST_P(TablePlacementFlow, TableWindowsOpenClearOfTheLobbysMenuBar)
{
    const SPlacementCase& c = GetParam();
    // The 600 seconds for a move keep the seated player's turn from running out while the second
    // table opens and is measured.
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--move-seconds", "600"}, {kPlayer},
                                        kRoomXml);
    bool loggedIn = false;
    // These stay empty when the run ends early, which the checks below have to tell apart from a
    // real position.
    QRect bar, first, second, buttons, screen;
    bool ownTurn = false;
    bool shot = false;
    const int status = programtest::runInLobby(
        setup, kPlayer, loggedIn,
        [&](CTableWindows& windows, Poker::forms::CMainLobby& lobby) -> int
        {
            windows.m_manager->gameOptions()->setAnimation(false);
            bar = menuBarOnScreen(lobby);
            if (!openAndDrawn(windows, 1))
                return 4;
            if (c.seated)
            {
                // Both steps must succeed, the buy-in confirmed and the seat taken. The window is
                // looked up anew at each poll because it may be gone.
                const programtest::SSeatBuyIn buyIn = programtest::buyInAtFreeSeat(1);
                if (!buyIn.okPressed || !programtest::waitUntil(
                                            [] {
                                                return programtest::tableWindow(1) != nullptr &&
                                                       programtest::tableWindow(1)->isPlayerSeated();
                                            },
                                            roomtest::kLimit))
                    return 5;
                programtest::closeTablePopUp(1);
                ownTurn = programtest::waitUntil([] { return !actionButtonsOnScreen(1).isEmpty(); },
                                                 roomtest::kLimit);
                // Measured before the second table opens, as this is the area that table has to
                // leave free.
                buttons = actionButtonsOnScreen(1);
            }
            if (!openAndDrawn(windows, 2))
                return 6;
            // Both frames are read once the second table is drawn, so a move of the first in the
            // meantime is counted.
            first = tableFrame(1);
            second = tableFrame(2);
            if (QScreen* at = QGuiApplication::primaryScreen())
            {
                screen = at->availableGeometry();
                shot = at->grabWindow(0).save(
                    programtest::screenshotPath((std::string("flow-tables-placed-") + c.name).c_str()));
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    // This must stop the test: an empty rectangle intersects nothing, so without a bar the two
    // checks that follow would pass without proving anything.
    ASSERT_FALSE(bar.isEmpty()) << "the lobby shows no menu bar";
    EXPECT_FALSE(first.intersects(bar))
        << "the first table " << text(first) << " covers the menu bar " << text(bar);
    EXPECT_FALSE(second.intersects(bar))
        << "the second table " << text(second) << " covers the menu bar " << text(bar);
    // The whole frame must fit. A second table without a window, or a missing screen, leaves an
    // empty rectangle and fails here.
    EXPECT_TRUE(screen.contains(second)) << text(second) << " off the screen " << text(screen);
    EXPECT_NE(second.topLeft(), first.topLeft()) << "the second table opened exactly over the first";
    if (c.seated)
    {
        // Gives the next check its meaning, since an empty button area would intersect nothing.
        EXPECT_TRUE(ownTurn) << "the seated table's action buttons never showed";
        EXPECT_FALSE(second.intersects(buttons))
            << "the second table " << text(second) << " covers the first's action buttons " << text(buttons);
    }
    else
    {
        // The step goes equally right and down. It is required only of the watching case; the
        // seated one is held to keeping the buttons in sight, wherever that puts the window.
        EXPECT_EQ(second.topLeft(),
                  first.topLeft() + QPoint(Poker::cc::kCascadeStep, Poker::cc::kCascadeStep))
            << "the second table " << text(second) << " is not one cascade step from the first "
            << text(first);
    }
    EXPECT_TRUE(shot);
}

// The last argument names the runs after their case, so they end in "/watching" and "/seated"
// instead of an index.
INSTANTIATE_TEST_SUITE_P(QuitTablesFlow, TablePlacementFlow,
                         ::testing::Values(SPlacementCase{"watching", false}, SPlacementCase{"seated", true}),
                         [](const ::testing::TestParamInfo<SPlacementCase>& info)
                         { return std::string(info.param.name); });

} // namespace screenquittablestest
