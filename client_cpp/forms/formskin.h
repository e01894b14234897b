#pragma once

#include "config/clocalizedstringbundle.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinsmanagers.h"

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

} // namespace Poker::forms
