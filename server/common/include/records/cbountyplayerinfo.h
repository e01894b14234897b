#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A player who carries a bounty in a tournament.
class CBountyPlayerInfo : public ISerializable
{
public:
    CBountyPlayerInfo() = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override { return 12; }
    // The player and the tournament; the id is not printed.
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CBountyPlayerInfo& other) const
    {
        return m_id == other.m_id && m_playerId == other.m_playerId && m_tournamentId == other.m_tournamentId;
    }
    bool operator!=(const CBountyPlayerInfo& other) const { return !(*this == other); }

    uint32_t m_id = 0;
    uint32_t m_playerId = 0;
    uint32_t m_tournamentId = 0;
};

} // namespace Poker
