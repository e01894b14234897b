/*
 * Holds the combo box logic shared by the widget and Qt Quick back ends. Creation loads the state
 * image, then sets font and position on an existing window; the items are left to the back end.
 * Setters skip equal values and touch the window only if there is one, and a picked item goes to
 * the one listener, which must not be null.
 */
#include "scl/ui/icombobox.h"

#include "scl/ui/quick/cquickcombobox.h"
#include "scl/ui/widgets/cwidgetcombobox.h"

namespace Poker::scl
{

IComboBox::IComboBox(IComboBoxEvents* events) : m_eventProcessor(events)
{
    SCL_ASSERT(m_eventProcessor != nullptr);
}

IComboBox::~IComboBox() = default;

IComboBox* IComboBox::createInstance(int subsystem, IComboBoxEvents* events)
{
    if (subsystem == 0)
        return new CWidgetComboBox(events);
    if (subsystem == 1)
        return new CQuickComboBox(events);
    return nullptr;
}

int IComboBox::imageColumnCount(unsigned style)
{
    return 2 + ((style & kStyleHotImage) ? 1 : 0) + ((style & kStyleDisabledImage) ? 1 : 0);
}

// Disabled comes before open, and open before hover. With both optional bands the disabled one is
// 3, without a hover band it is 2.
int IComboBox::bandForState(unsigned drawState, unsigned style, int bandCount, double& opacity)
{
    opacity = 1.0;
    int band = 0;
    if (drawState & kDrawDisabled)
    {
        if (style & kStyleDisabledImage)
            band = (style & kStyleHotImage) ? 3 : 2;
        else
            opacity = 144.0 / 255.0;
    }
    else if (drawState & kDrawPressed)
        band = 1;
    else if ((drawState & kDrawHover) && (style & kStyleHotImage))
        band = 2;
    // A band the image lacks becomes the normal one. The result is 0 even for a count of 0, so
    // callers must check for an empty image themselves.
    return band < bandCount ? band : 0;
}

void IComboBox::create(IWindow* /*parent*/, const CPosition& pos, const CFont& font, unsigned /*style*/,
                       int /*ctrlId*/)
{
    IWindow* w = WIN(this);
    if (!w->isWindow())
        return;
    w->setFont(font);
    CTRL(this)->setPosition(pos);
}

void IComboBox::create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style, int ctrlId,
                       const CImage& image)
{
    // An empty image leaves the bands already loaded in place.
    if (!image.isEmpty())
        m_images.loadImage(image, 1, imageColumnCount(style));
    create(parent, pos, font, style, ctrlId);
}

void IComboBox::setTextHAlign(int align)
{
    if (m_textHAlign == align)
        return;
    m_textHAlign = align;
    if (WIN(this)->isWindow())
    {
        WIN(this)->applyStyleSheet();
        WIN(this)->invalidateRect();
    }
}

void IComboBox::setTextVAlign(int align)
{
    if (m_textVAlign == align)
        return;
    m_textVAlign = align;
    if (WIN(this)->isWindow())
    {
        WIN(this)->applyStyleSheet();
        WIN(this)->invalidateRect();
    }
}

void IComboBox::setPressed(int pressed)
{
    if (m_pressed == pressed)
        return;
    // Kept even without a window, so the open state shows once there is one.
    m_pressed = pressed;
    if (WIN(this)->isWindow())
        WIN(this)->invalidateRect();
}

void IComboBox::fireSelectionChanged(int index)
{
    m_eventProcessor->comboBoxSelectionChanged(this, index);
}

} // namespace Poker::scl
