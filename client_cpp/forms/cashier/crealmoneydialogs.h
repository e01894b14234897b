#pragma once

#include "forms/cashier/ccashierdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iedit.h"

#include <memory>
#include <vector>

namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// The classic amount dialogs: an amount typed in a native dialog, then the room's page in the
// system browser. Nothing in the program opens them.
class CRealMoneyAmountDialog : public CCashierDialog, public scl::IButtonEvents, public scl::IEditEvents
{
public:
    ~CRealMoneyAmountDialog() override;

    bool updateData(bool save) override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    void InitDialog() override;
    void LoadSkin() override;
    bool formMayClose() override;
    void buttonClicked(scl::IButton*) override {}

    double amount() const { return m_amount; }
    scl::IEdit* amountEdit() const { return m_edAmount.get(); }

protected:
    CRealMoneyAmountDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                           const char* captionId, const char* textPrefix, int amountId, int commentId);
    // The controls between the comment and the buttons (the deposit's payment systems).
    virtual void loadExtraControls() {}

    double m_amount = 50.0;
    const char* m_captionId;
    const char* m_textPrefix;
    int m_amountId;
    int m_commentId;
    std::unique_ptr<scl::IStatic> m_stAmount;
    std::unique_ptr<scl::IEdit> m_edAmount;
    std::unique_ptr<scl::IStatic> m_stComment;
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
};

// Deposit: the amount and a payment system; "DepositURL" with "system" and "amount" in cents.
class CBuyRealMoneyDialog : public CRealMoneyAmountDialog, public scl::IComboBoxEvents
{
public:
    CBuyRealMoneyDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CBuyRealMoneyDialog() override;

    lum::base::CStringUtf8 skinPath() const override { return "/buy_real_money"; }
    void InitDialog() override;
    void formClosed(int result) override;
    void comboBoxSelectionChanged(scl::IComboBox*, int) override {}

    // "system" and "amount" of the page for the selection and amount.
    std::vector<std::pair<lum::base::CStringUtf8, lum::base::CStringUtf8>> pageParams() const;
    const std::vector<lum::base::CStringUtf8>& paymentSystemIds() const { return m_systemIds; }
    scl::IComboBox* paymentSystems() const { return m_cmbSystems.get(); }

protected:
    void loadExtraControls() override;

private:
    std::vector<lum::base::CStringUtf8> m_systemIds;
    std::unique_ptr<scl::IStatic> m_stSystem;
    std::unique_ptr<scl::IComboBox> m_cmbSystems;
};

// Withdrawal: "WithdrawalURL" with "amount" in minor units of 'R'.
class COutRealMoneyDialog : public CRealMoneyAmountDialog
{
public:
    COutRealMoneyDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);

    lum::base::CStringUtf8 skinPath() const override { return "/out_real_money"; }
    void formClosed(int result) override;
    lum::base::CStringUtf8 amountParam() const;
};

} // namespace Poker::forms
