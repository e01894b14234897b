/*
 * Gives the program one manager map per skin kind as a function-local static, built on the first
 * call, so other code can ask for it without caring about initialisation order. The two table maps
 * are separate objects: a manager added to one is not found through the other.
 */
#include "gui/base/cskinsmanagermaps.h"

namespace Poker::gui
{

CClientTableSkinsManager& CClientTableSkinsManager::instance()
{
    static CClientTableSkinsManager map(false);
    return map;
}

CClientTableSkinsManager& CClientTableSkinsManager::chineseInstance()
{
    static CClientTableSkinsManager map(true);
    return map;
}

CClientTableBackgroundSkinsManager& CClientTableBackgroundSkinsManager::instance()
{
    static CClientTableBackgroundSkinsManager map;
    return map;
}

CClientFeltSkinsManager& CClientFeltSkinsManager::instance()
{
    static CClientFeltSkinsManager map;
    return map;
}

CClientCardsSkinsManager& CClientCardsSkinsManager::instance()
{
    static CClientCardsSkinsManager map;
    return map;
}

CClientCardBackSkinsManager& CClientCardBackSkinsManager::instance()
{
    static CClientCardBackSkinsManager map;
    return map;
}

} // namespace Poker::gui
