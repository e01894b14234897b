// The game data helper's base: the recorded game it starts at and walks through, the clocks of a
// turn and a pause, stakes, money texts, the table layout's path, bounties, rebuy waits, seats
// and the spin-and-go prize pool.
#include "tablefixture.h"

#include "cdm/stores/ctournamentsstore.h"
#include "records/tournament/ctournamentinfoex.h"

namespace helperbase_test
{

using namespace tabletest;
using Poker::CAnimationEvent;
using Poker::CBaseSeat;
using Poker::CClientGameState;
using Poker::CTableInfoPermanent;
using Poker::gui::CGameDataHelper;
using Poker::gui::CGameDataHelperBase;
using Poker::testsupport::CTableFixtures;

// The members used below, such as the clock, the model, the fixtures and the options, are
// inherited. GoogleTest builds a new fixture object for each test, so what one test sets in these
// members does not carry over to the next.
class GameDataHelperTest : public TableModelTest
{
};

TEST_F(GameDataHelperTest, StartsAtTheLastStepOfTheEntrysGame)
{
    // The hand is recorded before the helper is built, because the helper already stands at a
    // position of that game right after construction.
    const auto messages = m_fixtures.recordHoldemHand();
    // Stops the test before the subtraction below could wrap around on an empty list, and makes
    // sure that the last step is not also the first.
    ASSERT_GE(messages.size(), 4u);
    const CTableInfoPermanent table = m_model.m_tables.getTableInfoPermanent(CTableFixtures::kCashTableId);
    const CGameDataHelper helper(table, 0, false);
    EXPECT_EQ(helper.position().m_gameId, CTableFixtures::kHoldemGameId);
    // State indexes count from 0: a hand of four messages puts the helper at index 3.
    EXPECT_EQ(helper.position().m_stateIndex, messages.size() - 1);
    // Taking a position does not load the state found there. Until a step is made, the helper
    // draws an empty state with game id 0, although its position already names the game.
    EXPECT_EQ(helper.drawingState().m_seats.size(), 6u) << "an empty state of the table's size";
    EXPECT_EQ(helper.drawingState().m_gameId, 0u);

    const CGameDataHelper otherEntry(table, 1, false);
    EXPECT_EQ(otherEntry.position().m_gameId, 0u) << "entry 1 has no game at the table";
    EXPECT_FALSE(const_cast<CGameDataHelper&>(otherEntry).advanceAnimation());
}

TEST_F(GameDataHelperTest, WalksTheRecordedHandForwardAndBack)
{
    const auto messages = m_fixtures.recordHoldemHand();
    const CTableInfoPermanent table = m_model.m_tables.getTableInfoPermanent(CTableFixtures::kCashTableId);
    CGameDataHelper helper(table, 0, false);
    // The constructor leaves the helper at the last step, so without this call the walk would
    // start at the end of the hand and not at its first stored state.
    helper.positionAtGame(CTableFixtures::kHoldemGameId);

    // The events of all messages together are the upper limit for the animated steps counted after
    // the walk.
    size_t events = 0;
    for (const auto& message : messages)
        events += message.events.size();
    std::vector<int> types;
    // One step takes three calls in this order: advance chooses the frame, begin makes it the
    // running animation, end finishes it. The frame's type is noted before begin.
    while (helper.advanceAnimation())
    {
        types.push_back(helper.animationFrame().m_event.m_type);
        helper.beginAnimationStep();
        EXPECT_TRUE(helper.isAnimating());
        // Addresses are compared, not contents: while a step runs, the base of the drawing is the
        // very state the step leads to.
        EXPECT_EQ(&helper.drawingStateBase(), &helper.animationToState());
        helper.endAnimationStep();
        EXPECT_FALSE(helper.isAnimating());
        // The second condition keeps a walk that never reaches its end from looping forever. With
        // 4 messages and 20 events it breaks at step 241, and the check for atEndData after the
        // loop then fails.
        if (types.back() == Poker::atEndData || types.size() > 10 * (events + messages.size()))
            break;
    }
    // An assertion that ends the test, since back() and front() must not be called on an empty
    // vector.
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.back(), Poker::atEndData) << "the end of the history";
    EXPECT_EQ(std::count(types.begin(), types.end(), int(Poker::atEndState)), long(messages.size()))
        << "each stored state is reached once";
    EXPECT_EQ(types.front(), Poker::atEndState) << "the first stored state";
    // The events between the stored states are animated too (the store may merge some).
    const long animated = long(types.size()) - long(messages.size()) - 1;
    // Subtracting the stored states and the single closing step leaves the animated events: 20
    // steps over 4 messages give 20 - 4 - 1 = 15.
    EXPECT_GT(animated, long(messages.size()));
    EXPECT_LE(animated, long(events));

