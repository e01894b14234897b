/*
 * Describes a table seat record in one ordered field list, from which the macro builds the
 * record's functions. Reordering entries changes the byte layout and the text together. tableMT is
 * stored as I8, but its text goes through moneyTypeKey.
 */
#include "records/table/ctableseat.h"

#include "../base/recordfields.h"
#include "records/base/codekeys.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kTableSeatFields{
    field<U32>("tableId", &CTableSeat::m_tableId),
    field<I8, Key<moneyTypeKey>>("tableMT", &CTableSeat::m_tableMT),
    field<P64>("buyInAmount", &CTableSeat::m_buyInAmount),
    field<U32>("buyInBBMult", &CTableSeat::m_buyInBBMult),
    field<U32>("seatIdx", &CTableSeat::m_seatIdx),
    field<U32>("serverId", &CTableSeat::m_serverId),
};

KAV_RECORD_FROM_FIELDS(CTableSeat, kTableSeatFields, "CTableSeat( ", ", ", " )")

} // namespace Poker
