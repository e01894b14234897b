/*
 * Checks CImage, CCharacterImageMap and CImageWithPoint against small PNG and SVG files written
 * into a test folder. A typical test loads a file, derives another image by cutting, scaling,
 * dimming or tinting, and compares sizes and single pixels. size() is in logical units and
 * rawPixmap() in device pixels, and pixelRatio() links the two. Loads go through static caches for
 * pixmaps, SVG renderers and sizes, so the tests that count entries rely on starting with empty
 * caches. An image that knows its file can drop its pixels with unload and rebuild the same look
 * with reload.
 */
#include "../support/filecopy.h"
#include "imagetestutil.h"

#include "scl/base/sclimage.h"

#include "lum/logging/cloggingmanager.h"

#include <QBuffer>

using namespace Poker::scl;
using namespace scltest;
using lum::base::CStringUtf8;

namespace
{
class Image : public ImageFolder
{
};

// The largest difference of one channel, alpha included, so a tolerance bounds each channel by
// itself: (160, 160, 160) against (158, 161, 160) gives 2.
int channelDistance(const QColor& a, const QColor& b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())});
}

// A macro, so that a failure is reported at the line of the test. Both arguments appear twice and
// may be evaluated again for the message, so they must have no side effects.
#define EXPECT_COLOR_NEAR(actual, expected, tolerance)                                                       \
    EXPECT_LE(channelDistance((actual), (expected)), (tolerance))                                            \
        << "got " << (actual).name(QColor::HexArgb).toStdString() << " want "                                \
        << (expected).name(QColor::HexArgb).toStdString()
} // namespace

TEST_F(Image, DefaultAndCanvases)
{
    CImage empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isLoaded());
    EXPECT_EQ(empty.pixelRatio(), 1);
    EXPECT_EQ(empty.brightness(), 255);
    EXPECT_TRUE(empty.keepSvgPixmap());

    // The override affects only the empty canvas: 4 by 3 becomes 8 by 6 device pixels. The canvas
    // filled with a colour below stays at ratio 1 and has exactly 3 by 2.
    CImage::setDevicePixelRatioOverride(2.0);
    CImage canvas(4, 3);
    EXPECT_EQ(canvas.rawPixmap().size(), QSize(8, 6));
    EXPECT_EQ(canvas.rawPixmap().devicePixelRatio(), 2.0);
    EXPECT_EQ(canvas.size(), CSize(4, 3));
    EXPECT_EQ(pixelAt(canvas, 1, 1).alpha(), 0);

    const CImage filled(3, 2, CColor(0x80, 0x40, 0x20, 0xFF));
    EXPECT_EQ(filled.rawPixmap().size(), QSize(3, 2));
    EXPECT_EQ(pixelAt(filled, 2, 1), QColor(0x80, 0x40, 0x20));
}

TEST_F(Image, LoadsAPixmapWholeAndCut)
{
    // The left half is red and the right half blue, so blue begins at x = 10 and a cut starting at
    // 12 is blue throughout.
    const QString file = writePng(path("cards.png"), 20, 10, Qt::red, Qt::blue);
    CImage img;
    ASSERT_TRUE(img.load(u8(file)));
    EXPECT_TRUE(img.isLoaded());
    EXPECT_FALSE(img.isSvg());
    EXPECT_EQ(img.size(), CSize(20, 10));
    EXPECT_EQ(img.cut(), CPosition(0, 0, 20, 10));
    EXPECT_EQ(img.fileName(), u8(file));
    EXPECT_EQ(pixelAt(img, 15, 5), QColor(Qt::blue));

    CImage part;
    ASSERT_TRUE(part.load(u8(file), CPosition(12, 0, 5, 10)));
    EXPECT_EQ(part.size(), CSize(5, 10));
    EXPECT_EQ(part.cut(), CPosition(12, 0, 5, 10));
    EXPECT_EQ(part.rawPixmap().size(), QSize(5, 10));
    EXPECT_EQ(pixelAt(part, 0, 0), QColor(Qt::blue));
    // A cut with no size means the whole file.
    ASSERT_TRUE(part.load(u8(file), CPosition(3, 3, 0, 5)));
    // One zero side is enough: the width is 0, so the height of 5 and the offset are ignored too.
    EXPECT_EQ(part.size(), CSize(20, 10));
    // Three loads with different cuts leave one entry, because the cache holds the file's pixmap
    // and not the cut.
    EXPECT_EQ(CImage::pixmapCacheSize(), 1u);
}

TEST_F(Image, FailedLoadsLeaveTheImageCleared)
{
    const QString file = writePng(path("ok.png"), 4, 4, Qt::red);
    const QString garbage = writeFile(path("bad.png"), QByteArray("this is not a picture at all"));
    const QString badSvg = writeFile(path("bad.svg"), QByteArray("<svg><rect"));
    // Both kinds of failure, a missing file and an undecodable one, for pixmaps and for SVG.
    for (const QString& name : {path("missing.png"), garbage, badSvg, path("missing.svg")})
    {
        CImage img;
        // The image holds a good picture first; otherwise the checks below would pass even if a
        // failed load left the old content in place.
        ASSERT_TRUE(img.load(u8(file)));
        EXPECT_FALSE(img.load(u8(name))) << name.toStdString();
        EXPECT_TRUE(img.isEmpty());
        EXPECT_TRUE(img.fileName().empty());
        EXPECT_EQ(img.size(), CSize(0, 0));
    }
}

