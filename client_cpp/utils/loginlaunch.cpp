#include "utils/loginlaunch.h"

#include "clientcore/settings/cappsettings.h"
#include "clientcore/settings/csavedcredentials.h"
#include "gui/ui/ipokerdialog.h"
#include "lum/logging/clogger.h"

namespace Poker::utils
{

namespace
{

lum::base::logging::CLogger s_loginLaunchLogger("Utils.Login");
ILoginForms* g_forms = nullptr;
ILoginHost* g_host = nullptr;

const char* const kLoginKey = "UserNick";

gui::IPokerDialog* parentOrMain(gui::IPokerDialog* parent)
{
    if (parent)
        return parent;
    return g_host ? g_host->mainDialog() : nullptr;
}

// Copies the confirmed dialog into the saved login and asks for the login when nobody is
// logged in yet.
void confirmLogin(const ILoginDialogForm& dialog, CSavedLogin& saved, cdm::CClientDataModel* dataModel,
                  const lum::base::CStringUtf8& code, char tfaType, gui::IPokerDialog* parent)
{
    saved.loginName = dialog.loginName();
    saved.password = dialog.password();
    saved.savePassword = dialog.savePassword();
    saved.saveLogin = true;
    saved.store();
    if (!g_host)
    {
        LUM_LOG_WARN(s_loginLaunchLogger, "no application manager to log in through");
        return;
    }
    if (!g_host->isLoggedIn(dataModel))
        g_host->requestLogin(dialog.loginName(), dialog.password(), code, tfaType, parent);
}

} // namespace

CSavedLogin CSavedLogin::load()
{
    cc::CSavedCredentials credentials;
    credentials.load();
    CSavedLogin saved;
    // The name fills the dialog even when it is not remembered for the next start.
    saved.loginName = credentials.saveUser ? credentials.nick : cc::CAppSettings().getString(kLoginKey);
    saved.savePassword = credentials.savePassword;
    saved.saveLogin = credentials.saveUser;
    saved.password = credentials.password;
    return saved;
}

// The one writer of the remembered login is the credentials record; the guest's values stay.
void CSavedLogin::store() const
{
    cc::CSavedCredentials credentials;
    credentials.load();
    credentials.nick = loginName;
    credentials.password = password;
    credentials.savePassword = savePassword;
    credentials.saveUser = saveLogin;
    credentials.save();
    if (!saveLogin)
        cc::CAppSettings().setString(kLoginKey, loginName);
}

void setLoginForms(ILoginForms* forms)
{
    g_forms = forms;
}
ILoginForms* loginForms()
{
    return g_forms;
}
void setLoginHost(ILoginHost* host)
{
    g_host = host;
}
ILoginHost* loginHost()
{
    return g_host;
}

bool isTableParent(const gui::IPokerDialog* parent)
{
    if (!parent)
        return false;
    const lum::base::CStringUtf8 path = parent->skinPath();
    return path == "/table" || path == "/table_xphone";
}

bool runLoginDialog(cdm::CClientDataModel* dataModel, cc::CNotificationPump* pump, gui::IPokerDialog* parent)
{
    if (!g_forms)
    {
        LUM_LOG_ERROR(s_loginLaunchLogger, "no login forms registered");
        return false;
    }
    parent = parentOrMain(parent);
    CSavedLogin saved = CSavedLogin::load();
    if (g_forms->isLoginDialogOpen())
    {
        g_forms->bringOpenLoginDialogForward();
        return false;
    }
    std::unique_ptr<ILoginDialogForm> dialog =
        g_forms->createLoginDialog(dataModel, pump, isTableParent(parent), false);
    if (!dialog)
        return false;
    dialog->setLoginName(saved.loginName);
    dialog->setPassword(saved.password);
    dialog->setSavePassword(saved.savePassword);
    if (g_host)
        g_host->setLoginShown();
    if (dialog->doModal(parent) != 1)
        return false;
    confirmLogin(*dialog, saved, dataModel, lum::base::CStringUtf8(), '_', parent);
    return true;
}

void runLoginTfaCodeDialog(cdm::CClientDataModel* dataModel, cc::CNotificationPump* pump,
                           gui::IPokerDialog* parent)
{
    if (!g_forms)
    {
        LUM_LOG_ERROR(s_loginLaunchLogger, "no login forms registered");
        return;
    }
    parent = parentOrMain(parent);
    const bool tableParent = isTableParent(parent);
    if (g_forms->isTfaCodePanelOpen())
    {
        g_forms->bringOpenTfaCodePanelForward();
        return;
    }
    std::unique_ptr<ILoginTfaCodeForm> codeDialog =
        g_forms->createTfaCodeDialog(dataModel, pump, tableParent);
    if (codeDialog && codeDialog->hasSkinNode())
    {
        codeDialog->doModal(parent);
        return;
    }
    CSavedLogin saved = CSavedLogin::load();
    if (g_forms->isLoginDialogOpen())
    {
        g_forms->switchOpenLoginDialogToCodeMode();
        return;
    }
    std::unique_ptr<ILoginDialogForm> dialog = g_forms->createLoginDialog(dataModel, pump, tableParent, true);
    if (!dialog)
        return;
    dialog->setSavePassword(saved.savePassword);
    if (g_host)
        g_host->setLoginShown();
    if (dialog->doModal(parent) == 1)
        confirmLogin(*dialog, saved, dataModel, dialog->tfaCode(), g_host ? g_host->tfaType() : '_', parent);
}

} // namespace Poker::utils
