// The poker table's action buttons at the player's turn (captions, amounts, the link to the
// bet-size controls, the time bank), the pre-action boxes' captions, stale choices and clicks,
// and the bet-size controls' wheel and remembered amount.
#include "autoactionfixture.h"

#include "cdm/stores/ctournamententrystatus.h"
#include "config/valueconverters.h"
#include "forms/table/play/ctablestakecontrolscontainer.h"
#include "forms/table/play/ctablestakecontrolspanel.h"
#include "gamestate/canimationevent.h"
#include "scl/ui/cpressshield.h"
#include "scl/ui/cviewstackcontroller.h"
#include "scl/ui/iedit.h"
#include "scl/ui/itrackbar.h"
#include "table/ctablegraphicsdatabase.h"
#include "timerdriver.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

namespace autoactiontest
{

namespace
{

// Captions can span two lines, and a line break is awkward in an expected string. A button reading
// "Fold" over an empty second line therefore compares as "Fold|".
std::string lines(const lum::base::CStringUtf8& text)
{
    std::string out = text.toStdString();
    // The loop variable is a reference, so the replacement happens in the local copy and the
    // caption passed in stays as it was.
    for (char& c : out)
        if (c == '\n')
            c = '|';
    return out;
}

} // namespace

// Expected captions are put together from the window's own formatter, its text tables and the
// action converter. A change of wording or number format then moves both sides of a comparison
// together, and the tests keep checking which action and which amount are shown.
class ActionControlsTest : public AutoActionTest
{
protected:
    // Goes through the window because the data helper that knows the table's number format belongs
    // to it, so a window must be open before an expected amount can be written.
    std::string money(CRecordingTable& window, int64_t amount)
    {
        return window.dataHelper()->formatFunds(amount).toStdString();
    }
    // The all-in wording is asked from the graphics data for this very window. Unlike the other
    // captions it does not come from pa(), because it replaces the caption of a call, bet or raise
    // button without changing its action code.
    std::string allIn(CRecordingTable& window)
    {
        return window.graphicsData()->allInText(window).toStdString();
    }
    // The bet-size stand-in: shown with the typed total.
    void typedControls(bool visible, int64_t typed)
    {
        // Replaces the factory entry and touches no controls that already exist, so call it before
        // opening the window. The lambda copies both arguments but keeps the fixture's address,
        // which makes the entry usable only while this test object lives.
        Poker::forms::tableWindowFactory().stakeControls =
            [this, visible,
             typed](CTableDialog&, Poker::forms::ITableStakeControls::Kind kind,
                    std::function<bool(int)>) -> std::unique_ptr<Poker::forms::ITableStakeControls>
        {
            auto made = std::make_unique<tabletest::CRecordingStakeControls>(kind, m_stakeLog);
            made->m_visible = visible;
            made->m_amount = typed;
            // The raw pointer is taken before the unique_ptr goes to the caller. It owns nothing
            // and is valid only as long as the receiver keeps the controls.
            m_stakes = made.get();
            return made;
        };
    }
    // Caption of an action code as the converter lists it. Needs no window, but it does not cover
    // captions the table swaps in, such as the all-in text or "fold and view".
    static std::string pa(int action)
    {
        return Poker::playerActionConverter().findByValue(action).text.toStdString();
    }

