// The program against the local room, with the skin's combined tournament lobby: a double click on
// the heads-up sit-and-go in the lobby's Sit & Go view opens its combined lobby
// ("combined-lobby-G.png"); its Register button opens the registration dialog, whose OK registers
// the player; the header then offers Unregister, and Take seat once the heads-up runs, which
// brings up its table. The Sunday Starter's header shows its "FEATURED" label clear of every other
// header text ("combined-lobby-featured.png").

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "cdm/stores/ctournamentsstore.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/tournamentlobby/itournamentlobbycombineddialog.h"
#include "forms/tournamentlobby/itournamentlobbycombinedpanel.h"
#include "forms/tournamentregistration/cregisterfortournamentdialog.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cgrid.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>

namespace combinedlobbyflowtest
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
using programtest::tournamentTable;
using programtest::widgetOf;

// Both tests create this account in their room and log in with it. The login name is also looked
// for in the sit-and-go window's caption.
const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr uint32_t kSitAndGo = 201;      // heads-up, one bot registered
constexpr uint32_t kSundayStarter = 101; // drawn with the room's "FEATURED" label

// Counts the open lobby windows of the heads-up sit-and-go, hidden ones included, since visibility
// is not tested. Top-level widgets of another kind come out of the cast as null, which the check
// before tournamentId() skips.
int countLobbyWindows()
{
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* lobby =
                dynamic_cast<ITournamentLobbyCombinedDialog*>(Poker::scl::IWindow::windowFromQObject(top));
            lobby && lobby->tournamentId() == kSitAndGo)
            ++count;
    return count;
}

} // namespace

