// The program against the local room: the player changes his e-mail address through the lobby's
// menu and its form (typed over the old one and confirmed with OK, "profile-email-typed.png"); the
// room is killed and started again; in the program's next run the login form takes the new address
// with the password, logs him in, and the program shows the address the form set.

#include "lobbyflowsupport.h"

#include "forms/account/cchangeemaildialog.h"
#include "forms/mainlobby/cmainlobby.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace profilerestarttest
{

namespace
{

using programtest::CTableWindows;

const roomtest::AccountSpec kPlayer{"player", "pa55word", "", ""};
const char* const kNewMail = "ada.changed@example.com";

std::string shownMail(CTableWindows& windows)
{
    return windows.m_manager->dataModel()->account().info().eMail.c_str();
}

} // namespace

TEST(ProfileFlow, AnEMailChangedThroughItsFormOutlivesARestartAndLogsIn)
{
    programtest::CRoomWithContent setup({}, {kPlayer});
    bool loggedIn = false, menuClicked = false, typed = false, shot = false, okClicked = false;
    std::string confirmed;
    const int first = programtest::runInLobby(
        setup, kPlayer, loggedIn,
        [&](CTableWindows& windows, Poker::forms::CMainLobby& lobby) -> int
        {
            // The form runs its own loop inside the menu's click: a timer types as the player would.
            QTimer driver;
            driver.setInterval(20);
            QObject::connect(&driver, &QTimer::timeout,
                             [&]
                             {
                                 auto* dialog =
                                     programtest::topWindow<Poker::forms::CChangeEmailDialog>(true);
                                 Poker::scl::IWindow* ok = dialog ? dialog->findChildWindow(1) : nullptr;
                                 if (okClicked || ok == nullptr || !programtest::shown(ok))
                                     return;
                                 typed =
                                     programtest::typeInto(Poker::scl::WIN(dialog->emailEdit()), kNewMail);
                                 for (int i = 0; i < 5; ++i)
                                     QApplication::processEvents(QEventLoop::AllEvents, 10);
                                 shot = programtest::widgetOf(dialog)->grab().save(
                                     programtest::screenshotPath("profile-email-typed"));
                                 okClicked = programtest::click(ok);
                             });
            driver.start();
            menuClicked = programtest::clickMenuBarItem(lobby, 40110);
            programtest::waitUntil([&] { return shownMail(windows) == kNewMail; }, roomtest::kLimit);
            confirmed = shownMail(windows);
            return 0;
        });
    ASSERT_EQ(first, 0);
    ASSERT_TRUE(loggedIn);
    EXPECT_TRUE(menuClicked);
    EXPECT_TRUE(typed);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(okClicked);
    ASSERT_EQ(confirmed, kNewMail) << setup.room().conversation();

    // What the room held in memory is gone; the address is read back from its records. The
    // program's content gets the room's new addresses, as the run script gives them.
    setup.room().killAndRestart();
    programtest::installContentOverRoom(KAV_CONTENT_DIR "/", setup.home().bundle(), setup.room().lobbyPort(),
                                        setup.room().caPem(), programtest::httpsPortOf(setup.room().output()),
                                        QString::fromStdString(setup.docs()));
    bool byMail = false;
    int openings = 0;
    std::string login;
    std::string afterRestart;
    const int second = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormTyper typer(kNewMail, kPlayer.password.c_str());
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            byMail = programtest::waitUntil([&] { return model->isAuthorized(); }, roomtest::kLimit) &&
                     typer.typed();
            openings = typer.openings();
            programtest::waitUntil([&] { return shownMail(windows) == kNewMail; }, roomtest::kLimit);
            afterRestart = shownMail(windows);
            programtest::waitUntil([&] { return windows.m_window->statusText() == "Logged in as player"; },
                                   roomtest::kLimit);
            login = windows.m_window->statusText().c_str();
            return 0;
        });
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(byMail) << setup.room().conversation();
    EXPECT_GE(openings, 1);
    EXPECT_EQ(afterRestart, kNewMail);
    EXPECT_EQ(login, "Logged in as player");
}

} // namespace profilerestarttest
