/*
 * Lists the two ids of CJackpotCandidateInfo in one tuple, so that its bytes and its text keep the
 * same fields and order.
 */
#include "records/game/cjackpotcandidateinfo.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kJackpotCandidateInfoFields{
    field<U32>("playerId", &CJackpotCandidateInfo::m_playerId),
    field<U32>("tableId", &CJackpotCandidateInfo::m_tableId),
};

KAV_RECORD_FROM_FIELDS(CJackpotCandidateInfo, kJackpotCandidateInfoFields, "CJackpotCandidateInfo( ", ", ",
                       " )")

} // namespace Poker
