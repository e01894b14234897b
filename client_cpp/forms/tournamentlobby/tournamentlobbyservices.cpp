/*
 * Connects the tournament lobbies to the running application by forwarding their questions and
 * requests to the application manager, its data model, the forms services and the registration
 * services. Callers reach it through one accessor, which hands out a replacement object if one has
 * been set and otherwise a single application-backed instance. That instance looks up the manager
 * and model anew for its calls, so before they exist questions get empty answers and requests are
 * dropped silently. Its own state is limited to the server references held for the lobbies.
 * Registration of several entries with tickets is built on top of the same accessor.
 */
#include "forms/tournamentlobby/itournamentlobbyservices.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/cserverref.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/appmanager/cplayernotes.h"
#include "clientcore/appmanager/ctablesarrangement.h"
#include "clientcore/appmanager/iappwindows.h"
#include "forms/formsappservices.h"
#include "forms/tournamentregistration/itournamentregistrationservices.h"
#include "gui/cpokerdialogsholder.h"
#include "records/table/ctableinfo.h"
#include "scl/ui/iform.h"
#include "utils/grantticketorder.h"
#include "utils/qtpokerutils.h"

#include <map>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// The replacement set by setTournamentLobbyServices, or null for the application-backed object. It
// is not owned: nothing here deletes it.
ITournamentLobbyServices* s_lobbyServices = nullptr;

// The running application manager's data model and manager; every answer is empty without them.
class CAppTournamentLobbyServices : public ITournamentLobbyServices
{
public:
    cdm::IClientSessionState* session() override { return model(); }
    cc::CNotificationPump* pump() override
    {
        cc::CAppManager* m = manager();
        return m ? m->notificationPump() : nullptr;
    }

