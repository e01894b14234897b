// The program against the local room when the room goes away, as a player meets it: with the
// tournament registration dialog open the room is killed; the dialog closes and a box says why
// ("room-lost-registration.png"), and the lobby shows its connection-lost notice
// ("room-lost-lobby.png"). While the room is away the login form's Log in is greyed and cannot be
// pressed, and a line in the form says why ("room-lost-login.png"); the room back, the line goes and
// Log in logs in. A player logged in as the room went reads in the form that the login comes by
// itself once the room is back ("room-lost-login-again.png"), and it does, with no press.

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "cdm/cclientdatamodel.h"
#include "forms/login/clogindialog.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/cmainlobbytournamentdetailspanel.h"
#include "forms/tournamentregistration/cregisterfortournamentdialog.h"
#include "gui/base/cskinsmanagers.h"
#include "gui/ui/cmessageboxdialog.h"
#include "gui/ui/idisconnectpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/cviewstackcontroller.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cgrid.h"

#include <QAbstractButton>
#include <QColor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace screenroomlosttest
{

namespace
{

using programtest::CTableWindows;
using programtest::widgetOf;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr uint32_t kSundayStarter = 101;

// The client skin's text.
std::string text(const char* id)
{
    return Poker::gui::CClientSkinsManager::instance().m_strings.getText(id).toStdString();
}

// The skinned box on screen; null when none shows.
Poker::gui::CMessageBoxDialog* shownBox()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box =
                dynamic_cast<Poker::gui::CMessageBoxDialog*>(Poker::scl::IWindow::windowFromQObject(top));
            box != nullptr && top->isVisible())
            return box;
    return nullptr;
}

// What the screen shows over the windows (a box with the window beneath it).
bool saveScreen(std::initializer_list<Poker::scl::IWindow*> windows, const char* name)
{
    QRect area;
    for (Poker::scl::IWindow* window : windows)
        if (QWidget* widget = widgetOf(window))
            area |= widget->frameGeometry();
    return !area.isEmpty() && QGuiApplication::primaryScreen()
                                  ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                                  .save(programtest::screenshotPath(name));
}

// The details panel's Register button while the player sees it and may press it.
QWidget* registerButton(Poker::forms::CMainLobby& lobby)
{
    auto* panel =
        dynamic_cast<Poker::forms::CMainLobbyTournamentDetailsPanel*>(lobby.tournamentDetailsPanel());
    Poker::scl::IButton* button = panel ? panel->button("/btn_register_for_tournament") : nullptr;
    QWidget* widget = button ? widgetOf(Poker::scl::WIN(button)) : nullptr;
    return widget != nullptr && widget->isVisible() && widget->isEnabled() ? widget : nullptr;
}

// A button's ground at its left edge, clear of the caption.
QColor groundOf(QWidget* button)
{
    const QImage shot = button->grab().toImage();
    return shot.pixelColor(6, shot.height() / 2);
}

// The text of the lobby's connection-lost notice while it shows at rest; empty otherwise.
std::string lobbyNotice(Poker::forms::CMainLobby& lobby)
{
    auto* notice = dynamic_cast<Poker::forms::IDisconnectPanel*>(lobby.disconnectPanel());
    auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(lobby.disconnectPanel());
    QWidget* panel = notice ? widgetOf(dynamic_cast<Poker::scl::IWindow*>(lobby.disconnectPanel())) : nullptr;
    if (panel == nullptr || !panel->isVisible() || notice->label() == nullptr || lobby.isPanelAnimating() ||
        (dialog->panelAnimation() != nullptr && dialog->panelAnimation()->isAnimating()))
        return std::string();
    return Poker::scl::WIN(notice->label())->text().toStdString();
}

} // namespace

