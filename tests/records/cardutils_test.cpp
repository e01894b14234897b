/*
 * Checks the card text functions against fixed values, from single cards up to whole card sets
 * with groups. A card code packs its two parts as rank * 4 + suit, and the name tables, list texts
 * and sort orders rest on that packing. The readers replace whatever their target held before,
 * then differ on bad input: card names throw, while number lists stop quietly at the first item
 * they cannot take. In both cases the items read before that point stay in the target.
 */
#include "logic/cardsset.h"
#include "logic/cardutils.h"
#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Poker;
using lum::base::CStringUtf8;

namespace
{
// Copies by size and not up to the first zero byte, so a stray zero byte inside a text makes a
// comparison fail instead of hiding the rest.
std::string str(const CStringUtf8& s)
{
    return std::string(s.c_str(), s.size());
}
} // namespace

TEST(CardCodes, RankAndSuitComeFromShiftAndLowBits)
{
    EXPECT_EQ(cardRank(0), 0);
    EXPECT_EQ(cardSuit(3), 3);
    // 51 is 12 * 4 + 3, the ace of spades. 52 opens rank 13, which the codes 52 to 55 share as
    // jokers.
    EXPECT_EQ(cardRank(51), 12);
    EXPECT_EQ(cardRank(52), 13);
    // The unknown card is no deuce.
    EXPECT_EQ(cardRank(kUnknownCard), -1);
}

// Input and expected text of one cardToString call; the parameterized test runs once for each row.
struct SCardText
{
    int code;
    bool hidden;
    const char* text;
};

// GoogleTest finds this overload through the namespace of SCardText and uses it to show the row in
// failure output, where it would otherwise dump raw bytes.
void PrintTo(const SCardText& c, std::ostream* os)
{
    *os << c.code << (c.hidden ? " hidden" : "") << " -> " << c.text;
}

class CardToString : public ::testing::TestWithParam<SCardText>
{
};

TEST_P(CardToString, PrintsTheCode)
{
    EXPECT_EQ(str(cardToString(GetParam().code, GetParam().hidden)), GetParam().text);
}

// The unknown card gives ## with or without the hidden flag, while a known card prints ** when
// hidden. 35 is 8 * 4 + 3, hence 10s. Codes outside the deck still go through shift and mask: 56
// has the nameless rank 14 and suit 0, which leaves c; -2 has the low bits 10, which leaves h; -5
// has the low bits 11, which leaves s.
INSTANTIATE_TEST_SUITE_P(Codes, CardToString,
                         ::testing::Values(SCardText{-1, true, "##"}, SCardText{-1, false, "##"},
                                           SCardText{13, true, "**"}, SCardText{52, false, "Joker"},
                                           SCardText{55, false, "Joker"}, SCardText{35, false, "10s"},
                                           SCardText{32, false, "10c"}, SCardText{50, false, "Ah"},
                                           SCardText{0, false, "2c"}, SCardText{45, false, "Kd"},
                                           SCardText{56, false, "c"}, SCardText{-2, false, "h"},
                                           SCardText{-5, false, "s"}));

