#pragma once

#include "cdealer.h"
#include "crandomsource.h"

namespace localroom
{

// A bot's move: mostly checks and calls, now and then a modest bet or raise, folds to some bets
// and to most bets that would cost a large part of its stack.
// Every choice is drawn from the random source, so a seed replays the bots too.
struct CBotMove
{
    int action = paFold;
    long long amount = 0; // the chips a bet or raise adds to the seat's bet (0: the smallest)
};

CBotMove chooseBotMove(const CActionOptions& options, long long seatBet, long long seatCash,
                       IRandomSource& random);

} // namespace localroom
