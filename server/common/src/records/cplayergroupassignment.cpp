/*
 * Keeps the four fields of a group assignment in one table and derives its byte form, equality and
 * text from that table. A field added there reaches all three together, and the order of the
 * entries is the order of the items in the text.
 */
#include "records/cplayergroupassignment.h"

#include "recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kPlayerGroupAssignmentFields{
    field<U32>("playerId", &CPlayerGroupAssignment::m_playerId),
    field<U32>("objectId", &CPlayerGroupAssignment::m_objectId),
    field<Bool>("canObserve", &CPlayerGroupAssignment::m_canObserve),
    field<Bool>("canPlay", &CPlayerGroupAssignment::m_canPlay),
};

KAV_RECORD_BYTES_FROM_FIELDS(CPlayerGroupAssignment, kPlayerGroupAssignmentFields)
KAV_RECORD_EQUALITY_FROM_FIELDS(CPlayerGroupAssignment, kPlayerGroupAssignmentFields)

CString CPlayerGroupAssignment::toString() const
{
    CString text(kRecordTextReserve);
    text += "CPlayerGroupAssignment( ";
    text += toStringFields();
    text += " )";
    return text;
}

// Gives the items alone, parted by one space; toString() wraps them in the type name and brackets.
CString CPlayerGroupAssignment::toStringFields() const
{
    CString text(kRecordTextReserve);
    appendItems(text, *this, kPlayerGroupAssignmentFields, {" "});
    return text;
}

} // namespace Poker
