// The content updater against the room's HTTP side.
#include "httproom.h"

#include "clientcore/platform/platformhelpers.h"
#include "clientcore/updates/cloadthread.h"
#include "clientcore/updates/cupdatefilelist.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <thread>

namespace Poker::cc::test::updatertest
{
namespace
{

using lum::base::CStringUtf8;
std::string g_ignored;

class CRecordingNotifier : public IUpdateProgressNotifier
{
public:
    struct Outcome
    {
        int code;
        std::string text;
    };
    void updateProgress(int, const CStringUtf8&, uint64_t, uint64_t, int, int) override {}
    void updateFinished(int code, const CStringUtf8& text) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        outcomes.push_back(Outcome{code, text.toStdString()});
    }
    bool askRetry() override
    {
        ++retriesAsked;
        return onRetry ? onRetry() : false;
    }
    std::function<bool()> onRetry;
    void setFilesToDownload(uint64_t count) override { filesToDownload = count; }
    void fileDownloaded(const CStringUtf8& name, uint64_t done, uint64_t count) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        downloaded.push_back(name.toStdString());
        lastDone = done;
        lastCount = count;
    }

    std::mutex mutex;
    std::vector<Outcome> outcomes;
    std::atomic<int> retriesAsked{0};
    std::atomic<uint64_t> filesToDownload{0};
    std::vector<std::string> downloaded;
    uint64_t lastDone = 0;
    uint64_t lastCount = 0;
};

// A server list with its checksum section; every file is also put into the document root.
struct Published
{
    std::map<std::string, std::pair<int, std::string>> content; // name -> (version, data)
    std::map<std::string, std::pair<int, std::string>> app;
    int major = 0; // 0: no Version section
};

class UpdaterTest : public ::testing::Test
{
protected:
    CTempHome home;
    CHttpRoom room;
    CNetworkClient client;
    CRecordingNotifier notifier;
    std::vector<std::pair<QString, QStringList>> relaunches;

    void SetUp() override
    {
        maxParallelDownloads = 5;
        CSelfUpdateHooks hooks;
        hooks.sleep = [](int) {};
        hooks.startDetached = [this](const QString& program, const QStringList& arguments)
        {
            relaunches.emplace_back(program, arguments);
            return true;
        };
        setSelfUpdateHooks(hooks);
    }
    void TearDown() override { maxParallelDownloads = 1; }

    std::string serverList(const Published& p, bool checksums = true) const
    {
        std::string text;
        if (p.major != 0)
            text += "[Version]\nMajor=" + std::to_string(p.major) + "\n";
        const auto section =
            [&](const char* name, const std::map<std::string, std::pair<int, std::string>>& files)
        {
            if (files.empty())
                return;
            text += std::string("[") + name + "]\n";
            for (const auto& [file, entry] : files)
                text += file + "=" + std::to_string(entry.first) + "\n";
            if (!checksums)
                return;
            text += std::string("[") + name + "-Checksums]\n";
            for (const auto& [file, entry] : files)
                text +=
                    file + "=" + std::to_string(entry.second.size()) + ":" + sha256Hex(entry.second) + "\n";
        };
        section("Content", p.content);
        section("App", p.app);
        return text;
    }

    void publish(const Published& p, bool checksums = true)
    {
        for (const auto& [file, entry] : p.content)
            room.writeFile("content/" + file, entry.second);
        for (const auto& [file, entry] : p.app)
            room.writeFile(file, entry.second);
        room.writeFile("content/Loader.ini", serverList(p, checksums));
    }

    void install(const std::string& list) { writeFile(home.content() + "Loader.ini", list); }

    // Runs one update on a thread of its own while this thread serves the HTTP client.
    void runUpdate(CLoadThread& loader, const std::function<void()>& whileRunning = {})
    {
        std::atomic<bool> done{false};
        std::thread thread(
            [&]
            {
                loader.run();
                done = true;
            });
        if (whileRunning)
            whileRunning();
        const bool finished = waitFor([&] { return done.load(); }, 120000);
        if (!finished)
        {
            // Never leave the thread hanging on a held answer.
            room.side().clearKnobs();
            loader.cancel();
            waitFor([&] { return done.load(); }, 120000);
        }
        thread.join();
        ASSERT_TRUE(finished);
    }

