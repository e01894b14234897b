#pragma once

#include "logic/ccombination.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Poker::gui::detail
{

// The best high and low combination of the pocket with the board (boardCount cards at board)
// under the game's limits of pocket and board cards. Throws what the evaluator throws ("Invalid cards sets
// for evaluate."). Kept apart from Qt's headers, whose "slots" keyword would rename the evaluator's member.
void evaluateBestHand(int gameType, const std::vector<int>& pocket, const int* board, size_t boardCount,
                      uint64_t maxPocketCardsUsed, uint64_t maxBoardCardsUsed, int lowerCard,
                      CCombination& high, CCombination& low);

} // namespace Poker::gui::detail
