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
    long long total = 0; // the seat's whole bet for a bet or raise (0: the smallest)
};

CBotMove chooseBotMove(const CActionOptions& options, long long seatBet, long long seatCash,
                       IRandomSource& random);

} // namespace localroom
