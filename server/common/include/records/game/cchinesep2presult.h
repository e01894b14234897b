#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// Points one player scored against one opponent in open-face Chinese poker
// (negative when lost). Points travel as int16.
class CChineseP2PResult : public ISerializable
{
public:
    CChineseP2PResult() = default;
    CChineseP2PResult(uint32_t playerId, uint32_t opponentId, int32_t points)
        : m_playerId(playerId), m_opponentId(opponentId), m_points(points)
    {
    }
    KAV_RECORD_OPERATIONS(CChineseP2PResult)

    uint32_t m_playerId = 0;
    uint32_t m_opponentId = 0;
    int32_t m_points = 0;
};

} // namespace Poker
