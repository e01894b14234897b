#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A coupon held by a player.
class CCouponInfo : public ISerializable
{
public:
    CCouponInfo() = default;
    CCouponInfo(const CCouponInfo&) = default;
    CCouponInfo& operator=(const CCouponInfo&) = default;
    ~CCouponInfo() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    // The items of the text form, separated by blanks, without the class name.
    virtual lum::base::CStringUtf8 toStringFields() const;

    uint32_t m_id = 0;
    long long m_value = 0;
    int32_t m_type = 'S';
    lum::base::CStringUtf8 m_expDate;
    uint32_t m_plId = 0;
    bool m_used = false;
};

} // namespace Poker
