#pragma once

#include "serializer/cbytecursor.h"
#include "serializer/iserializable.h"

namespace Poker
{

// The value of one field of one message, with a flag telling whether it was assigned or read.
class CHolder : public ISerializable
{
public:
    ~CHolder() override = default;

    virtual bool isSet() const { return m_isSet; }

    // The field's wire form through a byte cursor, the same bytes as write and read. Holders of
    // plain values use the cursor itself; the others go through the cursor's stream.
    virtual void writeBytes(CByteWriter& out) const { write(out.stream()); }
    virtual void readBytes(CByteReader& in) { read(in.stream()); }

    // Tells the holders of plain values (CVHolder<T>) by their value type without a dynamic_cast:
    // valueTagOf<T>() for CVHolder<T> and its subclasses, nullptr for every other holder.
    const void* valueTag() const { return m_valueTag; }

protected:
    CHolder() = default;
    CHolder(const CHolder&) = default;
    CHolder& operator=(const CHolder&) = default;

    bool m_isSet = false;
    const void* m_valueTag = nullptr;
};

template <class T> struct CValueTag
{
    static constexpr char tag = 0;
};
template <class T> constexpr const void* valueTagOf()
{
    return &CValueTag<T>::tag;
}

} // namespace Poker
