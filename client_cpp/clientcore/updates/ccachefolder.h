#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker::cc
{

// A cache root: the path of an existing folder, ending with "/" unless empty.
class CCacheFolder
{
public:
    // lum::base::EOSError "Directory doesn't exist - '<path>'" for a missing folder.
    explicit CCacheFolder(const lum::base::CStringUtf8& path);
    const lum::base::CStringUtf8& path() const { return m_path; }

private:
    lum::base::CStringUtf8 m_path;
};

// Files under a cache root R live in one of 64 buckets: R + "%03d" of (CRC-32 of the name >> 26)
// + "/" + name. Every failure is a lum::base::EOSError.

// R + bucket + "/", the folder created when missing.
lum::base::CStringUtf8 getCacheBucketFolder(const lum::base::CStringUtf8& root, uint32_t crc);
// Copies a file into the cache, never over an existing one; an empty name takes the source's
// file name.
void putFileToCache(const lum::base::CStringUtf8& root, const lum::base::CStringUtf8& sourcePath,
                    const lum::base::CStringUtf8& name);
// The file URL of the cached path (percent-encoded) when it is there, else empty.
lum::base::CStringUtf8 getCachedFileUrl(const lum::base::CStringUtf8& root,
                                        const lum::base::CStringUtf8& name);
bool isFileCached(const lum::base::CStringUtf8& root, const lum::base::CStringUtf8& name);
// Deletes the cached file when it is there (a read-only file gets its owner's write permission).
void removeCachedFile(const lum::base::CStringUtf8& root, const lum::base::CStringUtf8& name);

} // namespace Poker::cc
