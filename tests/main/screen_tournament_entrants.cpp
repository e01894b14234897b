// The program against the local room, with the skin's combined tournament lobby: the player opens
// the Sunday Starter's lobby by a double click in the lobby's Tournaments view, registers, and reads
// in its Players tab the other entrants by name with their country's flag, and his own row by his
// name ("tourney-players-named.png"); its Satellites tab lists the Sunday Starter Satellite
// ("tourney-satellites.png"), whose row opens the satellite's own lobby. An account that registered
// for nothing finds the Sunday Starter open to register and logs out without being asked about
// registrations.

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "cdm/stores/ctournamentsstore.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mytournaments/cunregisterfromtournamentsdialog.h"
#include "forms/tournamentlobby/itabbedlobbypanelbase.h"
#include "forms/tournamentlobby/itournamentlobbycombineddialog.h"
#include "forms/tournamentlobby/itournamentlobbycombinedpanel.h"
#include "forms/tournamentlobby/itournamentlobbyplayerspanel.h"
#include "forms/tournamentlobby/itournamentlobbysatellitespanel.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/widgets/cgrid.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QTableView>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tournamententrantsflowtest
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
using programtest::shownRows;
using programtest::tabOf;
using programtest::widgetOf;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr uint32_t kSundayStarter = 101; // 42 entrants of the room's own
constexpr uint32_t kSatellite = 205;     // the Sunday Starter Satellite

// The player shows the lobby's Tournaments view and double clicks the tournament's row; 0, with
// opened telling whether its lobby window showed, or the code the test ends with (5: the row is not
// listed, 6: it could not be double clicked).
int openTournamentLobby(Poker::forms::CMainLobby& lobby, uint32_t tournamentId, bool& opened)
{
    programtest::waitUntil([&] { return clickCaption(lobby, "Tournaments"); }, roomtest::kLimit);
    if (!programtest::waitUntil([&] { return rowOf(lobby, tournamentId) >= 0; }, roomtest::kLimit))
        return 5;
    if (!doubleClickRow(lobby, tournamentId))
        return 6;
    opened = programtest::waitUntil([&] { return lobbyWindow(tournamentId) != nullptr; }, roomtest::kLimit);
    return 0;
}

} // namespace

