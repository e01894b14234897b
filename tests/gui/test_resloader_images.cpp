// The resource loader's images: aspect classes, size and density variants, crops, strips.
#include "../support/skintree.h"

#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cresloader.h"

#include <memory>
#include <string>

using namespace Poker::gui;
using namespace guitest;
using lum::base::CStringUtf8;
using Poker::scl::CImage;
using Poker::scl::CImageMatrix;
using Poker::scl::CSize;

namespace
{

class ResLoaderImages : public ::testing::Test
{
protected:
    // The caches belong to the provider class and not to one provider, so sizes or files seen by
    // an earlier test could otherwise show up here.
    void SetUp() override { CResFSDataProvider::clearCaches(); }

    // Writes the document, points the provider at the folder around it and starts a new loader, so
    // scaling and aspect class begin from their defaults. Image files may be written after this
    // call, since they are looked up when an image is asked for.
    void load(const char* xml)
    {
        m_tree.write("skin/res.xml", xml);
        m_provider.setRootPath(utf8(m_tree.path("skin/")));
        m_loader = std::make_unique<CResLoader>(&m_provider, nullptr);
        m_loader->loadDocument(utf8(m_tree.path("skin/res.xml")));
    }
    void png(const char* name, int w, int h) { m_tree.writePng(QString("skin/") + name, w, h); }
    CResLoader& loader() { return *m_loader; }

    // Loads "/f/img" and answers the file name loaded.
    std::string loadFelt(CImage& image, bool& converted, CSize& size)
    {
        EXPECT_TRUE(loader().loadImageElement(loader().getNode("/f/img"), image, converted, size, "", 1, 1));
        const std::string name = image.fileName().c_str();
        // Cuts off the folders. Without a slash rfind gives npos, and npos + 1 wraps to 0, so the
        // whole name is kept.
        return name.substr(name.rfind('/') + 1);
    }

    CSkinTree m_tree;
    CResFSDataProvider m_provider;
    std::unique_ptr<CResLoader> m_loader;
};

// All four modes are K, so under scaling the wanted size follows the width and height ratios.
const char* const kFelt = "<skin><f><resize x='K' y='K' w='K' h='K'/><img src='felt.png'/></f></skin>";

} // namespace

TEST(ResLoaderAspect, ScreensGetTheNearestClass)
{
    // The class comes from the nearest ratio of the long side to the short one: 1080 x 1920 gets
    // the same class as 1920 x 1080, and 2880 x 1800 the same as 1440 x 900, both 1.6. An empty
    // screen gets 9 and causes no division by zero.
    const struct
    {
        CSize screen;
        int kind;
    } cases[] = {{{2560, 1080}, 1}, {{1920, 1080}, 4}, {{1280, 1024}, 9}, {{1440, 900}, 7},
                 {{2880, 1800}, 7}, {{1080, 1920}, 4}, {{0, 0}, 9}};
    for (const auto& c : cases)
    {
        CResLoader loader(nullptr, nullptr);
        EXPECT_EQ(loader.detectAspectRatioClass(c.screen), c.kind)
            << c.screen.width << "x" << c.screen.height;
    }
    EXPECT_STREQ(CResLoader::aspectRatioName(0), "4x3");
    EXPECT_STREQ(CResLoader::aspectRatioName(4), "16x9");
    // The suffix goes before the last dot, so earlier dots stay part of the name. The flag asks
    // for a separating dot: "@2x" is inserted as it is, while "1" becomes ".1". A name without an
    // extension gets the suffix at its end.
    EXPECT_EQ(CResLoader::insertFileSuffix("felt.16x9.2.png", "@2x", false), "felt.16x9.2@2x.png");
    EXPECT_EQ(CResLoader::insertFileSuffix("felt", "1", true), "felt.1");
}