    const CClientGameState& last = messages.back().state;
    EXPECT_EQ(helper.drawingState().m_gameId, CTableFixtures::kHoldemGameId);
    // Having played every step, the drawing must have arrived at the content of the last message,
    // in the board as well as in the cash of each seat.
    EXPECT_EQ(helper.drawingState().m_desk.m_board, last.m_desk.m_board);
    for (size_t i = 0; i < last.m_seats.size(); ++i)
        EXPECT_EQ(helper.drawingState().m_seats[i].m_cash, last.m_seats[i].m_cash) << "seat " << i;

    // Back to the start of the history.
    int back = 0;
    // The frame is read only after a successful step back. The count ends the test if the
    // beginning is not reached within 1000 steps.
    while (helper.stepBackAnimation() && helper.animationFrame().m_event.m_type != Poker::atEndData)
        ASSERT_LT(++back, 1000);
    // atEndData marks both ends of the history: the forward walk stopped on it too, so the
    // position below is needed to tell the beginning from the end.
    EXPECT_EQ(helper.animationFrame().m_event.m_type, Poker::atEndData);
    EXPECT_EQ(helper.position().m_stateIndex, 0u);
    EXPECT_EQ(helper.position().m_eventIndex, 0u);
    EXPECT_EQ(helper.animationResultState().m_gameId, CTableFixtures::kHoldemGameId);
}

TEST_F(GameDataHelperTest, LatestStateAndTheGameToShowNext)
{
    const auto messages = m_fixtures.recordHoldemHand();
    const CTableInfoPermanent table = m_model.m_tables.getTableInfoPermanent(CTableFixtures::kCashTableId);
    CGameDataHelper helper(table, 0, false);
    CClientGameState latest;
    // The state is handed back through the argument and the return value tells whether there was
    // one, so the test stops here rather than compare an unfilled state.
    ASSERT_TRUE(helper.latestGameState(latest));
    EXPECT_EQ(latest.m_tableState, messages.back().state.m_tableState);
    EXPECT_FALSE(helper.gameStateOf(latest, 4242)) << "unknown game";
    // The answer below is asked for with the hand's last recorded state as the one drawn.
    draw(helper, messages.back().state);
    EXPECT_EQ(helper.nextGameIdToShow(), 0u) << "the hand before its end was not over; no later game";
}

