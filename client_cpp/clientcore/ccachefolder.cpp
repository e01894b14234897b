#include "clientcore/ccachefolder.h"

#include "clientcore/platformhelpers.h"
#include "lum/base/eexception.h"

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
QString qstr(const CStringUtf8& text)
{
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

CStringUtf8 utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool isDirectory(const CStringUtf8& path)
{
    return path.empty() || QFileInfo(qstr(path)).isDir();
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
    if (QFileInfo(qstr(folder)).isDir() || QDir().mkpath(qstr(folder)))
        return folder + "/";
    throw lum::base::EOSError("Cannot create directory - " + folder);
}

void putFileToCache(const CStringUtf8& root, const CStringUtf8& sourcePath, const CStringUtf8& name)
{
    if (!QFileInfo(qstr(sourcePath)).isFile())
        throw lum::base::EOSError("File doesn't exist - '" + sourcePath + "'");
    const CStringUtf8 fileName = name.empty() ? utf8(QFileInfo(qstr(sourcePath)).fileName()) : name;
    const uint32_t crc = lum::base::crc32Update(0xFFFFFFFFu, fileName.c_str(), fileName.size());
    const CStringUtf8 target = getCacheBucketFolder(root, crc) + fileName;
    if (!QFile::copy(qstr(sourcePath), qstr(target)))
        throw lum::base::EOSError("Cannot copy file from - '" + sourcePath + "' to '" + target + "'");
}

CStringUtf8 getCachedFileUrl(const CStringUtf8& root, const CStringUtf8& name)
{
    const CStringUtf8 path = getCacheFilePath(root, name, true);
    if (path.empty())
        return CStringUtf8();
    return utf8(QUrl::fromLocalFile(qstr(path)).toString(QUrl::FullyEncoded));
}

bool isFileCached(const CStringUtf8& root, const CStringUtf8& name)
{
    return !getCacheFilePath(root, name, true).empty();
}

void removeCachedFile(const CStringUtf8& root, const CStringUtf8& name)
{
    const CStringUtf8 path = getCacheFilePath(root, name, true);
    if (path.empty() || !QFileInfo::exists(qstr(path)))
        return;
    QFile file(qstr(path));
    if (!(file.permissions() & QFileDevice::WriteOwner))
        file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
    if (!file.remove())
        throw lum::base::EOSError("Cannot delete - '" + path + "'");
}

} // namespace Poker::cc
