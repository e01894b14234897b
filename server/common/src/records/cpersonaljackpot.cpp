#include "records/cpersonaljackpot.h"

#include "lobbywire.h"
#include "logic/fundsformat.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CPersonalJackpot::write(std::ostream& os) const
{
    writeU32(os, m_playerId);
    writeU8(os, m_playerEntryIdx);
    writeStr(os, m_playerNickOrDisplayName);
    writeP64(os, m_amount);
    writeI8(os, m_jackpotType);
    writeI8(os, m_jackpotPlayerType);
    writeStr(os, m_combination);
}

void CPersonalJackpot::read(std::istream& is)
{
    CPersonalJackpot r;
    r.m_playerId = readU32(is);
    r.m_playerEntryIdx = readU8(is);
    readStr(is, r.m_playerNickOrDisplayName);
    r.m_amount = readP64(is);
    r.m_jackpotType = readI8(is);
    r.m_jackpotPlayerType = readI8(is);
    readStr(is, r.m_combination);
    *this = std::move(r);
}

std::uint64_t CPersonalJackpot::size() const
{
    return 7 + sizeStr(m_playerNickOrDisplayName) + sizeP64(m_amount) + sizeStr(m_combination);
}

CString CPersonalJackpot::toString() const
{
    CString text(kRecordTextReserve);
    text += "CPersonalJackpot( playerId=";
    appendDecimal(text, m_playerId);
    text += ", playerEntryIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_playerEntryIdx));
    text += ", playerNickOrDisplayName=";
    text += m_playerNickOrDisplayName;
    text += ", amount=";
    text += formatFundsWithCurrency(m_amount, kMoneyTypeNone, true, true, false);
    text += ", jackpotType=";
    appendCodeChar(text, m_jackpotType);
    text += ", jackpotPlayerType=";
    appendCodeChar(text, m_jackpotPlayerType);
    text += ", combination=";
    text += m_combination;
    text += " )";
    return text;
}

bool CPersonalJackpot::operator==(const CPersonalJackpot& o) const
{
    return m_playerId == o.m_playerId && m_playerEntryIdx == o.m_playerEntryIdx &&
           m_playerNickOrDisplayName == o.m_playerNickOrDisplayName && m_amount == o.m_amount &&
           m_jackpotType == o.m_jackpotType && m_jackpotPlayerType == o.m_jackpotPlayerType &&
           m_combination == o.m_combination;
}

} // namespace Poker