TEST(RoomLostFlow, TheRegistrationDialogClosedByTheLostRoomSaysWhyAndTheLobbyShowsTheLoss)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    bool dialogShown = false;
    bool killed = false;
    bool dialogClosed = false;
    std::string boxText;
    std::string notice;
    bool boxShot = false;
    bool lobbyShot = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            {
                programtest::CLoginFormCloser closer;
                if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                    return 4;
            }
            if (!programtest::waitUntil([&] { return programtest::clickCaption(lobby, "Tournaments"); },
                                        roomtest::kLimit) ||
                !programtest::waitUntil([&]
                                        { return programtest::clickTournamentRow(lobby, kSundayStarter); },
                                        roomtest::kLimit) ||
                !programtest::waitUntil([&] { return registerButton(lobby) != nullptr; }, roomtest::kLimit))
                return 5;
            // Once the dialog shows, the room goes away under it.
            QTimer driver;
            driver.setInterval(20);
            QObject::connect(&driver, &QTimer::timeout,
                             [&]
                             {
                                 if (killed)
                                     return;
                                 auto* dialog =
                                     programtest::topWindow<Poker::forms::CRegisterForTournamentDialog>(true);
                                 if (dialog == nullptr)
                                     return;
                                 dialogShown = true;
                                 killed = true;
                                 setup.room().kill();
                             });
            driver.start();
            QTest::mouseClick(registerButton(lobby), Qt::LeftButton);
            dialogClosed = programtest::waitUntil(
                [&] {
                    return programtest::topWindow<Poker::forms::CRegisterForTournamentDialog>(true) ==
                           nullptr;
                },
                roomtest::kLimit);
            driver.stop();
            // The box and the lobby's notice both come with the loss.
            Poker::gui::CMessageBoxDialog* box = nullptr;
            programtest::waitUntil(
                [&]
                {
                    box = shownBox();
                    notice = lobbyNotice(lobby);
                    return box != nullptr && !notice.empty();
                },
                roomtest::kLimit);
            if (box != nullptr)
            {
                boxText = box->m_text.toStdString();
                boxShot = saveScreen({&lobby, box}, "room-lost-registration");
                programtest::click(Poker::scl::WIN(&box->okButton()));
            }
            lobbyShot = programtest::waitUntil([&] { return shownBox() == nullptr; }, roomtest::kLimit) &&
                        programtest::saveShot(&lobby, "room-lost-lobby");
            return 0;
        });
    // The room comes back for its own clean stop.
    if (killed)
        setup.room().restart();
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(dialogShown);
    EXPECT_TRUE(dialogClosed);
    EXPECT_NE(boxText.find("Sunday Starter"), std::string::npos) << boxText;
    EXPECT_EQ(boxText.find("%1"), std::string::npos) << boxText;
    std::string expected = text("dlg.register-for-tournament.closed-connection-lost");
    expected = expected.substr(0, expected.find("%1"));
    EXPECT_EQ(boxText.rfind(expected, 0), 0u) << boxText;
    EXPECT_TRUE(boxShot);
    EXPECT_EQ(notice, text("dlg.disconnect-panel-connection-lost"));
    EXPECT_TRUE(lobbyShot);
}

TEST(RoomLostFlow, LogInWaitsInWordsWhileTheRoomIsAwayAndLogsInOnceTheRoomIsBack)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    bool killed = false;
    bool restarted = false;
    bool loggedIn = false;
    bool typed = false;
    bool noticeGone = false;
    bool awayDisabled = false;
    std::string awayLine;
    QColor awayGround;
    QColor backGround;
    bool lineGone = false;
    bool shot = false;
    bool boxShown = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            {
                programtest::CLoginFormCloser closer;
                if (!programtest::waitUntil(
                        [&]
                        { return windows.m_window->statusText() == "Ready" && !programtest::loginOpen(); },
                        roomtest::kLimit))
                    return 4;
            }
            setup.room().kill();
            killed = true;
            if (!programtest::waitUntil([&] { return !model->lobbyServer().isConnected(); },
                                        roomtest::kLimit))
                return 5;
            // In the login form: the room away, Log in cannot be pressed and the form says why. The
            // player types his name and password; once the room is back the line goes and he logs in.
            QTimer driver;
            driver.setInterval(20);
            bool gaveUp = false;
            bool pressed = false;
            // A step that gets no answer within the limit: the player gives up and closes the form.
            QElapsedTimer step;
            QObject::connect(
                &driver, &QTimer::timeout,
                [&]
                {
                    Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
                    if (!programtest::loginOpen())
                        return;
                    if (!step.isValid())
                        step.start();
                    if (step.hasExpired(roomtest::kLimit.count()))
                    {
                        gaveUp = true;
                        dialog->closeForm(2);
                        return;
                    }
                    if (shownBox() != nullptr)
                        boxShown = true;
                    QWidget* button = widgetOf(Poker::scl::WIN(dialog->loginButton()));
                    QWidget* line = widgetOf(Poker::scl::WIN(dialog->cannotConnectLine()));
                    if (!button || !button->isVisible())
                        return;
                    if (!typed)
                    {
                        // The form learns of the loss with the program's own notice of it.
                        if (line == nullptr || !line->isVisible())
                            return;
                        awayDisabled = !button->isEnabled();
                        awayLine = Poker::scl::WIN(dialog->cannotConnectLine())->text().toStdString();
                        awayGround = groundOf(button);
                        shot = programtest::saveShot(dialog, "room-lost-login");
                        typed = programtest::typeInto(Poker::scl::WIN(dialog->loginEdit()), kPlayer) &&
                                programtest::typeInto(Poker::scl::WIN(dialog->passwordEdit()), kPassword);
                        // A press on the dead button does nothing.
                        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
                        return;
                    }
                    if (!restarted)
                    {
                        restarted = true;
                        setup.room().restart();
                        step.restart();
                        return;
                    }
                    if (pressed || !button->isEnabled())
                        return;
                    lineGone = line == nullptr || !line->isVisible();
                    backGround = groundOf(button);
                    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
                    pressed = true;
                    step.restart();
                });
            driver.start();
            if (!programtest::waitUntil([&] { return programtest::clickCaption(lobby, "Log in"); },
                                        roomtest::kLimit))
                return 6;
            loggedIn =
                !gaveUp && programtest::waitUntil([&] { return model->isAuthorized(); }, roomtest::kLimit);
            driver.stop();
            // The room back, the lobby's connection-lost notice has gone.
            noticeGone =
                programtest::waitUntil([&] { return lobby.disconnectPanel() == nullptr; }, roomtest::kLimit);
            return 0;
        });
    if (killed && !restarted)
        setup.room().restart();
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(typed);
    EXPECT_TRUE(awayDisabled) << "Log in while the room is away";
    EXPECT_EQ(awayLine, text("dlg.login.cannot-connect"));
    // Greyed while it cannot be pressed, the skin's blue once it can.
    EXPECT_LT(awayGround.hsvSaturation() * 2, backGround.hsvSaturation())
        << awayGround.name().toStdString() << " " << backGround.name().toStdString();
    EXPECT_TRUE(shot);
    EXPECT_FALSE(boxShown) << "the form says it; no box";
    EXPECT_TRUE(restarted);
    EXPECT_TRUE(lineGone) << "the line once the room is back";
    EXPECT_TRUE(loggedIn) << "the login after the room came back";
    EXPECT_TRUE(noticeGone);
}

