/*
 * Runs a seat's money moves, its preparation for a new hand, its play check and its sit-down,
 * reset and stand-up calls on hand-built CClientSeat objects, then compares the resulting fields.
 * The larger checks are tables: a struct holds one row's starting fields and expected outcome, and
 * a parameterised suite copies the row into a fresh seat, makes one call and compares. Fields are
 * written directly, so a row can begin in states such as a negative stack or a stale dealt flag.
 * The changed bit is checked along with the money, because it decides whether an occupied seat is
 * written in full or as unchanged.
 */
#include "gamestate/cclientseat.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace Poker::test
{
namespace
{

// The amounts are signed, and values below zero are expected results here: a stack of 10 less 25
// gives -15.
struct CMoney
{
    long long cash;
    long long bet;
    long long ante;
};

struct CMoneyCase
{
    const char* name;
    CMoney before;
    // Operations that return nothing are wrapped as (call, 0LL); the comma expression yields 0, so
    // one function type fits every row.
    std::function<long long(CClientSeat&)> operation; // returns the moved amount, or 0
    CMoney after;
    long long result;
};

class SeatMoney : public ::testing::TestWithParam<CMoneyCase>
{
};

// No flag is set before the call, so isChanged() can only become true through the operation
// itself. It must hold even when no money moves, as with placeBet(-5).
TEST_P(SeatMoney, MovesMoneyAndMarksTheSeatChanged)
{
    const auto& row = GetParam();
    CClientSeat seat;
    seat.m_playerId = 5;
    seat.m_cash = row.before.cash;
    seat.m_bet = row.before.bet;
    seat.m_ante = row.before.ante;
    EXPECT_EQ(row.operation(seat), row.result);
    EXPECT_EQ(seat.m_cash, row.after.cash);
    EXPECT_EQ(seat.m_bet, row.after.bet);
    EXPECT_EQ(seat.m_ante, row.after.ante);
    EXPECT_TRUE(seat.isChanged());
}

// The ends of the range, for rows where plain arithmetic would overflow. subtractCash(kMin) on a
// stack of 0 asks for 2^63, one more than kMax, so the stack stops at kMax; reduceBet(kMin) on a
// bet of 5 stops there too.
constexpr long long kMax = std::numeric_limits<long long>::max();
constexpr long long kMin = std::numeric_limits<long long>::min();

// The operations bound their amounts differently. placeBet, postAnte and takeBackBet move at most
// what the source holds: placeBet(500) on a stack of 100 moves 100, and takeBackBet(80) on a bet
// of 50 moves 50. subtractCash and addBet have no floor at zero, so a bet of 10 plus -30 becomes
// -20. reduceBet stops at 0 when the amount is too large, yet a negative amount raises the bet, 30
// to 35 for -5. addCash ignores a negative amount.
INSTANTIATE_TEST_SUITE_P(
    Operations, SeatMoney,
    ::testing::Values(
        CMoneyCase{"PlaceBet", {100, 10, 0}, [](CClientSeat& s) { return s.placeBet(30); }, {70, 40, 0}, 30},
        CMoneyCase{
            "PlaceBetNegative", {100, 0, 0}, [](CClientSeat& s) { return s.placeBet(-5); }, {100, 0, 0}, 0},
        CMoneyCase{
            "PlaceBetAllIn", {100, 0, 0}, [](CClientSeat& s) { return s.placeBet(500); }, {0, 100, 0}, 100},
        CMoneyCase{"PlaceBetFromNegativeStack",
                   {-10, 0, 0},
                   [](CClientSeat& s) { return s.placeBet(5); },
                   {-10, 0, 0},
                   0},
        CMoneyCase{"PostAnte", {100, 0, 2}, [](CClientSeat& s) { return s.postAnte(5); }, {95, 0, 7}, 5},
        CMoneyCase{"PostAnteAllIn", {3, 0, 0}, [](CClientSeat& s) { return s.postAnte(5); }, {0, 0, 3}, 3},
        CMoneyCase{
            "TakeBackBet", {10, 50, 0}, [](CClientSeat& s) { return s.takeBackBet(20); }, {30, 30, 0}, 20},
        CMoneyCase{"TakeBackBetClamped",
                   {10, 50, 0},
                   [](CClientSeat& s) { return s.takeBackBet(80); },
                   {60, 0, 0},
                   50},
        CMoneyCase{
            "ReturnBet", {10, 50, 4}, [](CClientSeat& s) { return (s.returnBet(), 0LL); }, {60, 0, 4}, 0},
        CMoneyCase{"SubtractCashBelowZero",
                   {10, 0, 0},
                   [](CClientSeat& s) { return (s.subtractCash(25), 0LL); },
                   {-15, 0, 0},
                   0},
        CMoneyCase{"AddBetNegative",
                   {0, 10, 0},
                   [](CClientSeat& s) { return (s.addBet(-30), 0LL); },
                   {0, -20, 0},
                   0},
        CMoneyCase{"AddAnte", {0, 0, 1}, [](CClientSeat& s) { return (s.addAnte(9), 0LL); }, {0, 0, 10}, 0},
        CMoneyCase{"AddCash", {10, 0, 0}, [](CClientSeat& s) { return (s.addCash(20), 0LL); }, {30, 0, 0}, 0},
        CMoneyCase{"AddCashNegativeAddsNothing",
                   {10, 0, 0},
                   [](CClientSeat& s) { return (s.addCash(-20), 0LL); },
                   {10, 0, 0},
                   0},
        CMoneyCase{"ClearBet", {10, 7, 3}, [](CClientSeat& s) { return (s.clearBet(), 0LL); }, {10, 0, 3}, 0},
        CMoneyCase{
            "ClearAnte", {10, 7, 3}, [](CClientSeat& s) { return (s.clearAnte(), 0LL); }, {10, 7, 0}, 0},
        CMoneyCase{
            "ReduceBet", {0, 30, 0}, [](CClientSeat& s) { return (s.reduceBet(10), 0LL); }, {0, 20, 0}, 0},
        CMoneyCase{"ReduceBetBeyondBet",
                   {0, 30, 0},
                   [](CClientSeat& s) { return (s.reduceBet(50), 0LL); },
                   {0, 0, 0},
                   0},
        CMoneyCase{"ReduceBetNegativeRaises",
                   {0, 30, 0},
                   [](CClientSeat& s) { return (s.reduceBet(-5), 0LL); },
                   {0, 35, 0},
                   0},
        // Amounts from the network are unchecked: sums stop at the ends of the range.
        CMoneyCase{"AddBetSaturates",
                   {0, kMax - 1, 0},
                   [](CClientSeat& s) { return (s.addBet(10), 0LL); },
                   {0, kMax, 0},
                   0},
        CMoneyCase{"SubtractCashSaturates",
                   {kMin + 1, 0, 0},
                   [](CClientSeat& s) { return (s.subtractCash(10), 0LL); },
                   {kMin, 0, 0},
                   0},
        CMoneyCase{"SubtractMinimumSaturates",
                   {0, 0, 0},
                   [](CClientSeat& s) { return (s.subtractCash(kMin), 0LL); },
                   {kMax, 0, 0},
                   0},
        CMoneyCase{"ReduceBetMinimumSaturates",
                   {0, 5, 0},
                   [](CClientSeat& s) { return (s.reduceBet(kMin), 0LL); },
                   {0, kMax, 0},
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

// A playerId of 0 makes the seat empty. dealSittingOut is passed to the call, and dealt is what
// isDealt() must answer afterwards.
struct CPrepareCase
{
    const char* name;
    uint32_t playerId;
    uint32_t flags;
    uint32_t extra;
    long long cash;
    bool dealSittingOut;
    bool dealt;
};

class PrepareForNewHand : public ::testing::TestWithParam<CPrepareCase>
{
};

TEST_P(PrepareForNewHand, DealsInOrOutAndClearsTheHand)
{
    const auto& row = GetParam();
    CClientSeat seat;
    seat.m_playerId = row.playerId;
    // Sets bits that must go (the bet flag and the hand marks in 0x3F0000) next to one that must
    // stay (kMarkX), so a call that zeroed the whole word would fail as surely as one that cleared
    // nothing.
    seat.m_stateFlags = row.flags | CBaseSeat::kHasBet | 0x3F0000 | CBaseSeat::kMarkX;
    // The same pairing for the extra flags: 0x18 has to be cleared and 0x4 has to survive.
    seat.m_extraFlags = row.extra | 0x18 | 0x4;
    seat.m_cash = row.cash;
    // The bet stays 0 so that the stack can be compared with row.cash at the end; a bet would be
    // added to it.
    seat.m_bet = 0;
    seat.m_ante = 4;
    seat.m_secUsed = 9;
    seat.m_cards.setCards({1, 2});
    // 500 is the minimum stack for being dealt in, and the table's 499 and 500 rows sit on either
    // side of it.
    seat.prepareForNewHand(row.dealSittingOut, 500);

    EXPECT_EQ(seat.isDealt(), row.dealt);
    EXPECT_FALSE(seat.hasBet());
    EXPECT_EQ(seat.m_stateFlags & 0x3F0000, 0u) << "hand marks";
    EXPECT_NE(seat.m_stateFlags & CBaseSeat::kMarkX, 0u) << "other bits are kept";
    EXPECT_EQ(seat.m_extraFlags & 0x18, 0u);
    EXPECT_NE(seat.m_extraFlags & 0x4, 0u);
    EXPECT_TRUE(seat.isChanged());
    EXPECT_EQ(seat.m_ante, 0);
    EXPECT_EQ(seat.m_secUsed, 0u);
    EXPECT_TRUE(seat.m_cards.empty());
    // The ante of 4 is dropped, not refunded: the stack is the same as before the call.
    EXPECT_EQ(seat.m_cash, row.cash);
}

// The largest stack that is still dealt in; one unit more and the seat is left out.
constexpr long long kCashLimit = 99999999999999999LL;

// The ShortStack, AboveCashLimit, Empty and Reserved rows start with kDealt set and expect it
// gone, so the call must remove an old dealt flag and not merely refrain from setting it. A seat
// that is sitting out gets cards when dealSittingOut is true.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrepareForNewHand,
    ::testing::Values(CPrepareCase{"Plain", 5, 0, 0, 1000, false, true},
                      CPrepareCase{"ShortStack", 5, CBaseSeat::kDealt, 0, 499, false, false},
                      CPrepareCase{"AtMinimum", 5, 0, 0, 500, false, true},
                      CPrepareCase{"AtCashLimit", 5, 0, 0, kCashLimit, false, true},
                      CPrepareCase{"AboveCashLimit", 5, CBaseSeat::kDealt, 0, kCashLimit + 1, false, false},
                      CPrepareCase{"Empty", 0, CBaseSeat::kDealt, 0, 1000, false, false},
                      CPrepareCase{"SittingOut", 5, CBaseSeat::kSittingOut, 0, 1000, false, false},
                      CPrepareCase{"SittingOutDealt", 5, CBaseSeat::kSittingOut, 0, 1000, true, true},
                      CPrepareCase{"Reserved", 5, CBaseSeat::kReserved | CBaseSeat::kDealt, 0, 1000, false,
                                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the ante, an open bet is returned: 100 + 40 = 140.
TEST(PrepareForNewHandMoney, BetGoesBackToTheStack)
{
    CClientSeat seat;
    seat.m_playerId = 1;
    seat.m_cash = 100;
    seat.m_bet = 40;
    seat.prepareForNewHand(false, 0);
    EXPECT_EQ(seat.m_cash, 140);
    EXPECT_EQ(seat.m_bet, 0);
}

// bet, ante and withCards are the three ways a seat can already have a stake in the hand, which
// matters when its cash is below the minimum of 100.
struct CCanPlayCase
{
    const char* name;
    uint32_t playerId;
    uint32_t flags;
    uint32_t extra;
    long long cash;
    long long bet;
    long long ante;
    bool withCards;
    bool allowSittingOut;
    bool canPlay;
};

class CanPlay : public ::testing::TestWithParam<CCanPlayCase>
{
};

TEST_P(CanPlay, FollowsTheRules)
{
    const auto& row = GetParam();
    CClientSeat seat;
    seat.m_playerId = row.playerId;
    seat.m_stateFlags = row.flags;
    seat.m_extraFlags = row.extra;
    seat.m_cash = row.cash;
    seat.m_bet = row.bet;
    seat.m_ante = row.ante;
    if (row.withCards)
    {
        // A single -1, a card whose face is not known, is enough to count as holding cards.
        seat.m_cards.setCards({-1});
    }
    EXPECT_EQ(seat.canPlay(row.allowSittingOut, 100), row.canPlay);
}

// With nothing in play, 99 is too short for the minimum of 100, but a bet of 1, an ante of 1 or a
// card makes even an empty stack playable. kWaiting and kReserved refuse the seat even when
// sitting out is allowed. Extra bit 0x8 lets a sitting-out seat play without that permission;
// prepareForNewHand clears this bit, so the exception does not carry over to the next hand.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanPlay,
    ::testing::Values(
        CCanPlayCase{"Plain", 3, 0, 0, 100, 0, 0, false, false, true},
        CCanPlayCase{"Empty", 0, 0, 0, 100, 0, 0, false, false, false},
        CCanPlayCase{"ShortNothingInPlay", 3, 0, 0, 99, 0, 0, false, false, false},
        CCanPlayCase{"ShortWithBet", 3, 0, 0, 0, 1, 0, false, false, true},
        CCanPlayCase{"ShortWithAnte", 3, 0, 0, 0, 0, 1, false, false, true},
        CCanPlayCase{"ShortWithCards", 3, 0, 0, 0, 0, 0, true, false, true},
        CCanPlayCase{"Waiting", 3, CBaseSeat::kWaiting, 0, 100, 0, 0, false, true, false},
        CCanPlayCase{"SittingOut", 3, CBaseSeat::kSittingOut, 0, 100, 0, 0, false, false, false},
        CCanPlayCase{"SittingOutAllowed", 3, CBaseSeat::kSittingOut, 0, 100, 0, 0, false, true, true},
        CCanPlayCase{"SittingOutExtraBit", 3, CBaseSeat::kSittingOut, 0x8, 100, 0, 0, false, false, true},
        CCanPlayCase{"Reserved", 3, CBaseSeat::kReserved, 0, 100, 0, 0, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SeatLifecycle, SitDownSetsDealtOnlyWithEnoughCash)
{
    // 0x8002 is the changed bit 0x8000 plus the dealt bit 0x2. Dealt needs both dealIn and cash of
    // at least minCash, so 500 against 500 passes and 400 does not.
    const struct
    {
        long long cash;
        long long minCash;
        bool dealIn;
        uint32_t flags;
    } cases[] = {{1000, 500, true, 0x8002},
                 {400, 500, true, 0x8000},
                 {1000, 500, false, 0x8000},
                 {500, 500, true, 0x8002}};
    for (const auto& c : cases)
    {
        CClientSeat seat;
        // Leftover bits in both words show that sitDown replaces the flags instead of adding to
        // them. 0xFF lacks 0x8000, so the changed bit has to come from sitDown.
        seat.m_stateFlags = 0xFF;
        seat.m_extraFlags = 0xFF;
        seat.m_bet = 3;
        seat.m_ante = 3;
        seat.m_points = 3;
        seat.m_secUsed = 3;
        seat.m_cards.setCards({4});
        seat.sitDown(c.cash, c.minCash, c.dealIn);
        EXPECT_EQ(seat.m_stateFlags, c.flags) << c.cash << " " << c.dealIn;
        EXPECT_EQ(seat.m_extraFlags, 0u);
        EXPECT_EQ(seat.m_cash, c.cash);
        EXPECT_EQ(seat.m_bet + seat.m_ante + seat.m_points + seat.m_secUsed, 0);
        EXPECT_TRUE(seat.m_cards.empty());
    }
}

// standUp and reset differ in what they keep. Both leave the state flags at 0, so neither marks
// the seat changed.
TEST(SeatLifecycle, ResetAndStandUpKeepWhatTheyShould)
{
    CClientSeat seat;
    seat.m_stateFlags = 0x8003;
    seat.m_extraFlags = 1;
    seat.m_cash = 10;
    seat.m_bet = 5;
    seat.m_ante = 2;
    seat.m_points = 4;
    seat.m_secUsed = 6;
    seat.m_level = 3;
    seat.m_cards.setCards({1});

    // Each call works on its own copy, so reset does not see what standUp has already cleared.
    CClientSeat stood = seat;
    stood.standUp();
    EXPECT_EQ(stood.m_stateFlags, 0u);
    EXPECT_EQ(stood.m_extraFlags, 0u);
    EXPECT_EQ(stood.m_cash, 0);
    EXPECT_EQ(stood.m_points, 0);
    EXPECT_TRUE(stood.m_cards.empty());
    // The bet, the ante and the used seconds outlive the player's departure, while cash, points
    // and cards are gone.
    EXPECT_EQ(stood.m_bet, 5);
    EXPECT_EQ(stood.m_ante, 2);
    EXPECT_EQ(stood.m_secUsed, 6u);
    EXPECT_EQ(stood.m_level, 3u);

    CClientSeat reset = seat;
    reset.reset();
    EXPECT_EQ(reset.m_stateFlags, 0u);
    EXPECT_EQ(reset.m_bet + reset.m_ante + reset.m_cash + reset.m_points + reset.m_secUsed, 0);
    EXPECT_TRUE(reset.m_cards.empty());
    // The level survives even a full reset.
    EXPECT_EQ(reset.m_level, 3u);
}

TEST(SeatLifecycle, WaitingAndHandMarks)
{
    CClientSeat seat;
    seat.setWaiting(true, false);
    EXPECT_EQ(seat.m_stateFlags, CBaseSeat::kWaiting | CBaseSeat::kChanged);
    // The second argument picks the word that holds the mark: true moves it from kWaiting in the
    // state flags to kExtraWaiting in the extra flags, so the two are not set together.
    seat.setWaiting(true, true);
    EXPECT_EQ(seat.m_stateFlags, CBaseSeat::kChanged);
    EXPECT_EQ(seat.m_extraFlags, CBaseSeat::kExtraWaiting);
    seat.setWaiting(false, false);
    EXPECT_EQ(seat.m_extraFlags, 0u);
    EXPECT_EQ(seat.m_stateFlags & CBaseSeat::kWaiting, 0u);

    // Starts with every bit except the changed one. The result 0xFFC0FFFF lacks exactly 0x3F0000,
    // the hand marks, and has 0x8000 back, so clearing the marks also reports a change.
    seat.m_stateFlags = 0xFFFFFFFFu & ~CBaseSeat::kChanged;
    seat.clearHandMarks();
    EXPECT_EQ(seat.m_stateFlags, 0xFFC0FFFFu);
}

TEST(SeatQueries, BlankAndOpenCards)
{
    // Open cards need three things at once: the dealt flag, at least one card, and no hidden card
    // among them. Each failing row with a player breaks one of these.
    const struct
    {
        const char* name;
        std::function<void(CClientSeat&)> setup;
        bool blank;
        bool openCards;
    } cases[] = {
        {"default", [](CClientSeat&) {}, true, false},
        {"dealt known cards",
         [](CClientSeat& s)
         {
             s.m_playerId = 2;
             s.m_stateFlags = CBaseSeat::kDealt;
             s.m_cards.setCards({3, 4});
         },
         false, true},
        {"dealt with a hidden card",
         [](CClientSeat& s)
         {
             // One -1 is enough to make the whole hand count as not open, although the other card
             // is known.
             s.m_playerId = 2;
             s.m_stateFlags = CBaseSeat::kDealt;
             s.m_cards.setCards({3, -1});
         },
         false, false},
        {"known cards not dealt",
         [](CClientSeat& s)
         {
             s.m_playerId = 2;
             s.m_cards.setCards({3, 4});
         },
         false, false},
        {"dealt without cards",
         [](CClientSeat& s)
         {
             // There is no hidden card here, but an empty hand must not pass as an open one.
             s.m_playerId = 2;
             s.m_stateFlags = CBaseSeat::kDealt;
         },
         false, false},
    };
    for (const auto& c : cases)
    {
        CClientSeat seat;
        c.setup(seat);
        EXPECT_EQ(seat.isBlank(), c.blank) << c.name;
        EXPECT_EQ(seat.hasOpenCards(), c.openCards) << c.name;
    }
}

} // namespace
} // namespace Poker::test
