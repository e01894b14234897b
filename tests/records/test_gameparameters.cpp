/*
 * Pins the rules that a one-character game type selects: card counts, open cards, round names,
 * stakes, draw rounds and card order. Tables of expected values drive most tests, one row per type
 * or per set of arguments, and the game type's hex code goes into the test names. Two ways of
 * setting up the object are compared for bad input: initBy throws, while the constructor keeps the
 * error text and reports itself as not valid. The later tests reuse one object for several games
 * to show that nothing from the previous game stays behind.
 */
#include "logic/cgameparameters.h"

#include "lum/base/eexception.h"
#include "lum/logging/cbufferappender.h"
#include "lum/logging/cloggingmanager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using Poker::CGameParameters;

namespace
{

// One row of expected values for a game type. The table rows fill the fields by position, so a new
// field has to go to the same place here and in every row.
struct CardCase
{
    char type;
    // Hand and initial cards differ where cards arrive later or are given up: 'J' deals 3 and
    // keeps 2, 'S' deals 3 and ends with 7.
    uint64_t board, flop, preflopBoard, maxBoardUsed, hand, initial, discard, rowTop, rowMiddle, rowBottom,
        maxPocketUsed;
    // One flag per dealt position. Its length can exceed the hand: 'I' has a hand of 13 but 14
    // flags.
    std::vector<bool> open;
    // Listed for each type because hand size alone does not decide it: 'G' and 'Y' both use five
    // hand cards, yet allow 8 and 9 players.
    uint64_t maxPlayers;
    uint32_t drawRounds;
    uint64_t maxDrawCards;
    // 0 for most types, 1 for '6' and 'K', and 2 for 'Q'.
    int shortDeck;
};

std::vector<bool> flags(size_t count, bool value)
{
    return std::vector<bool>(count, value);
}

// The count must be at least 5, since the loop sets the first five entries without a bounds check.
// With 14, five are open and nine closed.
std::vector<bool> firstFiveOpen(size_t count)
{
    std::vector<bool> v(count, false);
    for (size_t i = 0; i < 5; ++i)
    {
        v[i] = true;
    }
    return v;
}

// The cards at positions 2 to 5 are dealt open. The first two and the last one stay closed.
const std::vector<bool> kStudOpen = {false, false, true, true, true, true, false};

class GameParametersCards : public ::testing::TestWithParam<CardCase>
{
};

// Builds each type with the one-argument constructor, so only values that do not depend on the
// stakes are compared here.
TEST_P(GameParametersCards, CountsFlagsAndDerivedValues)
{
    const CardCase& c = GetParam();
    const CGameParameters p(c.type);
    SCOPED_TRACE(std::string("game type ") + c.type);
    EXPECT_TRUE(p.isValid());
    EXPECT_EQ(p.m_gameType, c.type);
    // The minimum is 2 for all listed types, even for '#', whose maximum is 0.
    EXPECT_EQ(p.m_minPlayers, 2u);
    EXPECT_EQ(p.m_boardCards, c.board);
    EXPECT_EQ(p.m_flopCards, c.flop);
    EXPECT_EQ(p.m_preflopBoardCards, c.preflopBoard);
    EXPECT_EQ(p.m_maxBoardCardsUsed, c.maxBoardUsed);
    EXPECT_EQ(p.m_handCards, c.hand);
    EXPECT_EQ(p.m_initialCards, c.initial);
    EXPECT_EQ(p.m_discardCards, c.discard);
    EXPECT_EQ(p.m_topRowCards, c.rowTop);
    EXPECT_EQ(p.m_middleRowCards, c.rowMiddle);
    EXPECT_EQ(p.m_bottomRowCards, c.rowBottom);
    EXPECT_EQ(p.m_maxPocketCardsUsed, c.maxPocketUsed);
    EXPECT_EQ(p.m_openCards, c.open);
    EXPECT_EQ(p.maxPlayers(), c.maxPlayers);
    EXPECT_EQ(p.drawRoundsCount(), c.drawRounds);
    EXPECT_EQ(p.maxDrawCards(), c.maxDrawCards);
    EXPECT_EQ(p.shortDeckKind(), c.shortDeck);
    EXPECT_TRUE(CGameParameters::isValidGameType(c.type));
}

// type, board, flop, preflop, maxBoardUsed, hand, initial, discard, rows, maxPocket, open, maxPlayers,
// draw rounds, max draw cards, short deck
const CardCase kCardCases[] = {
    {'H', 5, 3, 0, 5, 2, 2, 0, 0, 0, 0, 2, flags(2, false), 23, 0, 0, 0},
    {'6', 5, 3, 0, 5, 2, 2, 0, 0, 0, 0, 2, flags(2, false), 23, 0, 0, 1},
    {'J', 5, 3, 0, 5, 2, 3, 1, 0, 0, 0, 2, flags(3, false), 15, 0, 1, 0},
    {'O', 5, 3, 0, 3, 4, 4, 0, 0, 0, 0, 2, flags(4, false), 11, 0, 0, 0},
    {'P', 5, 3, 0, 3, 4, 4, 0, 0, 0, 0, 2, flags(4, false), 11, 0, 0, 0},
    {'2', 5, 3, 0, 3, 6, 6, 0, 0, 0, 0, 2, flags(6, false), 8, 0, 0, 0},
    {'3', 5, 3, 0, 3, 6, 6, 0, 0, 0, 0, 2, flags(6, false), 8, 0, 0, 0},
    {'4', 5, 3, 0, 3, 5, 5, 0, 0, 0, 0, 2, flags(5, false), 8, 1, 5, 0},
    {'G', 5, 3, 0, 3, 5, 5, 0, 0, 0, 0, 2, flags(5, false), 8, 0, 0, 0},
    {'X', 5, 3, 0, 3, 5, 5, 0, 0, 0, 0, 2, flags(5, false), 8, 0, 0, 0},
    {'Y', 5, 3, 1, 3, 5, 5, 0, 0, 0, 0, 2, flags(5, false), 9, 0, 0, 0},
    {'1', 0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 5, flags(5, false), 6, 1, 5, 0},
    {'C', 0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 5, flags(5, false), 6, 3, 5, 0},
    {'D', 0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 5, flags(5, false), 6, 3, 5, 0},
    {'E', 0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 5, flags(5, false), 6, 3, 5, 0},
    {'K', 0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 5, flags(5, false), 6, 1, 4, 1},
    {'Q', 0, 0, 0, 0, 5, 5, 0, 0, 0, 0, 5, flags(5, false), 6, 1, 5, 2},
    {'B', 0, 0, 0, 0, 4, 4, 0, 0, 0, 0, 4, flags(4, false), 6, 3, 4, 0},
    {'R', 0, 0, 0, 1, 7, 3, 0, 0, 0, 0, 7, kStudOpen, 8, 0, 0, 0},
    {'S', 0, 0, 0, 1, 7, 3, 0, 0, 0, 0, 7, kStudOpen, 8, 0, 0, 0},
    {'T', 0, 0, 0, 1, 7, 3, 0, 0, 0, 0, 7, kStudOpen, 8, 0, 0, 0},
    {'A', 0, 0, 0, 0, 13, 13, 0, 0, 0, 0, 13, flags(13, false), 6, 0, 0, 0},
    {'V', 0, 0, 0, 0, 13, 13, 0, 0, 0, 0, 13, flags(13, false), 6, 0, 0, 0},
    {'W', 0, 0, 0, 0, 13, 13, 0, 0, 0, 0, 13, flags(13, false), 6, 0, 0, 0},
    {'F', 0, 0, 0, 0, 13, 5, 0, 3, 5, 5, 5, flags(13, true), 4, 0, 0, 0},
    {'U', 0, 0, 0, 0, 13, 5, 0, 3, 5, 5, 5, flags(13, true), 4, 0, 0, 0},
    {'N', 0, 0, 0, 0, 13, 13, 0, 3, 5, 5, 5, flags(13, false), 4, 0, 0, 0},
    {'I', 0, 0, 0, 0, 13, 5, 1, 3, 5, 5, 5, firstFiveOpen(14), 3, 0, 0, 0},
    {'L', 0, 0, 0, 0, 13, 5, 1, 3, 5, 5, 5, firstFiveOpen(15), 3, 0, 0, 0},
    {'M', 0, 0, 0, 0, 13, 5, 1, 3, 5, 5, 5, firstFiveOpen(17), 3, 0, 0, 0},
    {'#', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}, 0, 0, 0, 0},
};

