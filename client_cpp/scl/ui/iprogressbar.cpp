/*
 * Makes the bar for the chosen back end, turns its value into text, and finishes the creation of
 * either kind of bar.
 */
#include "scl/ui/iprogressbar.h"

#include "lum/base/conversions.h"
#include "scl/ui/quick/cquicktrackbar.h"
#include "scl/ui/widgets/cwidgetprogressbar.h"

namespace Poker::scl
{

using lum::base::CStringUtf8;

IProgressBar* IProgressBar::createInstance(int subsystem, int orientation)
{
    if (subsystem == 0)
        return new CWidgetProgressBar(orientation);
    if (subsystem == 1)
        return new CQuickProgressBar(orientation);
    return nullptr;
}

CStringUtf8 IProgressBar::formattedText(int value) const
{
    return lum::base::formatPlaceholders(m_format, value);
}

void IProgressBar::createShared(const CPosition& pos, const CFont& font, bool firstCreation)
{
    IWindow* w = WIN(this);
    if (!w->isWindow())
        return;
    w->setFont(font);
    CTRL(this)->setPosition(pos);
    // The constructor only stored the orientation; sending it through the virtual setter lets a
    // back end's override apply it to the new control.
    setOrientation(m_orientation);
    if (!firstCreation)
        return;
    setMaximum(100);
    setMinimum(0);
    setValue(0);
}

} // namespace Poker::scl
