/*
 * Carries one table event, made up of a table, a player entry, an event code and a free text, over
 * a stream and into a readable line.
 */
#include "records/ctableevent.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CTableEvent::write(std::ostream& os) const
{
    writeU32(os, m_tableId);
    writeU8(os, m_playerEntryIdx);
    writeI8(os, m_eventType);
    writeStr(os, m_text);
}

void CTableEvent::read(std::istream& is)
{
    // The object changes only after the text, the last field, has been read.
    CTableEvent r;
    r.m_tableId = readU32(is);
    r.m_playerEntryIdx = readU8(is);
    r.m_eventType = readI8(is);
    readStr(is, r.m_text);
    *this = std::move(r);
}

std::uint64_t CTableEvent::size() const
{
    // Table id 4, entry index 1 and event type 1 give the 6 bytes before the text.
    return 6 + sizeStr(m_text);
}

CString CTableEvent::toString() const
{
    CString text(kRecordTextReserve);
    text += "CTableEvent( tableId=";
    appendDecimal(text, m_tableId);
    text += ", playerEntryIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_playerEntryIdx));
    text += ", eventType=";
    appendDecimal(text, m_eventType);
    text += ", text=";
    text += m_text;
    text += " )";
    return text;
}

} // namespace Poker
