#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A club owner's view of one club tournament.
class CClubOwnerHistoryInfoForTournament : public ISerializable
{
public:
    CClubOwnerHistoryInfoForTournament() = default;
    CClubOwnerHistoryInfoForTournament(const CClubOwnerHistoryInfoForTournament&) = default;
    CClubOwnerHistoryInfoForTournament& operator=(const CClubOwnerHistoryInfoForTournament&) = default;
    ~CClubOwnerHistoryInfoForTournament() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CClubOwnerHistoryInfoForTournament& other) const;
    bool operator!=(const CClubOwnerHistoryInfoForTournament& other) const { return !(*this == other); }

    uint32_t m_tournamentId = 0;
    lum::base::CStringUtf8 m_tournamentName;
    uint32_t m_clubId = 0;
    lum::base::CStringUtf8 m_clubName;
    int32_t m_gameType = 0;
    int32_t m_potType = 'F';
    long long m_sumBuyIns = 0;
    long long m_sumCommission = 0;
    int32_t m_moneyType = '_';
    lum::base::CStringUtf8 m_endedStamp;
    int32_t m_tourType = -1;
};

} // namespace Poker
