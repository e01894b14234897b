#pragma once

#include "serializer/cmessagedefinition.h"

#include <vector>

namespace Poker
{

// A text field that carries a secret (an access code, a token, a table password): the wire form and
// type name of a plain string, printed masked like a password string.
class CSecretStringDescriptor : public CHolderFieldDescriptor<CPasswordStringHolder>
{
public:
    using CHolderFieldDescriptor<CPasswordStringHolder>::CHolderFieldDescriptor;
    const char* typeName() const override { return "string"; }
};

inline CFieldDefinition secretStringField(const char* name, const char* description = "")
{
    return {&makeFieldDescriptor<CSecretStringDescriptor>, name, description, nullptr};
}

namespace catalogue
{

// The whole catalogue: 591 types with 1,864 fields.
constexpr std::size_t kTypeCount = 591;
constexpr std::size_t kFieldCount = 1864;

// Every type, in registration order.
const std::vector<CMessageDefinition>& definitions();

} // namespace catalogue
} // namespace Poker
