/*
 * Orders two prize lines for a sortable list and counts how many distinct places win something.
 * The count puts each line through the same paying test, turns the paying ones into ranges of
 * places and merges those in one pass over the sorted ranges.
 */
#include "utils/tournamentprizelines.h"

#include "lum/base/eexception.h"
#include "records/tournament/ctournamentprizedistribution.h"

#include <algorithm>
#include <utility>

namespace Poker::utils
{

using lum::base::CStringUtf8;

namespace
{

double prizeLinePercent(const CStringUtf8& text)
{
    if (text.empty())
        return 0.0;
    try
    {
        return text.toDouble();
    }
    catch (const lum::base::EException&)
    {
        return 0.0;
    }
}

} // namespace

bool comparePrizeLines(const CTournamentPrizeDistribution& a, const CTournamentPrizeDistribution& b,
                       const CStringUtf8& column, bool ascending)
{
    if (column == "prize")
    {
        if (a.m_mainPrizeAmount != b.m_mainPrizeAmount)
            return ascending ? a.m_mainPrizeAmount < b.m_mainPrizeAmount
                             : b.m_mainPrizeAmount < a.m_mainPrizeAmount;
        // Flipping the direction keeps better places on top when the larger prizes are on top:
        // with prizes descending, two lines of 500 for places 4 and 5 list place 4 first.
        return comparePrizeLines(a, b, "place", !ascending);
    }
    if (column == "place")
        return ascending ? a.m_placeFrom < b.m_placeFrom : b.m_placeFrom < a.m_placeFrom;
    return false;
}

bool paysPrize(const CTournamentPrizeDistribution& line)
{
    return line.m_mainPrizeAmount > 0 || line.m_secondPrizeAmount > 0 || line.m_satteliteTicket ||
           line.m_specialPrize || prizeLinePercent(line.m_mainPrizePercent) > 0.0 ||
           prizeLinePercent(line.m_secondPrizePercent) > 0.0;
}

uint64_t paidPlaceCount(const std::vector<CTournamentPrizeDistribution>& lines, uint64_t entrants)
{
    // Half-open ranges [first, end) of places, merged after sorting by their first place.
    std::vector<std::pair<uint64_t, uint64_t>> ranges;
    for (const CTournamentPrizeDistribution& line : lines)
    {
        if (!paysPrize(line))
            continue;
        // Held in 64 bits so that adding 1 to a place at the top of the 32-bit range cannot wrap
        // to 0.
        const uint64_t first = line.m_placeFrom;
        if (line.m_placeTo == CTournamentPrizeDistribution::kLastPlace)
            ranges.emplace_back(first, std::max(entrants, first + 1));
        else if (line.m_placeFrom <= line.m_placeTo)
            ranges.emplace_back(first, uint64_t{line.m_placeTo} + 1);
    }
    std::sort(ranges.begin(), ranges.end());
    uint64_t count = 0;
    uint64_t covered = 0; // every place below this one is counted
    for (const auto& [first, end] : ranges)
    {
        // Skips the part that earlier ranges already counted. For [1, 4) and [3, 6) the first adds
        // 3; the second then starts at 4 and adds 2, giving 5. A range lying wholly below covered
        // adds nothing.
        const uint64_t from = std::max(first, covered);
        if (end > from)
        {
            count += end - from;
            covered = end;
        }
    }
    return count;
}

} // namespace Poker::utils
