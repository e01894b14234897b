/*
 * Puts a buy-in choice and the auto-rebuy settings into one modal window that owns its controls
 * through smart pointers and implements their event interfaces itself. The amount is not typed
 * here: it comes through m_runAmountDialog, a replaceable function that gets a range with two
 * intermediate values and answers with a bool and an amount. The chosen amount and the two
 * auto-rebuy numbers are kept in members that start at 0, and callers read them through the
 * getters. Logging out closes the window with result 0.
 */
#pragma once

#include "forms/table/seat/ctablebuyinrange.h"
#include "forms/table/seat/seatcashrules.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"

#include <array>
#include <cstdint>
#include <memory>

namespace Poker::forms
{

// A forward declaration is enough for the unique_ptr member and the getter below, but code that
// looks inside the panel must include its own header.
class CTableBuyInInfoPanel;
class ISeatCashServices;

// A buy-in (sitting down or adding chips) with the auto-rebuy settings in one modal dialog: the
// table's facts in an embedded information panel, the amount picked in the buy-in amount dialog.
class CTableBuyInDialog : public gui::CWidgetPokerDialog,
                          public scl::IButtonEvents,
                          public scl::ICheckBoxEvents,
                          public scl::IEditEvents
{
public:
    enum ControlId
    {
        kSelectBuyInId = 1001,
        kAddChipsId = 1002,
        kAutoRebuyBoxId = 1003,
        kMinLimitEditId = 1004,
        kAmountEditId = 1005,
        kApplyToAllBoxId = 1007
    };
    // getSinkCode() hands this value to the base class as the identity of this dialog.
    static constexpr int kSinkCode = 5120;

    // Without a server range, and with one.
    CTableBuyInDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                      gui::CPokerDialogsHolder* owner, uint32_t tableId, uint32_t entryIdx, bool addChips);
    CTableBuyInDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                      gui::CPokerDialogsHolder* owner, uint32_t tableId, uint32_t entryIdx, bool addChips,
                      const CTableBuyInRange& range);
    // Has to be defined where CTableBuyInInfoPanel is a complete type, because destroying
    // m_infoPanel needs that class's destructor. Defaulting it in this header would not compile
    // for users that see only the forward declaration.
    ~CTableBuyInDialog() override;

    // Reads 0 until an amount has been stored, so 0 can also mean that nothing was chosen.
    int64_t buyInAmount() const { return m_buyInAmount; }
    int64_t autoRebuyMinLimitInBb() const { return m_autoRebuyMinLimitInBb; }
    int64_t autoRebuyAmountInBb() const { return m_autoRebuyAmountInBb; }
    CTableBuyInInfoPanel* infoPanel() const { return m_infoPanel.get(); }

    // The amount rules over the stores, the range and the panel's balances.
    CSeatCashFacts facts() const;
    int64_t maxBuyInAmount() const;
    int64_t intermediateAmount(int k, bool crossCheck) const;
    void updateMinBuyIn();
    void updateBuyInAmount();
    void updateStateControls();
    void selectBuyInButtonClicked();
    void closeWithResult(int result);
    void refresh();
    void checkSeat();

    scl::IStatic* warningLine() const { return m_warning.get(); }
    scl::IStatic* buyInValue() const { return m_buyInValue.get(); }
    scl::IButton* button(int id) const;
    // Falls back to the apply-to-all box for any id except kAutoRebuyBoxId; a wrong id therefore
    // gives the wrong box, not null.
    scl::ICheckBox* checkBox(int id) const
    {
        return id == kAutoRebuyBoxId ? m_chkAutoRebuy.get() : m_chkApplyToAll.get();
    }
    // Works like checkBox(): every id other than kMinLimitEditId gives the amount field.
    scl::IEdit* edit(int id) const { return id == kMinLimitEditId ? m_edtMinLimit.get() : m_edtAmount.get(); }
    // The auto-rebuy rows from the divider to the apply-to-all box.
    std::vector<scl::IWindow*> autoRebuyRows() const;

    lum::base::CStringUtf8 captionText() const override;
    lum::base::CStringUtf8 skinPath() const override { return "/table_buyin"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    int getSinkCode() override { return kSinkCode; }
    void onLoggedOut() override { closeWithResult(0); }
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    void destroyWindow() override;
    bool updateData(bool save) override;
    using gui::CWidgetPokerDialog::formMayClose;
    // Takes the result as an argument, so the closing rules can be asked about a result that is
    // not yet the modal one. The override without arguments passes modalResult(), which keeps both
    // on the same rules.
    bool formMayClose(int result);
    bool formMayClose() override { return formMayClose(modalResult()); }
    void formClosed(int result) override;
    void queueNotification(const cdm::CNotification* notification) override;
    void buttonClicked(scl::IButton* sender) override;
    void checkBoxStateChanged(scl::ICheckBox* sender) override;

    // The amount dialog is built and run here; tests put their own runner in place (it gets the
    // dialog's range and answers with an amount, or nothing for a cancel).
    std::function<bool(int64_t minimum, int64_t maximum, int64_t i1, int64_t i2, int64_t& amount)>
        m_runAmountDialog;

private:
    void refuse(const char* textId, scl::IEdit* focus);
    lum::base::CStringUtf8 money(int64_t amount) const;

    ISeatCashServices* m_services;
    uint32_t m_tableId;
    uint32_t m_entryIdx;
    // A default-constructed range has secondsRangeValid 0, the mark for no range, so its zero
    // limits must not be read as real ones.
    CTableBuyInRange m_buyInRange;
    bool m_addChips;
    bool m_amountDialogShown = false;
    int64_t m_buyInAmount = 0;
    int64_t m_autoRebuyMinLimitInBb = 0;
    int64_t m_autoRebuyAmountInBb = 0;
    std::unique_ptr<scl::IStatic> m_warning;
    std::unique_ptr<scl::IButton> m_btnAddChips;
    std::unique_ptr<scl::IStatic> m_buyInCaption;
    std::unique_ptr<scl::IStatic> m_buyInValue;
    std::unique_ptr<scl::IButton> m_btnSelectBuyIn;
    std::unique_ptr<scl::IStatic> m_autoRebuyDivider;
    std::unique_ptr<scl::IStatic> m_autoRebuyCaption;
    std::unique_ptr<scl::ICheckBox> m_chkAutoRebuy;
    std::array<std::unique_ptr<scl::IStatic>, 4> m_rowLabels;
    std::unique_ptr<scl::IEdit> m_edtMinLimit;
    std::unique_ptr<scl::IEdit> m_edtAmount;
    std::unique_ptr<scl::IStatic> m_applyDivider;
    std::unique_ptr<scl::IStatic> m_applyCaption;
    std::unique_ptr<scl::ICheckBox> m_chkApplyToAll;
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
    bool m_autoRebuyCaptionLoaded = false;
    bool m_applyCaptionLoaded = false;
    // Declared last and therefore destroyed first, while the other members still exist.
    std::unique_ptr<CTableBuyInInfoPanel> m_infoPanel;
};

} // namespace Poker::forms
