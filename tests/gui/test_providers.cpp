// Resource providers: language variants, path joining, existence caches and the content
// folder limit.
#include "../support/skintree.h"

#include "config/clocalizedstringbundle.h"
#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cresfsdataproviderwithnls.h"
#include "gui/base/nlstagprovider.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclposition.h"

#include <QFile>

#include <string>
#include <vector>

using namespace Poker::gui;
using namespace guitest;
using lum::base::CStringUtf8;

namespace
{

// Records every name the language-variant provider asks its folder about.
class CRecordingProvider : public CResFSDataProviderWithNLS
{
public:
    // Mutable because the const overrides below write to it. Names stay in call order and pile up
    // until a test clears them.
    mutable std::vector<std::string> asked;

protected:
    // Each override logs the name before handing on to the base class, so a try at a file that
    // does not exist is recorded as well. That lets the tests count the tries and check their
    // order.
    int32_t fileResourceSize(const CStringUtf8& name) const override
    {
        asked.push_back(name.c_str());
        return CResFSDataProviderWithNLS::fileResourceSize(name);
    }
    bool fileReadResource(const CStringUtf8& name, char* buffer, int64_t length) const override
    {
        asked.push_back(name.c_str());
        return CResFSDataProviderWithNLS::fileReadResource(name, buffer, length);
    }
    bool fileLoadImage(const CStringUtf8& name, Poker::scl::CImage& image) const override
    {
        asked.push_back(name.c_str());
        return CResFSDataProviderWithNLS::fileLoadImage(name, image);
    }
    bool fileImageSize(const CStringUtf8& name, Poker::scl::CSize& size) const override
    {
        asked.push_back(name.c_str());
        return CResFSDataProviderWithNLS::fileImageSize(name, size);
    }
};

// The tree and provider are new for each test, but the content folder, language suffix and cache
// switch belong to the whole process. TearDown has to put them back, or one test would change the
// answers of the next.
class Providers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tree.makeSkin("client", "base");
        CResFSDataProvider::setContentFolder(tree.content());
        // The root lies three levels below the content folder (skins/client/base). So "../../../"
        // in a name reaches the content folder itself, and a fourth "../" leaves it.
        provider.setRootPath(tree.skin("client", "base"));
    }
    void TearDown() override
    {
        Poker::CLocalizedStringBundle::instance().setSuffix("");
        // The cache switch counts nested enables, so a single disable may leave it on. The loop
        // also covers tests that end with caching still enabled.
        while (CResFSDataProvider::isCacheEnabled())
            CResFSDataProvider::setCacheEnabled(false);
        CResFSDataProvider::clearCaches();
        CResFSDataProvider::setContentFolder("");
        Poker::scl::CImage::clearCaches();
    }
    void setLanguage(const char* language) { Poker::CLocalizedStringBundle::instance().setSuffix(language); }
    // The static existence checks take no provider and so know no root; they need the whole path.
    CStringUtf8 full(const char* relative)
    {
        return utf8(tree.path(QString("content/skins/client/base/") + relative));
    }

    // Declared before the provider so that it is destroyed after it: the files outlast the object
    // that reads them.
    CSkinTree tree;
    CRecordingProvider provider;
};

} // namespace

TEST_F(Providers, LanguageVariantIsTriedFirst)
{
    setLanguage("ru");
    // The language goes in before a dot, or at the end of a name without one. The dot is looked
    // for in the whole path, not just its last part: "old.set/btn" turns into "old.ru.set/btn",
    // changing the folder name.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"images/btn.png", "images/btn.ru.png"}, {"readme", "readme.ru"}, {"old.set/btn", "old.ru.set/btn"}};
    for (const auto& c : cases)
    {
        provider.asked.clear();
        // Neither file exists, so the provider has to go through both names before it answers -1.
        EXPECT_EQ(provider.resourceSize(c.first), -1);
        ASSERT_EQ(provider.asked.size(), 2u) << c.first;
        EXPECT_EQ(provider.asked[0], c.second);
        EXPECT_EQ(provider.asked[1], c.first);
        EXPECT_EQ(CResFSDataProviderWithNLS::localizedName(c.first), c.second);
    }
}