// Test names from the game-type code ("Type48" for 'H').
std::string typeName(char type)
{
    // Spells the code in hex because characters such as '#' are not allowed in a test name. The
    // mask keeps each index within 0 to 15 even if char is signed.
    static const char kHex[] = "0123456789ABCDEF";
    return std::string("Type") + kHex[(type >> 4) & 0xF] + kHex[type & 0xF];
}

// Each type gives one test name, so a second row for the same type would produce a duplicate name.
INSTANTIATE_TEST_SUITE_P(AllGameTypes, GameParametersCards, ::testing::ValuesIn(kCardCases),
                         [](const ::testing::TestParamInfo<CardCase>& info)
                         { return typeName(info.param.type); });

struct RoundCase
{
    // Every character is a game type of its own, and all of them share the values of the row.
    const char* types;
    bool hasButton;
    std::vector<std::string> names;
    uint64_t showdownRound;
};

// A round's number is its index in the list, so the flop is round 2 and the show-down round 5.
const std::vector<std::string> kHoldemRounds = {
    "round-name.blinds", "round-name.bring-in",  "round-name.flop",    "round-name.turn",
    "round-name.river",  "round-name.show-down", "round-name.finished"};
// The draws sit at 2, 4 and 6, the same numbers that isDrawRound accepts for these types.
const std::vector<std::string> kTripleDrawRounds = {
    "round-name.blinds",    "round-name.bring-in", "round-name.draw1", "round-name.flop",
    "round-name.draw2",     "round-name.turn",     "round-name.draw3", "round-name.river",
    "round-name.show-down", "round-name.finished"};
