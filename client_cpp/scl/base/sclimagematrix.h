/*
 * Holds a source image together with the cells cut from it, stored row by row in one vector.
 * loadImage() defines the grid and setImage() refills it; the other operations change the cells in
 * place. Cell access has no range check, so the grid must be filled first.
 */
#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclimage.h"

#include <QRegion>

#include <vector>

namespace Poker::scl
{

// One image cut into a grid of equal cells: a control's state images, one column
// per state and one row per look.
class CImageMatrix
{
public:
    CImageMatrix() = default;

    bool loadImage(const lum::base::CStringUtf8& fileName, int nCols, int nRows);
    bool loadImage(const CImage& image, int nCols, int nRows);
    void setImage(const CImage& image);

    // Row-major index: with 4 columns, column 2 of row 1 is element 6. A column equal to cols()
    // would land in the next row.
    CImage& cell(int column, int row) { return m_cells[static_cast<size_t>(column + row * m_cols)]; }
    const CImage& cell(int column, int row) const
    {
        return m_cells[static_cast<size_t>(column + row * m_cols)];
    }
    QRegion cellRegion(int column, int row) const;

    // Drops the cells only; the counts, cell size and source remain.
    void clear() { m_cells.clear(); }
    void updateCellSize();
    void renderCells();
    void resizeCells(int cellWidth, int cellHeight);
    void trimCell(int column, int row, int left, int top, int right, int bottom);

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    int cellWidth() const { return m_cellWidth; }
    int cellHeight() const { return m_cellHeight; }
    const CImage& source() const { return m_source; }
    size_t cellCount() const { return m_cells.size(); }
    bool isEmpty() const { return m_cells.empty(); }

private:
    int m_rows = 0;
    int m_cols = 0;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    CImage m_source;
    std::vector<CImage> m_cells;
};

} // namespace Poker::scl
