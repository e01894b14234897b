#pragma once

#include "clientcore/net/cnetworkrequest.h"
#include "clientcore/notify/itimerdriver.h"

#include "lum/base/cstringutf8.h"

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace Poker
{
class CMiniConfig;
}

namespace Poker::cc
{

class CNetworkClient;

// What every hit tells of the machine.
struct CAnalyticsEnvironment
{
    lum::base::CStringUtf8 platformVersion; // "av" is "<platform version> (<system>)"
    lum::base::CStringUtf8 system;          // product type, a blank, product version
    lum::base::CStringUtf8 screenSize;      // "<width>x<height>" of the default screen
    lum::base::CStringUtf8 language;        // the strings' language code; "en-us" when empty

    // This machine's values.
    static CAnalyticsEnvironment current();
};

// Reports what the logged-in player does as measurement hits (lines of "key=value" pairs, values
// percent-encoded), queued (at most 101, the oldest dropped) and posted in batches of at most 20
// lines to "<address>/batch" every 30 s. Without a tracking id, or with an address that is not
// HTTPS (plain HTTP only on the loopback), nothing is recorded. GUI thread only.
class CAnalyticsClient : public INetworkClientEvents
{
public:
    static constexpr int kSendIntervalMs = 30000;
    static constexpr size_t kMaxQueued = 101;
    static constexpr int kBatchSize = 20;

    // trackingId: the option "GoogleAnalyticsTID"; address: the collection service's base URL.
    CAnalyticsClient(CNetworkClient* client, const lum::base::CStringUtf8& trackingId,
                     const lum::base::CStringUtf8& address, const CAnalyticsEnvironment& environment,
                     std::unique_ptr<ITimerDriver> timer = nullptr);
    // The tracking id "GoogleAnalyticsTID" as the server sends it, the address "AnalyticsURL".
    CAnalyticsClient(CNetworkClient* client, const CMiniConfig& config,
                     const CAnalyticsEnvironment& environment, std::unique_ptr<ITimerDriver> timer = nullptr);
    // Stops the timer and drops the batches in flight; queued hits are not sent.
    ~CAnalyticsClient() override;
    CAnalyticsClient(const CAnalyticsClient&) = delete;
    CAnalyticsClient& operator=(const CAnalyticsClient&) = delete;

    using Pairs = std::vector<std::pair<lum::base::CStringUtf8, lum::base::CStringUtf8>>;
    void addHit(const lum::base::CStringUtf8& userId, const lum::base::CStringUtf8& hitType,
                const Pairs& pairs);
    void sendHits();
    void onTimerFired();

    void reportSignUp(const lum::base::CStringUtf8& userId);
    void reportLogin(const lum::base::CStringUtf8& userId);
    void reportScreenView(const lum::base::CStringUtf8& userId, const lum::base::CStringUtf8& screenName);
    void reportSessionEnd(const lum::base::CStringUtf8& userId);
    void reportChatSent(const lum::base::CStringUtf8& userId);
    void reportCashierClick(const lum::base::CStringUtf8& userId);
    void reportOpenAccountClick(const lum::base::CStringUtf8& userId);
    void reportSitToTableClick(const lum::base::CStringUtf8& userId);
    void reportException(const lum::base::CStringUtf8& userId, const lum::base::CStringUtf8& description,
                         bool fatal);

    bool isRecording() const { return m_recording; }
    const lum::base::CStringUtf8& batchUrl() const { return m_batchUrl; }
    const std::deque<lum::base::CStringUtf8>& queuedHits() const { return m_hits; }

    void networkRequestComplete(CNetworkClient*, const CNetworkRequest*, bool,
                                const lum::base::CStringUtf8&) override
    {
    }

    // The batch URL of an address; empty when it is not HTTPS or loopback HTTP.
    static lum::base::CStringUtf8 batchUrlOf(const lum::base::CStringUtf8& address);

private:
    CNetworkClient* m_client;
    bool m_chatEventArmed = true;
    std::deque<lum::base::CStringUtf8> m_hits;
    lum::base::CStringUtf8 m_trackingId;
    lum::base::CStringUtf8 m_batchUrl;
    CAnalyticsEnvironment m_environment;
    bool m_recording = false;
    bool m_sent = false;
    std::unique_ptr<ITimerDriver> m_timer;
};

} // namespace Poker::cc
