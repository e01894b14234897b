// The login forms in real windows: the login dialog in its code mode with the language list
// open, the login dialog while the lobby is away (English and German), the two-factor code dialog and the
// activation dialog in English and widened for the long-text language.
#include "hostwindow.h"
#include "loginfixture.h"

#include "forms/login/cactivateaccountdialog.h"
#include "forms/login/clogindialog.h"
#include "forms/login/ilanguagebuttonpanel.h"
#include "forms/login/ilogintfacodedialog.h"
#include "gui/base/cskinsmanagers.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/iedit.h"
#include "scl/ui/iform.h"
#include "scl/ui/iwindow.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

namespace screen_login
{

using logintest::LoginServicesTest;
using Poker::forms::CLoginDialog;
using Poker::scl::WIN;

// The suffix comes from the environment, so runs with different settings can keep their pictures
// apart: "-b" turns "login-tfacode" into "login-tfacode-b.png". When the variable is not set, it
// adds nothing.
QString shotPath(const char* name)
{
    return kavtest::screenshotDir() + "/" + name + qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
}

// Shows the widget, waits and saves its picture. It returns false both when the window is never
// exposed and when the file cannot be written.
bool shoot(QWidget* widget, const char* name)
{
    widget->show();
    widget->raise();
    widget->activateWindow();
    if (!QTest::qWaitForWindowExposed(widget))
        return false;
    // Panels slide in: the picture after their animation.
    QTest::qWait(500);
    return widget->grab().save(shotPath(name));
}

// The pointer is used without a check, so it must not be null. The result is null when the
// window's object is not a QWidget.
QWidget* widgetOf(Poker::scl::IWindow* window)
{
    return qobject_cast<QWidget*>(window->qObject());
}

class LoginScreen : public LoginServicesTest
{
};

TEST_F(LoginScreen, CodeModeAndTheLanguageList)
{
    services.loginName = "Vega";
    services.password = "secret";
    CLoginDialog dialog(services.session(), services.pump(), false, false);
    dialog.createDialog(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    ASSERT_NE(nullptr, dialog.languagePanel());
    // The handler is called directly with the panel's own button. One round of events follows
    // before the list is expected to exist.
    dialog.languagePanel()->buttonClicked(dialog.languagePanel()->languageButton());
    QApplication::processEvents();
    ASSERT_NE(nullptr, dialog.languagePanel()->selectionPanel());
    EXPECT_TRUE(shoot(widgetOf(&dialog), "language-list"));
    dialog.languagePanel()->closeSelectionPanel();
    // Lets the closing of the list be handled before the dialog changes mode. Each round processes
    // pending events for about 10 ms at most and returns sooner when there are none.
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    // A static call that names no dialog, so the dialog must have been created by now.
    CLoginDialog::switchToTfaMode();
    WIN(dialog.codeEdit())->setText("12");
    EXPECT_TRUE(shoot(widgetOf(&dialog), "login-tfa-mode"));
}

TEST_F(LoginScreen, TheLobbyAwayInBothLanguages)
{
    services.connected = false;
    services.loginName = "Vega";
    services.password = "secret";
    // The line says the login comes by itself when the data model keeps credentials to send again.
    struct Case
    {
        const char* language;
        bool logsInAgain;
        const char* shot;
    };
    for (const Case c :
         {Case{"", false, "login-lobby-away"}, Case{"de", false, "login-lobby-away-de"},
          Case{"", true, "login-lobby-away-relogin"}, Case{"de", true, "login-lobby-away-relogin-de"}})
    {
        services.logsInAgain = c.logsInAgain;
        // Two string bundles are in use, the skin's and the general one. Both get the suffix
        // before the dialog is built, so that its texts come out in one language.
        Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix(c.language);
        Poker::CLocalizedStringBundle::instance().setSuffix(c.language);
        // A new dialog for each case. It goes at the end of the loop body, before the next suffix
        // is set.
        CLoginDialog dialog(services.session(), services.pump(), false, false);
        dialog.createDialog(nullptr);
        ASSERT_TRUE(dialog.isWindow());
        EXPECT_TRUE(WIN(dialog.cannotConnectLine())->isVisible()) << c.shot;
        // A name and a password are given, so the button is not disabled for want of them: the
        // missing connection alone has to do it.
        EXPECT_FALSE(WIN(dialog.loginButton())->isEnabled()) << c.shot;
        EXPECT_TRUE(shoot(widgetOf(&dialog), c.shot));
    }
    Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix("");
}

TEST_F(LoginScreen, TheCodeDialog)
{
    // The method and the text are set before the dialog is created from these services.
    services.tfa = 'E';
    services.tfaText = "A login code was sent to v***a@example.org.";
    std::unique_ptr<Poker::forms::ILoginTfaCodeDialog> dialog(
        Poker::forms::ILoginTfaCodeDialog::create(services.session(), services.pump(), false));
    // This is another interface of the object that the unique_ptr owns, so it must not be deleted.
    // createDialog() comes before widgetOf(), which needs the window's object.
    auto* form = dynamic_cast<Poker::scl::IForm*>(&dialog->codeDialog());
    form->createDialog(nullptr);
    EXPECT_TRUE(shoot(widgetOf(dynamic_cast<Poker::scl::IWindow*>(form)), "login-tfacode"));
}

TEST_F(LoginScreen, TheActivationDialog)
{
    Poker::forms::CActivateAccountDialog dialog(services.session(), services.pump(), "Vega", "", nullptr);
    // This dialog is itself a QWidget, so it goes to shoot() directly, without createDialog() or
    // widgetOf().
    EXPECT_TRUE(shoot(&dialog, "activate-account"));
    // The first dialog stays alive until the test ends, so it is hidden to leave the screen to the
    // second. The new suffix is set before that one is built.
    dialog.hide();
    Poker::CLocalizedStringBundle::instance().setSuffix("ge");
    Poker::forms::CActivateAccountDialog wide(services.session(), services.pump(), "", "", nullptr);
    EXPECT_TRUE(shoot(&wide, "activate-account-ge"));
}

} // namespace screen_login
