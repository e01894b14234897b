/*
 * Declares the check box interface and a template that adds its behaviour to a back end's control
 * class. The template keeps the text itself, maps the checked state to the pressed band and
 * computes the control's size from the state image and the text. When the control is re-created,
 * it puts the check state in front of the base class's saved values and takes it off again before
 * the base restores its own.
 */
#pragma once

#include "scl/ui/ccontrolbitmap.h"
#include "scl/ui/icontrol.h"

namespace Poker::scl
{

class ICheckBox;

// Hears every state change the player makes (a radio button: only becoming checked).
class ICheckBoxEvents
{
public:
    virtual ~ICheckBoxEvents() = default;
    virtual void checkBoxStateChanged(ICheckBox* sender) = 0;
};

enum ECheckBoxStyle : unsigned
{
    kCheckBoxRadio = 0x100,
    kCheckBoxRadioStartsGroup = 0x2000
};

// The check box, also serving as radio button: a state band (0 unchecked, 1 checked,
// then hover and disabled) at the left, its text after it.
class ICheckBox : public CControlBitmap
{
public:
    explicit ICheckBox(ICheckBoxEvents* events);
    ~ICheckBox() override;

    virtual void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text,
                        const CFont& font, unsigned style, int ctrlId, const CFont* highlightFont = nullptr);
    virtual bool isDown() const = 0;
    virtual bool checkState() const = 0;
    // With notify false the listener is not to be told; restoring after a re-creation relies on
    // this.
    virtual void setCheckState(bool checked, bool notify) = 0;
    virtual void click() = 0;

    static ICheckBox* createInstance(int subsystem, ICheckBoxEvents* events);
    static int imageColumnCount(unsigned style);

    void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text, const CFont& font,
                unsigned style, int ctrlId, const CFont* highlightFont, const CImage& image);
    bool isRadio() const { return m_radio; }
    bool isRadioStyle() const;
    void fireStateChanged();
    ICheckBoxEvents* eventProcessor() const { return m_eventProcessor; }

protected:
    bool m_radio = false;
    // Not owned; it must stay alive as long as the check box can report changes.
    ICheckBoxEvents* m_eventProcessor = nullptr;
};

// The check box's behaviour over one back end's control class.
template <typename B> class CCheckBoxImpl : public ICheckBox, public B
{
public:
    explicit CCheckBoxImpl(ICheckBoxEvents* events) : ICheckBox(events) {}

    unsigned getDrawState() const override
    {
        unsigned state = B::getDrawState();
        // Checked is drawn like held down, so both select the same band.
        if (isDown() || checkState())
            state |= kDrawPressed;
        return state;
    }
    CPoint topLeftTextOffset() const override
    {
        if (B::isDefaultDrawing())
            return CPoint(20, 0);
        const CTextMargins& m = B::textMargins();
        // Without left and top margins the text starts 2 pixels after the band, scaled with the
        // form: a 16 pixel cell gives 18, or 27 at a factor of 1.5. Margins that are set are used
        // unscaled.
        if (m.left == 0 && m.top == 0)
        {
            int x = m_images.cellWidth() + 2;
            if (B::hasActiveScaling())
                x = B::scalingContext().scaleX(x);
            return CPoint(x, 0);
        }
        return CPoint(m.left, m.top);
    }
    void getText(lum::base::CStringUtf8& out) const override { out = m_text; }
    void setText(const lum::base::CStringUtf8& text) override
    {
        // Stored before the window test so that text set early is not lost, and before
        // recalcPosition, which measures the stored text.
        m_text = B::displayText(text);
        if (!B::isWindow())
            return;
        this->applyText();
        B::invalidateRect();
        B::recalcPosition();
    }
    CSavedParams saveParams(unsigned style) override
    {
        // Read first, because the base step destroys the window and the state with it.
        const bool checked = B::isWindow() && checkState();
        CSavedParams saved = B::saveParams(style);
        // An empty list means there was no window to save from. It must stay empty, as restoring
        // takes any entry as a sign of a full set.
        if (!saved.empty())
            saved.emplace_front(checked);
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& saved) override
    {
        bool checked = false;
        const bool had = !saved.empty();
        if (had)
            checked = IControl::takeFrontSavedParam<bool>(saved);
        B::postCreateControlAndRestoreParams(object, ctrlId, saved);
        // Restores silently: the player changed nothing, so the listener must not hear of it.
        if (had && checked != checkState())
            setCheckState(checked, false);
    }
    bool getControlSize(CSize& size) override
    {
        const CPosition& p = B::position();
        // A fixed width is passed on to the measurement; 0 stands for no given width.
        const CSize text = B::calcTextSize(m_text, p.fixedWidth ? p.width : 0);
        const CPoint offset = topLeftTextOffset();
        if (B::isDefaultDrawing())
        {
            size = CSize(offset.x + text.width, std::max(text.height, 20));
            return true;
        }
        CSize cell(m_images.cellWidth(), m_images.cellHeight());
        if (B::hasActiveScaling())
            cell = CSize(B::scalingContext().scaleX(cell.width), B::scalingContext().scaleY(cell.height));
        // The larger of text and band wins in each direction. Offset 18, text 50 by 14 and a cell
        // of 16 by 20 give 68 by 20.
        size =
            CSize(std::max(offset.x + text.width, cell.width), std::max(text.height + offset.y, cell.height));
        return true;
    }

protected:
    lum::base::CStringUtf8 m_text;
};

} // namespace Poker::scl
