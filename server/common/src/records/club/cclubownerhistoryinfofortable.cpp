#include "records/club/cclubownerhistoryinfofortable.h"

#include "../base/recordfields.h"
#include "records/base/codekeys.h"

namespace Poker
{

using namespace recordfields;

namespace
{

// The player lines travel last but their count prints after the time limit.
constexpr std::tuple kClubOwnerHistoryInfoForTableFields{
    field<U32>("tableId", &CClubOwnerHistoryInfoForTable::m_tableId),
    field<Str>("tableName", &CClubOwnerHistoryInfoForTable::m_tableName),
    field<U32>("clubId", &CClubOwnerHistoryInfoForTable::m_clubId),
    field<Str>("clubName", &CClubOwnerHistoryInfoForTable::m_clubName),
    field<I8, Key<gameTypeKey>>("gameType", &CClubOwnerHistoryInfoForTable::m_gameType),
    field<P64>("lowBet", &CClubOwnerHistoryInfoForTable::m_lowBet),
    field<P64>("highBet", &CClubOwnerHistoryInfoForTable::m_highBet),
    field<P64>("sumToTable", &CClubOwnerHistoryInfoForTable::m_sumToTable),
    field<P64>("sumCommission", &CClubOwnerHistoryInfoForTable::m_sumCommission),
    field<Str>("resumeStamp", &CClubOwnerHistoryInfoForTable::m_resumeStamp),
    field<U32>("playTimeLimit", &CClubOwnerHistoryInfoForTable::m_playTimeLimit),
    textOnly<EntryCount>("playersInfoSize", &CClubOwnerHistoryInfoForTable::m_playersInfo),
    field<I8, Key<potTypeKey>>("potType", &CClubOwnerHistoryInfoForTable::m_potType),
    field<I8, Key<moneyTypeKey>>("moneyType", &CClubOwnerHistoryInfoForTable::m_moneyType),
    field<Str>("endedStamp", &CClubOwnerHistoryInfoForTable::m_endedStamp),
    field<P64>("sumRake", &CClubOwnerHistoryInfoForTable::m_sumRake),
    field<P64>("sumInsurance", &CClubOwnerHistoryInfoForTable::m_sumInsurance),
    wire<Seq<U32, Rec, CClubOwnerHistoryInfoForTable::kMaxPlayerLines>>(
        &CClubOwnerHistoryInfoForTable::m_playersInfo),
    attached<Lines<RecText>>(&CClubOwnerHistoryInfoForTable::m_playersInfo),
};

} // namespace

KAV_RECORD_FROM_FIELDS(CClubOwnerHistoryInfoForTable, kClubOwnerHistoryInfoForTableFields,
                       "CClubOwnerHistoryInfoForTable( ", ", ", " )")

} // namespace Poker
