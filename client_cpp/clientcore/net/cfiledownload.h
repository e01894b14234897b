#pragma once

#include "clientcore/net/cnetworkrequest.h"

#include "lum/base/cstringutf8.h"
#include "lum/base/nocopy.h"

#include <atomic>
#include <functional>

namespace Poker::cc
{

class CFileDownload;
class CNetworkClient;

// Told of a download's progress and end, on the HTTP client's thread.
class IDownloadNotifier
{
public:
    virtual ~IDownloadNotifier() = default;
    virtual void downloadProgress(CFileDownload* download, const lum::base::CStringUtf8& path, int done,
                                  int total) = 0;
    // text: the local path of a download to a file, the reply of one kept in memory.
    virtual void downloadFinished(CFileDownload* download, const lum::base::CStringUtf8& text) = 0;
};

// One GET of the updater, to a file or into memory. Flags are written on the HTTP client's thread
// and polled by the loader thread; errorText is written before finished is set.
class CFileDownload : public INetworkClientEvents, private lum::base::NoCopy
{
public:
    CFileDownload(const lum::base::CStringUtf8& url, const lum::base::CStringUtf8& path,
                  IDownloadNotifier* notifier, CNetworkClient* client);
    ~CFileDownload() override;

    // Submits the request; with wait, polls (the pause function, 100 ms by default) until finished.
    void start(bool wait, const std::function<void()>& pause = std::function<void()>());

    const lum::base::CStringUtf8& url() const { return m_url; }
    const lum::base::CStringUtf8& path() const { return m_path; }
    bool isStarted() const { return m_started.load(std::memory_order_acquire); }
    bool isFinished() const { return m_finished.load(std::memory_order_acquire); }
    // Valid once isFinished.
    const lum::base::CStringUtf8& errorText() const { return m_errorText; }
    // For the notifier's judging during downloadFinished.
    void setErrorText(const lum::base::CStringUtf8& text) { m_errorText = text; }
    void requestCancel() { m_cancelRequested.store(true, std::memory_order_release); }

    void networkRequestProgress(CNetworkClient* client, const CNetworkRequest* request, int64_t done,
                                int64_t total) override;
    void networkRequestComplete(CNetworkClient* client, const CNetworkRequest* request, bool success,
                                const lum::base::CStringUtf8& text) override;

private:
    lum::base::CStringUtf8 m_url;
    lum::base::CStringUtf8 m_path;
    IDownloadNotifier* m_notifier;
    CNetworkClient* m_client;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_finished{false};
    lum::base::CStringUtf8 m_errorText;
    std::atomic<bool> m_cancelRequested{false};
};

} // namespace Poker::cc
