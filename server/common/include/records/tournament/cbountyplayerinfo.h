#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A player who carries a bounty in a tournament.
class CBountyPlayerInfo : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CBountyPlayerInfo)

    uint32_t m_id = 0;
    uint32_t m_playerId = 0;
    uint32_t m_tournamentId = 0;
};

} // namespace Poker
