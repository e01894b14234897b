#pragma once

#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <memory>
#include <vector>

// Helpers of the data model's request and handler files.
namespace Poker::cdm
{

// A new message of the protocol's type <typeId>.
inline std::unique_ptr<Poker::CMessage> newMessage(int typeId)
{
    return CProtocol::instance().createMessage(nullptr, typeId);
}

// The records (or plain values) of the list field <field> of <message>.
template <typename Record> std::vector<Record> recordsOf(const Poker::CMessage& message, const char* field)
{
    const auto& list = message.elements<Record>(field);
    std::vector<Record> records;
    records.reserve(list.count());
    for (size_t i = 0; i < list.count(); ++i)
        records.push_back(list.at(i));
    return records;
}

} // namespace Poker::cdm
