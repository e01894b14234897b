// The room's web calls against the same moves over its binary protocol, on one room process on
// loopback (and the web side beside slow clients and registrations, on rooms of their own): a balance read
// (the cashier page's "cashier/deposit/balance" against "GetBalance") and a committed money move (the page's
// "cashier/deposit/credit" against "RequestMoneyTransferToPlayer"). Each iteration is one round trip; the web
// calls go over one kept-alive HTTPS connection.
#include "roomtestsupport.h"

#include "lum/config/csocketinitializer.h"
#include "lum/config/csslinitializer.h"

#include <httplib.h>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

const roomtest::AccountSpec kPayer{"webpayer", "pw-Webpayer-31", "", ""};
const roomtest::AccountSpec kPayee{"webpayee", "pw-Webpayee-31", "", ""};

int portAfter(const std::string& output, const std::string& mark)
{
    const auto at = output.find(mark);
    return at == std::string::npos ? 0 : std::atoi(output.c_str() + at + mark.size());
}

// One room with the payer logged in on its lobby and a web client with his token. The room writes a
// line for each web call; a thread reads its output all the while, as the run script's roller does,
// since a room whose output pipe is full stops in its next write (the answer of the call that wrote it
// never comes).
struct CWebRoom
{
    CWebRoom() : docs(), room({"--http-root", docs.path()}, {kPayer, kPayee})
    {
        static lum::base::config::CSocketInitializer sockets;
        static lum::base::config::CSSLInitializer ssl;
        sockets.initialize();
        ssl.initialize();
        lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, kPayer);
        for (const auto& m : lobby->unclaimed())
            if (m->type().name() == "AuthState")
                token = m->get<lum::base::CStringUtf8>("auth").toStdString();
        lobby->unclaimed().clear();
        web = std::make_unique<httplib::SSLClient>("127.0.0.1",
                                                   portAfter(room.output(), "localroom: https 127.0.0.1:"));
        web->set_ca_cert_path((room.dir() + "/ca.pem").c_str());
        web->enable_server_certificate_verification(true);
        web->set_keep_alive(true);
        web->set_read_timeout(kAnswerSeconds, 0);
        // As the program's HTTP client does: a request's headers and body go out at once.
        web->set_tcp_nodelay(true);
        // From here on only this thread touches the room's process until it is joined.
        reader = std::thread(
            [this]
            {
                // Looks for a text the room never writes: each round reads what came within 100 ms,
                // and returns at once when the output has ended.
                while (!stopReading.load())
                {
                    const auto began = std::chrono::steady_clock::now();
                    if (!room.process().waitForOutput("\x01", std::chrono::milliseconds(100)) &&
                        std::chrono::steady_clock::now() - began < std::chrono::milliseconds(50))
                        break;
                }
            });
    }
    ~CWebRoom()
    {
        stopReading = true;
        reader.join();
    }
    // True on a 200; else the status and body, or the client's error, after "failed: ". The room
    // ends a kept-alive connection unused for 2 s or after 100 requests: a request that finds it
    // ended (it could not be written, or the read met the close at once) is sent once more on a new
    // connection, as a browser does. A request the room did not answer within the time is not sent
    // again: it may have been carried out.
    bool post(const std::string& path, const httplib::Params& fields, std::string* why = nullptr)
    {
        auto started = std::chrono::steady_clock::now();
        auto res = web->Post(path, fields);
        const auto ended = [&]
        {
            return res.error() == httplib::Error::Write ||
                   (res.error() == httplib::Error::Read &&
                    std::chrono::steady_clock::now() - started < std::chrono::seconds(kAnswerSeconds) / 2);
        };
        if (!res && ended())
        {
            started = std::chrono::steady_clock::now();
            res = web->Post(path, fields);
        }
        if (res && res->status == 200)
            return true;
        if (why != nullptr)
            *why = res ? std::to_string(res->status) + " " + res->body
                       : "no answer (" + httplib::to_string(res.error()) + ")";
        return false;
    }

    static constexpr int kAnswerSeconds = 5;
    nettest::TempDir docs;
    roomtest::Room room;
    std::unique_ptr<roomtest::Client> lobby;
    std::string token;
    std::unique_ptr<httplib::SSLClient> web;
    std::atomic<bool> stopReading{false};
    std::thread reader;
};

