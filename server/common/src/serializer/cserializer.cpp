/*
 * Converts bool, signed 64-bit and string values to serialized bytes and back, and makes display
 * text from values. Integers and strings can be read from a stream or from a byte range, and both
 * readers take the same format. The size methods must agree with the encoders byte for byte, since
 * a frame can be sized before its body is written. Multi-byte parts are copied in the machine's
 * byte order, which gives the low byte first on a little-endian machine. Lengths and numbers out
 * of range raise ELogicError.
 */
#include "serializer/cserializer.h"

#include "serializer/cvaruintmsbserializer.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

namespace Poker
{

const char* const kErrorStringTooLong = "ERROR: The maximum length of serialized string exceed";
const char* const kErrorCompactOutOfRange = "ERROR: Serialized number out of range";
const char* const kErrorMalformedVarint = "ERROR: Malformed serialized varint";

namespace
{

// A 64-bit number has at most 20 characters, so with the four of the prefix it fits the array and
// the to_chars result needs no error check. Code 'x' and value -5 give "[x] -5".
template <class T> lum::base::CStringUtf8 prefixedNumber(char code, T value)
{
    char text[32] = {'[', code, ']', ' '};
    const auto result = std::to_chars(text + 4, text + sizeof(text) - 1, value);
    return lum::base::CStringUtf8(text, result.ptr);
}

} // namespace

lum::base::CStringUtf8 numberText(char code, long long value)
{
    return prefixedNumber(code, value);
}

lum::base::CStringUtf8 numberText(char code, unsigned long long value)
{
    return prefixedNumber(code, value);
}

lum::base::CStringUtf8 numberText(double value)
{
    char text[64] = {'[', 'd', ']', ' '};
    // Keeps 13 significant digits: one third becomes "[d] 0.3333333333333". A negative count from
    // snprintf leaves just the prefix.
    const int n = std::snprintf(text + 4, sizeof(text) - 4, "%0.13g", value);
    return lum::base::CStringUtf8(text, text + 4 + (n > 0 ? n : 0));
}

// bool and char

template <> void CSerializer<bool>::write(std::ostream& os, const bool& value) const
{
    const unsigned char byte = value ? 1 : 0;
    writeRaw(os, &byte, 1);
}

template <> void CSerializer<bool>::read(std::istream& is, bool& value) const
{
    unsigned char byte;
    readRaw(is, &byte, 1);
    // Any byte but 0 reads as true, although write stores just 0 or 1.
    value = byte != 0;
}

template <> lum::base::CStringUtf8 CSerializer<bool>::toString(const bool& value) const
{
    return lum::base::CStringUtf8(value ? "true" : "false");
}

template <> lum::base::CStringUtf8 CSerializer<char>::toString(const char& value) const
{
    return lum::base::CStringUtf8(&value, &value + 1);
}

// long long: compact signed form

namespace
{

// Largest magnitudes of the 3-byte and 5-byte forms: 5 bits in the first byte plus 16 or 32 behind
// it, so 21 and 37 bits.
constexpr unsigned long long kCompact3Limit = 0x1FFFFFULL;
constexpr unsigned long long kCompact5Limit = 0x1FFFFFFFFFULL;

unsigned long long magnitude(long long v)
{
    const auto u = static_cast<unsigned long long>(v);
    // Negated as unsigned, because the lowest long long has no positive counterpart: this gives
    // 2^63 without signed overflow.
    return v < 0 ? 0ULL - u : u;
}

// In the first byte the top two bits select how many bytes follow, 0x20 is the sign and the low
// five bits start the magnitude. 100 is 3 * 32 + 4, so it becomes 0x44 0x03 0x00, and -100 becomes
// 0x64 0x03 0x00. The caller provides room for 9 bytes.
std::size_t encodeCompact(long long value, unsigned char* bytes)
{
    const unsigned long long m = magnitude(value);
    bytes[0] = static_cast<unsigned char>((m & 0x1F) | (value < 0 ? 0x20 : 0));
    const unsigned long long rest = m >> 5;
    std::size_t extra = 0;
    if (rest == 0)
        extra = 0;
    else if (m <= kCompact3Limit)
        extra = 2, bytes[0] |= 0x40;
    else if (m <= kCompact5Limit)
        extra = 4, bytes[0] |= 0x80;
    else
        extra = 8, bytes[0] |= 0xC0;
    // Copies the low-order bytes of rest on a little-endian machine; the limits above ensure that
    // the bytes left out are zero.
    std::memcpy(bytes + 1, &rest, extra);
    return 1 + extra;
}

// The magnitude has 64 bits at most: the top five bits of an 8-byte rest must be clear, and
// only a negative value may reach 2^63.
long long decodeCompact(unsigned char first, unsigned long long rest)
{
    const bool negative = (first & 0x20) != 0;
    const unsigned long long limit = negative ? (1ULL << 63) : (1ULL << 63) - 1;
    // Checked before the shift, which would push these bits out and let a wrong number pass as a
    // small one.
    if ((rest >> 59) != 0)
        throw lum::base::ELogicError(kErrorCompactOutOfRange);
    const unsigned long long m = (rest << 5) | (first & 0x1F);
    if (m > limit)
        throw lum::base::ELogicError(kErrorCompactOutOfRange);
    return static_cast<long long>(negative ? 0ULL - m : m);
}

// Number of bytes behind the first one, indexed by its top two bits; must match the lengths
// encodeCompact chooses.
constexpr std::size_t kCompactExtra[4] = {0, 2, 4, 8};

} // namespace

void CSerializer<long long>::write(std::ostream& os, const long long& value) const
{
    unsigned char bytes[9];
    writeRaw(os, bytes, encodeCompact(value, bytes));
}

template <> void readValue<long long>(CByteReader& in, long long& value)
{
    const unsigned char first = in.getByte();
    unsigned long long rest = 0;
    switch (first >> 6)
    {
    case 0:
        break;
    case 1:
    {
        // Read at its own width and then widened, so the upper bits of rest are zero.
        std::uint16_t r;
        in.get(&r, 2);
        rest = r;
        break;
    }
    case 2:
    {
        std::uint32_t r;
        in.get(&r, 4);
        rest = r;
        break;
    }
    default:
        in.get(&rest, 8);
    }
    value = decodeCompact(first, rest);
}

void CSerializer<long long>::read(std::istream& is, long long& value) const
{
    unsigned char first;
    readRaw(is, &first, 1);
    // Starts at zero because the read fills just its first 0, 2, 4 or 8 bytes.
    unsigned long long rest = 0;
    readRaw(is, &rest, kCompactExtra[first >> 6]);
    value = decodeCompact(first, rest);
}

std::uint64_t CSerializer<long long>::size(const long long& value) const
{
    // Must pick the same form as encodeCompact: 31 takes 1 byte, 32 takes 3 and 0x200000 takes 5.
    const unsigned long long m = magnitude(value);
    if (m < 32)
        return 1;
    if (m <= kCompact3Limit)
        return 3;
    if (m <= kCompact5Limit)
        return 5;
    return 9;
}

lum::base::CStringUtf8 CSerializer<long long>::toString(const long long& value) const
{
    char text[24];
    const auto result = std::to_chars(text, text + sizeof(text), value);
    return lum::base::CStringUtf8(text, result.ptr);
}

// Strings

namespace
{

// Returns the prefix size. Up to 0x7FFF the length is stored in two bytes, low byte first. Above
// that, the first 16-bit word holds the low 15 bits with the top bit as a mark, and the second the
// 16 bits above: 40000 gives 0x9C40 and 0x0001. Together these are 31 bits, hence the limit.
std::size_t encodeLength(std::size_t length, unsigned char* prefix)
{
    if (length >= 0x80000000ULL)
        throw lum::base::ELogicError(kErrorStringTooLong);
    if (length <= 0x7FFF)
    {
        prefix[0] = static_cast<unsigned char>(length);
        prefix[1] = static_cast<unsigned char>(length >> 8);
        return 2;
    }
    const std::uint16_t low = static_cast<std::uint16_t>((length & 0x7FFF) | 0x8000);
    const std::uint16_t high = static_cast<std::uint16_t>((length >> 15) & 0xFFFF);
    std::memcpy(prefix, &low, 2);
    std::memcpy(prefix + 2, &high, 2);
    return 4;
}

} // namespace

void writeLongValue(CByteWriter& out, const lum::base::CStringUtf8& value)
{
    unsigned char prefix[4];
    const std::size_t length = value.size();
    if (encodeLength(length, prefix) == 2)
        out.put(prefix, 2);
    else
        out.put(prefix, 4);
    out.put(value.data(), length);
}

// The caller provides room at p for the prefix and the text. Returns the position behind the text,
// where the next value can go.
char* putLongText(char* p, const lum::base::CStringUtf8& value)
{
    unsigned char prefix[4];
    const std::size_t length = value.size();
    const std::size_t n = encodeLength(length, prefix);
    std::memcpy(p, prefix, n);
    std::memcpy(p + n, value.data(), length);
    return p + n + length;
}

void readValue(CByteReader& in, lum::base::CStringUtf8& value)
{
    std::uint16_t first;
    in.get(&first, 2);
    std::uint32_t length = first;
    if (first & 0x8000)
    {
        std::uint16_t second;
        in.get(&second, 2);
        length = (first & 0x7FFFu) | (static_cast<std::uint32_t>(second) << 15);
    }
    if (length > CSerializer<lum::base::CStringUtf8>::kMaxReadLength)
        throw lum::base::ELogicError(kErrorStringTooLong);
    // Fails before any allocation when the frame holds fewer bytes. The string class stops at the
    // first NUL and checks sequences within the range, as with the copy the stream reader makes.
    const char* bytes = in.take(length);
    value.initFromUTF8Range(bytes, bytes + length);
}

void CSerializer<lum::base::CStringUtf8>::write(std::ostream& os, const lum::base::CStringUtf8& value) const
{
    const std::size_t length = value.size();
    if (length >= 0x80000000ULL)
        throw lum::base::ELogicError(kErrorStringTooLong);
    unsigned char prefix[4];
    std::size_t prefixSize = 2;
    // Same layout as encodeLength makes, so the stream and the byte writers give equal output; a
    // change to one must be made in the other.
    if (length <= 0x7FFF)
    {
        prefix[0] = static_cast<unsigned char>(length);
        prefix[1] = static_cast<unsigned char>(length >> 8);
    }
    else
    {
        const std::uint16_t low = static_cast<std::uint16_t>((length & 0x7FFF) | 0x8000);
        const std::uint16_t high = static_cast<std::uint16_t>((length >> 15) & 0xFFFF);
        std::memcpy(prefix, &low, 2);
        std::memcpy(prefix + 2, &high, 2);
        prefixSize = 4;
    }
    writeRaw(os, prefix, prefixSize);
    writeRaw(os, value.data(), length);
}

void CSerializer<lum::base::CStringUtf8>::read(std::istream& is, lum::base::CStringUtf8& value) const
{
    std::uint16_t first;
    readRaw(is, &first, 2);
    std::uint32_t length = first;
    if (first & 0x8000)
    {
        std::uint16_t second;
        readRaw(is, &second, 2);
        length = (first & 0x7FFFu) | (static_cast<std::uint32_t>(second) << 15);
    }
    // A longer text would leave its tail in the stream and shift every field after it.
    if (length > kMaxReadLength)
        throw lum::base::ELogicError(kErrorStringTooLong);

    // Bytes the stream's buffer holds make the text in place: the string class stops at the first
    // NUL and checks every sequence within the range it is given.
    std::streambuf* buf = is.rdbuf();
    if (buf != nullptr)
    {
        const char* p = streamio_detail::CAreas::getPtr(buf);
        if (p != nullptr && static_cast<std::size_t>(streamio_detail::CAreas::getEnd(buf) - p) >= length)
        {
            // Consumes the full length even if the string ends at an earlier NUL, so the next
            // field is read from its proper start.
            streamio_detail::CAreas::getBump(buf, static_cast<int>(length));
            value.initFromUTF8Range(p, p + length);
            return;
        }
    }

    // Otherwise the text is copied out of a buffer with a zero byte after it: the string class stops
    // at the first NUL and must not look past the buffer for the rest of a sequence cut by the end.
    char local[256];
    std::string heap;
    const char* text = local;
    if (length + 1 > sizeof(local))
    {
        // Grown with the bytes read, so a length the frame cannot hold fails before it allocates.
        readRawGrowing(is, heap, length);
        text = heap.c_str();
    }
    else
    {
        readRaw(is, local, length);
        local[length] = '\0';
    }
    // The search stays within length; text behind a NUL is dropped, though its bytes have been
    // read from the stream.
    const char* nul = static_cast<const char*>(std::memchr(text, 0, length));
    value = lum::base::CStringUtf8(text, nul != nullptr ? nul : text + length);
}

std::uint64_t CSerializer<lum::base::CStringUtf8>::size(const lum::base::CStringUtf8& value) const
{
    const std::uint64_t length = value.size();
    // Switches from a 2-byte to a 4-byte prefix at the same length as encodeLength.
    return length + (length <= 0x7FFF ? 2 : 4);
}

lum::base::CStringUtf8
CSerializer<lum::base::CStringUtf8>::toString(const lum::base::CStringUtf8& value) const
{
    return value;
}

} // namespace Poker
