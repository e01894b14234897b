/*
 * Moves a ticket record to and from a binary stream, field by field in one fixed order that write,
 * read and size must share, and prints it as a single line of text.
 */
#include "records/cgrantticketinfo.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CGrantTicketInfo::write(std::ostream& os) const
{
    writeU32(os, m_id);
    writeStr(os, m_name);
    writeI8(os, m_status);
    writeStr(os, m_expirationDate);
    writeP64(os, m_amount);
    writeI8(os, m_moneyType);
    writeBool(os, m_isConvertible);
}

void CGrantTicketInfo::read(std::istream& is)
{
    // Filled apart from this object, so a throw partway through the stream does not leave a
    // half-read ticket.
    CGrantTicketInfo r;
    r.m_id = readU32(is);
    readStr(is, r.m_name);
    r.m_status = readI8(is);
    readStr(is, r.m_expirationDate);
    r.m_amount = readP64(is);
    r.m_moneyType = readI8(is);
    r.m_isConvertible = readBool(is);
    *this = std::move(r);
}

std::uint64_t CGrantTicketInfo::size() const
{
    // The 4 is the id, and the three single bytes are the status, the money type and the
    // convertible flag. The other parts vary with their values.
    return 4 + sizeStr(m_name) + 1 + sizeStr(m_expirationDate) + sizeP64(m_amount) + 1 + 1;
}

CString CGrantTicketInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CGrantTicketInfo( id=";
    appendDecimal(text, m_id);
    text += ", name=";
    text += m_name;
    text += ", status=";
    appendDecimal(text, m_status);
    text += ", expirationDate=";
    text += m_expirationDate;
    text += ", amount=";
    appendDecimal(text, m_amount);
    text += ", moneyType=";
    appendDecimal(text, m_moneyType);
    text += ", isConvertible=";
    text += m_isConvertible ? "1" : "0";
    text += " )";
    return text;
}

} // namespace Poker