TEST(CombinedLobbyFlow, ADoubleClickOpensTheCombinedLobbyWhoseRegisterRegisters)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}});
    // The flags live outside the body, which fills them by reference, and are checked after the
    // program has ended. Each starts as false, so a step that was never reached reads as failed.
    bool viewChosen = false;
    bool listed = false;
    bool opened = false;
    bool registerShown = false;
    bool shot = false;
    bool clicked = false;
    bool registered = false;
    int windowsAfterSecondOpen = 0;
    bool registeredButton = false;
    bool running = false;
    bool tableClicked = false;
    bool tableShown = false;
    std::string caption;
    bool dialogSeen = false;
    bool okPressed = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            // The lobby's Sit & Go view, once its button is on screen.
            viewChosen =
                programtest::waitUntil([&] { return clickCaption(lobby, "Sit & Go"); }, roomtest::kLimit);
            // rowOf() is negative while the tournament has no row, so this polls until the list
            // has brought it. Without the row there is nothing to double click, and the body ends
            // with 5.
            listed = programtest::waitUntil([&] { return rowOf(lobby, kSitAndGo) >= 0; }, roomtest::kLimit);
            if (!listed)
                return 5;
            if (!doubleClickRow(lobby, kSitAndGo))
                return 6;
            opened =
                programtest::waitUntil([] { return lobbyWindow(kSitAndGo) != nullptr; }, roomtest::kLimit);
            ITournamentLobbyCombinedDialog* window = lobbyWindow(kSitAndGo);
            ITournamentLobbyCombinedPanel* panel = panelOf(window);
            if (panel == nullptr)
                return 7;
            // The window can be there before its content, so the wait asks for a usable Register
            // button and a caption with the tournament's name in the same poll. The caption is
            // stored before the check, so after a timeout the failure message still shows the last
            // one read.
            registerShown = programtest::waitUntil(
                [&]
                {
                    caption = widgetOf(window->dialog().dialogWindow())->windowTitle().toStdString();
                    return shownAndEnabled(panel->headerButton(ITournamentLobbyCombinedPanel::idRegister)) &&
                           caption.find("Heads-up") != std::string::npos;
                },
                roomtest::kLimit);
            programtest::waitForPagesDrawn([&]
                                           { return programtest::widgetOf(window->dialog().dialogWindow()); },
                                           "the combined tournament lobby");
            shot = programtest::saveShot(window->dialog().dialogWindow(), "combined-lobby-G");
            // A second open of the same tournament brings the one window forward.
            manager.sessionUi()->createTournamentLobby(kSitAndGo, false);
            // Counted right after the second open, with the first window still there: a second
            // window for the same tournament would make this 2 instead of 1.
            windowsAfterSecondOpen = countLobbyWindows();
            // Has to exist before the click below, because that click brings up the registration
            // dialog it confirms. It stays in scope until the end of the body, where its two
            // answers are read.
            programtest::CRegistrationConfirmer confirmer("flow-combined-lobby-register-dialog");
            clicked = programtest::click(
                Poker::scl::WIN(panel->headerButton(ITournamentLobbyCombinedPanel::idRegister)));
            // Waits on the model's registration state and not on the header, so a registration
            // that fails and a header that does not follow it show up as separate failures.
            registered = programtest::waitUntil([&] { return model->isRegisteredInTournament(kSitAndGo); },
                                                roomtest::kLimit);
            // Registered: Unregister while the sit-and-go waits, Take seat once it filled and started.
            registeredButton = programtest::waitUntil(
                [&]
                {
                    // Register being gone is not enough, as a header without any button would pass
                    // too. Either successor counts: one bot is registered already, so the player
                    // makes it two, and the heads-up can start before a poll has caught
                    // Unregister.
                    return !shownAndEnabled(panel->headerButton(ITournamentLobbyCombinedPanel::idRegister)) &&
                           (shownAndEnabled(
                                panel->headerButton(ITournamentLobbyCombinedPanel::idUnregister)) ||
                            shownAndEnabled(panel->headerButton(ITournamentLobbyCombinedPanel::idTakeSeat)));
                },
                roomtest::kLimit);
            // An extra picture for the reader: its result is not kept and no expectation depends
            // on it.
            programtest::saveShot(window->dialog().dialogWindow(), "flow-combined-lobby-registered");
            // The heads-up fills with the player: it runs, and Take seat brings up its table.
            running = programtest::waitUntil(
                [&]
                {
                    return panel->infoPanelState() == 'R' &&
                           shownAndEnabled(panel->headerButton(ITournamentLobbyCombinedPanel::idTakeSeat));
                },
                roomtest::kLimit);
            // Take seat is clicked only when the wait above succeeded. Otherwise tableClicked and
            // tableShown stay false and fail along with running.
            if (running)
            {
                tableClicked = programtest::click(
                    Poker::scl::WIN(panel->headerButton(ITournamentLobbyCombinedPanel::idTakeSeat)));
                tableShown = programtest::waitUntil([] { return tournamentTable(kSitAndGo) != nullptr; },
                                                    roomtest::kLimit);
            }
            // The confirmer ends with the body, so what it saw is copied into the outer flags
            // first.
            dialogSeen = confirmer.seen();
            okPressed = confirmer.pressed();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(viewChosen) << "the lobby's Sit & Go button";
    EXPECT_TRUE(listed) << "the sit-and-go in the lobby's Sit & Go view";
    // An assertion, unlike the two checks before it: without the window none of the later results
    // mean anything, so the test stops here and does not report a row of follow-up failures.
    ASSERT_TRUE(opened) << "the tournament lobby after the double click";
    EXPECT_TRUE(registerShown) << caption;
    EXPECT_NE(caption.find("Heads-up"), std::string::npos) << caption;
    // The wait asked only for "Heads-up" in the caption; the player's name has to stand in that
    // same caption.
    EXPECT_NE(caption.find(kPlayer), std::string::npos) << caption;
    EXPECT_TRUE(shot);
    EXPECT_EQ(windowsAfterSecondOpen, 1);
    EXPECT_TRUE(clicked) << "the Register button";
    EXPECT_TRUE(dialogSeen) << "the registration dialog";
    EXPECT_TRUE(okPressed) << "its OK button";
    EXPECT_TRUE(registered);
    EXPECT_TRUE(registeredButton) << "the header's Unregister or Take seat after the registration";
    EXPECT_TRUE(running) << "the running tournament's information panel and Take seat";
    EXPECT_TRUE(tableClicked) << "the Take seat button";
    EXPECT_TRUE(tableShown) << "the tournament's table window";
}

