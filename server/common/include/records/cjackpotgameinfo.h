#pragma once

#include "serializer/iserializable.h"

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

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool hasJackpotFunds() const { return m_jpp > 0 || m_jrp > 0; }

    bool operator==(const CJackpotGameInfo& other) const
    {
        return m_tableId == other.m_tableId && m_gameId == other.m_gameId && m_jpp == other.m_jpp &&
               m_jrp == other.m_jrp;
    }
    bool operator!=(const CJackpotGameInfo& other) const { return !(*this == other); }

    uint32_t m_tableId = 0;
    uint32_t m_gameId = 0;
    long long m_jpp = 0;
    long long m_jrp = 0;
};

} // namespace Poker
