#pragma once

#include "forms/cashier/ccashierdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/istatic.h"

#include <memory>

namespace Poker::forms
{

// A VIP player's choice of one of the four suits, confirmed with a check box; the opener reads the
// chosen suit after a result of 1.
class CPlayerVipStatusSuitSelectionDialog : public CCashierDialog,
                                            public scl::IButtonEvents,
                                            public scl::ICheckBoxEvents,
                                            public scl::IStaticEvents
{
public:
    CPlayerVipStatusSuitSelectionDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CPlayerVipStatusSuitSelectionDialog() override;

    lum::base::CStringUtf8 skinPath() const override { return "/vip-status-suit-selection"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    void buttonClicked(scl::IButton*) override {}
    void checkBoxStateChanged(scl::ICheckBox*) override { EnableControls(); }
    void staticClicked(scl::IStatic* sender) override;

    // The chosen suit: 0 clubs, 1 diamonds, 2 hearts, 3 spades; -1 for none.
    int chosenSuit() const;
    scl::IStatic* suitImage(int suit) const { return m_images[suit].get(); }
    scl::ICheckBox* suitRadio(int suit) const { return m_radios[suit].get(); }
    scl::ICheckBox* confirmBox() const { return m_chkConfirm.get(); }
    scl::IButton* okButton() const { return m_btnOk.get(); }

private:
    std::unique_ptr<scl::IStatic> m_stInfo;
    std::unique_ptr<scl::IStatic> m_images[4];
    std::unique_ptr<scl::ICheckBox> m_radios[4];
    std::unique_ptr<scl::ICheckBox> m_chkConfirm;
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
};

} // namespace Poker::forms
