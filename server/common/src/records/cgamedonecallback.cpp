#include "records/cgamedonecallback.h"

#include "recordfields.h"

namespace Poker
{

using namespace recordfields;

namespace
{

using C = CGameDoneCallback;

void refuseTooManyParticipations(const C& r)
{
    if (r.m_participations.size() > C::kMaxParticipations)
    {
        throw lum::base::ELogicError("CGameDoneCallback: too many participations");
    }
}

// The participation count is an int8: a negative one is refused as more than the most.
constexpr std::tuple kFields{
    guard<C>(refuseTooManyParticipations),
    field<U32>("gameId", &C::m_gameId),
    field<U32>("tableId", &C::m_tableId),
    field<P64>("totalRake", &C::m_totalRake),
    wire<Str>(&C::m_startedStamp),
    wire<Str>(&C::m_endedStamp),
    textItem<C>("", appendPeriod<C>),
    field<Seq<I8, Rec, C::kMaxParticipations>, EntryCount>("participations", &C::m_participations),
    attached<Lines<RecText>>(&C::m_participations),
};

} // namespace

KAV_RECORD_WIRE_FROM_FIELDS(CGameDoneCallback, kFields, "CGameDoneCallback ", ", ", "")

} // namespace Poker
