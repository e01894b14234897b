// The web-view forms over recording web views: the money windows, the lucky spin and special
// offers dialogs, the casino list, game and mini-games windows, and the treasure chest corner.
#include "webformsfixture.h"

#include "cdm/cnotification.h"
#include "forms/web/cashierwebdialogs.h"
#include "forms/web/casinoforms.h"
#include "forms/web/chestforms.h"
#include "forms/web/singlewebdialogs.h"
#include "gui/cpokerdialogsholder.h"
#include "scl/ui/ihyperlink.h"
#include "timerdriver.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

using namespace Poker;
using namespace Poker::forms;

namespace webtest
{

using WebFormsWindowsTest = WebFormsTest;

// --- money windows ----------------------------------------------------------------------------

TEST_P(WebFormsWindowsTest, ClientSupportClosesDepositAndCashierThenOpensSupport)
{
    // A lucky spin page plays the cashier here. What matters is that it is a bannered dialog which
    // owns the deposit window. Both are made with new and delete themselves on closing.
    auto* cashier = new CWidgetBanneredDialog(&session, &pump, "/lucky-spin", "", nullptr, "", nullptr);
    cashier->createTopLevelForm(nullptr);
    cashier->showWindow(true);
    auto* deposit = new CBuyRealMoneyWebDialog(&session, &pump, "https://127.0.0.1:8443/cashier/deposit/");
    deposit->createTopLevelForm(cashier);
    deposit->showWindow(true);
    // Both windows are expected to die during settle(), so guarded pointers are taken while they
    // still exist. The raw pointers must not be used after that.
    QPointer<QObject> cashierWindow(cashier->qObject());
    QPointer<QObject> depositWindow(deposit->qObject());

    EXPECT_TRUE(deposit->webViewCustomCommandIssued(deposit->banner(), "open-client-support"));
    // The command is taken at once, but support opens only when the posted work runs. The page's
    // call can therefore return before its window goes away.
    EXPECT_TRUE(services.events.empty());
    settle(6);
    EXPECT_FALSE(depositWindow);
    EXPECT_FALSE(cashierWindow);
    // Comparing the whole list shows that support was opened once and that nothing else was
    // recorded.
    EXPECT_EQ(services.events, std::vector<std::string>{"support"});
}

TEST_P(WebFormsWindowsTest, LongerSupportCommandAndCashOutGoToTheBase)
{
    CBuyRealMoneyWebDialog deposit(&session, &pump, "https://127.0.0.1:8443/cashier/deposit/");
    deposit.m_deleteOnClose = false;
    deposit.createTopLevelForm(nullptr);
    // The deposit window matches the whole command, not its beginning, so a longer name falls
    // through to the base, which does not take it.
    EXPECT_FALSE(deposit.webViewCustomCommandIssued(deposit.banner(), "open-client-support-now"));
    COutRealMoneyWebDialog cashOut(&session, &pump, "https://127.0.0.1:8443/cashier/withdrawal/");
    cashOut.m_deleteOnClose = false;
    cashOut.createTopLevelForm(nullptr);
    // The cash-out window has no support command of its own. The same text that closes the deposit
    // window leaves this one open.
    EXPECT_FALSE(cashOut.webViewCustomCommandIssued(cashOut.banner(), "open-client-support"));
    settle();
    EXPECT_TRUE(deposit.isWindow());
    EXPECT_TRUE(cashOut.isWindow());
    EXPECT_TRUE(services.events.empty());
    // The skin's close button.
    ASSERT_NE(cashOut.closeButton(), nullptr);
    EXPECT_TRUE(WIN(cashOut.closeButton())->isWindow());
    EXPECT_EQ(str(cashOut.banner()->m_currentUrl), "https://127.0.0.1:8443/cashier/withdrawal/");
}

TEST_P(WebFormsWindowsTest, FinancialHistoryLoadsThePlayersPage)
{
    // The address has to be known before the window is created, because that is when the history
    // page is loaded.
    services.endpoints["CashierHistoryURL"] = "https://127.0.0.1:8443/cashier/history/";
    CFinancialHistoryWebDialog history(&session, &pump);
    history.m_deleteOnClose = false;
    history.createTopLevelForm(nullptr);
    ASSERT_FALSE(services.loaded.empty());
    // The player's id may stand anywhere in the address, while the next check pins the configured
    // endpoint to its start.
    EXPECT_NE(services.loaded.back().find("iserID=4711"), std::string::npos) << services.loaded.back();
    EXPECT_EQ(services.loaded.back().rfind("https://127.0.0.1:8443/cashier/history/", 0), 0u);
}

TEST_P(WebFormsWindowsTest, FinancialHistoryWithoutAddressShowsTheNotFoundPage)
{
    // No endpoint is set in this test. The dialog then hands ready-made HTML to the view, so the
    // test reads htmls and not the list of loaded addresses.
    CFinancialHistoryWebDialog history(&session, &pump);
    history.m_deleteOnClose = false;
    history.createTopLevelForm(nullptr);
    kavtest::CRecordingBannerView* view = views.last();
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->htmls.empty());
    EXPECT_TRUE(view->htmls.back().contains("404 Not found."));
    EXPECT_TRUE(view->htmls.back().contains("Press ESC to close this window"));
}

