#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Poker
{

class CCardsSet;

// Card codes: 0..51 are playing cards (rank = code >> 2, suit = code & 3), 52 is the joker
// (53..55 print as the joker too) and -1 is a card this side does not know.
constexpr int kUnknownCard = -1;
constexpr int kJokerCard = 52;
constexpr int kAceRank = 12;
constexpr int kJokerRank = 13;

// Rank by shift, so that the unknown card -1 has rank -1 and never passes for a deuce.
constexpr int cardRank(int code)
{
    return code >> 2;
}
constexpr int cardSuit(int code)
{
    return code & 3;
}
constexpr int makeCard(int rank, int suit)
{
    return rank * 4 + suit;
}

// --- names (not localized) --------------------------------------------------------
lum::base::CStringUtf8 rankShortName(int rank);
lum::base::CStringUtf8 suitName(int suit);
lum::base::CStringUtf8 suitLetter(int suit);
lum::base::CStringUtf8 rankName(int rank);
lum::base::CStringUtf8 rankPluralName(int rank);
// 0..12 for "2".."A"; -1 otherwise ("Joker" included).
int rankFromShortName(const lum::base::CStringUtf8& text);
// 0..3 for "c", "d", "h", "s"; -1 otherwise.
int suitFromLetter(const lum::base::CStringUtf8& text);

// Raw name tables behind the functions above; nullptr outside their ranges.
const char* rankShortNameRaw(int rank);
const char* rankNameRaw(int rank);

// --- one card, lists of cards -------------------------------------------------------
// "##" for -1, "**" when hidden, else rank and suit letter ("Ah", "10c", "Joker").
lum::base::CStringUtf8 cardToString(int code, bool hidden = false);
// Card texts joined by ";".
lum::base::CStringUtf8 cardsToString(const std::vector<int>& cards);
// "{Ah Kd 2c}".
lum::base::CStringUtf8 cardsAsStringNoNLS(const std::vector<int>& cards);
// "[Ah Kd 2c]".
lum::base::CStringUtf8 cardsAsBracketStringNoNLS(const std::vector<int>& cards);
void sortCardsByRank(std::vector<int>& cards);
void sortCardsBySuit(std::vector<int>& cards);

// --- card sets ----------------------------------------------------------------------------
// "{Ah Kd 2c (f=1 m=1 b=1)}" for logs and record dumps.
lum::base::CStringUtf8 cardsSetAsStringNoNLS(const CCardsSet& set);
// Storage text: "51;50;12-1-2".
lum::base::CStringUtf8 cardsSetToDbString(const CCardsSet& set);
// Inverse of cardsSetToDbString; never throws, stops at the first text that is not a number.
void cardsSetFromDbString(const lum::base::CStringUtf8& text, CCardsSet& set);
// Card names separated by ";" ("Ah; 10c;Joker"); throws lum::base::ELogicError
// "Decode card name error" on an unknown name.
void cardsSetFromString(const lum::base::CStringUtf8& text, CCardsSet& set);

// --- numbers in texts -----------------------------------------------------------------------
lum::base::CStringUtf8 intsToString(const std::vector<int>& values);
// Signed numbers each followed by one separator character; never throws.
void intsFromString(const lum::base::CStringUtf8& text, std::vector<int>& values);
// Zero-based indexes written one-based.
lum::base::CStringUtf8 indexesToString(const std::vector<unsigned>& indexes);
void indexesFromString(const lum::base::CStringUtf8& text, std::vector<unsigned>& indexes);

// --- money types ---------------------------------------------------------------------------
// "_TRfghijklmnoqsuvwPABCDE" and the same without '_' and 'T'.
const std::set<int>& allMoneyTypes();
const std::set<int>& cashMoneyTypes();
bool isMoneyType(int code);
bool isCashMoneyType(int code);
// The first character when it is a money type, else '_'.
int moneyTypeFromString(const lum::base::CStringUtf8& text);

} // namespace Poker
