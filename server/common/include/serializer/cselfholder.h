#pragma once

#include "serializer/cholder.h"

#include <type_traits>
#include <utility>

namespace Poker
{

// A record carried whole in one field, with nothing before or after it. R implements ISerializable.
template <class R> class CSelfHolder : public CHolder
{
public:
    using ValueType = R;

    CSelfHolder() = default;

    const R& value() const { return m_value; }
    void set(const R& value)
    {
        m_value = value;
        m_isSet = true;
    }
    // Changes the record in place and marks the field set.
    R& mutableValue()
    {
        m_isSet = true;
        return m_value;
    }

    void write(std::ostream& os) const override { m_value.write(os); }
    void read(std::istream& is) override
    {
        m_value.read(is);
        m_isSet = true;
    }
    // Through the record's own cursor read where it has one (in place, as a message's fields
    // are read), otherwise through the cursor's stream.
    void readBytes(CByteReader& in) override
    {
        if constexpr (kCursorRead)
        {
            m_value.readBytes(in);
            m_isSet = true;
        }
        else
            CHolder::readBytes(in);
    }
    std::uint64_t size() const override { return m_value.size(); }
    lum::base::CStringUtf8 toString() const override { return m_value.toString(); }

private:
    template <class T, class = void> struct HasCursorRead : std::false_type
    {
    };
    template <class T>
    struct HasCursorRead<T, std::void_t<decltype(std::declval<T&>().readBytes(std::declval<CByteReader&>()))>>
        : std::true_type
    {
    };
    static constexpr bool kCursorRead = HasCursorRead<R>::value;

    R m_value{};
};

} // namespace Poker
