#include "records/cclubunionfinancialhistoryinfo.h"

#include "lobbywire.h"
#include "records/codekeys.h"
#include "records/recordtext.h"

#include <tuple>

namespace Poker
{

using namespace lobbywire;

void CClubUnionFinancialHistoryInfo::write(std::ostream& os) const
{
    writeStr(os, m_transactionStamp);
    writeP64(os, m_amount);
    writeI8(os, m_moneyType);
    writeI8(os, m_transactionType);
    writeI32(os, m_transactionSubtype);
    writeU32(os, m_toClubId);
    writeStr(os, m_toClubName);
    writeU32(os, m_initPlayerId);
    writeStr(os, m_initPlayerNick);
    writeU32(os, m_initPlayerAvatarId);
    writeStr(os, m_initPlayerDisplayName);
}

void CClubUnionFinancialHistoryInfo::read(std::istream& is)
{
    CClubUnionFinancialHistoryInfo r(*this);
    readStr(is, r.m_transactionStamp);
    r.m_amount = readP64(is);
    r.m_moneyType = readI8(is);
    r.m_transactionType = readI8(is);
    r.m_transactionSubtype = readI32(is);
    r.m_toClubId = readU32(is);
    readStr(is, r.m_toClubName);
    r.m_initPlayerId = readU32(is);
    readStr(is, r.m_initPlayerNick);
    r.m_initPlayerAvatarId = readU32(is);
    readStr(is, r.m_initPlayerDisplayName);
    *this = std::move(r);
}

std::uint64_t CClubUnionFinancialHistoryInfo::size() const
{
    return 18 + sizeStr(m_transactionStamp) + sizeP64(m_amount) + sizeStr(m_toClubName) +
           sizeStr(m_initPlayerNick) + sizeStr(m_initPlayerDisplayName);
}

CString CClubUnionFinancialHistoryInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CClubUnionFinancialHistoryInfo( transactionStamp=";
    text += m_transactionStamp;
    text += ", amount=";
    appendDecimal(text, static_cast<long long>(m_amount));
    text += ", moneyType=";
    text += moneyTypeKey(m_moneyType);
    text += ", transactionType=";
    text += transactionTypeKey(m_transactionType);
    text += ", transactionSubtype=";
    appendDecimal(text, static_cast<long long>(m_transactionSubtype));
    text += ", toClubId=";
    appendDecimal(text, static_cast<unsigned long long>(m_toClubId));
    text += ", toClubName=";
    text += m_toClubName;
    text += ", initPlayerId=";
    appendDecimal(text, static_cast<unsigned long long>(m_initPlayerId));
    text += ", initPlayerNick=";
    text += m_initPlayerNick;
    text += ", initPlayerAvatarId=";
    appendDecimal(text, static_cast<unsigned long long>(m_initPlayerAvatarId));
    text += ", initPlayerDisplayName=";
    text += m_initPlayerDisplayName;
    return text;
}

bool CClubUnionFinancialHistoryInfo::operator==(const CClubUnionFinancialHistoryInfo& o) const
{
    const auto fields = [](const CClubUnionFinancialHistoryInfo& r)
    {
        return std::tie(r.m_transactionStamp, r.m_amount, r.m_moneyType, r.m_transactionType,
                        r.m_transactionSubtype, r.m_toClubId, r.m_toClubName, r.m_initPlayerId,
                        r.m_initPlayerNick, r.m_initPlayerAvatarId, r.m_initPlayerDisplayName);
    };
    return fields(*this) == fields(o);
}

} // namespace Poker
