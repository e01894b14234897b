#pragma once

#include "forms/web/cwidgetbannereddialog.h"

namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::forms
{

// The lucky spin's full page ("/lucky-spin", "LuckySpinLotteryURL"); one at most.
class CLuckySpinDialog : public CWidgetBanneredDialog
{
public:
    CLuckySpinDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CLuckySpinDialog() override;
    // The single dialog, its window made window-modal over the owner's (none for null) unless it
    // is open; the caller brings it to the front.
    static CLuckySpinDialog* openLuckySpin(gui::IPokerDialog* owner);
    static CLuckySpinDialog* instance();
};

// The lucky spin's light page ("/lucky-spin-light", "LuckySpinLiteURL"); one at most.
class CLuckySpinLightDialog : public CWidgetBanneredDialog
{
public:
    CLuckySpinLightDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CLuckySpinLightDialog() override;
    static CLuckySpinLightDialog* openLuckySpinLight(gui::IPokerDialog* owner);
    static CLuckySpinLightDialog* instance();
};

// The room's special offers page ("/special-offers-management"); one at most. The page ends it
// with "close-ok"; any other close of a blocked shop ends the client.
class CSpecialOffersManagementDialog : public CWidgetBanneredDialog
{
public:
    CSpecialOffersManagementDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CSpecialOffersManagementDialog() override;
    static CSpecialOffersManagementDialog* openSpecialOffersManagement(gui::IPokerDialog* owner);
    static CSpecialOffersManagementDialog* instance();

    bool webViewCustomCommandIssued(scl::IBanner* banner, const lum::base::CStringUtf8& command) override;
    void formClosed(int result) override;
};

} // namespace Poker::forms
