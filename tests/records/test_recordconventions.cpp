// The wire conventions every record relies on, through the shared serializers.

#include "records/base/recordtext.h"
#include "serializer/casserializer.h"
#include "serializer/cserializer.h"
#include "serializer/cvaruintmsbserializer.h"
#include "wirehelpers.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

using Poker::sharedSerializer;
using Poker::test::hexBytes;
using Poker::test::toHex;

namespace
{

template <class S, class T> std::string write(const T& value)
{
    std::ostringstream out;
    sharedSerializer<S>.write(out, value);
    return out.str();
}

template <class S, class T> T read(const std::string& bytes, std::size_t* left = nullptr)
{
    std::istringstream in(bytes);
    T value{};
    sharedSerializer<S>.read(in, value);
    if (left != nullptr)
    {
        *left =
            bytes.size() - static_cast<std::size_t>(in.tellg() < 0 ? bytes.size() : std::size_t(in.tellg()));
    }
    return value;
}

using Packed64 = Poker::CSerializer<long long>;
using VarUInt32 = Poker::CVarUIntMSBSerializer<unsigned int>;
using VarUInt64 = Poker::CVarUIntMSBSerializer<unsigned long long>;
using VarSInt32 = Poker::CVarSignIntMSBSerializer<int, unsigned int>;
using StringWire = Poker::CSerializer<lum::base::CStringUtf8>;

// The first byte holds the five low bits of the magnitude, 0x20 as the sign, and in its top two
// bits how many little-endian bytes follow: none, 2 (0x40), 4 (0x80) or 8 (0xC0). So 100 = 3 * 32
// + 4 is 44 03 00, and -100 is the same with 0x20 added, 64 03 00. Several rows sit on the edges
// between forms: 31 and 32, 2097151 (21 bits) and 2097152.
TEST(RecordWire, Packed64Forms)
{
    const std::pair<long long, const char*> cases[] = {
        {0, "00"},
        {5, "05"},
        {-5, "25"},
        {31, "1F"},
        {32, "40 01 00"},
        {100, "44 03 00"},
        {-100, "64 03 00"},
        {1000000, "40 12 7A"},
        {2097151, "5F FF FF"},
        {2097152, "80 00 00 01 00"},
        {137438953472LL, "C0 00 00 00 00 01 00 00 00"},
        {std::numeric_limits<long long>::max(), "DF FF FF FF FF FF FF FF 03"},
    };
    for (const auto& [value, hex] : cases)
    {
        const std::string bytes = write<Packed64>(value);
        EXPECT_EQ(toHex(bytes), hex) << value;
        EXPECT_EQ(sharedSerializer<Packed64>.size(value), bytes.size()) << value;
        EXPECT_EQ((read<Packed64, long long>(bytes)), value) << value;
    }
    // Negative zero and a longer form than needed are accepted.
    EXPECT_EQ((read<Packed64, long long>(hexBytes("20"))), 0);
    // 45 announces two more bytes, both zero, so the value is the 5 in the first byte; the writer
    // would have used 05.
    EXPECT_EQ((read<Packed64, long long>(hexBytes("45 00 00"))), 5);
}

// Seven bits a byte, lowest first, with the top bit set while more follow: 300 = 2 * 128 + 44
// becomes AC 02. The 32-bit maximum needs five bytes and has only four bits left for the last, 0F.
TEST(RecordWire, VarintForms)
{
    const std::pair<unsigned, const char*> unsignedCases[] = {
        {0, "00"}, {127, "7F"}, {128, "80 01"}, {300, "AC 02"}, {4294967295u, "FF FF FF FF 0F"}};
    for (const auto& [value, hex] : unsignedCases)
    {
        const std::string bytes = write<VarUInt32>(value);
        EXPECT_EQ(toHex(bytes), hex);
        EXPECT_EQ(sharedSerializer<VarUInt32>.size(value), bytes.size());
        EXPECT_EQ((read<VarUInt32, unsigned>(bytes)), value);
    }
    // Signed values are folded so that small ones of either sign stay short: n becomes 2n, and a
    // negative n becomes -2n - 1, so -2 is 03 and 2 is 04.
    const std::pair<int, const char*> signedCases[] = {{-1, "01"}, {1, "02"}, {-2, "03"}, {2, "04"}};
    for (const auto& [value, hex] : signedCases)
    {
        EXPECT_EQ(toHex(write<VarSInt32>(value)), hex);
        EXPECT_EQ((read<VarSInt32, int>(hexBytes(hex))), value);
    }
}

TEST(RecordWire, MalformedVarintsFailCleanly)
{
    // 80 and FF FF end while the top bit still promises a byte, six bytes are more than 32 bits
    // can need, and the empty input has no first byte.
    for (const char* hex : {"80", "FF FF", "FF FF FF FF FF 01", ""})
    {
        EXPECT_THROW((read<VarUInt32, unsigned>(hexBytes(hex))), lum::base::ELogicError) << hex;
    }
    EXPECT_THROW((read<VarUInt64, unsigned long long>(hexBytes("FF FF FF FF FF FF FF FF FF FF 01"))),
                 lum::base::ELogicError);
}

TEST(RecordWire, StringPrefixesAndLimits)
{
    EXPECT_EQ(toHex(write<StringWire>(lum::base::CStringUtf8())), "00 00");
    // Up to 0x7FFF the length takes two bytes. Above that, the low 15 bits go out with 0x8000 set
    // and the rest follow in two more bytes: 40000 = 1 * 32768 + 7232, and 7232 + 0x8000 is
    // 0x9C40, giving 40 9C 01 00.
    const std::pair<std::size_t, const char*> prefixes[] = {
        {0x7FFF, "FF 7F"}, {0x8000, "00 80 01 00"}, {40000, "40 9C 01 00"}};
    for (const auto& [length, hex] : prefixes)
    {
        const lum::base::CStringUtf8 text(std::string(length, 'x'));
        const std::string bytes = write<StringWire>(text);
        EXPECT_EQ(toHex(bytes.substr(0, bytes.size() - length)), hex) << length;
        EXPECT_EQ(sharedSerializer<StringWire>.size(text), bytes.size());
        EXPECT_EQ((read<StringWire, lum::base::CStringUtf8>(bytes)), text);
    }

    // A zero byte cuts the text; invalid UTF-8 fails with the string class's error.
    EXPECT_EQ(std::string((read<StringWire, lum::base::CStringUtf8>(hexBytes("03 00 61 00 62"))).c_str()),
              "a");
    try
    {
        read<StringWire, lum::base::CStringUtf8>(hexBytes("02 00 C0 41"));
        ADD_FAILURE() << "no exception";
    }
    catch (const lum::base::EUtf8EncodingException& e)
    {
        EXPECT_STREQ(e.what(), "CStringUtf8: UTF-8 encoding error.");
    }
    // A string that runs past the data fails instead of giving a short text.
    EXPECT_THROW((read<StringWire, lum::base::CStringUtf8>(hexBytes("05 00 61 62"))), lum::base::ELogicError);
}

TEST(RecordWire, OverLongStringDoesNotLeaveItsTailBehind)
{
    // 2,000,001 bytes announced: the reader must not take the first 2,000,000
    // and leave the last byte to be misread as the next field.
    std::string bytes = hexBytes("81 84 3D 00") + std::string(2000001, 'a') + hexBytes("07");
    std::istringstream in(bytes);
    lum::base::CStringUtf8 text;
    bool failed = false;
    try
    {
        sharedSerializer<StringWire>.read(in, text);
    }
    catch (const lum::base::EException&)
    {
        failed = true;
    }
    // Both outcomes are accepted: a refused string, or one read in full so that the next byte is
    // the 07 behind it. After a refusal the stream position is not checked.
    if (!failed)
    {
        unsigned char next = 0;
        sharedSerializer<Poker::CSerializer<unsigned char>>.read(in, next);
        EXPECT_EQ(next, 7);
    }
}

TEST(RecordWire, NarrowMembersAndBools)
{
    EXPECT_EQ(toHex(write<Poker::CAsSerializer<int, char>>(-2)), "FE");
    EXPECT_EQ((read<Poker::CAsSerializer<int, char>, int>(hexBytes("FE"))), -2);
    EXPECT_EQ((read<Poker::CAsSerializer<unsigned int, unsigned char>, unsigned>(hexBytes("FE"))), 254u);
    EXPECT_EQ((read<Poker::CAsSerializer<int, short>, int>(hexBytes("FE FF"))), -2);
    const bool flag = read<Poker::CSerializer<bool>, bool>(hexBytes("07"));
    EXPECT_TRUE(flag);
    EXPECT_EQ(toHex(write<Poker::CSerializer<bool>>(flag)), "01");
}

TEST(RecordText, CodeCharactersAndDecimals)
{
    // The choice depends on the whole code, not on its low byte: 'R' + 0x100 is 0x152, which
    // prints as \x52 rather than R, so an out-of-range code cannot pass for a valid letter. -1
    // shows its low byte, \xFF.
    const std::pair<int32_t, const char*> codes[] = {{'H', "H"},      {0, "\\0"},    {0x7F, "\x7F"},
                                                     {0x80, "\\x80"}, {-1, "\\xFF"}, {'R' + 0x100, "\\x52"}};
    for (const auto& [code, text] : codes)
    {
        EXPECT_EQ(std::string(Poker::codeCharText(code).c_str()), text) << code;
    }
    lum::base::CStringUtf8 text;
    // The two extremes lie outside each other's type, and the magnitude of the minimum does not
    // fit a long long, so negating it first would overflow.
    Poker::appendDecimal(text, std::numeric_limits<long long>::min());
    text += " ";
    Poker::appendDecimal(text, std::numeric_limits<unsigned long long>::max());
    text += " ";
    Poker::appendDecimal(text, 0);
    EXPECT_EQ(std::string(text.c_str()), "-9223372036854775808 18446744073709551615 0");
}

} // namespace
