#pragma once

#include "main/externalurl.h"

#include "clientcore/web/productsite.h"

#include "lum/base/cstringutf8.h"

#include <QString>

#include <functional>
#include <memory>

namespace Poker::cc
{
class CAppManager;
class IAppWindows;
} // namespace Poker::cc

namespace Poker::main
{

// Process-wide switches set by the entry before the application object exists.
extern lum::base::CStringUtf8 platformKind;
extern bool useFormMessageBoxes;

// The room's public site, opened after a rejected version when the player agrees.
using cc::kProductSite;

// log2.txt -> log3.txt, log1.txt -> log2.txt, log.txt -> log1.txt in the log folder; a move
// that fails becomes a copy. The move is QFile::rename unless one is given.
using CRenameFile = std::function<bool(const QString& source, const QString& target)>;
void rotateLogs(const CRenameFile& rename = CRenameFile());
// Runs the loader window; false only when it ran and ended without success.
bool runLoader(cc::CAppManager& manager, cc::IAppWindows& windows);

// What the entry builds and runs, replaceable for tests.
struct CProgramSeams
{
    // The windows and boxes, built once the application object exists (default: widgets).
    std::function<std::unique_ptr<cc::IAppWindows>()> windows;
    // Called with the constructed manager before anything starts.
    std::function<void(cc::CAppManager&)> prepare;
    // Hears the name of each step of the entry and of the manager.
    std::function<void(const char*)> stepLog;
    // Runs in place of the event loop; its result is the exit code.
    std::function<int()> exec;
    // The lobby opens the login at its first "Ready"; false marks the login as offered already.
    bool loginAtFirstReady = true;
    // Hands the manager's outside links (web pages only) to the browser (default: the desktop's).
    CUrlOpener openUrl;
};

// The whole run: start, loader, main window, event loop, tear-down; the exit code.
int run(int argc, char** argv, const CProgramSeams& seams);
int main(int argc, char** argv);

} // namespace Poker::main
