// The room against hostile web clients on loopback: requests that crashed it, bounded fields,
// bodies and uploads refused early with the memory back, slow and half-open clients that cannot
// hold its web side, tokens that end with their session, and the login throttle.
#include "roomtestsupport.h"

#include "cfileutils.h"
#include "cguardedserver.h"
#include "cloginthrottle.h"
#include "cwebbridge.h"
#include "cwebinput.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <httplib.h>

#include <gtest/gtest.h>

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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

// A raw client of the web side, over TLS or plain, from a loopback address of its choice.
class RawClient
{
public:
    RawClient(int port, bool tls, const std::string& from = "127.0.0.1")
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&local), sizeof(local));
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&to), sizeof(to)) == 0;
        if (m_connected && tls)
        {
            m_ctx = SSL_CTX_new(TLS_client_method());
            m_ssl = SSL_new(m_ctx);
            SSL_set_fd(m_ssl, m_fd);
            m_connected = SSL_connect(m_ssl) == 1;
        }
    }
    ~RawClient()
    {
        if (m_ssl != nullptr)
            SSL_free(m_ssl);
        if (m_ctx != nullptr)
            SSL_CTX_free(m_ctx);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return m_connected; }
    int descriptor() const { return m_fd; }
    // False once the peer has closed or refused more.
    bool send(const std::string& bytes)
    {
        if (m_ssl != nullptr)
            return SSL_write(m_ssl, bytes.data(), static_cast<int>(bytes.size())) ==
                   static_cast<int>(bytes.size());
        return ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // Whether an answer has begun to arrive (within the time), without blocking longer.
    bool answerWaiting(int timeoutMs)
    {
        if (m_ssl != nullptr && SSL_pending(m_ssl) > 0)
            return true;
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) != 1)
            return false;
        if (m_ssl == nullptr)
            return true;
        // Records after the handshake (session tickets) are no answer: peek without blocking.
        const int flags = ::fcntl(m_fd, F_GETFL);
        ::fcntl(m_fd, F_SETFL, flags | O_NONBLOCK);
        char byte = 0;
        const int got = SSL_peek(m_ssl, &byte, 1);
        const bool closed = got <= 0 && SSL_get_error(m_ssl, got) != SSL_ERROR_WANT_READ;
        ::fcntl(m_fd, F_SETFL, flags);
        return got > 0 || closed;
    }
    // Reads until the peer closes or the time runs out.
    std::string readAll(int timeoutMs)
    {
        std::string out;
        char buffer[16384];
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;)
        {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                    .count();
            if (left <= 0)
                break;
            if (!answerWaiting(static_cast<int>(left)))
                continue;
            const int got = m_ssl != nullptr ? SSL_read(m_ssl, buffer, sizeof(buffer))
                                             : static_cast<int>(::recv(m_fd, buffer, sizeof(buffer), 0));
            if (got <= 0)
                break;
            out.append(buffer, static_cast<std::size_t>(got));
        }
        return out;
    }

private:
    int m_fd = -1;
    SSL_CTX* m_ctx = nullptr;
    SSL* m_ssl = nullptr;
    bool m_connected = false;
};

std::string hex(std::size_t value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%zx", value);
    return text;
}

int statusOf(const std::string& answer)
{
    return answer.rfind("HTTP/1.1 ", 0) == 0 ? std::atoi(answer.c_str() + 9) : 0;
}

// Every folder from the top down is 0700 and every file 0600; at least `files` files are there.
void expectOwnerOnly(const std::string& top, std::size_t files)
{
    namespace fs = std::filesystem;
    const auto mode = [](const fs::path& path)
    { return static_cast<unsigned>(fs::symlink_status(path).permissions() & fs::perms::mask); };
    EXPECT_EQ(0700u, mode(top));
    std::size_t seen = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top))
    {
        if (entry.is_symlink())
            continue;
        if (entry.is_directory())
            EXPECT_EQ(0700u, mode(entry.path())) << entry.path();
        else
        {
            ++seen;
            EXPECT_EQ(0600u, mode(entry.path())) << entry.path();
        }
    }
    EXPECT_GE(seen, files);
}

const AccountSpec kPlayer{"mallory", "pw-Mallory-77", "", ""};

// An 8 by 8 JPEG picture.
const char kTinyJpeg[] =
    "\xFF\xD8\xFF\xE0\x00\x10\x4A\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xFF\xDB\x00"
    "\x43\x00\x08\x06\x06\x07\x06\x05\x08\x07\x07\x07\x09\x09\x08\x0A\x0C\x14\x0D\x0C\x0B\x0B\x0C"
    "\x19\x12\x13\x0F\x14\x1D\x1A\x1F\x1E\x1D\x1A\x1C\x1C\x20\x24\x2E\x27\x20\x22\x2C\x23\x1C\x1C"
    "\x28\x37\x29\x2C\x30\x31\x34\x34\x34\x1F\x27\x39\x3D\x38\x32\x3C\x2E\x33\x34\x32\xFF\xDB\x00"
    "\x43\x01\x09\x09\x09\x0C\x0B\x0C\x18\x0D\x0D\x18\x32\x21\x1C\x21\x32\x32\x32\x32\x32\x32\x32"
    "\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32"
    "\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\x32\xFF\xC0\x00"
    "\x11\x08\x00\x08\x00\x08\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xFF\xC4\x00\x15\x00\x01\x01"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x06\xFF\xC4\x00\x14\x10\x01\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xC4\x00\x14\x01\x01\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x05\xFF\xC4\x00\x14\x11\x01\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11\x03"
    "\x11\x00\x3F\x00\x9C\x00\xF0\x47\xFF\xD9";

// Bytes of the size that are a JPEG picture (padding after its end), as an avatar upload must.
std::string jpegLike(std::size_t bytes)
{
    const std::string picture(kTinyJpeg, sizeof(kTinyJpeg) - 1);
    return picture + std::string(bytes > picture.size() ? bytes - picture.size() : 0, 'p');
}

class HostileWeb : public ::testing::Test
{
public:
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

    std::unique_ptr<Client> lobby;
    std::string auth;

    // Starts the room with an account and logs it in on the lobby; the web token in `auth`.
    void startLoggedIn(const std::vector<std::string>& extra = {})
    {
        start(extra, {kPlayer});
        lobby = loggedInClient(*room, room->lobbyPort(), true, kPlayer);
        auth = tokenOf(*lobby);
        ASSERT_FALSE(auth.empty());
    }

    // The web token a logged-in lobby was given.
    static std::string tokenOf(Client& client)
    {
        std::string token;
        for (const auto& m : client.unclaimed())
            if (m->type().name() == "AuthState")
                token = m->get<lum::base::CStringUtf8>("auth").toStdString();
        return token;
    }

