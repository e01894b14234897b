/*
 * Keeps a field's name and description, replacing a null of either with an empty string so that
 * neither member is set from a null pointer.
 */
#include "serializer/cfielddescriptor.h"

#include "serializer/cvecholder.h"

namespace Poker
{

const char* const kErrorVectorTooLong = "ERROR: The maximum length of serialized vector exceed";

namespace
{
const char* const kNoDescription = "";
}

CFieldDescriptor::CFieldDescriptor(const char* name, const char* description)
    : m_name(name != nullptr ? name : kNoDescription),
      m_description(description != nullptr ? description : kNoDescription)
{
}

} // namespace Poker
