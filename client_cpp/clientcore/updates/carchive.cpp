#include "clientcore/updates/carchive.h"

#include "clientcore/platform/platformhelpers.h"

#include "lum/system/paths.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace Poker::cc
{

using lum::base::CStringUtf8;

CArchiveException::CArchiveException(const CStringUtf8& message) : m_message(message) {}

CArchiveException::CArchiveException(const CStringUtf8& message, const CStringUtf8& path)
    : m_message(path + ": " + message)
{
}

CArchive::CArchive(int mode, const CStringUtf8& path) : m_mode(mode)
{
    open(path);
}

CArchive::~CArchive()
{
    close();
}

void CArchive::open(const CStringUtf8& path)
{
    close();
    if (m_mode != kRead)
        throw CArchiveException("Archive mode not implemented for target platform");
    int code = 0;
    const int systemError = errno;
    m_archive = zip_open(path.c_str(), 0, &code);
    if (m_archive == nullptr)
    {
        char buffer[1024] = {0};
        zip_error_to_str(buffer, sizeof(buffer), code, errno != 0 ? errno : systemError);
        CStringUtf8 message(buffer);
        if (message.empty())
            message = CStringUtf8("zip-error ") + CStringUtf8(std::to_string(code));
        throw CArchiveException(message, path);
    }
    m_path = path;
}

void CArchive::close()
{
    if (m_archive != nullptr)
    {
        // Read-only: nothing to write back; discard never fails.
        zip_discard(m_archive);
        m_archive = nullptr;
    }
}

int64_t CArchive::entryCount() const
{
    return m_archive == nullptr ? 0 : zip_get_num_entries(m_archive, 0);
}

CStringUtf8 CArchive::entryName(int64_t index) const
{
    struct zip_stat st;
    zip_stat_init(&st);
    if (m_archive == nullptr || zip_stat_index(m_archive, static_cast<zip_uint64_t>(index), 0, &st) == -1 ||
        st.name == nullptr)
        throw CArchiveException(m_archive != nullptr ? zip_strerror(m_archive) : "archive not open");
    if (!isValidUtf8(st.name))
        throw CArchiveException("entry name is not UTF-8", m_path);
    return CStringUtf8(st.name);
}

bool CArchive::isFolderEntry(int64_t index) const
{
    const std::string name = entryName(index).toStdString();
    return !name.empty() && name.back() == '/';
}

void CArchive::checkEntries() const
{
    const int64_t count = entryCount();
    for (int64_t i = 0; i < count; ++i)
    {
        std::string name = entryName(i).toStdString();
        if (!name.empty() && name.back() == '/')
            name.pop_back();
        if (!isSafeRelativeName(name))
            throw CArchiveException("unsafe entry name '" + CStringUtf8(name) + "'", m_path);
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(m_archive, static_cast<zip_uint64_t>(i), 0, &system,
                                             &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK)
            throw CArchiveException("entry '" + CStringUtf8(name) + "' is a link", m_path);
    }
}

void CArchive::extractEntry(int64_t index, const CStringUtf8& targetPath)
{
    const QString target = QString::fromUtf8(targetPath.c_str());
    if (isFolderEntry(index))
    {
        if (!QDir().mkpath(target))
            throw CArchiveException("Cannot create directory", targetPath);
        return;
    }
    const QString folder = QFileInfo(target).absolutePath();
    if (!QFileInfo(folder).isDir() &&
        !lum::base::system::createDirectories(CStringUtf8(folder.toUtf8().constData())))
        throw CArchiveException("Cannot create directory - " + CStringUtf8(folder.toUtf8().constData()),
                                targetPath);

    zip_file* entry = zip_fopen_index(m_archive, static_cast<zip_uint64_t>(index), 0);
    if (entry == nullptr)
        throw CArchiveException(zip_strerror(m_archive), targetPath);
    const int fd = ::open(targetPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        const int error = errno;
        zip_fclose(entry);
        throw CArchiveException(
            CStringUtf8("Cannot open file for writing: ") + CStringUtf8(std::strerror(error)), targetPath);
    }
    char buffer[16384];
    zip_int64_t got = 0;
    while ((got = zip_fread(entry, buffer, sizeof(buffer))) > 0)
    {
        zip_int64_t written = 0;
        while (written < got)
        {
            const ssize_t n = ::write(fd, buffer + written, static_cast<size_t>(got - written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            written += n;
        }
        if (written < got)
        {
            ::close(fd);
            zip_fclose(entry);
            throw CArchiveException(
                "Error writing file. Try to free some disk space or re-install the application.", targetPath);
        }
    }
    if (got < 0)
    {
        const CStringUtf8 message(zip_file_strerror(entry));
        ::close(fd);
        zip_fclose(entry);
        throw CArchiveException(message, targetPath);
    }
    const bool closed = ::close(fd) == 0;
    zip_fclose(entry);
    if (!closed)
        throw CArchiveException(
            "Error writing file. Try to free some disk space or re-install the application.", targetPath);
}

void CArchive::zipSingleFile(const CStringUtf8& path)
{
    throw CArchiveException("CArchive::zipSingleFile() not implemented for target platform!", path);
}

void CArchive::addFile(const CStringUtf8& path)
{
    throw CArchiveException("CArchive::addFile() not implemented for target platform!", path);
}

} // namespace Poker::cc
