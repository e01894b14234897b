#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker
{

// The all-in insurance offered to the player who is ahead, with the chances of the other players in the pot.
class CInsuranceOffer : public ISerializable
{
public:
    // Another player in the pot: his seat, his chance of winning (0..1) and his number of outs.
    struct CSeat
    {
        CSeat() = default;
        CSeat(unsigned idx, float win, unsigned outs) : m_idx(idx), m_win(win), m_outs(outs) {}

        bool operator==(const CSeat& other) const
        {
            return m_idx == other.m_idx && m_win == other.m_win && m_outs == other.m_outs;
        }
        bool operator!=(const CSeat& other) const { return !(*this == other); }

        unsigned m_idx = 0;  // uint8 on the wire
        float m_win = 0.0f;  // float64 on the wire
        unsigned m_outs = 0; // uint8 on the wire
    };

    // Most entries a one-byte count can carry.
    static constexpr std::size_t kMaxListSize = 255;

    CInsuranceOffer() = default;

    // Fails with lum::base::ELogicError, writing nothing, when outs or seats hold more than kMaxListSize
    // entries.
    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CInsuranceOffer& other) const;
    bool operator!=(const CInsuranceOffer& other) const { return !(*this == other); }

    uint64_t m_favSeatIdx = 255; // 255: no seat
    uint64_t m_potIdx = 0;
    long long m_pot = 0;
    unsigned int m_timeout = 0; // seconds
    long long m_mandatory = 0;
    long long m_secure = 0;
    long long m_max = 0;
    std::vector<int> m_outs; // card codes
    std::vector<CSeat> m_seats;
};

} // namespace Poker
