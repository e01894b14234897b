#pragma once

#include "config/clocalizedstringbundle.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagers.h"

#include <string>

namespace Poker::forms
{

// The client skin the forms' panels load from and take their texts of.
inline gui::CResLoader& clientResLoader()
{
    return gui::CClientSkinsManager::instance().m_resLoader;
}
inline CLocalizedStringBundle& clientStrings()
{
    return gui::CClientSkinsManager::instance().m_strings;
}

// A player level's name as the room sends it ("Member", "Club member") shown in the session's
// language: the client skin's "dlg.mainlobby.player-level.<name, lower case, dashed>" when it has
// one, else the room's name.
inline lum::base::CStringUtf8 shownLevelName(const lum::base::CStringUtf8& roomName)
{
    std::string key(roomName.c_str(), roomName.size());
    for (char& c : key)
        c = c == ' ' ? '-' : (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    const lum::base::CStringUtf8 id(("dlg.mainlobby.player-level." + key).c_str());
    const CLocalizedStringBundle& strings = clientStrings();
    return !key.empty() && strings.hasKey(id) ? strings.getText(id) : roomName;
}

} // namespace Poker::forms
