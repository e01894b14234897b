#include "clientcore/settings/csettingscipher.h"

#include "clientcore/settings/cappsettings.h"

#include "lum/logging/clogger.h"

#include <openssl/evp.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_settingsCipherLogger("CC.SettingsCipher");

// MD5 of the text as 32 hexadecimal characters.
bool md5Hex(const char* text, bool upperCase, std::array<char, 32>& out)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text, std::strlen(text), digest, &length, EVP_md5(), nullptr) != 1 || length != 16)
        return false;
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    for (unsigned int i = 0; i < 16; ++i)
    {
        out[2 * i] = digits[digest[i] >> 4];
        out[2 * i + 1] = digits[digest[i] & 0x0F];
    }
    return true;
}

struct CipherContextDeleter
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

} // namespace

const char* const CSettingsCipher::kPassPhraseKey = "Security/CipherPassPhrase";
const char* const CSettingsCipher::kSaltTextKey = "Security/CipherSaltText";

CStringUtf8 CSettingsCipher::builtInPassPhrase()
{
    return "qaz4Lp!2wsx9Rt@6edc1Mn#8rfv3Ko$5tgb7Hy%0";
}

CStringUtf8 CSettingsCipher::builtInSaltText()
{
    return "plm0Okn9*Ijb8&Uhv7^Ygc6%Trx5$Ez4#Wq3";
}

CStringUtf8 CSettingsCipher::defaultPassPhrase()
{
    CStringUtf8 text = CAppSettings().getString(kPassPhraseKey, builtInPassPhrase());
    return text.empty() ? builtInPassPhrase() : text;
}

CStringUtf8 CSettingsCipher::defaultSaltText()
{
    CStringUtf8 text = CAppSettings().getString(kSaltTextKey, builtInSaltText());
    return text.empty() ? builtInSaltText() : text;
}

CSettingsCipher::CSettingsCipher(const char* passPhrase, const char* saltText)
{
    setPassPhrase(passPhrase);
    setSaltText(saltText);
    deriveKey();
}

void CSettingsCipher::setPassPhrase(const char* passPhrase)
{
    m_valid = false;
    m_key.fill(0);
    m_passDigest.fill(0);
    m_passDigestLength = 0;
    const CStringUtf8 text = (passPhrase == nullptr || *passPhrase == 0) ? defaultPassPhrase() : passPhrase;
    if (md5Hex(text.c_str(), false, m_passDigest))
        m_passDigestLength = static_cast<int>(m_passDigest.size());
}

void CSettingsCipher::setSaltText(const char* saltText)
{
    m_valid = false;
    m_saltDigest.fill(0);
    const CStringUtf8 text = (saltText == nullptr || *saltText == 0) ? defaultSaltText() : saltText;
    md5Hex(text.c_str(), true, m_saltDigest);
}

bool CSettingsCipher::deriveKey()
{
    m_valid = false;
    if (m_passDigestLength != static_cast<int>(m_passDigest.size()))
        return false;
    const int length = EVP_BytesToKey(EVP_aes_256_cbc(), EVP_sha1(),
                                      reinterpret_cast<const unsigned char*>(m_saltDigest.data()),
                                      reinterpret_cast<const unsigned char*>(m_passDigest.data()),
                                      m_passDigestLength, kIterations, m_key.data(), m_vector.data());
    m_valid = length == static_cast<int>(m_key.size());
    return m_valid;
}

std::optional<QByteArray> CSettingsCipher::encrypt(const char* text) const
{
    if (text == nullptr)
        return std::nullopt;
    const size_t length = std::strlen(text);
    if (length > static_cast<size_t>(kBufferSize))
    {
        LUM_LOG_ERROR(s_settingsCipherLogger,
                      CStringUtf8("Value of ") + CStringUtf8::fromUInt64(length) +
                          " bytes is too long to encipher; at most 2048 bytes are allowed.");
        return std::nullopt;
    }
    return run(true, text, static_cast<int>(length));
}

std::optional<QByteArray> CSettingsCipher::decrypt(const char* bytes, int length) const
{
    if (length < 0 || (bytes == nullptr && length > 0))
        return std::nullopt;
    if (length > kBufferSize)
    {
        LUM_LOG_ERROR(s_settingsCipherLogger,
                      CStringUtf8("Value of ") + CStringUtf8::fromInt32(length) +
                          " bytes is too long to decipher; at most 2048 bytes are allowed.");
        return std::nullopt;
    }
    return run(false, bytes, length);
}

std::optional<QByteArray> CSettingsCipher::run(bool encrypting, const char* data, int length) const
{
    if (!m_valid)
        return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context)
        return std::nullopt;
    // CFB needs no padding: the output is as long as the input.
    QByteArray out(length + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    const auto* inBytes = reinterpret_cast<const unsigned char*>(data);
    int written = 0;
    int finalWritten = 0;
    bool ok;
    if (encrypting)
        ok = EVP_EncryptInit_ex(context.get(), EVP_aes_256_cfb128(), nullptr, m_key.data(),
                                m_vector.data()) == 1 &&
             EVP_EncryptUpdate(context.get(), outBytes, &written, inBytes, length) == 1 &&
             EVP_EncryptFinal_ex(context.get(), outBytes + written, &finalWritten) == 1;
    else
        ok = EVP_DecryptInit_ex(context.get(), EVP_aes_256_cfb128(), nullptr, m_key.data(),
                                m_vector.data()) == 1 &&
             EVP_DecryptUpdate(context.get(), outBytes, &written, inBytes, length) == 1 &&
             EVP_DecryptFinal_ex(context.get(), outBytes + written, &finalWritten) == 1;
    if (!ok)
    {
        LUM_LOG_ERROR(s_settingsCipherLogger, encrypting ? "Enciphering a settings value failed."
                                                         : "Deciphering a settings value failed.");
        return std::nullopt;
    }
    out.truncate(written + finalWritten);
    return out;
}

} // namespace Poker::cc
