/*
 * Describes a granted ticket in one ordered field list for bytes and text.
 */
#include "records/tournament/cgrantticketinfo.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

// Status and money type travel as I8 and name Dec explicitly, so the text shows their numeric
// value. The expiration date is carried as a string and isn't parsed here.
constexpr std::tuple kGrantTicketInfoFields{
    field<U32>("id", &CGrantTicketInfo::m_id),
    field<Str>("name", &CGrantTicketInfo::m_name),
    field<I8, Dec>("status", &CGrantTicketInfo::m_status),
    field<Str>("expirationDate", &CGrantTicketInfo::m_expirationDate),
    field<P64>("amount", &CGrantTicketInfo::m_amount),
    field<I8, Dec>("moneyType", &CGrantTicketInfo::m_moneyType),
    field<Bool>("isConvertible", &CGrantTicketInfo::m_isConvertible),
};

KAV_RECORD_WIRE_FROM_FIELDS(CGrantTicketInfo, kGrantTicketInfoFields, "CGrantTicketInfo( ", ", ", " )")

} // namespace Poker
