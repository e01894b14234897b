// The main lobby against the local room through the program: the details panel shows the row
// chosen in the view on screen (a sit-and-go's details give way to a cash table's once the player
// switches to Cash games and chooses a table); the Game menu's Find tournament… opens the
// find-tournament dialog, whose id reaches that tournament's lobby; the Game menu's My
// tournaments… opens the player's tournaments window ("flow-my-tournaments-menu.png"); a full
// table's "Join waiting list" in the details sends the request ("flow-lobby-join-wait-list.png").

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "forms/findtournament/cfindtournament.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mytournaments/cmytournamentsdialog.h"
#include "forms/tournamentlobby/itournamentlobbycombineddialog.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cgrid.h"

#include <QAbstractButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace lobbydetailsfollowflowtest
{

namespace
{

using programtest::clickCaption;
using programtest::CTableWindows;
using programtest::rowOf;
using programtest::widgetOf;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr uint32_t kSitAndGo = 202;      // the six-seat sit-and-go
constexpr uint32_t kSundayStarter = 101; // found by its id

// A click on the row of the lobby's shown grid; false when the grid or row is not there.
bool clickRow(Poker::forms::CMainLobby& lobby, int row)
{
    Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
    auto* view = grid ? qobject_cast<QTableView*>(widgetOf(grid)) : nullptr;
    if (!view || !view->isVisible() || !view->model() || row < 0 || row >= view->model()->rowCount())
        return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(view->model()->index(row, 0)).center());
    return true;
}

bool detailsShown(Poker::forms::CMainLobby& lobby)
{
    QWidget* panel = widgetOf(dynamic_cast<Poker::scl::IWindow*>(lobby.tournamentDetailsPanel()));
    return panel != nullptr && panel->isVisible();
}

// The names in the details' players grid on screen (the chosen table's seated players).
std::vector<std::string> shownTablePlayers(Poker::forms::CMainLobby& lobby)
{
    std::vector<std::string> names;
    auto* form = qobject_cast<QWidget*>(lobby.qObject());
    for (QTableView* view : form ? form->findChildren<QTableView*>() : QList<QTableView*>())
    {
        Poker::scl::IWindow* grid = Poker::scl::IWindow::windowFromQObject(view);
        if (grid == nullptr || (grid->ctrlID() != 10936 && grid->ctrlID() != 10988) || !view->isVisible() ||
            view->model() == nullptr)
            continue;
        // A row's name: its first cell with text (the first column may hold only an icon).
        for (int r = 0; r < view->model()->rowCount(); ++r)
        {
            std::string name;
            for (int c = 0; c < view->model()->columnCount() && name.empty(); ++c)
                name = view->model()->data(view->model()->index(r, c)).toString().toStdString();
            names.push_back(name);
        }
    }
    return names;
}

std::string labelText(Poker::scl::IStatic& label)
{
    return Poker::scl::WIN(&label)->text().toStdString();
}

Poker::forms::ITournamentLobbyCombinedDialog* lobbyWindow(uint32_t tournamentId)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* lobby = dynamic_cast<Poker::forms::ITournamentLobbyCombinedDialog*>(
                Poker::scl::IWindow::windowFromQObject(top));
            lobby && top->isVisible() && lobby->tournamentId() == tournamentId)
            return lobby;
    return nullptr;
}

// The find-tournament dialog while it runs: the player types the id and presses OK; whether he did.
class CFindTournamentTyper
{
public:
    explicit CFindTournamentTyper(uint32_t id)
    {
        m_driver.setInterval(20);
        QObject::connect(&m_driver, &QTimer::timeout,
                         [this, id]
                         {
                             auto* dialog = programtest::topWindow<Poker::forms::CFindTournament>(true);
                             if (dialog == nullptr || m_pressed)
                                 return;
                             m_seen = true;
                             Poker::scl::IWindow* edit = Poker::scl::WIN(dialog->edit());
                             Poker::scl::IWindow* ok = Poker::scl::WIN(dialog->okButton());
                             if (!programtest::shown(edit) || !programtest::shown(ok))
                                 return;
                             if (!m_typed)
                             {
                                 m_typed = programtest::typeInto(edit, QString::number(id));
                                 programtest::saveShot(dialog, "flow-find-tournament");
                                 return;
                             }
                             QWidget* button = widgetOf(ok);
                             if (button && button->isEnabled())
                                 m_pressed = programtest::click(ok);
                         });
        m_driver.start();
    }
    bool seen() const { return m_seen; }
    bool pressed() const { return m_pressed; }

private:
    QTimer m_driver;
    bool m_seen = false;
    bool m_typed = false;
    bool m_pressed = false;
};

} // namespace

