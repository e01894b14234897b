#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One money transaction of a club, with the paying, the receiving and the initiating player.
class CClubFinancialHistoryInfo : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CClubFinancialHistoryInfo)

    lum::base::CStringUtf8 m_transactionStamp;
    long long m_amount = 0;
    long long m_commission = 0;
    int32_t m_moneyType = '_';
    int32_t m_transactionType = '_';
    int32_t m_transactionSubtype = 0;
    uint32_t m_fromPlayerId = 0;
    lum::base::CStringUtf8 m_fromPlayerNick;
    uint32_t m_fromPlayerAvatarId = 0;
    lum::base::CStringUtf8 m_fromPlayerDisplayName;
    uint32_t m_toPlayerId = 0;
    lum::base::CStringUtf8 m_toPlayerNick;
    uint32_t m_toPlayerAvatarId = 0;
    lum::base::CStringUtf8 m_toPlayerDisplayName;
    uint32_t m_initPlayerId = 0;
    lum::base::CStringUtf8 m_initPlayerNick;
    uint32_t m_initPlayerAvatarId = 0;
    lum::base::CStringUtf8 m_initPlayerDisplayName;
};

} // namespace Poker