TEST(TournamentEntrantsFlow, ARegisteredPlayerReadsTheOtherEntrantsByNameInThePlayersTab)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}});
    bool opened = false;
    bool registered = false;
    bool tabShown = false;
    std::vector<std::string> rows;
    std::set<std::string> flags;
    bool shot = false;
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](CTableWindows& windows) -> int
        {
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            if (const int failed = openTournamentLobby(lobby, kSundayStarter, opened))
                return failed;
            ITournamentLobbyCombinedPanel* panel = panelOf(lobbyWindow(kSundayStarter));
            if (panel == nullptr)
                return 7;
            programtest::waitUntil(
                [&]
                { return shownAndEnabled(panel->headerButton(ITournamentLobbyCombinedPanel::idRegister)); },
                roomtest::kLimit);
            programtest::CRegistrationConfirmer confirmer;
            programtest::click(
                Poker::scl::WIN(panel->headerButton(ITournamentLobbyCombinedPanel::idRegister)));
            registered = programtest::waitUntil(
                [&] { return model->isRegisteredInTournament(kSundayStarter); }, roomtest::kLimit);
            tabShown = programtest::click(
                Poker::scl::WIN(panel->tabs().findButton(ITournamentLobbyCombinedPanel::idPlayersTab)));
            // The room's entrants and the player's own entry, each row with a name.
            programtest::waitUntil(
                [&]
                {
                    auto* players = tabOf<Poker::forms::ITournamentLobbyPlayersPanel>(
                        panel, ITournamentLobbyCombinedPanel::idPlayersTab);
                    rows = players ? shownRows(*players) : std::vector<std::string>();
                    // The flags the grid draws in its country column: an id without the grid's
                    // image draws a blank cell.
                    flags.clear();
                    if (Poker::scl::CGrid* grid = players ? players->gridInView() : nullptr)
                        for (int r = 0; r < int(rows.size()); ++r)
                            for (const Poker::scl::CGridIconInfo& icon :
                                 players->gridRowColIcons(grid, r, "country-flag"))
                                flags.insert(std::string(icon.id.c_str()) +
                                             (grid->findIcon(icon.id).image ? "" : " (blank)"));
                    return rows.size() >= 43;
                },
                roomtest::kLimit);
            // The player scrolls down to his own row, its flag among the others.
            if (auto* players = tabOf<Poker::forms::ITournamentLobbyPlayersPanel>(
                    panel, ITournamentLobbyCombinedPanel::idPlayersTab))
                if (auto* view = qobject_cast<QTableView*>(widgetOf(players->gridInView())))
                    if (QScrollBar* bar = view->verticalScrollBar(); bar && bar->isVisible())
                        for (int i = 0; i < 100 && bar->value() < bar->maximum(); ++i)
                            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                                              QPoint(bar->width() / 2, bar->height() - bar->width() * 3 / 2));
            shot = programtest::saveShot(dynamic_cast<Poker::scl::IWindow*>(lobbyWindow(kSundayStarter)),
                                         "tourney-players-named");
            return 0;
        });
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(opened) << "the Sunday Starter's lobby after the double click";
    EXPECT_TRUE(registered);
    EXPECT_TRUE(tabShown) << "the Players tab's button";
    ASSERT_GE(rows.size(), 43u) << "42 entrants of the room and the player";
    // Rows by their name cell: the room's entrants are sea birds, numbered past the twelfth.
    const char* const birds[] = {"Puffin",     "Gannet", "Fulmar",    "Kittiwake", "Razorbill", "Petrel",
                                 "Shearwater", "Eider",  "Guillemot", "Skua",      "Tern",      "Dunlin"};
    std::set<std::string> names;
    bool own = false;
    for (const std::string& row : rows)
    {
        own = own || row.find(std::string("| ") + kPlayer + " |") != std::string::npos ||
              row.rfind(std::string(kPlayer) + " |", 0) == 0;
        for (const char* bird : birds)
        {
            const size_t at = row.find(bird);
            if (at != std::string::npos && (at == 0 || row[at - 1] == ' '))
                names.insert(row.substr(at, row.find(" |", at) - at));
        }
    }
    std::string all;
    for (const std::string& row : rows)
        all += row + "\n";
    EXPECT_TRUE(own) << "the player's own row by his name\n" << all;
    EXPECT_EQ(names.size(), 42u) << "the room's 42 entrants, each named apart\n" << all;
    // The room's entrants come from six countries, the player from his profile's, each with its
    // flag image ("??": a country the client does not know).
    EXPECT_EQ(flags, (std::set<std::string>{"DE", "FR", "AT", "IT", "ES", "NL", "GB"}));
    EXPECT_TRUE(shot);
}

