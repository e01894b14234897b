#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// Playing statistics of one player (plr2) for one game type, as asked for by another (plr1).
class CPlayerStatisticInfo : public ISerializable
{
public:
    CPlayerStatisticInfo() = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;
    virtual lum::base::CStringUtf8 toStringFields() const;

    bool operator==(const CPlayerStatisticInfo& other) const;
    bool operator!=(const CPlayerStatisticInfo& other) const { return !(*this == other); }

    uint32_t m_plr1 = 0;
    uint32_t m_plr2 = 0;
    int32_t m_GT = 0;
    uint32_t m_numHands = 0;
    uint32_t m_vpip = 0;
    uint32_t m_pfr = 0;
    uint32_t m_bet3 = 0;
    uint32_t m_foldToBet3 = 0;
    uint32_t m_afq = 0;
    uint32_t m_cbet = 0;
    uint32_t m_wtsd = 0;
    uint32_t m_wsd = 0;
};

} // namespace Poker
