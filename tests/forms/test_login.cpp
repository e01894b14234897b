// The login dialog, the two-factor code panel and dialog, and the launch's forms (offscreen).
#include "loginfixture.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/login/clogindialog.h"
#include "forms/login/cloginforms.h"
#include "forms/login/ilogintfacodedialog.h"
#include "forms/login/ilogintfacodepanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"
#include "utils/loginlaunch.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <tinyxml.h>

#include <memory>

namespace test_login
{

using logintest::CSent;
using logintest::LoginTest;
using logintest::str;
using lum::base::CStringUtf8;
using Poker::cdm::CNotification;
using Poker::forms::CLoginDialog;
using Poker::forms::ILoginTfaCodeDialog;
using Poker::forms::ILoginTfaCodePanel;
using Poker::scl::WIN;

// Tests set the fields of services first and open the dialog afterwards, because the dialog takes
// its starting state (name, password, connection, pending login) from them while it is created.
class LoginDialogTest : public LoginTest
{
protected:
    // Opens the dialog without a modal loop, so the test keeps control and can press buttons and
    // queue notices itself. The caller owns the dialog, and destroying it is what closes it.
    std::unique_ptr<CLoginDialog> open(bool table = false, bool tfaMode = false)
    {
        auto dialog = std::make_unique<CLoginDialog>(services.session(), services.pump(), table, tfaMode);
        dialog->createDialog(nullptr);
        return dialog;
    }
    // Calls the click handler directly instead of going through the widget, so a disabled button
    // does not swallow the press. The tests of refused presses depend on that.
    void clickLogin(CLoginDialog& dialog) { dialog.buttonClicked(dialog.loginButton()); }
};

TEST_F(LoginDialogTest, OneDialogAtATimeAndTheLaunchBringsItForward)
{
    // These forms neither create nor own the dialog opened below, yet they have to report it.
    Poker::forms::CLoginForms forms;
    EXPECT_FALSE(forms.isLoginDialogOpen());
    {
        // The dialog lives only in this block. Its destruction must clear the open dialog, which
        // the two checks after the block confirm.
        auto dialog = open();
        ASSERT_TRUE(dialog->isWindow());
        EXPECT_TRUE(forms.isLoginDialogOpen());
        EXPECT_TRUE(CLoginDialog::bringOpenDialogToFront());
        EXPECT_EQ(dialog.get(), CLoginDialog::openDialog());
    }
    EXPECT_FALSE(forms.isLoginDialogOpen());
    EXPECT_FALSE(CLoginDialog::bringOpenDialogToFront());
}

// Each accepted kind adds its name in a fixed order, joined by the delimiter: nick and e-mail give
// "Player name / E-mail", phone alone gives "Phone" without a delimiter.
TEST_F(LoginDialogTest, AcceptedLoginKindsFormThePlaceholder)
{
    struct Case
    {
        bool nick, email, phone;
        const char* text;
    };
    // The skin's delimiter is " / ".
    const Case cases[] = {{true, false, false, "Player name"},
                          {true, true, false, "Player name / E-mail"},
                          {true, true, true, "Player name / E-mail / Phone"},
                          {false, false, true, "Phone"},
                          {false, false, false, ""}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Set before open(), since the texts are formed for the dialog being created. Each case
        // therefore gets a fresh dialog.
        services.kinds = {c.nick, c.email, c.phone};
        auto dialog = open();
        EXPECT_EQ(c.text, str(dialog->acceptedLoginsText()));
        // The label and the field's placeholder name the same logins.
        const std::string label = str(WIN(dialog->userIdLabel())->text());
        // With no kind accepted the joined text is empty, but the label must not be: it falls back
        // to "Player name".
        EXPECT_EQ(*c.text ? std::string(c.text) : std::string("Player name"), label);
        auto* edit = qobject_cast<QLineEdit*>(WIN(dialog->loginEdit())->qObject());
        ASSERT_NE(nullptr, edit);
        // The placeholder is compared only when some kind is accepted; for the empty case the test
        // leaves it open.
        if (*c.text)
        {
            EXPECT_EQ(label, edit->placeholderText().toStdString());
        }
    }
}

// Three presses on one dialog: no name, then a name without a password, then both. Only the third
// may send a login.
TEST_F(LoginDialogTest, EmptyFieldsAreRefusedAndNothingIsSent)
{
    // Cleared before open(), because the dialog would otherwise start with the stored name in its
    // field.
    services.loginName = "";
    auto dialog = open();
    clickLogin(*dialog);
    ASSERT_EQ(1, boxes.count());
    EXPECT_EQ(QString("Please fill in this field."), boxes.texts().front());
    EXPECT_TRUE(services.of("login").empty());

    WIN(dialog->loginEdit())->setText("Vega");
    clickLogin(*dialog);
    // The box count adds up over the test, so 2 means that the missing password raised a box of
    // its own.
    EXPECT_EQ(2, boxes.count());
    EXPECT_TRUE(services.of("login").empty());

    WIN(dialog->passwordEdit())->setText("secret");
    clickLogin(*dialog);
    // Still 2: the complete form is sent without a further box.
    EXPECT_EQ(2, boxes.count());
    const std::vector<CSent> logins = services.of("login");
    ASSERT_EQ(1u, logins.size());
    EXPECT_EQ("Vega", logins[0].a);
    EXPECT_EQ("secret", logins[0].b);
    EXPECT_EQ("", logins[0].c);
    // '_' is the type of a plain login, one sent without a two-factor code.
    EXPECT_EQ('_', logins[0].type);
    // The dialog's own sink hears the answer (and shows a refusal's text).
    EXPECT_EQ(static_cast<const void*>(static_cast<Poker::cc::IQueuedNotificationSink*>(dialog.get())),
              logins[0].requester);
}

// The button is enabled only when the lobby is connected and no login is pending. The four cases
// are the whole truth table, and just connected = true with pending = false enables it.
TEST_F(LoginDialogTest, LoginButtonFollowsTheLobbyAndThePendingLogin)
{
    struct Case
    {
        bool connected, pending, enabled;
    };
    for (const Case c : {Case{false, false, false}, Case{false, true, false}, Case{true, true, false},
                         Case{true, false, true}})
    {
        // Both flags are in place before the dialog exists and no notice is queued, so this checks
        // the state at creation and not a later update.
        services.connected = c.connected;
        services.loginPending = c.pending;
        auto dialog = open();
        EXPECT_EQ(c.enabled, WIN(dialog->loginButton())->isEnabled());
    }
}

TEST_F(LoginDialogTest, WhileTheLobbyIsAwayTheFormSaysWhyUntilItIsBack)
{
    // Both notices are made once and queued by address for every case, so they are declared
    // outside the loop and outlive each dialog.
    CNotification back(CNotification::ntConnected);
    back.setTag("lobby");
    CNotification lost(CNotification::ntDisconnected);
    lost.setTag("lobby");
    // The line tells what happens once the lobby is back: the data model logs in again by itself
    // with the credentials it keeps, or the player presses Log in.
    struct Case
    {
        bool table, logsInAgain;
        const char* text;
    };
    // The two flags are crossed to show that they are independent: logsInAgain alone picks the
    // text, and the table variant shows the same line as the plain one.
    for (const Case c :
         {Case{false, false, "dlg.login.cannot-connect"}, Case{true, false, "dlg.login.cannot-connect"},
          Case{false, true, "dlg.login.cannot-connect-relogin"},
          Case{true, true, "dlg.login.cannot-connect-relogin"}})
    {
        const bool table = c.table;
        services.connected = false;
        services.logsInAgain = c.logsInAgain;
        auto dialog = open(table);
        Poker::scl::IWindow* line = WIN(dialog->cannotConnectLine());
        ASSERT_TRUE(line->isWindow()) << table;
        EXPECT_TRUE(line->isVisible()) << table;
        // Makes sure the skin has the key first, so that the comparison after it is made against a
        // real text.
        ASSERT_TRUE(dialog->hasText(c.text)) << c.text;
        EXPECT_EQ(str(dialog->getText(c.text)), str(line->text())) << table << " " << c.logsInAgain;
        EXPECT_FALSE(WIN(dialog->loginButton())->isEnabled()) << table;

        // The flag changes before the notice is queued, because the notice makes the dialog look
        // at the state again; in the other order it would still find the lobby away. The checks
        // follow with no event processing between, so the update must be done when
        // queueNotification returns.
        services.connected = true;
        dialog->queueNotification(&back);
        EXPECT_FALSE(line->isVisible()) << table;
        EXPECT_TRUE(WIN(dialog->loginButton())->isEnabled()) << table;

        services.connected = false;
        dialog->queueNotification(&lost);
        EXPECT_TRUE(line->isVisible()) << table;
        EXPECT_FALSE(WIN(dialog->loginButton())->isEnabled()) << table;
        // The line says it; no box without a press.
        QCoreApplication::processEvents();
        // The events are run before counting because a box would come from the event loop and not
        // from inside queueNotification; counted earlier, a 0 would prove nothing.
        EXPECT_EQ(0, boxes.count()) << table;
    }
}

TEST_F(LoginDialogTest, TheDisabledLoginButtonLooksDisabled)
{
    // The button's ground at its left edge, clear of the caption.
    const auto ground = [](CLoginDialog& dialog)
    {
        auto* widget = qobject_cast<QWidget*>(WIN(dialog.loginButton())->qObject());
        const QImage shot = widget->grab().toImage();
        // Six pixels in from the left at half the height: inside the border and before the centred
        // text begins.
        return shot.pixelColor(6, shot.height() / 2);
    };
    CNotification back(CNotification::ntConnected);
    back.setTag("lobby");
    for (const bool table : {false, true})
    {
        services.connected = false;
        auto dialog = open(table);
        // Sampled before the lobby returns, as the same button is repainted for the second sample.
        const QColor away = ground(*dialog);
        services.connected = true;
        dialog->queueNotification(&back);
        const QColor up = ground(*dialog);
        // Greyed while it cannot be pressed, the skin's blue once it can.
        EXPECT_LT(away.hsvSaturation() * 2, up.hsvSaturation())
            << table << " " << away.name().toStdString() << " " << up.name().toStdString();
    }
}

// The press reaches the handler although the button is disabled, so the handler has to check the
// connection itself and may not rely on the button's state.
TEST_F(LoginDialogTest, APressWhileTheLobbyIsAwaySendsNothing)
{
    services.connected = false;
    services.password = "secret";
    auto dialog = open();
    clickLogin(*dialog);
    QCoreApplication::processEvents();
    EXPECT_TRUE(services.of("login").empty());
    EXPECT_EQ(0, boxes.count());
    EXPECT_TRUE(dialog->isWindow());

    // No ntConnected notice is queued here: the handler must read the connection at the moment of
    // the press, not remember it from when the dialog opened.
    services.connected = true;
    clickLogin(*dialog);
    EXPECT_EQ(1u, services.of("login").size());
    EXPECT_EQ(0, boxes.count());
}

// The loss of the lobby raises a box only between sending a login and getting its answer, and only
// once for each login sent.
TEST_F(LoginDialogTest, TheLobbyLostWhileTheLoginIsOnItsWaySaysItCannotConnect)
{
    services.password = "secret";
    auto dialog = open();
    CNotification lost(CNotification::ntDisconnected);
    lost.setTag("lobby");
    // Before any login the loss is the lobby's own business.
    dialog->queueNotification(&lost);
    clickLogin(*dialog);
    ASSERT_EQ(1u, services.of("login").size());
    // Losing a connection with another tag while the login is on its way must not add a box; the
    // count of exactly 1 below covers this notice and the lobby's together.
    CNotification gameLost(CNotification::ntDisconnected);
    gameLost.setTag("game");
    dialog->queueNotification(&gameLost);
    dialog->queueNotification(&lost);
    // The box appears later, from the event loop, so the test waits for it for up to five seconds
    // instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.count() == 1; }, 5000));
    EXPECT_EQ(QString::fromUtf8(dialog->getText("dlg.login.cannot-connect").c_str()), boxes.texts().front());
    // Told once: the repeated notices of the reconnection say nothing more.
    dialog->queueNotification(&lost);
    QCoreApplication::processEvents();
    EXPECT_EQ(1, boxes.count());
    // The first dialog has to go before the next one opens, since there is one open login dialog
    // at a time.
    dialog.reset();
    // The login sent is kept: the data model sends it again by itself once the lobby is back, and
    // the box says so.
    services.logsInAgain = true;
    auto again = open();
    // Nothing has been sent from this new dialog yet, so this loss must stay silent; what the
    // first dialog sent does not count for it.
    again->queueNotification(&lost);
    clickLogin(*again);
    // Logins and boxes are counted over the whole test, so the first dialog's share is included:
    // the second login makes 2 here, and its box makes 2 below.
    ASSERT_EQ(2u, services.of("login").size());
    again->queueNotification(&lost);
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.count() == 2; }, 5000));
    EXPECT_EQ(str(again->getText("dlg.login.cannot-connect-relogin")), boxes.texts().back().toStdString());
    again.reset();
}

