#include "records/cclubownerhistoryinfofortable.h"

#include "lobbywire.h"
#include "records/codekeys.h"
#include "records/recordtext.h"

#include "lum/base/eexception.h"

#include <tuple>

namespace Poker
{

using namespace lobbywire;

namespace
{
const char* const kErrorTooManyPlayerLines = "CClubOwnerHistoryInfoForTable: too many player lines";
} // namespace

void CClubOwnerHistoryInfoForTable::write(std::ostream& os) const
{
    // Refused before the first byte: a reader would refuse the count anyway.
    if (m_playersInfo.size() > kMaxPlayerLines)
    {
        throw lum::base::ELogicError(kErrorTooManyPlayerLines);
    }
    writeU32(os, m_tableId);
    writeStr(os, m_tableName);
    writeU32(os, m_clubId);
    writeStr(os, m_clubName);
    writeI8(os, m_gameType);
    writeP64(os, m_lowBet);
    writeP64(os, m_highBet);
    writeP64(os, m_sumToTable);
    writeP64(os, m_sumCommission);
    writeStr(os, m_resumeStamp);
    writeU32(os, m_playTimeLimit);
    writeI8(os, m_potType);
    writeI8(os, m_moneyType);
    writeStr(os, m_endedStamp);
    writeP64(os, m_sumRake);
    writeP64(os, m_sumInsurance);
    writeU32(os, m_playersInfo.size());
    for (const auto& player : m_playersInfo)
    {
        player.write(os);
    }
}

void CClubOwnerHistoryInfoForTable::read(std::istream& is)
{
    CClubOwnerHistoryInfoForTable r;
    r.m_tableId = readU32(is);
    readStr(is, r.m_tableName);
    r.m_clubId = readU32(is);
    readStr(is, r.m_clubName);
    r.m_gameType = readI8(is);
    r.m_lowBet = readP64(is);
    r.m_highBet = readP64(is);
    r.m_sumToTable = readP64(is);
    r.m_sumCommission = readP64(is);
    readStr(is, r.m_resumeStamp);
    r.m_playTimeLimit = readU32(is);
    r.m_potType = readI8(is);
    r.m_moneyType = readI8(is);
    readStr(is, r.m_endedStamp);
    r.m_sumRake = readP64(is);
    r.m_sumInsurance = readP64(is);
    const uint32_t count = readU32(is);
    if (count > kMaxPlayerLines)
    {
        throw lum::base::ELogicError(kErrorTooManyPlayerLines);
    }
    // Grown line by line: the count alone reserves nothing.
    for (uint32_t i = 0; i < count; ++i)
    {
        CClubOwnerHistoryPlayerInfoForTable player;
        player.read(is);
        r.m_playersInfo.push_back(std::move(player));
    }
    *this = std::move(r);
}

std::uint64_t CClubOwnerHistoryInfoForTable::size() const
{
    // Table and club id, time limit and player count 16; game, pot and money type 3.
    std::uint64_t total = 19 + sizeStr(m_tableName) + sizeStr(m_clubName) + sizeP64(m_lowBet) +
                          sizeP64(m_highBet) + sizeP64(m_sumToTable) + sizeP64(m_sumCommission) +
                          sizeStr(m_resumeStamp) + sizeStr(m_endedStamp) + sizeP64(m_sumRake) +
                          sizeP64(m_sumInsurance);
    for (const auto& player : m_playersInfo)
    {
        total += player.size();
    }
    return total;
}

CString CClubOwnerHistoryInfoForTable::toString() const
{
    CString text(kRecordTextReserve);
    text += "CClubOwnerHistoryInfoForTable( tableId=";
    appendDecimal(text, m_tableId);
    text += ", tableName=";
    text += m_tableName;
    text += ", clubId=";
    appendDecimal(text, m_clubId);
    text += ", clubName=";
    text += m_clubName;
    text += ", gameType=";
    text += gameTypeKey(m_gameType);
    text += ", lowBet=";
    appendDecimal(text, m_lowBet);
    text += ", highBet=";
    appendDecimal(text, m_highBet);
    text += ", sumToTable=";
    appendDecimal(text, m_sumToTable);
    text += ", sumCommission=";
    appendDecimal(text, m_sumCommission);
    text += ", resumeStamp=";
    text += m_resumeStamp;
    text += ", playTimeLimit=";
    appendDecimal(text, m_playTimeLimit);
    text += ", playersInfoSize=";
    appendDecimal(text, static_cast<unsigned long long>(m_playersInfo.size()));
    text += ", potType=";
    text += potTypeKey(m_potType);
    text += ", moneyType=";
    text += moneyTypeKey(m_moneyType);
    text += ", endedStamp=";
    text += m_endedStamp;
    text += ", sumRake=";
    appendDecimal(text, m_sumRake);
    text += ", sumInsurance=";
    appendDecimal(text, m_sumInsurance);
    if (!m_playersInfo.empty())
    {
        text += "\n";
        unsigned long long index = 0;
        for (const auto& player : m_playersInfo)
        {
            text += "[";
            appendDecimal(text, index++);
            text += "] (";
            text += player.toString();
            text += ")\n";
        }
    }
    text += " )";
    return text;
}

bool CClubOwnerHistoryInfoForTable::operator==(const CClubOwnerHistoryInfoForTable& o) const
{
    const auto fields = [](const CClubOwnerHistoryInfoForTable& r)
    {
        return std::tie(r.m_tableId, r.m_tableName, r.m_clubId, r.m_clubName, r.m_gameType, r.m_lowBet,
                        r.m_highBet, r.m_sumToTable, r.m_sumCommission, r.m_resumeStamp, r.m_playTimeLimit,
                        r.m_potType, r.m_moneyType, r.m_endedStamp, r.m_sumRake, r.m_sumInsurance,
                        r.m_playersInfo);
    };
    return fields(*this) == fields(o);
}

} // namespace Poker
