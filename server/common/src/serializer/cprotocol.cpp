/*
 * Keeps the registry of message types and uses it to create messages and to decode them from a
 * stream or a byte range. A table indexed by type id owns the types; a second index by name holds
 * plain pointers to the same objects. A serialized message starts with a 16-bit type id, which is
 * looked up before the fields behind it are read. A type must be registered before messages of it
 * can be created or read; otherwise ELogicError is thrown.
 */
#include "serializer/cprotocol.h"

#include "serializer/streamio.h"

#include "lum/base/eexception.h"

namespace
{
const char* const kErrorTypeExists = "ERROR: Message type already exists!!!";
const char* const kErrorTypeIdRange = "ERROR: Message type id out of range";
const char* const kErrorCreateUnknown = "ERROR: Trying create message of unknown type";
const char* const kErrorReadUnknown = "ERROR: Trying restore from stream message of unknown type";
const char* const kErrorReadOtherType = "ERROR: Message body of another type";
} // namespace

namespace Poker
{

std::unique_ptr<CMessageType> makeMessageType(const CMessageDefinition& definition)
{
    CMessageType::Descriptors fields;
    fields.reserve(definition.fields.size());
    for (const CFieldDefinition& f : definition.fields)
        fields.emplace_back(f.make(f));
    return std::make_unique<CMessageType>(definition.id, lum::base::CStringUtf8(definition.name),
                                          std::move(fields));
}

} // namespace Poker

CProtocol::CProtocol() = default;
CProtocol::~CProtocol() = default;

CProtocol& CProtocol::instance()
{
    static CProtocol protocol;
    return protocol;
}

// Takes ownership: the pointer is wrapped at once, so a rejected type is deleted when the
// exception leaves.
void CProtocol::addMessageType(CMessageType* type)
{
    addMessageType(std::unique_ptr<CMessageType>(type));
}

void CProtocol::addMessageType(std::unique_ptr<CMessageType> type)
{
    if (!type)
        throw lum::base::ELogicError("ERROR: Registering no message type");
    const int id = type->id();
    if (id < 0 || id > kMaxTypeId)
        throw lum::base::ELogicError(kErrorTypeIdRange);
    const auto index = static_cast<std::size_t>(id);
    if (index < m_byId.size() && m_byId[index])
        throw lum::base::ELogicError(kErrorTypeExists);
    // The table grows to the highest id and leaves null slots for the ids between: id 7 in an
    // empty table makes 8 slots, and messageType(3) then returns null.
    if (index >= m_byId.size())
        m_byId.resize(index + 1);
    // Taken before the move empties type. The pointer stays valid when the table grows later,
    // because resizing moves the owners and not the types.
    const CMessageType* registered = type.get();
    m_byId[index] = std::move(type);
    ++m_typeCount;
    m_byName[registered->name().c_str()] = registered;
}

void CProtocol::addMessageTypes(const Poker::CMessageDefinition* definitions, std::size_t count)
{
    // Registered one by one: when a definition is rejected, those before it stay registered.
    for (std::size_t i = 0; i < count; ++i)
        addMessageType(Poker::makeMessageType(definitions[i]));
}

void CProtocol::addMessageTypes(const std::vector<Poker::CMessageDefinition>& definitions)
{
    addMessageTypes(definitions.data(), definitions.size());
}

const CMessageType* CProtocol::messageType(int typeId) const
{
    if (typeId < 0 || static_cast<std::size_t>(typeId) >= m_byId.size())
        return nullptr;
    return m_byId[static_cast<std::size_t>(typeId)].get();
}

const CMessageType* CProtocol::messageType(const char* name) const
{
    if (name == nullptr)
        return nullptr;
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

// The atomic increment gives concurrent callers different numbers; relaxed order is enough because
// no other data is published through the counter.
std::uint32_t CProtocol::nextMessageId()
{
    // 0 is no id: the counter passes over it when it wraps.
    std::uint32_t next = m_lastMessageId.fetch_add(1, std::memory_order_relaxed) + 1;
    while (next == 0)
        next = m_lastMessageId.fetch_add(1, std::memory_order_relaxed) + 1;
    return next;
}

std::unique_ptr<Poker::CMessage> CProtocol::createMessage(IMessageSession* session, int typeId)
{
    const CMessageType* type = messageType(typeId);
    if (type == nullptr)
        throw lum::base::ELogicError(kErrorCreateUnknown);
    return Poker::CMessage::create(*type, session, nextMessageId());
}

std::unique_ptr<Poker::CMessage> CProtocol::readMessage(IMessageSession* session, std::istream& is) const
{
    std::int16_t wireId;
    const CMessageType* type = nullptr;
    try
    {
        Poker::readRaw(is, &wireId, sizeof(wireId));
        type = messageType(wireId);
    }
    catch (const lum::base::ELogicError&)
    {
        // A body too short for its type id has no type.
    }
    // A truncated id and an id without a type end in the same error. So does a negative id, since
    // messageType returns null for it.
    if (type == nullptr)
        throw lum::base::ELogicError(kErrorReadUnknown);
    auto message = Poker::CMessage::create(*type, session, 0);
    message->read(is);
    return message;
}

std::unique_ptr<Poker::CMessage> CProtocol::readMessage(IMessageSession* session, const char* body,
                                                        std::size_t size) const
{
    std::int16_t wireId;
    const CMessageType* type = nullptr;
    if (size >= sizeof(wireId))
    {
        std::memcpy(&wireId, body, sizeof(wireId));
        type = messageType(wireId);
    }
    if (type == nullptr)
        throw lum::base::ELogicError(kErrorReadUnknown);
    auto message = Poker::CMessage::create(*type, session, 0);
    Poker::CByteReader in(body + sizeof(wireId), size - sizeof(wireId));
    message->readBytes(in);
    return message;
}

void CProtocol::readMessageInto(Poker::CMessage& message, const char* body, std::size_t size) const
{
    std::int16_t wireId;
    if (size < sizeof(wireId))
        throw lum::base::ELogicError(kErrorReadUnknown);
    std::memcpy(&wireId, body, sizeof(wireId));
    // The message already has its type, so the registry is asked just to choose the error text:
    // unregistered id, or registered but different.
    if (wireId != message.typeId())
        throw lum::base::ELogicError(messageType(wireId) == nullptr ? kErrorReadUnknown
                                                                    : kErrorReadOtherType);
    Poker::CByteReader in(body + sizeof(wireId), size - sizeof(wireId));
    message.readBytes(in);
}

std::unique_ptr<Poker::CMessage> CProtocol::readMessageWithNewId(IMessageSession* session, std::istream& is)
{
    auto message = readMessage(session, is);
    // Numbered after the read, so a message that fails to decode uses up no id.
    message->setMessageId(nextMessageId());
    return message;
}
