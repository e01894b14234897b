/*
 * Turns player actions into measurement hits, queues them and posts them in batches when a timer
 * fires. The report methods go through addHit, which encodes one line and appends it to m_hits;
 * onTimerFired calls sendHits, which empties that queue into POST requests. Whether to record is
 * decided once, in the constructor; when it is off, addHit returns early and the timer finds
 * nothing to send. Hits leave the queue before the outcome of their request is known and the
 * completion callback does nothing, so a failed batch is not queued again.
 */
#include "clientcore/web/canalyticsclient.h"

#include "clientcore/net/cnetworkclient.h"
#include "clientcore/settings/cappsettings.h"
#include "clientcore/web/iweburlcomposer.h"

#include "cdm/config/cminiconfig.h"
#include "config/clocalizedstringbundle.h"

#include "lum/logging/clogger.h"
#include "scl/base/sclqstring.h"

#include <QGuiApplication>
#include <QHostAddress>
#include <QScreen>
#include <QSysInfo>
#include <QUrl>

#include <algorithm>

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_analyticsClientLogger("CC.Analytics");

// A value as a hit carries it: every "?" removed, the rest percent-encoded (so "/" is "%2F", a
// blank "%20", and "&", "=" or "#" cannot split the hit).
CStringUtf8 hitValue(const CStringUtf8& value)
{
    std::string text = value.toStdString();
    text.erase(std::remove(text.begin(), text.end(), '?'), text.end());
    return percentEncoded(CStringUtf8(text));
}

} // namespace

CAnalyticsEnvironment CAnalyticsEnvironment::current()
{
    CAnalyticsEnvironment environment;
    environment.platformVersion = getPlatformVersion();
    environment.system =
        Poker::scl::fromQString(QSysInfo::productType() + QLatin1Char(' ') + QSysInfo::productVersion());
    // Screens exist only under a QGuiApplication. With a plain QCoreApplication, or no screen, the
    // size stays empty and addHit leaves "sr" out of the hit.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr &&
        QGuiApplication::primaryScreen() != nullptr)
    {
        const QRect geometry = QGuiApplication::primaryScreen()->geometry();
        environment.screenSize =
            CStringUtf8(std::to_string(geometry.width()) + "x" + std::to_string(geometry.height()));
    }
    environment.language = Poker::CLocalizedStringBundle::instance().suffix();
    return environment;
}