    tabletest::CRecordingStakeControls::CLog m_stakeLog;
    // Null until the factory lambda has run, then the controls it made last.
    tabletest::CRecordingStakeControls* m_stakes = nullptr;
};

// buttons() gives one string per shown button in the form code:caption|amount. Fold has no amount,
// so its string ends right after the bar.
TEST_F(ActionControlsTest, TheButtonsShowTheAllowedActionsWithTheirAmounts)
{
    CRecordingTable& window = openCash();
    CClientGameState s = turnState({1, 3, 9});
    // The raise caption is a total: the bet of 10 already in front of the seat plus the smallest
    // raise of 40 makes the 50 expected below. The call caption shows just the 20 that the click
    // adds.
    s.m_seats[0].m_bet = 10;
    s.m_callFunds = 20;
    s.m_minRaiseFunds = 40;
    s.m_maxRaiseFunds = 990;
    window.show(s, true);
    // The argument is the silent switch. With false, newly appearing buttons record a sound, and
    // the rebuild further down passes true and must leave the call list empty even though its
    // buttons differ.
    window.SetActionControls(false);
    EXPECT_EQ(window.buttons(),
              (std::vector<std::string>{"1:" + pa(1) + "|", "3:" + pa(3) + "|" + money(window, 20),
                                        "9:" + pa(9) + "|" + money(window, 50)}));
    EXPECT_EQ(window.m_calls, std::vector<std::string>{"sound 8"});

    // The same buttons again: no sound; a silent rebuild neither.
    window.m_calls.clear();
    // The call list was emptied first because it accumulates, so anything found after this line
    // would come from the repeated update.
    window.SetActionControls(false);
    EXPECT_TRUE(window.m_calls.empty());

    // A call at or above the stack reads the all-in text and the whole stack the click puts in.
    s.m_callFunds = 2000;
    s.m_maxRaiseFunds = 990;
    s.m_availableActions = {1, 3};
    window.show(s, true);
    window.SetActionControls(true);
    // The call of 2000 meets a stack of 1000, so the button keeps code 3 but reads all-in with
    // 1000. The 10 already bet is not added, because a call shows what the click puts in.
    EXPECT_EQ(window.buttons(), (std::vector<std::string>{"1:" + pa(1) + "|",
                                                          "3:" + allIn(window) + "|" + money(window, 1000)}));
    EXPECT_TRUE(window.m_calls.empty()) << "silent";
}

// Each row gives the funds of one turn and the last button expected for it. The rows lie below, at
// and above the point where the amount reaches the stack of 1000, so a comparison that is off by
// its equality case fails here.
TEST_F(ActionControlsTest, AnAmountThatTakesTheWholeStackShowsAllInWithTheStack)
{
    // The stack is 1000 behind the round's bet.
    const struct
    {
        const char* name;
        std::set<int32_t> actions;
        int64_t bet;
        int64_t call;
        int64_t step;
        int64_t minRaise;
        int64_t maxRaise;
        // Written as code:word|amount and translated later, since the real wording and number
        // format need an open window. The amount must be a plain integer because std::stoll reads
        // it.
        std::string last;
    } cases[] = {
        // Facing more than the stack: the call is the all-in; no raise is left to offer.
        {"raise over the stack", {1, 3, 9}, 5, 2000, 0, 2000, 1000, "3:All-in|1000"},
        // The smallest raise takes the whole stack (152 behind, 0.5 posted, no "Raise 152.50").
        {"smallest raise takes the stack", {1, 3, 9}, 5, 400, 0, 1000, 1000, "9:All-in|1000"},
        {"smallest raise over the stack", {1, 3, 9}, 5, 400, 0, 1200, 1000, "9:All-in|1000"},
        {"bet of the whole stack", {1, 2, 8}, 0, 0, 1500, 0, 1000, "8:All-in|1000"},
        {"raise below the stack", {1, 3, 9}, 5, 20, 0, 40, 1000, "9:Raise|45"},
    };
    CRecordingTable& window = openCash();
    for (const auto& c : cases)
    {
        CClientGameState s = turnState(c.actions);
        s.m_seats[0].m_bet = c.bet;
        s.m_callFunds = c.call;
        s.m_stepFunds = c.step;
        s.m_minRaiseFunds = c.minRaise;
        s.m_maxRaiseFunds = c.maxRaise;
        window.show(s, true);
        window.SetActionControls(true);
        const std::vector<std::string> b = window.buttons();
        // back() on an empty vector is undefined, so the test stops here instead. The remaining
        // rows are then not run.
        ASSERT_FALSE(b.empty()) << c.name;
        std::string expected = c.last;
        const size_t colon = expected.find(':');
        const size_t bar = expected.find('|');
        // For "9:Raise|45" the colon is at 1 and the bar at 7, so the word is the 5 characters
        // from position 2, "Raise".
        const std::string word = expected.substr(colon + 1, bar - colon - 1);
        // Any word other than All-in turns into the raise caption, whatever the code before the
        // colon says. That fits the present rows; a row expecting an ordinary bet or call as the
        // last button would need its own translation.
        expected = expected.substr(0, colon + 1) + (word == "All-in" ? allIn(window) : pa(9)) + "|" +
                   money(window, std::stoll(expected.substr(bar + 1)));
        EXPECT_EQ(b.back(), expected) << c.name;
        // For a call of 1000 or more no button may start with "9:". In the other rows the
        // comparison is with "-", which a two-character prefix cannot equal, so the check passes
        // by design.
        for (const std::string& button : b)
            EXPECT_NE(button.substr(0, 2), c.call >= 1000 ? "9:" : "-") << c.name << ": a raise offered";
    }
}

// The separate all-in button, code 28, would repeat a call, bet or raise that already takes the
// stack. In the first row the smallest raise of 1000 equals the stack, so button 9 is the all-in
// and 28 is left out; in the last row the raise shows 45 and 28 stays.
TEST_F(ActionControlsTest, OneAllInButtonWhenTheCallOrRaiseAlreadyTakesTheStack)
{
    // No-limit offers the all-in button beside the raise; the stack is 1000 behind a bet of 5.
    const struct
    {
        const char* name;
        std::set<int32_t> actions;
        int64_t call;
        int64_t step;
        int64_t minRaise;
        std::vector<std::string> shown; // action codes of the buttons shown, in order
    } cases[] = {
        {"smallest raise takes the stack", {1, 3, 9, 28}, 400, 0, 1000, {"1", "3", "9"}},
        {"smallest raise over the stack", {1, 3, 9, 28}, 400, 0, 1200, {"1", "3", "9"}},
        {"smallest bet takes the stack", {1, 2, 8, 28}, 0, 1000, 0, {"1", "2", "8"}},
        {"call takes the stack", {1, 3, 28}, 2000, 0, 0, {"1", "3"}},
        {"raise below the stack", {1, 3, 9, 28}, 20, 0, 40, {"1", "3", "9", "28"}},
    };
    CRecordingTable& window = openCash();
    for (const auto& c : cases)
    {
        CClientGameState s = turnState(c.actions);
        s.m_seats[0].m_bet = 5;
        s.m_callFunds = c.call;
        s.m_stepFunds = c.step;
        s.m_minRaiseFunds = c.minRaise;
        // The same for all rows: the largest raise is the whole stack, so what varies is whether
        // the smallest one already gets there.
        s.m_maxRaiseFunds = 1000;
        window.show(s, true);
        window.SetActionControls(true);
        const std::vector<std::string> b = window.buttons();
        std::vector<std::string> codes;
        int allIns = 0;
        for (const std::string& button : b)
        {
            // Cuts at the colon instead of after a fixed length, because codes have one or two
            // digits.
            codes.push_back(button.substr(0, button.find(':')));
            const std::string caption = button.substr(button.find(':') + 1);
            // rfind with position 0 is a starts-with test. The bar after the all-in text stops a
            // longer caption with the same beginning from matching, and button 28 is recognised by
            // its code, so its caption does not matter. The "or" counts a button once even if both
            // hold.
            if (caption.rfind(allIn(window) + "|", 0) == 0 || button.rfind("28:", 0) == 0)
                ++allIns;
        }
        EXPECT_EQ(codes, c.shown) << c.name;
        // Exactly one, so the check fails for a doubled all-in as well as for a table that lost
        // its only one.
        EXPECT_EQ(allIns, 1) << c.name;
    }
}

// While a play is on its way to the server, a rebuild must not change the buttons under the
// player's hand.
TEST_F(ActionControlsTest, APendingPlayFreezesTheButtons)
{
    CRecordingTable& window = openCash();
    window.show(turnState({1, 2, 8}), true);
    window.SetActionControls(true);
    const std::vector<std::string> before = window.buttons();
    // This key in the pending set is what makes the window see a play for this table as still
    // unanswered. The snapshot above had to be taken first, while the buttons could still change.
    m_host.m_services.m_pending.insert("307 " + std::to_string(kTableId) + " 0");
    // The new state offers call and raise where the old one offered 2 and 8. A rebuild would
    // therefore show different codes, and equality with the snapshot proves that none took place.
    CClientGameState s = turnState({1, 3, 9});
    s.m_callFunds = 10;
    window.show(s, true);
    window.SetActionControls(true);
    EXPECT_EQ(window.buttons(), before);
}

// Bring-in is half the step in whole units with a floor of 1: 7 gives 3, while 1 and 0 would both
// give 0 and show 1. The double bet doubles step and posted bet together, so 10 over a bet of 5
// gives 30, not 25.
TEST_F(ActionControlsTest, BringInHalvesTheAmountAndDoubleBetDoublesIt)
{
    const struct
    {
        const char* name;
        int32_t action;
        int64_t step;
        int64_t bet;
        int64_t shown;
    } cases[] = {{"bring-in of 1", 5, 1, 0, 1},
                 {"bring-in of 7", 5, 7, 0, 3},
                 {"bring-in of 0", 5, 0, 0, 1},
                 {"double bet", 24, 10, 0, 20},
                 {"double bet over a bet", 24, 10, 5, 30}};
    CRecordingTable& window = open(m_host.cashTable(6, 'S', 'F'));
    for (const auto& c : cases)
    {
        CClientGameState s = turnState({c.action});
        // The state carries a game type of its own beside the table's, and the two have to agree
        // for the row to describe a stud turn.
        s.m_gameType = 'S';
        s.m_stepFunds = c.step;
        s.m_maxRaiseFunds = 500;
        s.m_seats[0].m_bet = c.bet;
        window.show(s, true);
        window.SetActionControls(true);
        const std::vector<std::string> b = window.buttons();
        // One allowed action gives one button. Stopping here also protects b[0] below.
        ASSERT_EQ(b.size(), 1u) << c.name;
        // Just the end of the string is compared, so the caption's wording is left open. The
        // leading bar matters: without it an amount of 13 would pass for an expected 3.
        const std::string tail = "|" + money(window, c.shown);
        EXPECT_EQ(b[0].substr(b[0].size() - tail.size()), tail) << c.name << ": " << b[0];
    }
}

// The three candidate totals differ on purpose. The smallest raise would show 40 + 20 = 60, the
// typed total is 100, and the largest raise gives 50 + 20 = 70, which is the one expected.
TEST_F(ActionControlsTest, ATypedAmountAboveTheMaximumShowsTheMaximumRaise)
{
    typedControls(true, 100);
    CRecordingTable& window = openCash();
    CClientGameState s = turnState({1, 3, 9});
    s.m_seats[0].m_bet = 20;
    s.m_callFunds = 10;
    s.m_minRaiseFunds = 40;
    s.m_maxRaiseFunds = 50;
    window.show(s, true);
    window.SetActionControls(true);
    EXPECT_EQ(window.buttons().back(), "9:" + pa(9) + "|" + money(window, 70));
}

// The option decides which of two fold actions survives when the server offers both 1 and 27. The
// player sees one fold button in either case.
TEST_F(ActionControlsTest, AtAFastFoldTableFoldAsFastFoldShowsOnlyFastFold)
{
    Poker::CTableInfoPermanent table = m_host.cashTable();
    table.m_flags |= Poker::CTableInfoPermanent::flagFastFold;
    m_host.m_options.useFoldAsFastFold = true;
    CRecordingTable& window = open(table);
    window.show(turnState({1, 2, 27}), true);
    window.SetActionControls(true);
    const std::vector<std::string> b = window.buttons();
    // Three actions are offered and two buttons expected: plain fold is dropped, and fast fold
    // takes the first place.
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].substr(0, 3), "27:");
    EXPECT_EQ(b[1].substr(0, 2), "2:");

    // Without the option the fold button reads "fold and view" and fast fold is left out.
    m_host.closeAll();
    // Changed while no window is open, so the second window starts with the option off. The
    // reference to the first window is dead after closeAll and must not be used again.
    m_host.m_options.useFoldAsFastFold = false;
    CRecordingTable& plain = open(table);
    plain.show(turnState({1, 2, 27}), true);
    plain.SetActionControls(true);
    // The action code remains 1 and just the caption changes. lines() is applied to the expected
    // text as well, because that text may itself contain a line break.
    EXPECT_EQ(plain.buttons().front(), "1:" + lines(plain.getText("dlg.table.btn-fold-and-view")) + "|");
}

