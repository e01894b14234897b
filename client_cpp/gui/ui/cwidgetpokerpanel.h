#pragma once

#include "gui/ui/cpokerpanelimpl.h"
#include "gui/ui/cwidgetpokerdialog.h"

namespace Poker::gui
{

// The panel base of the widgets back end.
using CWidgetPokerPanel = CPokerPanelImpl<CWidgetPokerDialog>;

} // namespace Poker::gui
