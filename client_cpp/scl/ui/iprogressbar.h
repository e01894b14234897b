#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/ui/ccontrolbitmap.h"
#include "scl/ui/icontrol.h"

namespace Poker::scl
{

// A value inside a range shown as a bar growing horizontally (1) or vertically (2), with
// an optional text built from a format ("%1" is the value). Skin images: one row is the
// fill image; two rows are the background, then the fill image.
class IProgressBar : public CControlBitmap
{
public:
    explicit IProgressBar(int orientation) : m_orientation(orientation) {}
    ~IProgressBar() override = default;

    // 0: a widgets bar; 1: a Quick bar; any other subsystem: null. The caller owns the bar.
    static IProgressBar* createInstance(int subsystem, int orientation);
    // Image rows of the style word: 1 with bit 0x4000, else 2.
    static int imageRowsFromStyle(unsigned style) { return (style & 0x4000) ? 1 : 2; }

    virtual void setOrientation(int orientation) { m_orientation = orientation; }
    virtual void setFormat(const lum::base::CStringUtf8& format) { m_format = format; }
    virtual void create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style,
                        int ctrlId) = 0;
    virtual int minimum() const = 0;
    virtual void setMinimum(int v) = 0;
    virtual int maximum() const = 0;
    virtual void setMaximum(int v) = 0;
    virtual int value() const = 0;
    virtual void setValue(int v) = 0;
    virtual bool isTextVisible() const = 0;
    virtual void setTextVisible(bool on) = 0;

    int orientation() const { return m_orientation; }
    lum::base::CStringUtf8 format() const { return m_format; }
    // The format with "%1" replaced by the value.
    lum::base::CStringUtf8 formattedText(int value) const;

protected:
    // The step both back ends end their create with: font, position, orientation and, on a
    // first creation only, the range 0..100 and the value 0 (a re-created bar keeps its own).
    void createShared(const CPosition& pos, const CFont& font, bool firstCreation);

    int m_orientation;
    lum::base::CStringUtf8 m_format = "%1%%";
};

// The bar's shared behaviour over one back end's control class: range, value and text
// visibility survive a re-creation of the Qt object.
template <typename B> class CProgressBarImpl : public IProgressBar, public B
{
public:
    explicit CProgressBarImpl(int orientation) : IProgressBar(orientation) {}
    ~CProgressBarImpl() override
    {
        if (B::isWindow())
            B::destroyWindow();
    }

    CSavedParams saveParams(unsigned style) override
    {
        const bool live = B::isWindow();
        const int mn = live ? minimum() : 0;
        const int mx = live ? maximum() : 100;
        const int v = live ? value() : 0;
        const bool text = live ? isTextVisible() : true;
        CSavedParams saved = B::saveParams(style);
        if (!saved.empty())
        {
            saved.push_front(mn);
            saved.push_front(mx);
            saved.push_front(v);
            saved.push_front(text);
        }
        return saved;
    }

    void postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& savedParams) override
    {
        const bool live = B::isWindow();
        int mn = live ? minimum() : 0;
        int mx = live ? maximum() : 100;
        int v = live ? value() : 0;
        bool text = live ? isTextVisible() : false;
        if (!savedParams.empty())
        {
            text = IControl::takeFrontSavedParam<bool>(savedParams);
            v = IControl::takeFrontSavedParam<int>(savedParams);
            mx = IControl::takeFrontSavedParam<int>(savedParams);
            mn = IControl::takeFrontSavedParam<int>(savedParams);
        }
        B::postCreateControlAndRestoreParams(object, ctrlId, savedParams);
        if (!B::isWindow())
            return;
        if (mn != minimum())
            setMinimum(mn);
        if (mx != maximum())
            setMaximum(mx);
        if (v != value())
            setValue(v);
        if (text != isTextVisible())
            setTextVisible(text);
    }

    bool getControlSize(CSize& size) override
    {
        SCL_ASSERT(m_images.isEmpty() == B::isDefaultDrawing());
        if (B::isDefaultDrawing())
        {
            size = CSize(B::m_position.width, B::m_position.height);
            return true;
        }
        if (!B::m_position.fixedWidth)
            size.width = m_images.cellWidth();
        if (!B::m_position.fixedHeight)
            size.height = m_images.cellHeight();
        if (B::hasActiveScaling())
        {
            const CScalingContext ctx = B::scalingContext();
            size.width = ctx.scaleX(size.width);
            size.height = ctx.scaleY(size.height);
        }
        return true;
    }
};

} // namespace Poker::scl
