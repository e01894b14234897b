/*
 * Runs a real HTTPS server on a local address and lets the support forms talk to it through a
 * services object. CSupportRoom owns the server, a thread that works off the bridge's pending
 * calls, and a client that accepts the server's certificate. CSupportServices borrows that room,
 * maps option names to its addresses and registers itself as the forms' services for as long as it
 * lives. The room therefore has to be created first and destroyed last. One session token ties
 * them together: the room registers it and CAuthUrls adds it to addresses.
 */
#pragma once
// The support forms' doubles: the room's HTTP side (uploads, web API) on loopback with a session
// for its "auth" text, an HTTP client that trusts the room, and the application's answers.

#include "formsfixture.h"
#include "messageboxresponder.h"

#include "clientcore/net/cnetworkclient.h"
#include "clientcore/web/cwebservicesrequestor.h"
#include "clientcore/web/iweburlcomposer.h"
#include "forms/support/supportformsservices.h"
#include "lum/base/datetime.h"

#include "chttpside.h"
#include "cuploadrecorder.h"
#include "cwebbridge.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <map>
#include <string>
#include <thread>

namespace supporttest
{

using lum::base::CStringUtf8;

// The room's session, the address composer and the default of CSupportServices::auth all use this
// one value, so they have to agree.
constexpr const char* kToken = "tok-vega";

// Polls while keeping the event loop running, so replies due on the calling thread can arrive. The
// condition is tested before the clock, so one that already holds returns true even with a limit
// of 0. The limit is only looked at between polls, so a slow condition can overrun it.
inline bool waitUntil(const std::function<bool()>& condition, int limitMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(5);
    }
    return true;
}

// The room's HTTP side with a logged-in "vega" and the room's thread answering its hooks.
class CSupportRoom
{
public:
    CSupportRoom()
    {
        QDir(m_dir.path()).mkpath("root");
        const QString certs = QStringLiteral(KAV_SUPPORT_CERTS);
        QDir().mkpath(certs);
        // The certificate folder is shared between test processes. The lock is held from before
        // the server object is made until it has started, so that one process at a time works
        // there; a lock older than 60 s counts as stale.
        QLockFile lock(certs + "/.lock");
        lock.setStaleLockTime(60000);
        lock.lock();
        m_side = std::make_unique<localroom::CHttpSide>((m_dir.path() + "/root").toStdString(),
                                                        certs.toStdString());
        m_side->enableWebApi(KAV_SUPPORT_FIXTURES);
        m_side->webApi()->setLog([](const std::string&) {});
        m_side->enableRoomServices(m_bridge);
        m_side->uploads()->setLog([](const std::string&) {});
        // The web API, the room services and the silent logs are all set up before the server
        // starts.
        m_side->start();
        lock.unlock();
        m_bridge.addSession(kToken, "vega", 7);
        localroom::CRoomHooks hooks;
        // Keeps the latest code for each key. The mutex is needed because the test reads the map
        // from its own thread through code().
        hooks.noteCode = [this](const std::string& key, const std::string& code)
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_codes[key] = code;
        };
        m_bridge.setHooks(hooks);
        // Stands in for the room's own thread: it runs what the bridge has queued, then sleeps 2
        // ms, until m_stop is set.
        m_roomThread = std::thread(
            [this]
            {
                while (!m_stop)
                {
                    m_bridge.runPending();
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            });
        m_client = std::make_unique<Poker::cc::CNetworkClient>();
        // The server's certificate comes from its own authority, which the client would not accept
        // without this file.
        m_client->addCaCertificates(
            QSslCertificate::fromPath(QString::fromStdString(m_side->caCertificateFile())));
    }
    ~CSupportRoom()
    {
        // The client goes first, while the server still runs. The thread's loop ends only on
        // m_stop, so the flag is set before the join, and the join comes before the members go,
        // since destroying a joinable std::thread ends the program.
        m_client.reset();
        m_side->clearKnobs();
        m_stop = true;
        m_bridge.stop();
        m_roomThread.join();
        m_side->stop();
    }

    localroom::CHttpSide& side() { return *m_side; }
    Poker::cc::CNetworkClient& client() { return *m_client; }
    // Adds no slash between the two parts; the callers here pass paths without a leading one.
    std::string url(const std::string& below) const { return m_side->httpsUrl() + below; }
    std::vector<localroom::CUpload> uploads() const { return m_side->uploads()->uploads(); }
    std::string code(const std::string& key)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // An unknown key gives an empty string (and adds an entry for it), so a test can poll this
        // until the code arrives.
        return m_codes[key];
    }

private:
    // Declared first and so destroyed last, after the server that uses its "root" folder.
    QTemporaryDir m_dir;
    localroom::CWebBridge m_bridge;
    std::unique_ptr<localroom::CHttpSide> m_side;
    std::unique_ptr<Poker::cc::CNetworkClient> m_client;
    std::thread m_roomThread;
    // Written by the destroying thread and read by the room's thread, hence atomic.
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::map<std::string, std::string> m_codes;
};

