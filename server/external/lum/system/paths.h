#pragma once

#include "lum/base/cstringutf8.h"

namespace lum::base::system
{

// Whether directory + name (joined without a separator) is a directory.
bool isSubdirectory(const lum::base::CStringUtf8& directory, const lum::base::CStringUtf8& name);
// True for an empty path; false when the path cannot be examined.
bool isDirectory(const lum::base::CStringUtf8& path);
// Creates every missing folder of the path (mode 0777); false on the first failure.
bool createDirectories(const lum::base::CStringUtf8& path);
// Removes directory + "/" + name (name alone when the directory is empty); the outcome is not reported.
void removeFile(const lum::base::CStringUtf8& directory, const lum::base::CStringUtf8& name);
// $TMPDIR, or "/var/tmp" when it is not set.
lum::base::CStringUtf8 tempDirectory();
lum::base::CStringUtf8 pathSeparator();
lum::base::CStringUtf8 tempFilePath(const lum::base::CStringUtf8& name);
// Returns the directory part and sets fileName. A path without a separator is
// a directory when it starts with "~" or "." and a file name otherwise; a last
// component without "." counts as part of the directory (fileName untouched).
lum::base::CStringUtf8 splitPath(const lum::base::CStringUtf8& path, lum::base::CStringUtf8& fileName);
// A path starting with "." is prefixed with the working directory and "/".
lum::base::CStringUtf8 absolutePath(const lum::base::CStringUtf8& path);

} // namespace lum::base::system
