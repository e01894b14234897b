#pragma once

#include "scl/base/sclimage.h"
#include "scl/base/sclposition.h"

namespace Poker::scl
{

class IWindow;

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
    // The control that shows the background image; null until the form makes it.
    virtual IWindow* backgroundControl() const { return nullptr; }
    // Takes the image and lays the background out again.
    virtual void setBackgroundImage(const CImage& image) { m_backgroundImage = image; }
    const CImage& backgroundImage() const { return m_backgroundImage; }

    void setDesignSize(const CSize& size) { m_designSize = size; }
    CSize designSize() const { return m_designSize; }

    // The user may resize the form; it keeps its design aspect ratio while resized.
    bool m_manualResize = false;
    bool m_keepAspectRatio = true;
    // Content is laid out at the design size whatever the form's size.
    bool m_scalingOff = false;

protected:
    CImage m_backgroundImage;

private:
    CSize m_designSize;
};

} // namespace Poker::scl
