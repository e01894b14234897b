/*
 * Describes CCouponInfo in one tuple, laid out two fields to a row and read left to right, that
 * sets the byte order and feeds the text with single spaces between items.
 */
#include "records/money/ccouponinfo.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kCouponInfoFields{
    field<U32>("id", &CCouponInfo::m_id),     field<P64>("value", &CCouponInfo::m_value),
    field<I8>("type", &CCouponInfo::m_type),  field<Str>("expDate", &CCouponInfo::m_expDate),
    field<U32>("plId", &CCouponInfo::m_plId), field<Bool>("used", &CCouponInfo::m_used),
};

KAV_RECORD_BYTES_FROM_FIELDS(CCouponInfo, kCouponInfoFields)

KAV_RECORD_TEXT_THROUGH_FIELDS(CCouponInfo, kCouponInfoFields, " ")

} // namespace Poker
