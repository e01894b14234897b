// TLS throughput over loopback: the library's client writes, its server side reads, one thread.

#include "lum/Net/csslcontext.h"
#include "lum/Net/csslsocket.h"

#include "nettestsupport.h"

#include <benchmark/benchmark.h>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using lum::base::CStringUtf8;
using lum::base::net::CSSLContext;
using lum::base::net::CSSLSocket;
using lum::base::net::ISocket;

namespace
{

class TlsPair
{
public:
    TlsPair()
        : m_serverContext(true, CStringUtf8("TLSv1_2")), m_clientContext(false, CStringUtf8("TLSv1_2")),
          m_listener(false, &m_serverContext), m_client(false, &m_clientContext)
    {
        const nettest::TestPki& pki = nettest::TestPki::instance();
        m_serverContext.setCertificate(CStringUtf8(pki.server.bothPem().c_str()));
        m_clientContext.addTrustedCertificates(CStringUtf8(pki.ca.certPem.c_str()));
        m_listener.bind(CStringUtf8("127.0.0.1"), 0);
        m_listener.listen();
        m_client.connect(CStringUtf8("localhost"), nettest::boundPort(m_listener.getHandle()));
        const bool connected = nettest::pumpUntil(
            [&]
            {
                if (!m_server)
                    m_server = m_listener.accept();
                else if (m_server->isConnecting())
                    m_server->checkAccept();
                if (m_client.isConnecting())
                    m_client.checkConnect();
                return m_server && m_server->isConnected() && m_client.isConnected();
            },
            {m_client.getHandle(), m_listener.getHandle()});
        if (!connected)
            throw std::runtime_error("TLS handshake over loopback did not finish");
    }

    // Sends size bytes from the client and reads them all on the server side.
    void transfer(const char* data, size_t size)
    {
        size_t sent = 0;
        size_t received = 0;
        for (int rounds = 0; rounds < 1000000 && received < size; ++rounds)
        {
            if (sent < size)
                sent += m_client.send(data + sent, size - sent);
            received += m_server->recv(m_buffer, sizeof(m_buffer));
        }
        if (received != size)
            throw std::runtime_error("transfer incomplete");
    }

private:
    CSSLContext m_serverContext;
    CSSLContext m_clientContext;
    CSSLSocket m_listener;
    CSSLSocket m_client;
    std::shared_ptr<ISocket> m_server;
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
