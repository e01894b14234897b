#pragma once

// File copies for test fixtures. QFile::copy syncs every file it writes to the disk; a fixture
// that copies a skin or the content folder writes hundreds to thousands of files, and on a slow
// disk those syncs take longer than the test itself.
#include <QString>

#include <filesystem>
#include <system_error>

namespace guitest
{

// Copies the file from to the path to, as QFile::copy does (false when to exists or the copy
// fails), without the sync.
inline bool copyFileUnsynced(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::copy_file(std::filesystem::u8path(from.toStdString()),
                               std::filesystem::u8path(to.toStdString()), error);
    return !error;
}

} // namespace guitest