TEST_F(Image, FailedLoadsAreLogged)
{
    auto& buffer = lum::base::logging::CLoggingManager::instance().startupBuffer();
    // Emptied so that the messages found below can only come from these two loads.
    buffer.clear();
    const QString garbage = writeFile(path("broken.png"), QByteArray("not a picture"));
    CImage img;
    EXPECT_FALSE(img.load(upath("absent.png")));
    EXPECT_FALSE(img.load(u8(garbage)));
    const CStringUtf8 text = buffer.text();
    EXPECT_TRUE(text.contains("Image file not found: '" + upath("absent.png") + "'")) << text.c_str();
    EXPECT_TRUE(text.contains("Image file cannot be decoded: '" + u8(garbage) + "'")) << text.c_str();
}

TEST_F(Image, HighDensityVariants)
{
    writePng(path("chip.png"), 10, 6, Qt::red);
    writePng(path("chip@2x.png"), 20, 12, Qt::green);
    // The ratio is rounded down, so 1.9 still takes the plain file. The logical size stays 10 by 6
    // whichever file is chosen, and only the device pixels change.
    const struct
    {
        double ratio;
        int pixelRatio;
        QSize devicePixels;
        QColor colour;
    } cases[] = {
        {1.0, 1, {10, 6}, Qt::red},    {1.5, 1, {10, 6}, Qt::red},    {1.9, 1, {10, 6}, Qt::red},
        {2.0, 2, {20, 12}, Qt::green}, {3.0, 2, {20, 12}, Qt::green}, // no @3x: @2x is next
    };
    for (const auto& c : cases)
    {
        // Without this a row could be served by a pixmap that an earlier row put in the cache.
        CImage::clearCaches();
        CImage::setDevicePixelRatioOverride(c.ratio);
        CImage img;
        ASSERT_TRUE(img.load(upath("chip.png")));
        EXPECT_EQ(img.pixelRatio(), c.pixelRatio) << c.ratio;
        EXPECT_EQ(img.size(), CSize(10, 6)) << c.ratio;
        EXPECT_EQ(img.rawPixmap().size(), c.devicePixels) << c.ratio;
        // The variant stays an inner detail: the image reports the name it was asked for.
        EXPECT_EQ(img.fileName(), upath("chip.png"));
        EXPECT_EQ(pixelAt(img, 5, 3), c.colour) << c.ratio;
    }

    writePng(path("chip@3x.png"), 30, 18, Qt::blue);
    // The caches are not cleared here. The last row settled for @2x at this same ratio, and the
    // new @3x file must be found all the same.
    CImage::setDevicePixelRatioOverride(3.0);
    CImage three;
    ASSERT_TRUE(three.load(upath("chip.png"), CPosition(5, 0, 5, 6)));
    EXPECT_EQ(three.pixelRatio(), 3);
    EXPECT_EQ(three.rawPixmap().size(), QSize(15, 18)); // the cut scaled to the file's pixels
    EXPECT_EQ(three.size(), CSize(5, 6));
}

TEST_F(Image, FindHiResVariant)
{
    QDir(dir.path()).mkdir("skin.v2");
    writePng(path("skin.v2/button@2x.png"), 2, 2, Qt::red);
    writePng(path("skin.v2/plain@2x"), 2, 2, Qt::red);
    CStringUtf8 name = upath("skin.v2/button.png");
    // The search starts at the given ratio and goes down, so 3 ends at @2x. The name is passed by
    // reference and rewritten on success; when nothing is found the result is 1 and the name stays
    // as it was.
    EXPECT_EQ(CImage::findHiResVariant(name, 3), 2);
    EXPECT_EQ(name, upath("skin.v2/button@2x.png"));
    // A dot in a folder name is not an extension.
    name = upath("skin.v2/plain");
    EXPECT_EQ(CImage::findHiResVariant(name, 2), 2);
    EXPECT_EQ(name, upath("skin.v2/plain@2x"));
    name = upath("skin.v2/other.png");
    EXPECT_EQ(CImage::findHiResVariant(name, 4), 1);
    EXPECT_EQ(name, upath("skin.v2/other.png"));
}