// --- lucky spin and special offers ----------------------------------------------------------------

TEST_P(WebFormsWindowsTest, LuckySpinsAreSingleAndOpenWithoutOwner)
{
    services.endpoints["LuckySpinLotteryURL"] = "https://127.0.0.1:8443/site/games/lucky-spin-lottery";
    CLuckySpinDialog* first = CLuckySpinDialog::openLuckySpin(nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isWindow());
    EXPECT_EQ(str(first->banner()->m_url), "https://127.0.0.1:8443/site/games/lucky-spin-lottery?std=1");
    // A second call returns the open dialog even though it names another owner. The owner counts
    // only for the call that creates the window.
    EXPECT_EQ(CLuckySpinDialog::openLuckySpin(&host->dialog()), first);
    // The light variant is a class with an instance of its own, so it opens beside the full one
    // and does not return it.
    CLuckySpinLightDialog* light = CLuckySpinLightDialog::openLuckySpinLight(&host->dialog());
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(CLuckySpinLightDialog::openLuckySpinLight(nullptr), light);
    delete first;
    delete light;
    // Deleting a dialog has to clear its instance pointer, otherwise the next open call would
    // return a dead object.
    EXPECT_EQ(CLuckySpinDialog::instance(), nullptr);
    EXPECT_EQ(CLuckySpinLightDialog::instance(), nullptr);
}

struct COffersCase
{
    const char* command;
    bool authorized;
    bool blocked;
    // How often the client is expected to be told to quit after this command.
    int quits;
};

TEST_P(WebFormsWindowsTest, SpecialOffersCloseOkEndsWithOneAndQuitsOnlyWhenBlocked)
{
    // The first three rows differ only in the command, and just on-close leads to a quit. The last
    // two repeat on-close with one of the two conditions switched off, which brings the count back
    // to 0. So a quit needs the command, the login and the blocked shop together.
    const COffersCase cases[] = {
        {"close-ok", true, true, 0},  {"close/ok", true, true, 0},  {"on-close", true, true, 1},
        {"on-close", false, true, 0}, {"on-close", true, false, 0},
    };
    for (const COffersCase& c : cases)
    {
        services.authorized = c.authorized;
        services.shopBlocked = c.blocked;
        // The recorded services outlive each pass, so the counter has to start from zero or an
        // earlier quit would be counted again.
        services.quits = 0;
        CSpecialOffersManagementDialog* dialog =
            CSpecialOffersManagementDialog::openSpecialOffersManagement(nullptr);
        ASSERT_TRUE(dialog->isWindow());
        // While the dialog is open, a further open call returns the same object.
        EXPECT_EQ(CSpecialOffersManagementDialog::openSpecialOffersManagement(nullptr), dialog);
        EXPECT_TRUE(dialog->webViewCustomCommandIssued(dialog->banner(), c.command)) << c.command;
        settle();
        // Closing ends the window but not the object, which is why it can still be asked here and
        // is deleted by hand below.
        EXPECT_FALSE(dialog->isWindow()) << c.command;
        EXPECT_EQ(services.quits, c.quits) << c.command << " " << c.authorized << c.blocked;
        // Frees the single instance, so the next pass opens a new dialog under its own conditions.
        delete dialog;
    }
    EXPECT_EQ(CSpecialOffersManagementDialog::instance(), nullptr);
}

