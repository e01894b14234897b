/*
 * Writes the seated-down record to a stream, reads it back and prints it as one line of text. The
 * stream carries no field names, so write and read must keep the same order and widths.
 */
#include "records/ctournamentplayerseateddown.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CTournamentPlayerSeatedDown::write(std::ostream& os) const
{
    writeU32(os, m_tableId);
    writeU32(os, m_playerId);
    writeU8(os, m_playerEntryIdx);
}

void CTournamentPlayerSeatedDown::read(std::istream& is)
{
    // Filled first and assigned last, so a read that throws leaves this object unchanged.
    CTournamentPlayerSeatedDown r;
    r.m_tableId = readU32(is);
    r.m_playerId = readU32(is);
    r.m_playerEntryIdx = readU8(is);
    *this = r;
}

CString CTournamentPlayerSeatedDown::toString() const
{
    CString text(kRecordTextReserve);
    text += "CTournamentPlayerSeatedDown( tableId=";
    appendDecimal(text, m_tableId);
    text += " playerId=";
    appendDecimal(text, m_playerId);
    text += " playerEntryIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_playerEntryIdx));
    text += " )";
    return text;
}

} // namespace Poker
