/*
 * Lists the installed skins of one kind and answers questions about their folders. reload
 * remembers the content folder, walks the kind's folder, lets addSkin read each description and
 * then sorts the list. The folder paths are built from that remembered content folder, so reload
 * has to run before they or the list mean anything. The shared holders at the end are separate
 * objects, one per kind, and each needs its own reload. The path helpers are static and use no
 * list.
 */
#include "gui/base/cskinsholder.h"

#include "config/clocalizedstringbundle.h"
#include "config/cstringbundle.h"
#include "gui/base/cresfsdataprovider.h"
#include "lum/logging/clogger.h"
#include "lum/system/cdirectoryiterator.h"
#include "lum/system/paths.h"
#include "lum/xml/cxmlelem.h"
#include "lum/xml/cxmlparser.h"
#include "lum/xml/exmlexception.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>

namespace Poker::gui
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_skinsHolderLogger("GUI.Skins");

// Compares the common length as unsigned bytes; on a tie the shorter text comes first, so "felt"
// precedes "felt2". memcmp is left out for length 0, as it requires valid pointers even then.
bool bytesLess(const CStringUtf8& a, const CStringUtf8& b)
{
    const size_t n = std::min(a.size(), b.size());
    const int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
    return c != 0 ? c < 0 : a.size() < b.size();
}

} // namespace

CSkinsHolder::CSkinsHolder(const CStringUtf8& kindFolder, const CStringUtf8& defaultSkin)
    : m_skinsFolder(CResFSDataProvider::joinPath("skins", kindFolder)), m_defaultSkin(defaultSkin)
{
}

void CSkinsHolder::reload(const CStringUtf8& contentPath)
{
    m_skins.clear();
    // rescan passes m_contentPath itself, so the argument can be the very member assigned here.
    // Clearing that member beforehand would lose the path.
    m_contentPath = contentPath;
    const CStringUtf8 dir = CResFSDataProvider::joinPath(skinsFolderPath(), CStringUtf8());
    for (lum::base::system::CDirectoryIterator it(dir); !it.atEnd(); ++it)
    {
        const CStringUtf8& name = it.name();
        if (name == "." || name == ".." || !lum::base::system::isSubdirectory(dir, name))
            continue;
        // The try block sits inside the loop so that one bad description costs only its own folder
        // and the walk goes on.
        try
        {
            addSkin(CResFSDataProvider::joinPath(dir, name));
        }
        catch (const lum::base::EException& e)
        {
            LUM_LOG_ERROR(s_skinsHolderLogger, "Skin folder skipped, its description is unreadable: " +
                                                   CResFSDataProvider::joinPath(dir, name) + ": " +
                                                   CStringUtf8(e.what()));
        }
    }
    // The slash makes the whole folder name count: ".../base" matches the tail "/base",
    // ".../database" does not.
    CStringUtf8 defaultTail("/");
    defaultTail += m_defaultSkin;
    std::stable_sort(m_skins.begin(), m_skins.end(),
                     [&defaultTail](const CSkinInfo& a, const CSkinInfo& b)
                     {
                         const bool aBase = a.m_path.endsWith(defaultTail);
                         const bool bBase = b.m_path.endsWith(defaultTail);
                         // When just one of the two is the default skin it goes first; otherwise
                         // the bytes of the paths decide, which keeps the order independent of how
                         // the directory is listed.
                         if (aBase != bBase)
                             return aBase;
                         return bytesLess(a.m_path, b.m_path);
                     });
}

int CSkinsHolder::indexOfSkin(const CStringUtf8& path) const
{
    // Both sides are lowered for the comparison only; the list keeps the paths as they were found.
    const CStringUtf8 lowered = path.toLower();
    for (size_t i = 0; i < m_skins.size(); ++i)
    {
        if (m_skins[i].m_path.toLower() == lowered)
            return static_cast<int>(i);
    }
    return -1;
}

CStringUtf8 CSkinsHolder::skinsFolderPath() const
{
    return CResFSDataProvider::joinPath(m_contentPath, m_skinsFolder);
}

CStringUtf8 CSkinsHolder::defaultSkinPath() const
{
    return CResFSDataProvider::joinPath(skinsFolderPath(), m_defaultSkin);
}

bool CSkinsHolder::containsSkinPath(const CStringUtf8& path) const
{
    return IsPartOfSkin(path, skinsFolderPath());
}

