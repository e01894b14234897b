#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// The rate between two currencies, a fixed-point number with m_prec fraction digits.
class CCurrencyExchangeRateInfo : public ISerializable
{
public:
    CCurrencyExchangeRateInfo() = default;
    CCurrencyExchangeRateInfo(const CCurrencyExchangeRateInfo&) = default;
    CCurrencyExchangeRateInfo& operator=(const CCurrencyExchangeRateInfo&) = default;
    ~CCurrencyExchangeRateInfo() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CCurrencyExchangeRateInfo& other) const;
    bool operator!=(const CCurrencyExchangeRateInfo& other) const { return !(*this == other); }

    uint32_t m_id = 0;
    uint32_t m_cf = 0;
    uint32_t m_ct = 0;
    int32_t m_mtf = '_';
    int32_t m_mtt = '_';
    long long m_er = 100000;
    lum::base::CStringUtf8 m_cdt;
    uint32_t m_prec = 5;
};

} // namespace Poker
