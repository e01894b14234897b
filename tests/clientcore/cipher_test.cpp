#include "clientcore/settings/cappsettings.h"
#include "clientcore/settings/csettingscipher.h"

#include "lum/logging/cloggingmanager.h"

#include <gtest/gtest.h>

#include <string>

namespace Poker::cc::test
{
namespace
{

std::string hex(const uint8_t* data, size_t size)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < size; ++i)
    {
        text += digits[data[i] >> 4];
        text += digits[data[i] & 0x0F];
    }
    return text;
}

std::string hex(const QByteArray& bytes)
{
    return hex(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()));
}

struct CipherCase
{
    const char* name;
    const char* pass;
    const char* salt;
    const char* key;
    const char* vector;
    const char* plain;
    const char* cipher;
};

void PrintTo(const CipherCase& c, std::ostream* os)
{
    *os << c.name;
}

class CipherVectors : public ::testing::TestWithParam<CipherCase>
{
};

TEST_P(CipherVectors, KeyVectorAndCiphertext)
{
    const CipherCase& c = GetParam();
    CSettingsCipher cipher(c.pass, c.salt);
    ASSERT_TRUE(cipher.valid());
    EXPECT_EQ(hex(cipher.key().data(), cipher.key().size()), c.key);
    EXPECT_EQ(hex(cipher.vector().data(), cipher.vector().size()), c.vector);
    auto encrypted = cipher.encrypt(c.plain);
    ASSERT_TRUE(encrypted.has_value());
    EXPECT_EQ(hex(*encrypted), c.cipher);
    auto decrypted = cipher.decrypt(*encrypted);
    ASSERT_TRUE(decrypted.has_value());
    EXPECT_EQ(*decrypted, QByteArray(c.plain));
    EXPECT_EQ(decrypted->constData()[decrypted->size()], '\0');
}

const char* const kDefaultKey = "170e0cd987f284a53c8256859ec1e7477115ff73c9b4457c6ff1f1337e99c2e1";
const char* const kDefaultVector = "29f8a6e18757273647817eee51c3bc5b";

INSTANTIATE_TEST_SUITE_P(
    Cipher, CipherVectors,
    ::testing::Values(
        CipherCase{"NoTexts", nullptr, nullptr, kDefaultKey, kDefaultVector, "abc", "a91a46"},
        CipherCase{"EmptyPassNoSalt", "", nullptr, kDefaultKey, kDefaultVector, "abc", "a91a46"},
        CipherCase{"BuiltInTexts", "qaz4Lp!2wsx9Rt@6edc1Mn#8rfv3Ko$5tgb7Hy%0",
                   "plm0Okn9*Ijb8&Uhv7^Ygc6%Trx5$Ez4#Wq3", kDefaultKey, kDefaultVector, "abc", "a91a46"},
        CipherCase{"NickAndTitle", "bob", "Kav Poker",
                   "7a7ee20b6fe098e1f335a5046556cd27751a197dd983e0f7c014b28d7aae48bd",
                   "72037415d5acd744fce885e07b5d368c", "secret1", "cbe8a9a92ac653"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cipher, EmptyTextGivesNoBytes)
{
    CSettingsCipher cipher;
    auto encrypted = cipher.encrypt("");
    ASSERT_TRUE(encrypted.has_value());
    EXPECT_EQ(encrypted->size(), 0);
    auto decrypted = cipher.decrypt(*encrypted);
    ASSERT_TRUE(decrypted.has_value());
    EXPECT_TRUE(decrypted->isEmpty());
}

TEST(Cipher, AnotherNickReadsOtherTextOfTheSameLength)
{
    auto stored = CSettingsCipher("bob", "Kav Poker").encrypt("secret1");
    ASSERT_TRUE(stored.has_value());
    auto read = CSettingsCipher("alice", "Kav Poker").decrypt(*stored);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->size(), 7);
    EXPECT_NE(*read, QByteArray("secret1"));
}

TEST(Cipher, ValuesOverTheBufferAreRefusedWithoutLoggingThem)
{
    CSettingsCipher cipher;
    const std::string longest(2048, 'q');
    auto ok = cipher.encrypt(longest.c_str());
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->size(), 2048);
    EXPECT_EQ(*cipher.decrypt(*ok), QByteArray(longest.c_str()));

    auto& buffer = lum::base::logging::CLoggingManager::instance().startupBuffer();
    buffer.clear();
    const std::string tooLong = "topsecret" + std::string(2040, 'z');
    EXPECT_FALSE(cipher.encrypt(tooLong.c_str()).has_value());
    EXPECT_FALSE(cipher.decrypt(QByteArray(2049, 'x')).has_value());
    const std::string log = buffer.text().toStdString();
    if (!log.empty())
    {
        EXPECT_NE(log.find("2049 bytes"), std::string::npos) << log;
        EXPECT_EQ(log.find("topsecret"), std::string::npos) << log;
    }
}

TEST(Cipher, DefaultTextsComeFromTheSettings)
{
    {
        CAppSettings settings;
        settings.setString(CSettingsCipher::kPassPhraseKey, "site pass phrase");
    }
    CSettingsCipher fromSettings;
    CSettingsCipher explicitTexts("site pass phrase", nullptr);
    EXPECT_EQ(fromSettings.key(), explicitTexts.key());
    EXPECT_NE(hex(fromSettings.key().data(), 32), kDefaultKey);
    {
        CAppSettings settings;
        settings.remove("Security");
    }
    EXPECT_EQ(hex(CSettingsCipher().key().data(), 32), kDefaultKey);
}

TEST(Cipher, WithoutKeyMaterialNothingIsProduced)
{
    CSettingsCipher cipher;
    cipher.setSaltText("changed");
    EXPECT_FALSE(cipher.valid());
    EXPECT_FALSE(cipher.encrypt("abc").has_value());
    EXPECT_FALSE(cipher.decrypt(QByteArray("abc")).has_value());
    EXPECT_TRUE(cipher.deriveKey());
    EXPECT_TRUE(cipher.encrypt("abc").has_value());
}

} // namespace
} // namespace Poker::cc::test