    // A call of the web API with a token: a GET, or a POST of the form parts.
    httplib::Result call(const std::string& token, const std::string& method, const std::string& route,
                         const std::vector<std::pair<std::string, std::string>>& parts = {}) const
    {
        const std::string path = "/api/v1/" + route + "?auth=" + token;
        if (method == "GET")
            return secure()->Get(path);
        httplib::MultipartFormDataItems items;
        for (const auto& [name, value] : parts)
            items.push_back({name, value, "", ""});
        return secure()->Post(path, items);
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
    startLoggedIn();
    const std::string releaseNotes = "/api/services/users/me/release-notes";
    const std::string purchase = "/api/services/in-app-purchase/internal/product/purchase?auth=" + auth;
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

// Loopback addresses other than the normal client's, so that the cap per address leaves them in.
std::string hostileAddress(int i)
{
    return "127.0.0." + std::to_string(2 + i / 25);
}

// 200 clients sending their headers a byte at a time and 500 TLS handshakes left half-open, from
// the addresses `from` gives, hold nothing: a normal client's GET from 127.0.0.1 is answered
// within a second, and the slow ones are closed.
void slowClientsLeaveANormalGetAnswered(HostileWeb& test, const std::function<std::string(int)>& from)
{
    const int httpPort = test.httpPort;
    const int httpsPort = test.httpsPort;
    const auto hostileAddress = from;
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 200; ++i)
    {
        slow.push_back(std::make_unique<RawClient>(httpPort, false, hostileAddress(i)));
        ASSERT_TRUE(slow.back()->connected()) << i;
        ASSERT_TRUE(slow.back()->send("G"));
    }
    std::vector<std::unique_ptr<RawClient>> halfOpen;
    for (int i = 0; i < 500; ++i)
    {
        // TCP only: the TLS handshake never begins.
        halfOpen.push_back(std::make_unique<RawClient>(httpsPort, false, hostileAddress(200 + i)));
        ASSERT_TRUE(halfOpen.back()->connected()) << i;
    }
    for (auto& client : slow)
        client->send("E");
    auto normal = test.secure();
    normal->set_connection_timeout(std::chrono::seconds(30));
    const auto asked = std::chrono::steady_clock::now();
    auto res = normal->Get("/content/Loader.ini");
    const auto took = std::chrono::steady_clock::now() - asked;
    ASSERT_TRUE(res);
    EXPECT_EQ(200, res->status);
    EXPECT_LT(took, std::chrono::seconds(timeScale()))
        << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
    std::cout << "a normal GET beside 200 slow and 500 half-open clients: "
              << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms\n";
    auto plain = httplib::Client("127.0.0.1", httpPort);
    auto plainRes = plain.Get("/check");
    ASSERT_TRUE(plainRes);
    EXPECT_EQ(200, plainRes->status);
    // The slow and the half-open lose their connections by the header and handshake times.
    for (const auto* group : {&slow, &halfOpen})
        for (std::size_t i = 0; i < group->size(); i += 50)
        {
            (*group)[i]->send("T");
            (*group)[i]->readAll(10000 * timeScale());
            EXPECT_FALSE((*group)[i]->send(std::string(1 << 16, 'x')) &&
                         (*group)[i]->send(std::string(1 << 16, 'x')))
                << "still open: " << i;
        }
}

TEST_F(HostileWeb, SlowHeadersAndHalfOpenHandshakesLeaveANormalGetAnswered)
{
    start();
    slowClientsLeaveANormalGetAnswered(*this, hostileAddress);
}

// The descriptors of the clients that the room has not closed: polled until at most `most` are
// left (or the time is up), then counted.
int openAfterClosesDownTo(const std::vector<std::unique_ptr<RawClient>>& clients, std::size_t most)
{
    std::vector<pollfd> open;
    for (const auto& client : clients)
        open.push_back(pollfd{client->descriptor(), POLLIN, 0});
    const auto until = std::chrono::steady_clock::now() + kLimit;
    for (;;)
    {
        // A waiting connection hears nothing from the room until it is ended.
        ::poll(open.data(), open.size(), open.size() <= most ? 0 : 100);
        open.erase(std::remove_if(open.begin(), open.end(),
                                  [](const pollfd& p)
                                  { return (p.revents & (POLLIN | POLLHUP | POLLERR)) != 0; }),
                   open.end());
        if (open.size() <= most || std::chrono::steady_clock::now() >= until)
            return static_cast<int>(open.size());
    }
}

// The same from the program's own address: every local client shares 127.0.0.1, and the slow ones
// give way to a whole request. They are given ten minutes for their requests, so only their ending for
// the new one can let it in.
TEST_F(HostileWeb, SlowClientsOnTheProgramsOwnAddressLeaveItsRequestAnswered)
{
    start({"--http-wait-ms", "600000"});
    std::vector<std::unique_ptr<RawClient>> hostile;
    for (int i = 0; i < 200; ++i)
    {
        hostile.push_back(std::make_unique<RawClient>(httpPort, false, "127.0.0.1"));
        ASSERT_TRUE(hostile.back()->connected()) << i;
        hostile.back()->send("G");
    }
    for (int i = 0; i < 500; ++i)
    {
        // TCP only: the TLS handshake never begins.
        hostile.push_back(std::make_unique<RawClient>(httpsPort, false, "127.0.0.1"));
        ASSERT_TRUE(hostile.back()->connected()) << i;
    }
    // Each one past the address's cap ended an earlier one: the room holds its cap of them.
    EXPECT_EQ(32, openAfterClosesDownTo(hostile, 32));
    EXPECT_TRUE(room->process().waitForOutput("http connection from 127.0.0.1 ended", kLimit));
    for (auto& client : hostile)
        client->send("E");

    auto normal = secure();
    normal->set_connection_timeout(std::chrono::seconds(30 * timeScale()));
    normal->set_read_timeout(std::chrono::seconds(30 * timeScale()));
    const auto asked = std::chrono::steady_clock::now();
    auto res = normal->Get("/content/Loader.ini");
    const auto took = std::chrono::steady_clock::now() - asked;
    ASSERT_TRUE(res) << httplib::to_string(res.error());
    EXPECT_EQ(200, res->status);
    std::cout << "a whole request from 127.0.0.1 beside 200 slow and 500 half-open clients from it: "
              << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms\n";
    // Its answer came while the slow ones still held the address: it ended one of them, no more,
    // and once its request was whole it counted no more, so the next request ends none.
    auto plain = httplib::Client("127.0.0.1", httpPort).Get("/check");
    ASSERT_TRUE(plain);
    EXPECT_EQ(200, plain->status);
    EXPECT_EQ(31, openAfterClosesDownTo(hostile, 31));
}

// One address holds at most its cap of waiting connections; past it waiting ones are ended at once
// and logged.
TEST_F(HostileWeb, OneAddressHoldsAtMostItsCapOfWaitingConnections)
{
    start({"--http-wait-ms", "600000"});
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < 40; ++i)
    {
        clients.push_back(std::make_unique<RawClient>(httpPort, false, "127.0.0.9"));
        ASSERT_TRUE(clients.back()->connected());
    }
    EXPECT_EQ(32, openAfterClosesDownTo(clients, 32));
    EXPECT_TRUE(room->process().waitForOutput("http connection from 127.0.0.9 ended", kLimit));
    auto res = httplib::Client("127.0.0.1", httpPort).Get("/check");
    ASSERT_TRUE(res);
    EXPECT_EQ(200, res->status);
}

// Which waiting connection a new one past the cap ends, at a given moment. A connection younger
// than kFreshMs may not have had its first bytes taken yet (a whole request among them): it goes
// last, whatever the others sent.
struct EndCase
{
    const char* name;
    std::vector<std::pair<int, std::uint64_t>> waiting; // age in ms, bytes sent (none unread)
    std::vector<std::uint64_t> unread;                  // per connection, empty: none
    std::size_t ended;
};

TEST(ConnectionGuard, ANewConnectionEndsTheLongestWaitingAndTheFreshestLast)
{
    using Guard = localroom::CConnectionGuard;
    const Guard::Clock::time_point now = Guard::Clock::time_point() + std::chrono::hours(1);
    const EndCase cases[] = {
        // Every other one new too, each with a byte sent: the one without its first byte read yet
        // is the youngest and stays.
        {"a fresh whole request among young slow ones", {{300, 1}, {200, 1}, {100, 1}, {5, 0}}, {}, 0},
        {"a fresh one among others of the same age class", {{60, 1}, {2, 0}}, {}, 0},
        {"only fresh ones: the oldest", {{40, 3}, {10, 0}, {1, 0}}, {}, 0},
        {"the long waiting before the young, whatever they sent", {{400, 0}, {900, 9}}, {}, 1},
        {"among the long waiting the fewest bytes", {{900, 5}, {800, 1}, {700, 3}}, {}, 1},
        {"among equals the oldest", {{700, 1}, {900, 1}, {800, 1}}, {}, 1},
        {"bytes unread in the kernel go after the others", {{900, 0}, {800, 2}}, {7, 0}, 1},
        {"none waits", {}, {}, 0},
    };
    for (const EndCase& c : cases)
    {
        std::vector<Guard::CWaiting> waiting;
        for (std::size_t i = 0; i < c.waiting.size(); ++i)
            waiting.push_back(Guard::CWaiting{now - std::chrono::milliseconds(c.waiting[i].first),
                                              c.waiting[i].second, c.unread.empty() ? 0 : c.unread[i]});
        EXPECT_EQ(c.ended, Guard::chooseToEnd(waiting, now, 600000)) << c.name;
    }
}