TEST_F(Image, EnlargingAtRatioOneUsesAVariant)
{
    writePng(path("logo.png"), 10, 10, Qt::red);
    writePng(path("logo@2x.png"), 20, 20, Qt::blue);
    CImage img;
    ASSERT_TRUE(img.load(upath("logo.png")));
    CImage big;
    // From 10 to 20 is a factor of 2, so the blue @2x file is used instead of stretching the red
    // one, though the screen ratio is 1.
    img.scaled(20, 20, big);
    EXPECT_EQ(big.size(), CSize(20, 20));
    EXPECT_EQ(pixelAt(big, 10, 10), QColor(Qt::blue));
    CImage slightlyBigger;
    img.scaled(14, 14, slightlyBigger); // 1.4 times: no variant
    EXPECT_EQ(pixelAt(slightlyBigger, 7, 7), QColor(Qt::red));
    EXPECT_EQ(slightlyBigger.rawPixmap().size(), QSize(14, 14));
    CImage same;
    img.scaled(10, 10, same);
    EXPECT_EQ(same.rawPixmap().cacheKey(), img.rawPixmap().cacheKey()); // unchanged size: a plain copy
}

TEST_F(Image, SvgFiles)
{
    // Only the last extension counts, in either letter case. It needs its dot, and it must belong
    // to the file and not to a folder.
    const struct
    {
        const char* name;
        bool svg;
    } names[] = {{"a.svg", true},      {"a.SVG", true}, {"a.svgz", true}, {"a.SvgZ", true},
                 {"a.svg.png", false}, {"a", false},    {"svg", false},   {"dir.svg/a", false}};
    for (const auto& n : names)
        EXPECT_EQ(CImage::isSvgFile(n.name), n.svg) << n.name;

    const QString file = writeFile(path("table.svg"), svgText(40, 20, "#00ff00", "#0000ff"));
    CImage img;
    ASSERT_TRUE(img.load(u8(file)));
    EXPECT_TRUE(img.isSvg());
    EXPECT_EQ(img.size(), CSize(40, 20));
    EXPECT_FALSE(img.rawPixmap().isNull()); // kept rendering
    EXPECT_EQ(pixelAt(img, 5, 10), QColor(Qt::green));
    EXPECT_EQ(pixelAt(img, 35, 10), QColor(Qt::blue));
    EXPECT_EQ(CImage::svgCacheSize(), 1u);

    CImage second;
    ASSERT_TRUE(second.load(u8(file)));
    EXPECT_EQ(second.svgRenderer(), img.svgRenderer());                   // shared through the cache
    EXPECT_EQ(second.rawPixmap().cacheKey(), img.rawPixmap().cacheKey()); // same rendering

    // A cut of an SVG renders only that part.
    CImage right;
    ASSERT_TRUE(right.load(u8(file), CPosition(20, 0, 20, 20)));
    EXPECT_EQ(right.size(), CSize(20, 20));
    // The cut starts at the colour border at x = 20, so its own x = 2 is already blue.
    EXPECT_EQ(pixelAt(right, 2, 10), QColor(Qt::blue));

    img.unload();
    EXPECT_FALSE(img.isUnloaded()); // an SVG only drops its rendering
    EXPECT_TRUE(img.rawPixmap().isNull());
    // The renderer is still there, so the pixels come back on demand without a reload.
    EXPECT_EQ(pixelAt(img, 35, 10), QColor(Qt::blue));

    CImage lazy;
    // With the flag off no rendering is kept after a load; switching it on makes one straight
    // away.
    lazy.setKeepSvgPixmap(false);
    ASSERT_TRUE(lazy.load(u8(file)));
    EXPECT_TRUE(lazy.rawPixmap().isNull());
    lazy.setKeepSvgPixmap(true);
    EXPECT_FALSE(lazy.rawPixmap().isNull());
}

TEST_F(Image, SvgScaledRendersAtTheNewSize)
{
    const QString file = writeFile(path("icon.svg"), svgText(10, 10, "#ff0000", "#0000ff"));
    CImage img;
    ASSERT_TRUE(img.load(u8(file)));
    CImage big;
    // The border between the colours moves from x = 5 to x = 20, so x = 30 is blue.
    img.scaled(40, 20, big);
    EXPECT_TRUE(big.isSvg());
    EXPECT_EQ(big.size(), CSize(40, 20));
    EXPECT_EQ(big.rawPixmap().size(), QSize(40, 20));
    EXPECT_EQ(pixelAt(big, 30, 10), QColor(Qt::blue));
}

