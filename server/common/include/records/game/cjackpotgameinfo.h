#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// The jackpot part of the end of a hand: the two jackpot amounts of a game.
class CJackpotGameInfo : public ISerializable
{
public:
    CJackpotGameInfo() = default;
    CJackpotGameInfo(uint32_t tableId, uint32_t gameId) : m_tableId(tableId), m_gameId(gameId) {}

    KAV_RECORD_OPERATIONS(CJackpotGameInfo)

    bool hasJackpotFunds() const { return m_jpp > 0 || m_jrp > 0; }

    uint32_t m_tableId = 0;
    uint32_t m_gameId = 0;
    long long m_jpp = 0;
    long long m_jrp = 0;
};

} // namespace Poker
