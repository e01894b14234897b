/*
 * Describes CPlayerGroupAssignment in one tuple that drives its bytes, its text and its equality.
 * A field added to the tuple therefore enters all three at once, and two records that differ in it
 * no longer compare equal.
 */
#include "records/player/cplayergroupassignment.h"

#include "../base/recordfields.h"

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

KAV_RECORD_TEXT_THROUGH_FIELDS(CPlayerGroupAssignment, kPlayerGroupAssignmentFields, " ")

} // namespace Poker
