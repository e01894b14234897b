/*
 * Checks which hand the evaluator picks from pocket and board cards and which kind it assigns,
 * over many game types. Table cases run CHandEvaluator and compare its answer with fixed values
 * and with the brute-force CReferenceWalk, so a mistake in the search shows even where no cards
 * are listed. A second table skips the search and evaluates given cards directly. The closing
 * tests cover size limits, searches for one kind, state kept between walks on one evaluator, and
 * the queries and defaults of CCombination.
 */
#include "evalhelpers.h"
#include "logic/chandevaluator.h"
#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Poker;
using evaltest::cards;
using evaltest::comboCards;

namespace
{

// One evaluation: pocket and board cards under limits; the expected best high or low.
struct SEvalCase
{
    const char* name;
    int gameType;
    const char* pocket;
    const char* board;
    // Upper limits on the cards taken from each source, not exact counts: with an empty board a
    // hand simply stays shorter. They may exceed the number of cards given.
    uint64_t maxPocket;
    uint64_t maxBoard;
    bool low;
    // From 0 to 9 the kind names a pattern: 1 a pair, 4 a straight, 6 a full house. Negative kinds
    // belong to low hands, where the more negative one is better, such as -4 for a wheel and -1
    // for an eight low.
    int kind;
    // The order counts as well, since the lists are compared place by place. Codes are rank * 4 +
    // suit, with the deuce as rank 0 and clubs, diamonds, hearts, spades as 0 to 3, so Ah is 12 *
    // 4 + 2 = 50.
    std::vector<int> best; // five codes; empty to skip the check
};

void PrintTo(const SEvalCase& c, std::ostream* os)
{
    *os << c.name;
}

class Evaluation : public ::testing::TestWithParam<SEvalCase>
{
};

TEST_P(Evaluation, FindsTheBestCombination)
{
    const SEvalCase& c = GetParam();
    CHandEvaluator evaluator(c.gameType, cards(c.pocket), cards(c.board), c.maxPocket, c.maxBoard, 0);
    const CCombination best = c.low ? evaluator.bestLowCombination() : evaluator.bestHighCombination();
    EXPECT_EQ(best.kind(), c.kind);
    EXPECT_EQ(best.isLow(), c.low);
    if (!c.best.empty())
    {
        EXPECT_EQ(comboCards(best), c.best);
    }
    // Gets the same cards and limits as the evaluator, so a difference below comes from the way
    // the subsets are searched.
    evaltest::CReferenceWalk reference(c.gameType, cards(c.pocket), cards(c.board), c.maxPocket, c.maxBoard,
                                       0);
    EXPECT_EQ(best, c.low ? reference.bestLow() : reference.bestHigh());
}

// Stands for an unfilled place. Short hands are padded with it up to five entries, as in {51, 49,
// X, X, X} for a pair of aces before the flop.
const int X = -1;

// The Omaha cases depend on the limit of two pocket cards. Ah Kh Qh Jh with 10h on the board is no
// royal flush, because that would take four pocket cards; the best is Qh Jh with 10h 9c 8d, a
// straight. In the case without a qualifying low, the three lowest board cards are 7, 8 and 9, so
// the nine spoils the low and the kind is 0.
INSTANTIATE_TEST_SUITE_P(
    FlopGames, Evaluation,
    ::testing::Values(
        SEvalCase{"HoldemRoyal", 'H', "Ah Kh", "Qh Jh 10h 2c 3d", 2, 5, false, 9, {50, 46, 42, 38, 34}},
        SEvalCase{"HoldemPocketAces", 'H', "As Ad", "", 2, 5, false, 1, {51, 49, X, X, X}},
        SEvalCase{"HoldemWheel", 'H', "Ac 2d", "3h 4s 5c", 2, 5, false, 4, {48, 12, 11, 6, 1}},
        SEvalCase{"HoldemNoLowHalf", 'H', "Ac 2d", "3h 4s 5c", 2, 5, true, 0, {X, X, X, X, X}},
        SEvalCase{
            "OmahaTwoPocketCardsOnly", 'O', "Ah Kh Qh Jh", "10h 9c 8d", 2, 3, false, 4, {42, 38, 34, 28, 25}},
        SEvalCase{"OmahaNoFlushWithOneBoardHeart",
                  'O',
                  "Ah Kh Qh Jh",
                  "2h 7c 9d 3s 4c",
                  2,
                  3,
                  false,
                  0,
                  {50, 46, 29, 20, 8}},
        SEvalCase{"OmahaHiLoNoQualifyingLow",
                  'P',
                  "Ac 2d Kh Qs",
                  "9c 10c Jh 8d 7s",
                  2,
                  3,
                  true,
                  0,
                  {48, 28, 25, 23, 1}},
        SEvalCase{
            "OmahaHiLoHigh", 'P', "Ac 2d Kh Qs", "9c 10c Jh 8d 7s", 2, 3, false, 4, {46, 43, 38, 32, 28}},
        SEvalCase{"OmahaHiLoLowBeforeFlop", 'P', "8c 5d Kh Qs", "", 2, 3, true, -1, {24, 13, X, X, X}},
        SEvalCase{
            "OmahaHiLoWheelLow", 'P', "Ac 2d Kh Qs", "3c 4d 5h 9s 9c", 2, 3, true, -4, {48, 14, 9, 4, 1}},
        SEvalCase{"OmahaHiLoNoCards", 'P', "", "", 2, 3, true, 0, {X, X, X, X, X}},
        SEvalCase{
            "SixPlusAceLowStraight", '6', "As 9d", "8h 7s 6c Kd Kh", 2, 5, false, 4, {51, 29, 26, 23, 16}}),
    [](const ::testing::TestParamInfo<SEvalCase>& info) { return std::string(info.param.name); });

// Badugi keeps one card per rank and suit. Ac 2c 3h 4s has two clubs, so the lower one, the ace,
// stays and three cards remain with kind -88 instead of -89. The ace stands last in 'B' and 'C',
// where it is low, but first in 'E', where it is high.
INSTANTIATE_TEST_SUITE_P(
    StudAndDraw, Evaluation,
    ::testing::Values(
        SEvalCase{"RazzWheelOfSeven", 'R', "As 2c 3d 4h 5s Kc Kd", "", 7, 1, false, -79, {51, 15, 10, 5, 0}},
        SEvalCase{"RazzPair", 'R', "Ks Kd 4h 3s 2c", "", 7, 1, false, 1, {}},
        SEvalCase{"DeuceSevenAceIsHigh", 'D', "Ac 2d 3h 4s 5c", "", 5, 0, false, 0, {48, 12, 11, 6, 1}},
        SEvalCase{"DeuceSevenPerfect", 'D', "7c 5d 4h 3s 2c", "", 5, 0, false, -111, {}},
        SEvalCase{"DeuceSevenStraight", 'D', "8c 7d 6h 5s 4c", "", 5, 0, false, 4, {}},
        SEvalCase{"SingleDrawNinePerfect", '1', "9c 5d 4h 3s 2c", "", 5, 0, false, -93, {}},
        SEvalCase{"BadugiFourCards", 'B', "Ac 2d 3h 4s", "", 4, 0, false, -89, {11, 6, 1, 48, X}},
        SEvalCase{"BadugiThreeCardsAceLast", 'B', "Ac 2c 3h 4s", "", 4, 0, false, -88, {11, 6, 48, X, X}},
        SEvalCase{"BadugiPairKeepsEarlierGroup", 'B', "Kc Kd 5h 2s", "", 4, 0, false, -88, {45, 14, 3, X, X}},
        SEvalCase{"BadaceyHighAsBadugi", 'C', "Ac 2d 3h 4s", "", 5, 0, false, -89, {11, 6, 1, 48, X}},
        SEvalCase{"BadeucyHighAceHigh", 'E', "Ac 2d 3h 4s", "", 5, 0, false, -89, {48, 11, 6, 1, X}},
        SEvalCase{"BadeucyLowAsDeuceSeven", 'E', "7c 5d 4h 3s 2c", "", 5, 0, true, -111, {}},
        SEvalCase{"BadaceyLowAsRazz", 'C', "As 5d 4h 3s 2c", "", 5, 0, true, -79, {}},
        SEvalCase{"TurkishTripsOverStraight", 'K', "9c 9d 9h Ks Qd", "", 5, 0, false, 3, {}},
        SEvalCase{"StudHiLoLow", 'T', "Ac 2d 3h 4s 6c Kd Ks", "", 7, 1, true, -3, {48, 16, 11, 6, 1}}),
    [](const ::testing::TestParamInfo<SEvalCase>& info) { return std::string(info.param.name); });

// A combination of given cards, evaluated for one half.
struct SCardsCase
{
    const char* name;
    int gameType;
    const char* cards;
    // Chooses the half the cards are evaluated for; the test also expects isLow() to be its
    // opposite.
    bool high;
    int kind;
};

void PrintTo(const SCardsCase& c, std::ostream* os)
{
    *os << c.name;
}

class CombinationOfCards : public ::testing::TestWithParam<SCardsCase>
{
};

TEST_P(CombinationOfCards, HasTheKind)
{
    const SCardsCase& c = GetParam();
    const CCombination combination(c.gameType, 0, cards(c.cards), c.high);
    EXPECT_EQ(combination.kind(), c.kind);
    EXPECT_EQ(combination.isLow(), !c.high);
}

// The cases with unknown cards guard against treating -1 as a card. In C++ -1 / 4 is 0, the rank
// of a deuce, so "## ## ## 2c 3d" would look like four deuces if ranks were taken without a check.
// Four clubs and one unknown card are likewise no flush.
INSTANTIATE_TEST_SUITE_P(
    Table, CombinationOfCards,
    ::testing::Values(SCardsCase{"HoldemWheel", 'H', "Ac 2d 3h 4s 5c", true, 4},
                      SCardsCase{"DeuceSevenNoWheel", 'D', "Ac 2d 3h 4s 5c", true, 0},
                      SCardsCase{"SixPlusStraight", '6', "As 9d 8h 7s 6c", true, 4},
                      SCardsCase{"HoldemNotSixPlusStraight", 'H', "As 9d 8h 7s 6c", true, 0},
                      SCardsCase{"SevenAceStraight", 'Q', "As 10d 9h 8s 7c", true, 4},
                      SCardsCase{"RazzWheel", 'R', "As 5d 4h 3s 2c", true, -79},
                      SCardsCase{"RazzNoWheel", 'R', "6s 5d 4h 3s 2c", true, 0},
                      SCardsCase{"OmahaHiLoEightLow", 'P', "8c 5d 4h 3s 2c", false, -1},
                      SCardsCase{"OmahaHiLoWheelLow", 'P', "Ac 2d 3h 4s 5c", false, -4},
                      SCardsCase{"OmahaHiLoNineNoLow", 'P', "9c 5d 4h 3s 2c", false, 0},
                      SCardsCase{"OmahaHiLoPairNoLow", 'P', "8c 8d 4h 3s 2c", false, 0},
                      SCardsCase{"OmahaHiLoTwoCardEight", 'P', "8c 5d", false, -1},
                      SCardsCase{"OmahaHiLoAceDeuce", 'P', "Ac 2d", false, 0},
                      SCardsCase{"FullHouse", 'H', "5c 5d Kh Ks Kc", true, 6},
                      SCardsCase{"Quads", 'H', "5c Kd Kh Ks Kc", true, 7},
                      SCardsCase{"TwoPairsSplit", 'H', "Kc Kd 7h 5s 5c", true, 2},
                      SCardsCase{"Flush", 'H', "2c 7c 9c Jc Kc", true, 5},
                      SCardsCase{"UnknownCardsNeverPair", 'H', "## ## ## 2c 3d", true, 0},
                      SCardsCase{"UnknownCardsNoStraight", 'H', "4c 3d 2h ## ##", true, 0},
                      SCardsCase{"UnknownCardsNoFlush", 'H', "4c 7c 9c Jc ##", true, 0}),
    [](const ::testing::TestParamInfo<SCardsCase>& info) { return std::string(info.param.name); });

} // namespace

