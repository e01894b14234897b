#include "records/club/cclubplayerhistoryinfofortable.h"

#include "../base/recordfields.h"
#include "records/base/codekeys.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kClubPlayerHistoryInfoForTableFields{
    field<U32>("tableId", &CClubPlayerHistoryInfoForTable::m_tableId),
    field<Str>("tableName", &CClubPlayerHistoryInfoForTable::m_tableName),
    field<U32>("clubId", &CClubPlayerHistoryInfoForTable::m_clubId),
    field<Str>("clubName", &CClubPlayerHistoryInfoForTable::m_clubName),
    field<I8, Key<gameTypeKey>>("gameType", &CClubPlayerHistoryInfoForTable::m_gameType),
    field<P64>("lowBet", &CClubPlayerHistoryInfoForTable::m_lowBet),
    field<P64>("highBet", &CClubPlayerHistoryInfoForTable::m_highBet),
    field<Str>("startedStamp", &CClubPlayerHistoryInfoForTable::m_startedStamp),
    field<Str>("endedStamp", &CClubPlayerHistoryInfoForTable::m_endedStamp),
    field<P64>("toTable", &CClubPlayerHistoryInfoForTable::m_toTable),
    field<P64>("commission", &CClubPlayerHistoryInfoForTable::m_commission),
    field<P64>("fromTable", &CClubPlayerHistoryInfoForTable::m_fromTable),
    field<I8, Key<potTypeKey>>("potType", &CClubPlayerHistoryInfoForTable::m_potType),
    field<I8, Key<moneyTypeKey>>("moneyType", &CClubPlayerHistoryInfoForTable::m_moneyType),
    field<P64>("sumRake", &CClubPlayerHistoryInfoForTable::m_sumRake),
};

KAV_RECORD_FROM_FIELDS(CClubPlayerHistoryInfoForTable, kClubPlayerHistoryInfoForTableFields,
                       "CClubPlayerHistoryInfoForTable( ", ", ", ")")

} // namespace Poker
