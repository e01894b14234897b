/*
 * Loads a skin folder into the resource loader, the file provider and the text bundle, and
 * remembers the player's choice in the settings. loadSelectedSkin turns the saved value into a
 * folder, checks it and hands it to loadSkin, with the default folder as the way out. SaveSkinPath
 * does the reverse and stores the path relative to the content folder, under the key given to the
 * constructor.
 */
#include "gui/base/cskinsmanagerbase.h"

#include "clientcore/settings/cappsettings.h"
#include "gui/base/cskinsholder.h"
#include "gui/base/cskinsmanagermaps.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"

#include <QDir>
#include <QString>

namespace Poker::gui
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_skinsManagerBaseLogger("GUI.Skins");

// QDir::cleanPath works on the text alone: "a/b/../c" becomes "a/c", and a final slash is dropped.
CStringUtf8 cleanPath(const CStringUtf8& path)
{
    const QByteArray bytes =
        QDir::cleanPath(QString::fromUtf8(path.data(), static_cast<int>(path.size()))).toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<size_t>(bytes.size()));
}

} // namespace

CSkinsManagerBase::CSkinsManagerBase(const CStringUtf8& settingsKey)
    : m_resLoader(&m_provider, &m_tagProvider), m_settingsKey(settingsKey), m_resFileName("res.xml")
{
    m_resLoader.setCardBackSource(
        []()
        {
            // The manager is looked up when the function is called, so a later change of card back
            // is seen. Without a manager the path is empty.
            const CCardBackSkinsManager* manager = CClientCardBackSkinsManager::instance().getManager(0);
            return manager ? manager->skinPath() : CStringUtf8();
        });
}

CSkinsManagerBase::~CSkinsManagerBase() = default;

CStringUtf8 CSkinsManagerBase::stringsFilePath() const
{
    return CResFSDataProvider::joinPath(skinPath(), "strings.txt");
}

CStringUtf8 CSkinsManagerBase::resFilePath() const
{
    return CResFSDataProvider::joinPath(skinPath(), m_resFileName);
}

void CSkinsManagerBase::loadStrings(const CStringUtf8& path)
{
    m_strings.load(path);
}

void CSkinsManagerBase::loadSkin(const CStringUtf8& folder)
{
    // The document comes first: if it cannot be loaded, the exception leaves before the provider
    // is pointed at the new folder.
    m_resLoader.loadDocument(CResFSDataProvider::joinPath(folder, m_resFileName));
    m_provider.setRootPath(folder);
    try
    {
        loadStrings(stringsFilePath());
    }
    catch (const lum::base::EOSError&)
    {
        // No texts of its own: every text comes from the process-wide bundle.
    }
}

void CSkinsManagerBase::SaveSkinPath(const CStringUtf8& contentPath)
{
    const CStringUtf8 path = cleanPath(skinPath());
    CStringUtf8 base = cleanPath(contentPath);
    if (!base.endsWith("/"))
        base += "/";
    // Nothing is written in this case, so the setting keeps its earlier value.
    if (!CSkinsHolder::IsPartOfSkin(path, base) || path.size() == base.size())
    {
        LUM_LOG_ERROR(s_skinsManagerBaseLogger, "Skin not saved under " + m_settingsKey +
                                                    ", it lies outside the content folder: " + skinPath());
        return;
    }
    // The base ends with "/", so the stored part starts without one: "/c/skins/felt/base" under
    // "/c/" is saved as "skins/felt/base".
    cc::CAppSettings().setString(m_settingsKey, CStringUtf8(path.data() + base.size(), path.end()));
}

void CSkinsManagerBase::loadSelectedSkin(const CStringUtf8& contentPath, const CStringUtf8& defaultFolder)
{
    if (!contentPath.empty())
        CResFSDataProvider::setContentFolder(contentPath);
    const CStringUtf8 saved = cc::CAppSettings().getString(m_settingsKey);
    CStringUtf8 value = saved;
    if (!value.empty())
    {
        // Saved values are normally relative; one that already starts with the content folder is
        // taken as it is. The parts are joined without a separator, so contentPath has to end with
        // one.
        if (!CSkinsHolder::IsPartOfSkin(value, contentPath))
            value = contentPath + value;
        // The stored value is outside input: it must stay inside the content folder.
        value = cleanPath(value);
        // Tested again after cleaning, since only then do ".." steps show: "/c/" with "../x" gives
        // "/x", which is refused.
        if (!CSkinsHolder::IsPartOfSkin(value, cleanPath(contentPath)))
        {
            LUM_LOG_WARN(s_skinsManagerBaseLogger, "Saved skin " + m_settingsKey +
                                                       " leaves the content folder, default used: " + saved);
            value = CStringUtf8();
        }
        else if (!CSkinsHolder::isSkinFolder(value))
        {
            LUM_LOG_INFO(s_skinsManagerBaseLogger,
                         "Saved skin " + m_settingsKey + " is no skin folder, default used: " + saved);
            value = CStringUtf8();
        }
    }
    if (value.empty())
        value = defaultFolder;
    try
    {
        loadSkin(value);
    }
    catch (const lum::base::EException& e)
    {
        // If the folder that failed is the default itself, a second try would fail alike, so the
        // exception goes on to the caller. A failure of the fallback load below reaches the caller
        // too.
        if (value == defaultFolder)
        {
            LUM_LOG_ERROR(s_skinsManagerBaseLogger,
                          "Default skin cannot be loaded: " + CStringUtf8(e.what()));
            throw;
        }
        LUM_LOG_ERROR(s_skinsManagerBaseLogger,
                      "Skin " + value + " cannot be loaded, default used: " + CStringUtf8(e.what()));
        loadSkin(defaultFolder);
    }
}

} // namespace Poker::gui
