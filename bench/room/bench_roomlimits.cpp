// What a large local room costs and how it holds up against clients that make it work without
// reading: a room process on loopback, measured from outside.
//   bigListHoarders/T/N N clients ask T tables' 'H' list without reading; another client's worst
//                       and median answer, the room's peak memory
//   bigListReader/T     one client reads T tables' 'H' list again and again; another client's worst
//                       and median answer, the list's own median answer, the room's peak memory
//   refusedAllTypes/T   the all-types list of T tables, refused: how long the request holds the
//                       room (its answer time, with nothing else to do)
//   idleRoom/T          no client: the room's share of a core and a ping's answer time
//   descriptorShortage  a room held to 200 descriptors with 300 connections: shortage lines a
//                       second, and how soon a new client is served once descriptors free
#include "roomtestsupport.h"

#include "lum/config/csocketinitializer.h"
#include "lum/config/csslinitializer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace
{

using Clock = std::chrono::steady_clock;
using roomtest::Client;
using roomtest::Message;
using roomtest::Room;

void initializeOnce()
{
    static lum::base::config::CSocketInitializer sockets;
    static lum::base::config::CSSLInitializer ssl;
    sockets.initialize();
    ssl.initialize();
}

double msOf(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// VmRSS in MB; 0 when it cannot be read.
double residentMb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// User and system time of the process in seconds.
double cpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    for (int i = 3; fields >> field; ++i)
    {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
        {
            stime = std::stoull(field);
            break;
        }
    }
    return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Message listRequest(Client& client, int gameType)
{
    Message ask = client.make("GetTablesList");
    ask->set<int>("gameType", gameType);
    return ask;
}

std::vector<std::string> roomOf(std::int64_t tables)
{
    return {"--tables", std::to_string(tables), "--tournaments", "0", "--seed", "7"};
}

// Pings from another client every 20 ms for the time given (the measured pace): their answer times,
// the room's peak memory, and when the worst answer's ping was sent (seconds from begin). False
// when a ping got no answer.
struct PingRun
{
    std::vector<double> answers;
    double peakMb = 0;
    double worstAt = 0;
};

bool pingFor(Room& room, Client& other, Clock::duration length, Clock::time_point begin, PingRun& run)
{
    const auto until = Clock::now() + length;
    while (Clock::now() < until)
    {
        const auto sent = Clock::now();
        if (!other.waitForReply(other.send("ClientPing")))
            return false;
        run.answers.push_back(msOf(Clock::now() - sent));
        if (run.answers.back() >= *std::max_element(run.answers.begin(), run.answers.end()))
            run.worstAt = std::chrono::duration<double>(sent - begin).count();
        run.peakMb = std::max(run.peakMb, residentMb(room.process().pid()));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void bigListHoarders(benchmark::State& state)
{
    initializeOnce();
    Room room(roomOf(state.range(0)));
    std::vector<std::unique_ptr<Client>> hoarders;
    for (std::int64_t i = 0; i < state.range(1); ++i)
        hoarders.push_back(roomtest::openLobby(room));
    auto other = roomtest::openLobby(room);
    PingRun run;
    long written = 0;
    {
        // The hoarders write as fast as the room reads and never read (the kernel's own receive
        // window).
        roomtest::Flood flood(hoarders, [](Client& c) { return listRequest(c, 'H'); });
        const auto begin = Clock::now();
        for (auto _ : state)
        {
            if (!pingFor(room, *other, std::chrono::seconds(15), begin, run))
                state.SkipWithError("the other client got no answer");
        }
        written = flood.written();
    }
    const auto& answers = run.answers;
    state.counters["worst_ms"] = answers.empty() ? 0 : *std::max_element(answers.begin(), answers.end());
    state.counters["median_ms"] = median(answers);
    state.counters["worst_at_s"] = run.worstAt;
    state.counters["peak_MB"] = run.peakMb;
    state.counters["requests"] = static_cast<double>(written);
}

void bigListReader(benchmark::State& state)
{
    initializeOnce();
    Room room(roomOf(state.range(0)));
    auto reader = roomtest::openLobby(room);
    auto other = roomtest::openLobby(room);
    std::atomic<bool> stop{false};
    std::vector<double> lists;
    std::thread read(
        [&]
        {
            while (!stop)
            {
                const auto sent = Clock::now();
                if (!reader->waitForReply(reader->send(listRequest(*reader, 'H'))))
                    return;
                lists.push_back(msOf(Clock::now() - sent));
            }
        });
    PingRun run;
    const auto begin = Clock::now();
    for (auto _ : state)
    {
        if (!pingFor(room, *other, std::chrono::seconds(10), begin, run))
            state.SkipWithError("the other client got no answer");
    }
    stop = true;
    read.join();
    const auto& answers = run.answers;
    state.counters["worst_ms"] = answers.empty() ? 0 : *std::max_element(answers.begin(), answers.end());
    state.counters["median_ms"] = median(answers);
    state.counters["list_median_ms"] = median(lists);
    state.counters["lists"] = static_cast<double>(lists.size());
    state.counters["peak_MB"] = run.peakMb;
}

void refusedAllTypes(benchmark::State& state)
{
    initializeOnce();
    Room room(roomOf(state.range(0)));
    auto client = roomtest::openLobby(room);
    std::vector<double> answers;
    for (auto _ : state)
    {
        const auto sent = Clock::now();
        Message reply = client->waitForReply(client->send(listRequest(*client, 0)));
        if (!reply || reply->type().name() != lum::base::CStringUtf8("Result"))
        {
            state.SkipWithError("the all-types list was not refused");
            break;
        }
        answers.push_back(msOf(Clock::now() - sent));
    }
    state.counters["median_ms"] = median(answers);
    state.counters["worst_ms"] = answers.empty() ? 0 : *std::max_element(answers.begin(), answers.end());
}

void idleRoom(benchmark::State& state)
{
    initializeOnce();
    Room room(roomOf(state.range(0)));
    const pid_t pid = room.process().pid();
    std::this_thread::sleep_for(std::chrono::seconds(1)); // past the start
    double cpu = 0;
    std::vector<double> pings;
    for (auto _ : state)
    {
        const double before = cpuSeconds(pid);
        const auto start = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        cpu = (cpuSeconds(pid) - before) / std::chrono::duration<double>(Clock::now() - start).count();
        // One connection for the pings: the room is idle between them.
        auto client = roomtest::openLobby(room);
        for (int i = 0; i < 40; ++i)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
            const auto sent = Clock::now();
            if (!client->waitForReply(client->send("ClientPing")))
            {
                state.SkipWithError("no answer to a ping");
                return;
            }
            pings.push_back(msOf(Clock::now() - sent));
        }
    }
    const double per10k = 10000.0 / static_cast<double>(state.range(0));
    state.counters["core_%"] = cpu * 100;
    state.counters["core_%_per_10k_tables"] = cpu * 100 * per10k;
    state.counters["ping_median_ms"] = median(pings);
    state.counters["memory_MB"] = residentMb(pid);
    state.counters["MB_per_10k_tables"] = residentMb(pid) * per10k;
}

int plainConnection(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
    {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::size_t countOf(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

void descriptorShortage(benchmark::State& state)
{
    initializeOnce();
    Room room;
    const rlimit limit{200, 200};
    if (::prlimit(room.process().pid(), RLIMIT_NOFILE, &limit, nullptr) != 0)
    {
        state.SkipWithError("cannot limit the room's descriptors");
        return;
    }
    double linesPerSecond = 0;
    double served = 0;
    double cpu = 0;
    for (auto _ : state)
    {
        std::vector<int> held;
        const std::string logBefore = room.conversation();
        const double cpuBefore = cpuSeconds(room.process().pid());
        const auto start = Clock::now();
        for (int i = 0; i < 300; ++i)
        {
            const int fd = plainConnection(room.lobbyPort());
            if (fd >= 0)
                held.push_back(fd);
        }
        std::this_thread::sleep_for(std::chrono::seconds(5));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        cpu = (cpuSeconds(room.process().pid()) - cpuBefore) / seconds;
        const std::string log = room.conversation().substr(logBefore.size());
        linesPerSecond =
            static_cast<double>(countOf(log, "accept-failed") + countOf(log, "descriptors")) / seconds;
        for (int fd : held)
            ::close(fd);
        const auto freed = Clock::now();
        auto client = roomtest::openLobby(room);
        served = msOf(Clock::now() - freed);
    }
    state.counters["log_lines/s"] = linesPerSecond;
    state.counters["core_%"] = cpu * 100;
    state.counters["served_after_ms"] = served;
}

} // namespace

// The room is a process of its own: times are wall times.
BENCHMARK(bigListHoarders)
    ->Args({20000, 4})
    ->Args({20000, 40})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(bigListReader)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(refusedAllTypes)
    ->Arg(20000)
    ->Arg(100000)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(idleRoom)->Arg(20000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(descriptorShortage)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
