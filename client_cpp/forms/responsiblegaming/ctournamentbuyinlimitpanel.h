/*
 * Declares a dialog page that listens to its own controls: the boxes report through
 * checkBoxStateChanged and the edits through editTextChanged. The choices are held as plain values
 * beside the controls, one switch for the whole page and one CGroup for each kind of tournament.
 * The state accessors read those values and do not ask the controls.
 */
#pragma once

#include "forms/responsiblegaming/cresponsiblegamingdialogpage.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"

#include <array>
#include <memory>

namespace Poker::forms
{

// The tournament buy-in limits (tab 28002): scheduled and sit-and-go tournaments each at no
// limit, an amount or a ban (an active limit of 0), behind one on/off box.
class CTournamentBuyInLimitPanel : public CResponsibleGamingDialogPage,
                                   public scl::ICheckBoxEvents,
                                   public scl::IEditEvents
{
public:
    // The two groups number their controls in the same order, four apart: no limit 11002 and
    // 11006, set limit 11003 and 11007, ban 11004 and 11008, edit 11005 and 11009.
    static constexpr int kLimitBoxId = 11001;
    static constexpr int kScheduledNoLimitId = 11002;
    static constexpr int kScheduledSetLimitId = 11003;
    static constexpr int kScheduledBanId = 11004;
    static constexpr int kScheduledEditId = 11005;
    static constexpr int kSngNoLimitId = 11006;
    static constexpr int kSngSetLimitId = 11007;
    static constexpr int kSngBanId = 11008;
    static constexpr int kSngEditId = 11009;

    CTournamentBuyInLimitPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                               const lum::base::CStringUtf8& skinPath);
    ~CTournamentBuyInLimitPanel() override;

    lum::base::CStringUtf8 textIdPrefix() const override
    {
        return "dlg.responsible-gaming.tournament-buy-in-limit.";
    }
    bool hasChanges() const override;
    int applyChanges() override;
    void LoadSkin() override;
    void EnableControls() override;
    void checkBoxStateChanged(scl::ICheckBox* sender) override;
    void editTextChanged(scl::IEdit* sender) override;
    bool updateData(bool save) override;
    void destroyWindow() override;

    // The box or radio of the id (11001..11008), the edit of 11005 or 11009.
    scl::ICheckBox* box(int id) const;
    scl::IEdit* edit(int id) const;
    bool limitEnabled() const { return m_limitEnabled; }
    bool scheduledNoLimit() const { return m_scheduled.noLimit; }
    bool scheduledSetLimit() const { return m_scheduled.setLimit; }
    bool scheduledBan() const { return m_scheduled.ban; }
    bool sngNoLimit() const { return m_sng.noLimit; }
    bool sngSetLimit() const { return m_sng.setLimit; }
    bool sngBan() const { return m_sng.ban; }
    double scheduledAmount() const { return m_scheduled.amount; }

private:
    // Three separate flags, so the type itself does not keep them exclusive: code that sets one
    // has to clear the other two. A new group stands at no limit.
    struct CGroup
    {
        bool noLimit = true;
        bool setLimit = false;
        bool ban = false;
        double amount = 0.0;
    };
    static bool groupChanged(const CGroup& group, int64_t keptAmount);
    // Gives a pointer, so one lookup by id can serve both to read and to write a choice.
    bool* flag(int id);
    void readQuietly();

    bool m_limitEnabled = false;
    bool m_reportBadAmount = true;
    CGroup m_scheduled;
    CGroup m_sng;
    // Seven are the on/off box and three radios for each of the two groups. Their ids have a gap,
    // since 11005 is an edit.
    std::array<std::unique_ptr<scl::ICheckBox>, 7> m_boxes;
    std::unique_ptr<scl::IStatic> m_lblScheduled;
    std::unique_ptr<scl::IStatic> m_lblSng;
    std::unique_ptr<scl::IEdit> m_edtScheduled;
    std::unique_ptr<scl::IEdit> m_edtSng;
};

} // namespace Poker::forms
