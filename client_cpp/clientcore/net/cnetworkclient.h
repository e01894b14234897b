#pragma once

#include "clientcore/net/cnetworkrequest.h"

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QVariant>

#include <pthread.h>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace Poker::cc
{

class CNetworkRequestWatcher;

// The client's one HTTP(S) client. Bound to the thread that made it (which runs an event loop);
// other threads submit and cancel through blocking queued calls. HTTPS needs TLS 1.2 or newer and
// a chain to the system authorities or to the added ones (content "certs/ca.crt"), host checked.
class CNetworkClient : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultTimeoutMs = 30000;

    CNetworkClient();
    ~CNetworkClient() override;

    void executeRequest(CNetworkRequest* request, INetworkClientEvents* listener, bool multiPart);
    void cancelRequests(INetworkClientEvents* listener);
    // Drops every request of the listener without callbacks (a listener going away).
    void dropRequests(INetworkClientEvents* listener);

    // Time without any progress after which a request fails (a setting; default 30 s).
    void setTimeoutMs(int milliseconds) { m_timeoutMs = milliseconds; }
    int timeoutMs() const { return m_timeoutMs; }
    void addCaCertificates(const QList<QSslCertificate>& certificates);
    // Reads PEM certificates of a file; false when it holds none.
    bool addCaCertificateFile(const QString& path);

    int inFlightCount() const { return m_watchers.size(); }

    // For the watchers.
    void finishWatcher(CNetworkRequestWatcher* watcher);

    // Every live client (for listeners that go away).
    static void forEachClient(void (*visit)(CNetworkClient*, INetworkClientEvents*),
                              INetworkClientEvents* listener);

public slots:
    void executeRequestSlot(QVariant request, QVariant listener, bool multiPart);
    void cancelRequestsSlot(QVariant listener);
    void dropRequestsSlot(QVariant listener);

private:
    bool onOwningThread() const;
    QNetworkReply* startGet(CNetworkRequest* request);
    void processGETCompletion(CNetworkRequestWatcher* watcher);
    void processPOSTCompletion(CNetworkRequestWatcher* watcher);
    void applyTls(QNetworkRequest& request);

    QNetworkAccessManager* m_manager;
    QList<CNetworkRequestWatcher*> m_watchers;
    pthread_t m_threadId;
    int m_timeoutMs = kDefaultTimeoutMs;
    QList<QSslCertificate> m_caCertificates;
    QSslConfiguration m_tls;
    bool m_tlsReady = false;
};

} // namespace Poker::cc
