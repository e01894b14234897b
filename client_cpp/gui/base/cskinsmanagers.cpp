/*
 * Connects the skins managers to each other: client and table loaders take their background themes
 * from the matching background manager, and a successful client skin load calls a registered hook.
 * The theme sources look the background manager up when they are called, so a background loaded or
 * replaced later is picked up without registering again.
 */
#include "gui/base/cskinsmanagers.h"

#include "gui/base/cskinsmanagermaps.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"

namespace Poker::gui
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_skinsManagersLogger("GUI.Skins");

// A function-local static, so a hook can be set even while other files' globals are still being
// initialised.
std::function<void()>& skinLoadedHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

CClientSkinsManagerBase::CClientSkinsManagerBase() : CSkinsManagerBase("SelectedClientSkin")
{
    m_resLoader.setThemeSource(
        [](CStringUtf8& themes, CStringUtf8& folder)
        {
            const CClientBackgroundSkinsManager& manager = CClientBackgroundSkinsManager::instance();
            // After a failed load the manager may still hold the previous skin's folder, so the
            // flag decides and not the path.
            if (!manager.m_loaded)
                return false;
            themes = "client_backgrounds";
            folder = manager.skinPath();
            return true;
        });
}

CTableSkinsManager::CTableSkinsManager(uint32_t tableKey, bool chinese)
    : CSkinsManagerBase(chinese ? "SelectedChineseTableSkin" : "SelectedTableSkin"), m_tableKey(tableKey)
{
    // Captures the key and not the manager, so the source holds no pointer that could outlive its
    // object.
    m_resLoader.setThemeSource(
        [tableKey](CStringUtf8& themes, CStringUtf8& folder)
        {
            const CTableBackgroundSkinsManager* manager =
                CClientTableBackgroundSkinsManager::instance().getManager(tableKey);
            // The fall-back to key 0 happens inside getManager(), when the key has no manager. A
            // manager that exists but has no skin yet gives no themes, even if key 0 has some.
            if (!manager || manager->skinPath().empty())
                return false;
            themes = "table_backgrounds";
            folder = manager->skinPath();
            return true;
        });
}

CClientSkinsManager& CClientSkinsManager::instance()
{
    static CClientSkinsManager manager;
    return manager;
}

void CClientSkinsManager::setSkinLoadedHook(std::function<void()> hook)
{
    skinLoadedHook() = std::move(hook);
}

void CClientSkinsManager::loadSkin(const CStringUtf8& folder)
{
    // When this throws, the hook is not run and its owner keeps working with the previous skin.
    CClientSkinsManagerBase::loadSkin(folder);
    if (skinLoadedHook())
        skinLoadedHook()();
}

CLoaderSkinsManager& CLoaderSkinsManager::instance()
{
    static CLoaderSkinsManager manager;
    return manager;
}

CClientBackgroundSkinsManager& CClientBackgroundSkinsManager::instance()
{
    static CClientBackgroundSkinsManager manager;
    return manager;
}

void CClientBackgroundSkinsManager::loadSkin(const CStringUtf8& folder)
{
    try
    {
        CSkinsManagerBase::loadSkin(folder);
        m_loaded = true;
    }
    catch (const lum::base::EException& e)
    {
        LUM_LOG_WARN(s_skinsManagersLogger, "Client background skin not loaded: " + CStringUtf8(e.what()));
        m_loaded = false;
    }
}

} // namespace Poker::gui
