// Skins managers: choosing, saving and loading skins, maps by table key, the start order.
#include "../support/skintree.h"

#include "clientcore/settings/cappsettings.h"
#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cskinls.h"
#include "gui/base/cskinsholder.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/skinsstartup.h"
#include "lum/base/eexception.h"
#include "lum/xml/cxmlelem.h"

#include <tinyxml.h>

#include <memory>
#include <string>
#include <vector>

using namespace Poker::gui;
using namespace guitest;
using lum::base::CStringUtf8;

namespace
{

// The order matters: EachKindHasItsSettingsKey walks this array side by side with its list of
// managers. The fixture also clears exactly these keys, so a new kind needs its key here or its
// saved value leaks into other tests.
const char* const kKeys[] = {"SelectedClientSkin",       "SelectedBackgroundSkin",      "SelectedTableSkin",
                             "SelectedChineseTableSkin", "SelectedTableBackgroundSkin", "SelectedFeltSkin",
                             "SelectedCardsSkin",        "SelectedCardBackSkin"};

// One text per line, as key:=text. A suffix on the key, as in suit.de, holds the text for that
// language.
SkinParts withStrings(const char* strings)
{
    SkinParts parts;
    parts.strings = strings;
    return parts;
}

// The form element is still open when skin closes, so the XML parser rejects the file. The other
// parts of the skin keep their defaults.
SkinParts brokenRes()
{
    SkinParts parts;
    parts.resXml = "<skin><form></skin>";
    return parts;
}

// Saved settings and the data provider's content folder outlive a single test. Clearing the
// settings on both sides keeps a value left by an earlier run out of the test, and the test's own
// value out of the next one.
class Managers : public ::testing::Test
{
protected:
    void SetUp() override { clearSettings(); }
    void TearDown() override
    {
        clearSettings();
        // The content folder and the caches are static, and the skin tree they refer to goes away
        // with the fixture.
        CResFSDataProvider::setContentFolder("");
        CResFSDataProvider::clearCaches();
    }
    static void clearSettings()
    {
        Poker::cc::CAppSettings settings;
        for (const char* key : kKeys)
            settings.remove(key);
    }
    static CStringUtf8 setting(const char* key) { return Poker::cc::CAppSettings().getString(key); }
    static void save(const char* key, const CStringUtf8& value)
    {
        Poker::cc::CAppSettings().setString(key, value);
    }
    // Reads the document the manager holds right now, so a test can tell whether a failed load has
    // replaced or emptied it.
    static std::string rootName(const CSkinsManagerBase& manager)
    {
        return lum::base::xml::CXmlElem::root(manager.m_resLoader.document()).name().c_str();
    }

    CSkinTree tree;
};

} // namespace

TEST_F(Managers, NothingSavedLoadsTheDefault)
{
    tree.makeSkin("cards", "base", withStrings("card.title:=Base cards\n"));
    tree.makeSkin("cards", "big");
    CCardsSkinsManager manager;
    // With no value under the manager's key, the second argument decides which folder is loaded.
    manager.loadSelectedSkin(tree.content(), tree.skin("cards", "base"));
    EXPECT_EQ(manager.skinPath(), tree.skin("cards", "base"));
    EXPECT_EQ(manager.m_strings.getText("card.title"), "Base cards");
    EXPECT_EQ(rootName(manager), "skin");
}

TEST_F(Managers, SavedRelativeFolderLoadsAndADeletedOneFallsBack)
{
    tree.makeSkin("felt", "base");
    tree.makeSkin("felt", "green");
    save("SelectedFeltSkin", "skins/felt/green");
    CFeltSkinsManager manager;
    manager.loadSelectedSkin(tree.content(), tree.skin("felt", "base"));
    EXPECT_EQ(manager.skinPath(), tree.skin("felt", "green"));

    // The saved value now points to a folder that is gone. The same manager has to move from green
    // to base, not keep what it had loaded.
    QDir(tree.path("content/skins/felt/green")).removeRecursively();
    manager.loadSelectedSkin(tree.content(), tree.skin("felt", "base"));
    EXPECT_EQ(manager.skinPath(), tree.skin("felt", "base"));
    // Falling back does not rewrite the setting, so the user's choice counts again once the folder
    // is back.
    EXPECT_EQ(setting("SelectedFeltSkin"), "skins/felt/green");
}

TEST_F(Managers, AbsolutePathInsideTheContentFolderIsUsedAsIs)
{
    tree.makeSkin("table", "base");
    tree.makeSkin("table", "wood");
    save("SelectedTableSkin", tree.skin("table", "wood"));
    CTableSkinsManager manager(0, false);
    manager.loadSelectedSkin(tree.content(), tree.skin("table", "base"));
    EXPECT_EQ(manager.skinPath(), tree.skin("table", "wood"));
}

