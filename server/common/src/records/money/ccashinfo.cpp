/*
 * Describes CCashInfo for bytes and text alike; the money type travels as an I8 but prints as a
 * key.
 */
#include "records/money/ccashinfo.h"

#include "../base/recordfields.h"
#include "records/base/codekeys.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kCashInfoFields{
    field<I8, Key<moneyTypeKey>>("mt", &CCashInfo::m_mt),
    field<P64>("ma", &CCashInfo::m_ma),
};

KAV_RECORD_WIRE_FROM_FIELDS(CCashInfo, kCashInfoFields, "cashInfo( ", ", ", " )")

} // namespace Poker
