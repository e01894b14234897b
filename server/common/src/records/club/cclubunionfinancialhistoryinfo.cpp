#include "records/club/cclubunionfinancialhistoryinfo.h"

#include "../base/recordfields.h"
#include "records/base/codekeys.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kClubUnionFinancialHistoryInfoFields{
    field<Str>("transactionStamp", &CClubUnionFinancialHistoryInfo::m_transactionStamp),
    field<P64>("amount", &CClubUnionFinancialHistoryInfo::m_amount),
    field<I8, Key<moneyTypeKey>>("moneyType", &CClubUnionFinancialHistoryInfo::m_moneyType),
    field<I8, Key<transactionTypeKey>>("transactionType", &CClubUnionFinancialHistoryInfo::m_transactionType),
    field<I32>("transactionSubtype", &CClubUnionFinancialHistoryInfo::m_transactionSubtype),
    field<U32>("toClubId", &CClubUnionFinancialHistoryInfo::m_toClubId),
    field<Str>("toClubName", &CClubUnionFinancialHistoryInfo::m_toClubName),
    field<U32>("initPlayerId", &CClubUnionFinancialHistoryInfo::m_initPlayerId),
    field<Str>("initPlayerNick", &CClubUnionFinancialHistoryInfo::m_initPlayerNick),
    field<U32>("initPlayerAvatarId", &CClubUnionFinancialHistoryInfo::m_initPlayerAvatarId),
    field<Str>("initPlayerDisplayName", &CClubUnionFinancialHistoryInfo::m_initPlayerDisplayName),
};

KAV_RECORD_FROM_FIELDS(CClubUnionFinancialHistoryInfo, kClubUnionFinancialHistoryInfoFields,
                       "CClubUnionFinancialHistoryInfo( ", ", ", "")

} // namespace Poker
