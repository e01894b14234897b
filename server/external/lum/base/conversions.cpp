/*
 * Converts numbers to and from CStringUtf8 text and fills numbered placeholders in format strings.
 * Parsing goes through parseWhole, which accepts a text only if the C routine consumed all of it;
 * each caller then applies the range of its own type. Integer formatting meets in unsignedToText,
 * which works on an unsigned magnitude and a separate sign.
 */
#include "lum/base/conversions.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lum::base
{

namespace
{

constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The quote opened before the text is closed by what, giving for example "CStringUtf8 conversion
// to int32: '12x' has bad format".
[[noreturn]] void throwConversion(const char* type, const CStringUtf8& text, const char* what)
{
    CStringUtf8 message("CStringUtf8 conversion to ");
    message += type;
    message += ": '";
    message += text;
    message += what;
    throw EConversionException(message);
}

[[noreturn]] void throwBadFormat(const char* type, const CStringUtf8& text)
{
    throwConversion(type, text, "' has bad format");
}

[[noreturn]] void throwOverflow(const char* type, const CStringUtf8& text)
{
    throwConversion(type, text, "' overflow");
}

// Runs a strto* routine over the whole text; throws a bad format unless every byte is consumed.
template <typename T, typename Fn>
T parseWhole(const CStringUtf8& text, const char* type, Fn fn, bool& rangeError)
{
    // An empty text has to be refused here: the C routine would stop at its start, which is also
    // its end, and 0 would pass as a valid result.
    if (text.empty())
        throwBadFormat(type, text);
    // The strto* routines set errno on an error but do not clear it on success, so an old ERANGE
    // would look like an overflow.
    errno = 0;
    char* stop = nullptr;
    const T value = fn(text.c_str(), &stop);
    rangeError = errno == ERANGE;
    // Leading blanks are accepted but trailing ones are not. This check runs before the callers
    // look at the range, so a number that is both too long and malformed is reported as bad
    // format.
    if (stop != text.end())
        throwBadFormat(type, text);
    return value;
}

// Unsigned conversions refuse a minus sign after the leading blanks.
void refuseMinus(const CStringUtf8& text, const char* type)
{
    const char* p = text.c_str();
    // The blanks the C routine skips (form feed included).
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    if (*p == '-')
        throwBadFormat(type, text);
}

void checkRadix(int radix)
{
    if (radix < 2 || radix > 36)
        throw EInvalidArgument("CStringUtf8::from*: radix should be in range [2-36]");
}

template <typename U> CStringUtf8 unsignedToText(U magnitude, bool negative, int radix)
{
    checkRadix(radix);
    // The longest result is 64 binary digits and a sign, 65 characters. Digits are written from
    // the end backwards, and the length is passed along, so no terminator is needed.
    char buffer[72];
    char* p = buffer + sizeof(buffer);
    const U base = static_cast<U>(radix);
    // The body runs at least once so that 0 gives "0". With radix 16, 255 yields F twice, "FF".
    do
    {
        *--p = kDigits[magnitude % base];
        magnitude /= base;
    } while (magnitude != 0);
    if (negative)
        *--p = '-';
    return CStringUtf8(p, static_cast<size_t>(buffer + sizeof(buffer) - p));
}

} // namespace

int32_t CStringUtf8::toInt32(int radix) const
{
    bool range = false;
    const long long v = parseWhole<long long>(
        *this, "int32", [radix](const char* s, char** e) { return std::strtoll(s, e, radix); }, range);
    // "2147483648" fits a long long without ERANGE, so the int32 limits need their own comparison.
    if (range || v < INT32_MIN || v > INT32_MAX)
        throwOverflow("int32", *this);
    return static_cast<int32_t>(v);
}

int64_t CStringUtf8::toInt64(int radix) const
{
    bool range = false;
    const long long v = parseWhole<long long>(
        *this, "int64", [radix](const char* s, char** e) { return std::strtoll(s, e, radix); }, range);
    if (range && (v == LLONG_MAX || v == LLONG_MIN))
        throwOverflow("int64", *this);
    return static_cast<int64_t>(v);
}

uint32_t CStringUtf8::toUInt32(int radix) const
{
    bool range = false;
    const unsigned long long v = parseWhole<unsigned long long>(
        *this, "uint32", [radix](const char* s, char** e) { return std::strtoull(s, e, radix); }, range);
    // strtoull accepts a minus sign and wraps the value: "-18446744073709551615" becomes 1, which
    // the range check below would let through.
    refuseMinus(*this, "uint32");
    if (range || v > UINT32_MAX)
        throwOverflow("uint32", *this);
    return static_cast<uint32_t>(v);
}

uint64_t CStringUtf8::toUInt64(int radix) const
{
    bool range = false;
    const unsigned long long v = parseWhole<unsigned long long>(
        *this, "uint64", [radix](const char* s, char** e) { return std::strtoull(s, e, radix); }, range);
    // A negative text is not an unsigned value (the C routine would wrap it around).
    refuseMinus(*this, "uint64");
    if (range && v == ULLONG_MAX)
        throwOverflow("uint64", *this);
    return static_cast<uint64_t>(v);
}

double CStringUtf8::toDouble() const
{
    bool range = false;
    const double v = parseWhole<double>(
        *this, "float", [](const char* s, char** e) { return std::strtod(s, e); }, range);
    // ERANGE is also set when a value is too small, and that is accepted: "1e999" throws, while
    // "1e-999" gives a value at or near zero.
    if (range && std::isinf(v))
        throwOverflow("float", *this);
    return v;
}

CStringUtf8 CStringUtf8::fromInt32(int32_t value, int radix)
{
    // Negated as unsigned because -INT32_MIN does not fit an int32_t; this way it gives
    // 2147483648.
    const uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    return unsignedToText(magnitude, value < 0, radix);
}

CStringUtf8 CStringUtf8::fromUInt32(uint32_t value, int radix)
{
    return unsignedToText(value, false, radix);
}

CStringUtf8 CStringUtf8::fromInt64(int64_t value, int radix)
{
    const uint64_t magnitude = value < 0 ? 0u - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return unsignedToText(magnitude, value < 0, radix);
}

CStringUtf8 CStringUtf8::fromUInt64(uint64_t value, int radix)
{
    return unsignedToText(value, false, radix);
}

CStringUtf8 CStringUtf8::fromDouble(double value)
{
    char buffer[60];
    // Keeps 13 significant digits, so 0.1 + 0.2 prints as "0.3", and parsing the text may not
    // return exactly the same double.
    std::snprintf(buffer, sizeof(buffer), "%0.13g", value);
    return CStringUtf8(buffer);
}

namespace detail
{

void appendPlaceholderChar(CStringUtf8& out, char c)
{
    if (c == '\0')
        out += "\\0";
    else
        out.appendAsciiChar(c);
}

// Replaces %1 to %9 with the arguments. With two arguments, "%2 of %1%%" gives the second, " of ",
// the first and "%". One digit is read, so "%12" is the first argument followed by "2", and "%3"
// without a third argument becomes "3". Inserted text is not scanned again.
CStringUtf8 formatPlaceholdersImpl(const CStringUtf8& format, unsigned argumentCount,
                                   PlaceholderAppender append, const void* args)
{
    CStringUtf8 result(static_cast<size_t>(256));
    const char* p = format.begin();
    const char* end = format.end();
    while (p < end)
    {
        const size_t len = CStringUtf8::sequenceLength(static_cast<unsigned char>(*p));
        // The length is compared with the bytes left before isValidChar looks at the character, so
        // a sequence cut off at the end is rejected first.
        if (len == 0 || len > static_cast<size_t>(end - p) || !CStringUtf8::isValidChar(p))
            throw EUtf8EncodingException();
        if (*p != '%')
        {
            result.appendRange(p, p + len);
            p += len;
            continue;
        }
        ++p; // the percent sign
        if (p >= end)
            break; // a trailing percent sign is dropped
        const unsigned digit = static_cast<unsigned>(*p - '0');
        if (*p >= '1' && *p <= '9' && digit <= argumentCount)
        {
            append(result, digit - 1, args);
            ++p;
            continue;
        }
        // Otherwise the next character is taken as it is, without the percent sign.
        const size_t next = CStringUtf8::sequenceLength(static_cast<unsigned char>(*p));
        if (next == 0 || next > static_cast<size_t>(end - p) || !CStringUtf8::isValidChar(p))
            throw EUtf8EncodingException();
        result.appendRange(p, p + next);
        p += next;
    }
    return CStringUtf8(result); // an exact-size copy, not the 256-byte working buffer
}

} // namespace detail

} // namespace lum::base