    bool isConnected() const override
    {
        cdm::CClientDataModel* m = model();
        // A data model alone is not enough; its configuration must have been applied as well.
        return m && m->isConfigurationApplied();
    }
    bool isLoggedIn() const override
    {
        cdm::CClientDataModel* m = model();
        // Authorization and a non-zero player id are both required, because id 0 stands for no
        // player throughout these services.
        return m && m->isAuthorized() && m->playerId() != 0;
    }
    uint32_t playerId() const override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->playerId() : 0;
    }
    CStringUtf8 playerName() const override
    {
        cdm::CClientDataModel* m = model();
        if (!m)
            return CStringUtf8();
        const cdm::CAccountInfo info = m->account().info();
        // The helper picks between the nickname and the display name, so the lobbies show
        // whichever it returns and not always the nickname.
        return utils::pickTranslatedName(info.nickName, info.displayName);
    }
    bool isRegisteredInTournament(uint32_t tournamentId) const override
    {
        cdm::CClientDataModel* m = model();
        return m && m->isRegisteredInTournament(tournamentId);
    }
    uint32_t countMyTournamentEntries(uint32_t tournamentId) const override
    {
        cdm::CClientDataModel* m = model();
        return m ? static_cast<uint32_t>(m->countMyTournamentEntries(tournamentId)) : 0;
    }
    bool areAllMyEntriesConfirmed(uint32_t tournamentId) const override
    {
        cdm::CClientDataModel* m = model();
        return m && m->areAllEntriesConfirmed(tournamentId);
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
    bool knowsTournamentServer(uint32_t tournamentId) const override
    {
        cdm::CClientDataModel* m = model();
        // Asks only whether a server can be found for the tournament; whether it is connected is
        // the separate question of the next method.
        return m && m->gameServers().findServerForTournament(tournamentId) != nullptr;
    }
    bool isTournamentServerConnected(uint32_t tournamentId) const override
    {
        cdm::CClientDataModel* m = model();
        return m && m->gameServers().isTournamentServerConnected(tournamentId);
    }
    void holdTournamentServer(uint32_t tournamentId, const void* holder) override
    {
        // One reference is kept per holder: a second call with the same holder replaces the first,
        // even for a different tournament. The holder has to be released with the same pointer, or
        // its reference stays in the map for as long as this object lives.
        if (cdm::CClientDataModel* m = model())
            m_held[holder] = m->gameServers().referenceFor(tournamentId, 1);
    }
    // Erasing a key that is not in the map does nothing, so a holder may release twice or without
    // having held a server.
    void releaseTournamentServer(const void* holder) override { m_held.erase(holder); }
    int64_t serverClockOffset() const override
    {
        cdm::CClientDataModel* m = model();
        // An offset of 0 without a model leaves the local clock uncorrected.
        return m ? m->serverClockOffset() : 0;
    }
    int updateIntervalMs(const char* key, int defaultSeconds) const override
    {
        cdm::CClientDataModel* m = model();
        const int seconds = m ? m->miniConfig().getUpdateInterval(key, defaultSeconds) : defaultSeconds;
        // A configured value of 0 or less falls back to the default, which keeps a timer from
        // running without pause. For a default of 15, a configured 30 gives 30000 ms and a
        // configured 0 gives 15000 ms.
        return (seconds > 0 ? seconds : defaultSeconds) * 1000;
    }

    void requestLobbyTournamentInfo(uint32_t tournamentId, const void* requester) override
    {
        // This request and the prize distribution go through the application manager, while the
        // subscription and entry requests below go straight to the data model.
        if (cc::CAppManager* m = manager())
            m->requestLobbyTournamentInfo(tournamentId, requester);
    }
    void requestTournamentPrizeDistribution(uint32_t tournamentId, const void* requester) override
    {
        if (cc::CAppManager* m = manager())
            m->requestTournamentPrizeDistribution(tournamentId, requester);
    }
    void requestSubscribeTournament(uint32_t tournamentId, const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestSubscribeTournament(tournamentId, requester, false);
    }
    void requestUnsubscribeTournament(uint32_t tournamentId, const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestUnsubscribeTournament(tournamentId, requester);
    }
    void requestPlayerInTournamentStatus(uint32_t tournamentId, uint32_t entryIdx,
                                         const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestPlayerInTournamentStatus(tournamentId, entryIdx, requester);
    }
    void requestGrantTicketTournamentSatellites(uint32_t tournamentId, const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestGrantTicketTournamentSatellite(tournamentId, requester);
    }
    void requestUnregisterInTournament(uint32_t tournamentId, uint32_t entryIdx,
                                       const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestUnregisterInTournament(tournamentId, entryIdx, requester);
    }
    void requestTournamentConfirm(uint32_t tournamentId, uint32_t entryIdx, const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestTournamentConfirm(tournamentId, entryIdx, requester);
    }
    void requestTableState(uint32_t tableId, const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestTableState(tableId, requester);
    }
    uint32_t requestPlayerTables(uint32_t tournamentId, uint32_t playerId, const void* requester) override
    {
        cdm::CClientDataModel* m = model();
        // The returned number is what playerTablesResult takes later to fetch the answer; it is 0
        // when there is no model to ask.
        return m ? m->requestPlayerTablesInTournament(tournamentId, playerId, requester) : 0;
    }
    std::vector<std::pair<uint32_t, std::vector<uint32_t>>>
    playerTablesResult(uint32_t requestId) const override
    {
        // The table ids and entry indexes are copied into plain pairs, so callers need not know
        // the model's own record types. The list is empty without a model.
        std::vector<std::pair<uint32_t, std::vector<uint32_t>>> tables;
        if (cdm::CClientDataModel* m = model())
            for (const cdm::CPlayerTableEntries& table : m->playerTablesRequests().result(requestId).tables)
                tables.emplace_back(table.tableId, table.entryIdxs);
        return tables;
    }
    void registerInTournamentById(uint32_t tournamentId, uint32_t playerId, const void* owner) override
    {
        if (cc::CAppManager* m = manager())
            m->registerInTournamentById(tournamentId, playerId, owner);
    }
    bool needsCurrencyConversion(uint32_t tournamentId, uint32_t& srcCurrencyId, int64_t& rate,
                                 uint32_t& precision) const override
    {
        cdm::CClientDataModel* m = model();
        if (!m)
            return false;
        cdm::CCurrencyExchangeRateInfoEx info;
        // The output parameters are written only when a conversion is needed; on false they keep
        // what the caller put in them, so callers should set them beforehand.
        if (!m->needsCurrencyConversion(m->tournamentsStore()->getTournamentInfo(tournamentId), info))
            return false;
        srcCurrencyId = info.m_cf;
        rate = info.m_er;
        precision = info.m_prec;
        return true;
    }

    bool showLoginDialog(gui::IPokerDialog* owner) override
    {
        IFormsAppServices* app = formsAppServices();
        // False also when the forms services are absent, in which case no dialog was shown.
        return app && app->showLoginDialog(owner);
    }
    void requestTableDlgShow(const Poker::CTableInfo& table, uint32_t entryIdx,
                             gui::IPokerDialog* owner) override
    {
        if (IFormsAppServices* app = formsAppServices())
            app->requestTableDlgShow(table, entryIdx, owner, true);
    }
    bool activateTableWindow(uint32_t tableId) override
    {
        cc::CAppManager* m = manager();
        // Tournament table windows are registered under the table dialog id of their first entry.
        return m && m->tableDialogs().findPokerDialog(cc::tableDialogId(false, tableId, false, 0), true);
    }
    unsigned countTournamentTableWindows(uint32_t tournamentId) const override
    {
        cc::CAppManager* m = manager();
        return m ? m->tableDialogs().countTournamentTableDialogs(tournamentId) : 0;
    }
    std::map<uint32_t, uint32_t> playerLabelColors() const override
    {
        cc::CAppManager* m = manager();
        cc::CAppGameOptions* options = m ? m->gameOptions() : nullptr;
        // Options may be missing even when the manager exists, so both are tested. The caller gets
        // its own copy of the colours and does not see later changes to the options.
        return options ? options->values().avatarBacklights : std::map<uint32_t, uint32_t>();
    }
    bool playerNote(uint32_t playerId, CStringUtf8& text, CStringUtf8& modified) const override
    {
        cc::CAppManager* m = manager();
        // Text and modification time are filled in only when a note exists; on false both are left
        // as they were.
        const cc::CPlayerNote* note = m ? m->findPlayerNote(playerId) : nullptr;
        if (!note)
            return false;
        text = note->text();
        modified = note->modified();
        return true;
    }
    const cc::CCountriesList* countries() const override
    {
        cc::CAppManager* m = manager();
        return m ? m->getCountriesList() : nullptr;
    }
    bool isTableWindowOpen(uint32_t tableId) const override
    {
        cc::CAppManager* m = manager();
        // The same lookup as in activateTableWindow, with false instead of true as the last
        // argument. Both build the dialog id with entry index 0, so a change to how the id is
        // formed must be made in both places.
        return m && m->tableDialogs().findPokerDialog(cc::tableDialogId(false, tableId, false, 0), false);
    }
    void showTournamentLobby(uint32_t tournamentId) override
    {
        tournamentRegistrationServices().showTournamentLobby(tournamentId);
    }
    std::vector<std::pair<uint32_t, std::vector<uint32_t>>> tablesOfPlayer(uint32_t playerId) const override
    {
        // Gives the same shape as playerTablesResult, but chosen by player and not by request
        // number.
        std::vector<std::pair<uint32_t, std::vector<uint32_t>>> tables;
        if (cdm::CClientDataModel* m = model())
            for (const cdm::CPlayerTableEntries& table :
                 m->playerTablesRequests().tablesOfPlayer(playerId).tables)
                tables.emplace_back(table.tableId, table.entryIdxs);
        return tables;
    }
    void bringMainLobbyForward() override
    {
        cc::CAppManager* m = manager();
        cc::IAppMainWindow* main = m ? m->mainDialog() : nullptr;
        if (!main)
            return;
        main->showWindow(true);
        // The main window interface is not itself a form, so the cast may fail; the window is then
        // shown but not raised. Showing comes first so that there is a visible window to raise.
        if (auto* form = dynamic_cast<scl::IForm*>(main))
            form->bringToFront();
    }
    void openCashier() override { tournamentRegistrationServices().openCashier(); }

private:
    static cc::CAppManager* manager() { return cc::CAppManager::instance(); }
    // The manager is asked each time and the pointer is not stored, so this object can be created
    // before the manager and never keeps a stale model.
    static cdm::CClientDataModel* model()
    {
        cc::CAppManager* m = manager();
        return m ? m->dataModel() : nullptr;
    }

    // Server references by holder. The pointer serves only as a key and is not dereferenced.
    std::map<const void*, cdm::CServerRef> m_held;
};

} // namespace