// Both actions are allowed throughout. What decides between the two buttons is whether the player
// has selected a card to exchange.
TEST_F(ActionControlsTest, DrawAndStandPatShareTheirPlaceByTheSelection)
{
    CRecordingTable& window = open(m_host.cashTable(6, 'D', 'F'));
    // Stand pat on the draw button's place.
    Poker::gui::CWidgetActionButton* draw = nullptr;
    Poker::gui::CWidgetActionButton* standPat = nullptr;
    for (const auto& b : window.actionButtons())
    {
        if (b->hasAction(18))
            draw = b.get();
        else if (b->hasAction(19))
            standPat = b.get();
    }
    ASSERT_NE(draw, nullptr);
    ASSERT_NE(standPat, nullptr);
    // Gives both buttons the same rectangle, so they compete for one place wherever they stood
    // before.
    standPat->setWindowRect(draw->windowRect());
    CClientGameState s = turnState({18, 19});
    s.m_gameType = 'D';
    window.show(s, true);
    window.SetActionControls(true);
    EXPECT_TRUE(standPat->isVisible() || !standPat->isHidden());
    EXPECT_TRUE(draw->isHidden()) << "no card selected";
    // The selection lives in the graphics data and not in the game state, which is why the same
    // state needs no new show() and a second SetActionControls is enough to swap the buttons.
    window.graphicsData()->selectCard(s.m_seats[0].m_cards.cards().front());
    window.SetActionControls(true);
    EXPECT_FALSE(draw->isHidden());
    EXPECT_TRUE(standPat->isHidden());
    // The last character is the bar, so the draw button's second line is empty: it carries no
    // amount. An empty caption would make substr throw instead of passing.
    EXPECT_EQ(lines(draw->text()).substr(lines(draw->text()).size() - 1), "|");
    EXPECT_TRUE(window.shown("/lbl-draw-hint"));
}

