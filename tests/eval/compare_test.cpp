/*
 * Checks how CCombination orders hands, through a table of game rules and through single tests of
 * edge cases. A table row gives two hands as card text; the fixture builds both for one half,
 * compares them in both directions and holds the result against orderKey, so that the two
 * orderings cannot drift apart. A positive result means that the first hand is better in the high
 * half but worse in the low half. The remaining tests cover empty hands, mismatched game types,
 * suit tie-breaks, hands shared through the board and the order of the rows in three-row layouts.
 */
#include "evalhelpers.h"
#include "logic/cardsset.h"
#include "logic/cgameparameters.h"
#include "logic/chandevaluator.h"
#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Poker;
using evaltest::cards;
using evaltest::sign;

namespace
{

// compare(a, b) of two combinations of given cards, both of one half.
struct SCompareCase
{
    // Also becomes part of the test's name, so it has to be unique within its suite and made of
    // letters and digits, as googletest requires.
    const char* name;
    int gameType;
    const char* a;
    const char* b;
    bool high;
    int expected;  // the exact result, or
    // When set, expected must be -1, 0 or 1, because it is held against sign(result) and a larger
    // number could not match.
    bool signOnly; // only its sign
};

// googletest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of SCompareCase. Without it a failure would print the bytes of the struct.
void PrintTo(const SCompareCase& c, std::ostream* os)
{
    *os << c.name;
}

class Compare : public ::testing::TestWithParam<SCompareCase>
{
};

TEST_P(Compare, OrdersTheCombinations)
{
    const SCompareCase& c = GetParam();
    const CCombination a(c.gameType, 0, cards(c.a), c.high);
    const CCombination b(c.gameType, 0, cards(c.b), c.high);
    const int result = CCombination::compare(a, b);
    if (c.signOnly)
    {
        EXPECT_EQ(sign(result), c.expected);
    }
    else
    {
        EXPECT_EQ(result, c.expected);
    }
    // Swapping the hands must turn the sign round. The magnitudes are not compared here.
    EXPECT_EQ(sign(CCombination::compare(b, a)), -sign(result));
    // The keys are compared, not subtracted, so no difference can overflow or wrap into the wrong
    // sign.
    const int keyOrder = a.orderKey() > b.orderKey() ? 1 : (a.orderKey() < b.orderKey() ? -1 : 0);
    EXPECT_EQ(keyOrder, sign(result));
}

// The exact results of differing kinds are the second kind minus the first. The razz wheel has
// kind -79 and the six low 0, which gives 0 - (-79) = 79; in deuce to seven, a perfect nine
// against a perfect seven gives -111 - (-93) = -18. The more negative kind is the better hand
// there, yet the result stays positive when the first hand wins.
INSTANTIATE_TEST_SUITE_P(
    High, Compare,
    ::testing::Values(
        SCompareCase{"HoldemFlushBelowFullHouse", 'H', "2c 7c 9c Jc Kc", "5c 5d Kh Ks Kc", true, -1, true},
        SCompareCase{"SixPlusFlushAboveFullHouse", '6', "6c 7c 9c Jc Kc", "6d 6h Kh Ks Kc", true, 1, true},
        SCompareCase{"TurkishFlushAboveFullHouse", 'K', "6c 7c 9c Jc Kc", "6d 6h Kh Ks Kc", true, 1, true},
        SCompareCase{"TurkishTripsAboveStraight", 'K', "9c 9d 9h Ks Qd", "10c Jd Qh Ks Ad", true, 1, true},
        SCompareCase{"SevenAceFlushAboveFullHouse", 'Q', "7c 8c 9c Jc Kc", "7d 7h Kh Ks Kc", true, 1, true},
        SCompareCase{"WheelBelowSixHighStraight", 'H', "Ac 2d 3h 4s 5c", "2d 3h 4s 5c 6d", true, -1, true},
        SCompareCase{"SixPlusAceLowStraightBelowTenHigh", '6', "As 9d 8h 7s 6c", "10s 9d 8h 7s 6c", true, -1,
                     true},
        SCompareCase{"KickersByPosition", 'H', "Ks Kd As 3c 2c", "Kc Kh Qd Jc 10c", true, 1, true},
        SCompareCase{"EqualStraightsOfOtherSuits", 'H', "Ac Kd Qh Js 10c", "Ad Ks Qc Jh 10d", true, 0, false},
        SCompareCase{"FullHousesByTripsThenPair", 'H', "Kc Kd Kh 9c 9d", "Kc Kd Kh 5c 5d", true, 1, true},
        SCompareCase{"TwoPairsBySecondPair", 'H', "Kc Kd 9h 9c 2d", "Kh Ks 8h 8c Ad", true, 1, true},
        SCompareCase{"TurkishFlushesBySuit", 'K', "Ah Jh 9h 8h 7h", "As Js 9s 8s 7s", true, 1, true},
        SCompareCase{"TurkishTwoPairsBySuit", 'K', "Kh Kd 5s 5c 2h", "Ks Kc 5h 5d 2c", true, 1, false},
        SCompareCase{"RazzPairBelowNoPair", 'R', "Kc Kd 4h 3s 2c", "Qc Jd 9h 8s 7c", true, -1, true},
        SCompareCase{"RazzLowerTopWins", 'R', "8c 6d 4h 3s 2c", "9c 5d 4h 3s 2c", true, 1, true},
        SCompareCase{"RazzWheelAboveSixLow", 'R', "As 5d 4h 3s 2c", "6c 4d 3h 2s Ac", true, 79, false},
        SCompareCase{"RazzSixLowAbovePair", 'R', "6c 4d 3h 2s Ac", "Kc Kd 4h 3s 2c", true, 1, false},
        SCompareCase{"DeuceSevenAceHighBelowNinePerfect", 'D', "Ac 2d 3h 4s 5c", "9c 5d 4h 3s 2c", true, -93,
                     false},
        SCompareCase{"DeuceSevenAceHighBelowKingHigh", 'D', "Ac 2d 3h 4s 5c", "Kc Qd Jh 9s 8c", true, -1,
                     true},
        SCompareCase{"DeuceSevenNineBelowSevenPerfect", 'D', "9c 5d 4h 3s 2c", "7c 5d 4h 3s 2c", true, -18,
                     false},
        SCompareCase{"BadugiFourAboveThree", 'B', "Kc Qd Jh 10s", "Ac 2c 3h 4s", true, 1, true},
        SCompareCase{"BadugiLowerWins", 'B', "Ac 2d 3h 4s", "Kc 4s 3h 2d", true, 1, true},
        SCompareCase{"BadeucyAceHighBelowKing", 'E', "Ac 2d 3h 4s", "Kc 4s 3h 2d", true, -1, true},
        SCompareCase{"BadaceyAceLowAboveKing", 'C', "Ac 2d 3h 4s", "Kc 4s 3h 2d", true, 1, true}),
    [](const ::testing::TestParamInfo<SCompareCase>& info) { return std::string(info.param.name); });

// In the low half the better hand gives the smaller result. The wheel has kind -4 and the six low
// -3, so the comparison yields -1; a nine high, which is no low and has kind 0, yields 1 against
// an eight low of kind -1.
INSTANTIATE_TEST_SUITE_P(
    Low, Compare,
    ::testing::Values(
        SCompareCase{"FiveLowBelowEightLow", 'P', "Ac 2d 3h 4s 5c", "8c 5d 4h 3s 2c", false, -1, true},
        SCompareCase{"SixLowsByRankOrder", 'P', "6c 5d 3h 2s Ac", "6d 5h 4h 2c As", false, -1, true},
        SCompareCase{"WheelAgainstSixLow", 'P', "Ac 2d 3h 4s 5c", "Ac 2d 3h 4s 6c", false, -1, false},
        SCompareCase{"NoLowAboveEightLow", 'P', "9c 5d 4h 3s 2c", "8c 5d 4h 3s 2c", false, 1, false},
        SCompareCase{"BadeucyLowPerfect", 'E', "7c 5d 4h 3s 2c", "8c 5d 4h 3s 2c", false, -1, true}),
    [](const ::testing::TestParamInfo<SCompareCase>& info) { return std::string(info.param.name); });

} // namespace

