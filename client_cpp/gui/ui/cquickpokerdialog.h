#pragma once

#include "gui/ui/cpokerdialogimpl.h"
#include "scl/ui/quick/cquickform.h"

namespace Poker::gui
{

// The dialog base of the Qt Quick back end: its background stays under every item.
class CQuickPokerDialog : public CPokerDialogImpl<scl::CQuickForm>
{
public:
    CQuickPokerDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                      CPokerDialogsHolder* ownerHolder, bool sinkFlag);
    ~CQuickPokerDialog() override;

    void InitDialog() override;
};

} // namespace Poker::gui