TEST_P(WebFormsWindowsTest, SpecialOffersCommandWithMoreTextGoesToTheBase)
{
    CSpecialOffersManagementDialog* dialog =
        CSpecialOffersManagementDialog::openSpecialOffersManagement(nullptr);
    // Close-ok is compared as a whole, so a query part makes it a different command and the dialog
    // stays open.
    EXPECT_FALSE(dialog->webViewCustomCommandIssued(dialog->banner(), "close-ok?now"));
    settle();
    EXPECT_TRUE(dialog->isWindow());
    delete dialog;
}

// --- casino -------------------------------------------------------------------------------------

struct CGameCase
{
    const char* command;
    const char* event; // empty: nothing opens
};

TEST_P(WebFormsWindowsTest, CasinoListOpensThePickedGame)
{
    // Only isDemo=true, or no isDemo at all, starts a demo. The comparison is exact, so TRUE means
    // real money just like false. A missing title is passed on empty, hence the two spaces after
    // 7. Without an id nothing opens.
    const CGameCase cases[] = {
        {"on-casino-game-selected?id=42&title=Roulette", "casino 42 Roulette demo"},
        {"on-casino-game-selected?id=42&title=Roulette&isDemo=false", "casino 42 Roulette real"},
        {"on-casino-game-selected?id=42&title=Roulette&isDemo=TRUE", "casino 42 Roulette real"},
        {"on-casino-game-selected?id=7&isDemo=true", "casino 7  demo"},
        {"on-casino-game-selected?title=Roulette", ""},
        {"on-casino-game-selected", ""},
    };
    // The host calls the factory and returns a general panel pointer, so the cast is needed to
    // reach the casino list's own methods.
    auto* panel = dynamic_cast<CCasinoGamesListHTMLPanel*>(
        host->addPanel([this] { return new CCasinoGamesListHTMLPanel(&session, &pump, "", nullptr); }));
    ASSERT_NE(panel, nullptr);
    for (const CGameCase& c : cases)
    {
        services.events.clear();
        // The command is taken even when it has no id and opens nothing, so it does not travel on
        // to the base.
        EXPECT_TRUE(panel->webViewCustomCommandIssued(panel->banner(), c.command)) << c.command;
        settle();
        if (*c.event)
            EXPECT_EQ(services.events, std::vector<std::string>{c.event}) << c.command;
        else
            EXPECT_TRUE(services.events.empty()) << c.command;
    }
    host->removePanel(panel);
}

TEST_P(WebFormsWindowsTest, CasinoGameAfterALogin)
{
    services.authorized = false;
    auto* panel = dynamic_cast<CCasinoGamesListHTMLPanel*>(
        host->addPanel([this] { return new CCasinoGamesListHTMLPanel(&session, &pump, "", nullptr); }));
    ASSERT_NE(panel, nullptr);
    panel->onGameSelected("42", "Roulette", true);
    // Without a login the choice is not lost: the panel asks for the login and keeps the game as a
    // deferred action.
    EXPECT_EQ(services.events, std::vector<std::string>{"login"});
    ASSERT_TRUE(panel->hasDeferredAction());
    services.authorized = true;
    panel->runDeferredAction();
    // The deferred action holds the id, the title and the demo flag. After the login it opens the
    // same game without asking the page again.
    EXPECT_EQ(services.events.back(), "casino 42 Roulette demo");
    host->removePanel(panel);
}

TEST_P(WebFormsWindowsTest, CasinoCategoriesOfThePage)
{
    CCasinoCategories categories;
    // The data decodes to [{"key":"slots","name":"Slots"}]. A list that does not bring its own
    // "all" entry gets one put in front, so one category from the page becomes two.
    ASSERT_TRUE(CCasinoGamesListHTMLPanel::parseCategories(
        "on-casino-categories-changed?data=%5B%7B%22key%22%3A%22slots%22%2C%22name%22%3A%22Slots%22%7D%5D",
        categories));
    const CCasinoCategories expected{{"all", "All"}, {"slots", "Slots"}};
    EXPECT_EQ(categories, expected);

    // Here the list sits inside an object, under the name "a". Its own "all" entry is kept with
    // the page's wording, the bare number 3 is skipped, and the entry without a name gets an empty
    // one. The same variable is passed again, and the result must replace the former list, not
    // extend it.
    ASSERT_TRUE(
        CCasinoGamesListHTMLPanel::parseCategories("on-casino-categories-changed?data={\"a\":[{\"key\":"
                                                   "\"all\",\"name\":\"Every game\"},3,{\"key\":\"dice\"}]}",
                                                   categories));
    const CCasinoCategories own{{"all", "Every game"}, {"dice", ""}};
    EXPECT_EQ(categories, own);

    // Valid JSON without a list in it is refused in the same way as the broken text below.
    EXPECT_FALSE(CCasinoGamesListHTMLPanel::parseCategories("on-casino-categories-changed?data={\"b\":1}",
                                                            categories));
    EXPECT_FALSE(
        CCasinoGamesListHTMLPanel::parseCategories("on-casino-categories-changed?data=[oops", categories));
}