CWebRoom& webRoom()
{
    static CWebRoom made;
    return made;
}

void webBalanceRead(benchmark::State& state)
{
    CWebRoom& r = webRoom();
    for (auto _ : state)
        if (!r.post("/cashier/deposit/balance", {{"auth", r.token}, {"moneyType", "P"}}))
        {
            state.SkipWithError("the balance was not read");
            return;
        }
}

void protocolBalanceRead(benchmark::State& state)
{
    CWebRoom& r = webRoom();
    for (auto _ : state)
    {
        if (!r.lobby->waitForReply(r.lobby->send("GetBalance")))
        {
            state.SkipWithError("no answer");
            return;
        }
        r.lobby->unclaimed().clear();
    }
}

void webDeposit(benchmark::State& state)
{
    CWebRoom& r = webRoom();
    for (auto _ : state)
    {
        std::string why;
        if (!r.post("/cashier/deposit/credit", {{"auth", r.token}, {"moneyType", "P"}, {"amount", "1"}},
                    &why))
        {
            state.SkipWithError(("the deposit was refused: " + why).c_str());
            return;
        }
    }
}

void protocolTransfer(benchmark::State& state)
{
    CWebRoom& r = webRoom();
    for (auto _ : state)
    {
        roomtest::Message ask = r.lobby->make("RequestMoneyTransferToPlayer");
        ask->set<long long>("amount", 1);
        ask->set<int>("moneyType", 'P');
        ask->set("playerNick", lum::base::CStringUtf8(kPayee.login));
        const roomtest::Message reply = r.lobby->waitForReply(r.lobby->send(ask));
        if (!reply || reply->get<int>("resultCode") != 0)
        {
            state.SkipWithError("the transfer was refused");
            return;
        }
        r.lobby->unclaimed().clear();
    }
}

// A plain TCP connection from 127.0.0.1 to the port, or -1.
int connectFrom127(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof(to)) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// A whole request from 127.0.0.1 while 200 slow-header clients and 500 half-open handshakes from
// 127.0.0.1 itself hold the web side, each given ten minutes: each iteration is one GET on a new
// connection, which ends one of the slow ones; one more half-open handshake comes before each, so
// the address's cap stays full. "worst ms" is the slowest (the strict bound: under 1 s).
void wholeRequestBesideSlowClientsOnItsAddress(benchmark::State& state)
{
    static lum::base::config::CSocketInitializer sockets;
    static lum::base::config::CSSLInitializer ssl;
    sockets.initialize();
    ssl.initialize();
    nettest::TempDir docs;
    std::filesystem::create_directories(docs.file("content"));
    nettest::writeFile(docs.file("content/Loader.ini"), "[Content]\nLoader.ini=1\n");
    roomtest::Room room({"--http-root", docs.path(), "--http-wait-ms", "600000"});
    const int httpPort = portAfter(room.output(), "localroom: http 127.0.0.1:");
    const int httpsPort = portAfter(room.output(), "localroom: https 127.0.0.1:");
    std::vector<int> hostile;
    for (int i = 0; i < 200; ++i)
    {
        hostile.push_back(connectFrom127(httpPort));
        ::send(hostile.back(), "G", 1, MSG_NOSIGNAL);
    }
    for (int i = 0; i < 500; ++i)
        hostile.push_back(connectFrom127(httpsPort));
    // Until the room has taken them all: the address's cap of them left open, the rest ended.
    std::vector<pollfd> open;
    for (const int fd : hostile)
        open.push_back(pollfd{fd, POLLIN, 0});
    while (open.size() > 32)
    {
        if (::poll(open.data(), open.size(), 60000) <= 0)
        {
            state.SkipWithError("the room did not end the slow clients past its cap");
            return;
        }
        open.erase(std::remove_if(open.begin(), open.end(), [](const pollfd& p) { return p.revents != 0; }),
                   open.end());
    }
    httplib::SSLClient web("127.0.0.1", httpsPort);
    web.set_ca_cert_path((room.dir() + "/ca.pem").c_str());
    web.enable_server_certificate_verification(true);
    double worst = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        // Once it has ended one of the others the cap is full again.
        hostile.push_back(connectFrom127(httpsPort));
        if (::poll(open.data(), open.size(), 60000) <= 0)
        {
            state.SkipWithError("the new half-open handshake ended none of the others");
            break;
        }
        open.erase(std::remove_if(open.begin(), open.end(), [](const pollfd& p) { return p.revents != 0; }),
                   open.end());
        open.push_back(pollfd{hostile.back(), POLLIN, 0});
        state.ResumeTiming();
        const auto asked = std::chrono::steady_clock::now();
        auto res = web.Get("/content/Loader.ini");
        if (!res || res->status != 200)
        {
            const std::string out = room.output();
            state.SkipWithError(("the whole request was not answered: " +
                                 (res ? std::to_string(res->status) : httplib::to_string(res.error())) +
                                 " after " + std::to_string(hostile.size()) + "; " +
                                 out.substr(out.size() > 600 ? out.size() - 600 : 0))
                                    .c_str());
            break;
        }
        worst = std::max(
            worst,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count());
    }
    state.counters["worst ms"] = worst;
    for (const int fd : hostile)
        if (fd >= 0)
            ::close(fd);
}

