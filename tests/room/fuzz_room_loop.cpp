// libFuzzer target: the room's own loop (CRoom::runOnce) with several TLS clients the input
// scripts, on a room whose step budget is small: accepting (and accepting short of descriptors),
// handshakes, the room's budget across connections (requests put off to the next step, long
// lists made in parts), gathered replies, bad frames and clients that leave. Nothing may crash,
// hang or leak, and once every client has left the room holds no connection.
//
// Input: operations, each an op byte and its argument bytes (c: a client, 0-3):
//   0 r      a client connects to role r (lobby, application, game)
//   1 c t    client c sends a request of type t            2 n   n+1 steps of the room, the
//   3 c      client c reads what has come                        clients' handshakes between
//   4 c      client c leaves                               5     a client connects while the
//   6 c n    client c sends n+1 'H' lists in one write           room is short of descriptors
//   7 c n    client c sends n+1 bytes that are no frame
#include "croom.h"

#include "catalogue/catalogue.h"
#include "serializer/cprotocol.h"

#include "lum/Net/enetexception.h"
#include "lum/config/csocketinitializer.h"
#include "lum/config/csslinitializer.h"

#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

constexpr std::size_t kClients = 4;
// Steps after the input for the room to see every client gone.
constexpr int kDrainSteps = 2000;

std::unique_ptr<localroom::CRoom> g_room;
SSL_CTX* g_client = nullptr;
std::string g_dir;

struct CClient
{
    int fd = -1;
    SSL* ssl = nullptr;

    bool open() const { return ssl != nullptr; }
    bool ready() const { return ssl != nullptr && SSL_is_init_finished(ssl); }
    void advance()
    {
        if (ssl != nullptr && !SSL_is_init_finished(ssl))
            SSL_do_handshake(ssl);
        ERR_clear_error();
    }
    void close()
    {
        if (ssl != nullptr)
            SSL_free(ssl);
        if (fd >= 0)
            ::close(fd);
        ssl = nullptr;
        fd = -1;
    }
    void write(const std::string& bytes)
    {
        advance();
        if (ready())
            SSL_write(ssl, bytes.data(), static_cast<int>(bytes.size()));
        ERR_clear_error();
    }
    void read()
    {
        advance();
        char buffer[16384];
        int reads = 0;
        while (ready() && reads++ < 64 && SSL_read(ssl, buffer, sizeof(buffer)) > 0)
            continue;
        ERR_clear_error();
    }
};

std::array<CClient, kClients> g_clients;

int portOf(localroom::ERole role)
{
    switch (role)
    {
    case localroom::ERole::Lobby:
        return g_room->lobbyPort();
    case localroom::ERole::App:
        return g_room->appPort();
    case localroom::ERole::Game:
        return g_room->gamePort();
    }
    return 0;
}

void connect(localroom::ERole role)
{
    for (CClient& c : g_clients)
    {
        if (c.open())
            continue;
        // Without blocking: while the room rests its listeners their queues fill, and a blocking
        // connect would then wait out the SYN retries (two minutes) on the room's own thread.
        c.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (c.fd < 0)
            return;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(portOf(role)));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(c.fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 &&
            errno != EINPROGRESS)
        {
            ::close(c.fd);
            c.fd = -1;
            return;
        }
        c.ssl = SSL_new(g_client);
        SSL_set_fd(c.ssl, c.fd);
        SSL_set_connect_state(c.ssl);
        c.advance();
        return;
    }
}

std::string frameOf(const Poker::CMessage& message)
{
    std::string body;
    message.writeTo(body);
    const auto length = static_cast<std::uint32_t>(body.size());
    return std::string(reinterpret_cast<const char*>(&length), sizeof(length)) + body;
}

std::string request(std::uint8_t kind)
{
    CProtocol& protocol = CProtocol::instance();
    switch (kind % 4)
    {
    case 0:
    {
        auto m = protocol.createMessage(nullptr, protocol.messageType("ClientVersion")->id());
        m->set("clientVersion", "ZudUzivo");
        m->set<unsigned int>("protocolVersion", localroom::CRoom::kProtocolVersion);
        m->set("locale", "en");
        return frameOf(*m);
    }
    case 1:
        return frameOf(*protocol.createMessage(nullptr, protocol.messageType("ClientPing")->id()));
    case 2:
    {
        auto m = protocol.createMessage(nullptr, protocol.messageType("GetTablesList")->id());
        m->set<int>("gameType", (kind & 4) != 0 ? 0 : 'H');
        return frameOf(*m);
    }
    default:
    {
        auto m = protocol.createMessage(nullptr, protocol.messageType("GetTournamentsList")->id());
        m->set<int>("tournamentType", 0);
        return frameOf(*m);
    }
    }
}

void step()
{
    g_room->runOnce(0);
    for (CClient& c : g_clients)
        c.advance();
}

// The descriptors the process holds.
std::size_t openDescriptors()
{
    std::size_t n = 0;
    if (DIR* d = ::opendir("/proc/self/fd"))
    {
        while (const dirent* entry = ::readdir(d))
            n += entry->d_name[0] != '.' ? 1 : 0;
        ::closedir(d);
        --n; // the listing's own
    }
    return n;
}