void registerEntriesWithTickets(const Poker::CTournamentInfoEx& tournament, uint32_t count,
                                std::vector<Poker::CGrantTicketInfo> tickets, const void* owner)
{
    // The order decides which tickets are spent, as entry i takes ticket i. The list was passed by
    // value, so sorting it does not disturb the caller's.
    utils::sortGrantTicketsForUse(tickets);
    ITournamentLobbyServices& services = tournamentLobbyServices();
    for (uint32_t i = 0; i < count; ++i)
    {
        // Ticket 0 means the entry is registered without one. With three entries and two tickets,
        // entries 0 and 1 take the tickets and entry 2 gets 0.
        const uint32_t ticket = i < tickets.size() ? tickets[i].m_id : 0;
        // Reset for each entry, because the services leave them untouched when no conversion is
        // needed and a previous entry's rate would otherwise be passed on.
        uint32_t source = 0, precision = 0;
        int64_t rate = 0;
        // An entry with a ticket skips the conversion question altogether; the ticket test comes
        // first, so the services are not even asked.
        const bool convert =
            ticket == 0 && services.needsCurrencyConversion(tournament.m_id, source, rate, precision);
        tournamentRegistrationServices().registerInTournament(tournament, i, ticket, owner, convert, source,
                                                              rate, precision);
    }
}

void setTournamentLobbyServices(ITournamentLobbyServices* services)
{
    // Null brings back the application-backed object. A replacement must stay alive while it is
    // set, and references fetched earlier still point to the object they were taken from.
    s_lobbyServices = services;
}

ITournamentLobbyServices& tournamentLobbyServices()
{
    if (s_lobbyServices)
        return *s_lobbyServices;
    // Created on the first call that finds no replacement and kept until the program ends, so the
    // server references it holds survive a replacement being set and removed.
    static CAppTournamentLobbyServices appServices;
    return appServices;
}

} // namespace Poker::forms