TEST_F(LoginDialogTest, EndsWithOneOnlyOnceLoggedIn)
{
    services.password = "secret";
    CLoginDialog dialog(services.session(), services.pump(), false, false);
    bool openBeforeLogin = false;
    // Queued before doModal, which blocks until the dialog ends; the callback runs inside the
    // modal loop. The same notice is sent twice, first while not logged in, when the dialog must
    // stay open, then after loggedIn is set, when it must end with 1.
    QTimer::singleShot(0,
                       [&]
                       {
                           CNotification update(CNotification::ntAuthorizationStateUpdated);
                           dialog.queueNotification(&update);
                           openBeforeLogin = dialog.isWindow();
                           services.loggedIn = true;
                           dialog.queueNotification(&update);
                       });
    EXPECT_EQ(1, dialog.doModal(nullptr));
    EXPECT_TRUE(openBeforeLogin);
}

TEST_F(LoginDialogTest, TableOwnerTakesTheTableVariantAndPlainLoginsLockTheCode)
{
    auto table = open(true);
    EXPECT_EQ("/login_table", str(table->skinPath()));
    // Closed before the plain variant opens, so that the two never exist together.
    table.reset();
    auto plain = open(false);
    EXPECT_EQ("/login", str(plain->skinPath()));
    EXPECT_FALSE(WIN(plain->codeEdit())->isEnabled());
    // The code has a step of its own: its row is folded away until then.
    EXPECT_TRUE(WIN(plain->codeEdit())->isHidden());
    EXPECT_TRUE(WIN(plain->loginEdit())->isEnabled());
}

