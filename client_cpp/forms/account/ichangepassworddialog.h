#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"

#include <cstdint>
#include <memory>

namespace Poker::cdm
{
class CNotification;
class IClientSessionState;
} // namespace Poker::cdm
namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::gui
{
class IPokerDialog;
}
namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// The player's new password: the name (read only), the current password, the new one and its
// confirmation, checked against the room's rules. OK sends the change as the dialog's own request
// and keeps the dialog open until the room answers: a refusal shows the room's text and lets the
// player try again, a change closes the dialog with 1.
class IChangePasswordDialog : public scl::IButtonEvents, public scl::IEditEvents
{
public:
    static constexpr int kUserId = 10701;
    static constexpr int kNewPasswordId = 10702;
    static constexpr int kCurrentPasswordId = 10703;
    static constexpr int kConfirmationId = 10704;

    ~IChangePasswordDialog() override;

    // The widgets dialog whatever the back end; the caller deletes it.
    static IChangePasswordDialog* create(int backEnd, cdm::IClientSessionState* dataModel,
                                         cc::CNotificationPump* pump);

    // The first broken rule's string id, in the rules' order; empty when every rule holds.
    static lum::base::CStringUtf8 brokenRule(const lum::base::CStringUtf8& userName,
                                             const lum::base::CStringUtf8& current,
                                             const lum::base::CStringUtf8& fresh,
                                             const lum::base::CStringUtf8& confirmation, uint32_t minLength);

    const lum::base::CStringUtf8& userName() const { return m_userName; }
    const lum::base::CStringUtf8& currentPassword() const { return m_currentPassword; }
    const lum::base::CStringUtf8& newPassword() const { return m_newPassword; }
    scl::IEdit* userEdit() const { return m_edtUser.get(); }
    scl::IEdit* currentEdit() const { return m_edtCurrent.get(); }
    scl::IEdit* newEdit() const { return m_edtNew.get(); }
    scl::IEdit* confirmationEdit() const { return m_edtConfirm.get(); }
    virtual gui::IPokerDialog& dialog() = 0;
    // The buttons' ids accept or reject; nothing else to do.
    void buttonClicked(scl::IButton*) override {}
    // True from OK's request until the room's answer.
    bool waitsForTheRoom() const { return m_waiting; }

protected:
    explicit IChangePasswordDialog(int backEnd);

    lum::base::CStringUtf8 ownSkinPath() const { return "/change_password"; }
    // The window's title, which the skin's caption line shows: set before the skin loads.
    void loadCaption();
    void loadControls();
    bool exchangeFields(bool save);
    // The rules on the read fields; a broken one shows its warning and keeps the dialog open.
    bool checkFields();
    // OK with every rule kept: the change goes to the room under the requester.
    void sendChange(const void* requester);
    // The room's answer to the change sent under the requester: the dialog closes with 1 on a
    // change, shows the refusal otherwise. False for any other notification.
    bool takeAnswer(const cdm::CNotification* notification, const void* requester);
    void focusCurrent();
    void destroyControls();

    lum::base::CStringUtf8 m_userName;
    lum::base::CStringUtf8 m_currentPassword;
    lum::base::CStringUtf8 m_newPassword;
    lum::base::CStringUtf8 m_confirmation;
    bool m_waiting = false;
    // The room took the change: the dialog's close goes through.
    bool m_changed = false;
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
    std::unique_ptr<scl::IStatic> m_lblUser;
    std::unique_ptr<scl::IStatic> m_lblCurrent;
    std::unique_ptr<scl::IStatic> m_lblNew;
    std::unique_ptr<scl::IStatic> m_lblConfirm;
    std::unique_ptr<scl::IEdit> m_edtUser;
    std::unique_ptr<scl::IEdit> m_edtCurrent;
    std::unique_ptr<scl::IEdit> m_edtNew;
    std::unique_ptr<scl::IEdit> m_edtConfirm;
};

} // namespace Poker::forms
