#include "records/cchinesep2presult.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CChineseP2PResult::write(std::ostream& os) const
{
    writeU32(os, m_playerId);
    writeU32(os, m_opponentId);
    writeI16(os, m_points);
}

void CChineseP2PResult::read(std::istream& is)
{
    CChineseP2PResult r;
    r.m_playerId = readU32(is);
    r.m_opponentId = readU32(is);
    r.m_points = readI16(is);
    *this = r;
}

std::uint64_t CChineseP2PResult::size() const
{
    return 10;
}

CString CChineseP2PResult::toString() const
{
    CString text(kRecordTextReserve);
    text += "CChineseP2PResult( playerId=";
    appendDecimal(text, m_playerId);
    text += ", opponentId=";
    appendDecimal(text, m_opponentId);
    text += ", points=";
    appendDecimal(text, m_points);
    text += " )";
    return text;
}

} // namespace Poker
