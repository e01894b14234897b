#pragma once

#include "forms/table/seat/ctablebuyinrange.h"
#include "forms/table/seat/seatcashrules.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/istatic.h"
#include "scl/ui/itrackbar.h"

#include "cdm/stores/ccurrencies.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace Poker::forms
{

class ISeatCashServices;

// How much a player brings to a seat of a cash table (taking a seat, with the server's buy-in
// range) or adds to a seat held (adding chips): the amount edit with its slider and four amount
// buttons, the range countdown, the reasons the player cannot go on, the conversion from the
// account currency, and the quick-seating and auto-rebuy settings in a section that folds away.
class CSeatCashDialog : public gui::CWidgetPokerDialog,
                        public scl::IButtonEvents,
                        public scl::ICheckBoxEvents,
                        public scl::IHyperLinkEvents,
                        public scl::IEditEvents,
                        public scl::ITrackBarEvents
{
public:
    enum ControlId
    {
        kMoneyEditId = 11501,
        kCashierLinkId = 11506,
        kGameLineId = 11510,
        kBalanceCaptionId = 11515,
        kBalanceId = 11516,
        kCashierButtonId = 11523,
        kWarningId = 11524,
        kTimeoutValueId = 11525,
        kTimeoutCommentId = 11526,
        kBlindsId = 11527,
        kMinButtonId = 11528,
        kIntermediate1Id = 11529,
        kIntermediate2Id = 11530,
        kMaxButtonId = 11531,
        kSliderId = 11532,
        kQuickSeatingBoxId = 11533,
        kAutoRebuyBoxId = 11534,
        kApplyToAllBoxId = 11535,
        kQuickSeatingAmountId = 11536,
        kAutoRebuyMinLimitId = 11537,
        kAutoRebuyAmountId = 11538,
        kSectionLinkId = 11539
    };
    static constexpr int kRangeTimer = 1;
    static constexpr int32_t kUnknownMoneyType = '_';

    // Taking a seat with the server's range.
    CSeatCashDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                    gui::CPokerDialogsHolder* owner, uint32_t tableId, uint32_t entryIdx,
                    const CTableBuyInRange& range, bool addChips, bool tableAutoRebuyEnabled,
                    int64_t autoRebuyMinLimitInBb, int64_t autoRebuyAmountInBb);
    // Adding chips, without a range.
    CSeatCashDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                    gui::CPokerDialogsHolder* owner, uint32_t tableId, uint32_t entryIdx, bool addChips,
                    bool tableAutoRebuyEnabled, int64_t autoRebuyMinLimitInBb, int64_t autoRebuyAmountInBb);
    ~CSeatCashDialog() override;

    // Called once from formClosed with the result, before the dialog goes.
    void setOnClosed(std::function<void(int result)> onClosed) { m_onClosed = std::move(onClosed); }

    // The table it buys in at.
    uint32_t tableId() const { return m_tableId; }
    // The result after OK.
    int64_t amount() const { return m_amount; }
    bool useCurrencyConversion() const { return m_useCurrencyConversion; }
    const cdm::CCurrencyExchangeRateInfoEx& exchangeRate() const { return m_exchangeRate; }
    bool autoRebuyChecked() const;
    int64_t autoRebuyMinLimitInBb() const { return m_autoRebuyMinLimitInBb; }
    int64_t autoRebuyAmountInBb() const { return m_autoRebuyAmountInBb; }
    bool addChips() const { return m_addChips; }
    const CTableBuyInRange& buyInRange() const { return m_buyInRange; }

    // The amount rules over the stores and members as they are now.
    CSeatCashFacts facts() const;
    int64_t minBuyInAmount(bool& raisedByServer) const;
    int64_t maxBuyInAmount() const;
    int64_t availableBalance() const;
    // The intermediate amount as money (multiplied by the big blind in big-blind mode).
    int64_t intermediateMoney(int k) const;
    int64_t bigBlind() const;

    // Controls for the tests.
    scl::IEdit* moneyEdit() const { return m_edtMoney.get(); }
    scl::ITrackBar* slider() const { return m_slider.get(); }
    scl::IStatic* gameLine() const { return m_lblGameType.get(); }
    scl::IStatic* stakesLine() const { return m_lblBlinds.get(); }
    scl::IStatic* warningLine() const { return m_lblNotEnoughMoney.get(); }
    scl::IStatic* balanceLine() const { return m_lblBalanceVal.get(); }
    scl::IStatic* timeoutLine() const { return m_lblTimeout.get(); }
    scl::IStatic* timeoutValue() const { return m_lblTimeoutVal.get(); }
    scl::IStatic* conversionLine(int i) const { return m_conversion[size_t(i)].get(); }
    scl::IButton* button(int id) const;
    scl::ICheckBox* checkBox(int id) const;
    scl::IEdit* settingsEdit(int id) const;
    scl::IHyperLink* sectionLink() const { return m_lnkSection.get(); }
    scl::IHyperLink* cashierLink() const { return m_lnkCashier.get(); }

    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    lum::base::CStringUtf8 captionControlPath() const override { return "/lbl-caption"; }
    lum::base::CStringUtf8 captionText() const override;
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void queueNotification(const cdm::CNotification* notification) override;
    bool updateData(bool save) override;
    using gui::CWidgetPokerDialog::formMayClose;
    bool formMayClose(int result);
    bool formMayClose() override { return formMayClose(modalResult()); }
    void formClosed(int result) override;
    void onTimerFired(scl::CTimer* timer) override;
    void destroyWindow() override;

    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox* sender) override;
    bool hyperLinkClicked(scl::IHyperLink* sender) override;
    void trackBarValueChanged(scl::ITrackBar* sender, int value) override;
    void editTextChanged(scl::IEdit* sender) override;
    // Whether the player typed or chose the amount; the note why it moved (empty: none).
    bool amountChosen() const { return m_amountChosen; }
    const lum::base::CStringUtf8& amountNote() const { return m_amountNote; }