    std::vector<std::string> tmpFiles() const
    {
        std::vector<std::string> found;
        QDirIterator it(QString::fromStdString(home.path()), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
        {
            const QString path = it.next();
            if (path.endsWith(".tmp") || path.endsWith(".downloading"))
                found.push_back(path.toStdString());
        }
        return found;
    }
};

struct CheckCase
{
    const char* name;
    const char* reply;
    bool passes;
};

class ServiceCheckTest : public UpdaterTest, public ::testing::WithParamInterface<CheckCase>
{
};

TEST_P(ServiceCheckTest, JudgesTheReply)
{
    publish(Published{{{"a.png", {1, "A"}}}, {}, 0});
    room.writeFile("check", GetParam().reply);
    CLoadThread loader(&notifier, &client);
    loader.setServerUrls(CStringUtf8(room.httpUrl()), CStringUtf8(room.httpUrl() + "check"));
    runUpdate(loader);
    if (GetParam().passes)
    {
        ASSERT_EQ(2u, notifier.outcomes.size());
        EXPECT_EQ(CLoadThread::ServiceChecked, notifier.outcomes[0].code);
        EXPECT_EQ(CLoadThread::Finished, notifier.outcomes[1].code) << notifier.outcomes[1].text;
    }
    else
    {
        ASSERT_EQ(1u, notifier.outcomes.size());
        EXPECT_EQ(CLoadThread::Failed, notifier.outcomes[0].code);
        EXPECT_EQ("error-message.operation-failed", notifier.outcomes[0].text);
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, ServiceCheckTest,
                         ::testing::Values(CheckCase{"OkWithBlanks", "  OK ", true},
                                           CheckCase{"OkSuccess", "ok:0:SUCCESS", true},
                                           CheckCase{"JsonCodeZero", "{\"code\":0}", true},
                                           CheckCase{"JsonCodeZeroSpaced", "{\"code\": 0, \"x\": 1}", true},
                                           CheckCase{"JsonCodeOne", "{\"code\":1}", false},
                                           CheckCase{"JsonLeadingZero", "{\"code\":05}", false},
                                           CheckCase{"CodeInText", "{\"msg\":\"\\\"code\\\":0\"}", false},
                                           CheckCase{"Other", "maintenance", false}),
                         [](const ::testing::TestParamInfo<CheckCase>& info)
                         { return std::string(info.param.name); });

TEST_F(UpdaterTest, NewerServerMajorStopsWithoutRetry)
{
    install("[Version]\nMajor=6\n[Content]\nLoader.ini=1\n");
    publish(Published{{{"a.png", {1, "A"}}}, {}, 7});
    CLoadThread loader(&notifier, &client);
    loader.setServerUrls(CStringUtf8(room.httpUrl()), CStringUtf8());
    runUpdate(loader);
    ASSERT_EQ(1u, notifier.outcomes.size());
    EXPECT_EQ(CLoadThread::Stopped, notifier.outcomes[0].code);
    EXPECT_FALSE(notifier.outcomes[0].text.empty());
    EXPECT_EQ(0, notifier.retriesAsked.load());
    EXPECT_EQ(0, room.side().requestsFor("content/a.png"));
}

TEST_F(UpdaterTest, SameMajorPassesAndInstalls)
{
    install("[Version]\nMajor=7\n[Content]\nLoader.ini=1\n");
    publish(Published{{{"a.png", {1, "A"}}, {"sub/b.txt", {1, "B"}}}, {}, 7});
    CLoadThread loader(&notifier, &client);
    loader.setServerUrls(CStringUtf8(room.httpUrl()), CStringUtf8());
    runUpdate(loader);
    ASSERT_EQ(1u, notifier.outcomes.size());
    EXPECT_EQ(CLoadThread::Finished, notifier.outcomes[0].code) << notifier.outcomes[0].text;
    EXPECT_EQ("A", readFile(home.content() + "a.png"));
    EXPECT_EQ("B", readFile(home.content() + "sub/b.txt"));
    EXPECT_NE(std::string::npos, readFile(home.content() + "Loader.ini").find("a.png=1"));
    EXPECT_EQ(1, notifier.retriesAsked.load());
    EXPECT_TRUE(tmpFiles().empty());
}

struct FetchCase
{
    const char* name;
    int serverVersion;
    bool present;
    int expectedFetches;
};

class UpdaterFetchTest : public UpdaterTest, public ::testing::WithParamInterface<FetchCase>
{
};

TEST_P(UpdaterFetchTest, FetchesChangedOrMissingFiles)
{
    install("[Content]\nLoader.ini=1\na.png=3\n");
    if (GetParam().present)
        writeFile(home.content() + "a.png", "old");
    publish(Published{{{"a.png", {GetParam().serverVersion, "new"}}}, {}, 0});
    CLoadThread loader(&notifier, &client);
    loader.setServerUrls(CStringUtf8(room.httpUrl()), CStringUtf8());
    runUpdate(loader);
    ASSERT_EQ(1u, notifier.outcomes.size());
    EXPECT_EQ(CLoadThread::Finished, notifier.outcomes[0].code) << notifier.outcomes[0].text;
    EXPECT_EQ(GetParam().expectedFetches, room.side().requestsFor("content/a.png"));
    EXPECT_EQ(GetParam().expectedFetches ? "new" : "old", readFile(home.content() + "a.png"));
}

INSTANTIATE_TEST_SUITE_P(Versions, UpdaterFetchTest,
                         ::testing::Values(FetchCase{"SameVersionPresent", 3, true, 0},
                                           FetchCase{"SameVersionMissing", 3, false, 1},
                                           FetchCase{"NewerVersionPresent", 4, true, 1}),
                         [](const ::testing::TestParamInfo<FetchCase>& info)
                         { return std::string(info.param.name); });

TEST_F(UpdaterTest, ApplicationArchiveIsFetchedAlone)
{
    const std::string zip = home.path() + "/made.zip";
    ASSERT_TRUE(makeZip(zip, {{"Kav Poker.app/kavpoker", "program v2"}}));
    publish(Published{{{"b.png", {2, "B"}}}, {{"Kav Poker.app.zip", {2, readFile(zip)}}}, 0});
    CLoadThread loader(&notifier, &client);
    loader.setServerUrls(CStringUtf8(room.httpUrl()), CStringUtf8());
    runUpdate(loader);
    ASSERT_EQ(1u, notifier.outcomes.size());
    EXPECT_EQ(CLoadThread::Finished, notifier.outcomes[0].code) << notifier.outcomes[0].text;
    EXPECT_EQ(1, room.side().requestsFor("Kav Poker.app.zip"));
    EXPECT_EQ(0, room.side().requestsFor("content/b.png"));
    EXPECT_EQ("program v2", readFile(home.app() + "Kav Poker.app/kavpoker"));
    EXPECT_FALSE(fileExists(home.app() + "Kav Poker.app.zip"));
}

TEST_F(UpdaterTest, TwelveFilesNeverMoreThanFiveAtOnce)
{
    Published p;
    for (int i = 0; i < 12; ++i)
        p.content["f" + std::to_string(i) + ".bin"] = {1, std::string(3000, static_cast<char>('a' + i))};
    publish(p);
    // Held answers show how many downloads run at once; released, the rest follow.
    for (int i = 0; i < 12; ++i)
        room.side().setKnob("content/f" + std::to_string(i) + ".bin",
                            localroom::CHttpKnob{0, true, 0, false, "", false, ""});
    CLoadThread loader(&notifier, &client);
    loader.setServerUrls(CStringUtf8(room.httpUrl()), CStringUtf8());
    runUpdate(loader,
              [&]
              {
                  EXPECT_TRUE(waitFor([&] { return room.side().waitForStalled(5, 0); }));
                  // No sixth request while five are held.
                  waitFor([] { return false; }, 300);
                  EXPECT_EQ(5, room.side().inFlight());
                  room.side().clearKnobs();
              });
    ASSERT_EQ(1u, notifier.outcomes.size());
    EXPECT_EQ(CLoadThread::Finished, notifier.outcomes[0].code) << notifier.outcomes[0].text;
    EXPECT_EQ(5, room.side().mostInFlight());
    EXPECT_EQ(12u, notifier.filesToDownload.load());
    EXPECT_EQ(12u, notifier.downloaded.size());
    EXPECT_EQ(12u, notifier.lastDone);
    EXPECT_EQ(12u, notifier.lastCount);
}

TEST_F(UpdaterTest, CancelStopsAndLeavesNoTemporaryFiles)
{
    Published p;
    for (int i = 0; i < 3; ++i)
        p.content["c" + std::to_string(i) + ".bin"] = {1, "data"};
    publish(p);
    room.side().addKnobLine("content/c1.bin stall", g_ignored);
    CLoadThread loader(&notifier, &client);
    loader.setServerUrls(CStringUtf8(room.httpUrl()), CStringUtf8());
    runUpdate(loader,
              [&]
              {
                  EXPECT_TRUE(waitFor([&] { return room.side().waitForStalled(1, 0); }));
                  loader.cancel();
              });
    ASSERT_EQ(1u, notifier.outcomes.size());
    EXPECT_EQ(CLoadThread::Stopped, notifier.outcomes[0].code);
    EXPECT_EQ("", notifier.outcomes[0].text);
    EXPECT_TRUE(tmpFiles().empty());
    EXPECT_FALSE(fileExists(home.content() + "c0.bin"));
    room.side().clearKnobs();
}

TEST_F(UpdaterTest, BaseUrlIsCutFromErrors)
{
    publish(Published{{{"a.png", {1, "A"}}}, {}, 0});
    room.side().addKnobLine("content/a.png status=500", g_ignored);
    CLoadThread loader(&notifier, &client);
    loader.setServerUrls(CStringUtf8(room.httpUrl()), CStringUtf8());
    runUpdate(loader);
    ASSERT_EQ(1u, notifier.outcomes.size());
    EXPECT_EQ(CLoadThread::Failed, notifier.outcomes[0].code);
    EXPECT_FALSE(notifier.outcomes[0].text.empty());
    EXPECT_EQ(std::string::npos, notifier.outcomes[0].text.find(room.httpUrl())) << notifier.outcomes[0].text;
    EXPECT_TRUE(tmpFiles().empty());
}

// A status the server answered is named with its reason, whichever download it stopped; the
// transport's own text ("Connection refused", "server replied: ...") is not what the player reads.
TEST_F(UpdaterTest, AServerStatusIsNamedWithItsReason)
{
    for (const auto& [path, answer] : {std::make_pair("content/Loader.ini", "503 Service Unavailable"),
                                       std::make_pair("content/a.png", "404 Not Found")})
    {
        SCOPED_TRACE(path);
        notifier.outcomes.clear();
        publish(Published{{{"a.png", {1, "A"}}}, {}, 0});
        room.side().clearKnobs();
        room.side().addKnobLine(std::string(path) + (answer[0] == '5' ? " status=503" : " status=404"),
                                g_ignored);
        CLoadThread loader(&notifier, &client);
        loader.setServerUrls(CStringUtf8(room.httpUrl()), CStringUtf8());
        runUpdate(loader);
        ASSERT_EQ(1u, notifier.outcomes.size());
        EXPECT_EQ(CLoadThread::Failed, notifier.outcomes[0].code);
        const std::string& text = notifier.outcomes[0].text;
        EXPECT_NE(std::string::npos,
                  text.find(std::string("error-message.update.server-answered: ") + answer))
            << text;
        EXPECT_EQ(std::string::npos, text.find("replied")) << text;
    }
    room.side().clearKnobs();
}

struct ChecksumCase
{
    const char* name;
    bool withChecksums;
    const char* served; // what the server sends instead of the listed data
};

class UpdaterChecksumTest : public UpdaterTest, public ::testing::WithParamInterface<ChecksumCase>
{
};

TEST_P(UpdaterChecksumTest, RefusesUnverifiedFiles)
{
    install("[Content]\nLoader.ini=1\n");
    const std::string installedList = readFile(home.content() + "Loader.ini");
    publish(Published{{{"a.png", {1, "genuine"}}, {"b.png", {1, "B"}}}, {}, 0}, GetParam().withChecksums);
    if (GetParam().served != nullptr)
        room.writeFile("content/a.png", GetParam().served);
    CLoadThread loader(&notifier, &client);
    loader.setServerUrls(CStringUtf8(room.httpUrl()), CStringUtf8());
    runUpdate(loader);
    ASSERT_EQ(1u, notifier.outcomes.size());
    EXPECT_EQ(CLoadThread::Failed, notifier.outcomes[0].code);
    EXPECT_NE(std::string::npos, notifier.outcomes[0].text.find("a.png")) << notifier.outcomes[0].text;
    EXPECT_FALSE(fileExists(home.content() + "a.png"));
    EXPECT_FALSE(fileExists(home.content() + "b.png"));
    EXPECT_EQ(installedList, readFile(home.content() + "Loader.ini"));
    EXPECT_FALSE(fileExists(home.content() + "a.png.tmp"));
    EXPECT_FALSE(fileExists(home.content() + "b.png.tmp"));
}

INSTANTIATE_TEST_SUITE_P(Checksums, UpdaterChecksumTest,
                         ::testing::Values(ChecksumCase{"OtherBytes", true, "tampere"},
                                           ChecksumCase{"OtherSize", true, "genuine!"},
                                           ChecksumCase{"NoChecksumLine", false, nullptr}),
                         [](const ::testing::TestParamInfo<ChecksumCase>& info)
                         { return std::string(info.param.name); });

TEST_F(UpdaterTest, UnsafeNameInServerListIsAnIncorrectResponse)
{
    room.writeFile("content/Loader.ini", "[Content]\nLoader.ini=1\n../../escape.txt=1\n");
    CLoadThread loader(&notifier, &client);
    loader.setServerUrls(CStringUtf8(room.httpUrl()), CStringUtf8());
    runUpdate(loader);
    ASSERT_EQ(1u, notifier.outcomes.size());
    EXPECT_EQ(CLoadThread::Failed, notifier.outcomes[0].code);
    EXPECT_FALSE(fileExists(home.path() + "/cache/escape.txt"));
}

TEST_F(UpdaterTest, OutdatedContentIsDeletedButSettingsStay)
{
    install("[Content]\nLoader.ini=1\nold.png=1\n");
    writeFile(home.content() + "old.png", "old");
    writeFile(home.content() + "Client.ini", "[Connection]\n");
    writeFile(home.content() + "certs/ca.crt", "authority");
    // A link is not followed: what it points at stays.
    writeFile(home.path() + "/elsewhere/keep.txt", "keep");
    ASSERT_TRUE(QFile::link(QString::fromStdString(home.path() + "/elsewhere"),
                            QString::fromStdString(home.content() + "linked")));
    publish(Published{{{"a.png", {1, "A"}}}, {}, 0});
    CLoadThread loader(&notifier, &client);
    loader.setServerUrls(CStringUtf8(room.httpUrl()), CStringUtf8());
    runUpdate(loader);
    ASSERT_EQ(1u, notifier.outcomes.size());
    EXPECT_EQ(CLoadThread::Finished, notifier.outcomes[0].code) << notifier.outcomes[0].text;
    EXPECT_FALSE(fileExists(home.content() + "old.png"));
    EXPECT_TRUE(fileExists(home.content() + "Client.ini"));
    EXPECT_TRUE(fileExists(home.content() + "certs/ca.crt"));
    EXPECT_TRUE(fileExists(home.content() + "Loader.ini"));
    EXPECT_TRUE(fileExists(home.path() + "/elsewhere/keep.txt"));
}

TEST_F(UpdaterTest, ArchiveThatCannotUnpackInPlaceIsSwappedInAndRelaunches)
{
    // A folder where the archive holds a file: unpacking in place fails, the self-update swaps it.
    QDir().mkpath(QString::fromStdString(home.app() + "kavpoker"));
    writeFile(home.app() + "kavpoker/leftover", "x");
    const std::string zip = home.path() + "/made.zip";
    ASSERT_TRUE(makeZip(zip, {{"kavpoker", "program v3"}}));
    publish(Published{{{"a.png", {1, "A"}}}, {{"Kav Poker.app.zip", {3, readFile(zip)}}}, 0});
    CLoadThread loader(&notifier, &client);
    loader.setServerUrls(CStringUtf8(room.httpUrl()), CStringUtf8());
    runUpdate(loader);
    ASSERT_EQ(1u, notifier.outcomes.size());
    EXPECT_EQ(CLoadThread::Finished, notifier.outcomes[0].code) << notifier.outcomes[0].text;
    ASSERT_EQ(1u, relaunches.size());
    EXPECT_EQ(QStringList{"-f"}, relaunches[0].second);
    EXPECT_TRUE(loader.selfUpdateStarted());
    EXPECT_EQ("program v3", readFile(home.app() + "kavpoker"));
    EXPECT_FALSE(fileExists(home.app() + "Kav Poker.app.zip"));
    EXPECT_FALSE(fileExists(home.path() + "/cache/ZudUzivo/update.filelist"));
}

} // namespace
} // namespace Poker::cc::test::updatertest

