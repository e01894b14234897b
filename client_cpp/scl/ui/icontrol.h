#pragma once

#include "scl/base/sclcontrolposition.h"
#include "scl/base/sclscaling.h"
#include "scl/ui/iwindow.h"

#include <any>
#include <list>

namespace Poker::scl
{

// Values a control keeps over the re-creation of its Qt object. Each class level puts
// its values at the front and takes them back from the front.
using CSavedParams = std::list<std::any>;

// Style word bits read by every control.
enum EControlStyle : unsigned
{
    kStyleHotImage = 0x8,
    kStyleDisabledImage = 0x20,
    kStyleHidden = 0x40,
    kStyleNoTabStop = 0x800,
};

// Draw-state bits.
enum EDrawState : unsigned
{
    kDrawEnabled = 1,
    kDrawDisabled = 2,
    kDrawHover = 4,
    kDrawPressed = 8,
};

// The control part of every control on a form: its place from the skin, its scaling
// rules, the style word it was created with and the saving of its state while its Qt
// object is made again.
class IControl : public CControlPosition<IControl>
{
public:
    IControl() = default;
    ~IControl() override;

    virtual unsigned getDrawState() const;
    virtual bool fadesWhenDisabled() const { return (m_style & kStyleDisabledImage) == 0; }
    virtual lum::base::CStringUtf8 toolTip() const = 0;
    virtual void setToolTip(const lum::base::CStringUtf8& text) = 0;
    virtual CSavedParams saveParams(unsigned style);
    virtual void postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& savedParams);

    void recalcPosition();
    bool hasActiveScaling() const;
    CScalingContext scalingContext() const;

    unsigned style() const { return m_style; }
    bool isDefaultDrawing() const { return m_defaultDrawing; }
    void setDefaultDrawing(bool on) { m_defaultDrawing = on; }

    static std::any extractFrontSavedParam(CSavedParams& savedParams);
    template <typename T> static T takeFrontSavedParam(CSavedParams& savedParams)
    {
        return std::any_cast<T>(extractFrontSavedParam(savedParams));
    }

    static Qt::Alignment horizontalAlignment(int hAlign) { return qtHorizontalAlignment(hAlign); }
    static Qt::Alignment verticalAlignment(int vAlign) { return qtVerticalAlignment(vAlign); }
    static Qt::Alignment alignment(int hAlign, int vAlign) { return qtAlignment(hAlign, vAlign); }

protected:
    unsigned m_style = 0;
    bool m_defaultDrawing = false;
};

template <typename T> IControl* CTRL(T* obj)
{
    return sclCast<IControl>(obj);
}
template <typename T> const IControl* CTRL(const T* obj)
{
    return sclCast<IControl>(obj);
}

// One control joined to one back end's window class.
template <typename W> class CControlImpl : public IControl, public W
{
public:
    CControlImpl() = default;
    CControlImpl(QObject* object, bool owns) : IControl(), W(object, owns)
    {
        if (W::isWindow())
        {
            m_position = W::windowRect();
            m_originalPosition = m_position;
        }
    }

    void postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& savedParams) override
    {
        W::postCreateWindow(object, ctrlId);
        IControl::postCreateControlAndRestoreParams(object, ctrlId, savedParams);
    }

    using W::setWindowRect;
    void setWindowRect(const CPosition& rect) override
    {
        W::setWindowRect(rect);
        m_position = rect;
    }
    void setFont(const CFont& f) override
    {
        W::setFont(f);
        if (W::isWindow())
            recalcPosition();
    }
    void setHighlightFont(const CFont& f) override
    {
        W::setHighlightFont(f);
        if (W::isWindow())
            recalcPosition();
    }
};

} // namespace Poker::scl
