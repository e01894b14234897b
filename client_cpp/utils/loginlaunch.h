#pragma once

#include "lum/base/cstringutf8.h"

#include <memory>

namespace Poker::cdm
{
class CClientDataModel;
}

namespace Poker::cc
{
class CNotificationPump;
}

namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::utils
{

// The saved login of the native settings store: "UserNick", "UserPwd", "SavePwd", "SaveUser".
// The password is kept enciphered, and only while the player asks to save it.
struct CSavedLogin
{
    lum::base::CStringUtf8 loginName;
    lum::base::CStringUtf8 password;
    bool savePassword = false;
    bool saveLogin = false;

    static CSavedLogin load();
    void store() const;
};

// The login dialog as the launch sees it.
class ILoginDialogForm
{
public:
    virtual ~ILoginDialogForm() = default;
    virtual void setLoginName(const lum::base::CStringUtf8& name) = 0;
    virtual void setPassword(const lum::base::CStringUtf8& password) = 0;
    virtual void setSavePassword(bool save) = 0;
    virtual lum::base::CStringUtf8 loginName() const = 0;
    virtual lum::base::CStringUtf8 password() const = 0;
    virtual lum::base::CStringUtf8 tfaCode() const = 0;
    virtual bool savePassword() const = 0;
    // Runs modally over the parent's form (none without a parent); 1 when the player confirms.
    virtual int doModal(gui::IPokerDialog* parent) = 0;
};

// The separate two-factor code dialog.
class ILoginTfaCodeForm
{
public:
    virtual ~ILoginTfaCodeForm() = default;
    // Whether the current skin describes this dialog.
    virtual bool hasSkinNode() const = 0;
    virtual int doModal(gui::IPokerDialog* parent) = 0;
};

// The login forms; the forms layer registers its implementation.
class ILoginForms
{
public:
    virtual ~ILoginForms() = default;
    virtual bool isLoginDialogOpen() const = 0;
    virtual void bringOpenLoginDialogForward() = 0;
    virtual void switchOpenLoginDialogToCodeMode() = 0;
    virtual std::unique_ptr<ILoginDialogForm> createLoginDialog(cdm::CClientDataModel* dataModel,
                                                                cc::CNotificationPump* pump, bool tableParent,
                                                                bool codeMode) = 0;
    virtual bool isTfaCodePanelOpen() const = 0;
    virtual void bringOpenTfaCodePanelForward() = 0;
    virtual std::unique_ptr<ILoginTfaCodeForm>
    createTfaCodeDialog(cdm::CClientDataModel* dataModel, cc::CNotificationPump* pump, bool tableParent) = 0;
};

// What the launch asks of the application manager.
class ILoginHost
{
public:
    virtual ~ILoginHost() = default;
    // The lobby window; may be null.
    virtual gui::IPokerDialog* mainDialog() const = 0;
    virtual void setLoginShown() = 0;
    // The two-factor type the server asked for; '_' until it asks.
    virtual char tfaType() const = 0;
    virtual bool isLoggedIn(cdm::CClientDataModel* dataModel) const = 0;
    virtual void requestLogin(const lum::base::CStringUtf8& loginName, const lum::base::CStringUtf8& password,
                              const lum::base::CStringUtf8& code, char tfaType,
                              gui::IPokerDialog* parent) = 0;
};

// Both not owned; nullptr removes them.
void setLoginForms(ILoginForms* forms);
ILoginForms* loginForms();
void setLoginHost(ILoginHost* host);
ILoginHost* loginHost();

// A parent of the table skins ("/table", "/table_xphone").
bool isTableParent(const gui::IPokerDialog* parent);

// The login with name and password; true when the player confirmed. A dialog open already is
// brought forward instead (false).
bool runLoginDialog(cdm::CClientDataModel* dataModel, cc::CNotificationPump* pump, gui::IPokerDialog* parent);
// The entry of a two-factor code: its own dialog when the skin has one, else the login dialog
// in code mode.
void runLoginTfaCodeDialog(cdm::CClientDataModel* dataModel, cc::CNotificationPump* pump,
                           gui::IPokerDialog* parent);

} // namespace Poker::utils
