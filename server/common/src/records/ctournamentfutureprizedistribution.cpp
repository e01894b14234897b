/*
 * Holds, for a range of entrant counts, the number of paid places and the ticket places at both
 * ends, and builds the list of such ranges for a tournament. The builder picks the ranges by prize
 * distribution, then asks the prize config and a scratch tournament record about each.
 */
#include "records/ctournamentfutureprizedistribution.h"

#include "lobbywire.h"
#include "prizemath.h"
#include "records/cprizeconfig.h"
#include "records/ctournamentinfoex.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CTournamentFuturePrizeDistribution::write(std::ostream& os) const
{
    writeU32(os, m_playersFrom);
    writeU32(os, m_playersTo);
    writeU32(os, m_numPrizePlaces);
    writeU32(os, m_numTicketPlacesFrom);
    writeU32(os, m_numTicketPlacesTo);
}

void CTournamentFuturePrizeDistribution::read(std::istream& is)
{
    CTournamentFuturePrizeDistribution r;
    r.m_playersFrom = readU32(is);
    r.m_playersTo = readU32(is);
    r.m_numPrizePlaces = readU32(is);
    r.m_numTicketPlacesFrom = readU32(is);
    r.m_numTicketPlacesTo = readU32(is);
    *this = r;
}

CString CTournamentFuturePrizeDistribution::toString() const
{
    CString text(kRecordTextReserve);
    text += "CTournamentFuturePrizeDistribution(playersFrom=";
    appendDecimal(text, m_playersFrom);
    text += ",playersTo=";
    appendDecimal(text, m_playersTo);
    text += ",numPrizePlaces=";
    appendDecimal(text, m_numPrizePlaces);
    text += ",numTicketPlacesFrom=";
    appendDecimal(text, m_numTicketPlacesFrom);
    text += ",numTicketPlacesTo=";
    appendDecimal(text, m_numTicketPlacesTo);
    text += ",)";
    return text;
}

void buildFuturePrizeDistribution(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                  std::vector<CTournamentFuturePrizeDistribution>& out)
{
    // Cleared up front, so a distribution without ranges yields an empty list and not an earlier
    // result.
    out.clear();
    std::vector<std::pair<uint32_t, uint32_t>> ranges;
    switch (t.m_prizeDistribution)
    {
    case 'D':
    case 'F':
        break;
    // One range from 0 with no upper end.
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

    // numberOfTicketPlaces reads the entrant count and the pool from the record itself, so a copy
    // is altered for each question and t stays as it is.
    CTournamentInfoEx copy = t;
    auto ticketPlacesAt = [&copy](uint32_t entrants)
    {
        // All three values are set together. With the count equal to the maximum, a type 'G'
        // tournament counts as full, which collectedAmount requires before it uses the shadow
        // pool.
        copy.m_numPlayersRegistered = entrants;
        copy.m_maxPl = entrants;
        copy.m_shadowCopyPrizePool = prizemath::mul(entrants, copy.m_buyIn);
        return copy.numberOfTicketPlaces();
    };
    for (const auto& [from, to] : ranges)
    {
        const bool open = to == CTournamentFuturePrizeDistribution::kOpen;
        // An open range has no last count to ask about, so its lower end decides.
        const uint32_t prizePlaces = config.paidPlaces(t, open ? from : to);
        const uint32_t ticketsFrom = ticketPlacesAt(from);
        const uint32_t ticketsTo = open ? CTournamentFuturePrizeDistribution::kOpen : ticketPlacesAt(to);
        out.emplace_back(from, to, prizePlaces, ticketsFrom, ticketsTo);
    }
}

} // namespace Poker
