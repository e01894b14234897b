#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A club owner's view of one club tournament.
class CClubOwnerHistoryInfoForTournament : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CClubOwnerHistoryInfoForTournament)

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
