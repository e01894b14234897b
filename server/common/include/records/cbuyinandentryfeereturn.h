#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// Money given back to one entry of a player when a tournament returns its buy-ins.
class CBuyInAndEntryFeeReturn : public ISerializable
{
public:
    CBuyInAndEntryFeeReturn() = default;
    CBuyInAndEntryFeeReturn(const CBuyInAndEntryFeeReturn&) = default;
    CBuyInAndEntryFeeReturn& operator=(const CBuyInAndEntryFeeReturn&) = default;
    ~CBuyInAndEntryFeeReturn() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    uint32_t m_playerId = 0;
    // Only the low byte travels.
    uint64_t m_plEntryIdx = 0;
    long long m_buyIn = 0;
    long long m_entryFee = 0;
    uint32_t m_entryFeeTransactionId = 0;
    uint32_t m_secondEntryFeeTransactionId = 0;
    long long m_bnty_knockoutValue = 0;
    long long m_extraBuyIn = 0;
    long long m_rebuyFee = 0;
    long long m_addonFee = 0;
};

} // namespace Poker
