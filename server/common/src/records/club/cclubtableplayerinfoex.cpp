#include "records/club/cclubtableplayerinfoex.h"

#include "../table/tableplayerfields.h"

namespace Poker
{

using namespace tableplayerfields;

namespace
{

constexpr std::tuple kClubFields{
    field<U8>("clubPlayerRole", &CClubTablePlayerInfoEx::m_clubPlayerRole),
    field<U32>("clubAgentPlayerId", &CClubTablePlayerInfoEx::m_clubAgentPlayerId),
    field<Str>("clubAgentPlayerNick", &CClubTablePlayerInfoEx::m_clubAgentPlayerNick),
    field<Bool, Word>("clubCanApproveMemberRequests",
                      &CClubTablePlayerInfoEx::m_clubCanApproveMemberRequests),
    field<P64>("clubSumToTable", &CClubTablePlayerInfoEx::m_clubSumToTable),
    field<P64>("clubSumCommission", &CClubTablePlayerInfoEx::m_clubSumCommission),
    field<P64>("clubSumFromTable", &CClubTablePlayerInfoEx::m_clubSumFromTable),
    field<P64>("clubSumRake", &CClubTablePlayerInfoEx::m_clubSumRake),
    field<Str>("clubLastLogin", &CClubTablePlayerInfoEx::m_clubLastLogin),
    field<U32>("clubSumGames", &CClubTablePlayerInfoEx::m_clubSumGames),
    field<U32>("clubSumHands", &CClubTablePlayerInfoEx::m_clubSumHands),
    field<Balances, BalanceText>("balanceListSize", &CClubTablePlayerInfoEx::m_balanceList),
};

constexpr auto kClubTablePlayerInfoExWire =
    std::tuple_cat(kTablePlayerFields, kTablePlayerExFields, kClubFields);

} // namespace

KAV_RECORD_BYTES_FROM_FIELDS(CClubTablePlayerInfoEx, kClubTablePlayerInfoExWire)
KAV_RECORD_EQUALITY_FROM_FIELDS(CClubTablePlayerInfoEx, kClubTablePlayerInfoExWire)

CString CClubTablePlayerInfoEx::toStringFields() const
{
    return text("", *this, std::tuple_cat(kTablePlayerTextItems, kTablePlayerExFields, kClubFields), "");
}

} // namespace Poker
