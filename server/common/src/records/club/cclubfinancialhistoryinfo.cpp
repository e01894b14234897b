/*
 * Describes a club's money transfer as one table of fields, from which the macro at the end
 * derives the binary form and the text, so both share the table's order.
 */
#include "records/club/cclubfinancialhistoryinfo.h"

#include "../base/recordfields.h"
#include "records/base/codekeys.h"

namespace Poker
{

using namespace recordfields;

// Three parties follow one another, from, to and init, each with an id, nick, avatar id and
// display name in the same order. The money and transaction types travel as I8 codes but print as
// keys, while the subtype prints without a key. Inserting, removing or swapping entries changes
// the stream, so writer and reader must be changed together.
constexpr std::tuple kClubFinancialHistoryInfoFields{
    field<Str>("transactionStamp", &CClubFinancialHistoryInfo::m_transactionStamp),
    field<P64>("amount", &CClubFinancialHistoryInfo::m_amount),
    field<P64>("commission", &CClubFinancialHistoryInfo::m_commission),
    field<I8, Key<moneyTypeKey>>("moneyType", &CClubFinancialHistoryInfo::m_moneyType),
    field<I8, Key<transactionTypeKey>>("transactionType", &CClubFinancialHistoryInfo::m_transactionType),
    field<I32>("transactionSubtype", &CClubFinancialHistoryInfo::m_transactionSubtype),
    field<U32>("fromPlayerId", &CClubFinancialHistoryInfo::m_fromPlayerId),
    field<Str>("fromPlayerNick", &CClubFinancialHistoryInfo::m_fromPlayerNick),
    field<U32>("fromPlayerAvatarId", &CClubFinancialHistoryInfo::m_fromPlayerAvatarId),
    field<Str>("fromPlayerDisplayName", &CClubFinancialHistoryInfo::m_fromPlayerDisplayName),
    field<U32>("toPlayerId", &CClubFinancialHistoryInfo::m_toPlayerId),
    field<Str>("toPlayerNick", &CClubFinancialHistoryInfo::m_toPlayerNick),
    field<U32>("toPlayerAvatarId", &CClubFinancialHistoryInfo::m_toPlayerAvatarId),
    field<Str>("toPlayerDisplayName", &CClubFinancialHistoryInfo::m_toPlayerDisplayName),
    field<U32>("initPlayerId", &CClubFinancialHistoryInfo::m_initPlayerId),
    field<Str>("initPlayerNick", &CClubFinancialHistoryInfo::m_initPlayerNick),
    field<U32>("initPlayerAvatarId", &CClubFinancialHistoryInfo::m_initPlayerAvatarId),
    field<Str>("initPlayerDisplayName", &CClubFinancialHistoryInfo::m_initPlayerDisplayName),
};

KAV_RECORD_FROM_FIELDS(CClubFinancialHistoryInfo, kClubFinancialHistoryInfoFields,
                       "CClubFinancialHistoryInfo( ", ", ", "")

} // namespace Poker
