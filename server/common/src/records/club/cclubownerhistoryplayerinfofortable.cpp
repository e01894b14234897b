#include "records/club/cclubownerhistoryplayerinfofortable.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kClubOwnerHistoryPlayerInfoForTableFields{
    field<U32>("playerId", &CClubOwnerHistoryPlayerInfoForTable::m_playerId),
    field<Str>("playerNick", &CClubOwnerHistoryPlayerInfoForTable::m_playerNick),
    field<P64>("toTable", &CClubOwnerHistoryPlayerInfoForTable::m_toTable),
    field<P64>("commission", &CClubOwnerHistoryPlayerInfoForTable::m_commission),
    field<P64>("fromTable", &CClubOwnerHistoryPlayerInfoForTable::m_fromTable),
    field<Str>("startedStamp", &CClubOwnerHistoryPlayerInfoForTable::m_startedStamp),
    field<Str>("endedStamp", &CClubOwnerHistoryPlayerInfoForTable::m_endedStamp),
    field<U32>("avatarId", &CClubOwnerHistoryPlayerInfoForTable::m_avatarId),
    field<Str>("displayName", &CClubOwnerHistoryPlayerInfoForTable::m_displayName),
    field<P64>("sumRake", &CClubOwnerHistoryPlayerInfoForTable::m_sumRake),
    field<U32>("sumHands", &CClubOwnerHistoryPlayerInfoForTable::m_sumHands),
    field<P64>("sumIns", &CClubOwnerHistoryPlayerInfoForTable::m_sumIns),
};

KAV_RECORD_FROM_FIELDS(CClubOwnerHistoryPlayerInfoForTable, kClubOwnerHistoryPlayerInfoForTableFields,
                       "CClubOwnerHistoryPlayerInfoForTable(", ", ", ")")

} // namespace Poker
