/*
 * Pins the exact bytes the serializers put on a stream, the sizes they report, the texts they
 * print and the errors they raise. Golden cases pair a value with its bytes: written() encodes the
 * value, size() has to agree, and readBack() decodes the same bytes again. Failure tests feed cut
 * or malformed bytes, turn the exception into its message with logicErrorOf(), and several then
 * check that the target kept its old value. A change to an expected byte here is a change of the
 * wire format.
 */
#include "testutil.h"

#include "serializer/casserializer.h"
#include "serializer/cbytecursor.h"
#include "serializer/cserializer.h"
#include "serializer/cvaruintmsbserializer.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>

using namespace Poker;
using lum::base::CStringUtf8;
using ptest::bytes;
using ptest::hex;
using ptest::logicErrorOf;
using ptest::written;

namespace
{

// Decodes one T from data; when left is given it gets the number of unread bytes, unless read
// throws. T is used in the return type and not in a parameter, so callers spell out both template
// arguments, and the extra parentheses round such calls keep the EXPECT macros from splitting at
// the comma.
template <class S, class T>
T readBack(const S& serializer, const std::string& data, std::size_t* left = nullptr)
{
    CMemoryInStream is(data);
    T value{};
    serializer.read(is, value);
    if (left != nullptr)
        *left = is.remaining();
    return value;
}

// ---- compact signed 64-bit form

struct CompactCase
{
    long long value;
    // Expected bytes. The top two bits of the first byte choose 1, 3, 5 or 9 bytes in total, 0x20
    // is the sign, and the low five bits hold the low end of the magnitude; the rest follows least
    // significant byte first.
    std::string wire;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CompactCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const CompactCase& c, std::ostream* os)
{
    *os << c.value;
}

class CompactForm : public ::testing::TestWithParam<CompactCase>
{
};

TEST_P(CompactForm, WritesSizesAndReadsBack)
{
    const auto& c = GetParam();
    const auto& s = sharedSerializer<CSerializer<long long>>;
    EXPECT_EQ(hex(written(s, c.value)), hex(c.wire));
    EXPECT_EQ(s.size(c.value), c.wire.size());
    std::size_t left = 99;
    EXPECT_EQ((readBack<CSerializer<long long>, long long>(s, c.wire + "X", &left)), c.value);
    EXPECT_EQ(left, 1u) << "reads exactly its own bytes";

    // The cursor's form: behind other bytes, behind the cursor's stream, and into fixed areas of
    // exactly its size (less than the nine bytes it reserves) and one byte short.
    std::string target;
    {
        CByteWriter out(target);
        writeValue(out, c.value);
        writeRaw(out.stream(), "s", 1);
        writeValue(out, c.value);
    }
    EXPECT_EQ(hex(target), hex(c.wire + "s" + c.wire));
    std::string area(c.wire.size(), '\0');
    CByteWriter exact(area.data(), area.size());
    writeValue(exact, c.value);
    EXPECT_EQ(hex(area), hex(c.wire));
    EXPECT_FALSE(exact.overflowed());
    // For a one-byte form such as 31 this area has no room at all, so even the shortest write must
    // report failure.
    CByteWriter shorter(area.data(), area.size() - 1);
    EXPECT_EQ(logicErrorOf([&] { writeValue(shorter, c.value); }), kErrorWriteFailed);
}

// The values sit on both sides of each length's limit. Three bytes carry 5 + 16 = 21 bits, so
// 2097151 still fits and 2097152 takes five bytes, which carry 37 bits. Traced for 1000 = 31 * 32
// + 8: the first byte is 0x40 | 8 = 0x48, and 31 follows as 1F 00. LLONG_MIN has magnitude 2^63;
// shifted right by five that is 2^58, hence the final 04.
INSTANTIATE_TEST_SUITE_P(
    Golden, CompactForm,
    ::testing::Values(CompactCase{0, bytes({0x00})}, CompactCase{31, bytes({0x1F})},
                      CompactCase{-1, bytes({0x21})}, CompactCase{-31, bytes({0x3F})},
                      CompactCase{32, bytes({0x40, 0x01, 0x00})}, CompactCase{-32, bytes({0x60, 0x01, 0x00})},
                      CompactCase{1000, bytes({0x48, 0x1F, 0x00})},
                      CompactCase{2097151, bytes({0x5F, 0xFF, 0xFF})},
                      CompactCase{2097152, bytes({0x80, 0x00, 0x00, 0x01, 0x00})},
                      CompactCase{-2097152, bytes({0xA0, 0x00, 0x00, 0x01, 0x00})},
                      CompactCase{137438953471LL, bytes({0x9F, 0xFF, 0xFF, 0xFF, 0xFF})},
                      CompactCase{137438953472LL,
                                  bytes({0xC0, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00})},
                      CompactCase{LLONG_MAX, bytes({0xDF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03})},
                      CompactCase{-LLONG_MAX, bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03})},
                      CompactCase{LLONG_MIN, bytes({0xE0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04})}),
    [](const auto& info)
    {
        // Test names may hold letters, digits and underscores, so the sign becomes a word.
        // Subtracting from 0ULL gets the magnitude without the signed overflow that negating
        // LLONG_MIN would cause.
        const long long v = info.param.value;
        const auto magnitude =
            v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        return (v < 0 ? "Minus" : "Plus") + std::to_string(magnitude);
    });

