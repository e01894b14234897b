/*
 * Answers the login forms' questions and carries out their requests through one replaceable
 * services object. By default each call looks up the running application manager, and through it
 * the data model, then forwards to them. Queries fall back to neutral values and most actions do
 * nothing when either is absent, so forms can ask without checking first. Saving the login
 * settings is the exception, as it works on the stored record without the manager.
 */
#include "forms/login/iloginservices.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/iappsession.h"
#include "gui/ui/ipokerdialog.h"
#include "utils/loginlaunch.h"

namespace Poker::forms
{

namespace
{

// Not owned: whoever sets it must keep the object alive until it is replaced or reset to null.
ILoginServices* s_loginServices = nullptr;

constexpr int kLobbySelector = 1;
constexpr int32_t kLobbyConnected = 4;

// The running application manager's answers; without one, logged out and nothing sent.
class CManagerLoginServices : public ILoginServices
{
public:
    cdm::IClientSessionState* session() override { return model(); }
    cc::CNotificationPump* pump() override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m ? m->notificationPump() : nullptr;
    }
    bool isLoggedIn() override
    {
        cdm::CClientDataModel* m = model();
        return m && m->isAuthorized();
    }
    bool isLobbyConnected() override
    {
        cdm::CClientDataModel* m = model();
        // Connected and the room has accepted the client's version: a login before that is refused.
        return m && m->activeServers().findByKind("lobby").connectionState == kLobbyConnected &&
               m->isLobbyVersionAccepted();
    }
    // The selector limits the question to requests on the lobby connection; without a model
    // nothing counts as pending.
    bool hasPendingLobbyRequest(int messageType) override
    {
        cdm::CClientDataModel* m = model();
        return m && m->hasPendingRequest(messageType, kLobbySelector);
    }
    // Together with storedPassword() this lets the code panel repeat the last login; without a
    // model both are empty.
    lum::base::CStringUtf8 storedLogin() override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->getLogin() : lum::base::CStringUtf8();
    }
    lum::base::CStringUtf8 storedPassword() override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->getPassword() : lum::base::CStringUtf8();
    }
    bool logsInAgainByItself() override
    {
        cdm::CClientDataModel* m = model();
        // As the "ConfigureClient" handling decides: a kept password the lobby has not refused.
        return m && !m->getPassword().empty() && !m->credentials().isRefused();
    }
    CLoginKinds loginKinds() override
    {
        // Without a model the kinds keep the defaults of CLoginKinds.
        CLoginKinds kinds;
        if (cdm::CClientDataModel* m = model())
        {
            const CMiniConfig& config = m->miniConfig();
            kinds.nick = config.useNickAsLoginAtAuthentication();
            kinds.email = config.useEmailAsLoginAtAuthentication();
            kinds.phone = config.usePhoneAsLoginAtAuthentication();
        }
        return kinds;
    }
    uint32_t maxNicknameLength() override
    {
        cdm::CClientDataModel* m = model();
        // The nickname limit comes from the room's configuration, with 16 standing in until a
        // model exists.
        return m ? m->miniConfig().maxNicknameLength() : 16u;
    }
    cdm::CAccountInfo accountInfo() override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->account().info() : cdm::CAccountInfo();
    }
    void requestChangeNotificationDetails(const lum::base::CStringUtf8& language, bool infoNotifications,
                                          bool systemNotifications, const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestChangeNotificationDetails(language, infoNotifications, systemNotifications, requester);
    }
    void requestActivateAccountByNick(const lum::base::CStringUtf8& nick, const lum::base::CStringUtf8& code,
                                      const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestActivateAccountByNick(nick, code, requester);
    }
    void requestResendActivationCode(const lum::base::CStringUtf8& nick,
                                     const lum::base::CStringUtf8& password, const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestResendActivationCode(nick, password, requester);
    }
    // Sends only while the player is not authorized, so a late click after a successful login has
    // no effect. The code panel passes its code and type letter here.
    void login(const lum::base::CStringUtf8& login, const lum::base::CStringUtf8& password,
               const lum::base::CStringUtf8& code, int32_t tfaType, const void* owner) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        cdm::CClientDataModel* m = model();
        // The manager needs no null check of its own, because model() returns non-null only when
        // the manager exists. A null owner makes the manager's requester the one the request is
        // sent for.
        if (m && !m->isAuthorized())
            m->login(login, password, code, tfaType, owner ? owner : manager->requester());
    }
    int32_t tfaType() override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        // '_' is the value for no second step, the same one the code panel starts with.
        return m ? m->tfaType() : '_';
    }
    lum::base::CStringUtf8 tfaInfoText() override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m ? m->tfaInfoText() : lum::base::CStringUtf8();
    }
    void takeTfaDetails() override
    {
        if (cc::CAppManager* m = cc::CAppManager::instance())
            m->takeTfaDetails();
    }
    void setLanguage(const lum::base::CStringUtf8& code) override
    {
        if (cc::CAppManager* m = cc::CAppManager::instance())
            m->setLanguage(code);
    }
    // The owner is not used: the dialog is opened by the session's UI, with an empty login, and
    // nothing happens while there is no session UI.
    void showRestorePasswordDialog(gui::IPokerDialog* /*owner*/) override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        if (m && m->sessionUi())
            m->sessionUi()->showRestorePasswordDialog(lum::base::CStringUtf8(), false);
    }
    void showNewAccountDialog(gui::IPokerDialog* owner, const lum::base::CStringUtf8& login,
                              const lum::base::CStringUtf8& password) override
    {
        // The owner is converted to its notification sink base, the type the manager takes; a null
        // owner stays null.
        if (cc::CAppManager* m = cc::CAppManager::instance())
            m->showNewAccountDialog(owner ? static_cast<const cc::IQueuedNotificationSink*>(owner) : nullptr,
                                    login, password);
    }
    void showLoginDialog() override
    {
        if (cc::CAppManager* m = cc::CAppManager::instance())
            utils::runLoginDialog(m->dataModel(), m->notificationPump(), nullptr);
    }
    void saveLoginSettings(const lum::base::CStringUtf8& login,
                           const lum::base::CStringUtf8& password) override
    {
        // The stored record is loaded first and only three fields are changed, so its other
        // settings survive the store.
        utils::CSavedLogin saved = utils::CSavedLogin::load();
        saved.loginName = login;
        saved.password = password;
        saved.saveLogin = true;
        saved.store();
    }

private:
    // Looked up anew on every call and never cached, so a manager that starts, ends or is replaced
    // between two calls is noticed at the next one.
    static cdm::CClientDataModel* model()
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m ? m->dataModel() : nullptr;
    }
};

} // namespace

// Replaces the services for every later loginServices() call; null brings back the manager's.
// References handed out earlier still point to the previous object.
void setLoginServices(ILoginServices* services)
{
    s_loginServices = services;
}

ILoginServices& loginServices()
{
    if (s_loginServices)
        return *s_loginServices;
    // Built on the first call that finds no replacement and kept until the program ends. It holds
    // no state, so one object serves all forms and the returned reference stays valid.
    static CManagerLoginServices managerServices;
    return managerServices;
}

} // namespace Poker::forms
