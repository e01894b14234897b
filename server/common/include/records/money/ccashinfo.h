#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// An amount of one money type (a player's balance in that currency).
class CCashInfo : public ISerializable
{
public:
    CCashInfo() = default;
    CCashInfo(int32_t mt, long long ma) : m_mt(mt), m_ma(ma) {}
    KAV_RECORD_WIRE_OPERATIONS()

    int32_t m_mt = '_';
    long long m_ma = 0;
};

} // namespace Poker
