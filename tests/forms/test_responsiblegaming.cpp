// The responsible-gaming dialog and its pages (offscreen): tabs, Send and the replies, the money
// limit pages, the self-restriction and the session length; the reality check.
#include "responsiblegamingfixture.h"

#include "forms/formskin.h"
#include "forms/responsiblegaming/ccashtablelimitpanel.h"
#include "forms/responsiblegaming/cdepositlimitpanel.h"
#include "forms/responsiblegaming/cplayergroupactivityselectiondialog.h"
#include "forms/responsiblegaming/crealitycheckdialog.h"
#include "forms/responsiblegaming/cselfrestrictionpanel.h"
#include "forms/responsiblegaming/csessiondurationlimitpanel.h"
#include "forms/responsiblegaming/ctournamentbuyinlimitpanel.h"
#include "scl/ui/istatic.h"
#include "utils/pokerformatter.h"

#include <QFile>
#include <QTimer>

using namespace rgtest;
using lum::base::CStringUtf8;
using Poker::CPlayerLimitsInfo;
using Poker::forms::CCashTableLimitPanel;
using Poker::forms::CDepositLimitPanel;
using Poker::forms::CResponsibleGamingDialog;
using Poker::forms::CSelfRestrictionPanel;
using Poker::forms::CSessionDurationLimitPanel;
using Poker::forms::CTournamentBuyInLimitPanel;
using Poker::scl::WIN;

namespace
{

// Turns the out-parameter of getText into a return value, for use inside the assertions.
CStringUtf8 text(Poker::scl::IWindow* w)
{
    CStringUtf8 t;
    w->getText(t);
    return t;
}

} // namespace

// ---- the dialog

TEST_F(CResponsibleGamingTest, OpensOnTheCashTablePageWithSendOff)
{
    CResponsibleGamingDialog& dialog = open();
    ASSERT_TRUE(dialog.isWindow());
    EXPECT_EQ(dialog.currentTab(), CResponsibleGamingDialog::kTabCashTableLimit);
    // Pages are made when their tab is first shown, so right after opening there is one.
    ASSERT_EQ(dialog.pages().size(), 1u);
    EXPECT_NE(dialog.page(CResponsibleGamingDialog::kTabCashTableLimit), nullptr);
    EXPECT_FALSE(sendEnabled());
    EXPECT_EQ(text(WIN(&dialog)), "Responsible gaming");
}

TEST_F(CResponsibleGamingTest, SendWithoutChangesClosesWithSevenAndSendsNothing)
{
    open();
    send();
    // Send also serves as a plain close: the result is the same as after requests that were
    // accepted.
    EXPECT_EQ(m_dialog->closedResult(), CResponsibleGamingDialog::kSentResult);
    EXPECT_TRUE(m_model.m_requests.empty());
}

TEST_F(CResponsibleGamingTest, TwoChangedMoneyPagesWaitForBothReplies)
{
    open();
    // page() returns the base type. The cash page exists from the opening on; the other pages are
    // brought up through the fixture's page<T>().
    auto* cash =
        dynamic_cast<CCashTableLimitPanel*>(m_dialog->page(CResponsibleGamingDialog::kTabCashTableLimit));
    ASSERT_NE(cash, nullptr);
    cash->limitBox()->click();
    // Item 2 carries a small blind of 100 minor units, item 1 one of 50; the request below repeats
    // that number.
    choose(cash->limitList(), 2);
    EXPECT_TRUE(sendEnabled());
    auto* deposit = page<CDepositLimitPanel>(CResponsibleGamingDialog::kTabDepositLimit);
    ASSERT_NE(deposit, nullptr);
    deposit->banBox()->click();
    send();
    // A request reads as limit kind, on or off, amount. 3 is the cash tables and 6 the deposits;
    // the ban goes out as a limit that is on with amount 0.
    ASSERT_EQ(m_model.m_requests, (std::vector<std::string>{"3 on 100", "6 on 0"}));
    // The dialog names itself as the requester, by which replies to others can be told apart.
    EXPECT_EQ(m_model.m_requesters[0], sink());
    EXPECT_EQ(m_dialog->pendingRequests(), 2);
    EXPECT_FALSE(sendEnabled());
    // The argument is the room's code, and 0 accepts. With two requests out, the first reply must
    // not close the dialog: closedResult() stays at -1.
    answer(0);
    EXPECT_EQ(m_dialog->closedResult(), -1);
    answer(0);
    EXPECT_EQ(m_dialog->closedResult(), CResponsibleGamingDialog::kSentResult);
}

