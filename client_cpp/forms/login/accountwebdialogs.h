#pragma once

#include "forms/web/cwidgetbannereddialog.h"

namespace Poker::forms
{

// The room's registration page ("/create-new-account", page "registration"). The page's
// "on-register" command (alone or before "?" and a query) ends it with 1; a query naming the new
// account remembers its name and logs in with it unless a player is logged in already.
class CNewAccountHTMLDialog : public CWidgetBanneredDialog
{
public:
    CNewAccountHTMLDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                          const lum::base::CStringUtf8& login, const lum::base::CStringUtf8& password);
    ~CNewAccountHTMLDialog() override;

    bool webViewCustomCommandIssued(scl::IBanner* banner, const lum::base::CStringUtf8& command) override;

    const lum::base::CStringUtf8& login() const { return m_login; }
    const lum::base::CStringUtf8& password() const { return m_password; }
    // The name a query logs in with: the login, the e-mail or the phone, as the lobby accepts
    // them; empty when none fits.
    static lum::base::CStringUtf8 chooseLoginName(const lum::base::CStringUtf8& login,
                                                  const lum::base::CStringUtf8& email,
                                                  const lum::base::CStringUtf8& phone);

private:
    lum::base::CStringUtf8 m_login;
    lum::base::CStringUtf8 m_password;
};

// The room's password recovery page ("/restore-password" on "RestorePasswordURL").
class CRestorePasswordHTMLDialog : public CWidgetBanneredDialog
{
public:
    CRestorePasswordHTMLDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CRestorePasswordHTMLDialog() override;
};

// The change of the phone number on the room's page ("/change-phone"); no form opens it.
class CChangePhoneNumberHTMLDialog : public CWidgetBanneredDialog
{
public:
    CChangePhoneNumberHTMLDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CChangePhoneNumberHTMLDialog() override;
    bool webViewCustomCommandIssued(scl::IBanner* banner, const lum::base::CStringUtf8& command) override;
    const lum::base::CStringUtf8& phoneNumber() const { return m_phoneNumber; }

private:
    lum::base::CStringUtf8 m_phoneNumber;
};

// The account verification on the room's page ("/user-verification"); no form opens it.
class CVerificationHTMLDialog : public CWidgetBanneredDialog
{
public:
    CVerificationHTMLDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CVerificationHTMLDialog() override;
    bool webViewCustomCommandIssued(scl::IBanner* banner, const lum::base::CStringUtf8& command) override;
};

// The account activation on the room's page ("/activate-account"); no form opens it.
class CActivateAccountHTMLDialog : public CWidgetBanneredDialog
{
public:
    CActivateAccountHTMLDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CActivateAccountHTMLDialog() override;
    bool webViewCustomCommandIssued(scl::IBanner* banner, const lum::base::CStringUtf8& command) override;
    bool activated() const { return m_activated; }

private:
    bool m_activated = false;
};

// The login on the room's page ("/login" or "/login_table", page "login"); no form opens it.
// The page's "on-login" or "local" command, with a query of its values, ends it with 1.
class CLoginHTMLDialog : public CWidgetBanneredDialog
{
public:
    CLoginHTMLDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump, bool tableVariant);
    ~CLoginHTMLDialog() override;

    static bool bringOpenDialogToFront();
    bool webViewCustomCommandIssued(scl::IBanner* banner, const lum::base::CStringUtf8& command) override;
    void LoadSkin() override;
    void formClosed(int result) override;

    // Empty with a token; else the first name of a kind the lobby accepts.
    lum::base::CStringUtf8 loginToUse() const;
    // The token when there is one, else the password.
    lum::base::CStringUtf8 passwordToUse() const;

private:
    lum::base::CStringUtf8 m_login;
    lum::base::CStringUtf8 m_password;
    lum::base::CStringUtf8 m_auth;
    lum::base::CStringUtf8 m_email;
    lum::base::CStringUtf8 m_phone;

    static CLoginHTMLDialog* sm_open;
};

} // namespace Poker::forms
