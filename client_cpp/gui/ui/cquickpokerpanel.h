#pragma once

#include "gui/ui/cpokerpanelimpl.h"
#include "gui/ui/cquickpokerdialog.h"

namespace Poker::gui
{

// The panel base of the Qt Quick back end.
using CQuickPokerPanel = CPokerPanelImpl<CQuickPokerDialog>;

} // namespace Poker::gui
