// The language panels, the activation dialog, the designer dialogs' notification routing and
// the room's account pages' commands (offscreen).
#include "hostwindow.h"
#include "loginfixture.h"

#include "ui_cactivateaccountdialog.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "forms/designer/cdesignernotificationrouter.h"
#include "forms/login/accountwebdialogs.h"
#include "forms/login/cactivateaccountdialog.h"
#include "forms/login/ilanguagebuttonpanel.h"
#include "forms/login/ilanguageselectionpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iform.h"
#include "scl/ui/iwindow.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

namespace test_loginparts
{

using ::CProtocol;
using logintest::CSent;
using logintest::LoginTest;
using logintest::str;
using lum::base::CStringUtf8;
using Poker::cdm::CNotification;
using Poker::forms::CActivateAccountDialog;
using Poker::forms::CDesignerNotificationRouter;
using Poker::forms::ILanguageButtonPanel;
using Poker::forms::ILanguageSelectionPanel;
using Poker::scl::WIN;

// Builds a message of a catalogue type from its name. The name serves only to find the type's id,
// which createMessage takes; the type found is dereferenced at once, so the name has to be one the
// catalogue registers.
std::unique_ptr<Poker::CMessage> message(const char* type)
{
    // The protocol is one shared instance, so the catalogue goes in once: the lookup of type 7
    // returns null until it is registered, and later calls skip the registration.
    if (CProtocol::instance().messageType(7) == nullptr)
        Poker::catalogue::registerCatalogue(CProtocol::instance());
    return CProtocol::instance().createMessage(nullptr, CProtocol::instance().messageType(type)->id());
}

// A reply (kind 10) to a request of the type made by the requester.
std::unique_ptr<CNotification> reply(const char* requestType, const void* requester, int resultCode = 0)
{
    // The result code travels in the first message and the request's type in the second, so a
    // filter can tell what was asked without reading the result. The requester is a bare address,
    // which lets the tests pass the address of anything, or null.
    auto n = std::make_unique<CNotification>(CNotification::ntResponse);
    auto result = message("Result");
    result->set<int>("resultCode", resultCode);
    n->setMessage(std::move(result));
    n->setSecondMessage(message(requestType));
    n->setRequester(requester);
    return n;
}

// ---- routing

TEST(DesignerRouting, EachDialogTakesOnlyItsOwnNotifications)
{
    // The two ints are there only to have distinct addresses; their values are never used. The
    // cast to the sink type below does no more than satisfy replyTo's parameter.
    int dialog = 0;
    int other = 0;
    const void* self = &dialog;
    const void* stranger = &other;
    struct Rule
    {
        const char* name;
        CDesignerNotificationRouter::CFilter filter;
    };
    // Three rules ask for the requester and the request's type together, one for the kind alone.
    // The activation rule lists two types, so a reply to either request belongs to it.
    const Rule rules[] = {
        {"create table", CDesignerNotificationRouter::replyTo(
                             static_cast<const Poker::cc::IQueuedNotificationSink*>(self), {"CreateTable"})},
        {"tournament search", CDesignerNotificationRouter::ofKind(CNotification::ntTournamentUpdated)},
        {"new account", CDesignerNotificationRouter::replyTo(
                            static_cast<const Poker::cc::IQueuedNotificationSink*>(self), {"Register"})},
        {"activation",
         CDesignerNotificationRouter::replyTo(static_cast<const Poker::cc::IQueuedNotificationSink*>(self),
                                              {"ActivateAccountByNick", "ResendActivationCode"})}};
    struct Case
    {
        std::unique_ptr<CNotification> n;
        // The name of the one rule that should match, or empty when none should; no rule has an
        // empty name.
        const char* takenBy;
    };
    std::vector<Case> cases;
    // The creation, registration and activation replies come with the own requester and with a
    // stranger's, so a filter that compared the request's type alone would fail here.
    cases.push_back({reply("CreateTable", self), "create table"});
    cases.push_back({reply("CreateTable", stranger), ""});
    cases.push_back({reply("Register", self), "new account"});
    cases.push_back({reply("Register", stranger), ""});
    cases.push_back({reply("ActivateAccountByNick", self), "activation"});
    cases.push_back({reply("ResendActivationCode", self), "activation"});
    cases.push_back({reply("ActivateAccountByNick", stranger), ""});
    // The right requester with a request that no rule lists: the requester must not be enough
    // either.
    cases.push_back({reply("Login", self), ""});
    // This notification has no messages and no requester. The kind alone selects it, and the three
    // reply filters have to turn it down.
    cases.push_back(
        {std::make_unique<CNotification>(CNotification::ntTournamentUpdated), "tournament search"});
    // A response without a second message: the reply filters must refuse it, although its kind is
    // the one they look for.
    cases.push_back({std::make_unique<CNotification>(CNotification::ntResponse), ""});
    // Ten notifications against four rules make forty pairs, five of them matches. A fresh router
    // and counter for each pair keep one result from hiding another.
    for (const Case& c : cases)
        for (const Rule& rule : rules)
        {
            SCOPED_TRACE(std::string(rule.name) + " / " + c.takenBy);
            int handled = 0;
            CDesignerNotificationRouter router(rule.filter, [&handled](const CNotification&) { ++handled; });
            const bool mine = std::string(rule.name) == c.takenBy;
            EXPECT_EQ(mine, router.route(c.n.get()));
            // Read straight after route(): on the GUI thread a match is handled before route()
            // returns, with no event loop in between.
            EXPECT_EQ(mine ? 1 : 0, handled);
        }
}

// The GUI thread blocks in wait() while the worker routes, so the handler cannot have run before
// events are processed. That separates a queued delivery from a direct call on the worker.
TEST(DesignerRouting, AWorkersNotificationIsHandledOnTheGuiThread)
{
    // Null means that the handler has not run. It is atomic because a delivery on the wrong thread
    // would write it from the worker.
    std::atomic<QThread*> handlerThread{nullptr};
    int resultCode = -1;
    CDesignerNotificationRouter router(CDesignerNotificationRouter::ofKind(CNotification::ntResponse),
                                       [&](const CNotification& n)
                                       {
                                           handlerThread = QThread::currentThread();
                                           resultCode = n.message()->get<int>("resultCode");
                                       });
    // The requester may be null here, since the router's filter looks at the kind alone. The code
    // 3 differs from the initial -1, so the last check proves that the message arrived with its
    // content.
    auto n = reply("Register", nullptr, 3);
    std::unique_ptr<QThread> worker(QThread::create([&] { router.route(n.get()); }));
    worker->start();
    // Joins the worker before n is freed, as its lambda uses n and the router by reference.
    worker->wait();
    n.reset(); // the router holds its own copy
    EXPECT_EQ(nullptr, handlerThread.load());
    // Runs the queued handler on the thread that owns the router, here the application's own.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::instance()->thread(), handlerThread.load());
    EXPECT_EQ(3, resultCode);
}

// ---- activation

class ActivationTest : public LoginTest
{
protected:
    // Builds the dialog without running it modally, so a test drives its widgets directly and owns
    // it. An empty login leaves the nick to be typed in; the password is kept for the resend and
    // for the login that follows an activation.
    std::unique_ptr<CActivateAccountDialog> open(const char* login, const char* password)
    {
        return std::make_unique<CActivateAccountDialog>(services.session(), services.pump(), login, password,
                                                        nullptr);
    }
    // Requesters are compared as bare addresses, and a base class part of an object can lie at
    // another address than the object itself. The cast picks the sink part before the pointer
    // becomes void, so a reply built with it matches what the dialog sent.
    static const void* sink(CActivateAccountDialog& d)
    {
        return static_cast<const Poker::cc::IQueuedNotificationSink*>(&d);
    }
};

TEST_F(ActivationTest, KnownNickLocksTheNickAndAnEmptyCodeSendsNothing)
{
    auto dialog = open("Vega", "secret");
    EXPECT_FALSE(dialog->ui().m_eNick->isEnabled());
    EXPECT_EQ(QString("Vega"), dialog->ui().m_eNick->text());
    EXPECT_EQ(1024, dialog->getSinkCode());
    // The code field is still empty, so this click has to end in the box, before any request goes
    // out.
    dialog->ui().m_btnOk->click();
    ASSERT_EQ(1, boxes.count());
    EXPECT_EQ(QString("Please enter the activation code."), boxes.texts().front());
    EXPECT_TRUE(services.sent.empty());
    dialog->ui().m_eActivationCode->setText("A1B2");
    dialog->ui().m_btnOk->click();
    const std::vector<CSent> sent = services.of("activate");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ("Vega", sent[0].a);
    EXPECT_EQ("A1B2", sent[0].b);
    // The reply is recognised by this address; with any other requester the dialog would take its
    // own answer for a stranger's.
    EXPECT_EQ(sink(*dialog), sent[0].requester);
    // Off while the request waits.
    EXPECT_FALSE(dialog->ui().m_btnOk->isEnabled());
    EXPECT_FALSE(dialog->ui().m_btnResend->isEnabled());
}

TEST_F(ActivationTest, UnknownNickIsAskedForAndResendSendsTheStoredPassword)
{
    auto dialog = open("", "");
    EXPECT_TRUE(dialog->ui().m_eNick->isEnabled());
    EXPECT_EQ(
        QString("Please enter your player name and the activation code we sent to your e-mail address."),
        dialog->ui().m_stComment->text());
    // The nick is still empty: the resend is refused with a box, just as a missing code is on the
    // other button.
    dialog->ui().m_btnResend->click();
    EXPECT_EQ(1, boxes.count());
    EXPECT_TRUE(services.sent.empty());
    dialog->ui().m_eNick->setText("Orion");
    dialog->ui().m_btnResend->click();
    const std::vector<CSent> sent = services.of("resend");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ("Orion", sent[0].a);
    // The dialog has no field for the password here, so the resend carries the one given to
    // open(), which was empty.
    EXPECT_EQ("", sent[0].b);
    // A successful resend keeps the dialog open and frees the buttons.
    dialog->queueNotification(reply("ResendActivationCode", sink(*dialog)).get());
    // The last box is the one to read, as the refused first click already left one.
    EXPECT_EQ(QString("A new activation code was sent to your e-mail address."), boxes.texts().back());
    EXPECT_TRUE(dialog->ui().m_btnResend->isEnabled());
    // A resend activates nothing, so neither a login nor the login dialog may follow it.
    EXPECT_TRUE(services.of("login").empty());
    EXPECT_TRUE(services.of("loginDialog").empty());
}

TEST_F(ActivationTest, SuccessLogsInWithTheLoginsPasswordOrOpensTheLogin)
{
    // With a password at hand the dialog can log the player in itself; without one it can only
    // open the login.
    for (const char* password : {"secret", ""})
    {
        SCOPED_TRACE(password);
        // Both rounds share the recorder. Without clearing it, the second round would still find
        // the first one's login and fail.
        services.sent.clear();
        auto dialog = open("Vega", password);
        dialog->ui().m_eActivationCode->setText("A1B2");
        dialog->ui().m_btnOk->click();
        // Another dialog's reply changes nothing.
        dialog->queueNotification(reply("ActivateAccountByNick", nullptr).get());
        EXPECT_TRUE(services.of("login").empty());
        dialog->queueNotification(reply("ActivateAccountByNick", sink(*dialog)).get());
        EXPECT_EQ(QString("Your account is activated."), boxes.texts().back());
        EXPECT_EQ(QDialog::Accepted, dialog->result());
        if (*password)
        {
            const std::vector<CSent> logins = services.of("login");
            ASSERT_EQ(1u, logins.size());
            EXPECT_EQ("Vega", logins[0].a);
            EXPECT_EQ("secret", logins[0].b);
            EXPECT_EQ(95, logins[0].type);
        }
        else
        {
            EXPECT_TRUE(services.of("login").empty());
            EXPECT_EQ(1u, services.of("loginDialog").size());
        }
    }
}

TEST_F(ActivationTest, ScaledFromItsBaseSizeAndWidenedForTheLongTextLanguage)
{
    // At 96 logical dots per inch the factor is 1.5: 330 by 232 becomes 495 by 348, and the wide
    // form's 375 becomes 562.5, cut to 562 by int(). Reading the screen's own values keeps the
    // test valid at other densities.
    const double x = QGuiApplication::primaryScreen()->logicalDotsPerInchX() * 1.5 / 96.0;
    const double y = QGuiApplication::primaryScreen()->logicalDotsPerInchY() * 1.5 / 96.0;
    auto plain = open("Vega", "");
    EXPECT_EQ(QSize(int(330 * x), int(232 * y)), plain->size());
    // The width is chosen while a dialog is built, so the suffix must be set before the second
    // open().
    Poker::CLocalizedStringBundle::instance().setSuffix("ge");
    auto wide = open("Vega", "");
    EXPECT_EQ(QSize(int(375 * x), int(232 * y)), wide->size());
}

// ---- language panels

// On either back end (the parameter).
class LanguageTest : public LoginTest, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        // The base goes first: the host and the panel below are built on its services.
        LoginTest::SetUp();
        host = std::make_unique<kavtest::CHostWindow>(GetParam(), services.session(), services.pump());
        // The same back end number goes to the host and to the panel, so the two are of one kind.
        // The panel is created inside the callback, when the host asks for it.
        Poker::gui::IPokerPanel* panel = host->addPanel(
            [this]() -> Poker::gui::IPokerPanel*
            {
                ILanguageButtonPanel* created = ILanguageButtonPanel::create(GetParam(), services.session(),
                                                                             services.pump(), CStringUtf8());
                return created->asPanel();
            });
        // addPanel hands back the general panel type, so the language interface has to be
        // recovered by a cast. The pointer only observes; the fixture never deletes it.
        button = dynamic_cast<ILanguageButtonPanel*>(panel);
        ASSERT_NE(nullptr, button);
        // Quick's animators run only in a shown window.
        host->show();
    }
    void TearDown() override
    {
        // The host was built on the base's session and pump, so it has to go before the base tears
        // them down.
        host.reset();
        LoginTest::TearDown();
    }
    // Calls the click handler with the button as the sender, without a mouse event, then lets
    // posted events run so that the list's new state can be read.
    void press()
    {
        button->buttonClicked(button->languageButton());
        QApplication::processEvents();
    }
    // Null while no list is open, so tests check it before they use the boxes.
    ILanguageSelectionPanel* list() const
    {
        return dynamic_cast<ILanguageSelectionPanel*>(button->selectionPanel());
    }
    // The language code is the box's control tag, and English has the empty one. The list must be
    // open, as list() is dereferenced unchecked; a code without a box gives null.
    Poker::scl::ICheckBox* box(const char* code) const
    {
        for (const auto& b : list()->languageBoxes())
            if (WIN(b.get())->ctrlTag() == code)
                return b.get();
        return nullptr;
    }
    // A player's click on the language's box: toggled, then reported.
    void choose(const char* code)
    {
        Poker::scl::ICheckBox* b = box(code);
        ASSERT_NE(nullptr, b);
        // The negation follows a real click: choosing the current language unchecks its box, so
        // the panel gets a change to "off" and must still treat it as a choice.
        b->setCheckState(!b->checkState(), true);
    }
    // Until the list has gone (its closing is animated); false after three seconds.
    bool listGone()
    {
        // qWait runs the event loop, which the closing animation needs; a plain sleep would never
        // let the list go.
        for (int i = 0; i < 300 && button->selectionPanel() != nullptr; ++i)
            QTest::qWait(10);
        // A little more time for events posted by the closing, so that callers read the services
        // after they have run.
        QTest::qWait(20);
        return button->selectionPanel() == nullptr;
    }

    std::unique_ptr<kavtest::CHostWindow> host;
    ILanguageButtonPanel* button = nullptr;
};