// The countdown is driven by setting the time left by hand and firing the window's timer directly,
// so the test does not have to wait for real seconds.
TEST_F(ActionControlsTest, TheTimeBankCountsDownEverySecondAndIsDisabledWhenEmpty)
{
    CRecordingTable& window = openCash();
    ASSERT_TRUE(window.hasText("dlg.table.btn-time-bank-format"));
    CClientGameState s = turnState({1, 2, 15});
    s.m_secTimeBank = 30;
    // Set together with 30 seconds in the bank for the enabled button; the last part of the test
    // takes both away for the disabled one.
    s.m_seats[0].m_stateFlags |= Poker::CBaseSeat::kMarkI;
    window.show(s, true);
    // The window hands out its helper by a more general type, and the field with the time left is
    // reached through the concrete class.
    auto* helper = static_cast<Poker::gui::CGameDataHelper*>(window.dataHelper());
    // 12500 ms must read 12. The seconds are cut, not rounded up to 13.
    helper->m_turnTimeLeftMs = 12500;
    window.SetActionControls(true);
    ASSERT_NE(window.timeBankButton(), nullptr);
    auto* bank = dynamic_cast<Poker::scl::IWindow*>(window.timeBankButton());
    EXPECT_TRUE(bank->isEnabled());
    EXPECT_NE(window.findTimer(Poker::forms::CTableDialogCommon::kTimeBankTimer), nullptr);
    const std::string first = bank->text().toStdString();
    EXPECT_NE(first.find("12"), std::string::npos) << first;

    // Each tick of the window's timer 1082 shows the seconds left.
    helper->m_turnTimeLeftMs = 11400;
    ASSERT_TRUE(Poker::testsupport::fireTimer(window, Poker::forms::CTableDialogCommon::kTimeBankTimer));
    const std::string second = bank->text().toStdString();
    EXPECT_NE(second.find("11"), std::string::npos) << second;
    // The sharpest case for cutting: 10.9 seconds left shows 10, where rounding would repeat the
    // 11 of the previous tick.
    helper->m_turnTimeLeftMs = 10900;
    ASSERT_TRUE(Poker::testsupport::fireTimer(window, Poker::forms::CTableDialogCommon::kTimeBankTimer));
    const std::string third = bank->text().toStdString();
    EXPECT_NE(third.find("10"), std::string::npos) << third;

    // The button hidden: the countdown ends.
    bank->showWindow(false);
    // A false result means there is no countdown to continue. The update also lets go of the
    // button and stops the timer, so a hidden button is not repainted further.
    EXPECT_FALSE(window.updateTimeBankCountdown());
    EXPECT_EQ(window.timeBankButton(), nullptr);
    EXPECT_EQ(window.findTimer(Poker::forms::CTableDialogCommon::kTimeBankTimer), nullptr);

    // An empty bank: disabled.
    s.m_secTimeBank = 0;
    s.m_seats[0].m_stateFlags &= ~Poker::CBaseSeat::kMarkI;
    window.show(s, true);
    window.SetActionControls(true);
    int banks = 0;
    // Searched by action code 15 through all action buttons, because the button is now expected
    // without a running countdown.
    for (const auto& b : window.actionButtons())
    {
        if (b->action() != 15)
            continue;
        ++banks;
        EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(lines(b->text()), lines(window.timeBankText(0)) + "|");
    }
    // Without this count the loop would pass silently if no time bank button were shown at all.
    EXPECT_EQ(banks, 1);
}