void CSkinsHolder::addSkin(const CStringUtf8& folder)
{
    const CStringUtf8 descriptionPath = CResFSDataProvider::joinPath(folder, "description.xml");
    // A folder without a description is no error: it is passed over without a log entry.
    if (!CResFSDataProvider::fileExists(descriptionPath))
        return;
    TiXmlDocument document;
    document.LoadFile(descriptionPath.c_str(), TIXML_ENCODING_UTF8);
    // LoadFile's own result is not looked at; a failed load or parse surfaces here as an
    // exception. The list is appended to at the very end, so a throw leaves it as it was.
    lum::base::xml::CXmlParser::checkDocument(document);
    const lum::base::xml::CXmlElem root = lum::base::xml::CXmlElem::root(document);
    CSkinInfo info;
    info.m_path = folder;
    info.m_title = root.child("title").attribute("value").value();
    info.m_setupSrc = root.child("setup").attribute("src").value();
    m_skins.push_back(std::move(info));
}

// Reads the skin's "strings.txt" anew on each call, since the skin need not be the loaded one. A
// file that is absent, fails to load or lacks the text leads to the description's title, so a list
// of skins can be shown despite a broken file.
CStringUtf8 CSkinsHolder::shownTitle(const CSkinInfo& skin)
{
    const CStringUtf8 path = CResFSDataProvider::joinPath(skin.m_path, "strings.txt");
    if (!CResFSDataProvider::fileExists(path))
        return skin.m_title;
    Poker::CStringBundle texts;
    try
    {
        texts.loadFile(path);
    }
    catch (const std::exception&)
    {
        return skin.m_title;
    }
    const CStringUtf8 suffix = Poker::CLocalizedStringBundle::instance().suffix();
    return texts.hasText("dlg.skin.name", suffix) ? texts.findText("dlg.skin.name", suffix) : skin.m_title;
}

bool CSkinsHolder::isSkinFolder(const CStringUtf8& folder)
{
    return CResFSDataProvider::fileExists(skinResFilePath(folder));
}

// A plain prefix test on the text. The added "/" keeps "/content2/a" from counting as part of
// "/content", and the folder given without its final slash is not part of itself. ".." is not
// resolved, so callers have to clean a path first if it may hold one.
bool CSkinsHolder::IsPartOfSkin(const CStringUtf8& path, const CStringUtf8& contentPath)
{
    CStringUtf8 base(contentPath);
    if (!base.endsWith("\\") && !base.endsWith("/"))
        base += "/";
    return path.startsWith(base);
}

CStringUtf8 CSkinsHolder::skinResFilePath(const CStringUtf8& folder)
{
    return CResFSDataProvider::joinPath(folder, "res.xml");
}

CStringUtf8 CSkinsHolder::skinPreviewPath(const CStringUtf8& folder)
{
    return CResFSDataProvider::joinPath(folder, "preview.png");
}

CStringUtf8 CSkinsHolder::skinLogoPath(const CStringUtf8& folder)
{
    return CResFSDataProvider::joinPath(folder, "logo.png");
}

CStringUtf8 CSkinsHolder::skinParentLogoPath(const CStringUtf8& folder)
{
    return CResFSDataProvider::joinPath(CResFSDataProvider::joinPath(folder, "../"), "logo.png");
}

// Built on the first call and kept until the program ends, so the reference stays valid. It starts
// with no skins and an empty content path. The six functions below work the same way with their
// own kind folder.
CSkinsHolder& CSkinsHolder::clientSkins()
{
    static CSkinsHolder holder("client", "base");
    return holder;
}

CSkinsHolder& CSkinsHolder::clientBackgroundSkins()
{
    static CSkinsHolder holder("client_background", "base");
    return holder;
}

CSkinsHolder& CSkinsHolder::tableSkins()
{
    static CSkinsHolder holder("table", "base");
    return holder;
}

CSkinsHolder& CSkinsHolder::tableBackgroundSkins()
{
    static CSkinsHolder holder("table_background", "base");
    return holder;
}

CSkinsHolder& CSkinsHolder::feltSkins()
{
    static CSkinsHolder holder("felt", "base");
    return holder;
}

CSkinsHolder& CSkinsHolder::cardsSkins()
{
    static CSkinsHolder holder("cards", "base");
    return holder;
}

CSkinsHolder& CSkinsHolder::cardBackSkins()
{
    static CSkinsHolder holder("card_back", "base");
    return holder;
}

std::vector<CSkinsHolder*> CSkinsHolder::allHolders()
{
    // Calling this creates the holders that were not used before. The pointers refer to static
    // objects and must not be deleted.
    return {&clientSkins(), &clientBackgroundSkins(), &tableSkins(), &tableBackgroundSkins(), &feltSkins(),
            &cardsSkins(),  &cardBackSkins()};
}

} // namespace Poker::gui
