#include "lum/base/cstringutf8.h"
#include "lum/base/eexception.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <ostream>
#include <string>
#include <vector>

using lum::base::CStringUtf8;

namespace
{

std::vector<std::string> asStd(const std::vector<CStringUtf8>& parts)
{
    std::vector<std::string> r;
    for (const auto& p : parts)
        r.push_back(p.toStdString());
    return r;
}

struct FindCase
{
    const char* haystack;
    const char* needle;
    size_t startByte;
    long expected; // byte position, -1 = not found
};

std::ostream& operator<<(std::ostream& o, const FindCase& c)
{
    return o << "\"" << c.needle << "\" in \"" << c.haystack << "\" from " << c.startByte;
}

class FindText : public ::testing::TestWithParam<FindCase>
{
};

TEST_P(FindText, FindsFirstOccurrenceAtOrAfterStart)
{
    const FindCase& c = GetParam();
    const CStringUtf8 s(c.haystack);
    const char* at = s.find(CStringUtf8(c.needle), s.begin() + c.startByte);
    if (c.expected < 0)
        EXPECT_EQ(at, s.end());
    else
        EXPECT_EQ(at - s.begin(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FindText,
                         ::testing::Values(FindCase{"aaab", "aab", 0, 1},   // overlaps a false start
                                           FindCase{"aab", "ab", 0, 1},     //
                                           FindCase{"abcabd", "abd", 0, 3}, //
                                           FindCase{"abc", "", 1, 1},       // empty text found at start
                                           FindCase{"abc", "abcd", 0, -1},  //
                                           FindCase{"abcab", "ab", 1, 3},   //
                                           FindCase{"", "a", 0, -1},        //
                                           FindCase{"x\xC3\xA9y\xC3\xA9", "\xC3\xA9", 3, 4},
                                           FindCase{"ababac", "abac", 0, 2}));

TEST(FindChar, FindsCodePoint)
{
    const CStringUtf8 s("a\xC3\xA9"
                        "b\xC3\xA9");
    EXPECT_EQ(s.find(0xE9u) - s.begin(), 1);
    EXPECT_EQ(s.find(0xE9u, s.begin() + 3) - s.begin(), 4);
    EXPECT_EQ(s.find(static_cast<uint32_t>('z')), s.end());
    EXPECT_THROW(s.find(0xE9u, s.end() + 1), lum::base::EInvalidArgument);
}

TEST(FindChar, MalformedContentRaisesInsteadOfLooping)
{
    CStringUtf8 s("ab");
    s += "\x80\x80"; // unchecked append
    EXPECT_THROW(s.find(static_cast<uint32_t>('z')), lum::base::EUtf8EncodingException);
    EXPECT_THROW(s.find(CStringUtf8("z")), lum::base::EUtf8EncodingException);
    EXPECT_THROW(s.trimmed(), lum::base::EUtf8EncodingException);
    EXPECT_EQ(s.length(), 4u); // counting steps over the stray bytes one by one
}

struct SplitCase
{
    const char* text;
    const char* separator;
    std::vector<std::string> parts;
};

std::ostream& operator<<(std::ostream& o, const SplitCase& c)
{
    return o << "\"" << c.text << "\" by \"" << c.separator << "\"";
}

class Split : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(Split, Pieces)
{
    const SplitCase& c = GetParam();
    EXPECT_EQ(asStd(CStringUtf8(c.text).split(CStringUtf8(c.separator))), c.parts);
}

INSTANTIATE_TEST_SUITE_P(Cases, Split,
                         ::testing::Values(SplitCase{"a,,b", ",", {"a", "", "b"}},
                                           SplitCase{",a", ",", {"", "a"}}, SplitCase{"a,", ",", {"a"}},
                                           SplitCase{"", ",", {}}, SplitCase{"a;b;", ";", {"a", "b"}},
                                           SplitCase{";;", ";", {"", ""}}, SplitCase{"abc", "", {"abc"}},
                                           SplitCase{"", "", {}}, SplitCase{"1::2::3", "::", {"1", "2", "3"}},
                                           SplitCase{"xaaaby", "aab", {"xa", "y"}},
                                           SplitCase{"\xC3\xA9|\xC3\xA9", "|", {"\xC3\xA9", "\xC3\xA9"}}));

TEST(Substrings, MidCountsCharacters)
{
    const CStringUtf8 s("a\xC3\xA9"
                        "b");
    EXPECT_EQ(s.mid(1, 1), "\xC3\xA9");
    EXPECT_EQ(s.mid(1, 1).size(), 2u);
    EXPECT_EQ(s.mid(0, 100), s);
    EXPECT_EQ(s.mid(2, 1), "b");
    EXPECT_TRUE(s.mid(3, 1).empty());
    EXPECT_TRUE(s.mid(1, 0).empty());
    EXPECT_EQ(s.midFrom(s.begin() + 1, 2), "\xC3\xA9"
                                           "b");
    EXPECT_EQ(s.right(2), "\xC3\xA9"
                          "b");
    EXPECT_EQ(s.right(10), s);
    EXPECT_EQ(s.length(), 3u);
}

struct TrimCase
{
    const char* text;
    const char* expected;
};

std::ostream& operator<<(std::ostream& o, const TrimCase& c)
{
    return o << "\"" << c.text << "\"";
}

class Trim : public ::testing::TestWithParam<TrimCase>
{
};

TEST_P(Trim, RemovesBlanksAtBothEnds)
{
    EXPECT_EQ(CStringUtf8(GetParam().text).trimmed(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Trim,
                         ::testing::Values(TrimCase{"  a b  ", "a b"}, TrimCase{" \t\r\n\v", ""},
                                           TrimCase{"", ""}, TrimCase{"\fx\f", "\fx\f"},
                                           TrimCase{"\t\xC3\xA9 ", "\xC3\xA9"}, TrimCase{"x", "x"}));

TEST(CaseMapping, OnlyAsciiLettersChange)
{
    const CStringUtf8 s("aZ\xC3\xA9\xC3\x89!");
    EXPECT_EQ(s.toUpper(), "AZ\xC3\xA9\xC3\x89!");
    EXPECT_EQ(s.toLower(), "az\xC3\xA9\xC3\x89!");
    EXPECT_EQ(CStringUtf8::toUpperChar(0xE9), 0xE9u);
    EXPECT_EQ(CStringUtf8::toLowerChar('Q'), static_cast<uint32_t>('q'));
}

TEST(Replace, ReplacesEveryOccurrence)
{
    const CStringUtf8 s("a-b-c");
    EXPECT_EQ(s.replaced('-', 0xE9), "a\xC3\xA9"
                                     "b\xC3\xA9"
                                     "c");
    EXPECT_EQ(s.replaced('x', 'y'), s);
    EXPECT_THROW(s.replaced('-', 0x80000000u), lum::base::EUcs4EncodingException);
}

TEST(Queries, PrefixSuffixAscii)
{
    const CStringUtf8 s("prefix-body");
    EXPECT_TRUE(s.startsWith(CStringUtf8("pre")));
    EXPECT_TRUE(s.startsWith(CStringUtf8()));
    EXPECT_FALSE(s.startsWith(CStringUtf8("body")));
    EXPECT_TRUE(s.endsWith(CStringUtf8("body")));
    EXPECT_FALSE(CStringUtf8("ab").endsWith(CStringUtf8("xab")));
    EXPECT_TRUE(s.isAscii());
    EXPECT_TRUE(CStringUtf8().isAscii());
    EXPECT_FALSE(CStringUtf8("\xC3\xA9").isAscii());
    for (uint32_t c : {9u, 10u, 11u, 13u, 32u})
        EXPECT_TRUE(CStringUtf8::isSpace(c)) << c;
    for (uint32_t c : {12u, 0u, 0xA0u, 97u})
        EXPECT_FALSE(CStringUtf8::isSpace(c)) << c;
}

struct XmlCase
{
    const char* text;
    const char* escaped;
};

std::ostream& operator<<(std::ostream& o, const XmlCase& c)
{
    return o << "\"" << c.text << "\"";
}

class XmlEscape : public ::testing::TestWithParam<XmlCase>
{
};

TEST_P(XmlEscape, CopyAndAppendAgree)
{
    const XmlCase& c = GetParam();
    EXPECT_EQ(CStringUtf8(c.text).xmlEscaped(), c.escaped);
    CStringUtf8 s("[");
    s.appendXmlEscaped(CStringUtf8(c.text));
    EXPECT_EQ(s, CStringUtf8("[") + c.escaped);
}

INSTANTIATE_TEST_SUITE_P(Cases, XmlEscape,
                         ::testing::Values(XmlCase{"a<\"b\">", "a&lt;&quot;b&quot;&gt;"},
                                           XmlCase{"it's", "it's"}, XmlCase{"a&b", "a&amp;b"},
                                           XmlCase{"l1\nl2\r", "l1&#10;l2&#13;"}, XmlCase{"", ""},
                                           XmlCase{"\xC3\xA9<", "\xC3\xA9&lt;"}));

TEST(Hash, HalvesAreCrc32OfPrefixAndWhole)
{
    EXPECT_EQ(CStringUtf8().hash(), 0u);
    const std::string texts[] = {"a", "ab", "hello world", std::string(100, 'x') + "\xC3\xA9"};
    for (const std::string& t : texts)
    {
        const auto* bytes = reinterpret_cast<const Bytef*>(t.data());
        const uint64_t expected =
            (static_cast<uint64_t>(::crc32(0, bytes, t.size() / 2)) << 32) | ::crc32(0, bytes, t.size());
        EXPECT_EQ(CStringUtf8(t.c_str()).hash(), expected) << t;
    }
    const CStringUtf8 a("abcdXXXX"), b("abcdYYYY");
    EXPECT_EQ(a.hash() >> 32, b.hash() >> 32);
    EXPECT_NE(a.hash(), b.hash());
}

TEST(Crc32, MatchesZlibInOneGoAndInPieces)
{
    const std::string inputs[] = {"", "a", "123456789", std::string(1000, '\xAB')};
    for (const std::string& in : inputs)
    {
        const uLong z = ::crc32(0, reinterpret_cast<const Bytef*>(in.data()), in.size());
        EXPECT_EQ(lum::base::crc32Update(0xFFFFFFFFu, in.data(), in.size()), z);
        const size_t half = in.size() / 3;
        const uint32_t first = lum::base::crc32Update(0xFFFFFFFFu, in.data(), half);
        const uint32_t whole =
            lum::base::crc32Update(lum::base::crc32Final(first), in.data() + half, in.size() - half);
        EXPECT_EQ(whole, z);
    }
    EXPECT_EQ(lum::base::crc32Update(0xFFFFFFFFu, "123456789", 9), 0xCBF43926u);
}

} // namespace
