// The game data helper's steps of the table-graphics description loader.
#include "table/cgamedatahelperbase.h"

#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "gui/base/cskinsholder.h"
#include "gui/base/cskinsmanagermaps.h"
#include "table/ctablegraphicsdatabase.h"

#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"

#include <exception>
#include <map>

namespace Poker::gui
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_tableLoadingLogger("Client.TableBase");

} // namespace

// Resolves the background number from the path of manager 0's skin, looked up among the holder's
// table background skins, and hands it to the overload that loads the picture. Without a manager
// the index is 0, the first background.
void CGameDataHelperBase::loadSpinAndGoBackground(const CStringUtf8& basePath, CTableGraphicsDataBase& data,
                                                  const CResLoader& loader) const
{
    const CTableBackgroundSkinsManager* manager =
        CClientTableBackgroundSkinsManager::instance().getManager(0);
    const int index =
        manager != nullptr ? CSkinsHolder::tableBackgroundSkins().indexOfSkin(manager->skinPath()) : 0;
    loadSpinAndGoBackground(basePath, data, loader, index);
}

void CGameDataHelperBase::loadSpinAndGoBackground(const CStringUtf8& basePath, CTableGraphicsDataBase& data,
                                                  const CResLoader& loader, int backgroundSkinIndex) const
{
    // Indexes count from 0 but the skin's nodes from 1, so index 0 reads spin_and_go_table_bg1 and
    // index 2 reads spin_and_go_table_bg3.
    const CStringUtf8 path = basePath + lum::base::formatPlaceholders("/tablegraphics/spin_and_go_table_bg%1",
                                                                      backgroundSkinIndex + 1);
    // A skin without this node or its img child keeps the background already in data.
    if (!loader.hasNode(path) || !loader.hasNode(path + "/img"))
        return;
    // Loading goes into a local image, so a failed load does not disturb data.m_tableBackground.
    scl::CImage background;
    if (loader.loadImage(path, background, "img", CStringUtf8()))
        data.m_tableBackground = background;
}

void CGameDataHelperBase::loadTableInfo(const CStringUtf8& basePath, CTableGraphicsDataBase& data,
                                        CSkinsManagerBase& tableSkins) const
{
    const CSkinLSImpl skin(&tableSkins);
    loadTableInfo(basePath, data, tableSkins.m_resLoader, skin);
}

// Works in stages: the plain picture goes into data first, then the prize pool text rendered from
// character pictures replaces it. Each early return leaves data at the stage reached.
void CGameDataHelperBase::loadTableInfo(const CStringUtf8& basePath, CTableGraphicsDataBase& data,
                                        const CResLoader& loader, const CSkinLS& skin) const
{
    const CStringUtf8 info = basePath + "/tablegraphics/table_info";
    try
    {
        // Checked before anything is loaded: without character pictures even the plain picture is
        // skipped.
        if (!loader.hasNode(info + "/characters"))
            return;
        loader.loadImageWithPoint(info, data.m_tableInfoImage);
        if (data.m_tableInfoImage.isEmpty())
            return;
        // An empty pool text ends the work here, with the plain picture in place.
        const CStringUtf8 pool = prizePoolText();
        if (pool.empty())
            return;
        std::map<CStringUtf8, scl::CImage> pictures;
        loader.loadImageCharMap(info + "/characters", pictures);
        scl::CCharacterImageMap characters;
        for (const auto& entry : pictures)
            characters.setImage(entry.first, entry.second);
        const scl::CImage picture = characters.renderText(
            lum::base::formatPlaceholders(skin.getText("dlg.table.tablegraphics.prize-pool"), pool));
        // Assigned only once rendering has returned, so an exception on the way there leaves the
        // plain picture loaded above.
        data.m_tableInfoImage = picture;
        scl::CPosition pos;
        // The rendered picture replaced the one that was loaded together with its point, so the
        // point is set again from the node's pos. Without a readable pos the rendered picture
        // stays as it came.
        if (loader.hasNode(info + "/pos") && loader.getPosition(info, pos, "pos"))
        {
            pos.width = picture.width();
            pos.height = picture.height();
            data.m_tableInfoImage.setPoint(pos.topLeft());
        }
    }
    catch (const std::exception& e)
    {
        LUM_LOG_WARN(s_tableLoadingLogger, CStringUtf8("loadTableInfo: ") + info + ": " + e.what());
    }
}

} // namespace Poker::gui
