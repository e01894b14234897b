#include "records/ccountryinfo.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CCountryInfo::write(std::ostream& os) const
{
    writeU32(os, m_id);
    writeStr(os, m_isoCode);
    writeStr(os, m_phoneFormat);
    writeStr(os, m_name);
    writeBool(os, m_registrationEnabled);
    writeBool(os, m_loginEnabled);
    writeU32(os, m_minAgeToPlay);
    writeU32(os, m_dialCode);
}

void CCountryInfo::read(std::istream& is)
{
    CCountryInfo r;
    r.m_id = readU32(is);
    readStr(is, r.m_isoCode);
    readStr(is, r.m_phoneFormat);
    readStr(is, r.m_name);
    r.m_registrationEnabled = readBool(is);
    r.m_loginEnabled = readBool(is);
    r.m_minAgeToPlay = readU32(is);
    r.m_dialCode = readU32(is);
    *this = std::move(r);
}

std::uint64_t CCountryInfo::size() const
{
    return 14 + sizeStr(m_isoCode) + sizeStr(m_phoneFormat) + sizeStr(m_name);
}

CString CCountryInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CCountryInfo( id = ";
    appendDecimal(text, m_id);
    text += ", name = ";
    text += m_name;
    text += ", isoCode = ";
    text += m_isoCode;
    text += ", phoneFormat = ";
    text += m_phoneFormat;
    text += ", registrationEnabled = ";
    text += m_registrationEnabled ? "1" : "0";
    text += ", loginEnabled = ";
    text += m_loginEnabled ? "1" : "0";
    text += ", minAgeToPlay = ";
    appendDecimal(text, m_minAgeToPlay);
    text += ", dialCode = ";
    appendDecimal(text, m_dialCode);
    text += " )";
    return text;
}

} // namespace Poker
