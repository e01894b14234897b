// Requests served per second to 200 lobby clients of a local room process on loopback: in each
// round every client asks for a tables list, then each waits for its answer. And another client's
// pings while four log in again and again.
#include "roomtestsupport.h"

#include "lum/config/csocketinitializer.h"
#include "lum/config/csslinitializer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace
{

constexpr int kClients = 200;

void tablesListsToClients(benchmark::State& state)
{
    static lum::base::config::CSocketInitializer sockets;
    static lum::base::config::CSSLInitializer ssl;
    sockets.initialize();
    ssl.initialize();
    roomtest::Room room;
    std::vector<std::unique_ptr<roomtest::Client>> clients;
    for (int i = 0; i < kClients; ++i)
        clients.push_back(roomtest::openLobby(room));
    std::vector<std::uint32_t> ids(clients.size());
    for (auto _ : state)
    {
        for (std::size_t i = 0; i < clients.size(); ++i)
        {
            roomtest::Message ask = clients[i]->make("GetTablesList");
            ask->set<int>("gameType", 'H');
            ids[i] = clients[i]->send(ask);
        }
        for (std::size_t i = 0; i < clients.size(); ++i)
        {
            if (!clients[i]->waitForReply(ids[i]))
            {
                state.SkipWithError("a client got no answer");
                return;
            }
        }
    }
    state.counters["requests/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kClients, benchmark::Counter::kIsRate);
}

} // namespace

// The room is a process of its own: the rate is over wall time.
BENCHMARK(tablesListsToClients)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

namespace
{

// The processor time the process has used, in seconds (user and system).
double processSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int i = 1; i <= 13 && rest >> field; ++i)
        if (i >= 12)
            ticks += std::stol(field);
    return static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

// Another client's pings, one each 10 ms, while four clients log in with the right password again
// and again: each iteration is one ping's round trip; "worst ms" is the slowest, "room cores" the room's processor
// time over the wall time (the strict bounds: under 20 ms and under half a core).
void pingsWhileFourClientsLogIn(benchmark::State& state)
{
    static lum::base::config::CSocketInitializer sockets;
    static lum::base::config::CSSLInitializer ssl;
    sockets.initialize();
    ssl.initialize();
    const roomtest::AccountSpec account{"loader", "pw-Loader-4242", "", ""};
    roomtest::Room room({}, {account});
    std::vector<std::unique_ptr<roomtest::Client>> loaders;
    for (int i = 0; i < 4; ++i)
        loaders.push_back(roomtest::openLobby(room));
    auto other = roomtest::openLobby(room);
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (auto& loader : loaders)
        threads.emplace_back(
            [&, client = loader.get()]
            {
                while (!stop)
                {
                    const roomtest::Message reply =
                        client->waitForReply(roomtest::sendLogin(*client, account.login, account.password));
                    if (!reply)
                        return;
                    client->unclaimed().clear();
                }
            });
    const double cpuBefore = processSeconds(room.process().pid());
    const auto began = std::chrono::steady_clock::now();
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
        // A player's pace, not a flood: the room's core is the logins' and a player's.
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        state.ResumeTiming();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    state.counters["worst ms"] = worst;
    state.counters["room cores"] = (processSeconds(room.process().pid()) - cpuBefore) / wall;
    stop = true;
    for (std::thread& thread : threads)
        thread.join();
}

} // namespace

BENCHMARK(pingsWhileFourClientsLogIn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(400);
