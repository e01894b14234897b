#include "serializer/cmessage.h"

#include "serializer/cmemorystream.h"
#include "serializer/streamio.h"

#include <charconv>
#include <cstring>
#include <new>
#include <string>

namespace Poker
{

namespace
{

template <class T> void appendNumber(lum::base::CStringUtf8& text, T value)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof(digits), value);
    text.appendRange(digits, result.ptr);
}

} // namespace

CMessage::CMessage(const CMessageType& type, IMessageSession* session) : CMessage(type, session, 0) {}

CMessage::CMessage(const CMessageType& type, IMessageSession* session, std::uint32_t messageId)
    : m_type(&type), m_session(session), m_messageId(messageId)
{
    if (type.fieldCount() == 0)
        return;
    const std::align_val_t align{type.holderBlockAlign()};
    m_block = ::operator new(type.holderBlockSize(), align);
    try
    {
        m_holders = type.createHolders(m_block);
    }
    catch (...)
    {
        ::operator delete(m_block, align);
        throw;
    }
}

CMessage::~CMessage()
{
    if (m_block == nullptr)
        return;
    m_type->destroyHolders(m_holders);
    ::operator delete (m_block, std::align_val_t{m_type->holderBlockAlign()});
}

void CMessage::write(std::ostream& os) const
{
    unsigned char header[6];
    const auto typeId = static_cast<std::uint16_t>(m_type->id());
    std::memcpy(header, &typeId, 2);
    std::memcpy(header + 2, &m_messageId, 4);
    writeRaw(os, header, sizeof(header));
    for (std::size_t i = 0, n = fieldCount(); i < n; ++i)
        m_holders[i]->write(os);
}

void CMessage::read(std::istream& is)
{
    std::uint32_t id;
    readRaw(is, &id, sizeof(id));
    m_messageId = id;
    for (std::size_t i = 0, n = fieldCount(); i < n; ++i)
        m_holders[i]->read(is);
}

std::uint64_t CMessage::size() const
{
    std::uint64_t total = 6;
    for (std::size_t i = 0, n = fieldCount(); i < n; ++i)
        total += m_holders[i]->size();
    return total;
}

lum::base::CStringUtf8 CMessage::toString() const
{
    lum::base::CStringUtf8 text(256);
    text += "MESSAGE ";
    text += m_type->name();
    text += "[id=";
    appendNumber(text, m_messageId);
    if (m_session != nullptr)
    {
        text += " sid=";
        appendNumber(text, m_session->sid());
        if (const std::uint32_t srid = m_session->srid())
        {
            text += " srid=";
            appendNumber(text, srid);
        }
    }
    text += " size=";
    appendNumber(text, size());
    text += "]";
    for (std::size_t i = 0, n = fieldCount(); i < n; ++i)
    {
        text += "\n  ";
        text += m_type->field(i).name();
        text += "=";
        text += m_holders[i]->toString();
    }
    return text;
}

lum::base::CStringUtf8 CMessage::toShortString() const
{
    lum::base::CStringUtf8 text(64);
    text += "MSG[t=";
    appendNumber(text, m_type->id());
    text += ";id=";
    appendNumber(text, m_messageId);
    text += ";size=";
    appendNumber(text, size());
    if (m_session != nullptr)
    {
        text += ";sid=";
        appendNumber(text, m_session->sid());
    }
    text += "]";
    return text;
}

std::unique_ptr<CMessage> CMessage::clone() const
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size()));
    {
        CStringOutStream os(bytes);
        write(os);
    }
    auto copy = std::make_unique<CMessage>(*m_type, m_session, m_messageId);
    CMemoryInStream is(bytes.data() + 2, bytes.size() - 2);
    copy->read(is);
    return copy;
}

void CMessage::throwWrongHolder(const char* name)
{
    lum::base::CStringUtf8 text("Wrong holder type:");
    text += name != nullptr ? name : "";
    throw lum::base::ELogicError(text);
}

} // namespace Poker
