/*
 * Passes an achievement message through a binary stream, with write, read and size bound to the
 * same field order, and prints it for logs or display.
 */
#include "records/cinterserverachievement.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CInterserverAchievement::write(std::ostream& os) const
{
    writeI32(os, m_command);
    writeU32(os, m_playerId);
    writeI32(os, m_type);
    writeP64(os, m_value);
    writeStr(os, m_stamp);
    writeU32(os, m_tableId);
}

void CInterserverAchievement::read(std::istream& is)
{
    // The temporary replaces this object only after the last field is read, so an exception leaves
    // the earlier values.
    CInterserverAchievement r;
    r.m_command = readI32(is);
    r.m_playerId = readU32(is);
    r.m_type = readI32(is);
    r.m_value = readP64(is);
    readStr(is, r.m_stamp);
    r.m_tableId = readU32(is);
    *this = std::move(r);
}

std::uint64_t CInterserverAchievement::size() const
{
    // The 16 is four 4-byte numbers: command, player id, type and table id. Only the value and the
    // stamp vary in length.
    return 16 + sizeP64(m_value) + sizeStr(m_stamp);
}

CString CInterserverAchievement::toString() const
{
    CString text(kRecordTextReserve);
    text += "CInterserverAchievement( command=";
    appendDecimal(text, m_command);
    text += ", playerId=";
    appendDecimal(text, m_playerId);
    text += ", type=";
    appendDecimal(text, m_type);
    text += ", value=";
    appendDecimal(text, m_value);
    text += ", stamp=";
    text += m_stamp;
    text += ", tableId=";
    appendDecimal(text, m_tableId);
    text += " )";
    return text;
}

} // namespace Poker
