/*
 * Holds the check box logic shared by the widget and Qt Quick back ends. Creation loads the state
 * image first, because its presence decides whether the control draws itself in the default way.
 * State changes are then reported to one listener, which is not owned and must not be null.
 */
#include "scl/ui/icheckbox.h"

#include "scl/ui/quick/cquickbutton.h"
#include "scl/ui/widgets/cwidgetcheckbox.h"

namespace Poker::scl
{

using lum::base::CStringUtf8;

ICheckBox::ICheckBox(ICheckBoxEvents* events) : m_eventProcessor(events)
{
    SCL_ASSERT(m_eventProcessor != nullptr);
}

ICheckBox::~ICheckBox() = default;

ICheckBox* ICheckBox::createInstance(int subsystem, ICheckBoxEvents* events)
{
    SCL_ASSERT(events != nullptr);
    if (subsystem == 0)
        return new CWidgetCheckBox(events);
    if (subsystem == 1)
        return new CQuickCheckBox(events);
    return nullptr;
}

int ICheckBox::imageColumnCount(unsigned style)
{
    // Unchecked and checked bands are always counted; a hover and a disabled bit make it 4.
    return 2 + ((style & kStyleHotImage) ? 1 : 0) + ((style & kStyleDisabledImage) ? 1 : 0);
}

// Either radio bit counts, but without a window the answer is false whatever the style says.
bool ICheckBox::isRadioStyle() const
{
    if (!WIN(this)->isWindow())
        return false;
    return (CTRL(this)->style() & (kCheckBoxRadio | kCheckBoxRadioStartsGroup)) != 0;
}

void ICheckBox::create(IWindow* /*parent*/, const CPosition& pos, const CStringUtf8& text, const CFont& font,
                       unsigned /*style*/, int /*ctrlId*/, const CFont* highlightFont)
{
    IWindow* w = WIN(this);
    if (!w->isWindow())
        return;
    // Set before position and text, since measuring differs between default and image drawing.
    CTRL(this)->setDefaultDrawing(m_images.isEmpty());
    w->setFont(font);
    w->setHighlightFont(highlightFont ? *highlightFont : font);
    CTRL(this)->setPosition(pos);
    // An empty text sets the current one again, so the control is still measured anew with the new
    // font.
    w->setText(text.empty() ? w->text() : text);
}

void ICheckBox::create(IWindow* parent, const CPosition& pos, const CStringUtf8& text, const CFont& font,
                       unsigned style, int ctrlId, const CFont* highlightFont, const CImage& image)
{
    if (!image.isEmpty())
        m_images.loadImage(image, 1, imageColumnCount(style));
    create(parent, pos, text, font, style, ctrlId, highlightFont);
}

void ICheckBox::fireStateChanged()
{
    m_eventProcessor->checkBoxStateChanged(this);
}

} // namespace Poker::scl