TEST_F(GameDataHelperTest, TurnTimeOfTheActiveSeat)
{
    const CTableInfoPermanent table =
        m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 6);
    CGameDataHelper helper(table, 0, false);
    constexpr uint32_t I = CBaseSeat::kMarkI;
    constexpr uint32_t U = CBaseSeat::kUsingTimeBank;
    // Limits are given in seconds and results in milliseconds. In the common rule 2000 is taken
    // off, and without a bank a result below 3000 becomes 0: 5 s gives 5000 - 2000 = 3000, which
    // is just kept, while 3 s gives 1000 and so 0.
    const struct
    {
        uint32_t secPerMove;
        uint32_t timeBank;
        bool active;
        uint32_t flags;
        int expected;
    } cases[] = {
        {3, 0, false, 0, 0},          // 3000 - 2000 is below 3 s without a bank
        {5, 0, false, 0, 3000},       //
        {1, 0, false, 0, 0},          // 1000 is not shortened, and too short
        {1, 20, false, 0, 1000},      // with a bank it stays
        {2, 0, true, U, 0},           // the bank in use: T, too short without a bank
        {3, 0, true, U, 3000},        //
        {10, 30, true, I | U, 12000}, // I and U with a bank: two seconds more
        {10, 0, true, I | U, 8000},   // without a bank: the common rule
        {10, 0, true, I, 8000},       //
    };
    // One helper serves all the cases, so a result must not linger from the case before: the 3000
    // of the second has to become 0 in the third.
    for (const auto& c : cases)
    {
        CClientGameState s = CTableFixtures::studState();
        s.m_seats.resize(6);
        s.m_secPerMove = c.secPerMove;
        s.m_secTimeBank = c.timeBank;
        // The flags are put on seat 1 in every case, but that seat is on turn only where the case
        // says active; otherwise no seat is.
        s.m_activeIdx = c.active ? 1 : CGameDataHelperBase::kNoSeat;
        // Added with |= so that the flags the seat already has in the base state stay.
        s.m_seats[1].m_stateFlags |= c.flags;
        draw(helper, s);
        EXPECT_EQ(helper.turnTimeMs(), c.expected)
            << c.secPerMove << " s, bank " << c.timeBank << ", flags " << c.flags;
    }
}

TEST_F(GameDataHelperTest, TurnAndPauseClocksFollowTheClock)
{
    const CTableInfoPermanent table =
        m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 6);
    CGameDataHelper helper(table, 0, false);
    // The total is set by hand, so the figures below do not depend on the turn time rule tested
    // above.
    helper.m_turnTimeTotalMs = 15000;
    helper.restartTurnClock();
    m_clock.advanceMilliseconds(4500);
    EXPECT_EQ(helper.turnElapsedMs(), 4000) << "whole seconds";
    helper.updateTurnTimeLeft();
    // The time left is built from the whole seconds: 15000 - 4000 = 11000, not 10500.
    EXPECT_EQ(helper.m_turnTimeLeftMs, 11000);
    // Now 64.5 s have passed, counted as 64000, and 15000 - 64000 would be negative.
    m_clock.advanceSeconds(60);
    helper.updateTurnTimeLeft();
    EXPECT_EQ(helper.m_turnTimeLeftMs, 0) << "never below 0";

    // Another seat acting while one is active: its own count from the state's stamp.
    CClientGameState s = m_fixtures.tournamentState();
    s.m_secPerMove = 20;
    s.m_activeIdx = 0;
    s.m_seats[1].m_secUsed = 5;
    // The stamp is taken before the clock moves on, so the three seconds that follow count as time
    // since the state came in.
    s.m_receivedTime = m_clock.utcText();
    m_clock.advanceSeconds(3);
    // Time per move less the seconds already used and those since the stamp: 20 - 5 - 3 = 12 s.
    EXPECT_EQ(helper.turnTimeLeftMsIn(s, 1), 12000);
    // For the seat on turn the helper's own counter is returned, brought to 0 above, and not a
    // count from the 20 s of this state.
    EXPECT_EQ(helper.turnTimeLeftMsIn(s, 0), helper.m_turnTimeLeftMs) << "the active seat";
    s.m_receivedTime = "not a time";
    // Without a usable stamp only the used seconds are taken off, 20 - 5 = 15 s, and the log tells
    // of the bad text.
    EXPECT_EQ(helper.turnTimeLeftMsIn(s, 1), 15000) << "an unreadable stamp counts 0";
    EXPECT_NE(takeLog().find("unreadable state time"), std::string::npos);

    s.m_pausedSec = 120;
    draw(helper, s);
    // The pause is counted from this call, which follows the drawing of the state that holds its
    // length: 120 - 30 = 90 s are left. After 230 s the result stays at 0 instead of going
    // negative.
    helper.notePauseStart();
    m_clock.advanceSeconds(30);
    EXPECT_EQ(helper.pauseSecondsLeft(), 90);
    m_clock.advanceSeconds(200);
    EXPECT_EQ(helper.pauseSecondsLeft(), 0);
}

