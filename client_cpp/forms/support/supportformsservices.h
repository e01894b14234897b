#pragma once

#include "clientcore/web/cwebservicesdataitem.h"
#include "lum/base/cstringutf8.h"

#include <functional>

namespace lum::base
{
class IClock;
}
namespace Poker::cc
{
class CNetworkClient;
class CNotificationPump;
class IWebServicesRequestorEvents;
} // namespace Poker::cc
namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::forms
{

// What the support, verification and avatar forms ask of the application: the HTTP client, the
// room's configuration and session, and the web API requestor. The application manager answers
// unless a test installs its own.
class ISupportFormsServices
{
public:
    virtual ~ISupportFormsServices() = default;

    virtual cdm::IClientSessionState* session() = 0;
    virtual cc::CNotificationPump* pump() = 0;
    // Null without a running manager (requests then fail at once).
    virtual cc::CNetworkClient* networkClient() = 0;
    // The "auth" text of the lobby's last "AuthState".
    virtual lum::base::CStringUtf8 authText() = 0;
    // The endpoint of the room's configuration; empty when it is not configured.
    virtual lum::base::CStringUtf8 endpointUrl(const lum::base::CStringUtf8& key) = 0;
    // The address with the logged-in player's standard keys.
    virtual lum::base::CStringUtf8 getWebUrl(const lum::base::CStringUtf8& url) = 0;

    // --- the web API requestor
    virtual void addServicesListener(cc::IWebServicesRequestorEvents* listener) = 0;
    virtual void removeServicesListener(cc::IWebServicesRequestorEvents* listener) = 0;
    virtual cc::CWebServicesRequestResult
    executeServicesRequest(int type, const cc::CWebServicesRequestParams& params) = 0;

    // --- the player's avatar
    virtual bool isLoggedIn() = 0;
    // 0: none.
    virtual uint32_t avatarId() = 0;
    // The cached picture of the avatar id; empty without a cache folder.
    virtual lum::base::CStringUtf8 avatarCachePath(uint32_t avatarId) = 0;
    // Kind 57 for the avatar id straight into the data model's queue: it is fetched again.
    virtual void queueAvatarRequested(uint32_t avatarId) = 0;

    // The UTC "now" the room's date-time texts are measured against.
    virtual const lum::base::IClock& clock() = 0;
};

// The installed services (not owned); null restores the application manager's.
void setSupportFormsServices(ISupportFormsServices* services);
ISupportFormsServices& supportFormsServices();

// A text of the room (an answer, a reply) for a message box: markup in it shows as written.
lum::base::CStringUtf8 plainBoxText(const lum::base::CStringUtf8& text);

// The language code of the process-wide string bundle (empty when none is set).
lum::base::CStringUtf8 supportLanguageCode();

} // namespace Poker::forms