TEST_F(LoginDialogTest, CodeModeTakesOnlyTheCodeWithTheManagersType)
{
    services.loginName = "Vega";
    services.password = "secret";
    services.tfa = 'G';
    auto dialog = open();
    // A static call without a dialog argument: it acts on the dialog that is open, so open() has
    // to come first.
    CLoginDialog::switchToTfaMode();
    EXPECT_TRUE(dialog->tfaMode());
    EXPECT_FALSE(WIN(dialog->codeEdit())->isHidden());
    EXPECT_TRUE(WIN(dialog->codeEdit())->isEnabled());
    EXPECT_FALSE(WIN(dialog->loginEdit())->isEnabled());
    // The code is still empty, so this press raises a box and sends nothing, although name and
    // password are already filled in.
    clickLogin(*dialog);
    EXPECT_EQ(1, boxes.count());
    EXPECT_TRUE(services.of("login").empty());
    WIN(dialog->codeEdit())->setText("123456");
    clickLogin(*dialog);
    const std::vector<CSent> logins = services.of("login");
    ASSERT_EQ(1u, logins.size());
    // The name is sent even though its field is locked in code mode.
    EXPECT_EQ("Vega", logins[0].a);
    EXPECT_EQ("123456", logins[0].c);
    // The type comes from services.tfa, set to 'G' above, and not from anything the player enters.
    EXPECT_EQ('G', logins[0].type);
}