TEST_F(Providers, VariantFileWinsAndPlainFileIsTheFallback)
{
    setLanguage("ru");
    // The two pictures differ in size so that the result tells which file answered: 12x5 is the
    // variant, 10x4 would be the plain one. ok.png has no variant and shows the fallback.
    tree.writePng("content/skins/client/base/images/btn.png", 10, 4);
    tree.writePng("content/skins/client/base/images/btn.ru.png", 12, 5);
    tree.writePng("content/skins/client/base/images/ok.png", 7, 3);
    tree.write("content/skins/client/base/readme.ru", "privet");
    tree.write("content/skins/client/base/notes", "plain");

    Poker::scl::CSize size;
    EXPECT_TRUE(provider.imageSize("images/btn.png", size));
    EXPECT_EQ(size, Poker::scl::CSize(12, 5));
    EXPECT_TRUE(provider.imageSize("images/ok.png", size));
    EXPECT_EQ(size, Poker::scl::CSize(7, 3));
    Poker::scl::CImage image;
    EXPECT_TRUE(provider.loadImage("images/btn.png", image));
    EXPECT_EQ(image.width(), 12);

    EXPECT_EQ(provider.resourceSize("readme"), 6);
    char buffer[16] = {};
    // A buffer larger than the file is fine: 6 bytes go into 16. Only the file's own bytes are
    // compared, since the buffer is used again below and may still hold the end of the earlier
    // text.
    EXPECT_TRUE(provider.readResource("readme", buffer, sizeof(buffer)));
    EXPECT_EQ(std::string(buffer, 6), "privet");
    EXPECT_EQ(provider.resourceSize("notes"), 5);
    EXPECT_TRUE(provider.readResource("notes", buffer, sizeof(buffer)));
    EXPECT_EQ(std::string(buffer, 5), "plain");
}

TEST_F(Providers, WithoutLanguageTheFolderIsAskedOnceForImagesAndTwiceForFailedReads)
{
    Poker::scl::CImage image;
    // Starts at 3x3 so that the reset to 0x0 on failure can be seen.
    Poker::scl::CSize size(3, 3);
    EXPECT_FALSE(provider.loadImage("images/none.png", image));
    EXPECT_EQ(provider.asked, std::vector<std::string>{"images/none.png"});
    provider.asked.clear();
    EXPECT_FALSE(provider.imageSize("images/none.png", size));
    EXPECT_EQ(size, Poker::scl::CSize(0, 0));
    EXPECT_EQ(provider.asked.size(), 1u);
    provider.asked.clear();
    EXPECT_EQ(provider.resourceSize("none.txt"), -1);
    // A failed size query makes its second try even when no language changes the name, so the same
    // name is logged twice. The image calls above stop after one.
    EXPECT_EQ(provider.asked, (std::vector<std::string>{"none.txt", "none.txt"}));
}

TEST_F(Providers, EmptyFileHasNoSize)
{
    tree.write("content/skins/client/base/empty.txt", "");
    // An empty file answers -1, not 0, so a caller cannot tell it from a missing one.
    EXPECT_EQ(provider.resourceSize("empty.txt"), -1);
    EXPECT_EQ(provider.resourceSize("missing.txt"), -1);
}

TEST_F(Providers, ReadNeverWritesPastTheBuffer)
{
    tree.write("content/skins/client/base/data.bin", "0123456789");
    char buffer[8];
    // The buffer has 8 bytes but the read is told of 4, so a write past the limit would show in
    // the last four marks.
    std::fill(std::begin(buffer), std::end(buffer), '#');
    // A file that does not fit is refused whole, not cut short: 10 bytes against 4 gives false,
    // and even the first four marks stay.
    EXPECT_FALSE(provider.readResource("data.bin", buffer, 4));
    EXPECT_EQ(std::string(buffer, 8), "########");
    EXPECT_FALSE(provider.readResource("missing.bin", buffer, 8));
}

