#pragma once

#include "scl/base/sclposition.h"

namespace Poker::scl
{

// The design size of a form's content: the size its skin background was drawn for.
// Forms scale and place their controls between this size and the current content size.
class CFormBackground
{
public:
    virtual ~CFormBackground() = default;

    virtual int backgroundWidth() const { return m_designSize.width; }
    virtual int backgroundHeight() const { return m_designSize.height; }
    // Horizontal offset of the content inside the client area.
    virtual int contentOffsetX() const { return 0; }
    virtual int menuBarHeight() const { return 0; }
    virtual void layoutBackground() {}

    void setDesignSize(const CSize& size) { m_designSize = size; }
    CSize designSize() const { return m_designSize; }

    // The user may resize the form; it keeps its design aspect ratio while resized.
    bool m_manualResize = false;
    bool m_keepAspectRatio = true;
    // Content is laid out at the design size whatever the form's size.
    bool m_scalingOff = false;

private:
    CSize m_designSize;
};

} // namespace Poker::scl
