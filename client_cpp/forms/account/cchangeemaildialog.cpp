#include "forms/account/cchangeemaildialog.h"

#include "forms/account/iaccountservices.h"
#include "forms/formskin.h"
#include "forms/login/logincontrols.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/istatic.h"

#include <QRegularExpression>

#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// The kit's push buttons: three state rows.
constexpr unsigned kEmailButtonStyle = 9;

} // namespace

CChangeEmailDialog::CChangeEmailDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : CAccountDialog(dataModel, pump), m_email(accountServices().email()),
      m_btnOk(scl::IButton::createInstance(0, this)), m_btnCancel(scl::IButton::createInstance(0, this)),
      m_stNewEmail(scl::IStatic::createInstance(0, nullptr)),
      m_edNewEmail(scl::IEdit::createInstance(0, this))
{
}

CChangeEmailDialog::~CChangeEmailDialog()
{
    destroyWindow();
}

CStringUtf8 CChangeEmailDialog::addressFault(const CStringUtf8& email, bool requireMinimumFields,
                                             bool requireEmail)
{
    const bool required = !requireMinimumFields || requireEmail;
    if (email.empty())
        return required ? CStringUtf8("dlg.new-account.msg-required-field") : CStringUtf8();
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("\\b[a-zA-Z0-9+._-]+@[a-zA-Z0-9._-]+\\.[a-zA-Z]{2,4}\\b")));
    return pattern.match(scl::toQString(email)).hasMatch()
               ? CStringUtf8()
               : CStringUtf8("dlg.new-account.msg-incorrect-email");
}

void CChangeEmailDialog::InitDialog()
{
    if (!initGuarded())
        return;
    // The window's fill comes after this: the selection on the next turn covers the address.
    postCall([this] { focusAddress(); }, true);
}

void CChangeEmailDialog::focusAddress()
{
    if (!controlExists(scl::WIN(m_edNewEmail.get())))
        return;
    scl::WIN(m_edNewEmail.get())->setFocus();
    m_edNewEmail->selectAll();
}

void CChangeEmailDialog::LoadSkin()
{
    // The title first: the skin's caption line shows it.
    setText(getText("dlg.change-email.caption"));
    CAccountDialog::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, kEmailLabelId, path + "/label_new_email", 0,
                      getText("dlg.change-email.lbl-new-email"), *m_stNewEmail);
    loader.loadEdit(this, kEmailEditId, path + "/new_email", 0, CStringUtf8(), *m_edNewEmail);
    m_edNewEmail->setMaxLength(kMaxEmailLength);
    m_edNewEmail->setEmailValidator(true, "en");
    loader.loadButton(this, 1, path + "/btn_ok", kEmailButtonStyle, CStringUtf8(), *m_btnOk);
    scl::WIN(m_btnOk.get())->setText(getText("common-string.button.ok"));
    loader.loadButton(this, 0, path + "/btn_cancel", kEmailButtonStyle, CStringUtf8(), *m_btnCancel);
    scl::WIN(m_btnCancel.get())->setText(getText("common-string.button.cancel"));
}

bool CChangeEmailDialog::updateData(bool save)
{
    if (!isWindow())
        return false;
    scl::IWindow* edit = findChildWindow(kEmailEditId);
    if (!edit)
        return true;
    if (save)
        m_email = edit->text();
    else
        edit->setText(m_email);
    return true;
}

bool CChangeEmailDialog::formMayClose()
{
    if (modalResult() != 1)
        return true;
    const CAccountRules rules = accountServices().rules();
    const CStringUtf8 fault = addressFault(m_email, rules.requireMinimumFields, rules.requireEmail);
    if (fault.empty())
        return true;
    CStringUtf8 message = getText(fault);
    if (fault == "dlg.new-account.msg-required-field")
        message = lum::base::formatPlaceholders(message, getText("dlg.new-account.msg-email"));
    showWarning(message, getText("dlg.change-email.caption"));
    focusAddress();
    return false;
}

void CChangeEmailDialog::destroyWindow()
{
    for (scl::IWindow* control : {scl::WIN(m_btnOk.get()), scl::WIN(m_btnCancel.get()),
                                  scl::WIN(m_stNewEmail.get()), scl::WIN(m_edNewEmail.get())})
        destroyControl(control);
    CAccountDialog::destroyWindow();
}

} // namespace Poker::forms