TEST(CompareRules, EmptyCombinationIsTheWorstInEitherHalf)
{
    const CCombination emptyLow('P', 0, {}, false);
    const CCombination noLow('P', 0, cards("9c 5d 4h 3s 2c"), false);
    EXPECT_TRUE(emptyLow.isEmpty());
    // A nine high does not qualify as a low, but it still beats having no cards. In this half -1
    // means better and the empty hand gets the larger order key; in the high half below both signs
    // are the other way round.
    EXPECT_EQ(CCombination::compare(noLow, emptyLow), -1);
    EXPECT_EQ(CCombination::compare(emptyLow, noLow), 1);
    const CCombination emptyHigh('H');
    const CCombination highCard('H', 0, cards("7c 5d"), true);
    EXPECT_EQ(CCombination::compare(emptyHigh, highCard), -1);
    EXPECT_EQ(CCombination::compare(highCard, emptyHigh), 1);
    EXPECT_EQ(CCombination::compare(emptyHigh, CCombination('H')), 0);
    EXPECT_LT(emptyHigh.orderKey(), highCard.orderKey());
    EXPECT_GT(emptyLow.orderKey(), noLow.orderKey());
}

TEST(CompareRules, DifferentTypesOrRulesThrow)
{
    const CCombination holdem('H', 0, cards("Ac Kd"), true);
    const CCombination omaha('O', 0, cards("Ac Kd"), true);
    // Both hands hold the same two cards, so the game type alone causes the exception. If nothing
    // is thrown, FAIL() records the failure and returns from the test.
    try
    {
        CCombination::compare(holdem, omaha);
        FAIL();
    }
    catch (const lum::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "Cannot compare combinations of different game types");
    }
    EXPECT_EQ(CCombination::compare(holdem, CCombination('H', 0, cards("Ad Kc"), true)), 0);
}

