#pragma once

// Field writers, readers and sizes of the lobby and tournament records, one per wire
// type, over the shared serializers. Narrow wire types keep the low bytes of the member
// on writing; readers return the wire value, which the caller widens by assignment.

#include "serializer/cserializer.h"
#include "serializer/cvaruintmsbserializer.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Poker::lobbywire
{

using CString = lum::base::CStringUtf8;

// A value written as the fixed-width wire type W: an integer type keeps the low bytes of a
// wider value, so a negative value of a narrow signed code goes out as its two's complement.
template <class W, class V> void writeFixed(std::ostream& os, V v)
{
    if constexpr (std::is_integral_v<W> && !std::is_same_v<W, bool>)
    {
        sharedSerializer<CSerializer<W>>.write(os, static_cast<W>(static_cast<std::make_unsigned_t<W>>(v)));
    }
    else
    {
        sharedSerializer<CSerializer<W>>.write(os, static_cast<W>(v));
    }
}
template <class W> W readFixed(std::istream& is)
{
    W v{};
    sharedSerializer<CSerializer<W>>.read(is, v);
    return v;
}

inline void writeU8(std::ostream& os, uint64_t v)
{
    writeFixed<unsigned char>(os, v);
}
inline unsigned char readU8(std::istream& is)
{
    return readFixed<unsigned char>(is);
}

// int8 codes: the low byte out, sign-extended in.
inline void writeI8(std::ostream& os, int64_t v)
{
    writeFixed<char>(os, v);
}
inline int readI8(std::istream& is)
{
    return static_cast<signed char>(readFixed<char>(is));
}

inline void writeU32(std::ostream& os, uint64_t v)
{
    writeFixed<unsigned int>(os, v);
}
inline unsigned int readU32(std::istream& is)
{
    return readFixed<unsigned int>(is);
}

// packed64
inline void writeP64(std::ostream& os, long long v)
{
    sharedSerializer<CSerializer<long long>>.write(os, v);
}
inline long long readP64(std::istream& is)
{
    long long v = 0;
    sharedSerializer<CSerializer<long long>>.read(is, v);
    return v;
}
inline uint64_t sizeP64(long long v)
{
    return sharedSerializer<CSerializer<long long>>.size(v);
}

// varuint32 (the low 32 bits of a wider member)
inline void writeVU32(std::ostream& os, uint64_t v)
{
    sharedSerializer<CVarUIntMSBSerializer<unsigned int>>.write(os, static_cast<unsigned int>(v));
}
inline unsigned int readVU32(std::istream& is)
{
    unsigned int v = 0;
    sharedSerializer<CVarUIntMSBSerializer<unsigned int>>.read(is, v);
    return v;
}
inline uint64_t sizeVU32(uint64_t v)
{
    return sharedSerializer<CVarUIntMSBSerializer<unsigned int>>.size(static_cast<unsigned int>(v));
}

inline void writeStr(std::ostream& os, const CString& v)
{
    sharedSerializer<CSerializer<CString>>.write(os, v);
}
inline void readStr(std::istream& is, CString& v)
{
    sharedSerializer<CSerializer<CString>>.read(is, v);
}
inline uint64_t sizeStr(const CString& v)
{
    return sharedSerializer<CSerializer<CString>>.size(v);
}

// Text helpers of the record texts.
inline bool sameText(const CString& a, const CString& b)
{
    return std::strcmp(a.c_str(), b.c_str()) == 0;
}

inline void appendDigit(CString& text, bool value)
{
    text += value ? "1" : "0";
}

} // namespace Poker::lobbywire
