// The program against the local room, with the skin's combined tournament lobby: the player opens the
// heads-up sit-and-go's lobby by a double click in the lobby's Sit & Go view and registers; once it
// runs, the lobby's Levels tab lists the rising levels ("tab-levels.png") and the Tables tab's Go to
// table opens the tournament's table window. A watcher of a running six-seat sit-and-go, while the
// cash table he opened still waits for the room, opens its table by a double click in the Tables
// tab, and its free seats offer him no seat ("sng-watcher-free-seat.png").

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "cdm/stores/ctournamentsstore.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/tournamentlobby/itabbedlobbypanelbase.h"
#include "forms/tournamentlobby/itournamentlobbycombineddialog.h"
#include "forms/tournamentlobby/itournamentlobbycombinedpanel.h"
#include "forms/tournamentlobby/itournamentlobbylevelspanel.h"
#include "forms/tournamentlobby/itournamentlobbytablespanel.h"
#include "forms/tournamentregistration/cregisterfortournamentdialog.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cgrid.h"
#include "table/cqtgraphicscustomtextitem.h"
#include "table/ctablegraphicsscenebase.h"

#include <QAbstractButton>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QTableView>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace combinedlobbytabsflowtest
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
using programtest::tabOf;
using programtest::tournamentTable;
using programtest::widgetOf;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr uint32_t kSitAndGo = 201; // heads-up, one bot registered
constexpr uint32_t kSixSeats = 202; // bots fill it once a person enters
constexpr int kSelectTableRequest = 9;

// The texts the table's scene shows.
std::vector<std::string> drawnTexts(Poker::forms::CTableDialog& window)
{
    std::vector<std::string> texts;
    Poker::gui::CTableGraphicsSceneBase* scene = window.graphicsScene();
    if (scene == nullptr || scene->scene() == nullptr)
        return texts;
    for (QGraphicsItem* item : scene->scene()->items())
        if (item->type() == Poker::gui::CQtGraphicsCustomTextItem::kType && item->isVisible())
            texts.push_back(
                static_cast<Poker::gui::CQtGraphicsCustomTextItem*>(item)->graphicsText().rawText().c_str());
    return texts;
}

