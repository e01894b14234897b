// The main lobby against the local room through the program: the details panel shows the row
// chosen in the view on screen (a sit-and-go's details give way to a cash table's once the player
// switches to Cash games and chooses a table); the Game menu's Find tournament… opens the
// find-tournament dialog, whose id reaches that tournament's lobby; the Game menu's My
// tournaments… opens the player's tournaments window ("flow-my-tournaments-menu.png"); a full
// table's "Join waiting list" in the details sends the request ("flow-lobby-join-wait-list.png"); the
// players beside the lists follow the tab on screen, in English and German
// ("flow-lobby-side-list-<walk>[-de].png").

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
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
#include <tuple>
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

namespace
{

// A tab of the lobby as the player reaches it: its button's caption in English and in German, and
// whether the player then chooses the busiest table of its list.
struct CTabStep
{
    const char* english;
    const char* german;
    bool choose;
};

// A walk over the tabs; at its end the players beside the lists follow the tab on screen.
struct CSideListCase
{
    const char* name;
    std::vector<CTabStep> steps;
};

const CTabStep kHoldemChosen{"Hold'em", "Hold'em", true};

// The tab's list's chosen table as the player sees it: the row shown selected, its table's name
// and seated players ("" and 0 with no row selected).
struct CChosenTable
{
    std::string name;
    size_t seated = 0;
};

CChosenTable chosenInShownList(Poker::forms::CMainLobby& lobby)
{
    CChosenTable chosen;
    Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
    auto* view = grid ? qobject_cast<QTableView*>(widgetOf(grid)) : nullptr;
    if (view == nullptr || !view->isVisible() || view->selectionModel() == nullptr)
        return chosen;
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    if (rows.isEmpty() || static_cast<size_t>(rows.front().row()) >= lobby.tables().FltCount())
        return chosen;
    const Poker::CTableInfo& table = lobby.tables().FltAt(static_cast<size_t>(rows.front().row()));
    chosen.name = table.m_name.c_str();
    chosen.seated = table.m_plrs;
    return chosen;
}

// The row of the shown list with the most seated players; -1 when none has any.
int busiestRow(Poker::forms::CMainLobby& lobby)
{
    int best = -1;
    for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
        if (lobby.tables().FltAt(i).m_plrs > 0 &&
            (best < 0 || lobby.tables().FltAt(i).m_plrs > lobby.tables().FltAt(size_t(best)).m_plrs))
            best = static_cast<int>(i);
    return best;
}

std::string describe(const std::string& table, const std::vector<std::string>& players)
{
    std::string text = "\"" + table + "\":";
    for (const std::string& p : players)
        text += " " + p;
    return text;
}

class LobbySideListFlow : public ::testing::TestWithParam<std::tuple<CSideListCase, bool>>
{
protected:
    void TearDown() override
    {
        Poker::cc::CAppSettings().remove("Settings/locale");
        Poker::CLocalizedStringBundle::instance().setSuffix("");
    }
};

} // namespace

// The list of players beside the tables shows the table chosen in the tab on screen: after a Hold'em
// table was chosen, a tab whose list has nothing chosen shows no players (and no table's name), a
// tab whose list holds a chosen table shows that table's players
// ("flow-lobby-side-list-<case>[-de].png").
TEST_P(LobbySideListFlow, ThePlayersBesideTheListsFollowTheTabOnScreen)
{
    const CSideListCase& walk = std::get<0>(GetParam());
    const bool german = std::get<1>(GetParam());
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}});
    // German chosen in an earlier run: the program's settings store holds it.
    QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
    QCoreApplication::setOrganizationDomain(
        QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
    Poker::cc::CAppSettings().setString("Settings/locale", german ? "de" : "en");
    std::string stuck;
    CChosenTable expected;
    std::string shownName = "(not read)";
    std::vector<std::string> players;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            // The rummy tables are play-money tables: the player shows play money first.
            if (!lobby.playMoneyShown() && !programtest::waitUntil(
                                               [&] {
                                                   return lobby.playMoneyShown() ||
                                                          clickCaption(lobby,
                                                                       german ? "Spielgeld" : "Play money");
                                               },
                                               roomtest::kLimit))
            {
                stuck = "the play-money button";
                return 7;
            }
            for (const CTabStep& step : walk.steps)
            {
                const QString caption = QString::fromUtf8(german ? step.german : step.english);
                const int before = lobby.activeTabIndex();
                if (!programtest::waitUntil([&] { return clickCaption(lobby, caption); }, roomtest::kLimit) ||
                    !programtest::waitUntil(
                        [&] { return lobby.activeTabIndex() != before && lobby.tables().FltCount() > 0; },
                        roomtest::kLimit))
                {
                    stuck = "the tab " + caption.toStdString() + " and its tables";
                    return 5;
                }
                if (!step.choose)
                    continue;
                // The busiest table, chosen as the player clicks its row; its players show beside.
                std::string name;
                size_t seated = 0;
                const bool chosen = programtest::waitUntil(
                    [&]
                    {
                        const int row = busiestRow(lobby);
                        if (row < 0 || !clickRow(lobby, row))
                            return false;
                        name = lobby.tables().FltAt(size_t(row)).m_name.c_str();
                        seated = lobby.tables().FltAt(size_t(row)).m_plrs;
                        return labelText(lobby.tableNameLabel()) == name &&
                               shownTablePlayers(lobby).size() == seated;
                    },
                    roomtest::kLimit);
                if (!chosen)
                {
                    stuck = "the players of " + name + " on " + caption.toStdString() + ", saw " +
                            describe(labelText(lobby.tableNameLabel()), shownTablePlayers(lobby));
                    return 6;
                }
            }
            // The last tab's list and what it has chosen, then the players beside it.
            programtest::waitUntil(
                [&]
                {
                    expected = chosenInShownList(lobby);
                    shownName = labelText(lobby.tableNameLabel());
                    players = shownTablePlayers(lobby);
                    return shownName == expected.name && players.size() == expected.seated;
                },
                roomtest::kLimit);
            programtest::waitForPagesDrawn([&] { return widgetOf(lobby.dialogWindow()); }, "the lobby");
            programtest::saveShot(
                lobby.dialogWindow(),
                (std::string("flow-lobby-side-list-") + walk.name + (german ? "-de" : "")).c_str());
            return 0;
        });
    EXPECT_EQ(status, 0) << stuck;
    EXPECT_EQ(shownName, expected.name) << "the chosen table's name over the players";
    EXPECT_EQ(players.size(), expected.seated) << describe(shownName, players);
    EXPECT_EQ(std::count(players.begin(), players.end(), std::string()), 0) << "a player row without a name";
}

INSTANTIATE_TEST_SUITE_P(
    Walks, LobbySideListFlow,
    ::testing::Combine(::testing::Values(CSideListCase{"rummy", {kHoldemChosen, {"Rummy", "Rommé", false}}},
                                         CSideListCase{"chinese",
                                                       {kHoldemChosen, {"Chinese", "Chinesisch", false}}},
                                         CSideListCase{"omaha", {kHoldemChosen, {"Omaha", "Omaha", false}}},
                                         CSideListCase{"rummy-back",
                                                       {{"Rummy", "Rommé", true},
                                                        {"Cash games", "Cash-Games", true},
                                                        {"Rummy", "Rommé", false}}}),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<CSideListCase, bool>>& info)
    {
        std::string name = std::get<0>(info.param).name;
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        return name + (std::get<1>(info.param) ? "German" : "English");
    });

} // namespace lobbydetailsfollowflowtest
