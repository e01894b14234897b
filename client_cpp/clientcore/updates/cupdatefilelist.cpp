/*
 * Parses the INI-like update lists into maps of section, name and version, writes them back,
 * checks downloaded files against a size and hash, and moves them into place. The section readers
 * share forEachEntry, which rewinds the stream each time, so sections may stand in any order in
 * the text. installPendingFiles renames ".tmp" files, unpacks archives and deals with what is left
 * through the list at updateFileListPath. applyPendingUpdate reads that list at a later start and
 * feeds it back into installPendingFiles. Installing looks at no checksum, so verifyFileChecksum
 * is a separate step to run before it.
 */
#include "clientcore/updates/cupdatefilelist.h"

#include "clientcore/platform/platformhelpers.h"
#include "clientcore/updates/carchive.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_updateFileListLogger("CC.Updater");

const char* const kFileSections[] = {"Content", "App", "App-MacOSX"};
const char* const kVersionSections[] = {"Version", "Version-MacOSX"};

// The "\r" matters because readFileList opens lists in binary mode, so a line ending in CRLF
// arrives with it still attached. Text made only of blanks gives an empty string.
std::string trim(const std::string& text)
{
    const char* blanks = " \t\r\n\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

QString qsUpdater(const CStringUtf8& text)
{
    return QString::fromUtf8(text.c_str());
}

// Walks the lines of a section: calls entry(name, value) for each "name=value" line.
template <typename Entry> void forEachEntry(std::istream& in, const std::string& section, Entry entry)
{
    // An earlier pass that ran to the end of the text left the fail bit set, and seekg does
    // nothing on a failed stream, so the flags are cleared before rewinding.
    in.clear();
    in.seekg(0);
    const std::string header = "[" + section + "]";
    bool inside = false;
    std::string raw;
    while (std::getline(in, raw))
    {
        const std::string line = trim(raw);
        if (!line.empty() && line[0] == ';')
            continue;
        if (!inside)
        {
            // The header must match exactly, so a search for "App" is not started by
            // "[App-MacOSX]".
            inside = line == header;
            continue;
        }
        // The next header ends the walk; if a section appears twice, only its first block is read.
        if (!line.empty() && line[0] == '[')
            break;
        // The first "=" splits the line: "a=b=3" gives the name "a" and the value "b=3".
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string name = trim(line.substr(0, eq));
        // Both spellings of a path, "img\a.png" and "img/a.png", become the same key.
        std::replace(name.begin(), name.end(), '\\', '/');
        // A name that is not UTF-8 is a malformed line.
        if (isValidUtf8(name))
            entry(name, trim(line.substr(eq + 1)));
    }
    in.clear();
}

// Accepts only a whole decimal number within int32_t and otherwise leaves value untouched. "12x"
// fails because parsing stops at the "x", and "2147483648" because it is one above INT32_MAX. A
// number too long even for long long is caught through errno, which strtoll never resets, hence
// the clearing beforehand.
bool parseInt32(const std::string& text, int32_t& value)
{
    if (text.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX || text[0] == ' ')
        return false;
    value = static_cast<int32_t>(v);
    return true;
}

} // namespace

const char* const kPlatformSuffix = "-MacOSX";

CStringUtf8 localFolderFor(const std::string& section)
{
    if (section == "Content")
        return getContentDir();
    if (section == "App" || section == "App-MacOSX")
        return getAppFolder();
    return CStringUtf8();
}

CStringUtf8 serverFolderFor(const std::string& section)
{
    return section == "Content" ? CStringUtf8("content/") : CStringUtf8();
}

CStringUtf8 updateFileListPath()
{
    return getCachesDir() + "update.filelist";
}