TEST_P(WebFormsWindowsTest, CasinoCategoriesReachTheLobbyOnce)
{
    // The callback keeps a reference to this vector, so the vector is declared before the panel
    // and outlives it.
    std::vector<CCasinoCategories> calls;
    auto* panel = dynamic_cast<CCasinoGamesListHTMLPanel*>(host->addPanel(
        [this, &calls]
        {
            return new CCasinoGamesListHTMLPanel(&session, &pump, "",
                                                 [&calls](const CCasinoCategories& list, bool)
                                                 { calls.push_back(list); });
        }));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->webViewCustomCommandIssued(
        panel->banner(), "on-casino-categories-changed?data=[{\"key\":\"slots\",\"name\":\"Slots\"}]"));
    settle();
    ASSERT_EQ(calls.size(), 1u);
    // The page sent one category. The second is the "all" entry the panel adds.
    EXPECT_EQ(calls[0].size(), 2u);
    host->removePanel(panel);
}

TEST_P(WebFormsWindowsTest, CasinoCategoryChoiceReloadsOnlyOnChange)
{
    services.endpoints["CasinoGamesURL"] = "https://127.0.0.1:8443/site/casino/view";
    auto* panel = dynamic_cast<CCasinoGamesListHTMLPanel*>(
        host->addPanel([this] { return new CCasinoGamesListHTMLPanel(&session, &pump, "", nullptr); }));
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(services.loaded.empty());
    // Adding the panel already loads the page, and -1 stands in the address as long as no category
    // has been picked.
    EXPECT_NE(services.loaded.back().find("casinoCategories=-1"), std::string::npos)
        << services.loaded.back();
    EXPECT_NE(services.loaded.back().find("widgetType=casino-game-list"), std::string::npos);
    const size_t before = services.loaded.size();
    panel->setCategory("slots");
    ASSERT_EQ(services.loaded.size(), before + 1);
    EXPECT_NE(services.loaded.back().find("casinoCategories=slots"), std::string::npos);
    // The chosen key takes the place of -1; it is not added as a second parameter.
    EXPECT_EQ(services.loaded.back().find("casinoCategories=-1"), std::string::npos);
    panel->setCategory("slots");
    // Choosing the category already shown must not load again, so the count stays one above the
    // starting value.
    EXPECT_EQ(services.loaded.size(), before + 1);
    host->removePanel(panel);
}

TEST_P(WebFormsWindowsTest, OneCasinoWindowPerGame)
{
    // The holder is local and no window is shared with other tests, so its size below counts just
    // the two games opened here.
    gui::CPokerDialogsHolder holder;
    services.moneyType = '_';
    CCasinoGameHTMLDialog* first =
        CCasinoGameHTMLDialog::open(&session, &pump, holder, "42", "Roulette", true);
    ASSERT_NE(first, nullptr);
    // The same game with the same demo flag brings back the open window. Another game id gets a
    // window of its own.
    EXPECT_EQ(CCasinoGameHTMLDialog::open(&session, &pump, holder, "42", "Roulette", true), first);
    CCasinoGameHTMLDialog* other = CCasinoGameHTMLDialog::open(&session, &pump, holder, "43", "Dice", false);
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    EXPECT_EQ(holder.pokerDialogs().size(), 2u);
    EXPECT_EQ(holder.findPokerDialog("casino_42_t", false), first);
    const std::string url = str(first->banner()->m_url);
    EXPECT_NE(url.find("casinoGameId=42"), std::string::npos) << url;
    // The session's money type is '_' here, yet the address carries 82, the character code of 'R'.
    EXPECT_NE(url.find("casinoMoneyType=82"), std::string::npos) << url;
    EXPECT_NE(url.find("casinoIsDemoGame=true"), std::string::npos) << url;
    EXPECT_NE(str(other->banner()->m_url).find("casinoIsDemoGame=false"), std::string::npos);
    CStringUtf8 caption;
    // The cast selects the window interface, whose getText() fills the caption.
    static_cast<scl::IWindow*>(first)->getText(caption);
    EXPECT_EQ(str(caption), "Roulette - Kav Poker");
    first->closeDialog(0);
    other->closeDialog(0);
    settle(6);
    // Closed windows take themselves out of the holder, so it has no entries left when it goes out
    // of scope.
    EXPECT_TRUE(holder.pokerDialogs().empty());
}

