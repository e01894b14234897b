#pragma once
// The lobby's cashier corner: collapsed, a cashier button and an expand button; expanded, a wider
// cashier button, the real-money balance and a collapse button. Expands at login unless the
// player toggled it by hand, collapses at logout; made anew for another language it takes the
// earlier panel's state (takeState). A cashier click opens the web cashier, or the
// login dialog (the click is then repeated once logged in). Kept by the lobby. GUI thread only.

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"

#include <memory>

namespace Poker::forms
{

class CCashierButtonPanel : public gui::CWidgetPokerPanel, public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;

    enum : int
    {
        kCashierId = 17001,
        kCashierExId = 17002,
        kExpandId = 17003,
        kCollapseId = 17004
    };

    CCashierButtonPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CCashierButtonPanel() override;

    lum::base::CStringUtf8 skinPath() const override { return "/cashier_button_panel"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    void buttonClicked(scl::IButton* button) override;
    void queueNotification(const cdm::CNotification* notification) override;

    bool isExpanded() const { return m_expanded; }
    bool isUserToggled() const { return m_userToggled; }
    // A panel made anew in place of an earlier one (the skin loaded again) opens as that one was.
    // Before InitDialog.
    void takeState(bool expanded, bool userToggled);
    scl::IButton& cashierButton() const { return *m_btnCashier; }
    scl::IButton& cashierExButton() const { return *m_btnCashierEx; }
    scl::IButton& expandButton() const { return *m_btnExpand; }
    scl::IButton& collapseButton() const { return *m_btnCollapse; }
    scl::IStatic& balanceLabel() const { return *m_lblBalance; }

private:
    void applyLayout();
    void updateBalance();
    void handleClick(int id);

    bool m_expanded = false;
    bool m_userToggled = false;
    std::unique_ptr<scl::IButton> m_btnCashierEx;
    std::unique_ptr<scl::IButton> m_btnCashier;
    std::unique_ptr<scl::IStatic> m_balanceBgEx;
    std::unique_ptr<scl::IStatic> m_balanceBg;
    std::unique_ptr<scl::IStatic> m_lblBalance;
    std::unique_ptr<scl::IButton> m_btnCollapse;
    std::unique_ptr<scl::IButton> m_btnExpand;
};

} // namespace Poker::forms
