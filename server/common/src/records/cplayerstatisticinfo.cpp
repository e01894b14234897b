#include "records/cplayerstatisticinfo.h"

#include "lobbywire.h"
#include "records/codekeys.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CPlayerStatisticInfo::write(std::ostream& os) const
{
    writeU32(os, m_plr1);
    writeU32(os, m_plr2);
    writeI8(os, m_GT);
    for (uint32_t figure : {m_numHands, m_vpip, m_pfr, m_bet3, m_foldToBet3, m_afq, m_cbet, m_wtsd, m_wsd})
    {
        writeU32(os, figure);
    }
}

void CPlayerStatisticInfo::read(std::istream& is)
{
    CPlayerStatisticInfo r;
    r.m_plr1 = readU32(is);
    r.m_plr2 = readU32(is);
    r.m_GT = readI8(is);
    for (uint32_t* figure : {&r.m_numHands, &r.m_vpip, &r.m_pfr, &r.m_bet3, &r.m_foldToBet3, &r.m_afq,
                             &r.m_cbet, &r.m_wtsd, &r.m_wsd})
    {
        *figure = readU32(is);
    }
    *this = r;
}

bool CPlayerStatisticInfo::operator==(const CPlayerStatisticInfo& other) const
{
    return m_plr1 == other.m_plr1 && m_plr2 == other.m_plr2 && m_GT == other.m_GT &&
           m_numHands == other.m_numHands && m_vpip == other.m_vpip && m_pfr == other.m_pfr &&
           m_bet3 == other.m_bet3 && m_foldToBet3 == other.m_foldToBet3 && m_afq == other.m_afq &&
           m_cbet == other.m_cbet && m_wtsd == other.m_wtsd && m_wsd == other.m_wsd;
}

CString CPlayerStatisticInfo::toStringFields() const
{
    CString text(kRecordTextReserve);
    text += "plr1=";
    appendDecimal(text, m_plr1);
    text += ", plr2=";
    appendDecimal(text, m_plr2);
    text += ", GT=";
    text += gameTypeKey(m_GT);
    const std::pair<const char*, uint32_t> figures[] = {{", numHands=", m_numHands},
                                                        {", vpip=", m_vpip},
                                                        {", pfr=", m_pfr},
                                                        {", bet3=", m_bet3},
                                                        {", foldToBet3=", m_foldToBet3},
                                                        {", afq=", m_afq},
                                                        {", cbet=", m_cbet},
                                                        {", wtsd=", m_wtsd},
                                                        {", wsd=", m_wsd}};
    for (const auto& [label, value] : figures)
    {
        text += label;
        appendDecimal(text, value);
    }
    return text;
}

CString CPlayerStatisticInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CPlayerStatisticInfo( ";
    text += toStringFields();
    text += " )";
    return text;
}

} // namespace Poker