TEST_F(Image, DrawToCopiesAndReplaces)
{
    const QString file = writePng(path("row.png"), 20, 10, Qt::red, Qt::blue);
    CImage img;
    ASSERT_TRUE(img.load(u8(file)));

    CImage copy;
    // Drawing the whole image into an empty one is a plain copy: the equal cache keys show that
    // both share one pixmap.
    img.drawTo(img.rect(), copy);
    EXPECT_TRUE(copy.parts().empty());
    EXPECT_EQ(copy.fileName(), img.fileName());
    EXPECT_EQ(copy.rawPixmap().cacheKey(), img.rawPixmap().cacheKey());

    CImage target(30, 30, CColor(0xFF00FF00u));
    // The point (-1, -1) means "replace": the target gives up its 30 by 30 green canvas and takes
    // over the file's cut.
    img.drawTo(CPosition(10, 0, 10, 10), target, CPoint(-1, -1)); // clears the target first
    EXPECT_TRUE(target.parts().empty());
    EXPECT_EQ(target.size(), CSize(10, 10));
    EXPECT_EQ(target.cut(), CPosition(10, 0, 10, 10));
    EXPECT_EQ(pixelAt(target, 5, 5), QColor(Qt::blue));

    CImage board(30, 30, CColor(0xFF00FF00u));
    // With a real point the target keeps its own pixels and records the image as a part, laid over
    // them at rendering. The part covers 5 to 14 in both directions, so (2, 2) stays green and (7,
    // 7) is red.
    img.drawTo(CPosition(0, 0, 10, 10), board, CPoint(5, 5));
    ASSERT_EQ(board.parts().size(), 1u);
    EXPECT_EQ(board.parts()[0].point, CPoint(5, 5));
    EXPECT_EQ(pixelAt(board, 2, 2), QColor(Qt::green));
    EXPECT_EQ(pixelAt(board, 7, 7), QColor(Qt::red));

    CImage nothing;
    // An empty source and an empty cut are both ignored, and the target stays empty.
    CImage().drawTo(CPosition(0, 0, 5, 5), nothing);
    img.drawTo(CPosition(), nothing);
    EXPECT_TRUE(nothing.isEmpty());
}

TEST_F(Image, BrightnessAndOpacity)
{
    const QString file = writePng(path("white.png"), 10, 10, Qt::white);
    CImage img;
    ASSERT_TRUE(img.load(u8(file)));

    CImage dark;
    // Brightness is a grey layer of alpha 255 - 128 = 127 over the picture: 255 * 128 / 255 + 64 *
    // 127 / 255 is about 160. The tolerance of 3 allows for rounding.
    img.drawWithBrightness(0, 0, dark, 128);
    EXPECT_EQ(dark.brightness(), 128);
    EXPECT_TRUE(dark.parts().empty());
    // White under grey (64, 64, 64) at alpha 127.
    EXPECT_COLOR_NEAR(pixelAt(dark, 5, 5), QColor(160, 160, 160), 3);
    EXPECT_EQ(pixelAt(img, 5, 5), QColor(Qt::white)); // the source is untouched

    // Scaling keeps the look: the darkening is applied once.
    CImage darkBig;
    dark.scaled(20, 20, darkBig);
    // A second darkening pass would give about 112, well outside the tolerance.
    EXPECT_COLOR_NEAR(pixelAt(darkBig, 10, 10), QColor(160, 160, 160), 3);
    CImage darkSmall;
    dark.scaled(5, 5, darkSmall);
    EXPECT_COLOR_NEAR(pixelAt(darkSmall, 2, 2), QColor(160, 160, 160), 3);

    CImage faded;
    // At offset (0, 0) the empty target becomes the faded image itself and carries the opacity.
    img.drawWithOpacity(0, 0, faded, 128);
    EXPECT_EQ(faded.opacity(), 128);
    EXPECT_NEAR(pixelAt(faded, 5, 5).alpha(), 128, 2);

    CImage placed;
    // Away from the origin the image becomes a part, and the part carries the opacity. Its offset
    // equals the canvas size, so it lies wholly outside and the canvas stays transparent.
    img.drawWithOpacity(10, 10, placed, 128);
    EXPECT_EQ(placed.size(), CSize(10, 10)); // a transparent canvas of the image's size
    ASSERT_EQ(placed.parts().size(), 1u);
    EXPECT_EQ(placed.parts()[0].point, CPoint(10, 10));
    EXPECT_EQ(placed.parts()[0].image.opacity(), 128);
    EXPECT_EQ(pixelAt(placed, 5, 5).alpha(), 0);

    // Negative offsets shrink what is drawn.
    CImage shifted;
    // 10 - 4 leaves a width of 6, but 10 - 20 leaves no height, so nothing is drawn.
    img.drawWithBrightness(-4, -20, shifted, 10);
    EXPECT_TRUE(shifted.isEmpty());
}

