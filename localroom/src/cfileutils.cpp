/*
 * Reads whole files, replaces them crash-safely and sets up the room's folders. Both public
 * writers pass through writeFile, differing only in the mode, and control runs in a fixed order:
 * new temporary file, data synced, rename, folder synced. Reading reports failure by its result
 * and restrictToOwner reports nothing, while the writers and makeDirectories throw.
 */
#include "cfileutils.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace localroom
{

namespace
{

void writeFile(const std::string& path, const std::string& text, mode_t mode)
{
    const std::string temporary = path + ".tmp";
    ::unlink(temporary.c_str());
    // O_EXCL after the unlink means the file is new, so the mode applies and neither a leftover
    // file nor a link is written through.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        throw std::runtime_error("cannot create " + temporary + ": " + std::strerror(errno));
    size_t done = 0;
    while (done < text.size())
    {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            // close and unlink may overwrite errno, so it is saved first for the text.
            const int error = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            throw std::runtime_error("cannot write " + temporary + ": " + std::strerror(error));
        }
        done += static_cast<size_t>(n);
    }
    // The data must be on disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    if (::fsync(fd) != 0 || ::close(fd) != 0)
    {
        ::unlink(temporary.c_str());
        throw std::runtime_error("cannot write " + temporary);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0)
    {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw std::runtime_error("cannot replace " + path + ": " + std::strerror(error));
    }
    // The rename itself outlives a crash only once the folder is synced.
    const std::string::size_type slash = path.rfind('/');
    // "a.xml" gives ".", "/a.xml" gives "/" and "d/a.xml" gives "d".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0)
        ::close(dir);
    // By now the target already has the new text; the throw only says that the rename may not
    // survive a crash.
    if (!synced)
        throw std::runtime_error("cannot sync the folder " + folder + " after replacing " + path);
}

} // namespace

bool readTextFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        return false;
    // Assigned only on success, so a failed read leaves the caller's text untouched. An empty file
    // succeeds with an empty text.
    text = buffer.str();
    return true;
}

void writeTextFile(const std::string& path, const std::string& text)
{
    writeFile(path, text, 0644);
}

void writePrivateFile(const std::string& path, const std::string& text)
{
    writeFile(path, text, 0600);
}

void restrictToOwner(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error))
    {
        // symlink_status looks at the link itself, so a link matches neither branch below.
        const fs::file_status status = it->symlink_status(error);
        if (error)
            break;
        if (fs::is_directory(status))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::replace, error);
        else if (fs::is_regular_file(status))
            fs::permissions(it->path(), fs::perms::owner_read | fs::perms::owner_write,
                            fs::perm_options::replace, error);
        // A mode that could not be set must not end the walk through the loop's error test.
        error.clear();
    }
}

void makeDirectories(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error || !std::filesystem::is_directory(path))
        throw std::runtime_error("cannot create folder " + path);
}

} // namespace localroom
