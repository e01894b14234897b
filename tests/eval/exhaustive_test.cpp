/*
 * Checks the hand evaluation in bulk, first over all 2598960 five-card hands and then over random
 * deals. The full walks confirm the Hold'em category counts, that handcore::keyOf orders hands as
 * CCombination::compare does, and that CHandEvaluator finds the same best high hand as
 * CReferenceWalk. The random tests carry the same two comparisons to boards, low halves, short
 * hands and hidden cards across more game types. A last test holds handcore's game type predicates
 * against CGameParameters. Random generators have fixed seeds, so a failing deal comes back on the
 * next run of the same build.
 */
#include "evalhelpers.h"
#include "logic/cgameparameters.h"
#include "logic/chandevaluator.h"
#include "logic/handcore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

using namespace Poker;
using evaltest::CReferenceWalk;
using evaltest::sign;

namespace
{

// Every n-th hand of the exhaustive walks against the reference walk; 1 checks all hands
// (the default; KAV_EVAL_STRIDE raises it for a quicker loop).
int stride()
{
    const char* text = std::getenv("KAV_EVAL_STRIDE");
    const int value = text != nullptr ? std::atoi(text) : 1;
    // atoi gives 0 for text that does not start with a number, and the result becomes the right
    // operand of %, so zero and negative values fall back to 1.
    return value > 0 ? value : 1;
}

// Calls f once for each set of five distinct cards from 0 to 51, in strictly descending order,
// from 51,50,49,48,47 down to 4,3,2,1,0. The lower bounds 4 to 0 leave just enough smaller cards
// for the inner loops. The pointer leads to the loop counters themselves, so it is passed as const
// and its contents change after the call: a callback that keeps or reorders the cards has to copy
// them.
template <typename F> void forEachFiveCardHand(F&& f)
{
    int cards[5];
    for (cards[0] = 51; cards[0] >= 4; --cards[0])
        for (cards[1] = cards[0] - 1; cards[1] >= 3; --cards[1])
            for (cards[2] = cards[1] - 1; cards[2] >= 2; --cards[2])
                for (cards[3] = cards[2] - 1; cards[3] >= 1; --cards[3])
                    for (cards[4] = cards[3] - 1; cards[4] >= 0; --cards[4])
                        f(static_cast<const int*>(cards));
}

// Wraps cards whose kind is already known in a CCombination, so that compare can judge the same
// kind and cards that keyOf was given. The pointer must lead to at least five cards.
CCombination combinationOf(int gameType, int kind, const int* cards, bool low)
{
    CCombination c(gameType);
    CCombination::Cards five{};
    std::copy(cards, cards + 5, five.begin());
    c.assignEvaluated(kind, five, low);
    return c;
}

} // namespace

// The expected counts are the well-known frequencies of five-card poker hands, indexed by kind: 4
// royal flushes under 9, 36 other straight flushes under 8, down to 1302540 high cards under 0.
// Together they add up to 2598960, so a hand put in the wrong category shifts two of them.
TEST(AllFiveCardHands, HoldemCategoriesAndDistinctRanks)
{
    const handcore::SHalfRules rules = handcore::makeRules('H', 0, false);
    std::map<int, long> counts;
    std::vector<int64_t> keys;
    keys.reserve(2598960);
    forEachFiveCardHand(
        [&](const int* hand)
        {
            // evaluateHigh gets a private copy because the walk's array is const here. keyOf must
            // then read this same array, after the call, along with the kind found for it.
            int cards[5];
            std::copy(hand, hand + 5, cards);
            const int kind = handcore::evaluateHigh(rules, cards, 0, false);
            ++counts[kind];
            keys.push_back(handcore::keyOf(rules, kind, cards));
        });
    EXPECT_EQ(keys.size(), 2598960u);
    EXPECT_EQ(counts[9], 4);
    EXPECT_EQ(counts[8], 36);
    EXPECT_EQ(counts[7], 624);
    EXPECT_EQ(counts[6], 3744);
    EXPECT_EQ(counts[5], 5108);
    EXPECT_EQ(counts[4], 10200);
    EXPECT_EQ(counts[3], 54912);
    EXPECT_EQ(counts[2], 123552);
    EXPECT_EQ(counts[1], 1098240);
    EXPECT_EQ(counts[0], 1302540);
    // std::unique drops only neighbouring duplicates, so the sort has to come first. The 7462
    // values left are the number of hand strengths in standard five-card poker, which shows that
    // keys neither merge different strengths nor split equal ones.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::unique(keys.begin(), keys.end()) - keys.begin(), 7462);
}

