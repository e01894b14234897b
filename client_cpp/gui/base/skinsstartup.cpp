/*
 * Loads the skins in order of dependence: the content folder, the holders that supply the default
 * folders, the managers that load the skins, and last the language. It can run again for a reload,
 * because existing managers are reused.
 */
#include "gui/base/skinsstartup.h"

#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cskinsholder.h"
#include "gui/base/cskinsmanagermaps.h"

namespace Poker::gui
{

using lum::base::CStringUtf8;

namespace
{

// On a reload addManager() finds key 0 taken and does nothing, so the same manager loads again and
// pointers to it stay valid. It has to come first, since getManager(0) is null for an empty map.
template <typename TMap>
void loadDefaultManager(TMap& map, const CStringUtf8& contentPath, const CSkinsHolder& holder)
{
    map.addManager(0);
    map.getManager(0)->loadSelectedSkin(contentPath, holder.defaultSkinPath());
}

} // namespace

void loadSkins(const CStringUtf8& contentPath, const CStringUtf8& language, bool chineseTableSkins)
{
    CResFSDataProvider::setContentFolder(contentPath);
    // The holders are rescanned before the managers load, because defaultSkinPath() is read from
    // them below.
    for (CSkinsHolder* holder : CSkinsHolder::allHolders())
        holder->reload(contentPath);

    CClientSkinsManager& client = CClientSkinsManager::instance();
    client.loadSelectedSkin(contentPath, CSkinsHolder::clientSkins().defaultSkinPath());
    CClientBackgroundSkinsManager& background = CClientBackgroundSkinsManager::instance();
    background.loadSelectedSkin(contentPath, CSkinsHolder::clientBackgroundSkins().defaultSkinPath());
    // These two managers belong to no map, so the setLanguage() calls below do not reach them.
    client.m_strings.setSuffix(language);
    background.m_strings.setSuffix(language);

    loadDefaultManager(CClientTableSkinsManager::instance(), contentPath, CSkinsHolder::tableSkins());
    // Both table maps use the same holder and default folder; their saved choices differ by
    // settings key.
    if (chineseTableSkins)
        loadDefaultManager(CClientTableSkinsManager::chineseInstance(), contentPath,
                           CSkinsHolder::tableSkins());
    loadDefaultManager(CClientTableBackgroundSkinsManager::instance(), contentPath,
                       CSkinsHolder::tableBackgroundSkins());
    loadDefaultManager(CClientFeltSkinsManager::instance(), contentPath, CSkinsHolder::feltSkins());
    loadDefaultManager(CClientCardsSkinsManager::instance(), contentPath, CSkinsHolder::cardsSkins());
    loadDefaultManager(CClientCardBackSkinsManager::instance(), contentPath, CSkinsHolder::cardBackSkins());

    // Comes after the key-0 managers are added, since it visits existing entries; on a reload it
    // also reaches the managers of other keys.
    CClientTableSkinsManager::instance().setLanguage(language);
    if (chineseTableSkins)
        CClientTableSkinsManager::chineseInstance().setLanguage(language);
    CClientTableBackgroundSkinsManager::instance().setLanguage(language);
    CClientFeltSkinsManager::instance().setLanguage(language);
    CClientCardsSkinsManager::instance().setLanguage(language);
    CClientCardBackSkinsManager::instance().setLanguage(language);
}

} // namespace Poker::gui
