/*
 * Reads a password change from four edits, checks it and carries it through one request and its
 * answer. checkFields() copies the edits into the members and applies brokenRule(); sendChange()
 * then sends those members and raises m_waiting; takeAnswer() accepts the matching reply, lowers
 * the flag and either closes the dialog or lets the player try again. The members are the shared
 * state between these steps, so checkFields() must run before sendChange(). The window comes from
 * dialog(), supplied by the deriving class.
 */
#include "forms/account/ichangepassworddialog.h"

#include "cdm/cnotification.h"
#include "forms/account/cchangepassworddialogimpl.h"
#include "forms/account/iaccountservices.h"
#include "forms/login/logincontrols.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "scl/ui/istatic.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// The kit's push buttons: three state rows.
constexpr unsigned kChangePasswordButtonStyle = 9;

// Characters, not bytes: a multi-byte letter counts once.
size_t codePoints(const CStringUtf8& text)
{
    // In UTF-8 each byte after a letter's first has the top bits 10, which the mask 0xC0 turns
    // into 0x80. For "é", stored as C3 A9, the first byte gives C0 and counts, the second gives 80
    // and is skipped: the result is 1.
    size_t count = 0;
    for (const char c : text.toStdString())
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

// The player's name is read once, here; the edits report to this object, the labels to nobody.
IChangePasswordDialog::IChangePasswordDialog(int backEnd)
    : m_userName(accountServices().userName()), m_btnOk(scl::IButton::createInstance(backEnd, this)),
      m_btnCancel(scl::IButton::createInstance(backEnd, this)),
      m_lblUser(scl::IStatic::createInstance(backEnd, nullptr)),
      m_lblCurrent(scl::IStatic::createInstance(backEnd, nullptr)),
      m_lblNew(scl::IStatic::createInstance(backEnd, nullptr)),
      m_lblConfirm(scl::IStatic::createInstance(backEnd, nullptr)),
      m_edtUser(scl::IEdit::createInstance(backEnd, this)),
      m_edtCurrent(scl::IEdit::createInstance(backEnd, this, true)),
      m_edtNew(scl::IEdit::createInstance(backEnd, this, true)),
      m_edtConfirm(scl::IEdit::createInstance(backEnd, this, true))
{
}

IChangePasswordDialog::~IChangePasswordDialog() = default;

IChangePasswordDialog* IChangePasswordDialog::create(int /*backEnd*/, cdm::IClientSessionState* dataModel,
                                                     cc::CNotificationPump* pump)
{
    return new CChangePasswordDialogImpl<CAccountDialog>(dataModel, pump);
}

// The order decides which warning the player sees when several rules are broken. With a minimum of
// 5 and "abcde" as current, new and confirmation, the first four tests pass and the last one
// answers need-other-password; with "abcd" as the new one the length test answers first, whatever
// the confirmation holds. A minimum of 0 lets an empty new password past the length test.
CStringUtf8 IChangePasswordDialog::brokenRule(const CStringUtf8& userName, const CStringUtf8& current,
                                              const CStringUtf8& fresh, const CStringUtf8& confirmation,
                                              uint32_t minLength)
{
    if (current.empty())
        return "dlg.change-password.need-current-password";
    if (codePoints(fresh) < minLength)
        return "dlg.change-password.need-long-password";
    if (fresh == userName)
        return "dlg.change-password.need-nologin-password";
    if (fresh != confirmation)
        return "dlg.change-password.need-password-dont-much";
    if (fresh == current)
        return "dlg.change-password.need-other-password";
    return CStringUtf8();
}

void IChangePasswordDialog::loadCaption()
{
    gui::IPokerDialog& form = dialog();
    if (auto* window = dynamic_cast<scl::IWindow*>(&form))
        window->setText(form.getText("dlg.change-password.caption"));
}

void IChangePasswordDialog::loadControls()
{
    gui::IPokerDialog& form = dialog();
    auto* parent = dynamic_cast<scl::IWindow*>(&form);
    gui::CResLoader& loader = form.resLoader();
    const CStringUtf8 path = ownSkinPath();
    loader.loadStatic(parent, 10705, path + "/label_user_id", 0,
                      form.getText("dlg.change-password.lbl-user-id"), *m_lblUser);
    loader.loadStatic(parent, 10707, path + "/label_current_password", 0,
                      form.getText("dlg.change-password.lbl-current-password"), *m_lblCurrent);
    loader.loadStatic(parent, 10706, path + "/label_new_password", 0,
                      form.getText("dlg.change-password.lbl-new-password"), *m_lblNew);
    loader.loadStatic(parent, 10708, path + "/label_confirm_password", 0,
                      form.getText("dlg.change-password.lbl-confirm-password"), *m_lblConfirm);
    // The edits start with the members' values, so whatever exchangeFields(true) stored before a
    // reload appears in them again.
    loader.loadEdit(parent, kUserId, path + "/user_id", 0, m_userName, *m_edtUser);
    m_edtUser->setMaxLength(static_cast<int>(accountServices().rules().maxNicknameLength));
    // The name is shown for information only and can't be edited.
    scl::WIN(m_edtUser.get())->setEnabled(false);
    loader.loadEdit(parent, kCurrentPasswordId, path + "/current_password", 0, m_currentPassword,
                    *m_edtCurrent);
    loader.loadEdit(parent, kNewPasswordId, path + "/new_password", 0, m_newPassword, *m_edtNew);
    loader.loadEdit(parent, kConfirmationId, path + "/confirm_password", 0, m_confirmation, *m_edtConfirm);
    // The ids carry the meaning, since buttonClicked() does nothing: 1 is OK and 0 is Cancel.
    loader.loadButton(parent, 1, path + "/btn_ok", kChangePasswordButtonStyle, CStringUtf8(), *m_btnOk);
    scl::WIN(m_btnOk.get())->setText(form.getText("common-string.button.ok"));
    loader.loadButton(parent, 0, path + "/btn_cancel", kChangePasswordButtonStyle, CStringUtf8(),
                      *m_btnCancel);
    scl::WIN(m_btnCancel.get())->setText(form.getText("common-string.button.cancel"));
}

// With save the texts go from the edits to the members, without it from the members to the edits.
// Returns false, with the members unchanged, when the dialog has no window.
bool IChangePasswordDialog::exchangeFields(bool save)
{
    auto* window = dynamic_cast<scl::IWindow*>(&dialog());
    if (!window || !window->isWindow())
        return false;
    const auto exchange = [window, save](int id, CStringUtf8& member)
    {
        // An edit that the window doesn't have is skipped and its member keeps its value.
        if (scl::IWindow* edit = window->findChildWindow(id))
        {
            if (save)
                member = edit->text();
            else
                edit->setText(member);
        }
    };
    exchange(kUserId, m_userName);
    exchange(kCurrentPasswordId, m_currentPassword);
    exchange(kNewPasswordId, m_newPassword);
    exchange(kConfirmationId, m_confirmation);
    return true;
}

bool IChangePasswordDialog::checkFields()
{
    // The check has to see what is typed now, not what the members held from the last exchange.
    exchangeFields(true);
    const uint32_t minLength = accountServices().rules().minPasswordLength;
    const CStringUtf8 rule =
        brokenRule(m_userName, m_currentPassword, m_newPassword, m_confirmation, minLength);
    if (rule.empty())
        return true;
    gui::IPokerDialog& form = dialog();
    CStringUtf8 text = form.getText(rule);
    // Of the rules' texts this one alone takes a value: the minimum length, 5 under the default
    // rules.
    if (rule == "dlg.change-password.need-long-password")
        text = lum::base::formatPlaceholders(text, CStringUtf8::fromUInt32(minLength));
    if (auto* owner = dynamic_cast<scl::IForm*>(&form))
        owner->showWarning(text, form.getText("dlg.change-password.caption"));
    return false;
}

// Sends the members as checkFields() left them; the edits are not read again here.
void IChangePasswordDialog::sendChange(const void* requester)
{
    // takeAnswer() turns everything away while this flag is down, so it goes up before the request
    // leaves.
    m_waiting = true;
    // OK stays disabled until a refusal comes, so a second click can't send the change twice.
    scl::WIN(m_btnOk.get())->setEnabled(false);
    accountServices().requestChangePassword(m_currentPassword, m_newPassword, requester);
}

bool IChangePasswordDialog::takeAnswer(const cdm::CNotification* notification, const void* requester)
{
    // Replies to other requesters, and all replies while no change is pending, are left for others
    // to handle.
    if (!m_waiting || notification == nullptr || notification->kind() != cdm::CNotification::ntResponse ||
        notification->requester() != requester)
        return false;
    // The first message is the room's reply, the second the request it answers. Both types must
    // match, as the same requester could have other requests under way.
    const Poker::CMessage* reply = notification->message();
    const Poker::CMessage* request = notification->secondMessage();
    if (reply == nullptr || request == nullptr || request->type().name() != "ChangePassword" ||
        reply->type().name() != "Result")
        return false;
    // Lowered for a refusal as well as a success, so the same answer isn't taken twice and a new
    // try can be sent.
    m_waiting = false;
    gui::IPokerDialog& form = dialog();
    if (reply->get<int>("resultCode") == 0)
    {
        // Raised before closeForm(), so that code running during the close can already read it.
        m_changed = true;
        // Closed at once, without the boxes a closing dialog closes: the room's yes may have
        // brought one over it.
        if (auto* owner = dynamic_cast<scl::IForm*>(&form))
            owner->closeForm(1);
        return true;
    }
    scl::WIN(m_btnOk.get())->setEnabled(true);
    // The text is built now and captured by value, so the posted call doesn't depend on the reply,
    // which belongs to the notification.
    const CStringUtf8 text = lum::base::formatPlaceholders(form.getText("dlg.change-password.msg-refused"),
                                                           reply->get<CStringUtf8>("text"));
    // The box opens once the notification is handled.
    form.postCall(
        [this, text]
        {
            gui::IPokerDialog& own = dialog();
            if (auto* owner = dynamic_cast<scl::IForm*>(&own))
                owner->showWarning(text, own.getText("dlg.change-password.caption"));
            // The controls may have been destroyed by the time this call runs or the warning
            // returns. Only the current password is emptied; the new one and its confirmation stay
            // in their edits for the next try.
            if (controlExists(scl::WIN(m_edtCurrent.get())))
            {
                scl::WIN(m_edtCurrent.get())->setText(CStringUtf8());
                scl::WIN(m_edtCurrent.get())->setFocus();
            }
        },
        true);
    return true;
}

void IChangePasswordDialog::focusCurrent()
{
    if (controlExists(scl::WIN(m_edtCurrent.get())))
        scl::WIN(m_edtCurrent.get())->setFocus();
}

void IChangePasswordDialog::destroyControls()
{
    // Only the windows are handed over; the control objects remain with their unique_ptr members.
    for (scl::IWindow* control :
         {scl::WIN(m_btnOk.get()), scl::WIN(m_btnCancel.get()), scl::WIN(m_lblUser.get()),
          scl::WIN(m_lblCurrent.get()), scl::WIN(m_lblNew.get()), scl::WIN(m_lblConfirm.get()),
          scl::WIN(m_edtUser.get()), scl::WIN(m_edtCurrent.get()), scl::WIN(m_edtNew.get()),
          scl::WIN(m_edtConfirm.get())})
        destroyControl(control);
}

} // namespace Poker::forms
