#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A coupon held by a player.
class CCouponInfo : public ISerializable
{
public:
    KAV_RECORD_WIRE_OPERATIONS()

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
