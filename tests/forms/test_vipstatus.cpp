// The VIP status logic the cashier's dialog and the lobby's panels share (level lines, the month's
// end, the suit choice) and the VIP status dialog over recorded services.
#include "cashierfixture.h"

#include "cdm/cnotification.h"
#include "forms/cashier/cvipstatusdialog.h"
#include "forms/cashier/vipstatuslogic.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"

#include <QApplication>

using namespace Poker;
using namespace Poker::forms;
using Poker::cdm::CNotification;
using Poker::scl::WIN;

namespace cashiertest
{

TEST(VipStatusLogic, LevelLinesForTheStatusAndPoints)
{
    // Thresholds are whole points, while the points and amounts in the cases are hundredths; the
    // last argument, 100, converts between them. For Gold and 150000 points the amount is 5000 *
    // 100 - 150000 = 350000. For a level already reached it is the threshold itself, so Silver
    // gives 100000.
    const CVipLevel levels[] = {{1, 100, "Bronze"}, {2, 1000, "Silver"}, {3, 5000, "Gold"}, {0, 0, "New"}};
    const struct
    {
        int32_t status;
        int64_t points;
        // An index into levels, not a level's number: index 1 is Silver, number 2. The kind
        // follows from comparing that number with the status, not from the points, so 600000
        // points at status 2 still leave Gold unreached, with a negative amount.
        size_t level;
        CVipLevelLine::EKind kind;
        int64_t amount;
    } cases[] = {
        {2, 150000, 0, CVipLevelLine::levelReached, 10000},
        {2, 150000, 1, CVipLevelLine::levelReached, 100000},
        {2, 150000, 2, CVipLevelLine::pointsNeeded, 350000},
        // Points above a higher level's threshold while the status is still lower.
        {2, 600000, 2, CVipLevelLine::pointsNeeded, -100000},
        // A level without a threshold, whatever the status.
        {0, 0, 3, CVipLevelLine::initialLevel, 0},
        {5, 900000, 3, CVipLevelLine::initialLevel, 0},
        {0, 0, 0, CVipLevelLine::pointsNeeded, 10000},
    };
    for (const auto& c : cases)
    {
        const CVipLevelLine line = vipLevelLine(levels[c.level], c.status, c.points, 100);
        EXPECT_EQ(line.kind, c.kind) << c.status << " " << c.level;
        EXPECT_EQ(line.amount, c.amount) << c.status << " " << c.level;
    }
    // The text depends on the kind alone, so the amounts can stay 0. A default line is of the
    // initial kind.
    const CVipLevelLine needed{CVipLevelLine::pointsNeeded, 0};
    const CVipLevelLine reached{CVipLevelLine::levelReached, 0};
    EXPECT_STREQ(needed.textId(), "dlg.vip-status.st-vip-status-info");
    EXPECT_STREQ(reached.textId(), "dlg.vip-status.st-prev-vip-status-info");
    EXPECT_STREQ(CVipLevelLine().textId(), "dlg.vip-status.st-initial-vip-status-info");
}

TEST(VipStatusLogic, MonthEndOnAnyDay)
{
    // Only the day moves; the time of day is kept. The last day of a month gives itself, and
    // February ends on the 29th in 2024 but on the 28th in 2026.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-05 12:00:00", "2026-03-31 12:00:00"}, {"2026-02-01 00:00:00", "2026-02-28 00:00:00"},
        {"2026-04-30 23:59:59", "2026-04-30 23:59:59"}, {"2024-02-10 08:30:00", "2024-02-29 08:30:00"},
        {"2026-12-31 10:00:00", "2026-12-31 10:00:00"}, {"2026-01-01 00:00:00", "2026-01-31 00:00:00"},
    };
    for (const auto& [now, end] : cases)
        EXPECT_EQ(str(vipMonthEnd(now)), end) << now;
}

