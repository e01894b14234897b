/*
 * Walks the cells row by row to drop or restore their pixels, skipping places past cellCount: with
 * 2 rows, 3 columns and 5 cells, index 5 is left out.
 */
#include "scl/ui/ccontrolbitmap.h"

namespace Poker::scl
{

void CControlBitmap::unloadImages()
{
    for (int r = 0; r < m_images.rows(); ++r)
        for (int c = 0; c < m_images.cols(); ++c)
            if (static_cast<size_t>(c + r * m_images.cols()) < m_images.cellCount())
                m_images.cell(c, r).unload();
}

void CControlBitmap::reloadImages()
{
    for (int r = 0; r < m_images.rows(); ++r)
        for (int c = 0; c < m_images.cols(); ++c)
            if (static_cast<size_t>(c + r * m_images.cols()) < m_images.cellCount())
                m_images.cell(c, r).reload();
}

} // namespace Poker::scl
