#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// The points of one of a player's Chinese-poker hands (0 front, 1 middle, 2 back).
class CChinesePlayerHandResult : public ISerializable
{
public:
    CChinesePlayerHandResult() = default;
    explicit CChinesePlayerHandResult(int32_t handType) : m_handType(handType) {}
    KAV_RECORD_OPERATIONS(CChinesePlayerHandResult)

    int32_t m_handType = -1;
    int32_t m_points = 0;
    int32_t m_bonusPoints = 0;
};

} // namespace Poker
