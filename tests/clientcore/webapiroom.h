#pragma once

// The room's HTTP side answering the web API from its fixtures, an HTTP client that trusts it, a URL
// composer double with fixed page parameters and a listener that records what a requestor tells.

#include "chttpside.h"

#include "clientcore/net/cnetworkclient.h"
#include "clientcore/notify/itimerdriver.h"
#include "clientcore/web/cwebservicesdataitem.h"
#include "clientcore/web/cwebservicesrequestor.h"
#include "clientcore/web/iweburlcomposer.h"

#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Poker::cc::test
{

class CWebApiRoom
{
public:
    CWebApiRoom();
    ~CWebApiRoom();

    localroom::CHttpSide& side() { return *m_side; }
    localroom::CWebApi& api() { return *m_side->webApi(); }
    CNetworkClient& client() { return *m_client; }
    // "https://127.0.0.1:<port>/api/<below>" (no trailing "/").
    std::string base(const std::string& below) const;
    // The knob path of a request path below "api/v1/".
    static std::string v1(const std::string& path) { return "api/v1/" + path; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<localroom::CHttpSide> m_side;
    std::unique_ptr<CNetworkClient> m_client;
};

// Adds "locale=en" and "channel=7" as the client's page parameters.
class CFixedPageUrls : public IWebUrlComposer
{
public:
    lum::base::CStringUtf8 getWebUrl(const lum::base::CStringUtf8& url) override
    {
        return appendUrlQueryText(appendUrlQueryText(url, "locale", "en"), "channel", "7");
    }
    lum::base::CStringUtf8 appendUrlQuery(const lum::base::CStringUtf8& url,
                                          const lum::base::CStringUtf8& key,
                                          const lum::base::CStringUtf8& value) override
    {
        return appendUrlQueryText(url, key, value);
    }
};

// A timer that fires when the test says so; its state stays readable after its owner took it.
class CManualTimer : public ITimerDriver
{
public:
    struct CState
    {
        int intervalMs = 0;
        bool active = false;
        int starts = 0;
        std::function<void()> tick;
    };
    explicit CManualTimer(std::shared_ptr<CState> state) : m_state(std::move(state)) {}
    void start(int intervalMs, std::function<void()> tick) override
    {
        m_state->intervalMs = intervalMs;
        m_state->active = true;
        ++m_state->starts;
        m_state->tick = std::move(tick);
    }
    void stop() override { m_state->active = false; }
    bool isActive() const override { return m_state->active; }

    static void fire(CState& state)
    {
        if (state.active && state.tick)
            state.tick();
    }

private:
    std::shared_ptr<CState> m_state;
};

class CRecordingRequestorListener : public IWebServicesRequestorEvents
{
public:
    struct Completion
    {
        int type = 0;
        int requestId = 0;
        bool ok = false;
        CWebServicesDataItem result;
    };
    std::vector<std::pair<int, int>> started; // type, id
    std::vector<Completion> completions;
    std::function<void()> onComplete;

    void webServiceRequestStarted(CWebServicesRequestor*, int type, int requestId) override
    {
        started.emplace_back(type, requestId);
    }
    void webServiceRequestComplete(CWebServicesRequestor*, int type, int requestId, bool ok,
                                   const CWebServicesDataItem& result) override
    {
        completions.push_back(Completion{type, requestId, ok, result});
        if (onComplete)
            onComplete();
    }
};

// Runs the event loop until the condition holds (false after the limit).
bool waitUntil(const std::function<bool()>& condition, int limitMs = 20000);

// Runs the event loop until the side holds this many requests stalled.
bool waitForStalled(localroom::CHttpSide& side, int count);
// Loads the client core's strings of the language into the process-wide bundle.
void loadClientcoreStrings(const char* language);

// The value at a "/"-separated path of an item ("data/timeout").
std::string itemAt(const CWebServicesDataItem& item, const std::string& path);

} // namespace Poker::cc::test
