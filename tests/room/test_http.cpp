// The room's HTTP side: files of the document root over HTTP and HTTPS, conditional answers,
// refused paths, knobs from the command line, and the ports in the configuration it serves.
#include "roomtestsupport.h"

#include "cuploadrecorder.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <unistd.h>

namespace roomtest
{
namespace
{

int portAfter(const std::string& output, const std::string& prefix)
{
    const auto at = output.find(prefix);
    return at == std::string::npos ? 0 : std::atoi(output.c_str() + at + prefix.size());
}

class RoomHttpTest : public ::testing::Test
{
protected:
    nettest::TempDir docs;
    std::unique_ptr<Room> room;
    int httpPort = 0;
    int httpsPort = 0;

    void start(const std::vector<std::string>& extra = {})
    {
        std::filesystem::create_directories(docs.file("content"));
        std::filesystem::create_directories(docs.file("avatars/345"));
        nettest::writeFile(docs.file("content/Loader.ini"), "[Content]\nLoader.ini=1\n");
        nettest::writeFile(docs.file("avatars/345/12345.png"), "png bytes");
        std::vector<std::string> args{"--http-root", docs.path()};
        args.insert(args.end(), extra.begin(), extra.end());
        room = std::make_unique<Room>(args);
        httpPort = portAfter(room->output(), "localroom: http 127.0.0.1:");
        httpsPort = portAfter(room->output(), "localroom: https 127.0.0.1:");
        ASSERT_GT(httpPort, 0) << room->output();
        ASSERT_GT(httpsPort, 0) << room->output();
    }

    httplib::Client plain() const { return httplib::Client("127.0.0.1", httpPort); }
    std::unique_ptr<httplib::SSLClient> secure(bool trustRoom) const
    {
        auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", httpsPort);
        client->enable_server_certificate_verification(true);
        client->set_ca_cert_path(trustRoom ? room->dir() + "/ca.pem" : docs.file("none.pem").c_str());
        return client;
    }
};

TEST_F(RoomHttpTest, ServesFilesWithLastModifiedAndNotModified)
{
    start();
    auto client = plain();
    auto res = client.Get("/avatars/345/12345.png");
    ASSERT_TRUE(res);
    EXPECT_EQ(200, res->status);
    EXPECT_EQ("png bytes", res->body);
    EXPECT_EQ("image/png", res->get_header_value("Content-Type"));
    const std::string modified = res->get_header_value("Last-Modified");
    ASSERT_FALSE(modified.empty());
    auto again = client.Get("/avatars/345/12345.png", {{"If-Modified-Since", modified}});
    ASSERT_TRUE(again);
    EXPECT_EQ(304, again->status);
    auto older =
        client.Get("/avatars/345/12345.png", {{"If-Modified-Since", "Mon, 01 Jan 2001 00:00:00 GMT"}});
    ASSERT_TRUE(older);
    EXPECT_EQ(200, older->status);
}

// An account's avatar id comes with its details, and the room's own web root serves the picture.
TEST(RoomAvatars, TheAccountsAvatarComesWithItsDetailsAndTheWebSideServesIt)
{
    const AccountSpec alice{"alice", "pw-Secret-91", "", ""};
    const std::string www =
        (std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www").string();
    Room room({"--http-root", www}, {alice});
    const int port = portAfter(room.output(), "localroom: http 127.0.0.1:");
    ASSERT_GT(port, 0) << room.output();
    auto lobby = loggedInClient(room, room.lobbyPort(), true, alice);
    const Message details = lobby->waitForReply(lobby->send("GetBalance"));
    ASSERT_TRUE(details);
    const unsigned id = details->get<unsigned int>("avatar");
    EXPECT_GE(id, 1001u);
    EXPECT_LE(id, 1004u);
    httplib::Client client("127.0.0.1", port);
    const auto res = client.Get("/avatars/" + std::to_string(id % 1000) + "/" + std::to_string(id) + ".png");
    ASSERT_TRUE(res);
    EXPECT_EQ(200, res->status);
    EXPECT_EQ("image/png", res->get_header_value("Content-Type"));
    EXPECT_EQ(res->body.substr(1, 3), "PNG");
}

// A page written in German beside the English one answers when the address's "locale" or, without
// one, Accept-Language asks for German; English is the fallback, for any other or a malformed
// language and for a page without a German twin.
TEST_F(RoomHttpTest, APageComesInTheAskedLanguageWithEnglishAsTheFallback)
{
    std::filesystem::create_directories(docs.file("cashier/main"));
    nettest::writeFile(docs.file("cashier/main/index.html"), "english");
    nettest::writeFile(docs.file("cashier/main/index.de.html"), "deutsch");
    nettest::writeFile(docs.file("rules.html"), "english rules");
    // The stand-in page answers unknown pages only with the test knob.
    start({"--test-pages"});
    struct Case
    {
        const char* target;
        const char* acceptLanguage;
        const char* body;
    };
    const Case cases[] = {
        {"/cashier/main/?auth=x&locale=de", "", "deutsch"},
        {"/cashier/main/?locale=de&auth=x", "en-US", "deutsch"},
        {"/cashier/main/?locale=en", "de-DE,de;q=0.9", "english"},
        {"/cashier/main/", "de-DE,de;q=0.9", "deutsch"},
        {"/cashier/main/", "fr-FR", "english"},
        {"/cashier/main/", "", "english"},
        {"/cashier/main/?locale=../de", "", "english"},
        {"/cashier/main/?locale=deutsch", "", "english"},
        {"/cashier/main/index.html?locale=de", "", "deutsch"},
        {"/rules.html?locale=de", "", "english rules"},
    };
    // Pages, and anything with a token, come over HTTPS only.
    auto client = secure(true);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.target) + " " + c.acceptLanguage);
        httplib::Headers headers;
        if (*c.acceptLanguage != 0)
            headers.emplace("Accept-Language", c.acceptLanguage);
        auto res = client->Get(c.target, headers);
        ASSERT_TRUE(res);
        EXPECT_EQ(200, res->status);
        EXPECT_EQ(c.body, res->body);
    }
    // A page the root lacks gets the stand-in, German when there is a German one.
    std::filesystem::create_directories(docs.file("templates"));
    nettest::writeFile(docs.file("templates/standin.html"), "stand-in %PAGE%");
    nettest::writeFile(docs.file("templates/standin.de.html"), "Ersatz %PAGE%");
    auto german = client->Get("/site/rules/view/?locale=de");
    ASSERT_TRUE(german);
    EXPECT_EQ(0u, german->body.rfind("Ersatz site/rules/view", 0)) << german->body;
    auto english = client->Get("/site/rules/view/");
    ASSERT_TRUE(english);
    EXPECT_EQ(0u, english->body.rfind("stand-in site/rules/view", 0)) << english->body;
}

