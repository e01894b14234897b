#pragma once
// Pictures of the table drawing tests, drawn at the screen's pixel ratio: a chip strip of the 14
// denominations (each chip labelled with its amount), a bar strip of one column and two rows
// (normal, low time), a card matrix of 14 columns and 4 suits with the back in column 13 of
// row 0, plain pictures, and a comparison of rendered pictures with golden files.

#include "scl/base/sclcolor.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclimagematrix.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <functional>

class QPainter;

namespace Poker::testsupport
{

// A transparent picture of a logical size painted by `paint` in logical coordinates.
scl::CImage paintedImage(int width, int height, const std::function<void(QPainter&)>& paint);
// A filled rectangle, optionally with a 1-pixel border of another colour.
scl::CImage solidImage(int width, int height, scl::CColor fill, scl::CColor border = scl::CColor());
// 14 chips of cellW x cellH in one row, smallest denomination first, each a coloured disc
// with its amount ("1", "5", "25", ..., "1M" for a million and up).
scl::CImageMatrix chipStrip(int cellW, int cellH);
// The same strip cut into another number of columns (a broken skin).
scl::CImageMatrix chipStripWithColumns(int cellW, int cellH, int columns);
// One column, two rows: row 0 a green bar, row 1 a red one.
scl::CImageMatrix barStrip(int width, int height);
// 14 columns (13 values and the back in column 13 of row 0) by 4 suits.
scl::CImageMatrix cardMatrix(int cellW, int cellH);

// The picture's pixels at its pixel ratio.
QImage pixelsOf(const scl::CImage& image);
// Compares a picture with the PNG at `path`: equal size and at most `maxDiffering` pixels
// whose channels differ by more than `tolerance`. With KAV_UPDATE_GOLDENS=1 in the
// environment the file is written instead.
::testing::AssertionResult matchesGolden(const scl::CImage& image, const QString& path, int tolerance = 24,
                                         int maxDiffering = 8);

} // namespace Poker::testsupport
