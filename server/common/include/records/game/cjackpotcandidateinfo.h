#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A player seated at a table who may win a jackpot.
class CJackpotCandidateInfo : public ISerializable
{
public:
    CJackpotCandidateInfo() = default;
    CJackpotCandidateInfo(uint32_t playerId, uint32_t tableId) : m_playerId(playerId), m_tableId(tableId) {}

    KAV_RECORD_OPERATIONS(CJackpotCandidateInfo)

    uint32_t m_playerId = 0;
    uint32_t m_tableId = 0;
};

} // namespace Poker
