#pragma once

#include "serializer/iserializable.h"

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
    CCashInfo(const CCashInfo&) = default;
    CCashInfo& operator=(const CCashInfo&) = default;
    ~CCashInfo() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    int32_t m_mt = '_';
    long long m_ma = 0;
};

} // namespace Poker