TEST_F(LoginDialogTest, LinksOpenRecoveryAndRegistration)
{
    services.password = "secret";
    auto dialog = open();
    // Stands for a sign-up that starts a login: the pending flag is raised while the sign-up runs.
    services.onSignUp = [this] { services.loginPending = true; };
    // Both links by their ids.
    auto* forgot = dynamic_cast<Poker::scl::IHyperLink*>(dialog->findChildWindow(CLoginDialog::kForgotId));
    auto* signup = dynamic_cast<Poker::scl::IHyperLink*>(dialog->findChildWindow(CLoginDialog::kSignUpId));
    ASSERT_NE(nullptr, forgot);
    ASSERT_NE(nullptr, signup);
    EXPECT_TRUE(dialog->hyperLinkClicked(forgot));
    // Recovery is requested during the click itself, so it is checked without running events,
    // unlike the sign-up.
    EXPECT_EQ(1u, services.of("restore").size());
    EXPECT_TRUE(dialog->hyperLinkClicked(signup));
    // The sign-up runs after the click; a login it started closes the dialog.
    QApplication::processEvents();
    // A second pass gives work that was posted during the first one its turn.
    QApplication::processEvents();
    const std::vector<CSent> signups = services.of("signup");
    ASSERT_EQ(1u, signups.size());
    EXPECT_EQ("Vega", signups[0].a);
    EXPECT_EQ("secret", signups[0].b);
}

