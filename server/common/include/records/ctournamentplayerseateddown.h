/*
 * Reports a seating as three numbers: table, player and player entry. They can be set at
 * construction or filled by read.
 */
#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A player entry seated at a table of a tournament.
class CTournamentPlayerSeatedDown : public ISerializable
{
public:
    CTournamentPlayerSeatedDown() = default;
    // The first two arguments share a type, so swapping table and player compiles without an
    // error.
    CTournamentPlayerSeatedDown(uint32_t tableId, uint32_t playerId, uint64_t playerEntryIdx)
        : m_tableId(tableId), m_playerId(playerId), m_playerEntryIdx(playerEntryIdx)
    {
    }

    void write(std::ostream& os) const override;
    void read(std::istream& is) override;
    // Two 4-byte ids leave one byte for the entry index, although the field has 64 bits; an index
    // above 255 does not fit in that byte.
    std::uint64_t size() const override { return 9; }
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CTournamentPlayerSeatedDown& other) const
    {
        return m_tableId == other.m_tableId && m_playerId == other.m_playerId &&
               m_playerEntryIdx == other.m_playerEntryIdx;
    }
    bool operator!=(const CTournamentPlayerSeatedDown& other) const { return !(*this == other); }

    uint32_t m_tableId = 0;
    uint32_t m_playerId = 0;
    uint64_t m_playerEntryIdx = 0;
};

} // namespace Poker