TEST(CardNames, TablesAndTheirEdges)
{
    EXPECT_EQ(str(rankShortName(8)), "10");
    // Rank 13 has a short name but no long or plural one, so the three tables do not end at the
    // same rank.
    EXPECT_EQ(str(rankShortName(13)), "Joker");
    EXPECT_EQ(str(rankShortName(14)), "");
    EXPECT_EQ(str(rankShortName(-1)), "");
    EXPECT_EQ(str(rankName(0)), "Deuce");
    EXPECT_EQ(str(rankName(13)), "");
    EXPECT_EQ(str(rankPluralName(4)), "Sixes");
    EXPECT_EQ(str(rankPluralName(12)), "Aces");
    EXPECT_EQ(str(rankPluralName(13)), "");
    EXPECT_EQ(str(rankPluralName(-1)), "");
    EXPECT_EQ(str(suitName(1)), "diamonds");
    EXPECT_EQ(str(suitName(4)), "");
    EXPECT_EQ(str(suitLetter(3)), "s");
    EXPECT_EQ(str(suitLetter(-1)), "");
    EXPECT_EQ(rankFromShortName("10"), 8);
    EXPECT_EQ(rankFromShortName("A"), 12);
    // The ten is spelled 10, so T is no rank, and letter case matters. Joker prints for rank 13
    // but does not read back as a rank; cardsSetFromString takes that word as the whole card 52.
    EXPECT_EQ(rankFromShortName("T"), -1);
    EXPECT_EQ(rankFromShortName("Joker"), -1);
    EXPECT_EQ(rankFromShortName("a"), -1);
    EXPECT_EQ(suitFromLetter("h"), 2);
    EXPECT_EQ(suitFromLetter("H"), -1);
    EXPECT_EQ(suitFromLetter(""), -1);
}

TEST(CardLists, JoinedTexts)
{
    // The same four cards go through each form: semicolons without brackets, or blanks inside
    // braces or square brackets. An empty list keeps the brackets.
    const std::vector<int> cards{50, 45, 0, -1};
    EXPECT_EQ(str(cardsToString(cards)), "Ah;Kd;2c;##");
    EXPECT_EQ(str(cardsAsStringNoNLS(cards)), "{Ah Kd 2c ##}");
    EXPECT_EQ(str(cardsAsBracketStringNoNLS(cards)), "[Ah Kd 2c ##]");
    EXPECT_EQ(str(cardsToString({})), "");
    EXPECT_EQ(str(cardsAsStringNoNLS({})), "{}");
    EXPECT_EQ(str(cardsAsBracketStringNoNLS({})), "[]");
}

TEST(CardLists, SortsByRankAndBySuit)
{
    // The ranks are 12, 0, -1, 5 and 8, all different, so only one order is right.
    std::vector<int> cards{51, 0, -1, 20, 33};
    sortCardsByRank(cards);
    ASSERT_EQ(cards.size(), 5u);
    EXPECT_EQ(cards[0], -1); // the unknown card sorts below the deuce
    EXPECT_EQ(cards[1], 0);
    EXPECT_EQ(cards[4], 51);
    for (size_t i = 1; i < cards.size(); ++i)
    {
        EXPECT_LE(cardRank(cards[i - 1]), cardRank(cards[i]));
    }
    // The suits are 3, 0, 2 and 1.
    std::vector<int> bySuit{51, 0, 22, 33};
    sortCardsBySuit(bySuit);
    for (size_t i = 1; i < bySuit.size(); ++i)
    {
        EXPECT_LE(cardSuit(bySuit[i - 1]), cardSuit(bySuit[i]));
    }
}

TEST(CardsSetFromString, ReadsNamesSkipsEmptyTokens)
{
    // The set starts with other cards to show that reading replaces them.
    CCardsSet set({1, 2, 3});
    cardsSetFromString("Ah; 10c;Joker", set);
    EXPECT_EQ(set.cards(), (std::vector<int>{50, 32, 52}));
    // Ks is 11 * 4 + 3 = 47 and 2d is 0 * 4 + 1 = 1. The empty token and the blanks, tab and line
    // end around 2d add nothing.
    cardsSetFromString("Ks;; \t2d \r\n", set);
    EXPECT_EQ(set.cards(), (std::vector<int>{47, 1}));
    cardsSetFromString("", set);
    EXPECT_TRUE(set.cards().empty());
}

