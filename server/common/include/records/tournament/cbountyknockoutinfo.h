#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One knockout in a bounty tournament: who won the bounty from whom, and the prize.
class CBountyKnockoutInfo : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CBountyKnockoutInfo)

    uint32_t m_id = 0;
    uint32_t m_tournamentId = 0;
    uint32_t m_tableId = 0;
    uint32_t m_winnerPlayerId = 0;
    uint64_t m_winnerPlayerEntryIdx = 0;
    uint32_t m_looserPlayerId = 0;
    uint64_t m_looserPlayerEntryIdx = 0;
    int32_t m_prizeKind = 'k';
    long long m_prizeFunds = 0;
    int32_t m_moneyType = 'P';
};

} // namespace Poker
