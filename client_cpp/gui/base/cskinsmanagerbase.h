#pragma once

#include "config/clocalizedstringbundle.h"
#include "gui/base/cresfsdataproviderwithnls.h"
#include "gui/base/cresloader.h"
#include "gui/base/nlstagprovider.h"
#include "lum/base/cstringutf8.h"
#include "lum/base/nocopy.h"

namespace Poker::gui
{

// One loaded skin of one kind: its folder (the provider's root), the parsed "res.xml" in
// the loader, the skin's "strings.txt" in the bundle, and the settings key under which the
// player's choice of the kind is saved (the folder relative to the content folder).
class CSkinsManagerBase : private lum::base::NoCopy
{
public:
    explicit CSkinsManagerBase(const lum::base::CStringUtf8& settingsKey);
    virtual ~CSkinsManagerBase();

    // Parses the folder's "res.xml" first: when it is missing or malformed the XML layer's
    // exception leaves and the previous skin stays whole. Then re-roots the provider and
    // loads "strings.txt" (a missing one leaves the skin without texts of its own).
    virtual void loadSkin(const lum::base::CStringUtf8& folder);
    // Stores the loaded folder, relative to the content folder, under the settings key;
    // a folder outside the content folder is logged and nothing is stored.
    virtual void SaveSkinPath(const lum::base::CStringUtf8& contentPath);
    // Loads the saved choice, else the default folder. A saved value that leaves the
    // content folder, names no skin or does not load is logged and the default loaded;
    // only a broken default throws. A non-empty content path also becomes the folder every
    // resource provider stays inside.
    virtual void loadSelectedSkin(const lum::base::CStringUtf8& contentPath,
                                  const lum::base::CStringUtf8& defaultFolder);

    lum::base::CStringUtf8 skinPath() const { return m_provider.rootPath(); }
    lum::base::CStringUtf8 stringsFilePath() const;
    lum::base::CStringUtf8 resFilePath() const;
    // Replaces the bundle's table with the file's texts under the bundle's mutex.
    void loadStrings(const lum::base::CStringUtf8& path);
    const lum::base::CStringUtf8& settingsKey() const { return m_settingsKey; }

    CNLSTagProvider m_tagProvider;
    CResFSDataProviderWithNLS m_provider;
    CResLoader m_resLoader;
    CLocalizedStringBundle m_strings;

protected:
    lum::base::CStringUtf8 m_settingsKey;
    lum::base::CStringUtf8 m_resFileName;
};

} // namespace Poker::gui
