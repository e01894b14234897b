/*
 * Holds one transaction as plain public fields, with the receiving club and the initiating player
 * given by id and by name, while the record operations come from a shared macro.
 */
#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One money transaction between the clubs of a union.
class CClubUnionFinancialHistoryInfo : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CClubUnionFinancialHistoryInfo)

    lum::base::CStringUtf8 m_transactionStamp;
    long long m_amount = 0;
    // Character code held in an integer; the default '_' is 95, not 0.
    int32_t m_moneyType = '_';
    int32_t m_transactionType = '_';
    int32_t m_transactionSubtype = 0;
    uint32_t m_toClubId = 0;
    lum::base::CStringUtf8 m_toClubName;
    uint32_t m_initPlayerId = 0;
    lum::base::CStringUtf8 m_initPlayerNick;
    uint32_t m_initPlayerAvatarId = 0;
    lum::base::CStringUtf8 m_initPlayerDisplayName;
};

} // namespace Poker
