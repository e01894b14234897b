#include "records/ccouponinfo.h"

#include "historywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace historywire;

void CCouponInfo::write(std::ostream& os) const
{
    writeU32(os, m_id);
    writeP64(os, m_value);
    writeI8(os, m_type);
    writeStr(os, m_expDate);
    writeU32(os, m_plId);
    writeBool(os, m_used);
}

void CCouponInfo::read(std::istream& is)
{
    CCouponInfo r;
    r.m_id = readU32(is);
    r.m_value = readP64(is);
    r.m_type = readI8(is);
    readStr(is, r.m_expDate);
    r.m_plId = readU32(is);
    r.m_used = readBool(is);
    *this = std::move(r);
}

std::uint64_t CCouponInfo::size() const
{
    return 4 + sizeP64(m_value) + 1 + sizeStr(m_expDate) + 4 + 1;
}

CString CCouponInfo::toStringFields() const
{
    CString text(kRecordTextReserve);
    text += "id=";
    appendDecimal(text, m_id);
    text += " value=";
    appendDecimal(text, m_value);
    text += " type=";
    appendCodeChar(text, m_type);
    text += " expDate=";
    text += m_expDate;
    text += " plId=";
    appendDecimal(text, m_plId);
    text += " used=";
    appendDigit(text, m_used);
    return text;
}

CString CCouponInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CCouponInfo( ";
    text += toStringFields();
    text += " )";
    return text;
}

} // namespace Poker
