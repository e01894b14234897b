#include "clientcore/updates/ccachefolder.h"

#include "clientcore/platform/platformhelpers.h"
#include "lum/base/eexception.h"
#include "scl/base/sclqstring.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>

using lum::base::CStringUtf8;

namespace Poker::cc
{

namespace
{
bool isDirectory(const CStringUtf8& path)
{
    return path.empty() || QFileInfo(Poker::scl::toQString(path)).isDir();
}
} // namespace

CCacheFolder::CCacheFolder(const CStringUtf8& path) : m_path(path)
{
    if (!isDirectory(path))
        throw lum::base::EOSError("Directory doesn't exist - '" + path + "'");
    if (!m_path.empty() && !m_path.endsWith("/"))
        m_path += "/";
}

CStringUtf8 getCacheBucketFolder(const CStringUtf8& root, uint32_t crc)
{
    char bucket[8];
    std::snprintf(bucket, sizeof(bucket), "%03d", static_cast<int>(crc >> 26));
    const CStringUtf8 folder = root + bucket;
    if (QFileInfo(Poker::scl::toQString(folder)).isDir() || QDir().mkpath(Poker::scl::toQString(folder)))
        return folder + "/";
    throw lum::base::EOSError("Cannot create directory - " + folder);
}

void putFileToCache(const CStringUtf8& root, const CStringUtf8& sourcePath, const CStringUtf8& name)
{
    if (!QFileInfo(Poker::scl::toQString(sourcePath)).isFile())
        throw lum::base::EOSError("File doesn't exist - '" + sourcePath + "'");
    const CStringUtf8 fileName =
        name.empty() ? Poker::scl::fromQString(QFileInfo(Poker::scl::toQString(sourcePath)).fileName())
                     : name;
    const uint32_t crc = lum::base::crc32Update(0xFFFFFFFFu, fileName.c_str(), fileName.size());
    const CStringUtf8 target = getCacheBucketFolder(root, crc) + fileName;
    if (!QFile::copy(Poker::scl::toQString(sourcePath), Poker::scl::toQString(target)))
        throw lum::base::EOSError("Cannot copy file from - '" + sourcePath + "' to '" + target + "'");
}

CStringUtf8 getCachedFileUrl(const CStringUtf8& root, const CStringUtf8& name)
{
    const CStringUtf8 path = getCacheFilePath(root, name, true);
    if (path.empty())
        return CStringUtf8();
    return Poker::scl::fromQString(
        QUrl::fromLocalFile(Poker::scl::toQString(path)).toString(QUrl::FullyEncoded));
}

bool isFileCached(const CStringUtf8& root, const CStringUtf8& name)
{
    return !getCacheFilePath(root, name, true).empty();
}

void removeCachedFile(const CStringUtf8& root, const CStringUtf8& name)
{
    const CStringUtf8 path = getCacheFilePath(root, name, true);
    if (path.empty() || !QFileInfo::exists(Poker::scl::toQString(path)))
        return;
    QFile file(Poker::scl::toQString(path));
    if (!(file.permissions() & QFileDevice::WriteOwner))
        file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
    if (!file.remove())
        throw lum::base::EOSError("Cannot delete - '" + path + "'");
}

} // namespace Poker::cc
