#pragma once

#include "serializer/cbytecursor.h"
#include "serializer/iserializable.h"
#include "serializer/streamio.h"

#include "lum/base/cstringutf8.h"
#include "lum/base/eexception.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "The wire forms are little-endian and copied from memory: a little-endian host is needed"
#endif

namespace Poker
{

// Number texts of log dumps: "[" + type code + "] " + the value.
lum::base::CStringUtf8 numberText(char code, long long value);
lum::base::CStringUtf8 numberText(char code, unsigned long long value);
lum::base::CStringUtf8 numberText(double value);

// The one-letter code of a number type in log dumps.
template <class T> struct CNumberCode;
template <> struct CNumberCode<int>
{
    static constexpr char value = 'i';
};
template <> struct CNumberCode<unsigned int>
{
    static constexpr char value = 'j';
};
template <> struct CNumberCode<short>
{
    static constexpr char value = 's';
};
template <> struct CNumberCode<unsigned short>
{
    static constexpr char value = 't';
};
template <> struct CNumberCode<unsigned char>
{
    static constexpr char value = 'h';
};
template <> struct CNumberCode<unsigned long>
{
    static constexpr char value = 'm';
};
template <> struct CNumberCode<unsigned long long>
{
    static constexpr char value = 'y';
};

template <class T> lum::base::CStringUtf8 numberTextOf(T value)
{
    if constexpr (std::is_floating_point_v<T>)
        return numberText(static_cast<double>(value));
    else if constexpr (std::is_signed_v<T>)
        return numberText(CNumberCode<T>::value, static_cast<long long>(value));
    else
        return numberText(CNumberCode<T>::value, static_cast<unsigned long long>(value));
}

// Writes, reads, measures and prints values of one type. The plain form of a number is its
// little-endian memory form; long long, strings and records have forms of their own (below).
// Serializers hold no state: one shared instance per class serves every thread (sharedSerializer).
template <class T> class CSerializer
{
    static_assert(std::is_arithmetic_v<T>, "no serializer for this type");

public:
    constexpr CSerializer() = default;

    virtual void write(std::ostream& os, const T& value) const { writeRaw(os, &value, sizeof(T)); }
    virtual void read(std::istream& is, T& value) const
    {
        T v;
        readRaw(is, &v, sizeof(T));
        value = v;
    }
    virtual std::uint64_t size(const T&) const { return sizeof(T); }
    virtual lum::base::CStringUtf8 toString(const T& value) const { return numberTextOf(value); }
};

// A bool travels as one byte, 0x00 or 0x01; any non-zero byte reads as true.
template <> void CSerializer<bool>::write(std::ostream& os, const bool& value) const;
template <> void CSerializer<bool>::read(std::istream& is, bool& value) const;
template <> lum::base::CStringUtf8 CSerializer<bool>::toString(const bool& value) const;
// A char prints as the one-character text (a byte of 0x80 or above is not valid UTF-8 and fails).
template <> lum::base::CStringUtf8 CSerializer<char>::toString(const char& value) const;

// Compact signed form: sign, length code and five low bits of the magnitude in the first byte,
// the rest of the magnitude in 0, 2, 4 or 8 more bytes.
template <> class CSerializer<long long>
{
public:
    constexpr CSerializer() = default;

    virtual void write(std::ostream& os, const long long& value) const;
    virtual void read(std::istream& is, long long& value) const;
    virtual std::uint64_t size(const long long& value) const;
    virtual lum::base::CStringUtf8 toString(const long long& value) const;
};

// Length prefix of one 16-bit word (length up to 32767) or two words, then the UTF-8 bytes.
template <> class CSerializer<lum::base::CStringUtf8>
{
public:
    // Longest text a reader accepts, in bytes.
    static constexpr std::uint32_t kMaxReadLength = 2000000;

    constexpr CSerializer() = default;

    virtual void write(std::ostream& os, const lum::base::CStringUtf8& value) const;
    virtual void read(std::istream& is, lum::base::CStringUtf8& value) const;
    virtual std::uint64_t size(const lum::base::CStringUtf8& value) const;
    virtual lum::base::CStringUtf8 toString(const lum::base::CStringUtf8& value) const;
};

// Records: whatever the object's own operations do.
template <> class CSerializer<ISerializable>
{
public:
    constexpr CSerializer() = default;

    virtual void write(std::ostream& os, const ISerializable& value) const { value.write(os); }
    virtual void read(std::istream& is, ISerializable& value) const { value.read(is); }
    virtual std::uint64_t size(const ISerializable& value) const { return value.size(); }
    virtual lum::base::CStringUtf8 toString(const ISerializable& value) const { return value.toString(); }
};

// Element serializer of record lists; the same form as CSerializer<ISerializable>.
class CSerializerAsNonObject : public CSerializer<ISerializable>
{
public:
    constexpr CSerializerAsNonObject() = default;
};

// Element serializers of number lists; the same forms as the plain serializers.
template <class T> class CListSpecificSerializer : public CSerializer<T>
{
public:
    constexpr CListSpecificSerializer() = default;
};

// The plain forms above through a byte cursor, byte for byte the same, with the same failures.
template <class T> void writeValue(CByteWriter& out, const T& value)
{
    static_assert(std::is_arithmetic_v<T>, "no plain form for this type");
    if constexpr (std::is_same_v<T, bool>)
        out.putByte(value ? 1 : 0);
    else
        out.put(&value, sizeof(T));
}
template <class T> void readValue(CByteReader& in, T& value)
{
    static_assert(std::is_arithmetic_v<T>, "no plain form for this type");
    if constexpr (std::is_same_v<T, bool>)
        value = in.getByte() != 0;
    else
    {
        T v;
        in.get(&v, sizeof(T));
        value = v;
    }
}
// The compact form of value (below) at p, which has room for nine bytes (all nine may be
// stored); the end of its bytes.
inline char* putCompact(char* p, long long value)
{
    const auto u = static_cast<unsigned long long>(value);
    const unsigned long long m = value < 0 ? 0ULL - u : u;
    auto first = static_cast<unsigned char>((m & 0x1F) | (value < 0 ? 0x20 : 0));
    const unsigned long long rest = m >> 5;
    std::size_t extra = 0;
    if (rest == 0)
        extra = 0;
    else if (rest <= 0xFFFF)
        extra = 2, first |= 0x40;
    else if (rest <= 0xFFFFFFFF)
        extra = 4, first |= 0x80;
    else
        extra = 8, first |= 0xC0;
    p[0] = static_cast<char>(first);
    std::memcpy(p + 1, &rest, 8);
    return p + 1 + extra;
}
// Straight into the cursor's memory; through a copy only where a fixed area is nearly full.
template <> inline void writeValue<long long>(CByteWriter& out, const long long& value)
{
    if (char* p = out.reserve(9))
    {
        out.advanceTo(putCompact(p, value));
        return;
    }
    char bytes[9];
    out.put(bytes, static_cast<std::size_t>(putCompact(bytes, value) - bytes));
}
template <> void readValue<long long>(CByteReader& in, long long& value);
// A text of more than 0x7FFF bytes: the four-byte length prefix, or kErrorStringTooLong.
void writeLongValue(CByteWriter& out, const lum::base::CStringUtf8& value);
inline void writeValue(CByteWriter& out, const lum::base::CStringUtf8& value)
{
    const std::size_t length = value.size();
    if (length > 0x7FFF)
    {
        writeLongValue(out, value);
        return;
    }
    const unsigned char prefix[2] = {static_cast<unsigned char>(length),
                                     static_cast<unsigned char>(length >> 8)};
    out.put(prefix, 2);
    out.put(value.data(), length);
}
// Leaves the value as it was when it fails.
void readValue(CByteReader& in, lum::base::CStringUtf8& value);
// The bytes writeValue gives for a text at p, which has room for its length and four bytes;
// the end of its bytes.
char* putLongText(char* p, const lum::base::CStringUtf8& value);
inline char* putText(char* p, const lum::base::CStringUtf8& value)
{
    const std::size_t length = value.size();
    if (length > 0x7FFF)
        return putLongText(p, value);
    const auto prefix = static_cast<std::uint16_t>(length);
    std::memcpy(p, &prefix, 2);
    std::memcpy(p + 2, value.data(), length);
    return p + 2 + length;
}

// Whether values of T have a plain form that writeValue and readValue give.
template <class T>
inline constexpr bool kHasPlainForm = std::is_arithmetic_v<T> || std::is_same_v<T, lum::base::CStringUtf8>;

// The one shared, immutable instance of each serializer class. Constant-initialised, so it is
// there before any static constructor runs.
template <class S> inline constexpr S sharedSerializer{};

// Texts of the failures of the serializers, also used by the tests.
extern const char* const kErrorStringTooLong;
extern const char* const kErrorCompactOutOfRange;

} // namespace Poker
