#include "records/cbountyplayerinfo.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CBountyPlayerInfo::write(std::ostream& os) const
{
    writeU32(os, m_id);
    writeU32(os, m_playerId);
    writeU32(os, m_tournamentId);
}

void CBountyPlayerInfo::read(std::istream& is)
{
    CBountyPlayerInfo r;
    r.m_id = readU32(is);
    r.m_playerId = readU32(is);
    r.m_tournamentId = readU32(is);
    *this = r;
}

CString CBountyPlayerInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CBountyPlayerInfo( playerId=";
    appendDecimal(text, m_playerId);
    text += ", tournamentId=";
    appendDecimal(text, m_tournamentId);
    text += " )";
    return text;
}

} // namespace Poker
