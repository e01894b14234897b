#pragma once

#include "utils/loginlaunch.h"

namespace Poker::forms
{

// The login forms the launch runs: the login dialog and the two-factor code dialog.
class CLoginForms : public utils::ILoginForms
{
public:
    bool isLoginDialogOpen() const override;
    void bringOpenLoginDialogForward() override;
    void switchOpenLoginDialogToCodeMode() override;
    std::unique_ptr<utils::ILoginDialogForm> createLoginDialog(cdm::CClientDataModel* dataModel,
                                                               cc::CNotificationPump* pump, bool tableParent,
                                                               bool codeMode) override;
    bool isTfaCodePanelOpen() const override;
    void bringOpenTfaCodePanelForward() override;
    std::unique_ptr<utils::ILoginTfaCodeForm> createTfaCodeDialog(cdm::CClientDataModel* dataModel,
                                                                  cc::CNotificationPump* pump,
                                                                  bool tableParent) override;
};

// The launch's questions answered by the running application manager.
class CManagerLoginHost : public utils::ILoginHost
{
public:
    gui::IPokerDialog* mainDialog() const override;
    void setLoginShown() override;
    char tfaType() const override;
    bool isLoggedIn(cdm::CClientDataModel* dataModel) const override;
    // The data model's login with the dialog (else the manager) as requester, so a refusal's
    // text shows through its sink; nothing while logged in.
    void requestLogin(const lum::base::CStringUtf8& loginName, const lum::base::CStringUtf8& password,
                      const lum::base::CStringUtf8& code, char tfaType, gui::IPokerDialog* parent) override;
};

} // namespace Poker::forms