TEST(CompareRules, SharedBoardFullHousesAreEqual)
{
    // The board itself is a full house, kings over fives, and up to five board cards may be used.
    // Neither pocket improves it, so both players end with the same five cards and the comparison
    // gives 0.
    const std::vector<int> board = cards("Kc Kd Kh 5c 5d");
    CHandEvaluator first('H', cards("As Qs"), board, 2, 5, 0);
    CHandEvaluator second('H', cards("2c 3c"), board, 2, 5, 0);
    const CCombination a = first.bestHighCombination();
    const CCombination b = second.bestHighCombination();
    EXPECT_EQ(a.kind(), 6);
    EXPECT_EQ(evaltest::comboCards(a), cards("Kh Kd Kc 5d 5c"));
    EXPECT_EQ(evaltest::comboCards(b), cards("Kh Kd Kc 5d 5c"));
    EXPECT_EQ(CCombination::compare(a, b), 0);
}

TEST(CompareRules, CompareSuitsErrors)
{
    // These two have kinds 1 and 0, and suits can be compared only between hands of the same kind.
    const CCombination pair('K', 0, cards("Kh Kd 5s"), true);
    const CCombination high('K', 0, cards("Kh Qd 5s"), true);
    try
    {
        CCombination::compareSuits(pair, high);
        FAIL();
    }
    catch (const lum::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "Same combination exepected");
    }
    CCombination noPair = high;
    // Forcing kind 1 onto K Q 5 takes both hands past the check for equal kinds; the search for
    // the pair's position then finds none. A kind set by hand therefore has to fit the cards.
    noPair.setKind(1);
    CCombination noPair2 = high;
    noPair2.setKind(1);
    try
    {
        CCombination::compareSuits(noPair, noPair2);
        FAIL();
    }
    catch (const lum::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "Wrong card index");
    }
}

TEST(CompareRules, CompareBestSuits)
{
    // Ranks play no part: the deuce of hearts beats the ace and king of spades. The next lines
    // place a spade above a club and a diamond, give 0 for equal suits and put an empty list below
    // a single club.
    EXPECT_EQ(CCombination::compareBestSuits(cards("2h"), cards("As Ks")), 1);
    EXPECT_EQ(CCombination::compareBestSuits(cards("2c 3d"), cards("2s")), -1);
    EXPECT_EQ(CCombination::compareBestSuits(cards("2s"), cards("As")), 0);
    EXPECT_EQ(CCombination::compareBestSuits({}, cards("2c")), -1);
    EXPECT_EQ(CCombination::compareBestSuits({}, {}), 0);
}

TEST(ChineseRows, OrderCheck)
{
    const CGameParameters params('F');
    // The set is one flat list, so the rows must go in as front, middle, back, with sizes that
    // match: here 3, 5 and 5 divide thirteen cards.
    auto rows = [](const char* front, const char* middle, const char* back)
    {
        std::vector<int> all = cards(front);
        for (const char* row : {middle, back})
        {
            const std::vector<int> more = cards(row);
            all.insert(all.end(), more.begin(), more.end());
        }
        CCardsSet set(all);
        set.setChineseHandSize(0, cards(front).size());
        set.setChineseHandSize(1, cards(middle).size());
        set.setChineseHandSize(2, cards(back).size());
        return set;
    };
    // Queens, kings and aces rise from front to back. The next two calls exchange the pairs of one
    // neighbouring couple of rows each, so a single wrong step is enough to refuse the layout.
    EXPECT_TRUE(isChineseHandsOrderValid(params, {}, rows("Qs Qd 2c", "Ks Kd 3c 4d 5h", "As Ad 6c 7d 8h")));
    EXPECT_FALSE(isChineseHandsOrderValid(params, {}, rows("Ks Kd 3c", "Qs Qd 2c 4d 5h", "As Ad 6c 7d 8h")));
    EXPECT_FALSE(isChineseHandsOrderValid(params, {}, rows("Qs Qd 2c", "As Ad 6c 7d 8h", "Ks Kd 3c 4d 5h")));
    // 2-7 pineapple: the back above the front, a middle of nothing up to a ten.
    const CGameParameters lowball('L');
    EXPECT_TRUE(isChineseHandsOrderValid(lowball, {}, rows("Qs Qd 2c", "10s 8d 5c 4d 2h", "As Ad Ac 7d 8h")));
    // Just the top card of the middle row differs from the call above, Js for 10s, so the limit of
    // a ten alone turns the answer.
    EXPECT_FALSE(isChineseHandsOrderValid(lowball, {}, rows("Qs Qd 2c", "Js 8d 5c 4d 2h", "As Ad Ac 7d 8h")));
}
