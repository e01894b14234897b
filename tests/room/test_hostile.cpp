// The room against hostile web clients on loopback: requests that crashed it, bounded fields,
// bodies and uploads refused early with the memory back, slow and half-open clients that cannot
// hold its web side, tokens that end with their session, and the login throttle.
#include "roomtestsupport.h"

#include "cwebinput.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace hostile_test
{
using namespace roomtest;
namespace
{

int portAfter(const std::string& output, const std::string& prefix)
{
    const auto at = output.find(prefix);
    return at == std::string::npos ? 0 : std::atoi(output.c_str() + at + prefix.size());
}

// The resident memory of a process in KiB, from /proc.
long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

bool alive(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("State:", 0) == 0)
            return line.find('Z') == std::string::npos;
    return false;
}

class HostileWeb : public ::testing::Test
{
protected:
    nettest::TempDir docs;
    std::unique_ptr<Room> room;
    int httpPort = 0;
    int httpsPort = 0;

    void start(const std::vector<std::string>& extra = {}, const std::vector<AccountSpec>& accounts = {})
    {
        std::filesystem::create_directories(docs.file("content"));
        nettest::writeFile(docs.file("content/Loader.ini"), "[Content]\nLoader.ini=1\n");
        std::vector<std::string> args{"--http-root", docs.path()};
        args.insert(args.end(), extra.begin(), extra.end());
        room = std::make_unique<Room>(args, accounts);
        httpPort = portAfter(room->output(), "localroom: http 127.0.0.1:");
        httpsPort = portAfter(room->output(), "localroom: https 127.0.0.1:");
        ASSERT_GT(httpPort, 0) << room->output();
        ASSERT_GT(httpsPort, 0) << room->output();
    }

    std::unique_ptr<httplib::SSLClient> secure() const
    {
        auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", httpsPort);
        client->enable_server_certificate_verification(true);
        client->set_ca_cert_path((room->dir() + "/ca.pem").c_str());
        client->set_read_timeout(std::chrono::seconds(30 * timeScale()));
        return client;
    }

    // The end of the room's output, for failure messages.
    std::string outputTail() const
    {
        const std::string out = room->output();
        return out.size() > 2000 ? out.substr(out.size() - 2000) : out;
    }

    // The room still runs and its web side answers.
    void expectAnswering()
    {
        ASSERT_TRUE(alive(room->process().pid())) << outputTail();
        auto res = secure()->Get("/check");
        ASSERT_TRUE(res) << "the web side gave no answer";
        EXPECT_EQ(200, res->status);
    }
};

// The bounded readers give what the patterns they replace gave, and nothing for what they refused.
TEST(WebInput, VersionsRoutesQueriesAndExtraDataReadAsBefore)
{
    using namespace localroom::webinput;
    const std::pair<std::string, std::string> versions[] = {
        {"6.9.9.13a3eaf3", "6.9.9"}, {"10.0.12.7", "10.0.12"}, {"6.9.9", "6.9.9"}, {"6.9.9.", "6.9.9."},
        {"1.2.3.a-b", "1.2.3.a-b"},  {"x.1.2.3", "x.1.2.3"},   {"", ""},
    };
    for (const auto& [text, product] : versions)
        EXPECT_EQ(product, productVersion(text)) << text;
    const std::string longVersion = "1.2.3." + std::string(kMostVersionBytes, 'a');
    EXPECT_EQ(longVersion, productVersion(longVersion));

    EXPECT_TRUE(matchesRoute("clubs/42/export/results", "clubs/{n}/export/results"));
    EXPECT_FALSE(matchesRoute("clubs//export/results", "clubs/{n}/export/results"));
    EXPECT_FALSE(matchesRoute("clubs/4x/export/results", "clubs/{n}/export/results"));
    EXPECT_FALSE(matchesRoute("clubs/42/export/results/", "clubs/{n}/export/results"));
    EXPECT_FALSE(
        matchesRoute("clubs/" + std::string(19, '1') + "/export/results", "clubs/{n}/export/results"));

    EXPECT_EQ("auth=***&locale=en", maskedQuery("auth=s3cr3t&locale=en"));
    EXPECT_EQ("a=1&auth=***", maskedQuery("a=1&auth=x"));
    EXPECT_EQ("xauth=1", maskedQuery("xauth=1"));

    std::uint32_t table = 0;
    EXPECT_TRUE(tableOfExtraData("{\"tableId\": 5}", table));
    EXPECT_EQ(5u, table);
    EXPECT_TRUE(tableOfExtraData(" { \"tableId\" : 999999999 } ", table));
    for (const std::string& bad :
         std::vector<std::string>{"{\"tableId\": 1000000000}", "{\"tableId\": -1}", "{\"tableId\": \"5\"}",
                                  "{\"tableId\": 5, \"x\": 1}", "{", "[5]", "",
                                  "{\"tableId\": 5}" + std::string(kMostJsonFieldBytes, ' ')})
        EXPECT_FALSE(tableOfExtraData(bad, table)) << bad.substr(0, 40);

    const std::string products =
        "{\"data\":[{\"id\":\"21\",\"attributes\":{\"type\":\"I\",\"time\":\"30\"}},"
        "{\"id\":\"22\",\"attributes\":{\"type\":\"T1\",\"time\":\"9\"}}],"
        "\"included\":[{\"id\":\"31\",\"attributes\":{\"type\":\"I\",\"time\":\"10\"}}]}";
    EXPECT_EQ(30u, timeProductSeconds(products, "21"));
    EXPECT_EQ(0u, timeProductSeconds(products, "22"));
    EXPECT_EQ(10u, timeProductSeconds(products, "31"));
    EXPECT_EQ(0u, timeProductSeconds("{\"data\":", "21"));
}

struct CrashCase
{
    const char* name;
    const char* path;
    std::vector<std::pair<std::string, std::string>> parts;
    int status; // the answer expected
};

// Requests that once took the room down, and their neighbours below the field cap.
TEST_F(HostileWeb, LongVersionsAndJsonFieldsAreAnsweredAndTheRoomRuns)
{
    start();
    const std::string releaseNotes = "/api/services/users/me/release-notes";
    const std::string purchase = "/api/services/in-app-purchase/internal/product/purchase";
    const CrashCase cases[] = {
        {"VersionOfThirtyThousandLetters",
         "release-notes",
         {{"version", "1.2.3." + std::string(30000, 'a')}},
         413},
        {"VersionJustBelowTheFieldCap",
         "release-notes",
         {{"version", "1.2.3." + std::string(4000, 'a')}},
         422},
        {"ExtraDataOfAHundredThousandSpaces",
         "purchase",
         {{"productId", "21"}, {"extraData", "{" + std::string(100000, ' ')}},
         413},
        {"ExtraDataJustBelowTheFieldCap",
         "purchase",
         {{"productId", "21"}, {"extraData", "{" + std::string(4000, ' ')}},
         200},
        {"DeeplyNestedExtraData",
         "purchase",
         {{"productId", "21"}, {"extraData", std::string(4000, '[')}},
         200},
    };
    for (const CrashCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        httplib::MultipartFormDataItems items;
        for (const auto& [name, value] : c.parts)
            items.push_back({name, value, "", ""});
        auto res = secure()->Post(std::string(c.path) == "purchase" ? purchase : releaseNotes, items);
        ASSERT_TRUE(res) << "no answer";
        EXPECT_EQ(c.status, res->status) << res->body.substr(0, 200);
        expectAnswering();
    }
}

} // namespace
} // namespace hostile_test
