/*
 * Turns a click on a cashier button, or a bare control id, into the window or dialog behind it. A
 * click is reduced to its control id, runAction picks the open method, and that method looks up
 * the dialog this object is part of before it asks cashierDialogs() for a page window or a modal
 * dialog. Without such a dialog nothing opens. Cash-out and transfer first check the player's
 * verification through cashierFormsServices(). No state is kept between clicks.
 */
#include "forms/cashier/ccashierbuttoneventprocessor.h"

#include "config/clocalizedstringbundle.h"
#include "forms/cashier/cashierformsservices.h"
#include "forms/web/webformsservices.h"
#include "gui/ui/ipokerdialog.h"
#include "lum/logging/clogger.h"
#include "scl/ui/iform.h"
#include "scl/ui/iwindow.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_cashierActionsLogger("Cashier");

// The full page address of an endpoint of the room's configuration.
CStringUtf8 cashierEndpointPage(const char* key)
{
    IWebFormsServices& services = webFormsServices();
    return services.getWebUrl(services.endpointUrl(key));
}

} // namespace

CCashierButtonEventProcessor::~CCashierButtonEventProcessor() = default;

gui::IPokerDialog* CCashierButtonEventProcessor::ownerDialog()
{
    // IPokerDialog is no base of this class, so the cast goes by the run-time type of the whole
    // object and finds the dialog as a sibling base; a static_cast would not compile here.
    return dynamic_cast<gui::IPokerDialog*>(this);
}

void CCashierButtonEventProcessor::buttonClicked(scl::IButton* button)
{
    if (button)
        runAction(scl::WIN(button)->ctrlID());
}

// True says that the id belongs to an action, not that something opened: kDepositId returns true
// even when there is no owner dialog.
bool CCashierButtonEventProcessor::runAction(int id)
{
    switch (id)
    {
    case kDepositId:
        openDepositWindow();
        return true;
    case kFinancialHistoryId:
        openFinancialHistory();
        return true;
    case kCashOutId:
        openCashOutWindow();
        return true;
    case kTransferId:
        openTransfer();
        return true;
    case kStoreId:
        openStore();
        return true;
    case kBonusesId:
        openBonuses();
        return true;
    case kWithdrawalRequestsId:
        openWithdrawalRequests();
        return true;
    case kVipStatusId:
        openVipStatus();
        return true;
    case kTournamentTicketsId:
        openTournamentTickets();
        return true;
    default:
        return false;
    }
}

void CCashierButtonEventProcessor::openDepositWindow()
{
    if (gui::IPokerDialog* owner = ownerDialog())
        cashierDialogs().openWebWindow(ICashierDialogs::depositWindow, cashierEndpointPage("DepositURL"),
                                       *owner);
}

void CCashierButtonEventProcessor::openCashOutWindow()
{
    gui::IPokerDialog* owner = ownerDialog();
    if (!owner)
        return;
    // An unverified player gets the verification dialog in place of the cash-out page, and the
    // page address is not built at all.
    if (cashierFormsServices().isPlayerVerified())
        cashierDialogs().openWebWindow(ICashierDialogs::cashOutWindow, cashierEndpointPage("WithdrawalURL"),
                                       *owner);
    else
        cashierDialogs().runModal(ICashierDialogs::verificationDialog, *owner);
}

void CCashierButtonEventProcessor::openTransfer()
{
    gui::IPokerDialog* owner = ownerDialog();
    if (!owner)
        return;
    ICashierFormsServices& services = cashierFormsServices();
    // Only the pair of a restricting room and an unverified player is turned away; in a room
    // without the restriction the player's verification is not even asked for.
    if (services.transferOnlyForVerifiedPlayer() && !services.isPlayerVerified())
    {
        // Without a form to show the warning the transfer is still refused, just without a
        // message.
        if (scl::IForm* form = owner->dialogForm())
            form->showWarning(
                CLocalizedStringBundle::instanceGetText("error-message.transfer.player-not-verified"),
                "Kav Poker");
        return;
    }
    cashierDialogs().runModal(ICashierDialogs::transferDialog, *owner);
}

void CCashierButtonEventProcessor::openStore()
{
    if (gui::IPokerDialog* owner = ownerDialog())
        cashierDialogs().openWebWindow(ICashierDialogs::storeWindow,
                                       cashierEndpointPage("CashierOptionalURL_2"), *owner);
}

void CCashierButtonEventProcessor::openBonuses()
{
    if (gui::IPokerDialog* owner = ownerDialog())
        cashierDialogs().openWebWindow(ICashierDialogs::bonusesWindow, cashierEndpointPage("BonusesInfoURL"),
                                       *owner);
}

void CCashierButtonEventProcessor::openWithdrawalRequests()
{
    if (gui::IPokerDialog* owner = ownerDialog())
        cashierDialogs().openWebWindow(ICashierDialogs::withdrawalRequestsWindow,
                                       cashierEndpointPage("CancelTransactionURL"), *owner);
}

void CCashierButtonEventProcessor::openVipStatus()
{
    if (gui::IPokerDialog* owner = ownerDialog())
        cashierDialogs().runModal(ICashierDialogs::vipStatusDialog, *owner);
}

void CCashierButtonEventProcessor::openTournamentTickets()
{
    if (gui::IPokerDialog* owner = ownerDialog())
        cashierDialogs().runModal(ICashierDialogs::tournamentTicketsDialog, *owner);
}

void CCashierButtonEventProcessor::openFinancialHistory()
{
    if (gui::IPokerDialog* owner = ownerDialog())
        cashierDialogs().runModal(ICashierDialogs::financialHistoryDialog, *owner);
}

} // namespace Poker::forms
