#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A player entry seated at a table of a tournament.
class CTournamentPlayerSeatedDown : public ISerializable
{
public:
    CTournamentPlayerSeatedDown() = default;
    CTournamentPlayerSeatedDown(uint32_t tableId, uint32_t playerId, uint64_t playerEntryIdx)
        : m_tableId(tableId), m_playerId(playerId), m_playerEntryIdx(playerEntryIdx)
    {
    }

    KAV_RECORD_OPERATIONS(CTournamentPlayerSeatedDown)

    uint32_t m_tableId = 0;
    uint32_t m_playerId = 0;
    uint64_t m_playerEntryIdx = 0;
};

} // namespace Poker
