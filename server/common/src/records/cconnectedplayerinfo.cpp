#include "records/cconnectedplayerinfo.h"

#include "historywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace historywire;

void CConnectedPlayerInfo::write(std::ostream& os) const
{
    writeU32(os, m_id);
    writeStr(os, m_nick);
    writeStr(os, m_ip);
}

void CConnectedPlayerInfo::read(std::istream& is)
{
    CConnectedPlayerInfo r;
    r.m_id = readU32(is);
    readStr(is, r.m_nick);
    readStr(is, r.m_ip);
    *this = std::move(r);
}

std::uint64_t CConnectedPlayerInfo::size() const
{
    return 4 + sizeStr(m_nick) + sizeStr(m_ip);
}

CString CConnectedPlayerInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CConnectedPlayerInfo( id=";
    appendDecimal(text, m_id);
    text += ", nick=";
    text += m_nick;
    text += ", ip=";
    text += m_ip;
    text += " )";
    return text;
}

} // namespace Poker