void readFileListSection(std::istream& in, const std::string& section,
                         std::unordered_map<std::string, int32_t>& map)
{
    forEachEntry(in, section,
                 [&](const std::string& name, const std::string& value)
                 {
                     int32_t version = 0;
                     if (name.empty() || !parseInt32(value, version))
                         return;
                     // "a.png=3" and "a.png=5" give 5 in either order. The map is not cleared
                     // first, so versions it already holds take part in the comparison.
                     const auto it = map.find(name);
                     if (it == map.end())
                         map.emplace(name, version);
                     else
                         it->second = std::max(it->second, version);
                 });
}

void readChecksumSection(std::istream& in, const std::string& section,
                         std::unordered_map<std::string, CFileChecksum>& map)
{
    forEachEntry(in, section + "-Checksums",
                 [&](const std::string& name, const std::string& value)
                 {
                     // An empty size has to be refused here: it would pass the digit test below
                     // and then make std::stoll throw.
                     const auto colon = value.find(':');
                     if (name.empty() || colon == std::string::npos || colon == 0)
                         return;
                     const std::string size = value.substr(0, colon);
                     std::string hash = value.substr(colon + 1);
                     // verifyFileChecksum compares against toHex output, which is lower-case, so
                     // the hash is stored that way.
                     std::transform(hash.begin(), hash.end(), hash.begin(),
                                    [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                     // At most 15 digits keeps the size below 10^15, so std::stoll cannot
                     // overflow. The 64 hex digits are the 32 bytes of a SHA-256.
                     if (size.find_first_not_of("0123456789") != std::string::npos || size.size() > 15 ||
                         hash.size() != 64 || hash.find_first_not_of("0123456789abcdef") != std::string::npos)
                         return;
                     // A later duplicate replaces the earlier one, unlike versions, where the
                     // larger number wins.
                     map[name] = CFileChecksum{std::stoll(size), hash};
                 });
}

void readFileList(const CStringUtf8& path, FileList& files, FileList& versions, FileChecksums& checksums)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    if (!in)
        return;
    // Indexing creates the inner map even if the text lacks the section, so the presence of a key
    // does not mean that anything was read.
    for (const char* section : kVersionSections)
        readFileListSection(in, section, versions[section]);
    for (const char* section : kFileSections)
    {
        readFileListSection(in, section, files[section]);
        readChecksumSection(in, section, checksums[section]);
    }
}

void readFileList(const CStringUtf8& path, FileList& files, FileList& versions)
{
    FileChecksums ignored;
    readFileList(path, files, versions, ignored);
}

// Produces text that readFileListSection can read back, such as "[Content]" followed by
// "Loader.ini=1". Checksums are not part of it.
void writeFileList(const CStringUtf8& path, const FileList& files)
{
    std::string text;
    for (const auto& [section, map] : files)
    {
        if (map.empty())
            continue;
        text += "[" + section + "]\n";
        for (const auto& [name, version] : map)
            text += name + "=" + std::to_string(version) + "\n";
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        lum::base::throwOSError("Cannot write " + path, lum::base::lastErrorCode());
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Buffered data may reach the disk only in fclose, so its result counts as well. Both results
    // are taken before throwing, which closes the file even after a short write.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed)
        lum::base::throwOSError("Cannot write " + path, lum::base::lastErrorCode());
}

bool verifyFileChecksum(const CStringUtf8& path, const CFileChecksum& checksum, std::string& reason)
{
    QFile file(qsUpdater(path));
    if (!file.open(QIODevice::ReadOnly))
    {
        reason = "cannot read the file";
        return false;
    }
    // Comparing sizes first avoids hashing a file that was cut short. A default CFileChecksum has
    // size -1, which no real file matches, so it is refused here.
    if (file.size() != checksum.size)
    {
        reason = "size " + std::to_string(file.size()) + " instead of " + std::to_string(checksum.size);
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
    {
        reason = "cannot read the file";
        return false;
    }
    if (hash.result().toHex().toStdString() != checksum.sha256)
    {
        reason = "SHA-256 differs";
        return false;
    }
    return true;
}

// False covers both a missing source and a failed rename; installPendingFiles treats them alike
// and keeps the file pending.
bool replaceFile(const CStringUtf8& source, const CStringUtf8& destination)
{
    if (!QFileInfo::exists(qsUpdater(source)))
        return false;
    // rename() replaces the destination in one step.
    return std::rename(source.c_str(), destination.c_str()) == 0;
}

void removeFile(const CStringUtf8& path)
{
    std::remove(path.c_str());
}

// Entries land in the archive's own folder, each with suffix appended to its name. If extraction
// fails half-way, the result is empty and the archive stays, but entries already extracted remain
// on disk.
std::vector<CStringUtf8> unpackArchive(const CStringUtf8& path, const CStringUtf8& suffix)
{
    std::vector<CStringUtf8> written;
    QString folder = QFileInfo(qsUpdater(path)).absolutePath();
    if (!folder.endsWith('/'))
        folder += '/';
    const CStringUtf8 target(folder.toUtf8().constData());
    try
    {
        CArchive archive(CArchive::kRead, path);
        archive.checkEntries();
        const int64_t count = archive.entryCount();
        for (int64_t i = 0; i < count; ++i)
        {
            const CStringUtf8 entryPath = target + archive.entryName(i) + suffix;
            archive.extractEntry(i, entryPath);
            written.push_back(entryPath);
        }
        archive.close();
    }
    catch (const CArchiveException& e)
    {
        LUM_LOG_WARN(s_updateFileListLogger, CStringUtf8("Cannot unpack: ") + e.message());
        return {};
    }
    removeFile(path);
    return written;
}

void installPendingFiles(FileList& files, bool addList)
{
    if (addList && files["Content"].count("Loader.ini") == 0)
        files["Content"]["Loader.ini"] = 1;
    FileList pending;
    bool keep = false;
    for (const auto& [section, map] : files)
    {
        const CStringUtf8 folder = localFolderFor(section);
        for (const auto& [name, version] : map)
        {
            // Entries refused here do not become pending, so they never keep the list alive.
            if (folder.empty() || !isSafeRelativeName(name))
            {
                LUM_LOG_WARN(s_updateFileListLogger, "Not installed (unsafe name): " + CStringUtf8(section) +
                                                         "/" + CStringUtf8(name));
                continue;
            }
            const CStringUtf8 destination = folder + CStringUtf8(name);
            if (!replaceFile(destination + ".tmp", destination))
            {
                pending[section][name] = version;
                continue;
            }
            const auto dot = name.rfind('.');
            std::string suffix = dot == std::string::npos ? std::string() : name.substr(dot + 1);
            std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            // By now the archive has its final name and its ".tmp" is gone. The lower-cased suffix
            // makes "Pack.ZIP" count as an archive too.
            if (suffix == "zip" && unpackArchive(destination, CStringUtf8()).empty())
            {
                pending[section][name] = version;
                keep = true;
            }
            else if (suffix == "apk")
            {
                // An apk is moved into place yet still reported as pending, so the caller finds it
                // in files afterwards.
                pending[section][name] = version;
                keep = true;
            }
        }
    }
    if (pending.empty())
    {
        removeFile(updateFileListPath());
        files.clear();
        return;
    }
    // With keep set, the list on disk stays as it was, neither rewritten nor removed; only files
    // tells the caller what is pending.
    if (!keep)
        writeFileList(updateFileListPath(), pending);
    files = pending;
}

void applyPendingUpdate()
{
    FileList files;
    FileList versions;
    readFileList(updateFileListPath(), files, versions);
    // readFileList creates its sections even when they are empty, so files.empty() would not show
    // whether there is work; the inner maps must be checked. Without work the start is not delayed
    // by the pause.
    bool any = false;
    for (const auto& section : files)
        any = any || !section.second.empty();
    if (!any)
        return;
    sleepBeforeUpdate(2000);
    installPendingFiles(files, false);
}

} // namespace Poker::cc
