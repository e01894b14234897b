/*
 * Moves a key and its text through a stream as two strings, key first, and prints them as "key :=
 * text". Swapping the order in only one of write and read would exchange the two.
 */
#include "records/ctranslation.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CTranslation::write(std::ostream& os) const
{
    writeStr(os, m_key);
    writeStr(os, m_text);
}

void CTranslation::read(std::istream& is)
{
    CTranslation r;
    readStr(is, r.m_key);
    readStr(is, r.m_text);
    *this = std::move(r);
}

std::uint64_t CTranslation::size() const
{
    return sizeStr(m_key) + sizeStr(m_text);
}

CString CTranslation::toString() const
{
    CString text(kRecordTextReserve);
    text += "CTranslation( ";
    text += m_key;
    text += " := ";
    text += m_text;
    text += " )";
    return text;
}

} // namespace Poker
