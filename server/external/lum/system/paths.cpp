/*
 * Joins path texts with plain string operations and asks the file system about them through POSIX
 * calls such as stat, mkdir and getcwd. The functions share no state of their own, and the split
 * and join helpers work on the text alone, without checking that anything exists.
 */
#include "lum/system/paths.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace lum::base::system
{

using lum::base::CStringUtf8;

bool isSubdirectory(const CStringUtf8& directory, const CStringUtf8& name)
{
    CStringUtf8 path = directory;
    path += name;
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isDirectory(const CStringUtf8& path)
{
    if (path.empty())
        return true;
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode);
}

bool createDirectories(const CStringUtf8& path)
{
    if (path.empty() || isDirectory(path))
        return true;
    CStringUtf8 work = path;
    // The loop makes a folder at each slash, so the closing slash is what gets the last component
    // created: "a/b" becomes "a/b/" and yields "a", then "a/b".
    if (work.c_str()[work.size() - 1] != '/')
        work += "/";
    const char* text = work.c_str();
    for (const char* slash = std::strchr(text, '/'); slash != nullptr; slash = std::strchr(slash + 1, '/'))
    {
        // The slash of an absolute path has an empty prefix before it, which mkdir would refuse.
        if (slash == text)
            continue;
        const CStringUtf8 prefix(text, slash);
        // Parents that already exist report EEXIST and must not stop the walk.
        if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

void removeFile(const CStringUtf8& directory, const CStringUtf8& name)
{
    CStringUtf8 path;
    if (!directory.empty())
    {
        path = directory;
        path += "/";
    }
    path += name;
    std::remove(path.c_str());
}

CStringUtf8 tempDirectory()
{
    const char* value = std::getenv("TMPDIR");
    return CStringUtf8(value != nullptr ? value : "/var/tmp");
}

CStringUtf8 pathSeparator()
{
    return CStringUtf8("/");
}

CStringUtf8 tempFilePath(const CStringUtf8& name)
{
    CStringUtf8 path = tempDirectory();
    path += "/";
    path += name;
    return path;
}

CStringUtf8 splitPath(const CStringUtf8& path, CStringUtf8& fileName)
{
    const char* text = path.c_str();
    // Both separators count and the later one decides: "a/b\c.txt" splits into "a/b" and "c.txt".
    const char* slash = std::strrchr(text, '/');
    const char* backslash = std::strrchr(text, '\\');
    const char* last = slash > backslash ? slash : backslash;
    if (last == nullptr)
    {
        if (text[0] == '~' || text[0] == '.')
            return path;
        fileName = path;
        return CStringUtf8();
    }
    // The separators and "." are ASCII, so byte search matches a walk by characters.
    if (std::strchr(last + 1, '.') == nullptr)
        return path;
    fileName = CStringUtf8(last + 1, text + path.size());
    return CStringUtf8(text, last);
}

CStringUtf8 absolutePath(const CStringUtf8& path)
{
    if (path.c_str()[0] != '.')
        return path;
    char buffer[1024];
    CStringUtf8 result;
    if (getcwd(buffer, sizeof buffer) != nullptr)
    {
        // A throw while the text is built is treated like a failed getcwd: the prefix stays empty
        // and the caller sees no exception.
        try
        {
            result = CStringUtf8(buffer);
        }
        catch (const std::exception&)
        {
            result = CStringUtf8();
        }
    }
    result += "/";
    result += path;
    // Dots are kept, not resolved: "../x" in "/srv/app" gives "/srv/app/../x".
    return result;
}

} // namespace lum::base::system