TEST(CompactFormRead, NegativeZeroReadsAsZero)
{
    // 0x20 is the sign bit with magnitude 0. Reading accepts it, though 0 is written as 00.
    EXPECT_EQ((readBack<CSerializer<long long>, long long>(sharedSerializer<CSerializer<long long>>,
                                                           bytes({0x20}))),
              0);
}

TEST(CompactFormRead, FailsOnShortOrOutOfRangeData)
{
    const auto& s = sharedSerializer<CSerializer<long long>>;
    // An empty input, then the 3, 5 and 9 byte forms each one byte short: the first byte promises
    // a length that the data does not hold.
    const std::string cases[] = {
        "",
        bytes({0x40, 0x01}),
        bytes({0x80, 0x00, 0x00, 0x01}),
        bytes({0xC0, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00}),
    };
    for (const auto& data : cases)
        EXPECT_EQ(logicErrorOf([&] { readBack<CSerializer<long long>, long long>(s, data); }),
                  kErrorEndOfData)
            << hex(data);
    // Magnitudes past the 64-bit signed range.
    const std::string outOfRange[] = {
        bytes({0xC0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x08}),
        bytes({0xC1, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04}),
        bytes({0xE1, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04}),
    };
    // In the first case the part above the low five bits is past 2^59, so shifting it into place
    // would push a bit out of 64. The other two decode to 2^63 + 1, one more than even the
    // negative side can hold.
    for (const auto& data : outOfRange)
        EXPECT_EQ(logicErrorOf([&] { readBack<CSerializer<long long>, long long>(s, data); }),
                  kErrorCompactOutOfRange)
            << hex(data);
}

TEST(CompactFormText, IsPlainDecimal)
{
    EXPECT_STREQ(sharedSerializer<CSerializer<long long>>.toString(-5).c_str(), "-5");
    EXPECT_STREQ(sharedSerializer<CSerializer<long long>>.toString(LLONG_MIN).c_str(),
                 "-9223372036854775808");
}

// ---- strings

struct PrefixCase
{
    std::size_t length;
    // Expected length words. Up to 32767 one 16-bit word holds the length; above that the first
    // word holds the low 15 bits with 0x8000 set, and a second word holds the length shifted right
    // by 15.
    std::string prefix;
};

void PrintTo(const PrefixCase& c, std::ostream* os)
{
    *os << c.length;
}

class StringPrefix : public ::testing::TestWithParam<PrefixCase>
{
};

TEST_P(StringPrefix, WritesLengthWordsAndSize)
{
    const auto& c = GetParam();
    const CStringUtf8 text(std::string(c.length, 'a'));
    const std::string out = written(sharedSerializer<CSerializer<CStringUtf8>>, text);
    ASSERT_EQ(out.size(), c.prefix.size() + c.length);
    EXPECT_EQ(hex(out.substr(0, c.prefix.size())), hex(c.prefix));
    EXPECT_EQ(sharedSerializer<CSerializer<CStringUtf8>>.size(text), out.size());
    // Lengths past the read limit can be written but not read back, so the 2000001 case checks the
    // bytes and the size alone.
    if (c.length <= CSerializer<CStringUtf8>::kMaxReadLength)
    {
        std::size_t left = 99;
        const CStringUtf8 back = readBack<CSerializer<CStringUtf8>, CStringUtf8>(
            sharedSerializer<CSerializer<CStringUtf8>>, out, &left);
        EXPECT_EQ(back.size(), c.length);
        EXPECT_EQ(left, 0u);
    }
}