TEST_F(Image, UnloadAndReloadKeepTheLook)
{
    const QString file = writePng(path("look.png"), 40, 20, Qt::red, Qt::blue);
    CImage img;
    ASSERT_TRUE(img.load(u8(file)));
    CImage cut;
    // Builds a chain of cut, resize and dimming, so that reload has to repeat all three from the
    // file and not just decode it.
    img.drawTo(CPosition(20, 0, 20, 20), cut, CPoint(-1, -1));
    CImage resized;
    cut.scaled(10, 10, resized);
    CImage dimmed;
    resized.drawWithBrightness(0, 0, dimmed, 100);
    const QImage before = dimmed.qPixmap().toImage();
    ASSERT_FALSE(before.isNull());

    dimmed.unload();
    // Unloaded is a state of its own: the image is neither empty nor loaded, and it still knows
    // its size while the pixels are gone.
    EXPECT_TRUE(dimmed.isUnloaded());
    EXPECT_FALSE(dimmed.isEmpty());
    EXPECT_FALSE(dimmed.isLoaded());
    EXPECT_TRUE(dimmed.rawPixmap().isNull());
    EXPECT_EQ(dimmed.size(), CSize(10, 10));

    dimmed.reload();
    EXPECT_TRUE(dimmed.isLoaded());
    const QImage after = dimmed.qPixmap().toImage();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_COLOR_NEAR(after.pixelColor(5, 5), before.pixelColor(5, 5), 2);
    // At brightness 100 the grey layer has alpha 155, so blue becomes 100 + 64 * 155 / 255, about
    // 139. An undimmed 255 fails this upper bound, and a twice dimmed value of about 93 fails the
    // lower one.
    EXPECT_LT(after.pixelColor(5, 5).blue(), 200); // blue darkened once, not twice
    EXPECT_GT(after.pixelColor(5, 5).blue(), 120);

    // Images without a file cannot be unloaded.
    CImage canvas(5, 5, CColor(0xFF0000FFu));
    // A filled canvas has nothing to be loaded from again, so unload must leave its pixels alone.
    canvas.unload();
    EXPECT_FALSE(canvas.isUnloaded());
    EXPECT_FALSE(canvas.rawPixmap().isNull());

    // A file that has gone leaves the image unloaded.
    CImage gone;
    const QString tmp = writePng(path("gone.png"), 4, 4, Qt::red);
    ASSERT_TRUE(gone.load(u8(tmp)));
    gone.unload();
    // The cached pixmap has to go as well as the file, or reload could still succeed from the
    // cache.
    CImage::clearCaches();
    QFile::remove(tmp);
    gone.reload();
    EXPECT_TRUE(gone.isUnloaded());
}

TEST_F(Image, PixmapCacheIsWipedPastItsLimit)
{
    const QString first = writePng(path("c0.png"), 1, 1, Qt::red);
    // With c0.png this makes one file more than the limit. Copying saves encoding a picture each
    // time.
    for (size_t i = 1; i <= CImage::kCacheLimit; ++i)
        ASSERT_TRUE(guitest::copyFileUnsynced(first, path(QStringLiteral("c%1.png").arg(i))));
    CImage img;
    for (size_t i = 0; i <= CImage::kCacheLimit; ++i)
        ASSERT_TRUE(img.load(upath(QStringLiteral("c%1.png").arg(i))));
    EXPECT_EQ(CImage::pixmapCacheSize(), CImage::kCacheLimit + 1); // the 2049th is still added
    // The limit is checked before a load and only a count above it wipes the cache, which is why
    // the count can reach the limit plus one. The wipe takes the earlier entry for c0.png too, and
    // this load puts it back.
    ASSERT_TRUE(img.load(upath("c0.png")));
    EXPECT_EQ(CImage::pixmapCacheSize(), 1u); // emptied before this load
    EXPECT_EQ(CImage::sizeCacheSize(), 1u);
}

TEST_F(Image, RemoveFromCachesByPrefix)
{
    QDir(dir.path()).mkdir("a");
    QDir(dir.path()).mkdir("b");
    CImage img;
    ASSERT_TRUE(img.load(u8(writePng(path("a/1.png"), 2, 2, Qt::red))));
    ASSERT_TRUE(img.load(u8(writePng(path("b/1.png"), 2, 2, Qt::red))));
    ASSERT_TRUE(img.load(u8(writeFile(path("a/2.svg"), svgText(4, 4, "red", "blue")))));
    EXPECT_EQ(CImage::svgCacheSize(), 1u);
    // One prefix works on all three caches: a/1.png and a/2.svg lose their entries, while b/1.png
    // keeps its pixmap and its size.
    CImage::removeFromCaches(upath("a/"));
    EXPECT_EQ(CImage::pixmapCacheSize(), 1u);
    EXPECT_EQ(CImage::svgCacheSize(), 0u);
    EXPECT_EQ(CImage::sizeCacheSize(), 1u);
}

TEST_F(Image, ImageSizeWithoutDecoding)
{
    writePng(path("s.png"), 7, 3, Qt::red);
    writeFile(path("s.svg"), svgText(12, 8, "red", "blue"));
    writeFile(path("junk.png"), "junk");
    EXPECT_EQ(CImage::imageSize(upath("s.png")), CSize(7, 3));
    EXPECT_EQ(CImage::imageSize(upath("s.svg")), CSize(12, 8));
    EXPECT_EQ(CImage::imageSize(upath("none.png")), CSize(0, 0));
    EXPECT_EQ(CImage::imageSize(upath("junk.png")), CSize(0, 0));
    // Only the two sizes that were found are cached; the missing and the undecodable file leave no
    // entry.
    EXPECT_EQ(CImage::sizeCacheSize(), 2u);
}