TEST_P(LanguageTest, ListPathFollowsTheButtonsPath)
{
    std::unique_ptr<ILanguageButtonPanel> custom(
        ILanguageButtonPanel::create(0, services.session(), services.pump(), "/login/language_button_panel"));
    // The list's path is the button's with "button" replaced by "selection". The fixture's button
    // has an empty path, and its list's path stays empty too.
    EXPECT_EQ("/login/language_selection_panel", str(custom->selectionPanelPath()));
    EXPECT_EQ("", str(button->selectionPanelPath()));
    // Both factories know the back ends 0 and 1; any other number gives null, which a caller has
    // to check.
    EXPECT_EQ(nullptr, ILanguageButtonPanel::create(2, services.session(), services.pump(), CStringUtf8()));
    EXPECT_EQ(nullptr, ILanguageSelectionPanel::create(2, services.session(), services.pump(), nullptr, true,
                                                       CStringUtf8()));
}

TEST_P(LanguageTest, ButtonNamesTheLanguageAndASecondPressClosesTheList)
{
    EXPECT_EQ("English", str(WIN(button->languageButton())->text()));
    press();
    ASSERT_NE(nullptr, list());
    // The button stays checked for as long as its list is open, and unchecking it is part of the
    // closing.
    EXPECT_TRUE(button->languageButton()->isChecked());
    EXPECT_TRUE(box("")->checkState());
    EXPECT_FALSE(box("de")->checkState());
    press();
    EXPECT_TRUE(listGone());
    EXPECT_FALSE(button->languageButton()->isChecked());
    EXPECT_TRUE(services.of("language").empty());
}

