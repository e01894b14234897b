#pragma once

#include "cdm/cplayeraccount.h"
#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::forms
{

// Which kinds of login name the lobby accepts.
struct CLoginKinds
{
    bool nick = true;
    bool email = false;
    bool phone = false;
};

// What the login forms ask of the data model and the application manager. The running
// manager answers unless a test installs its own.
class ILoginServices
{
public:
    virtual ~ILoginServices() = default;

    // --- data model ---
    virtual cdm::IClientSessionState* session() = 0;
    virtual cc::CNotificationPump* pump() = 0;
    virtual bool isLoggedIn() = 0;
    // The lobby's connection is up.
    virtual bool isLobbyConnected() = 0;
    // A request of the message type waits for its answer on the lobby connection.
    virtual bool hasPendingLobbyRequest(int messageType) = 0;
    // The login and password of the data model's last login.
    virtual lum::base::CStringUtf8 storedLogin() = 0;
    virtual lum::base::CStringUtf8 storedPassword() = 0;
    // The data model logs in again with the stored credentials by itself once the lobby is back.
    virtual bool logsInAgainByItself() = 0;
    virtual CLoginKinds loginKinds() = 0;
    virtual uint32_t maxNicknameLength() = 0;
    virtual cdm::CAccountInfo accountInfo() = 0;
    virtual void requestChangeNotificationDetails(const lum::base::CStringUtf8& language,
                                                  bool infoNotifications, bool systemNotifications,
                                                  const void* requester) = 0;
    virtual void requestActivateAccountByNick(const lum::base::CStringUtf8& nick,
                                              const lum::base::CStringUtf8& code, const void* requester) = 0;
    virtual void requestResendActivationCode(const lum::base::CStringUtf8& nick,
                                             const lum::base::CStringUtf8& password,
                                             const void* requester) = 0;

    // --- application manager ---
    // The login request with the owner (null: the manager) as requester, whose sink shows a
    // refusal; nothing while logged in.
    virtual void login(const lum::base::CStringUtf8& login, const lum::base::CStringUtf8& password,
                       const lum::base::CStringUtf8& code, int32_t tfaType, const void* owner) = 0;
    // The two-factor type the lobby asked for ('_' none) and where the code went.
    virtual int32_t tfaType() = 0;
    virtual lum::base::CStringUtf8 tfaInfoText() = 0;
    // Both taken: the manager holds '_' and no text again.
    virtual void takeTfaDetails() = 0;
    // The client's language: strings, skins, "Client.ini", the server's locale.
    virtual void setLanguage(const lum::base::CStringUtf8& code) = 0;
    // The room's password recovery page over the owner.
    virtual void showRestorePasswordDialog(gui::IPokerDialog* owner) = 0;
    // The registration page over the owner with the login dialog's name and password.
    virtual void showNewAccountDialog(gui::IPokerDialog* owner, const lum::base::CStringUtf8& login,
                                      const lum::base::CStringUtf8& password) = 0;
    // The login dialog with no owner.
    virtual void showLoginDialog() = 0;
    // The remembered login: the name always, the password only when the player keeps it.
    virtual void saveLoginSettings(const lum::base::CStringUtf8& login,
                                   const lum::base::CStringUtf8& password) = 0;
};

// The installed services (not owned); null restores the application manager's.
void setLoginServices(ILoginServices* services);
// The installed services, else the application manager's.
ILoginServices& loginServices();

} // namespace Poker::forms