TEST_F(CResponsibleGamingTest, RefusedReplyKeepsTheDialogOpenAndShowsTheRoomsText)
{
    open();
    auto* cash =
        dynamic_cast<CCashTableLimitPanel*>(m_dialog->page(CResponsibleGamingDialog::kTabCashTableLimit));
    cash->limitBox()->click();
    choose(cash->limitList(), 1);
    auto* deposit = page<CDepositLimitPanel>(CResponsibleGamingDialog::kTabDepositLimit);
    deposit->banBox()->click();
    send();
    ASSERT_EQ(m_model.m_requests.size(), 2u);
    // Code 1 refuses, and the text is a string id that the dialog looks up before showing it.
    answer(1, "dlg.responsible-gaming.request-refused");
    EXPECT_EQ(m_boxes.count(), 0) << "shown once every reply is in";
    answer(0);
    // One refusal among the replies is enough to keep the dialog open, even though the last one
    // accepts.
    EXPECT_EQ(m_dialog->closedResult(), -1);
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts()[0], "The room did not accept the change of your limits.");
    // Replies of other requests and other requesters change nothing.
    m_dialog->queueNotification(reply("ClientChangePlayerLimits", nullptr, 0).get());
    settle();
    EXPECT_EQ(m_dialog->closedResult(), -1);
    // With no reply outstanding the user can send again.
    EXPECT_TRUE(sendEnabled());
}

// Requests go out page by page, and a page may open a question in between. The count of pending
// requests can therefore fall to 0 before the last page has sent its own.
TEST_F(CResponsibleGamingTest, ReplyDuringAConfirmationBoxDoesNotClose)
{
    open();
    auto* cash =
        dynamic_cast<CCashTableLimitPanel*>(m_dialog->page(CResponsibleGamingDialog::kTabCashTableLimit));
    cash->limitBox()->click();
    choose(cash->limitList(), 1);
    auto* freeze = page<CSelfRestrictionPanel>(CResponsibleGamingDialog::kTabFreezeGaming);
    ASSERT_NE(freeze, nullptr);
    freeze->limitBox()->click();
    choose(freeze->periodList(), 1);
    // The cash page's reply arrives while the self-restriction question is open.
    m_model.m_onRequest = [this]
    {
        // The reply is queued after the first request alone. The zero timer fires as soon as an
        // event loop runs, which is the one of the question box.
        if (m_model.m_requests.size() == 1)
            QTimer::singleShot(0, [this] { answer(0); });
    };
    send();
    // Period item 1 is a day, sent as 24 hours.
    ASSERT_EQ(m_model.m_requests, (std::vector<std::string>{"3 on 50", "1 on 24"}));
    // The cash reply left nothing pending at that moment; closing on it would have lost the
    // restriction still being asked about.
    EXPECT_EQ(m_dialog->closedResult(), -1);
    EXPECT_EQ(m_dialog->pendingRequests(), 1);
    answer(0);
    EXPECT_EQ(m_dialog->closedResult(), CResponsibleGamingDialog::kSentResult);
    const std::string confirmation = m_dialog->confirmationText().c_str();
    // The leading line break shows that another line stands before this one, the cash limit's. The
    // time after "for " is not compared.
    EXPECT_NE(confirmation.find("\nPlay restricted for "), std::string::npos) << confirmation;
}

// After a Send the room confirmed, the dialog says what was set: one line per limit sent, none for
// a page whose request changed nothing.
TEST_F(CResponsibleGamingTest, TheConfirmationNamesEveryLimitSent)
{
    // Expected amounts go through the same formatter as the dialog's, so the test does not fix how
    // money is written.
    const auto money = [](int64_t minor)
    { return std::string(Poker::utils::formatFunds(minor, 'R', true, true, false).c_str()); };
    CPlayerLimitsInfo limits;
    limits.m_sngBuyinLimitActive = true;
    limits.m_sngBuyinLimitAmount = 1000;
    // Has to come before open(), since the pages take their starting state from the kept limits.
    keep(limits);
    open();
    auto* cash =
        dynamic_cast<CCashTableLimitPanel*>(m_dialog->page(CResponsibleGamingDialog::kTabCashTableLimit));
    ASSERT_NE(cash, nullptr);
    cash->limitBox()->click();
    choose(cash->limitList(), 2);
    auto* t = page<CTournamentBuyInLimitPanel>(CResponsibleGamingDialog::kTabTournamentBuyInLimit);
    ASSERT_NE(t, nullptr);
    // The active sit-and-go limit has already ticked the page's limit box, so the choice can be
    // clicked straight away.
    t->box(CTournamentBuyInLimitPanel::kScheduledSetLimitId)->click();
    type(t->edit(CTournamentBuyInLimitPanel::kScheduledEditId), "25");
    // Changes an active limit of 1000 into a ban, which is sent as "5 on 0".
    t->box(CTournamentBuyInLimitPanel::kSngBanId)->click();
    auto* deposit = page<CDepositLimitPanel>(CResponsibleGamingDialog::kTabDepositLimit);
    ASSERT_NE(deposit, nullptr);
    deposit->banBox()->click();
    send();
    // The order is that of the tabs. The tournament page accounts for two requests, 4 for
    // scheduled and 5 for sit-and-go, and "25" became 2500 minor units.
    ASSERT_EQ(m_model.m_requests, (std::vector<std::string>{"3 on 100", "4 on 2500", "5 on 0", "6 on 0"}));
    for (int i = 0; i < 4; ++i)
        answer(0);
    EXPECT_EQ(m_dialog->closedResult(), CResponsibleGamingDialog::kSentResult);
    // The chosen value is the small blind; the line shows it with the big blind, twice as much:
    // 100 and 200.
    EXPECT_EQ(std::string(m_dialog->confirmationText().c_str()),
              "These limits are now in force:\nCash tables: stakes up to " + money(100) + "/" + money(200) +
                  "\nScheduled tournaments: buy-ins up to " + money(2500) +
                  "\nSit-and-go tournaments: no registration\nDeposits: none allowed");
}

