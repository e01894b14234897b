#include "clientcore/updates/cloadthread.h"

#include "clientcore/net/cnetworkclient.h"
#include "clientcore/platform/platformhelpers.h"

#include "config/clocalizedstringbundle.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/system/cmutexguard.h"
#include "lum/system/paths.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <thread>

namespace Poker::cc
{

using lum::base::CStringUtf8;
using lum::base::system::CMutexGuard;

std::atomic<int> maxParallelDownloads{1};

namespace
{

lum::base::logging::CLogger s_loadThreadLogger("CC.Updater");

CStringUtf8 bundleText(const char* key)
{
    return Poker::CLocalizedStringBundle::instanceGetText(key);
}

// The bundle text with "%1" replaced by the value (appended after ": " when it has no "%1").
CStringUtf8 bundleText(const char* key, const std::string& value)
{
    std::string text = bundleText(key).toStdString();
    const auto at = text.find("%1");
    if (at == std::string::npos)
        text += ": " + value;
    else
        text.replace(at, 2, value);
    return CStringUtf8(text);
}

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string suffixOf(const std::string& name)
{
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

bool loaderEndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool exists(const CStringUtf8& path)
{
    return QFileInfo::exists(QString::fromUtf8(path.c_str()));
}

bool majorOf(const FileList& versions, const std::string& section, int32_t& major)
{
    const auto it = versions.find(section);
    if (it == versions.end())
        return false;
    for (const char* key : {"Major", "major"})
    {
        const auto found = it->second.find(key);
        if (found != it->second.end())
        {
            major = found->second;
            return true;
        }
    }
    return false;
}

} // namespace

CLoadThread::CLoadThread(IUpdateProgressNotifier* notifier, CNetworkClient* client)
    : m_notifier(notifier), m_client(client)
{
}

CLoadThread::~CLoadThread()
{
    clearActiveDownloads();
}

void CLoadThread::setServerUrls(const CStringUtf8& baseUrl, const CStringUtf8& checkUrl)
{
    m_baseUrl = baseUrl;
    if (!loaderEndsWith(m_baseUrl.toStdString(), "/"))
        m_baseUrl += "/";
    m_checkUrl = checkUrl;
}

void CLoadThread::cancel()
{
    m_cancelRequested = true;
    CMutexGuard guard(m_mutex);
    for (CFileDownload* download : m_activeDownloads)
        if (!download->isFinished())
            download->requestCancel();
}

void CLoadThread::throwIfCancelled() const
{
    if (m_cancelRequested)
        throw CancelUpdate();
}

void CLoadThread::stage(int step)
{
    m_notifier->updateProgress(m_state, CStringUtf8(), 0, 0, step, 8);
}

void CLoadThread::pause()
{
    // The wait between polls of the downloads.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

bool CLoadThread::isServiceReplyOk(const CStringUtf8& text)
{
    const QByteArray reply = QByteArray(text.c_str()).trimmed();
    const std::string lowered = lower(reply.toStdString());
    if (lowered == "ok" || lowered == "ok:0:success")
        return true;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonValue code = document.object().value(QStringLiteral("code"));
    return code.isDouble() && code.toDouble() == 0.0;
}

CStringUtf8 CLoadThread::cutUrl(const CStringUtf8& text, const CStringUtf8& url)
{
    std::string result = text.toStdString();
    const std::string cut = url.toStdString();
    if (cut.empty())
        return text;
    for (auto at = result.find(cut); at != std::string::npos; at = result.find(cut, at))
        result.erase(at, cut.size());
    return CStringUtf8(result);
}

CStringUtf8 CLoadThread::downloadError(const CStringUtf8& text, const CStringUtf8& url)
{
    const std::string answer = text.toStdString();
    if (answer.size() > 8 && answer.compare(0, 5, "HTTP ") == 0 &&
        std::all_of(answer.begin() + 5, answer.begin() + 8, [](char c) { return c >= '0' && c <= '9'; }))
        return bundleText("error-message.update.server-answered",
                          cutUrl(CStringUtf8(answer.substr(5)), url).toStdString());
    return cutUrl(text, url);
}

void CLoadThread::clearActiveDownloads()
{
    std::vector<CFileDownload*> taken;
    {
        CMutexGuard guard(m_mutex);
        taken.swap(m_activeDownloads);
    }
    // Freed outside the lock: an unfinished one cancels its request on the HTTP client's thread.
    for (CFileDownload* download : taken)
        delete download;
}

void CLoadThread::checkService()
{
    throwIfCancelled();
    m_state = 1;
    stage(0);
    auto* download = new CFileDownload(m_checkUrl, CStringUtf8(), this, m_client);
    {
        CMutexGuard guard(m_mutex);
        m_activeDownloads.push_back(download);
    }
    download->start(true, [this] { pause(); });
    const CStringUtf8 error = download->errorText();
    clearActiveDownloads();
    if (!error.empty())
        throw lum::base::ELogicError(downloadError(error, m_checkUrl));
    m_notifier->updateFinished(ServiceChecked, CStringUtf8());
}

void CLoadThread::fetchFileList(FileList& server, FileChecksums& checksums, FileList& toFetch)
{
    throwIfCancelled();
    m_state = 2;
    stage(1);
    const CStringUtf8 content = getContentDir();
    FileList installed;
    FileList installedVersions;
    readFileList(content + "Loader.ini", installed, installedVersions);
    stage(2);
    lum::base::system::createDirectories(content);
    throwIfCancelled();
    const CStringUtf8 listTmp = content + "Loader.ini.tmp";
    auto* download = new CFileDownload(m_baseUrl + "content/Loader.ini", listTmp, this, m_client);
    {
        CMutexGuard guard(m_mutex);
        m_activeDownloads.push_back(download);
    }
    download->start(true, [this] { pause(); });
    const CStringUtf8 error = download->errorText();
    clearActiveDownloads();
    if (!error.empty())
        throw lum::base::ELogicError(downloadError(error, m_baseUrl));
    throwIfCancelled();
    stage(3);
    FileList serverVersions;
    readFileList(listTmp, server, serverVersions, checksums);
    const auto contentSection = server.find("Content");
    bool unsafe = false;
    for (const auto& [section, files] : server)
        for (const auto& file : files)
            unsafe = unsafe || !isSafeRelativeName(file.first);
    if (contentSection == server.end() || contentSection->second.empty() || unsafe)
    {
        if (unsafe)
            LUM_LOG_WARN(s_loadThreadLogger, "The server's file list names a file outside its folder");
        throw lum::base::ELogicError(bundleText("common-string.incorrect-update-server-response"));
    }
    stage(4);
    throwIfCancelled();
    checkVersion("Version", installedVersions, serverVersions);
    checkVersion("Version-MacOSX", installedVersions, serverVersions);
    throwIfCancelled();
    compareFileLists(installed, server, toFetch);
    stage(5);
}

void CLoadThread::checkVersion(const std::string& section, const FileList& installed,
                               const FileList& server) const
{
    int32_t serverMajor = 0;
    if (!majorOf(server, section, serverMajor))
        return;
    int32_t installedMajor = 0;
    if (majorOf(installed, section, installedMajor) && installedMajor >= serverMajor)
        return;
    throw lum::base::EIncorrectVersionError(bundleText("common-string.ask-install-new-version", "Kav Poker"));
}

void CLoadThread::compareFileLists(const FileList& installed, const FileList& server, FileList& result) const
{
    for (const auto& [section, files] : server)
    {
        auto& out = result[section];
        const auto local = installed.find(section);
        for (const auto& [name, version] : files)
        {
            if (local == installed.end())
            {
                out[name] = version;
                continue;
            }
            const auto found = local->second.find(name);
            if (found == local->second.end() || found->second < version)
            {
                out[name] = version;
                continue;
            }
            const std::string suffix = suffixOf(name);
            if (lower(suffix) == "apk")
                continue;
            const std::string installedForm = suffix == "zip" ? name.substr(0, name.size() - 4) : name;
            if (!exists(localFolderFor(section) + CStringUtf8(installedForm)))
                out[name] = version;
        }
    }
}

CStringUtf8 CLoadThread::displayName(const CFileDownload* download) const
{
    std::string path = download->path().toStdString();
    const auto tmp = path.find(".tmp");
    if (tmp != std::string::npos)
        path.erase(tmp);
    for (const CStringUtf8& folder : {getContentDir(), getAppFolder()})
    {
        const std::string prefix = folder.toStdString();
        if (path.compare(0, prefix.size(), prefix) == 0)
        {
            path.erase(0, prefix.size());
            break;
        }
    }
    return CStringUtf8(path);
}

std::vector<CLoadThread::WorkItem> CLoadThread::downloadFiles(const FileList& files)
{
    throwIfCancelled();
    m_state = 3;
    stage(6);
    std::vector<WorkItem> items;
    for (const auto& [section, map] : files)
    {
        for (const auto& [name, version] : map)
        {
            std::string remote = name;
            std::replace(remote.begin(), remote.end(), '\\', '/');
            items.push_back(WorkItem{section, name, localFolderFor(section) + CStringUtf8(name) + ".tmp",
                                     m_baseUrl + serverFolderFor(section) + CStringUtf8(remote)});
        }
    }
    const auto app = std::find_if(items.begin(), items.end(),
                                  [](const WorkItem& item)
                                  { return loaderEndsWith(item.tmpPath.toStdString(), ".app.zip.tmp"); });
    if (app != items.end())
        items = {*app};

    std::vector<WorkItem> fetched;
    try
    {
        std::size_t next = 0;
        bool announced = false;
        const auto activeCount = [this]
        {
            CMutexGuard guard(m_mutex);
            return m_activeDownloads.size();
        };
        while (true)
        {
            while (next < items.size() &&
                   activeCount() < static_cast<std::size_t>(std::max(1, maxParallelDownloads.load())))
            {
                throwIfCancelled();
                const WorkItem& item = items[next++];
                const QString tmp = QString::fromUtf8(item.tmpPath.c_str());
                const QFileInfo info(tmp);
                lum::base::system::createDirectories(CStringUtf8(info.absolutePath().toUtf8().constData()));
                if (info.fileName() == QStringLiteral("Loader.ini.tmp") && info.exists())
                    continue;
                if (!announced)
                {
                    m_notifier->setFilesToDownload(items.size());
                    announced = true;
                }
                fetched.push_back(item);
                CMutexGuard guard(m_mutex);
                m_activeDownloads.push_back(new CFileDownload(item.url, item.tmpPath, this, m_client));
            }
            if (next >= items.size() && activeCount() == 0)
                break;
            std::vector<CFileDownload*> toStart;
            {
                CMutexGuard guard(m_mutex);
                for (CFileDownload* download : m_activeDownloads)
                    if (!download->isStarted())
                        toStart.push_back(download);
            }
            for (CFileDownload* download : toStart)
                download->start(false);
            pause();
            throwIfCancelled();
            std::vector<CFileDownload*> done;
            {
                CMutexGuard guard(m_mutex);
                for (std::size_t i = m_activeDownloads.size(); i-- > 0;)
                {
                    CFileDownload* download = m_activeDownloads[i];
                    if (!download->isFinished())
                        continue;
                    if (!download->errorText().empty())
                        throw lum::base::ELogicError(downloadError(download->errorText(), m_baseUrl));
                    m_activeDownloads.erase(m_activeDownloads.begin() + static_cast<std::ptrdiff_t>(i));
                    done.push_back(download);
                }
            }
            for (CFileDownload* download : done)
            {
                const CStringUtf8 name = displayName(download);
                delete download;
                m_notifier->fileDownloaded(name, next - activeCount(), items.size());
            }
        }
    }
    catch (...)
    {
        clearActiveDownloads();
        throw;
    }
    return fetched;
}

void CLoadThread::verifyDownloads(const std::vector<WorkItem>& fetched, const FileChecksums& checksums)
{
    for (const WorkItem& item : fetched)
    {
        if (item.section == "Content" && item.name == "Loader.ini")
            continue;
        std::string reason = "no checksum";
        const auto section = checksums.find(item.section);
        bool ok = false;
        if (section != checksums.end())
        {
            const auto found = section->second.find(item.name);
            if (found != section->second.end())
                ok = verifyFileChecksum(item.tmpPath, found->second, reason);
        }
        if (!ok)
        {
            LUM_LOG_WARN(s_loadThreadLogger,
                         "Download refused (" + CStringUtf8(reason) + "): " + CStringUtf8(item.name));
            throw lum::base::ELogicError(bundleText("error-message.update.bad-checksum", item.name));
        }
    }
}

void CLoadThread::deleteOutdatedFiles(const FileList& server, const FileList& pending)
{
    const auto content = server.find("Content");
    const QString folder = QString::fromUtf8(getContentDir().c_str());
    if (content == server.end() || !QFileInfo(folder).isDir())
        return;
    const auto pendingContent = pending.find("Content");
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    std::vector<QString> outdated;
    while (it.hasNext())
    {
        const QString path = it.next();
        std::string relative = path.mid(folder.size()).toStdString();
        if (relative == "Client.ini" || relative == "Loader.ini" || relative.rfind("certs/", 0) == 0)
            continue;
        if (content->second.count(relative) != 0)
            continue;
        // A downloaded file still waiting to be installed stays.
        if (loaderEndsWith(relative, ".tmp") && pendingContent != pending.end() &&
            pendingContent->second.count(relative.substr(0, relative.size() - 4)) != 0)
            continue;
        outdated.push_back(path);
    }
    for (const QString& path : outdated)
        QFile::remove(path);
}

void CLoadThread::startSelfUpdate(const FileList& pending)
{
    std::vector<CInstallStep> steps;
    for (const auto& [section, files] : pending)
    {
        const CStringUtf8 folder = localFolderFor(section);
        for (const auto& [name, version] : files)
        {
            if (folder.empty() || !isSafeRelativeName(name))
                continue;
            const CStringUtf8 destination = folder + CStringUtf8(name);
            const bool archive = lower(suffixOf(name)) == "zip";
            const CStringUtf8 source = archive ? destination : destination + ".tmp";
            const CStringUtf8 target = archive ? CStringUtf8(QFileInfo(QString::fromUtf8(destination.c_str()))
                                                                 .absolutePath()
                                                                 .toUtf8()
                                                                 .constData())
                                               : destination;
            if (exists(source))
                steps.push_back(makeInstallCommand(source, target, archive));
        }
    }
    if (steps.empty())
        return;
    CStringUtf8 error;
    if (!runInstallCommandsAndRelaunch(steps, &error))
        throw lum::base::ELogicError(error);
    m_selfUpdateStarted = true;
    removeFile(updateFileListPath());
}

void CLoadThread::removeTempFiles(const FileList& files)
{
    // The server list fetched by this run is one of its temporary files too.
    removeFile(getContentDir() + "Loader.ini.tmp");
    for (const auto& [section, map] : files)
    {
        const CStringUtf8 folder = localFolderFor(section);
        if (folder.empty())
            continue;
        for (const auto& file : map)
            if (isSafeRelativeName(file.first))
                removeFile(folder + CStringUtf8(file.first) + ".tmp");
    }
}

void CLoadThread::downloadProgress(CFileDownload* download, const CStringUtf8&, int done, int total)
{
    if (m_state != 3)
        return;
    CMutexGuard guard(m_mutex);
    const auto it = std::find(m_activeDownloads.begin(), m_activeDownloads.end(), download);
    if (it == m_activeDownloads.end())
        return;
    m_notifier->updateProgress(3, displayName(download),
                               static_cast<uint64_t>(it - m_activeDownloads.begin()),
                               m_activeDownloads.size(), done, total);
}

void CLoadThread::downloadFinished(CFileDownload* download, const CStringUtf8& text)
{
    if (m_state == 1 && download->path().empty() && download->errorText().empty() && !isServiceReplyOk(text))
        download->setErrorText("error-message.operation-failed");
}

void CLoadThread::run()
{
    m_running = true;
    m_selfUpdateStarted = false;
    bool again = true;
    while (again)
    {
        again = false;
        FileList toFetch;
        FileList server;
        int code = Finished;
        CStringUtf8 text;
        bool mayRetry = true;
        try
        {
            throwIfCancelled();
            if (!m_checkUrl.empty())
                checkService();
            FileChecksums checksums;
            fetchFileList(server, checksums, toFetch);
            const std::vector<WorkItem> fetched = downloadFiles(toFetch);
            verifyDownloads(fetched, checksums);
            // Old ".tmp" files of items this run did not fetch are not installed.
            for (const auto& entry : toFetch)
                for (const auto& file : entry.second)
                {
                    const std::string& section = entry.first;
                    const bool wasFetched =
                        std::any_of(fetched.begin(), fetched.end(),
                                    [&](const WorkItem& item)
                                    { return item.section == section && item.name == file.first; });
                    if (!wasFetched && !(section == "Content" && file.first == "Loader.ini"))
                        removeFile(localFolderFor(section) + CStringUtf8(file.first) + ".tmp");
                }
            FileList pendingVersions;
            readFileList(updateFileListPath(), toFetch, pendingVersions);
            m_state = 4;
            stage(7);
            installPendingFiles(toFetch, true);
            deleteOutdatedFiles(server, toFetch);
            if (!toFetch.empty())
                startSelfUpdate(toFetch);
            stage(8);
        }
        catch (const CancelUpdate&)
        {
            removeTempFiles(toFetch);
            stage(8);
            code = Stopped;
        }
        catch (const lum::base::EIncorrectVersionError& e)
        {
            stage(8);
            code = Stopped;
            text = e.what();
            mayRetry = false;
        }
        catch (const std::exception& e)
        {
            removeTempFiles(toFetch);
            stage(8);
            code = Failed;
            text = e.what();
        }
        m_notifier->updateFinished(code, text);
        if (mayRetry && m_notifier->askRetry())
        {
            m_cancelRequested = false;
            again = true;
        }
    }
    m_running = false;
}

} // namespace Poker::cc