// Traced for 2000000 = 61 * 32768 + 1152: the first word is 0x8000 | 0x0480, sent as 80 84, and
// the second is 61, sent as 3D 00.
INSTANTIATE_TEST_SUITE_P(Golden, StringPrefix,
                         ::testing::Values(PrefixCase{0, bytes({0x00, 0x00})},
                                           PrefixCase{2, bytes({0x02, 0x00})},
                                           PrefixCase{32767, bytes({0xFF, 0x7F})},
                                           PrefixCase{32768, bytes({0x00, 0x80, 0x01, 0x00})},
                                           PrefixCase{65536, bytes({0x00, 0x80, 0x02, 0x00})},
                                           PrefixCase{2000000, bytes({0x80, 0x84, 0x3D, 0x00})},
                                           PrefixCase{2000001, bytes({0x81, 0x84, 0x3D, 0x00})}),
                         [](const auto& info) { return "Length" + std::to_string(info.param.length); });

TEST(StringRead, OverTheReadLimitFailsInsteadOfLeavingTheTail)
{
    // The text really has the 2000001 bytes the prefix announces, so the error comes from the
    // length and not from missing data.
    const std::string data = bytes({0x81, 0x84, 0x3D, 0x00}) + std::string(2000001, 'a');
    CStringUtf8 value("before");
    EXPECT_EQ(logicErrorOf(
                  [&]
                  {
                      CMemoryInStream is(data);
                      sharedSerializer<CSerializer<CStringUtf8>>.read(is, value);
                  }),
              kErrorStringTooLong);
    EXPECT_STREQ(value.c_str(), "before");
}

TEST(StringRead, NulInTheMiddleEndsTheTextButTheWholeStringIsConsumed)
{
    // The prefix counts five bytes including the NUL. The bytes c and d are consumed with the
    // text, so the trailing 07 is what the next read would see.
    const std::string data = bytes({0x05, 0x00, 'a', 'b', 0x00, 'c', 'd', 0x07});
    std::size_t left = 0;
    const CStringUtf8 value = readBack<CSerializer<CStringUtf8>, CStringUtf8>(
        sharedSerializer<CSerializer<CStringUtf8>>, data, &left);
    EXPECT_STREQ(value.c_str(), "ab");
    EXPECT_EQ(left, 1u);
}

TEST(StringRead, ShortDataFails)
{
    // The cuts fall at each stage of a read: no prefix, half a word, part of the text, a marked
    // first word without its second, half of that second word, and one byte of a 32768-byte text.
    const std::string cases[] = {
        "",
        bytes({0x05}),
        bytes({0x05, 0x00, 'a', 'b'}),
        bytes({0x00, 0x80}),
        bytes({0x00, 0x80, 0x01}),
        bytes({0x00, 0x80, 0x01, 0x00, 'a'}),
    };
    for (const auto& data : cases)
    {
        CStringUtf8 value("keep");
        EXPECT_EQ(logicErrorOf(
                      [&]
                      {
                          CMemoryInStream is(data);
                          sharedSerializer<CSerializer<CStringUtf8>>.read(is, value);
                      }),
                  kErrorEndOfData)
            << hex(data);
        EXPECT_STREQ(value.c_str(), "keep");
    }
}

TEST(StringRead, InvalidUtf8FailsAndKeepsTheTarget)
{
    // A lone continuation byte, and a lead byte cut by the end of the string.
    const std::string cases[] = {bytes({0x02, 0x00, 'a', 0x80}), bytes({0x02, 0x00, 'a', 0xC3})};
    for (const auto& data : cases)
    {
        // Both strings have their full two bytes, so the read gets past its length checks and
        // fails on the encoding.
        CStringUtf8 value("keep");
        CMemoryInStream is(data);
        EXPECT_THROW(sharedSerializer<CSerializer<CStringUtf8>>.read(is, value),
                     lum::base::EUtf8EncodingException);
        EXPECT_STREQ(value.c_str(), "keep");
    }
}