std::uintmax_t sizeOf(const std::string& path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

// The conversation log rolls over at the size the room is given, keeping one older file.
TEST(HostileRoom, TheConversationLogRollsOverAtItsSize)
{
    Room room({"--log-roll-kib", "4"});
    const std::string log = room.dir() + "/conversation.log";
    for (int i = 0; i < 16; ++i)
    {
        auto client = openLobby(room);
        ASSERT_TRUE(client);
    }
    // Each connection's lines reach the file by the room's next step: woken by the folder's changes.
    const int changes = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(changes, 0);
    inotify_add_watch(changes, room.dir().c_str(), IN_CREATE | IN_MOVED_TO | IN_MODIFY);
    std::vector<char> events(4096);
    nettest::pumpUntil(
        [&]
        {
            while (read(changes, events.data(), events.size()) > 0)
            {
            }
            return sizeOf(log + ".1") > 0;
        },
        {changes}, kLimit);
    close(changes);
    EXPECT_GT(sizeOf(log + ".1"), 0u);
    EXPECT_LE(sizeOf(log + ".1"), 4096u);
    EXPECT_LE(sizeOf(log), 4096u);
}

// The room's output as run.sh keeps it (build/run/room.out): owner-only, also where an older file
// was readable by others, and rolled over to one older file before it would pass its size.
TEST(HostileRoom, TheRoomsOutputAsTheRunScriptKeepsItIsOwnerOnlyAndRollsOver)
{
    nettest::TempDir dir;
    const std::string file = dir.file("room.out");
    nettest::writeFile(file, "an older run\n");
    ::chmod(file.c_str(), 0644);
    std::string input;
    std::vector<std::string> lines;
    for (int i = 0; i < 25; ++i)
    {
        lines.push_back("line " + std::string(i < 10 ? "0" : "") + std::to_string(i) + " ..");
        input += lines.back() + "\n";
    }
    std::string output;
    ASSERT_EQ(0,
              Room::runToEnd({"/bin/bash", sourceFile("scripts/roll-output.sh"), file, "100"}, input, output))
        << output;
    const auto mode = [](const std::string& path) {
        return static_cast<unsigned>(std::filesystem::status(path).permissions() &
                                     std::filesystem::perms::mask);
    };
    EXPECT_EQ(0600u, mode(file));
    EXPECT_EQ(0600u, mode(file + ".1"));
    // Eleven bytes a line: nine fit in 100.
    EXPECT_EQ(9u * 11u, sizeOf(file + ".1"));
    EXPECT_EQ(7u * 11u, sizeOf(file));
    std::string kept;
    for (int i = 9; i < 25; ++i)
        kept += lines[static_cast<std::size_t>(i)] + "\n";
    EXPECT_EQ(kept, readFile(file + ".1") + readFile(file));
}

// The room's output of an earlier start (a room that was killed) is kept in the older file when
// the next start begins a new one, whether the copy itself or run.sh's start step finds it; an
// empty file leaves the older one as it was.
TEST(HostileRoom, TheRoomsOutputOfAnEarlierStartIsKeptInTheOlderFile)
{
    struct CStart
    {
        const char* name;
        std::string earlier;
        bool beginFirst; // run.sh's start step before the copy
    };
    const std::vector<CStart> starts{
        {"the copy finds it", "killed here\n", false},
        {"the start step finds it", "killed here\n", true},
        {"nothing to keep", "", true},
    };
    const auto mode = [](const std::string& path) {
        return static_cast<unsigned>(std::filesystem::status(path).permissions() &
                                     std::filesystem::perms::mask);
    };
    for (const CStart& start : starts)
    {
        SCOPED_TRACE(start.name);
        nettest::TempDir dir;
        const std::string file = dir.file("room.out");
        nettest::writeFile(file + ".1", "two starts ago\n");
        nettest::writeFile(file, start.earlier);
        ::chmod(file.c_str(), 0644);
        std::string output;
        if (start.beginFirst)
        {
            ASSERT_EQ(0, Room::runToEnd({"/bin/bash", sourceFile("scripts/roll-output.sh"), "--begin", file},
                                        "", output))
                << output;
            EXPECT_EQ("", readFile(file));
            EXPECT_EQ(0600u, mode(file));
        }
        ASSERT_EQ(0, Room::runToEnd({"/bin/bash", sourceFile("scripts/roll-output.sh"), file, "100"},
                                    "started\n", output))
            << output;
        EXPECT_EQ("started\n", readFile(file));
        EXPECT_EQ(start.earlier.empty() ? "two starts ago\n" : start.earlier, readFile(file + ".1"));
        EXPECT_EQ(0600u, mode(file));
        EXPECT_EQ(0600u, mode(file + ".1"));
    }
}

// A web token ends with its lobby connection, at log-out and after its idle time.
TEST_F(HostileWeb, ATokenEndsWithItsConnection)
{
    startLoggedIn();
    const std::string balance = "/api/v1/users/get-user-balance?auth=";
    auto res = secure()->Get(balance + auth);
    ASSERT_TRUE(res);
    EXPECT_EQ(200, res->status) << res->body;
    // The dollar account's dollars under their own name, its euros beside them.
    EXPECT_NE(std::string::npos, res->body.find("{\"currency\":\"USD\",\"amount\":\"250000\"}")) << res->body;
    EXPECT_NE(std::string::npos, res->body.find("\"currency\":\"EUR\"")) << res->body;
    EXPECT_EQ(std::string::npos, res->body.find("1250"))
        << "the fixture's balance, not the player's: " << res->body;
    lobby.reset();
    // The room notices the close on its next step.
    int status = 200;
    const auto until = std::chrono::steady_clock::now() + kLimit;
    while (status == 200 && std::chrono::steady_clock::now() < until)
    {
        auto again = secure()->Get(balance + auth);
        ASSERT_TRUE(again);
        status = again->status;
    }
    EXPECT_EQ(401, status);
}

TEST(HostileBridge, ATokenIdlePastItsTimeEnds)
{
    localroom::CWebBridge bridge;
    std::int64_t now = 1000;
    bridge.setClock([&now] { return now; });
    bridge.addSession("t", "alice", 7);
    localroom::CWebSession session;
    now += localroom::CWebBridge::kIdleSeconds;
    EXPECT_TRUE(bridge.findSession("t", session)) << "a use keeps it alive";
    now += localroom::CWebBridge::kIdleSeconds;
    EXPECT_TRUE(bridge.findSession("t", session));
    now += localroom::CWebBridge::kIdleSeconds + 1;
    EXPECT_FALSE(bridge.findSession("t", session));
    EXPECT_FALSE(bridge.findSession("t", session));
}

// Every route of a player's own things answers 401 without his token; the plain port serves
// only files and "check", and nothing asked for with a token.
TEST_F(HostileWeb, EveryPlayerRouteIsRefusedWithoutAToken)
{
    startLoggedIn();
    const std::pair<const char*, const char*> routes[] = {
        {"GET", "clientapi/friends/count"},
        {"GET", "treasure-chests/info/open-chests"},
        {"POST", "regulars/game-environment/settings"},
        {"POST", "in-app-purchase/app-store/transaction/verify"},
        {"POST", "in-app-purchase/internal/product/purchase"},
        {"POST", "clubs/42/in-app-purchase/internal/product/purchase"},
        {"POST", "clubs/42/in-app-purchase/app-store/transaction/verify"},
        {"GET", "users/get-user-balance"},
        {"GET", "users/me/in-app-purchase/purchases"},
        {"POST", "notifications/onesignal/device"},
        {"POST", "notifications/onesignal/device/bind-user"},
        {"POST", "clubs/42/export/results"},
        {"GET", "users/me/features"},
        {"GET", "clientapi/player/account-data"},
        {"GET", "clientapi/users/can-change-nick"},
    };
    for (const auto& [method, route] : routes)
        for (const std::string& token : {std::string(), std::string("?auth=not-a-session")})
        {
            SCOPED_TRACE(std::string(method) + " " + route + token);
            const std::string path = std::string("/api/v1/") + route + token;
            auto res =
                std::string(method) == "GET"
                    ? secure()->Get(path)
                    : secure()->Post(path, httplib::MultipartFormDataItems{{"productId", "22", "", ""}});
            ASSERT_TRUE(res);
            EXPECT_EQ(401, res->status) << res->body;
        }
    auto plain = httplib::Client("127.0.0.1", httpPort);
    auto check = plain.Get("/check");
    ASSERT_TRUE(check);
    EXPECT_EQ(200, check->status);
    auto file = plain.Get("/content/Loader.ini");
    ASSERT_TRUE(file);
    EXPECT_EQ(200, file->status);
    auto withToken = plain.Get("/content/Loader.ini?auth=" + auth);
    ASSERT_TRUE(withToken);
    EXPECT_EQ(403, withToken->status);
    auto api = plain.Get("/api/v1/money/tooltip/rates");
    ASSERT_TRUE(api);
    EXPECT_EQ(404, api->status);
    auto deposit = plain.Post("/cashier/deposit/credit", "auth=" + auth + "&moneyType=R&amount=100",
                              "application/x-www-form-urlencoded");
    ASSERT_TRUE(deposit);
    EXPECT_EQ(404, deposit->status);
    auto page = plain.Get("/site/account/view");
    ASSERT_TRUE(page);
    EXPECT_EQ(404, page->status);
}

// One statement on the room's database beside the running room (its journal lets a second writer in).
void execOnRecords(const std::string& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(file.c_str(), &db));
    sqlite3_busy_timeout(db, 10000);
    char* error = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error)) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

std::string fixtureBody(int type)
{
    const std::string number = (type < 10 ? "0" : "") + std::to_string(type);
    return readFile(sourceFile("localroom/fixtures/webapi/" + number + (type == 6 ? ".txt" : ".json")));
}

std::string idOf(const std::string& body)
{
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    return reply.is_object() && reply.contains("data") && reply["data"].is_object()
               ? reply["data"].value("id", std::string())
               : std::string();
}

const AccountSpec kAlice{"alice", "pw-Alice-1234", "", ""};
const AccountSpec kBob{"bob", "pw-Bob-12345", "", ""};
const AccountSpec kCarol{"carol", "pw-Carol-1234", "", ""};

struct RouteCase
{
    int type;
    const char* method;
    const char* route;
    std::vector<std::pair<std::string, std::string>> parts;
    std::string aliceOnly; // in Alice's answer, never in Bob's (empty: the answers differ)
};