TEST_F(CResponsibleGamingTest, TheConfirmationNamesLimitsLiftedAndAnAmount)
{
    const auto money = [](int64_t minor)
    { return std::string(Poker::utils::formatFunds(minor, 'R', true, true, false).c_str()); };
    CPlayerLimitsInfo limits;
    limits.m_lowBetLimitNLPLActive = true;
    limits.m_lowBetLimitNLPLAmount = 50;
    limits.m_mttBuyinLimitActive = true;
    // Active with an amount of 0 is a ban; lifting it is still a change that has to be sent.
    limits.m_mttBuyinLimitAmount = 0;
    keep(limits);
    open();
    auto* cash =
        dynamic_cast<CCashTableLimitPanel*>(m_dialog->page(CResponsibleGamingDialog::kTabCashTableLimit));
    ASSERT_NE(cash, nullptr);
    // The stored limit has ticked this box, so the click unticks it.
    cash->limitBox()->click();
    // Unticking the tournaments' box lifts the scheduled ban; the sit-and-go group had none to send.
    auto* t = page<CTournamentBuyInLimitPanel>(CResponsibleGamingDialog::kTabTournamentBuyInLimit);
    t->box(CTournamentBuyInLimitPanel::kLimitBoxId)->click();
    auto* deposit = page<CDepositLimitPanel>(CResponsibleGamingDialog::kTabDepositLimit);
    // Typing an amount is enough on this page; no box has to be ticked for it.
    type(deposit->newLimitEdit(), "40");
    send();
    // Lifting is sent as off with amount 0, in contrast to a ban, which is on with 0.
    ASSERT_EQ(m_model.m_requests, (std::vector<std::string>{"3 off 0", "4 off 0", "6 on 4000"}));
    for (int i = 0; i < 3; ++i)
        answer(0);
    EXPECT_EQ(std::string(m_dialog->confirmationText().c_str()),
              "These limits are now in force:\nCash tables: no stake limit\nScheduled tournaments: no buy-in "
              "limit\nDeposits: up to " +
                  money(4000) + " in seven days");
}

TEST_F(CResponsibleGamingTest, NothingSentIsNothingConfirmed)
{
    open();
    send();
    EXPECT_EQ(m_dialog->closedResult(), CResponsibleGamingDialog::kSentResult);
    // The result alone does not tell whether anything was sent; the empty text does.
    EXPECT_TRUE(m_dialog->confirmationText().empty());
}

TEST_F(CResponsibleGamingTest, UnopenedPagesAreNotAsked)
{
    CPlayerLimitsInfo limits;
    // A stored limit on a page that is not opened: Send must neither build that page nor repeat
    // its limit as a request.
    limits.m_weeklyDepositLimitActive = true;
    limits.m_weeklyDepositLimitAmount = 500;
    keep(limits);
    open();
    EXPECT_FALSE(sendEnabled());
    send();
    EXPECT_TRUE(m_model.m_requests.empty());
    EXPECT_EQ(m_dialog->closedResult(), CResponsibleGamingDialog::kSentResult);
}

TEST_F(CResponsibleGamingTest, InfoAndNoteLabelsFromTheSkin)
{
    open();
    auto* cash = m_dialog->page(CResponsibleGamingDialog::kTabCashTableLimit);
    const CStringUtf8 info = text(WIN(cash->infoLabel()));
    // The numbered strings of the label are joined, each followed by a line break, the last one
    // too.
    EXPECT_EQ(info, "Limit the stakes of the cash tables you may sit at.\n"
                    "Tables with a higher small blind than the chosen one stay closed to you.\n");
    // The session page has numbered label nodes instead.
    auto* session = page<CSessionDurationLimitPanel>(CResponsibleGamingDialog::kTabSessionLimit);
    ASSERT_EQ(session->infoLabels().size(), 2u);
    ASSERT_EQ(session->noteLabels().size(), 2u);
    // The nodes are numbered from 1 in the skin, so index 1 is the second note.
    EXPECT_EQ(text(WIN(session->noteLabels()[1].get())),
              "A longer limit or none applies a day later, at most once a week.");
    EXPECT_EQ(Poker::forms::CResponsibleGamingDialogPage::kMaxJoinedLines, 99);
}

