/*
 * Describes a server by its address, state and the game types it serves, and moves that
 * description to and from a stream and into text. The game types close the record as a 4-byte
 * count followed by one byte for each code, so write(), read() and size() have to treat the list
 * alike.
 */
#include "records/cserverinfo.h"

#include "lobbywire.h"
#include "records/codekeys.h"
#include "records/recordtext.h"

#include <algorithm>

namespace Poker
{

using namespace lobbywire;

void CServerInfo::write(std::ostream& os) const
{
    writeU32(os, m_id);
    writeStr(os, m_slot);
    writeBool(os, m_terminating);
    writeBool(os, m_isAppServer);
    writeU32(os, m_upTime);
    writeStr(os, m_host);
    writeU32(os, m_port);
    writeU32(os, m_gameTypes.size());
    for (int32_t gameType : m_gameTypes)
    {
        writeI8(os, gameType);
    }
}

void CServerInfo::read(std::istream& is)
{
    // A fresh record starts with an empty list, so the codes read below don't pile up on those
    // from an earlier read.
    CServerInfo r;
    r.m_id = readU32(is);
    readStr(is, r.m_slot);
    r.m_terminating = readBool(is);
    r.m_isAppServer = readBool(is);
    r.m_upTime = readU32(is);
    readStr(is, r.m_host);
    r.m_port = readU32(is);
    // Each code is read before it is stored: a count beyond the data fails at its end.
    const uint32_t count = readU32(is);
    for (uint32_t i = 0; i < count; ++i)
    {
        r.m_gameTypes.push_back(readI8(is));
    }
    *this = std::move(r);
}

std::uint64_t CServerInfo::size() const
{
    // Id, upTime, port and the list count take 4 bytes each and the two flags 1 each, 18 in total.
    // A server with three game types adds 3 bytes to that and to its two strings.
    return 18 + sizeStr(m_slot) + sizeStr(m_host) + m_gameTypes.size();
}

bool CServerInfo::servesGameType(int32_t gameType) const
{
    // A linear search; with an empty list the answer is false for each type.
    return std::find(m_gameTypes.begin(), m_gameTypes.end(), gameType) != m_gameTypes.end();
}

CString CServerInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CServerInfo( id=";
    appendDecimal(text, m_id);
    text += ", slot=";
    text += m_slot;
    text += ", terminating=";
    text += m_terminating ? "yes" : "no";
    text += ", upTime=";
    appendDecimal(text, m_upTime);
    text += ", isAppServer=";
    text += m_isAppServer ? "yes" : "no";
    text += ", host=";
    text += m_host;
    text += ", port=";
    appendDecimal(text, m_port);
    text += ", gameTypes=";
    for (std::size_t i = 0; i < m_gameTypes.size(); ++i)
    {
        // The comma goes before each entry but the first, so the list has no trailing one.
        if (i != 0)
        {
            text += ",";
        }
        text += gameTypeKey(m_gameTypes[i]);
    }
    text += " )";
    return text;
}

// The lists are compared element by element, so the same game types in another order make two
// records unequal.
bool CServerInfo::operator==(const CServerInfo& o) const
{
    return m_id == o.m_id && m_slot == o.m_slot && m_terminating == o.m_terminating &&
           m_isAppServer == o.m_isAppServer && m_upTime == o.m_upTime && m_host == o.m_host &&
           m_port == o.m_port && m_gameTypes == o.m_gameTypes;
}

} // namespace Poker
