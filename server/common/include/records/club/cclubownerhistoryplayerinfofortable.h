#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One player's line in a club owner's table history.
class CClubOwnerHistoryPlayerInfoForTable : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CClubOwnerHistoryPlayerInfoForTable)

    uint32_t m_playerId = 0;
    lum::base::CStringUtf8 m_playerNick;
    long long m_toTable = 0;
    long long m_commission = 0;
    long long m_fromTable = 0;
    lum::base::CStringUtf8 m_startedStamp;
    lum::base::CStringUtf8 m_endedStamp;
    uint32_t m_avatarId = 0;
    lum::base::CStringUtf8 m_displayName;
    long long m_sumRake = 0;
    uint32_t m_sumHands = 0;
    long long m_sumIns = 0;
};

} // namespace Poker