CStringUtf8 CAnalyticsClient::batchUrlOf(const CStringUtf8& address)
{
    const QUrl url(QString::fromUtf8(address.c_str(), static_cast<int>(address.size())), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return CStringUtf8();
    const QString scheme = url.scheme().toLower();
    const QHostAddress host(url.host());
    const bool loopback = url.host() == QLatin1String("localhost") || (!host.isNull() && host.isLoopback());
    if (scheme != QLatin1String("https") && !(scheme == QLatin1String("http") && loopback))
        return CStringUtf8();
    CStringUtf8 text = address;
    if (!text.endsWith("/"))
        text += "/";
    return text + "batch";
}

CAnalyticsClient::CAnalyticsClient(CNetworkClient* client, const CStringUtf8& trackingId,
                                   const CStringUtf8& address, const CAnalyticsEnvironment& environment,
                                   std::unique_ptr<ITimerDriver> timer)
    : m_client(client), m_trackingId(trackingId), m_batchUrl(batchUrlOf(address)), m_environment(environment),
      m_timer(timerDriverOr(std::move(timer)))
{
    if (m_environment.language.empty())
        m_environment.language = "en-us";
    m_recording = !m_trackingId.empty() && !m_batchUrl.empty();
    // A missing tracking id turns recording off silently; only an id paired with an unusable
    // address is logged as an error.
    if (!m_trackingId.empty() && m_batchUrl.empty())
        LUM_LOG_ERROR(s_analyticsClientLogger,
                      "Analytics address is not usable (HTTPS, or HTTP on the loopback only): " + address);
    // The callback captures this, so the timer must be stopped before the object goes away, as the
    // destructor does.
    m_timer->start(kSendIntervalMs, [this] { onTimerFired(); });
}

CAnalyticsClient::CAnalyticsClient(CNetworkClient* client, const CMiniConfig& config,
                                   const CAnalyticsEnvironment& environment,
                                   std::unique_ptr<ITimerDriver> timer)
    : CAnalyticsClient(client, config.getCustomOption("GoogleAnalyticsTID"),
                       config.getEndpointUrl("AnalyticsURL"), environment, std::move(timer))
{
}

// Stopping the timer first ensures no new batch starts during destruction. Requests carry this as
// their listener, so they are dropped before it becomes invalid; if nothing was ever sent, the
// client is not touched.
CAnalyticsClient::~CAnalyticsClient()
{
    m_timer->stop();
    if (m_sent && m_client != nullptr)
        m_client->dropRequests(this);
}

void CAnalyticsClient::addHit(const CStringUtf8& userId, const CStringUtf8& hitType, const Pairs& pairs)
{
    if (!m_recording)
        return;
    // These pairs go out even when a value is empty, whereas a caller's pair is left out if its
    // key or value is empty.
    const Pairs common = {{"v", "1"},
                          {"t", hitType},
                          {"tid", m_trackingId},
                          {"uid", userId},
                          {"av", m_environment.platformVersion + " (" + m_environment.system + ")"},
                          {"an", "ZudUzivo"}};
    CStringUtf8 hit;
    const auto add = [&hit](const CStringUtf8& key, const CStringUtf8& value)
    {
        if (!hit.empty())
            hit += "&";
        hit += key;
        hit += "=";
        hit += hitValue(value);
    };
    for (const auto& pair : common)
        add(pair.first, pair.second);
    for (const auto& pair : pairs)
        if (!pair.first.empty() && !pair.second.empty())
            add(pair.first, pair.second);
    // Room is made before adding, so the limit includes the new hit: with 101 queued, the oldest
    // goes and the new one makes 101 again.
    while (m_hits.size() >= kMaxQueued)
        m_hits.pop_front();
    m_hits.push_back(hit);
}

// Empties the whole queue in one call: 45 hits become three requests of 20, 20 and 5 lines. Lines
// are separated by "\n", and a batch followed by another also ends with one.
void CAnalyticsClient::sendHits()
{
    while (!m_hits.empty())
    {
        CStringUtf8 batch;
        for (int i = 0; i < kBatchSize && !m_hits.empty(); ++i)
        {
            if (i > 0)
                batch += "\n";
            batch += m_hits.front();
            m_hits.pop_front();
        }
        if (!m_hits.empty())
            batch += "\n";
        // Without a client the batch is discarded; the loop still ends because its hits have
        // already been popped.
        if (m_client == nullptr)
            continue;
        auto* request = new CNetworkRequest(CNetworkRequest::Post, m_batchUrl);
        request->body = QByteArray(batch.c_str(), static_cast<int>(batch.size()));
        // Tells the destructor that requests naming this object may still be in flight.
        m_sent = true;
        m_client->executeRequest(request, this, false);
    }
}

void CAnalyticsClient::onTimerFired()
{
    sendHits();
}

void CAnalyticsClient::reportSignUp(const CStringUtf8& userId)
{
    addHit(userId, "event", {{"ec", "signup"}, {"ea", "complete"}});
}

void CAnalyticsClient::reportLogin(const CStringUtf8& userId)
{
    addHit(userId, "event",
           {{"ec", "Authentication"},
            {"ea", "Login"},
            {"sr", m_environment.screenSize},
            {"ul", m_environment.language},
            {"ua", m_environment.system}});
}

void CAnalyticsClient::reportScreenView(const CStringUtf8& userId, const CStringUtf8& screenName)
{
    addHit(userId, "screenview", {{"cd", screenName}});
}

// Arms the chat event again, so the next session can report its first chat message.
void CAnalyticsClient::reportSessionEnd(const CStringUtf8& userId)
{
    addHit(userId, "event", {{"sc", "end"}});
    m_chatEventArmed = true;
}

// Reports only the first message after construction or after a session end; later calls return
// until reportSessionEnd arms the flag again. The flag changes even while recording is off.
void CAnalyticsClient::reportChatSent(const CStringUtf8& userId)
{
    if (!m_chatEventArmed)
        return;
    m_chatEventArmed = false;
    addHit(userId, "event", {{"ec", "chat"}, {"ea", "sent"}});
}

void CAnalyticsClient::reportCashierClick(const CStringUtf8& userId)
{
    addHit(userId, "event", {{"ec", "cashier"}, {"ea", "click"}});
}

void CAnalyticsClient::reportOpenAccountClick(const CStringUtf8& userId)
{
    addHit(userId, "event", {{"ec", "openaccount"}, {"ea", "click"}});
}

void CAnalyticsClient::reportSitToTableClick(const CStringUtf8& userId)
{
    addHit(userId, "event", {{"ec", "sit2table"}, {"ea", "click"}});
}

// An empty description drops "exd" from the hit, but "exf" is present either way because it is "1"
// or "0". The language is never empty here, since the constructor fills in a default.
void CAnalyticsClient::reportException(const CStringUtf8& userId, const CStringUtf8& description, bool fatal)
{
    addHit(userId, "exception",
           {{"exd", description},
            {"exf", fatal ? "1" : "0"},
            {"sr", m_environment.screenSize},
            {"ul", m_environment.language},
            {"ua", m_environment.system}});
}

} // namespace Poker::cc
