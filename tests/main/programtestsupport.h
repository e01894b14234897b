#pragma once
// What the program's tests share: windows handed to a fake that outlives the run, the manager
// prepared on a private home, and the room's lobby and authority in the program's content.

#include "../clientcore/appmanagertestsupport.h"
#include "../support/filecopy.h"
#include "flowwatchdog.h"

#include "main/cprogram.h"

#include "clientcore/appmanager/cappmanager.h"

#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace programtest
{

// Hands everything to the test's fake, which outlives the program's run.
class CForwardingWindows : public Poker::cc::IAppWindows
{
public:
    explicit CForwardingWindows(appmanagertest::CFakeWindows& target) : m_target(target) {}
    std::unique_ptr<Poker::cc::IAppLoaderWindow> createLoaderWindow() override
    {
        return m_target.createLoaderWindow();
    }
    std::unique_ptr<Poker::cc::IAppMainWindow> createMainWindow(Poker::cc::CAppManager& manager) override
    {
        return m_target.createMainWindow(manager);
    }
    int askYesNo(const lum::base::CStringUtf8& title, const lum::base::CStringUtf8& text,
                 bool defaultNo) override
    {
        return m_target.askYesNo(title, text, defaultNo);
    }
    void showError(const lum::base::CStringUtf8& title, const lum::base::CStringUtf8& text) override
    {
        m_target.showError(title, text);
    }
    void setBusyCursor(bool on) override { m_target.setBusyCursor(on); }
    void openExternalUrl(const lum::base::CStringUtf8& url) override { m_target.openExternalUrl(url); }

private:
    appmanagertest::CFakeWindows& m_target;
};

// Where the shown picture differs from the expected one scaled to its size, at points well inside
// the avatar's round mask ("" when every point is within a small distance, as JPEG and scaling
// leave them).
inline std::string pictureMismatch(const QImage& shown, const QImage& expected)
{
    if (shown.isNull() || shown.width() < 8 || shown.height() < 8 || expected.isNull())
        return "no picture";
    const QImage want = expected.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::string mismatch;
    for (const double fx : {0.3, 0.7})
        for (const double fy : {0.3, 0.7})
        {
            const int x = static_cast<int>(shown.width() * fx);
            const int y = static_cast<int>(shown.height() * fy);
            const QColor seen = shown.pixelColor(x, y);
            const QColor w = want.pixelColor(x, y);
            if (std::abs(seen.red() - w.red()) + std::abs(seen.green() - w.green()) +
                    std::abs(seen.blue() - w.blue()) >
                60)
                mismatch += "at " + std::to_string(x) + "," + std::to_string(y) + " " +
                            seen.name().toStdString() + " not " + w.name().toStdString() + "; ";
        }
    return mismatch;
}

// The manager's instance folder in the home and no closing pause; no skins unless asked for.
inline std::function<void(Poker::cc::CAppManager&)> prepareOnHome(appmanagertest::CManagerHome& home,
                                                                  bool withSkins = false)
{
    return [&home, withSkins](Poker::cc::CAppManager& manager)
    {
        manager.setInstanceFolder(home.instances());
        if (!withSkins)
            manager.setSkinsLoader({});
        manager.setClosePause(0);
    };
}

// Seams over the fake windows and the home.
inline Poker::main::CProgramSeams fakeSeams(appmanagertest::CFakeWindows& windows,
                                            appmanagertest::CManagerHome& home)
{
    Poker::main::CProgramSeams seams;
    seams.windows = [&windows] { return std::make_unique<CForwardingWindows>(windows); };
    seams.prepare = prepareOnHome(home);
    return seams;
}

// The lobby address and the authority of a room on loopback in the program's content folder.
inline void writeRoomContent(const QString& folder, int lobbyPort, const std::string& caPem)
{
    appmanagertest::writeFile(folder + "Client.ini",
                              QByteArray("[Connection]\nLobbyAddress=127.0.0.1\nLobbyClientPort=") +
                                  QByteArray::number(lobbyPort) + "\n");
    appmanagertest::writeFile(folder + "certs/ca.crt", QByteArray::fromStdString(caPem));
}

// The HTTPS port the room printed ("localroom: https 127.0.0.1:<port>"); 0 without one.
inline int httpsPortOf(const std::string& roomOutput)
{
    const std::string prefix = "localroom: https 127.0.0.1:";
    const auto at = roomOutput.find(prefix);
    return at == std::string::npos ? 0 : std::atoi(roomOutput.c_str() + at + prefix.size());
}

// "name=1" lines naming every file of a content folder but its settings, its authority and the
// file list itself: what the server's list and the installed list both hold.
inline QByteArray contentListing(const QString& folder)
{
    QByteArray lines;
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString relative = QDir(folder).relativeFilePath(it.next());
        if (relative != "Client.ini" && relative != "Loader.ini" && !relative.startsWith("certs/"))
            lines += relative.toUtf8() + "=1\n";
    }
    return lines;
}

