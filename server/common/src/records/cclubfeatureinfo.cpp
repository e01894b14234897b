#include "records/cclubfeatureinfo.h"

#include "config/valueconverters.h"
#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CClubFeatureInfo::write(std::ostream& os) const
{
    writeU32(os, m_clb);
    writeI8(os, m_FT);
    writeBool(os, m_on);
    writeStr(os, m_exp);
    writeU32(os, m_expc);
    writeU32(os, m_lvl);
    writeU32(os, m_lcmmgr);
    writeU32(os, m_lcmmbr);
    writeBool(os, m_latcu);
    writeBool(os, m_latju);
}

void CClubFeatureInfo::read(std::istream& is)
{
    CClubFeatureInfo r;
    r.m_clb = readU32(is);
    r.m_FT = readI8(is);
    r.m_on = readBool(is);
    readStr(is, r.m_exp);
    r.m_expc = readU32(is);
    r.m_lvl = readU32(is);
    r.m_lcmmgr = readU32(is);
    r.m_lcmmbr = readU32(is);
    r.m_latcu = readBool(is);
    r.m_latju = readBool(is);
    *this = std::move(r);
}

std::uint64_t CClubFeatureInfo::size() const
{
    return 24 + sizeStr(m_exp);
}

CString CClubFeatureInfo::toStringFields() const
{
    CString text(kRecordTextReserve);
    text += "clb=";
    appendDecimal(text, m_clb);
    text += ", FT=";
    text += clubFeatureTypeConverter().findByValue(m_FT).key;
    text += ", on=";
    text += m_on ? "1" : "0";
    text += ", exp=";
    text += m_exp;
    text += ", expc=";
    appendDecimal(text, m_expc);
    text += ", lvl=";
    appendDecimal(text, m_lvl);
    text += ", lcmmgr=";
    appendDecimal(text, m_lcmmgr);
    text += ", lcmmbr=";
    appendDecimal(text, m_lcmmbr);
    text += ", latcu=";
    text += m_latcu ? "1" : "0";
    text += ", latju=";
    text += m_latju ? "1" : "0";
    return text;
}

CString CClubFeatureInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CClubFeatureInfo( ";
    text += toStringFields();
    text += " )";
    return text;
}

} // namespace Poker