// The limit is on pocket and board together: 10 + 9 = 19 cards are refused, while 18 pocket cards
// with no board are accepted. Repeated codes do not matter to the constructor, as both calls use
// them.
TEST(Evaluator, NineteenCardsThrow)
{
    try
    {
        CHandEvaluator evaluator('H', std::vector<int>(10, 1), std::vector<int>(9, 2), 2, 5, 0);
        FAIL();
    }
    catch (const lum::base::EInvalidArgument& e)
    {
        EXPECT_STREQ(e.what(), "Invalid cards sets for evaluate.");
    }
    EXPECT_NO_THROW(CHandEvaluator('H', std::vector<int>(18, 1), {}, 2, 5, 0));
}

// The limits depend on the game type and the half, and so does the text: 'H' allows 5 and 0, 'B' 4
// and 0, 'C' 4 and 5. For 'P', where both halves allow 5, the message names a single number.
TEST(Evaluator, CombinationSizeError)
{
    struct SCase
    {
        int gameType;
        bool high;
        size_t count;
        const char* text;
    };
    const SCase cases[] = {
        {'H', true, 6,
         "Combination size must be not more than 5 for high combination or 0 for low combination"},
        {'H', false, 1,
         "Combination size must be not more than 5 for high combination or 0 for low combination"},
        {'P', false, 6, "Combination size must be not more than 5"},
        {'B', true, 5,
         "Combination size must be not more than 4 for high combination or 0 for low combination"},
        {'C', true, 5,
         "Combination size must be not more than 4 for high combination or 5 for low combination"},
    };
    for (const SCase& c : cases)
    {
        const std::vector<int> tooMany(c.count, 7);
        try
        {
            CCombination combination(c.gameType, 0, tooMany, c.high);
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the
            // test.
            ADD_FAILURE() << c.text;
        }
        catch (const lum::base::ELogicError& e)
        {
            EXPECT_STREQ(e.what(), c.text);
        }
    }
    EXPECT_NO_THROW(CCombination('C', 0, std::vector<int>{1, 2, 3, 4, 5}, false));
}

