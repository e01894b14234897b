#pragma once

#include "scl/ui/ibutton.h"

namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::forms
{

// The cashier's actions, shared by the web cashier and the classic cashier: each opens its window
// or dialog over the dialog the processor is part of.
class CCashierButtonEventProcessor : public scl::IButtonEvents
{
public:
    // The control ids of the cashier's buttons.
    static constexpr int kDepositId = 10420;
    static constexpr int kFinancialHistoryId = 10427;
    static constexpr int kCashOutId = 10428;
    static constexpr int kTransferId = 10432;
    static constexpr int kStoreId = 10433;
    static constexpr int kBonusesId = 10434;
    static constexpr int kWithdrawalRequestsId = 10437;
    static constexpr int kVipStatusId = 10439;
    static constexpr int kTournamentTicketsId = 10448;

    // Runs the action of the button's control id; any other id does nothing.
    void buttonClicked(scl::IButton* button) override;
    ~CCashierButtonEventProcessor() override;

    void openDepositWindow();
    void openCashOutWindow();
    void openTransfer();
    void openStore();
    void openBonuses();
    void openWithdrawalRequests();
    void openVipStatus();
    void openTournamentTickets();
    void openFinancialHistory();

    // The action of a control id; false for an id that has none.
    bool runAction(int id);

private:
    // The dialog this processor is part of (null when it is part of none).
    gui::IPokerDialog* ownerDialog();
};

} // namespace Poker::forms
