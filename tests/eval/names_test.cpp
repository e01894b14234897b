/*
 * Checks how evaluated hands turn into names, string ids, letters and display order, and how
 * combination texts turn back into hands. A table of hands fixes the kind, name and id for several
 * game types. The remaining tests cover the letter for each kind, the recognition and parsing of
 * texts such as "I.51,49,20,14,3.H.H", and a round trip from the evaluator through text and back.
 * Cards are numbered from 0 to 51, four to a rank starting with the deuces, so 48 to 51 are the
 * aces.
 */
#include "evalhelpers.h"
#include "logic/chandevaluator.h"
#include "logic/combinationtexts.h"
#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace Poker;
using evaltest::cards;
using lum::base::CStringUtf8;

namespace
{

std::string str(const CStringUtf8& s)
{
    return std::string(s.c_str(), s.size());
}

// One row of the table: the first fields build the combination, while kind, name and id are what
// it must yield. The label becomes part of the test name, so it has to be unique and free of
// spaces.
struct SNameCase
{
    const char* label;
    int gameType;
    const char* cards;
    bool high;
    int kind;
    const char* name;
    const char* id;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// SNameCase. Without it, failures would show the struct as raw bytes.
void PrintTo(const SNameCase& c, std::ostream* os)
{
    *os << c.label;
}

class CombinationName : public ::testing::TestWithParam<SNameCase>
{
};

TEST_P(CombinationName, NamesTheHand)
{
    const SNameCase& c = GetParam();
    // Passes kind 0 and lets the constructor work out the real one. The same cards "Ac 2d 3h 4s
    // 5c" become kind 4, a straight, for 'H' but -79, a five-high hand, for 'R'.
    const CCombination combination(c.gameType, 0, cards(c.cards), c.high);
    // Stops here on a wrong kind, since the name and id both depend on it.
    ASSERT_EQ(combination.kind(), c.kind);
    EXPECT_EQ(str(combinationName(combination)), c.name);
    EXPECT_EQ(str(combinationStringId(combination)), c.id);
}

// Kinds are positive for the usual poker hands and negative for low, Razz, deuce-to-seven and
// badugi hands. A Razz pair keeps kind 1 and its name but has an empty id, and a low without cards
// is named with # in place of a rank.
INSTANTIATE_TEST_SUITE_P(
    Table, CombinationName,
    ::testing::Values(
        SNameCase{"TwoPair", 'H', "Kh Kd 5s 5c 2h", true, 2, "two pair, Kings and Fives",
                  "card.comb.two-pairs"},
        SNameCase{"Royal", 'H', "10h Jh Qh Kh Ah", true, 9, "a royal flush, ", "card.comb.royal-flush"},
        SNameCase{"FullHouse", 'H', "5c 5d Kh Ks Kc", true, 6, "a full house, Kings full of Fives",
                  "card.comb.full-house"},
        SNameCase{"FullHouseTripsLow", 'H', "5c 5d 5h Ks Kc", true, 6, "a full house, Fives full of Kings",
                  "card.comb.full-house"},
        SNameCase{"PocketAces", 'H', "As Ad", true, 1, "a pair of Aces", "card.comb.pair"},
        SNameCase{"Sixes", 'H', "6s 6d 6c", true, 3, "three of a kind, Sixes", "card.comb.three-of-kind"},
        SNameCase{"Quads", 'H', "9s 9d 9c 9h 2c", true, 7, "four of a kind, Nines", "card.comb.four-of-kind"},
        SNameCase{"Straight", 'H', "10c Jd Qh Ks Ad", true, 4, "a straight, Ten to Ace",
                  "card.comb.straight"},
        SNameCase{"Wheel", 'H', "Ac 2d 3h 4s 5c", true, 4, "a straight, Deuce to Ace", "card.comb.straight"},
        SNameCase{"StraightFlush", 'H', "5c 6c 7c 8c 9c", true, 8, "a straight flush, Five to Nine",
                  "card.comb.straight-flush"},
        SNameCase{"Flush", 'H', "2c 7c 9c Jc Ac", true, 5, "a flush, Ace high", "card.comb.flush"},
        SNameCase{"HighCard", 'H', "Kc 9d 7h 5s 2c", true, 0, "high card King", "card.comb.none"},
        SNameCase{"OmahaLowFive", 'P', "Ac 2d 3h 4s 5c", false, -4, "high card Five", "card.comb.five-high"},
        SNameCase{"OmahaLowEight", 'P', "Ac 2d 3h 4s 8c", false, -1, "high card Eight",
                  "card.comb.eight-high"},
        SNameCase{"RazzWheel", 'R', "Ac 2d 3h 4s 5c", true, -79, "high card Five", "card.comb.razz.wheel"},
        SNameCase{"RazzPairHasNoId", 'R', "Kc Kd 4h 3s 2c", true, 1, "a pair of Kings", ""},
        SNameCase{"RazzTripsHasNoId", 'R', "Kc Kd Kh 3s 2c", true, 3, "three of a kind, Kings", ""},
        SNameCase{"DeuceSevenPerfect", 'D', "7c 5d 4h 3s 2c", true, -111, "high card Seven",
                  "card.comb.27td.seven-perfect"},
        SNameCase{"Badugi", 'B', "Ac 2d 3h 4s", true, -89, "high card Four", "card.comb.badugi.badugi"},
        SNameCase{"BadugiOneCard", 'B', "Ac", true, -86, "high card Ace", "card.comb.badugi.one-card"},
        SNameCase{"EmptyLow", 'P', "", false, 0, "high card #", "card.comb.none"}),
    [](const ::testing::TestParamInfo<SNameCase>& info) { return std::string(info.param.label); });

} // namespace

TEST(KindLetters, Table)
{
    EXPECT_EQ(kindFromLetter('A'), 9);
    EXPECT_EQ(kindFromLetter('P'), -111);
    // 'J' and 'O' both give 0, so the check below starts from the kinds: going from letter to kind
    // and back could not restore both letters.
    EXPECT_EQ(kindFromLetter('J'), 0);
    EXPECT_EQ(kindFromLetter('O'), 0);
    EXPECT_EQ(kindFromLetter('&'), -95);
    EXPECT_EQ(kindFromLetter('1'), -79);
    // Every letter leads back to its kind, and every kind to its letter.
    const int kinds[] = {9,    8,    7,    6,    5,    4,    3,    2,    1,    0,    -1,   -2,  -3,
                         -4,   -79,  -86,  -87,  -88,  -89,  -93,  -94,  -95,  -96,  -97,  -98, -99,
                         -100, -101, -102, -103, -104, -105, -106, -107, -108, -109, -110, -111};
    for (int kind : kinds)
    {
        ASSERT_NE(kindLetter(kind), 0) << kind;
        EXPECT_EQ(kindFromLetter(kindLetter(kind)), kind);
        EXPECT_NE(str(kindStringId(kind)), "card.comb.unknown");
    }
    // Kind -5 lies in a gap between the known ones. It yields the zero character and the unknown
    // id, which is why the loop above tests against exactly those two.
    EXPECT_EQ(kindLetter(-5), 0);
    EXPECT_EQ(str(kindStringId(-5)), "card.comb.unknown");
    EXPECT_EQ(str(kindStringId(-99)), "card.comb.27td.noname13");
}

// A text needs a known letter, a dot straight after it and more than a single card. 'O' is refused
// although kindFromLetter gives 0 for it as for 'J', so the kind alone cannot decide.
TEST(CombinationText, Recognition)
{
    EXPECT_FALSE(isCombinationText("I.51"));
    EXPECT_FALSE(isCombinationText("IX51,50"));
    EXPECT_TRUE(isCombinationText("J.1,2,3"));
    EXPECT_FALSE(isCombinationText("O.1,2,3"));
    EXPECT_FALSE(isCombinationText(""));
}

// The dot-separated fields are the kind letter, the cards, the game type and H or L for the half.
// Without the last two, 'H' and the high half are assumed, as the flush shows.
TEST(CombinationText, Parsing)
{
    const CCombination pair = combinationFromText("I.51,49,20,14,3.H.H");
    EXPECT_EQ(pair.gameType(), 'H');
    EXPECT_EQ(pair.kind(), 1);
    EXPECT_TRUE(pair.isHigh());
    EXPECT_EQ(evaltest::comboCards(pair), (std::vector<int>{51, 49, 20, 14, 3}));

    const CCombination flush = combinationFromText("E.50,46,42,38,30");
    EXPECT_EQ(flush.gameType(), 'H');
    EXPECT_EQ(flush.kind(), 5);
    EXPECT_TRUE(flush.isHigh());

    // The server's kind stands; cards are sorted and padded.
    const CCombination low = combinationFromText("N.1,6,48,11,12.P.L trailing words");
    EXPECT_EQ(low.gameType(), 'P');
    EXPECT_TRUE(low.isLow());
    EXPECT_EQ(low.kind(), -4);
    EXPECT_EQ(evaltest::comboCards(low), (std::vector<int>{48, 12, 11, 6, 1}));
    EXPECT_EQ(low.lowerCard(), 0);
    // The third field makes this game type '6', whose lowest rank is the six; its first card is (6
    // - 2) * 4 = 16.
    EXPECT_EQ(combinationFromText("J.20,21.6").lowerCard(), 16);

    // Unrecognised text gives an empty 'H' combination and no exception; too many cards, tested
    // further down, do throw.
    const CCombination none = combinationFromText("not a combination");
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(none.gameType(), 'H');

    EXPECT_EQ(cardsFromCombinationText("I.51,49,20.H"), (std::vector<int>{51, 49, 20}));
    EXPECT_TRUE(cardsFromCombinationText("I.51").empty());

    try
    {
        combinationFromText("J.1,2,3,4,5,6.H");
        // Reached only if the six cards were accepted. The message is compared word for word, so
        // rewording it means changing this test.
        FAIL();
    }
    catch (const lum::base::ELogicError& e)
    {
        EXPECT_STREQ(
            e.what(),
            "Combination size must be not more than 5 for high combination or 0 for low combination");
    }
}

// The best hand is two pairs, Kings and Fives with the nine, so the text is built from the letter
// for kind 2 and five card numbers. Equality at the end requires the parser to restore what the
// evaluator produced.
TEST(CombinationText, RoundTripsAnEvaluatedHand)
{
    CHandEvaluator evaluator('H', cards("Kh Kd"), cards("5s 5c 2h 9c 3d"), 2, 5, 0);
    const CCombination best = evaluator.bestHighCombination();
    std::string text(1, kindLetter(best.kind()));
    text += ".";
    text += str(intsToString(evaltest::comboCards(best)));
    text += ".H.H";
    EXPECT_EQ(combinationFromText(CStringUtf8(text.c_str())), best);
}

// Equal ranks are shown with the higher card number first, so Ad (49) precedes Ac (48). Aces move
// to the end for the low half and for badugi, although the latter is built as a high hand, and
// stay in front for Hold'em.
TEST(DisplayCards, LowAcesGoLast)
{
    CCombination low('P');
    low.setLowPart(true);
    low.setSortedCards(cards("Ac Ad 5c 3d 2h"));
    EXPECT_EQ(displayCards(low), cards("5c 3d 2h Ad Ac"));
    const CCombination high('H', 0, cards("Ac Ad 5c"), true);
    EXPECT_EQ(displayCards(high), cards("Ad Ac 5c"));
    const CCombination badugi('B', 0, cards("Ac 2d 3h 4s"), true);
    EXPECT_EQ(displayCards(badugi), cards("4s 3h 2d Ac"));
}
