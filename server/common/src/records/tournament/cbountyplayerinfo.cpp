/*
 * Describes a bounty player record as three 32-bit ids in one field list; the record's own id has
 * a null label.
 */
#include "records/tournament/cbountyplayerinfo.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kBountyPlayerInfoFields{
    field<U32>(nullptr, &CBountyPlayerInfo::m_id),
    field<U32>("playerId", &CBountyPlayerInfo::m_playerId),
    field<U32>("tournamentId", &CBountyPlayerInfo::m_tournamentId),
};

KAV_RECORD_FROM_FIELDS(CBountyPlayerInfo, kBountyPlayerInfoFields, "CBountyPlayerInfo( ", ", ", " )")

} // namespace Poker
