#include "records/cclubtableplayerinfoex.h"

#include "lobbywire.h"
#include "logic/fundsformat.h"
#include "records/codekeys.h"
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
    writeU32(os, m_balanceList.size());
    for (const auto& [moneyType, amount] : m_balanceList)
    {
        writeI8(os, moneyType);
        writeP64(os, amount);
    }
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
    r.m_balanceList.clear();
    const uint32_t count = readU32(is);
    for (uint32_t i = 0; i < count; ++i)
    {
        const int32_t moneyType = readI8(is);
        r.m_balanceList[moneyType] = readP64(is);
    }
    *this = std::move(r);
}

std::uint64_t CClubTablePlayerInfoEx::size() const
{
    // role 1, agent 4, approve 1, games and hands 8, balance count 4.
    std::uint64_t total = CTablePlayerInfoEx::size() + 18 + sizeStr(m_clubAgentPlayerNick) +
                          sizeP64(m_clubSumToTable) + sizeP64(m_clubSumCommission) +
                          sizeP64(m_clubSumFromTable) + sizeP64(m_clubSumRake) + sizeStr(m_clubLastLogin);
    for (const auto& entry : m_balanceList)
    {
        total += 1 + sizeP64(entry.second);
    }
    return total;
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
    text += ", balanceListSize=";
    appendDecimal(text, static_cast<unsigned long long>(m_balanceList.size()));
    if (!m_balanceList.empty())
    {
        text += "\n";
        unsigned long long index = 0;
        for (const auto& [moneyType, amount] : m_balanceList)
        {
            text += "[";
            appendDecimal(text, index++);
            text += "] (";
            text += moneyTypeKey(moneyType);
            text += ", ";
            text += formatFundsWithCurrency(amount, moneyType, true, true, false);
            text += ")\n";
        }
    }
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
