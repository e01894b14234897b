#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One stay of a player at a club table: stakes, times and money in and out.
class CClubPlayerHistoryInfoForTable : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CClubPlayerHistoryInfoForTable)

    uint32_t m_tableId = 0;
    lum::base::CStringUtf8 m_tableName;
    uint32_t m_clubId = 0;
    lum::base::CStringUtf8 m_clubName;
    int32_t m_gameType = 0;
    long long m_lowBet = 0;
    long long m_highBet = 0;
    lum::base::CStringUtf8 m_startedStamp;
    lum::base::CStringUtf8 m_endedStamp;
    long long m_toTable = 0;
    long long m_commission = 0;
    long long m_fromTable = 0;
    int32_t m_potType = 'F';
    int32_t m_moneyType = '_';
    long long m_sumRake = 0;
};

} // namespace Poker
