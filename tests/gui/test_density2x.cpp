// Run with QT_SCALE_FACTOR=2: on a dense screen the loader leaves density files to the
// image loading, which takes felt@2x.png for felt.png at twice the pixels.
#include "../support/skintree.h"

#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cresloader.h"

#include <QGuiApplication>

using namespace Poker::gui;
using namespace guitest;
using Poker::scl::CImage;
using Poker::scl::CSize;

TEST(ResLoaderDenseScreen, DensityFilesComeFromTheImageLoading)
{
    ASSERT_GT(CImage::devicePixelRatio(), 1.9) << "run with QT_SCALE_FACTOR=2";
    CResFSDataProvider::clearCaches();
    CSkinTree tree;
    tree.write("skin/res.xml", "<skin><f><resize x='K' y='K' w='K' h='K'/><img src='felt.png'/></f></skin>");
    tree.writePng("skin/felt.png", 200, 133, Qt::red);
    tree.writePng("skin/felt@2x.png", 400, 266, Qt::blue);
    CResFSDataProvider provider;
    provider.setRootPath(utf8(tree.path("skin/")));
    CResLoader loader(&provider, nullptr);
    loader.loadDocument(utf8(tree.path("skin/res.xml")));
    loader.setAspectRatioKind(9);
    loader.setScaling(CSize(200, 133), CSize(350, 230));

    CImage image;
    // Starts as true, so the false expected below must come from the loader.
    bool converted = true;
    CSize size;
    ASSERT_TRUE(loader.loadImageElement(loader.getNode("/f/img"), image, converted, size, "", 1, 1));
    EXPECT_FALSE(converted);
    // The size counts logical units: 400 pixels at a ratio of 2 are 200.
    EXPECT_EQ(image.size(), CSize(200, 133));
    const QPixmap pixmap = image.qPixmap();
    EXPECT_EQ(pixmap.width(), 400);
    EXPECT_EQ(QColor(pixmap.toImage().pixel(10, 10)), QColor(Qt::blue));
    CResFSDataProvider::clearCaches();
}
