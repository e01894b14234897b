#pragma once

#include "gui/ui/cactionbuttonimpl.h"
#include "scl/ui/widgets/cwidgetbutton.h"

namespace Poker::gui
{

// The action button of the widgets back end.
class CWidgetActionButton : public CActionButtonImpl<scl::CWidgetButton>
{
public:
    using CActionButtonImpl<scl::CWidgetButton>::CActionButtonImpl;
};

} // namespace Poker::gui