// Every file below the folder, read whole.
inline QByteArray filesBelow(const QString& folder)
{
    QByteArray all;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

// The installed "Loader.ini": the room's update server (the "update/" folder of its HTTPS side)
// and the files installed.
inline void writeUpdateAddress(const QString& folder, int httpsPort, const QByteArray& listing = QByteArray())
{
    appmanagertest::writeFile(folder + "Loader.ini",
                              "[Version]\nMajor=1\n[Update-MacOSX]\nURL=https://127.0.0.1:" +
                                  QByteArray::number(httpsPort) + "/update/\n[Content]\n" + listing);
}

// The server's list under a document root: the update server and the files already installed,
// with nothing new to fetch; the extra lines add files of a new revision.
inline void writeServerList(const QString& root, int httpsPort, const QByteArray& listing,
                            const QByteArray& extra = QByteArray())
{
    appmanagertest::writeFile(root + "/update/content/Loader.ini",
                              "[Update-MacOSX]\nURL=https://127.0.0.1:" + QByteArray::number(httpsPort) +
                                  "/update/\n[Content]\nLoader.ini=1\n" + listing + extra);
}

// Copies a folder's files, keeping their relative paths, without a disk sync for each
// file: the program's content has over a thousand.
inline void copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        const QString target = to + QDir(from).relativeFilePath(path);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::remove(target);
        guitest::copyFileUnsynced(path, target);
    }
}

// The program's content copied into a content folder over a room: the room's lobby and
// authority, the update server on its HTTPS side, and under the document root the server's list
// naming the same files (with the extra lines of a new revision); prepare edits the copy first.
inline void installContentOverRoom(const QString& source, const QString& folder, int lobbyPort,
                                   const std::string& caPem, int httpsPort, const QString& docsRoot,
                                   const QByteArray& extra = QByteArray(),
                                   const std::function<void(const QString&)>& prepare = nullptr)
{
    copyFolder(source, folder);
    if (prepare)
        prepare(folder);
    writeRoomContent(folder, lobbyPort, caPem);
    const QByteArray listing = contentListing(folder);
    writeUpdateAddress(folder, httpsPort, listing);
    writeServerList(docsRoot, httpsPort, listing, extra);
}

// Where the screen tests save their pictures ("KAV_SCREENSHOT_DIR", else "screenshots" here), made.
inline QString screenshotDir()
{
    QString dir = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::currentPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir;
}

// The picture's path: the screenshot folder, the name and the run's suffix.
inline QString screenshotPath(const char* name)
{
    return screenshotDir() + "/" + name + qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
}

