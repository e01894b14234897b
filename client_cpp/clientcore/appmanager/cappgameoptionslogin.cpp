// The older local keys of a player handed to the server at login.
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/settings/cappsettings.h"
#include "scl/base/sclcolor.h"

#include "lum/base/eexception.h"

using lum::base::CStringUtf8;

namespace Poker::cc
{

void CAppGameOptions::sendOlderLoginKeys()
{
    if (!m_model.isAuthorized())
        return;
    const uint32_t playerId = m_model.playerId();
    CAppSettings settings;
    const CStringUtf8 subRateKey = formatTemplate("%1_%2", "PlayerSubRate", playerId);
    if (settings.contains(subRateKey))
        setPlayerCustomSubRate(settings.getInt(subRateKey, 0));

    // The older list's folder is the player id as one character; "<id>,<colour>" pieces split by ";".
    CStringUtf8 backlightKey("PlayerSpecificOptions/");
    try
    {
        backlightKey.appendCodePoint(playerId);
    }
    catch (const lum::base::EException&)
    {
        return;
    }
    backlightKey += "/AvatarsBacklight";
    if (!settings.contains(backlightKey))
        return;
    for (const CStringUtf8& piece : settings.getString(backlightKey).split(";"))
    {
        const std::vector<CStringUtf8> parts = piece.split(",");
        if (parts.size() != 2)
            continue;
        try
        {
            const uint32_t id = parts[0].toUInt32();
            const uint32_t color = parts[1].toUInt32();
            send((CStringUtf8("player_avatar_backlight_") + CStringUtf8::fromUInt32(id)).c_str(),
                 scl::CColor::toHexString(scl::CColor(color), true));
        }
        catch (const lum::base::EException&)
        {
            // A piece that is no pair of numbers is left out.
        }
    }
}

} // namespace Poker::cc
