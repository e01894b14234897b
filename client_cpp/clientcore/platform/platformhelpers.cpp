#include "clientcore/platform/platformhelpers.h"

#include "clientcore/updates/carchive.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTextCodec>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <zlib.h>

#ifndef KAV_INSTALL_PREFIX
#define KAV_INSTALL_PREFIX "/usr/local"
#endif

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_platformLogger("CC.Platform");

std::mutex s_mutex;
CStringUtf8 s_appFolder;
CSelfUpdateHooks s_hooks;

CStringUtf8 utf8(const QString& text)
{
    return CStringUtf8(text.toUtf8().constData());
}

QString qs(const CStringUtf8& text)
{
    return QString::fromUtf8(text.c_str());
}

CStringUtf8 withSlash(CStringUtf8 folder)
{
    if (folder.empty() || folder.toStdString().back() != '/')
        folder += "/";
    return folder;
}

// An XDG base folder: the variable when it holds an absolute path, else HOME + the fallback.
CStringUtf8 xdgFolder(const char* variable, const char* fallback)
{
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/')
        return withSlash(CStringUtf8(value));
    const char* home = std::getenv("HOME");
    return withSlash(CStringUtf8(home != nullptr ? home : "") + "/" + fallback);
}

} // namespace

CStringUtf8 getAppSupportDir()
{
    return xdgFolder("XDG_DATA_HOME", ".local/share") + "Kav Poker/";
}

CStringUtf8 getCachesDir()
{
    return xdgFolder("XDG_CACHE_HOME", ".cache") + "ZudUzivo/";
}

CStringUtf8 getContentDir()
{
    return getCachesDir() + "content/";
}

CStringUtf8 getAppFolder()
{
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        if (!s_appFolder.empty())
            return s_appFolder;
    }
    return getBundlePath();
}

void setAppFolder(const CStringUtf8& folder)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_appFolder = folder.empty() ? CStringUtf8() : withSlash(folder);
}

CStringUtf8 getBundlePath()
{
    return withSlash(utf8(QCoreApplication::applicationDirPath()));
}

CStringUtf8 getBundleContentDir()
{
    const CStringUtf8 beside = getAppFolder() + "content/";
    if (QFileInfo(qs(beside)).isDir())
        return beside;
    return CStringUtf8(KAV_INSTALL_PREFIX "/share/kavpoker/content/");
}