// Runs the program's events until done holds or the time runs out, and returns at once when it
// holds: what done saw (a menu open) is still so for the caller's next step. Whether done held.
// Between looks it sleeps until the next event; a tick wakes it to look at done and the time.
// The flow watchdog names the wait by the caller's file and line.
inline bool waitUntilNow(const std::function<bool()>& done, std::chrono::milliseconds limit,
                         const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    CWaitNote note(std::string(), nullptr, file, line);
    QElapsedTimer timer;
    timer.start();
    QTimer tick;
    tick.start(20);
    for (;;)
    {
        const bool held = done();
        CFlowWatchdog::instance().refreshSeen();
        if (held || timer.elapsed() >= limit.count())
        {
            note.setHeld(held);
            return held;
        }
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

// Runs the program's events until done holds or the time runs out; then a few more turns so that
// what done waited for is drawn. Whether done held. Once done held it is not called again: a done
// that acts (clicks the next button) would act once more and answer for the new step.
inline bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
                      const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    const bool held = waitUntilNow(done, limit, file, line);
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return held || done();
}

// With KAV_FLOW_TRACE set, a line on stderr naming the step and the seconds since the first
// step: where a slow flow spends its time.
inline void traceStep(const char* step)
{
    static const bool on = qEnvironmentVariableIsSet("KAV_FLOW_TRACE");
    static QElapsedTimer clock;
    if (!on)
        return;
    if (!clock.isValid())
        clock.start();
    std::fprintf(stderr, "[flow %7.2f s] %s\n", double(clock.elapsed()) / 1000.0, step);
}

// The program's windows that still exist as its application goes (Qt's own desktop window aside),
// by class; a window left there outlives the data model it reads, and the next run in the same
// process would meet it.
inline std::string windowsLeft()
{
    std::string left;
    for (QWidget* top : QApplication::topLevelWidgets())
    {
        if (std::strcmp(top->metaObject()->className(), "QDesktopWidget") == 0)
            continue;
        // A menu by its title or its first item.
        const auto* menu = qobject_cast<QMenu*>(top);
        QString name = menu != nullptr ? menu->title() : top->windowTitle();
        if (name.isEmpty() && menu != nullptr && !menu->actions().isEmpty())
            name = menu->actions().first()->text() + "...";
        left += std::string(left.empty() ? "" : ", ") + top->metaObject()->className() + " \"" +
                name.toStdString() + "\"" + (top->parentWidget() != nullptr ? " (child)" : "");
    }
    return left;
}

// Checks each run of the program with these seams for windows that outlive it, as runProgram does,
// for a flow that starts the program itself: the seams' step log (any one set before is still
// called) names the windows still there as the application goes, and a window left fails the test.
inline void checkWindowsLeft(Poker::main::CProgramSeams& seams)
{
    seams.stepLog = [previous = seams.stepLog](const char* step)
    {
        if (previous)
            previous(step);
        traceStep((std::string("program: ") + step).c_str());
        if (std::strcmp(step, "destroyApplication") == 0)
        {
            EXPECT_EQ(windowsLeft(), "") << "windows that outlived the program";
        }
    };
}

// The environment of a kavpoker started on the home: this process's without its XDG folders and
// platform, then the home's folders and the offscreen platform. The runtime folder (the running
// instance's lock) is made private: Qt 5 ignores one that others may read, and the program then
// locks in the shared temporary folder, where a kavpoker of another test finds it running.
class CProgramEnvironment
{
public:
    explicit CProgramEnvironment(const appmanagertest::CManagerHome& home)
    {
        for (char** e = environ; *e != nullptr; ++e)
        {
            const std::string entry(*e);
            if (entry.rfind("XDG_", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0)
                m_entries.push_back(entry);
        }
        const std::string root = home.path().toStdString();
        m_entries.push_back("XDG_DATA_HOME=" + root + "/data");
        m_entries.push_back("XDG_CACHE_HOME=" + root + "/cache");
        m_entries.push_back("XDG_CONFIG_HOME=" + root + "/config");
        QDir().mkpath(home.instances());
        QFile::setPermissions(home.instances(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_entries.push_back("XDG_RUNTIME_DIR=" + home.instances().toStdString());
        m_entries.push_back("QT_QPA_PLATFORM=offscreen");
        for (std::string& entry : m_entries)
            m_pointers.push_back(entry.data());
        m_pointers.push_back(nullptr);
    }
    CProgramEnvironment(const CProgramEnvironment&) = delete;
    CProgramEnvironment& operator=(const CProgramEnvironment&) = delete;

    // For posix_spawn: valid while this lives.
    char** envp() { return m_pointers.data(); }

private:
    std::vector<std::string> m_entries;
    std::vector<char*> m_pointers;
};

} // namespace programtest