// A player finds a language by its own name, whatever the session's language: the list's boxes
// read "English" and "Deutsch" in an English and in a German session.
TEST_P(LanguageTest, EachLanguageIsNamedInItsOwnLanguage)
{
    for (const char* session : {"", "de"})
    {
        SCOPED_TRACE(session);
        Poker::CLocalizedStringBundle::instance().setSuffix(session);
        press();
        ASSERT_NE(nullptr, list());
        for (const auto& [code, name] :
             {std::pair<const char*, const char*>{"", "English"}, {"de", "Deutsch"}})
        {
            Poker::scl::ICheckBox* b = box(code);
            ASSERT_NE(nullptr, b) << code;
            EXPECT_EQ(name, str(WIN(b)->text())) << code;
        }
        press();
        // The next round's press must find no list, or it would close the old one instead of
        // opening one in the new language.
        EXPECT_TRUE(listGone());
    }
    // The bundle is shared by the whole process, so the suffix goes back to English for the tests
    // that follow.
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

TEST_P(LanguageTest, ChoosingTheCurrentLanguageChangesNothing)
{
    press();
    choose("");
    EXPECT_TRUE(listGone());
    EXPECT_TRUE(services.of("language").empty());
}

TEST_P(LanguageTest, AnotherLanguageIsAppliedAndEnglishGoesToTheAccountAsEn)
{
    services.loggedIn = true;
    // The account starts on another language than the one chosen, so the choice is a change for it
    // as well as for the session.
    services.account.notificationLang = "en";
    press();
    choose("de");
    EXPECT_TRUE(listGone());
    ASSERT_EQ(1u, services.of("language").size());
    EXPECT_EQ("de", services.of("language")[0].a);
    ASSERT_EQ(1u, services.of("notifications").size());
    EXPECT_EQ("de", services.of("notifications")[0].a);
    // Brings the account to what the first choice asked for; otherwise the way back to English
    // would be no change for it.
    services.account.notificationLang = "de";
    press();
    choose("");
    EXPECT_TRUE(listGone());
    ASSERT_EQ(2u, services.of("language").size());
    EXPECT_EQ("", services.of("language")[1].a);
    ASSERT_EQ(2u, services.of("notifications").size());
    // English has two codes: the session takes the empty one and the account "en", so one choice
    // sends both spellings.
    EXPECT_EQ("en", services.of("notifications")[1].a);
}

TEST_P(LanguageTest, AResizeClosesTheListAndUnchecksTheButton)
{
    press();
    ASSERT_NE(nullptr, list());
    dynamic_cast<Poker::scl::IForm*>(button->asPanel())->formResized({200, 32}, {220, 32});
    // Checked without a wait or any event processing: a resize drops the open list at once instead
    // of sliding it out.
    EXPECT_EQ(nullptr, button->selectionPanel());
    EXPECT_FALSE(button->languageButton()->isChecked());
}

// The form resized while the list slides out on a choice: the choice still applies.
TEST_P(LanguageTest, AResizeWhileTheListClosesKeepsTheChoice)
{
    press();
    choose("de");
    // The case needs the choice made and the list still sliding. Were it already gone, the resize
    // would prove nothing.
    ASSERT_NE(nullptr, button->selectionPanel());
    EXPECT_TRUE(button->selectionPanel()->isClosing());
    dynamic_cast<Poker::scl::IForm*>(button->asPanel())->formResized({200, 32}, {220, 32});
    EXPECT_TRUE(listGone());
    ASSERT_EQ(1u, services.of("language").size());
    EXPECT_EQ("de", services.of("language")[0].a);
    EXPECT_FALSE(button->languageButton()->isChecked());
}

// Runs the language tests once for each back end and puts its name, rather than an index, into the
// test's name.
INSTANTIATE_TEST_SUITE_P(BackEnds, LanguageTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return std::string(info.param == 0 ? "Widgets" : "Quick"); });