TEST_F(GameDataHelperTest, StakesComeFromTheLevelTheStoreOrTheParameters)
{
    const CTableInfoPermanent cash =
        m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 6);
    CGameDataHelper cashHelper(cash, 0, false);
    // A level is filled in although this is a cash table, to show that 400 and 800 do not get into
    // its stakes.
    cashHelper.m_tournamentLevel.currentBlind = 400;
    cashHelper.m_tournamentLevel.currentBigBlind = 800;
    EXPECT_EQ(cashHelper.stakeUnit(), cashHelper.gameParams().m_bigBet) << "a cash table ignores the level";
    EXPECT_EQ(cashHelper.smallStakeUnit(), cashHelper.gameParams().m_smallBet);

    const CTableInfoPermanent table = m_fixtures.addTournamentTable();
    CGameDataHelper helper(table, 0, false);
    EXPECT_EQ(helper.stakeUnit(), helper.gameParams().m_bigBet) << "nothing known: the parameters";
    EXPECT_EQ(helper.stakeUnit(), 100);
    Poker::cdm::CTournamentLevelInfo level;
    level.level = 3;
    level.currentBlind = 150;
    level.currentBigBlind = 300;
    // The store gets its level after the helper was built, and the helper still finds it: the
    // stakes are looked up at each call, not kept from construction.
    m_model.m_tournaments.setLevel(CTableFixtures::kTournamentId, level);
    EXPECT_EQ(helper.smallStakeUnit(), 150) << "level 0 at the window: the store's";
    EXPECT_EQ(helper.stakeUnit(), 300);
    // Only the blinds are set and the level's number is left alone; that is enough for the
    // window's level to win over the store's 150 and 300.
    helper.m_tournamentLevel.currentBlind = 200;
    helper.m_tournamentLevel.currentBigBlind = 400;
    EXPECT_EQ(helper.smallStakeUnit(), 200) << "the window's level first";
    EXPECT_EQ(helper.stakeUnit(), 400);
}