TEST(VipStatusLogic, SuitChoice)
{
    // A picture's radio has an id 4 higher, so 15001 gives 15005. Ids just outside 15001 to 15004
    // give 0, including 15005, which is itself a radio.
    EXPECT_EQ(CVipSuitChoice::radioForImage(15001), 15005);
    EXPECT_EQ(CVipSuitChoice::radioForImage(15003), 15007);
    EXPECT_EQ(CVipSuitChoice::radioForImage(15004), 15008);
    EXPECT_EQ(CVipSuitChoice::radioForImage(15005), 0);
    EXPECT_EQ(CVipSuitChoice::radioForImage(15000), 0);
    // Counting from 0 to 7 runs through all combinations of the three conditions, one per bit.
    // With 3, for example, the third is missing and OK stays disabled.
    for (int bits = 0; bits < 8; ++bits)
        EXPECT_EQ(CVipSuitChoice::okEnabled(bits & 1, bits & 2, bits & 4), bits == 7) << bits;
}

class VipStatusTest : public CashierTest
{
};

TEST_P(VipStatusTest, RowsFollowTheStatusAndTheLevels)
{
    // The levels and the status have to be in place before createDialog(), since the rows are
    // checked right after it.
    cashier.levels = {{1, 100, "Bronze"}, {2, 1000, "Silver"}, {3, 5000, "Gold"}};
    cashier.status = 2;
    CVipStatusDialog dialog(&session, &pump);
    dialog.createDialog(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    ASSERT_EQ(dialog.rowCount(), 3u);
    // Level 2 is called "Silver" in the levels above, so the name expected here does not come from
    // them.
    EXPECT_EQ(str(WIN(dialog.currentStatus())->text()), "Regular");
    // rfind() with position 0 can match only at the very start, which makes this a test for the
    // prefix.
    for (size_t row : {0u, 1u})
        EXPECT_EQ(str(WIN(dialog.rowInfo(row))->text()).rfind("Reached: ", 0), 0u)
            << str(WIN(dialog.rowInfo(row))->text());
    const std::string third = str(WIN(dialog.rowInfo(2))->text());
    EXPECT_NE(third.find("more points by"), std::string::npos) << third;
    EXPECT_NE(third.find("reach rate Gold."), std::string::npos) << third;
    EXPECT_NE(third.find("31"), std::string::npos) << "the month's last day: " << third;
    // A status change of the account is shown.
    cashier.status = 3;
    // The new status arrives with this notification. The row is read straight after the call, so
    // the dialog must have updated it by the time queueNotification() returns.
    CNotification account(CNotification::ntAccountUpdated);
    dialog.queueNotification(&account);
    EXPECT_EQ(str(WIN(dialog.rowInfo(2))->text()).rfind("Reached: ", 0), 0u);
    dialog.closeForm(0);
}

TEST_P(VipStatusTest, LogoutClosesIt)
{
    CVipStatusDialog dialog(&session, &pump);
    dialog.createDialog(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    // The notification says only that the authorization changed, not how. The same one is sent
    // twice: while logged in the dialog must stay open, and only after loggedIn turns false does
    // it close.
    CNotification authorization(CNotification::ntAuthorizationStateUpdated);
    dialog.queueNotification(&authorization);
    webtest::settle(4);
    EXPECT_TRUE(dialog.isWindow());
    cashier.loggedIn = false;
    dialog.queueNotification(&authorization);
    webtest::settle(4);
    EXPECT_FALSE(dialog.isWindow());
}

INSTANTIATE_TEST_SUITE_P(Widgets, VipStatusTest, ::testing::Values(0), formstest::backEndName);

} // namespace cashiertest

// --- the suit selection ----------------------------------------------------------------------------

#include "forms/cashier/cplayervipstatussuitselectiondialog.h"

namespace cashiertest
{

class VipSuitTest : public CashierTest
{
};

TEST_P(VipSuitTest, OkNeedsASuitTheConfirmationAndALogin)
{
    CPlayerVipStatusSuitSelectionDialog dialog(&session, &pump);
    dialog.createDialog(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    EXPECT_FALSE(WIN(dialog.okButton())->isEnabled());
    dialog.suitRadio(0)->click();
    EXPECT_FALSE(WIN(dialog.okButton())->isEnabled()) << "a suit without the confirmation";
    // A click on the hearts picture chooses hearts.
    dialog.staticClicked(dialog.suitImage(2));
    EXPECT_EQ(dialog.chosenSuit(), 2);
    dialog.confirmBox()->click();
    EXPECT_TRUE(WIN(dialog.okButton())->isEnabled());
    // Changing the flag tells the dialog nothing, so the box is clicked twice to make it work out
    // the button again. Two clicks leave the box ticked and the suit chosen, so the login is the
    // only condition missing.
    cashier.loggedIn = false;
    dialog.confirmBox()->click();
    dialog.confirmBox()->click();
    EXPECT_FALSE(WIN(dialog.okButton())->isEnabled()) << "logged out";
    dialog.closeForm(0);
}

INSTANTIATE_TEST_SUITE_P(Widgets, VipSuitTest, ::testing::Values(0), formstest::backEndName);

} // namespace cashiertest

// --- the classic deposit and withdrawal --------------------------------------------------------

#include "forms/cashier/crealmoneydialogs.h"

namespace cashiertest
{

class ClassicAmountTest : public CashierTest
{
};

TEST_P(ClassicAmountTest, DepositSendsMinorUnitsAndThePaymentSystem)
{
    // 0.29 has no exact binary form: as a double, 0.29 * 100 is slightly below 29, and cutting it
    // off would send 28. The smallest amount, 0.01, must come out as 1.
    const struct
    {
        const char* amount;
        const char* page;
    } cases[] = {{"12.50", "DepositURL system=bank amount=1250"},
                 {"0.29", "DepositURL system=bank amount=29"},
                 {"0.01", "DepositURL system=bank amount=1"}};
    for (const auto& c : cases)
    {
        // The recorded pages pile up over the rounds, and the check below expects exactly one.
        cashier.pages.clear();
        CBuyRealMoneyDialog dialog(&session, &pump);
        dialog.createDialog(nullptr);
        ASSERT_TRUE(dialog.isWindow());
        // The payment systems of the skin's list, their ids apart.
        EXPECT_EQ(dialog.paymentSystemIds(), (std::vector<CStringUtf8>{"bank", "card", "voucher"}));
        EXPECT_EQ(dialog.paymentSystems()->count(), 3);
        EXPECT_EQ(str(WIN(dialog.amountEdit())->text()), "50.00");
        WIN(dialog.amountEdit())->setText(c.amount);
        // The end of a modal run is played by hand in its order: set the result, ask whether the
        // form may close, then report it closed. No system is chosen, so the first in the list,
        // "bank", is sent.
        dialog.setModalResult(1);
        ASSERT_TRUE(dialog.formMayClose());
        dialog.formClosed(1);
        EXPECT_EQ(cashier.pages, std::vector<std::string>{c.page}) << c.amount;
    }
}

TEST_P(ClassicAmountTest, NothingAboveZeroKeepsItOpenAndCancelOpensNothing)
{
    CBuyRealMoneyDialog dialog(&session, &pump);
    dialog.createDialog(nullptr);
    // It must be there before formMayClose(), which brings up a message box that needs an answer.
    testsupport::CMessageBoxResponder responder(true);
    WIN(dialog.amountEdit())->setText("0");
    dialog.setModalResult(1);
    EXPECT_FALSE(dialog.formMayClose());
    EXPECT_EQ(responder.count(), 1);
    // The amount is still "0", yet closing is now allowed: only OK checks it.
    dialog.setModalResult(0);
    EXPECT_TRUE(dialog.formMayClose());
    dialog.formClosed(0);
    EXPECT_TRUE(cashier.pages.empty());
}

TEST_P(ClassicAmountTest, WithdrawalSendsMinorUnits)
{
    COutRealMoneyDialog dialog(&session, &pump);
    dialog.createDialog(nullptr);
    WIN(dialog.amountEdit())->setText("0.29");
    dialog.setModalResult(1);
    ASSERT_TRUE(dialog.formMayClose());
    dialog.formClosed(1);
    // Unlike a deposit, the page request carries no payment system.
    EXPECT_EQ(cashier.pages, std::vector<std::string>{"WithdrawalURL amount=29"});
}

INSTANTIATE_TEST_SUITE_P(Widgets, ClassicAmountTest, ::testing::Values(0), formstest::backEndName);

} // namespace cashiertest
