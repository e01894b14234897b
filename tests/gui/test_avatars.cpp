// Avatars, the language list and player rating images.
#include "../support/skintree.h"

#include "config/clocalizedstringbundle.h"
#include "gui/base/avatars.h"
#include "gui/base/cplayerrating.h"
#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "scl/base/sclimage.h"

#include <QImage>

#include <memory>

using namespace Poker::gui;
using namespace guitest;
using lum::base::CStringUtf8;
using Poker::CLocalizedStringBundle;
using Poker::scl::CImage;
using Poker::scl::CSize;

namespace
{

// Holds its own bundle rather than the process-wide instance, so texts loaded for one test don't
// show up in another.
class CTexts : public CSkinLS
{
public:
    CLocalizedStringBundle& stringBundle() const override { return m_bundle; }
    // Mutable because the const stringBundle() has to return a non-const reference to it.
    mutable CLocalizedStringBundle m_bundle;
};

class Avatars : public ::testing::Test
{
protected:
    // The caches are static and outlive a fixture, so files cached for one test's skin tree must
    // not answer for the next one.
    void SetUp() override { CResFSDataProvider::clearCaches(); }
    // Both settings are kept outside the fixture; without the reset a later test would still see
    // the folder and node name set here.
    void TearDown() override
    {
        setAvatarCacheFolder("");
        setAvatarsNodeName("");
    }
    // The order matters: the file must exist and the provider must know its root before the loader
    // reads the document. A second call replaces the loader.
    void load(const char* xml)
    {
        m_tree.write("skin/res.xml", xml);
        m_provider.setRootPath(utf8(m_tree.path("skin/")));
        m_loader = std::make_unique<CResLoader>(&m_provider, nullptr);
        m_loader->loadDocument(utf8(m_tree.path("skin/res.xml")));
    }
    CImage picture(int w, int h)
    {
        const QString name = QString("pic%1x%2.png").arg(w).arg(h);
        m_tree.writePng(name, w, h);
        CImage image;
        // EXPECT rather than ASSERT, because a fatal assertion can only return from a void
        // function; a failed load still returns the image.
        EXPECT_TRUE(image.load(utf8(m_tree.path(name))));
        return image;
    }

    CSkinTree m_tree;
    CResFSDataProvider m_provider;
    // Holds a pointer to m_provider, so it is declared after it and destroyed before it.
    std::unique_ptr<CResLoader> m_loader;
};

} // namespace

TEST(AvatarNames, FileNamesAndPaths)
{
    // The folder is the id modulo 1000 without leading zeros: 1000 gives 0, and the largest 32-bit
    // id, 4294967295, gives 295.
    EXPECT_EQ(avatarFileName(7), "7/7.png");
    EXPECT_EQ(avatarFileName(1000), "0/1000.png");
    EXPECT_EQ(avatarFileName(4294967295u), "295/4294967295.png");
    EXPECT_FALSE(hasAvatar(0));
    EXPECT_TRUE(hasAvatar(1));
    EXPECT_EQ(avatarFilePath("/c", 7), "/c/avatars/7/7.png");
    // A folder that already ends in "avatars/" doesn't get that part a second time.
    EXPECT_EQ(avatarFilePath("/c/avatars/", 7), "/c/avatars/7/7.png");
}

TEST(AvatarNames, NickLetters)
{
    // Leading punctuation is skipped when a letter or digit follows, so "-7a" gives 7; with none,
    // as in "!?", the first character stays. The two-byte UTF-8 letter is upper-cased as one
    // character, not byte by byte.
    const struct
    {
        const char* nick;
        const char* letter;
    } cases[] = {{"_x", "X"}, {"", "?"}, {"\xC3\xA9lan", "\xC3\x89"}, {"!?", "!"}, {"-7a", "7"}};
    for (const auto& c : cases)
        EXPECT_EQ(nickLetter(c.nick), c.letter) << c.nick;
}

TEST(AvatarNames, TenLanguagesInOrder)
{
    const auto& list = languages();
    ASSERT_EQ(list.size(), 10u);
    const char* codes[] = {"", "ru", "ge", "cz", "de", "es", "it", "pt", "ms", "zh"};
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(list[i].code, codes[i]) << i;
    EXPECT_EQ(list[0].textId, "language.english");
    EXPECT_EQ(list[5].textId, "language.spainish");
}

