#pragma once

#include "forms/responsiblegaming/cresponsiblegamingdialogpage.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/istatic.h"

#include <cstdint>
#include <memory>

namespace Poker::forms
{

// The self-restriction (tab 28004): the player bars himself from play for a day, one or two
// weeks, or one or three calendar months, after a confirmation in words. A restriction in force
// cannot be lifted here.
class CSelfRestrictionPanel : public CResponsibleGamingDialogPage,
                              public scl::IComboBoxEvents,
                              public scl::ICheckBoxEvents
{
public:
    static constexpr int kLimitBoxId = 12501;
    static constexpr int kItemCount = 6;

    CSelfRestrictionPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                          const lum::base::CStringUtf8& skinPath);
    ~CSelfRestrictionPanel() override;

    // Seconds from the base date-time to the same day and time the months later (a day the
    // month lacks runs over into the next one); 0 when the base is no date.
    static int64_t monthsAheadSeconds(const lum::base::CStringUtf8& base, int months);
    // The text id of a period in words for the language, and the count it shows.
    static lum::base::CStringUtf8 periodTextId(int32_t period, const lum::base::CStringUtf8& language,
                                               int& count);

    lum::base::CStringUtf8 textIdPrefix() const override
    {
        return "dlg.responsible-gaming.self-restriction.";
    }
    bool hasChanges() const override;
    int applyChanges() override;
    void LoadSkin() override;
    void EnableControls() override;
    void comboBoxSelectionChanged(scl::IComboBox* sender, int index) override;
    void checkBoxStateChanged(scl::ICheckBox* sender) override;
    bool updateData(bool save) override;
    void destroyWindow() override;

    bool restrict() const { return m_restrict; }
    int32_t period() const { return m_period; }
    // The period in words of the current language.
    lum::base::CStringUtf8 periodWords(int32_t period) const;
    scl::ICheckBox* limitBox() const { return m_chkLimit.get(); }
    scl::IComboBox* periodList() const { return m_cmbLimit.get(); }

private:
    // The kept restriction: active and its length in seconds.
    bool keptActive() const;
    int64_t keptPeriod() const;

    bool m_restrict = false;
    int32_t m_period = 0;
    std::unique_ptr<scl::ICheckBox> m_chkLimit;
    std::unique_ptr<scl::IComboBox> m_cmbLimit;
    std::unique_ptr<scl::IStatic> m_lblWarning;
};

} // namespace Poker::forms