TEST(TournamentEntrantsFlow, TheSatellitesTabListsTheSatelliteAndOpensItsLobby)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}});
    bool opened = false;
    bool tabShown = false;
    std::vector<std::string> rows;
    bool shot = false;
    bool satelliteOpened = false;
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            if (const int failed = openTournamentLobby(lobby, kSundayStarter, opened))
                return failed;
            ITournamentLobbyCombinedPanel* panel = panelOf(lobbyWindow(kSundayStarter));
            if (panel == nullptr)
                return 7;
            tabShown = programtest::click(
                Poker::scl::WIN(panel->tabs().findButton(ITournamentLobbyCombinedPanel::idSatellitesTab)));
            QTableView* view = nullptr;
            programtest::waitUntil(
                [&]
                {
                    auto* satellites = tabOf<Poker::forms::ITournamentLobbySatellitesPanel>(
                        panel, ITournamentLobbyCombinedPanel::idSatellitesTab);
                    view = satellites ? qobject_cast<QTableView*>(widgetOf(&satellites->satellitesGrid()))
                                      : nullptr;
                    rows.clear();
                    if (view == nullptr || !view->isVisible() || view->model() == nullptr)
                        return false;
                    const QAbstractItemModel& model = *view->model();
                    for (int r = 0; r < model.rowCount(); ++r)
                    {
                        std::string row;
                        for (int c = 0; c < model.columnCount(); ++c)
                            row += model.data(model.index(r, c)).toString().toStdString() + " | ";
                        rows.push_back(row);
                    }
                    return !rows.empty();
                },
                roomtest::kLimit);
            shot = programtest::saveShot(dynamic_cast<Poker::scl::IWindow*>(lobbyWindow(kSundayStarter)),
                                         "tourney-satellites");
            if (view == nullptr || rows.empty())
                return 8;
            const QPoint point = view->visualRect(view->model()->index(0, 0)).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
            satelliteOpened =
                programtest::waitUntil([] { return lobbyWindow(kSatellite) != nullptr; }, roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(opened) << "the Sunday Starter's lobby after the double click";
    EXPECT_TRUE(tabShown) << "the Satellites tab's button";
    ASSERT_EQ(rows.size(), 1u) << "the satellite listed";
    EXPECT_NE(rows.front().find("Sunday Starter Satellite"), std::string::npos) << rows.front();
    EXPECT_TRUE(shot);
    EXPECT_TRUE(satelliteOpened) << "the satellite's own lobby after a double click on its row";
}

TEST(TournamentEntrantsFlow, AnAccountThatRegisteredForNothingIsInNoTournament)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}});
    bool opened = false;
    bool registerOffered = false;
    bool unregisterOffered = false;
    bool loggedOut = false;
    std::string listedOnLogout;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            {
                programtest::CLoginFormCloser closer;
                if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                    return 4;
                if (const int failed = openTournamentLobby(lobby, kSundayStarter, opened))
                    return failed;
                // Its header offers one of the two once the lobby knows the player's entry.
                programtest::waitUntil(
                    [&]
                    {
                        ITournamentLobbyCombinedPanel* panel = panelOf(lobbyWindow(kSundayStarter));
                        registerOffered =
                            panel &&
                            shownAndEnabled(panel->headerButton(ITournamentLobbyCombinedPanel::idRegister));
                        unregisterOffered =
                            panel &&
                            shownAndEnabled(panel->headerButton(ITournamentLobbyCombinedPanel::idUnregister));
                        return registerOffered || unregisterOffered;
                    },
                    roomtest::kLimit);
            }
            // The logout asks about registrations only when there are some: the question's list is
            // noted and the logout goes on without unregistering.
            QTimer watcher;
            watcher.setInterval(20);
            QObject::connect(
                &watcher, &QTimer::timeout,
                [&]
                {
                    auto* question =
                        programtest::topWindow<Poker::forms::CUnregisterFromTournamentsDialog>(true);
                    if (question == nullptr || question->tournaments().FltCount() == 0)
                        return;
                    if (listedOnLogout.empty())
                        for (size_t i = 0; i < question->tournaments().FltCount(); ++i)
                            listedOnLogout +=
                                std::string(question->tournaments().FltAt(i).m_name.c_str()) + ";";
                    // Yes, once it is enabled, lets the logout go on.
                    programtest::click(Poker::scl::WIN(question->yesButton()));
                });
            watcher.start();
            lobby.activate();
            programtest::waitUntil([&] { return programtest::clickMenuBarItem(lobby, 40111); },
                                   roomtest::kLimit);
            loggedOut = programtest::waitUntil(
                [&] {
                    return !windows.m_window->isLoggedIn() &&
                           programtest::shown(Poker::scl::WIN(lobby.button(40101)));
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(opened) << "the Sunday Starter's lobby after the double click";
    EXPECT_TRUE(registerOffered) << "its Register button";
    EXPECT_FALSE(unregisterOffered) << "an Unregister button for an entry the player never made";
    EXPECT_TRUE(loggedOut) << "the lobby's login after Log out";
    EXPECT_EQ(listedOnLogout, "") << "the logout question's tournaments";
}

} // namespace tournamententrantsflowtest
