// TLS throughput over loopback: the library's client writes, its server side reads, one thread.

#include "tlsloopbackpair.h"

#include <benchmark/benchmark.h>
#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

class TlsPair
{
public:
    // Sends size bytes from the client and reads them all on the server side.
    void transfer(const char* data, size_t size)
    {
        size_t sent = 0;
        size_t received = 0;
        for (int rounds = 0; rounds < 1000000 && received < size; ++rounds)
        {
            if (sent < size)
                sent += m_pair.client().send(data + sent, size - sent);
            received += m_pair.server().recv(m_buffer, sizeof(m_buffer));
        }
        if (received != size)
            throw std::runtime_error("transfer incomplete");
    }

private:
    nettest::CTlsLoopbackPair m_pair;
    char m_buffer[65536];
};

void tlsLoopbackThroughput(benchmark::State& state)
{
    std::signal(SIGPIPE, SIG_IGN);
    const size_t chunk = static_cast<size_t>(state.range(0));
    TlsPair pair;
    const std::vector<char> data(chunk, 'k');
    for (auto _ : state)
        pair.transfer(data.data(), chunk);
    const double bytes = static_cast<double>(state.iterations()) * static_cast<double>(chunk);
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["MB"] = benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsRate);
}

BENCHMARK(tlsLoopbackThroughput)->ArgName("write")->Arg(256)->Arg(65536)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
