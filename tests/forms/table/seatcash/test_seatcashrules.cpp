// The buy-in amount rules on one table of cases, and the seat tests they make on game states.
#include "forms/table/seat/seatcashrules.h"
#include "gamestate/cbaseseat.h"
#include "gamestate/cclientgamestate.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

using Poker::forms::CSeatCashFacts;

// Two-decimal money outside big-blind mode, a balance of 500.00, the table's range 40.00-200.00.
CSeatCashFacts facts()
{
    CSeatCashFacts f;
    f.tableMin = 4000;
    f.tableMax = 20000;
    f.balance = 50000;
    f.tableDecimals = 2;
    f.accountDecimals = 2;
    f.currencyMultiplier = 100;
    return f;
}

struct RuleCase
{
    const char* name;
    std::function<void(CSeatCashFacts&)> setUp;
    std::function<int64_t(const CSeatCashFacts&)> rule;
    int64_t expected;
};

int64_t first(const CSeatCashFacts& f)
{
    return Poker::forms::intermediateAmount(f, 1, false);
}
int64_t second(const CSeatCashFacts& f)
{
    return Poker::forms::intermediateAmount(f, 2, false);
}
int64_t raised(const CSeatCashFacts& f)
{
    bool flag = true;
    Poker::forms::minBuyInAmount(f, flag);
    return flag ? 1 : 0;
}
void expired(CSeatCashFacts& f)
{
    f.serverMin = 6000;
    f.serverMax = 30000;
    f.secondsRangeValid = 20;
    f.elapsedSeconds = 21;
}
void converting(CSeatCashFacts& f)
{
    f.balance = 0;
    f.accountBalance = 10000;
    f.hasExchangeRate = true;
    f.rate = 920000;
    f.ratePrecision = 6;
}

class Rules : public ::testing::TestWithParam<RuleCase>
{
};

TEST_P(Rules, GiveTheAmount)
{
    CSeatCashFacts f = facts();
    GetParam().setUp(f);
    EXPECT_EQ(GetParam().rule(f), GetParam().expected);
}

using namespace Poker::forms;

