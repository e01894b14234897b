#pragma once

#include "serializer/cserializer.h"

#include <limits>

namespace Poker
{

extern const char* const kErrorMalformedVarint;

// Unsigned varint: 7-bit groups, least significant first, bit 7 set on every byte but the last.
// A reader takes at most as many bytes as the type can need (5 for 32 bits, 10 for 64 bits) and
// fails with lum::base::ELogicError on a varint that goes on longer or ends with the data.
template <class T> class CVarUIntMSBSerializer : public CSerializer<T>
{
    static_assert(std::is_unsigned_v<T>, "unsigned types only");

public:
    static constexpr unsigned kMaxBytes = (std::numeric_limits<T>::digits + 6) / 7;

    constexpr CVarUIntMSBSerializer() = default;

    void write(std::ostream& os, const T& value) const override
    {
        unsigned char bytes[kMaxBytes];
        unsigned n = 0;
        T u = value;
        while (u >= 0x80)
        {
            bytes[n++] = static_cast<unsigned char>((u & 0xFF) | m_mask);
            u >>= 7;
        }
        bytes[n++] = static_cast<unsigned char>(u);
        writeRaw(os, bytes, n);
    }

    void read(std::istream& is, T& value) const override
    {
        T result = 0;
        unsigned shift = 0;
        for (unsigned i = 0; i < kMaxBytes; ++i, shift += 7)
        {
            unsigned char byte;
            if (!readByte(is, byte))
                throw lum::base::ELogicError(kErrorEndOfData);
            result |= static_cast<T>(static_cast<T>(byte & 0x7F) << shift);
            if (!(byte & m_mask))
            {
                value = result;
                return;
            }
        }
        throw lum::base::ELogicError(kErrorMalformedVarint);
    }

    std::uint64_t size(const T& value) const override
    {
        std::uint64_t n = 1;
        for (T u = value; u >= 0x80; u >>= 7)
            ++n;
        return n;
    }

private:
    unsigned char m_mask = 0x80;
};

// Signed varint: zigzag mapping (0, -1, 1, -2, ... to 0, 1, 2, 3, ...) then the unsigned varint.
template <class T, class U> class CVarSignIntMSBSerializer : public CSerializer<T>
{
    static_assert(std::is_signed_v<T> && std::is_unsigned_v<U> && sizeof(T) == sizeof(U),
                  "matching types only");

public:
    constexpr CVarSignIntMSBSerializer() = default;

    static constexpr U zigzag(T v)
    {
        return static_cast<U>(static_cast<U>(v) << 1) ^
               static_cast<U>(v >> (std::numeric_limits<U>::digits - 1));
    }
    static constexpr T unzigzag(U u) { return static_cast<T>((u >> 1) ^ (U(0) - (u & 1))); }

    void write(std::ostream& os, const T& value) const override { m_unsigned.write(os, zigzag(value)); }
    void read(std::istream& is, T& value) const override
    {
        U u = 0;
        m_unsigned.read(is, u);
        value = unzigzag(u);
    }
    std::uint64_t size(const T& value) const override { return m_unsigned.size(zigzag(value)); }

private:
    CVarUIntMSBSerializer<U> m_unsigned;
};

} // namespace Poker
