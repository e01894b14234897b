/*
 * Describes a club as one long table of fields that yields both its binary form and its text. Each
 * entry ties a wire type, a label and a member together, with an optional second type that sets
 * how the value prints. The macro at the end turns the table into the record's methods, so there
 * is no separate list of fields to keep in step.
 */
#include "records/club/cclubinfo.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

// The order here is the order of the stream, so a new entry shifts all that follow it. The union
// totals come as three blocks, overall, week and last week, each with the same seven entries in
// the same sequence; a total added to one block needs its place in the others to keep them
// parallel. The three balance lists at the end are labelled as sizes, in line with balance list
// text that begins with the number of entries.
constexpr std::tuple kClubInfoFields{
    field<U32>("id", &CClubInfo::m_id),
    field<Str>("name", &CClubInfo::m_name),
    field<U32>("groupActivityId", &CClubInfo::m_groupActivityId),
    field<U32>("ownerPlayerId", &CClubInfo::m_ownerPlayerId),
    field<U32>("clubPlayerId", &CClubInfo::m_clubPlayerId),
    field<F64, Double>("tableBuyinCommission", &CClubInfo::m_tableBuyinCommission),
    field<F64, Double>("tournamentBuyinCommission", &CClubInfo::m_tournamentBuyinCommission),
    field<F64, Double>("transferCommission", &CClubInfo::m_transferCommission),
    field<Bool>("archived", &CClubInfo::m_archived),
    field<U32>("searchId", &CClubInfo::m_searchId),
    field<U32>("numberOfClubMembers", &CClubInfo::m_numberOfClubMembers),
    field<U32>("numberOfClubTables", &CClubInfo::m_numberOfClubTables),
    field<U32>("numberOfClubTournaments", &CClubInfo::m_numberOfClubTournaments),
    field<U32>("avatarId", &CClubInfo::m_avatarId),
    field<Str>("ownerNick", &CClubInfo::m_ownerNick),
    field<U32>("maxTablesPerClub", &CClubInfo::m_maxTablesPerClub),
    field<U32>("maxTournamentsPerClub", &CClubInfo::m_maxTournamentsPerClub),
    field<Str>("lastPlayerActivity", &CClubInfo::m_lastPlayerActivity),
    field<I8, Dec>("playerRole", &CClubInfo::m_playerRole),
    field<U32>("unionId", &CClubInfo::m_unionId),
    field<Bool>("levelIsOn", &CClubInfo::m_levelIsOn),
    field<U32>("level", &CClubInfo::m_level),
    field<Str>("levelExpirationDate", &CClubInfo::m_levelExpirationDate),
    field<P64>("unionSumToTable", &CClubInfo::m_unionSumToTable),
    field<P64>("unionSumCommission", &CClubInfo::m_unionSumCommission),
    field<P64>("unionSumFromTable", &CClubInfo::m_unionSumFromTable),
    field<P64>("unionSumRake", &CClubInfo::m_unionSumRake),
    field<U32>("unionSumGames", &CClubInfo::m_unionSumGames),
    field<U32>("unionSumHands", &CClubInfo::m_unionSumHands),
    field<P64>("unionSumInsurance", &CClubInfo::m_unionSumInsurance),
    field<P64>("unionWeekSumToTable", &CClubInfo::m_unionWeekSumToTable),
    field<P64>("unionWeekSumCommission", &CClubInfo::m_unionWeekSumCommission),
    field<P64>("unionWeekSumFromTable", &CClubInfo::m_unionWeekSumFromTable),
    field<P64>("unionWeekSumRake", &CClubInfo::m_unionWeekSumRake),
    field<U32>("unionWeekSumGames", &CClubInfo::m_unionWeekSumGames),
    field<U32>("unionWeekSumHands", &CClubInfo::m_unionWeekSumHands),
    field<P64>("unionWeekSumInsurance", &CClubInfo::m_unionWeekSumInsurance),
    field<P64>("unionLastWeekSumToTable", &CClubInfo::m_unionLastWeekSumToTable),
    field<P64>("unionLastWeekSumCommission", &CClubInfo::m_unionLastWeekSumCommission),
    field<P64>("unionLastWeekSumFromTable", &CClubInfo::m_unionLastWeekSumFromTable),
    field<P64>("unionLastWeekSumRake", &CClubInfo::m_unionLastWeekSumRake),
    field<U32>("unionLastWeekSumGames", &CClubInfo::m_unionLastWeekSumGames),
    field<U32>("unionLastWeekSumHands", &CClubInfo::m_unionLastWeekSumHands),
    field<P64>("unionLastWeekSumInsurance", &CClubInfo::m_unionLastWeekSumInsurance),
    field<Balances, BalanceText>("balanceListSize", &CClubInfo::m_balanceList),
    field<Balances, BalanceText>("unionBalanceListSize", &CClubInfo::m_unionBalanceList),
    field<Balances, BalanceText>("playerBalanceListSize", &CClubInfo::m_playerBalanceList),
};

// The printed head is "ClubInfo", without the class's leading C, so a search of printed text must
// use that form.
KAV_RECORD_FROM_FIELDS(CClubInfo, kClubInfoFields, "ClubInfo( ", ", ", " )")

} // namespace Poker
