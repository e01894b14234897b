/*
 * Carries one ticket as a serializable record whose defaults stand until the fields are filled.
 */
#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A ticket granted to a player.
class CGrantTicketInfo : public ISerializable
{
public:
    KAV_RECORD_WIRE_OPERATIONS()

    uint32_t m_id = 0;
    lum::base::CStringUtf8 m_name;
    // A character code held as an integer: '_' is 95 in ASCII.
    int32_t m_status = '_';
    lum::base::CStringUtf8 m_expirationDate = lum::base::CStringUtf8("0000-00-00 00:00:00");
    long long m_amount = 0;
    int32_t m_moneyType = '_';
    bool m_isConvertible = false;
};

} // namespace Poker
