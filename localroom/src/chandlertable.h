#pragma once

#include "serializer/cmessage.h"

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

namespace localroom
{

class CRoomConnection;

// A row of a handler table: the message type's registered name and the owner's member function
// that handles it.
template <typename Owner> struct CHandlerRow
{
    const char* typeName;
    void (Owner::*handler)(CRoomConnection&, const Poker::CMessage&);
};

// A row whose handler is a function given the context the table was added with.
template <typename Context> struct CFunctionRow
{
    const char* typeName;
    void (*handler)(Context&, CRoomConnection&, const Poker::CMessage&);
};

// The handlers of one role, by message type id. A role is a set of handlers: adding a role or a
// message is adding a table or a row.
class CHandlerTable
{
public:
    using Handler = std::function<void(CRoomConnection&, const Poker::CMessage&)>;

    // By the type's registered name; an unknown name or a second handler for a type is a
    // programming error (std::logic_error).
    void add(const char* typeName, Handler handler);
    // Every row of the table, handled by the owner's member functions (the owner outlives the
    // handlers).
    template <typename Owner, std::size_t N> void add(Owner& owner, const CHandlerRow<Owner> (&rows)[N])
    {
        for (const CHandlerRow<Owner>& row : rows)
            add(row.typeName, [&owner, handler = row.handler](CRoomConnection& c, const Poker::CMessage& m)
                { (owner.*handler)(c, m); });
    }
    // Every row of the table, handled by its function with the context (which outlives the
    // handlers).
    template <typename Context, std::size_t N>
    void add(Context& context, const CFunctionRow<Context> (&rows)[N])
    {
        for (const CFunctionRow<Context>& row : rows)
            add(row.typeName, [&context, handler = row.handler](CRoomConnection& c, const Poker::CMessage& m)
                { handler(context, c, m); });
    }
    const Handler* find(int typeId) const;
    // The type ids with a handler, in ascending order.
    std::vector<int> types() const;

private:
    std::unordered_map<int, Handler> m_handlers;
};

} // namespace localroom