TEST(RoomLostFlow, LoggedInAsTheRoomWentTheFormSaysTheLoginComesByItselfAndItDoes)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    bool killed = false;
    bool restarted = false;
    bool loggedOut = false;
    std::string awayLine;
    bool shot = false;
    bool loggedInAgain = false;
    bool formClosed = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            {
                programtest::CLoginFormCloser closer;
                if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                    return 4;
            }
            setup.room().kill();
            killed = true;
            // The loss ends the authorization; the lobby offers Log in again.
            loggedOut = programtest::waitUntil(
                [&] { return !model->lobbyServer().isConnected() && !model->isAuthorized(); },
                roomtest::kLimit);
            if (!loggedOut)
                return 5;
            // In the login form the player reads the line, brings the room back and presses nothing.
            QTimer driver;
            driver.setInterval(20);
            QElapsedTimer step;
            QObject::connect(&driver, &QTimer::timeout,
                             [&]
                             {
                                 Poker::forms::CLoginDialog* dialog =
                                     Poker::forms::CLoginDialog::openDialog();
                                 if (!programtest::loginOpen())
                                     return;
                                 if (!step.isValid())
                                     step.start();
                                 // A login that does not come within the limit: the player gives up.
                                 if (step.hasExpired(roomtest::kLimit.count()))
                                 {
                                     dialog->closeForm(2);
                                     return;
                                 }
                                 QWidget* line = widgetOf(Poker::scl::WIN(dialog->cannotConnectLine()));
                                 if (restarted || line == nullptr || !line->isVisible())
                                     return;
                                 awayLine =
                                     Poker::scl::WIN(dialog->cannotConnectLine())->text().toStdString();
                                 shot = programtest::saveShot(dialog, "room-lost-login-again");
                                 restarted = true;
                                 setup.room().restart();
                                 step.restart();
                             });
            driver.start();
            if (!programtest::waitUntil([&] { return programtest::clickCaption(lobby, "Log in"); },
                                        roomtest::kLimit))
                return 6;
            // The click's form has ended: the login came with the room, or the player gave up.
            driver.stop();
            formClosed = !programtest::loginOpen();
            loggedInAgain = programtest::waitUntil([&] { return model->isAuthorized(); }, roomtest::kLimit);
            return 0;
        });
    if (killed && !restarted)
        setup.room().restart();
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedOut);
    EXPECT_TRUE(restarted);
    EXPECT_EQ(awayLine, text("dlg.login.cannot-connect-relogin"));
    EXPECT_NE(awayLine, text("dlg.login.cannot-connect"));
    EXPECT_TRUE(shot);
    EXPECT_TRUE(loggedInAgain) << "the login did not come by itself once the room was back";
    EXPECT_TRUE(formClosed);
}

} // namespace screenroomlosttest