// ---- the room's account pages

class AccountPagesTest : public LoginTest
{
};

TEST_F(AccountPagesTest, RegistrationCommands)
{
    struct Case
    {
        const char* command;
        Poker::forms::CLoginKinds kinds;
        const char* openLogin;
        const char* openPassword;
        const char* loginWith; // empty: no login
        const char* passwordWith;
    };
    // The login comes from the command if the room's kinds take it, otherwise from the one the
    // page was opened with, and a missing password falls back in the same way. So "phone=123" over
    // "Held" and "old" logs in as 123 with "old", while an e-mail address leaves "Held" in place.
    // In the last row nothing is usable and no login follows.
    const Case cases[] = {
        {"on-register?nick=N&login=L&password=p", {true, false, false}, "", "", "L", "p"},
        // An encoded "+" or "&" of the page's password is the password's own.
        {"on-register?login=L&password=a%2Bb%26c", {true, false, false}, "", "", "L", "a+b&c"},
        {"on-register?email=e%40x.org&password=p", {true, false, false}, "Held", "old", "Held", "p"},
        {"on-register?phone=123", {false, false, true}, "Held", "old", "123", "old"},
        {"on-register?phone=123", {false, false, true}, "", "", "123", ""},
        {"on-register?email=e%40x.org", {false, false, false}, "", "", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.command);
        services.sent.clear();
        // The kinds are set before the page is built, so it finds them whenever it reads them.
        services.kinds = c.kinds;
        Poker::forms::CNewAccountHTMLDialog page(services.session(), services.pump(), c.openLogin,
                                                 c.openPassword);
        EXPECT_TRUE(page.webViewCustomCommandIssued(nullptr, c.command));
        const std::vector<CSent> logins = services.of("login");
        if (*c.loginWith)
        {
            ASSERT_EQ(1u, logins.size());
            EXPECT_EQ(c.loginWith, logins[0].a);
            EXPECT_EQ(c.passwordWith, logins[0].b);
            ASSERT_EQ(1u, services.of("save").size());
            EXPECT_EQ(c.loginWith, services.of("save")[0].a);
        }
        else
        {
            EXPECT_TRUE(logins.empty());
        }
        // One box appears in each row, with a login or without. The count adds up over the rows,
        // so it is cleared for the next.
        EXPECT_EQ(1, boxes.count());
        boxes.clear();
    }
}

