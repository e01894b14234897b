#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/base/nocopy.h"

#include <cstdint>
#include <exception>

struct zip;

namespace Poker::cc
{

// Every failure of CArchive: the message, or "<path>: <message>".
class CArchiveException : public std::exception
{
public:
    explicit CArchiveException(const lum::base::CStringUtf8& message);
    CArchiveException(const lum::base::CStringUtf8& message, const lum::base::CStringUtf8& path);
    const char* what() const noexcept override { return m_message.c_str(); }
    const lum::base::CStringUtf8& message() const { return m_message; }

private:
    lum::base::CStringUtf8 m_message;
};

// A zip archive read with libzip, written out one entry at a time. Only reading (mode 1) exists.
class CArchive : private lum::base::NoCopy
{
public:
    static constexpr int kRead = 1;

    CArchive() = default;
    CArchive(int mode, const lum::base::CStringUtf8& path);
    ~CArchive();

    void open(const lum::base::CStringUtf8& path);
    void close();
    bool isOpen() const { return m_archive != nullptr; }
    int64_t entryCount() const;
    lum::base::CStringUtf8 entryName(int64_t index) const;
    // Whether the entry is a folder (its name ends in "/").
    bool isFolderEntry(int64_t index) const;
    // Throws unless every entry has a name that stays inside the target folder and none is a
    // symbolic link; called before anything is written.
    void checkEntries() const;
    // Writes the entry to the target path (its folder made first); a folder entry makes the folder.
    void extractEntry(int64_t index, const lum::base::CStringUtf8& targetPath);

    void zipSingleFile(const lum::base::CStringUtf8& path);
    void addFile(const lum::base::CStringUtf8& path);

private:
    int m_mode = 0;
    lum::base::CStringUtf8 m_path;
    zip* m_archive = nullptr;
};

} // namespace Poker::cc
