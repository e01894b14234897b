/*
 * Checks how an image matrix cuts one source image into a grid of cells, and how trimming,
 * resizing, swapping the source and rendering act on those cells. The fixture paints a strip of
 * three states and saves it, so some tests load from a file while others pass single-colour images
 * built in memory. Cells are then judged by their size, by their cut rectangle in the source and
 * by sampled pixels. Each test builds its own matrix, so no state passes between tests.
 */
#include "imagetestutil.h"

#include "scl/base/sclimagematrix.h"

using namespace Poker::scl;
using namespace scltest;

namespace
{
class ImageMatrix : public ImageFolder
{
protected:
    // 90 x 30: three 30 x 30 states, red, green and blue.
    QString writeStates()
    {
        QImage img(90, 30, QImage::Format_ARGB32);
        QPainter p(&img);
        p.fillRect(0, 0, 30, 30, Qt::red);
        p.fillRect(30, 0, 30, 30, Qt::green);
        p.fillRect(60, 0, 30, 30, Qt::blue);
        // Leaves a green frame 2 pixels wide around the yellow, so the centre of the middle state
        // is yellow and trimming 2 from each side removes all the green.
        p.fillRect(32, 2, 26, 26, Qt::yellow); // the inner part of the middle state
        p.end();
        const QString file = path("states.png");
        EXPECT_TRUE(img.save(file));
        return file;
    }
};
} // namespace

TEST_F(ImageMatrix, CutsThreeColumns)
{
    CImageMatrix m;
    ASSERT_TRUE(m.loadImage(u8(writeStates()), 3, 1));
    EXPECT_EQ(m.cols(), 3);
    EXPECT_EQ(m.rows(), 1);
    EXPECT_EQ(m.cellWidth(), 30);
    EXPECT_EQ(m.cellHeight(), 30);
    ASSERT_EQ(m.cellCount(), 3u);
    const QColor colours[] = {Qt::red, Qt::yellow, Qt::blue};
    for (int c = 0; c < 3; ++c)
    {
        // The cut is in source coordinates, so column 2 starts at x = 60, while the region checked
        // below is relative to the cell itself.
        EXPECT_EQ(m.cell(c, 0).cut(), CPosition(30 * c, 0, 30, 30));
        EXPECT_EQ(m.cell(c, 0).size(), CSize(30, 30));
        EXPECT_EQ(pixelAt(m.cell(c, 0), 15, 15), colours[c]) << c;
    }
    EXPECT_EQ(m.cellRegion(1, 0).boundingRect(), QRect(0, 0, 30, 30));
}

TEST_F(ImageMatrix, CellIndexIsRowMajor)
{
    CImageMatrix m;
    ASSERT_TRUE(m.loadImage(CImage(90, 90, CColor(0xFF0000FFu)), 3, 3));
    // Arguments are column, then row. Row-major index 7 in a 3-wide grid is column 7 % 3 = 1, row
    // 7 / 3 = 2, the cell replaced here.
    m.cell(1, 2) = CImage(1, 1, CColor(0xFF00FF00u));
    EXPECT_EQ(m.cell(7 % 3, 7 / 3).size(), CSize(1, 1));
    m.updateCellSize();
    // One 1 x 1 cell among 30 x 30 ones does not shrink the common width.
    EXPECT_EQ(m.cellWidth(), 30);
}

