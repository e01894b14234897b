#pragma once

#include "records/tournament/cgrantticketinfo.h"

#include <vector>

namespace Poker::utils
{

// The order in which a player's tickets are offered for one entry: the smaller amount first; of
// equal amounts, the expiration text compared byte by byte, the smaller (sooner) first.
bool grantTicketOfferedBefore(const Poker::CGrantTicketInfo& a, const Poker::CGrantTicketInfo& b);

// Sorts the tickets in that order; tickets the order does not tell apart keep their order.
void sortGrantTicketsForUse(std::vector<Poker::CGrantTicketInfo>& tickets);

} // namespace Poker::utils