// Every player route answers the token's player from the room's records: what Alice did through
// the routes or the room shows in her answers and never in Bob's, and no answer is a fixture's.
TEST_F(HostileWeb, PlayerRoutesAnswerEachPlayersOwnRecords)
{
    start({}, {kAlice, kBob, kCarol});
    auto aliceLobby = loggedInClient(*room, room->lobbyPort(), true, kAlice);
    auto bobLobby = loggedInClient(*room, room->lobbyPort(), true, kBob);
    const std::string alice = tokenOf(*aliceLobby);
    const std::string bob = tokenOf(*bobLobby);
    ASSERT_FALSE(alice.empty());
    ASSERT_FALSE(bob.empty());

    // Alice sends Carol money: Carol is her contact.
    auto transfer = aliceLobby->make("RequestMoneyTransferToPlayer");
    transfer->set("playerNick", lum::base::CStringUtf8(kCarol.login));
    transfer->set<long long>("amount", 100);
    transfer->set<int>("moneyType", 'P');
    transfer->set("notes", "thanks");
    const Message sent = aliceLobby->waitForReply(aliceLobby->send(transfer));
    ASSERT_TRUE(sent);
    ASSERT_EQ(0, sent->get<int>("resultCode"));

    // Alice buys a pass, in the room and in club 42; Bob buys time.
    const auto buy = [&](const std::string& token, const std::string& route, const std::string& product)
    {
        auto res = call(token, "POST", route, {{"productId", product}});
        EXPECT_TRUE(res);
        if (!res)
            return std::string();
        EXPECT_EQ(200, res->status) << res->body;
        EXPECT_NE(fixtureBody(17), res->body);
        EXPECT_NE(std::string::npos, res->body.find("\"success\":true")) << res->body;
        return idOf(res->body);
    };
    const std::string purchase = "in-app-purchase/internal/product/purchase";
    const std::string alicePass = buy(alice, purchase, "22");
    const std::string aliceClubPass = buy(alice, "clubs/42/" + purchase, "22");
    const std::string bobTime = buy(bob, purchase, "21");
    ASSERT_FALSE(alicePass.empty());
    ASSERT_FALSE(bobTime.empty());
    EXPECT_NE(alicePass, bobTime);
    auto unknownProduct = call(alice, "POST", purchase, {{"productId", "999"}});
    ASSERT_TRUE(unknownProduct);
    EXPECT_EQ(422, unknownProduct->status) << unknownProduct->body;

    // Alice binds two devices and keeps a table setting; the room notes an open chest of hers.
    for (const char* device : {"alice-phone", "alice-tablet"})
    {
        auto bound = call(alice, "POST", "notifications/onesignal/device", {{"deviceId", device}});
        ASSERT_TRUE(bound);
        EXPECT_EQ(200, bound->status) << bound->body;
    }
    auto set = call(alice, "POST", "regulars/game-environment/settings", {{"autoMuck", "alice-muck"}});
    ASSERT_TRUE(set);
    EXPECT_EQ(200, set->status) << set->body;
    auto chest = call(alice, "GET", "treasure-chests/info/open-chests");
    ASSERT_TRUE(chest);
    EXPECT_EQ("{\"count\":0}", chest->body) << "a player starts with no chest";
    const std::string records = room->dir() + "/room.db";
    execOnRecords(records,
                  "UPDATE web_records SET value = '{\"count\":2}' WHERE kind = 'chests' AND player_id = "
                  "(SELECT player_id FROM web_records WHERE kind = 'purchase' AND record_id = " +
                      alicePass + ")");

    const RouteCase cases[] = {
        {4, "GET", "clientapi/friends/count", {}, "\"nick\":\"carol\""},
        {5, "GET", "treasure-chests/info/open-chests", {}, "\"count\":2"},
        {6, "POST", "regulars/game-environment/settings", {{"autoMuck", "1"}}, ""},
        {20, "GET", "users/me/in-app-purchase/purchases", {}, "\"id\":\"" + alicePass + "\""},
        {21, "POST", "notifications/onesignal/device", {{"deviceId", "third"}}, "\"devices\":3"},
        {22, "POST", "clubs/42/export/results", {{"clubId", "42"}}, ""},
        {23, "GET", "users/me/features", {}, "Low stakes pass"},
        {17, "POST", "in-app-purchase/internal/product/purchase", {{"productId", "21"}}, ""},
    };
    for (const RouteCase& c : cases)
    {
        SCOPED_TRACE(c.route);
        auto ofAlice = call(alice, c.method, c.route, c.parts);
        auto ofBob = call(bob, c.method, c.route, c.parts);
        ASSERT_TRUE(ofAlice);
        ASSERT_TRUE(ofBob);
        EXPECT_EQ(200, ofAlice->status) << ofAlice->body;
        EXPECT_EQ(200, ofBob->status) << ofBob->body;
        for (const std::string* body : {&ofAlice->body, &ofBob->body})
            EXPECT_NE(fixtureBody(c.type), *body) << "a fixture served to a player";
        if (!c.aliceOnly.empty())
        {
            EXPECT_NE(std::string::npos, ofAlice->body.find(c.aliceOnly)) << ofAlice->body;
            EXPECT_EQ(std::string::npos, ofBob->body.find(c.aliceOnly)) << ofBob->body;
        }
        else if (c.type != 6)
        {
            EXPECT_NE(ofAlice->body, ofBob->body);
        }
    }
    // Bob's purchases are his time alone.
    auto bobPurchases = call(bob, "GET", "users/me/in-app-purchase/purchases");
    ASSERT_TRUE(bobPurchases);
    EXPECT_NE(std::string::npos, bobPurchases->body.find("\"id\":\"" + bobTime + "\"")) << bobPurchases->body;
    EXPECT_EQ(std::string::npos, bobPurchases->body.find("\"product-id\":\"22\"")) << bobPurchases->body;

    // A transaction verifies only for its buyer (and, in a club, only in its club).
    struct Verify
    {
        std::string token;
        std::string route;
        std::string transaction;
        int status;
    };
    const std::string verify = "in-app-purchase/app-store/transaction/verify";
    const Verify verifies[] = {
        {alice, verify, alicePass, 200},
        {alice, verify, bobTime, 422},
        {bob, verify, alicePass, 422},
        {bob, verify, bobTime, 200},
        {alice, verify, "not-a-number", 422},
        {alice, "clubs/42/in-app-purchase/app-store/transaction/verify", aliceClubPass, 200},
        {alice, "clubs/43/in-app-purchase/app-store/transaction/verify", aliceClubPass, 422},
        {bob, "clubs/42/in-app-purchase/app-store/transaction/verify", aliceClubPass, 422},
    };
    for (const Verify& v : verifies)
    {
        SCOPED_TRACE(v.route + " " + v.transaction + (v.token == alice ? " by alice" : " by bob"));
        auto res = call(v.token, "POST", v.route, {{"productId", "22"}, {"receiptData", v.transaction}});
        ASSERT_TRUE(res);
        EXPECT_EQ(v.status, res->status) << res->body;
        EXPECT_EQ(v.status == 200, res->body.find("\"status\":\"accepted\"") != std::string::npos)
            << res->body;
        EXPECT_NE(fixtureBody(14), res->body);
    }

    // What the routes wrote is the room's: it is there after a restart.
    room->killAndRestart();
    httpsPort = portAfter(room->output(), "localroom: https 127.0.0.1:");
    auto again = loggedInClient(*room, room->lobbyPort(), true, kAlice);
    auto kept = call(tokenOf(*again), "GET", "users/me/in-app-purchase/purchases");
    ASSERT_TRUE(kept);
    EXPECT_NE(std::string::npos, kept->body.find("\"id\":\"" + alicePass + "\"")) << kept->body;
    EXPECT_EQ(401, call(alice, "GET", "users/me/in-app-purchase/purchases")->status) << "the old token ended";
}

// The web side's bounds are the room's options; the quota of an account counts the files it keeps
// from earlier runs, and a later upload replaces none of them.
TEST_F(HostileWeb, UploadCapsAndConnectionLimitsAreRoomOptionsAndTheQuotaOutlivesARestart)
{
    start({"--upload-mib", "4", "--upload-account-mib", "10", "--http-per-address", "4"}, {kPlayer});
    const auto upload = [&](std::size_t bytes)
    {
        auto client = loggedInClient(*room, room->lobbyPort(), true, kPlayer);
        httplib::MultipartFormDataItems items{{"auth", tokenOf(*client), "", ""},
                                              {"avatarimg", jpegLike(bytes), "a.jpg", "image/jpeg"}};
        auto res = secure()->Post("/site/account/avatar/view", items);
        return res ? res->status : 0;
    };
    {
        // Past the cap of one upload: refused by its length, before the body.
        RawClient client(httpsPort, true);
        ASSERT_TRUE(client.connected());
        ASSERT_TRUE(client.send("POST /site/account/avatar/view HTTP/1.1\r\nHost: x\r\nContent-Type: "
                                "multipart/form-data; boundary=XyZ\r\nContent-Length: " +
                                std::to_string(5u << 20) + "\r\n\r\n"));
        EXPECT_EQ(413, statusOf(client.readAll(5000 * timeScale())));
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(200, upload(3u << 20)) << i;
    room->killAndRestart();
    httpPort = portAfter(room->output(), "localroom: http 127.0.0.1:");
    httpsPort = portAfter(room->output(), "localroom: https 127.0.0.1:");
    EXPECT_EQ(413, upload(3u << 20)) << "9 MiB kept before the restart, 10 MiB the cap";
    EXPECT_EQ(200, upload(1u << 20));
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(room->dir()) / "uploads" / "accounts" / kPlayer.login;
    std::uintmax_t kept = 0;
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    {
        kept += fs::file_size(entry.path());
        ++files;
    }
    EXPECT_EQ(4, files) << "a file of the earlier run was replaced";
    EXPECT_EQ(10u << 20, kept);

    // Four connections from one address; the fifth and further are closed at once.
    std::vector<std::unique_ptr<RawClient>> clients;
    std::vector<pollfd> fds;
    for (int i = 0; i < 8; ++i)
    {
        clients.push_back(std::make_unique<RawClient>(httpPort, false, "127.0.0.7"));
        ASSERT_TRUE(clients.back()->connected());
        fds.push_back(pollfd{clients.back()->descriptor(), POLLIN, 0});
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1000);
    int closed = 0;
    while (closed < 4 && std::chrono::steady_clock::now() < until)
    {
        ::poll(fds.data(), fds.size(), 100);
        closed = 0;
        for (const pollfd& p : fds)
            closed += (p.revents & (POLLIN | POLLHUP)) != 0 ? 1 : 0;
    }
    EXPECT_EQ(4, closed);
}

// The room lists the web side's bounds among its options.
TEST(HostileRoom, TheHelpListsTheWebSidesBounds)
{
    std::string output;
    EXPECT_EQ(0, Room::runToEnd({LOCALROOM_EXECUTABLE, "--help"}, "", output));
    for (const char* option : {"--upload-mib", "--upload-account-mib", "--http-per-address",
                               "--http-connections", "--http-wait-ms"})
        EXPECT_NE(std::string::npos, output.find(option)) << option;
}

// Five wrong logins of an account from one address in a minute make that pair's next tries wait,
// each wrong one twice as long; a right one after the wait logs in.
TEST(LoginThrottle, FiveWrongLoginsOfAPairInAMinuteMakeItsNextWaitLongerEachTime)
{
    using localroom::CLoginThrottle;
    CLoginThrottle throttle;
    std::int64_t now = 1000000;
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(0, throttle.waitMs("bob", "10.0.0.1", now));
        EXPECT_EQ(0, throttle.failed("bob", "10.0.0.1", now)) << i;
        now += 1000;
    }
    EXPECT_EQ(CLoginThrottle::kFirstDelayMs, throttle.failed("bob", "10.0.0.1", now));
    EXPECT_EQ(CLoginThrottle::kFirstDelayMs, throttle.waitMs("bob", "10.0.0.1", now));
    // One player's typos hold neither another account on the address nor him elsewhere.
    EXPECT_EQ(0, throttle.waitMs("carol", "10.0.0.1", now)) << "the address shared";
    EXPECT_EQ(0, throttle.waitMs("bob", "10.0.0.2", now)) << "another address";
    now += CLoginThrottle::kFirstDelayMs;
    EXPECT_EQ(0, throttle.waitMs("bob", "10.0.0.1", now));
    EXPECT_EQ(2 * CLoginThrottle::kFirstDelayMs, throttle.failed("bob", "10.0.0.1", now));
    now += 2 * CLoginThrottle::kFirstDelayMs;
    EXPECT_EQ(4 * CLoginThrottle::kFirstDelayMs, throttle.failed("bob", "10.0.0.1", now));
    for (int i = 0; i < 20; ++i)
    {
        now += throttle.waitMs("bob", "10.0.0.1", now);
        throttle.failed("bob", "10.0.0.1", now);
    }
    EXPECT_EQ(CLoginThrottle::kMostDelayMs, throttle.waitMs("bob", "10.0.0.1", now)) << "the wait has a most";
    // The right password after the wait: the pair is free again.
    now += CLoginThrottle::kMostDelayMs;
    throttle.succeeded("bob", "10.0.0.1");
    EXPECT_EQ(0, throttle.waitMs("bob", "10.0.0.1", now));
    // Wrong ones spread wider than the window stay free.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(0, throttle.failed("carol", "10.0.0.1", now += CLoginThrottle::kWindowMs / 4 + 1)) << i;
}

