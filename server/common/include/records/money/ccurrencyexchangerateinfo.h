#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// The rate between two currencies, a fixed-point number with m_prec fraction digits.
class CCurrencyExchangeRateInfo : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CCurrencyExchangeRateInfo)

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
