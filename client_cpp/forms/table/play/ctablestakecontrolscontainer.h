#pragma once
// The stake controls of a poker table: the amount field (the total bet of the round), the
// slider over the amounts to add, the currency label, plus and minus and the bet-size presets.
// Not a form: the controls sit on an owner form (the table window or the stake controls panel)
// and are kept in step with each other and with the game state. GUI thread only.

#include "forms/table/play/stakeamounts.h"
#include "forms/table/seat/cchangecashbuttons.h"

#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"
#include "scl/ui/itrackbar.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <memory>

namespace Poker::gui
{
class CGameDataHelper;
class CGameOptionsHolder;
class CResLoader;
class IPokerDialog;
} // namespace Poker::gui

namespace Poker::forms
{

class CTableStakeControlsContainer : public scl::IEditEvents,
                                     public scl::ITrackBarEvents,
                                     public scl::IButtonEvents
{
public:
    static constexpr int kCashEditId = 11606;
    static constexpr int kCashLabelId = 11635;
    static constexpr int kCashSliderId = 11607;
    static constexpr int kPlusId = 12511;
    static constexpr int kMinusId = 12512;
    static constexpr int kMaxAmountLength = 13;

    CTableStakeControlsContainer(bool inPanel, gui::IPokerDialog& owner,
                                 const gui::CGameOptionsHolder& options, const gui::CGameDataHelper& helper,
                                 scl::IEditEvents* editListener, scl::ITrackBarEvents* trackBarListener);
    ~CTableStakeControlsContainer() override;
    CTableStakeControlsContainer(const CTableStakeControlsContainer&) = delete;
    CTableStakeControlsContainer& operator=(const CTableStakeControlsContainer&) = delete;

    // The field, label, slider, presets and (when the skin has them) plus and minus under the path.
    void loadControls(gui::CResLoader& loader, const lum::base::CStringUtf8& basePath);
    void reloadPresetSettings() { m_presets.reloadSettings(); }

    bool isShown() const;
    bool hasInputFocus() const;
    // The total bet typed or chosen, in minor units (0 for text that does not parse).
    int64_t enteredAmount() const;
    // The amount added at a slider position, and at the slider's value.
    int64_t amountAtPosition(int position) const;
    int64_t amountAtSliderValue() const;
    void sliderRange(int& minimum, int& maximum) const;
    void setSliderRange(int minimum, int maximum);
    // The field shows the total of the amount added and the round bet.
    void setAmount(int64_t added, int64_t roundBet);
    void setAmountText(const lum::base::CStringUtf8& text);
    // The slider at the field's amount, the bet button re-captioned.
    void syncSliderToAmount();
    // A new decision: the slider rebuilt for the smallest amount added (unless shown), presets updated.
    void prepareForDecision(int64_t smallestAdd);
    void stepUp(int count);
    void stepDown(int count);
    void show(bool show);
    void hideAll();
    void raiseAll();
    void focusAmountField();
    void selectAmountText();
    void rememberAmount();
    void restoreRememberedAmount();
    void clearRememberedAmount();
    // Whether the remembered amount belongs to that game and round.
    bool hasRememberedAmountFor(uint32_t gameId, uint32_t roundN) const
    {
        return m_savedGameId == gameId && m_savedRoundN == roundN;
    }
    int64_t rememberedAmount() const { return m_savedAmount; }
    void updateCurrencyLabel();
    void setupAmountValidator();

    // The table action button whose caption carries the amount (its tag the caption prefix).
    void setBetButton(scl::IButton* button) { m_betButton = button; }
    // The bet button's caption when the amount takes the whole stack (empty: the button's own).
    void setAllInCaption(const lum::base::CStringUtf8& caption) { m_allInCaption = caption; }
    void setStakeActive(bool active) { m_stakeActive = active; }
    bool isStakeActive() const { return m_stakeActive; }

    scl::IEdit& cashEdit() const { return *m_cashEdit; }
    scl::IStatic& cashLabel() const { return *m_cashLabel; }
    scl::ITrackBar& cashSlider() const { return *m_cashSlider; }
    scl::IButton& plusButton() const { return *m_plusButton; }
    scl::IButton& minusButton() const { return *m_minusButton; }
    CChangeCashButtons& presets() { return m_presets; }

    // IEditEvents, ITrackBarEvents, IButtonEvents
    void editTextChanged(scl::IEdit* sender) override;
    void trackBarValueChanged(scl::ITrackBar* sender, int value) override;
    void buttonClicked(scl::IButton* button) override;

private:
    stakes::CStakeInputs inputs() const;
    int64_t step() const;
    int64_t enteredBigBlind() const;
    bool ownerHidden() const;
    void captionBetButton(const lum::base::CStringUtf8& amountText);
    // The field written without the text-changed round trip of the Qt edit.
    void writeField(const lum::base::CStringUtf8& text);

    bool m_inPanel;
    gui::IPokerDialog& m_owner;
    const gui::CGameOptionsHolder& m_options;
    const gui::CGameDataHelper& m_helper;
    scl::IEditEvents* m_editListener;
    scl::ITrackBarEvents* m_trackBarListener;
    scl::IButton* m_betButton = nullptr;
    lum::base::CStringUtf8 m_allInCaption;
    std::unique_ptr<scl::IStatic> m_cashLabel;
    std::unique_ptr<scl::IEdit> m_cashEdit;
    std::unique_ptr<scl::ITrackBar> m_cashSlider;
    std::unique_ptr<scl::IButton> m_plusButton;
    std::unique_ptr<scl::IButton> m_minusButton;
    bool m_stakeActive = false;
    CChangeCashButtons m_presets;
    uint32_t m_savedGameId = 0;
    uint32_t m_savedRoundN = 0;
    int64_t m_savedAmount = 0;
    int32_t m_savedSliderValue = 0;
    // Set while the container moves the slider or writes the field itself.
    bool m_syncing = false;
};

} // namespace Poker::forms
