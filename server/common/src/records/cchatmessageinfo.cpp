#include "records/cchatmessageinfo.h"

#include "historywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace historywire;

void CChatMessageInfo::write(std::ostream& os) const
{
    writeI32(os, m_level);
    writeStr(os, m_creationTime);
    writeU32(os, m_authorId);
    writeStr(os, m_author);
    writeStr(os, m_message);
    writeI8(os, m_messageType);
    writeStr(os, m_mColor);
}

void CChatMessageInfo::read(std::istream& is)
{
    CChatMessageInfo r;
    r.m_level = readI32(is);
    readStr(is, r.m_creationTime);
    r.m_authorId = readU32(is);
    readStr(is, r.m_author);
    readStr(is, r.m_message);
    r.m_messageType = static_cast<int8_t>(readI8(is));
    readStr(is, r.m_mColor);
    *this = std::move(r);
}

std::uint64_t CChatMessageInfo::size() const
{
    return 4 + sizeStr(m_creationTime) + 4 + sizeStr(m_author) + sizeStr(m_message) + 1 + sizeStr(m_mColor);
}

CString CChatMessageInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CChatMessageInfo( level=";
    appendDecimal(text, m_level);
    text += ", creationTime=";
    text += m_creationTime;
    text += ", authorId=";
    appendDecimal(text, m_authorId);
    text += ", author=";
    text += m_author;
    text += ", messageType=";
    appendDecimal(text, static_cast<int>(m_messageType));
    text += ", message=";
    text += m_message;
    text += ", m-color=";
    text += m_mColor;
    text += ")";
    return text;
}

bool CChatMessageInfo::operator==(const CChatMessageInfo& other) const
{
    return m_level == other.m_level && m_authorId == other.m_authorId && sameText(m_author, other.m_author) &&
           sameText(m_creationTime, other.m_creationTime) && sameText(m_message, other.m_message) &&
           sameText(m_mColor, other.m_mColor) && m_messageType == other.m_messageType;
}

void CChatMessageInfo::escapeMessage()
{
    m_message = m_message.xmlEscaped();
}

} // namespace Poker
