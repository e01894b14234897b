#pragma once

#include "scl/base/sclscaling.h"
#include "scl/ui/ccontrolbitmap.h"
#include "scl/ui/icontrol.h"

namespace Poker::scl
{

class IButton;

// Hears every click of a button.
class IButtonEvents
{
public:
    virtual ~IButtonEvents() = default;
    virtual void buttonClicked(IButton* sender) = 0;
};

// Style bits of buttons.
enum EButtonStyle : unsigned
{
    kButtonHotImage = 0x8,
    kButtonDisabledImage = 0x20,
    kButtonPressedHotImage = 0x1000,
    kButtonSingleImage = 0x4000
};

// The push button: a band of its state image per draw state, an optional icon over it,
// a text, and a pushed latch for button groups. The state image is one column of bands:
// 0 normal, 1 pressed or checked, 2 hover, then disabled (3, or 2 without hover band),
// then pressed-and-hover.
class IButton : public CControlBitmap
{
public:
    struct CIcon
    {
        CImageMatrix images;
        CSize size;
        CPosition position;
        CPosition originalPosition;
        CScaling scaling;
        CScaling altScaling;
    };

    IButton(IButtonEvents* events, bool fireOnPress, bool fitToText);
    ~IButton() override;

    virtual void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text,
                        const CFont& font, unsigned style, int ctrlId, const CFont* highlightFont = nullptr);
    virtual bool isDown() const = 0;
    virtual void setDown(bool down) = 0;
    virtual bool isCheckable() const = 0;
    virtual void setCheckable(bool on) = 0;
    virtual bool isChecked() const = 0;
    virtual void setChecked(bool on) = 0;
    virtual void click() = 0;
    virtual unsigned styleFlags() const = 0;
    virtual void setStyleFlags(unsigned style) = 0;
    // Clicks repeat while the button is held (back ends without it: nothing).
    virtual void setAutoRepeat(bool /*on*/) {}

    static IButton* createInstance(int subsystem, IButtonEvents* events, bool fireOnPress = false,
                                   bool fitToText = false);
    static int imageColumnCount(unsigned style);
    // The band of the state image drawn for a draw state and style; -1 for none. A band the
    // image lacks falls back to an existing one.
    static int bandForState(unsigned drawState, unsigned style, int bandCount);

    // Loads a non-empty image as the state bands first.
    void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text, const CFont& font,
                unsigned style, int ctrlId, const CFont* highlightFont, const CImage& image);
    void setIcon(const CImage& image, const CPosition& pos);
    const CIcon& icon() const { return m_icon; }
    CIcon& iconData() { return m_icon; }
    int textHAlign() const { return m_textHAlign; }
    int textVAlign() const { return m_textVAlign; }
    void setTextHAlign(int align);
    void setTextVAlign(int align);
    bool isPushed() const { return m_pushed; }
    void setPushed(bool pushed);
    bool fireOnPress() const { return m_fireOnPress; }
    bool fitToText() const { return m_fitToText; }
    // The skin's adjust-width flag: the bands follow the text's width.
    void setFitToText(bool on) { m_fitToText = on; }
    CPosition textRect(const CPosition& rect = CPosition()) const;
    void fitImagesToText(const lum::base::CStringUtf8& text);
    void fireClicked();
    IButtonEvents* eventProcessor() const { return m_eventProcessor; }
    // The layout pass: the bands re-cut from their design cell size and the icon placed, by
    // the scaling context of the form's current size.
    void layoutImages(const CScalingContext& ctx, const CScaling& rule);
    const CSize& designCellSize() const { return m_designCellSize; }

protected:
    CIcon m_icon;
    bool m_fireOnPress = false;
    bool m_fitToText = false;
    int m_textHAlign = 1;
    int m_textVAlign = 1;
    bool m_pushed = false;
    IButtonEvents* m_eventProcessor = nullptr;
    CSize m_designCellSize;
};

template <typename T> IButton* BTN(T* obj)
{
    return sclCast<IButton>(obj);
}

// The button's behaviour over one back end's control class.
template <typename B> class CButtonImpl : public IButton, public B
{
public:
    CButtonImpl(IButtonEvents* events, bool fireOnPress, bool fitToText)
        : IButton(events, fireOnPress, fitToText)
    {
    }

    unsigned getDrawState() const override
    {
        unsigned state = B::getDrawState();
        if (m_pushed || isDown() || isChecked())
            state |= kDrawPressed;
        return state;
    }
    void setText(const lum::base::CStringUtf8& text) override
    {
        const lum::base::CStringUtf8 shown = B::displayText(text);
        m_text = shown;
        this->applyText();
        if (m_fitToText && !shown.contains("\n"))
            fitImagesToText(shown);
    }
    void getText(lum::base::CStringUtf8& out) const override { out = m_text; }
    void postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& saved) override
    {
        B::postCreateControlAndRestoreParams(object, ctrlId, saved);
        if (m_pushed && !isDown())
        {
            m_pushed = false;
            setPushed(true);
        }
    }
    bool getControlSize(CSize& size) override
    {
        if (B::isDefaultDrawing())
        {
            size = B::position().size();
            return true;
        }
        size = CSize(m_images.cellWidth(), m_images.cellHeight());
        if (B::hasActiveScaling())
        {
            // Scaled from the design cells: the current ones may be re-cut already.
            if (m_designCellSize.width > 0 && m_designCellSize.height > 0)
                size = m_designCellSize;
            const CScalingContext c = B::scalingContext();
            size = CSize(c.scaleX(size.width), c.scaleY(size.height));
        }
        return true;
    }
    unsigned styleFlags() const override { return B::m_style; }
    void setStyleFlags(unsigned style) override
    {
        B::m_style = style;
        if (B::isWindow())
            B::invalidateRect();
    }

protected:
    lum::base::CStringUtf8 m_text;
};

} // namespace Poker::scl
