// The program's loader window against a room whose update server holds a new revision: the
// loader shows the downloads (loader-downloading.png, with the kilobytes of two files at once),
// installs them and the lobby's window follows; a second start of kavpoker downloads nothing.

#include "../room/roomtestsupport.h"
#include "programtestsupport.h"

#include "../support/childexit.h"

#include "forms/loader/cloaderappwindow.h"
#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"
#include "main/cwidgetappwindows.h"

#include "clientcore/appmanager/cappmanager.h"
#include "scl/ui/istatic.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

namespace screenloadertest
{

namespace
{

QString screenshotDir()
{
    QString dir = qEnvironmentVariable("KAV_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::currentPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir;
}

// The program's windows; the loader's label is watched and shot while two downloads run.
class CWatchedWindows : public Poker::main::CWidgetAppWindows
{
public:
    // What was seen: outlives the windows, which the run ends with.
    struct CSeen
    {
        std::vector<std::string> labels;
        bool shot = false;
    };
    explicit CWatchedWindows(CSeen& seen) : m_seen(seen) {}
    std::unique_ptr<Poker::cc::IAppLoaderWindow> createLoaderWindow() override
    {
        auto loader = Poker::main::CWidgetAppWindows::createLoaderWindow();
        auto* app = dynamic_cast<Poker::forms::CLoaderAppWindow*>(loader.get());
        if (app == nullptr)
            return loader;
        m_form = &app->form();
        m_watch.setInterval(10);
        QObject::connect(&m_watch, &QTimer::timeout, [this] { look(); });
        m_watch.start();
        return loader;
    }
    std::unique_ptr<Poker::cc::IAppMainWindow> createMainWindow(Poker::cc::CAppManager& manager) override
    {
        m_watch.stop();
        auto window = Poker::main::CWidgetAppWindows::createMainWindow(manager);
        m_window = dynamic_cast<Poker::main::CMainLobbyWindow*>(window.get());
        return window;
    }

    Poker::main::CMainLobbyWindow* m_window = nullptr;

private:
    void look()
    {
        if (m_form == nullptr || !m_form->isWindow())
            return;
        const std::string text = m_form->labelText().c_str();
        if (m_seen.labels.empty() || m_seen.labels.back() != text)
            m_seen.labels.push_back(text);
        if (!m_seen.shot && text.find(" KB)") != std::string::npos &&
            text.find("(0 KB)") == std::string::npos)
        {
            auto* widget = qobject_cast<QWidget*>(m_form->qObject());
            m_seen.shot = widget != nullptr &&
                          widget->grab().save(screenshotDir() + "/loader-downloading" +
                                              qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png");
        }
    }

    CSeen& m_seen;
    Poker::forms::CLoaderMainWindow* m_form = nullptr;
    QTimer m_watch;
};

// A revision of three new files, two of them large: written under the document root, with the
// lines that name them and their checksums in the server's list.
QByteArray publishRevision(const QString& root)
{
    const std::vector<std::pair<QString, QByteArray>> files = {
        {"news/big-1.bin", QByteArray(300 * 1024, 'a')},
        {"news/big-2.bin", QByteArray(260 * 1024, 'b')},
        {"news/revision.txt", "revision 7\n"},
    };
    QByteArray names;
    QByteArray sums = "[Content-Checksums]\n";
    for (const auto& [name, data] : files)
    {
        appmanagertest::writeFile(root + "/update/content/" + name, data);
        names += name.toUtf8() + "=7\n";
        sums += name.toUtf8() + "=" + QByteArray::number(data.size()) + ":" +
                QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex() + "\n";
    }
    return names + sums;
}

// Runs kavpoker on the home until the lobby is ready, then ends it. Empty when it got there;
// otherwise how it ended and the end of its log.
std::string runKavpokerOnce(const appmanagertest::CManagerHome& home)
{
    programtest::CProgramEnvironment env(home);
    std::string program = KAVPOKER_EXECUTABLE;
    char* argv[] = {program.data(), nullptr};
    const QString log = home.logs() + "log.txt";
    QFile::remove(log);
    pid_t pid = 0;
    if (const int error = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, env.envp()); error != 0)
        return "posix_spawn failed: " + std::string(std::strerror(error));
    QElapsedTimer timer;
    timer.start();
    int status = 0;
    const bool ended = testsupport::waitForChild(
        pid, status, roomtest::kLimit,
        [&] { return appmanagertest::readFile(log).contains("Notification ntReady"); });
    const QByteArray text = appmanagertest::readFile(log);
    const bool ready = text.contains("Notification ntReady");
    std::string how;
    if (ended)
    {
        how = WIFEXITED(status)     ? "it ended with exit code " + std::to_string(WEXITSTATUS(status))
              : WIFSIGNALED(status) ? "it ended on signal " + std::to_string(WTERMSIG(status))
                                    : "it ended";
    }
    else
    {
        how = "not ready after " + std::to_string(timer.elapsed()) + " ms";
        kill(pid, SIGTERM);
        if (!testsupport::waitForChild(pid, status, roomtest::kLimit))
            testsupport::reapChild(pid, status);
    }
    if (ready)
        return {};
    return how + "; the end of its log:\n" + text.right(4000).toStdString();
}

} // namespace

TEST(LoaderUpdate, TheLoaderInstallsTheNewRevisionThenTheLobbyAndASecondStartDownloadsNothing)
{
    roomtest::registerCatalogueOnce();
    nettest::TempDir docs;
    const QString root = QString::fromStdString(docs.path());
    // The two large files come slowly, so both are on the way at the same time.
    roomtest::Room room({"--http-root", docs.path(), "--http-knob", "update/content/news/big-1.bin slow=4",
                         "--http-knob", "update/content/news/big-2.bin slow=4"});
    const int httpsPort = programtest::httpsPortOf(room.output());
    ASSERT_NE(httpsPort, 0) << room.output();
    appmanagertest::CManagerHome home;
    // The program's content is installed and listed; the server lists it too, with the revision.
    programtest::installContentOverRoom(KAV_CONTENT_DIR "/", home.bundle(), room.lobbyPort(), room.caPem(),
                                        httpsPort, root, publishRevision(root));

    CWatchedWindows* windows = nullptr;
    CWatchedWindows::CSeen seenByWindows;
    std::string status;
    Poker::main::CProgramSeams seams;
    seams.loginAtFirstReady = false;
    seams.windows = [&windows, &seenByWindows]
    {
        auto made = std::make_unique<CWatchedWindows>(seenByWindows);
        windows = made.get();
        return made;
    };
    seams.prepare = programtest::prepareOnHome(home, true);
    seams.exec = [&]
    {
        QElapsedTimer timer;
        timer.start();
        while (windows->m_window->statusText() != "Ready" && timer.elapsed() < roomtest::kLimit.count())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        status = windows->m_window->statusText().c_str();
        return 0;
    };
    programtest::checkWindowsLeft(seams);
    char name[] = "kavpoker";
    char* argv[] = {name, nullptr};
    ASSERT_EQ(Poker::main::run(1, argv, seams), 0);
    EXPECT_EQ(status, "Ready");
    std::string seen;
    for (const std::string& label : seenByWindows.labels)
        seen += label + " | ";
    EXPECT_TRUE(seenByWindows.shot) << seen;
    EXPECT_NE(seen.find("Downloading file "), std::string::npos) << seen;
    EXPECT_NE(seen.find("Kav Poker is up to date."), std::string::npos) << seen;
    const QString big = home.content() + "news/big-1.bin";
    EXPECT_EQ(appmanagertest::readFile(big).size(), 300 * 1024);
    EXPECT_EQ(appmanagertest::readFile(home.content() + "news/revision.txt"), QByteArray("revision 7\n"));
    EXPECT_TRUE(appmanagertest::readFile(home.content() + "Loader.ini").contains("[Update-MacOSX]"));

    // The second start finds everything installed: the files stay as they are.
    const QDateTime before = QFileInfo(big).lastModified();
    appmanagertest::setModified(big, QDateTime::fromSecsSinceEpoch(1600000000));
    ASSERT_EQ(runKavpokerOnce(home), "");
    EXPECT_EQ(QFileInfo(big).lastModified(), QDateTime::fromSecsSinceEpoch(1600000000))
        << before.toString().toStdString();
    EXPECT_FALSE(QFileInfo::exists(big + ".tmp"));
    EXPECT_EQ(appmanagertest::readFile(big).size(), 300 * 1024);
}

} // namespace screenloadertest
