/*
 * Gives the tournament forms one access point to the application, so that they need not know the
 * manager or the data model. Data queries and most requests go to the data model, while lobby
 * information, prize tables and lobby windows go through the manager. Both are looked up afresh on
 * each call, and a missing one turns a query into an empty answer and a request into no action. An
 * installed replacement takes precedence over this application-backed set.
 */
#include "forms/mytournaments/imytournamentsservices.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/iappsession.h"

#include "lum/logging/clogger.h"

namespace Poker::forms
{

namespace
{

lum::base::logging::CLogger s_myTournamentsServicesLogger("Forms.MyTournaments");

// Null selects the application's services. Whoever installs an object must keep it alive until
// another one or null is set.
IMyTournamentsServices* s_myTournamentsServices = nullptr;

// The running application manager's data model and session UI; every answer is empty without them.
class CAppMyTournamentsServices : public IMyTournamentsServices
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
        cdm::CClientDataModel* m = model();
        // An authorized session with player ID 0 still counts as not logged in.
        return m && m->isAuthorized() && m->playerId() != 0;
    }
    uint32_t playerId() const override
    {
        cdm::CClientDataModel* m = model();
        // Without a model this gives 0, the same value isLoggedIn refuses as a player.
        return m ? m->playerId() : 0;
    }
    std::vector<Poker::CTournamentInfo> playerTournaments(uint32_t playerId) const override
    {
        cdm::CClientDataModel* m = model();
        // A caller can't tell a missing model from a player without tournaments: both may come
        // back as an empty list.
        return m ? m->tournamentsStore()->getPlayerTournaments(playerId)
                 : std::vector<Poker::CTournamentInfo>();
    }
    Poker::CTournamentInfoEx tournamentInfo(uint32_t tournamentId) const override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->tournamentsStore()->getTournamentInfo(tournamentId) : Poker::CTournamentInfoEx();
    }
    size_t countMyTournamentEntries(uint32_t tournamentId) const override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->countMyTournamentEntries(tournamentId) : 0;
    }
    bool hasPendingRequest(int typeId) const override
    {
        cdm::CClientDataModel* m = model();
        return m && m->hasPendingRequest(typeId, 0);
    }
    void requestPlayerTournaments(uint32_t playerId, const void* requester) override
    {
        // Without a model the request is dropped, and the void return gives the caller no sign of
        // it. The other request methods act the same way.
        if (cdm::CClientDataModel* m = model())
            m->requestPlayerTournaments(playerId, requester);
    }
    void requestTournamentsList(int32_t tournamentType, const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestTournamentsList(tournamentType, requester);
    }
    void requestUnregisterInTournament(uint32_t tournamentId, uint32_t entryIndex,
                                       const void* requester) override
    {
        if (cdm::CClientDataModel* m = model())
            m->requestUnregisterInTournament(tournamentId, entryIndex, requester);
    }
    void requestLobbyTournamentInfo(uint32_t tournamentId, const void* requester) override
    {
        // Goes to the manager rather than the model, so the manager's own checks on pending or
        // fresh information apply.
        if (cc::CAppManager* m = manager())
            m->requestLobbyTournamentInfo(tournamentId, requester);
    }
    void requestTournamentPrizeDistribution(uint32_t tournamentId, const void* requester) override
    {
        if (cc::CAppManager* m = manager())
            m->requestTournamentPrizeDistribution(tournamentId, requester);
    }
    void showTournamentLobby(uint32_t tournamentId, bool playerRegistered) override
    {
        cc::CAppManager* m = manager();
        cc::IAppSessionUi* ui = m ? m->sessionUi() : nullptr;
        // One log line covers three cases: no manager, no session UI, or a UI that did not create
        // the lobby. The null test must come first, as it guards the call after it.
        if (ui == nullptr || !ui->createTournamentLobby(tournamentId, playerRegistered))
            LUM_LOG_INFO(s_myTournamentsServicesLogger, "No tournament lobby opened, tournament ID = " +
                                                            lum::base::CStringUtf8::fromUInt32(tournamentId));
    }

private:
    static cc::CAppManager* manager() { return cc::CAppManager::instance(); }
    static cdm::CClientDataModel* model()
    {
        cc::CAppManager* m = manager();
        // The pointer is not kept between calls, so a manager or model that comes or goes later is
        // noticed at the next call.
        return m ? m->dataModel() : nullptr;
    }
};

} // namespace

void setMyTournamentsServices(IMyTournamentsServices* services)
{
    s_myTournamentsServices = services;
}

IMyTournamentsServices& myTournamentsServices()
{
    if (s_myTournamentsServices)
        return *s_myTournamentsServices;
    // Built at the first call that finds nothing installed, then kept until the program ends. It
    // holds no state, so sharing one object among the forms is enough. A reference taken earlier
    // does not follow a later setMyTournamentsServices.
    static CAppMyTournamentsServices appServices;
    return appServices;
}

} // namespace Poker::forms
