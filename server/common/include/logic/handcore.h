#pragma once

#include <cstdint>

// Allocation-free core of hand evaluation shared by CCombination and CHandEvaluator:
// the rules of one half of a game type, the kind of five sorted cards and an integer
// key per evaluated hand that orders exactly as CCombination::compare.
namespace Poker::handcore
{

// Game-type predicates used by the evaluation (the same answers as CGameParameters gives).
int partGameType(int gameType, int part);
bool isDeuceToSevenLow(int gameType, bool secondPart);
bool isLowEvaluation(int gameType, bool lowPart);
// Types whose low half is evaluated: '3', '4', 'C', 'E', 'G', 'P', 'T'.
bool hasLowHalf(int gameType);
// Types in which the lower hand wins the high half: '1', 'B', 'C', 'D', 'E', 'R'.
bool isLowballGame(int gameType);
// 1 for 'K' (trips beat a straight, a flush beats a full house), 2 for '6' and 'Q'
// (a flush beats a full house), 0 otherwise.
inline int evaluateRulesOf(int gameType)
{
    if (gameType == 'K')
    {
        return 1;
    }
    return gameType == '6' || gameType == 'Q' ? 2 : 0;
}
inline bool suitsBreakTiesOf(int gameType)
{
    return gameType == 'K';
}
// 16 for '6' and 'K', 20 for 'Q', 0 otherwise.
inline int defaultLowerCard(int gameType)
{
    if (gameType == '6' || gameType == 'K')
    {
        return 16;
    }
    return gameType == 'Q' ? 20 : 0;
}

// The rules of one half of a game type, resolved once.
struct SHalfRules
{
    int gameType = 'H';
    int evalType = 'H'; // partGameType of the half
    bool low = false;   // the half: false high, true low
    bool lowEvaluation = false;
    bool deuceToSevenLow = false;
    bool lowball = false;
    bool badugi = false;     // evalType is 'B'
    bool badugiHigh = false; // the high half's evalType is 'B'
    int evaluateRules = 0;
    bool suitsBreakTies = false;
    int lowerCard = 0;
    int direction = 1; // -1 in the high half of lowball games
};

SHalfRules makeRules(int gameType, int lowerCard, bool low);

// Kind tests on five cards sorted by descending code (-1 for missing cards).
bool isPairAt(const int* cards, int position);
int firstPairIndex(const int* cards);
int secondPairIndex(const int* cards);
bool isFourOfAKind(const int* cards);
bool isFullHouse(const int* cards);
bool isThreeOfAKind(const int* cards);
bool isTwoPairs(const int* cards);
bool isPair(const int* cards);
bool isFlush(const int* cards);
bool isStraight(const SHalfRules& rules, const int* cards, bool allowShort);

// Evaluates cards for the high half (rules of the high half); Badugi rewrites the cards.
// Throws lum::base::ELogicError for a lowball evaluation type it does not know.
int evaluateHigh(const SHalfRules& rules, int* cards, int targetKind, bool allowShort);
// Evaluates cards for the low half of rules.gameType; may rewrite the cards (Badacey).
int evaluateLow(const SHalfRules& rules, int* cards);

// Key of an evaluated hand: keyOf(a) > keyOf(b) exactly when compare(a, b) > 0 for two hands
// of the same rules, and equal keys exactly when compare gives 0.
int64_t keyOf(const SHalfRules& rules, int kind, const int* cards);

// Named 2-7 hands: the kind whose row equals the five ranks, or 0.
int namedDeuceToSevenKind(const int* cards);

} // namespace Poker::handcore
