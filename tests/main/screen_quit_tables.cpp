// The program against the local room, quit while table windows are open: the player watches three
// tables, picks Exit in the lobby's menu and answers its question with Yes; the program ends with 0
// and its log tells which windows closed, with no line of a notification that reached a window on
// its way out.

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "forms/mainlobby/cmainlobby.h"
#include "lum/logging/cfileappender.h"
#include "lum/logging/cloggingmanager.h"

#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screenquittablestest
{

namespace
{

using programtest::CTableWindows;

const roomtest::AccountSpec kPlayer{"player", "pa55word", "", ""};

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem One" game="H" pot="U" money="R" sb="1" bb="2" seats="6" players="3"/>
  <table id="2" name="Holdem Two" game="H" pot="U" money="R" sb="1" bb="2" seats="6" players="3"/>
  <table id="3" name="Holdem Three" game="H" pot="U" money="R" sb="1" bb="2" seats="6" players="3"/>
</room>
)";

QMenuBar* barOf(Poker::forms::CMainLobby& lobby)
{
    auto* window = qobject_cast<QMainWindow*>(lobby.qObject());
    return window ? window->menuBar() : nullptr;
}

// Opens the table as the lobby's double click does and waits until it is drawn on the screen.
bool openAndDrawn(CTableWindows& windows, uint32_t tableId)
{
    const Poker::CTableInfoPermanent table = programtest::waitForTable(
        windows, 'H', [tableId](const Poker::CTableInfo& t) { return t.m_tableId == tableId; });
    return table.m_tableId == tableId && programtest::openTableWindow(windows, table) != nullptr &&
           programtest::waitForTableDrawn(tableId, "the opened table");
}

// What the program logged reaches its file.
void flushLog()
{
    if (auto* log = dynamic_cast<lum::base::logging::CFileAppender*>(
            lum::base::logging::CLoggingManager::instance().findAppender("main")))
        log->flush();
}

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
            opened = openAndDrawn(windows, 1) && openAndDrawn(windows, 2) && openAndDrawn(windows, 3);
            if (!opened)
                return 4;
            // The tables deal on while the player quits.
            programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(3);
                    return window != nullptr && window->dataHelper() != nullptr &&
                           window->dataHelper()->drawingStateBase().m_gameId != 0;
                },
                roomtest::kLimit);
            flushLog();
            linesBeforeQuit = logLines(setup.home().logs() + "log.txt").size();
            QTimer answer;
            programtest::answerBoxesYes(answer, questions);
            QTimer::singleShot(0,
                               [&]
                               {
                                   lobby.activate();
                                   QMenuBar* bar = barOf(lobby);
                                   QMenu* menu = bar != nullptr && !bar->actions().isEmpty() &&
                                                         programtest::openBarMenu(*bar, *bar->actions().at(0))
                                                     ? bar->actions().at(0)->menu()
                                                     : nullptr;
                                   exitClicked = programtest::clickMenuItem(lobby, menu, 0);
                               });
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
    EXPECT_EQ(questions, QStringList{"Do you really want to quit Kav Poker?"});

    flushLog();
    const std::vector<std::string> lines = logLines(setup.home().logs() + "log.txt");
    ASSERT_GE(lines.size(), linesBeforeQuit);
    std::string detached;
    std::string quitLines;
    int detachedCount = 0;
    for (size_t i = linesBeforeQuit; i < lines.size(); ++i)
    {
        const std::string& line = lines[i];
        quitLines += line + "\n";
        if (line.find("detached") != std::string::npos)
            ++detachedCount;
    }
    EXPECT_EQ(detachedCount, 0) << "the log from the quit on:\n" << quitLines;
    EXPECT_NE(quitLines.find("3 table windows closed"), std::string::npos) << quitLines;
}

} // namespace screenquittablestest