TEST_F(CResponsibleGamingTest, AJoinedInfoLabelTakesAtMost99Lines)
{
    // The skin's strings with 120 info lines for the cash page, the file's own restored after.
    Poker::CLocalizedStringBundle& strings = Poker::forms::clientStrings();
    const CStringUtf8 file = CStringUtf8(KAV_CONTENT_DIR) + "/skins/client/base/strings.txt";
    QFile source(QString::fromUtf8(file.c_str()));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly | QIODevice::Text));
    std::vector<CStringUtf8> lines;
    // The file's own info lines are left out, so that the 120 added below are the only ones of
    // this label.
    for (const QByteArray& line : source.readAll().split('\n'))
        if (!line.startsWith("dlg.responsible-gaming.cash-table-limit.lbl-info."))
            lines.emplace_back(line.toStdString());
    for (int i = 1; i <= 120; ++i)
        lines.emplace_back("dlg.responsible-gaming.cash-table-limit.lbl-info." + std::to_string(i) +
                           ":=Line " + std::to_string(i));
    // Reloads the file on every way out of the test, a failed assertion included. The bundle is
    // reached by reference and shared, so the changed strings would otherwise reach later tests.
    struct CRestore
    {
        Poker::CLocalizedStringBundle& strings;
        CStringUtf8 file;
        ~CRestore() { strings.load(file); }
    } restore{strings, file};
    // Before open(), because the label gets its text when the page is made.
    strings.loadLines(lines);
    open();
    const std::string info =
        text(WIN(m_dialog->page(CResponsibleGamingDialog::kTabCashTableLimit)->infoLabel())).toStdString();
    EXPECT_EQ(std::count(info.begin(), info.end(), '\n'), 99);
    EXPECT_NE(info.find("Line 99\n"), std::string::npos);
    EXPECT_EQ(info.find("Line 100"), std::string::npos);
}

// ---- money pages

TEST_F(CResponsibleGamingTest, CashTableItemsAndALimitMissingFromTheList)
{
    CPlayerLimitsInfo limits;
    limits.m_lowBetLimitNLPLActive = true;
    // 70 lies between the list's 50 and 100 and has no item of its own.
    limits.m_lowBetLimitNLPLAmount = 70;
    keep(limits);
    open();
    auto* cash =
        dynamic_cast<CCashTableLimitPanel*>(m_dialog->page(CResponsibleGamingDialog::kTabCashTableLimit));
    // The "all" item and three stakes.
    ASSERT_EQ(cash->limitList()->count(), 4);
    const CStringUtf8 low = Poker::utils::formatFunds(50, 'R', true, true, false);
    const CStringUtf8 high = Poker::utils::formatFunds(100, 'R', true, true, false);
    EXPECT_EQ(cash->limitList()->itemText(1), low + "/" + high + " (small blind " + low + ")");
    // The item's data is the small blind in minor units, the number that a request carries.
    EXPECT_EQ(cash->limitList()->itemData(1), 50);
    EXPECT_EQ(cash->limitList()->currentIndex(), 0) << "\"all\"";
    EXPECT_TRUE(cash->limitBox()->checkState());
    // The list falls back to "all" while the box stays ticked. This must not count as an edit, or
    // opening the page and pressing Send would change the stored 70.
    EXPECT_FALSE(cash->hasChanges());
    // Unticking removes the limit.
    cash->limitBox()->click();
    EXPECT_EQ(cash->limit(), 0);
    send();
    EXPECT_EQ(m_model.m_requests, (std::vector<std::string>{"3 off 0"}));
}

TEST_F(CResponsibleGamingTest, TournamentPageReadsBanAndUntickingLiftsBothLimits)
{
    CPlayerLimitsInfo limits;
    limits.m_mttBuyinLimitActive = true;
    // The two groups start in different states, a ban for the scheduled tournaments and an amount
    // for sit-and-go, so that both ways of reading a limit are covered.
    limits.m_mttBuyinLimitAmount = 0;
    limits.m_sngBuyinLimitActive = true;
    limits.m_sngBuyinLimitAmount = 1000;
    keep(limits);
    open();
    auto* t = page<CTournamentBuyInLimitPanel>(CResponsibleGamingDialog::kTabTournamentBuyInLimit);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->limitEnabled());
    EXPECT_TRUE(t->scheduledBan());
    EXPECT_TRUE(t->box(CTournamentBuyInLimitPanel::kScheduledBanId)->checkState());
    // The edit shows while an amount is the group's choice; with a ban it is hidden.
    EXPECT_FALSE(WIN(t->edit(CTournamentBuyInLimitPanel::kScheduledEditId))->isVisible());
    EXPECT_TRUE(WIN(t->edit(CTournamentBuyInLimitPanel::kSngEditId))->isVisible());
    EXPECT_FALSE(t->hasChanges());
    t->box(CTournamentBuyInLimitPanel::kLimitBoxId)->click();
    // One click on the page's box moves both groups to "no limit", and each then sends its own
    // request.
    EXPECT_TRUE(t->scheduledNoLimit());
    EXPECT_TRUE(t->sngNoLimit());
    EXPECT_TRUE(t->box(CTournamentBuyInLimitPanel::kSngNoLimitId)->checkState());
    send();
    EXPECT_EQ(m_model.m_requests, (std::vector<std::string>{"4 off 0", "5 off 0"}));
}

