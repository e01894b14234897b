#pragma once

#include "clientcore/appmanager/cappgameoptions.h"
#include "forms/options/coptionsdialogpage.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace Poker::scl
{
class IForm;
}

namespace Poker::forms
{

// The bet slider page (tab 10009): whether the four preset buttons show, whether the mouse
// wheel moves the slider and by which blind, and for each button what it sets before and after
// the flop, with the big-blind multiples and pot percents checked before they are handed over.
class CRatesSliderDialog : public COptionsDialogPage,
                           public scl::IButtonEvents,
                           public scl::ICheckBoxEvents,
                           public scl::IComboBoxEvents,
                           public scl::IEditEvents
{
public:
    static constexpr int kShowButtonsId = 10002;
    static constexpr int kPreTypeId = 10004;  // to 10007
    static constexpr int kPostTypeId = 10008; // to 10011
    static constexpr int kMultipleId = 10012; // to 10015
    static constexpr int kPercentId = 10016;  // to 10019
    static constexpr int kActivateWheelId = 10020;
    static constexpr int kWheelStepBBId = 10021;
    static constexpr int kWheelStepSBId = 10022;
    static constexpr int kButtons = 4;
    static constexpr int kBigBlindCode = 4;
    static constexpr int kPercentCode = 8;
    // The top-level node of the page run alone.
    static constexpr const char* kAlonePath = "/rates-slider-panel";

    CRatesSliderDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                       const lum::base::CStringUtf8& skinPath);
    ~CRatesSliderDialog() override;

    // The lobby's command: the page as a modal dialog of its own over the owner; 1 when closed
    // with OK (the values then saved).
    static int runAlone(scl::IForm* owner);

    void formClosed(int result) override;
    using COptionsDialogPage::formMayClose;
    bool formMayClose(int result) override;
    // The dialog's own close check when run alone.
    bool formMayClose() override { return formMayClose(modalResult()); }
    bool saveOptions() override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    bool updateData(bool save) override;
    lum::base::CStringUtf8 captionText() const override;
    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void comboBoxSelectionChanged(scl::IComboBox* combo, int index) override;
    void destroyWindow() override;

    bool validateBBValues();
    bool validatePercents();

    const cc::CChangeCashButtons& changeCashButtons() const { return m_changeCashButtons; }
    bool showButtons() const { return m_showButtons; }
    bool activateWheel() const { return m_activateWheel; }
    bool wheelStepBB() const { return m_wheelStepBB; }
    scl::IComboBox* preTypeCombo(int button) const { return m_preTypes[button].get(); }
    scl::IComboBox* postTypeCombo(int button) const { return m_postTypes[button].get(); }
    scl::IComboBox* multipleCombo(int button) const { return m_multiples[button].get(); }
    scl::IEdit* percentEdit(int button) const { return m_percents[button].get(); }
    scl::ICheckBox* box(int controlId) const;
    std::vector<scl::IStatic*> labels() const;
    // The decimal number text of the current language (2,5 in German).
    static lum::base::CStringUtf8 localNumber(double value);

private:
    void fillTypeCombos();
    void selectCurrentValues();
    void refillMultiples(int button, int code);
    // Selects the first item with the data (item 0 when none has it) and runs the handler.
    void selectData(scl::IComboBox& combo, int64_t data);
    void handOver();

    bool m_showButtons = true;
    bool m_activateWheel = true;
    bool m_wheelStepBB = true;
    cc::CChangeCashButtons m_changeCashButtons;
    std::map<int, lum::base::CStringUtf8> m_typeKeys;
    std::unique_ptr<scl::ICheckBox> m_showButtonsBox;
    std::unique_ptr<scl::ICheckBox> m_activateWheelBox;
    std::unique_ptr<scl::ICheckBox> m_wheelStepBBBox;
    std::unique_ptr<scl::ICheckBox> m_wheelStepSBBox;
    std::unique_ptr<scl::IStatic> m_header;
    std::unique_ptr<scl::IStatic> m_comment;
    std::unique_ptr<scl::IStatic> m_preFlopHeader;
    std::unique_ptr<scl::IStatic> m_postFlopHeader;
    std::unique_ptr<scl::IStatic> m_wheelStepCaption;
    std::array<std::unique_ptr<scl::IStatic>, kButtons> m_buttonLabels;
    std::array<std::unique_ptr<scl::IStatic>, kButtons> m_postButtonLabels;
    std::array<std::unique_ptr<scl::IComboBox>, kButtons> m_preTypes;
    std::array<std::unique_ptr<scl::IComboBox>, kButtons> m_multiples;
    std::array<std::unique_ptr<scl::IComboBox>, kButtons> m_postTypes;
    std::array<std::unique_ptr<scl::IEdit>, kButtons> m_percents;
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
};

} // namespace Poker::forms