TEST(StringRead, MultiByteTextRoundTrips)
{
    // The literal is split because a hex escape takes in each hex digit after it, and the e would
    // join 9F. The text is 7 characters in 11 bytes; the prefix counts bytes, so 13 go out.
    const CStringUtf8 text("Gr\xC3\xBC\xC3\x9F"
                           "e \xE2\x82\xAC");
    const std::string out = written(sharedSerializer<CSerializer<CStringUtf8>>, text);
    EXPECT_EQ(out.size(), 2 + text.size());
    EXPECT_EQ(
        (readBack<CSerializer<CStringUtf8>, CStringUtf8>(sharedSerializer<CSerializer<CStringUtf8>>, out)),
        text);
}

// A stream buffer that hands out its bytes a few at a time and cannot tell how many are left,
// as a socket-backed one would.
class CTrickleInBuf : public std::streambuf
{
public:
    // Keeps a reference, so the string has to outlive the buffer and must not be resized while a
    // stream reads from it.
    explicit CTrickleInBuf(const std::string& data) : m_data(data) {}

protected:
    int_type underflow() override
    {
        if (m_next == m_data.size())
            return traits_type::eof();
        // Hands out at most 1000 bytes a call, so long reads have to come back here: a 70000-byte
        // text with its 4-byte prefix takes 71 windows.
        const std::size_t n = std::min<std::size_t>(1000, m_data.size() - m_next);
        char* p = const_cast<char*>(m_data.data()) + m_next;
        setg(p, p, p + n);
        m_next += n;
        // to_int_type keeps a byte 0xFF apart from eof(), which converting a negative char
        // directly would not.
        return traits_type::to_int_type(*p);
    }
    // Zero means no estimate, so in_avail() tells a reader nothing once the current window is used
    // up.
    std::streamsize showmanyc() override { return 0; }

private:
    const std::string& m_data;
    // Bytes handed to the get area so far, which may be ahead of what the reader has consumed.
    std::size_t m_next = 0;
};

TEST(StringRead, LongTextsFromAStreamOfUnknownLength)
{
    struct
    {
        std::size_t length;
        std::size_t present;
    } cases[] = {
        {300, 300},         {16384, 16384}, {16385, 16385},   {70000, 70000},
        {2000000, 2000000}, {70000, 69999}, {2000000, 20000}, {2000000, 0},
    };
    for (const auto& c : cases)
    {
        std::string text(c.length, 'a');
        // Marks each 997th byte with a letter from b to x. The step differs from the 1000-byte
        // window, so the marks shift between windows and a lost or swapped piece shows, which it
        // would not among plain a's.
        for (std::size_t i = 0; i < text.size(); i += 997)
            text[i] = static_cast<char>('b' + i % 23);
        std::string data = written(sharedSerializer<CSerializer<CStringUtf8>>, CStringUtf8(text));
        // Cuts from the end, so the prefix stays whole and still promises the full length. In the
        // last case just the four prefix bytes remain.
        data.resize(data.size() - (c.length - c.present));
        CTrickleInBuf buf(data);
        std::istream is(&buf);
        CStringUtf8 value("keep");
        const std::string error =
            logicErrorOf([&] { sharedSerializer<CSerializer<CStringUtf8>>.read(is, value); });
        if (c.present == c.length)
        {
            EXPECT_EQ(error, "") << c.length;
            EXPECT_TRUE(value.toStdString() == text) << c.length;
        }
        else
        {
            EXPECT_EQ(error, kErrorEndOfData) << c.length << " " << c.present;
            EXPECT_STREQ(value.c_str(), "keep");
        }
    }
}

// ---- varints

struct UVarCase
{
    unsigned int value;
    // Expected bytes: groups of seven bits, the lowest group first, with 0x80 set on each byte
    // that has another after it.
    std::string wire;
};

void PrintTo(const UVarCase& c, std::ostream* os)
{
    *os << c.value;
}

class UnsignedVarint : public ::testing::TestWithParam<UVarCase>
{
};

TEST_P(UnsignedVarint, WritesSizesAndReadsBack)
{
    const auto& c = GetParam();
    const auto& s = sharedSerializer<CVarUIntMSBSerializer<unsigned int>>;
    EXPECT_EQ(hex(written(s, c.value)), hex(c.wire));
    EXPECT_EQ(s.size(c.value), c.wire.size());
    EXPECT_EQ((readBack<CVarUIntMSBSerializer<unsigned int>, unsigned int>(s, c.wire)), c.value);
}