TEST_F(CResponsibleGamingTest, AmountsRoundHalfUpToMinorUnits)
{
    open();
    auto* t = page<CTournamentBuyInLimitPanel>(CResponsibleGamingDialog::kTabTournamentBuyInLimit);
    // The order matters: the limit box switches the page on, and the group's set-limit choice then
    // brings out the edit.
    t->box(CTournamentBuyInLimitPanel::kLimitBoxId)->click();
    t->box(CTournamentBuyInLimitPanel::kScheduledSetLimitId)->click();
    EXPECT_TRUE(WIN(t->edit(CTournamentBuyInLimitPanel::kScheduledEditId))->isVisible());
    // The third decimal is refused as it is typed, so the edit holds 12.34 and no rounding to
    // 12.35 takes place.
    type(t->edit(CTournamentBuyInLimitPanel::kScheduledEditId), "12.345");
    EXPECT_EQ(text(WIN(t->edit(CTournamentBuyInLimitPanel::kScheduledEditId))), "12.34")
        << "the validator takes two decimals";
    // 0.29 is 28.999... cents in binary: rounded, not cut.
    type(t->edit(CTournamentBuyInLimitPanel::kScheduledEditId), "0.29");
    EXPECT_TRUE(t->scheduledSetLimit());
    EXPECT_EQ(text(WIN(t->edit(CTournamentBuyInLimitPanel::kScheduledEditId))), "0.29");
    send();
    // Cutting the fraction off would have sent 28.
    EXPECT_EQ(m_model.m_requests, (std::vector<std::string>{"4 on 29"}));
}

TEST_F(CResponsibleGamingTest, AnEmptiedAmountIsNoNumber)
{
    CPlayerLimitsInfo limits;
    limits.m_weeklyDepositLimitActive = true;
    limits.m_weeklyDepositLimitAmount = 5000;
    keep(limits);
    open();
    auto* deposit = page<CDepositLimitPanel>(CResponsibleGamingDialog::kTabDepositLimit);
    EXPECT_EQ(text(WIN(deposit->currentLimitLabel())),
              Poker::utils::formatFunds(5000, 'R', true, true, false));
    type(deposit->newLimitEdit(), "");
    EXPECT_EQ(m_boxes.count(), 0) << "no warning while typing";
    // An amount in between makes the page changed and Send available; emptying the edit afterwards
    // is the case under test.
    type(deposit->newLimitEdit(), "70");
    EXPECT_TRUE(sendEnabled());
    type(deposit->newLimitEdit(), "");
    // The check takes place at Send: one warning, no request, and the dialog stays open with the
    // old limit untouched.
    send();
    EXPECT_TRUE(m_model.m_requests.empty()) << "an empty edit does not lift the limit";
    EXPECT_EQ(m_boxes.count(), 1) << "the incorrect-value warning";
    EXPECT_EQ(m_dialog->closedResult(), -1);
    // Typing 0 removes it.
    type(deposit->newLimitEdit(), "0");
    send();
    // A typed 0 lifts the limit and is sent as off. Forbidding deposits is done with the ban box,
    // which sends "6 on 0".
    EXPECT_EQ(m_model.m_requests, (std::vector<std::string>{"6 off 0"}));
}

TEST_F(CResponsibleGamingTest, DepositBanIsAnActiveLimitOfZero)
{
    CPlayerLimitsInfo limits;
    limits.m_weeklyDepositLimitActive = true;
    // Tells a ban from no limit at all: the amount is 0 in both, and the active flag makes the
    // difference.
    limits.m_weeklyDepositLimitAmount = 0;
    keep(limits);
    open();
    auto* deposit = page<CDepositLimitPanel>(CResponsibleGamingDialog::kTabDepositLimit);
    EXPECT_TRUE(deposit->ban());
    EXPECT_EQ(deposit->currentLimitText(), "No deposits");
    // An amount makes no sense during a ban, so the edit is disabled until the ban is taken off.
    EXPECT_FALSE(WIN(deposit->newLimitEdit())->isEnabled());
    EXPECT_FALSE(deposit->hasChanges());
}

// ---- self-restriction

