#pragma once

// The update file lists ("Loader.ini", "update.filelist"): an INI-like text naming every content and
// application file with its version, their checksums, and the installation of downloaded files.

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace Poker::cc
{

// Section name -> file name -> version. Sections visit in byte order.
using FileList = std::map<std::string, std::unordered_map<std::string, int32_t>>;

// The size and SHA-256 (lower-case hex) a downloaded file must have.
struct CFileChecksum
{
    int64_t size = -1;
    std::string sha256;
};
// Section name (of the files section) -> file name -> checksum, read from "<section>-Checksums".
using FileChecksums = std::map<std::string, std::unordered_map<std::string, CFileChecksum>>;

// The suffix of the platform's own sections ("App-MacOSX", "Version-MacOSX", "Update-MacOSX").
extern const char* const kPlatformSuffix;

// The local folder of a section's files (ends with "/"); empty for an unknown section.
lum::base::CStringUtf8 localFolderFor(const std::string& section);
// The folder of a section's files on the update server: "content/" or empty.
lum::base::CStringUtf8 serverFolderFor(const std::string& section);
// getCachesDir + "update.filelist".
lum::base::CStringUtf8 updateFileListPath();

// Reads "Version" and "Version-MacOSX" into versions, then "Content", "App" and "App-MacOSX" into
// files (each gets an entry, merged with what is there). A file that cannot be opened reads nothing.
void readFileList(const lum::base::CStringUtf8& path, FileList& files, FileList& versions);
// Also reads the checksum sections of the three files sections.
void readFileList(const lum::base::CStringUtf8& path, FileList& files, FileList& versions,
                  FileChecksums& checksums);
// Reads one section; a name found twice keeps the larger version.
void readFileListSection(std::istream& in, const std::string& section,
                         std::unordered_map<std::string, int32_t>& map);
// Reads "<section>-Checksums" lines "name=size:sha256"; malformed lines are skipped.
void readChecksumSection(std::istream& in, const std::string& section,
                         std::unordered_map<std::string, CFileChecksum>& map);
// Writes the non-empty sections; throws lum::base::EOSError when the file cannot be written.
void writeFileList(const lum::base::CStringUtf8& path, const FileList& files);

// Whether the file has the size and hash; false with the reason otherwise.
bool verifyFileChecksum(const lum::base::CStringUtf8& path, const CFileChecksum& checksum,
                        std::string& reason);

// Moves every downloaded "<name>.tmp" over its file, unpacking archives; on return files holds what
// is still pending (written to "update.filelist" unless an archive could not be unpacked).
void installPendingFiles(FileList& files, bool addList);
// At start: installs what an earlier run left pending, after a pause of 2 s.
void applyPendingUpdate();

bool replaceFile(const lum::base::CStringUtf8& source, const lum::base::CStringUtf8& destination);
// Extracts the archive beside itself (entries checked first) and deletes it; the written paths,
// empty on failure.
std::vector<lum::base::CStringUtf8> unpackArchive(const lum::base::CStringUtf8& path,
                                                  const lum::base::CStringUtf8& suffix);
void removeFile(const lum::base::CStringUtf8& path);

} // namespace Poker::cc
