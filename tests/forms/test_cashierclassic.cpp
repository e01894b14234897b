// The classic cashier over recorded services: the address lines, what it fills from the account
// (balances, the blocked row, level, rating, the real-money rows), the in-play refresh timer,
// logout, its buttons, links, banners and tabs.
#include "cashierfixture.h"
#include "editedskin.h"

#include "cdm/cnotification.h"
#include "forms/cashier/ccashierclassicdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/base/qtcustomtimer.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"

#include <QAbstractButton>

using namespace Poker;
using namespace Poker::forms;
using Poker::cdm::CNotification;
using Poker::scl::WIN;
using V = Poker::forms::CCashierClassicDialog;

namespace cashiertest
{

// The address, city, state and zip code that are not empty each get ", " after them; the country
// gets none, and the line break comes last. So "", "Berlin", "", "10115", "Germany" skips the two
// empty fields and gives "Berlin, 10115, Germany\n", and an empty account still gives the bare
// line break.
TEST(ClassicCashierAddress, FieldsJoinedBeforeTheLineBreak)
{
    const struct
    {
        const char* address;
        const char* city;
        const char* state;
        const char* zip;
        const char* country;
        const char* text;
    } cases[] = {
        {"Main St 1", "Springfield", "IL", "62701", "USA", "Main St 1, Springfield, IL, 62701, USA\n"},
        // Without a country the last field present keeps its separator.
        {"Main St 1", "Springfield", "IL", "62701", "", "Main St 1, Springfield, IL, 62701, \n"},
        {"Main St 1", "", "", "", "USA", "Main St 1, USA\n"},
        {"", "Berlin", "", "10115", "Germany", "Berlin, 10115, Germany\n"},
        {"", "", "", "", "Germany", "Germany\n"},
        {"", "", "", "", "", "\n"},
    };
    for (const auto& c : cases)
    {
        // A new account for each case, so that no field is carried over from the case before.
        CClassicCashierAccount account;
        account.address = c.address;
        account.city = c.city;
        account.state = c.state;
        account.zipCode = c.zip;
        account.country = c.country;
        EXPECT_EQ(str(CCashierClassicDialog::addressText(account)), c.text) << c.address << "|" << c.country;
    }
}

// The dialog reads its data from the recorded services, so a test changes classic.accountState and
// then sends a notification to make the dialog read it again. SetUp gives the starting account; a
// test that needs another one edits it before the dialog is created.
class ClassicCashierTest : public CashierTest
{
protected:
    void SetUp() override
    {
        CashierTest::SetUp();
        // Both endpoints are set before a dialog exists. The tab test expects the banner to load
        // the first one, and the rating link test erases the second to see the link open nothing.
        services.endpoints["BannerPlaceURL"] = "https://127.0.0.1:8443/banners/lobby/";
        services.endpoints["RatingsInfoURL"] = "https://127.0.0.1:8443/site/ratings.html";
        CClassicCashierAccount& account = classic.accountState;
        account.nick = "vega";
        account.displayName = "Vega Star";
        account.firstName = "Ada";
        account.familyName = "Vega";
        account.address = "Main St 1";
        account.city = "Springfield";
        account.state = "IL";
        account.zipCode = "62701";
        account.country = "USA";
        account.eMail = "ada@example.org";
        // The pair is the balance and the table stacks, in hundredths: 125000 shows as "$1250" and
        // 2500 as "$25".
        account.money['R'] = {125000, 2500};
        account.playerLevel = "Silver";
        account.vipStatus = 2;
        // The flag tells whether the currency is real money. 'P' is marked false, so it gets no
        // row in the grid, whatever its balance.
        account.currencies = {{'R', true}, {'P', false}};
    }
    void TearDown() override
    {
        // Closes a cashier that a failed test may have left open, while the fixture's services
        // still exist. Tests that have already closed theirs pass through here with no instance.
        // The instance must be gone afterwards, or the next test's openClassicCashier would be
        // handed this one.
        CCashierClassicDialog::closeClassicCashier();
        EXPECT_EQ(CCashierClassicDialog::instance(), nullptr);
        CashierTest::TearDown();
    }
    static std::string text(scl::IStatic* control) { return str(WIN(control)->text()); }
    // A control that the skin did not create has no window and counts as not shown; it is asked
    // for its hidden state only after that check.
    static bool shown(scl::IStatic* control) { return WIN(control)->isWindow() && !WIN(control)->isHidden(); }
    static QAbstractButton* widgetOf(scl::IButton* button)
    {
        // Null comes back for a null button and also for a widget that is no QAbstractButton,
        // because qobject_cast checks the class at run time.
        return button ? qobject_cast<QAbstractButton*>(WIN(button)->qObject()) : nullptr;
    }
    static int timerInterval(V& dialog)
    {
        // -1 means that there is no timer under the id or no Qt timer behind it. It doesn't stand
        // for a timer that exists but is idle, so a test that expects -1 expects the timer to be
        // gone.
        scl::CTimer* timer = dialog.findTimer(V::kInPlayTimerId);
        return timer && timer->qtTimer() ? timer->qtTimer()->interval() : -1;
    }
    // The notification lives on this stack frame and the tests read the controls right after the
    // call, so the dialog has to handle it before queueNotification returns. The "tableStacks" tag
    // is what makes an account update the answer to a stacks request; without a tag it is a plain
    // update.
    void notify(V& dialog, int kind, const char* tag = "")
    {
        CNotification notification(kind);
        if (*tag)
            notification.setTag(tag);
        dialog.queueNotification(&notification);
    }
};

TEST_P(ClassicCashierTest, OpensOnceFilledAndAsksForTheBalances)
{
    CCashierClassicDialog* dialog = CCashierClassicDialog::openClassicCashier();
    ASSERT_TRUE(dialog->isWindow());
    // There is one classic cashier at a time: a second open hands back the same dialog.
    EXPECT_EQ(CCashierClassicDialog::openClassicCashier(), dialog);
    EXPECT_EQ(str(dialog->text()), "Cashier");
    EXPECT_EQ(text(dialog->value(V::nickValue)), "vega");
    // The name is built from the first and the family name; the display name "Vega Star" is not
    // used here, nor in the nick row above, as long as the model doesn't ask for it.
    EXPECT_EQ(text(dialog->value(V::nameValue)), "Ada Vega");
    EXPECT_EQ(text(dialog->value(V::addressValue)), "Main St 1, Springfield, IL, 62701, USA\n");
    EXPECT_EQ(text(dialog->value(V::cityValue)), "Springfield");
    EXPECT_EQ(text(dialog->value(V::emailValue)), "ada@example.org");
    EXPECT_EQ(text(dialog->value(V::levelValue)), "Silver");
    // Asked once when it opened: the table stacks of real money, and the balance.
    EXPECT_EQ(classic.stacksRequests, std::vector<int32_t>{'R'});
    // The service records its requester as a notification sink. The dialog is converted to that
    // base before the comparison, because a base subobject can have another address than the whole
    // object.
    EXPECT_EQ(classic.lastRequester, static_cast<const cc::IQueuedNotificationSink*>(dialog));
    EXPECT_EQ(cashier.balanceRequests, 1);
    // Asking alone starts no timer; it takes the answer, which has not been sent in this test.
    EXPECT_EQ(timerInterval(*dialog), -1);
    // Escape closes it, and the closed cashier destroys itself.
    QTest::keyClick(qobject_cast<QWidget*>(dialog->qObject()), Qt::Key_Escape);
    // The close and the destruction run from the event loop, so the instance is looked at after it
    // has turned. From here on the dialog pointer is dangling and must not be used.
    webtest::settle(6);
    EXPECT_EQ(CCashierClassicDialog::instance(), nullptr);
}

TEST_P(ClassicCashierTest, DisplayNameWhenTheClientPrefersIt)
{
    struct CDisplayNameModel : formstest::CTestModel
    {
        bool useDisplayName() const override { return true; }
    } displayNames;
    // The model services are set globally and now point to a local object. They must be set back
    // to the fixture's model before this test returns, which the last line does after the dialog
    // is closed.
    Poker::utils::setModelServices(&displayNames);
    V dialog(&session, &pump);
    dialog.createDialog(nullptr);
    EXPECT_EQ(text(dialog.value(V::nickValue)), "Vega Star");
    // With no display name the nick is shown even though the model prefers the display name, so
    // the row doesn't turn blank.
    classic.accountState.displayName = "";
    notify(dialog, CNotification::ntAccountUpdated);
    EXPECT_EQ(text(dialog.value(V::nickValue)), "vega");
    dialog.closeForm(0);
    Poker::utils::setModelServices(&model);
}

// Available is the balance less the tournament money, total is the balance plus the stacks, and
// real is the balance alone. In the second case 125000 - 5000 gives "$1200"; the 300 blocked are
// not taken off, they just appear in their own row. In the third, 1000 - 5000 gives "-$40".
TEST_P(ClassicCashierTest, BalancesAndTheBlockedRow)
{
    const struct
    {
        int64_t balance, stacks, tournament, blocked;
        const char *available, *inPlay, *total, *tournamentText, *real;
    } cases[] = {
        {125000, 2500, 0, 0, "$1250", "$25", "$1275", "$0", "$1250"},
        {125000, 0, 5000, 300, "$1200", "$0", "$1250", "$50", "$1250"},
        // More tournament money than balance leaves a negative available amount.
        {1000, 0, 5000, 0, "-$40", "$0", "$10", "$50", "$10"},
    };
    V dialog(&session, &pump);
    dialog.createDialog(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    dialog.showWindow(true);
    // One dialog runs through the cases in this order, so the blocked row has to appear for the
    // second case and go away again for the third.
    for (const auto& c : cases)
    {
        classic.accountState.money['R'] = {c.balance, c.stacks};
        classic.accountState.tournamentMoney = c.tournament;
        classic.accountState.blockedMoney = c.blocked;
        notify(dialog, CNotification::ntAccountUpdated);
        EXPECT_EQ(text(dialog.value(V::availableValue)), c.available) << c.balance;
        EXPECT_EQ(text(dialog.value(V::inPlayValue)), c.inPlay) << c.balance;
        EXPECT_EQ(text(dialog.value(V::totalValue)), c.total) << c.balance;
        EXPECT_EQ(text(dialog.value(V::tournamentMoneyValue)), c.tournamentText) << c.balance;
        EXPECT_EQ(text(dialog.value(V::realValue)), c.real) << c.balance;
        const bool blocked = c.blocked > 0;
        // The label, the value and the info mark form one row and must be shown or hidden
        // together.
        EXPECT_EQ(shown(dialog.value(V::blockedLabel)), blocked) << c.blocked;
        EXPECT_EQ(shown(dialog.value(V::blockedValue)), blocked) << c.blocked;
        EXPECT_EQ(shown(dialog.info(V::blockedInfo)), blocked) << c.blocked;
        if (blocked)
        {
            EXPECT_EQ(text(dialog.value(V::blockedValue)), "$3");
        }
    }
    EXPECT_TRUE(shown(dialog.info(V::tournamentMoneyInfo)));
    EXPECT_EQ(str(scl::CTRL(dialog.info(V::tournamentMoneyInfo))->toolTip()),
              "Money that can be spent on tournament entries only.");
    dialog.closeForm(0);
}

// A row needs a real-money currency with a balance or table stacks, and the rows keep the order of
// account.currencies. Of P, S, U and R this leaves S, for its stacks of 700, and then R.
TEST_P(ClassicCashierTest, RowsOnlyForRealMoneyCurrenciesWithMoney)
{
    CClassicCashierAccount& account = classic.accountState;
    // 'P' has money but is no real money; 'U' is real money without any; 'S' has only stacks.
    account.currencies = {{'P', false}, {'S', true}, {'U', true}, {'R', true}};
    account.money['P'] = {900, 0};
    account.money['U'] = {0, 0};
    account.money['S'] = {0, 700};
    V dialog(&session, &pump);
    dialog.createDialog(nullptr);
    // Stops the test here if the count is wrong, since the lines below index both rows.
    ASSERT_EQ(dialog.moneyRows().size(), 2u);
    EXPECT_EQ(dialog.moneyRows()[0].moneyType, 'S');
    EXPECT_EQ(dialog.moneyRows()[0].inPlay, 700);
    EXPECT_EQ(dialog.moneyRows()[1].moneyType, 'R');
    EXPECT_EQ(dialog.gridRowCount(dialog.grid()), 2);
    EXPECT_EQ(str(dialog.gridRowColData(dialog.grid(), 1, "on-hands")), "$1250");
    EXPECT_EQ(str(dialog.gridRowColData(dialog.grid(), 1, "in-play")), "$25");
    EXPECT_EQ(str(dialog.gridRowColData(dialog.grid(), 1, "name")),
              str(Poker::moneyTypeConverter().findByValue('R').text));
    // A column the grid doesn't know gives an empty text, and so does row 2, one past the last
    // row, on the next line. The grid may ask for either without a check of its own.
    EXPECT_EQ(str(dialog.gridRowColData(dialog.grid(), 1, "other")), "");
    EXPECT_EQ(str(dialog.gridRowColData(dialog.grid(), 2, "name")), "");
    // The account changes: the rows follow.
    account.money['R'] = {0, 0};
    // R now has neither balance nor stacks and loses its row on the update, while S stays with its
    // stacks.
    notify(dialog, CNotification::ntAccountUpdated);
    ASSERT_EQ(dialog.moneyRows().size(), 1u);
    EXPECT_EQ(dialog.moneyRows()[0].moneyType, 'S');
    dialog.closeForm(0);
}

// Level 0 shows a dash, a negative level its number, and a positive level a picture with no
// number. The name beside it comes from a list: level 3 is "Skilled", while level 9 lies past its
// end and takes the empty first entry instead of reading beyond it.
TEST_P(ClassicCashierTest, RatingNoneNumberOrImage)
{
    const struct
    {
        int32_t level;
        const char* ratingText;
        const char* levelName;
        bool image;
    } cases[] = {
        {0, "—", "", false},
        {-2, "-2", "", false},
        {3, "", "Skilled", true},
        // Beyond the rating names: the first (empty) name; the images' strip gives a picture.
        {9, "", "", true},
        // Back to none: the last picture goes.
        {0, "—", "", false},
    };
    V dialog(&session, &pump);
    dialog.createDialog(nullptr);
    // The same dialog is kept for the whole table, so the last case checks that going from level 9
    // to 0 takes the picture away and brings the dash back.
    for (const auto& c : cases)
    {
        classic.accountState.vipStatus = c.level;
        // The rating is read again on this kind of notification, not on the account update that
        // the balance tests send.
        notify(dialog, 75);
        EXPECT_EQ(text(dialog.value(V::ratingValue)), c.ratingText) << c.level;
        EXPECT_EQ(text(dialog.value(V::ratingText)), c.levelName) << c.level;
        EXPECT_EQ(!dialog.value(V::ratingValue)->images().isEmpty(), c.image) << c.level;
    }
    dialog.closeForm(0);
}

// The timer is started by an answer and removed when it fires, so a new request waits until the
// last one was answered. The interval is read from the service in seconds when the answer comes:
// 12 gives 12000 ms.
TEST_P(ClassicCashierTest, TableStacksAnswerStartsTheRefreshTimer)
{
    classic.seconds = 12;
    V dialog(&session, &pump);
    dialog.createDialog(nullptr);
    // Drops the request made while the dialog was created, so that what is recorded from here on
    // comes from the timer.
    classic.stacksRequests.clear();
    // An update that is no table-stacks answer starts nothing.
    notify(dialog, CNotification::ntAccountUpdated);
    EXPECT_EQ(timerInterval(dialog), -1);
    notify(dialog, CNotification::ntAccountUpdated, "tableStacks");
    EXPECT_EQ(timerInterval(dialog), 12000);
    // The interval passed: asked again, and the timer waits for the next answer.
    dialog.onTimerFired(dialog.findTimer(V::kInPlayTimerId));
    EXPECT_EQ(classic.stacksRequests, std::vector<int32_t>{'R'});
    // The timer is removed on firing, not left to repeat; the next "tableStacks" answer makes a
    // new one.
    EXPECT_EQ(timerInterval(dialog), -1);
    // Logged out, the timer asks nothing.
    notify(dialog, CNotification::ntAccountUpdated, "tableStacks");
    cashier.loggedIn = false;
    dialog.onTimerFired(dialog.findTimer(V::kInPlayTimerId));
    // Still the one request from the first firing: the login state is checked when the timer
    // fires, not when it is started.
    EXPECT_EQ(classic.stacksRequests.size(), 1u);
    // A broken interval falls back to the default rather than asking without pause.
    cashier.loggedIn = true;
    // Zero and negative values both give 30 seconds. Taken as they are, an interval of 0 would
    // make the timer fire again as soon as the event loop is free.
    for (int32_t seconds : {0, -5})
    {
        classic.seconds = seconds;
        notify(dialog, CNotification::ntAccountUpdated, "tableStacks");
        EXPECT_EQ(timerInterval(dialog), 30000) << seconds;
    }
    dialog.closeForm(0);
    // Closing removes the timer too, so it can't fire into a closed dialog.
    EXPECT_EQ(dialog.findTimer(V::kInPlayTimerId), nullptr);
}

// One notification kind covers login and logout; the dialog tells them apart by the login state at
// that moment. Logged in, it drops the timer and asks for the stacks again; logged out, it closes
// and asks nothing.
TEST_P(ClassicCashierTest, AuthorizationUpdateAsksAgainOrClosesOnLogout)
{
    CCashierClassicDialog* dialog = CCashierClassicDialog::openClassicCashier();
    ASSERT_TRUE(dialog->isWindow());
    // Starts the timer, so that the -1 below shows the authorization update removing it and not
    // just a timer that was never there.
    notify(*dialog, CNotification::ntAccountUpdated, "tableStacks");
    classic.stacksRequests.clear();
    notify(*dialog, CNotification::ntAuthorizationStateUpdated);
    EXPECT_EQ(classic.stacksRequests, std::vector<int32_t>{'R'});
    EXPECT_EQ(timerInterval(*dialog), -1);
    // A close would take effect in the event loop, so it must turn before an unchanged instance
    // proves that the dialog stayed open.
    webtest::settle(4);
    ASSERT_EQ(CCashierClassicDialog::instance(), dialog);
    cashier.loggedIn = false;
    notify(*dialog, CNotification::ntAuthorizationStateUpdated);
    webtest::settle(6);
    EXPECT_EQ(CCashierClassicDialog::instance(), nullptr);
    EXPECT_EQ(classic.stacksRequests.size(), 1u);
}

TEST_P(ClassicCashierTest, ButtonsRunTheCashierActionsRefreshAndLeave)
{
    // Set before the cashier is opened. The deposit action gets this endpoint with "?std=1" added
    // to it.
    services.endpoints["DepositURL"] = "https://127.0.0.1:8443/cashier/deposit/";
    CCashierClassicDialog* dialog = CCashierClassicDialog::openClassicCashier();
    ASSERT_TRUE(dialog->isWindow());
    const struct
    {
        int id;
        const char* text;
        const char* event;
    } cases[] = {
        {10420, "Deposit", "deposit https://127.0.0.1:8443/cashier/deposit/?std=1"},
        {10432, "Transfer", "transfer"},
        {10427, "History", "financial-history"},
        {10439, "VIP status", "vip-status"},
        {10448, "Tickets", "tickets"},
    };
    for (const auto& c : cases)
    {
        // Cleared for each button, so that the comparison below also fails if a click runs a
        // second action.
        dialogs.events.clear();
        QAbstractButton* button = widgetOf(dialog->button(c.id));
        ASSERT_NE(button, nullptr) << c.id;
        EXPECT_EQ(button->text(), c.text);
        button->click();
        EXPECT_EQ(dialogs.events, std::vector<std::string>{c.event}) << c.id;
    }
    // Opening has already asked for both, so Refresh is measured against the counts so far: one
    // more request each when logged in, none when logged out.
    const size_t stacks = classic.stacksRequests.size();
    const int balances = cashier.balanceRequests;
    widgetOf(dialog->button(V::kRefreshId))->click();
    EXPECT_EQ(classic.stacksRequests.size(), stacks + 1);
    EXPECT_EQ(cashier.balanceRequests, balances + 1);
    cashier.loggedIn = false;
    widgetOf(dialog->button(V::kRefreshId))->click();
    EXPECT_EQ(classic.stacksRequests.size(), stacks + 1);
    EXPECT_EQ(cashier.balanceRequests, balances + 1);
    EXPECT_EQ(widgetOf(dialog->button(V::kLeaveId))->text(), "Leave cashier");
    widgetOf(dialog->button(V::kLeaveId))->click();
    webtest::settle(6);
    EXPECT_EQ(CCashierClassicDialog::instance(), nullptr);
}

TEST_P(ClassicCashierTest, RatingLinkOpensTheRoomsPage)
{
    V dialog(&session, &pump);
    dialog.createDialog(nullptr);
    // The click is reported as handled in both cases, also further down where the endpoint is
    // missing and nothing opens. The page is recorded by its endpoint name, not by its address.
    EXPECT_TRUE(dialog.hyperLinkClicked(dialog.ratingInfoLink()));
    EXPECT_EQ(cashier.pages, std::vector<std::string>{"RatingsInfoURL"});
    // A room without the page opens nothing.
    services.endpoints.erase("RatingsInfoURL");
    EXPECT_TRUE(dialog.hyperLinkClicked(dialog.ratingInfoLink()));
    EXPECT_EQ(cashier.pages.size(), 1u);
    dialog.closeForm(0);
}

TEST_P(ClassicCashierTest, TabsSwitchBetweenBannersAndTheAdditionalPanel)
{
    V dialog(&session, &pump);
    dialog.createDialog(nullptr);
    dialog.showWindow(true);
    // Guards the index on the next line. The banner pointer is kept across the tab clicks below,
    // which hide and show this banner but don't replace it.
    ASSERT_EQ(dialog.banners().size(), 1u);
    scl::IWindow* banner = WIN(dialog.banners()[0].get());
    EXPECT_FALSE(banner->isHidden());
    ASSERT_FALSE(services.loaded.empty());
    EXPECT_EQ(services.loaded.back(), "https://127.0.0.1:8443/banners/lobby/");
    EXPECT_EQ(dialog.tabs().getPushedID(), V::kMainTabId);
    // The additional panel is created on the first click on its tab, so it is null until then and
    // callers must expect that.
    EXPECT_EQ(dialog.additionalPanel(), nullptr);

    widgetOf(dialog.button(V::kAdditionalTabId))->click();
    ASSERT_NE(dialog.additionalPanel(), nullptr);
    EXPECT_EQ(dialog.tabs().getPushedID(), V::kAdditionalTabId);
    EXPECT_TRUE(banner->isHidden());
    EXPECT_FALSE(dynamic_cast<scl::IWindow*>(dialog.additionalPanel())->isHidden());

    widgetOf(dialog.button(V::kMainTabId))->click();
    EXPECT_EQ(dialog.tabs().getPushedID(), V::kMainTabId);
    EXPECT_FALSE(banner->isHidden());
    // Going back to the main tab hides the panel and keeps it; it is released when the form
    // closes.
    EXPECT_TRUE(dynamic_cast<scl::IWindow*>(dialog.additionalPanel())->isHidden());
    dialog.closeForm(0);
    EXPECT_EQ(dialog.additionalPanel(), nullptr);
    EXPECT_TRUE(dialog.banners().empty());
}

TEST_P(ClassicCashierTest, ReloadedSkinBuildsTheChosenPanelAnew)
{
    V dialog(&session, &pump);
    dialog.createDialog(nullptr);
    dialog.showWindow(true);
    widgetOf(dialog.button(V::kAdditionalTabId))->click();
    ASSERT_NE(dialog.additionalPanel(), nullptr);
    // The "this->" is required: the new local "views" is already in scope in its own initializer
    // and would hide the fixture's member.
    const size_t views = this->views.views.size();
    dialog.LoadSkin();
    // Read through the getters again after LoadSkin, since the panel and the banner from before
    // the reload have been replaced.
    ASSERT_NE(dialog.additionalPanel(), nullptr);
    // A new banner and a new panel page: both made again.
    EXPECT_GE(this->views.views.size(), views + 2);
    EXPECT_EQ(dialog.tabs().getPushedID(), V::kAdditionalTabId);
    ASSERT_EQ(dialog.banners().size(), 1u);
    // The reload keeps the chosen tab, so the newly made banner has to start hidden behind the
    // additional panel.
    EXPECT_TRUE(WIN(dialog.banners()[0].get())->isHidden());
    EXPECT_FALSE(WIN(dialog.additionalPanel())->isHidden());
    dialog.closeForm(0);
}

TEST_P(ClassicCashierTest, SkinWithoutBannersOrTabsLeavesThemOut)
{
    SkinEdits edits = CEditedLayout::without("banners");
    const SkinEdits tabs = CEditedLayout::without("tabbar");
    edits.insert(edits.end(), tabs.begin(), tabs.end());
    // Must be in place before the dialog reads its layout. Being declared first, it is also
    // destroyed after the dialog.
    CEditedSkin skin(edits);
    V dialog(&session, &pump);
    dialog.createDialog(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    EXPECT_TRUE(dialog.banners().empty());
    EXPECT_TRUE(dialog.tabs().isEmpty());
    // The button object exists even when the skin has no node for it, but it has no window; code
    // that uses it has to ask isWindow, not test for null.
    EXPECT_FALSE(WIN(dialog.button(V::kMainTabId))->isWindow());
    dialog.closeForm(0);
}

// The suite is parameterized but runs with the single value 0, under the name backEndName makes of
// it.
INSTANTIATE_TEST_SUITE_P(Widgets, ClassicCashierTest, ::testing::Values(0), formstest::backEndName);

} // namespace cashiertest