TEST_F(RoomHttpTest, CheckAddressAnswersOk)
{
    start();
    auto client = plain();
    auto res = client.Get("/check");
    ASSERT_TRUE(res);
    EXPECT_EQ("OK", res->body);
}

TEST_F(RoomHttpTest, PathsOutsideTheRootAreRefused)
{
    nettest::writeFile(docs.path() + "/../outside-" + std::to_string(::getpid()) + ".txt", "secret");
    start();
    auto client = plain();
    const std::vector<std::string> paths{"/../outside-" + std::to_string(::getpid()) + ".txt",
                                         "/content//Loader.ini", "/content/../content/Loader.ini",
                                         "/%2e%2e/etc/passwd", "/"};
    for (const std::string& path : paths)
    {
        auto res = client.Get(path.c_str());
        if (res)
        {
            EXPECT_NE(200, res->status) << path;
        }
    }
    std::remove((docs.path() + "/../outside-" + std::to_string(::getpid()) + ".txt").c_str());
}

TEST_F(RoomHttpTest, HttpsVerifiesAgainstTheRoomsAuthority)
{
    start();
    auto trusted = secure(true);
    auto res = trusted->Get("/content/Loader.ini");
    ASSERT_TRUE(res) << httplib::to_string(res.error());
    EXPECT_EQ("[Content]\nLoader.ini=1\n", res->body);
    auto untrusted = secure(false);
    EXPECT_FALSE(untrusted->Get("/content/Loader.ini"));
}

TEST_F(RoomHttpTest, KnobsFromTheCommandLine)
{
    start({"--http-knob", "content/Loader.ini status=503", "--http-knob", "api/post type=IMAGE/png,body=x"});
    auto client = plain();
    auto res = client.Get("/content/Loader.ini");
    ASSERT_TRUE(res);
    EXPECT_EQ(503, res->status);
    auto posted = client.Post("/api/post", "data", "text/plain");
    ASSERT_TRUE(posted);
    EXPECT_EQ("IMAGE/png", posted->get_header_value("Content-Type"));
    EXPECT_EQ("x", posted->body);
}

TEST_F(RoomHttpTest, ConfigurationNamesTheHttpsPort)
{
    start();
    Client client(room->caPem(), room->lobbyPort());
    ASSERT_TRUE(client.waitConnected());
    client.sendVersion();
    const Message configure = client.waitForType("ConfigureClient");
    ASSERT_TRUE(configure);
    const std::string xml = configure->get<lum::base::CStringUtf8>("miniConfigXML").toStdString();
    EXPECT_NE(std::string::npos, xml.find("https://127.0.0.1:" + std::to_string(httpsPort) + "/avatars"));
    EXPECT_EQ(std::string::npos, xml.find("127.0.0.1:18443"));
}

