#pragma once

#include "serializer/cholder.h"
#include "serializer/cserializer.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <vector>

namespace Poker
{

// Most elements a vector or list field may carry; both readers and writers refuse more.
constexpr std::size_t kMaxVectorLength = 10000;
extern const char* const kErrorVectorTooLong;

template <class T> struct CVecElement
{
    bool isSet = false;
    T value{};
};

// The elements of a vector or list field, whatever their wire form.
template <class T> class CVecHolderBase : public CHolder
{
public:
    using ValueType = T;
    using Element = CVecElement<T>;

    void append(const T& value) { m_elements.push_back(Element{true, value}); }
    // A new set element, default made, for the caller to write in place.
    T& appendInPlace()
    {
        m_elements.emplace_back();
        m_elements.back().isSet = true;
        return m_elements.back().value;
    }
    void reserve(std::size_t count) { m_elements.reserve(count); }
    void clear() { m_elements.clear(); }

    std::size_t count() const { return m_elements.size(); }
    bool empty() const { return m_elements.empty(); }
    const T& at(std::size_t index) const { return m_elements.at(index).value; }
    bool isElementSet(std::size_t index) const { return m_elements.at(index).isSet; }
    const std::vector<Element>& elements() const { return m_elements; }

    std::vector<T> values() const
    {
        std::vector<T> result;
        result.reserve(m_elements.size());
        for (const Element& e : m_elements)
            result.push_back(e.value);
        return result;
    }

    // Set when every element is set; an empty sequence is set.
    bool isSet() const override
    {
        for (const Element& e : m_elements)
            if (!e.isSet)
                return false;
        return true;
    }

protected:
    std::vector<Element> m_elements;
};

// A vector or list field: a 16-bit element count, then each element in the form of S.
template <class T, class S> class CVecHolder : public CVecHolderBase<T>
{
public:
    CVecHolder() = default;

    void write(std::ostream& os) const override
    {
        const std::size_t n = this->m_elements.size();
        if (n > kMaxVectorLength)
            throw lum::base::ELogicError(kErrorVectorTooLong);
        const std::uint16_t count = static_cast<std::uint16_t>(n);
        writeRaw(os, &count, sizeof(count));
        for (const auto& e : this->m_elements)
            s_serializer->write(os, e.value);
    }

    // Existing elements are read over in place, surplus ones dropped, new ones appended as they
    // are read: storage is reserved only for as many elements as the bytes left can hold (one
    // byte each at least), so a count the frame cannot back never sizes it. An exception from an
    // element leaves the elements before it read and set and the failing one partly read; an
    // element that was not reached yet is not created.
    void read(std::istream& is) override
    {
        std::uint16_t count;
        readRaw(is, &count, sizeof(count));
        if (count > kMaxVectorLength)
            throw lum::base::ELogicError(kErrorVectorTooLong);
        auto& elements = this->m_elements;
        if (elements.size() > count)
            elements.resize(count);
        const std::size_t kept = elements.size();
        elements.reserve(std::min<std::size_t>(count, kept + availableBytes(is)));
        for (std::size_t i = 0; i < count; ++i)
        {
            if (i == elements.size())
                elements.emplace_back();
            auto& e = elements[i];
            s_serializer->read(is, e.value);
            e.isSet = true;
        }
    }

    // Number and text lists through the cursor itself, records through its stream but those that
    // have a writeBytes (reading: a readBytes) through the cursor.
    void writeBytes(CByteWriter& out) const override
    {
        if constexpr (kPlainElements || kCursorWriteRecords)
        {
            const std::size_t n = this->m_elements.size();
            if (n > kMaxVectorLength)
                throw lum::base::ELogicError(kErrorVectorTooLong);
            const std::uint16_t count = static_cast<std::uint16_t>(n);
            out.put(&count, sizeof(count));
            for (const auto& e : this->m_elements)
            {
                if constexpr (kPlainElements)
                    writeValue(out, e.value);
                else
                    e.value.writeBytes(out);
            }
        }
        else
            CHolder::writeBytes(out);
    }

    // As read: storage for no more elements than the bytes left can hold.
    void readBytes(CByteReader& in) override
    {
        if constexpr (kPlainElements)
        {
            std::uint16_t count;
            in.get(&count, sizeof(count));
            if (count > kMaxVectorLength)
                throw lum::base::ELogicError(kErrorVectorTooLong);
            auto& elements = this->m_elements;
            if (elements.size() > count)
                elements.resize(count);
            const std::size_t kept = elements.size();
            elements.reserve(std::min<std::size_t>(count, kept + in.remaining()));
            for (std::size_t i = 0; i < count; ++i)
            {
                if (i == elements.size())
                    elements.emplace_back();
                auto& e = elements[i];
                readValue(in, e.value);
                e.isSet = true;
            }
        }
        else if constexpr (kCursorRecords)
        {
            // Records that read from the cursor themselves, each in place.
            std::uint16_t count;
            in.get(&count, sizeof(count));
            if (count > kMaxVectorLength)
                throw lum::base::ELogicError(kErrorVectorTooLong);
            auto& elements = this->m_elements;
            if (elements.size() > count)
                elements.resize(count);
            const std::size_t kept = elements.size();
            elements.reserve(std::min<std::size_t>(count, kept + in.remaining()));
            for (std::size_t i = 0; i < count; ++i)
            {
                if (i == elements.size())
                    elements.emplace_back();
                auto& e = elements[i];
                e.value.readBytes(in);
                e.isSet = true;
            }
        }
        else
            CHolder::readBytes(in);
    }

    std::uint64_t size() const override
    {
        std::uint64_t total = 2;
        for (const auto& e : this->m_elements)
            total += s_serializer->size(e.value);
        return total;
    }

    lum::base::CStringUtf8 toString() const override
    {
        lum::base::CStringUtf8 text(256);
        text += "array[ ";
        appendNumber(text, this->m_elements.size());
        text += " ]";
        std::size_t index = 0;
        for (const auto& e : this->m_elements)
        {
            text += "\n      [";
            appendNumber(text, index++);
            text += "] => ";
            text += s_serializer->toString(e.value);
        }
        return text;
    }

private:
    static void appendNumber(lum::base::CStringUtf8& text, std::size_t n)
    {
        char digits[24];
        const auto result = std::to_chars(digits, digits + sizeof(digits), n);
        text.appendRange(digits, result.ptr);
    }

    static constexpr const S* s_serializer = &sharedSerializer<S>;
    // Elements in the plain form of their type.
    static constexpr bool kPlainElements =
        kHasPlainForm<T> &&
        (std::is_same_v<S, CSerializer<T>> || std::is_same_v<S, CListSpecificSerializer<T>>);
    // Records with a readBytes of their own, read in the record form of S.
    template <class U, class = void> struct CReadsBytes : std::false_type
    {
    };
    template <class U>
    struct CReadsBytes<U, std::void_t<decltype(std::declval<U&>().readBytes(std::declval<CByteReader&>()))>>
        : std::true_type
    {
    };
    static constexpr bool kCursorRecords = std::is_base_of_v<ISerializable, T> &&
                                           std::is_base_of_v<CSerializer<ISerializable>, S> &&
                                           CReadsBytes<T>::value;
    // Records with a writeBytes of their own, written in the record form of S.
    template <class U, class = void> struct CWritesBytes : std::false_type
    {
    };
    template <class U>
    struct CWritesBytes<
        U, std::void_t<decltype(std::declval<const U&>().writeBytes(std::declval<CByteWriter&>()))>>
        : std::true_type
    {
    };
    static constexpr bool kCursorWriteRecords = std::is_base_of_v<ISerializable, T> &&
                                                std::is_base_of_v<CSerializer<ISerializable>, S> &&
                                                CWritesBytes<T>::value;
};

} // namespace Poker