// A client connects while the process may open no further descriptor: the room's accept fails
// and it rests its listeners; the limit is given back after two steps.
void connectShort()
{
    rlimit before{};
    if (::getrlimit(RLIMIT_NOFILE, &before) != 0)
        return;
    connect(localroom::ERole::Lobby);
    rlimit tight = before;
    tight.rlim_cur = openDescriptors();
    // Short of descriptors, the undefined-behaviour sanitizer cannot open the pipe it probes
    // objects with, and would report any object whose type it has not cached as invalid, such as
    // the room's caught ENetStatusException: one checked now, with descriptors to spare, is in its
    // cache of checked types then (the accepting path's own types are cached by warmUp()).
    const lum::base::net::ENetStatusException probe("probe", EMFILE);
    if (probe.code() != EMFILE || probe.what() == nullptr)
        std::abort();
    if (tight.rlim_cur < before.rlim_cur && ::setrlimit(RLIMIT_NOFILE, &tight) == 0)
    {
        step();
        step();
        ::setrlimit(RLIMIT_NOFILE, &before);
    }
}

std::size_t roomConnections()
{
    std::size_t n = 0;
    for (auto role : {localroom::ERole::Lobby, localroom::ERole::App, localroom::ERole::Game})
        g_room->forEachConnection(role, [&n](localroom::CRoomConnection&) { ++n; });
    return n;
}

// A client of each role connects, asks, reads and leaves, with descriptors to spare: the types on
// the room's accepting and serving paths are then in the sanitizer's cache (see connectShort()).
void warmUp()
{
    for (auto role : {localroom::ERole::Lobby, localroom::ERole::App, localroom::ERole::Game})
    {
        connect(role);
        for (int i = 0; i < 200 && !g_clients[0].ready(); ++i)
            step();
        g_clients[0].write(request(0) + request(1));
        for (int i = 0; i < 20; ++i)
        {
            step();
            g_clients[0].read();
        }
        g_clients[0].close();
        for (int i = 0; i < kDrainSteps && roomConnections() > 0; ++i)
            step();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static lum::base::config::CSocketInitializer sockets;
    static lum::base::config::CSSLInitializer ssl;
    sockets.initialize();
    ssl.initialize();
    Poker::catalogue::registerCatalogue(CProtocol::instance());
    char dir[] = "/tmp/kav-fuzz-loop-XXXXXX";
    if (::mkdtemp(dir) == nullptr)
        std::abort();
    g_dir = dir;
    std::atexit(
        []
        {
            std::error_code ignored;
            std::filesystem::remove_all(g_dir, ignored);
        });
    localroom::CRoomSettings settings;
    settings.dir = g_dir;
    settings.dataDir = KAV_ROOM_DATA;
    settings.logConversation = false;
    // Runs replay: the room's chance is seeded.
    settings.seed = 1;
    settings.generate = true;
    settings.tables = 120;
    settings.tournaments = 4;
    // A small budget, so that a few lists spend a step and a list is made in parts.
    settings.flow.roomStepBytes = 16 * 1024;
    settings.flow.roomUnsentBytes = 64 * 1024;
    settings.flow.minShareBytes = 8 * 1024;
    settings.flow.readBytes = 8 * 1024;
    settings.flow.listPart = 4;
    g_room = std::make_unique<localroom::CRoom>(settings);
    g_room->start();
    g_client = SSL_CTX_new(TLS_client_method());
    SSL_CTX_set_verify(g_client, SSL_VERIFY_NONE, nullptr);
    warmUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::size_t at = 0;
    const auto next = [&]() -> std::uint8_t { return at < size ? data[at++] : 0; };
    while (at < size)
    {
        const std::uint8_t op = next() % 8;
        switch (op)
        {
        case 0:
            connect(static_cast<localroom::ERole>(next() % 3));
            break;
        case 1:
        {
            CClient& c = g_clients[next() % kClients];
            c.write(request(next()));
            break;
        }
        case 2:
            for (int n = next() % 16; n >= 0; --n)
                step();
            break;
        case 3:
            g_clients[next() % kClients].read();
            break;
        case 4:
            g_clients[next() % kClients].close();
            break;
        case 5:
            connectShort();
            break;
        case 6:
        {
            CClient& c = g_clients[next() % kClients];
            std::string lists;
            for (int n = next() % 32; n >= 0; --n)
                lists += request(2);
            c.write(lists);
            break;
        }
        default:
        {
            CClient& c = g_clients[next() % kClients];
            c.write(std::string(static_cast<std::size_t>(next() % 64) + 1, '\xff'));
            break;
        }
        }
    }
    for (CClient& c : g_clients)
        c.close();
    for (int i = 0; i < kDrainSteps && roomConnections() > 0; ++i)
        step();
    if (roomConnections() > 0)
        std::abort(); // a connection outlived its client
    return 0;
}
