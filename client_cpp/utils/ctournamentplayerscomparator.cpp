/*
 * Orders a tournament's player entries by one column and derives an entry's rank from that order.
 * The column text becomes an enum once, at construction, so a comparison is a switch in less().
 * Columns chain into one another to settle ties: prize and bounty fall back to rank, and rank
 * falls back to the player's name. The rank lookup sorts its own copy of the list with the same
 * comparator, so its number agrees with an ascending rank column.
 */
#include "utils/ctournamentplayerscomparator.h"

#include "records/tournament/cplayerintournamentinfo.h"
#include "utils/qtpokerutils.h"

#include <algorithm>
#include <cstring>

namespace Poker::utils
{

using lum::base::CStringUtf8;

namespace
{

// -1, 0 or 1 as a is below, equal to or above b.
template <typename T> int threeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Byte order, not alphabetical order: "Z" (0x5A) comes before "a" (0x61). If one text is a prefix
// of the other, the shorter comes first: "ab" against "abc" has 2 equal bytes, then sizes 2 and 3
// give -1.
int compareBytes(const CStringUtf8& a, const CStringUtf8& b)
{
    const size_t common = std::min(a.size(), b.size());
    const int c = common == 0 ? 0 : std::memcmp(a.c_str(), b.c_str(), common);
    if (c != 0)
        return c < 0 ? -1 : 1;
    return threeWay(a.size(), b.size());
}

bool isOut(const CPlayerInTournamentInfo& p)
{
    // Any level other than -1, 0 included, counts as eliminated.
    return p.m_outLevel != -1;
}

} // namespace

CTournamentPlayersComparator::CTournamentPlayersComparator(const CTournamentInfoEx& tournament,
                                                           const CStringUtf8& column, bool ascending)
    : m_tournament(tournament), m_column(EColumn::Other), m_ascending(ascending)
{
    if (column == "player")
        m_column = EColumn::Player;
    else if (column == "rank")
        m_column = EColumn::Rank;
    else if (column == "prize")
        m_column = EColumn::Prize;
    else if (column == "bounty")
        m_column = EColumn::Bounty;
    else if (column == "country-flag")
        m_column = EColumn::Country;
}

bool CTournamentPlayersComparator::operator()(const CPlayerInTournamentInfo& a,
                                              const CPlayerInTournamentInfo& b) const
{
    return less(m_column, m_ascending, a, b);
}

int64_t CTournamentPlayersComparator::amount(const CPlayerInTournamentInfo& p) const
{
    if (!isOut(p))
        return p.m_cash;
    if (p.m_wonTicket || p.m_wonGrantTicket)
        return m_tournament.m_ticketPrice;
    return p.m_mainPrizeAmount;
}

bool CTournamentPlayersComparator::less(EColumn column, bool ascending, const CPlayerInTournamentInfo& a,
                                        const CPlayerInTournamentInfo& b) const
{
    // A key compared "in the direction": the smaller first when ascending.
    const auto decide = [ascending](int c) { return ascending ? c < 0 : c > 0; };
    // Eliminated entries first when ascending, entries still in first when descending.
    const int out = threeWay(isOut(b), isOut(a));
    switch (column)
    {
    case EColumn::Player:
        return decide(compareBytes(pickTranslatedName(a.m_nick, a.m_displayName),
                                   pickTranslatedName(b.m_nick, b.m_displayName)));
    case EColumn::Rank:
        if (a.m_place != b.m_place)
            return decide(threeWay(a.m_place, b.m_place));
        if (a.m_expectedPlace != b.m_expectedPlace)
            return decide(threeWay(a.m_expectedPlace, b.m_expectedPlace));
        if (out != 0)
            return decide(out);
        // Both entries share the same elimination state here, so stacks meet stacks and prizes
        // meet prizes. For 500 against 200 the swapped arguments give -1, which puts 500 first
        // when ascending.
        if (amount(a) != amount(b))
            return decide(threeWay(amount(b), amount(a))); // a larger stack or prize ranks higher
        return less(EColumn::Player, ascending, a, b);
    case EColumn::Prize:
    case EColumn::Bounty:
    {
        if (out != 0)
            return decide(out);
        const int64_t valueA =
            column == EColumn::Prize ? amount(a) : (isOut(a) ? a.m_bntyPrize : a.m_bntyKnockoutReward);
        const int64_t valueB =
            column == EColumn::Prize ? amount(b) : (isOut(b) ? b.m_bntyPrize : b.m_bntyKnockoutReward);
        if (valueA != valueB)
            return decide(threeWay(valueA, valueB));
        // The flipped direction keeps the better place on top among equal values in a descending
        // list: places 2 and 5 are then compared ascending, and 2 leads.
        return less(EColumn::Rank, !ascending, a, b);
    }
    case EColumn::Country:
        return decide(compareBytes(a.m_playerCountry, b.m_playerCountry));
    case EColumn::Other:
        break;
    }
    // Under an unknown column no entry precedes another, so a stable sort leaves the list as it
    // was.
    return false;
}

int tournamentRank(const CTournamentInfoEx& tournament, std::vector<CPlayerInTournamentInfo> players,
                   uint32_t playerId, uint64_t entryIdx)
{
    // The list was taken by value, so the caller's order is untouched. Entries that tie on every
    // rank criterion keep their incoming order, which then decides their ranks.
    std::stable_sort(players.begin(), players.end(), CTournamentPlayersComparator(tournament, "rank", true));
    for (size_t i = 0; i < players.size(); ++i)
        if (players[i].m_id == playerId && players[i].m_plEntryIdx == entryIdx)
            return static_cast<int>(i + 1);
    return -1;
}

} // namespace Poker::utils