// --- the pre-action boxes ------------------------------------------------------------------------

TEST_F(ActionControlsTest, TheBoxesFollowTheBetsOfTheHand)
{
    // The same window goes through one hand, so each step also checks that the captions and ticks
    // of the step before are replaced. Modes 1, 2 and 3 of the first box stand for check, call and
    // all-in.
    CRecordingTable& window = openCash();
    CClientGameState s = handState();
    s.m_minRaiseFunds = 20;
    s.m_stepFunds = 10;
    window.show(s);
    window.UpdateAutoActionCheckboxes();
    EXPECT_TRUE(window.shown("/chkcheckcall"));
    EXPECT_TRUE(window.shown("/chkcheckcallany"));
    EXPECT_TRUE(window.shown("/chkcheckfold"));
    EXPECT_TRUE(window.shown("/chkbetraise"));
    EXPECT_EQ(window.checkCallMode(), 1);
    EXPECT_EQ(window.controlAt("/chkcheckcall")->text(), window.getText("dlg.table.chkcheck"));

    // An opponent bets 40: call 40, raise to 50, check/fold becomes fold.
    window.tick("/chkcheckfold");
    // The seat's bet, its has-bet flag and the table's highest bet are changed together, as a
    // consistent state needs all three. Call is then 40, and raise is 40 plus the step of 10.
    s.m_seats[1].m_bet = 40;
    s.m_seats[1].m_stateFlags |= Poker::CBaseSeat::kHasBet;
    s.m_maxBet = 40;
    window.show(s);
    window.UpdateAutoActionCheckboxes();
    EXPECT_EQ(window.checkCallMode(), 2);
    EXPECT_NE(lines(window.controlAt("/chkcheckcall")->text()).find(money(window, 40)), std::string::npos);
    EXPECT_NE(lines(window.controlAt("/chkbetraise")->text()).find(money(window, 50)), std::string::npos);
    EXPECT_FALSE(window.shown("/chkcheckfold"));
    EXPECT_FALSE(window.ticked("/chkcheckfold"));
    // The tick moves from check/fold to fold instead of being lost: checking is no longer
    // possible, but the player's wish to give up the hand still holds.
    EXPECT_TRUE(window.ticked("/chkfold"));
    EXPECT_TRUE(window.shown("/chkfold"));

    // A bet above the stack: the all-in text and the stack; no raise box.
    s.m_maxBet = 2000;
    s.m_seats[1].m_bet = 2000;
    window.show(s);
    window.UpdateAutoActionCheckboxes();
    EXPECT_EQ(window.checkCallMode(), 3);
    // The amount is the stack of 1000 and not the 2000 bet. On a box, text and amount are joined
    // by a space, whereas a button puts them on two lines.
    EXPECT_EQ(lines(window.controlAt("/chkcheckcall")->text()), allIn(window) + " " + money(window, 1000));
    EXPECT_FALSE(window.shown("/chkbetraise"));

    // The own turn or away: hidden.
    s.m_activeIdx = 0;
    window.show(s);
    window.UpdateAutoActionCheckboxes();
    EXPECT_FALSE(window.shown("/chkcheckcall"));
}

// A choice tied to an amount is valid for that amount only. The click stores the highest bet of
// the moment, and a later update compares it with the current one.
TEST_F(ActionControlsTest, AStaleAmountUnticksItsBoxButAnAnyBoxSurvives)
{
    CRecordingTable& window = openCash();
    CClientGameState s = handState();
    s.m_maxBet = 40;
    s.m_seats[1].m_bet = 40;
    s.m_seats[1].m_stateFlags |= Poker::CBaseSeat::kHasBet;
    window.show(s);
    window.UpdateAutoActionCheckboxes();
    window.tick("/chkbetraise");
    // The click handler is what arms the box: it records the highest bet of 40, against which the
    // raise to 80 below is recognised as stale.
    EXPECT_TRUE(window.autoActionBoxClicked(window.box("/chkbetraise")));
    EXPECT_EQ(window.armedMaxBet(), 40);

    s.m_maxBet = 80;
    s.m_seats[2].m_bet = 80;
    window.show(s);
    window.UpdateAutoActionCheckboxes();
    EXPECT_FALSE(window.ticked("/chkbetraise"));

    window.tick("/chkcheckcallany");
    EXPECT_TRUE(window.autoActionBoxClicked(window.box("/chkcheckcallany")));
    // -1 means no amount is tied to the choice, so the bet of 160 that follows gives nothing to
    // compare and the tick stays.
    EXPECT_EQ(window.armedMaxBet(), -1);
    s.m_maxBet = 160;
    s.m_seats[3].m_bet = 160;
    window.show(s);
    window.UpdateAutoActionCheckboxes();
    EXPECT_TRUE(window.ticked("/chkcheckcallany"));
}