TEST_P(WebFormsWindowsTest, MiniGamesBesideTheOwnerAtItsHeight)
{
    // The owner has to be on screen first, as the attached window takes its place and height from
    // the owner's rectangle.
    host->show();
    auto* games = new CCasinoMiniGamesDialog(&session, &pump, &host->dialog(), 'R');
    games->createTopLevelForm(host->dialog().dialogForm());
    ASSERT_TRUE(games->isWindow());
    games->showAttached();
    settle();
    const scl::CPosition owner = host->window().windowRect();
    const scl::CPosition own = games->windowRect();
    // The window is placed edge to edge: its left side is exactly the owner's right side, with no
    // gap.
    EXPECT_EQ(own.left(), owner.right());
    // The offscreen screen is shorter than the owner: the platform keeps a title bar's worth on it.
    EXPECT_NEAR(own.top(), owner.top(), 2);
    EXPECT_EQ(own.height, owner.height);
    // The brackets of widget-mini-games[moneyType] are encoded as %5B and %5D, and 'R' is written
    // as its character code 82.
    EXPECT_NE(str(games->banner()->m_url).find("widget-mini-games%5BmoneyType%5D=82"), std::string::npos)
        << str(games->banner()->m_url);
    // While the window is attached, the owner's Qt object carries this property. It must be gone
    // again after the close, which the last check of this test looks at.
    EXPECT_TRUE(host->window().qObject()->property("AttachedChildWindow").isValid());
    QPointer<QObject> window(games->qObject());
    // A logout closes it.
    services.authorized = false;
    // The services must already report nobody logged in when the notification arrives, so the flag
    // and the login name are reset before it is queued.
    services.login.clear();
    cdm::CNotification logout(cdm::CNotification::ntAuthorizationStateUpdated);
    games->queueNotification(&logout);
    settle(6);
    EXPECT_FALSE(window);
    EXPECT_FALSE(host->window().qObject()->property("AttachedChildWindow").isValid());
}

TEST_P(WebFormsWindowsTest, MiniGamesWithoutMoneyTypeLeaveTheKeyOut)
{
    auto* games = new CCasinoMiniGamesDialog(&session, &pump, &host->dialog(), '_');
    games->createTopLevelForm(host->dialog().dialogForm());
    // Here '_' leaves the parameter out altogether, unlike the casino game window, which sends 82
    // for a session whose money type is '_'.
    EXPECT_EQ(str(games->banner()->m_url).find("moneyType"), std::string::npos);
    // The window was created but never shown attached, and closing it must work from that state
    // too.
    games->closeAttached();
    settle(6);
}

// --- chests ---------------------------------------------------------------------------------------

TEST_P(WebFormsWindowsTest, GiftPanelAsksOnlyWithServicesAddress)
{
    auto* quiet = host->addPanel([this] { return new CGiftPanel(&session, &pump); });
    ASSERT_NE(quiet, nullptr);
    EXPECT_TRUE(services.requests.empty());
    host->removePanel(quiet);
    // Once the panel is removed, no listener may be left registered, or a late answer would reach
    // a dead panel.
    EXPECT_EQ(services.servicesListener, nullptr);

    services.endpoints["ServicesURL"] = "https://127.0.0.1:8443/api/services";
    auto* asking = host->addPanel([this] { return new CGiftPanel(&session, &pump); });
    // The request goes out as soon as the panel is added; no timer has to fire first.
    EXPECT_EQ(services.requests, std::vector<int>{5});
    host->removePanel(asking);
}