TEST_F(RoomHttpTest, WebApiAnswersFromFixturesAndLogsWithoutTheSessionToken)
{
    start();
    auto client = secure(true);
    auto res = client->Get("/api/v1/money/tooltip/rates?auth=s3cr3t-token&locale=en");
    ASSERT_TRUE(res);
    EXPECT_EQ(200, res->status);
    EXPECT_NE(std::string::npos, res->body.find("\"rates\"")) << res->body;
    httplib::MultipartFormDataItems parts{{"productId", "21", "", ""}, {"extraData", "x", "", ""}};
    // A player's own route needs his session.
    auto bought = client->Post("/api/services/clubs/42/in-app-purchase/internal/product/purchase", parts);
    ASSERT_TRUE(bought);
    EXPECT_EQ(401, bought->status) << bought->body;
    auto wrongMethod = client->Post("/api/v1/money/tooltip/rates", "x", "text/plain");
    ASSERT_TRUE(wrongMethod);
    EXPECT_EQ(404, wrongMethod->status);
    auto batch = client->Post("/api/analytics/batch", "v=1&t=event", "application/octet-stream");
    ASSERT_TRUE(batch);
    EXPECT_EQ(200, batch->status);

    const std::string logged =
        "webapi POST clubs/42/in-app-purchase/internal/product/purchase part productId(2 bytes) "
        "part extraData(1 bytes)";
    EXPECT_TRUE(room->process().waitForOutput(logged, std::chrono::seconds(10)));
    const std::string output = room->output();
    // The query is named by its size only.
    EXPECT_NE(std::string::npos, output.find("webapi GET money/tooltip/rates query(")) << output;
    EXPECT_EQ(std::string::npos, output.find("locale=en")) << output;
    EXPECT_NE(std::string::npos, output.find(logged)) << output;
    EXPECT_EQ(std::string::npos, output.find("s3cr3t")) << output;
}

// Time bought at a table needs the buyer's session and an open offer there; other purchases keep
// the fixture's answer.
TEST_F(RoomHttpTest, TimeBoughtAtATableNeedsASessionAndAnOpenOffer)
{
    start();
    auto client = secure(true);
    const std::string path = "/api/v1/in-app-purchase/internal/product/purchase";
    httplib::MultipartFormDataItems atTable{{"productId", "21", "", ""},
                                            {"extraData", "{\"tableId\": 5}", "", ""}};
    auto unknown = client->Post(path + "?auth=no-such-session", atTable);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(401, unknown->status) << unknown->body;
    // Not a time product: still the buyer's own route.
    httplib::MultipartFormDataItems other{{"productId", "22", "", ""},
                                          {"extraData", "{\"tableId\": 5}", "", ""}};
    auto bought = client->Post(path + "?auth=no-such-session", other);
    ASSERT_TRUE(bought);
    EXPECT_EQ(401, bought->status) << bought->body;
}

TEST_F(RoomHttpTest, BadKnobStopsTheStart)
{
    std::string output;
    const int status = Room::runToEnd({LOCALROOM_EXECUTABLE, "--dir", docs.path() + "/room", "--http-root",
                                       docs.path(), "--http-knob", "content/x frobnicate"},
                                      "", output);
    EXPECT_NE(0, status);
    EXPECT_NE(std::string::npos, output.find("frobnicate")) << output;
}

TEST(UploadRecorder, JpegSizeComesFromTheFrameHeaderAndBadDataGivesNone)
{
    // SOI, an APP0 segment, then a baseline frame header of 200 by 120.
    const std::string app0 = std::string("\xFF\xE0\x00\x04\x4A\x46", 6);
    const std::string sof = std::string("\xFF\xC0\x00\x0B\x08\x00\x78\x00\xC8\x01\x01\x11\x00", 13);
    const std::string soi = "\xFF\xD8";
    struct Case
    {
        std::string data;
        bool found;
    };
    const Case cases[] = {
        {soi + app0 + sof, true},
        {soi + "\xFF\xFF" + sof, true},                          // fill byte before the marker
        {soi + app0 + sof.substr(0, 8), false},                  // cut inside the frame header
        {soi + std::string("\xFF\xE0\x7F\xFF", 4), false},       // a length past the end
        {soi + std::string("\xFF\xDA\x00\x02", 4) + sof, false}, // scan data before any frame
        {"GIF89a", false},
        {std::string(), false},
    };
    for (const Case& c : cases)
    {
        int width = 0;
        int height = 0;
        EXPECT_EQ(c.found, localroom::CUploadRecorder::jpegSize(c.data, width, height)) << c.data.size();
        if (c.found)
        {
            EXPECT_EQ(200, width);
            EXPECT_EQ(120, height);
        }
    }
}

} // namespace
} // namespace roomtest