TEST_F(AccountPagesTest, ALoggedInPlayersNewAccountIsStoredButNotLoggedIn)
{
    services.loggedIn = true;
    services.kinds = {true, false, false};
    Poker::forms::CNewAccountHTMLDialog page(services.session(), services.pump(), "", "");
    EXPECT_TRUE(page.webViewCustomCommandIssued(nullptr, "on-register?login=L&password=p"));
    // The session in progress must not be replaced by the new account; saving the login is all
    // that remains of the command.
    EXPECT_TRUE(services.of("login").empty());
    ASSERT_EQ(1u, services.of("save").size());
    EXPECT_EQ("L", services.of("save")[0].a);
    EXPECT_EQ(1, boxes.count());
}

TEST_F(AccountPagesTest, BareRegisterClosesWithoutLoginAndLongerWordsAreOtherCommands)
{
    Poker::forms::CNewAccountHTMLDialog page(services.session(), services.pump(), "Held", "old");
    EXPECT_TRUE(page.webViewCustomCommandIssued(nullptr, "on-register"));
    // The page holds a usable login and password, yet without a query it neither logs in nor saves
    // them.
    EXPECT_TRUE(services.sent.empty());
    EXPECT_EQ(0, boxes.count());
    // The command's word is compared whole: "on-registered" begins with "on-register" but is
    // returned as not handled, and its query has no effect.
    EXPECT_FALSE(page.webViewCustomCommandIssued(nullptr, "on-registered?login=x&password=y"));
    EXPECT_TRUE(services.sent.empty());
}

