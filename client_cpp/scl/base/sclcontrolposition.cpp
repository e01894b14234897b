/*
 * Maps numeric alignment codes to Qt flags and holds one replaceable function that supplies a
 * form's menu bar height.
 */
#include "scl/base/sclcontrolposition.h"

namespace Poker::scl
{

namespace
{
MenuBarHeightProvider s_menuBarHeight = nullptr;
}

Qt::Alignment qtHorizontalAlignment(int hAlign)
{
    switch (hAlign)
    {
    case 0:
        return Qt::AlignLeft;
    case 2:
        return Qt::AlignRight;
    // Code 1 and any unknown code centre.
    default:
        return Qt::AlignHCenter;
    }
}

Qt::Alignment qtVerticalAlignment(int vAlign)
{
    switch (vAlign)
    {
    case 0:
        return Qt::AlignTop;
    case 2:
        return Qt::AlignBottom;
    default:
        return Qt::AlignVCenter;
    }
}

Qt::Alignment qtAlignment(int hAlign, int vAlign)
{
    // Codes 0 and 2 give left and bottom.
    return qtHorizontalAlignment(hAlign) | qtVerticalAlignment(vAlign);
}

void setMenuBarHeightProvider(MenuBarHeightProvider provider)
{
    s_menuBarHeight = provider;
}

MenuBarHeightProvider menuBarHeightProvider()
{
    return s_menuBarHeight;
}

int menuBarHeightOf(IWindow* form)
{
    // The height is 0 for a null form or while no provider is set.
    return (form && s_menuBarHeight) ? s_menuBarHeight(form) : 0;
}

} // namespace Poker::scl