// The single draw comes after the flop, as round 3, which moves the show-down to 6.
const std::vector<std::string> kDrawmahaRounds = {
    "round-name.blinds", "round-name.bring-in", "round-name.flop",      "round-name.draw1",
    "round-name.turn",   "round-name.river",    "round-name.show-down", "round-name.finished"};
const std::vector<std::string> kSingleDrawRounds = {"round-name.blinds", "round-name.bring-in",
                                                    "round-name.draw1", "round-name.show-down",
                                                    "round-name.finished"};
const std::vector<std::string> kFiveCardDrawRounds = {"round-name.bring-in", "round-name.draw1",
                                                      "round-name.river", "round-name.show-down",
                                                      "round-name.finished"};
// The first betting round is named after the ante, not the blinds, and these types have no button.
const std::vector<std::string> kStudRounds = {"round-name.ante",          "round-name.bring-in",
                                              "round-name.fourth-street", "round-name.fifth-street",
                                              "round-name.sixth-street",  "round-name.seventh-street",
                                              "round-name.show-down",     "round-name.finished"};

// All turns share one name, so the show-down index equals the number of turns: three turns give
// five names, with the show-down at 3.
std::vector<std::string> chineseRounds(size_t turns)
{
    std::vector<std::string> names(turns, "round-name.turn");
    names.push_back("round-name.show-down");
    names.push_back("round-name.finished");
    return names;
}

