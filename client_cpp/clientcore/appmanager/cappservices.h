#pragma once

#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/csessiondurationmanager.h"
#include "clientcore/net/cnetworkrequest.h"
#include "clientcore/store/iclubpurchasingserviceevents.h"

#include "lum/base/cstringutf8.h"

#include <memory>
#include <utility>
#include <vector>

namespace Poker::cdm
{
class CClientDataModel;
}

namespace Poker::cc
{

class CAnalyticsClient;
class CClubPurchasingService;
class CDataModelPlayerOptions;
class CInAppPurchasingService;
class CWebServicesRequestor;

// The club lists a purchase refreshes, asked of the data model.
class CDataModelClubLists : public IClubListsRequests
{
public:
    explicit CDataModelClubLists(cdm::CClientDataModel& model) : m_model(model) {}
    void requestOwnerClubsList(bool force, const void* requester) override;
    void requestPlayerClubsList(bool force, const void* requester) override;

private:
    cdm::CClientDataModel& m_model;
};

// A web-services requestor as the manager owns it.
class CAppWebServiceRequestor : public IAppWebService
{
public:
    explicit CAppWebServiceRequestor(std::unique_ptr<CWebServicesRequestor> requestor);
    ~CAppWebServiceRequestor() override;
    CWebServicesRequestor& requestor() const { return *m_requestor; }

private:
    std::unique_ptr<CWebServicesRequestor> m_requestor;
};

// The web side of the running program, which the manager owns from its start to its stop: the
// session-duration manager with the player's daily limit, the analytics client (made once the
// server's configuration names its address), the purchasing services made on first use, and the
// manager's hooks onto them. install() gives the manager the factories; every hook finds the
// services through the manager, so none outlives them.
class CAppServices : public IAppServices, public ISessionDurationUi, public INetworkClientEvents
{
public:
    using Pairs = std::vector<std::pair<lum::base::CStringUtf8, lum::base::CStringUtf8>>;

    // The requestor factory, the services factory and the hooks that need no running services.
    static void install(CAppManager& manager);
    // The manager's services when they are these; null otherwise.
    static CAppServices* of(const CAppManager& manager);
    // The requestor the manager made on the endpoint, or null.
    static CWebServicesRequestor* requestor(IAppWebService* service);

    explicit CAppServices(CAppManager& manager);
    ~CAppServices() override;
    CAppServices(const CAppServices&) = delete;
    CAppServices& operator=(const CAppServices&) = delete;

    // --- IAppServices ---
    void started() override;
    void stopping(bool loggedIn) override;
    void logoutDayCheck() override;

    CSessionDurationManager* sessionDuration() const { return m_sessionDuration.get(); }
    CAnalyticsClient* analytics() const { return m_analytics.get(); }
    // Made once, and only when the configuration names a usable address.
    void createAnalytics();
    CInAppPurchasingService* inAppPurchasingService(int kind);
    CClubPurchasingService* clubPurchasingService();
    // A web API request of the type with the parameters; false with the reason.
    bool sendWebApiRequest(int type, const Pairs& params, lum::base::CStringUtf8& error);
    // The session's parts posted to the address resolver; the answer is not read.
    void postAddressResolve(const lum::base::CStringUtf8& url, const Pairs& fields);
    void reportException(const lum::base::CStringUtf8& text, bool fatal);

    // --- ISessionDurationUi ---
    const void* mainDialog() override;
    lum::base::CStringUtf8 playerName() override;
    lum::base::CStringUtf8 formatTimePeriod(int32_t seconds) override;
    void showInformation(const lum::base::CStringUtf8& text) override;

    // --- INetworkClientEvents ---
    void networkRequestComplete(CNetworkClient* client, const CNetworkRequest* request, bool success,
                                const lum::base::CStringUtf8& text) override;

private:
    lum::base::CStringUtf8 analyticsUserName() const;

    CAppManager& m_manager;
    std::unique_ptr<CDataModelPlayerOptions> m_playerOptions;
    std::unique_ptr<CSessionDurationManager> m_sessionDuration;
    std::unique_ptr<CAnalyticsClient> m_analytics;
    std::unique_ptr<CDataModelClubLists> m_clubLists;
    std::unique_ptr<CInAppPurchasingService> m_inAppPurchasing[2];
    std::unique_ptr<CClubPurchasingService> m_clubPurchasing;
    CNetworkClient* m_postClient = nullptr;
};

} // namespace Poker::cc
