/*
 * Cuts one image into a grid of cell images and keeps the source beside them. loadImage() sets the
 * grid and cell size, then setImage() stores the source and copies each cell out of it. A later
 * setImage() fits a new picture to the existing grid, while resizeCells() and trimCell() work on
 * cells already cut. Cell width and height are shared by these steps, so they have to match the
 * source whenever it is cut.
 */
#include "scl/base/sclimagematrix.h"

#include <algorithm>

namespace Poker::scl
{

bool CImageMatrix::loadImage(const lum::base::CStringUtf8& fileName, int nCols, int nRows)
{
    CImage image;
    if (!image.load(fileName, CPosition()))
        return false;
    return loadImage(image, nCols, nRows);
}

bool CImageMatrix::loadImage(const CImage& image, int nCols, int nRows)
{
    // Counts below one cut nothing: the matrix is left as it was.
    if (nRows <= 0 || nCols <= 0 || image.isEmpty())
        return false;
    // With the source emptied, setImage() below takes the new image at its own size and does not
    // scale it to the previous one.
    m_source.clear();
    m_cells.clear();
    m_rows = nRows;
    m_cols = nCols;
    m_cells.resize(static_cast<size_t>(nRows) * static_cast<size_t>(nCols));
    // The division is truncated: an image 100 wide in 3 columns gives cells of 33, and the last
    // pixel column belongs to no cell.
    m_cellWidth = static_cast<int>(static_cast<float>(image.width()) / static_cast<float>(nCols));
    m_cellHeight = static_cast<int>(static_cast<float>(image.height()) / static_cast<float>(nRows));
    setImage(image);
    return true;
}

void CImageMatrix::setImage(const CImage& image)
{
    // A replacement of another size is scaled to the current source, because the cell size was
    // worked out from that one.
    if (m_source.isEmpty() || image.size() == m_source.size())
    {
        m_source = image;
    }
    else
    {
        const CSize size = m_source.size();
        CImage copy(image);
        copy.scaled(size.width, size.height, m_source);
    }
    // Brings the cells back after clear(), which leaves the row and column counts in place.
    m_cells.resize(static_cast<size_t>(m_rows) * static_cast<size_t>(m_cols));
    for (int r = 0; r < m_rows; ++r)
    {
        for (int c = 0; c < m_cols; ++c)
        {
            CImage& target = cell(c, r);
            target.clear();
            m_source.drawTo(CPosition(c * m_cellWidth, r * m_cellHeight, m_cellWidth, m_cellHeight), target,
                            CPoint(-1, -1));
        }
    }
}

QRegion CImageMatrix::cellRegion(int column, int row) const
{
    if (m_cells.empty())
        return QRegion();
    return cell(column, row).region();
}

// Takes the largest width and height among the cells, which may differ after trimCell(). With no
// cells both become 0.
void CImageMatrix::updateCellSize()
{
    m_cellWidth = 0;
    m_cellHeight = 0;
    for (const auto& c : m_cells)
    {
        m_cellWidth = std::max(m_cellWidth, c.width());
        m_cellHeight = std::max(m_cellHeight, c.height());
    }
}

void CImageMatrix::renderCells()
{
    for (auto& c : m_cells)
        c.qPixmap();
}

void CImageMatrix::resizeCells(int w, int h)
{
    for (auto& c : m_cells)
    {
        // A cell narrower than the cell width (a trimmed one) keeps its proportion;
        // with no old cell size to compare with, the new size is taken as it is.
        const int nw = (c.width() == m_cellWidth || m_cellWidth == 0) ? w : c.width() * w / m_cellWidth;
        const int nh = (c.height() == m_cellHeight || m_cellHeight == 0) ? h : c.height() * h / m_cellHeight;
        CImage resized;
        c.scaled(nw, nh, resized);
        c = resized;
    }
    // Stored only after the loop, which compares each cell with the old size.
    m_cellWidth = w;
    m_cellHeight = h;
    // The source follows the grid so that a later setImage() cuts at the new cell size.
    if (m_source.size() != CSize(m_cols * w, m_rows * h))
    {
        CImage resized;
        m_source.scaled(m_cols * w, m_rows * h, resized);
        m_source = resized;
    }
}

// Cuts the given margins off one cell. The shared cell size and the source stay as they are, so
// the next setImage() restores the full cell.
void CImageMatrix::trimCell(int column, int row, int left, int top, int right, int bottom)
{
    if (left == 0 && top == 0 && right == 0 && bottom == 0)
        return;
    CImage& c = cell(column, row);
    CImage trimmed;
    CImage copy(c);
    copy.drawTo(CPosition(left, top, c.width() - left - right, c.height() - top - bottom), trimmed,
                CPoint(-1, -1));
    c = trimmed;
}

} // namespace Poker::scl
