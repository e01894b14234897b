#pragma once

#include "scl/base/sclimagematrix.h"

namespace Poker::scl
{

// The state images of a control: one image cut into rows and columns of cells.
class CControlBitmap
{
public:
    CControlBitmap() = default;
    virtual ~CControlBitmap() = default;

    // Every cell drops its pixels, or gets them back.
    virtual void unloadImages();
    virtual void reloadImages();

    CImageMatrix& images() { return m_images; }
    const CImageMatrix& images() const { return m_images; }

protected:
    CImageMatrix m_images;
};

} // namespace Poker::scl
