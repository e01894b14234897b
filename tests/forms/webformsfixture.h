#pragma once
// Doubles of the web-view forms' tests: the application's answers recorded, banners over
// recording web views, the session and pump of the forms' tests.

#include "formsfixture.h"
#include "recordingbannerview.h"

#include "clientcore/web/cappweburls.h"
#include "clientcore/web/cwebservicesdataitem.h"
#include "clientcore/web/iwebservicesrequestorevents.h"
#include "forms/web/webformsservices.h"
#include "scl/ui/ibanner.h"

#include <QCoreApplication>
#include <QTest>

#include <map>
#include <string>
#include <vector>

namespace webtest
{

using formstest::str;
using lum::base::CStringUtf8;

// The application as the web forms see it: endpoints and player state set by the test, every
// request recorded. A banner's page is "loaded" by building its address as the manager does
// for an absolute one, or from the endpoint of its options key.
class CRecordingWebServices : public Poker::forms::IWebFormsServices
{
public:
    Poker::cdm::IClientSessionState* session() override { return sessionState; }
    Poker::cc::CNotificationPump* pump() override { return notificationPump; }
    CStringUtf8 endpointUrl(const CStringUtf8& key) override
    {
        const auto it = endpoints.find(str(key));
        return it == endpoints.end() ? CStringUtf8() : CStringUtf8(it->second.c_str());
    }
    CStringUtf8 getWebUrl(const CStringUtf8& url) override
    {
        return url.empty() ? CStringUtf8("http://localhost/?std=1")
                           : url + (url.contains("?") ? "&std=1" : "?std=1");
    }
    CStringUtf8 appendUrlQuery(const CStringUtf8& url, const CStringUtf8& key,
                               const CStringUtf8& value) override
    {
        return Poker::cc::appendUrlQueryPair(url, key, value);
    }
    void loadBannerPage(Poker::scl::IBanner* banner) override
    {
        CStringUtf8 address = banner->m_url;
        if (Poker::scl::IBanner::urlScheme(address).empty() && !banner->m_urlOptionsKey.empty())
            address = Poker::cc::joinUrl(endpointUrl(banner->m_urlOptionsKey), banner->m_url);
        for (const auto& [key, value] : banner->m_params)
            address = Poker::cc::appendUrlQueryPair(address, key, value);
        banner->m_currentUrl = address;
        loaded.push_back(str(address));
    }
    bool isAuthorized() override { return authorized; }
    uint32_t playerId() override { return id; }
    CStringUtf8 storedLogin() override { return login.c_str(); }
    int32_t accountMoneyType() override { return moneyType; }
    bool lobbyShopActionBlocked() override { return shopBlocked; }
    CStringUtf8 siteTitle() override { return CStringUtf8(); }
    int chestsRequestInterval() override { return chestsInterval; }
    void quitApplication() override { ++quits; }
    void openSupportDialog() override { events.push_back("support"); }
    void bringMainDialogToFront() override { events.push_back("lobby"); }
    unsigned countTableDialogs() override { return tableWindows; }
    bool showLoginDialog(Poker::gui::IPokerDialog*) override
    {
        events.push_back("login");
        return loginAnswer;
    }
    void openCasinoGame(const CStringUtf8& gameId, const CStringUtf8& title, bool demo) override
    {
        events.push_back("casino " + str(gameId) + " " + str(title) + (demo ? " demo" : " real"));
    }
    void addServicesListener(Poker::cc::IWebServicesRequestorEvents* listener) override
    {
        servicesListener = listener;
    }
    void removeServicesListener(Poker::cc::IWebServicesRequestorEvents* listener) override
    {
        if (servicesListener == listener)
            servicesListener = nullptr;
    }
    bool hasServicesUrl() override { return !endpointUrl("ServicesURL").empty(); }
    CStringUtf8 executeServicesRequest(int type) override
    {
        requests.push_back(type);
        return requestError.c_str();
    }

    // The requestor's answer to the listener.
    void answer(bool succeeded, const Poker::cc::CWebServicesDataItem& result, int type = 5)
    {
        if (servicesListener)
            servicesListener->webServiceRequestComplete(nullptr, type, 1, succeeded, result);
    }

    Poker::cdm::IClientSessionState* sessionState = nullptr;
    Poker::cc::CNotificationPump* notificationPump = nullptr;
    std::map<std::string, std::string> endpoints;
    bool authorized = true;
    uint32_t id = 4711;
    std::string login = "vega";
    int32_t moneyType = 'R';
    bool shopBlocked = false;
    int chestsInterval = 300;
    int quits = 0;
    unsigned tableWindows = 0;
    bool loginAnswer = true;
    std::string requestError;
    std::vector<std::string> loaded;
    std::vector<std::string> events;
    std::vector<int> requests;
    Poker::cc::IWebServicesRequestorEvents* servicesListener = nullptr;
};

// Runs the posted calls and deferred deletions of the event loop.
inline void settle(int rounds = 3)
{
    for (int i = 0; i < rounds; ++i)
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(1);
    }
}

// The forms' doubles and a recording application; the widgets back end unless a test
// parameter says otherwise.
class WebFormsTest : public formstest::FormsTest
{
protected:
    void SetUp() override
    {
        formstest::FormsTest::SetUp();
        services.sessionState = &session;
        services.notificationPump = &pump;
        Poker::forms::setWebFormsServices(&services);
        Poker::scl::IBanner::setTrustedHosts({"127.0.0.1"});
    }
    void TearDown() override
    {
        settle();
        Poker::forms::setWebFormsServices(nullptr);
        formstest::FormsTest::TearDown();
    }

    CRecordingWebServices services;
    kavtest::CRecordingBannerViews views;
};

} // namespace webtest
