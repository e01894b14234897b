/*
 * Covers the conversions between CStringUtf8 and numbers, and the filling of %1 to %9
 * placeholders. Integer parsing is driven by one table for four target types, where each row names
 * a value or the kind of error, from which the exact message is built. The opposite direction and
 * the floating-point cases use small local tables.
 */
#include "lum/base/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

using lum::base::CStringUtf8;
using lum::base::EConversionException;
using lum::base::formatPlaceholders;

namespace
{

enum class Target
{
    Int32,
    Int64,
    UInt32,
    UInt64
};

struct IntCase
{
    Target target;
    const char* text;
    int radix;
    // Compared as text in the test: "ok" selects the value check, "overflow" its own message, and
    // anything else is treated as a bad format.
    const char* outcome; // "ok", "bad format" or "overflow"
    // One column has to hold both the int64 minimum and the uint64 maximum, which no single
    // integer type here can. A double would round values such as 9223372036854775807.
    long double value;
};

// Also builds the expected messages, so these names must match the wording of the exceptions
// exactly and are more than labels for test output.
const char* typeName(Target t)
{
    switch (t)
    {
    case Target::Int32:
        return "int32";
    case Target::Int64:
        return "int64";
    case Target::UInt32:
        return "uint32";
    default:
        return "uint64";
    }
}

std::ostream& operator<<(std::ostream& o, const IntCase& c)
{
    return o << typeName(c.target) << " \"" << c.text << "\" radix " << c.radix << " -> " << c.outcome;
}

// Widens every result to long double so that it can be compared with the table. Exceptions pass
// through to the caller.
long double convert(Target t, const CStringUtf8& s, int radix)
{
    switch (t)
    {
    case Target::Int32:
        return s.toInt32(radix);
    case Target::Int64:
        return s.toInt64(radix);
    case Target::UInt32:
        return s.toUInt32(radix);
    default:
        return s.toUInt64(radix);
    }
}

class IntegerConversion : public ::testing::TestWithParam<IntCase>
{
};

TEST_P(IntegerConversion, ValueOrExactError)
{
    const IntCase& c = GetParam();
    const CStringUtf8 s(c.text);
    if (std::string(c.outcome) == "ok")
    {
        EXPECT_EQ(convert(c.target, s, c.radix), c.value);
        // A successful row ends here; only refused texts go on to the message and to the check
        // that the source is unchanged.
        return;
    }
    try
    {
        convert(c.target, s, c.radix);
        FAIL() << "converted " << c.text;
    }
    catch (const EConversionException& e)
    {
        const std::string expected =
            std::string("CStringUtf8 conversion to ") + typeName(c.target) + ": '" + c.text +
            (std::string(c.outcome) == "overflow" ? "' overflow" : "' has bad format");
        EXPECT_EQ(e.message().toStdString(), expected);
    }
    EXPECT_EQ(s, c.text); // unchanged
}

std::vector<IntCase> integerCases()
{
    std::vector<IntCase> cases;
    for (Target t : {Target::Int32, Target::Int64, Target::UInt32, Target::UInt64})
    {
        // These rows hold for all four types. Radix 0 reads the prefix, so "0x1F" is 31 and "017"
        // is 1*8+7 = 15, and "zz" in radix 36 is 35*36+35 = 1295. Blanks are allowed in front but
        // not behind, and "12" fails in radix 2 because the whole text must be digits of that
        // radix.
        cases.push_back({t, "42", 10, "ok", 42});
        cases.push_back({t, " 42", 10, "ok", 42});
        cases.push_back({t, "+42", 10, "ok", 42});
        cases.push_back({t, "0x1F", 16, "ok", 31});
        cases.push_back({t, "0x1F", 0, "ok", 31});
        cases.push_back({t, "017", 0, "ok", 15});
        cases.push_back({t, "zz", 36, "ok", 1295});
        cases.push_back({t, "42 ", 10, "bad format", 0});
        cases.push_back({t, "", 10, "bad format", 0});
        cases.push_back({t, "4x2", 10, "bad format", 0});
        cases.push_back({t, "12", 2, "bad format", 0});
        cases.push_back({t, "-", 10, "bad format", 0});
    }
    // Each limit is paired with the value one step beyond it, so a check that is off by one in
    // either direction fails a row.
    cases.push_back({Target::Int32, "2147483647", 10, "ok", 2147483647.0L});
    cases.push_back({Target::Int32, "-2147483648", 10, "ok", -2147483648.0L});
    cases.push_back({Target::Int32, "2147483648", 10, "overflow", 0});
    cases.push_back({Target::Int32, "-2147483649", 10, "overflow", 0});
    // Too large for 64 bits as well, so the overflow has to be noticed even when the text is first
    // parsed into a wider type.
    cases.push_back({Target::Int32, "99999999999999999999", 10, "overflow", 0});
    cases.push_back({Target::Int32, "-7", 10, "ok", -7});
    cases.push_back({Target::Int64, "9223372036854775807", 10, "ok", 9223372036854775807.0L});
    cases.push_back({Target::Int64, "-9223372036854775808", 10, "ok", -9223372036854775808.0L});
    cases.push_back({Target::Int64, "9223372036854775808", 10, "overflow", 0});
    cases.push_back({Target::Int64, "-9223372036854775809", 10, "overflow", 0});
    cases.push_back({Target::UInt32, "4294967295", 10, "ok", 4294967295.0L});
    cases.push_back({Target::UInt32, "4294967296", 10, "overflow", 0});
    cases.push_back({Target::UInt32, " -1", 10, "bad format", 0});
    // The minus sign itself is refused for unsigned targets, even where the value would be zero.
    cases.push_back({Target::UInt32, "-0", 10, "bad format", 0});
    cases.push_back({Target::UInt64, "18446744073709551615", 10, "ok", 18446744073709551615.0L});
    cases.push_back({Target::UInt64, "18446744073709551616", 10, "overflow", 0});
    // A negative text is refused rather than wrapped around to a huge value.
    cases.push_back({Target::UInt64, "-1", 10, "bad format", 0});
    // The sign stands behind white space, so looking at the first character is not enough: every
    // kind of blank that parsing skips must be skipped before looking for '-'.
    cases.push_back({Target::UInt64, "\t-5", 10, "bad format", 0});
    cases.push_back({Target::UInt64, "\f-5", 10, "bad format", 0});
    cases.push_back({Target::UInt32, "\f-5", 10, "bad format", 0});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, IntegerConversion, ::testing::ValuesIn(integerCases()));

TEST(DoubleConversion, ValuesAndErrors)
{
    EXPECT_DOUBLE_EQ(CStringUtf8("1.5").toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(CStringUtf8(" -2e3").toDouble(), -2000.0);
    // Too small is not an error, unlike too large: the result may be zero or a tiny positive
    // number, and both bounds together admit either.
    const double tiny = CStringUtf8("1e-999").toDouble();
    EXPECT_GE(tiny, 0.0);
    EXPECT_LT(tiny, 1e-300);
    EXPECT_TRUE(std::isinf(CStringUtf8("inf").toDouble()));
    EXPECT_TRUE(std::isnan(CStringUtf8("nan").toDouble()));
    const std::pair<const char*, const char*> errors[] = {
        {"1e999", "CStringUtf8 conversion to float: '1e999' overflow"},
        {"-1e999", "CStringUtf8 conversion to float: '-1e999' overflow"},
        {"", "CStringUtf8 conversion to float: '' has bad format"},
        {"1.5x", "CStringUtf8 conversion to float: '1.5x' has bad format"},
        {"1.5 ", "CStringUtf8 conversion to float: '1.5 ' has bad format"}};
    for (const auto& [text, message] : errors)
    {
        try
        {
            CStringUtf8(text).toDouble();
            ADD_FAILURE() << text;
        }
        catch (const EConversionException& e)
        {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

struct ToTextCase
{
    int64_t value;
    int radix;
    const char* int32Text; // nullptr when the value is outside int32
    const char* int64Text;
};

TEST(NumberToText, SignedTable)
{
    // Negative numbers are a minus sign and the magnitude, not two's complement: -10 in radix 2 is
    // "-1010". The magnitude of INT32_MIN is 2147483648, which an int32 cannot hold, so plain
    // negation would overflow. INT64_MIN in radix 2 is the longest result, a sign and 64 digits.
    const ToTextCase cases[] = {
        {255, 16, "FF", "FF"},
        {-10, 2, "-1010", "-1010"},
        {0, 10, "0", "0"},
        {0, 36, "0", "0"},
        {35, 36, "Z", "Z"},
        {INT32_MIN, 10, "-2147483648", "-2147483648"},
        {INT32_MIN, 16, "-80000000", "-80000000"},
        {INT32_MAX, 10, "2147483647", "2147483647"},
        {INT64_MIN, 10, nullptr, "-9223372036854775808"},
        {INT64_MIN, 2, nullptr, "-1000000000000000000000000000000000000000000000000000000000000000"},
        {INT64_MAX, 16, nullptr, "7FFFFFFFFFFFFFFF"},
    };
    for (const ToTextCase& c : cases)
    {
        // The 64-bit limits have no 32-bit text; converting them anyway would compare a truncated
        // number.
        if (c.int32Text)
        {
            EXPECT_EQ(CStringUtf8::fromInt32(static_cast<int32_t>(c.value), c.radix), c.int32Text);
        }
        EXPECT_EQ(CStringUtf8::fromInt64(c.value, c.radix), c.int64Text);
    }
    EXPECT_EQ(CStringUtf8::fromUInt32(UINT32_MAX, 16), "FFFFFFFF");
    EXPECT_EQ(CStringUtf8::fromUInt64(UINT64_MAX, 10), "18446744073709551615");
    EXPECT_EQ(CStringUtf8::fromUInt64(UINT64_MAX, 36), "3W5E11264SGSF");
}

TEST(NumberToText, RadixOutsideRangeIsRefused)
{
    // Covers both sides of the range 2 to 36. Radix 0, which parsing accepts as "read the prefix",
    // has no meaning when writing and is refused.
    for (int radix : {-1, 0, 1, 37})
    {
        try
        {
            CStringUtf8::fromInt32(1, radix);
            ADD_FAILURE() << radix;
        }
        catch (const lum::base::EInvalidArgument& e)
        {
            EXPECT_STREQ(e.what(), "CStringUtf8::from*: radix should be in range [2-36]");
        }
        EXPECT_THROW(CStringUtf8::fromUInt32(1, radix), lum::base::EInvalidArgument);
        EXPECT_THROW(CStringUtf8::fromInt64(1, radix), lum::base::EInvalidArgument);
        EXPECT_THROW(CStringUtf8::fromUInt64(1, radix), lum::base::EInvalidArgument);
    }
}

TEST(NumberToText, Doubles)
{
    // At most 13 significant digits are written: 1/3 has 13 threes, and 123456789012345 loses its
    // last two digits and switches to an exponent. This also hides the binary error of 0.1.
    const std::pair<double, const char*> cases[] = {{0.1, "0.1"},
                                                    {1e20, "1e+20"},
                                                    {-2.5, "-2.5"},
                                                    {0.0, "0"},
                                                    {1.0 / 3, "0.3333333333333"},
                                                    {123456789012345.0, "1.234567890123e+14"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(CStringUtf8::fromDouble(value), text) << value;
}

TEST(Placeholders, FormatsAndArguments)
{
    EXPECT_EQ(formatPlaceholders("%1 of %2", 3, 5), "3 of 5");
    // Twenty is the capacity of the inline buffer, so a short result costs no heap block.
    EXPECT_EQ(formatPlaceholders("%1", 1).capacity(), 20u); // the working buffer is not handed out
    // A '%' at the very end is dropped, with or without arguments, while a doubled one gives a
    // single '%'.
    EXPECT_EQ(formatPlaceholders("100%"), "100");
    EXPECT_EQ(formatPlaceholders("100%", CStringUtf8("x")), "100");
    EXPECT_EQ(formatPlaceholders("%%1", CStringUtf8("x")), "%1");
    EXPECT_EQ(formatPlaceholders("%%"), "%");
    // No second argument exists, so the '%' goes and the digit stays. The same rule turns "%0%a"
    // into "0a".
    EXPECT_EQ(formatPlaceholders("%2", CStringUtf8("x")), "2");
    // One digit is read after '%', so "%10" is argument 1 followed by a literal 0.
    EXPECT_EQ(formatPlaceholders("%10", CStringUtf8("x")), "x0");
    EXPECT_EQ(formatPlaceholders("%1%1%1", 7u), "777");
    EXPECT_EQ(formatPlaceholders("%0%a", 1), "0a");
    // A NUL argument is spelled as a backslash and a zero, since the real character would end the
    // text early.
    EXPECT_EQ(formatPlaceholders("[%1]", '\0'), "[\\0]");
    EXPECT_EQ(formatPlaceholders("[%1]", 'q'), "[q]");
    // A single char must be ASCII; 0xE9 alone would not be a UTF-8 character.
    EXPECT_THROW(formatPlaceholders("[%1]", static_cast<char>(0xE9)), lum::base::EAnsiEncodingException);
    EXPECT_EQ(formatPlaceholders("%1 %2", INT32_MIN, INT64_MIN), "-2147483648 -9223372036854775808");
    EXPECT_EQ(formatPlaceholders("%1/%2", UINT64_MAX, 0.1), "18446744073709551615/0.1");
    EXPECT_EQ(formatPlaceholders("%1-%2-%3", CStringUtf8("a"), 2u, "c"), "a-2-c");
    // Reversed order shows that arguments are picked by number and not in turn, up to the ninth.
    EXPECT_EQ(formatPlaceholders("%9%8%7%6%5%4%3%2%1", 1, 2, 3, 4, 5, 6, 7, 8, 9), "987654321");
    EXPECT_EQ(formatPlaceholders("\xC3\xA9%1\xC3\xA9", std::string("s")), "\xC3\xA9s\xC3\xA9");
    // The template is checked, so a sequence cut at its end is refused.
    EXPECT_THROW(formatPlaceholders(CStringUtf8("x\xC3", 2), 1), lum::base::EUtf8EncodingException);
    // A placeholder argument is taken without UTF-8 check when it is a raw text.
    EXPECT_EQ(formatPlaceholders("%1", "\xFF").size(), 1u);
}

struct Named
{
    // Being explicit, this operator is not found by an implicit conversion; formatPlaceholders has
    // to ask for the CStringUtf8 by name.
    explicit operator CStringUtf8() const { return CStringUtf8("named"); }
};

TEST(Placeholders, OtherTypesUseTheirConversion)
{
    EXPECT_EQ(formatPlaceholders("<%1>", Named{}), "<named>");
    // A bool is formatted as a number, not as a word.
    EXPECT_EQ(formatPlaceholders("<%1>", true), "<1>");
}

} // namespace