// Five cards with a limit of five form a single subset, so each count is 1 or 0. Asking for a kind
// tests for that pattern instead of the strongest one: the full house counts as two pairs and as
// trips. Four of a kind counts as two pairs and as a pair, but not as trips.
TEST(Evaluator, CombinationsOfKindFindsThePatternInStrongerHands)
{
    CHandEvaluator fullHouse('H', cards("9c 9d 5c 5d 5h"), {}, 5, 0, 0);
    const auto twoPairs = fullHouse.combinationsOfKind(2, false);
    ASSERT_EQ(twoPairs.size(), 1u);
    EXPECT_EQ(twoPairs[0].kind(), 2);
    EXPECT_EQ(fullHouse.combinationsOfKind(3, false).size(), 1u);
    CHandEvaluator quads('H', cards("9c 9d 9h 9s 5h"), {}, 5, 0, 0);
    EXPECT_EQ(quads.combinationsOfKind(3, false).size(), 0u);
    EXPECT_EQ(quads.combinationsOfKind(2, false).size(), 1u);
    EXPECT_EQ(quads.combinationsOfKind(1, false).size(), 1u);
}

// The limit on pocket cards sets the size of the hands. Two out of thirteen give 78 subsets, and
// the four pairs are one of aces plus three from Kc Kd Ks. The descending walk meets the aces
// first, as codes 49 and 48. With a limit of three, the flag lets three cards in sequence count as
// a straight.
TEST(Evaluator, ChinesePanelLooksForOneKindWithItsCardCount)
{
    // Pairs in thirteen cards: the walk yields two-card combinations.
    CHandEvaluator evaluator('F', cards("Ac Ad Kc Kd Ks 2c 3d 4h 5s 7c 8d 9h Jh"), {}, 2, 0, 0);
    const auto pairs = evaluator.combinationsOfKind(1, false);
    ASSERT_EQ(pairs.size(), 4u); // AA and the three pairs of kings
    EXPECT_EQ(comboCards(pairs[0]), (std::vector<int>{49, 48, -1, -1, -1}));
    CHandEvaluator threes('F', cards("Ac Kd Qh 2c 3d 4h"), {}, 3, 0, 0);
    const auto shortStraights = threes.combinationsOfKind(4, true);
    ASSERT_EQ(shortStraights.size(), 3u); // A K Q, 4 3 2 and the three-card wheel A 3 2
    EXPECT_EQ(comboCards(shortStraights[0]), (std::vector<int>{48, 45, 42, -1, -1}));
    // The kind and the flag stay for a later walk.
    const CCombination best = threes.bestHighCombination();
    EXPECT_EQ(best.kind(), 4);
    // The reference walk needs kind 4 and the flag passed again, because its bestHigh sets both on
    // each call and falls back to 0 and false.
    evaltest::CReferenceWalk reference('F', cards("Ac Kd Qh 2c 3d 4h"), {}, 3, 0, 0);
    EXPECT_EQ(best, reference.bestHigh(4, true));
}

