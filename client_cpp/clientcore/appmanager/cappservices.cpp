/*
 * Connects the application manager to its web-side services: requestors, analytics, purchasing,
 * the session limit and address-resolver posts. Control enters through install(), which fills the
 * manager's factories and hooks; the hooks that need a running service look it up through of() at
 * call time and cope with finding none. started() builds the session-duration part from the data
 * model, while analytics and purchasing are built later on request. stopping() sends the last
 * analytics hits and then releases these objects. Web API requests and purchases share the
 * requestor that the manager returns from getWebApiRequestor().
 */
#include "clientcore/appmanager/cappservices.h"

#include "clientcore/appmanager/cappaccountstate.h"
#include "clientcore/appmanager/cappaccountstatemodel.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/iappmanagerhelper.h"
#include "clientcore/appmanager/iappwindows.h"
#include "clientcore/appmanager/iplayeroptionsrequests.h"
#include "clientcore/media/csoundprovider.h"
#include "clientcore/net/cnetworkclient.h"
#include "clientcore/store/cclubpurchasingservice.h"
#include "clientcore/store/cinapppurchasingservice.h"
#include "clientcore/web/canalyticsclient.h"
#include "clientcore/web/cwebservicesrequestor.h"

#include "cdm/cclientdatamodel.h"
#include "config/clocalizedstringbundle.h"
#include "config/cvaluetextitem.h"
#include "config/valueconverters.h"

#include "lum/logging/clogger.h"

#include <cstdio>

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_appServicesLogger("CC.Services");

// The tournament-money text of the money types follows the language; the server's currency
// texts come again with the next currency list.
void refreshConfigurationTexts()
{
    // The converter is filled as a whole through setItems(), so every item is collected and put
    // back, although only the text of the item with value 'T' changes. With no keys yet there is
    // nothing to translate and the converter is left alone.
    CValueTextConverter& moneyTypes = Poker::moneyTypeConverter();
    std::vector<CStringUtf8> keys;
    moneyTypes.getKeys(keys);
    if (keys.empty())
        return;
    std::vector<CValueTextItem> items;
    items.reserve(keys.size());
    for (const CStringUtf8& key : keys)
    {
        CValueTextItem item = moneyTypes.findByKey(key);
        if (item.value == 'T')
            item.text = CLocalizedStringBundle::instance().getText("enum.mt.tour");
        items.push_back(item);
    }
    moneyTypes.setItems(items);
}

} // namespace

void CDataModelClubLists::requestOwnerClubsList(bool force, const void* requester)
{
    m_model.requestOwnerClubsList(force, requester);
}

void CDataModelClubLists::requestPlayerClubsList(bool force, const void* requester)
{
    m_model.requestPlayerClubsList(force, requester);
}

CAppWebServiceRequestor::CAppWebServiceRequestor(std::unique_ptr<CWebServicesRequestor> requestor)
    : m_requestor(std::move(requestor))
{
}

// Defined here because the header only forward-declares CWebServicesRequestor, and unique_ptr
// needs the complete type to delete it.
CAppWebServiceRequestor::~CAppWebServiceRequestor() = default;

// The hooks capture the manager and not a CAppServices, so they can be installed before any
// services exist and stay valid when the services object is replaced. The captured pointer
// requires the manager to outlive its hooks.
void CAppServices::install(CAppManager& manager)
{
    manager.setWebServiceFactory(
        [](CAppManager& owner, const char* endpoint) -> std::unique_ptr<IAppWebService>
        {
            cdm::CClientDataModel* model = owner.dataModel();
            // Without a data model there is no configuration to build a requestor from, so the
            // factory yields null and callers must expect that.
            if (model == nullptr)
                return nullptr;
            auto requestor = std::make_unique<CWebServicesRequestor>(
                model, owner.notificationPump(), owner.getNetworkClient(), &owner.webPages(),
                CStringUtf8(endpoint), model->miniConfig());
            // The manager's pages take the answers of its own requests (release notes, tooltip rates).
            requestor->addListener(&owner.webPages());
            // The pages keep a plain pointer here. Moving the unique_ptr into the holder below
            // does not move the requestor itself, so the pointer still refers to the same object
            // afterwards.
            owner.webPages().addOwnRequestor(requestor.get());
            return std::make_unique<CAppWebServiceRequestor>(std::move(requestor));
        });
    manager.setServicesFactory([](CAppManager& owner) { return std::make_unique<CAppServices>(owner); });
    CAppManager* const m = &manager;
    manager.m_sendWebApiRequest = [m](int type, const Pairs& params, CStringUtf8& error)
    {
        CAppServices* services = of(*m);
        if (services == nullptr)
        {
            error = "The web services are not running";
            return false;
        }
        return services->sendWebApiRequest(type, params, error);
    };
    manager.m_createAnalytics = [m]
    {
        if (CAppServices* services = of(*m))
            services->createAnalytics();
    };
    manager.m_reportAnalyticsException = [m](const CStringUtf8& text, bool fatal)
    {
        if (CAppServices* services = of(*m))
            services->reportException(text, fatal);
    };
    manager.m_stopSessionDuration = [m]
    {
        if (CAppServices* services = of(*m))
        {
            // The services can exist without a session manager: before started() has found a data
            // model, and again after stopping().
            if (services->sessionDuration() != nullptr)
                services->sessionDuration()->stop();
        }
    };
    manager.m_postAddressResolve = [m](const CStringUtf8& url, const Pairs& fields)
    {
        if (CAppServices* services = of(*m))
            services->postAddressResolve(url, fields);
    };
    // Answers false while there are no game options.
    manager.m_dontOpenTournamentLobby = [m]
    { return m->gameOptions() != nullptr && m->gameOptions()->values().dontOpenTournLobbyOnStart; };
    manager.m_refreshConfigurationTexts = refreshConfigurationTexts;
    manager.m_loadSoundSettings = [] { CSoundProviderBase::loadSoundSettings(); };
}

