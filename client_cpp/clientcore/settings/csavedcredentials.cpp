#include "clientcore/settings/csavedcredentials.h"

#include "clientcore/settings/cappsettings.h"
#include "clientcore/settings/csettingscipher.h"

#include "lum/logging/clogger.h"

#include <QString>

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_savedCredentialsLogger("CC.SavedCredentials");
const char* const kSavedCredentialsProductTitle = "Kav Poker";
// Set while "UserPwd" is ciphered with the nick; a value without it was written with the
// cipher's default texts by an older writer.
const char* const kPasswordByNickKey = "UserPwdByNick";

// Deciphering never fails on its own: a wrong key gives bytes that are not a password (not
// UTF-8, or with control characters).
bool isPlausiblePassword(const CStringUtf8& text)
{
    if (text.empty())
        return false;
    const QByteArray bytes(text.data(), static_cast<int>(text.size()));
    const QString decoded = QString::fromUtf8(bytes);
    if (decoded.toUtf8() != bytes || decoded.contains(QChar::ReplacementCharacter))
        return false;
    for (const QChar c : decoded)
    {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

CStringUtf8 decipher(const CStringUtf8& nick, const QByteArray& bytes)
{
    if (nick.empty() || bytes.isEmpty())
        return CStringUtf8();
    try
    {
        CSettingsCipher cipher(nick.c_str(), kSavedCredentialsProductTitle);
        if (!cipher.deriveKey())
            return CStringUtf8();
        const std::optional<QByteArray> plain = cipher.decrypt(bytes);
        if (!plain)
        {
            LUM_LOG_WARN(s_savedCredentialsLogger, "A remembered password could not be read");
            return CStringUtf8();
        }
        return CStringUtf8(plain->constData());
    }
    catch (const std::exception&)
    {
        return CStringUtf8();
    }
}

// Writes the ciphered password; false (and nothing written) when it cannot be ciphered.
bool storeCiphered(CAppSettings& settings, const char* key, const CStringUtf8& nick,
                   const CStringUtf8& password)
{
    CSettingsCipher cipher(nick.c_str(), kSavedCredentialsProductTitle);
    std::optional<QByteArray> bytes;
    if (cipher.deriveKey())
        bytes = cipher.encrypt(password.c_str());
    if (!bytes)
    {
        LUM_LOG_WARN(s_savedCredentialsLogger, "A password could not be ciphered and is not remembered");
        return false;
    }
    settings.setBytes(key, bytes->constData(), bytes->size());
    return true;
}

} // namespace

void CSavedCredentials::load()
{
    CAppSettings settings;
    nick.clear();
    password.clear();
    saveUser = settings.getBool("SaveUser", false);
    savePassword = settings.getBool("SavePwd", false);
    if (saveUser)
        nick = settings.getString("UserNick");
    if (savePassword && !nick.empty())
    {
        const QByteArray stored = settings.getBytes("UserPwd");
        password = decipher(nick, stored);
        if (!stored.isEmpty() && !settings.getBool(kPasswordByNickKey, false))
        {
            // Without the mark the value may come from the older writer, which used the
            // cipher's default texts: what reads as a password under the nick's key stays,
            // else the older key is tried. Either way it is kept under the nick's key from now.
            if (!isPlausiblePassword(password))
            {
                CSettingsCipher older;
                const std::optional<QByteArray> plain =
                    older.deriveKey() ? older.decrypt(stored) : std::nullopt;
                password = plain && isPlausiblePassword(CStringUtf8(plain->constData()))
                               ? CStringUtf8(plain->constData())
                               : CStringUtf8();
            }
            settings.remove("UserPwd");
            if (!password.empty() && storeCiphered(settings, "UserPwd", nick, password))
            {
                settings.setBool(kPasswordByNickKey, true);
                LUM_LOG_INFO(s_savedCredentialsLogger, "A remembered password is kept under the current key");
            }
            else
                LUM_LOG_WARN(s_savedCredentialsLogger,
                             "A remembered password could not be read and is forgotten");
        }
    }
    guestNick = settings.getString("GuestUserNick");
    guestPassword = decipher(guestNick, settings.getBytes("GuestUserPwd"));
    settings.sync();
}

void CSavedCredentials::save() const
{
    CAppSettings settings;
    settings.setBool("SaveUser", saveUser);
    settings.setBool("SavePwd", savePassword);
    if (saveUser)
        settings.setString("UserNick", nick);
    else
        settings.remove("UserNick");
    settings.remove("UserPwd");
    settings.remove(kPasswordByNickKey);
    if (savePassword && !nick.empty() && storeCiphered(settings, "UserPwd", nick, password))
        settings.setBool(kPasswordByNickKey, true);
    if (guestNick.empty())
    {
        settings.remove("GuestUserNick");
        settings.remove("GuestUserPwd");
    }
    else
    {
        settings.setString("GuestUserNick", guestNick);
        storeCiphered(settings, "GuestUserPwd", guestNick, guestPassword);
    }
    settings.sync();
}

} // namespace Poker::cc
