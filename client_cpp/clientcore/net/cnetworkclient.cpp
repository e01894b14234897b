/*
 * Runs GET and POST requests on the thread that built the client and tells their listeners how
 * they end. executeRequest hands a request and its reply to a watcher kept in m_watchers;
 * finishWatcher later turns the reply into a success flag and a text. Calls from other threads are
 * moved over by blocking slots, so the watcher list needs no lock, but the owning thread must keep
 * its event loop running. A process-wide registry, under one mutex, lets a dying listener find the
 * clients that may still call it.
 */
#include "clientcore/net/cnetworkclient.h"

#include "clientcore/net/cnetworkrequestwatcher.h"
#include "clientcore/platform/platformhelpers.h"

#include "lum/logging/clogger.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTextCodec>
#include <QUrl>

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_networkClientLogger("CC.NetworkClient");

// Guards both s_clients and s_listeners. It isn't recursive, so no callback or visit may run while
// it is held.
std::mutex s_registryMutex;
std::vector<CNetworkClient*> s_clients;
// Listeners with requests in flight, so that one going away asks its clients only when needed.
std::map<INetworkClientEvents*, int> s_listeners;

// Keeps a listener in the map just while its count is above zero, so forEachClient can take
// presence as a sign of requests in flight: the first +1 makes the entry, the last -1 erases it.
void countListener(INetworkClientEvents* listener, int delta)
{
    std::lock_guard<std::mutex> lock(s_registryMutex);
    int& count = s_listeners[listener];
    count += delta;
    if (count <= 0)
        s_listeners.erase(listener);
}

QVariant pointerVariant(void* pointer)
{
    return QVariant::fromValue(pointer);
}

template <typename T> T* pointerOf(const QVariant& variant)
{
    return static_cast<T*>(variant.value<void*>());
}

bool validUtf8(const QByteArray& bytes)
{
    QTextCodec::ConverterState state;
    QTextCodec* codec = QTextCodec::codecForName("UTF-8");
    codec->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0;
}

} // namespace

CNetworkClient::CNetworkClient() : m_manager(new QNetworkAccessManager()), m_threadId(pthread_self())
{
    addCaCertificateFile(QString::fromUtf8((getContentDir() + "certs/ca.crt").c_str()));
    std::lock_guard<std::mutex> lock(s_registryMutex);
    s_clients.push_back(this);
}

// Leaves the registry first, so no later forEachClient picks this client up. Listeners get no
// completion call for what is still running.
CNetworkClient::~CNetworkClient()
{
    {
        std::lock_guard<std::mutex> lock(s_registryMutex);
        s_clients.erase(std::remove(s_clients.begin(), s_clients.end(), this), s_clients.end());
    }
    const QList<CNetworkRequestWatcher*> watchers = m_watchers;
    m_watchers.clear();
    for (CNetworkRequestWatcher* watcher : watchers)
    {
        countListener(watcher->listener(), -1);
        watcher->drop();
        delete watcher;
    }
    // Watchers that finished and wait for deletion are children.
    qDeleteAll(findChildren<CNetworkRequestWatcher*>(QString(), Qt::FindDirectChildrenOnly));
    delete m_manager;
}

void CNetworkClient::forEachClient(void (*visit)(CNetworkClient*, INetworkClientEvents*),
                                   INetworkClientEvents* listener)
{
    std::vector<CNetworkClient*> clients;
    {
        std::lock_guard<std::mutex> lock(s_registryMutex);
        if (s_listeners.count(listener) == 0)
            return;
        // A copy is walked with the mutex released, because visit leads to dropRequests, which
        // locks it again in countListener and may wait for another thread that needs it too.
        clients = s_clients;
    }
    for (CNetworkClient* client : clients)
        visit(client, listener);
}

bool CNetworkClient::onOwningThread() const
{
    return pthread_equal(pthread_self(), m_threadId) != 0;
}

