/*
 * Turns a panel's animation kind and vertical alignment into a fade or slide edges, and builds its
 * screen name from the skin path, so that "/a/b" gives "dlg_ab"; neither function keeps state.
 */
#include "gui/ui/ipokerpanel.h"

#include <string>

namespace Poker::gui
{

CPanelAnimation panelAnimation(int animationKind, int vAlign)
{
    switch (animationKind)
    {
    case 0:
        if (vAlign == 1)
            return {true, 0};
        return {false, vAlign == 2 ? 8 : 4};
    case 3:
    case 12:
    case 15:
        return {true, 0};
    default:
        return {false, animationKind};
    }
}

lum::base::CStringUtf8 panelScreenName(const lum::base::CStringUtf8& skinPath)
{
    std::string name = "dlg_";
    for (const char c : std::string(skinPath.c_str()))
        if (c != '/')
            name += c;
    return lum::base::CStringUtf8(name);
}

} // namespace Poker::gui
