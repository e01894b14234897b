// Skins holders: which folders are listed, their order, and the path helpers.
#include "../support/skintree.h"

#include "gui/base/cskinsholder.h"

#include <string>
#include <vector>

using namespace Poker::gui;
using namespace guitest;
using lum::base::CStringUtf8;

namespace
{

// Keeps the holder's own order, so comparing the result checks both which skins are listed and how
// they are sorted.
std::vector<std::string> titles(const CSkinsHolder& holder)
{
    std::vector<std::string> list;
    for (const CSkinInfo& info : holder.skins())
        list.push_back(info.m_title.c_str());
    return list;
}

} // namespace

TEST(SkinsHolder, BaseFirstThenByteOrder)
{
    CSkinTree tree;
    tree.makeSkin("felt", "alpha");
    tree.makeSkin("felt", "base", SkinParts(), "Base felt");
    tree.makeSkin("felt", "Zen");
    // A loose file next to the skin folders must not turn up in the list.
    tree.write("content/skins/felt/stray.txt", "not a folder");
    CSkinsHolder holder("felt", "base");
    holder.reload(tree.content());
    // "Z" is 0x5A and "a" is 0x61, so Zen comes before alpha; an order that ignores case would
    // swap them. The base skin leads whatever the bytes say.
    EXPECT_EQ(titles(holder), (std::vector<std::string>{"Base felt", "Zen", "alpha"}));
    EXPECT_EQ(holder.skins()[0].m_path, tree.skin("felt", "base"));
    EXPECT_EQ(holder.skins()[1].m_setupSrc, "setup/Zen");
}

// Two separate questions: reload() lists a folder by its description, while isSkinFolder() looks
// for res.xml. "hidden" has only the second and "listed" only the first, so each gets opposite
// answers.
TEST(SkinsHolder, DescriptionMakesAListedSkinAndResXmlASkinFolder)
{
    CSkinTree tree;
    tree.makeSkin("table", "base");
    SkinParts noDescription;
    noDescription.description = false;
    tree.makeSkin("table", "hidden", noDescription);
    SkinParts noRes;
    noRes.res = false;
    tree.makeSkin("table", "listed", noRes);
    CSkinsHolder holder("table", "base");
    holder.reload(tree.content());
    EXPECT_EQ(titles(holder), (std::vector<std::string>{"base", "listed"}));
    EXPECT_FALSE(CSkinsHolder::isSkinFolder(tree.skin("table", "listed")));
    EXPECT_TRUE(CSkinsHolder::isSkinFolder(tree.skin("table", "hidden")));
}

TEST(SkinsHolder, BadDescriptionsAreSkippedAndTheRestSorted)
{
    CSkinTree tree;
    tree.makeSkin("cards", "zeta");
    tree.makeSkin("cards", "base");
    tree.makeSkin("cards", "broken");
    // The root element is never closed, so this description does not parse. The one for "untitled"
    // below parses but has no title; both are left out and named in the log.
    tree.write("content/skins/cards/broken/description.xml", "<skin><title value=\"x\"/>");
    tree.makeSkin("cards", "untitled");
    tree.write("content/skins/cards/untitled/description.xml", "<skin><setup src=\"s\"/></skin>");
    CSkinsHolder holder("cards", "base");
    // Drops what was logged so far, so the text taken after reload() belongs to it alone.
    takeLog();
    holder.reload(tree.content());
    EXPECT_EQ(titles(holder), (std::vector<std::string>{"base", "zeta"}));
    const std::string log = takeLog();
    EXPECT_NE(log.find("cards/broken"), std::string::npos) << log;
    EXPECT_NE(log.find("cards/untitled"), std::string::npos) << log;
}

TEST(SkinsHolder, MissingKindFolderListsNothing)
{
    CSkinTree tree;
    CSkinsHolder holder("card_back", "base");
    holder.reload(tree.content());
    EXPECT_TRUE(holder.skins().empty());
}

TEST(SkinsHolder, IndexOfSkinIgnoresAsciiCase)
{
    CSkinTree tree;
    tree.makeSkin("client", "base");
    tree.makeSkin("client", "Night");
    CSkinsHolder holder("client", "base");
    holder.reload(tree.content());
    EXPECT_EQ(holder.indexOfSkin(tree.skin("client", "NIGHT")), 1);
    EXPECT_EQ(holder.indexOfSkin(tree.skin("client", "Base")), 0);
    EXPECT_EQ(holder.indexOfSkin(tree.skin("client", "day")), -1);
    EXPECT_TRUE(holder.containsSkinPath(tree.skin("client", "Night")));
    // The whole path is compared, not just the last folder name: a skin called Night of another
    // kind is not found.
    EXPECT_FALSE(holder.containsSkinPath(tree.skin("table", "Night")));
}

TEST(SkinsHolder, IsPartOfSkin)
{
    struct Case
    {
        const char* path;
        const char* content;
        bool inside;
    };
    // The check works on the text of the paths, none of which the test creates. A trailing
    // separator on the content folder makes no difference, but the match must end at a separator,
    // so content2 is not inside content. Case counts here, unlike in indexOfSkin(), and the
    // content folder is not inside itself.
    const Case cases[] = {
        {"/c/content/skins/felt/base", "/c/content/", true},
        {"/c/content/skins/felt/base", "/c/content", true},
        {"/c/content2/skins/felt/base", "/c/content", false},
        {"/c/Content/skins", "/c/content", false},
        {"/c/content", "/c/content", false},
        {"c:\\content\\skins", "c:\\content\\", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSkinsHolder::IsPartOfSkin(c.path, c.content), c.inside) << c.path << " in " << c.content;
}

TEST(SkinsHolder, PathHelpers)
{
    const CStringUtf8 folder("/c/content/skins/client/base");
    // The ".." stays in the path as written; the helper does not resolve it.
    EXPECT_TRUE(CSkinsHolder::skinParentLogoPath(folder).endsWith("base/../logo.png"));
    EXPECT_EQ(CSkinsHolder::skinLogoPath(folder), "/c/content/skins/client/base/logo.png");
    EXPECT_EQ(CSkinsHolder::skinPreviewPath(folder), "/c/content/skins/client/base/preview.png");
    EXPECT_EQ(CSkinsHolder::skinResFilePath(folder), "/c/content/skins/client/base/res.xml");
}

TEST(SkinsHolder, DefaultBeforeReloadIsRelative)
{
    // No content folder is known before reload(), so the path starts at "skins/".
    EXPECT_EQ(CSkinsHolder("felt", "base").defaultSkinPath(), "skins/felt/base");
    const std::vector<std::string> kinds = {
        "client", "client_background", "table", "table_background", "felt", "cards", "card_back"};
    // The shared holders come back in a fixed order that the list of kinds has to match. Only the
    // end of each path is compared, because another test may already have reloaded them with a
    // content folder, which makes the paths absolute.
    const std::vector<CSkinsHolder*> holders = CSkinsHolder::allHolders();
    ASSERT_EQ(holders.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i)
        EXPECT_TRUE(holders[i]->defaultSkinPath().endsWith(CStringUtf8("skins/" + kinds[i] + "/base")))
            << kinds[i];
}
