/*
 * Forwards one set of pocket and board cards and the same limits to the hand evaluator twice,
 * first for the high combination, then for the low one.
 */
#include "table/private/handevaluation.h"

#include "logic/chandevaluator.h"

namespace Poker::gui::detail
{

void evaluateBestHand(int gameType, const std::vector<int>& pocket, const int* board, size_t boardCount,
                      uint64_t maxPocketCardsUsed, uint64_t maxBoardCardsUsed, int lowerCard,
                      CCombination& high, CCombination& low)
{
    CHandEvaluator::bestHighInto(gameType, pocket.data(), pocket.size(), board, boardCount,
                                 maxPocketCardsUsed, maxBoardCardsUsed, lowerCard, high);
    // If this call throws, low keeps its old value, although high was already passed to the
    // evaluator.
    low = CHandEvaluator::bestLowOf(gameType, pocket.data(), pocket.size(), board, boardCount,
                                    maxPocketCardsUsed, maxBoardCardsUsed, lowerCard);
}

} // namespace Poker::gui::detail