TEST_F(Providers, FileOverTwoGigabytesHasNoSize)
{
    // A sparse file: no disk space is used.
    QFile big(qt(full("big.bin")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // 2^31 is 2147483648, one more than the int32_t result of the size query can hold. The cast
    // comes before the shift because 1 << 31 would overflow a plain int.
    ASSERT_TRUE(big.resize(qint64(1) << 31));
    big.close();
    EXPECT_EQ(provider.resourceSize("big.bin"), -1);
    char buffer[16];
    EXPECT_FALSE(provider.readResource("big.bin", buffer, sizeof(buffer)));
}

TEST(JoinPath, KeepsBothSeparatorsAndAddsOneWhereNeeded)
{
    // Each row is left part, right part, result. One separator on either side is enough ("a" +
    // "/b" gives "a/b"), but two are not merged ("a/" + "/b" gives "a//b").
    const std::vector<std::vector<const char*>> cases = {{"a/", "/b", "a//b"},
                                                         {"", "x", "x"},
                                                         {"skins/client", "", "skins/client/"},
                                                         {"skins", "client", "skins/client"},
                                                         {"a/", "b", "a/b"},
                                                         {"a", "/b", "a/b"}};
    for (const auto& c : cases)
        EXPECT_EQ(CResFSDataProvider::joinPath(c[0], c[1]), c[2]) << c[0] << " + " << c[1];
}

TEST(TagProvider, AppendsTheLanguageWhenOneIsSet)
{
    // One object gives both answers, so the language is read at each call, not kept from
    // construction. There is no fixture here, so the test itself has to clear the suffix for those
    // that follow.
    CNLSTagProvider tags;
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    EXPECT_EQ(tags.tag("caption"), "caption.de");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    EXPECT_EQ(tags.tag("caption"), "caption");
}

TEST_F(Providers, NegativeAnswerStaysCachedUntilAFlipOrAClear)
{
    const CStringUtf8 file = full("late.png");
    const CStringUtf8 folder = full("late");
    CResFSDataProvider::setCacheEnabled(true);
    // These two misses are what fills the caches; the file and folder made next go unnoticed until
    // the clear.
    EXPECT_FALSE(CResFSDataProvider::fileExists(file));
    EXPECT_FALSE(CResFSDataProvider::dirExists(folder));
    tree.writePng("content/skins/client/base/late.png", 2, 2);
    QDir().mkpath(qt(folder));
    EXPECT_FALSE(CResFSDataProvider::fileExists(file));
    EXPECT_FALSE(CResFSDataProvider::dirExists(folder));
    CResFSDataProvider::clearCaches();
    EXPECT_TRUE(CResFSDataProvider::fileExists(file));
    EXPECT_TRUE(CResFSDataProvider::dirExists(folder));

    QFile::remove(qt(file));
    // A positive answer is kept just the same: the file is gone, yet it still counts as present
    // until caching goes off and on again.
    EXPECT_TRUE(CResFSDataProvider::fileExists(file));
    CResFSDataProvider::setCacheEnabled(false);
    CResFSDataProvider::setCacheEnabled(true);
    EXPECT_FALSE(CResFSDataProvider::fileExists(file));
}

TEST_F(Providers, NestedSwitchKeepsCachesOnAndFilled)
{
    const CStringUtf8 file = full("kept.png");
    tree.writePng("content/skins/client/base/kept.png", 2, 2);
    CResFSDataProvider::setCacheEnabled(true);
    // The second enable raises the depth to 2. The first disable lowers it to 1 and must keep the
    // stored answers; the next one reaches 0 and drops them.
    CResFSDataProvider::setCacheEnabled(true);
    EXPECT_TRUE(CResFSDataProvider::fileExists(file));
    QFile::remove(qt(file));
    CResFSDataProvider::setCacheEnabled(false);
    EXPECT_TRUE(CResFSDataProvider::isCacheEnabled());
    // The file is already deleted, so only the cache can give this answer.
    EXPECT_TRUE(CResFSDataProvider::fileExists(file));
    CResFSDataProvider::setCacheEnabled(false);
    EXPECT_FALSE(CResFSDataProvider::isCacheEnabled());
    EXPECT_FALSE(CResFSDataProvider::fileExists(file));
}

TEST_F(Providers, WithoutCachingEveryAnswerIsFresh)
{
    const CStringUtf8 file = full("fresh.txt");
    EXPECT_FALSE(CResFSDataProvider::fileExists(file));
    tree.write("content/skins/client/base/fresh.txt", "x");
    EXPECT_TRUE(CResFSDataProvider::fileExists(file));
}

TEST_F(Providers, NamesLeavingTheContentFolderAreMissing)
{
    tree.write("outside.txt", "secret");
    tree.write("content/client_backgrounds/theme.txt", "theme");
    char buffer[16];
    // Drops earlier log lines, so the message found below comes from the size query that follows.
    takeLog();
    EXPECT_EQ(provider.resourceSize("../../../../etc/passwd"), -1);
    // A missing file would give -1 too; the message shows that the limit refused the name.
    EXPECT_NE(takeLog().find("outside the content folder ignored"), std::string::npos);
    EXPECT_FALSE(provider.readResource("../../../../etc/passwd", buffer, sizeof(buffer)));
    // This file does exist beside the content folder, so -1 can only come from the limit.
    EXPECT_EQ(provider.resourceSize("../../../../outside.txt"), -1);
    EXPECT_FALSE(provider.readResource("../../../../outside.txt", buffer, sizeof(buffer)));
    // Three steps up is still inside the content folder. The limit is that folder, not the
    // provider's root, and the 5 bytes of "theme" are found.
    EXPECT_EQ(provider.resourceSize("../../../client_backgrounds/theme.txt"), 5);
    EXPECT_TRUE(provider.readResource("../../../client_backgrounds/theme.txt", buffer, sizeof(buffer)));

    tree.writePng("outside.png", 4, 4);
    Poker::scl::CImage image;
    Poker::scl::CSize size;
    EXPECT_FALSE(provider.loadImage("../../../../outside.png", image));
    EXPECT_FALSE(provider.imageSize("../../../../outside.png", size));
}

TEST_F(Providers, LinksLeadingOutOfTheContentFolderAreMissing)
{
    tree.write("outside.txt", "secret");
    // The link's own path is inside the content folder and only its target is outside, so the
    // limit has to judge where the link leads.
    ASSERT_TRUE(QFile::link(tree.path("outside.txt"), qt(full("link.txt"))));
    char buffer[16];
    EXPECT_EQ(provider.resourceSize("link.txt"), -1);
    EXPECT_FALSE(provider.readResource("link.txt", buffer, sizeof(buffer)));
    // The limit's answers are cached like the existence answers.
    tree.write("content/skins/client/base/own.txt", "own");
    CResFSDataProvider::setCacheEnabled(true);
    // The first pass fills the caches and the second reads from them; the refusal and the
    // permission must both come out unchanged.
    for (int pass = 0; pass < 2; ++pass)
    {
        EXPECT_EQ(provider.resourceSize("link.txt"), -1);
        EXPECT_EQ(provider.resourceSize("own.txt"), 3);
    }
    // A name tested before it existed may not turn into a way out.
    EXPECT_EQ(provider.resourceSize("later.txt"), -1);
    // Caching is still on here, so the name already has a stored answer when the link appears
    // under it.
    ASSERT_TRUE(QFile::link(tree.path("outside.txt"), qt(full("later.txt"))));
    EXPECT_EQ(provider.resourceSize("later.txt"), -1);
    EXPECT_FALSE(provider.readResource("later.txt", buffer, sizeof(buffer)));
}

TEST_F(Providers, WithoutAContentFolderTheRootIsTheLimit)
{
    // Undoes the folder set in SetUp. The limit shrinks to skins/client/base, so other.txt, one
    // step up and well inside the old limit, is now refused.
    CResFSDataProvider::setContentFolder("");
    tree.write("content/skins/client/other.txt", "other");
    tree.write("content/skins/client/base/own.txt", "own");
    EXPECT_EQ(provider.resourceSize("own.txt"), 3);
    EXPECT_EQ(provider.resourceSize("../other.txt"), -1);
}
