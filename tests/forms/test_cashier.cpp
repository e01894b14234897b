// The web cashier over a recording web view: the page it opens on, the page switches in a live
// page, the page's commands, logout, and the cashier's actions through a recording factory.
#include "cashierfixture.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "forms/cashier/ccashierhtmldialog.h"
#include "scl/ui/iwindow.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <QAbstractButton>
#include <QTest>
#include <QWidget>

using namespace Poker;
using namespace Poker::forms;

namespace cashiertest
{

namespace
{

// The room's answer to a transfer the requester asked for.
std::unique_ptr<cdm::CNotification> transferAnswer(const void* requester, int code, const char* text)
{
    // The protocol is one shared instance, so the catalogue is registered just once; finding
    // message type 7 counts as proof that an earlier test has done it.
    CProtocol& protocol = CProtocol::instance();
    if (protocol.messageType(7) == nullptr)
        Poker::catalogue::registerCatalogue(protocol);
    // The answer is a response with two messages: first the result with its code and text, then
    // the request it belongs to. The requester is a bare address, by which a form recognises its
    // own answer.
    auto n = std::make_unique<cdm::CNotification>(cdm::CNotification::ntResponse);
    auto result = protocol.createMessage(nullptr, protocol.messageType("Result")->id());
    result->set<int>("resultCode", code);
    result->set("text", CStringUtf8(text));
    n->setMessage(std::move(result));
    n->setSecondMessage(
        protocol.createMessage(nullptr, protocol.messageType("RequestMoneyTransferToPlayer")->id()));
    n->setRequester(requester);
    return n;
}

} // namespace

// Runs the cashier against local endpoints and a web view that records the scripts it is given.
// The cashier is a single shared instance, so each test has to leave none behind.
class WebCashierTest : public CashierTest
{
protected:
    void SetUp() override
    {
        CashierTest::SetUp();
        services.endpoints["CashierURL"] = "https://127.0.0.1:8443/cashier/main/";
        services.endpoints["DepositURL"] = "https://127.0.0.1:8443/cashier/deposit/";
        services.endpoints["WithdrawalURL"] = "https://127.0.0.1:8443/cashier/withdrawal/";
        services.endpoints["CashierOptionalURL_2"] = "https://127.0.0.1:8443/cashier/optional/";
        services.endpoints["BonusesInfoURL"] = "https://127.0.0.1:8443/site/bonuses.html";
        services.endpoints["CancelTransactionURL"] = "https://127.0.0.1:8443/cashier/cancel/";
    }
    void TearDown() override
    {
        // Closes a cashier the test left open while the base fixture is still set up. One that
        // survived would make the next test's openCashier switch a live page instead of loading a
        // new one.
        CCashierHTMLDialog::closeCashier();
        EXPECT_EQ(CCashierHTMLDialog::instance(), nullptr);
        CashierTest::TearDown();
    }
    // The scripts the cashier's page was given.
    std::vector<QString> scripts() const
    {
        // Looks at the newest view and returns a copy of its scripts, or an empty list when there
        // is no view. Sizes taken from it are snapshots, so tests call it again after each step.
        kavtest::CRecordingBannerView* view = views.last();
        return view ? view->scripts : std::vector<QString>();
    }
    // Gives the Qt button behind the toolkit's interface, so that a test can read its text and
    // click it. A null button gives null back.
    static QAbstractButton* widgetOf(scl::IButton* button)
    {
        return button ? qobject_cast<QAbstractButton*>(scl::WIN(button)->qObject()) : nullptr;
    }
};

TEST_P(WebCashierTest, ClosedCashierOpensOnThePageOfTheAddress)
{
    CCashierHTMLDialog* cashier = CCashierHTMLDialog::openCashier(2, "");
    ASSERT_NE(cashier, nullptr);
    EXPECT_TRUE(cashier->isWindow());
    ASSERT_FALSE(services.loaded.empty());
    const std::string& url = services.loaded.back();
    // rfind with position 0 matches at the very start, so this is a "starts with" check: the
    // endpoint must come first and the parameters after it.
    EXPECT_EQ(url.rfind("https://127.0.0.1:8443/cashier/main/", 0), 0u) << url;
    // %5B and %5D are the encoded square brackets, so the parameter reads
    // widget-cashier[defaultPage]=deposit. Page 2 is the deposit page.
    EXPECT_NE(url.find("widget-cashier%5BdefaultPage%5D=deposit"), std::string::npos) << url;
    EXPECT_NE(url.find("widgetType=cashier"), std::string::npos) << url;
    // An empty nick leaves the parameter out altogether rather than sending it without a value.
    EXPECT_EQ(url.find("transferNick"), std::string::npos) << url;
    EXPECT_EQ(str(cashier->dialogWindow()->text()), "Cashier");
}

TEST_P(WebCashierTest, TransferPageCarriesTheNickPercentEncoded)
{
    const struct
    {
        const char* nick;
        // The value expected in the address. In "a b&c=d" the space becomes %20, & becomes %26 and
        // = becomes %3D; left raw, the & would end the parameter and the nick would arrive as "a
        // b".
        const char* value;
    } cases[] = {{"nick42", "nick42"}, {"a b&c=d", "a%20b%26c%3Dd"}, {"x#y?z", "x%23y%3Fz"}};
    for (const auto& c : cases)
    {
        CCashierHTMLDialog::openCashier(4, c.nick);
        ASSERT_FALSE(services.loaded.empty());
        const std::string& url = services.loaded.back();
        EXPECT_NE(url.find("widget-cashier%5BdefaultPage%5D=transfer"), std::string::npos) << url;
        EXPECT_NE(url.find(std::string("widget-cashier%5BtransferNick%5D=") + c.value), std::string::npos)
            << url;
        // Needed between the cases: with a cashier still open, the next openCashier would run a
        // script in the live page and load no new address to look at.
        CCashierHTMLDialog::closeCashier();
    }
}

TEST_P(WebCashierTest, PageZeroKeepsTheAddressAsBuilt)
{
    // The nick is passed on purpose: without a page to go to, it must not reach the address
    // either.
    CCashierHTMLDialog::openCashier(0, "nick42");
    ASSERT_FALSE(services.loaded.empty());
    EXPECT_EQ(services.loaded.back().find("widget-cashier"), std::string::npos) << services.loaded.back();
}

TEST_P(WebCashierTest, OpenCashierSwitchesItsLivePage)
{
    CCashierHTMLDialog* cashier = CCashierHTMLDialog::openCashier(0, "");
    // Remembered to show at the end that none of the switches loaded an address; they all go
    // through scripts, which keeps the page alive.
    const size_t loads = services.loaded.size();
    EXPECT_EQ(CCashierHTMLDialog::openCashier(2, ""), cashier);
    ASSERT_EQ(scripts().size(), 1u);
    EXPECT_EQ(scripts().back(),
              "pokerWidgets.send( 'change-page', {widgetType: 'cashier', data: {page: 'deposit'}} );");
    // Page 4 with a nick sends two commands joined in one script, so the count grows from 1 to 2
    // here, and page 0 below has to leave it at 2.
    EXPECT_EQ(CCashierHTMLDialog::openCashier(4, "nick42"), cashier);
    EXPECT_EQ(
        scripts().back(),
        "pokerWidgets.send( 'change-page', {widgetType: 'cashier', data: {page: 'transfer'}} );"
        "pokerWidgets.send( 'change-transfer-nick', {widgetType: 'cashier', data: {nick: 'nick42'}} );");
    // Page 0 leaves the live page alone; an unknown page sends an empty name.
    EXPECT_EQ(CCashierHTMLDialog::openCashier(0, "other"), cashier);
    EXPECT_EQ(scripts().size(), 2u);
    CCashierHTMLDialog::openCashier(8, "");
    EXPECT_EQ(scripts().back(),
              "pokerWidgets.send( 'change-page', {widgetType: 'cashier', data: {page: ''}} );");
    EXPECT_EQ(services.loaded.size(), loads);
}

TEST_P(WebCashierTest, NickFromAnotherPlayerIsAnEscapedString)
{
    CCashierHTMLDialog::openCashier(1, "");
    CCashierHTMLDialog::openCashier(4, "a'b</script>\\");
    const QString script = scripts().back();
    EXPECT_TRUE(script.endsWith("data: {nick: 'a\\x27b\\x3C/script>\\\\'}} );")) << script.toStdString();
    EXPECT_FALSE(script.contains("a'b")) << script.toStdString();
}

TEST_P(WebCashierTest, SwitchBeforeTheWindowOnlyKeepsThePage)
{
    // Built directly and not through openCashier, because openCashier would create the window at
    // once, and this test needs the time before there is one.
    CCashierHTMLDialog cashier(&session, &pump, 0, "");
    // The cashier is a local variable here, so closing it must not delete it.
    cashier.m_deleteOnClose = false;
    cashier.switchPage(6, "nick");
    EXPECT_EQ(cashier.page(), 6);
    EXPECT_EQ(str(cashier.nick()), "nick");
    // The window is created after the switch, so its first address must carry page 6, history, and
    // not the page 0 given to the constructor.
    cashier.createTopLevelForm(nullptr);
    EXPECT_NE(services.loaded.back().find("widget-cashier%5BdefaultPage%5D=history"), std::string::npos);
}

TEST_P(WebCashierTest, ConfirmAsksThePageQuestionAndAnswersIt)
{
    const struct
    {
        bool accept;
        // The page gets the answer as a quoted string: '1' when the player accepts, '2' when he
        // refuses.
        const char* answer;
    } cases[] = {{true, "'1'"}, {false, "'2'"}};
    CCashierHTMLDialog* cashier = CCashierHTMLDialog::openCashier(0, "");
    for (const auto& c : cases)
    {
        // A new responder for each case, so that its count starts from 0 and shows the question of
        // this pass alone.
        testsupport::CMessageBoxResponder responder(c.accept);
        EXPECT_TRUE(cashier->webViewCustomCommandIssued(cashier->banner(),
                                                        "show-confirm?id=42&title=Sure&content=Pay%20now"));
        EXPECT_EQ(responder.count(), 0); // asked after the command has returned
        // Runs the queued work. The question is put and answered in here, and the script with the
        // answer is sent to the page.
        webtest::settle(6);
        ASSERT_EQ(responder.count(), 1);
        EXPECT_EQ(responder.texts().front(), "Pay now");
        ASSERT_FALSE(scripts().empty());
        EXPECT_EQ(scripts().back(), QString("confirmationDone( '42', %1 )").arg(c.answer));
    }
}

TEST_P(WebCashierTest, ConfirmWithoutIdAsksNothing)
{
    CCashierHTMLDialog* cashier = CCashierHTMLDialog::openCashier(0, "");
    testsupport::CMessageBoxResponder responder(true);
    // An id that is absent, a command without parameters and an empty id are treated alike. The
    // command still returns true, meaning it was handled, but without an id there is no question
    // the page could match an answer to.
    for (const char* command : {"show-confirm?title=Sure&content=x", "show-confirm", "show-confirm?id="})
        EXPECT_TRUE(cashier->webViewCustomCommandIssued(cashier->banner(), command)) << command;
    webtest::settle(6);
    EXPECT_EQ(responder.count(), 0);
    EXPECT_TRUE(scripts().empty());
}

TEST_P(WebCashierTest, PageCommandsRunTheirActionsLater)
{
    CCashierHTMLDialog* cashier = CCashierHTMLDialog::openCashier(0, "");
    cashier->webViewCustomCommandIssued(cashier->banner(), "show-verification-now");
    // The trailing slash belongs to the test: the command is recognised with it as well as without
    // it, as the next one shows.
    cashier->webViewCustomCommandIssued(cashier->banner(), "opendepositwindow/");
    cashier->webViewCustomCommandIssued(cashier->banner(), "opencashoutwindow");
    // Nothing may open while the page's command is still being handled. The actions run once
    // events are processed, in the order in which the commands came.
    EXPECT_TRUE(dialogs.events.empty());
    webtest::settle(6);
    EXPECT_EQ(dialogs.events, (std::vector<std::string>{
                                  "verification", "deposit https://127.0.0.1:8443/cashier/deposit/?std=1",
                                  "cashout https://127.0.0.1:8443/cashier/withdrawal/?std=1"}));
    for (gui::IPokerDialog* owner : dialogs.owners)
        EXPECT_EQ(owner, cashier);
    // Other commands go to the web-view base.
    EXPECT_FALSE(cashier->webViewCustomCommandIssued(cashier->banner(), "open-something"));
}

TEST_P(WebCashierTest, UnverifiedCashOutOpensTheVerification)
{
    // With an unverified player the cash-out command opens the verification instead of the
    // withdrawal page, so the event list holds that one entry.
    cashier.verified = false;
    CCashierHTMLDialog* dialog = CCashierHTMLDialog::openCashier(0, "");
    dialog->webViewCustomCommandIssued(dialog->banner(), "opencashoutwindow");
    webtest::settle(6);
    EXPECT_EQ(dialogs.events, std::vector<std::string>{"verification"});
}

TEST_P(WebCashierTest, LogoutClosesAndReadyReloadsNothing)
{
    CCashierHTMLDialog* dialog = CCashierHTMLDialog::openCashier(0, "");
    const size_t loads = services.loaded.size();
    // Loads are counted twice, at the service and at the view itself, so a reload that went past
    // one of the two would still be seen.
    const size_t viewLoads = views.last()->loads.size();
    cdm::CNotification ready(cdm::CNotification::ntReady);
    dialog->queueNotification(&ready);
    cdm::CNotification authorization(cdm::CNotification::ntAuthorizationStateUpdated);
    dialog->queueNotification(&authorization); // still logged in
    webtest::settle(6);
    EXPECT_EQ(services.loaded.size(), loads);
    EXPECT_EQ(views.last()->loads.size(), viewLoads);
    ASSERT_EQ(CCashierHTMLDialog::instance(), dialog);
    // The same notification object is sent again with just the login state changed. It carries no
    // state of its own here; the cashier has to ask the session when the news arrives, and closes
    // if nobody is logged in.
    services.authorized = false;
    dialog->queueNotification(&authorization);
    // The instance is looked at after pending events have run, so the cashier is free to finish
    // closing after the notification has returned.
    webtest::settle(6);
    EXPECT_EQ(CCashierHTMLDialog::instance(), nullptr);
}

// The room tells the balance after a buy-in, a cash-out or a transfer: the open page is asked to
// show it again (not reloaded, so what the player typed stays); other news asks nothing of it.
TEST_P(WebCashierTest, AnAccountUpdateAsksThePageForTheBalanceAgain)
{
    CCashierHTMLDialog* dialog = CCashierHTMLDialog::openCashier(0, "");
    dialog->showWindow(true);
    // Counted from here, so that scripts caused by showing the window do not disturb the
    // comparison.
    const size_t before = scripts().size();
    Poker::cdm::CNotification tables(Poker::cdm::CNotification::ntTablesListUpdated);
    dialog->queueNotification(&tables);
    EXPECT_EQ(scripts().size(), before);
    Poker::cdm::CNotification account(Poker::cdm::CNotification::ntAccountUpdated);
    dialog->queueNotification(&account);
    // Exactly one script is added, and it holds both balance calls, so the cashier's own balance
    // and the one on the transfer page are refreshed together.
    ASSERT_EQ(scripts().size(), before + 1);
    EXPECT_TRUE(scripts().back().contains("showBalance()")) << scripts().back().toStdString();
    EXPECT_TRUE(scripts().back().contains("showTransferBalance()")) << scripts().back().toStdString();
    EXPECT_FALSE(scripts().back().contains("reload")) << scripts().back().toStdString();
}

TEST_P(WebCashierTest, ButtonsLeaveRefreshAndOpenActions)
{
    CCashierHTMLDialog* dialog = CCashierHTMLDialog::openCashier(0, "");
    dialog->showWindow(true);
    ASSERT_NE(widgetOf(dialog->refreshButton()), nullptr);
    EXPECT_EQ(widgetOf(dialog->refreshButton())->text(), "Refresh");
    widgetOf(dialog->refreshButton())->click();
    ASSERT_FALSE(scripts().empty());
    // Refresh works through a script in the page, in contrast to an account update, which must not
    // reload anything.
    EXPECT_EQ(scripts().back(), "location.reload()");
    ASSERT_EQ(dialog->actionButtons().size(), 4u);
    // Clicking the buttons in their stored order makes the event list check that order too, not
    // just that each button has an action.
    for (const auto& button : dialog->actionButtons())
        widgetOf(button.get())->click();
    EXPECT_EQ(dialogs.events,
              (std::vector<std::string>{"transfer", "vip-status", "financial-history", "tickets"}));
    ASSERT_NE(widgetOf(dialog->leaveButton()), nullptr);
    EXPECT_EQ(widgetOf(dialog->leaveButton())->text(), "Leave cashier");
    widgetOf(dialog->leaveButton())->click();
    // The cashier is looked for after events have run, because leaving it may finish after the
    // click handler has returned.
    webtest::settle(6);
    EXPECT_EQ(CCashierHTMLDialog::instance(), nullptr);
}

TEST_P(WebCashierTest, EveryCashierIdOpensItsDialog)
{
    const struct
    {
        int id;
        const char* event;
    } cases[] = {
        {10420, "deposit https://127.0.0.1:8443/cashier/deposit/?std=1"},
        {10427, "financial-history"},
        {10428, "cashout https://127.0.0.1:8443/cashier/withdrawal/?std=1"},
        {10432, "transfer"},
        {10433, "store https://127.0.0.1:8443/cashier/optional/?std=1"},
        {10434, "bonuses https://127.0.0.1:8443/site/bonuses.html?std=1"},
        {10437, "withdrawal-requests https://127.0.0.1:8443/cashier/cancel/?std=1"},
        {10439, "vip-status"},
        {10448, "tickets"},
    };
    CCashierHTMLDialog* dialog = CCashierHTMLDialog::openCashier(0, "");
    for (const auto& c : cases)
    {
        // Emptied before each id so that the comparison is exact: an id that opened a second
        // dialog as well would fail.
        dialogs.events.clear();
        EXPECT_TRUE(dialog->runAction(c.id)) << c.id;
        EXPECT_EQ(dialogs.events, std::vector<std::string>{c.event}) << c.id;
    }
    dialogs.events.clear();
    // Ids without an action return false and open nothing. 10421 lies between two known ids, so
    // matching by range instead of by exact id would be caught here.
    for (int id : {10421, 10444, 0, 7})
        EXPECT_FALSE(dialog->runAction(id)) << id;
    EXPECT_TRUE(dialogs.events.empty());
}

TEST_P(WebCashierTest, UnverifiedTransferIsRefusedWhenTheRoomAsksForIt)
{
    const struct
    {
        bool verified;
        bool onlyVerified;
        // A transfer is refused only when the player is unverified and the room insists on
        // verification; either condition alone lets it open.
        bool opens;
    } cases[] = {{false, true, false}, {false, false, true}, {true, true, true}};
    CCashierHTMLDialog* dialog = CCashierHTMLDialog::openCashier(0, "");
    for (const auto& c : cases)
    {
        cashier.verified = c.verified;
        cashier.onlyVerified = c.onlyVerified;
        dialogs.events.clear();
        testsupport::CMessageBoxResponder responder(true);
        dialog->openTransfer();
        webtest::settle();
        EXPECT_EQ(dialogs.events.size(), c.opens ? 1u : 0u);
        // A refusal shows the player exactly one message box, while a transfer that opens shows
        // none. The two outcomes must not mix.
        EXPECT_EQ(responder.count(), c.opens ? 0 : 1);
    }
}

TEST_P(WebCashierTest, ClosedCashierIsBuiltAnewWithTheNewPage)
{
    CCashierHTMLDialog* first = CCashierHTMLDialog::openCashier(4, "nick42");
    first->closeDialog(0);
    // The closed cashier has to be gone before the next openCashier, otherwise the call would hand
    // back the old one and merely switch its page.
    webtest::settle(6);
    EXPECT_EQ(CCashierHTMLDialog::instance(), nullptr);
    CCashierHTMLDialog* second = CCashierHTMLDialog::openCashier(3, "");
    EXPECT_EQ(second->page(), 3);
    // The new cashier starts from its own arguments: neither page 4 nor the nick of the first one
    // may survive.
    EXPECT_TRUE(second->nick().empty());
    EXPECT_EQ(services.loaded.back().find("transferNick"), std::string::npos);
}

TEST_P(WebCashierTest, TicketsGoThroughTheirSlot)
{
    // Takes the recording dialogs away, so that the tickets action has to go through its slot.
    setCashierDialogs(nullptr);
    int runs = 0;
    // The slot outlives this test and the lambda refers to the local counter, so it has to be
    // cleared before the test returns.
    cashierTicketsSlot() = [&runs](gui::IPokerDialog&) { ++runs; };
    CCashierHTMLDialog* dialog = CCashierHTMLDialog::openCashier(0, "");
    dialog->openTournamentTickets();
    cashierTicketsSlot() = nullptr;
    // With neither dialogs nor slot the call must do no harm, and the counter stays at 1.
    dialog->openTournamentTickets(); // logged only
    EXPECT_EQ(runs, 1);
}

// The page's transfer: checked before the player is asked, confirmed, sent to the room as real
// money, and the room's answer told to the page in the skin's words; one transfer at a time.
TEST_P(WebCashierTest, ThePagesTransferIsCheckedConfirmedSentAndAnswered)
{
    // Amounts are in cents: 5000 is the $50 named in the refusal text. The fee is 2.5 percent, so
    // sending 1000 costs 25 more.
    cashier.realBalance = 5000;
    cashier.fee = {true, 0.025, 0};
    CCashierHTMLDialog* dialog = CCashierHTMLDialog::openCashier(4, "");
    // The room's answer is matched by address. Once turned into void* the type is lost, so the
    // pointer is first converted to the sink base; with several bases its address can differ from
    // that of the dialog.
    const void* sink = static_cast<const cc::IQueuedNotificationSink*>(dialog);
    const char* const noAmount = "transferDone( 'refused', 'Please enter an amount above zero.' )";
    const struct
    {
        // The rows cover what is stopped before the room hears of it. A fraction, a negative and a
        // missing amount get the same words as zero; 5001 is one cent above the balance; a nick
        // made of a single space counts as empty. The last row passes the checks and is cancelled
        // by the player.
        const char* command;
        // What the confirmation would return: 1 sends, 2 cancels. The bad rows have 1, so that a
        // request slipping past its check would really be sent and show up in cashier.transfers.
        int confirmation;
        const char* told;
        bool asked;
    } checks[] = {
        {"transfer-money?nick=Bob&amount=0", 1, noAmount, false},
        {"transfer-money?nick=Bob&amount=10.5", 1, noAmount, false},
        {"transfer-money?nick=Bob&amount=-5", 1, noAmount, false},
        {"transfer-money?nick=Bob", 1, noAmount, false},
        {"transfer-money?nick=Bob&amount=5001", 1,
         "transferDone( 'refused', 'The amount is more than your balance of $50.' )", false},
        {"transfer-money?nick=%20&amount=1000", 1,
         "transferDone( 'refused', 'Please enter the player\\x27s nick.' )", false},
        {"transfer-money?nick=vEGA&amount=1000", 1,
         "transferDone( 'refused', 'You cannot send money to yourself.' )", false},
        {"transfer-money?nick=Bob&amount=1000", 2, "transferDone( 'cancelled', '' )", true},
    };
    for (const auto& c : checks)
    {
        dialogs.events.clear();
        dialogs.confirmation = c.confirmation;
        EXPECT_TRUE(dialog->webViewCustomCommandIssued(dialog->banner(), c.command)) << c.command;
        webtest::settle(6);
        ASSERT_FALSE(scripts().empty()) << c.command;
        EXPECT_EQ(scripts().back().toStdString(), c.told) << c.command;
        EXPECT_EQ(dialogs.events.size(), c.asked ? 1u : 0u) << c.command;
        EXPECT_TRUE(cashier.transfers.empty()) << c.command;
    }

    dialogs.events.clear();
    dialogs.confirmation = 1;
    // Stays valid until the room answers: neither sending the request nor the ignored second one
    // may tell the page anything.
    const size_t told = scripts().size();
    dialog->webViewCustomCommandIssued(dialog->banner(), "transfer-money?nick=Bob%20Two&amount=1000");
    webtest::settle(6);
    EXPECT_EQ(dialogs.events, std::vector<std::string>{"confirm 0 0 Bob Two 1000 "});
    EXPECT_EQ(dialogs.owners.back(), dialog);
    EXPECT_EQ(cashier.transfers, std::vector<std::string>{"1000 Bob Two 82 "});
    // The request goes out under the sink's address, the same one the answers below carry back.
    EXPECT_EQ(cashier.lastRequester, sink);
    EXPECT_TRUE(dialog->transferPending());
    // A second Send before the answer asks nothing.
    dialog->webViewCustomCommandIssued(dialog->banner(), "transfer-money?nick=Bob&amount=100");
    webtest::settle(6);
    EXPECT_EQ(dialogs.events.size(), 1u);
    EXPECT_EQ(scripts().size(), told);
    // Another form's answer is not the page's.
    dialog->queueNotification(transferAnswer(&dialogs, 0, "OK").get());
    EXPECT_TRUE(dialog->transferPending());
    // The room's news of the new balance comes before its answer.
    cashier.realBalance = 5000 - 1025;
    cashier.balanceRequests = 0;
    dialog->queueNotification(transferAnswer(sink, 0, "OK").get());
    EXPECT_FALSE(dialog->transferPending());
    // A successful transfer also asks the room for the balance, once. The counter was reset just
    // before, so earlier requests do not count.
    EXPECT_EQ(cashier.balanceRequests, 1);
    EXPECT_EQ(scripts().back().toStdString(),
              "transferDone( 'done', 'You sent $10 to Bob Two. Your new balance is $39.75. A fee of $0.25 "
              "was charged on top.' )");

    const struct
    {
        // Code 104 has words of its own that name the nick. Code 1 falls back to a general
        // sentence followed by the room's text, with the two line breaks escaped as \x0A so that
        // they cannot split the script string.
        int code;
        const char* reason;
        const char* told;
    } refusals[] = {
        {104, "no player with the nick Bob Two",
         "transferDone( 'refused', 'No player is called Bob Two. Check the nick and send again.' )"},
        {1, "the room is busy",
         "transferDone( 'refused', 'The room refused the transfer.\\x0A\\x0Athe room is busy' )"},
    };
    for (const auto& r : refusals)
    {
        dialog->webViewCustomCommandIssued(dialog->banner(), "transfer-money?nick=Bob%20Two&amount=1000");
        webtest::settle(6);
        // A new transfer can start here only because the previous answer, success or refusal,
        // cleared the pending state.
        ASSERT_TRUE(dialog->transferPending()) << r.code;
        dialog->queueNotification(transferAnswer(sink, r.code, r.reason).get());
        EXPECT_FALSE(dialog->transferPending()) << r.code;
        EXPECT_EQ(scripts().back().toStdString(), r.told) << r.code;
    }
}

// Without this line the TEST_P cases above would not run at all. The single parameter 0 runs each
// of them once, and backEndName supplies the readable suffix.
INSTANTIATE_TEST_SUITE_P(Widgets, WebCashierTest, ::testing::Values(0), formstest::backEndName);

} // namespace cashiertest
