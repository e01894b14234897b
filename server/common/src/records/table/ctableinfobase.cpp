/*
 * Carries the table id alone and prints it as a head such as "Table[42]", which the fuller table
 * texts put in front of their own items.
 */
#include "records/table/ctableinfobase.h"

#include "../base/lobbywire.h"
#include "records/base/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CTableInfoBase::write(std::ostream& os) const
{
    writeU32(os, m_tableId);
}

void CTableInfoBase::read(std::istream& is)
{
    m_tableId = readU32(is);
}

void CTableInfoBase::appendHead(CString& text) const
{
    text += "Table[";
    appendDecimal(text, m_tableId);
    text += "]";
}

CString CTableInfoBase::toString() const
{
    CString text(kRecordTextReserve);
    appendHead(text);
    return text;
}

} // namespace Poker