// The Sunday Starter carries the room's "FEATURED" label: its header shows the label whole, and no
// other text of the header (the buy-in among them) stands under it.
TEST(CombinedLobbyFlow, TheFeaturedLabelStandsClearOfTheHeadersTexts)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    bool listed = false;
    bool opened = false;
    bool labelShown = false;
    // Starts as a text that cannot equal the expected empty string, so a run that returns before
    // the comparison fails. It is cleared just before the labels are compared, and then collects
    // every finding for the failure message.
    std::string overlaps = "(not looked at)";
    bool shot = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            programtest::waitUntil([&] { return clickCaption(lobby, "Tournaments"); }, roomtest::kLimit);
            listed =
                programtest::waitUntil([&] { return rowOf(lobby, kSundayStarter) >= 0; }, roomtest::kLimit);
            // Taken before the row is checked, so there is a picture of the list also when the
            // Sunday Starter is missing from it.
            programtest::saveShot(&lobby, "lobby-tournaments-all");
            if (!listed || !doubleClickRow(lobby, kSundayStarter))
                return 5;
            opened = programtest::waitUntil([] { return lobbyWindow(kSundayStarter) != nullptr; },
                                            roomtest::kLimit);
            // The header's shown texts, once the label and the buy-in are in.
            const auto shownLabels = []
            {
                // Window and labels are looked up anew on each call, so no pointer is kept from
                // one poll to the next. Without the window the list is empty. The search covers
                // the whole window at any depth, and isVisible() stays true for a label covered by
                // another, which is why the positions are compared below.
                std::vector<QLabel*> labels;
                ITournamentLobbyCombinedDialog* window = lobbyWindow(kSundayStarter);
                QWidget* top = window ? widgetOf(window->dialog().dialogWindow()) : nullptr;
                if (top != nullptr)
                    for (QLabel* label : top->findChildren<QLabel*>())
                        if (label->isVisible() && !label->text().trimmed().isEmpty())
                            labels.push_back(label);
                return labels;
            };
            labelShown = programtest::waitUntil(
                [&]
                {
                    bool featured = false;
                    bool buyIn = false;
                    for (QLabel* label : shownLabels())
                    {
                        featured = featured || label->text() == "FEATURED";
                        buyIn = buyIn || label->text() == "$10 + $1";
                    }
                    // Both texts must be found in one pass: comparing before the buy-in has
                    // arrived would miss an overlap with it.
                    return featured && buyIn;
                },
                roomtest::kLimit);
            overlaps.clear();
            // If no label reads "FEATURED" the loop below finds nothing and overlaps stays empty,
            // so that result counts only together with labelShown.
            const std::vector<QLabel*> labels = shownLabels();
            for (QLabel* featured : labels)
            {
                if (featured->text() != "FEATURED")
                    continue;
                QWidget* top = featured->window();
                // A label's own position is relative to its parent, and these labels may have
                // different parents. Mapping them all to the top window gives rectangles that can
                // be compared.
                const QRect own(featured->mapTo(top, QPoint(0, 0)), featured->size());
                // The text is cut when it is wider than the room inside the label: 70 pixels of
                // text in 60 are reported, 60 in 60 fit.
                if (featured->fontMetrics().horizontalAdvance(featured->text()) >
                    featured->contentsRect().width())
                    overlaps += "the label is cut; ";
                // The label itself is skipped, as it would always meet its own rectangle. One
                // shared pixel is enough: a label at x 10 with width 80 covers 10 to 89, so on the
                // same height a neighbour starting at 89 is reported and one at 90 is not. Whole
                // widgets are compared, empty margins included.
                for (QLabel* other : labels)
                    if (other != featured &&
                        QRect(other->mapTo(top, QPoint(0, 0)), other->size()).intersects(own))
                        overlaps += "\"" + other->text().toStdString() + "\" under it; ";
            }
            // Looked up once more; if the window is not there, shot stays false and its
            // expectation fails.
            if (ITournamentLobbyCombinedDialog* window = lobbyWindow(kSundayStarter))
                shot = programtest::saveShot(window->dialog().dialogWindow(), "combined-lobby-featured");
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(listed) << "the Sunday Starter in the Tournaments view";
    EXPECT_TRUE(opened) << "its lobby after the double click";
    EXPECT_TRUE(labelShown) << "FEATURED and the buy-in in the header";
    EXPECT_EQ(overlaps, "");
    EXPECT_TRUE(shot);
}

} // namespace combinedlobbyflowtest
