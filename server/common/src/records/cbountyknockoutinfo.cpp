#include "records/cbountyknockoutinfo.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CBountyKnockoutInfo::write(std::ostream& os) const
{
    writeU32(os, m_id);
    writeU32(os, m_tournamentId);
    writeU32(os, m_tableId);
    writeU32(os, m_winnerPlayerId);
    writeU8(os, m_winnerPlayerEntryIdx);
    writeU32(os, m_looserPlayerId);
    writeU8(os, m_looserPlayerEntryIdx);
    writeI8(os, m_prizeKind);
    writeP64(os, m_prizeFunds);
    writeI8(os, m_moneyType);
}

void CBountyKnockoutInfo::read(std::istream& is)
{
    CBountyKnockoutInfo r;
    r.m_id = readU32(is);
    r.m_tournamentId = readU32(is);
    r.m_tableId = readU32(is);
    r.m_winnerPlayerId = readU32(is);
    r.m_winnerPlayerEntryIdx = readU8(is);
    r.m_looserPlayerId = readU32(is);
    r.m_looserPlayerEntryIdx = readU8(is);
    r.m_prizeKind = readI8(is);
    r.m_prizeFunds = readP64(is);
    r.m_moneyType = readI8(is);
    *this = r;
}

std::uint64_t CBountyKnockoutInfo::size() const
{
    return 24 + sizeP64(m_prizeFunds);
}

bool CBountyKnockoutInfo::operator==(const CBountyKnockoutInfo& other) const
{
    return m_id == other.m_id && m_tournamentId == other.m_tournamentId && m_tableId == other.m_tableId &&
           m_winnerPlayerId == other.m_winnerPlayerId &&
           m_winnerPlayerEntryIdx == other.m_winnerPlayerEntryIdx &&
           m_looserPlayerId == other.m_looserPlayerId &&
           m_looserPlayerEntryIdx == other.m_looserPlayerEntryIdx && m_prizeKind == other.m_prizeKind &&
           m_prizeFunds == other.m_prizeFunds && m_moneyType == other.m_moneyType;
}

// Codes print as their character, "\0" for 0 (and "\xNN" for a byte that is not 7-bit ASCII).
CString CBountyKnockoutInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CBountyKnockoutInfo( tournamentId=";
    appendDecimal(text, m_tournamentId);
    text += ", tableId=";
    appendDecimal(text, m_tableId);
    text += ", winnerPlayerId=";
    appendDecimal(text, m_winnerPlayerId);
    text += ", winnerPlayerEntryIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_winnerPlayerEntryIdx));
    text += ", looserPlayerId=";
    appendDecimal(text, m_looserPlayerId);
    text += ", looserPlayerEntryIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_looserPlayerEntryIdx));
    text += ", prizeKind=";
    appendCodeChar(text, m_prizeKind);
    text += ", prizeFunds=";
    appendDecimal(text, m_prizeFunds);
    text += ", moneyType=";
    appendCodeChar(text, m_moneyType);
    text += " )";
    return text;
}

} // namespace Poker
