/*
 * Implements the plain tournament record: assignment, wire form, text, and the money amounts
 * derived from its fields. One field list feeds both the bytes and the comparison, while the text
 * has its own list.
 */
#include "records/tournament/ctournamentinfo.h"

#include "prizemath.h"
#include "tournamentfields.h"

namespace Poker
{

CTournamentInfo& CTournamentInfo::operator=(CTournamentInfo&& other)
{
    if (this != &other)
    {
        std::set<uint32_t> activities;
        // Taken out first, so the copy below sees an empty set and doesn't duplicate its nodes;
        // other ends up without activities.
        activities.swap(other.m_groupActivities);
        // The strings are copied, as a copy assignment does; only the set moves.
        *this = static_cast<const CTournamentInfo&>(other);
        m_groupActivities.swap(activities);
    }
    return *this;
}

using namespace tournamentfields;

namespace
{

constexpr auto kTournamentInfoWire = changedForm(kTournamentFields);
constexpr auto kText = changedText(kTournamentTextItems);

} // namespace

KAV_RECORD_BYTES_FROM_FIELDS(CTournamentInfo, kTournamentInfoWire)
KAV_RECORD_EQUALITY_FROM_FIELDS(CTournamentInfo, kTournamentInfoWire)

CString CTournamentInfo::toString() const
{
    return classText(className(), toStringFields());
}

CString CTournamentInfo::toStringFields() const
{
    return text("", *this, kText, "", kTextStyle);
}

long long CTournamentInfo::prizePool() const
{
    if (m_prizeDistribution == 'P')
    {
        return 0;
    }
    const long long collected = prizemath::mul(entrants(), m_buyIn);
    // The guarantee is a lower limit: 10 entrants at 100 with 1500 guaranteed give 1500.
    return collected > m_guaranteedPrizePool ? collected : m_guaranteedPrizePool;
}

long long CTournamentInfo::feeShare() const
{
    return prizemath::clampToInt64(static_cast<__int128>(m_feeSharePercent) * m_fee / 100);
}

long long CTournamentInfo::feeWithoutShare() const
{
    // Subtracts the truncated share, so the two parts add up to the fee: 10 percent of 55 is 5,
    // leaving 50.
    return prizemath::clampToInt64(static_cast<__int128>(m_fee) -
                                   static_cast<__int128>(m_fee) * m_feeSharePercent / 100);
}

long long CTournamentInfo::sitAndGoKnockoutPool() const
{
    if (m_bnty_useKnockout && m_tournamentType == 'G')
    {
        // Uses the seat limit, not the current entrants.
        return prizemath::mul(m_maxPl, m_bnty_knockoutValue);
    }
    return 0;
}

bool CTournamentInfo::hasSpecialPrize(uint32_t firstPlace, uint32_t lastPlace) const
{
    return firstPlace == 0 && lastPlace == 0 && hasFlag(flagSpecialPrize);
}

} // namespace Poker