TEST(CardsSetFromString, BadNameThrowsAndKeepsEarlierCards)
{
    // Each text opens with a valid Ah, followed by one bad name: an unknown rank, T for ten, a
    // suit alone, a capital suit, a rank alone, a lower-case joker, or a two-byte character in
    // place of the suit or the rank.
    for (const char* bad :
         {"Ah;1x", "Ah;Tc", "Ah;h", "Ah;AH", "Ah;10", "Ah;joker", "Ah;A\xc3\xa9", "Ah;\xc3\xa9h"})
    {
        CCardsSet set;
        try
        {
            cardsSetFromString(bad, set);
            ADD_FAILURE() << bad;
        }
        catch (const lum::base::ELogicError& e)
        {
            EXPECT_STREQ(e.what(), "Decode card name error") << bad;
        }
        // Ah went in before the throw and is not rolled back, so a caller that catches the error
        // holds a partly filled set.
        EXPECT_EQ(set.cards(), (std::vector<int>{50})) << bad;
    }
}

TEST(Numbers, IntsFromStringSeparators)
{
    std::vector<int> values{42};
    intsFromString("5,7,9", values);
    EXPECT_EQ(values, (std::vector<int>{5, 7, 9}));
    intsFromString("5, 7, 9", values);
    EXPECT_EQ(values, (std::vector<int>{5, 7, 9}));
    // Blanks only: the 7 is taken as the separator after the 5.
    intsFromString("5 7 9", values);
    EXPECT_EQ(values, (std::vector<int>{5, 9}));
    // The x ends the list, so the 4 behind it is not reached.
    intsFromString("-1;-12;x;4", values);
    EXPECT_EQ(values, (std::vector<int>{-1, -12}));
    intsFromString("", values);
    EXPECT_TRUE(values.empty());
    // A number outside int ends the list instead of wrapping.
    intsFromString("1;99999999999;2", values);
    EXPECT_EQ(values, (std::vector<int>{1}));
    intsFromString("-2147483648;2147483647", values);
    // The smallest int is written as a subtraction because 2147483648 by itself does not fit in an
    // int.
    EXPECT_EQ(values, (std::vector<int>{-2147483647 - 1, 2147483647}));
    EXPECT_EQ(str(intsToString({5, -1, 0})), "5;-1;0");
    EXPECT_EQ(str(intsToString({})), "");
}

TEST(Numbers, IndexesAreOneBasedInText)
{
    std::vector<unsigned> indexes;
    // Text counts from 1 and memory from 0: 1;3 becomes 0 and 2, and the writer adds the 1 back.
    indexesFromString("1;3", indexes);
    EXPECT_EQ(indexes, (std::vector<unsigned>{0, 2}));
    EXPECT_EQ(str(indexesToString({0, 2})), "1;3");
    EXPECT_EQ(str(indexesToString({})), "");
}

TEST(CardsSetTexts, NoNlsForms)
{
    CCardsSet set({50, 45, 0});
    EXPECT_EQ(str(cardsSetAsStringNoNLS(set)), "{Ah Kd 2c}");
    set.setGroupsKind(CCardsSet::GroupsChineseHands);
    set.setChineseHandSize(0, 1);
    set.setChineseHandSize(1, 1);
    set.setChineseHandSize(2, 1);
    EXPECT_EQ(str(cardsSetAsStringNoNLS(set)), "{Ah Kd 2c (f=1 m=1 b=1)}");
    CCardsSet twoHands({50, 45, 0});
    // Only two groups exist here; the missing third hand prints as b=0.
    twoHands.addGroup(1);
    twoHands.addGroup(0);
    EXPECT_EQ(str(cardsSetAsStringNoNLS(twoHands)), "{Ah Kd 2c (f=1 m=0 b=0)}");
    // One to three groups that are not all empty print as hands, whatever their kind.
    CCardsSet general({50, 45, 0, 1, 2});
    general.setGroups({2, 3});
    EXPECT_EQ(str(cardsSetAsStringNoNLS(general)), "{Ah Kd 2c 2d 2h (f=2 m=3 b=0)}");
    CCardsSet emptyGroups({50});
    // When all sizes are zero the plain list form is used, in which a blank follows each size, the
    // last one included.
    emptyGroups.setGroups({0, 0});
    EXPECT_EQ(str(cardsSetAsStringNoNLS(emptyGroups)), "{Ah (0 0 )}");
    CCardsSet fourGroups({1, 2, 3, 4});
    fourGroups.setGroups({1, 1, 1, 1});
    EXPECT_EQ(str(cardsSetAsStringNoNLS(fourGroups)), "{2d 2h 2s 3c (1 1 1 1 )}");
    EXPECT_EQ(str(cardsSetAsStringNoNLS(CCardsSet())), "{}");
    EXPECT_EQ(str(CCardsSet({50, 45}).toString()), "CCardsSet( {Ah Kd})");
}

