#pragma once

#include "clientcore/notify/cnotificationsink.h"
#include "clientcore/notify/iqueuednotificationsink.h"
#include "lum/base/cstringutf8.h"

#include <QDialog>

#include <memory>

namespace Ui
{
class CActivateAccountDialog;
}
namespace Poker::cdm
{
class CNotification;
class IClientSessionState;
} // namespace Poker::cdm
namespace Poker::cc
{
class CNotificationPump;
}

namespace Poker::forms
{

class CDesignerNotificationRouter;

// The activation of an account by the e-mailed code, or a new code sent. A designer dialog:
// its English texts give way to the string bundle's. After the activation it logs the player in
// with the login's name and password (the login dialog when the password is not known).
class CActivateAccountDialog : public QDialog, public cc::IQueuedNotificationSink
{
    Q_OBJECT

public:
    // Widens the dialog in the long-text language, as its labels and buttons need.
    static constexpr int kMaxCodeLength = 32;

    CActivateAccountDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                           const lum::base::CStringUtf8& login, const lum::base::CStringUtf8& password,
                           QWidget* parent);
    ~CActivateAccountDialog() override;

    void queueNotification(const cdm::CNotification* notification) override;
    int getSinkCode() override;
    // The reply to an activation or a resend of this dialog.
    void handleReply(const cdm::CNotification& notification);

    const lum::base::CStringUtf8& nick() const { return m_nick; }
    const lum::base::CStringUtf8& activationCode() const { return m_activationCode; }
    bool requestPending() const { return m_pending; }
    Ui::CActivateAccountDialog& ui() const { return *m_ui; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_m_btnOk_clicked();
    void on_m_btnResend_clicked();
    void on_m_btnCancel_clicked();
    void on_m_eNick_textChanged(const QString& text);
    void on_m_eActivationCode_textChanged(const QString& text);

private:
    void warn(const char* textId, QWidget* focus);
    void setPending(bool pending);

    lum::base::CStringUtf8 m_activationCode;
    lum::base::CStringUtf8 m_nick;
    lum::base::CStringUtf8 m_password;
    std::unique_ptr<Ui::CActivateAccountDialog> m_ui;
    std::unique_ptr<cc::CNotificationSink> m_notificationSink;
    std::unique_ptr<CDesignerNotificationRouter> m_router;
    cdm::IClientSessionState* m_dataModel;
    bool m_pending = false;
};

} // namespace Poker::forms
