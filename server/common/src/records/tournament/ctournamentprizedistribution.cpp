/*
 * Works out which places of a tournament win what, one row for each span of places.
 * buildPrizeDistribution turns place ranges into rows, cuts them where the tickets end and settles
 * a small rounding remainder. buildPrizeDistributionWithPaidPlaces starts from that result and,
 * when rows already paid disagree with it, gives those precedence through mergePrizeDistributions,
 * which trims computed rows around them. Places count from 0, and both ends of a row belong to it.
 * Results reach the caller through out, and no state is kept between calls.
 */
#include "records/tournament/ctournamentprizedistribution.h"

#include "../base/recordfields.h"
#include "logic/fundsformat.h"
#include "prizemath.h"
#include "records/tournament/cprizeconfig.h"
#include "records/tournament/ctournamentinfoex.h"

#include <algorithm>

namespace Poker
{

using namespace recordfields;

namespace
{

bool ticketsForCash(const CTournamentInfoEx& t)
{
    return t.m_ticketDistribution == 'T' || t.m_ticketDistribution == 'G';
}

bool inside(const CTournamentPrizeDistribution& row, const CTournamentPrizeDistribution& outer)
{
    return outer.m_placeFrom <= row.m_placeFrom && row.m_placeTo <= outer.m_placeTo;
}

bool overlaps(const CTournamentPrizeDistribution& row, const CTournamentPrizeDistribution& other)
{
    return other.m_placeTo >= row.m_placeFrom && row.m_placeTo >= other.m_placeFrom;
}

bool holds(const CTournamentPrizeDistribution& row, uint32_t place)
{
    return row.m_placeFrom <= place && place <= row.m_placeTo;
}

// A copy of the row for the places first to last (64-bit, so that a bound next to an end
// of the place numbers never wraps), when that span is not empty.
void appendPart(std::vector<CTournamentPrizeDistribution>& parts, const CTournamentPrizeDistribution& row,
                int64_t first, int64_t last)
{
    if (first < 0 || last > static_cast<int64_t>(CTournamentPrizeDistribution::kLastPlace) || last < first)
    {
        return;
    }
    // Amounts are per place, so the copy keeps them undivided; only the span changes.
    CTournamentPrizeDistribution part = row;
    part.m_placeFrom = static_cast<uint32_t>(first);
    part.m_placeTo = static_cast<uint32_t>(last);
    parts.push_back(part);
}

void sortRows(CTournamentPrizeDistributions& rows)
{
    std::stable_sort(rows.begin(), rows.end());
}

} // namespace

// Fills one row for the places firstPlace to lastPlace. The config returns an amount and hands
// back its share through the double argument, so each percent text is made only after the matching
// call.
CTournamentPrizeDistribution::CTournamentPrizeDistribution(const CPrizeConfig& config,
                                                           const CPrizeOptions& options,
                                                           const CTournamentInfoEx& t, uint32_t firstPlace,
                                                           uint32_t lastPlace)
    : m_placeFrom(firstPlace), m_placeTo(lastPlace)
{
    const long long pool = t.distributablePrizePool();
    double mainShare = 0.0;
    m_mainPrizeAmount =
        config.mainPrizeWithTickets(t, options, pool, firstPlace, lastPlace, mainShare, 0, {});
    m_mainPrizePercent = percentText(mainShare);

    double secondShare = 0.0;
    const long long second = config.secondPrize(t, firstPlace, lastPlace, 0, secondShare);
    if (second > 0)
    {
        m_secondPrizeAmount = second;
        m_secondPrizePercent = percentText(secondShare);
    }

    const uint32_t ticketPlaces = t.numberOfTicketPlaces();
    // A 'G' ticket needs the whole row among the ticket places: with 3 of them the row 0..2
    // qualifies and 2..5 does not.
    const bool guaranteedTicket = t.m_ticketDistribution == 'G' && lastPlace < ticketPlaces;
    if (t.hasFlag(CTournamentInfo::flagSatellite))
    {
        // In a satellite 'T' asks for the last place to be a ticket place, other letters only for
        // the first. With 3 ticket places the row 2..5 wins a ticket unless the letter is 'T'.
        const bool wins =
            t.m_ticketDistribution == 'T' ? lastPlace < ticketPlaces : firstPlace < ticketPlaces;
        m_satteliteTicket = wins || guaranteedTicket;
    }
    else
    {
        m_satteliteTicket = guaranteedTicket;
    }
    m_specialPrize = t.hasSpecialPrize(firstPlace, lastPlace);
    m_payed = false;
    m_fiftyFiftyPrizePer100Chips = t.fiftyFiftyPrizePer100Chips(firstPlace);
}

constexpr std::tuple kTournamentPrizeDistributionFields{
    field<U32>("placeFrom", &CTournamentPrizeDistribution::m_placeFrom),
    field<U32>("placeTo", &CTournamentPrizeDistribution::m_placeTo),
    field<P64>("mainPrizeAmount", &CTournamentPrizeDistribution::m_mainPrizeAmount),
    field<Str>("mainPrizePercent", &CTournamentPrizeDistribution::m_mainPrizePercent),
    field<P64>("secondPrizeAmount", &CTournamentPrizeDistribution::m_secondPrizeAmount),
    field<Str>("secondPrizePercent", &CTournamentPrizeDistribution::m_secondPrizePercent),
    field<Bool>("satteliteTicket", &CTournamentPrizeDistribution::m_satteliteTicket),
    field<Bool>("specialPrize", &CTournamentPrizeDistribution::m_specialPrize),
    field<Bool>("payed", &CTournamentPrizeDistribution::m_payed),
    field<P64>("fiftyFiftyPrizePer100Chips", &CTournamentPrizeDistribution::m_fiftyFiftyPrizePer100Chips),
};

KAV_RECORD_FROM_FIELDS(CTournamentPrizeDistribution, kTournamentPrizeDistributionFields,
                       "CTournamentPrizeDistribution( ", " ", " )")

bool CTournamentPrizeDistribution::operator<(const CTournamentPrizeDistribution& other) const
{
    // Lower places come first, and of rows that start together the one with the larger main prize.
    // Nothing else is compared, so rows that tie here can still differ.
    if (m_placeFrom != other.m_placeFrom)
    {
        return m_placeFrom < other.m_placeFrom;
    }
    return m_mainPrizeAmount > other.m_mainPrizeAmount;
}

bool CTournamentPrizeDistribution::isEmpty() const
{
    // The percent texts and the payed mark do not count: a row with a percent but no amount,
    // ticket or special prize is empty, and buildPrizeDistribution drops it.
    return m_mainPrizeAmount == 0 && m_secondPrizeAmount == 0 && m_fiftyFiftyPrizePer100Chips == 0 &&
           !m_satteliteTicket && !m_specialPrize;
}

uint64_t CTournamentPrizeDistribution::placeCount() const
{
    // Both ends count, so 2..5 gives 4. The 64-bit result is needed because 0..4294967295 has one
    // place more than uint32_t can hold; a reversed span gives 0.
    return m_placeTo >= m_placeFrom ? uint64_t{m_placeTo} - m_placeFrom + 1 : 0;
}

// Replaces whatever out held. Empty rows are removed before the rounding step, because that step
// looks at the first row left.
void buildPrizeDistribution(const CPrizeConfig& config, const CPrizeOptions& options,
                            const CTournamentInfoEx& t, CTournamentPrizeDistributions& out)
{
    out.clear();
    std::vector<std::pair<uint32_t, uint32_t>> ranges;
    if (t.m_prizeDistribution == 'D' || t.m_prizeDistribution == 'F' || t.m_prizeDistribution == 'W')
    {
        // No paid place means no row, never a row of every place.
        const uint32_t paid = config.paidPlaces(t, t.m_maxPl);
        if (paid != 0)
        {
            ranges.emplace_back(0, paid - 1);
        }
    }
    else
    {
        for (const CPrizeRange& range : config.placeRanges(t))
        {
            ranges.emplace_back(range.first(), range.last());
        }
    }

    const uint32_t n = t.numberOfTicketPlaces();
    const bool cashTickets = ticketsForCash(t);
    // The saturating helpers keep a large count times the price from overflowing. A result of 0 or
    // less means the tickets use up the prize pool, so no separate cash row is made.
    const long long cashAfterTickets = prizemath::sub(t.prizePool(), prizemath::mul(n, t.m_ticketPrice));
    for (const auto& [a, b] : ranges)
    {
        // Place n is the first one without a ticket. In a satellite with n = 3 and the range 0..9,
        // split alone gives 0..2 and 3..9; with cash also set the rows are 0..2, 3 and 4..9.
        const bool split = a != b && t.hasFlag(CTournamentInfo::flagSatellite) && a < n && n <= b;
        const bool cash = cashTickets && a <= n && n < b && a != b && cashAfterTickets > 0;
        if (split)
        {
            out.emplace_back(config, options, t, a, n - 1);
        }
        if (cash)
        {
            out.emplace_back(config, options, t, n, n);
            out.emplace_back(config, options, t, n + 1, b);
        }
        else if (split)
        {
            out.emplace_back(config, options, t, n, b);
        }
        else
        {
            out.emplace_back(config, options, t, a, b);
        }
    }

    out.erase(std::remove_if(out.begin(), out.end(),
                             [](const CTournamentPrizeDistribution& row) { return row.isEmpty(); }),
              out.end());

    // A remainder of rounding (under 20) goes to the winner's own row.
    const long long pool = t.distributablePrizePool();
    // Up to 2^32 places times a 64-bit amount does not fit in 64 bits, so the sum is kept in 128.
    __int128 sum = 0;
    for (const CTournamentPrizeDistribution& row : out)
    {
        sum += static_cast<__int128>(row.placeCount()) * row.m_mainPrizeAmount;
        if (row.m_satteliteTicket && cashTickets)
        {
            sum += t.m_ticketPrice;
        }
    }
    const __int128 difference = static_cast<__int128>(pool) - sum;
    // The first row must be place 0 alone, since a row of several places would pay the difference
    // once per place. With a pool of 1000 and rows summing to 997 it gains 3; a gap of 20 or more
    // leaves the amounts alone.
    if (difference != 0 && !out.empty() && out.front().m_placeFrom == 0 && out.front().m_placeTo == 0 &&
        difference <= 19 && difference >= -19)
    {
        out.front().m_mainPrizeAmount += static_cast<long long>(difference);
    }
}

// True when each paid row with money lies inside a computed row of the same main prize, and also
// when nothing was paid.
bool paidPlacesCovered(const CTournamentPrizeDistributions& computed,
                       const CTournamentPrizeDistributions& paid)
{
    for (const CTournamentPrizeDistribution& row : paid)
    {
        if (row.m_mainPrizeAmount == 0 && row.m_secondPrizeAmount == 0)
        {
            continue;
        }
        const bool covered =
            std::any_of(computed.begin(), computed.end(),
                        [&row](const CTournamentPrizeDistribution& c)
                        { return inside(row, c) && c.m_mainPrizeAmount == row.m_mainPrizeAmount; });
        if (!covered)
        {
            return false;
        }
    }
    return true;
}

void buildPrizeDistributionWithPaidPlaces(const CPrizeConfig& config, const CPrizeOptions& options,
                                          const CTournamentInfoEx& t,
                                          const CTournamentPrizeDistributions& paid,
                                          CTournamentPrizeDistributions& out)
{
    CTournamentPrizeDistributions computed;
    buildPrizeDistribution(config, options, t, computed);
    if (paid.empty() || paidPlacesCovered(computed, paid))
    {
        out = std::move(computed);
        return;
    }

    // kLastPlace is the start value of the minimum, so finding it unchanged means that no paid row
    // starts earlier, and the computed rows are returned as they are.
    uint32_t first = CTournamentPrizeDistribution::kLastPlace;
    for (const CTournamentPrizeDistribution& row : paid)
    {
        first = std::min(first, row.m_placeFrom);
    }
    if (first == CTournamentPrizeDistribution::kLastPlace)
    {
        out = std::move(computed);
        return;
    }
    // A computed row that starts before the first paid place stays even if it reaches past it, to
    // be trimmed in the merge. With first = 5 the row 3..9 stays and 6..9 goes.
    computed.erase(std::remove_if(computed.begin(), computed.end(),
                                  [first](const CTournamentPrizeDistribution& row)
                                  { return row.m_placeFrom >= first; }),
                   computed.end());

    const long long pool = t.distributablePrizePool();
    CTournamentPrizeDistributions work = paid;
    // Amounts of 0 are filled in from the config, those already set are kept. The share is ignored
    // here, because the percent texts are made later, when the spans are final.
    if (!t.m_finishLRAfterFPLT)
    {
        for (CTournamentPrizeDistribution& row : work)
        {
            double share = 0.0;
            if (row.m_mainPrizeAmount == 0)
            {
                row.m_mainPrizeAmount = config.mainPrizeWithTickets(t, options, pool, row.m_placeFrom,
                                                                    row.m_placeTo, share, 0, {});
            }
            if (row.m_secondPrizeAmount == 0)
            {
                row.m_secondPrizeAmount = config.secondPrize(t, row.m_placeFrom, row.m_placeTo, 0, share);
            }
        }
    }

    // Rows of the same prizes become one row over all their places.
    for (std::size_t i = 0; i < work.size(); ++i)
    {
        for (std::size_t j = i + 1; j < work.size();)
        {
            if (work[j].m_mainPrizeAmount == work[i].m_mainPrizeAmount &&
                work[j].m_secondPrizeAmount == work[i].m_secondPrizeAmount &&
                work[j].m_satteliteTicket == work[i].m_satteliteTicket)
            {
                work[i].m_placeFrom = std::min(work[i].m_placeFrom, work[j].m_placeFrom);
                work[i].m_placeTo = std::max(work[i].m_placeTo, work[j].m_placeTo);
                // Here 5..5 and 6..6 have become 5..6. The erase moves the next row into position
                // j, so j advances only when nothing was merged.
                work.erase(work.begin() + static_cast<std::ptrdiff_t>(j));
            }
            else
            {
                ++j;
            }
        }
    }

    CTournamentPrizeDistributions fixed;
    for (const CTournamentPrizeDistribution& row : work)
    {
        CTournamentPrizeDistribution f;
        f.m_placeFrom = row.m_placeFrom;
        f.m_placeTo = row.m_placeTo;
        f.m_mainPrizeAmount = row.m_mainPrizeAmount;
        f.m_secondPrizeAmount = row.m_secondPrizeAmount;
        f.m_satteliteTicket = row.m_satteliteTicket;
        double mainShare = 0.0;
        // The returned amounts are dropped: these two calls only supply the shares for the merged
        // span, and the row keeps the amounts it was paid or given above.
        config.mainPrizeWithTickets(t, options, pool, row.m_placeFrom, row.m_placeTo, mainShare, 0, {});
        double secondShare = 0.0;
        config.secondPrize(t, row.m_placeFrom, row.m_placeTo, 0, secondShare);
        f.m_mainPrizePercent = percentText(mainShare);
        f.m_secondPrizePercent = percentText(secondShare);
        f.m_specialPrize = t.hasSpecialPrize(row.m_placeFrom, row.m_placeTo);
        f.m_payed = false;
        f.m_fiftyFiftyPrizePer100Chips = 0;
        fixed.push_back(f);
    }
    sortRows(fixed);
    mergePrizeDistributions(computed, fixed, out);
}

// Fixed rows go in unchanged and computed rows are fitted around them: left out when inside one
// fixed row, taken whole when they touch none, and cut otherwise. out must be a different vector
// from computed and fixed, because it is overwritten before both have been read.
void mergePrizeDistributions(const CTournamentPrizeDistributions& computed,
                             const CTournamentPrizeDistributions& fixed, CTournamentPrizeDistributions& out)
{
    out = fixed;
    if (computed.empty())
    {
        return;
    }
    sortRows(out);

    CTournamentPrizeDistributions work;
    for (const CTournamentPrizeDistribution& row : computed)
    {
        const bool covered =
            std::any_of(fixed.begin(), fixed.end(),
                        [&row](const CTournamentPrizeDistribution& f) { return inside(row, f); });
        if (!covered)
        {
            work.push_back(row);
        }
    }

    CTournamentPrizeDistributions remaining;
    for (const CTournamentPrizeDistribution& row : work)
    {
        const bool touches =
            std::any_of(fixed.begin(), fixed.end(),
                        [&row](const CTournamentPrizeDistribution& f) { return overlaps(row, f); });
        if (touches)
        {
            remaining.push_back(row);
        }
        else
        {
            out.push_back(row);
        }
    }
    sortRows(out);

    // Parts gather in a vector of their own: growing out here could invalidate the pointers in
    // holders, and the new parts would count as holders for later rows.
    CTournamentPrizeDistributions parts;
    for (const CTournamentPrizeDistribution& row : remaining)
    {
        std::vector<const CTournamentPrizeDistribution*> holders;
        for (const CTournamentPrizeDistribution& o : out)
        {
            if (holds(o, row.m_placeFrom) || holds(o, row.m_placeTo))
            {
                holders.push_back(&o);
            }
        }
        if (holders.size() == 1)
        {
            const CTournamentPrizeDistribution& m = *holders[0];
            // For the row 3..9 a holder 0..4 leaves 5..9, and a holder 5..12 leaves 3..4.
            if (row.m_placeFrom >= m.m_placeFrom)
            {
                appendPart(parts, row, int64_t{m.m_placeTo} + 1, row.m_placeTo);
            }
            else
            {
                appendPart(parts, row, row.m_placeFrom, int64_t{m.m_placeFrom} - 1);
            }
        }
        else if (holders.size() == 2)
        {
            const CTournamentPrizeDistribution& m0 = *holders[0];
            const CTournamentPrizeDistribution& m1 = *holders[1];
            // Only the gap between the two holders is left: for the row 3..9 with 0..4 and 8..12
            // it is 5..7. Holders that adjoin give last < first, which appendPart drops.
            if (m0.m_placeFrom < m1.m_placeFrom)
            {
                appendPart(parts, row, int64_t{m0.m_placeTo} + 1, int64_t{m1.m_placeFrom} - 1);
            }
            else
            {
                appendPart(parts, row, int64_t{m1.m_placeTo} + 1, int64_t{m0.m_placeFrom} - 1);
            }
        }
    }
    // A single fixed place strictly inside a row holds neither of its ends, so it is looked for
    // separately: 6..6 cuts 3..9 into 3..5 and 7..9. The search stops at the first such place.
    for (const CTournamentPrizeDistribution& row : remaining)
    {
        for (const CTournamentPrizeDistribution& f : fixed)
        {
            if (f.m_placeFrom == f.m_placeTo && row.m_placeFrom < f.m_placeFrom &&
                f.m_placeFrom < row.m_placeTo)
            {
                appendPart(parts, row, row.m_placeFrom, int64_t{f.m_placeFrom} - 1);
                appendPart(parts, row, int64_t{f.m_placeFrom} + 1, row.m_placeTo);
                break;
            }
        }
    }
    out.insert(out.end(), parts.begin(), parts.end());
    sortRows(out);
}

} // namespace Poker
