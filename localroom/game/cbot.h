#pragma once

#include "cdealer.h"
#include "crandomsource.h"

#include <vector>

namespace localroom
{

// A bot's move: mostly checks and calls, now and then a modest bet or raise, folds to some bets
// and to most bets that would cost a large part of its stack.
// Every choice is drawn from the random source, so a seed replays the bots too.
struct CBotMove
{
    int action = paFold;
    long long amount = 0;      // the chips a bet or raise adds to the seat's bet (0: the smallest)
    std::vector<int> discards; // a draw: positions of the cards to change
};

// cards: the seat's hand, for a draw (the bot changes its high cards and repeated ranks).
CBotMove chooseBotMove(const CActionOptions& options, long long seatBet, long long seatCash,
                       IRandomSource& random, const std::vector<int>& cards = {});

} // namespace localroom
