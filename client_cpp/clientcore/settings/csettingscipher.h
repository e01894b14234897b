#pragma once

#include "lum/base/cstringutf8.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <optional>

namespace Poker::cc
{

// Enciphers single settings values (AES-256-CFB128). Key and vector come from a
// pass phrase and a salt text, so the same two texts read what an earlier run
// stored. Values are at most kBufferSize bytes; longer ones are refused. Values
// never reach a log.
class CSettingsCipher
{
public:
    static constexpr int kBufferSize = 2048;
    static constexpr int kIterations = 10;
    static const char* const kPassPhraseKey; // "Security/CipherPassPhrase"
    static const char* const kSaltTextKey;   // "Security/CipherSaltText"

    // The texts used when none is given: the settings under the two keys of the
    // native store, whose defaults are the built-in texts.
    static lum::base::CStringUtf8 builtInPassPhrase();
    static lum::base::CStringUtf8 builtInSaltText();
    static lum::base::CStringUtf8 defaultPassPhrase();
    static lum::base::CStringUtf8 defaultSaltText();

    // Null or empty texts take the defaults.
    explicit CSettingsCipher(const char* passPhrase = nullptr, const char* saltText = nullptr);

    void setPassPhrase(const char* passPhrase);
    void setSaltText(const char* saltText);
    // Derives key and vector from the two digests; answers valid().
    bool deriveKey();
    bool valid() const { return m_valid; }

    // The ciphertext, of the text's length; none without key material, for a value
    // over kBufferSize bytes, or when OpenSSL fails.
    std::optional<QByteArray> encrypt(const char* text) const;
    // The plain text (the array keeps a NUL after it); none as for encrypt.
    std::optional<QByteArray> decrypt(const char* bytes, int length) const;
    std::optional<QByteArray> decrypt(const QByteArray& bytes) const
    {
        return decrypt(bytes.constData(), bytes.size());
    }

    const std::array<uint8_t, 32>& key() const { return m_key; }
    const std::array<uint8_t, 16>& vector() const { return m_vector; }

private:
    std::optional<QByteArray> run(bool encrypting, const char* data, int length) const;

    bool m_valid = false;
    std::array<uint8_t, 32> m_key{};
    std::array<uint8_t, 16> m_vector{};
    std::array<char, 32> m_passDigest{};
    std::array<char, 32> m_saltDigest{};
    int m_passDigestLength = 0;
};

} // namespace Poker::cc
