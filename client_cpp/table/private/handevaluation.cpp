#include "table/private/handevaluation.h"

#include "logic/chandevaluator.h"

namespace Poker::gui::detail
{

void evaluateBestHand(int gameType, const std::vector<int>& pocket, const std::vector<int>& board,
                      uint64_t maxPocketCardsUsed, uint64_t maxBoardCardsUsed, int lowerCard,
                      CCombination& high, CCombination& low)
{
    CHandEvaluator evaluator(gameType, pocket, board, maxPocketCardsUsed, maxBoardCardsUsed, lowerCard);
    high = evaluator.bestHighCombination();
    low = evaluator.bestLowCombination();
}

} // namespace Poker::gui::detail