// Traced for 300: the low seven bits are 44 (0x2C), sent with the mark as AC, and 300 >> 7 = 2
// ends it. 4294967295 fills four groups and leaves four bits for the fifth byte, 0F.
INSTANTIATE_TEST_SUITE_P(Golden, UnsignedVarint,
                         ::testing::Values(UVarCase{0, bytes({0x00})}, UVarCase{127, bytes({0x7F})},
                                           UVarCase{128, bytes({0x80, 0x01})},
                                           UVarCase{300, bytes({0xAC, 0x02})},
                                           UVarCase{16384, bytes({0x80, 0x80, 0x01})},
                                           UVarCase{4294967295u, bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F})}),
                         [](const auto& info) { return "Value" + std::to_string(info.param.value); });

struct SVarCase
{
    int value;
    // Expected varint of the zigzag value: v >= 0 maps to 2v and v < 0 to -2v - 1, so small
    // numbers of either sign stay short.
    std::string wire;
};

void PrintTo(const SVarCase& c, std::ostream* os)
{
    *os << c.value;
}

class SignedVarint : public ::testing::TestWithParam<SVarCase>
{
};

TEST_P(SignedVarint, ZigzagsWritesAndReadsBack)
{
    const auto& c = GetParam();
    const auto& s = sharedSerializer<CVarSignIntMSBSerializer<int, unsigned int>>;
    EXPECT_EQ(hex(written(s, c.value)), hex(c.wire));
    EXPECT_EQ(s.size(c.value), c.wire.size());
    EXPECT_EQ((readBack<CVarSignIntMSBSerializer<int, unsigned int>, int>(s, c.wire)), c.value);
}

// -64 maps to 127, the last value in one byte, while 64 maps to 128 and -65 to 129, which take
// two. INT_MIN maps to 4294967295, so the full int range fits the unsigned type.
INSTANTIATE_TEST_SUITE_P(Golden, SignedVarint,
                         ::testing::Values(SVarCase{0, bytes({0x00})}, SVarCase{-1, bytes({0x01})},
                                           SVarCase{1, bytes({0x02})}, SVarCase{-64, bytes({0x7F})},
                                           SVarCase{64, bytes({0x80, 0x01})},
                                           SVarCase{-65, bytes({0x81, 0x01})},
                                           SVarCase{INT_MAX, bytes({0xFE, 0xFF, 0xFF, 0xFF, 0x0F})},
                                           SVarCase{INT_MIN, bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F})}),
                         [](const auto& info)
                         {
                             const long long v = info.param.value;
                             const auto magnitude = v < 0 ? 0ULL - static_cast<unsigned long long>(v)
                                                          : static_cast<unsigned long long>(v);
                             return (v < 0 ? "Minus" : "Plus") + std::to_string(magnitude);
                         });

TEST(Varint64, LimitsRoundTripInTenBytes)
{
    const auto& u = sharedSerializer<CVarUIntMSBSerializer<unsigned long long>>;
    // Nine groups carry 63 bits, so bit 63 goes alone into the tenth byte, 01. LLONG_MIN zigzags
    // to the same unsigned maximum, which is why its bytes below are the same.
    const std::string max = written(u, std::numeric_limits<unsigned long long>::max());
    EXPECT_EQ(hex(max), "FF FF FF FF FF FF FF FF FF 01");
    EXPECT_EQ((readBack<CVarUIntMSBSerializer<unsigned long long>, unsigned long long>(u, max)),
              std::numeric_limits<unsigned long long>::max());

    const auto& s = sharedSerializer<CVarSignIntMSBSerializer<long long, unsigned long long>>;
    for (long long v : {0LL, -1LL, 1LL, LLONG_MIN, LLONG_MAX})
        EXPECT_EQ(
            (readBack<CVarSignIntMSBSerializer<long long, unsigned long long>, long long>(s, written(s, v))),
            v);
    EXPECT_EQ(hex(written(s, LLONG_MIN)), "FF FF FF FF FF FF FF FF FF 01");
    EXPECT_STREQ(s.toString(-7).c_str(), "-7");
    EXPECT_STREQ(u.toString(7).c_str(), "[y] 7");
}

