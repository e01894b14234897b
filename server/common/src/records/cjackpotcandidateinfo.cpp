/*
 * Carries a player id and a table id, in that order, as two fixed 4-byte numbers, and prints the
 * pair.
 */
#include "records/cjackpotcandidateinfo.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CJackpotCandidateInfo::write(std::ostream& os) const
{
    writeU32(os, m_playerId);
    writeU32(os, m_tableId);
}

void CJackpotCandidateInfo::read(std::istream& is)
{
    // Both ids change together, or neither does if reading throws.
    CJackpotCandidateInfo r;
    r.m_playerId = readU32(is);
    r.m_tableId = readU32(is);
    *this = r;
}

CString CJackpotCandidateInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CJackpotCandidateInfo( playerId=";
    appendDecimal(text, m_playerId);
    text += ", tableId=";
    appendDecimal(text, m_tableId);
    text += " )";
    return text;
}

} // namespace Poker