// ---- the two-factor code

class TfaCodeTest : public LoginTest
{
};

// 'E', 'G' and 'S' each have a text of their own, and '_' gets the general "Login code". Type and
// info text are handed over once, so each case sets both again.
TEST_F(TfaCodeTest, TypeTextsAndTheManagersStateTakenOnce)
{
    const std::pair<int32_t, const char*> cases[] = {{'E', "Code sent by e-mail"},
                                                     {'G', "Code of your authenticator app"},
                                                     {'S', "Code sent by text message"},
                                                     {'_', "Login code"}};
    for (const auto& [type, text] : cases)
    {
        SCOPED_TRACE(text);
        services.tfa = type;
        services.tfaText = "A login code was sent to v***@example.org.";
        std::unique_ptr<ILoginTfaCodeDialog> dialog(
            ILoginTfaCodeDialog::create(services.session(), services.pump(), false));
        auto* form = dynamic_cast<Poker::scl::IForm*>(&dialog->codeDialog());
        // The panel is asked for only after the dialog has been created, as its labels are read
        // right away.
        form->createDialog(nullptr);
        ILoginTfaCodePanel* panel = dialog->codePanel();
        ASSERT_NE(nullptr, panel);
        EXPECT_EQ(text, str(WIN(panel->typeLabel())->text()));
        // The label ends with a line break that the services' text does not have: the panel adds
        // it.
        EXPECT_EQ("A login code was sent to v***@example.org.\n", str(WIN(panel->infoLabel())->text()));
        // Taken: a later plain login sends '_'.
        EXPECT_EQ('_', services.tfaType());
        EXPECT_TRUE(services.tfaInfoText().empty());
    }
}

