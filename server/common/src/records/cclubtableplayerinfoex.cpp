#include "records/cclubtableplayerinfoex.h"

#include "lobbywire.h"
#include "records/balancelist.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CClubTablePlayerInfoEx::write(std::ostream& os) const
{
    CTablePlayerInfoEx::write(os);
    writeU8(os, m_clubPlayerRole);
    writeU32(os, m_clubAgentPlayerId);
    writeStr(os, m_clubAgentPlayerNick);
    writeBool(os, m_clubCanApproveMemberRequests);
    writeP64(os, m_clubSumToTable);
    writeP64(os, m_clubSumCommission);
    writeP64(os, m_clubSumFromTable);
    writeP64(os, m_clubSumRake);
    writeStr(os, m_clubLastLogin);
    writeU32(os, m_clubSumGames);
    writeU32(os, m_clubSumHands);
    writeBalanceList(os, m_balanceList);
}

void CClubTablePlayerInfoEx::read(std::istream& is)
{
    CClubTablePlayerInfoEx r(*this);
    r.readFields(is);
    r.readExFields(is);
    r.m_clubPlayerRole = readU8(is);
    r.m_clubAgentPlayerId = readU32(is);
    readStr(is, r.m_clubAgentPlayerNick);
    r.m_clubCanApproveMemberRequests = readBool(is);
    r.m_clubSumToTable = readP64(is);
    r.m_clubSumCommission = readP64(is);
    r.m_clubSumFromTable = readP64(is);
    r.m_clubSumRake = readP64(is);
    readStr(is, r.m_clubLastLogin);
    r.m_clubSumGames = readU32(is);
    r.m_clubSumHands = readU32(is);
    readBalanceList(is, r.m_balanceList);
    *this = std::move(r);
}

std::uint64_t CClubTablePlayerInfoEx::size() const
{
    // role 1, agent 4, approve 1, games and hands 8.
    return CTablePlayerInfoEx::size() + 14 + sizeStr(m_clubAgentPlayerNick) + sizeP64(m_clubSumToTable) +
           sizeP64(m_clubSumCommission) + sizeP64(m_clubSumFromTable) + sizeP64(m_clubSumRake) +
           sizeStr(m_clubLastLogin) + balanceListSize(m_balanceList);
}

CString CClubTablePlayerInfoEx::toStringFields() const
{
    CString text = CTablePlayerInfoEx::toStringFields();
    text += ", clubPlayerRole=";
    appendDecimal(text, static_cast<unsigned>(m_clubPlayerRole));
    text += ", clubAgentPlayerId=";
    appendDecimal(text, m_clubAgentPlayerId);
    text += ", clubAgentPlayerNick=";
    text += m_clubAgentPlayerNick;
    text += ", clubCanApproveMemberRequests=";
    text += m_clubCanApproveMemberRequests ? "true" : "false";
    text += ", clubSumToTable=";
    appendDecimal(text, m_clubSumToTable);
    text += ", clubSumCommission=";
    appendDecimal(text, m_clubSumCommission);
    text += ", clubSumFromTable=";
    appendDecimal(text, m_clubSumFromTable);
    text += ", clubSumRake=";
    appendDecimal(text, m_clubSumRake);
    text += ", clubLastLogin=";
    text += m_clubLastLogin;
    text += ", clubSumGames=";
    appendDecimal(text, m_clubSumGames);
    text += ", clubSumHands=";
    appendDecimal(text, m_clubSumHands);
    appendBalanceListText(text, ", balanceListSize=", m_balanceList);
    return text;
}

bool CClubTablePlayerInfoEx::operator==(const CClubTablePlayerInfoEx& o) const
{
    return CTablePlayerInfoEx::operator==(o) && m_clubPlayerRole == o.m_clubPlayerRole &&
           m_clubAgentPlayerId == o.m_clubAgentPlayerId && m_clubAgentPlayerNick == o.m_clubAgentPlayerNick &&
           m_clubCanApproveMemberRequests == o.m_clubCanApproveMemberRequests &&
           m_clubSumToTable == o.m_clubSumToTable && m_clubSumCommission == o.m_clubSumCommission &&
           m_clubSumFromTable == o.m_clubSumFromTable && m_clubSumRake == o.m_clubSumRake &&
           m_clubLastLogin == o.m_clubLastLogin && m_clubSumGames == o.m_clubSumGames &&
           m_clubSumHands == o.m_clubSumHands && m_balanceList == o.m_balanceList;
}

} // namespace Poker