TEST_F(GameDataHelperTest, AmountsInBigBlindsWhereTheTableAllows)
{
    m_options.setConvertTableFundsToBB(true);
    // Builds a bare record with just the fields the cases vary; the others keep their defaults.
    const auto table =
        [](int32_t gameType, int32_t money, uint32_t tournament, int64_t bigBlind, uint32_t flags)
    {
        CTableInfoPermanent t;
        t.m_gameType = gameType;
        t.m_moneyType = money;
        t.m_tour = tournament;
        t.m_bigBlind = bigBlind;
        t.m_flags = flags;
        return t;
    };
    // The amount is divided by the big blind passed in; if that is 0 or negative, the table's own
    // is used, and if that is 0 too, 1. So 150 with -5 passed and 300 at the table gives 0.50 BB,
    // and 150 with no big blind at all gives 150.00 BB.
    const struct
    {
        const char* name;
        CTableInfoPermanent table;
        int64_t amount;
        int64_t bigBlind;
        const char* expected;
    } cases[] = {
        {"cash", table('H', 'R', 0, 100, 0), 150, 100, "1.50 BB"},
        {"half", table('O', 'R', 0, 100, 0), 50, 0, "0.50 BB"},
        {"chips", table('H', 'T', 7, 100, 0), 150, 100, "1.50 BB"},
        {"no big blind: 1", table('H', 'R', 0, 0, 0), 150, 0, "150.00 BB"},
        {"the table's", table('H', 'R', 0, 300, 0), 150, -5, "0.50 BB"},
        {"ante only", table('K', 'R', 0, 100, 0), 150, 100, "$1.50"},
        // A real-money tournament's table counts tournament chips.
        {"money tournament", table('H', 'R', 7, 100, 0), 150, 100, "150"},
        {"flag A", table('H', 'R', 0, 100, CTableInfoPermanent::flagAnteOnly), 150, 100, "$1.50"},
        {"stud", table('S', 'R', 0, 100, 0), 150, 100, "$1.50"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(CGameDataHelperBase::formatFunds(c.amount, c.table, c.bigBlind, true)), c.expected)
            << c.name;
    // Tournament chips are whole units, so 5 is printed as it is; read as cents it would be $0.05.
    EXPECT_EQ(str(CGameDataHelperBase::formatFunds(5, table('H', 'R', 7, 100, 0), 100, true)), "5")
        << "tournament chips, not the tournament's money";
    EXPECT_EQ(str(CGameDataHelperBase::formatFunds(500, table('H', 'R', 0, 100, 0), 100, true)), "5.00 BB");

    // The option is read at each call, so the amount that was 1.50 BB in the first case is money
    // again at once. The last argument decides whether the currency sign is written.
    m_options.setConvertTableFundsToBB(false);
    EXPECT_EQ(str(CGameDataHelperBase::formatFunds(150, table('H', 'R', 0, 100, 0), 100, true)), "$1.50");
    EXPECT_EQ(str(CGameDataHelperBase::formatFunds(150, table('H', 'R', 0, 100, 0), 100, false)), "1.50");

    // The lobby's amount texts read the same rule through the table's amounts.
    m_options.setConvertTableFundsToBB(true);
    const CTableInfoPermanent cash =
        m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 50, 100, 6);
    const CGameDataHelper helper(cash, 0, false);
    EXPECT_TRUE(helper.showsAmountsInBigBlinds());
    EXPECT_EQ(str(Poker::utils::formatTableAmount(250, helper, 0)), "2.50 BB");
}

TEST_F(GameDataHelperTest, StakesTextOfTheTable)
{
    CGameDataHelper helper(m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 6), 0,
                           false);
    // Stakes are held in cents: 5 and 10 become $0.05 and $0.10.
    EXPECT_EQ(str(helper.stakesText(m_skin)), "$0.05/$0.10");
    CGameDataHelper ante(m_fixtures.addCashTable(CTableFixtures::kCashTableId + 1, 'K', 'U', 25, 50, 6, 'P'),
                         0, false);
    // An ante table names one amount, the smaller of its two, and in this money type the 25 is not
    // divided by 100.
    EXPECT_EQ(str(ante.stakesText(m_skin)), "Ante 25 PM");
    // The hand number comes from the drawn state, so a state has to be drawn before it is asked
    // for.
    draw(helper, m_fixtures.tournamentState());
    EXPECT_EQ(str(helper.handValueText(m_skin)), "Hand #9501");
    // With nothing to add, the caption is the text passed in, unchanged.
    EXPECT_EQ(str(helper.windowCaption(m_skin, "Table")), "Table") << "no mixed table";
}

TEST_F(GameDataHelperTest, VerticalLayoutOnlyWhenTheSkinHasItForTheSeatCount)
{
    const CTableInfoPermanent table =
        m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 6);
    const CGameDataHelperBase helper(table, 0, false);
    // The vertical layout must exist and also list the table's seat count. The helper's table has
    // 6 seats, so the second layout, which lists only 9, falls back to the common path.
    const struct
    {
        const char* name;
        const char* xml;
        bool vertical;
    } layouts[] = {
        {"no vertical", "<skin><table/></skin>", false},
        {"no seat count",
         "<skin><table/><table_vertical><tablegraphics><tables><table seats=\"9\"/>"
         "</tables></tablegraphics></table_vertical></skin>",
         false},
        {"both",
         "<skin><table/><table_vertical><tablegraphics><tables><table seats=\"6\"/>"
         "</tables></tablegraphics></table_vertical></skin>",
         true},
    };
    for (const auto& l : layouts)
    {
        const CLayout layout(l.xml);
        // Starts as the opposite of the expected answer, so a call that leaves the flag unwritten
        // fails in every case.
        bool vertical = !l.vertical;
        EXPECT_EQ(str(helper.tableGraphicsPath(layout.loader(), 1, &vertical)),
                  l.vertical ? "/table_vertical" : "/table")
            << l.name;
        EXPECT_EQ(vertical, l.vertical) << l.name;
        // The landscape call gives the common path even for the layout that has a fitting vertical
        // part. It also leaves out the flag's address, which is optional.
        EXPECT_EQ(str(helper.tableGraphicsPath(layout.loader(), 2)), "/table") << l.name << ": landscape";
    }
}

