#pragma once

#include "forms/cashier/ccashierbuttoneventprocessor.h"
#include "forms/web/cwidgetbannereddialog.h"

#include <memory>
#include <vector>

namespace Poker::forms
{

// The room's cashier page in the program's one cashier window, with its leave and refresh buttons
// and the cashier's actions. Each box it opens over itself (a question of the page, the transfer,
// the transactions) shows at its middle. Pages: 0 none, 1 "status", 2 "deposit", 3 "cashout", 4 "transfer",
// 5 "exchange", 6 "history", 7 "redeem-codes".
class CCashierHTMLDialog : public CWidgetBanneredDialog, public CCashierButtonEventProcessor
{
public:
    static constexpr int kLeaveId = 0;
    static constexpr int kRefreshId = 10444;

    CCashierHTMLDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump, int page,
                       const lum::base::CStringUtf8& nick);
    ~CCashierHTMLDialog() override;

    // The single cashier, made when there is none; an open one switches to the page (page 0
    // keeps its page). The caller brings it to the front.
    static CCashierHTMLDialog* openCashier(int page, const lum::base::CStringUtf8& nick);
    // At program end: the cashier's window closed and the cashier destroyed.
    static void closeCashier();
    static CCashierHTMLDialog* instance();

    // The page's name (empty for an unknown page), its nick key in addresses and its nick command
    // in scripts (both empty for pages without a nick).
    static lum::base::CStringUtf8 cashierPageName(int page);
    static lum::base::CStringUtf8 cashierNickParameter(int page);
    static lum::base::CStringUtf8 cashierNickCommand(int page);

    void switchPage(int page, const lum::base::CStringUtf8& nick);
    void refreshContent();
    // The page's transfer of real money (the amount in minor units, as the page sends it): checked,
    // confirmed by the player, then asked of the room; the page is told the outcome and its text
    // through its "transferDone" template ("done", "refused" or "cancelled").
    void sendTransfer(const lum::base::CStringUtf8& nick, const lum::base::CStringUtf8& amount);

    lum::base::CStringUtf8 skinPath() const override { return "/web-cashier"; }
    // The skin loaded, and the boxes the cashier opens over itself kept at its middle.
    void InitDialog() override;
    void LoadSkin() override;
    void loadBanner() override;
    void queueNotification(const cdm::CNotification* notification) override;
    bool webViewCustomCommandIssued(scl::IBanner* banner, const lum::base::CStringUtf8& command) override;
    void buttonClicked(scl::IButton* button) override;

    int page() const { return m_page; }
    bool transferPending() const { return m_transferPending; }
    const lum::base::CStringUtf8& nick() const { return m_nick; }
    scl::IButton* leaveButton() const { return m_btnLeave.get(); }
    scl::IButton* refreshButton() const { return m_btnRefresh.get(); }
    // The optional action buttons of the skin, in skin order (those it has).
    const std::vector<std::unique_ptr<scl::IButton>>& actionButtons() const { return m_actionButtons; }

private:
    void tellTransfer(const char* result, const lum::base::CStringUtf8& text);

    int m_page;
    lum::base::CStringUtf8 m_nick;
    // The page's transfer on its way to the room and the balance before it.
    bool m_transferPending = false;
    int64_t m_sent = 0;
    int64_t m_sentFee = 0;
    int64_t m_balanceBefore = 0;
    lum::base::CStringUtf8 m_sentNick;
    std::unique_ptr<scl::IButton> m_btnLeave;
    std::unique_ptr<scl::IButton> m_btnRefresh;
    std::vector<std::unique_ptr<scl::IButton>> m_actionButtons;
};

} // namespace Poker::forms