TEST_F(ActionControlsTest, TickingABoxUnticksTheOthers)
{
    CRecordingTable& window = openCash();
    window.show(handState());
    window.tick("/chkfold");
    window.tick("/chkcheckcall");
    // After both ticks two boxes are set. The click handler keeps the one it is given and clears
    // the rest of the group.
    EXPECT_TRUE(window.gameCheckBoxClicked(window.box("/chkcheckcall")));
    EXPECT_FALSE(window.ticked("/chkfold"));
    EXPECT_TRUE(window.ticked("/chkcheckcall"));
    // Unticking only unticks; another box is not one of them.
    window.tick("/chkcheckcall", false);
    EXPECT_TRUE(window.gameCheckBoxClicked(window.box("/chkcheckcall")));
    EXPECT_FALSE(window.ticked("/chkcheckcall"));
    // The result tells the caller whether the click belonged to the pre-action group. The muck box
    // is an option of the seat, so it must be left to other handling.
    EXPECT_FALSE(window.gameCheckBoxClicked(window.box("/chkmuck")));
    // Not seated: not handled.
    CClientGameState away = handState();
    away.m_clientIdx = Poker::CClientGameStateBase::kNoSeat;
    window.show(away);
    window.tick("/chkfold");
    EXPECT_FALSE(window.gameCheckBoxClicked(window.box("/chkfold")));
}

// Each row breaks a single condition of an otherwise good hand state, so a failure names the rule
// that no longer holds.
TEST_F(ActionControlsTest, TheBoxesStayHiddenWhileTheyDoNotApply)
{
    const struct
    {
        const char* name;
        std::function<void(CClientGameState&)> change;
    } cases[] = {
        {"first round", [](CClientGameState& s) { s.m_roundN = 0; }},
        {"not in the hand", [](CClientGameState& s) { s.m_seats[0].m_stateFlags = 0; }},
        {"no stack", [](CClientGameState& s) { s.m_seats[0].m_cash = 0; }},
        {"one card each",
         [](CClientGameState& s)
         {
             for (Poker::CClientSeat& seat : s.m_seats)
                 seat.m_cards = Poker::CCardsSet(std::vector<int>{7});
         }},
        {"between hands", [](CClientGameState& s) { s.m_tableState = 3; }},
    };
    CRecordingTable& window = openCash();
    for (const auto& c : cases)
    {
        // A fresh state for each row keeps the change of one row from reaching the next.
        CClientGameState s = handState();
        c.change(s);
        window.show(s);
        // The rule is checked directly and then through its effect on a box, so a rule that is
        // right but not consulted by the update is found too.
        EXPECT_FALSE(window.autoActionBoxesApplicable()) << c.name;
        window.UpdateAutoActionCheckboxes();
        EXPECT_FALSE(window.shown("/chkcheckcall")) << c.name;
    }
    // The unchanged state must apply. Without this counter-check the rows above would also pass if
    // the boxes were hidden for some unrelated reason.
    window.show(handState());
    EXPECT_TRUE(window.autoActionBoxesApplicable());
    m_host.m_services.m_pending.insert("307 " + std::to_string(kTableId) + " 0");
    EXPECT_FALSE(window.autoActionBoxesApplicable()) << "a play awaits its reply";
}

TEST_F(ActionControlsTest, AnOfferedPrizeShareHoldsThePreActionBoxesBackAtATournament)
{
    // Used for opening the table and for storing the entry status; both have to name the same
    // tournament for the offer to reach this window.
    constexpr uint32_t kTournament = 7;
    CRecordingTable& window = open(m_host.tournamentTable(kTournament, 6));
    // Null is tested before the control is used. The rows below make sense only at a table whose
    // share-prize box really exists.
    ASSERT_TRUE(window.controlAt("/chk-share-prize") != nullptr &&
                window.controlAt("/chk-share-prize")->isWindow());
    const struct
    {
        const char* name;
        bool offered;
        bool boxes;
    } rows[] = {
        {"no share offered", false, true},
        {"a share offered", true, false},
        {"the offer gone again", false, true},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.name);
        Poker::cdm::CTournamentEntryStatus status;
        status.sharedPrizeAvaliable = r.offered;
        // The offer is kept in the tournament store and not in the game state. It is changed
        // first, and then the same hand is shown again and the boxes updated; the third row proves
        // that they come back.
        m_host.m_model.m_tournaments.setEntryStatus(kTournament, 0, status);
        window.show(handState());
        window.UpdateAutoActionCheckboxes();
        EXPECT_EQ(window.shown("/chkcheckcall"), r.boxes);
        EXPECT_EQ(window.shown("/chkcheckcallany"), r.boxes);
    }
}

// --- the bet-size controls ------------------------------------------------------------------------

class StakeWheelTest : public ActionControlsTest
{
protected:
    void SetUp() override { Poker::forms::registerStakeControls(Poker::forms::tableWindowFactory()); }
    static Poker::forms::CTableStakeControlsContainer* container(CRecordingTable& window)
    {
        // Null when the window has no bet-size controls, so callers assert on the result before
        // using it.
        return window.stakeControls() != nullptr ? window.stakeControls()->container() : nullptr;
    }
};

