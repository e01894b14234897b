/*
 * Follows one network reply from submission to its end. Reply signals, a restartable timer and a
 * few queued calls to itself drive it, and the ways of ending a request (finish, time-out, file
 * error) meet in onFinished, which puts the download in place and hands the watcher to the client.
 * The flag m_finished is the shared gate: once set, late signals and queued calls return without
 * reaching the listener. Downloaded bytes gather in a side file, so the target is replaced only
 * after a complete answer.
 */
#include "clientcore/net/cnetworkrequestwatcher.h"

#include "clientcore/net/cnetworkclient.h"
#include "clientcore/net/cnetworkrequest.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>

#include <algorithm>
#include <utime.h>

#include "lum/logging/clogger.h"

#include <QSslError>
#include <QUrl>

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_networkRequestWatcherLogger("CC.NetworkClient");

} // namespace

// Takes ownership of the request and, by clearing its parent, of the reply, which the destructor
// releases.
CNetworkRequestWatcher::CNetworkRequestWatcher(CNetworkClient* client, CNetworkRequest* request,
                                               QNetworkReply* reply, INetworkClientEvents* listener,
                                               int timeoutMs)
    : QObject(client), m_client(client), m_request(request), m_reply(reply), m_listener(listener)
{
    m_reply->setParent(nullptr);
    if (m_request->kind == CNetworkRequest::Get && !m_request->filePath.empty())
    {
        m_file = std::make_unique<QFile>(QString::fromUtf8(m_request->filePath.c_str()) + ".downloading");
        if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        {
            m_file.reset();
            // Queued because abortRequest ends in the client's finishWatcher, which must not
            // receive a watcher still under construction. It is posted ahead of onStarted, so by
            // then m_finished is set and no start is reported.
            QMetaObject::invokeMethod(this, &CNetworkRequestWatcher::abortRequest, Qt::QueuedConnection);
        }
    }
    QMetaObject::invokeMethod(this, &CNetworkRequestWatcher::onStarted, Qt::QueuedConnection);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &CNetworkRequestWatcher::onDownloadProgress);
    connect(m_reply, &QNetworkReply::uploadProgress, this, &CNetworkRequestWatcher::onUploadProgress);
    connect(m_reply, &QNetworkReply::readyRead, this, &CNetworkRequestWatcher::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &CNetworkRequestWatcher::onFinished);
    // A refused certificate fails the request (Qt aborts it); the reason is logged here.
    connect(
        m_reply, &QNetworkReply::sslErrors, this,
        [this](const QList<QSslError>& errors)
        {
            QString reasons;
            for (const QSslError& error : errors)
                reasons += (reasons.isEmpty() ? "" : "; ") + error.errorString();
            const QUrl url = m_reply->url();
            LUM_LOG_WARN(
                s_networkRequestWatcherLogger,
                CStringUtf8("TLS check failed for ") +
                    CStringUtf8(url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toUtf8().constData()) +
                    ": " + CStringUtf8(reasons.toUtf8().constData()));
        });
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CNetworkRequestWatcher::onTimeout);
    m_timeoutMs = timeoutMs;
    touch();
}

// Restarts the idle timer, so the limit counts from the last activity and not from the start: with
// 30000 ms, data arriving at 29 s moves the deadline to 59 s. A time-out of zero or less means no
// limit.
void CNetworkRequestWatcher::touch()
{
    if (m_timeoutMs > 0 && !m_finished)
        m_timer.start(m_timeoutMs);
}

CNetworkRequestWatcher::~CNetworkRequestWatcher()
{
    if (m_reply != nullptr)
    {
        // Disconnecting comes first because abort() emits finished at once, which would call back
        // into a watcher being destroyed. deleteLater() then allows for destruction from within
        // one of the reply's own signals.
        disconnectReply();
        if (!m_reply->isFinished())
            m_reply->abort();
        m_reply->deleteLater();
    }
}

void CNetworkRequestWatcher::disconnectReply()
{
    if (m_reply != nullptr)
        disconnect(m_reply, nullptr, this, nullptr);
    m_timer.stop();
}