TEST_F(TfaCodeTest, LoginButtonFollowsTheCodeAndSendsTheStoredLogin)
{
    services.loginName = "Vega";
    services.password = "secret";
    services.tfa = 'E';
    std::unique_ptr<ILoginTfaCodeDialog> dialog(
        ILoginTfaCodeDialog::create(services.session(), services.pump(), false));
    dynamic_cast<Poker::scl::IForm*>(&dialog->codeDialog())->createDialog(nullptr);
    ILoginTfaCodePanel* panel = dialog->codePanel();
    ASSERT_NE(nullptr, panel);
    EXPECT_FALSE(WIN(panel->loginButton())->isEnabled());
    WIN(panel->codeEdit())->setText("4711");
    // The change is reported to the panel by hand, so the test does not depend on setText raising
    // it.
    panel->editTextChanged(panel->codeEdit());
    EXPECT_TRUE(WIN(panel->loginButton())->isEnabled());
    panel->buttonClicked(panel->loginButton());
    const std::vector<CSent> logins = services.of("login");
    ASSERT_EQ(1u, logins.size());
    EXPECT_EQ("Vega", logins[0].a);
    EXPECT_EQ("secret", logins[0].b);
    // Only the code was typed into the panel; name, password and type come from the services.
    EXPECT_EQ("4711", logins[0].c);
    EXPECT_EQ('E', logins[0].type);
    services.loginPending = true;
    // The code is still in the field, so the pending login alone must disable the button once the
    // controls are updated.
    dynamic_cast<Poker::gui::IPokerDialog*>(panel->asPanel())->enableControlsNow();
    EXPECT_FALSE(WIN(panel->loginButton())->isEnabled());
}

TEST_F(TfaCodeTest, ASecondRequestActivatesTheOpenPanelAndSelectsItsCode)
{
    Poker::forms::CLoginForms forms;
    EXPECT_FALSE(forms.isTfaCodePanelOpen());
    std::unique_ptr<ILoginTfaCodeDialog> dialog(
        ILoginTfaCodeDialog::create(services.session(), services.pump(), false));
    dynamic_cast<Poker::scl::IForm*>(&dialog->codeDialog())->createDialog(nullptr);
    ILoginTfaCodePanel* panel = dialog->codePanel();
    ASSERT_NE(nullptr, panel);
    EXPECT_TRUE(forms.isTfaCodePanelOpen());
    WIN(panel->codeEdit())->setText("999");
    // No panel is passed: the forms have to find the open one themselves.
    forms.bringOpenTfaCodePanelForward();
    auto* edit = qobject_cast<QLineEdit*>(WIN(panel->codeEdit())->qObject());
    ASSERT_NE(nullptr, edit);
    // The whole code is selected, so the player's next key replaces the old code instead of adding
    // to it.
    EXPECT_EQ(QString("999"), edit->selectedText());
}

// Back ends 0 and 1 both give a panel with the same skin path; 2 stands for any other number and
// gives null instead of a panel.
TEST_F(TfaCodeTest, PanelOnEitherBackEndAndNoneForAnother)
{
    for (int backEnd : {0, 1})
    {
        std::unique_ptr<ILoginTfaCodePanel> panel(
            ILoginTfaCodePanel::create(backEnd, services.session(), services.pump(), false, CStringUtf8()));
        ASSERT_NE(nullptr, panel);
        EXPECT_EQ("/login_tfacode",
                  str(dynamic_cast<Poker::gui::IPokerDialog*>(panel->asPanel())->skinPath()));
    }
    EXPECT_EQ(nullptr,
              ILoginTfaCodePanel::create(2, services.session(), services.pump(), false, CStringUtf8()));
}

TEST_F(TfaCodeTest, TheSkinsCodeDialogIsKnownToTheLaunch)
{
    Poker::forms::CLoginForms forms;
    // The form is only created and never shown, as the launch has to know whether the skin has the
    // node before it picks a dialog. No session is needed for that.
    auto form = forms.createTfaCodeDialog(nullptr, services.pump(), false);
    ASSERT_NE(nullptr, form);
    EXPECT_TRUE(form->hasSkinNode());
}