// The low walk in the middle must leave nothing behind that changes the second high walk. Ac 2d
// with 3c 4d 5h serves both halves, as a straight of kind 4 and as a wheel low of kind -4.
TEST(Evaluator, WalksRunOneAfterAnother)
{
    CHandEvaluator evaluator('P', cards("Ac 2d Kh Qs"), cards("3c 4d 5h 9s 9c"), 2, 3, 0);
    const CCombination high1 = evaluator.bestHighCombination();
    const CCombination low = evaluator.bestLowCombination();
    const CCombination high2 = evaluator.bestHighCombination();
    EXPECT_EQ(high1, high2);
    EXPECT_EQ(low.kind(), -4);
    EXPECT_EQ(high1.kind(), 4);
}

TEST(Combination, Queries)
{
    const CCombination twoPairs('H', 0, cards("Kh Kd 7s 5c 5h"), true);
    // Positions refer to the sorted hand Kh Kd 7s 5h 5c, so the second pair starts at 3, after the
    // kicker. Ranks count from the deuce as 0, which makes the king 11, the seven 5 and the five
    // 3; -1 means that there is no such kicker or set of trips.
    EXPECT_EQ(twoPairs.firstPairIndex(), 0);
    EXPECT_EQ(twoPairs.secondPairIndex(), 3);
    EXPECT_EQ(twoPairs.firstPairRank(), 11);
    EXPECT_EQ(twoPairs.secondPairRank(), 3);
    EXPECT_EQ(twoPairs.kickerRank(1), 5);
    EXPECT_EQ(twoPairs.kickerRank(2), -1);
    EXPECT_EQ(twoPairs.tripsRank(), -1);
    EXPECT_EQ(twoPairs.countOfRank(3), 2);
    EXPECT_TRUE(twoPairs.containsCard(cards("7s")[0]));
    EXPECT_FALSE(twoPairs.containsCard(-1));
    EXPECT_EQ(twoPairs.countCardsIn(cards("Kh 2c 5h")), 2);
    EXPECT_TRUE(twoPairs.isPairOfKingsOrBetter());
    EXPECT_FALSE(CCombination('H', 0, cards("Qh Qd 7s"), true).isPairOfKingsOrBetter());
    EXPECT_TRUE(CCombination('H', 0, cards("Kh Kd 7s"), true).isPairOfKingsOrBetter());
    const CCombination trips('H', 0, cards("9c 9d 9h Ks 2d"), true);
    EXPECT_EQ(trips.tripsRank(), 7);
    const CCombination shortHand('H', 0, cards("4c 3d"), true);
    // The hand has three unfilled places, but the result is 1: the listed codes found in the hand
    // are counted, not the places that match them.
    EXPECT_EQ(shortHand.countCardsIn({-1}), 1);
    const CCombination razz('R', 0, cards("As 5d 4h 3s 2c"), true);
    // Rank values lie one above the ranks so that the ace can be 0 or 13. In razz it is low and
    // the five leads with 4, although the same cards in hold'em start with the ace at 13.
    EXPECT_EQ(razz.rankValues(), (CCombination::Cards{{4, 3, 2, 1, 0}}));
    const CCombination holdem('H', 0, cards("As 5d 4h 3s 2c"), true);
    EXPECT_EQ(holdem.rankValues(), (CCombination::Cards{{13, 4, 3, 2, 1}}));
    EXPECT_TRUE(CCombination('H', 0, cards("Ah Kh Qh Jh 10h"), true).isAceHighStraight(false));
    EXPECT_EQ(CCombination('P', 0, cards("8c 5d 4h 3s 2c"), false).combinationCards().size(), 5u);
    EXPECT_TRUE(CCombination('H', 0, {}, false).combinationCards().empty());
    EXPECT_EQ(CCombination('B', 0, cards("Ac 2d 3h 4s"), true).combinationCards().size(), 4u);
}

