#pragma once

#include "clientcore/net/cfiledownload.h"
#include "clientcore/updates/cupdatefilelist.h"

#include "lum/base/cstringutf8.h"
#include "lum/system/crecursivemutex.h"
#include "lum/system/cthread.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace Poker::cc
{

class CNetworkClient;

// The loader window's side of an update run.
class IUpdateProgressNotifier
{
public:
    virtual ~IUpdateProgressNotifier() = default;
    virtual void updateProgress(int state, const lum::base::CStringUtf8& text, uint64_t index, uint64_t count,
                                int done, int total) = 0;
    // 1 service check passed, 5 finished, 6 failed (text: the error), 7 stopped (cancel, or too old).
    virtual void updateFinished(int code, const lum::base::CStringUtf8& text) = 0;
    virtual bool askRetry() = 0;
    virtual void setFilesToDownload(uint64_t count) = 0;
    virtual void fileDownloaded(const lum::base::CStringUtf8& name, uint64_t done, uint64_t count) = 0;
};

// Unwinds a cancelled run.
class CancelUpdate
{
};

// Files downloaded at the same time (the program sets 5 before the loader runs).
extern std::atomic<int> maxParallelDownloads;

// One update run on the loader thread: service check, server file list, version check, parallel
// downloads to ".tmp" files, checksum verification, installation and the self-update.
class CLoadThread : public lum::base::system::IRunnable, public IDownloadNotifier
{
public:
    enum Outcome
    {
        ServiceChecked = 1,
        Finished = 5,
        Failed = 6,
        Stopped = 7
    };

    CLoadThread(IUpdateProgressNotifier* notifier, CNetworkClient* client);
    ~CLoadThread() override;

    void setServerUrls(const lum::base::CStringUtf8& baseUrl, const lum::base::CStringUtf8& checkUrl);
    void cancel();
    void run() override;

    bool isRunning() const { return m_running.load(); }
    bool selfUpdateStarted() const { return m_selfUpdateStarted.load(); }
    int state() const { return m_state.load(); }

    void downloadProgress(CFileDownload* download, const lum::base::CStringUtf8& path, int done,
                          int total) override;
    void downloadFinished(CFileDownload* download, const lum::base::CStringUtf8& text) override;

    // Whether a service check reply says the service is in order.
    static bool isServiceReplyOk(const lum::base::CStringUtf8& text);
    // The text with every occurrence of the address cut out.
    static lum::base::CStringUtf8 cutUrl(const lum::base::CStringUtf8& text,
                                         const lum::base::CStringUtf8& url);
    // A download's failure as the player reads it: a status the server answered ("HTTP 503
    // Service Unavailable") in the bundle's sentence, any other text without the address.
    static lum::base::CStringUtf8 downloadError(const lum::base::CStringUtf8& text,
                                                const lum::base::CStringUtf8& url);

private:
    struct WorkItem
    {
        std::string section;
        std::string name;
        lum::base::CStringUtf8 tmpPath;
        lum::base::CStringUtf8 url;
    };

    void throwIfCancelled() const;
    void stage(int step);
    void pause();
    void checkService();
    void fetchFileList(FileList& server, FileChecksums& checksums, FileList& toFetch);
    void checkVersion(const std::string& section, const FileList& installed, const FileList& server) const;
    void compareFileLists(const FileList& installed, const FileList& server, FileList& result) const;
    std::vector<WorkItem> downloadFiles(const FileList& files);
    void verifyDownloads(const std::vector<WorkItem>& fetched, const FileChecksums& checksums);
    void deleteOutdatedFiles(const FileList& server, const FileList& pending);
    void startSelfUpdate(const FileList& pending);
    void removeTempFiles(const FileList& files);
    void clearActiveDownloads();
    lum::base::CStringUtf8 displayName(const CFileDownload* download) const;

    std::vector<CFileDownload*> m_activeDownloads;
    mutable lum::base::system::CRecursiveMutex m_mutex;
    std::atomic<bool> m_cancelRequested{false};
    std::atomic<bool> m_running{false};
    lum::base::CStringUtf8 m_baseUrl;
    lum::base::CStringUtf8 m_checkUrl;
    IUpdateProgressNotifier* m_notifier;
    CNetworkClient* m_client;
    std::atomic<int> m_state{0};
    std::atomic<bool> m_selfUpdateStarted{false};
};

} // namespace Poker::cc
