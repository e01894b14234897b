#pragma once

#include "lum/base/cstringutf8.h"

#include <vector>

namespace Poker::gui
{

// One installed skin: its folder, its title and its setup source from "description.xml".
struct CSkinInfo
{
    lum::base::CStringUtf8 m_path;
    lum::base::CStringUtf8 m_title;
    lum::base::CStringUtf8 m_setupSrc;
};

// The installed skins of one kind (content/skins/KIND/NAME), the default skin first, the
// others in byte order of their folders.
class CSkinsHolder
{
public:
    CSkinsHolder(const lum::base::CStringUtf8& kindFolder, const lum::base::CStringUtf8& defaultSkin);

    // Lists the skins of the kind under the content folder. A folder whose "description.xml"
    // cannot be read is left out (logged).
    void reload(const lum::base::CStringUtf8& contentPath);
    void rescan() { reload(m_contentPath); }
    // Index of the skin folder, ASCII case ignored; -1 when not listed.
    int indexOfSkin(const lum::base::CStringUtf8& path) const;
    lum::base::CStringUtf8 skinsFolderPath() const;
    lum::base::CStringUtf8 defaultSkinPath() const;
    bool containsSkinPath(const lum::base::CStringUtf8& path) const;
    // Appends the folder when it has a "description.xml"; a malformed description throws
    // the XML layer's exception.
    void addSkin(const lum::base::CStringUtf8& folder);

    const std::vector<CSkinInfo>& skins() const { return m_skins; }
    const lum::base::CStringUtf8& contentPath() const { return m_contentPath; }

    // A skin folder is one with a "res.xml".
    // The skin's name as the player reads it: its "dlg.skin.name" text in the current language,
    // else the title of its description.
    static lum::base::CStringUtf8 shownTitle(const CSkinInfo& skin);
    static bool isSkinFolder(const lum::base::CStringUtf8& folder);
    // Whether the path lies inside the content folder (given with or without its final "/").
    static bool IsPartOfSkin(const lum::base::CStringUtf8& path, const lum::base::CStringUtf8& contentPath);
    static lum::base::CStringUtf8 skinResFilePath(const lum::base::CStringUtf8& folder);
    static lum::base::CStringUtf8 skinPreviewPath(const lum::base::CStringUtf8& folder);
    static lum::base::CStringUtf8 skinLogoPath(const lum::base::CStringUtf8& folder);
    // The kind folder's "logo.png", shared by the skins that have none: folder/../logo.png.
    static lum::base::CStringUtf8 skinParentLogoPath(const lum::base::CStringUtf8& folder);

    static CSkinsHolder& clientSkins();
    static CSkinsHolder& clientBackgroundSkins();
    static CSkinsHolder& tableSkins();
    static CSkinsHolder& tableBackgroundSkins();
    static CSkinsHolder& feltSkins();
    static CSkinsHolder& cardsSkins();
    static CSkinsHolder& cardBackSkins();
    // The seven in the order above.
    static std::vector<CSkinsHolder*> allHolders();

private:
    std::vector<CSkinInfo> m_skins;
    lum::base::CStringUtf8 m_contentPath;
    lum::base::CStringUtf8 m_skinsFolder;
    lum::base::CStringUtf8 m_defaultSkin;
};

} // namespace Poker::gui
