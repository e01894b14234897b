/*
 * Answers the registration dialogs' questions from the running application manager and its data
 * model, and keeps the replaceable pointer to the services in use. Each call looks the manager up
 * again and falls back to null, zero, false or an empty value when it is absent, so callers can
 * ask at any time. The cashier is reached through a separately installed function, and tournament
 * lobbies through the main lobby manager.
 */
#include "forms/tournamentregistration/itournamentregistrationservices.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/web/cappweburls.h"
#include "config/clocalizedstringbundle.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "forms/tournamentregistration/tournamentregistrationopeners.h"

#include "lum/logging/clogger.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_registrationServicesLogger("Forms.TournamentRegistration");

// Not owned: whoever installs services must keep them alive until others, or null, are installed.
ITournamentRegistrationServices* s_registrationServices = nullptr;
// Empty until setCashierOpener is called; openCashier tests it before the call.
std::function<void()> s_cashierOpener;

// The running application manager's data model and manager; every answer is empty without them.
class CAppTournamentRegistrationServices : public ITournamentRegistrationServices
{
public:
    cdm::IClientSessionState* session() override { return model(); }
    cc::CNotificationPump* pump() override
    {
        cc::CAppManager* m = manager();
        return m ? m->notificationPump() : nullptr;
    }

    bool isLoggedIn() const override
    {
        // Both are required: an authorized session whose player id is still 0 does not count as
        // logged in.
        cdm::CClientDataModel* m = model();
        return m && m->isAuthorized() && m->playerId() != 0;
    }
    uint32_t playerId() const override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->playerId() : 0;
    }
    uint32_t accountCurrencyId() const override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->getPlayerCurrencyId() : 0;
    }
    int64_t money(int32_t moneyType) const override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->account().money(moneyType) : 0;
    }
    const cdm::CCurrencies& currencies() const override
    {
        // Static because the method returns a reference; a local object would be gone when the
        // caller reads it.
        static const cdm::CCurrencies none;
        cdm::CClientDataModel* m = model();
        return m ? m->currencies() : none;
    }
    bool exchangeRate(uint32_t from, uint32_t to, cdm::CCurrencyExchangeRateInfoEx& out) const override
    {
        cdm::CClientDataModel* m = model();
        // Without a model the lookup is skipped, so out stays untouched, as the interface
        // promises.
        return m && m->exchangeRates().getRate(from, to, out);
    }

    std::vector<Poker::CTournamentInfo> tournaments() const override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->tournamentsStore()->getTournaments() : std::vector<Poker::CTournamentInfo>();
    }
    Poker::CTournamentInfoEx tournamentInfo(uint32_t tournamentId) const override
    {
        cdm::CClientDataModel* m = model();
        // Without a model the caller gets a default-constructed record, not an error.
        return m ? m->tournamentsStore()->getTournamentInfo(tournamentId) : Poker::CTournamentInfoEx();
    }
    bool isRegisteredInTournament(uint32_t tournamentId) const override
    {
        cdm::CClientDataModel* m = model();
        return m && m->isRegisteredInTournament(tournamentId);
    }

    bool hasPendingRequest(int typeId) const override
    {
        cdm::CClientDataModel* m = model();
        return m && m->hasPendingRequest(typeId, 0);
    }
    bool hasPendingRequestWithField(int typeId, const char* field, int64_t value) const override
    {
        cdm::CClientDataModel* m = model();
        // The model takes the value before the field name, the reverse of this method's own
        // parameter order.
        return m && m->hasPendingRequestWithField(typeId, value, field, 0);
    }
    void requestBalance(const void* requester) override
    {
        // Without a model the request is dropped silently, here and in the request methods below,
        // so a caller that waits for an answer is not told that none will come.
        if (cdm::CClientDataModel* m = model())
            m->requestBalance(requester);
    }
    void requestCurrencyList(const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestCurrencyList(requester);
    }
    void requestCurrencyExchangeRateList(const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestCurrencyExchangeRateList(requester);
    }
    void requestGrantTicketList(const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestGrantTicketList(requester);
    }
    void requestGrantTicketListForTournament(uint32_t tournamentId, const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestGrantTicketListForTournament(tournamentId, requester);
    }
    void requestTournamentsListForGrantTicket(uint32_t grantTicketId, const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestTournamentsListForGrantTicket(grantTicketId, requester);
    }
    void requestConvertGrantTicketToMoney(uint32_t grantTicketId, const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestConvertGrantTicketToMoney(grantTicketId, requester);
    }
    void requestTournamentsList(int32_t tournamentType, const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestTournamentsList(tournamentType, requester);
    }

    bool fastTournamentRegistration() const override
    {
        cc::CAppManager* m = manager();
        // Both the manager and its options may be null; the option then reads as off.
        cc::CAppGameOptions* options = m ? m->gameOptions() : nullptr;
        return options && options->isFastTournamentRegistration();
    }
    void setFastTournamentRegistration(bool on) override
    {
        cc::CAppManager* m = manager();
        // Without options the new setting is lost and the next read answers off.
        if (cc::CAppGameOptions* options = m ? m->gameOptions() : nullptr)
            options->setFastTournamentRegistration(on);
    }
    void registerInTournament(const Poker::CTournamentInfoEx& tournament, uint32_t playerEntryIdx,
                              uint32_t grantTicketId, const void* owner, bool useCurrencyConversion,
                              uint32_t srcCurrencyId, int64_t acceptedExchangeRate,
                              uint32_t acceptedPrecision) override
    {
        // The accepted rate and precision are passed on as the player saw them in the dialog;
        // nothing is recalculated here. Without a manager no registration is made and the caller
        // is not told.
        if (cc::CAppManager* m = manager())
            m->registerInTournament(tournament, playerEntryIdx, grantTicketId, owner, useCurrencyConversion,
                                    srcCurrencyId, acceptedExchangeRate, acceptedPrecision);
    }
    void requestLobbyTournamentInfo(uint32_t tournamentId, const void* requester) override
    {
        if (cc::CAppManager* m = manager())
            m->requestLobbyTournamentInfo(tournamentId, requester);
    }
    void showTournamentLobby(uint32_t tournamentId) override
    {
        // Goes through the main lobby manager and not the application manager, so it depends on
        // that one being present.
        if (IMainLobbyManager* lobby = mainLobbyManager())
            lobby->openTournamentLobby(tournamentId);
    }
    void openCashier() override
    {
        // Calling an empty std::function throws std::bad_function_call, hence the test.
        if (s_cashierOpener)
            s_cashierOpener();
        else
            LUM_LOG_INFO(s_registrationServicesLogger, "The cashier was asked for; none is installed");
    }
    bool isLobbyConnected() const override
    {
        cdm::CClientDataModel* m = model();
        // Stricter than the interface's default, which answers true: without a data model there is
        // no connection to speak of.
        return m && m->lobbyServer().isConnected();
    }
    void tellPlayer(const CStringUtf8& caption, const CStringUtf8& text) override
    {
        // Replaces the interface's empty default, which shows nothing.
        if (cc::CAppManager* m = manager())
            m->showAppBox(cc::IAppSessionUi::boxWarning, caption, text);
    }

    CStringUtf8 endpointUrl(const CStringUtf8& key) override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->miniConfig().getEndpointUrl(key) : CStringUtf8();
    }
    std::vector<CStringUtf8> roomHosts() override
    {
        cc::CAppManager* m = manager();
        cdm::CClientDataModel* data = model();
        // The manager supplies the lobby address and the model the configuration. With either one
        // absent the list is empty, so there is no host the session's auth text may go to.
        if (!m || !data)
            return {};
        return cc::roomHostsOf(data->miniConfig(), m->getLobbyAddress().host);
    }
    CStringUtf8 authText() override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->miniConfig().authText() : CStringUtf8();
    }
    // Needs no manager, since the string bundle is a process-wide instance of its own.
    CStringUtf8 languageCode() override { return CLocalizedStringBundle::instance().suffix(); }
    cc::CNetworkClient* networkClient() override
    {
        cc::CAppManager* m = manager();
        return m ? m->getNetworkClient() : nullptr;
    }

private:
    // Looked up on every call and not stored, because the services object is static and may live
    // longer than a manager.
    static cc::CAppManager* manager() { return cc::CAppManager::instance(); }
    static cdm::CClientDataModel* model()
    {
        // A manager may exist before it has a data model, so callers test this result and not just
        // the manager.
        cc::CAppManager* m = manager();
        return m ? m->dataModel() : nullptr;
    }
};

} // namespace

void setTournamentRegistrationServices(ITournamentRegistrationServices* services)
{
    s_registrationServices = services;
}

ITournamentRegistrationServices& tournamentRegistrationServices()
{
    // Decided on each call, so installing other services takes effect at the next call; a
    // reference fetched earlier still names the old ones.
    if (s_registrationServices)
        return *s_registrationServices;
    // Built at the first call that finds nothing installed, and then kept until the program ends.
    static CAppTournamentRegistrationServices appServices;
    return appServices;
}

void setCashierOpener(std::function<void()> opener)
{
    // Replaces the previous opener; an empty function uninstalls it, after which openCashier just
    // logs.
    s_cashierOpener = std::move(opener);
}

} // namespace Poker::forms
