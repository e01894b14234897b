/*
 * Carries one key and value pair of strings over a stream and into text. Nothing but their order
 * tells the two apart there.
 */
#include "records/cplayeroptioninfo.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CPlayerOptionInfo::write(std::ostream& os) const
{
    writeStr(os, m_key);
    writeStr(os, m_value);
}

void CPlayerOptionInfo::read(std::istream& is)
{
    // The local record takes both strings first, so a failure on the value can't leave a new key
    // beside an old value.
    CPlayerOptionInfo r;
    readStr(is, r.m_key);
    readStr(is, r.m_value);
    *this = std::move(r);
}

std::uint64_t CPlayerOptionInfo::size() const
{
    return sizeStr(m_key) + sizeStr(m_value);
}

CString CPlayerOptionInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CPlayerOptionInfo( key=";
    text += m_key;
    text += ", value=";
    text += m_value;
    text += " )";
    return text;
}

} // namespace Poker