TEST_F(Image, LoadFromDataAndToBytes)
{
    CImage src(6, 4, CColor(0xFF00FF00u));
    char* bytes = nullptr;
    // The buffer is allocated for the caller, who must free it with delete[]. A null pointer, as
    // used further down, asks for the length alone, and an empty image gives 0.
    const int length = src.toBytes(&bytes, true);
    ASSERT_GT(length, 0);
    ASSERT_NE(bytes, nullptr);
    CImage back;
    EXPECT_TRUE(back.loadFromData(bytes, static_cast<unsigned>(length)));
    delete[] bytes;
    EXPECT_EQ(back.size(), CSize(6, 4));
    EXPECT_TRUE(back.fileName().empty());
    EXPECT_EQ(pixelAt(back, 1, 1), QColor(Qt::green));
    EXPECT_GT(src.toBytes(nullptr, false), 0);
    EXPECT_EQ(CImage().toBytes(nullptr, true), 0);

    const QByteArray svg = svgText(8, 4, "#ff0000", "#0000ff");
    CImage vector;
    // There is no file name here, so the SVG has to be recognised by its content.
    ASSERT_TRUE(vector.loadFromData(svg.constData(), static_cast<unsigned>(svg.size())));
    EXPECT_TRUE(vector.isSvg());
    EXPECT_EQ(vector.size(), CSize(8, 4));
    EXPECT_EQ(pixelAt(vector, 6, 2), QColor(Qt::blue));

    // Same size and same text length as the first SVG, so only the content tells the two apart.
    const QByteArray otherSvg = svgText(8, 4, "#00ff00", "#00ff00");
    CImage vector2;
    ASSERT_TRUE(vector2.loadFromData(otherSvg.constData(), static_cast<unsigned>(otherSvg.size())));
    EXPECT_EQ(pixelAt(vector2, 6, 2), QColor(Qt::green)); // not confused with the first one

    CImage bad;
    // This input begins like XML and the next like nothing known; both are refused, as is a null
    // pointer with length 0.
    EXPECT_FALSE(bad.loadFromData("<?xml nonsense", 14));
    EXPECT_TRUE(bad.isEmpty());
    EXPECT_FALSE(bad.loadFromData("nonsense", 8));
    EXPECT_FALSE(bad.loadFromData(nullptr, 0));
}

TEST_F(Image, SetPixmapAndClear)
{
    QPixmap p(8, 6);
    p.setDevicePixelRatio(2.0);
    p.fill(Qt::red);
    CImage img;
    ASSERT_TRUE(img.load(u8(writePng(path("x.png"), 3, 3, Qt::blue))));
    // Setting a pixmap cuts the tie to the file loaded before. Its 8 by 6 device pixels at ratio 2
    // make a logical size of 4 by 3.
    img.setPixmap(p);
    EXPECT_TRUE(img.fileName().empty());
    EXPECT_EQ(img.pixelRatio(), 2);
    EXPECT_EQ(img.size(), CSize(4, 3));
    img.unload();
    EXPECT_FALSE(img.isUnloaded()); // no file to load it from again
    img.setKeepSvgPixmap(false);
    img.clear();
    EXPECT_TRUE(img.isEmpty());
    EXPECT_FALSE(img.keepSvgPixmap()); // the flag survives clear
}

TEST_F(Image, TintedExactOnlyKeepsAlpha)
{
    // Channels of 0 and 255 survive premultiplication, so the half-transparent pixel
    // still matches exactly.
    QImage src(3, 1, QImage::Format_ARGB32);
    src.setPixelColor(0, 0, QColor(255, 0, 255, 255));
    src.setPixelColor(1, 0, QColor(255, 0, 255, 128));
    src.setPixelColor(2, 0, QColor(128, 0, 128, 255)); // the same hue, about half as bright
    CImage img;
    img.setPixmap(QPixmap::fromImage(src));
    const CColor from(255, 0, 255);
    const CColor to(0, 0, 200);

    // The last argument chooses the match. When true, only pixels of exactly the `from` colour
    // change, whatever their alpha, and the darker pixel of the same hue stays.
    const CImage exact = CImage::tinted(img, from, to, true);
    const QImage e = exact.qPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(e.pixelColor(0, 0), QColor(0, 0, 200, 255));
    EXPECT_EQ(e.pixelColor(1, 0).alpha(), 128);
    // Storing colour multiplied by alpha and dividing it out again can shift a channel slightly at
    // alpha 128, hence the tolerance.
    EXPECT_NEAR(e.pixelColor(1, 0).blue(), 200, 2);
    EXPECT_EQ(e.pixelColor(1, 0).red(), 0);
    EXPECT_EQ(e.pixelColor(2, 0), QColor(128, 0, 128, 255));

    // A loose match also takes darker shades of `from` and darkens `to` by the same ratio: 200 *
    // 128 / 255 is about 100.
    const CImage loose = CImage::tinted(img, from, to, false);
    const QImage l = loose.qPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(l.pixelColor(2, 0), QColor(0, 0, 100, 255)); // `to` times the ratio 128 / 255
    EXPECT_EQ(l.pixelColor(0, 0), QColor(0, 0, 200, 255));

    // Far from the colour: the ratio is out of range.
    QImage other(1, 1, QImage::Format_ARGB32);
    other.setPixelColor(0, 0, QColor(20, 0, 20, 255));
    CImage dim;
    dim.setPixmap(QPixmap::fromImage(other));
    // Here the ratio is only 20 / 255, about 0.08, so even the loose match leaves the pixel alone.
    const CImage untouched = CImage::tinted(dim, from, to, false);
    EXPECT_EQ(untouched.qPixmap().toImage().pixelColor(0, 0), QColor(20, 0, 20, 255));
}

