#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker::cc
{
class CNotificationPump;
class IWebServicesRequestorEvents;
} // namespace Poker::cc
namespace Poker::cdm
{
class IClientSessionState;
}
namespace Poker::gui
{
class CPokerDialogsHolder;
class IPokerDialog;
} // namespace Poker::gui
namespace Poker::scl
{
class IBanner;
}

namespace Poker::forms
{

// What the web-view forms ask of the application: page addresses, the room's configuration,
// the player's state, the lobby and the table windows. The program's answers go through the
// application manager; tests install their own.
class IWebFormsServices
{
public:
    virtual ~IWebFormsServices() = default;

    // The data model and notification pump the openers give the forms they make.
    virtual cdm::IClientSessionState* session() = 0;
    virtual cc::CNotificationPump* pump() = 0;

    // --- addresses
    // The endpoint of the room's configuration; empty when it is not configured.
    virtual lum::base::CStringUtf8 endpointUrl(const lum::base::CStringUtf8& key) = 0;
    // The address with the client's standard keys (the application manager's getWebUrl).
    virtual lum::base::CStringUtf8 getWebUrl(const lum::base::CStringUtf8& url) = 0;
    // key=value set in the address ("?" or "&"; a pair of the same key replaced); both as given.
    virtual lum::base::CStringUtf8 appendUrlQuery(const lum::base::CStringUtf8& url,
                                                  const lum::base::CStringUtf8& key,
                                                  const lum::base::CStringUtf8& value) = 0;
    // Builds the banner's final address and loads it.
    virtual void loadBannerPage(scl::IBanner* banner) = 0;

    // --- the player and the room's settings
    virtual bool isAuthorized() = 0;
    virtual uint32_t playerId() = 0;
    // The login name the data model keeps (empty after a logout).
    virtual lum::base::CStringUtf8 storedLogin() = 0;
    // The money type of the player's account currency; '_' when unknown.
    virtual int32_t accountMoneyType() = 0;
    // The "lobbyShopActionBlocked" flag of the player's "UserDetails".
    virtual bool lobbyShopActionBlocked() = 0;
    // The configuration's site title (empty when none).
    virtual lum::base::CStringUtf8 siteTitle() = 0;
    // "ChestsRequestInterval" in seconds (300 when absent).
    virtual int chestsRequestInterval() = 0;

    // --- the application
    virtual void quitApplication() = 0;
    // The support dialog, modeless over the main window.
    virtual void openSupportDialog() = 0;
    virtual void bringMainDialogToFront() = 0;
    // Table windows, casino game windows included.
    virtual unsigned countTableDialogs() = 0;
    virtual bool showLoginDialog(gui::IPokerDialog* owner) = 0;
    // The casino game's window (one per game id), opened and placed; nothing when logged out.
    virtual void openCasinoGame(const lum::base::CStringUtf8& gameId, const lum::base::CStringUtf8& title,
                                bool demo) = 0;
    // --- the requestor of the "ServicesURL" endpoint
    virtual void addServicesListener(cc::IWebServicesRequestorEvents* listener) = 0;
    virtual void removeServicesListener(cc::IWebServicesRequestorEvents* listener) = 0;
    // It has its base address.
    virtual bool hasServicesUrl() = 0;
    // Starts the simple request of the type; the error text when it cannot start, else empty.
    virtual lum::base::CStringUtf8 executeServicesRequest(int type) = 0;
};

// The installed services (not owned); null restores the application manager's.
void setWebFormsServices(IWebFormsServices* services);
// The installed services, else the application manager's (answering "nothing" without one).
IWebFormsServices& webFormsServices();

// The text percent-encoded for a query value (RFC 3986 unreserved characters kept).
lum::base::CStringUtf8 encodeQueryValue(const lum::base::CStringUtf8& text);

} // namespace Poker::forms
