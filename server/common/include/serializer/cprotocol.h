#pragma once

#include "serializer/cmessage.h"
#include "serializer/cmessagedefinition.h"
#include "serializer/cmessagetype.h"
#include "serializer/imessagesession.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <istream>
#include <map>
#include <memory>
#include <vector>

// The registry of message types: makes messages by type id and reads them from bodies.
// Types are registered at start-up, before any other thread uses the registry; afterwards lookups
// take no lock. The message id counter may be advanced from any thread.
class CProtocol
{
public:
    // Type ids travel in 16 bits and are read back sign-extended: 0 to 0x7FFF can be registered.
    static constexpr int kMaxTypeId = 0x7FFF;

    CProtocol();
    CProtocol(const CProtocol&) = delete;
    CProtocol& operator=(const CProtocol&) = delete;
    ~CProtocol();

    // The process-wide registry.
    static CProtocol& instance();

    // Registers a type and owns it. A taken id fails with "ERROR: Message type already exists!!!"
    // (the type is then deleted); a taken name moves the name index entry to the new type.
    void addMessageType(CMessageType* type);
    void addMessageType(std::unique_ptr<CMessageType> type);
    // Registers every definition in order.
    void addMessageTypes(const Poker::CMessageDefinition* definitions, std::size_t count);
    void addMessageTypes(const std::vector<Poker::CMessageDefinition>& definitions);

    // A new message of the type with the next message id; an unregistered id fails with
    // "ERROR: Trying create message of unknown type".
    std::unique_ptr<Poker::CMessage> createMessage(IMessageSession* session, int typeId);
    // A message read from a body; an unregistered (or missing) type id fails with
    // "ERROR: Trying restore from stream message of unknown type", bad fields with their own error.
    std::unique_ptr<Poker::CMessage> readMessage(IMessageSession* session, std::istream& is) const;
    // The same from a body in memory, through a byte cursor.
    std::unique_ptr<Poker::CMessage> readMessage(IMessageSession* session, const char* body,
                                                 std::size_t size) const;
    // Reads a body over a message of its type in place (a stream of messages of one type reuses
    // one message); a body of another type fails with "ERROR: Message body of another type".
    void readMessageInto(Poker::CMessage& message, const char* body, std::size_t size) const;
    // As readMessage, then the message gets the next message id.
    std::unique_ptr<Poker::CMessage> readMessageWithNewId(IMessageSession* session, std::istream& is);

    // Counter + 1, skipping 0.
    std::uint32_t nextMessageId();
    void setMessageIdCounter(std::uint32_t value) { m_lastMessageId.store(value); }

    const CMessageType* messageType(int typeId) const;
    const CMessageType* messageType(const char* name) const;
    std::size_t typeCount() const { return m_typeCount; }

private:
    struct NameLess
    {
        bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
    };

    std::vector<std::unique_ptr<CMessageType>> m_byId;
    std::map<const char*, const CMessageType*, NameLess> m_byName;
    std::size_t m_typeCount = 0;
    std::atomic<std::uint32_t> m_lastMessageId{0};
};