TEST(GameParametersRounds, NamesButtonAndShowdownOfEveryType)
{
    const RoundCase cases[] = {
        {"236GHJOPXY", true, kHoldemRounds, 5},
        {"BCDE", true, kTripleDrawRounds, 8},
        {"4", true, kDrawmahaRounds, 6},
        {"1", true, kSingleDrawRounds, 4},
        {"KQ", true, kFiveCardDrawRounds, 4},
        {"RST", false, kStudRounds, 6},
        {"N", true, chineseRounds(1), 1},
        {"U", true, chineseRounds(3), 3},
        {"ILM", true, chineseRounds(5), 5},
        {"F", true, chineseRounds(9), 9},
        {"AVW", true, {}, 0},
        {"#", false, {}, 0},
    };
    // Counts the types visited, so that a type dropped from the strings above makes the final
    // check fail.
    size_t typesSeen = 0;
    for (const RoundCase& c : cases)
    {
        for (const char* t = c.types; *t != '\0'; ++t, ++typesSeen)
        {
            SCOPED_TRACE(std::string("game type ") + *t);
            const CGameParameters p(*t);
            EXPECT_EQ(p.m_hasButton, c.hasButton);
            std::vector<std::string> names;
            for (const auto& n : p.m_roundNames)
            {
                // Converted to std::string so the two lists can be compared and printed as a
                // whole.
                names.emplace_back(n.c_str());
            }
            EXPECT_EQ(names, c.names);
            EXPECT_EQ(p.m_showdownRound, c.showdownRound);
        }
    }
    // 31 is also the number of rows in the card table, so both tables have to grow when a type is
    // added.
    EXPECT_EQ(typesSeen, 31u);
}

// The three arguments come first, followed by the six amounts worked out from them.
struct StakeCase
{
    char type;
    char pot;
    int64_t smallBlindArg, bigBlindArg, anteArg;
    int64_t smallBet, bigBet, smallBlind, bigBlind, ante, bringIn;
};

class GameParametersStakes : public ::testing::TestWithParam<StakeCase>
{
};

TEST_P(GameParametersStakes, ComputesBlindsBetsAnteAndBringIn)
{
    const StakeCase& c = GetParam();
    const CGameParameters p(c.type, c.pot, c.smallBlindArg, c.bigBlindArg, c.anteArg);
    SCOPED_TRACE(std::string("game type ") + c.type + " pot " + c.pot);
    // Stops here if the stakes were refused, since the amounts below would then be plain zeros.
    ASSERT_TRUE(p.isValid());
    EXPECT_EQ(p.m_smallBet, c.smallBet);
    EXPECT_EQ(p.m_bigBet, c.bigBet);
    EXPECT_EQ(p.m_smallBlind, c.smallBlind);
    EXPECT_EQ(p.m_bigBlind, c.bigBlind);
    EXPECT_EQ(p.m_ante, c.ante);
    EXPECT_EQ(p.m_bringIn, c.bringIn);
}

