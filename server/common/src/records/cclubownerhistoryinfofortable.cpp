/*
 * Describes a finished club table for its owner through one table of fields, which sets the byte
 * order and the text order together. Codes travel as one byte and print as keys. The player list
 * takes part three times: as a count in the text, as a counted sequence at the end of the bytes,
 * and as lines attached to the text.
 */
#include "records/cclubownerhistoryinfofortable.h"

#include "recordfields.h"
#include "records/codekeys.h"

namespace Poker
{

using namespace recordfields;

namespace
{

using C = CClubOwnerHistoryInfoForTable;

// The player lines travel last but their count prints after the time limit.
constexpr std::tuple kFields{
    field<U32>("tableId", &C::m_tableId),
    field<Str>("tableName", &C::m_tableName),
    field<U32>("clubId", &C::m_clubId),
    field<Str>("clubName", &C::m_clubName),
    field<I8, Key<gameTypeKey>>("gameType", &C::m_gameType),
    field<P64>("lowBet", &C::m_lowBet),
    field<P64>("highBet", &C::m_highBet),
    field<P64>("sumToTable", &C::m_sumToTable),
    field<P64>("sumCommission", &C::m_sumCommission),
    field<Str>("resumeStamp", &C::m_resumeStamp),
    field<U32>("playTimeLimit", &C::m_playTimeLimit),
    textOnly<EntryCount>("playersInfoSize", &C::m_playersInfo),
    field<I8, Key<potTypeKey>>("potType", &C::m_potType),
    field<I8, Key<moneyTypeKey>>("moneyType", &C::m_moneyType),
    field<Str>("endedStamp", &C::m_endedStamp),
    field<P64>("sumRake", &C::m_sumRake),
    field<P64>("sumInsurance", &C::m_sumInsurance),
    wire<Seq<U32, Rec, C::kMaxPlayerLines>>(&C::m_playersInfo),
    attached<Lines<RecText>>(&C::m_playersInfo),
};

} // namespace

// The last three arguments are the opening text, the separator and the closing text.
KAV_RECORD_FROM_FIELDS(CClubOwnerHistoryInfoForTable, kFields, "CClubOwnerHistoryInfoForTable( ", ", ", " )")

} // namespace Poker