TEST_F(ResLoaderImages, ClassVariantsFallBackByTheTable)
{
    load(kFelt);
    png("felt.png", 200, 133);
    png("felt.16x9.png", 200, 112);
    loader().setScaling(CSize(400, 266), CSize(800, 532));
    CImage image;
    bool converted = false;
    CSize size;
    // Class 5 has no file of its own here and falls back to the 16x9 one, which is class 4.
    loader().setAspectRatioKind(5);
    EXPECT_EQ(loadFelt(image, converted, size), "felt.16x9.png");
    // The reported size is that of the plain felt.png, 200 x 133, not the 200 x 112 of the variant
    // that was loaded. Callers can go on working in the units of the plain file.
    EXPECT_EQ(size, CSize(200, 133));
    EXPECT_TRUE(converted);
    // Class 6 does not fall back to 16x9, so the plain file is used and nothing counts as
    // converted.
    loader().setAspectRatioKind(6);
    EXPECT_EQ(loadFelt(image, converted, size), "felt.png");
    EXPECT_FALSE(converted);
}

TEST_F(ResLoaderImages, ExactSizeVariantIsLoaded)
{
    load(kFelt);
    png("felt.png", 200, 133);
    png("felt.1.png", 300, 200);
    png("felt.2.png", 450, 300);
    loader().setAspectRatioKind(9);
    // The ratios are 600 / 400 = 1.5 and 400 / 266, so the 200 x 133 felt is wanted at 300 x 200.
    // That is exactly felt.1.png, and the larger felt.2.png is passed over.
    loader().setScaling(CSize(400, 266), CSize(600, 400));
    CImage image;
    bool converted = false;
    CSize size;
    EXPECT_EQ(loadFelt(image, converted, size), "felt.1.png");
    EXPECT_TRUE(converted);
    EXPECT_EQ(image.size(), CSize(300, 200));
}

TEST_F(ResLoaderImages, DensityVariantOnlyOnPlainScreens)
{
    load(kFelt);
    png("felt.png", 200, 133);
    png("felt@2x.png", 400, 266);
    loader().setAspectRatioKind(9);
    // The felt is wanted at 350 x 230 and no numbered variant exists, so the @2x file of 400 x 266
    // steps in. Once the pixel ratio is 2 the loader no longer picks it and stays with the plain
    // file.
    loader().setScaling(CSize(200, 133), CSize(350, 230));
    CImage image;
    bool converted = false;
    CSize size;
    EXPECT_EQ(loadFelt(image, converted, size), "felt@2x.png");
    EXPECT_TRUE(converted);
    loader().setPixelRatio(2.0);
    EXPECT_EQ(loadFelt(image, converted, size), "felt.png");
    EXPECT_FALSE(converted);
}

TEST_F(ResLoaderImages, ConvertedCropIsScaledToTheLoadedFile)
{
    load("<skin><f><resize x='K' y='K' w='K' h='K'/><img src='felt.png'><pos x='10' y='10' w='100' "
         "h='50'/></img>"
         "</f></skin>");
    png("felt.png", 200, 133);
    png("felt.1.png", 300, 200);
    loader().setAspectRatioKind(9);
    CImage image;
    bool converted = false;
    CSize size;
    EXPECT_EQ(loadFelt(image, converted, size), "felt.png");
    // Unscaled, the image is the crop itself, 100 x 50 from the plain file.
    EXPECT_EQ(image.size(), CSize(100, 50));
    loader().setScaling(CSize(400, 266), CSize(600, 400));
    loadFelt(image, converted, size);
    EXPECT_TRUE(converted);
    // The crop is written in the units of the plain file and is reported that way, while the
    // pixels come from felt.1.png: 100 x 300 / 200 = 150 and 50 x 200 / 133 = 75.2, rounded to 75.
    EXPECT_EQ(size, CSize(100, 50));
    EXPECT_EQ(image.size(), CSize(150, 75));
}

