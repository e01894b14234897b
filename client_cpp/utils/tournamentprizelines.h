#pragma once
// Prize lines of a tournament's distribution: their list order and the places they pay.

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker
{
class CTournamentPrizeDistribution;
}

namespace Poker::utils
{

// True when line a comes before line b in a prize list sorted by the column: "prize" by the
// main prize, equal prizes by "place" in the other direction; "place" by the first place;
// any other column orders nothing.
bool comparePrizeLines(const CTournamentPrizeDistribution& a, const CTournamentPrizeDistribution& b,
                       const lum::base::CStringUtf8& column, bool ascending);

// A line pays a place when it has a main or second prize, a ticket, a special prize or a main
// or second percentage above 0 (a percentage that is not a number counts as 0).
bool paysPrize(const CTournamentPrizeDistribution& line);

// Number of distinct places that the paying lines cover; a place covered by several lines
// counts once. An open-ended line (last place 0xFFFFFFFF) runs to the entrant count and covers
// at least its first place. Lines whose first place lies after their last are skipped.
uint64_t paidPlaceCount(const std::vector<CTournamentPrizeDistribution>& lines, uint64_t entrants);

} // namespace Poker::utils
