/*
 * Makes the widget info tip, whose text takes the tool tip palette's colour whatever colour the
 * caller's font has. The factory answers subsystem 0 only and returns null for any other.
 */
#include "scl/ui/widgets/cwidgetinfotip.h"

#include "scl/private/qtcustomlabel.h"

#include <QToolTip>

namespace Poker::scl
{

IInfoTip::~IInfoTip() = default;

IInfoTip* IInfoTip::createInstance(int subsystem)
{
    if (subsystem == 0)
        return new CWidgetInfoTip();
    return nullptr;
}

CWidgetInfoTip::CWidgetInfoTip() = default;

CWidgetInfoTip::~CWidgetInfoTip() = default;

void CWidgetInfoTip::create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text,
                            const CFont& font, unsigned style, int ctrlId)
{
    CFont coloured = font;
    coloured.setColor(
        CColor::fromQColor(QToolTip::palette().brush(QPalette::Current, QPalette::ToolTipText).color()));
    CWidgetStatic::create(parent, pos, text, coloured, style, ctrlId);
    CInfoTipImpl::create(parent, pos, text, coloured, style, ctrlId);
    // Left 5, top 3, right 9, bottom 7: the margins add 14 pixels to the width and 10 to the
    // height.
    if (QtCustomLabel* l = label())
        l->setContentsMargins(5, 3, 9, 7);
}

} // namespace Poker::scl
