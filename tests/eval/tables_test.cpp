#include "evalhelpers.h"
#include "logic/cgameparameters.h"
#include "logic/chandevaluator.h"
#include "logic/chandtables.h"
#include "logic/handcore.h"
#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

using namespace Poker;
using evaltest::sign;

namespace
{

std::string typeName(const ::testing::TestParamInfo<int>& info)
{
    const char c = static_cast<char>(info.param);
    return std::string("Type_") +
           (std::isalnum(static_cast<unsigned char>(c)) ? std::string(1, c) : std::to_string(info.param));
}

// A deck of the given ranks and suits only: few ranks bring pairs, lows and equal hands, few
// suits bring flushes.
std::vector<int> deckOf(int lowestRank, int highestRank, int suits)
{
    std::vector<int> deck;
    for (int rank = lowestRank; rank <= highestRank; ++rank)
    {
        for (int suit = 0; suit < suits; ++suit)
        {
            deck.push_back(rank * 4 + suit);
        }
    }
    return deck;
}

struct SDeckShape
{
    int lowestRank;
    int highestRank;
    int suits;
};

// Full, few ranks with all suits, many ranks with two suits, the ace and the low ranks.
const SDeckShape kShapes[] = {{0, 12, 4}, {4, 9, 4}, {0, 12, 2}, {0, 5, 4}, {8, 12, 3}};

// bestHighInto over a combination that holds a low hand of a type with other rules ('K': its
// evaluation rules, suit tie-break and lower card): every field must come out as bestHighOf gives.
CCombination bestHighInto(int gameType, const std::vector<int>& pocket, const std::vector<int>& board,
                          uint64_t maxPocket, uint64_t maxBoard)
{
    CCombination high('K', 0, -2, CCombination::Cards{{51, 47, 43, 39, 35}}, true);
    CHandEvaluator::bestHighInto(gameType, pocket.data(), pocket.size(), board.data(), board.size(),
                                 maxPocket, maxBoard, 0, high);
    return high;
}

} // namespace

// For every game type, deals of every board size from decks shaped for ties, flushes and lows:
// the best high and low from the tables equal those of the walk.
class TablesAgainstWalk : public ::testing::TestWithParam<int>
{
};

