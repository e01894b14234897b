/*
 * Runs one GET through the network client and lets a thread wait for it by polling an atomic flag.
 * start resets the state and submits; the client then calls back on its own thread, where progress
 * goes to the notifier and completion sets the flag last. The notifier and the client are borrowed
 * and must outlive the download.
 */
#include "clientcore/net/cfiledownload.h"

#include "clientcore/net/cnetworkclient.h"

#include <chrono>
#include <thread>

namespace Poker::cc
{

using lum::base::CStringUtf8;

CFileDownload::CFileDownload(const CStringUtf8& url, const CStringUtf8& path, IDownloadNotifier* notifier,
                             CNetworkClient* client)
    : m_url(url), m_path(path), m_notifier(notifier), m_client(client)
{
}

CFileDownload::~CFileDownload()
{
    if (isStarted() && !isFinished())
        m_client->cancelRequests(this);
}

void CFileDownload::start(bool wait, const std::function<void()>& pause)
{
    m_errorText = CStringUtf8();
    m_cancelRequested.store(false, std::memory_order_release);
    m_finished.store(false, std::memory_order_release);
    m_started.store(true, std::memory_order_release);
    m_notifier->downloadProgress(this, m_path, 0, 2147483647);
    auto* request = new CNetworkRequest(CNetworkRequest::Get, m_url);
    if (!m_path.empty())
    {
        // A file already at the path makes the GET conditional: an answer of 304 keeps it.
        request->filePath = m_path;
        request->ifModifiedSince = true;
        request->userFlag = true;
    }
    m_client->executeRequest(request, this, true);
    while (wait && !isFinished())
    {
        if (pause)
            pause();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void CFileDownload::networkRequestProgress(CNetworkClient* client, const CNetworkRequest*, int64_t done,
                                           int64_t total)
{
    // Only the top is cut: 3000000000 becomes 2147483647, while -1, Qt's unknown total, passes
    // unchanged.
    const auto clamp = [](int64_t v) { return static_cast<int>(std::min<int64_t>(v, 2147483647)); };
    m_notifier->downloadProgress(this, m_path, clamp(done), clamp(total));
    if (m_cancelRequested.load(std::memory_order_acquire) && !isFinished())
        client->cancelRequests(this);
}

void CFileDownload::networkRequestComplete(CNetworkClient*, const CNetworkRequest*, bool success,
                                           const CStringUtf8& text)
{
    if (isFinished())
        return;
    if (!success)
        m_errorText = text;
    // The notifier may still set the error text here, so the flag follows: a waiting thread that
    // sees it reads the final text.
    m_notifier->downloadFinished(this, m_path.empty() ? text : m_path);
    m_finished.store(true, std::memory_order_release);
}

} // namespace Poker::cc
