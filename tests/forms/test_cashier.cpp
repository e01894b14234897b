// The web cashier over a recording web view: the page it opens on, the page switches in a live
// page, the page's commands, logout, and the cashier's actions through a recording factory.
#include "cashierfixture.h"

#include "cdm/cnotification.h"
#include "forms/cashier/ccashierhtmldialog.h"
#include "scl/ui/iwindow.h"

#include <QAbstractButton>
#include <QTest>
#include <QWidget>

using namespace Poker;
using namespace Poker::forms;

namespace cashiertest
{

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
        CCashierHTMLDialog::closeCashier();
        EXPECT_EQ(CCashierHTMLDialog::instance(), nullptr);
        CashierTest::TearDown();
    }
    // The scripts the cashier's page was given.
    std::vector<QString> scripts() const
    {
        kavtest::CRecordingBannerView* view = views.last();
        return view ? view->scripts : std::vector<QString>();
    }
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
    EXPECT_EQ(url.rfind("https://127.0.0.1:8443/cashier/main/", 0), 0u) << url;
    EXPECT_NE(url.find("widget-cashier%5BdefaultPage%5D=deposit"), std::string::npos) << url;
    EXPECT_NE(url.find("widgetType=cashier"), std::string::npos) << url;
    EXPECT_EQ(url.find("transferNick"), std::string::npos) << url;
    EXPECT_EQ(str(cashier->dialogWindow()->text()), "Cashier");
}

TEST_P(WebCashierTest, TransferPageCarriesTheNickPercentEncoded)
{
    const struct
    {
        const char* nick;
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
        CCashierHTMLDialog::closeCashier();
    }
}

TEST_P(WebCashierTest, PageZeroKeepsTheAddressAsBuilt)
{
    CCashierHTMLDialog::openCashier(0, "nick42");
    ASSERT_FALSE(services.loaded.empty());
    EXPECT_EQ(services.loaded.back().find("widget-cashier"), std::string::npos) << services.loaded.back();
}

TEST_P(WebCashierTest, OpenCashierSwitchesItsLivePage)
{
    CCashierHTMLDialog* cashier = CCashierHTMLDialog::openCashier(0, "");
    const size_t loads = services.loaded.size();
    EXPECT_EQ(CCashierHTMLDialog::openCashier(2, ""), cashier);
    ASSERT_EQ(scripts().size(), 1u);
    EXPECT_EQ(scripts().back(),
              "pokerWidgets.send( 'change-page', {widgetType: 'cashier', data: {page: 'deposit'}} );");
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
    CCashierHTMLDialog cashier(&session, &pump, 0, "");
    cashier.m_deleteOnClose = false;
    cashier.switchPage(6, "nick");
    EXPECT_EQ(cashier.page(), 6);
    EXPECT_EQ(str(cashier.nick()), "nick");
    cashier.createTopLevelForm(nullptr);
    EXPECT_NE(services.loaded.back().find("widget-cashier%5BdefaultPage%5D=history"), std::string::npos);
}

TEST_P(WebCashierTest, ConfirmAsksThePageQuestionAndAnswersIt)
{
    const struct
    {
        bool accept;
        const char* answer;
    } cases[] = {{true, "'1'"}, {false, "'2'"}};
    CCashierHTMLDialog* cashier = CCashierHTMLDialog::openCashier(0, "");
    for (const auto& c : cases)
    {
        testsupport::CMessageBoxResponder responder(c.accept);
        EXPECT_TRUE(cashier->webViewCustomCommandIssued(cashier->banner(),
                                                        "show-confirm?id=42&title=Sure&content=Pay%20now"));
        EXPECT_EQ(responder.count(), 0); // asked after the command has returned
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
    cashier->webViewCustomCommandIssued(cashier->banner(), "opendepositwindow/");
    cashier->webViewCustomCommandIssued(cashier->banner(), "opencashoutwindow");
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
    const size_t viewLoads = views.last()->loads.size();
    cdm::CNotification ready(cdm::CNotification::ntReady);
    dialog->queueNotification(&ready);
    cdm::CNotification authorization(cdm::CNotification::ntAuthorizationStateUpdated);
    dialog->queueNotification(&authorization); // still logged in
    webtest::settle(6);
    EXPECT_EQ(services.loaded.size(), loads);
    EXPECT_EQ(views.last()->loads.size(), viewLoads);
    ASSERT_EQ(CCashierHTMLDialog::instance(), dialog);
    services.authorized = false;
    dialog->queueNotification(&authorization);
    webtest::settle(6);
    EXPECT_EQ(CCashierHTMLDialog::instance(), nullptr);
}

TEST_P(WebCashierTest, ButtonsLeaveRefreshAndOpenActions)
{
    CCashierHTMLDialog* dialog = CCashierHTMLDialog::openCashier(0, "");
    dialog->showWindow(true);
    ASSERT_NE(widgetOf(dialog->refreshButton()), nullptr);
    EXPECT_EQ(widgetOf(dialog->refreshButton())->text(), "Refresh");
    widgetOf(dialog->refreshButton())->click();
    ASSERT_FALSE(scripts().empty());
    EXPECT_EQ(scripts().back(), "location.reload()");
    ASSERT_EQ(dialog->actionButtons().size(), 4u);
    for (const auto& button : dialog->actionButtons())
        widgetOf(button.get())->click();
    EXPECT_EQ(dialogs.events,
              (std::vector<std::string>{"transfer", "vip-status", "financial-history", "tickets"}));
    ASSERT_NE(widgetOf(dialog->leaveButton()), nullptr);
    EXPECT_EQ(widgetOf(dialog->leaveButton())->text(), "Leave cashier");
    widgetOf(dialog->leaveButton())->click();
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
        dialogs.events.clear();
        EXPECT_TRUE(dialog->runAction(c.id)) << c.id;
        EXPECT_EQ(dialogs.events, std::vector<std::string>{c.event}) << c.id;
    }
    dialogs.events.clear();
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
        EXPECT_EQ(responder.count(), c.opens ? 0 : 1);
    }
}

TEST_P(WebCashierTest, ClosedCashierIsBuiltAnewWithTheNewPage)
{
    CCashierHTMLDialog* first = CCashierHTMLDialog::openCashier(4, "nick42");
    first->closeDialog(0);
    webtest::settle(6);
    EXPECT_EQ(CCashierHTMLDialog::instance(), nullptr);
    CCashierHTMLDialog* second = CCashierHTMLDialog::openCashier(3, "");
    EXPECT_EQ(second->page(), 3);
    EXPECT_TRUE(second->nick().empty());
    EXPECT_EQ(services.loaded.back().find("transferNick"), std::string::npos);
}

TEST_P(WebCashierTest, TicketsGoThroughTheirSlot)
{
    setCashierDialogs(nullptr);
    int runs = 0;
    cashierTicketsSlot() = [&runs](gui::IPokerDialog&) { ++runs; };
    CCashierHTMLDialog* dialog = CCashierHTMLDialog::openCashier(0, "");
    dialog->openTournamentTickets();
    cashierTicketsSlot() = nullptr;
    dialog->openTournamentTickets(); // logged only
    EXPECT_EQ(runs, 1);
}

INSTANTIATE_TEST_SUITE_P(Widgets, WebCashierTest, ::testing::Values(0), formstest::backEndName);

} // namespace cashiertest