// For one game type: the key of every five-card hand orders exactly as compare (equal keys
// compare 0, ascending keys compare above), and the fast evaluator finds what the reference
// walk finds.
class AllFiveCardHandsByRules : public ::testing::TestWithParam<int>
{
};

// Comparing all pairs of hands would be far too many, so the proof has two steps. The first hand
// seen with a key represents it, and each later hand with that key must compare equal to the
// representative. Then the representatives are sorted by key, and each must beat the one just
// below it.
TEST_P(AllFiveCardHandsByRules, KeyOrdersAsCompare)
{
    const int gameType = GetParam();
    const handcore::SHalfRules rules = CCombination(gameType).rules();
    struct SRep
    {
        int kind;
        int cards[5];
    };
    std::unordered_map<int64_t, SRep> reps;
    long index = 0;
    long mismatches = 0;
    forEachFiveCardHand(
        [&](const int* hand)
        {
            int cards[5];
            std::copy(hand, hand + 5, cards);
            const int kind = handcore::evaluateHigh(rules, cards, 0, false);
            const int64_t key = handcore::keyOf(rules, kind, cards);
            auto found = reps.find(key);
            if (found == reps.end())
            {
                SRep rep{kind, {}};
                std::copy(cards, cards + 5, rep.cards);
                reps.emplace(key, rep);
            }
            else
            {
                const CCombination a = combinationOf(gameType, kind, cards, false);
                const CCombination b =
                    combinationOf(gameType, found->second.kind, found->second.cards, false);
                // The counter sits inside the condition so that it grows with each mismatch while
                // only the first four print a message; the check after the walk sees the full
                // number.
                if (CCombination::compare(a, b) != 0 && ++mismatches < 5)
                {
                    ADD_FAILURE() << "equal keys, compare not 0 at hand " << index;
                }
            }
            ++index;
        });
    EXPECT_EQ(mismatches, 0);
    std::vector<int64_t> keys;
    keys.reserve(reps.size());
    for (const auto& entry : reps)
    {
        keys.push_back(entry.first);
    }
    std::sort(keys.begin(), keys.end());
    // Neighbours are enough as long as compare is transitive: if the second key beats the first
    // and the third beats the second, the third beats the first too. With fewer than two keys the
    // loop does not run.
    for (size_t i = 1; i < keys.size(); ++i)
    {
        // Both keys were collected from reps, so operator[] finds existing entries and adds none,
        // and the two references stay valid side by side.
        const SRep& lower = reps[keys[i - 1]];
        const SRep& upper = reps[keys[i]];
        const CCombination a = combinationOf(gameType, upper.kind, upper.cards, false);
        const CCombination b = combinationOf(gameType, lower.kind, lower.cards, false);
        ASSERT_GT(CCombination::compare(a, b), 0) << "keys " << keys[i - 1] << " < " << keys[i];
    }
}

TEST_P(AllFiveCardHandsByRules, FastWalkAgreesWithReference)
{
    const int gameType = GetParam();
    const int step = stride();
    long index = 0;
    long mismatches = 0;
    // Sized once to five and overwritten for each hand, because std::copy writes into existing
    // elements and does not grow the vector.
    std::vector<int> pocket(5);
    forEachFiveCardHand(
        [&](const int* hand)
        {
            // The index advances for skipped hands too. With a stride of 10 the hands at 0, 10, 20
            // and so on are checked, and the number printed on failure counts from 1.
            if (index++ % step != 0)
            {
                return;
            }
            std::copy(hand, hand + 5, pocket.begin());
            // All five cards may be used from the pocket and none from the board, so there is one
            // full hand to find and the result depends on the evaluation rather than on the choice
            // of cards.
            CHandEvaluator fast(gameType, pocket, {}, 5, 0, 0);
            CReferenceWalk reference(gameType, pocket, {}, 5, 0, 0);
            if (fast.bestHighCombination() != reference.bestHigh() && ++mismatches < 5)
            {
                ADD_FAILURE() << "walks differ at hand " << index;
            }
        });
    EXPECT_EQ(mismatches, 0);
}

// The same 52-card walk runs for each of these rule sets, '6' included. The lambda supplies the
// test name suffix, which must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Rules, AllFiveCardHandsByRules, ::testing::Values('H', 'R', 'D', 'K', '6'),
                         [](const ::testing::TestParamInfo<int>& info)
                         {
                             return std::string(1, static_cast<char>(info.param)) == "6"
                                        ? std::string("SixPlus")
                                        : std::string(1, static_cast<char>(info.param));
                         });

// Random deals of every poker game type with a fixed seed: the fast walks agree with the
// reference walk for the best high, the best low and every kind search.
class RandomDeals : public ::testing::TestWithParam<int>
{
};

