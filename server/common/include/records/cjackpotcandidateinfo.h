#pragma once

#include "serializer/iserializable.h"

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

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override { return 8; }
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CJackpotCandidateInfo& other) const
    {
        return m_playerId == other.m_playerId && m_tableId == other.m_tableId;
    }
    bool operator!=(const CJackpotCandidateInfo& other) const { return !(*this == other); }

    uint32_t m_playerId = 0;
    uint32_t m_tableId = 0;
};

} // namespace Poker
