/*
 * Carries one table event, with a single table for bytes and text; the event type travels as a
 * byte and prints as a decimal number.
 */
#include "records/table/ctableevent.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kTableEventFields{
    field<U32>("tableId", &CTableEvent::m_tableId),
    field<U8>("playerEntryIdx", &CTableEvent::m_playerEntryIdx),
    field<I8, Dec>("eventType", &CTableEvent::m_eventType),
    field<Str>("text", &CTableEvent::m_text),
};

KAV_RECORD_FROM_FIELDS(CTableEvent, kTableEventFields, "CTableEvent( ", ", ", " )")

} // namespace Poker
