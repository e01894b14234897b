#include "records/cnametranslation.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CNameTranslation::write(std::ostream& os) const
{
    writeStr(os, m_skin);
    writeStr(os, m_lang);
    writeStr(os, m_text);
}

void CNameTranslation::read(std::istream& is)
{
    CNameTranslation r;
    readStr(is, r.m_skin);
    readStr(is, r.m_lang);
    readStr(is, r.m_text);
    *this = std::move(r);
}

std::uint64_t CNameTranslation::size() const
{
    return sizeStr(m_skin) + sizeStr(m_lang) + sizeStr(m_text);
}

CString CNameTranslation::toString() const
{
    CString text(kRecordTextReserve);
    text += "CNameTranslation( skin = ";
    text += m_skin;
    text += ", lang = ";
    text += m_lang;
    text += ", text = \"";
    text += m_text;
    text += "\" )";
    return text;
}

} // namespace Poker
