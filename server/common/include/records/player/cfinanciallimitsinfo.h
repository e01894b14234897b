#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A player's financial limits in one money type, in its minor units.
class CFinancialLimitsInfo : public ISerializable
{
public:
    CFinancialLimitsInfo() = default;
    CFinancialLimitsInfo(const CFinancialLimitsInfo&) = default;
    CFinancialLimitsInfo& operator=(const CFinancialLimitsInfo&) = default;
    ~CFinancialLimitsInfo() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CFinancialLimitsInfo& other) const;
    bool operator!=(const CFinancialLimitsInfo& other) const { return !(*this == other); }

    int32_t m_mt = '_';
    long long m_lcsh = 0;
    long long m_lsng = 0;
    long long m_lmtt = 0;
    long long m_lp2p = 0;
    long long m_lwd = 0;
    long long m_la = 0;
    long long m_tranml = 0;
    long long m_tournml = 0;
};

} // namespace Poker
