#pragma once

#include "forms/web/cwidgetbannereddialog.h"
#include "scl/ui/ibutton.h"

#include <memory>

namespace Poker::forms
{

// A money window of the cashier (deposit or cash-out page) with an optional close button.
class CRealMoneyWebDialog : public CPageWebDialog
{
public:
    CRealMoneyWebDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                        const lum::base::CStringUtf8& skinPath, const lum::base::CStringUtf8& pageUrl);
    ~CRealMoneyWebDialog() override;
};

// The deposit window ("/cash-in"): "open-client-support" closes it and the cashier under it and
// opens the support dialog.
class CBuyRealMoneyWebDialog : public CRealMoneyWebDialog
{
public:
    CBuyRealMoneyWebDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                           const lum::base::CStringUtf8& pageUrl);
    bool webViewCustomCommandIssued(scl::IBanner* banner, const lum::base::CStringUtf8& command) override;
};

// The cash-out window ("/cash-out").
class COutRealMoneyWebDialog : public CRealMoneyWebDialog
{
public:
    COutRealMoneyWebDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                           const lum::base::CStringUtf8& pageUrl);
};

// The player's financial history as a web page ("/financial-history", "CashierHistoryURL" with
// the player's id); the not-found page without that address.
class CFinancialHistoryWebDialog : public CWidgetBanneredDialog
{
public:
    CFinancialHistoryWebDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    void LoadSkin() override;
};

} // namespace Poker::forms
