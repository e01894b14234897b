/*
 * Describes a finished game with its rake, start and end stamps and participations, and limits how
 * many participations it may hold. The stamps travel as two strings but print together through
 * appendPeriod.
 */
#include "records/game/cgamedonecallback.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

namespace
{

// Exactly kMaxParticipations entries still pass; one more throws ELogicError. The guard stands
// first in the field list, ahead of the fields it protects.
void refuseTooManyParticipations(const CGameDoneCallback& r)
{
    if (r.m_participations.size() > CGameDoneCallback::kMaxParticipations)
    {
        throw lum::base::ELogicError("CGameDoneCallback: too many participations");
    }
}

// The participation count is an int8: a negative one is refused as more than the most.
constexpr std::tuple kGameDoneCallbackFields{
    guard<CGameDoneCallback>(refuseTooManyParticipations),
    field<U32>("gameId", &CGameDoneCallback::m_gameId),
    field<U32>("tableId", &CGameDoneCallback::m_tableId),
    field<P64>("totalRake", &CGameDoneCallback::m_totalRake),
    wire<Str>(&CGameDoneCallback::m_startedStamp),
    wire<Str>(&CGameDoneCallback::m_endedStamp),
    textItem<CGameDoneCallback>("", appendPeriod<CGameDoneCallback>),
    field<Seq<I8, Rec, CGameDoneCallback::kMaxParticipations>, EntryCount>(
        "participations", &CGameDoneCallback::m_participations),
    attached<Lines<RecText>>(&CGameDoneCallback::m_participations),
};

} // namespace

KAV_RECORD_WIRE_FROM_FIELDS(CGameDoneCallback, kGameDoneCallbackFields, "CGameDoneCallback ", ", ", "")

} // namespace Poker
