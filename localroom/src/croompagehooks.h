#pragma once

#include "croompages.h"

#include <memory>

namespace localroom
{

class CRoom;
class IRandomSource;

// The room's side of its pages: the facts they show, taken from the room's description, lobby
// state, purses, limits and ledgers, and the casino's rounds, drawn from the random source and
// booked in the player's purse and ledger (one row a settled round; a blackjack round's stakes as
// they are staked and its return when it ends). Blackjack rounds an earlier run left open give
// their stakes back when the hooks are made. Everything runs on the room's thread.
CPageHooks roomPageHooks(CRoom& room, IRandomSource& random);

} // namespace localroom
