/*
 * Serves skin files from a folder: a name is joined to the root, the full path is checked against
 * the allowed folder, and Qt then reads the size, bytes or picture. The caches, the nesting
 * counter and the content folder sit in one function-local static object, so all providers share
 * them. Setting another content folder drops the answers that depended on the old one. Nothing
 * here locks the shared object, so calls from several threads need their own locking.
 */
#include "gui/base/cresfsdataprovider.h"

#include "lum/logging/clogger.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclposition.h"
#include "scl/base/sclqstring.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdint>
#include <limits>
#include <unordered_map>

namespace Poker::gui
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_resFsLogger("GUI.Skins");

struct ExistenceCaches
{
    std::unordered_map<CStringUtf8, bool> files;
    std::unordered_map<CStringUtf8, bool> dirs;
    // Answers of the content-folder limit, kept like the others while a content folder is set.
    std::unordered_map<CStringUtf8, bool> inside;
    int counter = 0;
    CStringUtf8 contentFolder;
};

ExistenceCaches& caches()
{
    static ExistenceCaches c;
    return c;
}

// Asks the map first and the file system second. Answers are stored only while caching is on, so
// with caching off each call sees the present state of the disk.
bool cachedTest(std::unordered_map<CStringUtf8, bool>& cache, const CStringUtf8& path,
                bool (*test)(const QString&))
{
    const bool caching = caches().counter > 0;
    if (caching)
    {
        const auto it = cache.find(path);
        if (it != cache.end())
            return it->second;
    }
    const bool answer = test(scl::toQString(path));
    if (caching)
        cache.emplace(path, answer);
    return answer;
}

bool under(const QString& path, const QString& folder)
{
    if (path == folder)
        return true;
    // The slash keeps siblings apart: "/skins2/a" starts with "/skins" but not with "/skins/". A
    // folder such as "/" already ends in one.
    return folder.endsWith(QLatin1Char('/')) ? path.startsWith(folder)
                                             : path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

CStringUtf8 CResFSDataProvider::makePath(const CStringUtf8& name) const
{
    return joinPath(rootPath(), name);
}

CStringUtf8 CResFSDataProvider::joinPath(const CStringUtf8& first, const CStringUtf8& second)
{
    const QString separator = QDir::toNativeSeparators(QStringLiteral("/"));
    QString a = QDir::toNativeSeparators(scl::toQString(first));
    const QString b = QDir::toNativeSeparators(scl::toQString(second));
    if (!a.isEmpty() && !a.endsWith(separator) && !b.startsWith(separator))
        a += separator;
    a += b;
    return scl::fromQString(QDir::fromNativeSeparators(a));
}

bool CResFSDataProvider::fileExists(const CStringUtf8& path)
{
    return cachedTest(caches().files, path, [](const QString& p) { return QFileInfo::exists(p); });
}

bool CResFSDataProvider::dirExists(const CStringUtf8& path)
{
    return cachedTest(caches().dirs, path, [](const QString& p) { return QFileInfo(p).isDir(); });
}

void CResFSDataProvider::setCacheEnabled(bool enable)
{
    ExistenceCaches& c = caches();
    const bool before = c.counter > 0;
    c.counter += enable ? 1 : -1;
    // Only a flip of the state empties the maps: with the counter going 1, 2, 1 the answers stay,
    // and going from 1 to 0 drops them.
    if (before != (c.counter > 0))
        clearCaches();
}

bool CResFSDataProvider::isCacheEnabled()
{
    return caches().counter > 0;
}

void CResFSDataProvider::clearCaches()
{
    caches().files.clear();
    caches().dirs.clear();
    caches().inside.clear();
}

void CResFSDataProvider::setContentFolder(const CStringUtf8& folder)
{
    // These answers were given against the old limit; the file and folder answers do not depend on
    // it.
    if (caches().contentFolder != folder)
        caches().inside.clear();
    caches().contentFolder = folder;
}

CStringUtf8 CResFSDataProvider::contentFolder()
{
    return caches().contentFolder;
}

bool CResFSDataProvider::isInside(const CStringUtf8& fullPath) const
{
    ExistenceCaches& c = caches();
    const bool caching = c.counter > 0 && !c.contentFolder.empty();
    if (caching)
    {
        const auto it = c.inside.find(fullPath);
        if (it != c.inside.end())
            return it->second;
    }
    // With neither a content folder nor a root, the limit is the current working directory.
    const CStringUtf8& limitText = c.contentFolder.empty() ? m_root : c.contentFolder;
    const QString limit = QDir::cleanPath(
        QFileInfo(scl::toQString(limitText.empty() ? CStringUtf8(".") : limitText)).absoluteFilePath());
    const QFileInfo info(QDir::cleanPath(QFileInfo(scl::toQString(fullPath)).absoluteFilePath()));
    bool inside = under(info.filePath(), limit);
    // A path not yet there may still become a link leading out: only answers about what
    // exists, and refusals, are kept.
    bool definite = !inside;
    // The text of the path has passed; now links are followed. The limit is resolved too, so a
    // content folder that is itself a link still contains its files.
    if (inside)
    {
        const QString real = info.canonicalFilePath();
        if (!real.isEmpty())
        {
            const QString realLimit = QFileInfo(limit).canonicalFilePath();
            inside = !realLimit.isEmpty() && under(real, realLimit);
            definite = true;
        }
    }
    // A cached refusal returns earlier, so with caching on the warning appears once per path until
    // the maps are emptied.
    if (!inside)
        LUM_LOG_WARN(s_resFsLogger, "Skin file outside the content folder ignored: " + fullPath);
    if (caching && definite)
        c.inside.emplace(fullPath, inside);
    return inside;
}

int32_t CResFSDataProvider::fileResourceSize(const CStringUtf8& name) const
{
    const CStringUtf8 path = makePath(name);
    if (!isInside(path))
        return -1;
    const QFileInfo info(scl::toQString(path));
    if (!info.exists())
        return -1;
    // An empty file counts as missing here, like one too large for the 32-bit result.
    const qint64 size = info.size();
    if (size <= 0 || size > std::numeric_limits<int32_t>::max())
        return -1;
    return static_cast<int32_t>(size);
}

bool CResFSDataProvider::fileReadResource(const CStringUtf8& name, char* buffer, int64_t length) const
{
    const CStringUtf8 path = makePath(name);
    if (!isInside(path))
        return false;
    QFile file(scl::toQString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    // The whole file has to fit the caller's buffer; a shorter file leaves the rest of it
    // untouched.
    if (size < 0 || size > length || (size > 0 && buffer == nullptr))
        return false;
    return size == 0 || file.read(buffer, size) == size;
}

bool CResFSDataProvider::fileLoadImage(const CStringUtf8& name, scl::CImage& image) const
{
    const CStringUtf8 path = makePath(name);
    // Existence is asked first, so a picture that is simply absent causes no warning.
    if (!fileExists(path) || !isInside(path))
        return false;
    return image.load(path, scl::CPosition());
}

bool CResFSDataProvider::fileImageSize(const CStringUtf8& name, scl::CSize& size) const
{
    const CStringUtf8 path = makePath(name);
    size = scl::CSize(0, 0);
    if (!fileExists(path) || !isInside(path))
        return false;
    size = scl::CImage::imageSize(path);
    return size.width > 0 && size.height > 0;
}

} // namespace Poker::gui
