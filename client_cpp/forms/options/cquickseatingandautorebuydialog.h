/*
 * Declares an options page that works both as a tab of the options dialog and, through runAlone,
 * as a modal dialog of its own. It listens to its own boxes, edits and buttons, and keeps the
 * amounts in members between reading the edits and storing them. The control arrays are matched by
 * index to tables in the source file.
 */
#pragma once

#include "forms/options/coptionsdialogpage.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Poker::scl
{
class IForm;
}

namespace Poker::forms
{

// The quick seating and auto-rebuy page (tab 10010): each an on/off choice with amounts in big
// blinds, checked before they are handed to the application manager.
class CQuickSeatingAndAutoRebuyDialog : public COptionsDialogPage,
                                        public scl::IButtonEvents,
                                        public scl::ICheckBoxEvents,
                                        public scl::IEditEvents
{
public:
    static constexpr int kQuickSeatingBoxId = 11533;
    static constexpr int kAutoRebuyBoxId = 11534;
    static constexpr int kQuickSeatingAmountId = 11536;
    static constexpr int kAutoRebuyMinLimitId = 11537;
    static constexpr int kAutoRebuyAmountId = 11538;
    // The skin node used by runAlone; as a tab, the page gets its path from whoever creates it.
    static constexpr const char* kAlonePath = "/quick-seating-and-auto-rebuy-panel";

    CQuickSeatingAndAutoRebuyDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                    const lum::base::CStringUtf8& skinPath);
    ~CQuickSeatingAndAutoRebuyDialog() override;

    // A lobby's command: the page as a modal dialog of its own; 1 when closed with OK.
    static int runAlone(scl::IForm* owner);

    void formClosed(int result) override;
    using COptionsDialogPage::formMayClose;
    bool formMayClose(int result) override;
    // Sends the framework's call without a result through the same checks, using the modal result.
    bool formMayClose() override { return formMayClose(modalResult()); }
    bool saveOptions() override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    bool updateData(bool save) override;
    lum::base::CStringUtf8 captionText() const override;
    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void destroyWindow() override;

    scl::ICheckBox* quickSeatingBox() const { return m_quickSeating.get(); }
    scl::ICheckBox* autoRebuyBox() const { return m_autoRebuy.get(); }
    scl::IEdit* edit(int controlId) const;
    // The amount labels and the auto-rebuy text, in load order.
    scl::IStatic* label(const char* path) const;

private:
    // Expects the amount members to be up to date; it does not read the edits.
    void storeValues();
    // False also for a box whose window does not exist, so callers need no check of their own.
    bool ticked(const std::unique_ptr<scl::ICheckBox>& box) const { return live(box) && box->checkState(); }

    // The three amounts as last loaded by LoadSkin or read by updateData(true). They are not
    // refreshed while the player types.
    int64_t m_quickSeatingAmount = 0;
    int64_t m_autoRebuyMinLimit = 0;
    int64_t m_autoRebuyAmount = 0;
    std::unique_ptr<scl::IStatic> m_divider;
    std::unique_ptr<scl::ICheckBox> m_quickSeating;
    std::unique_ptr<scl::ICheckBox> m_autoRebuy;
    std::unique_ptr<scl::IStatic> m_quickSeatingInfo;
    std::unique_ptr<scl::IStatic> m_autoRebuyInfo;
    std::unique_ptr<scl::IStatic> m_autoRebuyTextInfo;
    // In order: quick seating amount, auto-rebuy lower limit, auto-rebuy amount.
    std::array<std::unique_ptr<scl::IEdit>, 3> m_edits;
    std::array<std::unique_ptr<scl::IStatic>, 6> m_amountLabels;
    // Both button objects exist from construction, but get a window only when the page's skin node
    // contains them.
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
};

} // namespace Poker::forms
