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

// Another client's pings, one each 10 ms, while four clients log in with the right password again
// and again: each iteration is one ping's round trip; "worst ms" is the slowest, "room cores" the room's
// processor time over the wall time (the strict bounds: under 20 ms and under half a core).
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
    roomtest::CLoginLoop loop(loaders, account);
    const double cpuBefore = roomtest::processCpuSeconds(room.process().pid());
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
    state.counters["room cores"] = (roomtest::processCpuSeconds(room.process().pid()) - cpuBefore) / wall;
}

} // namespace

BENCHMARK(pingsWhileFourClientsLogIn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(400);
