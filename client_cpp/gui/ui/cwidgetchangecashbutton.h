#pragma once

#include "gui/ui/cchangecashbuttonimpl.h"
#include "scl/ui/widgets/cwidgetbutton.h"

namespace Poker::gui
{

// The change-cash button of the widgets back end.
class CWidgetChangeCashButton : public CChangeCashButtonImpl<scl::CWidgetButton>
{
public:
    using CChangeCashButtonImpl<scl::CWidgetButton>::CChangeCashButtonImpl;
};

} // namespace Poker::gui
