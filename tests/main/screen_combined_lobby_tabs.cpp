// The program against the local room, with the skin's combined tournament lobby: the player opens the
// heads-up sit-and-go's lobby by a double click in the lobby's Sit & Go view and registers; once it
// runs, the lobby's Levels tab lists the rising levels ("tab-levels.png") and the Tables tab's Go to
// table opens the tournament's table window.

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

#include <QAbstractButton>
#include <QTableView>

#include <gtest/gtest.h>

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
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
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
                goToClicked = programtest::click(Poker::scl::WIN(tables->goToButton()));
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

} // namespace combinedlobbytabsflowtest
