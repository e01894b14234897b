#pragma once
// The texts a selected tournament is described with, shared by the lobby's own details controls
// and the tournament details panel: the one-line cost summary, the game type line and the number
// of paid places.

#include "lum/base/cstringutf8.h"
#include "records/tournament/ctournamentinfo.h"
#include "records/tournament/ctournamentprizedistribution.h"

#include <cstdint>
#include <vector>

namespace Poker::gui
{
class CSkinLS;
}

namespace Poker::forms
{

// Buy-in, fee, knockout bounty and pot type after the skin's "selected-tournament-info-text": a
// pattern with a '+' shows buy-in and fee apart, one without shows their sum.
lum::base::CStringUtf8 tournamentSummaryText(const Poker::CTournamentInfo& tournament,
                                             const gui::CSkinLS& skin);
// The same with the pattern given.
lum::base::CStringUtf8 tournamentSummaryText(const Poker::CTournamentInfo& tournament,
                                             const gui::CSkinLS& skin, const lum::base::CStringUtf8& pattern);

// The game type (with the pot type in front for the games that have one), then the rapid,
// multi-entry and re-entry notes.
lum::base::CStringUtf8 tournamentGameTypeText(const Poker::CTournamentInfo& tournament,
                                              const gui::CSkinLS& skin);

// The places that win anything (money, a ticket or a special prize); rows that overlap count once.
uint32_t tournamentPaidPlaces(const std::vector<Poker::CTournamentPrizeDistribution>& prizes);

// Whether a date-time text of the server names a moment (neither empty nor all zeros).
bool isTournamentTimeSet(const lum::base::CStringUtf8& dateTime);

} // namespace Poker::forms
