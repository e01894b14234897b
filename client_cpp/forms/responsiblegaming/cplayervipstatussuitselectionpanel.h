#pragma once

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/istatic.h"

#include <memory>

namespace Poker::forms
{

// A VIP player's choice of the card suit as a panel of a host form: a confirmed suit goes to the
// room as the player option "PlayerCustomSubRate" (1 clubs .. 4 spades) when OK closes it.
class CPlayerVipStatusSuitSelectionPanel : public gui::CWidgetPokerPanel,
                                           public scl::IButtonEvents,
                                           public scl::ICheckBoxEvents,
                                           public scl::IStaticEvents
{
public:
    static constexpr int kCloseId = 7;

    CPlayerVipStatusSuitSelectionPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump);
    ~CPlayerVipStatusSuitSelectionPanel() override;

    lum::base::CStringUtf8 skinPath() const override { return "/vip_status_suit_selection_panel"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox*) override { EnableControls(); }
    void staticClicked(scl::IStatic* sender) override;
    void formClosed(int result) override;
    void queueNotification(const cdm::CNotification* notification) override;
    void destroyWindow() override;

    scl::IStatic* suitImage(int suit) const { return m_images[suit].get(); }
    scl::ICheckBox* suitRadio(int suit) const { return m_radios[suit].get(); }
    scl::ICheckBox* confirmBox() const { return m_chkConfirm.get(); }
    scl::IButton* okButton() const { return m_btnOk.get(); }
    // The result the panel closed with; -1 while open.
    int closedResult() const { return m_closedResult; }

private:
    bool loggedIn();

    std::unique_ptr<scl::IStatic> m_lblInfo;
    std::unique_ptr<scl::IStatic> m_images[4];
    std::unique_ptr<scl::ICheckBox> m_radios[4];
    std::unique_ptr<scl::ICheckBox> m_chkConfirm;
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
    std::unique_ptr<scl::IButton> m_btnClose;
    int m_closedResult = -1;
};

} // namespace Poker::forms