TEST_F(Avatars, FittingToTheBox)
{
    load("<skin><t><tablegraphics><avatars><avatar-min-size w='50' h='50'/><own-avatar-min-size w='60' "
         "h='40'/>"
         "</avatars></tablegraphics></t><avatars/></skin>");
    const struct
    {
        int w, h;
        bool own;
        CSize out;
    } cases[] = {{64, 64, false, {50, 50}}, {64, 48, false, {50, 50}}, {64, 64, true, {60, 40}}};
    for (const auto& c : cases)
    {
        // A fresh picture for each case, since fitAvatarImage changes the image in place.
        CImage image = picture(c.w, c.h);
        fitAvatarImage(image, c.own, "/t/tablegraphics", *m_loader);
        EXPECT_EQ(image.size(), c.out) << c.w << "x" << c.h;
        if (c.own)
        {
            // The 64 x 64 picture shrinks to 40 x 40 to fit the 60 x 40 box and is centred: (60 -
            // 40) / 2 = 10 transparent columns on each side, with the picture in columns 10 to 49.
            const QImage pixels = image.qPixmap().toImage();
            EXPECT_EQ(qAlpha(pixels.pixel(5, 20)), 0);
            EXPECT_NE(qAlpha(pixels.pixel(10, 0)), 0);
            EXPECT_NE(qAlpha(pixels.pixel(49, 39)), 0);
            EXPECT_EQ(qAlpha(pixels.pixel(50, 20)), 0);
        }
    }
    CImage image = picture(64, 64);
    fitAvatarImage(image, false, "/missing", *m_loader);
    EXPECT_EQ(image.size(), CSize(100, 20)); // a 20 x 20 square on the default box
}

TEST_F(Avatars, CachedPictureOrTheDefault)
{
    load("<skin><avatars use-nick-abbreviation='true'><default_avatar src='def.png'/></avatars></skin>");
    m_tree.writePng("skin/def.png", 30, 30);
    m_tree.writePng("cache/avatars/7/7.png", 40, 40);
    setAvatarCacheFolder(utf8(m_tree.path("cache")));
    CImage image;
    EXPECT_TRUE(loadAvatarImage(7, image, *m_loader));
    EXPECT_EQ(image.size(), CSize(40, 40));
    // False means that there is no cached picture for the id, yet the image is still filled, here
    // with the skin's 30 x 30 default.
    EXPECT_FALSE(loadAvatarImage(8, image, *m_loader));
    EXPECT_EQ(image.size(), CSize(30, 30));
    // The skin has no "other" node, so the path falls back to "avatars".
    setAvatarsNodeName("other");
    EXPECT_EQ(avatarsResPath(*m_loader), "avatars");
    // The image still holds the 30 x 30 default from above, and drawing the nick must keep that
    // size.
    drawNickAvatar(image, "bob", "", *m_loader);
    EXPECT_EQ(image.size(), CSize(30, 30));
}

TEST_F(Avatars, RatingStripAndNames)
{
    load("<skin><rating><imgm cols='5' rows='2'><img src='r.png'/></imgm></rating></skin>");
    m_tree.writePng("skin/r.png", 50, 20);
    CPlayerRating rating;
    EXPECT_FALSE(rating.isValid());
    ASSERT_TRUE(rating.load(*m_loader, "/rating"));
    ASSERT_TRUE(rating.isValid());
    // The 50 x 20 strip has 5 columns and 2 rows, so a cell is 10 x 10. Levels count from 1, and 0
    // has no image.
    EXPECT_EQ(rating.getImage(1, -1).size(), CSize(10, 10));
    EXPECT_TRUE(rating.getImage(0, -1).isEmpty());
    // The cells are cut from distinct places: compare with the expected cell.
    const auto& m = rating.images();
    // Level 7 is cell 6 counted from zero: column 6 % 5 = 1, row 6 / 5 = 1.
    EXPECT_EQ(rating.getImage(7, -1).cut(), m.cell(1, 1).cut());
    // Level 13 is cell 12, column 2 of a third row; the strip has two rows, so the last one is
    // expected.
    EXPECT_EQ(rating.getImage(13, -1).cut(), m.cell(2, 1).cut());
    // A second argument other than -1 decides the cell: the strip's last one is expected, not
    // level 2's cell (1, 0).
    EXPECT_EQ(rating.getImage(2, 9).cut(), m.cell(4, 1).cut());

    CTexts texts;
    texts.m_bundle.loadLines({"common-value.rating_1:=One", "common-value.rating_2:=Two",
                              "common-value.rating_3:=Three", "common-value.rating_5:=Five",
                              "common-value.subrating_2:=%1 (2)"});
    rating.loadTexts(texts);
    // The key for rating 4 is missing, so the list ends there and "Five" is not reached: the
    // unused slot 0 and ratings 1 to 3 make 4 entries.
    EXPECT_EQ(rating.names().size(), 4u);
    EXPECT_EQ(rating.ratingText(2, -1, &texts), "Two");
    EXPECT_EQ(rating.ratingText(9, -1, &texts), "");
    // The subrating text is a pattern whose %1 takes the rating's name.
    EXPECT_EQ(rating.ratingText(1, 2, &texts), "One (2)");
}
