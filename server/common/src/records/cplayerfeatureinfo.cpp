#include "records/cplayerfeatureinfo.h"

#include "config/valueconverters.h"
#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CPlayerFeatureInfo::write(std::ostream& os) const
{
    writeU32(os, m_plr);
    writeI8(os, m_FT);
    writeBool(os, m_on);
    writeStr(os, m_exp);
    writeU32(os, m_expc);
    writeStr(os, m_icon);
    writeU32(os, m_param);
}

void CPlayerFeatureInfo::read(std::istream& is)
{
    CPlayerFeatureInfo r;
    r.m_plr = readU32(is);
    r.m_FT = readI8(is);
    r.m_on = readBool(is);
    readStr(is, r.m_exp);
    r.m_expc = readU32(is);
    readStr(is, r.m_icon);
    r.m_param = readU32(is);
    *this = std::move(r);
}

std::uint64_t CPlayerFeatureInfo::size() const
{
    return 14 + sizeStr(m_exp) + sizeStr(m_icon);
}

CString CPlayerFeatureInfo::toStringFields() const
{
    CString text(kRecordTextReserve);
    text += "plr=";
    appendDecimal(text, m_plr);
    text += ", FT=";
    text += playerFeatureTypeConverter().findByValue(m_FT).key;
    text += ", on=";
    text += m_on ? "1" : "0";
    text += ", exp=";
    text += m_exp;
    text += ", expc=";
    appendDecimal(text, m_expc);
    text += ", icon=";
    text += m_icon;
    text += ", param=";
    appendDecimal(text, m_param);
    return text;
}

CString CPlayerFeatureInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CPlayerFeatureInfo( ";
    text += toStringFields();
    text += " )";
    return text;
}

} // namespace Poker
