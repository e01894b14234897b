#pragma once

#include "serializer/cmessage.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace localroom
{

class CRoomConnection;

// The handlers of one role, by message type id. A role is a set of handlers: adding a role or a
// message is adding a table or a row.
class CHandlerTable
{
public:
    using Handler = std::function<void(CRoomConnection&, const Poker::CMessage&)>;

    // By the type's registered name; an unknown name or a second handler for a type is a
    // programming error (std::logic_error).
    void add(const char* typeName, Handler handler);
    const Handler* find(int typeId) const;
    // The type ids with a handler, in ascending order.
    std::vector<int> types() const;

private:
    std::unordered_map<int, Handler> m_handlers;
};

} // namespace localroom
