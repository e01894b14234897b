// The poker window's player actions: the fold question, stale and disallowed actions, the bet and
// raise amounts checked and snapped, fixed-limit amounts, card lists and the steps after sending.
#include "playfixture.h"

#include "clientcore/settings/cappsettings.h"
#include "table/cforegroundqueue.h"
#include "table/ctablegraphicsdata.h"
#include "scl/ui/istatic.h"

namespace playtest
{

using lum::base::CStringUtf8;

// Action 1 is the fold, 2 the check and 8 the bet. The second argument of performPlayerAction()
// asks for confirmation, the third marks an automatic action.
TEST_F(PlayTest, FoldWhileCheckIsAllowedAsksFirstAndYesWithTheBoxTickedStoresTheChoice)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    setState(turn({1, 2, 8}));
    // The recording boxes answer No at once, so nothing blocks on a real dialog.
    m_host.m_boxes.setAccept(false);
    // True even though the answer was No: the action is dealt with, and the empty record below
    // shows it was dropped.
    EXPECT_TRUE(m_window->performPlayerAction(1, true, false));
    EXPECT_EQ(boxes(), QStringList{"You can check for free. Do you really want to fold?"});
    EXPECT_TRUE(sent().empty()) << "No sends nothing";

    m_host.m_boxes.setAccept(true);
    m_host.m_boxes.setTickCheckBox(true);
    EXPECT_TRUE(m_window->performPlayerAction(1, true, false));
    // boxes() keeps collecting, unlike sent(), so this 2 is the first question plus this one.
    EXPECT_EQ(boxes().size(), 2);
    EXPECT_EQ(sent(), std::vector<std::string>{playEx(1, 0)});
    // Read through a fresh settings object, which shows the choice went to the application
    // settings and not just into the window.
    EXPECT_TRUE(Poker::cc::CAppSettings().getBool("DontConfirmFold", false));

    // Not asked again.
    EXPECT_TRUE(m_window->performPlayerAction(1, true, false));
    // Still 2: the stored choice suppressed the question and the fold went out directly.
    EXPECT_EQ(boxes().size(), 2);
    EXPECT_EQ(sent(), std::vector<std::string>{playEx(1, 0)});
}

TEST_F(PlayTest, YesWithoutTheBoxFoldsAndKeepsAsking)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    setState(turn({1, 2}));
    EXPECT_TRUE(m_window->performPlayerAction(1, true, false));
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_EQ(sent(), std::vector<std::string>{playEx(1, 0)});
    // contains() is stricter than reading a false value: the key must not have been written at
    // all.
    EXPECT_FALSE(Poker::cc::CAppSettings().contains("DontConfirmFold"));
}

TEST_F(PlayTest, FoldWithoutCheckOrWithoutConfirmGoesAtOnce)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    // No check among the actions, so folding gives nothing away and needs no question even with
    // confirmation asked for.
    setState(turn({1, 3, 9}));
    EXPECT_TRUE(m_window->performPlayerAction(1, true, false));
    setState(turn({1, 2, 8}));
    // Here the check is allowed again, and only the missing confirm argument skips the question.
    EXPECT_TRUE(m_window->performPlayerAction(1, false, false));
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(sent(), (std::vector<std::string>{playEx(1, 0), playEx(1, 0)}));
}

TEST_F(PlayTest, AnActionNoLongerAllowedOrOutOfTurnSendsNothingAndLeavesTheQueue)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    // Puts the window in the queue by hand, so the test can see that a dropped action takes it out
    // again.
    Poker::gui::CForegroundQueue::instance().push(m_window);
    setState(turn({1, 2, 8}));
    // A call is not in {1, 2, 8}. The result is true although nothing is sent, since there is
    // nothing left for the player to correct.
    EXPECT_TRUE(m_window->performPlayerAction(3, true, false));
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(Poker::gui::CForegroundQueue::instance().contains(m_window));

    Poker::CClientGameState other = turn({1, 3});
    // The fold is still listed, but another seat is active, and that alone must stop it.
    other.m_activeIdx = 2;
    setState(other);
    EXPECT_TRUE(m_window->performPlayerAction(1, true, false));
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(PlayTest, AnOwnSeatOutsideTheSeatListDropsTheAction)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    Poker::CClientGameState state = turn({1, 3});
    // The client's and the active index agree, so the turn check passes and only the check against
    // the seat list can drop the action.
    state.m_clientIdx = 9;
    state.m_activeIdx = 9;
    setState(state);
    EXPECT_TRUE(m_window->performPlayerAction(3, true, false));
    EXPECT_TRUE(sent().empty());
}