void CNetworkClient::addCaCertificates(const QList<QSslCertificate>& certificates)
{
    m_caCertificates.append(certificates);
    m_tlsReady = false;
}

bool CNetworkClient::addCaCertificateFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(path, QSsl::Pem);
    if (certificates.isEmpty())
    {
        LUM_LOG_WARN(s_networkClientLogger, "No certificate in " + CStringUtf8(path.toUtf8().constData()));
        return false;
    }
    addCaCertificates(certificates);
    return true;
}

void CNetworkClient::applyTls(QNetworkRequest& request)
{
    if (request.url().scheme() != QStringLiteral("https"))
        return;
    // The system's authorities are read once per client (reading them is slow).
    if (!m_tlsReady)
    {
        m_tls = QSslConfiguration::defaultConfiguration();
        m_tls.setProtocol(QSsl::TlsV1_2OrLater);
        m_tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        QList<QSslCertificate> authorities = QSslConfiguration::systemCaCertificates();
        authorities.append(m_caCertificates);
        m_tls.setCaCertificates(authorities);
        m_tlsReady = true;
    }
    request.setSslConfiguration(m_tls);
}

// Asks for the file only if it changed since the local copy's modification time; with no usable
// copy, max-age=0 makes caches on the way revalidate.
QNetworkReply* CNetworkClient::startGet(CNetworkRequest* request)
{
    QNetworkRequest networkRequest(QUrl(QString::fromUtf8(request->url.c_str())));
    applyTls(networkRequest);
    const QFileInfo file(QString::fromUtf8(request->filePath.c_str()));
    if (request->ifModifiedSince && !request->filePath.empty() && file.exists() &&
        file.lastModified().isValid())
    {
        // HTTP dates need English day and month names and GMT, hence the C locale and UTC: local
        // time 14:05 at UTC+2 is sent as 12:05.
        const QString date = QLocale::c().toString(file.lastModified().toUTC(), "ddd, dd MMM yyyy hh:mm:ss") +
                             QStringLiteral(" GMT");
        networkRequest.setRawHeader("If-Modified-Since", date.toLatin1());
    }
    else
        networkRequest.setRawHeader("Cache-Control", "max-age=0");
    return m_manager->get(networkRequest);
}

// Takes ownership of the request on each path but one: a record that is already running stays with
// its first submission. Requests turned away are deleted here, the others go to a watcher.
void CNetworkClient::executeRequest(CNetworkRequest* request, INetworkClientEvents* listener, bool multiPart)
{
    if (request == nullptr || listener == nullptr)
    {
        delete request;
        return;
    }
    // The blocking call returns once the owning thread has run the slot. Made from the owning
    // thread itself it would deadlock, so that thread takes the direct path below.
    if (!onOwningThread())
    {
        const bool invoked =
            QMetaObject::invokeMethod(this, "executeRequestSlot", Qt::BlockingQueuedConnection,
                                      Q_ARG(QVariant, pointerVariant(request)),
                                      Q_ARG(QVariant, pointerVariant(listener)), Q_ARG(bool, multiPart));
        if (!invoked)
        {
            listener->networkRequestComplete(this, request, false, "error-message.operation-failed");
            delete request;
        }
        return;
    }
    for (CNetworkRequestWatcher* watcher : m_watchers)
    {
        if (watcher->request() == request)
        {
            // The same record submitted twice: the first submission owns it.
            LUM_LOG_ERROR(
                s_networkClientLogger,
                "CNetworkClient::executeRequest: duplicate request instance! Check your code logic!");
            return;
        }
    }
    // A listener's repeated GET is dropped without a callback, as the running one will report. The
    // running request's file path decides, or its URL when it has none: two URLs for one file
    // count as the same. POSTs are never merged, since each may change something on the server.
    if (request->kind != CNetworkRequest::Post)
    {
        for (CNetworkRequestWatcher* watcher : m_watchers)
        {
            const CNetworkRequest* other = watcher->request();
            if (watcher->listener() != listener || other->kind != request->kind)
                continue;
            const bool same =
                !other->filePath.empty() ? other->filePath == request->filePath : other->url == request->url;
            if (same)
            {
                delete request;
                return;
            }
        }
    }
    QNetworkReply* reply = nullptr;
    if (request->kind == CNetworkRequest::Get)
        reply = startGet(request);
    else if (request->kind == CNetworkRequest::Post)
    {
        QNetworkRequest networkRequest(QUrl(QString::fromUtf8(request->url.c_str())));
        applyTls(networkRequest);
        if (multiPart)
        {
            if (request->multiPart == nullptr)
                request->multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
            reply = m_manager->post(networkRequest, request->multiPart);
            // Qt reads the form while it sends, so the reply takes it over; clearing the field
            // keeps the request's destructor from deleting it again.
            request->multiPart->setParent(reply);
            request->multiPart = nullptr;
        }
        else
        {
            networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
            reply = m_manager->post(networkRequest, request->body);
        }
    }
    else
    {
        listener->networkRequestComplete(this, request, false, "error-message.operation-failed");
        delete request;
        return;
    }
    // Balanced by one -1 in finishWatcher, dropRequests or the destructor, whichever removes the
    // watcher.
    countListener(listener, 1);
    m_watchers.append(new CNetworkRequestWatcher(this, request, reply, listener, m_timeoutMs));
}