// A guesser cannot turn the throttle against a player: a hundred wrong passwords for alice from
// other addresses leave her right one from an address she logged in from before at once; an
// address's own count refuses only that address, and only past far more than one player's typos.
TEST(LoginThrottle, FailuresElsewhereDoNotRefuseAPlayerAtHome)
{
    using localroom::CLoginThrottle;
    CLoginThrottle throttle;
    std::int64_t now = 1000000;
    throttle.succeeded("alice", "10.0.0.1");
    for (int i = 0; i < 100; ++i)
        throttle.failed("alice", "10.0.1." + std::to_string(i % 50), now += 100);
    EXPECT_EQ(0, throttle.waitMs("alice", "10.0.0.1", now)) << "her own address";
    EXPECT_LT(0, throttle.waitMs("alice", "10.0.2.1", now)) << "an address she never logged in from";
    EXPECT_EQ(0, throttle.waitMs("dave", "10.0.2.1", now)) << "another account there";

    // Many accounts guessed from one address: that address waits, its neighbour does not.
    for (int i = 0; i < CLoginThrottle::kAddressFreeTries - 1; ++i)
        EXPECT_EQ(0, throttle.failed("user" + std::to_string(i), "10.0.3.1", now += 10)) << i;
    EXPECT_EQ(CLoginThrottle::kFirstDelayMs, throttle.failed("nobody", "10.0.3.1", now += 10));
    EXPECT_EQ(CLoginThrottle::kFirstDelayMs, throttle.waitMs("erin", "10.0.3.1", now));
    EXPECT_EQ(0, throttle.waitMs("erin", "10.0.3.2", now));
}

// Against the room, every client on 127.0.0.1: the fifth wrong password and the try during the
// wait are told the wait (the throttle's code, whose text the client shows); another account's
// login on the same address is untouched; once the room's clock has moved past the wait, the right
// password logs in.
TEST(LoginThrottle, TheRoomTellsTheWaitAndHoldsOnlyThePair)
{
    using localroom::CLoginThrottle;
    nettest::TempDir control;
    const std::string controlFile = control.file("faults.txt");
    nettest::writeFile(controlFile, "");
    Room room({"--control", controlFile}, {kBob, kCarol});
    auto client = openLobby(room);
    const auto textOf = [](const Message& result)
    { return result->get<lum::base::CStringUtf8>("text").toStdString(); };
    for (int i = 0; i < CLoginThrottle::kFreeTries; ++i)
    {
        const Message result =
            client->waitForReply(sendLogin(*client, kBob.login, "wrong-" + std::to_string(i)));
        ASSERT_TRUE(result);
        // The fifth begins the wait and says so.
        const bool last = i + 1 == CLoginThrottle::kFreeTries;
        EXPECT_EQ(last ? CLoginThrottle::kThrottledResult : 3, result->get<int>("resultCode")) << i;
        EXPECT_EQ(last, textOf(result).find("Please wait 2 s") != std::string::npos)
            << i << ": " << textOf(result);
    }
    Message refused = client->waitForReply(sendLogin(*client, kBob.login, kBob.password));
    ASSERT_TRUE(refused);
    EXPECT_EQ(CLoginThrottle::kThrottledResult, refused->get<int>("resultCode"));
    EXPECT_NE(std::string::npos, textOf(refused).find("Too many failed logins. Please wait"))
        << textOf(refused);
    EXPECT_TRUE(room.process().waitForOutput("login throttled for 127.0.0.1", kLimit));
    auto other = openLobby(room);
    const Message carol = other->waitForReply(sendLogin(*other, kCarol.login, kCarol.password));
    ASSERT_TRUE(carol);
    EXPECT_EQ(2, carol->get<int>("resultCode")) << textOf(carol);
    // The room's clock moves ahead past the wait.
    nettest::writeFile(controlFile,
                       "clock@+" + std::to_string(CLoginThrottle::kFirstDelayMs / 1000 + 1) + "\n");
    ASSERT_TRUE(room.waitForConversation("clock"));
    const Message loggedIn = client->waitForReply(sendLogin(*client, kBob.login, kBob.password));
    ASSERT_TRUE(loggedIn);
    EXPECT_EQ(2, loggedIn->get<int>("resultCode")) << textOf(loggedIn);
}

// Wrong codes of the second step against the room: the fifth locks it and is told the wait in the
// client's language (the throttle's code, whose text the client shows from its skin); while locked
// even the right code is refused, with the password alone no code is mailed, and no other server
// takes a code; once the room's clock has moved past the lock, the right code logs in, and the
// count starts afresh.
TEST(LoginThrottle, FiveWrongCodesLockTheSecondStepForItsWait)
{
    using localroom::CLoginThrottle;
    const AccountSpec dora{"dora", "pw-Dora-31415", "tfa", "271828"};
    const AccountSpec erik{"erik", "pw-Erik-27182", "tfa=E", "000000"};
    nettest::TempDir control;
    const std::string controlFile = control.file("faults.txt");
    nettest::writeFile(controlFile, "");
    Room room({"--control", controlFile}, {dora, erik});
    const auto textOf = [](const Message& result)
    { return result->get<lum::base::CStringUtf8>("text").toStdString(); };
    const std::string wait = std::to_string(CLoginThrottle::kCodeLockMs / 1000) + " s";
    // An open lobby connection that announced the language.
    const auto lobbyIn = [&room](const char* locale)
    {
        auto client = std::make_unique<Client>(room.caPem(), room.lobbyPort());
        EXPECT_TRUE(client->waitConnected());
        Message version = client->make("ClientVersion");
        version->set("clientVersion", "ZudUzivo");
        version->set<unsigned int>("protocolVersion", 135);
        version->set("locale", locale);
        EXPECT_TRUE(client->waitForReply(client->send(version)));
        EXPECT_TRUE(client->waitForType("ConfigureClient"));
        return client;
    };
    auto client = lobbyIn("en");
    for (int i = 0; i < CLoginThrottle::kCodeFreeTries; ++i)
    {
        const Message result =
            client->waitForReply(sendLogin(*client, dora.login, dora.password, std::to_string(100000 + i)));
        ASSERT_TRUE(result);
        const bool last = i + 1 == CLoginThrottle::kCodeFreeTries;
        EXPECT_EQ(last ? CLoginThrottle::kThrottledResult : 10, result->get<int>("resultCode")) << i;
        EXPECT_EQ(last, textOf(result).find("Please wait " + wait) != std::string::npos)
            << i << ": " << textOf(result);
    }
    EXPECT_TRUE(room.process().waitForOutput("the second step of dora is locked", kLimit));
    struct Try
    {
        const char* locale;
        const char* code;
        const char* words;
    };
    for (const Try& t : {Try{"en", "271828", "Too many failed logins. Please wait "},
                         Try{"de", "271828", "Zu viele fehlgeschlagene Anmeldungen. Bitte warten Sie "},
                         Try{"en", "100009", "Too many failed logins. Please wait "},
                         Try{"en", "", "Too many failed logins. Please wait "}})
    {
        SCOPED_TRACE(std::string(t.locale) + " code '" + t.code + "'");
        auto other = lobbyIn(t.locale);
        const Message refused = other->waitForReply(sendLogin(*other, dora.login, dora.password, t.code));
        ASSERT_TRUE(refused);
        EXPECT_EQ(CLoginThrottle::kThrottledResult, refused->get<int>("resultCode"));
        EXPECT_EQ(0u, textOf(refused).rfind(t.words, 0)) << textOf(refused);
    }
    // The game server takes no code while the lobby's is locked.
    {
        Client game(room.caPem(), room.gamePort());
        ASSERT_TRUE(game.waitConnected());
        ASSERT_TRUE(game.waitForReply(game.sendVersion()));
        const Message refused = game.waitForReply(sendLogin(game, dora.login, dora.password, dora.code));
        ASSERT_TRUE(refused);
        EXPECT_EQ(CLoginThrottle::kThrottledResult, refused->get<int>("resultCode")) << textOf(refused);
    }
    // A mailed second step, locked, mails no code for a login with the password alone.
    for (int i = 0; i < CLoginThrottle::kCodeFreeTries; ++i)
        ASSERT_TRUE(
            client->waitForReply(sendLogin(*client, erik.login, erik.password, "99999" + std::to_string(i))));
    const std::string codesBefore = readFile(room.dir() + "/activation-codes.txt");
    const Message mailed = client->waitForReply(sendLogin(*client, erik.login, erik.password));
    ASSERT_TRUE(mailed);
    EXPECT_EQ(CLoginThrottle::kThrottledResult, mailed->get<int>("resultCode")) << textOf(mailed);
    EXPECT_EQ(codesBefore, readFile(room.dir() + "/activation-codes.txt"));

    // The room's clock moves past the lock: the right code logs in.
    nettest::writeFile(controlFile,
                       "clock@+" + std::to_string(CLoginThrottle::kCodeLockMs / 1000 + 1) + "\n");
    ASSERT_TRUE(room.waitForConversation("clock"));
    auto after = lobbyIn("en");
    const Message loggedIn = after->waitForReply(sendLogin(*after, dora.login, dora.password, dora.code));
    ASSERT_TRUE(loggedIn);
    EXPECT_EQ(2, loggedIn->get<int>("resultCode")) << textOf(loggedIn);
    // Afresh: four wrong codes are told wrong, none locks.
    auto again = lobbyIn("en");
    for (int i = 0; i + 1 < CLoginThrottle::kCodeFreeTries; ++i)
    {
        const Message result =
            again->waitForReply(sendLogin(*again, dora.login, dora.password, std::to_string(200000 + i)));
        ASSERT_TRUE(result);
        EXPECT_EQ(10, result->get<int>("resultCode")) << i << ": " << textOf(result);
    }
}