bool isValidUtf8(const std::string& bytes)
{
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.data(), static_cast<int>(bytes.size()), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

bool isSafeRelativeName(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    while (true)
    {
        const auto slash = name.find('/', start);
        const std::string part =
            name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (slash == std::string::npos)
            return true;
        start = slash + 1;
    }
}

CStringUtf8 getCacheFilePath(const CStringUtf8& root, const CStringUtf8& name, bool mustExist)
{
    if (!isSafeRelativeName(name.toStdString()))
        throw lum::base::EInvalidArgument("Unsafe cache file name - " + name);
    QString folderPart = QFileInfo(qs(name)).path();
    folderPart.remove('.').remove('/');
    CStringUtf8 path;
    QString folder;
    if (!folderPart.isEmpty())
    {
        path = root + name;
        folder = QFileInfo(qs(path)).path();
    }
    else
    {
        const uLong crc =
            crc32(0L, reinterpret_cast<const Bytef*>(name.c_str()), static_cast<uInt>(name.size()));
        char bucket[8];
        std::snprintf(bucket, sizeof(bucket), "%03d", static_cast<int>((crc >> 26) & 0x3f));
        path = root + bucket + "/" + name;
        folder = qs(root + bucket);
    }
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        throw lum::base::EOSError("Cannot create directory - " + utf8(folder));
    if (mustExist && !QFileInfo(qs(path)).isFile())
        return CStringUtf8();
    return path;
}

CInstallStep makeInstallCommand(const CStringUtf8& source, const CStringUtf8& target, bool isArchive)
{
    return CInstallStep{source, target, isArchive};
}

namespace
{

bool renamePath(const QString& from, const QString& to, CStringUtf8& error)
{
    if (std::rename(from.toUtf8().constData(), to.toUtf8().constData()) == 0)
        return true;
    error = "Cannot rename " + utf8(from) + " to " + utf8(to) + ": " + CStringUtf8(std::strerror(errno));
    return false;
}

void removePath(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

bool installArchive(const CInstallStep& step, CStringUtf8& error)
{
    const QString targetFolder = qs(withSlash(step.target));
    const QString staging =
        targetFolder + ".kav-update-" + QFileInfo(qs(step.source)).completeBaseName() + "/";
    removePath(staging);
    try
    {
        CArchive archive(CArchive::kRead, step.source);
        archive.checkEntries();
        const int64_t count = archive.entryCount();
        for (int64_t i = 0; i < count; ++i)
            archive.extractEntry(i, utf8(staging) + archive.entryName(i));
    }
    catch (const CArchiveException& e)
    {
        removePath(staging);
        error = e.message();
        return false;
    }
    // Swap each unpacked top-level entry in; the old one waits aside until all are in place.
    const QStringList names = QDir(staging).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QStringList swapped;
    QStringList kept;
    bool ok = true;
    for (const QString& name : names)
    {
        const QString dest = targetFolder + name;
        const QString old = dest + ".kav-old";
        removePath(old);
        const bool existed = QFileInfo::exists(dest) || QFileInfo(dest).isSymLink();
        if (existed && !renamePath(dest, old, error))
        {
            ok = false;
            break;
        }
        if (!renamePath(staging + name, dest, error))
        {
            if (existed)
            {
                CStringUtf8 ignored;
                renamePath(old, dest, ignored);
            }
            ok = false;
            break;
        }
        swapped.push_back(name);
        if (existed)
            kept.push_back(name);
    }
    if (!ok)
    {
        for (const QString& name : swapped)
        {
            CStringUtf8 ignored;
            removePath(targetFolder + name);
            if (kept.contains(name))
                renamePath(targetFolder + name + ".kav-old", targetFolder + name, ignored);
        }
        removePath(staging);
        return false;
    }
    for (const QString& name : kept)
        removePath(targetFolder + name + ".kav-old");
    removePath(staging);
    QFile::remove(qs(step.source));
    return true;
}

} // namespace

bool runInstallStep(const CInstallStep& step, CStringUtf8& error)
{
    if (step.archive)
        return installArchive(step, error);
    const QString target = qs(step.target);
    const QString folder = QFileInfo(target).absolutePath();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
    {
        error = "Cannot create directory - " + utf8(folder);
        return false;
    }
    return renamePath(qs(step.source), target, error);
}

void setSelfUpdateHooks(const CSelfUpdateHooks& hooks)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_hooks = hooks;
}

void sleepBeforeUpdate(int milliseconds)
{
    std::function<void(int)> sleep;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        sleep = s_hooks.sleep;
    }
    if (sleep)
        sleep(milliseconds);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void resetSelfUpdateHooks()
{
    setSelfUpdateHooks(CSelfUpdateHooks());
}

bool runInstallCommandsAndRelaunch(const std::vector<CInstallStep>& steps, CStringUtf8* error)
{
    CSelfUpdateHooks hooks;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        hooks = s_hooks;
    }
    sleepBeforeUpdate(2000);
    CStringUtf8 reason;
    for (const CInstallStep& step : steps)
    {
        if (!runInstallStep(step, reason))
        {
            LUM_LOG_WARN(s_platformLogger, "Self-update stopped: " + reason);
            if (error != nullptr)
                *error = reason;
            return false;
        }
    }
    const QString program = hooks.program.isEmpty() ? QCoreApplication::applicationFilePath() : hooks.program;
    const QStringList arguments{QStringLiteral("-f")};
    const bool started = hooks.startDetached ? hooks.startDetached(program, arguments)
                                             : QProcess::startDetached(program, arguments);
    if (!started)
    {
        reason = "Cannot relaunch " + utf8(program);
        LUM_LOG_WARN(s_platformLogger, reason);
        if (error != nullptr)
            *error = reason;
    }
    return started;
}

} // namespace Poker::cc