// Another client's pings, one each 10 ms, while ten threads from ten addresses post 1,000 page
// registrations, one connection each (200 are made, the rest refused past the bounds): each
// iteration is one ping's round trip; "worst ms" the slowest (the strict bound: under 20 ms).
void pingsWhileTenAddressesRegister(benchmark::State& state)
{
    static lum::base::config::CSocketInitializer sockets;
    static lum::base::config::CSSLInitializer ssl;
    sockets.initialize();
    ssl.initialize();
    nettest::TempDir docs;
    roomtest::Room room({"--http-root", docs.path()});
    const int httpsPort = portAfter(room.output(), "localroom: https 127.0.0.1:");
    auto other = roomtest::openLobby(room);
    std::atomic<bool> stop{false};
    // Each address's kept-alive connection is made before the pings begin, the registrations
    // when they do: the worst ping is the registrations', not that of ten handshakes at once.
    std::mutex mutex;
    std::condition_variable changed;
    int connected = 0;
    bool go = false;
    std::vector<std::thread> registering;
    for (int a = 0; a < 10; ++a)
        registering.emplace_back(
            [&, a]
            {
                httplib::SSLClient web("127.0.0.1", httpsPort);
                web.enable_server_certificate_verification(false);
                // The room tells addresses apart: each thread's connections come from its own.
                web.set_socket_options(
                    [a](socket_t fd)
                    {
                        sockaddr_in local{};
                        local.sin_family = AF_INET;
                        ::inet_pton(AF_INET, ("127.0.0." + std::to_string(20 + a)).c_str(), &local.sin_addr);
                        ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local));
                    });
                web.Get("/");
                {
                    std::unique_lock<std::mutex> lock(mutex);
                    ++connected;
                    changed.notify_all();
                    changed.wait(lock, [&] { return go; });
                }
                for (int i = 0; i < 100 && !stop; ++i)
                {
                    const std::string login = "reg" + std::to_string(a) + "x" + std::to_string(i);
                    httplib::MultipartFormDataItems items{{"login", login, "", ""},
                                                          {"password", "pw-" + login + "-99", "", ""}};
                    web.Post("/site/registration/create", items);
                }
            });
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return connected == 10; });
        go = true;
    }
    changed.notify_all();
    double worst = 0;
    for (auto _ : state)
    {
        const auto sent = std::chrono::steady_clock::now();
        if (!other->waitForReply(other->send("ClientPing")))
        {
            state.SkipWithError("no answer to a ping");
            break;
        }
        worst = std::max(
            worst,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
        other->unclaimed().clear();
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        state.ResumeTiming();
    }
    stop = true;
    for (std::thread& thread : registering)
        thread.join();
    state.counters["worst ms"] = worst;
}

} // namespace

// The room is a process of its own: the times are wall times.
BENCHMARK(protocolBalanceRead)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(webBalanceRead)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(protocolTransfer)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(webDeposit)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(wholeRequestBesideSlowClientsOnItsAddress)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(30);
BENCHMARK(pingsWhileTenAddressesRegister)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);
