#pragma once

#include "clientcore/net/cnetworkrequest.h"
#include "clientcore/notify/iqueuednotificationsink.h"
#include "clientcore/web/cwebservicesdataitem.h"
#include "clientcore/web/iwebservicesrequestorevents.h"

#include "lum/base/cstringutf8.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QJsonObject;

namespace Poker
{
class CMiniConfig;
}

namespace Poker::cdm
{
class IClientSessionState;
}

namespace Poker::cc
{

class CNetworkClient;
class CNotificationPump;
class CNotificationSink;
class IWebUrlComposer;

// The client of the room's web API: composes the URL of a numbered request (1 to 29), sends it
// through the HTTP client, hands out its id at once and later tells every listener of its start
// and of its outcome, the reply read into a data-item tree. GUI thread only.
class CWebServicesRequestor : public IQueuedNotificationSink, public INetworkClientEvents
{
public:
    static constexpr int kFirstType = 1;
    static constexpr int kLastType = 29;
    static const char* const kClientId; // "zuduzivo", on the "webApiUrl" endpoint only

    // The URL of an endpoint option of the server-delivered configuration.
    using EndpointSource = std::function<lum::base::CStringUtf8(const lum::base::CStringUtf8& option)>;

    // session and pump may be null (no notifications then: loadBaseUrl by hand).
    CWebServicesRequestor(cdm::IClientSessionState* session, CNotificationPump* pump, CNetworkClient* client,
                          IWebUrlComposer* urls, const lum::base::CStringUtf8& endpointType,
                          EndpointSource endpoints);
    CWebServicesRequestor(cdm::IClientSessionState* session, CNotificationPump* pump, CNetworkClient* client,
                          IWebUrlComposer* urls, const lum::base::CStringUtf8& endpointType,
                          const CMiniConfig& config);
    // Drops the requests in flight (no callback reaches a destroyed requestor).
    ~CWebServicesRequestor() override;
    CWebServicesRequestor(const CWebServicesRequestor&) = delete;
    CWebServicesRequestor& operator=(const CWebServicesRequestor&) = delete;

    void addListener(IWebServicesRequestorEvents* listener);
    void removeListener(IWebServicesRequestorEvents* listener);

    CWebServicesRequestResult executeRequest(int type, const CWebServicesRequestParams& params, int clubId,
                                             int productId);
    CWebServicesRequestResult executeSimpleRequest(int type, int clubId, int productId);
    // The path below the base URL; empty for a type outside 1 to 29 (and for 18 and 22 without "clubId").
    lum::base::CStringUtf8 getRequestPath(int type, const CWebServicesRequestParams& params,
                                          int clubId) const;
    void loadBaseUrl();
    // Sets the last id handed out (the next is one more, 0 skipped).
    void setLastRequestId(int value);

    const lum::base::CStringUtf8& baseUrl() const { return m_baseUrl; }
    const lum::base::CStringUtf8& endpointType() const { return m_endpointType; }
    size_t pendingCount() const { return m_pendingRequests.size(); }

    // IQueuedNotificationSink: ntReady reloads the base URL.
    void queueNotification(const cdm::CNotification* notification) override;
    int getSinkCode() override { return 0; }

    // INetworkClientEvents
    void networkRequestStarted(CNetworkClient* client, const CNetworkRequest* request) override;
    void networkRequestComplete(CNetworkClient* client, const CNetworkRequest* request, bool succeeded,
                                const lum::base::CStringUtf8& text) override;
    bool isRequestSucceeded(CNetworkClient* client, const CNetworkRequest* request,
                            const lum::base::CStringUtf8& text) override;

    // Reading of a reply object by type; true when it holds what the type expects.
    static bool readReplyData(int type, const QJsonObject& reply, CWebServicesDataItem& result);
    static void setResultCode(CWebServicesDataItem& item, int code, const lum::base::CStringUtf8& text);

private:
    struct CPendingEntry
    {
        int type = 0;
        int requestId = 0;
        const CNetworkRequest* request = nullptr;
        bool get = false;
        lum::base::CStringUtf8 url;
    };

    int nextRequestId();
    static bool isPostType(int type);

    cdm::IClientSessionState* m_dataModel;
    CNetworkClient* m_networkClient;
    IWebUrlComposer* m_urls;
    std::unique_ptr<CNotificationSink> m_sink;
    lum::base::CStringUtf8 m_baseUrl;
    lum::base::CStringUtf8 m_endpointType;
    EndpointSource m_endpoints;
    int m_lastRequestId = 0;
    std::vector<IWebServicesRequestorEvents*> m_listeners;
    std::map<const CNetworkRequest*, CPendingEntry> m_pendingRequests;
};

} // namespace Poker::cc
