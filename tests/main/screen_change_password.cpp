// The program against the local room: the player opens Change password from the lobby's Account
// menu and types a wrong current password; OK keeps the dialog open and a box says the password was
// not changed, in the room's words ("change-password-refused.png"); the right password typed into
// the same dialog changes it, the dialog closes and the next login takes the new password.

#include "lobbyflowsupport.h"

#include "forms/account/ichangepassworddialog.h"
#include "forms/mainlobby/cmainlobby.h"
#include "gui/ui/cmessageboxdialog.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace changepasswordtest
{

namespace
{

using programtest::CTableWindows;

const roomtest::AccountSpec kPlayer{"player", "pa55word", "", ""};

// The dialog while it is shown; null otherwise.
Poker::forms::IChangePasswordDialog* shownDialog()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<Poker::forms::IChangePasswordDialog*>(
                Poker::scl::IWindow::windowFromQObject(top));
            dialog != nullptr && top->isVisible())
            return dialog;
    return nullptr;
}

Poker::gui::CMessageBoxDialog* shownBox()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box =
                dynamic_cast<Poker::gui::CMessageBoxDialog*>(Poker::scl::IWindow::windowFromQObject(top));
            box != nullptr && top->isVisible())
            return box;
    return nullptr;
}

bool saveScreen(QWidget* widget, const char* name)
{
    const QRect frame = widget->frameGeometry();
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(programtest::screenshotPath(name));
}

} // namespace

TEST(ChangePasswordFlow, AWrongCurrentPasswordShowsTheRoomsRefusalAndTheRightOneChangesIt)
{
    programtest::CRoomWithContent setup({}, {kPlayer});
    bool loggedIn = false, menuClicked = false, refusedShot = false, openAfterRefusal = false;
    bool changedShot = false;
    int okClicks = 0;
    std::vector<std::string> boxes;
    bool newLogin = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            loggedIn = programtest::logInToLobby(windows, kPlayer);
            if (!loggedIn)
                return 3;
            // The dialog runs its own loop inside the menu's click: a timer plays the player. The
            // first OK carries a wrong current password, the second the right one.
            QTimer driver;
            driver.setInterval(20);
            QObject::connect(
                &driver, &QTimer::timeout,
                [&]
                {
                    // The manager's box once the room took the change.
                    for (QWidget* top : QApplication::topLevelWidgets())
                        if (auto* session = qobject_cast<QMessageBox*>(top);
                            session != nullptr && session->isVisible() && session->button(QMessageBox::Ok))
                        {
                            if (!QTest::qWaitForWindowExposed(session, 1000))
                                return;
                            boxes.push_back(session->text().trimmed().toStdString());
                            changedShot = saveScreen(session, "change-password-changed");
                            QTest::mouseClick(session->button(QMessageBox::Ok), Qt::LeftButton);
                            return;
                        }
                    if (Poker::gui::CMessageBoxDialog* box = shownBox())
                    {
                        QWidget* boxWidget = programtest::widgetOf(box);
                        if (!programtest::shown(Poker::scl::WIN(&box->okButton())) ||
                            QApplication::activeWindow() != boxWidget)
                            return;
                        boxes.push_back(QString::fromUtf8(box->m_text.c_str()).trimmed().toStdString());
                        if (boxes.size() == 1)
                        {
                            refusedShot = saveScreen(boxWidget, "change-password-refused");
                            openAfterRefusal = shownDialog() != nullptr;
                        }
                        programtest::click(Poker::scl::WIN(&box->okButton()));
                        return;
                    }
                    Poker::forms::IChangePasswordDialog* dialog = shownDialog();
                    Poker::scl::IWindow* ok =
                        dialog ? dynamic_cast<Poker::scl::IWindow*>(&dialog->dialog())->findChildWindow(1)
                               : nullptr;
                    if (ok == nullptr || !programtest::shown(ok) || !ok->isEnabled() ||
                        QApplication::activeWindow() != programtest::widgetOf(ok)->window() ||
                        okClicks >= 2 || okClicks > static_cast<int>(boxes.size()))
                        return;
                    const bool right = okClicks == 1;
                    if (!programtest::typeInto(Poker::scl::WIN(dialog->currentEdit()),
                                               right ? "pa55word" : "wrong-pass-1"))
                        return;
                    if (!right)
                    {
                        programtest::typeInto(Poker::scl::WIN(dialog->newEdit()), "fresh-pass-2");
                        programtest::typeInto(Poker::scl::WIN(dialog->confirmationEdit()), "fresh-pass-2");
                    }
                    if (programtest::click(ok))
                        ++okClicks;
                });
            driver.start();
            menuClicked = programtest::clickMenuBarItem(lobby, 40108);
            // The dialog's loop ends once the room took the change; the manager's box follows.
            programtest::waitUntil([&] { return shownDialog() == nullptr && boxes.size() >= 2; },
                                   roomtest::kLimit);
            programtest::waitUntil([&] { return shownBox() == nullptr; }, roomtest::kLimit);
            driver.stop();
            // The room takes the new password at the next login.
            windows.m_manager->logout(nullptr, false);
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            programtest::waitUntil([&] { return !model->isAuthorized(); }, roomtest::kLimit);
            programtest::CLoginFormCloser closer;
            model->login(kPlayer.login.c_str(), "fresh-pass-2", lum::base::CStringUtf8(), '_',
                         windows.m_manager->requester());
            newLogin = programtest::waitUntil([&] { return model->isAuthorized(); }, roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(loggedIn);
    EXPECT_TRUE(menuClicked);
    EXPECT_EQ(okClicks, 2);
    ASSERT_GE(boxes.size(), 2u) << setup.room().conversation();
    EXPECT_EQ(boxes[0], "The password was not changed. The server answered: The old password is wrong.");
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_TRUE(refusedShot);
    EXPECT_EQ(boxes.size(), 2u) << ::testing::PrintToString(boxes);
    EXPECT_EQ(boxes.back(), "Your password has been changed.");
    EXPECT_TRUE(changedShot);
    EXPECT_TRUE(newLogin) << setup.room().conversation();
    // One request per OK: the close after the room's yes sends nothing more.
    const std::string conversation = setup.room().conversation();
    size_t requests = 0;
    for (size_t at = conversation.find("\"type\":\"ChangePassword\""); at != std::string::npos;
         at = conversation.find("\"type\":\"ChangePassword\"", at + 1))
        ++requests;
    EXPECT_EQ(requests, 2u) << conversation;
}

} // namespace changepasswordtest
