/*
 * Keeps one handler per message type id: add() turns a registered name into its id through
 * CProtocol, and find() then looks handlers up by that id alone.
 */
#include "chandlertable.h"

#include "serializer/cprotocol.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace localroom
{

void CHandlerTable::add(const char* typeName, Handler handler)
{
    const CMessageType* type = CProtocol::instance().messageType(typeName);
    if (type == nullptr)
        throw std::logic_error(std::string("no message type named ") + typeName);
    if (!m_handlers.emplace(type->id(), std::move(handler)).second)
        throw std::logic_error(std::string("a second handler for ") + typeName);
}

const CHandlerTable::Handler* CHandlerTable::find(int typeId) const
{
    const auto it = m_handlers.find(typeId);
    // Null means no handler; a pointer stays valid across later adds, since unordered_map does not
    // move its elements.
    return it == m_handlers.end() ? nullptr : &it->second;
}

std::vector<int> CHandlerTable::types() const
{
    std::vector<int> ids;
    for (const auto& entry : m_handlers)
        ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace localroom