CAppServices* CAppServices::of(const CAppManager& manager)
{
    // A null services pointer passes through the cast as null, so one test at the caller covers
    // both no services and services of another type.
    return dynamic_cast<CAppServices*>(manager.services());
}

CWebServicesRequestor* CAppServices::requestor(IAppWebService* service)
{
    auto* holder = dynamic_cast<CAppWebServiceRequestor*>(service);
    return holder != nullptr ? &holder->requestor() : nullptr;
}

CAppServices::CAppServices(CAppManager& manager) : m_manager(manager) {}

CAppServices::~CAppServices()
{
    // Requests were sent with this object as their listener. They are dropped before it goes away,
    // or a late answer would call networkRequestComplete() on a destroyed object. The client is
    // null when nothing was ever posted.
    if (m_postClient != nullptr)
        m_postClient->dropRequests(this);
    m_manager.setSessionDurationManager(nullptr);
}

void CAppServices::started()
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (model == nullptr)
        return;
    // The player options come first because the session manager is built on a reference to them.
    // The member order in the class matters too: members are destroyed in reverse, so the session
    // manager goes before the options.
    m_playerOptions = std::make_unique<CDataModelPlayerOptions>(*model);
    m_sessionDuration = std::make_unique<CSessionDurationManager>(*m_playerOptions, *this);
    m_manager.setSessionDurationManager(m_sessionDuration.get());
    if (CAppAccountStateModel* account = m_manager.accountStateModel())
    {
        CAppManager* const m = &m_manager;
        // With no helper to ask, every money type is accepted.
        account->m_isMoneyTypeAccepted = [m](int32_t moneyType)
        { return m->helper() == nullptr || m->helper()->canOpenTableWindow(m->dataModel(), moneyType); };
        account->m_reportSignUp = [m](const CStringUtf8& userName)
        {
            CAppServices* services = of(*m);
            if (services != nullptr && services->analytics() != nullptr)
                services->analytics()->reportSignUp(userName);
        };
        account->m_reportLogin = [m](const CStringUtf8& userName)
        {
            CAppServices* services = of(*m);
            if (services != nullptr && services->analytics() != nullptr)
                services->analytics()->reportLogin(userName);
        };
    }
    LUM_LOG_INFO(s_appServicesLogger, "The session duration manager has been created.");
}

// The order matters: the session end is reported only for a logged-in player and before
// sendHits(), so that it can go out with the other hits, and the client is released last. The
// manager's pointer to the session manager is cleared before that object is deleted.
void CAppServices::stopping(bool loggedIn)
{
    if (m_analytics)
    {
        if (loggedIn)
            m_analytics->reportSessionEnd(analyticsUserName());
        m_analytics->sendHits();
    }
    m_manager.setSessionDurationManager(nullptr);
    m_sessionDuration.reset();
    m_inAppPurchasing[0].reset();
    m_inAppPurchasing[1].reset();
    m_clubPurchasing.reset();
    m_analytics.reset();
}

void CAppServices::logoutDayCheck()
{
    // Saving restarts the count at a new day and sends both values.
    if (m_sessionDuration)
        m_sessionDuration->saveSessionSeconds();
}

void CAppServices::createAnalytics()
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (m_analytics || model == nullptr)
        return;
    auto analytics = std::make_unique<CAnalyticsClient>(m_manager.getNetworkClient(), model->miniConfig(),
                                                        CAnalyticsEnvironment::current());
    // The client is kept only if it records. Otherwise m_analytics stays null, reports are
    // skipped, and a later call tries again with the configuration of that time.
    if (!analytics->isRecording())
    {
        LUM_LOG_INFO(s_appServicesLogger, "No analytics: the configuration names no usable address");
        return;
    }
    m_analytics = std::move(analytics);
    LUM_LOG_INFO(s_appServicesLogger, "Analytics reports to " + m_analytics->batchUrl());
}