TEST_P(TablesAgainstWalk, BestHighAndLowAgree)
{
    const int gameType = GetParam();
    const CGameParameters params(gameType);
    std::mt19937 random(99u + static_cast<unsigned>(gameType));
    const size_t boards[] = {0, 3, 4, 5};
    for (const SDeckShape& shape : kShapes)
    {
        std::vector<int> deck = deckOf(shape.lowestRank, shape.highestRank, shape.suits);
        for (int deal = 0; deal < 600; ++deal)
        {
            std::shuffle(deck.begin(), deck.end(), random);
            size_t pocketCount = std::min<size_t>(params.m_handCards, 7);
            size_t boardCount = params.m_boardCards > 0 ? boards[deal % 4] : 0;
            if (params.m_boardCards == 0 && params.m_maxBoardCardsUsed > 0 && deal % 2 == 1)
            {
                pocketCount -= 1; // a shared last card
                boardCount = 1;
            }
            if (pocketCount + boardCount > deck.size())
            {
                continue;
            }
            const std::vector<int> pocket(deck.begin(),
                                          deck.begin() + static_cast<std::ptrdiff_t>(pocketCount));
            const std::vector<int> board(deck.begin() + static_cast<std::ptrdiff_t>(pocketCount),
                                         deck.begin() +
                                             static_cast<std::ptrdiff_t>(pocketCount + boardCount));
            CHandEvaluator fast(gameType, pocket, board, params.m_maxPocketCardsUsed,
                                params.m_maxBoardCardsUsed);
            CHandEvaluator walk(gameType, pocket, board, params.m_maxPocketCardsUsed,
                                params.m_maxBoardCardsUsed);
            walk.setTablesEnabled(false);
            const CCombination high = walk.bestHighCombination();
            const CCombination low = walk.bestLowCombination();
            ASSERT_EQ(fast.bestHighCombination(), high)
                << evaltest::cardsText(pocket) << " | " << evaltest::cardsText(board);
            ASSERT_EQ(fast.bestLowCombination(), low)
                << evaltest::cardsText(pocket) << " | " << evaltest::cardsText(board);
            ASSERT_EQ(CHandEvaluator::bestHighOf(gameType, pocket.data(), pocket.size(), board.data(),
                                                 board.size(), params.m_maxPocketCardsUsed,
                                                 params.m_maxBoardCardsUsed),
                      high)
                << evaltest::cardsText(pocket) << " | " << evaltest::cardsText(board);
            ASSERT_EQ(bestHighInto(gameType, pocket, board, params.m_maxPocketCardsUsed,
                                   params.m_maxBoardCardsUsed),
                      high)
                << evaltest::cardsText(pocket) << " | " << evaltest::cardsText(board);
            ASSERT_EQ(CHandEvaluator::bestLowOf(gameType, pocket.data(), pocket.size(), board.data(),
                                                board.size(), params.m_maxPocketCardsUsed,
                                                params.m_maxBoardCardsUsed),
                      low)
                << evaltest::cardsText(pocket) << " | " << evaltest::cardsText(board);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(GameTypes, TablesAgainstWalk,
                         ::testing::Values('H', 'O', 'P', 'X', 'G', '2', '3', 'Y', '4', 'S', 'T', 'R', 'D',
                                           '1', 'B', 'E', 'C', 'N', 'F', 'U', 'I', 'L', 'M', 'J', '6', 'K',
                                           'Q'),
                         typeName);

// Card lists the tables do not take give through the entries over pointers what an evaluator
// built over them gives: repeated cards, unknown cards (-1), codes above 51 and codes that equal
// a card in their low six bits, each in the pocket and on the board.
struct SOddCardsCase
{
    const char* name;
    int gameType;
    std::vector<int> pocket;
    std::vector<int> board;
    uint64_t maxPocket;
    uint64_t maxBoard;
};

class EntriesOverPointers : public ::testing::TestWithParam<SOddCardsCase>
{
};

TEST_P(EntriesOverPointers, AsTheEvaluator)
{
    const SOddCardsCase& c = GetParam();
    CHandEvaluator evaluator(c.gameType, c.pocket, c.board, c.maxPocket, c.maxBoard);
    const CCombination high = evaluator.bestHighCombination();
    const CCombination low = evaluator.bestLowCombination();
    EXPECT_EQ(CHandEvaluator::bestHighOf(c.gameType, c.pocket.data(), c.pocket.size(), c.board.data(),
                                         c.board.size(), c.maxPocket, c.maxBoard),
              high);
    EXPECT_EQ(bestHighInto(c.gameType, c.pocket, c.board, c.maxPocket, c.maxBoard), high);
    EXPECT_EQ(CHandEvaluator::bestLowOf(c.gameType, c.pocket.data(), c.pocket.size(), c.board.data(),
                                        c.board.size(), c.maxPocket, c.maxBoard),
              low);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, EntriesOverPointers,
    ::testing::Values(SOddCardsCase{"HoldemDistinct", 'H', {48, 44}, {40, 36, 32, 1, 2}, 2, 5},
                      SOddCardsCase{"HoldemRepeatedInPocket", 'H', {48, 48}, {40, 36, 32, 1, 2}, 2, 5},
                      SOddCardsCase{"HoldemPocketCardOnBoard", 'H', {48, 44}, {48, 36, 32, 1, 2}, 2, 5},
                      SOddCardsCase{"HoldemUnknownPocket", 'H', {-1, 44}, {40, 36, 32, 1, 2}, 2, 5},
                      SOddCardsCase{"HoldemCodeAbove51", 'H', {52, 44}, {40, 36, 32, 1, 2}, 2, 5},
                      SOddCardsCase{"HoldemCodeOfCardPlus64", 'H', {48, 44}, {40, 36, 32, 1, 66}, 2, 5},
                      SOddCardsCase{"HoldemRepeatedOnBoard", 'H', {48, 44}, {40, 40, 32, 1, 2}, 2, 5},
                      SOddCardsCase{"HoldemTurnRepeated", 'H', {48, 44}, {44, 36, 32, 1}, 2, 5},
                      SOddCardsCase{"HoldemFlopRepeated", 'H', {48, 44}, {40, 36, 36}, 2, 5},
                      SOddCardsCase{"HoldemNoCards", 'H', {}, {}, 2, 5},
                      SOddCardsCase{"HoldemFourCards", 'H', {48, 44}, {40, 36}, 2, 5},
                      SOddCardsCase{"OmahaDistinct", 'P', {0, 4, 8, 49}, {12, 16, 51, 30, 20}, 2, 3},
                      SOddCardsCase{"OmahaRepeatedOnBoard", 'P', {0, 4, 8, 49}, {12, 12, 51, 30, 20}, 2, 3},
                      SOddCardsCase{"OmahaCodeOfCardPlus64", 'P', {64, 4, 8, 49}, {12, 16, 51, 30, 20}, 2, 3},
                      SOddCardsCase{"StudUnknownCard", 'T', {0, 4, 8, 49, -1, 30, 20}, {}, 7, 1},
                      SOddCardsCase{"RazzDistinct", 'R', {0, 4, 8, 49, 13, 30, 20}, {}, 7, 1},
                      SOddCardsCase{"StudSixthRepeated", 'S', {0, 4, 8, 49, 13, 4}, {}, 7, 1},
                      SOddCardsCase{"DeuceSevenRepeated", 'D', {0, 4, 8, 8, 20}, {}, 5, 0},
                      SOddCardsCase{"DeuceSevenCodeOfCardPlus64", 'D', {0, 4, 8, 12, 84}, {}, 5, 0}),
    [](const ::testing::TestParamInfo<SOddCardsCase>& info) { return std::string(info.param.name); });

// Five to seven cards split every way between pocket and board, as dealt and with one card that the
// tables do not take at each place in turn (outside the deck, the card it replaces plus 64, unknown, another
// card repeated): the entry over pointers gives what the evaluator gives.
TEST(EntriesOverPointers, AnOddCardAtEachPlaceOfEachSplitAsTheEvaluator)
{
    const std::vector<int> deck = {51, 46, 41, 36, 31, 26, 21};
    for (size_t count = 5; count <= 7; ++count)
    {
        for (size_t pocketCount = 0; pocketCount <= count; ++pocketCount)
        {
            for (size_t place = 0; place < count; ++place)
            {
                const int kept = deck[place];
                const int other = deck[(place + 1) % count];
                // The cards as dealt first: the type's tables answer from then on.
                for (int odd : {kept, 52, kept + 64, -1, other})
                {
                    std::vector<int> cards(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(count));
                    cards[place] = odd;
                    const std::vector<int> pocket(cards.begin(),
                                                  cards.begin() + static_cast<std::ptrdiff_t>(pocketCount));
                    const std::vector<int> board(cards.begin() + static_cast<std::ptrdiff_t>(pocketCount),
                                                 cards.end());
                    CHandEvaluator evaluator('H', pocket, board, 7, 7);
                    const CCombination high = evaluator.bestHighCombination();
                    EXPECT_EQ(CHandEvaluator::bestHighOf('H', pocket.data(), pocket.size(), board.data(),
                                                         board.size(), 7, 7),
                              high)
                        << count << " cards, " << pocketCount << " in the pocket, " << odd << " at " << place;
                    EXPECT_EQ(bestHighInto('H', pocket, board, 7, 7), high)
                        << count << " cards, " << pocketCount << " in the pocket, " << odd << " at " << place;
                }
            }
        }
    }
}

TEST(EntriesOverPointers, NineteenCardsThrowAsTheEvaluator)
{
    const std::vector<int> pocket(10, 1);
    const std::vector<int> board(9, 2);
    for (bool low : {false, true})
    {
        try
        {
            if (low)
                CHandEvaluator::bestLowOf('P', pocket.data(), pocket.size(), board.data(), board.size(), 2,
                                          3);
            else
                CHandEvaluator::bestHighOf('H', pocket.data(), pocket.size(), board.data(), board.size(), 2,
                                           5);
            FAIL() << low;
        }
        catch (const lum::base::EInvalidArgument& e)
        {
            EXPECT_STREQ(e.what(), "Invalid cards sets for evaluate.");
        }
    }
    // In place: the throw leaves the held combination as it was.
    const CCombination held('H', 0, 1, CCombination::Cards{{51, 50, 43, 39, 35}}, false);
    CCombination high = held;
    EXPECT_THROW(CHandEvaluator::bestHighInto('H', pocket.data(), pocket.size(), board.data(), board.size(),
                                              2, 5, 0, high),
                 lum::base::EInvalidArgument);
    EXPECT_EQ(high, held);
}

// Six and seven cards read their five from the tables' picks: many random deals, some from decks
// of few ranks (two and three of a rank, where the higher suits must be taken), give the kind and
// the very cards of the walk in both halves.
struct SSevenCase
{
    const char* name;
    int gameType;
    size_t pocket;
    size_t board;
    uint64_t maxPocket;
    uint64_t maxBoard;
};

class SixAndSevenCards : public ::testing::TestWithParam<SSevenCase>
{
};

TEST_P(SixAndSevenCards, PicksAgreeWithWalk)
{
    const SSevenCase& param = GetParam();
    std::mt19937 random(20261216u + static_cast<unsigned>(param.gameType));
    for (const SDeckShape& shape : kShapes)
    {
        std::vector<int> deck = deckOf(shape.lowestRank, shape.highestRank, shape.suits);
        const int deals = shape.suits == 4 && shape.highestRank - shape.lowestRank == 12 ? 20000 : 4000;
        for (int deal = 0; deal < deals; ++deal)
        {
            std::shuffle(deck.begin(), deck.end(), random);
            const auto pocketEnd = deck.begin() + static_cast<std::ptrdiff_t>(param.pocket);
            const std::vector<int> pocket(deck.begin(), pocketEnd);
            const std::vector<int> board(pocketEnd, pocketEnd + static_cast<std::ptrdiff_t>(param.board));
            CHandEvaluator fast(param.gameType, pocket, board, param.maxPocket, param.maxBoard);
            CHandEvaluator walk(param.gameType, pocket, board, param.maxPocket, param.maxBoard);
            walk.setTablesEnabled(false);
            const CCombination high = walk.bestHighCombination();
            const CCombination low = walk.bestLowCombination();
            ASSERT_EQ(fast.bestHighCombination(), high)
                << evaltest::cardsText(pocket) << " | " << evaltest::cardsText(board);
            ASSERT_EQ(fast.bestLowCombination(), low)
                << evaltest::cardsText(pocket) << " | " << evaltest::cardsText(board);
            ASSERT_EQ(CHandEvaluator::bestHighOf(param.gameType, pocket.data(), pocket.size(), board.data(),
                                                 board.size(), param.maxPocket, param.maxBoard),
                      high)
                << evaltest::cardsText(pocket) << " | " << evaltest::cardsText(board);
            ASSERT_EQ(bestHighInto(param.gameType, pocket, board, param.maxPocket, param.maxBoard), high)
                << evaltest::cardsText(pocket) << " | " << evaltest::cardsText(board);
            ASSERT_EQ(CHandEvaluator::bestLowOf(param.gameType, pocket.data(), pocket.size(), board.data(),
                                                board.size(), param.maxPocket, param.maxBoard),
                      low)
                << evaltest::cardsText(pocket) << " | " << evaltest::cardsText(board);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Deals, SixAndSevenCards,
    ::testing::Values(SSevenCase{"HoldemRiver", 'H', 2, 5, 2, 5}, SSevenCase{"HoldemTurn", 'H', 2, 4, 2, 5},
                      SSevenCase{"Stud", 'S', 7, 0, 7, 0}, SSevenCase{"StudSixth", 'S', 6, 0, 7, 0},
                      SSevenCase{"StudHighLow", 'T', 7, 0, 7, 0}, SSevenCase{"Razz", 'R', 7, 0, 7, 0}),
    [](const ::testing::TestParamInfo<SSevenCase>& info) { return std::string(info.param.name); });

// The best five read from the cards as bits: the value of the rank alone, and the kind and the
// very cards of the walk over every five, for five to seven cards of random deals (decks of few
// ranks and few suits for pairs, trips, equal hands and flushes).
struct SBitsCase
{
    const char* name;
    int gameType;
    bool low;
};

class BestFiveOfBits : public ::testing::TestWithParam<SBitsCase>
{
};

TEST_P(BestFiveOfBits, AgreesWithRankAndWalk)
{
    const SBitsCase& param = GetParam();
    const CHandTables* tables = CHandTables::forRules(handcore::makeRules(param.gameType, 0, param.low));
    ASSERT_NE(tables, nullptr);
    std::mt19937 random(20261229u + static_cast<unsigned>(param.gameType));
    for (const SDeckShape& shape : kShapes)
    {
        std::vector<int> deck = deckOf(shape.lowestRank, shape.highestRank, shape.suits);
        for (int deal = 0; deal < 6000; ++deal)
        {
            std::shuffle(deck.begin(), deck.end(), random);
            // Six and seven cards only where a flush never stands below its ranks unsuited.
            const size_t count = tables->flushNeverWorse() ? 5 + static_cast<size_t>(deal % 3) : 5;
            const std::vector<int> cards(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(count));
            uint64_t bits = 0;
            for (int card : cards)
            {
                bits |= uint64_t{1} << card;
            }
            CHandTables::Five five{};
            const CHandTables::Value value = tables->bestFiveOf(bits, count, five);
            ASSERT_EQ(value, tables->bestOf(cards.data(), count)) << evaltest::cardsText(cards);
            CHandEvaluator walk(param.gameType, cards, {}, count, 0);
            walk.setTablesEnabled(false);
            const CCombination best = param.low ? walk.bestLowCombination() : walk.bestHighCombination();
            ASSERT_EQ(tables->kindOf(value), best.kind()) << evaltest::cardsText(cards);
            ASSERT_EQ(five, best.cards()) << evaltest::cardsText(cards);
            // With the kind read from the same entry.
            CHandTables::Five withKind{};
            int kind = 99;
            ASSERT_EQ(tables->bestFiveOf(bits, count, withKind, kind), value) << evaltest::cardsText(cards);
            ASSERT_EQ(kind, best.kind()) << evaltest::cardsText(cards);
            ASSERT_EQ(withKind, five) << evaltest::cardsText(cards);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, BestFiveOfBits,
                         ::testing::Values(SBitsCase{"Holdem", 'H', false}, SBitsCase{"Razz", 'R', false},
                                           SBitsCase{"StudLow", 'T', true}, SBitsCase{"OmahaLow", 'P', true},
                                           SBitsCase{"DeuceSeven", 'D', false}),
                         [](const ::testing::TestParamInfo<SBitsCase>& info)
                         { return std::string(info.param.name); });

TEST(BestFiveOfBits, OnlyFiveToSevenCards)
{
    const CHandTables* tables = CHandTables::forRules(handcore::makeRules('H', 0, false));
    ASSERT_NE(tables, nullptr);
    const CHandTables::Five untouched{-1, -1, -1, -1, -1};
    for (const size_t count : {size_t{0}, size_t{4}, size_t{8}})
    {
        CHandTables::Five five = untouched;
        EXPECT_EQ(tables->bestFiveOf((uint64_t{1} << count) - 1, count, five), 0) << count;
        EXPECT_EQ(five, untouched) << count;
    }
}

// Bits of count cards where one repeats hold fewer bits than count: no value, no cards, kind 0.
TEST(BestFiveOfBits, FewerBitsThanCards)
{
    const CHandTables* tables = CHandTables::forRules(handcore::makeRules('H', 0, false));
    ASSERT_NE(tables, nullptr);
    const CHandTables::Five untouched{-1, -1, -1, -1, -1};
    const int distinct[] = {0, 17, 34, 51, 9, 22, 40};
    // One card repeated, and two: the bits run out one or two places before the count.
    for (const size_t missing : {size_t{1}, size_t{2}})
        for (const size_t count : {size_t{5}, size_t{6}, size_t{7}})
        {
            uint64_t bits = 0;
            for (size_t i = 0; i + missing < count; ++i)
                bits |= uint64_t{1} << distinct[i];
            CHandTables::Five five = untouched;
            EXPECT_EQ(tables->bestFiveOf(bits, count, five), 0) << count << " " << missing;
            EXPECT_EQ(five, untouched) << count << " " << missing;
            int kind = 99;
            EXPECT_EQ(tables->bestFiveOf(bits, count, five, kind), 0) << count << " " << missing;
            EXPECT_EQ(kind, 0) << count << " " << missing;
            EXPECT_EQ(five, untouched) << count << " " << missing;
        }
}

// Every five-card hand as the low half of the high-low and the lowball game types: the tables
// find what the walk finds.
class AllFiveCardLows : public ::testing::TestWithParam<int>
{
};

TEST_P(AllFiveCardLows, TablesAgreeWithWalk)
{
    const int gameType = GetParam();
    std::vector<int> pocket(5);
    long mismatches = 0;
    for (int a = 51; a >= 4; --a)
        for (int b = a - 1; b >= 3; --b)
            for (int c = b - 1; c >= 2; --c)
                for (int d = c - 1; d >= 1; --d)
                    for (int e = d - 1; e >= 0; --e)
                    {
                        pocket = {c, a, e, b, d};
                        CHandEvaluator fast(gameType, pocket, {}, 5, 0);
                        CHandEvaluator walk(gameType, pocket, {}, 5, 0);
                        walk.setTablesEnabled(false);
                        if (fast.bestLowCombination() != walk.bestLowCombination() && ++mismatches < 5)
                        {
                            ADD_FAILURE() << evaltest::cardsText(pocket);
                        }
                    }
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(LowHalves, AllFiveCardLows, ::testing::Values('P', '4', 'C', 'E'), typeName);

// Values of the best of seven cards order as the evaluated combinations compare.
struct SRankOnlyCase
{
    const char* name;
    int gameType;
    bool low;
    SDeckShape shape;
};

class RankOnlyValues : public ::testing::TestWithParam<SRankOnlyCase>
{
};

TEST_P(RankOnlyValues, OrderAsCompare)
{
    const SRankOnlyCase& param = GetParam();
    const int lowerCard = 0;
    const CHandTables* tables =
        CHandTables::forRules(handcore::makeRules(param.gameType, lowerCard, param.low));
    ASSERT_NE(tables, nullptr);
    std::mt19937 random(5u);
    std::vector<int> deck = deckOf(param.shape.lowestRank, param.shape.highestRank, param.shape.suits);
    struct SHand
    {
        CHandTables::Value value;
        CCombination best;
    };
    std::vector<SHand> hands;
    for (int deal = 0; deal < 400; ++deal)
    {
        std::shuffle(deck.begin(), deck.end(), random);
        const size_t count = 5 + static_cast<size_t>(deal % 3);
        const std::vector<int> cards(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(count));
        CHandEvaluator walk(param.gameType, cards, {}, 7, 0);
        walk.setTablesEnabled(false);
        const CCombination best = param.low ? walk.bestLowCombination() : walk.bestHighCombination();
        const CHandTables::Value value = tables->bestOf(cards.data(), cards.size());
        ASSERT_NE(value, 0);
        EXPECT_EQ(tables->classOf(value).kind, best.kind()) << evaltest::cardsText(cards);
        hands.push_back({value, best});
    }
    // A low half prefers the combination that compares below.
    const int preference = param.low ? -1 : 1;
    for (size_t i = 0; i < hands.size(); ++i)
    {
        for (size_t j = i + 1; j < hands.size(); j += 7)
        {
            ASSERT_EQ(sign(static_cast<long long>(hands[i].value) - hands[j].value),
                      preference * sign(CCombination::compare(hands[i].best, hands[j].best)))
                << i << " " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, RankOnlyValues,
                         ::testing::Values(SRankOnlyCase{"Holdem", 'H', false, {0, 12, 4}},
                                           SRankOnlyCase{"HoldemFlushes", 'H', false, {0, 12, 2}},
                                           SRankOnlyCase{"HoldemTies", 'H', false, {6, 11, 4}},
                                           SRankOnlyCase{"Razz", 'R', false, {0, 12, 4}},
                                           SRankOnlyCase{"StudLow", 'T', true, {0, 12, 4}},
                                           SRankOnlyCase{"StudLowSmallRanks", 'T', true, {0, 7, 4}},
                                           SRankOnlyCase{"DeuceSeven", 'D', false, {0, 12, 2}}),
                         [](const ::testing::TestParamInfo<SRankOnlyCase>& info)
                         { return std::string(info.param.name); });

TEST(RankOnlyValues, InvalidCardListsHaveNoValue)
{
    const CHandTables* tables = CHandTables::forRules(handcore::makeRules('H', 0, false));
    ASSERT_NE(tables, nullptr);
    const std::vector<std::vector<int>> lists = {
        {51, 50, 49, 48},                 // four cards
        {51, 50, 49, 48, 47, 46, 45, 44}, // eight
        {51, 50, 49, 48, 48},             // a card twice
        {51, 50, 49, 48, -1},             // a card not known
        {52, 50, 49, 48, 47},             // the joker
        {51, 50, 49, 48, 47, 51, 0},      // a card twice among seven
    };
    for (const std::vector<int>& cards : lists)
    {
        EXPECT_EQ(tables->bestOf(cards.data(), cards.size()), 0) << evaltest::cardsText(cards);
    }
}

// Rules whose order needs the suits beyond a flush, or straights up from a lower card, have no
// tables; the evaluator walks for them.
TEST(TablesForRules, OnlyForRanksAndFlushes)
{
    struct SCase
    {
        int gameType;
        int lowerCard;
        bool low;
        bool tables;
    };
    const SCase cases[] = {
        {'H', 0, false, true},  {'O', 0, false, true},  {'P', 0, true, true},    {'R', 0, false, true},
        {'D', 0, false, true},  {'E', 0, true, true},   {'K', 16, false, false}, {'6', 16, false, false},
        {'B', 0, false, false}, {'C', 0, false, false}, {'H', 20, false, false},
    };
    for (const SCase& c : cases)
    {
        const CHandTables* tables =
            CHandTables::forRules(handcore::makeRules(c.gameType, c.lowerCard, c.low));
        EXPECT_EQ(tables != nullptr, c.tables) << static_cast<char>(c.gameType) << " " << c.lowerCard;
        if (tables != nullptr)
        {
            EXPECT_LT(tables->memoryBytes(), size_t{1} << 20);
        }
    }
    // The standard high hands: the 7,462 classes of five cards.
    EXPECT_EQ(CHandTables::forRules(handcore::makeRules('H', 0, false))->classCount(), 7462u);
}
