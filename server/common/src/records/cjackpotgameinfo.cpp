/*
 * Carries a table id, a game id and two amounts through a binary stream, and prints them under
 * another record's head.
 */
#include "records/cjackpotgameinfo.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CJackpotGameInfo::write(std::ostream& os) const
{
    writeU32(os, m_tableId);
    writeU32(os, m_gameId);
    writeP64(os, m_jpp);
    writeP64(os, m_jrp);
}

void CJackpotGameInfo::read(std::istream& is)
{
    // Assigned to this object only once the four values are in.
    CJackpotGameInfo r;
    r.m_tableId = readU32(is);
    r.m_gameId = readU32(is);
    r.m_jpp = readP64(is);
    r.m_jrp = readP64(is);
    *this = r;
}

std::uint64_t CJackpotGameInfo::size() const
{
    // The 8 is the two ids; each amount takes as many bytes as its value needs.
    return 8 + sizeP64(m_jpp) + sizeP64(m_jrp);
}

// The text keeps the "CGameInfo" head that log readers know.
CString CJackpotGameInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CGameInfo( tableId=";
    appendDecimal(text, m_tableId);
    text += ", gameId=";
    appendDecimal(text, m_gameId);
    text += ", jpp=";
    appendDecimal(text, m_jpp);
    text += ", jrp=";
    appendDecimal(text, m_jrp);
    text += ")";
    return text;
}

} // namespace Poker
