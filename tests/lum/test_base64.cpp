/*
 * Checks base64 in both directions against a table of known pairs, then how the decoder treats
 * broken input. Malformed text is not an error: decoding stops and returns the bytes completed so
 * far.
 */
#include "lum/base/base64.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using lum::base::base64Decode;
using lum::base::base64Encode;

namespace
{

struct Vector
{
    std::string plain;
    std::string encoded;
};

std::ostream& operator<<(std::ostream& o, const Vector& v)
{
    return o << "\"" << v.plain << "\"";
}

class Rfc4648 : public ::testing::TestWithParam<Vector>
{
};

TEST_P(Rfc4648, EncodeAndDecode)
{
    EXPECT_EQ(base64Encode(GetParam().plain), GetParam().encoded);
    EXPECT_EQ(base64Decode(GetParam().encoded), GetParam().plain);
}

// Lengths 1, 2 and 3 cover both paddings and none. The last two rows give '+' and '/', and their
// strings carry a length because the first one begins with a NUL.
INSTANTIATE_TEST_SUITE_P(Vectors, Rfc4648,
                         ::testing::Values(Vector{"", ""}, Vector{"f", "Zg=="}, Vector{"fo", "Zm8="},
                                           Vector{"foo", "Zm9v"}, Vector{"foob", "Zm9vYg=="},
                                           Vector{"fooba", "Zm9vYmE="}, Vector{"foobar", "Zm9vYmFy"},
                                           Vector{"Man", "TWFu"}, Vector{"Ma", "TWE="}, Vector{"M", "TQ=="},
                                           Vector{std::string("\x00\xFF\xFE", 3), "AP/+"},
                                           Vector{std::string("\xFB\xFF", 2), "+/8="}));

struct Lenient
{
    std::string encoded;
    std::string plain;
};

TEST(Base64Decode, LenientStops)
{
    // "TW\nFu" stops at the line feed with 12 bits read, which is one whole byte, "M". A single
    // "T" has 6 bits and gives nothing, while missing padding is accepted: "TWE" is "Ma".
    const Lenient cases[] = {{"TWE", "Ma"},   {"TWFu!TWFu", "Man"}, {"T", ""},
                             {"", ""},        {"TWFu=TWFu", "Man"}, {"TWFuTQ", "ManM"},
                             {"TW\nFu", "M"}, {"!!!!", ""},         {"Zm9v YmFy", "foo"}};
    for (const Lenient& c : cases)
        EXPECT_EQ(base64Decode(c.encoded), c.plain) << c.encoded;
}

TEST(Base64Encode, AllBytesRoundTripOnOneLine)
{
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    const std::string encoded = base64Encode(all.data(), all.size());
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
    EXPECT_EQ(base64Decode(encoded), all);
    // 57 bytes are 19 groups of three, thus 76 characters, a common line length at which no break
    // may be added.
    EXPECT_EQ(base64Encode(std::string(57, 'x')).size(), 76u);
}

} // namespace
