/*
 * Hands the shared dialog base the arguments it needs, with a widgets form as its window; it adds
 * no behaviour.
 */
#include "gui/ui/cwidgetpokerdialog.h"

namespace Poker::gui
{

CWidgetPokerDialog::CWidgetPokerDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                       CPokerDialogsHolder* ownerHolder, bool sinkFlag)
    : CPokerDialogImpl<scl::CWidgetForm>(dataModel, pump, ownerHolder, sinkFlag)
{
}

CWidgetPokerDialog::~CWidgetPokerDialog() = default;

} // namespace Poker::gui
