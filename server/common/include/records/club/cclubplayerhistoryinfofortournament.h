#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One club tournament a player took part in: buy-in, prize and place.
class CClubPlayerHistoryInfoForTournament : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CClubPlayerHistoryInfoForTournament)

    uint32_t m_tournamentId = 0;
    lum::base::CStringUtf8 m_tournamentName;
    uint32_t m_clubId = 0;
    lum::base::CStringUtf8 m_clubName;
    int32_t m_gameType = 0;
    int32_t m_potType = 'F';
    lum::base::CStringUtf8 m_startedStamp;
    lum::base::CStringUtf8 m_endedStamp;
    long long m_buyin = 0;
    long long m_prize = 0;
    int32_t m_moneyType = '_';
    int32_t m_place = -1;
    int32_t m_tournamentType = -1;
};

} // namespace Poker