// Adds the session's "auth" to the web API's addresses, as the client's page keys do.
class CAuthUrls : public Poker::cc::IWebUrlComposer
{
public:
    CStringUtf8 getWebUrl(const CStringUtf8& url) override
    {
        return Poker::cc::appendUrlQueryText(url, "auth", kToken);
    }
    // Adds just the given pair; "auth" is added by getWebUrl alone.
    CStringUtf8 appendUrlQuery(const CStringUtf8& url, const CStringUtf8& key,
                               const CStringUtf8& value) override
    {
        return Poker::cc::appendUrlQueryText(url, key, value);
    }
};

// The application's answers over the room: its endpoints, the session's auth text and a requestor
// of the room's web API.
class CSupportServices : public Poker::forms::ISupportFormsServices
{
public:
    // The lookup given to the requestor reads endpoints when it is called, not now, and answers an
    // unknown option with empty text.
    explicit CSupportServices(CSupportRoom& room)
        : m_room(room),
          m_requestor(nullptr, nullptr, &room.client(), &m_urls, "webApiUrl",
                      [this](const CStringUtf8& option)
                      {
                          const auto it = endpoints.find(option.toStdString());
                          return it == endpoints.end() ? CStringUtf8() : CStringUtf8(it->second);
                      })
    {
        endpoints["SupportMessageURL"] = room.url("site/support/message");
        endpoints["AvatarManagementURL"] = room.url("site/account/avatar/view");
        endpoints["ValidationDocumentsStateURL"] = room.url("site/account/documents/state/view");
        endpoints["ValidationDocumentsUploadURL"] = room.url("site/account/documents/upload/view");
        endpoints["webApiUrl"] = room.url("api/v1/");
        // Comes after "webApiUrl" is filled in, because until then the lookup would give empty
        // text.
        m_requestor.loadBaseUrl();
        Poker::forms::setSupportFormsServices(this);
    }
    // Clears the registration whichever object is registered, so two instances must not overlap.
    ~CSupportServices() override { Poker::forms::setSupportFormsServices(nullptr); }

    Poker::cdm::IClientSessionState* session() override { return &m_session; }
    Poker::cc::CNotificationPump* pump() override { return nullptr; }
    Poker::cc::CNetworkClient* networkClient() override { return &m_room.client(); }
    CStringUtf8 authText() override { return auth; }
    CStringUtf8 endpointUrl(const CStringUtf8& key) override
    {
        const auto it = endpoints.find(key.toStdString());
        return it == endpoints.end() ? CStringUtf8() : CStringUtf8(it->second);
    }
    CStringUtf8 getWebUrl(const CStringUtf8& url) override { return m_urls.getWebUrl(url); }
    void addServicesListener(Poker::cc::IWebServicesRequestorEvents* listener) override
    {
        m_requestor.addListener(listener);
    }
    void removeServicesListener(Poker::cc::IWebServicesRequestorEvents* listener) override
    {
        m_requestor.removeListener(listener);
    }
    Poker::cc::CWebServicesRequestResult
    executeServicesRequest(int type, const Poker::cc::CWebServicesRequestParams& params) override
    {
        return m_requestor.executeRequest(type, params, 0, 0);
    }
    bool isLoggedIn() override { return loggedIn; }
    uint32_t avatarId() override { return avatar; }
    CStringUtf8 avatarCachePath(uint32_t id) override
    {
        // With the folder "/tmp/a", id 12 gives "/tmp/a/12.png"; with no folder set the path is
        // empty.
        return avatarFolder.empty() ? CStringUtf8()
                                    : CStringUtf8(avatarFolder + "/" + std::to_string(id) + ".png");
    }
    // Only records the id, in order and with repeats; nothing is fetched.
    void queueAvatarRequested(uint32_t id) override { avatarRequests.push_back(id); }
    const lum::base::IClock& clock() override { return testClock; }

    Poker::cc::CWebServicesRequestor& requestor() { return m_requestor; }

    std::map<std::string, std::string> endpoints;
    // A test that changes this affects authText() alone; getWebUrl goes on adding kToken.
    CStringUtf8 auth = kToken;
    bool loggedIn = true;
    uint32_t avatar = 0;
    std::string avatarFolder;
    std::vector<uint32_t> avatarRequests;
    Poker::testsupport::CSupportClock testClock;

private:
    CSupportRoom& m_room;
    formstest::CFormsSession m_session;
    // Declared before m_requestor, which holds its address, so it is built earlier and destroyed
    // later.
    CAuthUrls m_urls;
    Poker::cc::CWebServicesRequestor m_requestor;
};

} // namespace supporttest