TEST_F(ImageMatrix, FailedLoadsKeepTheMatrix)
{
    CImageMatrix m;
    ASSERT_TRUE(m.loadImage(u8(writeStates()), 3, 1));
    EXPECT_FALSE(m.loadImage(upath("missing.png"), 2, 2));
    EXPECT_FALSE(m.loadImage(CImage(), 2, 2));
    EXPECT_FALSE(m.loadImage(CImage(10, 10, CColor(0xFF000000u)), 0, 1));
    EXPECT_FALSE(m.loadImage(CImage(10, 10, CColor(0xFF000000u)), 1, -1));
    EXPECT_EQ(m.cellCount(), 3u);
    EXPECT_EQ(m.cols(), 3);

    // A valid load replaces everything.
    ASSERT_TRUE(m.loadImage(CImage(101, 10, CColor(0xFF000000u)), 2, 1));
    EXPECT_EQ(m.cellCount(), 2u);
    // 101 / 2 rounds down to 50, so the odd pixel column belongs to no cell width.
    EXPECT_EQ(m.cellWidth(), 50);
    m.clear();
    EXPECT_TRUE(m.isEmpty());
    EXPECT_TRUE(m.cellRegion(0, 0).isEmpty());
    // Clearing drops the cells but keeps the column count, so cols() cannot tell whether a matrix
    // is empty.
    EXPECT_EQ(m.cols(), 2);
}

TEST_F(ImageMatrix, TrimAndProportionalResize)
{
    CImageMatrix m;
    ASSERT_TRUE(m.loadImage(u8(writeStates()), 3, 1));
    m.trimCell(1, 0, 2, 2, 2, 2);
    EXPECT_EQ(m.cell(1, 0).size(), CSize(26, 26));
    EXPECT_EQ(m.cell(1, 0).cut(), CPosition(32, 2, 26, 26));
    EXPECT_EQ(pixelAt(m.cell(1, 0), 0, 0), QColor(Qt::yellow));
    EXPECT_EQ(pixelAt(m.cell(1, 0), 25, 25), QColor(Qt::yellow));
    m.trimCell(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(m.cell(0, 0).size(), CSize(30, 30));

    m.trimCell(2, 0, 0, 0, 10, 0); // 20 wide
    // The common cell size goes from 30 to 60, a factor of 2 applied to every cell: the trimmed
    // ones go from 20 x 30 to 40 x 60 and from 26 x 26 to 52 x 52, keeping their proportions.
    m.resizeCells(60, 60);
    EXPECT_EQ(m.cell(0, 0).size(), CSize(60, 60));
    EXPECT_EQ(m.cell(2, 0).size(), CSize(40, 60));
    EXPECT_EQ(m.cell(1, 0).size(), CSize(52, 52));
    EXPECT_EQ(m.cellWidth(), 60);
    EXPECT_EQ(m.source().size(), CSize(180, 60));
    EXPECT_EQ(pixelAt(m.cell(0, 0), 30, 30), QColor(Qt::red));
}

TEST_F(ImageMatrix, SetImageScalesToTheSourceSize)
{
    CImageMatrix m;
    ASSERT_TRUE(m.loadImage(CImage(20, 10, CColor(0xFF0000FFu)), 2, 1));
    // The new 40 x 20 picture is scaled down to the old 20 x 10 source, so the existing cuts stay
    // valid. The packed value 0xFFFF0000 reads as blue here, not red.
    m.setImage(CImage(40, 20, CColor(0xFFFF0000u)));
    EXPECT_EQ(m.source().size(), CSize(20, 10));
    EXPECT_EQ(pixelAt(m.cell(1, 0), 5, 5), QColor(Qt::blue));
    EXPECT_EQ(m.cell(1, 0).size(), CSize(10, 10));
}

TEST_F(ImageMatrix, SvgCellsRender)
{
    CImageMatrix m;
    const QString file = writeFile(path("states.svg"), svgText(40, 20, "#ff0000", "#0000ff"));
    ASSERT_TRUE(m.loadImage(u8(file), 2, 1));
    m.renderCells();
    EXPECT_TRUE(m.cell(1, 0).isSvg());
    EXPECT_FALSE(m.cell(1, 0).rawPixmap().isNull());
    EXPECT_EQ(pixelAt(m.cell(1, 0), 10, 10), QColor(Qt::blue));
    EXPECT_EQ(pixelAt(m.cell(0, 0), 10, 10), QColor(Qt::red));
}