namespace Poker::cc::test::updatertest
{
namespace
{

TEST_F(UpdaterTest, FailedRelaunchIsReported)
{
    CSelfUpdateHooks hooks;
    hooks.sleep = [](int) {};
    hooks.startDetached = [](const QString&, const QStringList&) { return false; };
    setSelfUpdateHooks(hooks);
    QDir().mkpath(QString::fromStdString(home.app() + "kavpoker"));
    const std::string zip = home.path() + "/made.zip";
    ASSERT_TRUE(makeZip(zip, {{"kavpoker", "program v3"}}));
    publish(Published{{}, {{"Kav Poker.app.zip", {3, readFile(zip)}}}, 0});
    // The list needs a content section to be a list at all.
    room.writeFile("content/Loader.ini",
                   readFile(room.root() + "/content/Loader.ini") + "[Content]\nLoader.ini=1\n");
    CLoadThread loader(&notifier, &client);
    loader.setServerUrls(CStringUtf8(room.httpUrl()), CStringUtf8());
    runUpdate(loader);
    ASSERT_EQ(1u, notifier.outcomes.size());
    EXPECT_EQ(CLoadThread::Failed, notifier.outcomes[0].code);
    EXPECT_NE(std::string::npos, notifier.outcomes[0].text.find("relaunch")) << notifier.outcomes[0].text;
    EXPECT_FALSE(loader.selfUpdateStarted());
}

} // namespace
} // namespace Poker::cc::test::updatertest

namespace Poker::cc::test::updatertest
{
namespace
{

TEST_F(UpdaterTest, RetryAfterAFailureRunsAgain)
{
    publish(Published{{{"a.png", {1, "A"}}}, {}, 0});
    room.side().addKnobLine("content/a.png status=500", g_ignored);
    notifier.onRetry = [this]
    {
        if (notifier.retriesAsked > 1)
            return false;
        room.side().clearKnobs();
        return true;
    };
    CLoadThread loader(&notifier, &client);
    loader.setServerUrls(CStringUtf8(room.httpUrl()), CStringUtf8());
    runUpdate(loader);
    ASSERT_EQ(2u, notifier.outcomes.size());
    EXPECT_EQ(CLoadThread::Failed, notifier.outcomes[0].code);
    EXPECT_EQ(CLoadThread::Finished, notifier.outcomes[1].code) << notifier.outcomes[1].text;
    EXPECT_EQ("A", readFile(home.content() + "a.png"));
    EXPECT_FALSE(loader.isRunning());
}

} // namespace
} // namespace Poker::cc::test::updatertest
