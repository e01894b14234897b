/*
 * Declares the responsible gaming page for the cash-table stake limit. It listens to its own check
 * box and list, and both handlers feed the single m_limit value that hasChanges and applyChanges
 * work from.
 */
#pragma once

#include "forms/responsiblegaming/cresponsiblegamingdialogpage.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/istatic.h"

#include <cstdint>
#include <memory>

namespace Poker::forms
{

// The cash-table stake limit (tab 28001): a low bet chosen from the stakes the room allows;
// 0 is no limit.
class CCashTableLimitPanel : public CResponsibleGamingDialogPage,
                             public scl::IComboBoxEvents,
                             public scl::ICheckBoxEvents
{
public:
    CCashTableLimitPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                         const lum::base::CStringUtf8& skinPath);
    ~CCashTableLimitPanel() override;

    lum::base::CStringUtf8 textIdPrefix() const override
    {
        return "dlg.responsible-gaming.cash-table-limit.";
    }
    bool hasChanges() const override;
    // Negative when the base page stops the apply, otherwise the number of limit requests sent by
    // this page, 0 or 1.
    int applyChanges() override;
    void LoadSkin() override;
    void EnableControls() override;
    void comboBoxSelectionChanged(scl::IComboBox* sender, int index) override;
    void checkBoxStateChanged(scl::ICheckBox* sender) override;
    void destroyWindow() override;

    int64_t limit() const { return m_limit; }
    scl::ICheckBox* limitBox() const { return m_chkLimit.get(); }
    scl::IComboBox* limitList() const { return m_cmbLimit.get(); }

private:
    // The chosen low bet, in the same units as the list's item data. The high bet is not stored;
    // it is computed as twice this value.
    int64_t m_limit = 0;
    std::unique_ptr<scl::ICheckBox> m_chkLimit;
    std::unique_ptr<scl::IStatic> m_lblLimitCap;
    std::unique_ptr<scl::IComboBox> m_cmbLimit;
};

} // namespace Poker::forms