// Against the room, from many addresses: a hundred wrong passwords for alice from fifty addresses
// she never used leave her right password from the address she logged in from before logged in at
// once; from an address she never used it waits (the account's count refuses only those).
TEST(LoginThrottle, AHundredWrongPasswordsFromElsewhereLeaveAlicesLoginAtHomeIn)
{
    using localroom::CLoginThrottle;
    Room room({}, {kAlice});
    const auto from = [&room](const std::string& address)
    {
        auto client = std::make_unique<Client>(room.caPem(), room.lobbyPort(), address);
        if (!client->waitConnected() || !client->waitForReply(client->sendVersion()))
            return std::unique_ptr<Client>();
        return client;
    };
    const auto resultOf = [](Client& client, std::uint32_t id)
    {
        const Message reply = client.waitForReply(id);
        return reply ? reply->get<int>("resultCode") : -1;
    };
    {
        auto home = from("127.0.0.1");
        ASSERT_TRUE(home);
        ASSERT_EQ(2, resultOf(*home, sendLogin(*home, kAlice.login, kAlice.password)));
    }
    std::vector<std::unique_ptr<Client>> guessers;
    for (int i = 0; i < 50; ++i)
    {
        guessers.push_back(from("127.0.1." + std::to_string(i + 1)));
        ASSERT_TRUE(guessers.back()) << i;
    }
    int wrong = 0;
    int throttled = 0;
    for (int round = 0; round < 2; ++round)
    {
        std::vector<std::uint32_t> ids;
        for (auto& guesser : guessers)
            ids.push_back(sendLogin(*guesser, kAlice.login, "wrong-" + std::to_string(round)));
        for (std::size_t i = 0; i < guessers.size(); ++i)
        {
            const int result = resultOf(*guessers[i], ids[i]);
            wrong += result == 3 ? 1 : 0;
            throttled += result == CLoginThrottle::kThrottledResult ? 1 : 0;
        }
    }
    EXPECT_EQ(100, wrong + throttled);
    EXPECT_GT(throttled, 0) << "past the account's bound for addresses it never used";
    auto home = from("127.0.0.1");
    ASSERT_TRUE(home);
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(2, resultOf(*home, sendLogin(*home, kAlice.login, kAlice.password)));
    std::cout << "alice at home after 100 wrong passwords from 50 other addresses (" << throttled
              << " of them throttled): logged in in "
              << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                       asked)
                     .count()
              << " ms\n";
    auto away = from("127.0.2.1");
    ASSERT_TRUE(away);
    EXPECT_EQ(CLoginThrottle::kThrottledResult,
              resultOf(*away, sendLogin(*away, kAlice.login, kAlice.password)));
}

// Accepted uploads are kept on disk per account (0600 files in 0700 folders) up to the account's
// cap, past which they are refused with 413; the room's memory does not keep them.
TEST_F(HostileWeb, UploadsGoToTheAccountsFolderUpToItsCap)
{
    startLoggedIn();
    const long before = residentKiB(room->process().pid());
    const std::string picture = jpegLike(15u << 20);
    std::vector<int> statuses;
    for (int i = 0; i < 5; ++i)
    {
        httplib::MultipartFormDataItems items{{"auth", auth, "", ""},
                                              {"avatarimg", picture, "a.jpg", "image/jpeg"}};
        auto res = secure()->Post("/site/account/avatar/view", items);
        ASSERT_TRUE(res);
        statuses.push_back(res->status);
    }
    EXPECT_EQ((std::vector<int>{200, 200, 200, 200, 413}), statuses) << "a cap of 64 MiB per account";
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(room->dir()) / "uploads" / "accounts" / kPlayer.login;
    const auto mode = [](const fs::path& path)
    { return static_cast<unsigned>(fs::status(path).permissions() & fs::perms::mask); };
    EXPECT_EQ(0700u, mode(folder));
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    {
        ++files;
        EXPECT_EQ(0600u, mode(entry.path())) << entry.path();
        EXPECT_EQ(picture.size(), fs::file_size(entry.path()));
    }
    EXPECT_EQ(4, files);
    EXPECT_TRUE(fs::is_empty(fs::path(room->dir()) / "uploads" / "incoming")) << "no part left behind";
    const long after = residentKiB(room->process().pid());
    EXPECT_LT(after - before, 20 * 1024) << before << " KiB before, " << after << " KiB after";
}

struct BodyCase
{
    const char* name;
    const char* path;
    const char* contentType;
    bool chunked;
};

// A 100 MB body (a form part, an upload, an analytics batch; by its length or in chunks) is refused
// with 413 long before its end, and the room's memory comes back near where it started.
TEST_F(HostileWeb, HundredMegabyteBodiesAreRefusedEarlyAndTheMemoryComesBack)
{
    // Logged in: an upload's file is read only for a session.
    startLoggedIn();
    const long before = residentKiB(room->process().pid());
    const std::string form = "multipart/form-data; boundary=XyZ";
    const BodyCase cases[] = {
        {"WebApiPart", "/api/services/users/me/release-notes", form.c_str(), false},
        {"Upload", "/site/account/avatar/view", form.c_str(), false},
        {"Analytics", "/api/analytics/batch", "application/octet-stream", false},
        {"UploadInChunks", "/site/account/avatar/view", form.c_str(), true},
        {"AnalyticsInChunks", "/api/analytics/batch", "application/octet-stream", true},
        {"WebApiPartInChunks", "/api/services/users/me/release-notes", form.c_str(), true},
    };
    const std::size_t total = 100u << 20;
    const std::string chunk(1u << 20, 'a');
    for (const BodyCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        RawClient client(httpsPort, true);
        ASSERT_TRUE(client.connected());
        std::string head = std::string("POST ") + c.path +
                           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + c.contentType + "\r\n";
        head += c.chunked ? std::string("Transfer-Encoding: chunked\r\n\r\n")
                          : "Content-Length: " + std::to_string(total) + "\r\n\r\n";
        const std::string upload =
            std::string(c.path) == "/site/account/avatar/view"
                ? "--XyZ\r\nContent-Disposition: form-data; name=\"auth\"\r\n\r\n" + auth + "\r\n"
                : std::string();
        const std::string partHead = upload + "--XyZ\r\nContent-Disposition: form-data; name=\"avatarimg\"; "
                                              "filename=\"a.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n";
        std::string first = head;
        if (std::string(c.contentType) == form)
            first += c.chunked ? (hex(partHead.size()) + "\r\n" + partHead + "\r\n") : partHead;
        ASSERT_TRUE(client.send(first));
        std::size_t sent = 0;
        while (sent < total && !client.answerWaiting(0))
        {
            const std::string piece = c.chunked ? "100000\r\n" + chunk + "\r\n" : chunk;
            if (!client.send(piece))
                break;
            sent += chunk.size();
        }
        const auto asked = std::chrono::steady_clock::now();
        const std::string answer = client.readAll(10000 * timeScale());
        EXPECT_EQ(413, statusOf(answer)) << answer.substr(0, 200);
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(5 * timeScale()))
            << "the connection stayed open after the refusal";
        EXPECT_LT(sent, total / 2) << "the body was read far past the cap";
    }
    expectAnswering();
    const long after = residentKiB(room->process().pid());
    EXPECT_LT(after - before, 20 * 1024) << before << " KiB before, " << after << " KiB after";
    std::cout << "the room's resident memory: " << before << " KiB before, " << after << " KiB after\n";
}

// Lengths and chunks that are no numbers are refused, an address without a handler is not found,
// and no answer repeats what was sent.
TEST_F(HostileWeb, BadLengthsAndUnknownAddressesAreRefusedWithoutAnEcho)
{
    start();
    const std::string secret = "pw-echo-Secret-1";
    struct Case
    {
        const char* name;
        std::string request;
        int status;
    };
    const Case cases[] = {
        {"NegativeLength",
         "POST /api/analytics/batch HTTP/1.1\r\nHost: x\r\nContent-Length: -1\r\n\r\n" + secret, 400},
        {"BadChunkSize",
         "POST /api/analytics/batch HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n" +
             secret + "\r\n0\r\n\r\n",
         400},
        {"UnknownAddress",
         "POST /no/such/form HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
         "Connection: close\r\nContent-Length: " +
             std::to_string(9 + secret.size()) + "\r\n\r\npassword=" + secret,
         404},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        RawClient client(httpsPort, true);
        ASSERT_TRUE(client.connected());
        ASSERT_TRUE(client.send(c.request));
        const std::string answer = client.readAll(5000 * timeScale());
        EXPECT_EQ(c.status, statusOf(answer)) << answer.substr(0, 200);
        EXPECT_EQ(std::string::npos, answer.find(secret)) << answer;
    }
    expectAnswering();
}