TEST_F(AccountPagesTest, PhoneVerificationAndActivationCommands)
{
    Poker::forms::CChangePhoneNumberHTMLDialog phone(services.session(), services.pump());
    // The slash before the query belongs to an accepted form of the command, and "%2B" is decoded
    // to the leading "+".
    EXPECT_TRUE(phone.webViewCustomCommandIssued(nullptr, "on-phone-number-changed/?phoneNumber=%2B4930123"));
    EXPECT_EQ("+4930123", str(phone.phoneNumber()));
    Poker::forms::CChangePhoneNumberHTMLDialog noPhone(services.session(), services.pump());
    // The command counts as handled even without its parameter; the number then stays empty, which
    // a caller has to expect.
    EXPECT_TRUE(noPhone.webViewCustomCommandIssued(nullptr, "on-phone-number-changed/?other=1"));
    EXPECT_TRUE(noPhone.phoneNumber().empty());
    Poker::forms::CVerificationHTMLDialog verification(services.session(), services.pump());
    EXPECT_TRUE(verification.webViewCustomCommandIssued(nullptr, "on-user-verified/?x=1"));
    Poker::forms::CActivateAccountHTMLDialog activation(services.session(), services.pump());
    EXPECT_TRUE(activation.webViewCustomCommandIssued(nullptr, "on-user-activated"));
    EXPECT_TRUE(activation.activated());
}

TEST_F(AccountPagesTest, WebLoginTakesTheQueryAndPrefersTheToken)
{
    Poker::forms::CLoginHTMLDialog bare(services.session(), services.pump(), false);
    EXPECT_TRUE(bare.webViewCustomCommandIssued(nullptr, "on-login"));
    EXPECT_TRUE(bare.loginToUse().empty());
    Poker::forms::CLoginHTMLDialog login(services.session(), services.pump(), false);
    EXPECT_TRUE(login.webViewCustomCommandIssued(nullptr, "on-login?login=Vega&password=pw"));
    EXPECT_EQ("Vega", str(login.loginToUse()));
    EXPECT_EQ("pw", str(login.passwordToUse()));
    Poker::forms::CLoginHTMLDialog token(services.session(), services.pump(), false);
    // "local" is accepted like "on-login". With a token present the login stays empty and the
    // token takes the password's place, so "Vega" and "pw" are both ignored.
    EXPECT_TRUE(token.webViewCustomCommandIssued(nullptr, "local?login=Vega&password=pw&auth=T0K"));
    EXPECT_TRUE(token.loginToUse().empty());
    EXPECT_EQ("T0K", str(token.passwordToUse()));
}

} // namespace test_loginparts
