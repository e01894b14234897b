/*
 * Keeps the wanted limit as an amount and a ban flag, apart from the controls, so that the answers
 * of hasChanges and applyChanges come from these two fields and not from the text on screen.
 */
#pragma once

#include "forms/responsiblegaming/cresponsiblegamingdialogpage.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"

#include <memory>

namespace Poker::forms
{

// The weekly deposit limit (tab 28003): an amount, or no deposits at all (an active limit of 0).
class CDepositLimitPanel : public CResponsibleGamingDialogPage,
                           public scl::ICheckBoxEvents,
                           public scl::IEditEvents
{
public:
    static constexpr int kCurrentLimitId = 11501;
    static constexpr int kBanBoxId = 11502;
    static constexpr int kNewLimitId = 11503;

    CDepositLimitPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                       const lum::base::CStringUtf8& skinPath);
    ~CDepositLimitPanel() override;

    lum::base::CStringUtf8 textIdPrefix() const override { return "dlg.responsible-gaming.deposit-limit."; }
    bool hasChanges() const override;
    // Gives -1 when the base page fails, 0 when nothing was sent, and 1 when the limit was handed
    // on.
    int applyChanges() override;
    void LoadSkin() override;
    void EnableControls() override;
    void checkBoxStateChanged(scl::ICheckBox* sender) override;
    void editTextChanged(scl::IEdit* sender) override;
    bool updateData(bool save) override;
    void destroyWindow() override;

    bool ban() const { return m_ban; }
    double newLimit() const { return m_newLimit; }
    const lum::base::CStringUtf8& currentLimitText() const { return m_currentLimitText; }
    scl::ICheckBox* banBox() const { return m_chkLimit.get(); }
    scl::IEdit* newLimitEdit() const { return m_edtNewLimit.get(); }
    scl::IStatic* currentLimitLabel() const { return m_lblCurrentValue.get(); }

private:
    void readQuietly();

    // Converted by toMinor before it is compared or sent. It is not updated from the edit while
    // m_ban is set.
    double m_newLimit = 0.0;
    bool m_ban = false;
    // False only during readQuietly, which must set it back, or later reads would pass over a bad
    // amount in silence.
    bool m_reportBadAmount = true;
    // Worked out once in the constructor, so a limit that changes while the panel is open does not
    // alter it.
    lum::base::CStringUtf8 m_currentLimitText;
    std::unique_ptr<scl::IStatic> m_lblCurrent;
    std::unique_ptr<scl::IStatic> m_lblCurrentValue;
    std::unique_ptr<scl::IStatic> m_lblNew;
    std::unique_ptr<scl::IEdit> m_edtNewLimit;
    std::unique_ptr<scl::ICheckBox> m_chkLimit;
};

} // namespace Poker::forms
