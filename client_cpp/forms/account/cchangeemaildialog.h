#pragma once

#include "forms/account/caccountdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"

#include <memory>

namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// The player's new e-mail address, checked against the room's registration rules. The opener
// runs it modally and, on 1, sends the change with m_email.
class CChangeEmailDialog : public CAccountDialog, public scl::IButtonEvents, public scl::IEditEvents
{
public:
    static constexpr int kEmailEditId = 10601;
    static constexpr int kEmailLabelId = 10602;
    static constexpr int kMaxEmailLength = 128;

    CChangeEmailDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CChangeEmailDialog() override;

    // The string id of what is wrong with the address under the rules (empty when it passes):
    // "dlg.new-account.msg-required-field" or "dlg.new-account.msg-incorrect-email".
    static lum::base::CStringUtf8 addressFault(const lum::base::CStringUtf8& email, bool requireMinimumFields,
                                               bool requireEmail);

    scl::IEdit* emailEdit() const { return m_edNewEmail.get(); }

    lum::base::CStringUtf8 skinPath() const override { return "/change_email"; }
    lum::base::CStringUtf8 placementKey() const override { return "/change_email"; }
    void InitDialog() override;
    void LoadSkin() override;
    bool updateData(bool save) override;
    bool formMayClose() override;
    void destroyWindow() override;
    void buttonClicked(scl::IButton*) override {}

    lum::base::CStringUtf8 m_email;

private:
    void focusAddress();

    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
    std::unique_ptr<scl::IStatic> m_stNewEmail;
    std::unique_ptr<scl::IEdit> m_edNewEmail;
};

} // namespace Poker::forms