TEST(VarintRead, MalformedOrCutVarintsFailWithoutReadingOn)
{
    const auto& s = sharedSerializer<CVarUIntMSBSerializer<unsigned int>>;
    struct
    {
        std::string data;
        const char* error;
    } cases[] = {
        {"", kErrorEndOfData},
        {bytes({0x80}), kErrorEndOfData},
        {bytes({0xFF, 0xFF, 0xFF, 0xFF}), kErrorEndOfData},
        {bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}), kErrorMalformedVarint},
    };
    // A 32-bit value needs at most five groups. The six-byte case still has the mark on its fifth
    // byte, so the read gives up there and leaves the 01 unread; the shorter cases run out of data
    // first.
    for (const auto& c : cases)
    {
        CMemoryInStream is(c.data);
        unsigned int v = 5;
        EXPECT_EQ(logicErrorOf([&] { s.read(is, v); }), c.error) << hex(c.data);
        EXPECT_EQ(v, 5u);
        if (c.data.size() == 6)
        {
            EXPECT_EQ(is.remaining(), 1u) << "stops after the fifth byte";
        }
    }
    // Bits above bit 31 of the fifth group are dropped.
    EXPECT_EQ((readBack<CVarUIntMSBSerializer<unsigned int>, unsigned int>(
                  s, bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x7F}))),
              0xFFFFFFFFu);
    EXPECT_STREQ(s.toString(7).c_str(), "[j] 7");
}

// ---- narrowing serializers

TEST(AsSerializer, NarrowsAndWidens)
{
    // 300 is 0x12C: the wire keeps 2C, which reads back as 44. Values outside the narrow type's
    // range change without an error, while toString prints the value as given.
    const auto& ic = sharedSerializer<CAsSerializer<int, char>>;
    EXPECT_EQ(hex(written(ic, -2)), "FE");
    // FE becomes -2 because the byte is widened as a signed char; the unsigned pair below gives
    // 254 for the same byte.
    EXPECT_EQ((readBack<CAsSerializer<int, char>, int>(ic, bytes({0xFE}))), -2);
    EXPECT_EQ(hex(written(ic, 300)), "2C");
    EXPECT_EQ((readBack<CAsSerializer<int, char>, int>(ic, written(ic, 300))), 44);
    EXPECT_EQ(ic.size(300), 1u);
    EXPECT_STREQ(ic.toString(300).c_str(), "[i] 300");

    const auto& uc = sharedSerializer<CAsSerializer<unsigned int, unsigned char>>;
    EXPECT_EQ((readBack<CAsSerializer<unsigned int, unsigned char>, unsigned int>(uc, bytes({0xFE}))), 254u);
    EXPECT_STREQ(uc.toString(254).c_str(), "[j] 254");

    const auto& us = sharedSerializer<CAsSerializer<unsigned int, unsigned short>>;
    EXPECT_EQ(hex(written(us, 0x12345678u)), "78 56");
    EXPECT_EQ((readBack<CAsSerializer<unsigned int, unsigned short>, unsigned int>(us, bytes({0xFF, 0xFF}))),
              65535u);

    const auto& is = sharedSerializer<CAsSerializer<int, short>>;
    EXPECT_EQ((readBack<CAsSerializer<int, short>, int>(is, bytes({0xFE, 0xFF}))), -2);

    const auto& ul = sharedSerializer<CAsSerializer<unsigned long, unsigned int>>;
    // The literal needs a 64-bit unsigned long. The low four bytes go out, least significant
    // first, and the upper four are dropped.
    EXPECT_EQ(hex(written(ul, 0x1122334455667788UL)), "88 77 66 55");
    EXPECT_EQ(ul.size(1UL), 4u);
    // The tag follows the wide type held in memory, not the type on the wire.
    EXPECT_STREQ(ul.toString(9UL).c_str(), "[m] 9");
    EXPECT_EQ(hex(written(sharedSerializer<CAsSerializer<unsigned long, unsigned char>>, 0x1FFUL)), "FF");
    EXPECT_EQ(hex(written(sharedSerializer<CAsSerializer<unsigned long, unsigned short>>, 0x1FFFFUL)),
              "FF FF");

    const auto& bc = sharedSerializer<CAsSerializer<bool, char>>;
    EXPECT_EQ(hex(written(bc, true)), "01");
    EXPECT_EQ(hex(written(bc, false)), "00");
    EXPECT_TRUE((readBack<CAsSerializer<bool, char>, bool>(bc, bytes({0x02}))));
    EXPECT_FALSE((readBack<CAsSerializer<bool, char>, bool>(bc, bytes({0x00}))));
    EXPECT_STREQ(bc.toString(true).c_str(), "true");

    EXPECT_EQ(logicErrorOf([&] { readBack<CAsSerializer<int, char>, int>(ic, ""); }), kErrorEndOfData);
}