TEST_F(ResLoaderImages, OnlyApplyToScaledStretchesAnImage)
{
    load("<skin><f><resize w='K' h='K'/><img src='felt.png'/></f>"
         "<g><resize w='K' h='K' apply-to-scaled='true'/><img src='felt.png'/></g>"
         "<s><resize w='K' h='K'/><img w='10' h='5' color='#ff0000'/></s></skin>");
    png("felt.png", 200, 133);
    loader().setScaling(CSize(100, 100), CSize(200, 200));
    CImage image;
    ASSERT_TRUE(loader().loadImage("/f", image, "img", ""));
    // Twice the size is wanted, but no variant exists and the rule does not ask for stretching, so
    // the image keeps its file size. The same image under /g has apply-to-scaled and becomes 400 x
    // 266.
    EXPECT_EQ(image.size(), CSize(200, 133));
    ASSERT_TRUE(loader().loadImage("/g", image, "img", ""));
    EXPECT_EQ(image.size(), CSize(400, 266));
    bool converted = false;
    CSize size;
    ASSERT_TRUE(loader().loadImageElement(loader().getNode("/s/img"), image, converted, size, "", 1, 1));
    // A plain colour needs no file, so it is made directly at the scaled size, 20 x 10, even
    // without apply-to-scaled. The reported size stays the unscaled 10 x 5.
    EXPECT_TRUE(converted);
    EXPECT_EQ(size, CSize(10, 5));
    EXPECT_EQ(image.size(), CSize(20, 10));
    EXPECT_FALSE(loader().loadImage("/f", image, "missing", ""));
}

TEST_F(ResLoaderImages, FolderPrefixesAndNaturalSize)
{
    load("<skin><rpath src='a/'/><f><rpath src='b/' src-override='/alt/'/><img src='x.png'/>"
         "<sized src='x.png' w='7' h='8'/><posed src='x.png'><pos/></posed><none/></f></skin>");
    png("a/b/x.png", 30, 20);
    const auto f = loader().getNode("/f");
    // An override replaces the whole prefix, including the part from the outer rpath. With false
    // the override is ignored and the parts are joined from the outside in.
    EXPECT_EQ(CResLoader::folderPrefix(f, true), "/alt/");
    EXPECT_EQ(CResLoader::folderPrefix(f, false), "a/b/");
    CSize size;
    ASSERT_TRUE(loader().getImageNaturalSize(loader().getNode("/f/img"), size));
    EXPECT_EQ(size, CSize(30, 20));
    ASSERT_TRUE(loader().getImageNaturalSize(loader().getNode("/f/sized"), size));
    // The w and h attributes win over the 30 x 20 of the file.
    EXPECT_EQ(size, CSize(7, 8));
    ASSERT_TRUE(loader().getImageNaturalSize(loader().getNode("/f/posed"), size));
    // An empty pos stands for the default rectangle of 100 x 20, so the width is not the 30 of the
    // file.
    EXPECT_EQ(size, CSize(100, 20));
    EXPECT_FALSE(loader().getImageNaturalSize(loader().getNode("/f/none"), size));
    CImage image;
    // The one file written is a/b/x.png, so this load must have used the joined prefix and not the
    // override.
    EXPECT_TRUE(loader().loadImage("/f", image, "img", ""));
    EXPECT_EQ(image.size(), CSize(30, 20));
}

TEST_F(ResLoaderImages, StripsAreCutAndCropped)
{
    load("<skin><s cols='2' rows='2'><img src='strip.png'/>"
         "<offsets><offset row='0' col='1' l='5' t='0' r='5' b='10'/><offset row='2' col='0' "
         "l='1'/></offsets></s>"
         "<z cols='0' rows='2'><img src='strip.png'/></z></skin>");
    png("strip.png", 100, 60);
    CImageMatrix matrix;
    ASSERT_TRUE(loader().loadImageMatrix("/", matrix, "s", ""));
    // 100 x 60 cut into 2 columns and 2 rows gives cells of 50 x 30. cell() takes the column
    // first, while the offsets name their row and column.
    EXPECT_EQ(matrix.cell(0, 0).size(), CSize(50, 30));
    // The offset for row 0, column 1 trims 5 left, 5 right and 10 at the bottom: 50 - 10 = 40 and
    // 30 - 10 = 20. The offset for row 2 lies outside the strip and is ignored.
    EXPECT_EQ(matrix.cell(1, 0).size(), CSize(40, 20));
    EXPECT_EQ(matrix.cell(0, 1).size(), CSize(50, 30));
    // The common cell width stays the uncropped 50, although one cell is narrower.
    EXPECT_EQ(matrix.cellWidth(), 50);

    CImageMatrix refused;
    // Zero columns or zero rows are refused, which also avoids dividing the strip by zero. The
    // matrix stays empty.
    EXPECT_FALSE(loader().loadImageMatrix("/", refused, "z", ""));
    EXPECT_TRUE(refused.isEmpty());
    EXPECT_FALSE(loader().loadImageMatrixFromNode(loader().getNode("/s/img"), refused, 2, 0, ""));
}