// Bets and raises at no limit: the seat has bet 10 and holds 1000 more; bet from 30 (step 20),
// raise from 40 (30 more), up to 1000 (990 more); 24 is a doubled bet from 50.
TEST_F(PlayTest, TheTypedTotalIsCheckedAgainstTheStateAndCorrectedInTheEdit)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    ASSERT_NE(m_stakes, nullptr);
    // Amounts are typed as the round's total in cents, and the request carries the total minus the
    // 10 already in: 500 sends 490. Action 24 doubles first: 100 becomes 200 and sends 190. A
    // total out of range moves to the nearer end, so 5000 becomes 1000 and 25 becomes 40; zero or
    // less has its own text and goes to the minimum.
    const struct
    {
        int action;
        int64_t typed;
        std::string sent;  // the request, or empty
        std::string box;   // the warning, or empty
        int64_t corrected; // the edit afterwards
    } rows[] = {
        {8, 30, playEx(8, 20), "", 30},
        {9, 500, playEx(9, 490), "", 500},
        {24, 100, playEx(24, 190), "", 100},
        {9, 1000, playEx(9, 990), "", 1000},
        {8, 0, "", "Please enter an amount above zero.", 30},
        {8, -5, "", "Please enter an amount above zero.", 30},
        {9, 5000, "", "$50.00 is not allowed here. Please enter an amount from $0.40 to $10.00.", 1000},
        {9, 25, "", "$0.25 is not allowed here. Please enter an amount from $0.40 to $10.00.", 40},
        {24, 20, "", "$0.40 is not allowed here. Please enter an amount from $0.50 to $10.00.", 50},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(std::to_string(r.action) + " " + std::to_string(r.typed));
        // A new state for every row, so no row works on amounts left by the one before.
        Poker::CClientGameState state = turn({1, 3, 8, 9, 24});
        state.m_seats[0].m_bet = 10;
        setState(state);
        // The typed amount counts only while the stake controls are visible.
        m_stakes->m_visible = true;
        m_stakes->m_amount = r.typed;
        // The boxes pile up over the rows, so they are emptied before each action.
        m_host.m_boxes.clear();
        // False tells the caller that the player must correct the amount; it goes together with a
        // warning and with nothing being sent.
        EXPECT_EQ(m_window->performPlayerAction(r.action, true, false), r.box.empty());
        const std::vector<std::string> expected =
            r.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{r.sent};
        EXPECT_EQ(sent(), expected);
        EXPECT_EQ(boxes().join(" | ").toStdString(), r.box);
        EXPECT_EQ(m_stakes->m_amount, r.corrected);
    }
}

TEST_F(PlayTest, AnAutomaticBetTakesTheMinimumAndASeatShortOfItGoesAllIn)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    Poker::CClientGameState state = turn({1, 3, 9});
    state.m_seats[0].m_bet = 10;
    // The lowest raise would take 30 more, to a total of 40, but the seat has only 20 left. The
    // request therefore carries 20, everything it holds.
    state.m_seats[0].m_cash = 20;
    state.m_maxRaiseFunds = 20;
    setState(state);
    m_stakes->m_visible = true;
    // An amount far out of range that would bring up the warning if an automatic action read the
    // edit.
    m_stakes->m_amount = 999;
    EXPECT_TRUE(m_window->performPlayerAction(9, true, true));
    EXPECT_EQ(sent(), std::vector<std::string>{playEx(9, 20)});
}

