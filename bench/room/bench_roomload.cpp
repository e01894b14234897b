// Requests served per second to 200 lobby clients of a local room process on loopback: in each
// round every client asks for a tables list, then each waits for its answer.
#include "roomtestsupport.h"

#include "lum/config/csocketinitializer.h"
#include "lum/config/csslinitializer.h"

#include <benchmark/benchmark.h>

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
