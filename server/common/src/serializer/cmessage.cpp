/*
 * Builds, writes, reads, copies and prints a message consisting of a header and one holder per
 * field of its type. Written out, it is a 2-byte type id and a 4-byte message id, both in native
 * byte order, followed by the fields in type order. Reading begins at the message id, so the
 * caller must already have consumed the type id. The holders share one block, which lies either in
 * the message's own allocation or in a separate one that the message frees.
 */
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
    // Enough for a 64-bit integer, whose longest form has 20 characters, so the conversion can't
    // run out of room.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof(digits), value);
    text.appendRange(digits, result.ptr);
}

} // namespace

CMessage::CMessage(const CMessageType& type, IMessageSession* session) : CMessage(type, session, 0) {}

// The caller supplies the block and keeps charge of its memory; the destructor then destroys the
// holders but frees nothing.
CMessage::CMessage(const CMessageType& type, IMessageSession* session, std::uint32_t messageId, void* block)
    : m_type(&type), m_session(session), m_messageId(messageId), m_block(block), m_ownsBlock(false)
{
    m_holders = type.createHolders(m_block);
}

std::unique_ptr<CMessage> CMessage::create(const CMessageType& type, IMessageSession* session,
                                           std::uint32_t messageId)
{
    const std::size_t align = type.holderBlockAlign();
    // Plain operator new promises only the default alignment, so stricter holders get a separately
    // aligned block from the other constructor.
    if (type.fieldCount() == 0 || align > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        return std::make_unique<CMessage>(type, session, messageId);
    // Rounds the message size up to a multiple of align, so the holders start aligned behind it. A
    // size of 90 with align 8 gives 97 / 8 * 8 = 96.
    const std::size_t offset = (sizeof(CMessage) + align - 1) / align * align;
    void* memory = ::operator new(offset + type.holderBlockSize());
    try
    {
        return std::unique_ptr<CMessage>(
            ::new (memory) CMessage(type, session, messageId, static_cast<unsigned char*>(memory) + offset));
    }
    catch (...)
    {
        ::operator delete(memory);
        throw;
    }
}

CMessage::CMessage(const CMessageType& type, IMessageSession* session, std::uint32_t messageId)
    : m_type(&type), m_session(session), m_messageId(messageId)
{
    if (type.fieldCount() == 0)
        return;
    const std::align_val_t align{type.holderBlockAlign()};
    m_block = ::operator new(type.holderBlockSize(), align);
    try
    {
        // The destructor doesn't run for an object whose constructor throws, so the block has to
        // be released here.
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
    // The holders live inside the block and must go before its memory does.
    m_type->destroyHolders(m_holders);
    if (m_ownsBlock)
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

void CMessage::writeBytes(CByteWriter& out) const
{
    unsigned char header[6];
    const auto typeId = static_cast<std::uint16_t>(m_type->id());
    std::memcpy(header, &typeId, 2);
    std::memcpy(header + 2, &m_messageId, 4);
    out.put(header, sizeof(header));
    for (std::size_t i = 0, n = fieldCount(); i < n; ++i)
        m_holders[i]->writeBytes(out);
}

void CMessage::writeTo(std::string& out) const
{
    // Bytes may still sit in the writer's scratch until its destructor runs finish(), so out is
    // complete only when this function returns.
    CByteWriter writer(out);
    writeBytes(writer);
}

void CMessage::readBytes(CByteReader& in)
{
    std::uint32_t id;
    in.get(&id, sizeof(id));
    m_messageId = id;
    for (std::size_t i = 0, n = fieldCount(); i < n; ++i)
        m_holders[i]->readBytes(in);
}

// Compares the type's address, not its content: an index taken from another type object is refused
// even if both describe the same fields.
std::size_t CMessage::checked(const CMessageType& type, std::size_t index) const
{
    if (&type != m_type)
        throw lum::base::ELogicError("ERROR: field handle of another message type");
    return index;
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
    // The header's 2 + 4 bytes, matching what write() and writeBytes() put before the fields.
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

// The size comes from the caller, so no holder is visited and the field contents don't appear.
lum::base::CStringUtf8 CMessage::toShortString(std::uint64_t size) const
{
    lum::base::CStringUtf8 text(64);
    text += "MSG[t=";
    appendNumber(text, m_type->id());
    text += ";id=";
    appendNumber(text, m_messageId);
    text += ";size=";
    appendNumber(text, size);
    if (m_session != nullptr)
    {
        text += ";sid=";
        appendNumber(text, m_session->sid());
    }
    text += "]";
    return text;
}

// Copies through the byte form, so a holder's copy is whatever its writeBytes() and readBytes()
// carry across. The type and session are shared with the original.
std::unique_ptr<CMessage> CMessage::clone() const
{
    std::string bytes;
    writeTo(bytes);
    auto copy = create(*m_type, m_session, m_messageId);
    // Skips the 2-byte type id, because readBytes() starts at the message id.
    CByteReader in(bytes.data() + 2, bytes.size() - 2);
    copy->readBytes(in);
    return copy;
}

void CMessage::throwWrongHolder(const char* name)
{
    lum::base::CStringUtf8 text("Wrong holder type:");
    text += name != nullptr ? name : "";
    throw lum::base::ELogicError(text);
}

} // namespace Poker
