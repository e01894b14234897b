/*
 * Forwards what the side panels ask for to the application manager and the objects behind it: the
 * data model, the purchasing service, the web pages and the table windows. Nothing found through
 * the manager is kept between calls, so the same object works before the manager exists and after
 * it is gone, with neutral answers in the meantime. The only state of its own is the random
 * generator. Panels reach it through tableSidePanelServices, which prefers an installed
 * replacement.
 */
#include "forms/table/panels/tablesidepanelservices.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/cappplayerlimits.h"
#include "clientcore/appmanager/cappservices.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/store/cclubpurchasingservice.h"
#include "clientcore/web/cappweburls.h"
#include "utils/loginlaunch.h"

#include <chrono>
#include <random>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr int kTimePurchaseKind = 2;

// The application manager's services; each call does nothing without a running manager.
class CAppTableSidePanelServices : public ITableSidePanelServices
{
public:
    const lum::base::IClock& clock() override { return lum::base::systemClock(); }
    int64_t monotonicMicroseconds() override
    {
        // steady_clock has no fixed starting point, so only the difference of two readings means
        // anything. For example, 5000000 less 2000000 is three seconds.
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    // Each draw changes the generator without a lock, which is why calls must stay on one thread.
    // The result covers the full 32-bit range.
    uint32_t randomValue() override { return m_random(); }
    // The requester is passed on as a plain address that marks whose request this is; it is not
    // read here.
    void requestTournamentPrizeDistribution(uint32_t tournamentId, const void* requester) override
    {
        if (cc::CAppManager* m = cc::CAppManager::instance())
            m->requestTournamentPrizeDistribution(tournamentId, requester);
    }
    cdm::CTournamentTableSummary tournamentStandings(uint32_t tournamentId) override
    {
        cdm::CClientDataModel* model = dataModel();
        // Without a model the caller gets a default-built summary, not an error.
        return model != nullptr ? model->getTournamentTableSummary(tournamentId)
                                : cdm::CTournamentTableSummary();
    }
    void requestInsuranceDecision(uint32_t tableId, uint32_t potIdx, int64_t amount,
                                  const std::vector<uint32_t>& outs, const void* requester) override
    {
        if (cdm::CClientDataModel* model = dataModel())
            model->requestInsuranceDecision(tableId, potIdx, amount, outs, requester);
    }
    float insuranceOdds(int32_t gameType, uint32_t outs) override
    {
        cdm::CClientDataModel* model = dataModel();
        // The missing model gives the same -1 that stands for no odds, so callers need one test
        // for both cases.
        return model != nullptr ? model->miniConfig().insuranceOdds().getOdds(gameType, outs) : -1.0f;
    }
    int64_t currencyMultiplier(int32_t moneyType) override
    {
        cdm::CClientDataModel* model = dataModel();
        const int64_t multiplier =
            model != nullptr ? int64_t(model->currencies().getCurrencyByMoneyType(moneyType).multiplier())
                             : 1;
        // Zero and negative multipliers become 1, so a caller can divide by the result. A
        // multiplier of 100 is returned as it is; 0 gives 1.
        return multiplier > 0 ? multiplier : 1;
    }
    std::vector<cc::CClubPurchasingProduct> timeProducts() override
    {
        cc::CClubPurchasingService* service = purchasing();
        // Reads what the service holds at the moment; requestTimeProducts is what asks for the
        // list to be loaded.
        return service != nullptr ? service->productsOfType('I') : std::vector<cc::CClubPurchasingProduct>();
    }
    void requestTimeProducts(cc::IClubPurchasingServiceEvents* listener) override
    {
        if (cc::CClubPurchasingService* service = purchasing())
            service->requestProducts(listener, kTimeProductsKind, 0, 0, false, true);
    }
    void purchase(cc::IClubPurchasingServiceEvents* listener, const cc::CClubPurchasingProductPtr& product,
                  const CStringUtf8& extraData) override
    {
        // Without a service the call ends silently and the listener hears nothing from here, so a
        // panel must not count on an answer.
        if (cc::CClubPurchasingService* service = purchasing())
            service->purchase(listener, product, kTimePurchaseKind, 0, extraData, 0);
    }
    void listenToPurchases(cc::IClubPurchasingServiceEvents* listener, bool listen) override
    {
        cc::CClubPurchasingService* service = purchasing();
        if (service == nullptr)
            return;
        // A listener has to be taken off again before it is destroyed, with the same pointer that
        // was added.
        if (listen)
            service->addListener(listener);
        else
            service->removeListener(listener);
    }
    CStringUtf8 endpointUrl(const CStringUtf8& option) override
    {
        cdm::CClientDataModel* model = dataModel();
        return model != nullptr ? model->miniConfig().getEndpointUrl(option, false) : CStringUtf8();
    }
    void openWebPage(const CStringUtf8& url) override
    {
        if (cc::CAppManager* m = cc::CAppManager::instance())
            m->webPages().openWebPage(url);
    }
    bool antiBotEnabled() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model != nullptr && model->miniConfig().antibotEnabled();
    }
    bool closeTableWindow(const CStringUtf8& id, int result) override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        // A missing manager and an unknown id both end in false, so true means that a window was
        // found and told to close.
        cc::IAppPokerDialog* window = m != nullptr ? m->tableDialogs().findPokerDialog(id, false) : nullptr;
        if (window == nullptr)
            return false;
        window->closeDialog(result);
        return true;
    }
    bool isLoggedIn() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model != nullptr && model->isAuthorized();
    }
    bool runLogin(gui::IPokerDialog* owner) override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        // False covers both a missing manager and a login that did not succeed.
        return m != nullptr && utils::runLoginDialog(m->dataModel(), m->notificationPump(), owner);
    }
    void arrangeTablesTile() override
    {
        if (cc::CAppManager* m = cc::CAppManager::instance())
            m->tableDialogs().arrangeTablesTile();
    }
    void arrangeTablesCascade() override
    {
        if (cc::CAppManager* m = cc::CAppManager::instance())
            m->tableDialogs().arrangeTablesCascade();
    }
    void saveTablesLayout(const CStringUtf8& name) override
    {
        if (cc::CAppManager* m = cc::CAppManager::instance())
            m->tableDialogs().saveTablesLayout(name);
    }
    void applyTablesLayout(const CStringUtf8& name) override
    {
        if (cc::CAppManager* m = cc::CAppManager::instance())
            m->tableDialogs().applyTablesLayout(name);
    }
    void checkTablesLayout() override
    {
        if (cc::CAppManager* m = cc::CAppManager::instance())
            m->tableDialogs().checkTablesLayout(nullptr);
    }
    int tablesLayoutKind() override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        // Without a manager there is no arrangement, which layoutNone expresses.
        return m != nullptr ? m->tableDialogs().tablesLayoutKind() : layoutNone;
    }
    CStringUtf8 tablesLayoutName() override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m != nullptr ? m->tableDialogs().tablesLayoutName() : CStringUtf8();
    }
    std::vector<CStringUtf8> tablesLayoutNames() override
    {
        std::vector<CStringUtf8> names;
        cc::CAppManager* m = cc::CAppManager::instance();
        // The saved names belong to the player's limits object, which can be absent even while the
        // manager runs; the list is empty then.
        if (m == nullptr || m->playerLimits() == nullptr)
            return names;
        for (const QString& name : m->playerLimits()->getTablesLayoutNames())
            names.emplace_back(name.toUtf8().constData());
        return names;
    }

private:
    // Seeded once from the system's random source, so two runs normally give different sequences.
    std::mt19937 m_random{std::random_device()()};

    static cdm::CClientDataModel* dataModel()
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m != nullptr ? m->dataModel() : nullptr;
    }
    static cc::CClubPurchasingService* purchasing()
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        // A dynamic_cast of a null pointer is null, so a manager without services and one with
        // another services type take the same path.
        auto* services = m != nullptr ? dynamic_cast<cc::CAppServices*>(m->services()) : nullptr;
        return services != nullptr ? services->clubPurchasingService() : nullptr;
    }
};

// Not owned: an installed object must outlive its use or be reset with null first.
ITableSidePanelServices* s_services = nullptr;

} // namespace

void setTableSidePanelServices(ITableSidePanelServices* services)
{
    s_services = services;
}

ITableSidePanelServices& tableSidePanelServices()
{
    // A function-local static, built at the first call even when a replacement is installed, and
    // kept until the program ends.
    static CAppTableSidePanelServices application;
    return s_services != nullptr ? *s_services : application;
}

} // namespace Poker::forms
