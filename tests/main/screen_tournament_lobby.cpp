// The program against the local room: a double click on the heads-up sit-and-go in the lobby's
// Sit & Go view opens its tournament lobby ("tournlobby-registering.png"); Register there opens
// the registration dialog, whose OK registers the player, and the lobby then offers Unregister.

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "cdm/stores/ctournamentsstore.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/tournamentlobby/ctournamentlobby.h"
#include "forms/tournamentregistration/cregisterfortournamentdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cgrid.h"

#include <QAbstractButton>
#include <QFile>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>

namespace screentournamentlobbytest
{

namespace
{

using Poker::forms::CTournamentLobby;
using programtest::clickCaption;
using programtest::CTableWindows;
using programtest::doubleClickRow;
using programtest::rowOf;
using programtest::shownAndEnabled;
using programtest::widgetOf;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr uint32_t kSitAndGo = 201; // heads-up, one bot registered

// Walks the application's top-level widgets and gives the first visible tournament lobby for
// kSitAndGo, or null when there is none. The cast drops windows of other kinds, and the id check
// drops another tournament's lobby. Callers have to handle null, since the window may not be up
// yet.
CTournamentLobby* lobbyWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* lobby = dynamic_cast<CTournamentLobby*>(Poker::scl::IWindow::windowFromQObject(top));
            lobby && lobby->isWindow() && top->isVisible() && lobby->tournamentId() == kSitAndGo)
            return lobby;
    return nullptr;
}

// Unlike lobbyWindow(), this leaves out the visibility check, so a second window that was created
// but not shown is counted too.
int countLobbyWindows()
{
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* lobby = dynamic_cast<CTournamentLobby*>(Poker::scl::IWindow::windowFromQObject(top));
            lobby && lobby->isWindow() && lobby->tournamentId() == kSitAndGo)
            ++count;
    return count;
}

// A missing label reads as an empty string, so a polling caller simply finds no match and looks
// again.
std::string labelText(CTournamentLobby& window, const char* path)
{
    Poker::scl::IStatic* label = window.label(path);
    return label ? Poker::scl::WIN(label)->text().toStdString() : std::string();
}

// Edits the content's res.xml so that a lookup of the tournamentlobbydialog node finds nothing.
// Opening and closing tags are renamed together, which keeps the XML well formed. The function
// returns void because a failing ASSERT_TRUE leaves it with a plain return.
void withoutCombinedLobby(const QString& content)
{
    QFile file(content + "/skins/client/base/res.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    // Closed here because a QFile that is already open cannot be opened again in another mode.
    file.close();
    text.replace("<tournamentlobbydialog>", "<tournamentlobbydialog-gone>")
        .replace("</tournamentlobbydialog>", "</tournamentlobbydialog-gone>");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

} // namespace

TEST(TournamentLobbyFlow, ADoubleClickOpensTheSitAndGosLobbyWhoseRegisterRegisters)
{
    // The classic window is the one a skin without the combined lobby's node gets.
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}}, std::string(), withoutCombinedLobby);
    // The lambda fills these by reference and they are checked after the run. They start out as
    // failures, so a step that an early return skipped does not pass for done.
    bool viewChosen = false;
    bool listed = false;
    bool opened = false;
    bool registerShown = false;
    bool shot = false;
    bool clicked = false;
    bool registered = false;
    int windowsAfterSecondOpen = 0;
    std::string name;
    std::string caption;
    bool dialogSeen = false;
    bool okPressed = false;
    // The status tells where the run stopped: 4 at the login, 5 with the row not listed, 6 at the
    // double click, 7 with no lobby window, 0 at the end.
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
            // Row 0 is a valid find, hence the comparison with >= 0. If the view was not chosen,
            // the run still goes on to this wait.
            listed = programtest::waitUntil([&] { return rowOf(lobby, kSitAndGo) >= 0; }, roomtest::kLimit);
            if (!listed)
                return 5;
            if (!doubleClickRow(lobby, kSitAndGo))
                return 6;
            opened = programtest::waitUntil([] { return lobbyWindow() != nullptr; }, roomtest::kLimit);
            if (!opened)
                return 7;
            // The tournament lobby is looked up at each look (lobbyWindow()), never kept across a turn.
            registerShown = programtest::waitUntil(
                [&]
                {
                    CTournamentLobby* window = lobbyWindow();
                    if (window == nullptr)
                        return false;
                    // Stored on every look, so a timeout can report the last text read. An enabled
                    // button alone is not enough: the label must also hold the tournament's name.
                    name = labelText(*window, "/lblinfotournname");
                    return shownAndEnabled(window->button(CTournamentLobby::idRegister)) &&
                           name.find("Heads-up") != std::string::npos;
                },
                roomtest::kLimit);
            // The banners' local pages have drawn, for the picture.
            programtest::waitForPagesDrawn([] { return widgetOf(lobbyWindow()); }, "the tournament lobby");
            if (CTournamentLobby* window = lobbyWindow())
            {
                caption = widgetOf(window)->windowTitle().toStdString();
                shot = programtest::saveShot(window, "tournlobby-registering");
            }
            // A second open of the same tournament brings the one window forward.
            manager.sessionUi()->createTournamentLobby(kSitAndGo, false);
            // Counted right after the call, with no wait in between.
            windowsAfterSecondOpen = countLobbyWindows();
            // Set up before the click, so that it is already there when the registration dialog
            // appears.
            programtest::CRegistrationConfirmer confirmer("flow-tournlobby-register-dialog");
            CTournamentLobby* window = lobbyWindow();
            clicked = window != nullptr &&
                      programtest::click(Poker::scl::WIN(window->button(CTournamentLobby::idRegister)));
            // Success is read from the data model, not from the lobby's buttons.
            registered = programtest::waitUntil([&] { return model->isRegisteredInTournament(kSitAndGo); },
                                                roomtest::kLimit);
            // Read only after the wait, which gives the dialog time to appear and be answered.
            dialogSeen = confirmer.seen();
            okPressed = confirmer.pressed();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(viewChosen) << "the lobby's Sit & Go button";
    EXPECT_TRUE(listed) << "the sit-and-go in the lobby's Sit & Go view";
    // Without the window the later checks would only repeat this failure, so the test ends here.
    // With status 5, for example, the listed check above has already failed.
    ASSERT_TRUE(opened) << "the tournament lobby after the double click";
    EXPECT_TRUE(registerShown) << name;
    EXPECT_NE(caption.find("Heads-up"), std::string::npos) << caption;
    EXPECT_NE(caption.find(kPlayer), std::string::npos) << caption;
    EXPECT_TRUE(shot);
    // Two would mean that the second open made another window, zero that none was left or the step
    // was not reached.
    EXPECT_EQ(windowsAfterSecondOpen, 1);
    EXPECT_TRUE(clicked) << "the Register button";
    EXPECT_TRUE(dialogSeen) << "the registration dialog";
    EXPECT_TRUE(okPressed) << "its OK button";
    EXPECT_TRUE(registered);
}

} // namespace screentournamentlobbytest
