#pragma once

#include "serializer/iserializable.h"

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
    CChineseP2PResult(const CChineseP2PResult&) = default;
    CChineseP2PResult& operator=(const CChineseP2PResult&) = default;
    ~CChineseP2PResult() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CChineseP2PResult& other) const
    {
        return m_playerId == other.m_playerId && m_opponentId == other.m_opponentId &&
               m_points == other.m_points;
    }
    bool operator!=(const CChineseP2PResult& other) const { return !(*this == other); }

    uint32_t m_playerId = 0;
    uint32_t m_opponentId = 0;
    int32_t m_points = 0;
};

} // namespace Poker
