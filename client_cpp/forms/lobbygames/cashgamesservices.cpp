/*
 * Answers the cash games panels' questions about login, tables, stakes and rates, and sends their
 * requests, on behalf of the running application. cashGamesServices() returns the object given to
 * setCashGamesServices, or else a default that looks up the application manager and its data model
 * at every call. As the default caches nothing, its answers follow the manager and model as they
 * come and go.
 */
#include "forms/lobbygames/icashgamesservices.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"

namespace Poker::forms
{

namespace
{

// Not owned: nothing here deletes it, so whoever sets it must keep it alive until it is replaced
// or set to null.
ICashGamesServices* s_cashGamesServices = nullptr;

// The running application manager's data model and manager; every answer is empty without them.
class CAppCashGamesServices : public ICashGamesServices
{
public:
    bool isReady() const override
    {
        cdm::CClientDataModel* m = model();
        return m && m->isConfigurationApplied();
    }
    bool isLoggedIn() const override
    {
        cdm::CClientDataModel* m = model();
        // Both tests are needed: an authorized session with player id 0 does not count as logged
        // in.
        return m && m->isAuthorized() && m->playerId() != 0;
    }
    bool isAppServerConnected() const override
    {
        cdm::CClientDataModel* m = model();
        return m && m->gameServers().isAppServerConnected();
    }
    bool hasPendingRequest(int typeId) const override
    {
        cdm::CClientDataModel* m = model();
        return m && m->hasPendingRequest(typeId, 0);
    }
    int maxTableDialogs() const override
    {
        cc::CAppManager* m = manager();
        // The 0 without a manager makes CCashGamesFullPanel::tablesAllowed() give 0, which keeps
        // its play button disabled.
        return m ? m->openTableLimit() : 0;
    }
    int countOpenTableDialogs() const override
    {
        cc::CAppManager* m = manager();
        return m ? static_cast<int>(m->tableDialogs().countTableDialogs(true)) : 0;
    }
    std::vector<Poker::CLobbyStatDetail> lobbyStatDetails() const override
    {
        cdm::CClientDataModel* m = model();
        // The caller gets its own list, which stays valid when the model changes or goes away.
        return m ? m->credentials().lobbyState().lobbyStatDetails : std::vector<Poker::CLobbyStatDetail>();
    }
    lum::base::CStringUtf8 makePlayNowStrategy(int32_t moneyType, int64_t fixedBuyIn, int64_t baseStakes,
                                               int32_t potType, int32_t allowedSeats, int32_t minPlayers,
                                               int32_t numberOfTables, int32_t bigBlindMultiplier,
                                               const std::vector<int32_t>& gameTypes,
                                               const lum::base::CStringUtf8& sortBy) const override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->getPlayNowDescription(moneyType, fixedBuyIn, baseStakes, potType, allowedSeats,
                                            minPlayers, numberOfTables, bigBlindMultiplier, gameTypes, sortBy)
                 : lum::base::CStringUtf8();
    }
    void requestTablesList(int32_t gameType, const void* requester) override
    {
        // Without a model the request is dropped, and the caller gets no sign of it.
        if (cdm::CClientDataModel* m = model())
            m->requestTablesList(gameType, true, requester);
    }
    std::vector<Poker::CTableInfo> cashTables(int32_t gameType) const override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->tablesStore()->getTables(gameType) : std::vector<Poker::CTableInfo>();
    }
    std::vector<int64_t> tableAllowedLowBets() const override
    {
        cdm::CClientDataModel* m = model();
        return m ? m->miniConfig().getTableAllowedLowBets() : std::vector<int64_t>();
    }
    std::pair<double, double> cashRate(int32_t potType, int64_t bigBlind) const override
    {
        cdm::CClientDataModel* m = model();
        // The fallback pair is a minimum of 0.0 and a maximum of -1.0; CCashGamesFullPanel reads a
        // negative maximum as unlimited.
        return m ? m->miniConfig().getTableCashTableConfig().findByName("").findRateForStakes(potType,
                                                                                              bigBlind)
                 : std::pair<double, double>(0.0, -1.0);
    }
    std::pair<double, double> chineseCashRate(int64_t unitCost) const override
    {
        cdm::CClientDataModel* m = model();
        // Looked up by unit cost alone, with no pot type; the fallback pair has the same meaning
        // as in cashRate.
        return m ? m->miniConfig().getChineseTableCashTableConfig().findByName("").findRateForUnitCost(
                       unitCost)
                 : std::pair<double, double>(0.0, -1.0);
    }
    void requestPlayNow(int32_t gameType, int32_t moneyType, const lum::base::CStringUtf8& strategy) override
    {
        cc::CAppManager* app = manager();
        // app needs no test of its own: model() can be non-null only when there is a manager.
        if (cdm::CClientDataModel* m = model())
            m->requestPlayNow(gameType, moneyType, strategy, true, app->requester());
    }

private:
    static cc::CAppManager* manager() { return cc::CAppManager::instance(); }
    // Null if the manager or its model is absent, so callers cover both cases with one test.
    static cdm::CClientDataModel* model()
    {
        cc::CAppManager* m = manager();
        return m ? m->dataModel() : nullptr;
    }
};

} // namespace

void setCashGamesServices(ICashGamesServices* services)
{
    s_cashGamesServices = services;
}

ICashGamesServices& cashGamesServices()
{
    if (s_cashGamesServices)
        return *s_cashGamesServices;
    // Made at the first call that finds no set object and kept until the program ends. It has no
    // data members, so changing between it and a set object loses nothing.
    static CAppCashGamesServices appServices;
    return appServices;
}

} // namespace Poker::forms