void CNetworkClient::cancelRequests(INetworkClientEvents* listener)
{
    if (!onOwningThread())
    {
        QMetaObject::invokeMethod(this, "cancelRequestsSlot", Qt::BlockingQueuedConnection,
                                  Q_ARG(QVariant, pointerVariant(listener)));
        return;
    }
    // One call aborts one request, the first in submission order. The loop ends there because an
    // abort may finish the watcher at once and change the list.
    for (CNetworkRequestWatcher* watcher : m_watchers)
    {
        if (watcher->listener() == listener)
        {
            watcher->abortRequest();
            return;
        }
    }
}

void CNetworkClient::dropRequests(INetworkClientEvents* listener)
{
    if (!onOwningThread())
    {
        QMetaObject::invokeMethod(this, "dropRequestsSlot", Qt::BlockingQueuedConnection,
                                  Q_ARG(QVariant, pointerVariant(listener)));
        return;
    }
    // Going backwards keeps the remaining indexes right as entries are removed. Each watcher
    // leaves the list before drop, so finishWatcher ignores it, and is deleted later because this
    // may run inside one of its own callbacks.
    for (int i = m_watchers.size() - 1; i >= 0; --i)
    {
        CNetworkRequestWatcher* watcher = m_watchers[i];
        if (watcher->listener() != listener)
            continue;
        m_watchers.removeAt(i);
        countListener(listener, -1);
        watcher->drop();
        watcher->deleteLater();
    }
}

void CNetworkClient::executeRequestSlot(QVariant request, QVariant listener, bool multiPart)
{
    executeRequest(pointerOf<CNetworkRequest>(request), pointerOf<INetworkClientEvents>(listener), multiPart);
}

void CNetworkClient::cancelRequestsSlot(QVariant listener)
{
    cancelRequests(pointerOf<INetworkClientEvents>(listener));
}

void CNetworkClient::dropRequestsSlot(QVariant listener)
{
    dropRequests(pointerOf<INetworkClientEvents>(listener));
}

// Removal from the list is the gate that lets a watcher complete once. Since the entry and the
// count are gone before the listener is called, the listener may submit the same URL again from
// its callback. The watcher is deleted later because it may be the caller.
void CNetworkClient::finishWatcher(CNetworkRequestWatcher* watcher)
{
    if (!m_watchers.removeOne(watcher))
        return;
    countListener(watcher->listener(), -1);
    if (watcher->request()->kind == CNetworkRequest::Get)
        processGETCompletion(watcher);
    else
        processPOSTCompletion(watcher);
    watcher->deleteLater();
}