TEST_P(WebFormsWindowsTest, GiftPanelCountsAndPolls)
{
    services.endpoints["ServicesURL"] = "https://127.0.0.1:8443/api/services";
    services.chestsInterval = 60;
    auto* panel =
        dynamic_cast<CGiftPanel*>(host->addPanel([this] { return new CGiftPanel(&session, &pump); }));
    ASSERT_NE(panel, nullptr);
    // The setting is in seconds and the timer in milliseconds, so 60 becomes 60000.
    EXPECT_EQ(panel->requestInterval(), 60000);
    EXPECT_EQ(str(panel->playersLink()->link()), "#");
    // Before the first answer the count is unknown, and the text shows a question mark in its
    // place.
    EXPECT_EQ(str(panel->playersText()), "? players");

    cc::CWebServicesDataItem reply;
    // The number arrives as text and is parsed by the panel, so "12" becomes the count 12.
    reply.items["data"] = cc::CWebServicesDataItem("12");
    services.answer(true, reply);
    EXPECT_TRUE(panel->hasInfo());
    EXPECT_EQ(panel->openedCount(), 12u);
    EXPECT_EQ(str(panel->playersText()), "12 players");
    // The timer is there once the answer has been handled.
    ASSERT_NE(panel->findTimer(CGiftPanel::kTimerId), nullptr);

    // The next request follows the interval after the answer.
    ASSERT_TRUE(testsupport::fireTimer(*panel, CGiftPanel::kTimerId));
    EXPECT_EQ(services.requests.size(), 2u);

    // A failure after a success changes nothing.
    cc::CWebServicesDataItem failure;
    failure.items["error"] = cc::CWebServicesDataItem("down");
    services.answer(false, failure);
    // The last good count stays on show when a request fails.
    EXPECT_EQ(panel->openedCount(), 12u);

    cc::CWebServicesDataItem odd;
    odd.items["data"] = cc::CWebServicesDataItem("many");
    services.answer(true, odd);
    // Text that is no number in a successful answer counts as 0. Unlike a failure, it does
    // overwrite the former 12.
    EXPECT_EQ(panel->openedCount(), 0u);
    EXPECT_EQ(str(panel->playersText()), "0 players");
    host->removePanel(panel);
}

TEST_P(WebFormsWindowsTest, ShortChestIntervalCountsAsTenSeconds)
{
    // Both values lie below the lower limit of ten seconds. Zero is not a way to switch the
    // polling off or to poll without a pause.
    for (const int seconds : {0, 3})
    {
        services.chestsInterval = seconds;
        CGiftPanel panel(&session, &pump);
        EXPECT_EQ(panel.requestInterval(), 10000) << seconds;
    }
}

TEST_P(WebFormsWindowsTest, EscapeClosesTheWinnersPanel)
{
    auto* panel =
        dynamic_cast<CGiftPanel*>(host->addPanel([this] { return new CGiftPanel(&session, &pump); }));
    ASSERT_NE(panel, nullptr);
    host->show();
    // A click on the players link is what opens the winners panel, which the rest of the test
    // needs.
    EXPECT_TRUE(panel->hyperLinkClicked(panel->playersLink()));
    settle();
    ASSERT_NE(panel->winnersPanel(), nullptr);
    // Escape elsewhere is not the gift panel's.
    QApplication::setActiveWindow(qobject_cast<QWidget*>(host->window().qObject()));
    // The winners panel is open but the focus is on the chest button, so the key is left for
    // others to handle.
    WIN(panel->chestButton())->setFocus();
    EXPECT_FALSE(panel->handleKey(Qt::Key_Escape, 0, ""));
    auto* winners = dynamic_cast<scl::IWindow*>(panel->winnersPanel());
    ASSERT_NE(winners, nullptr);
    auto* top = qobject_cast<QWidget*>(host->window().qObject());
    QApplication::setActiveWindow(top);
    winners->setFocus();
    settle();
    // Some platforms do not give focus to a test window. The key check below would then fail for a
    // reason that has nothing to do with the panel.
    if (scl::IWindow::focusWindow() != winners)
        GTEST_SKIP() << "the platform gives no focus";
    EXPECT_TRUE(panel->handleKey(Qt::Key_Escape, 0, ""));
    // The panel is only marked as closing at this point and still exists, because no events have
    // run since the key.
    EXPECT_TRUE(panel->winnersPanel()->isClosing());
    host->removePanel(panel);
}

INSTANTIATE_TEST_SUITE_P(Widgets, WebFormsWindowsTest, ::testing::Values(0), formstest::backEndName);

} // namespace webtest
