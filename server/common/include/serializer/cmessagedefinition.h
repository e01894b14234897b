#pragma once

#include "serializer/cfielddescriptors.h"

#include <cstddef>
#include <memory>
#include <vector>

class CMessageType;

namespace Poker
{

// Declarative form of the protocol definition: one CMessageDefinition per message type, in
// registration order, each with its fields in wire order, registered by CProtocol::addMessageTypes.
//   { 1, "Result", { uintField("srcMsgId"), intAsCharField("resultCode"), stringField("text") } }
// Names, descriptions and type names must be texts that live for the whole run (literals).
struct CFieldDefinition
{
    CFieldDescriptor* (*make)(const CFieldDefinition& field);
    const char* name;
    const char* description;
    const char* typeName;
};

struct CMessageDefinition
{
    int id;
    const char* name;
    std::vector<CFieldDefinition> fields;
};

template <class D> CFieldDescriptor* makeFieldDescriptor(const CFieldDefinition& field)
{
    return new D(field.name, field.description);
}

template <class D> CFieldDescriptor* makeNamedFieldDescriptor(const CFieldDefinition& field)
{
    return new D(field.name, field.description, field.typeName);
}

// Element serializers of the number and text lists.
template <class T> struct CListElementSerializer
{
    using type = CListSpecificSerializer<T>;
};
template <> struct CListElementSerializer<lum::base::CStringUtf8>
{
    using type = CSerializer<lum::base::CStringUtf8>;
};

inline CFieldDefinition uintField(const char* name, const char* description = "")
{
    return {&makeFieldDescriptor<CValueFieldDescriptor<unsigned int>>, name, description, nullptr};
}
inline CFieldDefinition intField(const char* name, const char* description = "")
{
    return {&makeFieldDescriptor<CValueFieldDescriptor<int>>, name, description, nullptr};
}
inline CFieldDefinition fundsField(const char* name, const char* description = "")
{
    return {&makeFieldDescriptor<CValueFieldDescriptor<long long>>, name, description, nullptr};
}
inline CFieldDefinition doubleField(const char* name, const char* description = "")
{
    return {&makeFieldDescriptor<CValueFieldDescriptor<double>>, name, description, nullptr};
}
inline CFieldDefinition stringField(const char* name, const char* description = "")
{
    return {&makeFieldDescriptor<CValueFieldDescriptor<lum::base::CStringUtf8>>, name, description, nullptr};
}
inline CFieldDefinition boolAsCharField(const char* name, const char* description = "")
{
    return {&makeFieldDescriptor<CValueAsFieldDescriptor<bool, char>>, name, description, nullptr};
}
inline CFieldDefinition intAsCharField(const char* name, const char* description = "")
{
    return {&makeFieldDescriptor<CValueAsFieldDescriptor<int, char>>, name, description, nullptr};
}
inline CFieldDefinition passwordField(const char* name, const char* description = "")
{
    return {&makeFieldDescriptor<CPasswordStringDescriptor>, name, description, nullptr};
}

// list<unsigned int>, list<int>, list<long long>, list<string>.
template <class T> CFieldDefinition listField(const char* name, const char* description = "")
{
    using D = CSimpleVectorFieldDescriptor<T, typename CListElementSerializer<T>::type>;
    return {&makeNamedFieldDescriptor<D>, name, description, CListTypeName<T>::value};
}

// list<R> of records (as list<CClientSeat>), with the type name of the list.
template <class R>
CFieldDefinition recordListField(const char* name, const char* typeName, const char* description = "")
{
    return {&makeNamedFieldDescriptor<CSimpleVectorFieldDescriptor<R, CSerializerAsNonObject>>, name,
            description, typeName};
}

// vector<R>, with the type name of the record class's vector kind.
template <class R>
CFieldDefinition vectorField(const char* name, const char* typeName, const char* description = "")
{
    return {&makeNamedFieldDescriptor<CVectorFieldDescriptor<R>>, name, description, typeName};
}

// object<R>, with the type name of the record class's object kind.
template <class R>
CFieldDefinition objectField(const char* name, const char* typeName, const char* description = "")
{
    return {&makeNamedFieldDescriptor<CSelfFieldDescriptor<R>>, name, description, typeName};
}

// Builds the type of one definition.
std::unique_ptr<CMessageType> makeMessageType(const CMessageDefinition& definition);

} // namespace Poker
