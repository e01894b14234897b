#pragma once

#include "records/tournament/ctournamentinfoex.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker
{
class CPlayerInTournamentInfo;
}

namespace Poker::utils
{

// The order of a tournament's player entries in its players, prize and bounty lists, for the
// columns "player", "rank", "prize", "bounty" and "country-flag". Each column is a strict weak
// order in either direction; any other column orders nothing.
class CTournamentPlayersComparator
{
public:
    CTournamentPlayersComparator(const CTournamentInfoEx& tournament, const lum::base::CStringUtf8& column,
                                 bool ascending);

    bool operator()(const CPlayerInTournamentInfo& a, const CPlayerInTournamentInfo& b) const;

private:
    enum class EColumn
    {
        Player,
        Rank,
        Prize,
        Bounty,
        Country,
        Other
    };

    bool less(EColumn column, bool ascending, const CPlayerInTournamentInfo& a,
              const CPlayerInTournamentInfo& b) const;
    // Stack of an entry still in, else its prize (a won ticket counts the ticket's price).
    int64_t amount(const CPlayerInTournamentInfo& p) const;

    CTournamentInfoEx m_tournament;
    EColumn m_column;
    bool m_ascending;
};

// 1-based rank of the entry (player id and entry index) among the players in ascending "rank"
// order; -1 when the list holds no such entry.
int tournamentRank(const CTournamentInfoEx& tournament, std::vector<CPlayerInTournamentInfo> players,
                   uint32_t playerId, uint64_t entryIdx);

} // namespace Poker::utils