// A skin without "/login_tfacode": the launch's code request opens the login dialog in its
// code mode, which sends the code with the manager's type. The test answers the dialog itself.
class TfaCodeFallbackTest : public logintest::LoginServicesTest
{
};

TEST_F(TfaCodeFallbackTest, WithoutTheSkinsCodeNodeTheLoginDialogTakesTheCode)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string original = (dir.path() + "/original.xml").toStdString();
    const std::string stripped = (dir.path() + "/stripped.xml").toStdString();
    Poker::gui::CResLoader& loader = Poker::forms::clientResLoader();
    // Works on a copy of the loaded skin, so removing the node changes nothing for the loader
    // until the stripped file is loaded.
    TiXmlDocument document(loader.document());
    ASSERT_TRUE(document.SaveFile(original.c_str()));
    TiXmlElement* root = document.RootElement();
    ASSERT_NE(nullptr, root);
    ASSERT_TRUE(root->RemoveChild(root->FirstChildElement("login_tfacode")));
    ASSERT_TRUE(document.SaveFile(stripped.c_str()));
    loader.loadDocument(stripped.c_str());

    Poker::cdm::CDataModelSeams seams;
    // Without its thread the model does nothing in the background, so the test alone decides what
    // happens.
    seams.startThread = false;
    Poker::cdm::CClientDataModel model(CStringUtf8(), CStringUtf8(), seams);
    Poker::cc::CNotificationPump pump(&model, false);
    Poker::forms::CLoginForms forms;
    // The launch keeps a plain pointer to this local object, so it must be reset to null before
    // the test returns.
    Poker::utils::setLoginForms(&forms);
    services.loginName = "Vega";
    services.password = "secret";
    services.tfa = 'S';
    // Confirms that the stripped skin is in use; otherwise the launch would open the code dialog
    // and the fallback would not be tested.
    EXPECT_FALSE(forms.createTfaCodeDialog(nullptr, services.pump(), false)->hasSkinNode());
    bool codeMode = false;
    // Queued first because runLoginTfaCodeDialog blocks in a modal loop. The callback plays the
    // player: it notes the mode, enters the code and presses Log in.
    QTimer::singleShot(0,
                       [&]
                       {
                           CLoginDialog* dialog = CLoginDialog::openDialog();
                           if (!dialog)
                               return;
                           codeMode = dialog->tfaMode() && !WIN(dialog->codeEdit())->isHidden() &&
                                      WIN(dialog->codeEdit())->isEnabled();
                           WIN(dialog->codeEdit())->setText("2468");
                           dialog->buttonClicked(dialog->loginButton());
                           // No answer to the login arrives in this test, so the dialog is ended
                           // by hand; otherwise the modal loop would go on.
                           dialog->endModal(0);
                       });
    Poker::utils::runLoginTfaCodeDialog(&model, &pump, nullptr);
    Poker::utils::setLoginForms(nullptr);
    // The loader is shared with other tests, so the full skin must come back. From loading the
    // stripped file to here there are only EXPECT checks, since a failing ASSERT would return at
    // once and skip this line.
    loader.loadDocument(original.c_str());

    EXPECT_TRUE(codeMode);
    EXPECT_EQ(nullptr, CLoginDialog::openDialog());
    const std::vector<CSent> logins = services.of("login");
    ASSERT_EQ(1u, logins.size());
    EXPECT_EQ("2468", logins[0].c);
    EXPECT_EQ('S', logins[0].type);
    // Shows that the restored skin has the node again for whatever runs next.
    EXPECT_TRUE(
        Poker::forms::CLoginForms().createTfaCodeDialog(nullptr, services.pump(), false)->hasSkinNode());
}

} // namespace test_login
