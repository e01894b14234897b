#include "lum/logging/cfileappender.h"

#include "lum/system/cmutexguard.h"

#include <cstdio>
#include <cstring>

namespace lum::base::logging
{

using lum::base::CStringUtf8;
using lum::base::system::CFile;
using lum::base::system::CMutexGuard;

CFileAppender::CFileAppender(const CStringUtf8& name, int level, const CStringUtf8& baseDirectory)
    : IAppender(name, level, baseDirectory)
{
}

void CFileAppender::splitFileName(const CStringUtf8& path, CStringUtf8& directory, CStringUtf8& fileName)
{
    const char* text = path.c_str();
    const char* slash = std::strrchr(text, '/');
    const char* backslash = std::strrchr(text, '\\');
    const char* last = slash > backslash ? slash : backslash;
    if (last == nullptr)
    {
        directory = CStringUtf8();
        fileName = path;
        return;
    }
    directory = CStringUtf8(text, last);
    fileName = CStringUtf8(last + 1, text + path.size());
}

void CFileAppender::readCommonAttributes(const lum::base::xml::CXmlElem& element)
{
    m_owner = element.hasAttribute("owner") ? element.attribute("owner").value() : CStringUtf8();
    m_group = element.hasAttribute("group") ? element.attribute("group").value() : CStringUtf8();
    m_truncate = element.hasAttribute("truncate") && element.attribute("truncate").asBool();
}

void CFileAppender::configure(const lum::base::xml::CXmlElem& element)
{
    readCommonAttributes(element);
    const CStringUtf8 path = element.attribute("file-name").value();
    splitFileName(path, m_directory, m_fileName);
    open(path);
}

void CFileAppender::open(const CStringUtf8& path)
{
    CMutexGuard guard(m_lock);
    if (path.empty())
    {
        m_file.reset();
        m_openPath = CStringUtf8();
        return;
    }
    CStringUtf8 full;
    if (path.c_str()[0] == '/' || std::strchr(path.c_str(), ':') != nullptr || baseDirectory().empty())
    {
        full = path;
    }
    else
    {
        full = baseDirectory();
        full += "/";
        full += path;
    }
    const int flags =
        CFile::OpenCreate | CFile::OpenWrite | (m_truncate ? CFile::OpenTruncate : CFile::OpenAppend);
    auto file = std::make_unique<CFile>(full, flags);
    m_file = std::move(file);
    m_openPath = full;
}

void CFileAppender::writeToFile(const char* text, size_t length)
{
    CMutexGuard guard(m_lock);
    if (!m_file)
        return;
    try
    {
        m_file->write(text, length);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "%s\n", e.what());
        std::fwrite(text, 1, length, stderr);
        std::fputc('\n', stderr);
    }
}

void CFileAppender::write(const char* text, size_t length, int)
{
    writeToFile(text, length);
}

void CFileAppender::flush()
{
    CMutexGuard guard(m_lock);
    if (m_file)
        m_file->flush();
}

bool CFileAppender::isOpen()
{
    CMutexGuard guard(m_lock);
    return m_file != nullptr;
}

CStringUtf8 CFileAppender::openPath()
{
    CMutexGuard guard(m_lock);
    return m_openPath;
}

void CFileAppender::setDefaults()
{
    m_fileName = CStringUtf8();
    m_directory = CStringUtf8();
    open(CStringUtf8());
}

void CFileAppender::saveCommonAttributes(lum::base::xml::CXmlWriter& writer)
{
    CStringUtf8 path;
    if (!m_directory.empty())
    {
        path = m_directory;
        path += "/";
    }
    path += m_fileName;
    writer.writeAttribute("file-name", path);
    if (!m_owner.empty())
        writer.writeAttribute("owner", m_owner);
    if (!m_group.empty())
        writer.writeAttribute("group", m_group);
    if (m_truncate)
        writer.writeAttribute("truncate", "true");
}

void CFileAppender::save(lum::base::xml::CXmlWriter& writer)
{
    saveCommonAttributes(writer);
}

} // namespace lum::base::logging
