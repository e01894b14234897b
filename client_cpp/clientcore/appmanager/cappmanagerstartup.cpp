// The manager's versions of the simple manager's start-up steps.
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/platform/platformhelpers.h"
#include "clientcore/updates/cupdatefilelist.h"

#include "config/clocalizedstringbundle.h"

namespace Poker::cc
{

// Runs each base start-up step first and then an optional hook that extends it. An unset hook is
// skipped, except after the version check, where applyPendingUpdate runs instead, so exactly one
// of the two follows.
void CAppManager::checkForNewVersion()
{
    CSimpleAppManager::checkForNewVersion();
    if (m_finishPendingUpdate)
        m_finishPendingUpdate();
    else
        applyPendingUpdate();
}

void CAppManager::loadStrings()
{
    CSimpleAppManager::loadStrings();
    if (m_refreshConfigurationTexts)
        m_refreshConfigurationTexts();
}

void CAppManager::loadSkins()
{
    CSimpleAppManager::loadSkins();
    if (m_loadTableSkinKinds)
        m_loadTableSkinKinds(getContentDir(), CLocalizedStringBundle::instance().suffix());
}

} // namespace Poker::cc
