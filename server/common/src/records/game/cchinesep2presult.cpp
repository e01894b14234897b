/*
 * One list sets the fields of a result between two players, both ids and then 16-bit points, so
 * reordering it changes the stream format.
 */
#include "records/game/cchinesep2presult.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kChineseP2PResultFields{
    field<U32>("playerId", &CChineseP2PResult::m_playerId),
    field<U32>("opponentId", &CChineseP2PResult::m_opponentId),
    field<I16>("points", &CChineseP2PResult::m_points),
};

KAV_RECORD_FROM_FIELDS(CChineseP2PResult, kChineseP2PResultFields, "CChineseP2PResult( ", ", ", " )")

} // namespace Poker
