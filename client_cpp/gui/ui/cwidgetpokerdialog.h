#pragma once

#include "gui/ui/cpokerdialogimpl.h"
#include "scl/ui/widgets/cwidgetform.h"

namespace Poker::gui
{

// The dialog base of the widgets back end that the client's forms derive from.
class CWidgetPokerDialog : public CPokerDialogImpl<scl::CWidgetForm>
{
public:
    CWidgetPokerDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                       CPokerDialogsHolder* ownerHolder, bool sinkFlag);
    ~CWidgetPokerDialog() override;
};

} // namespace Poker::gui
