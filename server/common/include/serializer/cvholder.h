#pragma once

#include "serializer/casserializer.h"
#include "serializer/cholder.h"
#include "serializer/cserializer.h"

#include <type_traits>
#include <utility>

namespace Poker
{

// Holder of one plain value (number or text), encoded by the shared serializer of its type.
// A new holder holds zero or the empty text.
template <class T> class CVHolder : public CHolder
{
public:
    using ValueType = T;

    CVHolder() { m_valueTag = valueTagOf<T>(); }

    const T& value() const { return m_value; }
    void set(const T& value)
    {
        m_value = value;
        m_isSet = true;
    }
    void set(T&& value)
    {
        m_value = std::move(value);
        m_isSet = true;
    }
    // Text straight into the held string, checked as CStringUtf8 checks it; a failed check
    // changes nothing.
    void setText(const char* text)
    {
        static_assert(std::is_same_v<T, lum::base::CStringUtf8>, "a text holder");
        m_value = text;
        m_isSet = true;
    }
    CVHolder& operator=(const T& value)
    {
        set(value);
        return *this;
    }

    void write(std::ostream& os) const override { s_serializer->write(os, m_value); }
    void read(std::istream& is) override
    {
        T value{};
        s_serializer->read(is, value);
        m_value = std::move(value);
        m_isSet = true;
    }
    std::uint64_t size() const override { return s_serializer->size(m_value); }
    lum::base::CStringUtf8 toString() const override { return s_serializer->toString(m_value); }

    void writeBytes(CByteWriter& out) const override
    {
        if constexpr (kHasPlainForm<T>)
            writeValue(out, m_value);
        else
            CHolder::writeBytes(out);
    }
    void readBytes(CByteReader& in) override
    {
        if constexpr (std::is_same_v<T, lum::base::CStringUtf8>)
        {
            // The text reader changes nothing when it fails.
            readValue(in, m_value);
            m_isSet = true;
        }
        else if constexpr (kHasPlainForm<T>)
        {
            T value{};
            readValue(in, value);
            m_value = std::move(value);
            m_isSet = true;
        }
        else
            CHolder::readBytes(in);
    }

protected:
    static constexpr const CSerializer<T>* s_serializer = &sharedSerializer<CSerializer<T>>;

    T m_value{};
};

// Holder of a value held as T that travels in the narrow form of U.
template <class T, class U> class CAsHolder : public CVHolder<T>
{
public:
    CAsHolder() = default;

    using CVHolder<T>::operator=;

    void write(std::ostream& os) const override { s_asSerializer->write(os, this->m_value); }
    void read(std::istream& is) override
    {
        T value{};
        s_asSerializer->read(is, value);
        this->m_value = value;
        this->m_isSet = true;
    }
    std::uint64_t size() const override { return s_asSerializer->size(this->m_value); }
    lum::base::CStringUtf8 toString() const override { return s_asSerializer->toString(this->m_value); }

    void writeBytes(CByteWriter& out) const override
    {
        if constexpr (kHasPlainForm<U>)
            writeValue(out, CAsSerializer<T, U>::narrow(this->m_value));
        else
            CHolder::writeBytes(out);
    }
    void readBytes(CByteReader& in) override
    {
        if constexpr (kHasPlainForm<U>)
        {
            U narrowValue{};
            readValue(in, narrowValue);
            this->m_value = CAsSerializer<T, U>::widen(narrowValue);
            this->m_isSet = true;
        }
        else
            CHolder::readBytes(in);
    }

private:
    static constexpr const CAsSerializer<T, U>* s_asSerializer = &sharedSerializer<CAsSerializer<T, U>>;
};

// A password: travels as a plain string, prints masked.
class CPasswordStringHolder : public CVHolder<lum::base::CStringUtf8>
{
public:
    CPasswordStringHolder() = default;

    using CVHolder<lum::base::CStringUtf8>::operator=;

    lum::base::CStringUtf8 toString() const override { return mask(m_value); }

    // Empty for an empty text, "***" for one to three characters, else the first character
    // followed by one asterisk per further character.
    static lum::base::CStringUtf8 mask(const lum::base::CStringUtf8& text);
};

} // namespace Poker