TEST_F(Image, TintedWithoutMatchIsACopy)
{
    const QString file = writePng(path("green.png"), 10, 10, Qt::green);
    CImage img;
    ASSERT_TRUE(img.load(u8(file), CPosition(2, 2, 5, 5)));
    // Since no pixel matches, the result keeps the file name and cut of the source instead of
    // becoming a picture without a file.
    const CImage same = CImage::tinted(img, CColor(255, 0, 0), CColor(0, 0, 255), true);
    EXPECT_EQ(same.fileName(), u8(file));
    EXPECT_EQ(same.cut(), CPosition(2, 2, 5, 5));
    CImage nothing;
    EXPECT_TRUE(CImage::tinted(nothing, CColor(), CColor(), false).isEmpty());
}

TEST_F(Image, RegionOfOpaquePixels)
{
    QImage src(10, 10, QImage::Format_ARGB32);
    src.fill(Qt::transparent);
    // The temporary painter is destroyed at the end of this statement, so painting is finished
    // before the image is read.
    QPainter(&src).fillRect(QRect(0, 0, 4, 10), Qt::red);
    CImage img;
    img.setPixmap(QPixmap::fromImage(src));
    const QRegion r = img.region();
    EXPECT_EQ(r.boundingRect(), QRect(0, 0, 4, 10));
    EXPECT_TRUE(CImage().region().isEmpty());

    // Without an alpha channel everything is opaque.
    QPixmap opaque(5, 5);
    opaque.fill(Qt::blue);
    EXPECT_EQ(CImage::regionOfPixmap(opaque).boundingRect(), QRect(0, 0, 5, 5));
}

TEST_F(Image, ExtendedAndMask)
{
    CImage red(4, 4, CColor(0xFF0000FFu));
    CImage wide;
    // The arguments go in pairs, offset and total width, then offset and total height. The 4 by 4
    // picture lands on x 2 to 5 and y 1 to 4, and the rest is transparent.
    red.extended(2, 10, 1, 6, wide);
    EXPECT_EQ(wide.size(), CSize(10, 6));
    EXPECT_EQ(pixelAt(wide, 0, 0).alpha(), 0);
    EXPECT_EQ(pixelAt(wide, 3, 2), QColor(Qt::red));

    QImage maskImage(4, 4, QImage::Format_ARGB32);
    maskImage.fill(Qt::transparent);
    QPainter(&maskImage).fillRect(QRect(0, 0, 2, 4), Qt::black);
    CImage mask;
    mask.setPixmap(QPixmap::fromImage(maskImage));
    CImage masked;
    // The mask works through its alpha, not its colour: black opaque pixels keep the red, and
    // transparent ones erase it.
    red.applyMask(mask, masked);
    EXPECT_EQ(pixelAt(masked, 1, 1), QColor(Qt::red));
    EXPECT_EQ(pixelAt(masked, 3, 1).alpha(), 0);
}

TEST_F(Image, DrawOnAPainter)
{
    const QString file = writePng(path("d.png"), 4, 4, Qt::red);
    CImage img;
    ASSERT_TRUE(img.load(u8(file)));
    QImage canvas(10, 10, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        // The inner block ends the painter before the canvas is read.
        QPainter p(&canvas);
        img.draw(&p, CPoint(3, 3));
        // A place with a size stretches the picture: 4 by 4 becomes 10 by 2 and fills the bottom
        // two rows. The point above draws it at its own size.
        img.draw(&p, CPosition(0, 8, 10, 2));
        EXPECT_EQ(p.opacity(), 1.0);
    }
    EXPECT_EQ(canvas.pixelColor(4, 4), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(9, 9), QColor(Qt::red));

    // An unloaded image reloads to draw.
    img.unload();
    QImage again(4, 4, QImage::Format_ARGB32);
    again.fill(Qt::white);
    {
        QPainter p(&again);
        img.draw(&p);
    }
    EXPECT_EQ(again.pixelColor(2, 2), QColor(Qt::red));
}