TEST_F(CResponsibleGamingTest, SelfRestrictionPeriodsInWords)
{
    // The period is put in the largest fitting unit: 1209600 seconds are 14 days and read as 2
    // weeks, 90 days as 3 months.
    const struct
    {
        int32_t period;
        const char* id;
        int count;
    } cases[] = {{86400, "number-of-days-ending1", 1},
                 {604800, "number-of-weeks-ending1", 1},
                 {1209600, "number-of-weeks-ending0", 2},
                 {31 * 86400, "number-of-months-ending1", 1},
                 {90 * 86400, "number-of-months-ending0", 3}};
    for (const auto& c : cases)
    {
        // Filled in by periodTextId with the number that goes into the sentence.
        int count = 0;
        const CStringUtf8 id = CSelfRestrictionPanel::periodTextId(c.period, "en", count);
        EXPECT_EQ(id, CStringUtf8("dlg.responsible-gaming.self-restriction.confirmation.") + c.id)
            << c.period;
        EXPECT_EQ(count, c.count) << c.period;
    }
    // Word endings of the days by count.
    const struct
    {
        // English has ending 1 for exactly one and 0 otherwise. Russian goes by the last digit, so
        // 21 is like 1 and 22 like 2, while 11 is an exception and takes 0 like 5.
        int days;
        const char* en;
        const char* ru;
    } endings[] = {{1, "1", "1"},  {2, "0", "2"},  {5, "0", "0"},
                   {11, "0", "0"}, {21, "0", "1"}, {22, "0", "2"}};
    for (const auto& e : endings)
    {
        const CStringUtf8 base = "dlg.responsible-gaming.self-restriction.confirmation.number-of-days";
        EXPECT_EQ(Poker::utils::languageEnding(base, "en", e.days), base + "-ending" + e.en) << e.days;
        EXPECT_EQ(Poker::utils::languageEnding(base, "ru", e.days), base + "-ending" + e.ru) << e.days;
    }
    int count = 0;
    // For a language without a rule of its own the id comes back with no ending.
    EXPECT_EQ(CSelfRestrictionPanel::periodTextId(86400, "de", count),
              "dlg.responsible-gaming.self-restriction.confirmation.number-of-days");
}

TEST_F(CResponsibleGamingTest, MonthItemsCountCalendarMonthsFromTheStart)
{
    // The same one month gives 31 days from 15 January and 28 from 15 February 2026.
    EXPECT_EQ(CSelfRestrictionPanel::monthsAheadSeconds("2026-01-15 10:00:00", 1), 31 * 86400);
    EXPECT_EQ(CSelfRestrictionPanel::monthsAheadSeconds("2026-02-15 10:00:00", 1), 28 * 86400);
    // 15 November to 15 February: 15 days left in November, 31 in December, 31 in January and 15
    // in February, 92 in all.
    EXPECT_EQ(CSelfRestrictionPanel::monthsAheadSeconds("2026-11-15 10:00:00", 3),
              (15 + 31 + 31 + 15) * 86400);
    // A day the month lacks runs over.
    EXPECT_EQ(CSelfRestrictionPanel::monthsAheadSeconds("2026-01-31 00:00:00", 1), 31 * 86400);
    // A restriction of 31 days from the 15th selects one month, measured from its start.
    CPlayerLimitsInfo limits;
    limits.m_selfExcludeActive = true;
    limits.m_selfExcludeStartDate = "2025-12-15 08:00:00";
    limits.m_selfExcludeEndDate = "2026-01-15 08:00:00";
    keep(limits);
    open();
    auto* freeze = page<CSelfRestrictionPanel>(CResponsibleGamingDialog::kTabFreezeGaming);
    // The period is the end less the start, 31 days, and equals the one-month item because that
    // item too is counted from the start date.
    EXPECT_EQ(freeze->periodList()->currentIndex(), 4);
    EXPECT_EQ(freeze->periodList()->itemData(4), 31 * 86400);
    EXPECT_FALSE(freeze->hasChanges());
}

TEST_F(CResponsibleGamingTest, SelfRestrictionAsksInWordsAndSendsWholeHours)
{
    open();
    auto* freeze = page<CSelfRestrictionPanel>(CResponsibleGamingDialog::kTabFreezeGaming);
    // The list is of no use until the restriction is switched on, so the box has to be ticked
    // before a period is chosen.
    EXPECT_FALSE(WIN(freeze->periodList())->isEnabled());
    freeze->limitBox()->click();
    EXPECT_TRUE(WIN(freeze->periodList())->isEnabled());
    // No period chosen: a warning stops the pass.
    send();
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts()[0], "Choose the period of the restriction.");
    choose(freeze->periodList(), 3);
    m_boxes.clear();
    // The user says no to the question: no request goes out, and the dialog stays open for another
    // choice.
    m_boxes.setAccept(false);
    send();
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts()[0],
              "You will not be able to play for 2 weeks. Do you want to restrict your play?");
    EXPECT_TRUE(m_model.m_requests.empty());
    EXPECT_EQ(m_dialog->closedResult(), -1);
    m_boxes.setAccept(true);
    choose(freeze->periodList(), 4);
    send();
    // The last text is taken because the declined question is still in the record.
    EXPECT_EQ(m_boxes.texts().back(),
              "You will not be able to play for 1 month. Do you want to restrict your play?");
    // From 2026-03-15 one month is 31 days.
    EXPECT_EQ(m_model.m_requests, (std::vector<std::string>{"1 on 744"}));
}