INSTANTIATE_TEST_SUITE_P(
    Cases, Rules,
    ::testing::Values(
        RuleCase{"OfferedIsTwiceTheMinimum", [](CSeatCashFacts&) {}, offeredAmount, 8000},
        RuleCase{"SliderStartsAtTheMinimum", [](CSeatCashFacts&) {}, startAmount, 4000},
        RuleCase{"SliderEndsAtTheMaximum", [](CSeatCashFacts&) {}, maxBuyInAmount, 20000},
        RuleCase{"DoubledMinimumIsCapped", [](CSeatCashFacts& f) { f.tableMin = 15000; }, offeredAmount,
                 20000},
        RuleCase{"MinimumZeroIsNotDoubled", [](CSeatCashFacts& f) { f.handInPlay = true; }, offeredAmount,
                 4000},
        RuleCase{"HandInPlayMinimumZero", [](CSeatCashFacts& f) { f.handInPlay = true; },
                 [](const CSeatCashFacts& x) { return minBuyInAmount(x); }, 0},
        RuleCase{"FirstIntermediate", [](CSeatCashFacts&) {}, first, 9000},
        RuleCase{"SecondIntermediate", [](CSeatCashFacts&) {}, second, 15000},
        RuleCase{"FirstIntermediateInBigBlinds", [](CSeatCashFacts& f) { f.bigBlind = 200; }, first, 50},
        RuleCase{"SecondIntermediateInBigBlinds", [](CSeatCashFacts& f) { f.bigBlind = 200; }, second, 70},
        RuleCase{"SmallRangeFirstUnrounded",
                 [](CSeatCashFacts& f)
                 {
                     f.tableMin = 40;
                     f.tableMax = 200;
                 },
                 first, 93},
        RuleCase{"SmallRangeSecondUnrounded",
                 [](CSeatCashFacts& f)
                 {
                     f.tableMin = 40;
                     f.tableMax = 200;
                 },
                 second, 146},
        RuleCase{"EqualRoundingsFirstUnrounded",
                 [](CSeatCashFacts& f)
                 {
                     f.tableMin = 10000;
                     f.tableMax = 11500;
                 },
                 first, 10500},
        RuleCase{"EqualRoundingsSecondUnrounded",
                 [](CSeatCashFacts& f)
                 {
                     f.tableMin = 10000;
                     f.tableMax = 11500;
                 },
                 second, 11000},
        RuleCase{"ThreeEntriesMinimum",
                 [](CSeatCashFacts& f)
                 {
                     f.entryCnt = 3;
                     f.ownCash = 5000;
                 },
                 [](const CSeatCashFacts& x) { return minBuyInAmount(x); }, 7000},
        RuleCase{"ThreeEntriesMaximumByCap",
                 [](CSeatCashFacts& f)
                 {
                     f.entryCnt = 3;
                     f.ownCash = 5000;
                     f.balance = 100000;
                 },
                 maxBuyInAmount, 55000},
        RuleCase{"ThreeEntriesMaximumByBalance",
                 [](CSeatCashFacts& f)
                 {
                     f.entryCnt = 3;
                     f.ownCash = 5000;
                 },
                 maxBuyInAmount, 50000},
        RuleCase{"AddingChipsIgnoresEntries",
                 [](CSeatCashFacts& f)
                 {
                     f.addChips = true;
                     f.entryCnt = 3;
                     f.ownCash = 5000;
                 },
                 maxBuyInAmount, 15000},
        RuleCase{"NegativeCapMaximumIsTheBalance", [](CSeatCashFacts& f) { f.tableMax = -1; }, maxBuyInAmount,
                 50000},
        RuleCase{"NegativeCapNeverExceeded",
                 [](CSeatCashFacts& f)
                 {
                     f.tableMax = -1;
                     f.ownCash = 1000000;
                 },
                 [](const CSeatCashFacts& x) { return int64_t(isMaxBuyInExceeded(x)); }, 0},
        RuleCase{"CapReachedWhileAddingChips",
                 [](CSeatCashFacts& f)
                 {
                     f.addChips = true;
                     f.ownCash = 20000;
                 },
                 [](const CSeatCashFacts& x) { return int64_t(isMaxBuyInExceeded(x)); }, 1},
        RuleCase{"ConvertedBalance", converting, availableBalance, 9200},
        RuleCase{"ConvertedBalanceRatePrecisionTen",
                 [](CSeatCashFacts& f)
                 {
                     converting(f);
                     f.ratePrecision = 10;
                 },
                 availableBalance, 0},
        RuleCase{"ConvertedIntoWholeUnits",
                 [](CSeatCashFacts& f)
                 {
                     converting(f);
                     f.tableDecimals = 0;
                 },
                 availableBalance, 92},
        RuleCase{"OwnMoneyEnoughNoConversion",
                 [](CSeatCashFacts& f)
                 {
                     converting(f);
                     f.balance = 5000;
                 },
                 availableBalance, 5000},
        RuleCase{"NoMoneyNotEnoughForZero",
                 [](CSeatCashFacts& f)
                 {
                     f.balance = 0;
                     f.handInPlay = true;
                 },
                 [](const CSeatCashFacts& x) { return int64_t(hasEnoughMoney(x, minBuyInAmount(x))); }, 0},
        RuleCase{"ValidRangeRaisesTheMinimum",
                 [](CSeatCashFacts& f)
                 {
                     expired(f);
                     f.elapsedSeconds = 5;
                 },
                 [](const CSeatCashFacts& x) { return minBuyInAmount(x) * 10 + raised(x); }, 60001},
        RuleCase{"ExpiredRangeGivesTheTableMinimum", expired,
                 [](const CSeatCashFacts& x) { return minBuyInAmount(x) * 10 + raised(x); }, 40000},
        RuleCase{"ExpiredRangeGivesTheTableMaximum", expired, maxBuyInAmount, 20000},
        RuleCase{"RemainingSeconds",
                 [](CSeatCashFacts& f)
                 {
                     expired(f);
                     f.elapsedSeconds = 5;
                 },
                 [](const CSeatCashFacts& x) { return int64_t(remainingRangeSeconds(x)); }, 15},
        RuleCase{"NoRemainingSecondsWhenExpired", expired,
                 [](const CSeatCashFacts& x) { return int64_t(remainingRangeSeconds(x)); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Sliders hold 32-bit positions: above that the amounts count in a power of ten.
TEST(SliderScale, IsAPowerOfTenAboveTheThirtyTwoBitRange)
{
    EXPECT_EQ(Poker::forms::sliderScale(2147483647LL), 1);
    EXPECT_EQ(Poker::forms::sliderScale(2147483648LL), 10);
    EXPECT_EQ(Poker::forms::sliderScale(1000000000000LL), 1000);
    EXPECT_EQ(Poker::forms::sliderScale(-5), 1);
}

TEST(SeatStates, HandInPlayNeedsADealtUnreservedSeatOfACashHand)
{
    Poker::CClientGameState state(6);
    state.m_clientIdx = 2;
    state.m_tableState = 1;
    state.m_seats[2].m_stateFlags = Poker::CBaseSeat::kDealt;
    EXPECT_TRUE(Poker::forms::isOwnHandInPlay(state, false));
    EXPECT_FALSE(Poker::forms::isOwnHandInPlay(state, true));
    state.m_tournId = 7;
    EXPECT_FALSE(Poker::forms::isOwnHandInPlay(state, false));
    state.m_tournId = 0;
    state.m_tableState = 3;
    EXPECT_FALSE(Poker::forms::isOwnHandInPlay(state, false));
    state.m_tableState = 1;
    state.m_seats[2].m_stateFlags |= Poker::CBaseSeat::kReserved;
    EXPECT_FALSE(Poker::forms::isOwnHandInPlay(state, false));
    state.m_clientIdx = Poker::CClientGameStateBase::kNoSeat;
    EXPECT_FALSE(Poker::forms::isOwnHandInPlay(state, false));
}

TEST(SeatStates, AskedToStartIsAskedButNotConfirmedAtAnIdleTable)
{
    Poker::CClientGameState state(3);
    state.m_clientIdx = 0;
    state.m_seats[0].m_stateFlags = Poker::CBaseSeat::kAskedReady;
    EXPECT_TRUE(Poker::forms::isSeatAskedToStart(state));
    state.m_seats[0].m_stateFlags |= Poker::CBaseSeat::kConfirmedReady;
    EXPECT_FALSE(Poker::forms::isSeatAskedToStart(state));
    state.m_seats[0].m_stateFlags = Poker::CBaseSeat::kAskedReady;
    state.m_tableState = 1;
    EXPECT_FALSE(Poker::forms::isSeatAskedToStart(state));
}

} // namespace