TEST_F(GameDataHelperTest, BountiesOfOtherPlayersOnly)
{
    const CTableInfoPermanent table = m_fixtures.addTournamentTable();
    CGameDataHelper helper(table, 0, false);
    // Bounties are looked up among the players of the drawn state, so nothing can be asked about a
    // player before this.
    draw(helper, m_fixtures.tournamentState());
    const uint32_t own = CTableFixtures::kClientPlayerId;
    EXPECT_TRUE(helper.hasBounty(own));
    // Having a bounty does not mean having a text: for the client's own id the first is true and
    // the second empty.
    EXPECT_EQ(str(helper.bountyText(own)), "") << "never the client's own";
    EXPECT_TRUE(helper.hasBounty(own + 1));
    // In cents, 1500 in all, which agrees with the three amounts of $5 in the text below.
    EXPECT_EQ(helper.bountyAmount(own + 1), 500 + 1000);
    EXPECT_EQ(str(helper.bountyText(own + 1)), "Knock-out: $5 now, $5 on the head\nBounty: $5");
    EXPECT_TRUE(helper.hasBounty(own + 2)) << "progressive knock-outs count for everyone";
    // An amount of 0 is not the same as no bounty: this player still gets a knock-out text with
    // zeros, only without the second line.
    EXPECT_EQ(helper.bountyAmount(own + 2), 0);
    EXPECT_EQ(str(helper.bountyText(own + 2)), "Knock-out: $0 now, $0 on the head");
    EXPECT_FALSE(helper.hasBounty(4242)) << "not at the table";
    EXPECT_EQ(str(helper.bountyText(4242)), "");
}

TEST_F(GameDataHelperTest, RebuyWaitOfAListedSeat)
{
    const CTableInfoPermanent table = m_fixtures.addTournamentTable();
    CGameDataHelper helper(table, 0, false);
    draw(helper, m_fixtures.tournamentState());
    // -1 stands for no wait and differs from 0, which would be a wait that has run out. The value
    // for no seat is accepted and must not be used as an index.
    EXPECT_EQ(helper.rebuyWaitLeftMs(CGameDataHelperBase::kNoSeat), -1);
    EXPECT_EQ(helper.rebuyWaitLeftMs(1), 30000);
    // The full length of the wait equals the time left here because the clock has not moved yet;
    // 12 s later 30000 - 12000 = 18000 are left.
    EXPECT_EQ(helper.rebuyWaitMs(), 30000);
    m_clock.advanceSeconds(12);
    EXPECT_EQ(helper.rebuyWaitLeftMs(1), 18000);
    EXPECT_EQ(helper.rebuyWaitLeftMs(0), -1) << "not listed";
    EXPECT_EQ(helper.rebuyWaitLeftMs(4), -1) << "an empty seat";
    CClientGameState other = m_fixtures.tournamentState();
    // The seat keeps its player but now plays another entry than the helper's entry 0. The wait
    // belongs to a player's entry, not to the player alone, so it no longer applies.
    other.m_seats[1].m_playerEntryIdx = 1;
    draw(helper, other);
    EXPECT_EQ(helper.rebuyWaitLeftMs(1), -1) << "another entry of the player";
}