TEST_F(CResponsibleGamingTest, UntickedRestrictionSendsNothingAndCloses)
{
    CPlayerLimitsInfo limits;
    limits.m_selfExcludeActive = true;
    limits.m_selfExcludeStartDate = "2026-03-14 08:00:00";
    // Seven days after the start, which selects item 2, one week.
    limits.m_selfExcludeEndDate = "2026-03-21 08:00:00";
    keep(limits);
    open();
    auto* freeze = page<CSelfRestrictionPanel>(CResponsibleGamingDialog::kTabFreezeGaming);
    EXPECT_EQ(freeze->periodList()->currentIndex(), 2);
    freeze->limitBox()->click();
    // Unticking counts as a change for the Send button, yet there is no request that would end a
    // running restriction, so Send merely closes.
    EXPECT_TRUE(sendEnabled());
    send();
    EXPECT_TRUE(m_model.m_requests.empty());
    EXPECT_EQ(m_dialog->closedResult(), CResponsibleGamingDialog::kSentResult);
}

// ---- session length

TEST_F(CResponsibleGamingTest, SessionLimitOutcomes)
{
    const struct
    {
        const char* name;
        // Seconds, with -1 for no limit.
        int64_t limit;
        // Seconds since the last change, empty if there was none. 3600 lies within a week (604800
        // seconds), 700000 beyond it.
        std::optional<int64_t> since;
        bool scheduled;
        // Index of the list item to choose.
        int item;
        const char* box;
        // The expected closing result: 7 after a Send that went through, -1 where the dialog stays
        // open.
        int closed;
    } cases[] = {
        {"first limit", -1, std::nullopt, false, 1, "Your request has been processed.", 7},
        {"changed recently", 3600, 3600, false, 4,
         "Your session limit was changed recently. You can raise it again in ", -1},
        {"already waiting", 3600, 700000, true, 4,
         "A change of your session limit is already waiting and takes effect in ", 7},
        {"scheduled", 3600, 700000, false, 4, "Your new session limit takes effect in ", 7},
    };
    for (const auto& c : cases)
    {
        m_sessionLimit.m_limit = c.limit;
        m_sessionLimit.m_since = c.since;
        // The fixture's state lasts through the loop, so a change scheduled by an earlier case has
        // to be cleared.
        m_sessionLimit.m_scheduled.reset();
        if (c.scheduled)
            m_sessionLimit.m_scheduled = 10800;
        m_boxes.clear();
        open();
        auto* s = page<CSessionDurationLimitPanel>(CResponsibleGamingDialog::kTabSessionLimit);
        // A stored limit has ticked the box already; clicking it then would lift the limit instead
        // of changing it.
        if (!s->limitBox()->checkState())
            s->limitBox()->click();
        choose(s->limitList(), c.item);
        send();
        ASSERT_EQ(m_boxes.count(), 1) << c.name;
        // The beginning alone is compared, since some of the messages go on with a remaining time.
        EXPECT_TRUE(m_boxes.texts()[0].startsWith(QString::fromUtf8(c.box)))
            << c.name << ": " << m_boxes.texts()[0].toStdString();
        EXPECT_EQ(m_dialog->closedResult(), c.closed) << c.name;
    }
}

TEST_F(CResponsibleGamingTest, SessionItemZeroIsNoLimit)
{
    m_sessionLimit.m_limit = 7200;
    open();
    auto* s = page<CSessionDurationLimitPanel>(CResponsibleGamingDialog::kTabSessionLimit);
    // 7200 seconds, two hours, is item 2.
    EXPECT_EQ(s->limitList()->currentIndex(), 2);
    EXPECT_TRUE(s->limitBox()->checkState());
    choose(s->limitList(), 0);
    // Item 0 gives -1, the same value as having no limit, although the box was ticked at the
    // start.
    EXPECT_EQ(s->limit(), -1);
}

// ---- reality check

