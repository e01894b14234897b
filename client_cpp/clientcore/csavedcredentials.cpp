#include "clientcore/csavedcredentials.h"

#include "clientcore/cappsettings.h"
#include "clientcore/csettingscipher.h"

#include "lum/logging/clogger.h"

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_logger("CC.SavedCredentials");
const char* const kProductTitle = "Kav Poker";

CStringUtf8 decipher(const CStringUtf8& nick, const QByteArray& bytes)
{
    if (nick.empty() || bytes.isEmpty())
        return CStringUtf8();
    try
    {
        CSettingsCipher cipher(nick.c_str(), kProductTitle);
        if (!cipher.deriveKey())
            return CStringUtf8();
        const std::optional<QByteArray> plain = cipher.decrypt(bytes);
        if (!plain)
        {
            LUM_LOG_WARN(s_logger, "A remembered password could not be read");
            return CStringUtf8();
        }
        return CStringUtf8(plain->constData());
    }
    catch (const std::exception&)
    {
        return CStringUtf8();
    }
}

// Writes the ciphered password, or removes the key when it cannot be ciphered.
void storeCiphered(CAppSettings& settings, const char* key, const CStringUtf8& nick,
                   const CStringUtf8& password)
{
    CSettingsCipher cipher(nick.c_str(), kProductTitle);
    std::optional<QByteArray> bytes;
    if (cipher.deriveKey())
        bytes = cipher.encrypt(password.c_str());
    if (!bytes)
    {
        LUM_LOG_WARN(s_logger, "A password could not be ciphered and is not remembered");
        return;
    }
    settings.setBytes(key, bytes->constData(), bytes->size());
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
        password = decipher(nick, settings.getBytes("UserPwd"));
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
    if (savePassword && !nick.empty())
        storeCiphered(settings, "UserPwd", nick, password);
    else
        settings.remove("UserPwd");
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