// Setting m_finished turns start or abort calls still in the event queue into no-ops. The reply
// itself is left running until the destructor aborts it.
void CNetworkRequestWatcher::drop()
{
    m_dropped = true;
    m_finished = true;
    disconnectReply();
    if (m_file)
    {
        m_file->close();
        m_file.reset();
    }
}

void CNetworkRequestWatcher::onStarted()
{
    if (!m_finished && m_listener != nullptr)
        m_listener->networkRequestStarted(m_client, m_request.get());
}

void CNetworkRequestWatcher::progress(qlonglong done, qlonglong total)
{
    if (m_finished)
        return;
    touch();
    qlonglong reported = std::max(done, total);
    if (reported == 0)
        reported = 2147483647;
    m_listener->networkRequestProgress(m_client, m_request.get(), done, reported);
}

// Filtered by kind so that a POST reports its upload and not the download of its answer; that
// answer still restarts the timer through onReadyRead.
void CNetworkRequestWatcher::onDownloadProgress(qlonglong received, qlonglong total)
{
    if (m_request->kind == CNetworkRequest::Get)
        progress(received, total);
}

void CNetworkRequestWatcher::onUploadProgress(qlonglong sent, qlonglong total)
{
    if (m_request->kind == CNetworkRequest::Post)
        progress(sent, total);
}

void CNetworkRequestWatcher::onReadyRead()
{
    if (m_finished)
        return;
    touch();
    // Without a file the bytes stay buffered in the reply.
    if (!m_file)
        return;
    const QByteArray data = m_reply->readAll();
    if (m_file->write(data) != data.size())
    {
        m_file->close();
        m_file.reset();
        QMetaObject::invokeMethod(this, &CNetworkRequestWatcher::abortRequest, Qt::QueuedConnection);
    }
}

void CNetworkRequestWatcher::onTimeout()
{
    if (m_finished)
        return;
    // Set before aborting, since abortRequest reaches finishWatcher before it returns and the
    // client can read timedOut() there.
    m_timedOut = true;
    abortRequest();
}

void CNetworkRequestWatcher::abortRequest()
{
    if (m_finished || m_reply == nullptr)
        return;
    // With the signals cut first, the finished signal from abort() does not arrive here, and
    // onFinished runs once, by the direct call below.
    disconnectReply();
    m_reply->abort();
    onFinished();
}

void CNetworkRequestWatcher::onFinished()
{
    if (m_finished)
        return;
    m_finished = true;
    disconnectReply();
    const QString target = QString::fromUtf8(m_request->filePath.c_str());
    if (m_file)
    {
        // Picks up bytes that arrived after the last readyRead.
        if (m_reply->error() == QNetworkReply::NoError)
            m_file->write(m_reply->readAll());
        const qint64 size = m_file->size();
        m_file->close();
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A 304 is not counted as a failure, but its empty body still leads to the removal below,
        // so the target file stays as it was. A 302 with a body does count as failed.
        const bool failed = m_reply->error() != QNetworkReply::NoError || (status >= 300 && status != 304);
        if (size <= 0 || failed)
        {
            // An empty 200 answer is no file: the one in place stays and the request fails.
            m_emptyDownload = size <= 0 && !failed && status != 304;
            m_file->remove();
        }
        else
        {
            // QFile::rename does not overwrite an existing file, so the old target has to go
            // first.
            QFile::remove(target);
            if (m_file->rename(target))
            {
                const QDateTime modified = m_reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
                if (modified.isValid())
                {
                    struct utimbuf times;
                    // Gives the file the server's Last-Modified time in place of the moment of
                    // download.
                    times.actime = times.modtime = static_cast<time_t>(modified.toUTC().toSecsSinceEpoch());
                    ::utime(m_request->filePath.c_str(), &times);
                }
            }
        }
        m_file.reset();
    }
    else if (m_request->kind == CNetworkRequest::Get && !target.isEmpty())
    {
        QFile::remove(target);
    }
    // Kept as the last step here, and abortRequest and onTimeout touch no member after it either.
    m_client->finishWatcher(this);
}

} // namespace Poker::cc
