#include "records/cclubtableplayerinfoex.h"

#include "tableplayerfields.h"

namespace Poker
{

using namespace tableplayerfields;

namespace
{

using C = CClubTablePlayerInfoEx;

constexpr std::tuple kClubFields{
    field<U8>("clubPlayerRole", &C::m_clubPlayerRole),
    field<U32>("clubAgentPlayerId", &C::m_clubAgentPlayerId),
    field<Str>("clubAgentPlayerNick", &C::m_clubAgentPlayerNick),
    field<Bool, Word>("clubCanApproveMemberRequests", &C::m_clubCanApproveMemberRequests),
    field<P64>("clubSumToTable", &C::m_clubSumToTable),
    field<P64>("clubSumCommission", &C::m_clubSumCommission),
    field<P64>("clubSumFromTable", &C::m_clubSumFromTable),
    field<P64>("clubSumRake", &C::m_clubSumRake),
    field<Str>("clubLastLogin", &C::m_clubLastLogin),
    field<U32>("clubSumGames", &C::m_clubSumGames),
    field<U32>("clubSumHands", &C::m_clubSumHands),
    field<Balances, BalanceText>("balanceListSize", &C::m_balanceList),
};

constexpr auto kWire = std::tuple_cat(kFields, kExFields, kClubFields);

} // namespace

KAV_RECORD_BYTES_FROM_FIELDS(CClubTablePlayerInfoEx, kWire)
KAV_RECORD_EQUALITY_FROM_FIELDS(CClubTablePlayerInfoEx, kWire)

CString CClubTablePlayerInfoEx::toStringFields() const
{
    return text("", *this, std::tuple_cat(kTextItems, kExFields, kClubFields), "");
}

} // namespace Poker
