#pragma once

#include "logic/ccombination.h"
#include "lum/base/cstringutf8.h"

#include <vector>

namespace Poker
{

// English name for hand histories: "two pair, Kings and Fives", "a straight, Deuce to Ace".
lum::base::CStringUtf8 combinationName(const CCombination& combination);
// String id of the combination's kind ("card.comb.pair"); "card.comb.unknown" for a kind
// without one; empty for the Razz kinds 1, 2, 3, 6 and 7.
lum::base::CStringUtf8 combinationStringId(const CCombination& combination);
// String id of a kind, or "card.comb.unknown".
lum::base::CStringUtf8 kindStringId(int kind);

// Kind letters of the server's combination texts ('A' royal flush .. 'J' nothing ..).
// kindLetter gives 0 for a kind without a letter; kindFromLetter 0 for 'J' and unknown letters.
char kindLetter(int kind);
int kindFromLetter(char letter);

// A combination text: at least 6 characters, "." second, a kind letter (or 'J') first.
bool isCombinationText(const lum::base::CStringUtf8& text);
// "I.51,49,20,14,3.H.H": kind letter, card codes, game type, half ("L" low). The kind is taken
// as sent. Not a combination text: an empty Hold'em high combination. Too many cards throw
// lum::base::ELogicError.
CCombination combinationFromText(const lum::base::CStringUtf8& text);
std::vector<int> cardsFromCombinationText(const lum::base::CStringUtf8& text);

// The cards as the table draws them: no unknown cards, low aces moved behind the others.
std::vector<int> displayCards(const CCombination& combination);

} // namespace Poker