TEST_F(GameDataHelperTest, SeatsTakenOnlyWhenFreeAndNoSitDownIsPending)
{
    const CTableInfoPermanent table =
        m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 6);
    CGameDataHelper helper(table, 0, false);
    CClientGameState s = CTableFixtures::studState();
    s.m_seats.resize(6);
    // The client must not be seated yet, or every seat would be refused; the second helper below
    // covers that case.
    s.m_clientIdx = CGameDataHelperBase::kNoSeat;
    // Seat 2 keeps its player in the state; the flag alone makes it count as free.
    s.m_seats[2].m_stateFlags |= CBaseSeat::kDisconnected;
    draw(helper, s);
    EXPECT_TRUE(helper.canTakeSeat(5));
    EXPECT_FALSE(helper.canTakeSeat(1)) << "taken";
    EXPECT_TRUE(helper.canTakeSeat(2)) << "taken by a disconnected player";
    EXPECT_FALSE(helper.canTakeSeat(CGameDataHelperBase::kNoSeat));
    // Six seats have the indexes 0 to 5, so 6 is the first one outside.
    EXPECT_FALSE(helper.canTakeSeat(6)) << "no such seat";
    // A pending sit-down blocks only its own table, so the request is first added for the
    // neighbouring table id and then for this one.
    m_model.addPendingRequest(CGameDataHelperBase::kSitDownRequest, "tableId",
                              CTableFixtures::kCashTableId + 1);
    EXPECT_TRUE(helper.canTakeSeat(5)) << "a sit-down at another table";
    m_model.addPendingRequest(CGameDataHelperBase::kSitDownRequest, "tableId", CTableFixtures::kCashTableId);
    EXPECT_FALSE(helper.canTakeSeat(5));
    // Checks what the helper asked the model: the kind of request together with the id of its own
    // table.
    EXPECT_EQ(m_model.pendingQuestions().back(), "11 tableId=31");

    CGameDataHelper seated(table, 0, false);
    s.m_clientIdx = 0;
    draw(seated, s);
    // The pending request from above would also refuse the seat, so the false result does not show
    // which check gave it. The unchanged number of questions does: a seated client is refused
    // before the model is asked.
    const size_t asked = m_model.pendingQuestions().size();
    EXPECT_FALSE(seated.canTakeSeat(5)) << "the client sits already";
    EXPECT_EQ(m_model.pendingQuestions().size(), asked);
}

TEST_F(GameDataHelperTest, PrizePoolTextOfASpinAndGo)
{
    const CTableInfoPermanent table = m_fixtures.addTournamentTable();
    Poker::CTournamentInfoEx tournament =
        m_model.m_tournaments.getTournamentInfo(CTableFixtures::kTournamentId);
    // This is a local copy of the stored record, so each change takes effect only when
    // setTournamentInfo puts it back.
    tournament.m_prizeDistribution = 'P';
    tournament.m_spinTotalPrizeAmount = 123456;
    tournament.m_moneyType = 'R';
    m_model.m_tournaments.setTournamentInfo(tournament);
    CGameDataHelper helper(table, 0, false);
    // The amount is in cents, 123456 becoming 1234.56, and a space is set after the sign.
    EXPECT_EQ(str(helper.prizePoolText()), "$ 1234.56");
    helper.m_spinAndGoDrawShown = true;
    EXPECT_EQ(str(helper.prizePoolText()), "") << "the draw is on screen";
    helper.m_spinAndGoDrawShown = false;
    // In this money type the same amount is printed whole, not divided by 100. The helper was
    // built earlier and still shows the change, so it reads the record at each call.
    tournament.m_moneyType = 'P';
    m_model.m_tournaments.setTournamentInfo(tournament);
    EXPECT_EQ(str(helper.prizePoolText()), "123456 PM") << "only a leading $ gets its space";
    // The prize amount is still set; the kind of distribution alone takes the text away.
    tournament.m_prizeDistribution = 'T';
    m_model.m_tournaments.setTournamentInfo(tournament);
    EXPECT_EQ(str(helper.prizePoolText()), "");
}

} // namespace helperbase_test