TEST_F(Managers, ValuesLeavingTheContentFolderCountAsAbsent)
{
    tree.makeSkin("felt", "base");
    // A complete skin outside the content folder.
    tree.write("elsewhere/res.xml", "<skin/>");
    // Both values lead to the complete skin written above. From content/skins/felt, three steps up
    // leave the content folder, and "elsewhere" lies beside it. The skin is thus refused for its
    // place and not because a file is absent.
    for (const char* value : {"skins/felt/../../../elsewhere", "../elsewhere"})
    {
        save("SelectedFeltSkin", value);
        CFeltSkinsManager manager;
        manager.loadSelectedSkin(tree.content(), tree.skin("felt", "base"));
        EXPECT_EQ(manager.skinPath(), tree.skin("felt", "base")) << value;
        EXPECT_EQ(setting("SelectedFeltSkin"), value);
    }
    takeLog();
    // The absolute form of the same escape: as text it begins with the content folder, and only
    // resolving the ".." shows that it leads out.
    save("SelectedFeltSkin", utf8(tree.path("content/../elsewhere")));
    CFeltSkinsManager manager;
    manager.loadSelectedSkin(tree.content(), tree.skin("felt", "base"));
    EXPECT_EQ(manager.skinPath(), tree.skin("felt", "base"));
    EXPECT_NE(takeLog().find("leaves the content folder"), std::string::npos);
}

TEST_F(Managers, SaveSkinPathStoresTheFolderRelativeToTheContent)
{
    tree.makeSkin("cards", "big");
    CCardsSkinsManager manager;
    manager.loadSkin(tree.skin("cards", "big"));
    // The content part is cut off before saving, so the setting stays valid when the content
    // folder moves. loadSelectedSkin() joins the two again.
    manager.SaveSkinPath(tree.content());
    EXPECT_EQ(setting("SelectedCardsSkin"), "skins/cards/big");
}

TEST_F(Managers, SaveSkinPathOutsideTheContentFolderStoresNothing)
{
    tree.write("elsewhere/res.xml", "<skin/>");
    CCardsSkinsManager manager;
    // loadSkin() takes a folder anywhere on disk; the limit to the content folder applies when the
    // path is saved.
    manager.loadSkin(utf8(tree.path("elsewhere")));
    takeLog();
    manager.SaveSkinPath(tree.content());
    EXPECT_EQ(setting("SelectedCardsSkin"), "");
    EXPECT_NE(takeLog().find("Skin not saved under SelectedCardsSkin"), std::string::npos);
    // A manager that has loaded nothing has no folder to store, and saving from it leaves the
    // setting absent.
    CCardsSkinsManager unloaded;
    unloaded.SaveSkinPath(tree.content());
    EXPECT_EQ(setting("SelectedCardsSkin"), "");
}

TEST_F(Managers, BrokenChosenSkinFallsBackToTheDefault)
{
    tree.makeSkin("client", "base");
    tree.makeSkin("client", "bad", brokenRes());
    save("SelectedClientSkin", "skins/client/bad");
    CClientSkinsManagerBase manager;
    // The parse error of the chosen skin is handled inside: the default is loaded instead and no
    // exception reaches the caller.
    manager.loadSelectedSkin(tree.content(), tree.skin("client", "base"));
    EXPECT_EQ(manager.skinPath(), tree.skin("client", "base"));
}

TEST_F(Managers, BrokenDefaultThrowsNamingTheFile)
{
    tree.makeSkin("client", "base", brokenRes());
    CClientSkinsManagerBase manager;
    try
    {
        // Nothing is left to fall back to when the default itself is broken, so the exception
        // comes through. Its text has to contain the file's path, which is how one finds the skin
        // at fault.
        manager.loadSelectedSkin(tree.content(), tree.skin("client", "base"));
        FAIL() << "no exception";
    }
    catch (const lum::base::xml::EXmlException& e)
    {
        EXPECT_NE(std::string(e.what()).find("skins/client/base/res.xml"), std::string::npos) << e.what();
    }
}

TEST_F(Managers, FailedLoadKeepsThePreviousSkinWhole)
{
    tree.makeSkin("table", "good", withStrings("seat:=Good seat\n"));
    SkinParts bad = brokenRes();
    // The broken skin has valid strings on purpose. If a load stored the strings before it had
    // parsed res.xml, "Bad seat" would replace the old text although the load failed.
    bad.strings = "seat:=Bad seat\n";
    tree.makeSkin("table", "bad", bad);
    CTableSkinsManager manager(0, false);
    manager.loadSkin(tree.skin("table", "good"));
    EXPECT_THROW(manager.loadSkin(tree.skin("table", "bad")), lum::base::xml::EXmlException);
    EXPECT_THROW(manager.loadSkin(tree.skin("table", "absent")), lum::base::xml::EXmlException);
    // Path, texts and document must all still belong to the last good skin. A mix of two skins
    // would show new texts in old forms, or the reverse.
    EXPECT_EQ(manager.skinPath(), tree.skin("table", "good"));
    EXPECT_EQ(manager.m_strings.getText("seat"), "Good seat");
    EXPECT_EQ(rootName(manager), "skin");
}

