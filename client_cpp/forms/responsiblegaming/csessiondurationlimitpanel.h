#pragma once

#include "forms/responsiblegaming/cresponsiblegamingdialogpage.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"

#include <cstdint>
#include <memory>

namespace Poker::forms
{

// The session length limit (tab 28005): none, one, two, three or six hours, kept by the client's
// session-duration manager; a stricter limit applies at once, a looser one after a wait.
class CSessionDurationLimitPanel : public CResponsibleGamingDialogPage,
                                   public scl::IComboBoxEvents,
                                   public scl::ICheckBoxEvents
{
public:
    static constexpr int kAlreadyScheduledBase = 3276700;

    CSessionDurationLimitPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                               const lum::base::CStringUtf8& skinPath);
    ~CSessionDurationLimitPanel() override;

    lum::base::CStringUtf8 textIdPrefix() const override
    {
        return "dlg.responsible-gaming.session-duration-limit.";
    }
    bool hasChanges() const override;
    int applyChanges() override;
    void LoadSkin() override;
    void EnableControls() override;
    void comboBoxSelectionChanged(scl::IComboBox* sender, int index) override;
    void checkBoxStateChanged(scl::ICheckBox* sender) override;
    void destroyWindow() override;

    int32_t limit() const { return m_limit; }
    scl::ICheckBox* limitBox() const { return m_chkLimit.get(); }
    scl::IComboBox* limitList() const { return m_cmbLimit.get(); }

private:
    int32_t keptLimit() const;

    int32_t m_limit = -1;
    std::unique_ptr<scl::ICheckBox> m_chkLimit;
    std::unique_ptr<scl::IComboBox> m_cmbLimit;
};

} // namespace Poker::forms
