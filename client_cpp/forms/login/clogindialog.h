#pragma once

#include "gui/ui/cwidgetpokerdialog.h"
#include "lum/base/cstringutf8.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/ihyperlink.h"

#include <memory>

namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

class ILanguageButtonPanel;

// The login: name and password, or in code mode the two-factor code alone. The login button
// asks the application manager to log in with the dialog as requester, so the manager's sink
// shows a refusal; the dialog ends with 1 only once the player is logged in. One at a time.
class CLoginDialog : public gui::CWidgetPokerDialog,
                     public scl::IButtonEvents,
                     public scl::ICheckBoxEvents,
                     public scl::IHyperLinkEvents,
                     public scl::IEditEvents
{
public:
    static constexpr int kLoginButtonId = 3;
    static constexpr int kForgotId = 1002;
    static constexpr int kSignUpId = 1003;
    static constexpr int kLoginEditId = 1004;
    static constexpr int kPasswordEditId = 1005;
    static constexpr int kCodeEditId = 1006;
    static constexpr int kRememberId = 1007;
    // The two-factor type of a plain login.
    static constexpr int32_t kNoTfaType = '_';

    CLoginDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump, bool tableVariant,
                 bool tfaMode);
    ~CLoginDialog() override;

    static CLoginDialog* openDialog() { return sm_loginDialog; }
    // Brings the open dialog forward; false when none is open.
    static bool bringOpenDialogToFront();
    // The open dialog takes the code instead of name and password.
    static void switchToTfaMode();

    const lum::base::CStringUtf8& login() const { return m_login; }
    const lum::base::CStringUtf8& password() const { return m_password; }
    const lum::base::CStringUtf8& tfaCode() const { return m_tfaCode; }
    bool savePassword() const { return m_savePassword; }
    bool tfaMode() const { return m_tfaMode; }
    void setLogin(const lum::base::CStringUtf8& login) { m_login = login; }
    void setPassword(const lum::base::CStringUtf8& password) { m_password = password; }
    void setSavePassword(bool save) { m_savePassword = save; }
    // The accepted kinds of login name joined by the delimiter; empty without the union text.
    lum::base::CStringUtf8 acceptedLoginsText() const;

    scl::IButton* loginButton() const { return m_btnLogin.get(); }
    scl::IEdit* loginEdit() const { return m_edtUsername.get(); }
    scl::IStatic* userIdLabel() const { return m_stUserId.get(); }
    scl::IEdit* passwordEdit() const { return m_edtPassword.get(); }
    scl::IEdit* codeEdit() const { return m_edtTfa.get(); }
    // The line that says why Log in waits while the lobby is away.
    scl::IStatic* cannotConnectLine() const { return m_stCannotConnect.get(); }
    ILanguageButtonPanel* languagePanel() const { return m_languagePanel; }

    using gui::CWidgetPokerDialog::text;
    using gui::IPokerDialog::getText;
    using gui::IPokerDialog::hasText;

    lum::base::CStringUtf8 skinPath() const override { return m_skinPath; }
    lum::base::CStringUtf8 placementKey() const override { return m_skinPath; }
    lum::base::CStringUtf8 captionControlPath() const override { return "/st_login"; }
    lum::base::CStringUtf8 captionText() const override;
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    void queueNotification(const cdm::CNotification* notification) override;
    // A refused request of the dialog (a wrong password) shows the room's text.
    int getSinkCode() override;
    void onServerErrorMessage(const cdm::CNotification* notification) override;
    bool updateData(bool save) override;
    bool formMayClose() override;
    void formClosed(int result) override;
    void destroyWindow() override;
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;
    bool handleKey(int key, int modifiers, const lum::base::CStringUtf8& text) override;

    void buttonClicked(scl::IButton* button) override;
    bool hyperLinkClicked(scl::IHyperLink* link) override;
    void checkBoxStateChanged(scl::ICheckBox*) override {}

    // The field check of a closing with the result: empty fields refused with a warning.
    bool validateFields(int result);

private:
    void clicked(int id);
    void signUp();
    void createLanguagePanel();
    void destroyLanguagePanel();
    void closeLanguageList();
    void refuse(scl::IEdit* edit);
    // Why Log in waits while the lobby is away, and whether the login then comes by itself.
    lum::base::CStringUtf8 cannotConnectText() const;
    // The login on its way got no answer, the lobby lost: the box that says so, without waiting.
    void tellCannotConnect();

    lum::base::CStringUtf8 m_login;
    lum::base::CStringUtf8 m_password;
    lum::base::CStringUtf8 m_tfaCode;
    bool m_savePassword = false;
    lum::base::CStringUtf8 m_skinPath;
    bool m_tfaMode;
    // A login went and no answer has come yet: the connection lost meanwhile says it got none.
    bool m_loginSent = false;
    std::unique_ptr<scl::IStatic> m_stUserId;
    std::unique_ptr<scl::IStatic> m_stPassword;
    std::unique_ptr<scl::IStatic> m_stTfa;
    std::unique_ptr<scl::IStatic> m_stCannotConnect;
    std::unique_ptr<scl::IHyperLink> m_lblForgot;
    std::unique_ptr<scl::IHyperLink> m_lblSignup;
    std::unique_ptr<scl::IButton> m_btnLogin;
    std::unique_ptr<scl::IButton> m_btnCancel;
    std::unique_ptr<scl::IButton> m_btnForgot;
    std::unique_ptr<scl::IButton> m_btnSignup;
    std::unique_ptr<scl::IEdit> m_edtUsername;
    std::unique_ptr<scl::IEdit> m_edtPassword;
    std::unique_ptr<scl::IEdit> m_edtTfa;
    std::unique_ptr<scl::ICheckBox> m_chkBox;
    ILanguageButtonPanel* m_languagePanel = nullptr;

    static CLoginDialog* sm_loginDialog;
};

} // namespace Poker::forms
