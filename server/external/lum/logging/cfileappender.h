#pragma once

#include "lum/logging/iappender.h"
#include "lum/system/cfile.h"
#include "lum/system/crecursivemutex.h"

#include <memory>

namespace lum::base::logging
{

// Writes records to one file. Attributes: "file-name" (required), "owner",
// "group", "truncate" ("true" empties the file when it is opened).
class CFileAppender : public IAppender
{
public:
    CFileAppender(const lum::base::CStringUtf8& name, int level, const lum::base::CStringUtf8& baseDirectory);

    void configure(const lum::base::xml::CXmlElem& element) override;
    void setDefaults() override;
    void save(lum::base::xml::CXmlWriter& writer) override;
    void write(const char* text, size_t length, int level) override;

    // Replaces the open file; an empty path closes it. The previous file stays
    // open when the new one cannot be opened.
    void open(const lum::base::CStringUtf8& path);
    void flush();
    bool isOpen();
    // The path of the open file, empty when none.
    lum::base::CStringUtf8 openPath();

    const lum::base::CStringUtf8& fileName() const { return m_fileName; }
    const lum::base::CStringUtf8& directory() const { return m_directory; }
    bool truncate() const { return m_truncate; }

    // Splits at the last "/" (or "\\"): "logs/app%1" gives "logs" and "app%1".
    static void splitFileName(const lum::base::CStringUtf8& path, lum::base::CStringUtf8& directory,
                              lum::base::CStringUtf8& fileName);

protected:
    void readCommonAttributes(const lum::base::xml::CXmlElem& element);
    void saveCommonAttributes(lum::base::xml::CXmlWriter& writer);
    void writeToFile(const char* text, size_t length);

    lum::base::CStringUtf8 m_fileName;
    lum::base::CStringUtf8 m_directory;
    lum::base::CStringUtf8 m_owner;
    lum::base::CStringUtf8 m_group;
    lum::base::system::CRecursiveMutex m_lock;
    std::unique_ptr<lum::base::system::CFile> m_file;
    lum::base::CStringUtf8 m_openPath;
    bool m_truncate = false;
};

} // namespace lum::base::logging
