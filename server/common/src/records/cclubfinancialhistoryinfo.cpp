/*
 * Carries one club money transaction between a byte stream, memory and log-style text. The same
 * eighteen fields run through write, read and the comparison, and size has to account for each of
 * them. Three player blocks (from, to, init) share one layout: id, nick, avatar id, display name.
 * Codes travel as numbers and turn into readable keys only in the text.
 */
#include "records/cclubfinancialhistoryinfo.h"

#include "lobbywire.h"
#include "records/codekeys.h"
#include "records/recordtext.h"

#include <tuple>

namespace Poker
{

using namespace lobbywire;

void CClubFinancialHistoryInfo::write(std::ostream& os) const
{
    // No tags or field names are written, so position alone identifies a value; read repeats this
    // sequence exactly, and a change here needs the same change there.
    writeStr(os, m_transactionStamp);
    writeP64(os, m_amount);
    writeP64(os, m_commission);
    writeI8(os, m_moneyType);
    writeI8(os, m_transactionType);
    writeI32(os, m_transactionSubtype);
    writeU32(os, m_fromPlayerId);
    writeStr(os, m_fromPlayerNick);
    writeU32(os, m_fromPlayerAvatarId);
    writeStr(os, m_fromPlayerDisplayName);
    writeU32(os, m_toPlayerId);
    writeStr(os, m_toPlayerNick);
    writeU32(os, m_toPlayerAvatarId);
    writeStr(os, m_toPlayerDisplayName);
    writeU32(os, m_initPlayerId);
    writeStr(os, m_initPlayerNick);
    writeU32(os, m_initPlayerAvatarId);
    writeStr(os, m_initPlayerDisplayName);
}

void CClubFinancialHistoryInfo::read(std::istream& is)
{
    // Starts from a copy of the current record, so a member that is not read below would keep its
    // present value. The copy replaces this object only after the last field, so an exception on
    // the way leaves the old contents whole.
    CClubFinancialHistoryInfo r(*this);
    readStr(is, r.m_transactionStamp);
    r.m_amount = readP64(is);
    r.m_commission = readP64(is);
    r.m_moneyType = readI8(is);
    r.m_transactionType = readI8(is);
    r.m_transactionSubtype = readI32(is);
    r.m_fromPlayerId = readU32(is);
    readStr(is, r.m_fromPlayerNick);
    r.m_fromPlayerAvatarId = readU32(is);
    readStr(is, r.m_fromPlayerDisplayName);
    r.m_toPlayerId = readU32(is);
    readStr(is, r.m_toPlayerNick);
    r.m_toPlayerAvatarId = readU32(is);
    readStr(is, r.m_toPlayerDisplayName);
    r.m_initPlayerId = readU32(is);
    readStr(is, r.m_initPlayerNick);
    r.m_initPlayerAvatarId = readU32(is);
    readStr(is, r.m_initPlayerDisplayName);
    *this = std::move(r);
}

std::uint64_t CClubFinancialHistoryInfo::size() const
{
    // The 30 covers the fixed-width fields: two one-byte codes (2), the four-byte subtype (4) and
    // an id plus avatar id for three players (6 x 4 = 24). Strings and packed amounts are measured
    // one by one, since their length depends on the value.
    return 30 + sizeStr(m_transactionStamp) + sizeP64(m_amount) + sizeP64(m_commission) +
           sizeStr(m_fromPlayerNick) + sizeStr(m_fromPlayerDisplayName) + sizeStr(m_toPlayerNick) +
           sizeStr(m_toPlayerDisplayName) + sizeStr(m_initPlayerNick) + sizeStr(m_initPlayerDisplayName);
}

CString CClubFinancialHistoryInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CClubFinancialHistoryInfo( transactionStamp=";
    text += m_transactionStamp;
    text += ", amount=";
    // Amounts are printed as signed numbers, whereas player and avatar ids below are printed as
    // unsigned.
    appendDecimal(text, static_cast<long long>(m_amount));
    text += ", commission=";
    appendDecimal(text, static_cast<long long>(m_commission));
    text += ", moneyType=";
    // The key lookup affects the text only; the subtype two items further on has no such lookup
    // and prints as a plain number.
    text += moneyTypeKey(m_moneyType);
    text += ", transactionType=";
    text += transactionTypeKey(m_transactionType);
    text += ", transactionSubtype=";
    appendDecimal(text, static_cast<long long>(m_transactionSubtype));
    text += ", fromPlayerId=";
    appendDecimal(text, static_cast<unsigned long long>(m_fromPlayerId));
    text += ", fromPlayerNick=";
    text += m_fromPlayerNick;
    text += ", fromPlayerAvatarId=";
    appendDecimal(text, static_cast<unsigned long long>(m_fromPlayerAvatarId));
    text += ", fromPlayerDisplayName=";
    text += m_fromPlayerDisplayName;
    text += ", toPlayerId=";
    appendDecimal(text, static_cast<unsigned long long>(m_toPlayerId));
    text += ", toPlayerNick=";
    text += m_toPlayerNick;
    text += ", toPlayerAvatarId=";
    appendDecimal(text, static_cast<unsigned long long>(m_toPlayerAvatarId));
    text += ", toPlayerDisplayName=";
    text += m_toPlayerDisplayName;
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

bool CClubFinancialHistoryInfo::operator==(const CClubFinancialHistoryInfo& o) const
{
    const auto fields = [](const CClubFinancialHistoryInfo& r)
    {
        // The tuple holds references into the record, so no strings are copied. Comparison goes
        // left to right and stops at the first difference.
        return std::tie(r.m_transactionStamp, r.m_amount, r.m_commission, r.m_moneyType, r.m_transactionType,
                        r.m_transactionSubtype, r.m_fromPlayerId, r.m_fromPlayerNick, r.m_fromPlayerAvatarId,
                        r.m_fromPlayerDisplayName, r.m_toPlayerId, r.m_toPlayerNick, r.m_toPlayerAvatarId,
                        r.m_toPlayerDisplayName, r.m_initPlayerId, r.m_initPlayerNick, r.m_initPlayerAvatarId,
                        r.m_initPlayerDisplayName);
    };
    return fields(*this) == fields(o);
}

} // namespace Poker