private:
    // The range, buttons, slider and balance from the facts. The amount field gets the starting
    // amount unless keepChosen and the player chose one: that stays while it fits the range, else
    // it moves to the nearest allowed amount and the dialog says so.
    void updateAmounts(bool keepChosen = false);
    void updateStateControls();
    void updateTimeoutLabel();
    void setAmount(int64_t amount);
    // The amount in the field in minor units; false when it is no number.
    bool typedAmount(int64_t& amount) const;
    void focusMoneyEdit();
    void initCurrencies();
    void updateExchangeRate();
    void readBalances();
    void refresh();
    void checkSeat();
    void showDeposit();
    // Runs a handler step; a failed game-state copy or a store error is logged, not thrown on.
    void guarded(const char* what, const std::function<void()>& step);
    lum::base::CStringUtf8 money(int64_t amount) const;
    lum::base::CStringUtf8 validatorLanguage() const;
    std::vector<scl::IWindow*> controlWindows() const;
    bool fixedAmountTable() const;
    void refuse(const char* textId, scl::IEdit* focus);

    ISeatCashServices* m_services = nullptr;
    std::function<void(int)> m_onClosed;

    std::unique_ptr<scl::IStatic> m_lblGameType;
    std::unique_ptr<scl::IStatic> m_lblBalance;
    std::unique_ptr<scl::IStatic> m_lblBalanceVal;
    std::array<std::unique_ptr<scl::IStatic>, 3> m_conversion;
    std::unique_ptr<scl::IStatic> m_lblBlinds;
    std::unique_ptr<scl::IStatic> m_lblNotEnoughMoney;
    std::unique_ptr<scl::IEdit> m_edtMoney;
    std::unique_ptr<scl::IStatic> m_lblTimeout;
    std::unique_ptr<scl::IStatic> m_lblTimeoutVal;
    std::unique_ptr<scl::IStatic> m_lblTimeoutComment;
    std::unique_ptr<scl::IHyperLink> m_lnkCashier;
    std::unique_ptr<scl::IButton> m_btnCashier;
    std::array<std::unique_ptr<scl::IButton>, 4> m_amountButtons;
    std::unique_ptr<scl::ITrackBar> m_slider;
    // The section: dividers, check boxes, info statics, edits and their labels.
    std::array<std::unique_ptr<scl::IStatic>, 2> m_dividers;
    std::array<std::unique_ptr<scl::ICheckBox>, 3> m_boxes;
    std::array<std::unique_ptr<scl::IStatic>, 4> m_infos;
    std::array<std::unique_ptr<scl::IEdit>, 3> m_settingsEdits;
    std::array<std::unique_ptr<scl::IStatic>, 6> m_settingsLabels;
    std::unique_ptr<scl::IHyperLink> m_lnkSection;
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;

    uint32_t m_tableId;
    uint32_t m_entryIdx;
    double m_enteredAmount = 0;
    int64_t m_amount = 0;
    CTableBuyInRange m_buyInRange;
    bool m_addChips;
    bool m_tableAutoRebuyEnabled;
    int64_t m_quickSeatingAmountInBb = 0;
    int64_t m_autoRebuyMinLimitInBb;
    int64_t m_autoRebuyAmountInBb;
    int64_t m_balance = 0;
    uint32_t m_tableCurrencyId = 0;
    int32_t m_tableMoneyType = kUnknownMoneyType;
    lum::base::CStringUtf8 m_tableCurrencyCode;
    int32_t m_tableCurrencyDecimals = 0;
    int64_t m_accountBalance = 0;
    uint32_t m_accountCurrencyId = 0;
    int32_t m_accountMoneyType = kUnknownMoneyType;
    lum::base::CStringUtf8 m_accountCurrencyCode;
    int32_t m_accountCurrencyDecimals = 0;
    cdm::CCurrencyExchangeRateInfoEx m_exchangeRate;
    bool m_hasExchangeRate = false;
    bool m_useCurrencyConversion = false;
    bool m_rangeTimerRunning = false;
    bool m_settingSlider = false;
    // The player typed or chose the amount in the field.
    bool m_amountChosen = false;
    // The note why the chosen amount moved (empty: none).
    lum::base::CStringUtf8 m_amountNote;
    // The auto-rebuy box as the dialog closed.
    bool m_autoRebuyResult = false;
};

} // namespace Poker::forms
