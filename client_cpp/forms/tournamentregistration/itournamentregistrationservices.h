#pragma once
// What the registration, tickets and invitation dialogs ask of the application: the player's
// account, currencies and rates, the tournaments store, the requests they send and whether one is
// pending, the application manager's registration, lobby information and lobby windows, the fast
// registration option, and the web post of an invitation. The data model and application manager
// answer unless a test installs its own.

#include "cdm/stores/ccurrencies.h"
#include "records/tournament/ctournamentinfo.h"
#include "records/tournament/ctournamentinfoex.h"

#include "lum/base/cstringutf8.h"
#include "lum/base/datetime.h"

#include <cstdint>
#include <vector>

namespace Poker::cc
{
class CNetworkClient;
class CNotificationPump;
} // namespace Poker::cc
namespace Poker::cdm
{
class IClientSessionState;
}

namespace Poker::forms
{

class ITournamentRegistrationServices
{
public:
    virtual ~ITournamentRegistrationServices() = default;

    // The data model and pump the openers give the dialogs they make.
    virtual cdm::IClientSessionState* session() = 0;
    virtual cc::CNotificationPump* pump() = 0;

    // --- the player and the money
    virtual bool isLoggedIn() const = 0;
    virtual uint32_t playerId() const = 0;
    // The currency id of the logged-in player's account (0 when unknown).
    virtual uint32_t accountCurrencyId() const = 0;
    virtual int64_t money(int32_t moneyType) const = 0;
    virtual const cdm::CCurrencies& currencies() const = 0;
    // False, with out untouched, when the pair has no rate.
    virtual bool exchangeRate(uint32_t from, uint32_t to, cdm::CCurrencyExchangeRateInfoEx& out) const = 0;

    // --- the tournaments store
    virtual std::vector<Poker::CTournamentInfo> tournaments() const = 0;
    // The store's record (id 0 when it has none).
    virtual Poker::CTournamentInfoEx tournamentInfo(uint32_t tournamentId) const = 0;
    virtual bool isRegisteredInTournament(uint32_t tournamentId) const = 0;

    // --- requests, the dialog passed as requester
    virtual bool hasPendingRequest(int typeId) const = 0;
    virtual bool hasPendingRequestWithField(int typeId, const char* field, int64_t value) const = 0;
    virtual void requestBalance(const void* requester) = 0;
    virtual void requestCurrencyList(const void* requester) = 0;
    virtual void requestCurrencyExchangeRateList(const void* requester) = 0;
    virtual void requestGrantTicketList(const void* requester) = 0;
    virtual void requestGrantTicketListForTournament(uint32_t tournamentId, const void* requester) = 0;
    // Nothing is sent while the same ticket's request is pending.
    virtual void requestTournamentsListForGrantTicket(uint32_t grantTicketId, const void* requester) = 0;
    virtual void requestConvertGrantTicketToMoney(uint32_t grantTicketId, const void* requester) = 0;
    virtual void requestTournamentsList(int32_t tournamentType, const void* requester) = 0;

    // --- the application manager
    virtual bool fastTournamentRegistration() const = 0;
    // Stored at once for the logged-in player.
    virtual void setFastTournamentRegistration(bool on) = 0;
    // The manager's registration: a password-protected tournament asks its password first.
    virtual void registerInTournament(const Poker::CTournamentInfoEx& tournament, uint32_t playerEntryIdx,
                                      uint32_t grantTicketId, const void* owner, bool useCurrencyConversion,
                                      uint32_t srcCurrencyId, int64_t acceptedExchangeRate,
                                      uint32_t acceptedPrecision) = 0;
    virtual void requestLobbyTournamentInfo(uint32_t tournamentId, const void* requester) = 0;
    virtual void showTournamentLobby(uint32_t tournamentId) = 0;
    // The cashier, brought to the front.
    virtual void openCashier() = 0;
    // Whether the lobby connection is up.
    virtual bool isLobbyConnected() const { return true; }
    // A box that does not wait, over the lobby: what a dialog that closed on its own tells the player.
    virtual void tellPlayer(const lum::base::CStringUtf8& /*caption*/, const lum::base::CStringUtf8& /*text*/)
    {
    }

    // --- the web post of an invitation
    // The endpoint of the room's configuration; empty when it is not configured.
    virtual lum::base::CStringUtf8 endpointUrl(const lum::base::CStringUtf8& key) = 0;
    // The hosts the session's "auth" may go to.
    virtual std::vector<lum::base::CStringUtf8> roomHosts() = 0;
    // The "auth" text of the lobby's last "AuthState".
    virtual lum::base::CStringUtf8 authText() = 0;
    // The language code of the process-wide string bundle.
    virtual lum::base::CStringUtf8 languageCode() = 0;
    // Null without a running manager (the post then fails at once).
    virtual cc::CNetworkClient* networkClient() = 0;

    // The UTC "now" the tickets' expiration dates are measured against.
    virtual const lum::base::IClock& clock() const { return lum::base::systemClock(); }
};

// The installed services (not owned); null restores the application's.
void setTournamentRegistrationServices(ITournamentRegistrationServices* services);
ITournamentRegistrationServices& tournamentRegistrationServices();

} // namespace Poker::forms