TEST_F(Image, PartsAreDrawnWhereTheImageIsDrawn)
{
    // Glyphs joined into one picture keep the last glyph as a part of the picture.
    CCharacterImageMap map;
    // Packed colours hold red in the lowest byte and blue in the third, so 0xFF0000FF is red and
    // 0xFFFF0000 is blue.
    map.setImage("$", CImage(4, 4, CColor(0xFF0000FFu)));
    map.setImage("2", CImage(4, 4, CColor(0xFFFF0000u)));
    CImage text = map.renderText("$2");
    ASSERT_EQ(text.size(), CSize(8, 4));
    // Drawn at a point and stretched to twice its size: every pixel of the glyphs lands inside the
    // drawn place, nothing at the part's own point outside it.
    for (const CPosition& dst : {CPosition(20, 10, 0, 0), CPosition(20, 10, 16, 8)})
    {
        QImage canvas(40, 24, QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        {
            QPainter p(&canvas);
            text.draw(&p, dst);
        }
        // A zero width or height in the place means the picture's natural size, here 8 by 4 for
        // two glyphs.
        const int w = dst.width > 0 ? dst.width : 8;
        const int h = dst.height > 0 ? dst.height : 4;
        EXPECT_EQ(canvas.pixelColor(dst.left() + 1, dst.top() + 1), QColor(Qt::red)) << dst.width;
        EXPECT_EQ(canvas.pixelColor(dst.left() + w - 1, dst.top() + h - 1), QColor(Qt::blue)) << dst.width;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
            {
                if (x < dst.left() || y < dst.top() || x >= dst.left() + w || y >= dst.top() + h)
                {
                    // ASSERT ends the test at the first stray pixel, where EXPECT could report
                    // hundreds.
                    ASSERT_EQ(canvas.pixelColor(x, y), QColor(Qt::white))
                        << "painted outside at " << x << "," << y << " for width " << dst.width;
                }
            }
    }
}

TEST_F(Image, CharacterImagesJoinLeftToRight)
{
    CCharacterImageMap map;
    map.setImage("1", CImage(5, 10, CColor(0xFF0000FFu)));
    map.setImage("2", CImage(7, 12, CColor(0xFFFF0000u)));
    map.setImage("\xE2\x82\xAC", CImage(3, 3, CColor(0xFF00FF00u))); // the euro sign
    // The literal is split because a hex escape takes in as many hex digits as follow: unsplit,
    // the final 1 would become part of \xAC.
    const CImage text = map.renderText("1x2\xE2\x82\xAC"
                                       "1");
    // The widths add up, 5 + 7 + 3 + 5 = 20, and the tallest glyph gives the height. The unknown x
    // takes no room, and the three bytes of the euro sign count as one character.
    EXPECT_EQ(text.size(), CSize(20, 12));
    EXPECT_EQ(pixelAt(text, 2, 2), QColor(Qt::red));
    EXPECT_EQ(pixelAt(text, 8, 2), QColor(Qt::blue));
    EXPECT_EQ(pixelAt(text, 13, 1), QColor(Qt::green));
    EXPECT_EQ(pixelAt(text, 13, 5).alpha(), 0); // aligned at the top
    EXPECT_EQ(pixelAt(text, 17, 9), QColor(Qt::red));
    EXPECT_TRUE(map.renderText("xyz").isEmpty());
    EXPECT_TRUE(map.renderText("").isEmpty());
}

TEST_F(Image, DrawingIntoALoadedImageLeavesTheCacheAlone)
{
    const QString file = writePng(path("shared.png"), 4, 4, Qt::red);
    CImage a;
    ASSERT_TRUE(a.load(u8(file)));
    {
        // The painter writes straight into a's pixmap, which began as the cached one. The write
        // must land in a copy of its own, or b would load blue.
        QPainter p(&a.qPixmap());
        p.fillRect(0, 0, 4, 4, Qt::blue);
    }
    CImage b;
    ASSERT_TRUE(b.load(u8(file)));
    EXPECT_EQ(pixelAt(b, 1, 1), QColor(Qt::red));
}

TEST_F(Image, ScaleFactorsAndRecut)
{
    const QString file = writePng(path("f.png"), 20, 10, Qt::red, Qt::blue);
    CImage img;
    ASSERT_TRUE(img.load(u8(file)));
    EXPECT_EQ(img.scaleFactorX(), 1.0);
    CImage half;
    img.scaled(10, 20, half);
    EXPECT_TRUE(half.isResized());
    // The factor is new size over original size: 10 / 20 across and 20 / 10 down.
    EXPECT_DOUBLE_EQ(half.scaleFactorX(), 0.5);
    EXPECT_DOUBLE_EQ(half.scaleFactorY(), 2.0);

    // The cut is in the file's coordinates, so x = 5 in the new image is x = 15 in the file, in
    // the blue half.
    img.setRect(CPosition(10, 0, 10, 10));
    EXPECT_EQ(img.size(), CSize(10, 10));
    EXPECT_EQ(pixelAt(img, 5, 5), QColor(Qt::blue));
    img.setRect(CPosition()); // an empty cut changes nothing
    EXPECT_EQ(img.cut(), CPosition(10, 0, 10, 10));
}

TEST_F(Image, ImageWithPoint)
{
    CImageWithPoint a(3, 4, 5, 6);
    EXPECT_EQ(a.point(), CPoint(3, 4));
    EXPECT_EQ(a.size(), CSize(5, 6));
    // Assigning a plain CImage replaces only the picture. Copying a CImageWithPoint, as below,
    // takes the point along.
    a = CImage(2, 2, CColor(0xFF0000FFu));
    EXPECT_EQ(a.point(), CPoint(3, 4)); // the point stays
    EXPECT_EQ(a.size(), CSize(2, 2));
    a.setPoint(CPoint(9, 9));
    const CImageWithPoint b(a);
    EXPECT_EQ(b.point(), CPoint(9, 9));
    EXPECT_TRUE(CImageWithPoint(CPoint(1, 1)).isEmpty());
}