// Registrations need no login: each address gets a bounded number of them, after which the room
// refuses with its reason before hashing anything; the accounts made log in with their passwords.
TEST_F(HostileWeb, RegistrationsFromOneAddressAreRefusedPastTheirBound)
{
    start();
    const auto registration = [&](const std::string& login)
    {
        httplib::MultipartFormDataItems items{
            {"login", login, "", ""}, {"password", "pw-" + login + "-99", "", ""}, {"email", "", "", ""}};
        auto res = secure()->Post("/site/registration/create", items);
        return res ? res->body : std::string("no answer");
    };
    constexpr int kBound = 20; // CPageActions::kRegistrationsPerAddress
    for (int i = 0; i < kBound; ++i)
        EXPECT_EQ("{\"ok\":true}", registration("newcomer" + std::to_string(i))) << i;
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(std::string::npos, registration("late" + std::to_string(i)).find("too-many-registrations"))
            << i;
    auto client = openLobby(*room);
    const Message loggedIn = client->waitForReply(sendLogin(*client, "newcomer7", "pw-newcomer7-99"));
    ASSERT_TRUE(loggedIn);
    EXPECT_EQ(2, loggedIn->get<int>("resultCode"));
    const Message unknown = client->waitForReply(sendLogin(*client, "late0", "pw-late0-99"));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(3, unknown->get<int>("resultCode"));
    expectAnswering();
}

// The protocol's registrations are bounded per address as the page's are: past the bound one
// address is refused before a password is hashed, with the room's code, while another address
// registers and the refused client is still answered.
TEST_F(HostileWeb, ProtocolRegistrationsFromOneAddressAreRefusedPastTheirBound)
{
    start();
    constexpr int kBound = 20; // CRegistrationBound::kPerAddress
    const auto registration = [](Client& client, const std::string& nick)
    {
        auto m = client.make("Register");
        m->set("nickName", lum::base::CStringUtf8(nick));
        m->set("password", lum::base::CStringUtf8("pw-" + nick + "-99"));
        return client.waitForReply(client.send(m));
    };
    const auto from = [this](const std::string& address)
    {
        auto client = std::make_unique<Client>(room->caPem(), room->lobbyPort(), address);
        if (!client->waitConnected() || !client->waitForReply(client->sendVersion()))
            return std::unique_ptr<Client>();
        return client;
    };
    auto crowd = from("127.0.3.1");
    ASSERT_TRUE(crowd);
    for (int i = 0; i < kBound; ++i)
    {
        const Message made = registration(*crowd, "crowd" + std::to_string(i));
        ASSERT_TRUE(made) << i;
        EXPECT_EQ(0, made->get<int>("resultCode")) << i;
    }
    for (int i = 0; i < 3; ++i)
    {
        const Message refused = registration(*crowd, "late" + std::to_string(i));
        ASSERT_TRUE(refused) << i;
        EXPECT_EQ(1, refused->get<int>("resultCode")) << i;
        EXPECT_NE(std::string::npos,
                  refused->get<lum::base::CStringUtf8>("text").toStdString().find("too-many-registrations"))
            << refused->get<lum::base::CStringUtf8>("text").toStdString();
    }
    EXPECT_TRUE(crowd->waitForReply(crowd->send("ClientPing")));
    auto other = from("127.0.3.2");
    ASSERT_TRUE(other);
    const Message made = registration(*other, "neighbour");
    ASSERT_TRUE(made);
    EXPECT_EQ(0, made->get<int>("resultCode"));
    auto client = openLobby(*room);
    const Message unknown = client->waitForReply(sendLogin(*client, "late0", "pw-late0-99"));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(3, unknown->get<int>("resultCode"));
    const Message loggedIn = client->waitForReply(sendLogin(*client, "neighbour", "pw-neighbour-99"));
    ASSERT_TRUE(loggedIn);
    EXPECT_EQ(2, loggedIn->get<int>("resultCode"));
}

// An address's registrations are one count whichever way they come: once it has spent its bound
// through the page it is refused over the protocol, and the other way round, each way with its own
// refusal text, while another address still registers either way.
TEST_F(HostileWeb, RegistrationsThroughThePageAndTheProtocolShareOneBound)
{
    start();
    constexpr int kBound = 20; // CRegistrationBound::kPerAddress
    const auto fromPage = [this](const std::string& from, const std::string& login)
    {
        const std::string body = "--XyZ\r\nContent-Disposition: form-data; name=\"login\"\r\n\r\n" + login +
                                 "\r\n--XyZ\r\nContent-Disposition: form-data; name=\"password\"\r\n\r\npw-" +
                                 login + "-99\r\n--XyZ--\r\n";
        RawClient client(httpsPort, true, from);
        if (!client.connected() ||
            !client.send("POST /site/registration/create HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                         "Connection: close\r\nContent-Type: multipart/form-data; boundary=XyZ\r\n"
                         "Content-Length: " +
                         std::to_string(body.size()) + "\r\n\r\n" + body))
            return std::string("no answer");
        return client.readAll(static_cast<int>(kLimit.count()));
    };
    const auto lobbyFrom = [this](const std::string& from)
    {
        auto client = std::make_unique<Client>(room->caPem(), room->lobbyPort(), from);
        if (!client->waitConnected() || !client->waitForReply(client->sendVersion()))
            return std::unique_ptr<Client>();
        return client;
    };
    const auto fromProtocol = [](Client& client, const std::string& nick)
    {
        auto m = client.make("Register");
        m->set("nickName", lum::base::CStringUtf8(nick));
        m->set("password", lum::base::CStringUtf8("pw-" + nick + "-99"));
        const Message answer = client.waitForReply(client.send(m));
        return answer ? std::to_string(answer->get<int>("resultCode")) + " " +
                            answer->get<lum::base::CStringUtf8>("text").toStdString()
                      : std::string("no answer");
    };
    const auto madeByPage = [](const std::string& answer)
    { return statusOf(answer) == 200 && answer.find("{\"ok\":true}") != std::string::npos; };
    const auto refusedByPage = [](const std::string& answer)
    { return statusOf(answer) == 422 && answer.find("too-many-registrations") != std::string::npos; };

    // The page spends the bound of one address; the protocol refuses that address only.
    for (int i = 0; i < kBound; ++i)
        EXPECT_TRUE(madeByPage(fromPage("127.0.5.1", "paged" + std::to_string(i)))) << i;
    auto spent = lobbyFrom("127.0.5.1");
    ASSERT_TRUE(spent);
    const std::string refused = fromProtocol(*spent, "latecomer1");
    EXPECT_EQ(0u, refused.rfind("1 too-many-registrations", 0)) << refused;
    auto fresh = lobbyFrom("127.0.5.2");
    ASSERT_TRUE(fresh);
    const std::string made = fromProtocol(*fresh, "neighbour1");
    EXPECT_EQ(0u, made.rfind("0 ", 0)) << made;

    // The protocol spends the bound of another address; the page refuses that address only.
    auto protocol = lobbyFrom("127.0.5.3");
    ASSERT_TRUE(protocol);
    for (int i = 0; i < kBound; ++i)
    {
        const std::string answer = fromProtocol(*protocol, "sent" + std::to_string(i));
        EXPECT_EQ(0u, answer.rfind("0 ", 0)) << i << ": " << answer;
    }
    const std::string pageRefused = fromPage("127.0.5.3", "latecomer2");
    EXPECT_TRUE(refusedByPage(pageRefused)) << pageRefused;
    const std::string pageMade = fromPage("127.0.5.4", "neighbour2");
    EXPECT_TRUE(madeByPage(pageMade)) << pageMade;

    // The refused nicks were never made; the others log in, each on a lobby of its own.
    auto client = openLobby(*room);
    for (const char* nick : {"latecomer1", "latecomer2"})
    {
        const Message unknown =
            client->waitForReply(sendLogin(*client, nick, std::string("pw-") + nick + "-99"));
        ASSERT_TRUE(unknown) << nick;
        EXPECT_EQ(3, unknown->get<int>("resultCode")) << nick;
    }
    for (const char* nick : {"paged3", "neighbour1", "sent5", "neighbour2"})
    {
        auto player = openLobby(*room);
        const Message loggedIn =
            player->waitForReply(sendLogin(*player, nick, std::string("pw-") + nick + "-99"));
        ASSERT_TRUE(loggedIn) << nick;
        EXPECT_EQ(2, loggedIn->get<int>("resultCode")) << nick;
    }
    expectAnswering();
}

