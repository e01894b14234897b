#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// Money given back to one entry of a player when a tournament returns its buy-ins.
class CBuyInAndEntryFeeReturn : public ISerializable
{
public:
    KAV_RECORD_WIRE_OPERATIONS()

    uint32_t m_playerId = 0;
    // Only the low byte travels.
    uint64_t m_plEntryIdx = 0;
    long long m_buyIn = 0;
    long long m_entryFee = 0;
    uint32_t m_entryFeeTransactionId = 0;
    uint32_t m_secondEntryFeeTransactionId = 0;
    long long m_bnty_knockoutValue = 0;
    long long m_extraBuyIn = 0;
    long long m_rebuyFee = 0;
    long long m_addonFee = 0;
};

} // namespace Poker
