#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

class QFile;
class QNetworkReply;

namespace Poker::cc
{

class CNetworkClient;
class INetworkClientEvents;
struct CNetworkRequest;

// Follows one submitted request: writes a download to its file, reports start and progress, and
// has the client judge the outcome when the reply finishes. A request without progress for the
// client's time-out is aborted.
class CNetworkRequestWatcher : public QObject
{
    Q_OBJECT

public:
    CNetworkRequestWatcher(CNetworkClient* client, CNetworkRequest* request, QNetworkReply* reply,
                           INetworkClientEvents* listener, int timeoutMs);
    ~CNetworkRequestWatcher() override;

    CNetworkRequest* request() const { return m_request.get(); }
    QNetworkReply* reply() const { return m_reply; }
    INetworkClientEvents* listener() const { return m_listener; }
    bool timedOut() const { return m_timedOut; }
    bool emptyDownload() const { return m_emptyDownload; }
    // Stops following the reply without any callback.
    void drop();

public slots:
    void onFinished();
    void onStarted();
    void onDownloadProgress(qlonglong received, qlonglong total);
    void onUploadProgress(qlonglong sent, qlonglong total);
    void onReadyRead();
    void abortRequest();

private:
    void disconnectReply();
    void progress(qlonglong done, qlonglong total);
    void onTimeout();
    void touch();

    CNetworkClient* m_client;
    std::unique_ptr<CNetworkRequest> m_request;
    QNetworkReply* m_reply;
    std::unique_ptr<QFile> m_file;
    INetworkClientEvents* m_listener;
    QTimer m_timer;
    int m_timeoutMs = 0;
    bool m_timedOut = false;
    bool m_emptyDownload = false;
    bool m_finished = false;
    bool m_dropped = false;
};

} // namespace Poker::cc