void CNetworkClient::processGETCompletion(CNetworkRequestWatcher* watcher)
{
    QNetworkReply* reply = watcher->reply();
    CNetworkRequest* request = watcher->request();
    bool success = false;
    CStringUtf8 text;
    // Without an HTTP answer this is 0, which passes the status test and leaves the verdict to the
    // transport error.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (watcher->timedOut())
        text = CStringUtf8("Time-out: no data for ") + CStringUtf8(std::to_string(m_timeoutMs / 1000)) + " s";
    else if (status > 299 && status != 304)
    {
        // The server's own answer, whatever error the transport makes of it.
        const QString reason =
            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
        // A 404 gives "HTTP 404 Not Found", or "HTTP 404" when the server sends no reason.
        text = CStringUtf8("HTTP ") + CStringUtf8(std::to_string(status));
        if (!reason.isEmpty())
            text += CStringUtf8(" ") + CStringUtf8(reason.toUtf8().constData());
    }
    else if (reply->error() != QNetworkReply::NoError)
        text = CStringUtf8(reply->errorString().toUtf8().constData());
    else
    {
        // Tells the listener, which is handed the request, that the local file was still current.
        if (status == 304)
            request->ifModifiedSince = false;
        if (request->filePath.empty())
        {
            // The listener is offered the raw bytes first. If it takes them the text stays empty;
            // if not, they must be UTF-8 to be passed as text, so an unclaimed image normally
            // fails with the general message.
            const QByteArray body = reply->readAll();
            if (watcher->listener()->networkRequestDataReceived(this, request, true, body.constData(),
                                                                body.size()))
                success = true;
            else if (validUtf8(body))
            {
                success = true;
                text = CStringUtf8(body.constData(), static_cast<size_t>(body.size()));
            }
        }
        else if (watcher->emptyDownload())
            text = "Empty reply for " + request->filePath;
        else if (QFileInfo::exists(QString::fromUtf8(request->filePath.c_str())))
            success = true;
        else
            text = "Error writing " + request->filePath + ".downloading";
    }
    if (!success && text.empty())
        text = "error-message.operation-failed";
    watcher->listener()->networkRequestComplete(this, request, success, text);
}

void CNetworkClient::processPOSTCompletion(CNetworkRequestWatcher* watcher)
{
    QNetworkReply* reply = watcher->reply();
    CNetworkRequest* request = watcher->request();
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A reply without a status counts as 200, unless the transport reports an error.
    int status = statusAttribute.isValid() ? statusAttribute.toInt() : 200;
    bool success = false;
    CStringUtf8 text;
    if (watcher->timedOut())
        text = CStringUtf8("Time-out: no data for ") + CStringUtf8(std::to_string(m_timeoutMs / 1000)) + " s";
    else if (reply->error() != QNetworkReply::NoError && !statusAttribute.isValid())
        text = CStringUtf8(reply->errorString().toUtf8().constData()); // no answer: the transport's text
    else
    {
        // A 422 is handled as a 200, so its body still reaches the listener. Any other status
        // fails: 201 gives "HTTP 201".
        if (status == 422)
            status = 200;
        if (status == 200)
        {
            const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString().toLower();
            if (type.startsWith(QStringLiteral("image")))
                success = true;
            else
            {
                const QByteArray body = reply->readAll();
                if (validUtf8(body))
                {
                    text = CStringUtf8(body.constData(), static_cast<size_t>(body.size()));
                    // The text is kept when the listener refuses it, so the server's own words
                    // arrive as the error.
                    success = watcher->listener()->isRequestSucceeded(this, request, text);
                }
            }
        }
        else
            text = CStringUtf8("HTTP ") + CStringUtf8(std::to_string(status));
    }
    if (!success && text.empty())
        text = "error-message.operation-failed";
    watcher->listener()->networkRequestComplete(this, request, success, text);
}

} // namespace Poker::cc