// A double click on the row of the lobby's shown grid; false when the grid or row is not there.
bool doubleClickGridRow(QTableView* view, int row)
{
    if (!view || !view->isVisible() || !view->model() || row < 0 || row >= view->model()->rowCount())
        return false;
    const QPoint point = view->visualRect(view->model()->index(row, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

} // namespace

TEST(CombinedLobbyTabsFlow, ARunningSitAndGoShowsItsLevelsAndItsTablesGoToOpensTheTable)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}});
    bool opened = false;
    bool registered = false;
    bool running = false;
    bool levelsShown = false;
    size_t levelRows = 0;
    bool levelsShot = false;
    bool tablesListed = false;
    bool goToClicked = false;
    bool tableShown = false;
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
            opened =
                programtest::waitUntil([] { return lobbyWindow(kSitAndGo) != nullptr; }, roomtest::kLimit);
            ITournamentLobbyCombinedDialog* window = lobbyWindow(kSitAndGo);
            ITournamentLobbyCombinedPanel* panel = panelOf(window);
            if (panel == nullptr)
                return 7;
            // Registered through the registration dialog, the heads-up fills and runs.
            programtest::waitUntil(
                [&]
                { return shownAndEnabled(panel->headerButton(ITournamentLobbyCombinedPanel::idRegister)); },
                roomtest::kLimit);
            programtest::CRegistrationConfirmer confirmer("flow-combined-lobby-tabs-register-dialog");
            programtest::click(
                Poker::scl::WIN(panel->headerButton(ITournamentLobbyCombinedPanel::idRegister)));
            registered = programtest::waitUntil([&] { return model->isRegisteredInTournament(kSitAndGo); },
                                                roomtest::kLimit);
            running =
                programtest::waitUntil([&] { return panel->infoPanelState() == 'R'; }, roomtest::kLimit);
            if (!running)
                return 8;
            // The Levels tab: the rising levels, the running one marked.
            levelsShown = programtest::click(
                Poker::scl::WIN(panel->tabs().findButton(ITournamentLobbyCombinedPanel::idLevelsTab)));
            auto* levels = tabOf<Poker::forms::ITournamentLobbyLevelsPanel>(
                panel, ITournamentLobbyCombinedPanel::idLevelsTab);
            if (levels)
                programtest::waitUntil([&] { return !levels->levels().empty(); }, roomtest::kLimit);
            levelRows = levels ? levels->levels().size() : 0;
            programtest::waitForPagesDrawn([&]
                                           { return programtest::widgetOf(window->dialog().dialogWindow()); },
                                           "the combined tournament lobby on its Levels tab");
            levelsShot = programtest::saveShot(window->dialog().dialogWindow(), "tab-levels");
            // The Tables tab: the heads-up's table, opened by Go to table.
            programtest::click(
                Poker::scl::WIN(panel->tabs().findButton(ITournamentLobbyCombinedPanel::idTablesTab)));
            auto* tables = tabOf<Poker::forms::ITournamentLobbyTablesPanel>(
                panel, ITournamentLobbyCombinedPanel::idTablesTab);
            if (tables == nullptr)
                return 9;
            tablesListed = programtest::waitUntil(
                [&] { return tables->selectedTableId() != 0 && shownAndEnabled(tables->goToButton()); },
                roomtest::kLimit);
            programtest::saveShot(window->dialog().dialogWindow(), "flow-combined-lobby-tables");
            if (tablesListed)
            {
                // Go to table waits while a table is being selected on the game server: the program
                // opens the player's own table at his seat-down, just as the table shows in the tab.
                // The player clicks once it is enabled again.
                goToClicked = programtest::waitUntil(
                    [&]
                    {
                        return shownAndEnabled(tables->goToButton()) &&
                               programtest::click(Poker::scl::WIN(tables->goToButton()));
                    },
                    roomtest::kLimit);
                tableShown = programtest::waitUntil([] { return tournamentTable(kSitAndGo) != nullptr; },
                                                    roomtest::kLimit);
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(opened) << "the tournament lobby after the double click";
    EXPECT_TRUE(registered);
    EXPECT_TRUE(running) << "the heads-up running";
    EXPECT_TRUE(levelsShown) << "the Levels tab button";
    EXPECT_GT(levelRows, 1u) << "the rising levels";
    EXPECT_TRUE(levelsShot);
    EXPECT_TRUE(tablesListed) << "the heads-up's table in the Tables tab with Go to table enabled";
    EXPECT_TRUE(goToClicked) << "the Go to table button";
    EXPECT_TRUE(tableShown) << "the tournament's table window";
}