TEST_F(StakeWheelTest, ARaiseLinksTheBetSizeControlsAndTheWheelStepsThem)
{
    CRecordingTable& window = openCash();
    Poker::forms::CTableStakeControlsContainer* c = container(window);
    ASSERT_NE(c, nullptr);
    CClientGameState s = turnState({1, 3, 9});
    s.m_callFunds = 10;
    s.m_minRaiseFunds = 20;
    s.m_maxRaiseFunds = 1000;
    s.m_stepFunds = 10;
    window.show(s, true);
    window.SetActionControls(true);
    EXPECT_TRUE(c->isStakeActive());
    // The link starts at the smallest raise of 20, not at zero and not at the step.
    EXPECT_EQ(c->enteredAmount(), 20);
    window.stakeControls()->restoreAmount(20, 1, 50);
    // The slider has to be on show first, or the steps below would be measured on a control the
    // player cannot use.
    ASSERT_FALSE(Poker::scl::WIN(&c->cashSlider())->isHidden());
    const int before = c->cashSlider().value();
    EXPECT_TRUE(window.wheelScrolled({10, 10}, 120));
    EXPECT_EQ(c->cashSlider().value(), before + 1);
    // Qt counts 120 units for one notch, so -360 is three notches in a single event. It still
    // moves the slider by one, back to where it began.
    EXPECT_TRUE(window.wheelScrolled({10, 10}, -360));
    EXPECT_EQ(c->cashSlider().value(), before) << "one step per wheel event";
    // A wheel event without vertical movement is reported as not handled and must not count as a
    // step in either direction.
    EXPECT_FALSE(window.wheelScrolled({10, 10}, 0));
    // The window's own wheel events reach it.
    auto* widget = qobject_cast<QWidget*>(window.qObject());
    ASSERT_NE(widget, nullptr);
    // A genuine Qt event this time, with the angle in the vertical part of angleDelta and the
    // position mapped to the screen as Qt expects. sendEvent delivers it before returning, so the
    // slider can be read at once.
    QWheelEvent wheel(QPointF(400, 300), widget->mapToGlobal(QPoint(400, 300)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
    EXPECT_EQ(c->cashSlider().value(), before + 1);
    // With the option off the wheel is not taken, and the false result lets the event be used
    // elsewhere.
    window.Poker::gui::CGameOptionsHolder::setActivateWheelEventForRatesSlider(false);
    EXPECT_FALSE(window.wheelScrolled({10, 10}, 120));
}

// The bet pop-up belongs to the decision Raise opened it for: another state of that decision keeps
// it, the next round or a decision without a sized bet closes it (it stayed open, emptied of its
// controls, over the table).
TEST_F(StakeWheelTest, TheBetPopUpClosesWhenItsDecisionPasses)
{
    CRecordingTable& window = openCash();
    auto* popup = dynamic_cast<Poker::forms::CTableStakeControlsPanel*>(window.stakeControls());
    ASSERT_NE(popup, nullptr);
    // The test is about the pop-up kind; embedded controls have no opening and closing of this
    // sort.
    ASSERT_TRUE(popup->isPopup());
    CClientGameState s = turnState({1, 3, 9});
    s.m_callFunds = 10;
    s.m_minRaiseFunds = 20;
    s.m_maxRaiseFunds = 1000;
    s.m_stepFunds = 10;
    // Captures by reference, so a later change of s, such as the new game id below, is what the
    // next call shows. It is used twice, each time to start from a freshly opened pop-up.
    const auto raise = [&]
    {
        window.show(s, true);
        window.SetActionControls(true);
        // Raise pressed: the window opens the pop-up instead of acting.
        EXPECT_FALSE(window.CTableDialog::performPlayerAction(9, true, false));
        EXPECT_FALSE(popup->isHidden());
        EXPECT_FALSE(popup->isClosing());
        EXPECT_EQ(popup->pendingAction(), 9);
    };
    raise();
    window.SetActionControls(true);
    EXPECT_FALSE(popup->isClosing()) << "another state of the same decision";
    EXPECT_EQ(popup->pendingAction(), 9);

    // The next round, the player to act again.
    CClientGameState next = s;
    // Everything else, the raise limits included, is copied. The round number is the one
    // difference that can close the pop-up.
    next.m_roundN = s.m_roundN + 1;
    window.show(next, true);
    window.SetActionControls(true);
    EXPECT_TRUE(popup->isClosing()) << "the pop-up outlived its round";
    // The pending action is cleared as well. If 9 were kept, a confirmation arriving late could
    // still be taken for the raise of the past round.
    EXPECT_EQ(popup->pendingAction(), 0);

    // A decision of the same round without a sized bet (only fold or call all-in).
    s.m_gameId = next.m_gameId + 1;
    // s still has the old round, so the higher game id is what makes this a new decision. The
    // pop-up that was closing must come back fully, which the checks inside the lambda confirm.
    raise();
    // Game and round stay the same here. What goes is action 9, the one the pop-up was opened for,
    // and that alone has to close it.
    s.m_availableActions = {1, 3};
    window.show(s, true);
    window.SetActionControls(true);
    EXPECT_TRUE(popup->isClosing()) << "an empty pop-up stayed open";
    EXPECT_EQ(popup->pendingAction(), 0);
}

// The pop-up the turn closed leaves its place to a shield while it goes and a moment after: the
// press the player aimed at it lands there, not on the seat or button beneath; Raise pressed again
// opens the pop-up at once, without the shield.
TEST_F(StakeWheelTest, APressWhereTheTurnClosedThePopUpReachesNothingBeneath)
{
    CRecordingTable& window = openCash();
    auto* popup = dynamic_cast<Poker::forms::CTableStakeControlsPanel*>(window.stakeControls());
    ASSERT_NE(popup, nullptr);
    CClientGameState s = turnState({1, 3, 9});
    s.m_callFunds = 10;
    s.m_minRaiseFunds = 20;
    s.m_maxRaiseFunds = 1000;
    s.m_stepFunds = 10;
    window.show(s, true);
    window.SetActionControls(true);
    // The call names CTableDialog explicitly to run the real handling instead of an override in
    // the recording window. False means that the press opened the pop-up and no play was made.
    EXPECT_FALSE(window.CTableDialog::performPlayerAction(9, true, false));
    auto* shown = qobject_cast<QWidget*>(popup->qObject());
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->isVisible());
    // The table's surface the pop-up lies on.
    QWidget* form = shown->parentWidget();
    ASSERT_NE(form, nullptr);
    // Once it has slid in, as the player sees it.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return popup->panelAnimation() == nullptr || !popup->panelAnimation()->isAnimating(); }, 5000));
    // geometry() is relative to the parent, so this point can be given to form->childAt later. It
    // is read after the slide-in, when the pop-up has reached its final place.
    const QPoint middle = shown->geometry().center();
    EXPECT_EQ(Poker::scl::CPressShield::of(shown), nullptr) << "no shield over an open pop-up";

    // The next round closes it: its place takes the presses, the pop-up's own included.
    CClientGameState next = s;
    next.m_roundN = s.m_roundN + 1;
    window.show(next, true);
    window.SetActionControls(true);
    ASSERT_TRUE(popup->isClosing());
    // QPointer turns null by itself when the shield is destroyed. The rest of the test relies on
    // that to see the shield go without touching a dead object.
    QPointer<Poker::scl::CPressShield> shield = Poker::scl::CPressShield::of(shown);
    ASSERT_FALSE(shield.isNull());
    // childAt returns the topmost child at the point, so this shows the shield lying over the
    // closing pop-up as well as over the table.
    EXPECT_EQ(form->childAt(middle), shield.data());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(shield->mapFrom(form, middle)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Qt creates events with the accepted flag set. It is cleared first, otherwise the check after
    // sending would pass without the shield doing anything.
    press.setAccepted(false);
    QApplication::sendEvent(shield.data(), &press);
    EXPECT_TRUE(press.isAccepted()) << "the press went on beneath";

    // Raise pressed again: the pop-up is back without its shield.
    EXPECT_FALSE(window.CTableDialog::performPlayerAction(9, true, false));
    EXPECT_FALSE(popup->isClosing());
    EXPECT_TRUE(shield.isNull());

    // Closed again and gone: the shield stays a moment after the pop-up is hidden, then goes. The
    // moment is stretched, so a loaded machine's slow look at the hidden pop-up still finds it.
    const Poker::scl::CPressShield::STiming previous = Poker::scl::CPressShield::setTiming({3000, 6000});
    // Another round change, needed because the pop-up is open again and has to be closed by the
    // turn a second time.
    next.m_roundN += 1;
    window.show(next, true);
    window.SetActionControls(true);
    shield = Poker::scl::CPressShield::of(shown);
    ASSERT_FALSE(shield.isNull());
    // qWaitFor keeps the event loop running, so the animation can finish. It returns as soon as
    // the pop-up is hidden, or false after five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown->isHidden(); }, 5000));
    EXPECT_FALSE(shield.isNull()) << "the shield went with the pop-up";
    EXPECT_TRUE(QTest::qWaitFor([&] { return shield.isNull(); }, 10000));
    // The timing is static and shared by all shields of the process, so the former values are put
    // back for the tests that follow.
    Poker::scl::CPressShield::setTiming(previous);
}

// An amount is remembered for one game and round. It has to survive events of other seats and type
// 15, and be dropped once the player's own seat has acted, since it belonged to that decision.
TEST_F(StakeWheelTest, AnEventOfTheOwnSeatForgetsTheRememberedAmount)
{
    CRecordingTable& window = openCash();
    Poker::forms::CTableStakeControlsContainer* c = container(window);
    ASSERT_NE(c, nullptr);
    CClientGameState s = handState();
    window.show(s);
    // Called after show(), so that the amount is filed under the game and round of the state on
    // the table.
    c->rememberAmount();
    ASSERT_TRUE(c->hasRememberedAmountFor(s.m_gameId, s.m_roundN));
    Poker::CAnimationEvent other;
    other.m_type = 9;
    other.m_seatIdx = 2;
    window.prepareAnimation(other);
    EXPECT_TRUE(c->hasRememberedAmountFor(s.m_gameId, s.m_roundN)) << "another seat";
    Poker::CAnimationEvent timeBank;
    // This event has the player's own seat, index 0, so here it is the type and not the seat that
    // spares the amount.
    timeBank.m_type = 15;
    timeBank.m_seatIdx = 0;
    window.prepareAnimation(timeBank);
    EXPECT_TRUE(c->hasRememberedAmountFor(s.m_gameId, s.m_roundN)) << "type 15";
    Poker::CAnimationEvent own;
    own.m_type = 9;
    own.m_seatIdx = 0;
    window.prepareAnimation(own);
    EXPECT_FALSE(c->hasRememberedAmountFor(s.m_gameId, s.m_roundN));
}

TEST_F(StakeWheelTest, HidingTheActionControlsHidesTheBetSizeControls)
{
    CRecordingTable& window = openCash();
    Poker::forms::CTableStakeControlsContainer* c = container(window);
    ASSERT_NE(c, nullptr);
    window.stakeControls()->restoreAmount(20, 1, 50);
    window.show(turnState({1, 2, 8}), true);
    window.SetActionControls(true);
    window.hideActionControls();
    EXPECT_TRUE(window.buttons().empty());
    // Visible controls are a failure only if they are embedded in the window. The pop-up kind
    // closes by its own rules and is let through here.
    EXPECT_FALSE(window.stakeControls()->controlsVisible() &&
                 window.stakeControls()->kind() == Poker::forms::ITableStakeControls::kindEmbedded);
    EXPECT_FALSE(window.shown("/lbl-draw-hint"));
}

} // namespace autoactiontest