TEST_F(PlayTest, ATotalWhoseBigBlindTextEqualsAnEndIsSentAsThatEnd)
{
    // Set before the table opens, so the window shows its amounts in big blinds from the start.
    m_host.m_appOptions.setConvertTableFundsToBB(true);
    ASSERT_NE(open(m_host.m_fixtures.addCashTable(kTableId, 'H', 'U', 500, 1000, 6)), nullptr);
    // With a big blind of 1000 the ends are 1000 and 50000. 1001 and 1004 read like 1000, and
    // 49999 reads like 50000, so the end itself is sent; 1500 reads like neither and goes out
    // unchanged.
    const struct
    {
        int64_t typed;
        int64_t funds;
    } rows[] = {{1001, 1000}, {1004, 1000}, {49999, 50000}, {1500, 1500}};
    for (const auto& r : rows)
    {
        Poker::CClientGameState state = turn({1, 2, 8});
        // More than the largest raise, so the player's cash does not limit any row.
        state.m_seats[0].m_cash = 100000;
        state.m_stepFunds = 1000;
        state.m_maxRaiseFunds = 50000;
        setState(state);
        m_stakes->m_visible = true;
        m_stakes->m_amount = r.typed;
        EXPECT_TRUE(m_window->performPlayerAction(8, true, false));
        EXPECT_EQ(sent(), std::vector<std::string>{playEx(8, r.funds)}) << r.typed;
    }
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(PlayTest, FixedLimitBetsAndCallsSendMinusTheSeatsBet)
{
    ASSERT_NE(open(m_host.cashTable(6, 'H', 'F')), nullptr);
    Poker::CClientGameState state = turn({1, 3, 9}, 'H', 'F');
    state.m_seats[0].m_bet = 10;
    setState(state);
    m_stakes->m_visible = true;
    // A typed amount that must be ignored, because at fixed limit the player does not choose the
    // size.
    m_stakes->m_amount = 777;
    EXPECT_TRUE(m_window->performPlayerAction(9, true, false));
    EXPECT_TRUE(m_window->performPlayerAction(3, true, false));
    // The same call with nothing bet gives 0, which shows that the number sent is just the seat's
    // bet negated.
    state.m_seats[0].m_bet = 0;
    setState(state);
    EXPECT_TRUE(m_window->performPlayerAction(3, true, false));
    EXPECT_EQ(sent(), (std::vector<std::string>{playEx(9, -10), playEx(3, -10), playEx(3, 0)}));
}

TEST_F(PlayTest, HiddenControlsThatAreWantedOpenTheSeparatePanelOrSendWithoutAmount)
{
    // Decides which kind of stake controls the window gets, so it has to be set before opening.
    m_separate = true;
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    setState(turn({1, 2, 8}));
    m_stakes->m_wanted = true;
    m_stakeLog.calls.clear();
    // The action waits for the player's amount: the panel opens for action 8, nothing is sent, and
    // the result is false.
    EXPECT_FALSE(m_window->performPlayerAction(8, true, false));
    EXPECT_EQ(m_stakeLog.calls, std::vector<std::string>{"open for 8"});
    EXPECT_TRUE(sent().empty());

    // The same hidden controls, now of the embedded kind: there is no panel to open, so the bet
    // goes out at once with amount 0.
    m_stakes->m_kind = Poker::forms::ITableStakeControls::kindEmbedded;
    EXPECT_TRUE(m_window->performPlayerAction(8, true, false));
    EXPECT_EQ(sent(), std::vector<std::string>{playEx(8, 0)});
}

TEST_F(PlayTest, ADrawSendsThePositionsOfTheSelectedOwnCards)
{
    ASSERT_NE(open(m_host.cashTable(6, 'D', 'F')), nullptr);
    Poker::CClientGameState state = turn({18, 19}, 'D', 'F');
    // The hand's positions count from 0, so card 9 is at 1 and card 30 at 3.
    state.m_seats[0].m_cards = Poker::CCardsSet(std::vector<int>{4, 9, 17, 30, 44});
    setState(state);
    auto* graphics = dynamic_cast<Poker::gui::CTableGraphicsData*>(m_window->graphicsData());
    ASSERT_NE(graphics, nullptr);
    // Selected in reverse order on purpose: the request must list positions in hand order, " 1 3",
    // not in the order of selection.
    graphics->selectCard(30);
    graphics->selectCard(9);
    EXPECT_TRUE(m_window->performPlayerAction(18, true, false));
    EXPECT_EQ(sent(), std::vector<std::string>{playEx(18, 0, " 1 3")});
    // The cards were not deselected by the test, yet action 19 must go out without a card list.
    EXPECT_TRUE(m_window->performPlayerAction(19, true, false));
    EXPECT_EQ(sent(), std::vector<std::string>{playEx(19, 0)});
}

TEST_F(PlayTest, TheBigBlindHidesWaitForItAndWaitingTicksItWithTheOnHelp)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    Poker::scl::ICheckBox* waitBox = box("/chkwaitbb");
    Poker::scl::IWindow* help = withId(11682);
    ASSERT_NE(waitBox, nullptr);
    ASSERT_NE(help, nullptr);
    // Both controls are made visible first; otherwise the checks for hidden at the end could pass
    // without the action doing anything.
    Poker::scl::WIN(waitBox)->showWindow(true);
    help->showWindow(true);

    setState(turn({7, 14}));
    // Waiting ticks the box from the action's side, without a click, and the help text has to
    // follow it.
    EXPECT_TRUE(m_window->performPlayerAction(14, true, false));
    EXPECT_TRUE(waitBox->checkState());
    CStringUtf8 text;
    help->getText(text);
    EXPECT_EQ(text.toStdString(), "You will be dealt in at the big blind.");

    EXPECT_TRUE(m_window->performPlayerAction(7, true, false));
    EXPECT_TRUE(Poker::scl::WIN(waitBox)->isHidden());
    EXPECT_TRUE(help->isHidden());
    EXPECT_EQ(sent(), (std::vector<std::string>{playEx(14, 0), playEx(7, 0)}));
}

TEST_F(PlayTest, TheTimeBankIsSentAtOnceAndTheTypedAmountIsKept)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    setState(turn({1, 8, 15}));
    m_stakes->m_amount = 120;
    m_stakeLog.calls.clear();
    EXPECT_TRUE(m_window->performPlayerAction(15, true, false));
    EXPECT_EQ(sent(), std::vector<std::string>{playEx(15, 0)});
    // The log holds this one call: the amount is remembered, and the controls are neither
    // refreshed nor closed, as the player still has to act.
    EXPECT_EQ(m_stakeLog.calls, std::vector<std::string>{"remember 120"});
}

} // namespace playtest