TEST_F(ResLoaderImages, ScaledStripCellsAreStretched)
{
    load("<skin><s cols='2' rows='1'><resize w='K' h='K' apply-to-scaled='true'/><img "
         "src='strip.png'/></s></skin>");
    png("strip.png", 100, 60);
    loader().setScaling(CSize(100, 100), CSize(150, 200));
    CImageMatrix matrix;
    ASSERT_TRUE(loader().loadImageMatrix("/", matrix, "s", ""));
    // The ratios are 1.5 and 2, so the strip is wanted at 150 x 120, and two columns of it are 75
    // wide each.
    EXPECT_EQ(matrix.cellWidth(), 75);
    EXPECT_EQ(matrix.cellHeight(), 120);
    EXPECT_EQ(matrix.cell(1, 0).size(), CSize(75, 120));
}

TEST_F(ResLoaderImages, ImageWithPointIsPlacedByItsOwnSize)
{
    load("<skin><f><pos x='100' y='50'/><chip><img src='chip.png'/><pos x='20' y='10' align='right' "
         "valign='middle'/>"
         "</chip><nopos><img src='chip.png'/></nopos></f></skin>");
    png("chip.png", 30, 21);
    Poker::scl::CImageWithPoint image;
    ASSERT_TRUE(loader().loadImageWithPoint("/f/chip", image));
    EXPECT_EQ(image.size(), CSize(30, 21));
    // The enclosing pos is added first: 100 + 20 = 120 and 50 + 10 = 60. Alignment then uses the
    // image's 30 x 21 and not the default 100 x 20 of a pos without sizes; half of 21 is 10.5,
    // rounded to 11.
    EXPECT_EQ(static_cast<const Poker::scl::CPoint&>(image), Poker::scl::CPoint(90, 49)); // 120 - 30, 60 - 11
    // An image without a pos cannot be placed, so this fails even though the image file exists.
    EXPECT_FALSE(loader().loadImageWithPoint("/f/nopos", image));
}

// The template decides which variant number is taken, and the image then uses the same number.
// card.1.png is 41 x 61 and would miss the wanted 40 x 60 by itself, but ref.1.png fits exactly,
// so number 1 is chosen.
TEST_F(ResLoaderImages, TemplateJudgesByItsOwnVariants)
{
    load("<skin><f><resize w='K' h='K' scaling-template='ref.png'/><img src='card.png'/></f>"
         "<g><resize w='K' h='K' scaling-template='minicard.png'/><img src='card.png'/></g></skin>");
    png("card.png", 20, 30);
    png("card.1.png", 41, 61);
    png("ref.png", 100, 100);
    png("ref.1.png", 200, 200);
    loader().setAspectRatioKind(9);
    loader().setScaling(CSize(100, 100), CSize(200, 200));
    CImage image;
    bool converted = false;
    CSize size;
    EXPECT_EQ(loadFelt(image, converted, size), "card.1.png"); // ref.1.png matches 200 x 200
    EXPECT_TRUE(converted);
    // No cards folder next to the skins: the card-back template is unreadable.
    ASSERT_TRUE(loader().loadImageElement(loader().getNode("/g/img"), image, converted, size, "", 1, 1));
    EXPECT_FALSE(converted);
    EXPECT_EQ(image.size(), CSize(20, 30));
}
