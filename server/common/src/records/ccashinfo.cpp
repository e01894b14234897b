#include "records/ccashinfo.h"

#include "historywire.h"
#include "records/codekeys.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace historywire;

void CCashInfo::write(std::ostream& os) const
{
    writeI8(os, m_mt);
    writeP64(os, m_ma);
}

void CCashInfo::read(std::istream& is)
{
    CCashInfo r;
    r.m_mt = readI8(is);
    r.m_ma = readP64(is);
    *this = r;
}

std::uint64_t CCashInfo::size() const
{
    return 1 + sizeP64(m_ma);
}

CString CCashInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "cashInfo( mt=";
    text += moneyTypeKey(m_mt);
    text += ", ma=";
    appendDecimal(text, m_ma);
    text += " )";
    return text;
}

} // namespace Poker