// Divisions round down but are raised to at least 1. Fixed limit with blinds 1 and 1 gives a small
// blind of 1 instead of 0, and a small bet of 2 in stud gives an ante of 1, because 2 / 5 is 0. A
// negative ante argument counts as 0.
const StakeCase kStakeCases[] = {
    // Fixed limit halves the blinds; the small bet is half the big blind argument.
    {'H', 'F', 100, 200, 0, 100, 200, 50, 100, 0, 0},
    {'H', 'F', 1, 1, 0, 1, 1, 1, 1, 0, 0},
    {'H', 'F', 0, 0, 0, 1, 0, 1, 1, 0, 0},
    {'H', 'U', 10, 20, 3, 20, 20, 10, 20, 3, 0},
    {'O', 'P', 10, 20, -5, 20, 20, 10, 20, 0, 0},
    // Chinese scoring pot types: bets are the small blind argument, blinds unset.
    {'H', 'O', 10, 20, 0, 10, 10, 0, 0, 0, 0},
    {'N', 'T', 10, 20, 7, 10, 10, 0, 0, 0, 0},
    {'F', 'W', 3, 6, 0, 3, 3, 0, 0, 0, 0},
    // Stud: no blinds; ante from the argument or a fifth of the small bet; bring-in half of it.
    {'S', 'F', 100, 200, 0, 100, 200, 0, 0, 20, 50},
    {'S', 'F', 2, 4, 0, 2, 4, 0, 0, 1, 1},
    {'R', 'U', 10, 20, 7, 20, 20, 0, 0, 7, 10},
    {'T', 'F', 1, 1, 0, 1, 1, 0, 0, 1, 1},
    // 2-7 single draw: ante from the argument or a quarter of the small bet.
    {'1', 'U', 10, 20, 0, 20, 20, 10, 20, 5, 0},
    {'1', 'U', 10, 20, 3, 20, 20, 10, 20, 3, 0},
    {'1', 'U', 1, 2, 0, 2, 2, 1, 2, 1, 0},
    // Rummy: big blind and bets are the small blind argument.
    {'A', 'U', 10, 20, 5, 10, 10, 10, 10, 0, 0},
    {'V', 'O', 10, 20, 5, 10, 10, 0, 10, 0, 0},
    // Mixed: blinds, ante and bring-in cleared, bets kept.
    {'#', 'U', 10, 20, 5, 20, 20, 0, 0, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Stakes, GameParametersStakes, ::testing::ValuesIn(kStakeCases),
                         [](const ::testing::TestParamInfo<StakeCase>& info)
                         {
                             // Types repeat in this table, so the index keeps the names unique.
                             // The substr drops the leading "Type" from the pot code: the first
                             // row becomes 0_Type48_Pot46.
                             return std::to_string(info.index) + "_" + typeName(info.param.type) + "_Pot" +
                                    typeName(info.param.pot).substr(4);
                         });

TEST(GameParameters, DefaultConstructorsUseFixedLimitHundredTwoHundred)
{
    // With the type alone, the pot type is 'F' and the stakes are 100 and 200, so fixed limit
    // halves the blinds to 50 and 100.
    const CGameParameters holdem('H');
    EXPECT_EQ(holdem.m_potType, 'F');
    EXPECT_EQ(holdem.m_smallBlind, 50);
    EXPECT_EQ(holdem.m_bigBlind, 100);
    EXPECT_EQ(holdem.m_smallBet, 100);
    EXPECT_EQ(holdem.m_bigBet, 200);
    EXPECT_EQ(holdem.m_ante, 0);
    EXPECT_EQ(holdem.m_roundNames.size(), 7u);

    // The stakes are the same 100 and 200, but pot limit uses them unhalved as blinds.
    const CGameParameters potLimit('O', 'P');
    EXPECT_EQ(potLimit.m_potType, 'P');
    EXPECT_EQ(potLimit.m_smallBlind, 100);
    EXPECT_EQ(potLimit.m_bigBlind, 200);
}

struct ErrorCase
{
    // Wide enough for 0xE9 to arrive as 233, whatever the sign of char. In the message it prints
    // as an escape.
    int32_t type;
    int64_t smallBlind, bigBlind;
    const char* message;
};

// Runs each bad input through both paths. initBy throws the bare message. The constructor does not
// throw: it stores the message with a prefix, prints it to stderr and leaves isValid false.
TEST(GameParameters, RefusedArgumentsThrowFromInitByAndAreVisibleAfterConstruction)
{
    const ErrorCase cases[] = {
        {'H', -1, 200, "Not positive small blind"},
        {'H', 200, 100, "Small blind is greater than big blind"},
        {'_', 100, 200, "Unknown game type: _"},
        {0, 100, 200, "Unknown game type: \\0"},
        {0xE9, 100, 200, "Unknown game type: \\xE9"},
    };
    for (const ErrorCase& c : cases)
    {
        SCOPED_TRACE(c.message);
        // Starts from a valid game, so the exception can only come from the initBy call.
        CGameParameters p('H');
        try
        {
            p.initBy(c.type, 'U', c.smallBlind, c.bigBlind, 0);
            ADD_FAILURE() << "no exception";
        }
        catch (const lum::base::ELogicError& e)
        {
            EXPECT_STREQ(e.what(), c.message);
        }

        // Capturing has to start before the constructor runs, because the text is printed during
        // construction.
        testing::internal::CaptureStderr();
        const CGameParameters built(c.type, 'U', c.smallBlind, c.bigBlind, 0);
        const std::string printed = testing::internal::GetCapturedStderr();
        const std::string expected =
            std::string("Exception caught in CGameParameters::initBy(): ") + c.message;
        EXPECT_FALSE(built.isValid());
        EXPECT_EQ(std::string(built.lastError().c_str()), expected);
        EXPECT_EQ(printed, expected + "\n");
    }
}

TEST(GameParameters, FailedConstructionLeavesZeroedMembers)
{
    testing::internal::CaptureStderr();
    const CGameParameters unknown('_');
    const CGameParameters badStake('H', 'U', 200, 100, 0);
    testing::internal::GetCapturedStderr();

    // The unknown type and the pot type are already stored when the lookup fails, so they stay
    // visible while the counts and stakes are zero.
    EXPECT_EQ(unknown.m_gameType, '_');
    EXPECT_EQ(unknown.m_potType, 'F');
    EXPECT_FALSE(unknown.isChineseFamilyGame());
    EXPECT_EQ(unknown.maxPlayers(), 0u);
    EXPECT_EQ(unknown.m_handCards, 0u);
    EXPECT_EQ(unknown.m_smallBlind, 0);
    EXPECT_TRUE(unknown.m_openCards.empty());

    // Stakes are checked before anything is stored, so here even the game type, valid in itself,
    // remains 0.
    EXPECT_EQ(badStake.m_gameType, 0);
    EXPECT_EQ(badStake.m_potType, 0);
    EXPECT_EQ(badStake.m_bigBet, 0);
    EXPECT_EQ(badStake.maxPlayers(), 0u);
    EXPECT_FALSE(badStake.m_hasButton);
}

TEST(GameParameters, ReinitReplacesEveryRuleAndStakeErrorChangesNothing)
{
    // 'N' has a top row of 3 cards and 13 open flags. After the switch to 'H' these must be 0 and
    // 2, which shows that old rules are cleared and not merged.
    CGameParameters p('N');
    p.initBy('H', 'U', 10, 20, 0);
    EXPECT_TRUE(p.isValid());
    EXPECT_EQ(p.m_topRowCards, 0u);
    EXPECT_EQ(p.m_openCards.size(), 2u);
    EXPECT_EQ(p.m_smallBlind, 10);

    const CGameParameters before = p;
    // 'S' is a valid type, so the refusal comes from 30 being greater than 20. It has to happen
    // before the game is replaced, which leaves 'H' with its rounds and blinds.
    EXPECT_THROW(p.initBy('S', 'U', 30, 20, 0), lum::base::ELogicError);
    EXPECT_EQ(p.m_gameType, 'H');
    EXPECT_EQ(p.m_roundNames, before.m_roundNames);
    EXPECT_EQ(p.m_smallBlind, 10);

    // Holdem played with a scoring pot type after a no-limit game: no stale blinds.
    p.initBy('H', 'O', 10, 20, 0);
    EXPECT_EQ(p.m_smallBlind, 0);
    EXPECT_EQ(p.m_bigBlind, 0);
}

// The last two arguments rescale the stakes. With the second set, no limit halves the blinds to 50
// and 100, while fixed limit doubles the bets to 200 and 400. With the first set, pot limit
// quarters the blinds to 25 and 50.
TEST(GameParameters, InitByMixedGameAdjustsStakes)
{
    CGameParameters p('#');
    p.initByMixedGame('H', 'U', 100, 200, 0, false, true);
    EXPECT_EQ(p.m_smallBlind, 50);
    EXPECT_EQ(p.m_bigBlind, 100);
    p.initByMixedGame('H', 'F', 100, 200, 0, false, true);
    EXPECT_EQ(p.m_smallBet, 200);
    EXPECT_EQ(p.m_bigBet, 400);
    p.initByMixedGame('O', 'P', 100, 200, 0, true, false);
    EXPECT_EQ(p.m_smallBlind, 25);
    EXPECT_EQ(p.m_bigBlind, 50);
    p.initByMixedGame('S', 'U', 100, 200, 0, true, false); // stud is not of the blinds family
    EXPECT_EQ(p.m_smallBet, 200);
    // Without either flag the big blind is 200 again, so each call works from its arguments and
    // not from the amounts left by the call before.
    p.initByMixedGame('H', 'U', 100, 200, 0, false, false);
    EXPECT_EQ(p.m_bigBlind, 200);
    EXPECT_THROW(p.initByMixedGame('?', 'U', 100, 200, 0, false, false), lum::base::ELogicError);
}

TEST(GameParameters, DrawRoundsAndDrawsLeft)
{
    struct Case
    {
        char type;
        // A draw round counts itself: 'D' still has 3 draws left in round 2 and has 2 in round 3.
        std::vector<uint32_t> drawsLeft; // rounds 0..8
        // '1' and 'K' accept rounds 2, 4 and 6 although they have a single draw, so isDrawRound
        // alone does not tell whether a draw is left. drawsLeft does.
        std::vector<int> drawRounds;
    };
    const Case cases[] = {
        {'D', {3, 3, 3, 2, 2, 1, 1, 0, 0}, {2, 4, 6}}, {'B', {3, 3, 3, 2, 2, 1, 1, 0, 0}, {2, 4, 6}},
        {'1', {1, 1, 1, 0, 0, 0, 0, 0, 0}, {2, 4, 6}}, {'K', {1, 1, 1, 0, 0, 0, 0, 0, 0}, {2, 4, 6}},
        {'4', {1, 1, 1, 1, 0, 0, 0, 0, 0}, {3}},       {'H', {0, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
        {'J', {0, 0, 0, 0, 0, 0, 0, 0, 0}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("game type ") + c.type);
        const CGameParameters p(c.type);
        for (int round = 0; round < 9; ++round)
        {
            EXPECT_EQ(p.drawsLeft(round), c.drawsLeft[static_cast<size_t>(round)]) << "round " << round;
            const bool isDraw =
                std::find(c.drawRounds.begin(), c.drawRounds.end(), round) != c.drawRounds.end();
            EXPECT_EQ(p.isDrawRound(round), isDraw) << "round " << round;
            // The answer follows the draws left, not the current round: 'D' gives true in round 0,
            // before its first draw round. A second argument of 0 always gives false here.
            EXPECT_EQ(p.canDraw(round, 2), c.drawsLeft[static_cast<size_t>(round)] != 0);
            EXPECT_FALSE(p.canDraw(round, 0));
        }
    }
}

TEST(GameParameters, PredicatesOnCodes)
{
    EXPECT_TRUE(CGameParameters::isChineseFamilyGame('M'));
    EXPECT_FALSE(CGameParameters::isChineseFamilyGame('H'));
    EXPECT_TRUE(CGameParameters::isHoldemGameType('6'));
    EXPECT_FALSE(CGameParameters::isHoldemGameType('J'));
    EXPECT_TRUE(CGameParameters('6').isSixPlusHoldem());
    // 'H' + 256 has the same low byte as 'H', so the check has to use the full integer and not a
    // value cut to char.
    for (int32_t bad : {0, int('_'), int('Z'), int('5'), -1, 'H' + 256})
    {
        EXPECT_FALSE(CGameParameters::isValidGameType(bad)) << bad;
    }

    EXPECT_EQ(CGameParameters('H').flopRound(), 2);
    // 'D' has a round named flop at index 3 but deals no board cards, so it reports no flop round.
    EXPECT_EQ(CGameParameters('D').flopRound(), -1);
    EXPECT_EQ(CGameParameters('S').flopRound(), -1);

    // 'C' and 'E' split into two part games, chosen by index. A type without parts, such as 'H',
    // answers with itself.
    EXPECT_EQ(CGameParameters('C').partGameType(0), 'B');
    EXPECT_EQ(CGameParameters('C').partGameType(1), 'R');
    EXPECT_EQ(CGameParameters('E').partGameType(0), 'B');
    EXPECT_EQ(CGameParameters('E').partGameType(1), 'D');
    EXPECT_EQ(CGameParameters('H').partGameType(1), 'H');

    EXPECT_TRUE(CGameParameters('1').isDeuceToSevenLow(false));
    EXPECT_TRUE(CGameParameters('D').isDeuceToSevenLow(false));
    // The argument selects the second part. For 'E' that part is 'D', so the answer changes from
    // false to true.
    EXPECT_FALSE(CGameParameters('E').isDeuceToSevenLow(false));
    EXPECT_TRUE(CGameParameters('E').isDeuceToSevenLow(true));
    EXPECT_FALSE(CGameParameters('B').isDeuceToSevenLow(true));

    // These are low already in the first evaluation. The types in the next loop are low only in
    // the second one.
    for (char t : {'B', 'C', 'R'})
    {
        EXPECT_TRUE(CGameParameters(t).isLowEvaluation(false)) << t;
    }
    for (char t : {'3', 'G', 'P', 'T'})
    {
        EXPECT_FALSE(CGameParameters(t).isLowEvaluation(false)) << t;
        EXPECT_TRUE(CGameParameters(t).isLowEvaluation(true)) << t;
    }
    EXPECT_FALSE(CGameParameters('H').isLowEvaluation(true));
}

TEST(GameParameters, CompareCards)
{
    // The rank is the card divided by 4 and the suit is the remainder: 48 is rank 12, the ace, and
    // 46 and 47 are both rank 11.
    const int aceClubs = 48, deuceClubs = 0, kingHearts = 46, kingSpades = 47;
    // 'R' counts the ace as low, below the deuce. 'H' puts it on top.
    EXPECT_LT(CGameParameters('R').compareCards(aceClubs, deuceClubs), 0);
    EXPECT_GT(CGameParameters('H').compareCards(aceClubs, deuceClubs), 0);
    // With equal ranks the suit decides, and 'K' places hearts above spades, the reverse of 'H'.
    EXPECT_GT(CGameParameters('K').compareCards(kingHearts, kingSpades), 0);
    EXPECT_LT(CGameParameters('H').compareCards(kingHearts, kingSpades), 0);
    EXPECT_EQ(CGameParameters('H').compareCards(17, 17), 0);
    // Cards of different rank return the rank difference, 12 - 0 = 12, and not just a sign.
    EXPECT_EQ(CGameParameters('H').compareCards(51, 3), 12);

    // The unknown card is no deuce: it orders below every card, also below a low ace.
    for (char t : {'H', 'R', 'K'})
    {
        const CGameParameters p(t);
        // In integer division -1 / 4 is 0, the rank of a deuce, so the unknown card needs a check
        // of its own before ranks are worked out.
        EXPECT_LT(p.compareCards(-1, deuceClubs), 0) << t;
        EXPECT_LT(p.compareCards(-1, aceClubs), 0) << t;
        // The swapped call must give the opposite sign. Otherwise a sort that uses this comparison
        // would have no consistent order.
        EXPECT_GT(p.compareCards(deuceClubs, -1), 0) << t;
        EXPECT_EQ(p.compareCards(-1, -1), 0) << t;
    }
}

} // namespace
