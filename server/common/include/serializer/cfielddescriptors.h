#pragma once

#include "serializer/cfielddescriptor.h"
#include "serializer/cselfholder.h"
#include "serializer/cvecholder.h"
#include "serializer/cvholder.h"

#include <new>
#include <type_traits>

namespace Poker
{

// The holder classes of plain values: their size() and writeBytes use the same plain forms, and
// those holding a number have nothing to do when destroyed.
template <class H> struct CPlainHolderTraits
{
    static constexpr bool writesItsSize = false;
    static constexpr bool needsDestroy = true;
};
template <class T> struct CPlainHolderTraits<CVHolder<T>>
{
    static constexpr bool writesItsSize = kHasPlainForm<T>;
    static constexpr bool needsDestroy = !std::is_arithmetic_v<T>;
};
template <class T, class U> struct CPlainHolderTraits<CAsHolder<T, U>>
{
    static constexpr bool writesItsSize = kHasPlainForm<U>;
    static constexpr bool needsDestroy = !std::is_arithmetic_v<T>;
};
template <> struct CPlainHolderTraits<CPasswordStringHolder>
{
    static constexpr bool writesItsSize = true;
    static constexpr bool needsDestroy = true;
};

template <class H> constexpr CFieldDescriptor::EHolderKind holderKindOf()
{
    if constexpr (std::is_same_v<H, CVHolder<lum::base::CStringUtf8>>)
        return CFieldDescriptor::EHolderKind::text;
    else if constexpr (std::is_same_v<H, CPasswordStringHolder>)
        return CFieldDescriptor::EHolderKind::password;
    else
        return CFieldDescriptor::EHolderKind::other;
}

// Descriptor of fields whose holders are of class H.
template <class H> class CHolderFieldDescriptor : public CFieldDescriptor
{
public:
    using Holder = H;

    using CFieldDescriptor::CFieldDescriptor;

    CHolder* createHolder() const override { return new H(); }
    std::size_t holderSize() const override { return sizeof(H); }
    std::size_t holderAlign() const override { return alignof(H); }
    CHolder* constructHolder(void* storage) const override { return ::new (storage) H(); }
    bool holderWritesItsSize() const override { return CPlainHolderTraits<H>::writesItsSize; }
    bool holderNeedsDestroy() const override { return CPlainHolderTraits<H>::needsDestroy; }
    EHolderKind holderKind() const override { return holderKindOf<H>(); }
};

// Type names of the plain kinds.
template <class T> struct CValueTypeName;
template <> struct CValueTypeName<unsigned int>
{
    static constexpr const char* value = "uint";
};
template <> struct CValueTypeName<int>
{
    static constexpr const char* value = "int";
};
template <> struct CValueTypeName<long long>
{
    static constexpr const char* value = "Funds";
};
template <> struct CValueTypeName<double>
{
    static constexpr const char* value = "double";
};
template <> struct CValueTypeName<lum::base::CStringUtf8>
{
    static constexpr const char* value = "string";
};
template <> struct CValueTypeName<bool>
{
    static constexpr const char* value = "bool";
};

// Type names of the number and text lists.
template <class T> struct CListTypeName;
template <> struct CListTypeName<unsigned int>
{
    static constexpr const char* value = "UIntList";
};
template <> struct CListTypeName<int>
{
    static constexpr const char* value = "IntList";
};
template <> struct CListTypeName<long long>
{
    static constexpr const char* value = "FundsList";
};
template <> struct CListTypeName<lum::base::CStringUtf8>
{
    static constexpr const char* value = "StringList";
};

// Kinds unsigned int, int, long long, double and string.
template <class T> class CValueFieldDescriptor : public CHolderFieldDescriptor<CVHolder<T>>
{
public:
    using CHolderFieldDescriptor<CVHolder<T>>::CHolderFieldDescriptor;
    const char* typeName() const override { return CValueTypeName<T>::value; }
};

// Kinds bool as char and int as char.
template <class T, class U> class CValueAsFieldDescriptor : public CHolderFieldDescriptor<CAsHolder<T, U>>
{
public:
    using CHolderFieldDescriptor<CAsHolder<T, U>>::CHolderFieldDescriptor;
    const char* typeName() const override { return CValueTypeName<T>::value; }
};

// Kind password string.
class CPasswordStringDescriptor : public CHolderFieldDescriptor<CPasswordStringHolder>
{
public:
    using CHolderFieldDescriptor<CPasswordStringHolder>::CHolderFieldDescriptor;
    const char* typeName() const override { return "PasswordString"; }
};

// Descriptors whose type name is given by the protocol definition (one per record class).
template <class H> class CNamedHolderFieldDescriptor : public CHolderFieldDescriptor<H>
{
public:
    CNamedHolderFieldDescriptor(const char* name, const char* description, const char* typeName)
        : CHolderFieldDescriptor<H>(name, description), m_typeName(typeName)
    {
    }
    const char* typeName() const override { return m_typeName; }

private:
    const char* m_typeName;
};

// Kind vector<R>: records written through their own operations.
template <class R>
class CVectorFieldDescriptor : public CNamedHolderFieldDescriptor<CVecHolder<R, CSerializer<ISerializable>>>
{
public:
    using CNamedHolderFieldDescriptor<CVecHolder<R, CSerializer<ISerializable>>>::CNamedHolderFieldDescriptor;
};

// Kind list<T> with element serializer S.
template <class T, class S>
class CSimpleVectorFieldDescriptor : public CNamedHolderFieldDescriptor<CVecHolder<T, S>>
{
public:
    using CNamedHolderFieldDescriptor<CVecHolder<T, S>>::CNamedHolderFieldDescriptor;
    // The number and text lists know their type name.
    CSimpleVectorFieldDescriptor(const char* name, const char* description)
        : CNamedHolderFieldDescriptor<CVecHolder<T, S>>(name, description, CListTypeName<T>::value)
    {
    }
};

// Kind object<R>.
template <class R> class CSelfFieldDescriptor : public CNamedHolderFieldDescriptor<CSelfHolder<R>>
{
public:
    using CNamedHolderFieldDescriptor<CSelfHolder<R>>::CNamedHolderFieldDescriptor;
};

} // namespace Poker