// ---- plain serializers

TEST(PlainSerializer, FixedWidthFormsAndTexts)
{
    EXPECT_EQ(hex(written(sharedSerializer<CSerializer<int>>, -5)), "FB FF FF FF");
    EXPECT_STREQ(sharedSerializer<CSerializer<int>>.toString(-5).c_str(), "[i] -5");
    EXPECT_STREQ(sharedSerializer<CSerializer<unsigned int>>.toString(7u).c_str(), "[j] 7");
    EXPECT_STREQ(sharedSerializer<CSerializer<short>>.toString(short(-3)).c_str(), "[s] -3");
    EXPECT_STREQ(sharedSerializer<CSerializer<unsigned short>>.toString(7).c_str(), "[t] 7");
    EXPECT_STREQ(sharedSerializer<CSerializer<unsigned char>>.toString(200).c_str(), "[h] 200");
    EXPECT_STREQ(sharedSerializer<CSerializer<double>>.toString(0.5).c_str(), "[d] 0.5");
    EXPECT_STREQ(sharedSerializer<CSerializer<double>>.toString(1.0 / 3).c_str(), "[d] 0.3333333333333");
    EXPECT_STREQ(sharedSerializer<CSerializer<bool>>.toString(false).c_str(), "false");
    EXPECT_STREQ(sharedSerializer<CSerializer<char>>.toString('A').c_str(), "A");
    // A char prints as text without a tag, and 0x80 alone is a continuation byte, which is not
    // valid UTF-8.
    EXPECT_THROW(sharedSerializer<CSerializer<char>>.toString(static_cast<char>(0x80)),
                 lum::base::EUtf8EncodingException);

    // 1.0 is 0x3FF0000000000000 in IEEE 754 form, sent least significant byte first.
    EXPECT_EQ(hex(written(sharedSerializer<CSerializer<double>>, 1.0)), "00 00 00 00 00 00 F0 3F");
    EXPECT_EQ((readBack<CSerializer<double>, double>(sharedSerializer<CSerializer<double>>,
                                                     bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}))),
              1.0);
    EXPECT_EQ(hex(written(sharedSerializer<CSerializer<unsigned short>>, 0x1234)), "34 12");
    EXPECT_TRUE((readBack<CSerializer<bool>, bool>(sharedSerializer<CSerializer<bool>>, bytes({0x02}))));
    EXPECT_EQ(hex(written(sharedSerializer<CSerializer<bool>>, true)), "01");
}

TEST(PlainSerializer, ShortDataFailsAndKeepsTheTarget)
{
    int v = 42;
    const std::string data = bytes({0x01, 0x02});
    CMemoryInStream is(data);
    EXPECT_EQ(logicErrorOf([&] { sharedSerializer<CSerializer<int>>.read(is, v); }), kErrorEndOfData);
    EXPECT_EQ(v, 42);
}

TEST(ListSpecificSerializer, HasThePlainForms)
{
    // long long takes the compact form here too, so 5 is one byte; the 32-bit types keep four
    // fixed bytes.
    EXPECT_EQ(hex(written(sharedSerializer<CListSpecificSerializer<long long>>, 5LL)), "05");
    EXPECT_EQ(hex(written(sharedSerializer<CListSpecificSerializer<unsigned int>>, 5u)), "05 00 00 00");
    EXPECT_EQ(hex(written(sharedSerializer<CListSpecificSerializer<int>>, -1)), "FF FF FF FF");
}

TEST(FixedOutStream, RefusesBytesPastItsEnd)
{
    // One byte less than an int needs, so the write must fail instead of running past the array.
    char area[3];
    CFixedOutStream os(area, sizeof(area));
    EXPECT_EQ(logicErrorOf([&] { sharedSerializer<CSerializer<int>>.write(os, 1); }), kErrorWriteFailed);
}

} // namespace
