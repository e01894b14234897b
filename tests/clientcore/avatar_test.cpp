// The avatar downloader against the room's HTTP side.
#include "fakedatamodel.h"
#include "httproom.h"

#include "clientcore/media/cavatardownloader.h"
#include "clientcore/notify/cnotificationpump.h"

#include "cdm/cnotification.h"

#include <QDateTime>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <utime.h>

namespace Poker::cc::test
{
namespace
{

using cdm::CNotification;
using lum::base::CStringUtf8;

class AvatarTest : public ::testing::Test
{
protected:
    CTempHome home;
    CHttpRoom room;
    CNetworkClient client;
    CFakeDataModel dm;
    CNotificationPump pump{&dm, false};
    std::string address;
    std::string root = home.path() + "/cache/ZudUzivo/avatars/";

    CAvatarDownloader makeDownloader()
    {
        return CAvatarDownloader(&dm, &dm, &pump, &client, CStringUtf8(root),
                                 [this] { return CStringUtf8(address); });
    }

    void request(CAvatarDownloader& downloader, uint32_t id, int again = 0)
    {
        CNotification n(CNotification::ntAvatarRequested);
        n.setObjectId(id);
        n.setIntParam(again);
        downloader.queueNotification(&n);
    }

    // The answers posted so far: (kind, id, tag).
    std::vector<std::tuple<int, uint32_t, std::string>> answers()
    {
        std::vector<std::tuple<int, uint32_t, std::string>> out;
        while (auto n = dm.queue.takeFront())
            out.emplace_back(n->kind(), n->getObjectId(), n->getTag().toStdString());
        return out;
    }

    std::vector<std::tuple<int, uint32_t, std::string>> waitAnswers(size_t count)
    {
        std::vector<std::tuple<int, uint32_t, std::string>> all;
        waitFor(
            [&]
            {
                for (auto& a : answers())
                    all.push_back(a);
                return all.size() >= count;
            });
        return all;
    }
};

TEST_F(AvatarTest, NoAvatarGivesNoAnswer)
{
    auto downloader = makeDownloader();
    request(downloader, 0);
    EXPECT_TRUE(answers().empty());
    EXPECT_EQ(0, room.side().requests());
}

TEST_F(AvatarTest, CachedAvatarAnswersAtOnce)
{
    writeFile(root + "345/12345.png", "png");
    address = room.httpUrl();
    auto downloader = makeDownloader();
    request(downloader, 12345);
    const auto got = answers();
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(CNotification::ntAvatarDownloaded, std::get<0>(got[0]));
    EXPECT_EQ(12345u, std::get<1>(got[0]));
    EXPECT_EQ(0, room.side().requests());
}

TEST_F(AvatarTest, TwoRequestsMakeOneDownloadAndOneAnswer)
{
    room.writeFile("avatars/345/12345.png", "server png");
    address = room.httpUrl();
    auto downloader = makeDownloader();
    request(downloader, 12345);
    request(downloader, 12345);
    const auto got = waitAnswers(1);
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(CNotification::ntAvatarDownloaded, std::get<0>(got[0]));
    EXPECT_EQ("server png", readFile(root + "345/12345.png"));
    EXPECT_EQ(1, room.side().requestsFor("avatars/345/12345.png"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(answers().empty());
}

// The program names its cache folder without the closing slash: the pictures still go below it,
// where the forms read them, not beside it ("avatars345/12345.png").
TEST_F(AvatarTest, ARootWithoutItsSlashKeepsThePicturesBelowIt)
{
    room.writeFile("avatars/345/12345.png", "server png");
    address = room.httpUrl();
    CAvatarDownloader downloader(&dm, &dm, &pump, &client, CStringUtf8(root.substr(0, root.size() - 1)),
                                 [this] { return CStringUtf8(address); });
    request(downloader, 12345);
    const auto got = waitAnswers(1);
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(CNotification::ntAvatarDownloaded, std::get<0>(got[0]));
    EXPECT_EQ("server png", readFile(root + "345/12345.png"));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(root.substr(0, root.size() - 1) + "345")));
    // A second request finds the cached picture without asking the room.
    request(downloader, 12345);
    EXPECT_EQ(1u, answers().size());
    EXPECT_EQ(1, room.side().requestsFor("avatars/345/12345.png"));
}

TEST_F(AvatarTest, NotModifiedAnswersDownloaded)
{
    room.writeFile("avatars/7/7.png", "server png");
    writeFile(root + "7/7.png", "cached");
    const QDateTime server =
        QFileInfo(QString::fromStdString(room.root() + "/avatars/7/7.png")).lastModified();
    struct utimbuf times;
    times.actime = times.modtime = static_cast<time_t>(server.toSecsSinceEpoch() + 10);
    ::utime((root + "7/7.png").c_str(), &times);
    address = room.httpUrl() + "avatars/"; // already ends in the folder: not repeated
    auto downloader = makeDownloader();
    request(downloader, 7, 1);
    const auto got = waitAnswers(1);
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(CNotification::ntAvatarDownloaded, std::get<0>(got[0]));
    EXPECT_EQ("cached", readFile(root + "7/7.png"));
    EXPECT_EQ(1, room.side().requestsFor("avatars/7/7.png"));
}

TEST_F(AvatarTest, FailedDownloadKeepsCacheAndReportsText)
{
    writeFile(root + "8/8.png", "cached");
    address = room.httpUrl();
    auto downloader = makeDownloader();
    request(downloader, 8, 1);
    const auto got = waitAnswers(1);
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(CNotification::ntAvatarDownloadFailed, std::get<0>(got[0]));
    EXPECT_FALSE(std::get<2>(got[0]).empty());
    EXPECT_EQ("cached", readFile(root + "8/8.png"));
}

TEST_F(AvatarTest, NoAddressNamesTheSetting)
{
    auto downloader = makeDownloader();
    request(downloader, 5);
    const auto got = answers();
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(CNotification::ntAvatarDownloadFailed, std::get<0>(got[0]));
    EXPECT_NE(std::string::npos, std::get<2>(got[0]).find("AvatarUrl")) << std::get<2>(got[0]);
}

TEST_F(AvatarTest, RequestsArriveThroughThePump)
{
    writeFile(root + "345/12345.png", "png");
    auto downloader = makeDownloader();
    pump.resume();
    auto n = std::make_unique<CNotification>(CNotification::ntAvatarRequested);
    n->setObjectId(12345);
    dm.queue.push(std::move(n));
    dm.slot.runCycle();
    ASSERT_TRUE(waitFor([&] { return dm.queue.count() > 0; }));
    const auto got = answers();
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(CNotification::ntAvatarDownloaded, std::get<0>(got[0]));
    EXPECT_EQ(12345u, std::get<1>(got[0]));
}

TEST(AvatarUrl, AddsTheFolderOnce)
{
    EXPECT_EQ("http://h/avatars/1/1.png", CAvatarDownloader::avatarUrl("http://h", "1/1.png").toStdString());
    EXPECT_EQ("http://h/avatars/1/1.png", CAvatarDownloader::avatarUrl("http://h/", "1/1.png").toStdString());
    EXPECT_EQ("http://h/avatars/1/1.png",
              CAvatarDownloader::avatarUrl("http://h/avatars/", "1/1.png").toStdString());
    EXPECT_EQ("http://h/avatars/1/1.png",
              CAvatarDownloader::avatarUrl("http://h/avatars", "1/1.png").toStdString());
    EXPECT_EQ("345/12345.png", CAvatarDownloader::avatarFileName(12345).toStdString());
}

} // namespace
} // namespace Poker::cc::test
