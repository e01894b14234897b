/*
 * Moves a seat record with its buy-in to and from a byte stream and prints it, naming the fields
 * by hand in each method.
 */
#include "records/ctableseat.h"

#include "lobbywire.h"
#include "records/codekeys.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CTableSeat::write(std::ostream& os) const
{
    writeU32(os, m_tableId);
    writeI8(os, m_tableMT);
    writeP64(os, m_buyInAmount);
    writeU32(os, m_buyInBBMult);
    writeU32(os, m_seatIdx);
    writeU32(os, m_serverId);
}

// Must take the fields in the order write sends them. The local record keeps this object unchanged
// if the stream throws.
void CTableSeat::read(std::istream& is)
{
    CTableSeat r;
    r.m_tableId = readU32(is);
    r.m_tableMT = readI8(is);
    r.m_buyInAmount = readP64(is);
    r.m_buyInBBMult = readU32(is);
    r.m_seatIdx = readU32(is);
    r.m_serverId = readU32(is);
    *this = r;
}

std::uint64_t CTableSeat::size() const
{
    // Four U32 fields make 16 bytes and the money type adds 1; only the amount varies in length.
    return 17 + sizeP64(m_buyInAmount);
}

CString CTableSeat::toString() const
{
    CString text(kRecordTextReserve);
    text += "CTableSeat( tableId=";
    appendDecimal(text, m_tableId);
    text += ", tableMT=";
    text += moneyTypeKey(m_tableMT);
    text += ", buyInAmount=";
    appendDecimal(text, m_buyInAmount);
    text += ", buyInBBMult=";
    appendDecimal(text, m_buyInBBMult);
    text += ", seatIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_seatIdx));
    text += ", serverId=";
    appendDecimal(text, m_serverId);
    text += " )";
    return text;
}

} // namespace Poker
