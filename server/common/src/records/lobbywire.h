/*
 * Wraps the shared serializers in small inline functions, so that record code names a wire type
 * instead of a serializer class. Each write has a read over the same serializer, and the two must
 * stay paired for a record to read back. Size functions exist for the packed integer, the varuint
 * and the string, and go through the serializer that writes the value. Two helpers for record
 * texts close the header.
 */
#pragma once

// Field writers, readers and sizes of the lobby and tournament records, one per wire
// type, over the shared serializers. Narrow wire types keep the low bytes of the member
// on writing; readers return the wire value, which the caller widens by assignment.

#include "serializer/cserializer.h"
#include "serializer/cvaruintmsbserializer.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <cstring>

namespace Poker::lobbywire
{

using CString = lum::base::CStringUtf8;

// Values above 255 wrap: 300 goes out as 44.
inline void writeU8(std::ostream& os, uint64_t v)
{
    sharedSerializer<CSerializer<unsigned char>>.write(os, static_cast<unsigned char>(v));
}
inline unsigned char readU8(std::istream& is)
{
    // Starting from zero gives a defined result even if the serializer stores nothing; the other
    // numeric readers do the same.
    unsigned char v = 0;
    sharedSerializer<CSerializer<unsigned char>>.read(is, v);
    return v;
}

// int8 codes: the low byte out, sign-extended in.
inline void writeI8(std::ostream& os, int64_t v)
{
    // -1 goes out as 0xFF and reads back as -1, but 200 reads back as -56.
    sharedSerializer<CSerializer<char>>.write(os, static_cast<char>(static_cast<unsigned char>(v & 0xFF)));
}
inline int readI8(std::istream& is)
{
    char v = 0;
    sharedSerializer<CSerializer<char>>.read(is, v);
    // Whether plain char is signed depends on the platform; without this cast 0xFF could come back
    // as 255 instead of -1.
    return static_cast<signed char>(v);
}

inline void writeBool(std::ostream& os, bool v)
{
    sharedSerializer<CSerializer<bool>>.write(os, v);
}
inline bool readBool(std::istream& is)
{
    bool v = false;
    sharedSerializer<CSerializer<bool>>.read(is, v);
    return v;
}

inline void writeU16(std::ostream& os, uint64_t v)
{
    // 70000 goes out as 4464, its low 16 bits.
    sharedSerializer<CSerializer<unsigned short>>.write(os, static_cast<unsigned short>(v));
}
inline unsigned short readU16(std::istream& is)
{
    unsigned short v = 0;
    sharedSerializer<CSerializer<unsigned short>>.read(is, v);
    return v;
}

inline void writeI16(std::ostream& os, int64_t v)
{
    // Only -32768 to 32767 survive the round trip; 40000 reads back as -25536.
    sharedSerializer<CSerializer<short>>.write(os,
                                               static_cast<short>(static_cast<unsigned short>(v & 0xFFFF)));
}
inline int readI16(std::istream& is)
{
    short v = 0;
    sharedSerializer<CSerializer<short>>.read(is, v);
    return v;
}

inline void writeU32(std::ostream& os, uint64_t v)
{
    sharedSerializer<CSerializer<unsigned int>>.write(os, static_cast<unsigned int>(v));
}
inline unsigned int readU32(std::istream& is)
{
    unsigned int v = 0;
    sharedSerializer<CSerializer<unsigned int>>.read(is, v);
    return v;
}

// Takes an int32_t, so a wider member is already narrowed at the call.
inline void writeI32(std::ostream& os, int32_t v)
{
    sharedSerializer<CSerializer<int>>.write(os, v);
}
inline int readI32(std::istream& is)
{
    int v = 0;
    sharedSerializer<CSerializer<int>>.read(is, v);
    return v;
}

inline void writeF64(std::ostream& os, double v)
{
    sharedSerializer<CSerializer<double>>.write(os, v);
}
inline double readF64(std::istream& is)
{
    double v = 0.0;
    sharedSerializer<CSerializer<double>>.read(is, v);
    return v;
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
// Must use the same serializer as writeP64, or the announced size and the bytes written would
// differ.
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
    // Narrows just as writeVU32 does; otherwise a value above 32 bits would be sized for bytes
    // that are never written.
    return sharedSerializer<CVarUIntMSBSerializer<unsigned int>>.size(static_cast<unsigned int>(v));
}

inline void writeStr(std::ostream& os, const CString& v)
{
    sharedSerializer<CSerializer<CString>>.write(os, v);
}
// Fills the caller's string in place, unlike the numeric readers, which return the value.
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
    // Compares bytes up to the first NUL, so case matters and anything after an embedded NUL does
    // not.
    return std::strcmp(a.c_str(), b.c_str()) == 0;
}

inline void appendDigit(CString& text, bool value)
{
    text += value ? "1" : "0";
}

} // namespace Poker::lobbywire
