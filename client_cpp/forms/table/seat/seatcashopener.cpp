/*
 * Builds the seat-cash dialog for a table window, shows it modal and hands its outcome to the
 * caller as one result record. The order matters: the close handler is set before the form is
 * created, deletion on close is switched on only once the window exists, and showing comes last.
 * registerSeatCash offers the same path through the factory, reduced to whether a dialog opened.
 */
#include "forms/table/seat/seatcashopener.h"

#include "forms/table/seat/cseatcashdialog.h"
#include "forms/table/window/ctabledialog.h"

namespace Poker::forms
{

CSeatCashDialog* openSeatCashDialog(CTableDialogCommon& window, const CSeatCashRequest& request,
                                    std::function<void(const CSeatCashResult&)> onClosed)
{
    cdm::IClientSessionState* session = window.notificationSink().dataModelPtr();
    // Only the constructor for taking a seat receives the request's range; when chips are added,
    // request.range is not used.
    CSeatCashDialog* dialog =
        request.addChips
            ? new CSeatCashDialog(session, request.pump, &window, request.tableId, request.entryIdx, true,
                                  request.tableAutoRebuyEnabled, request.autoRebuyMinLimitInBb,
                                  request.autoRebuyAmountInBb)
            : new CSeatCashDialog(session, request.pump, &window, request.tableId, request.entryIdx,
                                  request.range, false, request.tableAutoRebuyEnabled,
                                  request.autoRebuyMinLimitInBb, request.autoRebuyAmountInBb);
    // The values are copied out of the dialog while it still exists, so the caller's callback
    // needs no pointer to it.
    dialog->setOnClosed(
        [dialog, onClosed](int result)
        {
            if (!onClosed)
                return;
            CSeatCashResult out;
            out.result = result;
            out.amount = dialog->amount();
            out.useCurrencyConversion = dialog->useCurrencyConversion();
            out.srcCurrencyId = dialog->exchangeRate().m_cf;
            out.acceptedExchangeRate = dialog->exchangeRate().m_er;
            out.acceptedPrecision = dialog->exchangeRate().m_prec;
            out.autoRebuyEnabled = dialog->autoRebuyChecked();
            out.autoRebuyMinLimitInBb = dialog->autoRebuyMinLimitInBb();
            out.autoRebuyAmountInBb = dialog->autoRebuyAmountInBb();
            onClosed(out);
        });
    dialog->createTopLevelForm(&window);
    if (!dialog->isWindow())
    {
        // Deletion on close is not switched on yet at this point, so the dialog has to be deleted
        // by hand.
        delete dialog;
        return nullptr;
    }
    dialog->m_deleteOnClose = true;
    // The player's buy-in stays in front of another table that comes forward at his turn there.
    dialog->setKeptAboveRaisedForms(true);
    // Centred on its table (the form's owner), the buy-in and the chips added alike.
    dialog->centerOnScreen();
    dialog->showWindowModal();
    return dialog;
}

void registerSeatCash(CTableWindowFactory& factory)
{
    factory.seatCash = [](CTableDialogCommon& window, const CSeatCashRequest& request,
                          std::function<void(const CSeatCashResult&)> onClosed)
    { return openSeatCashDialog(window, request, std::move(onClosed)) != nullptr; };
}

} // namespace Poker::forms