TEST(Combination, DefaultsByGameType)
{
    // The lowest card follows from the deck of the game type: 16 is the code of 6c and 20 that of
    // 7c. A lower card passed in takes precedence, as the case with '6' and 20 shows.
    EXPECT_EQ(CCombination('6').lowerCard(), 16);
    EXPECT_EQ(CCombination('K').lowerCard(), 16);
    EXPECT_EQ(CCombination('Q').lowerCard(), 20);
    EXPECT_EQ(CCombination('H').lowerCard(), 0);
    EXPECT_EQ(CCombination('6', 20).lowerCard(), 20);
    EXPECT_EQ(CCombination('K').evaluateRules(), 1);
    EXPECT_TRUE(CCombination('K').suitsBreakTies());
    EXPECT_EQ(CCombination('Q').evaluateRules(), 2);
    EXPECT_EQ(CCombination('H').evaluateRules(), 0);
    const CCombination empty('H');
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.cards()[0], -1);
    // The same cards under other rules.
    const CCombination wheel('H', 0, cards("Ac 2d 3h 4s 5c"), true);
    // Takes the cards over but evaluates them again under the new type. The straight of kind 4
    // becomes 0, since the ace is high in deuce to seven and A 2 3 4 5 is no sequence there.
    const CCombination deuceSeven(wheel, 'D');
    EXPECT_EQ(deuceSeven.kind(), 0);
    EXPECT_EQ(deuceSeven.gameType(), 'D');
}
