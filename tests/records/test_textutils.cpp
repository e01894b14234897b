#include "logic/textutils.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

namespace textutilstest
{

namespace
{

std::string str(const lum::base::CStringUtf8& s)
{
    return std::string(s.c_str(), s.size());
}

TEST(TextUtils, DurationText)
{
    const std::pair<int32_t, const char*> cases[] = {
        {93784, "1d 02:03:04"},
        {59, "00:00:59"},
        {-61, "-00:01:01"},
        {86399, "23:59:59"},
        {86400, "1d 00:00:00"},
        {0, "00:00:00"},
        {INT32_MIN, "-24855d 03:14:08"},
        {INT32_MAX, "24855d 03:14:07"},
    };
    for (const auto& [seconds, text] : cases)
    {
        EXPECT_EQ(str(Poker::durationText(seconds)), text) << seconds;
    }
}

TEST(TextUtils, Crc32MatchesZlib)
{
    EXPECT_EQ(Poker::crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(Poker::crc32("", 0), 0u);
    EXPECT_EQ(Poker::crc32("abc", -3), 0u);

    std::mt19937 random(7);
    for (int length : {1, 2, 3, 255, 256, 4097})
    {
        std::vector<unsigned char> bytes(static_cast<size_t>(length));
        for (auto& b : bytes)
        {
            b = static_cast<unsigned char>(random());
        }
        const uLong expected = ::crc32(::crc32(0L, Z_NULL, 0), bytes.data(), static_cast<uInt>(bytes.size()));
        EXPECT_EQ(Poker::crc32(bytes.data(), length), static_cast<uint32_t>(expected)) << length;
    }
}

TEST(TextUtils, FoldLookAlike)
{
    // Cyrillic "МАРК" and Latin "mapk".
    EXPECT_EQ(str(Poker::foldLookAlikeText("\xD0\x9C\xD0\x90\xD0\xA0\xD0\x9A")), "MAPK");
    EXPECT_EQ(str(Poker::foldLookAlikeText("mapk")), "MAPK");
    EXPECT_EQ(Poker::foldLookAlike('0'), uint32_t('O'));
    EXPECT_EQ(Poker::foldLookAlike('o'), uint32_t('O'));
    EXPECT_EQ(Poker::foldLookAlike('1'), uint32_t('1'));
    EXPECT_EQ(Poker::foldLookAlike('$'), uint32_t('S'));
    EXPECT_EQ(Poker::foldLookAlike('@'), uint32_t('A'));
    EXPECT_EQ(Poker::foldLookAlike('_'), uint32_t(' '));
    EXPECT_EQ(Poker::foldLookAlike(0), 0u);
    EXPECT_EQ(Poker::foldLookAlike(0xA0), uint32_t(' '));
    EXPECT_EQ(Poker::foldLookAlike(0xDF), uint32_t('B'));
    EXPECT_EQ(Poker::foldLookAlike(0xFF), uint32_t('Y'));
    EXPECT_EQ(Poker::foldLookAlike(0x0439), 0x0418u); // й
    EXPECT_EQ(Poker::foldLookAlike(0x0419), 0x0418u); // Й
    EXPECT_EQ(Poker::foldLookAlike(0x044F), 0x042Fu); // я
    EXPECT_EQ(Poker::foldLookAlike(0x0447), uint32_t('4'));
    EXPECT_EQ(Poker::foldLookAlike(0x0FFF), 0x0FFFu);
    EXPECT_EQ(Poker::foldLookAlike(0x1F600), 0x1F600u);
    EXPECT_EQ(str(Poker::foldLookAlikeText("J\xC3\xB6rg-0")), "JORG O");
}

TEST(TextUtils, FourByteCharacters)
{
    const lum::base::CStringUtf8 withEmoji("a\xF0\x9F\x98\x80z");
    EXPECT_TRUE(Poker::hasFourByteChars(withEmoji));
    EXPECT_FALSE(Poker::hasFourByteChars("\xE2\x82\xAC plain"));
    EXPECT_EQ(str(Poker::replaceFourByteChars(withEmoji)), "a#z");
    EXPECT_EQ(str(Poker::replaceFourByteChars("abc")), "abc");
    EXPECT_NO_THROW(Poker::checkNoFourByteChars("abc"));
    try
    {
        Poker::checkNoFourByteChars(withEmoji);
        ADD_FAILURE() << "no exception";
    }
    catch (const Poker::DataValidationException& e)
    {
        EXPECT_STREQ(e.what(), "4-byte char strings not avaliable");
    }
}

TEST(TextUtils, SmallTextOperations)
{
    EXPECT_EQ(str(Poker::boolText(true)), "1");
    EXPECT_EQ(str(Poker::boolText(false)), "0");
    EXPECT_EQ(str(Poker::escapeChars("a;b,c\\", ";\\")), "a\\;b,c\\\\");
    EXPECT_EQ(str(Poker::escapeChars("\xE2\x82\xAC-x", "\xE2\x82\xAC")), "\\\xE2\x82\xAC-x");

    EXPECT_EQ(str(Poker::insertBeforeExtension("button.png", "ru")), "button.ru.png");
    EXPECT_EQ(str(Poker::insertBeforeExtension("archive.tar.gz", "en")), "archive.tar.en.gz");
    EXPECT_EQ(str(Poker::insertBeforeExtension("archive.tar.gz", "")), "archive.tar.gz");
    EXPECT_EQ(str(Poker::insertBeforeExtension("README", "de")), "README.de");

    EXPECT_EQ(Poker::bgrToArgb(0x00112233u), 0xFF332211u);
    EXPECT_EQ(Poker::bgrToArgb(0xAA112233u), 0xFF332211u);

    const auto pieces = Poker::splitTrimmed(" a, ,b ", ',');
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(str(pieces[0]), "a");
    EXPECT_EQ(str(pieces[1]), "b");
    EXPECT_TRUE(Poker::splitTrimmed("", ',').empty());
    EXPECT_EQ(Poker::splitTrimmed("\tx\r\n", ';').size(), 1u);

    EXPECT_EQ(str(Poker::maskText("abcdef", 2, 10)), "ab****");
    EXPECT_EQ(str(Poker::maskText("abcdef", 1, 2)), "a**def");
    EXPECT_EQ(str(Poker::maskText("\xC3\xA9t\xC3\xA9", 0, 1)), "*t\xC3\xA9");
    EXPECT_EQ(str(Poker::maskText("abc", 5, 2)), "abc");
}

} // namespace

} // namespace textutilstest
