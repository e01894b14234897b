#include "records/cplayerachievement.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CPlayerAchievement::write(std::ostream& os) const
{
    writeI32(os, m_type);
    writeP64(os, m_value);
    writeStr(os, m_stamp);
}

void CPlayerAchievement::read(std::istream& is)
{
    CPlayerAchievement r;
    r.m_type = readI32(is);
    r.m_value = readP64(is);
    readStr(is, r.m_stamp);
    *this = std::move(r);
}

std::uint64_t CPlayerAchievement::size() const
{
    return 4 + sizeP64(m_value) + sizeStr(m_stamp);
}

CString CPlayerAchievement::toString() const
{
    CString text(kRecordTextReserve);
    text += "CPlayerAchievement( type=";
    appendDecimal(text, m_type);
    text += ", value=";
    appendDecimal(text, m_value);
    text += ", stamp=";
    text += m_stamp;
    text += " )";
    return text;
}

} // namespace Poker
