/*
 * Builds a forecast of how many places would win money and how many would win tickets for each
 * range of entrant counts. The entrant ranges and paid places come from the prize configuration,
 * while the ticket places are worked out on a copy of the tournament that is set to each entrant
 * count in turn.
 */
#include "records/tournament/ctournamentfutureprizedistribution.h"

#include "../base/recordfields.h"
#include "prizemath.h"
#include "records/tournament/cprizeconfig.h"
#include "records/tournament/ctournamentinfoex.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kTournamentFuturePrizeDistributionFields{
    field<U32>("playersFrom", &CTournamentFuturePrizeDistribution::m_playersFrom),
    field<U32>("playersTo", &CTournamentFuturePrizeDistribution::m_playersTo),
    field<U32>("numPrizePlaces", &CTournamentFuturePrizeDistribution::m_numPrizePlaces),
    field<U32>("numTicketPlacesFrom", &CTournamentFuturePrizeDistribution::m_numTicketPlacesFrom),
    field<U32>("numTicketPlacesTo", &CTournamentFuturePrizeDistribution::m_numTicketPlacesTo),
};

KAV_RECORD_FROM_FIELDS(CTournamentFuturePrizeDistribution, kTournamentFuturePrizeDistributionFields,
                       "CTournamentFuturePrizeDistribution(", ",", ",)")

void buildFuturePrizeDistribution(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                  std::vector<CTournamentFuturePrizeDistribution>& out)
{
    out.clear();
    std::vector<std::pair<uint32_t, uint32_t>> ranges;
    // 'D' and 'F' leave the result empty; 'W' gets a single open row, as it pays one place
    // whatever the turnout.
    switch (t.m_prizeDistribution)
    {
    case 'D':
    case 'F':
        break;
    case 'W':
        ranges.emplace_back(0, CTournamentFuturePrizeDistribution::kOpen);
        break;
    default:
        for (const CPrizeRange& range : config.sizeRanges(t))
        {
            ranges.emplace_back(range.first(), range.last());
        }
        break;
    }

    CTournamentInfoEx copy = t;
    auto ticketPlacesAt = [&copy](uint32_t entrants)
    {
        // A 'G' ticket distribution takes its pool from m_shadowCopyPrizePool once the registered
        // count reaches m_maxPl, so all three must be set together. With 8 entrants and a buy-in
        // of 100, the pool becomes 800.
        copy.m_numPlayersRegistered = entrants;
        copy.m_maxPl = entrants;
        copy.m_shadowCopyPrizePool = prizemath::mul(entrants, copy.m_buyIn);
        return copy.numberOfTicketPlaces();
    };
    for (const auto& [from, to] : ranges)
    {
        const bool open = to == CTournamentFuturePrizeDistribution::kOpen;
        // An open range has no upper count to calculate with, so its lower end is used.
        const uint32_t prizePlaces = config.paidPlaces(t, open ? from : to);
        const uint32_t ticketsFrom = ticketPlacesAt(from);
        const uint32_t ticketsTo = open ? CTournamentFuturePrizeDistribution::kOpen : ticketPlacesAt(to);
        out.emplace_back(from, to, prizePlaces, ticketsFrom, ticketsTo);
    }
}

} // namespace Poker