// Registrations need no login: a thousand from ten addresses, ten at a time, make twenty accounts
// an address and two hundred in all and are refused past that ("too-many-registrations", before
// their passwords are hashed), while another client's pings are answered throughout (the hashes
// run beside the room's loop, each account is one row). bench_room measures the strict bound.
TEST_F(HostileWeb, AThousandRegistrationsFromTenAddressesAreBoundedAndLeaveOthersAnswered)
{
    start();
    auto other = openLobby(*room);
    ASSERT_TRUE(other->waitForReply(other->send("ClientPing")));
    constexpr int kAddresses = 10;
    constexpr int kEach = 100;
    std::mutex mutex;
    std::condition_variable finished;
    int running = kAddresses;
    std::map<std::string, int> made;
    int refused = 0;
    int otherwise = 0;
    std::vector<std::thread> registering;
    for (int a = 0; a < kAddresses; ++a)
        registering.emplace_back(
            [&, a]
            {
                const std::string from = "127.0.0." + std::to_string(20 + a);
                for (int i = 0; i < kEach; ++i)
                {
                    const std::string login = "reg" + std::to_string(a) + "x" + std::to_string(i);
                    const std::string body =
                        "--XyZ\r\nContent-Disposition: form-data; name=\"login\"\r\n\r\n" + login +
                        "\r\n--XyZ\r\nContent-Disposition: form-data; name=\"password\"\r\n\r\npw-" + login +
                        "-99\r\n--XyZ--\r\n";
                    RawClient client(httpsPort, true, from);
                    std::string answer;
                    if (client.connected() &&
                        client.send("POST /site/registration/create HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                    "Connection: close\r\nContent-Type: multipart/form-data; boundary=XyZ\r\n"
                                    "Content-Length: " +
                                    std::to_string(body.size()) + "\r\n\r\n" + body))
                        answer = client.readAll(30000 * timeScale());
                    std::lock_guard<std::mutex> lock(mutex);
                    if (statusOf(answer) == 200 && answer.find("{\"ok\":true}") != std::string::npos)
                        ++made[from];
                    else if (answer.find("too-many-registrations") != std::string::npos)
                        ++refused;
                    else
                        ++otherwise;
                }
                std::lock_guard<std::mutex> lock(mutex);
                --running;
                finished.notify_all();
            });
    std::chrono::steady_clock::duration worst{};
    std::size_t pings = 0;
    const auto began = std::chrono::steady_clock::now();
    for (;;)
    {
        const auto sent = std::chrono::steady_clock::now();
        if (!other->waitForReply(other->send("ClientPing")))
        {
            ADD_FAILURE() << "the other client got no answer to a ping";
            break;
        }
        worst = std::max(worst, std::chrono::steady_clock::now() - sent);
        ++pings;
        other->unclaimed().clear();
        // A player's pace: a ping each 10 ms until the registrations are done.
        std::unique_lock<std::mutex> lock(mutex);
        if (finished.wait_for(lock, std::chrono::milliseconds(10), [&] { return running == 0; }))
            break;
    }
    const auto took = std::chrono::steady_clock::now() - began;
    for (std::thread& thread : registering)
        thread.join();
    const long long worstMs = std::chrono::duration_cast<std::chrono::milliseconds>(worst).count();
    const long long tookMs = std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
    std::cout << "1000 registrations from 10 addresses in " << tookMs << " ms: " << pings
              << " pings answered beside them, the worst in " << worstMs << " ms\n";
    int total = 0;
    for (int a = 0; a < kAddresses; ++a)
    {
        const std::string from = "127.0.0." + std::to_string(20 + a);
        EXPECT_EQ(20, made[from]) << from;
        total += made[from];
    }
    EXPECT_EQ(200, total);
    EXPECT_EQ(800, refused);
    EXPECT_EQ(0, otherwise);
    // Answered throughout, on a machine of any speed: no ping waited for a large part of the
    // registrations' time (a loop held by them answers its pings after them). bench_room holds
    // the strict bound in milliseconds.
    EXPECT_GE(pings, 10u);
    EXPECT_LT(worstMs * 4, tookMs) << "the worst ping against the registrations' time";
    const Message loggedIn = other->waitForReply(sendLogin(*other, "reg3x7", "pw-reg3x7-99"));
    ASSERT_TRUE(loggedIn);
    EXPECT_EQ(2, loggedIn->get<int>("resultCode"));
    expectAnswering();
}

// A registration's disk sync is made beside the room's loop: while every sync the loop makes is
// held (a disk that takes its time), a page registration and a protocol one are answered, and
// another client's pings too. The accounts log in once the syncs go on, and are there after the
// room is killed.
TEST_F(HostileWeb, ARegistrationsDiskSyncLeavesTheRoomsLoopFree)
{
    const std::string hold = docs.file("hold-loop-syncs");
    {
        // The room alone starts with the holder preloaded (and, in a sanitizer build, allowed
        // before the sanitizer's own library).
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string asanBefore = asan != nullptr ? asan : "";
        ::setenv("LD_PRELOAD", KAV_LOOP_SYNC_HOLDER, 1);
        ::setenv("KAV_HOLD_LOOP_SYNCS", hold.c_str(), 1);
        ::setenv("ASAN_OPTIONS",
                 (asanBefore + (asanBefore.empty() ? "" : ":") + "verify_asan_link_order=0").c_str(), 1);
        start();
        ::unsetenv("LD_PRELOAD");
        ::unsetenv("KAV_HOLD_LOOP_SYNCS");
        if (asan != nullptr)
            ::setenv("ASAN_OPTIONS", asanBefore.c_str(), 1);
        else
            ::unsetenv("ASAN_OPTIONS");
    }
    auto other = openLobby(*room);
    ASSERT_TRUE(other->waitForReply(other->send("ClientPing")));
    auto registering = openLobby(*room);
    ASSERT_TRUE(registering->waitForReply(registering->send("ClientPing")));
    std::future<std::string> paged;
    // The syncs go on before anything that waits for them ends, whatever failed.
    struct CLetGo
    {
        std::string file;
        ~CLetGo() { std::filesystem::remove(file); }
    } letGo{hold};
    nettest::writeFile(hold, "held\n");
    paged = std::async(std::launch::async,
                       [this]
                       {
                           httplib::MultipartFormDataItems items{{"login", "patient", "", ""},
                                                                 {"password", "pw-patient-99", "", ""},
                                                                 {"email", "", "", ""}};
                           auto res = secure()->Post("/site/registration/create", items);
                           return res ? res->body : std::string("no answer");
                       });
    auto request = registering->make("Register");
    request->set("nickName", lum::base::CStringUtf8("steady"));
    request->set("password", lum::base::CStringUtf8("pw-steady-99"));
    const Message made = registering->waitForReply(registering->send(request));
    ASSERT_TRUE(made) << outputTail();
    EXPECT_EQ(0, made->get<int>("resultCode")) << made->get<lum::base::CStringUtf8>("text").toStdString();
    ASSERT_EQ(std::future_status::ready, paged.wait_for(kLimit)) << outputTail();
    EXPECT_EQ("{\"ok\":true}", paged.get()) << outputTail();
    EXPECT_TRUE(other->waitForReply(other->send("ClientPing")));
    std::filesystem::remove(hold);
    for (const char* login : {"patient", "steady"})
    {
        const Message loggedIn =
            other->waitForReply(sendLogin(*other, login, "pw-" + std::string(login) + "-99"));
        ASSERT_TRUE(loggedIn) << login;
        EXPECT_EQ(2, loggedIn->get<int>("resultCode")) << login;
        other = openLobby(*room);
    }
    other.reset();
    registering.reset();
    room->killAndRestart();
    for (const char* login : {"patient", "steady"})
    {
        auto again = openLobby(*room);
        const Message afterKill =
            again->waitForReply(sendLogin(*again, login, "pw-" + std::string(login) + "-99"));
        ASSERT_TRUE(afterKill) << room->output();
        EXPECT_EQ(2, afterKill->get<int>("resultCode")) << login;
    }
}

// An upload's file is written only for a known session: one without a token, or with a wrong one,
// is answered 401 once its file part begins, before the rest of its body comes, and nothing of it
// reaches the disk.
TEST_F(HostileWeb, AnUploadWithoutASessionIsRefusedBeforeItsFileIsWritten)
{
    startLoggedIn();
    const std::filesystem::path incoming = std::filesystem::path(room->dir()) / "uploads" / "incoming";
    const auto filesIn = [](const std::filesystem::path& folder)
    {
        std::error_code error;
        std::size_t n = 0;
        for (auto it = std::filesystem::directory_iterator(folder, error);
             !error && it != std::filesystem::directory_iterator(); ++it)
            ++n;
        return n;
    };
    for (const std::string& authPart :
         {std::string(),
          std::string("--XyZ\r\nContent-Disposition: form-data; name=\"auth\"\r\n\r\nnot-a-session\r\n")})
    {
        SCOPED_TRACE(authPart.empty() ? "no token" : "a wrong token");
        RawClient client(httpsPort, true);
        ASSERT_TRUE(client.connected());
        const std::string head = authPart + "--XyZ\r\nContent-Disposition: form-data; name=\"avatarimg\"; "
                                            "filename=\"a.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n";
        ASSERT_TRUE(client.send("POST /site/account/avatar/view HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                "Content-Type: multipart/form-data; boundary=XyZ\r\nContent-Length: " +
                                std::to_string(8u << 20) + "\r\n\r\n" + head));
        // A first megabyte of the file; the other seven never come.
        client.send(std::string(1u << 20, 'p'));
        const std::string answer = client.readAll(static_cast<int>(10000 * timeScale()));
        EXPECT_EQ(401, statusOf(answer)) << answer.substr(0, 200);
        EXPECT_NE(std::string::npos, answer.find("ERROR:401:NO_SESSION"));
        EXPECT_EQ(0u, filesIn(incoming)) << "nothing of the upload is kept";
        EXPECT_EQ(0u, filesIn(std::filesystem::path(room->dir()) / "uploads" / "accounts"));
    }
    expectAnswering();
}

// The room's folder (accounts, money, the conversation, uploads) is the owner's only: every folder
// in it 0700 and every file 0600.
TEST_F(HostileWeb, TheRoomsFolderIsTheOwnersOnly)
{
    namespace fs = std::filesystem;
    startLoggedIn();
    httplib::MultipartFormDataItems items{{"auth", auth, "", ""},
                                          {"avatarimg", jpegLike(1000), "a.jpg", "image/jpeg"}};
    auto res = secure()->Post("/site/account/avatar/view", items);
    ASSERT_TRUE(res);
    EXPECT_EQ(200, res->status);
    expectOwnerOnly(room->dir(), 6);
}

// What an earlier version left readable to others in the folder is made the owner's only.
TEST(RoomFiles, RestrictToOwnerClosesAnOlderFolder)
{
    namespace fs = std::filesystem;
    nettest::TempDir dir;
    fs::create_directories(dir.file("old/deeper"));
    nettest::writeFile(dir.file("old/deeper/notes.txt"), "left by an earlier version");
    nettest::writeFile(dir.file("conversation.log"), "{}");
    const fs::perms readable =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(dir.file("old/deeper/notes.txt"), readable);
    fs::permissions(dir.file("conversation.log"), readable);
    fs::permissions(dir.file("old"), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    localroom::restrictToOwner(dir.path());
    expectOwnerOnly(dir.path(), 2);
}

} // namespace
} // namespace hostile_test
