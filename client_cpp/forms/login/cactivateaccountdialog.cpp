#include "forms/login/cactivateaccountdialog.h"

#include "ui_cactivateaccountdialog.h"

#include "cdm/cnotification.h"
#include "config/clocalizedstringbundle.h"
#include "forms/designer/cdesignerdialogframe.h"
#include "forms/designer/cdesignernotificationrouter.h"
#include "forms/login/iloginservices.h"
#include "scl/base/sclqstring.h"
#include "serializer/cmessage.h"
#include "utils/widgetutils.h"

#include <QKeyEvent>
#include <QMessageBox>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr int32_t kActivatePlainTfaType = 95;

QString accountText(const char* id)
{
    return scl::toQString(CLocalizedStringBundle::instance().getText(id));
}

} // namespace

CActivateAccountDialog::CActivateAccountDialog(cdm::IClientSessionState* dataModel,
                                               cc::CNotificationPump* pump, const CStringUtf8& login,
                                               const CStringUtf8& password, QWidget* parent)
    : QDialog(parent), m_nick(login), m_password(password),
      m_ui(std::make_unique<Ui::CActivateAccountDialog>()),
      m_notificationSink(std::make_unique<cc::CNotificationSink>(dataModel, pump, true)),
      m_dataModel(dataModel)
{
    m_router = std::make_unique<CDesignerNotificationRouter>(
        CDesignerNotificationRouter::replyTo(this, {"ActivateAccountByNick", "ResendActivationCode"}),
        [this](const cdm::CNotification& notification) { handleReply(notification); });
    m_ui->setupUi(this);
    CDesignerDialogFrame::fixWindow(this);
    CDesignerDialogFrame::applyTexts(
        this, "dlg.activate-account.caption",
        {{m_ui->m_stNick, "dlg.activate-account.caption.nick"},
         {m_ui->m_stActivationCode, "dlg.activate-account.caption.activation-code"},
         {m_ui->m_btnCancel, "common-string.button.cancel"},
         {m_ui->m_btnResend, "dlg-activate-account.button.resend"}});
    m_ui->m_stComment->clear();
    CDesignerDialogFrame::setTextIfKnown(m_ui->m_stComment, m_nick.empty()
                                                                ? "dlg.activate-account.comment-nick-unknown"
                                                                : "dlg.activate-account.comment-nick-known");
    const QString nick = scl::toQString(m_nick);
    if (m_nick.empty())
    {
        m_ui->m_eNick->setFocus();
    }
    else
    {
        m_ui->m_eNick->setEnabled(false);
        m_ui->m_eActivationCode->setFocus();
    }
    m_ui->m_eNick->setText(nick);
    CDesignerDialogFrame::widenForLanguage(this);
    m_ui->m_eActivationCode->setMaxLength(kMaxCodeLength);
    m_ui->m_eNick->setMaxLength(static_cast<int>(loginServices().maxNicknameLength()));
    CDesignerDialogFrame::scaleAndCenter(this);
    m_notificationSink->attachNotifications(this);
}

CActivateAccountDialog::~CActivateAccountDialog()
{
    m_notificationSink->detachNotifications();
}

int CActivateAccountDialog::getSinkCode()
{
    return CDesignerDialogFrame::kSinkCode;
}

void CActivateAccountDialog::queueNotification(const cdm::CNotification* notification)
{
    if (notification == nullptr)
        return;
    // Whatever the answer, a request of the dialog that ended frees its buttons.
    if (notification->kind() == cdm::CNotification::ntEndRequest &&
        notification->requester() == static_cast<const cc::IQueuedNotificationSink*>(this))
        setPending(false);
    m_router->route(notification);
}

void CActivateAccountDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        reject();
    QDialog::keyPressEvent(event);
}

void CActivateAccountDialog::warn(const char* textId, QWidget* focus)
{
    QMessageBox::warning(this, accountText("dlg.activate-account.caption"), accountText(textId),
                         QMessageBox::Ok);
    focus->setFocus();
}

void CActivateAccountDialog::setPending(bool pending)
{
    m_pending = pending;
    m_ui->m_btnOk->setEnabled(!pending);
    m_ui->m_btnResend->setEnabled(!pending);
}

void CActivateAccountDialog::on_m_btnOk_clicked()
{
    if (m_nick.empty())
    {
        warn("error-message.activate-account.no-nick", m_ui->m_eNick);
        return;
    }
    if (m_activationCode.empty())
    {
        warn("error-message.activate-account.no-activation-code", m_ui->m_eActivationCode);
        return;
    }
    setPending(true);
    loginServices().requestActivateAccountByNick(m_nick, m_activationCode,
                                                 static_cast<const cc::IQueuedNotificationSink*>(this));
}

void CActivateAccountDialog::on_m_btnResend_clicked()
{
    if (m_nick.empty())
    {
        warn("error-message.activate-account.no-nick", m_ui->m_eNick);
        return;
    }
    setPending(true);
    loginServices().requestResendActivationCode(m_nick, m_password,
                                                static_cast<const cc::IQueuedNotificationSink*>(this));
}

void CActivateAccountDialog::on_m_btnCancel_clicked()
{
    reject();
}

void CActivateAccountDialog::on_m_eNick_textChanged(const QString& text)
{
    m_nick = scl::fromQString(text);
}

void CActivateAccountDialog::on_m_eActivationCode_textChanged(const QString& text)
{
    m_activationCode = scl::fromQString(text);
}

void CActivateAccountDialog::handleReply(const cdm::CNotification& notification)
{
    setPending(false);
    const Poker::CMessage* reply = notification.message();
    const Poker::CMessage* request = notification.secondMessage();
    if (reply == nullptr || request == nullptr || reply->type().name() != "Result" ||
        reply->get<int>("resultCode") != 0)
        return;
    const CStringUtf8 type = request->type().name();
    utils::makeForeground(this);
    if (type == "ResendActivationCode")
    {
        QMessageBox::information(this, accountText("common-string.server"),
                                 accountText("info-message.activation-code-resent"), QMessageBox::Ok);
        return;
    }
    QMessageBox::information(this, accountText("common-string.server"),
                             accountText("info-message.account-activated"), QMessageBox::Ok);
    accept();
    ILoginServices& services = loginServices();
    if (services.isLoggedIn())
        return;
    if (m_nick.empty() || m_password.empty())
        services.showLoginDialog();
    else
        services.login(m_nick, m_password, CStringUtf8(), kActivatePlainTfaType, nullptr);
}

} // namespace Poker::forms
