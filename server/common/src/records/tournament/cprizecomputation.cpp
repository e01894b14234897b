// The prize computation of CPrizeConfig: main prizes of every distribution type, the
// adjustment for tickets, second prizes, and prize lists with the remainder spread.

#include "logic/fundsformat.h"
#include "prizemath.h"
#include "records/tournament/cprizeconfig.h"
#include "records/tournament/ctournamentinfoex.h"

#include "lum/base/eexception.h"

#include <algorithm>

namespace Poker
{

namespace
{

// Distributions that ignore the prize table. For them secondPrize gives the whole second pool to
// the first place, and firstPlacesShare is 1. 'P' is not among them.
bool isFixedShareDistribution(int32_t distribution)
{
    return distribution == 'D' || distribution == 'F' || distribution == 'S' || distribution == 'W';
}

long long roundedShareOf(long long amount, double share)
{
    // The product is formed in double and only then widened for rounding. Multiplying in long
    // double could change the last unit of a prize.
    return roundHalfUp(static_cast<long double>(static_cast<double>(amount) * share));
}

// The number of winners of 'D' and 'F': half the maximum, or the place of the first standing
// ranked inside that half.
long long doubleUpWinners(uint32_t half, const std::vector<CPrizeStanding>& standings)
{
    if (standings.empty())
    {
        return half;
    }
    // The loop stops at the first match, so the order of the standings matters. With half = 5, a
    // first match at place index 3 means 4 winners.
    for (const CPrizeStanding& standing : standings)
    {
        if (standing.m_order < half)
        {
            return static_cast<long long>(standing.m_placeIndex) + 1;
        }
    }
    return half;
}

std::size_t listedPlaces(uint32_t firstPlace, uint32_t lastPlace)
{
    if (lastPlace < firstPlace)
    {
        return 0;
    }
    // Counted in 64 bits, because the span from 0 to the largest 32-bit place has 2^32 entries and
    // would wrap to 0. The limit is checked before a caller allocates the list.
    const uint64_t count = uint64_t{lastPlace} - firstPlace + 1;
    if (count > CPrizeConfig::kMaxListedPlaces)
    {
        throw lum::base::EInvalidArgument("CPrizeConfig: span of places too long for a prize list");
    }
    return static_cast<std::size_t>(count);
}

} // namespace

// Places count from zero and the span includes both ends. share is written only for ticket
// distributions and for 'T', so callers must initialise it. stack and standings matter only to the
// half-the-field types 'D' and 'F'.
long long CPrizeConfig::mainPrize(const CTournamentInfoEx& t, const CPrizeOptions& options, long long pool,
                                  uint32_t firstPlace, uint32_t lastPlace, double& share, long long stack,
                                  const std::vector<CPrizeStanding>& standings) const
{
    // Ticket distributions are settled first: the cash then depends on the places alone, and the
    // pool and the prize distribution are not consulted.
    if (t.m_ticketDistribution == 'T')
    {
        share = 0.0;
        return t.ticketCashShare(firstPlace, lastPlace).amount;
    }
    if (t.m_ticketDistribution == 'G')
    {
        share = 0.0;
        return t.guaranteedTicketCashShare(firstPlace, lastPlace).amount;
    }

    switch (t.m_prizeDistribution)
    {
    case 'D':
    {
        // Integer division: with 9 seats half is 4, so places 0 to 3 are paid. With fewer than 2
        // seats half is 0 and every place returns here.
        const uint32_t half = t.m_maxPl / 2;
        if (firstPlace >= half)
        {
            return 0;
        }
        const long long winners = doubleUpWinners(half, standings);
        // Truncated: a pool of 1000 for 3 winners gives 333, and the odd unit is not paid out
        // here.
        return winners > 0 ? pool / winners : 0;
    }
    case 'F':
    {
        const uint32_t half = t.m_maxPl / 2;
        if (firstPlace >= half)
        {
            return 0;
        }
        const long long winners = doubleUpWinners(half, standings);
        // One half of the pool is split equally and the other half by stack. For a pool of 1000, 5
        // winners, stacks of 5000 in total and an own stack of 2000, that is 100 + 500 * 2000 /
        // 5000 = 300.
        const long long base = winners > 0 ? (pool / 2) / winners : 0;
        if (standings.empty())
        {
            return base;
        }
        __int128 stacks = 0;
        for (const CPrizeStanding& standing : standings)
        {
            if (standing.m_order < half)
            {
                stacks += standing.m_stack;
            }
        }
        // Without chips inside the half there is nothing to weigh by, and the division below would
        // be by zero.
        if (stacks == 0)
        {
            return base;
        }
        // Multiplies before dividing to keep the precision; the product can exceed 64 bits, hence
        // the 128-bit step.
        return prizemath::add(prizemath::clampToInt64(static_cast<__int128>(pool / 2) * stack / stacks),
                              base);
    }
    case 'P':
    {
        const long long total = t.m_spinTotalPrizeAmount;
        if (total == 0)
        {
            return 0;
        }
        // With the split a total of 1200 gives the winner 1000 and each runner-up 100. A total of
        // 1000 gives 833 and twice 83, leaving one unit over. Without the split the runner-up
        // amount is 0.
        const long long winner = options.m_spinPrizeSplit
                                     ? prizemath::clampToInt64(static_cast<__int128>(total) * 10 / 12)
                                     : total;
        const long long runnerUp = prizemath::sub(total, winner) / 2;
        if (firstPlace == lastPlace)
        {
            return firstPlace == 0 ? winner : (firstPlace <= 2 ? runnerUp : 0);
        }
        if (firstPlace == 1 || firstPlace == 2)
        {
            return runnerUp;
        }
        if (firstPlace == 0)
        {
            return lastPlace == 1 ? prizemath::add(winner, runnerUp)
                                  : prizemath::add(winner, prizemath::mul(2, runnerUp));
        }
        return 0;
    }
    case 'S':
    {
        const uint32_t entrants = prizeEntrants(t);
        const uint32_t row = entrants < 5 ? entrants : 5;
        // The bound on lastPlace also keeps the index into prizes, which has three entries, in
        // range.
        if (row == 0 || lastPlace >= 3 || firstPlace > lastPlace)
        {
            return 0;
        }
        const long long buyIn = t.m_buyIn;
        long long prizes[3] = {0, 0, 0};
        // Five or more entrants share one row. With a buy-in of 100 and a pool of 500 the prizes
        // are 200, 200 and 100; four entrants with a pool of 400 get 300 and 100. The first prize
        // is what the fixed ones leave, so each paid row adds up to the pool. A single entrant
        // gets nothing.
        switch (row)
        {
        case 2:
            prizes[0] = pool;
            break;
        case 3:
        case 4:
            prizes[0] = prizemath::sub(pool, buyIn);
            prizes[1] = buyIn;
            break;
        case 5:
            prizes[0] = prizemath::sub(pool, prizemath::mul(3, buyIn));
            prizes[1] = prizemath::mul(2, buyIn);
            prizes[2] = buyIn;
            break;
        default:
            break;
        }
        long long sum = 0;
        for (uint32_t place = firstPlace; place <= lastPlace; ++place)
        {
            sum = prizemath::add(sum, prizes[place]);
        }
        return sum;
    }
    case 'T':
    {
        const double s = averageShare(t, firstPlace, lastPlace, prizeEntrants(t));
        // Hands the unrounded share back along with the rounded amount.
        share = s;
        return roundedShareOf(pool, s);
    }
    case 'W':
        return firstPlace == 0 && lastPlace == 0 ? pool : 0;
    default:
        return 0;
    }
}

// Starts from mainPrize and replaces its result only when the ticket places cover the whole field
// exactly. Every test that fails returns the ordinary prize unchanged.
long long CPrizeConfig::mainPrizeWithTickets(const CTournamentInfoEx& t, const CPrizeOptions& options,
                                             long long pool, uint32_t firstPlace, uint32_t lastPlace,
                                             double& share, long long stack,
                                             const std::vector<CPrizeStanding>& standings) const
{
    const long long prize = mainPrize(t, options, pool, firstPlace, lastPlace, share, stack, standings);
    const bool tickets = t.m_ticketDistribution == 'T' || t.m_ticketDistribution == 'G';
    // While late registration is configured the number of entrants can still grow, so the field
    // isn't treated as complete.
    if (!tickets || !(firstPlace == 0 || prize > 0) || t.m_lateRegistrationTimeLimit != 0)
    {
        return prize;
    }
    const uint32_t ticketPlaces = t.numberOfTicketPlaces();
    // Place indexes start at zero, so ticketPlaces is the index of the first place after the
    // tickets; this asks for the cash due there.
    const long long cash = t.m_ticketDistribution == 'T'
                               ? t.ticketCashShare(ticketPlaces, ticketPlaces).amount
                               : t.guaranteedTicketCashShare(ticketPlaces, ticketPlaces).amount;
    uint32_t entrants = 0;
    switch (t.m_state)
    {
    case 'A':
    case 'G':
    case 'S':
        // In these states the player limit stands in for the entrants, and only for type 'G';
        // state 'R' uses the registered count.
        if (t.m_tournamentType != 'G')
        {
            return prize;
        }
        entrants = t.m_maxPl;
        break;
    case 'R':
        entrants = t.m_numPlayersRegistered;
        break;
    default:
        return prize;
    }
    if (entrants == 0 || cash <= 0 || ticketPlaces != entrants)
    {
        return prize;
    }
    // Every player wins a ticket: the cash left over goes to the first places.
    if (t.m_prizeDistribution == 'T' && !isFullyDistributed(t, prizeEntrants(t)))
    {
        return prize;
    }
    // The left-over cash goes to the span that starts at place 0, so a positive prize further down
    // is cancelled.
    if (firstPlace != 0)
    {
        return prize < 1 ? prize : 0;
    }
    // Splits the cash over the span: 90 for places 0 to 2 gives 30 each. The 64-bit sum keeps the
    // divisor from wrapping to zero.
    return cash / static_cast<long long>(uint64_t{std::min(lastPlace, ticketPlaces)} + 1);
}

long long CPrizeConfig::mainPrizeOfTournament(const CTournamentInfoEx& t, const CPrizeOptions& options,
                                              uint32_t firstPlace, uint32_t lastPlace) const
{
    double share = 0.0;
    // The qualified call uses the pool as CTournamentInfo defines it, whatever the derived class
    // provides. Without standings 'D' and 'F' fall back to an equal split over half the field.
    return mainPrize(t, options, t.CTournamentInfo::prizePool(), firstPlace, lastPlace, share, 0, {});
}

long long CPrizeConfig::mainPrizeOfPool(const CTournamentInfoEx& t, const CPrizeOptions& options,
                                        long long pool, uint32_t firstPlace, uint32_t lastPlace) const
{
    double share = 0.0;
    return mainPrize(t, options, pool, firstPlace, lastPlace, share, 0, {});
}

std::vector<long long> CPrizeConfig::mainPrizes(const CTournamentInfoEx& t, const CPrizeOptions& options,
                                                long long pool, long long targetTotal, long long deduction,
                                                uint32_t firstPlace, uint32_t lastPlace, long long stack,
                                                const std::vector<CPrizeStanding>& standings) const
{
    // Runs first, so an overlong span throws before any prize is computed. A reversed span gives
    // an empty list.
    const std::size_t count = listedPlaces(firstPlace, lastPlace);
    double share = 0.0;
    const long long prize = mainPrize(t, options, pool, firstPlace, lastPlace, share, stack, standings);
    std::vector<long long> prizes(count, prize);
    // When the table doesn't hand out the full share, the difference is intended and must not be
    // spread over the places.
    const bool partialTable = t.m_prizeDistribution == 'T' && !isFullyDistributed(t, prizeEntrants(t));
    if (firstPlace == 0 && !partialTable)
    {
        const bool tickets = t.m_ticketDistribution == 'T' || t.m_ticketDistribution == 'G';
        // Only a list starting at the first place absorbs the difference. It is corrected by at
        // most 100 units, or by up to the pool's amount when tickets are involved.
        prizes = spreadRemainder(prizemath::sub(targetTotal, deduction), tickets ? pool : 100, prizes);
    }
    return prizes;
}

// share is set only in the 'P', 'W' and 'S' branches; in the other cases the caller's value stays.
long long CPrizeConfig::secondPrize(const CTournamentInfoEx& t, uint32_t firstPlace, uint32_t lastPlace,
                                    uint32_t entrants, double& share) const
{
    const long long pool = t.m_secondPrizePool;
    if (isFixedShareDistribution(t.m_prizeDistribution))
    {
        return firstPlace == 0 ? pool : 0;
    }
    const uint32_t places = static_cast<uint32_t>(t.m_secondPrizePlaces);
    switch (t.m_secondPrizeDistribution)
    {
    case 'P':
    {
        // The first places share the pool equally.
        const uint32_t sharing = places == 0 ? 1 : places;
        // Checked before the unsigned subtractions below, which would wrap for a reversed span.
        if (lastPlace < firstPlace)
        {
            share = 0.0;
            return 0;
        }
        double s = 0.0;
        if (firstPlace < sharing)
        {
            // Only places inside the sharing group count, and the result is averaged over the
            // whole span. With 4 sharing and places 2 to 5, 2 are covered: 2 * 0.25 / 4 = 0.125,
            // so a pool of 800 gives 100 per place.
            const uint64_t covered = uint64_t{std::min(lastPlace, sharing - 1)} - firstPlace + 1;
            s = static_cast<double>(covered) * (1.0 / sharing);
        }
        s /= static_cast<double>(uint64_t{lastPlace} - firstPlace + 1);
        share = s;
        return roundedShareOf(pool, s);
    }
    case 'W':
    {
        // An entrant count of 0 means unknown, and the minimum that fits the number of places is
        // used instead.
        const uint32_t n = entrants != 0 ? entrants : minimumEntrants(t, places);
        const double s = averageShare(t, firstPlace, lastPlace, n);
        share = s;
        return roundedShareOf(pool, s);
    }
    case 'S':
    {
        const uint32_t n = places != 0
                               ? places
                               : prizemath::countLess(t.m_numPlayersRegistered, t.m_numPlayersNotParticipated,
                                                      t.m_numPlayersKicked);
        const double s = averageShare(t, firstPlace, lastPlace, n);
        share = s;
        return roundedShareOf(pool, s);
    }
    default:
        return 0;
    }
}

long long CPrizeConfig::secondPrizeOnly(const CTournamentInfoEx& t, uint32_t firstPlace, uint32_t lastPlace,
                                        uint32_t entrants) const
{
    double share = 0.0;
    return secondPrize(t, firstPlace, lastPlace, entrants, share);
}

std::vector<long long> CPrizeConfig::secondPrizes(const CTournamentInfoEx& t, long long deduction,
                                                  uint32_t firstPlace, uint32_t lastPlace,
                                                  uint32_t entrants) const
{
    const std::size_t count = listedPlaces(firstPlace, lastPlace);
    std::vector<long long> prizes(count, secondPrizeOnly(t, firstPlace, lastPlace, entrants));
    if (firstPlace == 0)
    {
        prizes = spreadRemainder(prizemath::sub(t.m_secondPrizePool, deduction), 100, prizes);
    }
    return prizes;
}

// Moves the sum of the amounts toward target in single units, at most maxSteps of them, favouring
// earlier places. The input is left alone and a corrected copy is returned. If the cap is reached,
// the sum stays short of the target.
std::vector<long long> CPrizeConfig::spreadRemainder(long long target, long long maxSteps,
                                                     const std::vector<long long>& amounts)
{
    std::vector<long long> result = amounts;
    if (result.empty() || maxSteps <= 0)
    {
        return result;
    }
    __int128 sum = 0;
    for (long long amount : result)
    {
        sum += amount;
    }
    const __int128 difference = static_cast<__int128>(target) - sum;
    if (difference == 0)
    {
        return result;
    }
    const __int128 magnitude = difference < 0 ? -difference : difference;
    const __int128 steps = std::min<__int128>(magnitude, maxSteps);
    const long long sign = difference < 0 ? -1 : 1;
    // Whole rounds over the list, then one more unit for the first places.
    const __int128 n = static_cast<__int128>(result.size());
    // Amounts of 33, 33, 33 with target 107 differ by 8: two rounds, and a rest of 2 for the first
    // places, give 36, 36, 35. With target 97 the difference is -2 and the result is 32, 32, 33.
    const long long rounds = static_cast<long long>(steps / n);
    const std::size_t rest = static_cast<std::size_t>(steps % n);
    for (std::size_t i = 0; i < result.size(); ++i)
    {
        const long long units = rounds + (i < rest ? 1 : 0);
        result[i] = prizemath::add(result[i], sign * units);
    }
    return result;
}

double CPrizeConfig::firstPlacesShare(const CTournamentInfoEx& t, uint32_t places) const
{
    if (isFixedShareDistribution(t.m_prizeDistribution))
    {
        return 1.0;
    }
    const CPrizeTable& table = tableOf(t);
    const uint32_t entrants = t.m_tournamentType == 'G' ? t.m_maxPl : t.m_numPlayersRegistered;
    const std::size_t i = rangeIndex(entrants, table.m_sizeRanges);
    // places == 0 is handled apart because places - 1 would wrap to a huge last place.
    const double sum = places == 0 ? 0.0 : table.sumOfShares(i, 0, uint64_t{places} - 1);
    // Whatever share the table leaves undistributed is credited to the first places: a sum of 0.5
    // with a table total of 0.9 gives 0.6.
    return sum + 1.0 - totalShare(t, prizeEntrants(t));
}

long long CPrizeConfig::scaledPrizePool(const CTournamentInfoEx& t, uint32_t places, long long amount) const
{
    if (t.m_prizeDistribution == 'T' && amount > 0 && t.exceedsGuarantee())
    {
        // Finds the pool at which the first places' share equals what remains after amount: a pool
        // of 1100, an amount of 300 and a share of 0.5 give 800 / 0.5 = 1600. The fraction is cut
        // off, not rounded.
        return prizemath::truncToInt64(static_cast<double>(prizemath::sub(t.prizePool(), amount)) /
                                       firstPlacesShare(t, places));
    }
    return t.prizePool();
}

} // namespace Poker