TEST(CardsSetTexts, DbStringRoundTrip)
{
    CCardsSet set({51, 50, 12});
    set.setGroups({1, 2});
    EXPECT_EQ(str(cardsSetToDbString(set)), "51;50;12-1-2");
    CCardsSet back;
    // The groups kind is not part of the text, so back must get it separately and keeps it through
    // the read.
    back.setGroupsKind(CCardsSet::GroupsChineseHands);
    cardsSetFromDbString(cardsSetToDbString(set), back);
    EXPECT_EQ(back, set);
    EXPECT_EQ(back.groupsKind(), CCardsSet::GroupsChineseHands);
    EXPECT_EQ(str(cardsSetToDbString(CCardsSet())), "");
    // A minus at the start of a card number is its sign, so unknown cards survive the trip,
    // repeated ones too.
    CCardsSet unknown({-1, -1, 7});
    EXPECT_EQ(str(cardsSetToDbString(unknown)), "-1;-1;7");
    cardsSetFromDbString("-1;-1;7", back);
    EXPECT_EQ(back, unknown);
}

TEST(CardsSetTexts, DbStringParserEdges)
{
    CCardsSet set;
    cardsSetFromDbString("5,7,9", set);
    EXPECT_EQ(set.cards(), (std::vector<int>{5, 7, 9}));
    EXPECT_EQ(set.groupsCount(), 0u);
    // Right after a card, the dash opens the group sizes and is not a sign.
    cardsSetFromDbString("5-2", set);
    EXPECT_EQ(set.cards(), (std::vector<int>{5}));
    EXPECT_EQ(set.groups(), (std::vector<uint64_t>{2}));
    cardsSetFromDbString("", set);
    EXPECT_TRUE(set.cards().empty());
    EXPECT_EQ(set.groupsCount(), 0u);
    // Text that is not a number ends the read; what was read stays.
    cardsSetFromDbString("4;8;zz;9", set);
    EXPECT_EQ(set.cards(), (std::vector<int>{4, 8}));
    // A negative group size is not taken.
    cardsSetFromDbString("4;8--1", set);
    EXPECT_EQ(set.cards(), (std::vector<int>{4, 8}));
    EXPECT_EQ(set.groupsCount(), 0u);
}

TEST(MoneyTypes, Sets)
{
    EXPECT_EQ(allMoneyTypes().size(), 24u);
    EXPECT_EQ(cashMoneyTypes().size(), 22u);
    EXPECT_TRUE(isMoneyType('T'));
    EXPECT_FALSE(isCashMoneyType('T'));
    EXPECT_TRUE(isMoneyType('_'));
    EXPECT_FALSE(isCashMoneyType('_'));
    EXPECT_TRUE(isCashMoneyType('E'));
    EXPECT_FALSE(isMoneyType('x'));
    // The first character decides, so Rub gives 'R'. Empty text and an unknown letter fall back to
    // '_', which is a money type but not a cash one.
    EXPECT_EQ(moneyTypeFromString(""), '_');
    EXPECT_EQ(moneyTypeFromString("Rub"), 'R');
    EXPECT_EQ(moneyTypeFromString("x"), '_');
    for (int code : cashMoneyTypes())
    {
        EXPECT_TRUE(isMoneyType(code));
    }
}