TEST_F(Managers, MissingStringsLeaveTheSkinWithoutTexts)
{
    tree.makeSkin("table", "one", withStrings("seat:=One\n"));
    tree.makeSkin("table", "two");
    CTableSkinsManager manager(0, false);
    manager.loadSkin(tree.skin("table", "one"));
    // The second skin brings no strings, and the texts of the first must not shine through: each
    // load replaces the whole table.
    manager.loadSkin(tree.skin("table", "two"));
    EXPECT_FALSE(manager.m_strings.hasKey("seat"));
}

TEST_F(Managers, BrokenBackgroundSkinLeavesItUnloadedWithoutThrowing)
{
    tree.makeSkin("client_background", "base", brokenRes());
    CClientBackgroundSkinsManager manager;
    // Unlike the client skin, a client background that does not load is tolerated, even as the
    // default. The caller learns of it from m_loaded and not from an exception.
    EXPECT_NO_THROW(manager.loadSelectedSkin(tree.content(), tree.skin("client_background", "base")));
    EXPECT_FALSE(manager.m_loaded);
    tree.makeSkin("client_background", "fine");
    manager.loadSkin(tree.skin("client_background", "fine"));
    EXPECT_TRUE(manager.m_loaded);
    manager.loadSkin(tree.skin("client_background", "base"));
    EXPECT_FALSE(manager.m_loaded);
    // After the failed load the path still names the last good skin while m_loaded is false, so
    // the path alone does not tell whether a background is there.
    EXPECT_EQ(manager.skinPath(), tree.skin("client_background", "fine"));
}

TEST_F(Managers, ClientSkinLoadRunsTheHook)
{
    tree.makeSkin("client", "base");
    int runs = 0;
    CClientSkinsManager::setSkinLoadedHook([&runs] { ++runs; });
    CClientSkinsManager::instance().loadSkin(tree.skin("client", "base"));
    // The hook captures the local counter by reference and the manager is a shared instance, so
    // the hook must be gone before the test returns. The second load also shows that an empty hook
    // is skipped: the count stays at 1.
    CClientSkinsManager::setSkinLoadedHook(nullptr);
    CClientSkinsManager::instance().loadSkin(tree.skin("client", "base"));
    EXPECT_EQ(runs, 1);
}

TEST_F(Managers, EachKindHasItsSettingsKey)
{
    std::vector<std::unique_ptr<CSkinsManagerBase>> managers;
    managers.push_back(std::make_unique<CClientSkinsManagerBase>());
    managers.push_back(std::make_unique<CClientBackgroundSkinsManager>());
    managers.push_back(std::make_unique<CTableSkinsManager>(0, false));
    // The second argument picks the key: true gives SelectedChineseTableSkin, false
    // SelectedTableSkin.
    managers.push_back(std::make_unique<CTableSkinsManager>(0, true));
    managers.push_back(std::make_unique<CTableBackgroundSkinsManager>());
    managers.push_back(std::make_unique<CFeltSkinsManager>());
    managers.push_back(std::make_unique<CCardsSkinsManager>());
    managers.push_back(std::make_unique<CCardBackSkinsManager>());
    ASSERT_EQ(managers.size(), std::size(kKeys));
    for (size_t i = 0; i < managers.size(); ++i)
        EXPECT_EQ(managers[i]->settingsKey(), kKeys[i]);
    EXPECT_EQ(CClientSkinsManager::instance().settingsKey(), "SelectedClientSkin");
    // The loader manager reads the same key as the client manager, so one saved choice serves
    // both.
    EXPECT_EQ(CLoaderSkinsManager::instance().settingsKey(), "SelectedClientSkin");
}

// The lookup goes in three steps: the exact key, then key 0, then null. A manager under some other
// key is never handed out instead, as sevenOnly shows when asked for 3.
TEST(ManagerMaps, GetManagerFallsBackToKeyZero)
{
    CClientFeltSkinsManager both;
    both.addManager(0);
    both.addManager(7);
    CClientFeltSkinsManager zeroOnly;
    zeroOnly.addManager(0);
    CClientFeltSkinsManager sevenOnly;
    sevenOnly.addManager(7);
    CClientFeltSkinsManager empty;
    EXPECT_EQ(both.getManager(7), both.managers()[1]);
    EXPECT_EQ(zeroOnly.getManager(7), zeroOnly.managers()[0]);
    EXPECT_EQ(sevenOnly.getManager(3), nullptr);
    EXPECT_EQ(empty.getManager(7), nullptr);
}

