#pragma once

// The per-user folders, the content folder, the cache layout, the self-update install steps and
// the relaunch. Folder texts are UTF-8 and end with "/". Any thread may call the folder functions.

#include "lum/base/cstringutf8.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace Poker::cc
{

// $XDG_DATA_HOME (else ~/.local/share) + "/Kav Poker/"; logs live in its "logs" folder.
lum::base::CStringUtf8 getAppSupportDir();
// $XDG_CACHE_HOME (else ~/.cache) + "/ZudUzivo/".
lum::base::CStringUtf8 getCachesDir();
// getCachesDir + "content/": Client.ini, Loader.ini and the downloaded content.
lum::base::CStringUtf8 getContentDir();
// The folder of the running program (or the one set for tests): the target of application files.
lum::base::CStringUtf8 getAppFolder();
// Replaces getAppFolder's answer; empty restores the program's folder.
void setAppFolder(const lum::base::CStringUtf8& folder);
// "content/" beside the program when it is there, else <prefix>/share/kavpoker/content/.
lum::base::CStringUtf8 getBundleContentDir();
// The program's folder (what stands for the application bundle here).
lum::base::CStringUtf8 getBundlePath();

// Whether the bytes are valid UTF-8 (a CStringUtf8 can hold them).
bool isValidUtf8(const std::string& bytes);

// Whether a relative name from outside (a list, an archive, a server) stays inside its folder:
// not empty, not absolute, no "\", no empty, "." or ".." part.
bool isSafeRelativeName(const std::string& name);

// The cache path of a name below a root: root + name when the name has a folder part, else
// root + a bucket 000..063 (CRC-32 of the name >> 26) + "/" + name. Creates the folders it needs
// (lum::base::EOSError "Cannot create directory - <folder>"); an unsafe name throws
// lum::base::EInvalidArgument. With mustExist, empty unless a file is there.
lum::base::CStringUtf8 getCacheFilePath(const lum::base::CStringUtf8& root,
                                        const lum::base::CStringUtf8& name, bool mustExist);

// One step of a self-update: a downloaded file renamed over its target, or an application archive
// unpacked beside its target folder and swapped in by renames.
struct CInstallStep
{
    lum::base::CStringUtf8 source;
    lum::base::CStringUtf8 target;
    bool archive = false;

    bool operator==(const CInstallStep& o) const
    {
        return source == o.source && target == o.target && archive == o.archive;
    }
};

CInstallStep makeInstallCommand(const lum::base::CStringUtf8& source, const lum::base::CStringUtf8& target,
                                bool isArchive);

// Runs one step; false with the reason. A failed archive step leaves the target as it was.
bool runInstallStep(const CInstallStep& step, lum::base::CStringUtf8& error);

// The seams of the self-update: the pause before installing and the detached relaunch.
struct CSelfUpdateHooks
{
    std::function<void(int milliseconds)> sleep;
    std::function<bool(const QString& program, const QStringList& arguments)> startDetached;
    QString program; // empty: the running program
};
void setSelfUpdateHooks(const CSelfUpdateHooks& hooks);
// The pause before an installation (the hook's, else a real one).
void sleepBeforeUpdate(int milliseconds);
void resetSelfUpdateHooks();

// Waits 2 s, runs the steps in order stopping at the first failure, and relaunches the program
// with "-f" when all succeeded. False (and the reason, logged) when a step or the relaunch failed.
bool runInstallCommandsAndRelaunch(const std::vector<CInstallStep>& steps,
                                   lum::base::CStringUtf8* error = nullptr);

} // namespace Poker::cc
