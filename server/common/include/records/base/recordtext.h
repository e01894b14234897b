#pragma once

// Helpers shared by the text forms of the records. A record's text is its class
// name, "( ", the label/value items separated by ", " and " )"; the labels carry
// their own leading ", " or blank. Texts reserve kRecordTextReserve bytes up front.
//
// Conventions of every record class (they are plain values):
// - public data members named m_ + the field name, initialised to the defaults;
// - write/read/size/toString of Poker::ISerializable, members in wire order,
//   each through the shared serializer of its wire type (sharedSerializer<...>);
// - packed64 members are long long (CSerializer<long long> is the compact form;
//   CSerializer<int64_t> would be the 8-byte plain form on this platform);
// - size() equals the bytes write() produces, computed without writing.

#include "lum/base/cstringutf8.h"

#include <cstddef>
#include <cstdint>

namespace Poker
{

constexpr std::size_t kRecordTextReserve = 256;

// A code letter: the character for 1 to 0x7F, "\0" for 0, and "\xNN" (the low
// byte in hexadecimal) for a value that is not a 7-bit character, so that a
// record with a stray code still prints.
void appendCodeChar(lum::base::CStringUtf8& text, int32_t code);
lum::base::CStringUtf8 codeCharText(int32_t code);

void appendDecimal(lum::base::CStringUtf8& text, long long value);
void appendDecimal(lum::base::CStringUtf8& text, unsigned long long value);
inline void appendDecimal(lum::base::CStringUtf8& text, int value)
{
    appendDecimal(text, static_cast<long long>(value));
}
inline void appendDecimal(lum::base::CStringUtf8& text, long value)
{
    appendDecimal(text, static_cast<long long>(value));
}
inline void appendDecimal(lum::base::CStringUtf8& text, unsigned value)
{
    appendDecimal(text, static_cast<unsigned long long>(value));
}
inline void appendDecimal(lum::base::CStringUtf8& text, unsigned long value)
{
    appendDecimal(text, static_cast<unsigned long long>(value));
}

} // namespace Poker
