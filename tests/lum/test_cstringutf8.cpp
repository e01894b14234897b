/*
 * Pins down CStringUtf8: which bytes it takes in, how it moves between its inline buffer and the
 * heap, and how it converts to and from UTF-16 and code points. Two rules run through the tests.
 * Refused input throws and leaves the target with its earlier text, and after ordinary operations
 * isValid() must hold. Much of the storage part states exact capacities, so a change in the growth
 * policy shows up here even when the text stays right.
 */
#include "lum/base/cstringutf8.h"
#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_set>

using lum::base::CStringUtf8;

namespace
{

struct Utf8Case
{
    // Also the suffix of the generated test name, so it has to be unique and free of blanks and
    // punctuation.
    const char* name;
    std::string bytes;
    bool accepted;
};

class Utf8Intake : public ::testing::TestWithParam<Utf8Case>
{
};

TEST_P(Utf8Intake, NulTerminatedTextIsCheckedAndRefusalLeavesTargetUnchanged)
{
    const Utf8Case& c = GetParam();
    EXPECT_EQ(CStringUtf8::isValidUtf8(c.bytes.c_str()), c.accepted);
    // A known earlier value makes a half-done assignment visible: after a refusal the text must
    // still be "before".
    CStringUtf8 s("before");
    if (c.accepted)
    {
        s = c.bytes.c_str();
        EXPECT_EQ(std::string(s.c_str(), s.size()), c.bytes);
        EXPECT_TRUE(s.isValid());
    }
    else
    {
        try
        {
            s = c.bytes.c_str();
            FAIL() << "accepted " << c.name;
        }
        catch (const lum::base::EUtf8EncodingException& e)
        {
            EXPECT_STREQ(e.what(), "CStringUtf8: UTF-8 encoding error.");
        }
        EXPECT_EQ(s, "before");
    }
}

// The same bytes are given once with an end pointer and once with a count. The size comparison
// shows that accepted text is taken whole, and a sequence cut by the end must be refused just like
// one cut by a terminator.
TEST_P(Utf8Intake, RangeAndCountFormsAgreeWithTheNulTerminatedForm)
{
    const Utf8Case& c = GetParam();
    const char* b = c.bytes.data();
    if (c.accepted)
    {
        EXPECT_EQ(CStringUtf8(b, b + c.bytes.size()).size(), c.bytes.size());
        EXPECT_EQ(CStringUtf8(b, c.bytes.size()).size(), c.bytes.size());
    }
    else
    {
        EXPECT_THROW(CStringUtf8(b, b + c.bytes.size()), lum::base::EUtf8EncodingException);
        EXPECT_THROW(CStringUtf8(b, c.bytes.size()), lum::base::EUtf8EncodingException);
    }
}

// The check looks at structure, not at meaning: a lead byte must be followed by the right number
// of continuation bytes. Hence the overlong "\xC0\x80", an encoded surrogate and five- and
// six-byte forms are accepted, whereas "\xE2\x82\x41" fails because 0x41 is no continuation byte.
// The longer rows place the bad byte after 7, 8, 9, 15 or 16 plain ones, where a check that works
// on several bytes at once changes step.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Intake,
    ::testing::Values(
        Utf8Case{"ascii", "hello", true}, Utf8Case{"empty", "", true}, Utf8Case{"two_byte", "\xC3\xA9", true},
        Utf8Case{"three_byte", "\xE2\x82\xAC", true}, Utf8Case{"four_byte", "\xF0\x9F\x98\x80", true},
        Utf8Case{"overlong_nul", "\xC0\x80", true}, Utf8Case{"encoded_surrogate", "\xED\xA0\x80", true},
        Utf8Case{"five_byte", "\xF8\x88\x80\x80\x80", true},
        Utf8Case{"six_byte", "\xFD\xBF\xBF\xBF\xBF\xBF", true}, Utf8Case{"lone_continuation", "\x80", false},
        Utf8Case{"fe_byte", "\xFE", false}, Utf8Case{"ff_byte", "a\xFF", false},
        Utf8Case{"cut_by_terminator", "\xC3", false}, Utf8Case{"bad_continuation", "\xE2\x82\x41", false},
        Utf8Case{"cut_four_byte", "x\xF0\x9F\x98", false},
        // Long plain runs around the sequences, at every offset within eight bytes.
        Utf8Case{"long_ascii", "a plain text of thirty-two bytes", true},
        Utf8Case{"long_ascii_then_two_byte", "0123456789abcdefg\xC3\xA9", true},
        Utf8Case{"continuation_after_eight", "01234567\x80", false},
        Utf8Case{"continuation_after_nine", "012345678\x80tail and more", false},
        Utf8Case{"bad_continuation_after_fifteen", "0123456789abcde\xE2\x82\x41xyzxyzxyz", false},
        Utf8Case{"cut_after_sixteen", "0123456789abcdef\xC3", false},
        Utf8Case{"high_byte_last_of_eight",
                 "0123456\xFF"
                 "89abcdef",
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// A range stops at its first NUL wherever it stands among plain bytes; a bad byte after it is
// never looked at.
TEST(CStringUtf8Range, StopsAtTheFirstNul)
{
    // Lengths that leave a tail of fewer than eight bytes after the whole words, or none.
    for (const std::size_t length : {32u, 12u, 19u})
    {
        const std::string text = std::string("0123456789abcdefghijklmnopqrstuv").substr(0, length);
        for (std::size_t nul = 0; nul < length; ++nul)
        {
            std::string bytes = text;
            bytes[nul] = '\0';
            // The bad byte often falls into the same group of eight as the NUL, so a check of the
            // whole group must find out which comes first. With the NUL at 2, 0xFF is at 5 and the
            // result is "01". Near the end there is no room for it and the NUL is tested alone.
            if (nul + 3 < length)
                bytes[nul + 3] = '\xFF';
            const CStringUtf8 s(bytes.data(), bytes.data() + bytes.size());
            EXPECT_EQ(std::string(s.c_str(), s.size()), text.substr(0, nul)) << length << " " << nul;
        }
    }
}

// Capacity counts the terminator: 19 bytes plus one fill the 20 inline bytes exactly, and 20 bytes
// need a block of 21.
TEST(CStringUtf8Storage, NineteenBytesStayInlineTwentyGetExactHeapBlock)
{
    const std::string t19(19, 'a');
    const std::string t20(20, 'b');
    CStringUtf8 a(t19.c_str());
    CStringUtf8 b(t20.c_str());
    EXPECT_TRUE(a.isInline());
    EXPECT_EQ(a.capacity(), 20u);
    EXPECT_FALSE(b.isInline());
    EXPECT_EQ(b.capacity(), 21u);
    EXPECT_TRUE(a.isValid());
    EXPECT_TRUE(b.isValid());
}

TEST(CStringUtf8Storage, AppendsGrowByDoubling)
{
    CStringUtf8 s(std::string(20, 'x').c_str());
    ASSERT_EQ(s.capacity(), 21u);
    // One more byte needs 22, and doubling the 21 gives 42. An exact fit here would make a run of
    // appends copy the text every time.
    s.appendAsciiChar('y');
    EXPECT_EQ(s.capacity(), 42u);
    EXPECT_EQ(s.size(), 21u);

    CStringUtf8 e;
    e += std::string(24, 'z').c_str();
    // From the inline 20, the 25 bytes needed are covered by one doubling to 40.
    EXPECT_EQ(e.capacity(), 40u);
    EXPECT_TRUE(e.isValid());
}

// Each pass adds four bytes, two for the code point and two for "ab", so the text reaches 2000
// bytes and passes through the inline buffer and several heap blocks.
TEST(CStringUtf8Storage, RepeatedAppendsKeepContentAndInvariants)
{
    CStringUtf8 s;
    std::string expected;
    for (int i = 0; i < 500; ++i)
    {
        s.appendCodePoint(0xE9);
        s += "ab";
        expected += "\xC3\xA9"
                    "ab";
    }
    EXPECT_EQ(s.toStdString(), expected);
    EXPECT_TRUE(s.isValid());
}

TEST(CStringUtf8Storage, CapacityOperations)
{
    // The cast selects the constructor that takes a capacity. The string starts empty, and a
    // request that fits inline takes no heap block.
    CStringUtf8 sized(static_cast<size_t>(256));
    EXPECT_EQ(sized.capacity(), 256u);
    EXPECT_TRUE(sized.empty());
    EXPECT_TRUE(CStringUtf8(static_cast<size_t>(5)).isInline());

    CStringUtf8 s("abc");
    s.reserve(100);
    // reserve() gives exactly what was asked for, without doubling.
    EXPECT_EQ(s.capacity(), 100u);
    EXPECT_EQ(s, "abc");
    s.reserve(10); // never shrinks
    EXPECT_EQ(s.capacity(), 100u);

    s.clear();
    EXPECT_TRUE(s.empty());
    // Clearing keeps the block for reuse; only the text goes.
    EXPECT_EQ(s.capacity(), 100u);
    EXPECT_TRUE(s.isValid());

    s = "long enough to matter here";
    s.clearWithCapacity(50);
    // The present block of 100 already covers the 50 asked for and is kept, whereas the 300 below
    // needs a new one of exactly that size.
    EXPECT_EQ(s.capacity(), 100u);
    EXPECT_TRUE(s.isValid());
    s.clearWithCapacity(300);
    EXPECT_EQ(s.capacity(), 300u);
    EXPECT_TRUE(s.isValid());
}

TEST(CStringUtf8Storage, ShorterAssignmentIntoLargeBufferKeepsItValid)
{
    CStringUtf8 s(std::string(60, 'q').c_str());
    s = "short";
    // The block of 61 from the first text is reused by both assignments, so the terminator has to
    // be placed after the new, shorter text and what remains of the old one must not count.
    EXPECT_EQ(s.capacity(), 61u);
    EXPECT_EQ(s, "short");
    EXPECT_TRUE(s.isValid());
    const CStringUtf8 other("x");
    s = other;
    EXPECT_EQ(s.capacity(), 61u);
    EXPECT_TRUE(s.isValid());
}

TEST(CStringUtf8Storage, CopyAndMoveKeepTextAndOwnership)
{
    const CStringUtf8 longText(std::string(40, 'L').c_str());
    CStringUtf8 copy(longText);
    EXPECT_EQ(copy, longText);
    // A copy is sized for the text, 40 bytes and the terminator, and has a block of its own, as
    // the differing pointers show.
    EXPECT_EQ(copy.capacity(), 41u);
    EXPECT_NE(copy.c_str(), longText.c_str());

    CStringUtf8 moved(std::move(copy));
    EXPECT_EQ(moved, longText);
    EXPECT_TRUE(copy.empty()); // NOLINT: moved-from is the empty text
    EXPECT_TRUE(copy.isValid());

    CStringUtf8 shortText("abc");
    CStringUtf8 movedShort(std::move(shortText));
    EXPECT_EQ(movedShort, "abc");
    EXPECT_TRUE(movedShort.isInline());

    // An inline source has no block to hand over, so its bytes go into the block that the target
    // already has.
    CStringUtf8 target(std::string(30, 'T').c_str());
    target = CStringUtf8("xy");
    EXPECT_EQ(target, "xy");
    EXPECT_FALSE(target.isInline()); // keeps its heap block
    // The reference lets the test assign a string to itself without a compiler warning; the text
    // must survive.
    CStringUtf8& self = target;
    target = self;
    EXPECT_EQ(target, "xy");
}

// The danger is a moved-from string that falls back to its inline buffer and shows the old "inline
// text" again. Move construction and move assignment are separate code, so the loop runs once for
// each.
TEST(CStringUtf8Storage, MovedFromStringIsEmptyEvenAfterGrowingOutOfItsInlineBuffer)
{
    for (int assignInsteadOfConstruct = 0; assignInsteadOfConstruct < 2; ++assignInsteadOfConstruct)
    {
        CStringUtf8 grown("inline text");
        grown += std::string(30, 'g').c_str(); // now on the heap; the inline bytes are stale
        // Copied before the move, as the original can no longer serve for comparison afterwards.
        const CStringUtf8 expected(grown);
        // An optional lets both passes build the target in their own way. emplace() returns a
        // reference to the new string, so the first branch is a move assignment over a heap text
        // of 40 bytes.
        std::optional<CStringUtf8> target;
        if (assignInsteadOfConstruct)
            target.emplace(std::string(40, 'h')) = std::move(grown);
        else
            target.emplace(std::move(grown));
        EXPECT_EQ(*target, expected);
        EXPECT_STREQ(grown.c_str(), ""); // NOLINT: moved-from
        EXPECT_TRUE(grown.isValid());
        grown = "reused";
        EXPECT_EQ(grown, "reused");
    }
}

// A null pointer counts as the empty text for all three character widths. The assignments in the
// middle read from the buffer they write to, so the source must not be cleared or overwritten
// before it has been copied: the tail of "abc" gives "bc", and adding that to itself gives "bcbc".
TEST(CStringUtf8Storage, NullPointersAndSelfAssignment)
{
    CStringUtf8 s(static_cast<const char*>(nullptr));
    EXPECT_TRUE(s.empty());
    s = "abc";
    s = s.c_str();
    EXPECT_EQ(s, "abc");
    s = s.c_str() + 1; // overlapping tail of itself
    EXPECT_EQ(s, "bc");
    s += s;
    EXPECT_EQ(s, "bcbc");
    EXPECT_TRUE(CStringUtf8(static_cast<const char16_t*>(nullptr)).empty());
    EXPECT_TRUE(CStringUtf8(static_cast<const char32_t*>(nullptr)).empty());
}

// Every length and every place of a non-ASCII byte in a text short enough for the inline
// buffer, assigned over an empty, a shorter, a longer and a heap text.
TEST(CStringUtf8Storage, ShortTextsAreCheckedAtEveryByte)
{
    // Lengths 0, 2 and 19 are inline and 30 is on the heap, so the loop to 21 crosses the limit
    // from either kind of start.
    const std::string starts[] = {"", "ab", std::string(19, 'z'), std::string(30, 'h')};
    for (const std::string& start : starts)
        for (std::size_t n = 0; n <= 21; ++n)
        {
            const std::string plain(n, 'a');
            CStringUtf8 s(start.c_str());
            s = plain.c_str();
            EXPECT_EQ(s.toStdString(), plain) << n;
            EXPECT_TRUE(s.isValid()) << n << " over " << start.size();
            // Both lengths matter: a text of 20 needs the heap, and a string that already has a
            // heap block keeps it for a shorter text.
            EXPECT_EQ(s.isInline(), start.size() < 20 && n < 20) << n;
            for (std::size_t at = 0; at < n; ++at)
            {
                std::string bad = plain;
                bad[at] = '\xFF';
                // A fresh target for each position, so the comparison after the refusal is always
                // with the starting text.
                CStringUtf8 t(start.c_str());
                EXPECT_THROW(t = bad.c_str(), lum::base::EUtf8EncodingException) << n << " at " << at;
                EXPECT_EQ(t.toStdString(), start);
                // The accented character takes two bytes, so it needs a following position. It
                // goes into the target that has just refused a text, which shows that the string
                // is still usable.
                if (at + 1 < n)
                {
                    std::string accented = plain;
                    accented[at] = '\xC3';
                    accented[at + 1] = '\xA9';
                    t = accented.c_str();
                    EXPECT_EQ(t.toStdString(), accented) << n << " at " << at;
                    EXPECT_TRUE(t.isValid());
                }
            }
        }
}

TEST(CStringUtf8Storage, AssignWithCountKeepsInnerNulAndIsNotValid)
{
    CStringUtf8 s;
    // The form with a count takes all three bytes. isValid() then says no, because the first NUL
    // no longer stands at the end of the text.
    s.assign("a\0b", 3);
    EXPECT_EQ(s.size(), 3u);
    EXPECT_FALSE(s.isValid());
    s.assign("x", 0);
    EXPECT_TRUE(s.empty());
}

TEST(CStringUtf8Storage, RangeStopsAtNulAndRefusesReversedRange)
{
    const char text[] = "ab\0cd";
    // The range covers five bytes, yet only the two before the NUL are taken.
    EXPECT_EQ(CStringUtf8(text, text + 5), "ab");
    try
    {
        CStringUtf8 s;
        // The pointers are swapped, so the end lies before the start; this is refused with an
        // error instead of being treated as empty.
        s.initFromUTF8Range(text + 2, text);
        FAIL();
    }
    catch (const lum::base::EInvalidArgument& e)
    {
        EXPECT_STREQ(e.what(), "CStringUtf8::initFromUTF8Range: startUtf8>endUtf8");
    }
    // A range must not end inside a sequence: nothing past its end is read.
    const char e[] = "\xC3\xA9";
    // The second byte is there in memory but outside the range, so the character counts as cut.
    EXPECT_THROW(CStringUtf8(e, e + 1), lum::base::EUtf8EncodingException);
}

TEST(CStringUtf8Storage, SharedStrings)
{
    EXPECT_TRUE(lum::base::emptyString.empty());
    EXPECT_EQ(lum::base::newLine, "\n");
    EXPECT_TRUE(lum::base::newLine.isValid());
}

struct Utf16Case
{
    const char* name;
    std::u16string units;
    std::string utf8;
};

class Utf16Conversion : public ::testing::TestWithParam<Utf16Case>
{
};

// The units go in by assignment and by append and come back by two routes, so an error in one
// direction is not hidden by a matching one in the other: the UTF-8 bytes are compared as well.
TEST_P(Utf16Conversion, AssignAppendAndBack)
{
    const Utf16Case& c = GetParam();
    CStringUtf8 s(c.units.c_str());
    EXPECT_EQ(s.toStdString(), c.utf8);
    EXPECT_EQ(s.toUtf16(), c.units);
    CStringUtf8 appended("<");
    appended.appendUtf16(c.units.c_str());
    EXPECT_EQ(appended.toStdString(), "<" + c.utf8);
    EXPECT_EQ(s.toStdString<char16_t>(), c.units);
}

// The pair D83D DE00 is 0x10000 + 0x3D*0x400 + 0x200 = 0x1F600, four bytes in UTF-8. It is spelled
// as numbers to show both halves. The long row turns 30 units into 60 bytes, which no longer fit
// inline.
INSTANTIATE_TEST_SUITE_P(Texts, Utf16Conversion,
                         ::testing::Values(Utf16Case{"ascii", u"abc", "abc"},
                                           Utf16Case{"latin", u"\u00E9t\u00E9", "\xC3\xA9t\xC3\xA9"},
                                           Utf16Case{"bmp", u"\u20AC", "\xE2\x82\xAC"},
                                           Utf16Case{"surrogate_pair", std::u16string{0xD83D, 0xDE00},
                                                     "\xF0\x9F\x98\x80"},
                                           Utf16Case{"long", std::u16string(30, u'\u00E9'),
                                                     []
                                                     {
                                                         std::string r;
                                                         for (int i = 0; i < 30; ++i)
                                                             r += "\xC3\xA9";
                                                         return r;
                                                     }()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf16Conversion, LoneSurrogatesAreRefused)
{
    // In order: a low half alone, a high half at the end, a high half before an ordinary
    // character, and a low half in the middle.
    const std::u16string bad[] = {{0xDE00}, {0xD83D}, {0xD83D, u'a'}, {u'a', 0xDC00, u'b'}};
    for (const auto& units : bad)
    {
        CStringUtf8 s("keep");
        EXPECT_THROW(s.assignUtf16(units.c_str()), lum::base::EUcs2EncodingException);
        // The last text begins with a good 'a', so appending must not leave that 'a' behind when
        // the next unit is refused.
        EXPECT_THROW(s.appendUtf16(units.c_str()), lum::base::EUcs2EncodingException);
        EXPECT_EQ(s, "keep");
        // The bad unit is the first one in three of the texts and the second one in the last, so
        // at least one of the two positions has to be refused.
        EXPECT_FALSE(CStringUtf8::isValidUtf16Char(units.c_str()) &&
                     CStringUtf8::isValidUtf16Char(units.c_str() + 1));
    }
}

struct CodePointCase
{
    uint32_t codePoint;
    std::string bytes;
};

std::ostream& operator<<(std::ostream& o, const CodePointCase& c)
{
    // std::hex stays set on a stream, so std::dec restores it for whatever GoogleTest prints next.
    return o << "U+" << std::hex << c.codePoint << std::dec;
}

class CodePointEncoding : public ::testing::TestWithParam<CodePointCase>
{
};

TEST_P(CodePointEncoding, EncodesDecodesAndMeasures)
{
    const CodePointCase& c = GetParam();
    // Six bytes is the longest encoding. No terminator is counted on, which is why the result is
    // built from the returned length.
    char out[6];
    const size_t n = CStringUtf8::encodeChar(c.codePoint, out);
    EXPECT_EQ(std::string(out, n), c.bytes);
    EXPECT_EQ(CStringUtf8::encodedLength(c.codePoint), c.bytes.size());
    EXPECT_EQ(CStringUtf8::decodeChar(c.bytes.c_str()), c.codePoint);
    const char32_t ucs4[] = {static_cast<char32_t>(c.codePoint), 0};
    EXPECT_EQ(CStringUtf8(ucs4).toStdString(), c.bytes);
}

// The upper limits of the six lengths: 7, 11, 16, 21, 26 and 31 payload bits. 0x80 and 0x800 are
// the first values that need two and three bytes; 0x80 splits into 00010 and 000000, giving C2 80.
INSTANTIATE_TEST_SUITE_P(Points, CodePointEncoding,
                         ::testing::Values(CodePointCase{0x41, "A"}, CodePointCase{0x7F, "\x7F"},
                                           CodePointCase{0x80, "\xC2\x80"}, CodePointCase{0x7FF, "\xDF\xBF"},
                                           CodePointCase{0x800, "\xE0\xA0\x80"},
                                           CodePointCase{0xFFFF, "\xEF\xBF\xBF"},
                                           CodePointCase{0x1F600, "\xF0\x9F\x98\x80"},
                                           CodePointCase{0x1FFFFF, "\xF7\xBF\xBF\xBF"},
                                           CodePointCase{0x3FFFFFF, "\xFB\xBF\xBF\xBF\xBF"},
                                           CodePointCase{0x7FFFFFFF, "\xFD\xBF\xBF\xBF\xBF\xBF"}));

TEST(CodePointEncoding, AboveRangeIsRefused)
{
    char out[6];
    // The first value that needs a 32nd bit, one more than six bytes can carry.
    EXPECT_THROW(CStringUtf8::encodeChar(0x80000000u, out), lum::base::EUcs4EncodingException);
    EXPECT_THROW(CStringUtf8::encodedLength(0xFFFFFFFFu), lum::base::EUcs4EncodingException);
    CStringUtf8 s("keep");
    // The bad value follows a good one, so an assignment that wrote as it went would already have
    // replaced "keep".
    const char32_t bad[] = {U'a', static_cast<char32_t>(0x80000000u), 0};
    EXPECT_THROW(s.assignUcs4(bad), lum::base::EUcs4EncodingException);
    EXPECT_THROW(s.appendCodePoint(0x80000000u), lum::base::EUcs4EncodingException);
    EXPECT_EQ(s, "keep");
}

TEST(CStringUtf8Append, UncheckedAppendsAndAsciiChars)
{
    CStringUtf8 s;
    const char e[] = "\xC3\xA9z";
    // Takes one character, as its lead byte tells: C3 announces two bytes, and the z behind them
    // stays out.
    s.appendUtf8Char(e);
    EXPECT_EQ(s, "\xC3\xA9");
    s.appendUtf8Char("\x80"); // cannot begin a sequence: nothing appended
    EXPECT_EQ(s.size(), 2u);
    s.appendUtf8Char("\xC3"); // cut by the terminator: never read past it
    EXPECT_EQ(s.size(), 3u);
    // Copies the bytes between the pointers without a check. The lone C3 from the step before is
    // still in the text, which makes 3 + 3 = 6.
    s.appendRange(e, e + 3);
    EXPECT_EQ(s.size(), 6u);
    // NUL is refused along with everything above 0x7F, since it would end the text early.
    EXPECT_THROW(s.appendAsciiChar('\0'), lum::base::EAnsiEncodingException);
    EXPECT_THROW(s.appendAsciiChar(static_cast<char>(0xE9)), lum::base::EAnsiEncodingException);
    char slot = 'x';
    EXPECT_THROW(CStringUtf8::writeAnsiChar(&slot, static_cast<char>(0x80)),
                 lum::base::EAnsiEncodingException);
    CStringUtf8::writeAnsiChar(&slot, 'q');
    EXPECT_EQ(slot, 'q');
}

TEST(CStringUtf8Append, Concatenation)
{
    const CStringUtf8 b("b");
    EXPECT_EQ("a" + b, "ab");
    EXPECT_EQ(b + "c", "bc");
    EXPECT_EQ(b + b, "bb");
    // A raw operand is checked even when it stands on the left.
    EXPECT_THROW("\xFF" + b, lum::base::EUtf8EncodingException);
}

TEST(CStringUtf8Compare, OrderIsUnsignedBytes)
{
    const CStringUtf8 a("a"), z("z"), e("\xC3\xA9"), ab("ab");
    EXPECT_LT(a, z);
    EXPECT_LT(z, e); // 0xC3 sorts after 'z' as an unsigned byte
    // A text sorts before any longer one that begins with it.
    EXPECT_LT(a, ab);
    EXPECT_LE(a, a);
    EXPECT_GT(e, a);
    EXPECT_GE(z, z);
    EXPECT_EQ(a, "a");
    EXPECT_NE(a, "b");
    // A null pointer compares equal to the empty text and is not read.
    EXPECT_EQ(CStringUtf8(), static_cast<const char*>(nullptr));
}

TEST(CStringUtf8Misc, FillAndStdStringForms)
{
    CStringUtf8 s;
    // The count is in characters, not bytes: three times 0xE9 makes six bytes.
    s.fill(3, 0xE9);
    EXPECT_EQ(s, "\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(s.toStdString<char32_t>(), std::u32string(3, U'\u00E9'));
    // The size of the character type selects the encoding, so this line holds whether wchar_t has
    // two bytes or four.
    EXPECT_EQ(s.toStdString<wchar_t>(), std::wstring(3, L'\u00E9'));
    EXPECT_EQ(CStringUtf8(L"\u00E9"), "\xC3\xA9");
    EXPECT_EQ(CStringUtf8(std::string("std")), "std");
    EXPECT_THROW(CStringUtf8(std::string("\xC3")), lum::base::EUtf8EncodingException);
    // Eight bytes match no encoding, and this shows only at run time, as an exception and not as a
    // compile error.
    try
    {
        (void)s.toStdString<uint64_t>();
        FAIL();
    }
    catch (const lum::base::EConversionException& e)
    {
        EXPECT_STREQ(e.what(), "CStringUtf8::toStdString: Unsupported size of CharType");
    }
}

TEST(CStringUtf8Misc, UsableInUnorderedContainers)
{
    // The repeated "a" must hash like the first one and compare equal to it, so two of the three
    // entries remain.
    std::unordered_set<CStringUtf8> set{CStringUtf8("a"), CStringUtf8("b"), CStringUtf8("a")};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(set.count(CStringUtf8("b")), 1u);
}

} // namespace