TEST_F(CResponsibleGamingTest, RealityCheckNeedsTheTickToReturn)
{
    Poker::forms::CRealityCheckDialog box(&m_session, &m_pump, "You have played for an hour.",
                                          "dlg.reality-check.caption");
    // The constructor makes no window; this call does, and the buttons are usable after it.
    box.createTopLevelForm(nullptr);
    ASSERT_TRUE(box.isWindow());
    EXPECT_EQ(WIN(&box)->qObject()->property("windowModality").toInt(), int(Qt::ApplicationModal));
    EXPECT_FALSE(box.yesButton().isEnabled());
    EXPECT_TRUE(box.noButton().isEnabled());
    EXPECT_EQ(text(&box.yesButton()), "Return to the game");
    EXPECT_EQ(text(&box.checkBox()), "I have read this message");
    // The tick is enforced in two places, on the button and on closing. Result 5 is refused
    // without it, however it is asked for, while 6 is accepted.
    EXPECT_FALSE(box.formMayClose(5));
    EXPECT_TRUE(box.formMayClose(6));
    box.checkBox().click();
    EXPECT_TRUE(box.yesButton().isEnabled());
    EXPECT_TRUE(box.formMayClose(5));
    box.checkBox().click();
    // Taking the tick away locks the button again; having read the message once is not remembered.
    EXPECT_FALSE(box.yesButton().isEnabled());
}

// ---- group activity

class GroupActivity : public CResponsibleGamingTest
{
protected:
    // A new dialog replaces the one before, so the returned reference holds until the next call.
    Poker::forms::CPlayerGroupActivitySelectionDialog& openGroup()
    {
        m_group = std::make_unique<Poker::forms::CPlayerGroupActivitySelectionDialog>(&m_session, &m_pump);
        m_group->createTopLevelForm(nullptr);
        return *m_group;
    }
    // Plays the room's answer to the pending request: it is addressed to whoever asked last, and
    // code 0 accepts.
    void groupReply(int code, const char* name, const char* text = "")
    {
        auto n = reply("SetPersonalGroupActivity", m_services.m_groupRequester, code, text);
        // The message is reachable as const, but the reply has to carry the activity's name before
        // it is delivered.
        const_cast<Poker::CMessage*>(n->secondMessage())->set("name", CStringUtf8(name));
        // Cleared before the delivery, so the dialog finds the request finished when it handles
        // the reply.
        m_services.m_groupPending = false;
        m_group->queueNotification(n.get());
        settle();
    }
    // A member of the derived fixture is destroyed before the base's members, so the dialog goes
    // before the session and pump it points to.
    std::unique_ptr<Poker::forms::CPlayerGroupActivitySelectionDialog> m_group;
};

TEST_F(GroupActivity, OneRadioPerSkinActivityAndOkWithoutChoiceSendsNothing)
{
    auto& dialog = openGroup();
    ASSERT_TRUE(dialog.isWindow());
    ASSERT_EQ(dialog.activityBoxes().size(), 4u);
    // The tag is the activity's name as sent to the room; the caption is the text for the user.
    EXPECT_EQ(WIN(dialog.activityBoxes()[0].get())->ctrlTag(), "poker-club");
    EXPECT_EQ(text(WIN(dialog.activityBoxes()[1].get())), "in home games with friends");
    dialog.okButton()->fireClicked();
    settle();
    EXPECT_TRUE(m_services.m_groupRequests.empty());
    EXPECT_EQ(dialog.closedResult(), -1);
    // exec() gives up at once with false while this dialog exists, so the test does not hang in a
    // second modal loop.
    EXPECT_FALSE(Poker::forms::CPlayerGroupActivitySelectionDialog::exec(&m_session, &m_pump, nullptr))
        << "one at a time";
}

TEST_F(GroupActivity, AcceptedChoiceIsConfirmedThenClosesWithOne)
{
    auto& dialog = openGroup();
    dialog.activityBoxes()[2]->click();
    dialog.okButton()->fireClicked();
    settle();
    // The request carries the tag of the third radio, not its index or caption.
    ASSERT_EQ(m_services.m_groupRequests, (std::vector<std::string>{"league"}));
    // The cast yields the address of the dialog's sink part, which can differ from the dialog's
    // own address when there are several bases.
    EXPECT_EQ(m_services.m_groupRequester, static_cast<const Poker::cc::IQueuedNotificationSink*>(&dialog));
    EXPECT_FALSE(WIN(dialog.okButton())->isEnabled()) << "while the request is pending";
    // A refusal first. Its text is a string id, here the caption's, so the box must show the
    // looked-up words.
    groupReply(3, "league", "dlg.group-activity.caption");
    EXPECT_EQ(dialog.closedResult(), -1);
    ASSERT_EQ(m_boxes.count(), 1) << "the refusal's text";
    EXPECT_EQ(m_boxes.texts()[0], "Group activity");
    // The radio is still chosen after the refusal, so pressing OK again is enough for a second
    // request.
    dialog.okButton()->fireClicked();
    settle();
    groupReply(0, "league");
    // The second box; the first is the refusal's, still in the record.
    ASSERT_EQ(m_boxes.count(), 2);
    EXPECT_EQ(m_boxes.texts()[1], "Your group activity \"league\" has been saved.");
    // Acceptance is what closes the dialog, with 1; the refusal before it left -1.
    EXPECT_EQ(dialog.closedResult(), 1);
}
