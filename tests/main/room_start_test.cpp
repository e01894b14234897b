// Starts against the local room on loopback: the program's road with fake windows reaches
// "Ready", and the kavpoker program connects, logs its start and ends with 0 on SIGTERM.

#include "../clientcore/appmanagertestsupport.h"
#include "../room/roomtestsupport.h"

#include "main/cprogram.h"

#include "clientcore/cappmanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace roomstarttest
{

using appmanagertest::CFakeWindows;
using appmanagertest::CManagerHome;
using appmanagertest::readFile;
using appmanagertest::writeFile;

namespace
{

// The room's lobby and authority in the program's content.
void writeRoomContent(const QString& folder, const roomtest::Room& room)
{
    writeFile(folder + "Client.ini", QByteArray("[Connection]\nLobbyAddress=127.0.0.1\nLobbyClientPort=") +
                                         QByteArray::number(room.lobbyPort()) + "\n");
    writeFile(folder + "certs/ca.crt", QByteArray::fromStdString(room.caPem()));
}

// The room's helpers register the message catalogue once; the program then finds it there.
class CCatalogueEnvironment : public ::testing::Environment
{
public:
    void SetUp() override { roomtest::registerCatalogueOnce(); }
};
::testing::Environment* const s_catalogue = ::testing::AddGlobalTestEnvironment(new CCatalogueEnvironment);

} // namespace

TEST(RoomStart, TheProgramReachesReadyAgainstTheLocalRoom)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    roomtest::Room room;
    CManagerHome home;
    home.writeMinimalBundle();
    writeRoomContent(home.bundle(), room);
    CFakeWindows windows;
    std::vector<std::string> statuses;
    Poker::main::CProgramSeams seams;
    seams.windows = [&windows]
    {
        // The fake lives in the test; the program gets a forwarding owner.
        struct CForward : Poker::cc::IAppWindows
        {
            CFakeWindows& w;
            explicit CForward(CFakeWindows& target) : w(target) {}
            std::unique_ptr<Poker::cc::IAppLoaderWindow> createLoaderWindow() override { return nullptr; }
            std::unique_ptr<Poker::cc::IAppMainWindow> createMainWindow(Poker::cc::CAppManager& m) override
            {
                return w.createMainWindow(m);
            }
            int askYesNo(const lum::base::CStringUtf8& t, const lum::base::CStringUtf8& x, bool d) override
            {
                return w.askYesNo(t, x, d);
            }
            void showError(const lum::base::CStringUtf8& t, const lum::base::CStringUtf8& x) override
            {
                w.showError(t, x);
            }
            void setBusyCursor(bool) override {}
            void openExternalUrl(const lum::base::CStringUtf8& url) override { w.openExternalUrl(url); }
        };
        return std::make_unique<CForward>(windows);
    };
    seams.prepare = [&home](Poker::cc::CAppManager& manager)
    {
        manager.setInstanceFolder(home.instances());
        manager.setSkinsLoader({});
        manager.setClosePause(0);
    };
    seams.exec = [&windows, &statuses]
    {
        QElapsedTimer timer;
        timer.start();
        while (windows.mainWindow->statusText() != "Ready" && timer.elapsed() < roomtest::kLimit.count())
        {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(2);
        }
        statuses = windows.mainWindow->statuses;
        return 0;
    };
    char name[] = "kavpoker";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(Poker::main::run(1, argv, seams), 0);
    EXPECT_EQ(statuses, (std::vector<std::string>{"Connecting", "Connected", "Ready"}));
    EXPECT_TRUE(windows.errors.empty());
}

TEST(RoomStart, KavpokerConnectsLogsItsStartAndEndsWithZeroOnSigterm)
{
    roomtest::Room room;
    CManagerHome home;
    // A later start of this build: the content folder holds the room's settings and stays.
    writeFile(home.path() + "/config/kavpoker.example/Kav Poker.ini",
              "[General]\nLastRunningRevision=13a3eaf3\n");
    writeRoomContent(home.content(), room);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
    {
        const std::string entry(*e);
        if (entry.rfind("XDG_", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.push_back(entry);
    }
    const std::string root = home.path().toStdString();
    env.push_back("XDG_DATA_HOME=" + root + "/data");
    env.push_back("XDG_CACHE_HOME=" + root + "/cache");
    env.push_back("XDG_CONFIG_HOME=" + root + "/config");
    QFile::setPermissions(home.instances(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.push_back("XDG_RUNTIME_DIR=" + home.instances().toStdString());
    env.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = KAVPOKER_EXECUTABLE;
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()), 0);

    // The log is flushed once the start is complete.
    const QString log = QString::fromStdString(root) + "/data/Kav Poker/logs/log.txt";
    QElapsedTimer timer;
    timer.start();
    int status = 0;
    bool ended = false;
    while (!readFile(log).contains("Notification ntReady") && timer.elapsed() < roomtest::kLimit.count())
    {
        if (waitpid(pid, &status, WNOHANG) == pid)
        {
            ended = true;
            break;
        }
        QThread::msleep(20);
    }
    ASSERT_FALSE(ended) << "kavpoker ended early: " << status;
    ASSERT_TRUE(readFile(log).contains("Notification ntReady")) << readFile(log).right(3000).constData();
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    timer.restart();
    while (!ended && timer.elapsed() < roomtest::kLimit.count())
    {
        ended = waitpid(pid, &status, WNOHANG) == pid;
        if (!ended)
            QThread::msleep(20);
    }
    if (!ended)
    {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    ASSERT_TRUE(ended);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const QByteArray text = readFile(log);
    EXPECT_TRUE(text.contains("Notification ntMessage ConfigureClient"));
    EXPECT_LT(text.indexOf("ConfigureClient"), text.indexOf("Notification ntReady"));
    EXPECT_TRUE(text.contains("The app manager is being stopped"));
}

} // namespace roomstarttest