TEST(CombinedLobbyTabsFlow, AWatcherOpensARunningSitAndGosTableWhileAnotherOpensAndIsOfferedNoSeat)
{
    // Another account's entry starts the six-seat sit-and-go with bots at once. Through its control
    // file the room holds a cash table's opening while the tournament's table is opened, then takes
    // a bot of the watched table out (its bust knob).
    nettest::TempDir control;
    const std::string controlFile = control.file("faults");
    std::ofstream(controlFile) << "";
    programtest::CRoomWithContent setup({"--bot-delay-ms", "20", "--hand-pause-ms", "100", "--move-seconds",
                                         "1", "--control", controlFile, "--fault",
                                         "register@" + std::to_string(kSixSeats) + ":other"},
                                        {{kPlayer, kPassword, "", ""}, {"other", "0ther-pw", "", ""}});
    // Sets the control file's knobs and waits for the room to apply them: its last list of faults
    // then holds the knob that shows them, or lacks the one that was cleared.
    const auto setKnobs = [&](const std::string& lines, const std::string& shown, const std::string& gone)
    {
        std::ofstream(controlFile) << lines;
        return programtest::waitUntil(
            [&]
            {
                const std::string log = setup.room().conversation();
                const auto at = log.rfind("\"event\":\"faults\"");
                const std::string last =
                    at == std::string::npos ? std::string() : log.substr(at, log.find('\n', at) - at);
                return !last.empty() && (shown.empty() || last.find(shown) != std::string::npos) &&
                       (gone.empty() || last.find(gone) == std::string::npos);
            },
            roomtest::kLimit);
    };
    bool opened = false;
    bool running = false;
    bool listed = false;
    bool pendingAtDoubleClick = false;
    bool tableShown = false;
    std::string seen;
    bool shot = false;
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::waitUntil([&] { return clickCaption(lobby, "Sit & Go"); }, roomtest::kLimit);
            if (!programtest::waitUntil([&] { return rowOf(lobby, kSixSeats) >= 0; }, roomtest::kLimit))
                return 5;
            if (!doubleClickRow(lobby, kSixSeats))
                return 6;
            opened =
                programtest::waitUntil([] { return lobbyWindow(kSixSeats) != nullptr; }, roomtest::kLimit);
            running = programtest::waitUntil(
                [&]
                {
                    ITournamentLobbyCombinedPanel* panel = panelOf(lobbyWindow(kSixSeats));
                    return panel && panel->infoPanelState() == 'R';
                },
                roomtest::kLimit);
            if (!running)
                return 7;
            if (ITournamentLobbyCombinedPanel* panel = panelOf(lobbyWindow(kSixSeats)))
                programtest::click(
                    Poker::scl::WIN(panel->tabs().findButton(ITournamentLobbyCombinedPanel::idTablesTab)));
            const auto tablesTab = []
            {
                return tabOf<Poker::forms::ITournamentLobbyTablesPanel>(
                    panelOf(lobbyWindow(kSixSeats)), ITournamentLobbyCombinedPanel::idTablesTab);
            };
            listed = programtest::waitUntil([&] { return tablesTab() && !tablesTab()->tables().empty(); },
                                            roomtest::kLimit);
            if (!listed)
                return 8;
            // A cash table double clicked in the lobby: the room keeps its opening waiting.
            if (!setKnobs("stall@SelectTable:600\n", "stall@SelectTable", ""))
                return 10;
            lobby.activate();
            programtest::waitUntil([&] { return clickCaption(lobby, "Cash games"); }, roomtest::kLimit);
            programtest::waitUntil(
                [&]
                {
                    Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
                    return lobby.tables().FltCount() > 0 &&
                           doubleClickGridRow(qobject_cast<QTableView*>(widgetOf(grid)), 0);
                },
                roomtest::kLimit);
            // While it waits, the double click on the tournament table's row still opens that table
            // (the room answers that one at once).
            pendingAtDoubleClick = programtest::waitUntil(
                [&] { return windows.m_manager->dataModel()->hasPendingRequest(kSelectTableRequest, 0); },
                roomtest::kLimit);
            if (!setKnobs("", "", "stall@SelectTable"))
                return 11;
            if (auto* tables = tablesTab())
                doubleClickGridRow(qobject_cast<QTableView*>(widgetOf(&tables->tablesGrid())), 0);
            tableShown = programtest::waitUntil([] { return tournamentTable(kSixSeats) != nullptr; },
                                                roomtest::kLimit);
            if (!tableShown)
                return 9;
            // Watched as a bot goes out: the seat that empties reads as out of chips, neither free nor
            // a seat to take.
            if (!setKnobs("bust@" + std::to_string(kSixSeats) + "\n", "bust@", ""))
                return 12;
            programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* table = tournamentTable(kSixSeats);
                    if (table == nullptr)
                        return false;
                    seen.clear();
                    bool emptySeat = false;
                    for (const std::string& text : drawnTexts(*table))
                    {
                        seen += "[" + text + "]";
                        emptySeat =
                            emptySeat || text == "No chips" || text == "Seat free" || text == "Sit here";
                    }
                    if (emptySeat)
                        shot = programtest::saveShot(table, "sng-watcher-free-seat");
                    return emptySeat;
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(opened) << "the six-seat sit-and-go's lobby after the double click";
    EXPECT_TRUE(running);
    EXPECT_TRUE(listed) << "its table in the Tables tab";
    EXPECT_TRUE(pendingAtDoubleClick) << "the cash table's opening waiting at the double click";
    EXPECT_TRUE(tableShown) << "the tournament's table after the double click on its row";
    EXPECT_NE(seen.find("[No chips]"), std::string::npos) << seen;
    EXPECT_EQ(seen.find("[Seat free]"), std::string::npos) << seen;
    EXPECT_EQ(seen.find("[Sit here]"), std::string::npos) << seen;
    EXPECT_TRUE(shot);
}

} // namespace combinedlobbytabsflowtest