TEST(LobbyDetailsFollowFlow, ASitAndGosDetailsGiveWayToTheTableChosenInCashGames)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}});
    bool sitAndGoDetails = false;
    bool cashChosen = false;
    bool tableChosen = false;
    bool detailsAfter = true;
    std::string tableName;
    std::string shownName;
    size_t seated = 0;
    std::vector<std::string> players;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            programtest::waitUntil([&] { return clickCaption(lobby, "Sit & Go"); }, roomtest::kLimit);
            sitAndGoDetails = programtest::waitUntil(
                [&] { return clickRow(lobby, rowOf(lobby, kSitAndGo)) && detailsShown(lobby); },
                roomtest::kLimit);
            cashChosen =
                programtest::waitUntil([&] { return clickCaption(lobby, "Cash games"); }, roomtest::kLimit);
            // The first listed table, chosen twice as the player who did not see it change would.
            tableChosen = programtest::waitUntil(
                [&]
                {
                    if (lobby.tables().FltCount() == 0 || !clickRow(lobby, 0))
                        return false;
                    tableName = lobby.tables().FltAt(0).m_name.c_str();
                    seated = lobby.tables().FltAt(0).m_plrs;
                    return true;
                },
                roomtest::kLimit);
            clickRow(lobby, 0);
            programtest::waitUntil(
                [&]
                {
                    shownName = labelText(lobby.tableNameLabel());
                    detailsAfter = detailsShown(lobby);
                    players = shownTablePlayers(lobby);
                    return !detailsAfter && shownName == tableName && players.size() == seated;
                },
                roomtest::kLimit);
            programtest::saveShot(lobby.dialogWindow(), "flow-lobby-details-follow");
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(sitAndGoDetails) << "the sit-and-go's details panel";
    EXPECT_TRUE(cashChosen) << "the Cash games button";
    ASSERT_TRUE(tableChosen) << "a cash table row";
    EXPECT_FALSE(detailsAfter) << "the sit-and-go's details over the cash tables";
    EXPECT_EQ(shownName, tableName) << "the chosen table's details";
    EXPECT_GT(seated, 0u);
    EXPECT_EQ(players.size(), seated) << "the chosen table's seated players in the details";
    EXPECT_EQ(std::count(players.begin(), players.end(), std::string()), 0) << "a player row without a name";
}

// A full cash table chosen in Cash games: the details' "Join waiting list" sends the request.
TEST(LobbyDetailsFollowFlow, AFullTablesJoinWaitingListInTheDetailsSendsTheRequest)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}});
    bool cashChosen = false;
    bool fullChosen = false;
    bool clicked = false;
    bool sent = false;
    std::string caption;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            cashChosen =
                programtest::waitUntil([&] { return clickCaption(lobby, "Cash games"); }, roomtest::kLimit);
            // The full table's row chosen, then the details' button once it offers the wait list.
            const auto fullRow = [&lobby]
            {
                for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
                    if (lobby.tables().FltAt(i).m_name == "Brecqhou")
                        return int(i);
                return -1;
            };
            fullChosen = programtest::waitUntil(
                [&]
                {
                    const int row = fullRow();
                    return row >= 0 && clickRow(lobby, row) &&
                           labelText(lobby.tableNameLabel()).find("Brecqhou") != std::string::npos;
                },
                roomtest::kLimit);
            clicked = programtest::waitUntil(
                [&]
                {
                    Poker::scl::IWindow* waitList = Poker::scl::WIN(lobby.button(10810));
                    QWidget* widget = widgetOf(waitList);
                    if (!programtest::shown(waitList) || !widget || !widget->isEnabled())
                        return false;
                    caption = waitList->text().toStdString();
                    return programtest::click(waitList);
                },
                roomtest::kLimit);
            sent = programtest::waitUntil(
                [&] { return setup.room().conversation().find("\"JoinWaitList\"") != std::string::npos; },
                roomtest::kLimit);
            programtest::saveShot(lobby.dialogWindow(), "flow-lobby-join-wait-list");
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(cashChosen) << "the Cash games button";
    ASSERT_TRUE(fullChosen) << "the full table Brecqhou chosen, its details shown";
    ASSERT_TRUE(clicked) << "the details' wait-list button shown and enabled";
    EXPECT_EQ(caption, "Join waiting list");
    EXPECT_TRUE(sent) << "the join request reached the room";
}

TEST(LobbyDetailsFollowFlow, TheGameMenuFindsATournamentByItsIdAndOpensMyTournaments)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}});
    bool findClicked = false;
    bool dialogSeen = false;
    bool okPressed = false;
    bool found = false;
    bool myClicked = false;
    bool myShown = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            programtest::traceStep("find tournament: logged in");
            {
                CFindTournamentTyper typer(kSundayStarter);
                findClicked = programtest::waitUntil(
                    [&] { return programtest::clickMenuBarItem(lobby, 40120); }, roomtest::kLimit);
                programtest::traceStep("find tournament: menu clicked");
                found = programtest::waitUntil([] { return lobbyWindow(kSundayStarter) != nullptr; },
                                               roomtest::kLimit);
                programtest::traceStep("find tournament: its lobby");
                dialogSeen = typer.seen();
                okPressed = typer.pressed();
            }
            lobby.activate();
            // The tournament's lobby window is active now: the bar's first click may only activate the
            // main lobby's window again, and the menu opens on a later one.
            myClicked = programtest::waitUntil([&] { return programtest::clickMenuBarItem(lobby, 40148); },
                                               roomtest::kLimit);
            programtest::traceStep("find tournament: my tournaments clicked");
            myShown = programtest::waitUntil(
                [] { return programtest::topWindow<Poker::forms::CMyTournamentsDialog>(true) != nullptr; },
                roomtest::kLimit);
            programtest::traceStep("find tournament: my tournaments shown");
            if (myShown)
                programtest::saveShot(programtest::topWindow<Poker::forms::CMyTournamentsDialog>(true),
                                      "flow-my-tournaments-menu");
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(findClicked) << "Game → Find tournament…";
    EXPECT_TRUE(dialogSeen) << "the find-tournament dialog";
    EXPECT_TRUE(okPressed) << "its OK after the id";
    EXPECT_TRUE(found) << "the Sunday Starter's lobby by its id";
    EXPECT_TRUE(myClicked) << "Game → My tournaments…";
    EXPECT_TRUE(myShown) << "the my-tournaments window";
}

} // namespace lobbydetailsfollowflowtest
