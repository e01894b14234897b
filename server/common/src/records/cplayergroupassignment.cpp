#include "records/cplayergroupassignment.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CPlayerGroupAssignment::write(std::ostream& os) const
{
    writeU32(os, m_playerId);
    writeU32(os, m_objectId);
    writeBool(os, m_canObserve);
    writeBool(os, m_canPlay);
}

void CPlayerGroupAssignment::read(std::istream& is)
{
    CPlayerGroupAssignment r;
    r.m_playerId = readU32(is);
    r.m_objectId = readU32(is);
    r.m_canObserve = readBool(is);
    r.m_canPlay = readBool(is);
    *this = r;
}

CString CPlayerGroupAssignment::toStringFields() const
{
    CString text(kRecordTextReserve);
    text += "playerId=";
    appendDecimal(text, m_playerId);
    text += " objectId=";
    appendDecimal(text, m_objectId);
    text += " canObserve=";
    text += m_canObserve ? "1" : "0";
    text += " canPlay=";
    text += m_canPlay ? "1" : "0";
    return text;
}

CString CPlayerGroupAssignment::toString() const
{
    CString text(kRecordTextReserve);
    text += "CPlayerGroupAssignment( ";
    text += toStringFields();
    text += " )";
    return text;
}

} // namespace Poker