// Each deal derives its shape from its number through remainders by 3, 4, 5, 7, 10 and 11, so the
// special cases overlap in changing ways. Deal 34 of a Chinese family game starts with five cards
// (34 % 3 is 1), loses one (34 % 5 is 4) and has its first and third hidden (34 % 7 is 6).
TEST_P(RandomDeals, FastWalkAgreesWithReference)
{
    const int gameType = GetParam();
    const CGameParameters params(gameType);
    // Adding the game type gives each type its own sequence, so one type's deals do not depend on
    // which other tests ran before.
    std::mt19937 random(20261214u + static_cast<unsigned>(gameType));
    std::vector<int> deck(52);
    const bool chinese = CGameParameters::isChineseFamilyGame(gameType);
    // Chinese family games run the nine kind searches on each deal, the others on every tenth.
    // That makes 90 and 80 deals with kind searches, so the cost stays similar.
    const int deals = chinese ? 90 : 800;
    for (int deal = 0; deal < deals; ++deal)
    {
        for (int i = 0; i < 52; ++i)
        {
            deck[static_cast<size_t>(i)] = i;
        }
        std::shuffle(deck.begin(), deck.end(), random);
        size_t pocketCount = params.m_handCards;
        size_t boardCount = params.m_boardCards;
        uint64_t maxPocket = params.m_maxPocketCardsUsed;
        uint64_t maxBoard = params.m_maxBoardCardsUsed;
        if (chinese)
        {
            // A row, or the thirteen cards for the combinations panel.
            const size_t sizes[] = {3, 5, 13};
            pocketCount = sizes[deal % 3];
            boardCount = 0;
            maxBoard = 0;
        }
        else if (boardCount > 0)
        {
            // Games with a board cycle through no board, three, four and five cards, so incomplete
            // boards are evaluated as well.
            const size_t boards[] = {0, 3, 4, 5};
            boardCount = boards[deal % 4];
        }
        else if (maxBoard > 0 && deal % 3 == 0)
        {
            // Stud with a shared last card.
            pocketCount -= 1;
            // The shared card takes the place of a pocket card, so the total number of cards stays
            // the same.
            boardCount = 1;
        }
        if (deal % 5 == 4 && pocketCount > 0)
        {
            pocketCount -= 1; // a short hand
        }
        // Pocket and board are consecutive slices of one shuffled deck, so they share no card. The
        // counts must be final by now, since the board starts where the pocket ends.
        std::vector<int> pocket(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(pocketCount));
        std::vector<int> board(deck.begin() + static_cast<std::ptrdiff_t>(pocketCount),
                               deck.begin() + static_cast<std::ptrdiff_t>(pocketCount + boardCount));
        if (deal % 7 == 6 && !pocket.empty())
        {
            pocket[0] = -1; // a card not shown
            if (pocket.size() > 2)
            {
                pocket[2] = -1;
            }
        }
        // Deals 10, 21, 32 and so on pass a lower card of 20. With four cards to a rank and deuces
        // at 0 to 3, that is the first of the sevens.
        const int lowerCard = deal % 11 == 10 ? 20 : 0;
        CHandEvaluator fast(gameType, pocket, board, maxPocket, maxBoard, lowerCard);
        CReferenceWalk reference(gameType, pocket, board, maxPocket, maxBoard, lowerCard);
        ASSERT_EQ(fast.bestHighCombination(), reference.bestHigh()) << "deal " << deal;
        ASSERT_EQ(fast.bestLowCombination(), reference.bestLow()) << "deal " << deal;
        if (chinese || deal % 10 == 0)
        {
            for (int kind = 1; kind <= 9; ++kind)
            {
                const bool allowShort = deal % 2 == 0;
                // Indexed by kind, with slot 0 unused because the loop starts at 1. Each limit is
                // the number of cards that make up the kind without kickers: 2 for a pair, 4 for
                // two pairs, 3 for three of a kind, 4 for four of a kind and 5 for the rest.
                const uint64_t limits[] = {0, 2, 4, 3, 5, 5, 5, 4, 5, 5};
                const uint64_t kindPocket = chinese ? limits[kind] : maxPocket;
                // Both walks are built anew for each kind because a search leaves its kind and
                // flag in the evaluator. For the same reason combinationsOfKind has to run before
                // bestHighCombination below; the reference receives the two values as arguments
                // instead.
                CHandEvaluator fastKind(gameType, pocket, board, kindPocket, maxBoard, lowerCard);
                CReferenceWalk referenceKind(gameType, pocket, board, kindPocket, maxBoard, lowerCard);
                ASSERT_EQ(fastKind.combinationsOfKind(kind, allowShort),
                          referenceKind.ofKind(kind, allowShort))
                    << "deal " << deal << " kind " << kind;
                // The walk after a kind search keeps the kind and the flag.
                ASSERT_EQ(fastKind.bestHighCombination(), referenceKind.bestHigh(kind, allowShort));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GameTypes, RandomDeals,
                         ::testing::Values('H', 'O', 'P', 'X', 'G', '2', '3', 'Y', '4', 'S', 'T', 'R', 'D',
                                           '1', 'B', 'E', 'C', 'N', 'F', 'U', 'I', 'L', 'M', 'J', '6', 'K',
                                           'Q'),
                         [](const ::testing::TestParamInfo<int>& info)
                         {
                             const char c = static_cast<char>(info.param);
                             return std::string("Type_") + (std::isalnum(static_cast<unsigned char>(c))
                                                                ? std::string(1, c)
                                                                : std::to_string(info.param));
                         });

// Random pairs of evaluated combinations of every game type and half: the key order is the
// sign of compare.
TEST(OrderKey, MatchesCompareOnRandomPairs)
{
    const int types[] = {'H', 'O', 'P', 'X', 'G', '2', '3', 'Y', '4', 'S', 'T', 'R', 'D', '1',
                         'B', 'E', 'C', 'N', 'F', 'U', 'I', 'L', 'M', 'J', '6', 'K', 'Q'};
    std::mt19937 random(7u);
    for (int gameType : types)
    {
        for (bool low : {false, true})
        {
            // Types without a low half have nothing to order there, so only their high half is
            // tested.
            if (low && !handcore::hasLowHalf(gameType))
            {
                continue;
            }
            std::vector<CCombination> pool;
            // A high half played by the rules of 'B' holds four cards; the other halves hold five.
            const size_t limit = !low && handcore::partGameType(gameType, 0) == 'B' ? 4 : 5;
            std::vector<int> deck(52);
            for (int i = 0; i < 600; ++i)
            {
                for (int c = 0; c < 52; ++c)
                {
                    deck[static_cast<size_t>(c)] = c;
                }
                std::shuffle(deck.begin(), deck.end(), random);
                // Skewed to small ranks so that lows and ties come often.
                std::vector<int> hand;
                for (int c : deck)
                {
                    if (hand.size() == limit)
                    {
                        break;
                    }
                    // The 36 cards of the nine lowest ranks are always taken, higher ones about
                    // one time in four. Those 36 alone exceed the limit, so the hand is full
                    // before the deck runs out.
                    if (c < 36 || random() % 4 == 0)
                    {
                        hand.push_back(c);
                    }
                }
                // Every ninth hand loses its last two cards, so keys of three-card hands, or
                // two-card ones for 'B', are ordered against full hands. The resize only ever
                // shrinks.
                hand.resize(i % 9 == 8 ? limit - 2 : limit);
                pool.emplace_back(gameType, 0, hand, !low);
            }
            for (size_t i = 0; i < pool.size(); ++i)
            {
                // Stepping by three leaves 200 partners for each of the 600 hands, or 120000 pairs
                // per half, including some hands paired with themselves.
                for (size_t j = 0; j < pool.size(); j += 3)
                {
                    const int expected = sign(CCombination::compare(pool[i], pool[j]));
                    const int64_t a = pool[i].orderKey();
                    const int64_t b = pool[j].orderKey();
                    // The keys are compared, not subtracted, since a 64-bit difference could
                    // overflow or lose its sign when narrowed to int.
                    const int actual = a > b ? 1 : (a < b ? -1 : 0);
                    ASSERT_EQ(actual, expected)
                        << static_cast<char>(gameType) << (low ? " low " : " high ") << i << " " << j;
                }
            }
        }
    }
}

// The predicates the evaluation uses give the answers of the game parameters.
TEST(GameTypePredicates, AgreeWithGameParameters)
{
    // Covers the printable ASCII codes. Invalid types are skipped before CGameParameters is built
    // from them.
    for (int gameType = 32; gameType < 127; ++gameType)
    {
        if (!CGameParameters::isValidGameType(gameType))
        {
            continue;
        }
        const CGameParameters params(gameType);
        // Part 0 is the high half and part 1 the low half; the predicates that take a flag get
        // true for part 1.
        for (int part = 0; part < 2; ++part)
        {
            EXPECT_EQ(handcore::partGameType(gameType, part), params.partGameType(part)) << gameType;
            EXPECT_EQ(handcore::isDeuceToSevenLow(gameType, part == 1), params.isDeuceToSevenLow(part == 1));
            EXPECT_EQ(handcore::isLowEvaluation(gameType, part == 1), params.isLowEvaluation(part == 1));
        }
    }
}