// One service for each kind, 0 or 1, made on first use and then reused; another kind, such as 2,
// gives null. A missing requestor also gives null, but nothing is stored, so the next call tries
// again.
CInAppPurchasingService* CAppServices::inAppPurchasingService(int kind)
{
    if (kind != 0 && kind != 1)
        return nullptr;
    if (!m_inAppPurchasing[kind])
    {
        CWebServicesRequestor* web = requestor(m_manager.getWebApiRequestor());
        if (web == nullptr)
            return nullptr;
        m_inAppPurchasing[kind] = std::make_unique<CInAppPurchasingService>(kind == 1, *web, nullptr);
    }
    return m_inAppPurchasing[kind].get();
}

CClubPurchasingService* CAppServices::clubPurchasingService()
{
    if (!m_clubPurchasing)
    {
        CWebServicesRequestor* web = requestor(m_manager.getWebApiRequestor());
        if (web == nullptr || m_manager.dataModel() == nullptr)
            return nullptr;
        // The purchasing service receives a plain pointer to the lists, so they are made first and
        // must live as long as it does.
        m_clubLists = std::make_unique<CDataModelClubLists>(*m_manager.dataModel());
        m_clubPurchasing = std::make_unique<CClubPurchasingService>(*web, m_clubLists.get());
    }
    return m_clubPurchasing.get();
}

bool CAppServices::sendWebApiRequest(int type, const Pairs& params, CStringUtf8& error)
{
    CWebServicesRequestor* web = requestor(m_manager.getWebApiRequestor());
    if (web == nullptr)
    {
        error = "No web API requestor";
        return false;
    }
    CWebServicesRequestParams request;
    // Where a name occurs twice in the parameters, the later value replaces the earlier one.
    for (const auto& pair : params)
        request.fields[pair.first] = pair.second;
    const CWebServicesRequestResult result = web->executeRequest(type, request, 0, 0);
    // A request id of 0 means the request was not started, and the reason is passed on. True says
    // only that it was started; the answer arrives separately.
    if (result.requestId == 0)
    {
        error = result.error;
        return false;
    }
    return true;
}

void CAppServices::postAddressResolve(const CStringUtf8& url, const Pairs& fields)
{
    CNetworkClient* client = m_manager.getNetworkClient();
    if (client == nullptr)
        return;
    // Remembered so that the destructor can withdraw requests still waiting for an answer.
    m_postClient = client;
    auto* request = new CNetworkRequest(CNetworkRequest::Post, url);
    for (const auto& field : fields)
        request->addFormDataPart(field.first, field.second);
    client->executeRequest(request, this, true);
}

void CAppServices::reportException(const CStringUtf8& text, bool fatal)
{
    if (m_analytics)
        m_analytics->reportException(analyticsUserName(), text, fatal);
}

CStringUtf8 CAppServices::analyticsUserName() const
{
    const CAppAccountState* state = m_manager.accountState();
    return state != nullptr ? state->analyticsUserName() : CStringUtf8();
}

const void* CAppServices::mainDialog()
{
    return m_manager.mainDialog();
}

CStringUtf8 CAppServices::playerName()
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (model == nullptr)
        return CStringUtf8();
    const cdm::CAccountInfo info = model->account().info();
    // The display name is preferred, and the login name stands in while it is empty.
    return info.displayName.empty() ? model->getLogin() : info.displayName;
}

// Gives hours and two-digit minutes, with the remaining seconds cut off: 3725 seconds are 62
// minutes, shown as 1:02. Negative input shows 0:00, and hours run on past a day, so 90000 seconds
// show 25:00.
CStringUtf8 CAppServices::formatTimePeriod(int32_t seconds)
{
    const int32_t minutes = seconds < 0 ? 0 : seconds / 60;
    const int32_t hours = minutes / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", hours, minutes % 60);
    return CStringUtf8(text);
}

void CAppServices::showInformation(const CStringUtf8& text)
{
    LUM_LOG_INFO(s_appServicesLogger, text);
    m_manager.showAppBox(IAppSessionUi::boxInformation, CSimpleAppManager::kProductName, text);
}

void CAppServices::networkRequestComplete(CNetworkClient*, const CNetworkRequest*, bool success,
                                          const CStringUtf8& text)
{
    // Only a failure leaves a trace, as a warning in the log; it is not reported to the player or
    // retried here.
    if (!success)
        LUM_LOG_WARN(s_appServicesLogger, "The address resolver did not answer: " + text);
}

} // namespace Poker::cc