TEST(ManagerMaps, AddRemoveAndTableKeys)
{
    CClientTableSkinsManager tables(true);
    // Added out of order to show that keys() comes back ascending.
    for (uint32_t key : {9u, 0u, 3u})
        tables.addManager(key);
    CTableSkinsManager* three = tables.getManager(3);
    // Adding a key that is present keeps the existing manager; a new object in its place would
    // lose the loaded skin and leave callers with an old pointer.
    tables.addManager(3);
    EXPECT_EQ(tables.getManager(3), three);
    EXPECT_EQ(three->tableKey(), 3u);
    EXPECT_EQ(three->settingsKey(), "SelectedChineseTableSkin");
    EXPECT_EQ(tables.keys(), (std::vector<uint32_t>{0, 3, 9}));
    // Key 0 survives this call, but removeManager() takes it out like any other key.
    tables.removeNonDefaultManagers();
    EXPECT_EQ(tables.keys(), (std::vector<uint32_t>{0}));
    tables.removeManager(0);
    EXPECT_TRUE(tables.keys().empty());
}

TEST(ManagerMaps, LanguageAndSkinGoToEveryManager)
{
    CSkinTree tree;
    tree.makeSkin("cards", "big", withStrings("suit:=Spades\nsuit.de:=Pik\n"));
    CClientCardsSkinsManager cards;
    cards.addManager(0);
    cards.addManager(5);
    cards.loadSkinAll(tree.skin("cards", "big"));
    // The language is set after the skin is loaded and still takes effect: the text is picked by
    // suffix when it is asked for, so no second load is needed.
    cards.setLanguage("de");
    for (CCardsSkinsManager* manager : cards.managers())
    {
        EXPECT_EQ(manager->skinPath(), tree.skin("cards", "big"));
        EXPECT_EQ(manager->m_strings.getText("suit"), "Pik");
    }
}

TEST_F(Managers, StartOrderLoadsEveryKindAndSetsTheLanguage)
{
    const char* kinds[] = {"client", "client_background", "table", "table_background", "felt",
                           "cards",  "card_back"};
    for (const char* kind : kinds)
    {
        const std::string strings = std::string("kind:=") + kind + "\nkind.de:=" + kind + " (de)\n";
        tree.makeSkin(kind, "base", withStrings(strings.c_str()));
        // "other" has no strings, which the last check of this test depends on.
        tree.makeSkin(kind, "other");
    }
    // Felt is the one kind with a saved choice, so it alone should end up on "other" while the
    // rest take their base skin.
    save("SelectedFeltSkin", "skins/felt/other");
    loadSkins(tree.content(), "de");

    for (CSkinsHolder* holder : CSkinsHolder::allHolders())
        EXPECT_EQ(holder->skins().size(), 2u);
    EXPECT_EQ(CClientSkinsManager::instance().skinPath(), tree.skin("client", "base"));
    EXPECT_TRUE(CClientBackgroundSkinsManager::instance().m_loaded);
    const std::vector<CSkinsManagerBase*> keyZero = {
        CClientTableSkinsManager::instance().getManager(0),
        CClientTableBackgroundSkinsManager::instance().getManager(0),
        CClientFeltSkinsManager::instance().getManager(0), CClientCardsSkinsManager::instance().getManager(0),
        CClientCardBackSkinsManager::instance().getManager(0)};
    // Checked for all five before the lines below follow the pointers. The indexes are 0 table, 1
    // table background, 2 felt, 3 cards and 4 card back.
    for (CSkinsManagerBase* manager : keyZero)
        ASSERT_NE(manager, nullptr);
    EXPECT_EQ(keyZero[0]->skinPath(), tree.skin("table", "base"));
    EXPECT_EQ(keyZero[2]->skinPath(), tree.skin("felt", "other"));
    EXPECT_EQ(keyZero[4]->skinPath(), tree.skin("card_back", "base"));
    // The start does not add a manager for Chinese tables, and without key 0 there is nothing to
    // fall back to.
    EXPECT_EQ(CClientTableSkinsManager::chineseInstance().getManager(0), nullptr);

    std::vector<CSkinsManagerBase*> all = keyZero;
    all.push_back(&CClientSkinsManager::instance());
    all.push_back(&CClientBackgroundSkinsManager::instance());
    for (CSkinsManagerBase* manager : all)
        EXPECT_EQ(manager->m_strings.suffix(), "de") << manager->settingsKey().c_str();
    EXPECT_EQ(CSkinLSImpl(keyZero[0]).getText("kind"), "table (de)");
    // The felt skin in use has no texts, so the key itself comes back, even though the language
    // was set on this manager too.
    EXPECT_EQ(CSkinLSImpl(keyZero[2]).getText("kind"), "kind");
}
