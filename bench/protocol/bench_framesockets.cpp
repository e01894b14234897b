// Frames over real sockets, both ends in this thread: an AF_UNIX socketpair and a TLS 1.2
// connection over TCP loopback. Small frames (bodies of 40 to 60 bytes) and 64 KiB frames.
//
// Two ways to drive the distilers, measured side by side:
//  - per frame: every frame sent as soon as it is framed, and the reader asking the socket for
//    exactly the length, then exactly the body (rmExact);
//  - buffered: queued frames gathered up to kGatherBytes and sent in one call, and the reader
//    cutting frames from its read-ahead buffer (rmReadAhead), as the client's connections do;
//    with "perFlush" above 0 at most that many frames go out per send, and the reader takes
//    them before the next send (the batches a session sees: one reply, or a burst of 50).
// Bytes are frame bytes (length and body); each run checks every frame's content once before
// timing, then counts frames and bytes on every iteration.
#include "../../tests/net/tlsloopbackpair.h"

#include "serializer/cprotocol.h"
#include "serializer/crawdistiler.h"

#include "lum/Net/csimplesocket.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <memory>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <vector>

namespace
{

using lum::base::net::CSimpleSocket;
using lum::base::net::ISocket;
using Poker::CRawDistiler;

// As the client's connection: at most this many framed bytes wait for one send.
constexpr std::size_t kGatherBytes = 0x20000;

enum EDrive
{
    dPerFrame = 0,
    dBuffered = 1
};

// Bodies of one batch: small ones of 40 to 60 bytes, or 64 KiB ones, each telling its index.
std::vector<std::string> makeBodies(bool large)
{
    std::vector<std::string> bodies;
    const int count = large ? 32 : 2000;
    for (int i = 0; i < count; ++i)
    {
        std::string body(large ? 0x10000 : 40 + static_cast<std::size_t>(i * 7 % 21), 'f');
        for (std::size_t k = 0; k < body.size(); k += 13)
            body[k] = static_cast<char>(i + k);
        bodies.push_back(std::move(body));
    }
    return bodies;
}

std::size_t frameBytesOf(const std::vector<std::string>& bodies)
{
    std::size_t total = 0;
    for (const std::string& body : bodies)
        total += 4 + body.size();
    return total;
}

class CFramePump
{
public:
    CFramePump(ISocket& out, ISocket& in, EDrive drive, std::size_t perFlush)
        : m_out(out), m_in(in), m_drive(drive), m_perFlush(perFlush), m_writer(m_protocol),
          m_reader(m_protocol, drive == dBuffered ? CRawDistiler::rmReadAhead : CRawDistiler::rmExact)
    {
    }

    // Sends the batch through and reads it back; every frame is handed to `seen`.
    template <class F> void run(const std::vector<std::string>& bodies, F&& seen)
    {
        std::size_t next = 0;
        std::size_t got = 0;
        for (long rounds = 0; got < bodies.size(); ++rounds)
        {
            if (rounds > 10000000)
                throw std::runtime_error("frames stopped moving");
            write(bodies, next);
            for (std::string_view frame = m_reader.readFrame(m_in); !frame.empty();
                 frame = m_reader.readFrame(m_in))
                seen(got++, frame);
        }
    }

private:
    // Writes until the batch is out or the socket takes nothing more now.
    void write(const std::vector<std::string>& bodies, std::size_t& next)
    {
        for (;;)
        {
            if (m_writer.hasPendingWrite())
            {
                m_writer.flush(m_out);
                if (m_writer.hasPendingWrite())
                    return;
            }
            if (next == bodies.size())
                return;
            if (m_drive == dPerFrame)
            {
                m_writer.serializeFrame(bodies[next].data(), bodies[next].size());
                ++next;
                continue;
            }
            for (std::size_t queued = 0;
                 next < bodies.size() && m_writer.pendingWriteBytes() < kGatherBytes &&
                 (m_perFlush == 0 || queued < m_perFlush);
                 ++queued)
            {
                m_writer.serializeFrame(bodies[next].data(), bodies[next].size());
                ++next;
            }
            if (m_perFlush != 0)
            {
                // One send of the batch, then the reader's turn.
                m_writer.flush(m_out);
                return;
            }
        }
    }

    CProtocol m_protocol;
    ISocket& m_out;
    ISocket& m_in;
    EDrive m_drive;
    std::size_t m_perFlush;
    CRawDistiler m_writer;
    CRawDistiler m_reader;
};

void checkedRuns(benchmark::State& state, ISocket& out, ISocket& in)
{
    const auto drive = static_cast<EDrive>(state.range(0));
    const bool large = state.range(1) != 0;
    const auto perFlush = static_cast<std::size_t>(state.range(2));
    const std::vector<std::string> bodies = makeBodies(large);
    const std::size_t frameBytes = frameBytesOf(bodies);
    CFramePump pump(out, in, drive, perFlush);
    bool intact = true;
    pump.run(bodies, [&](std::size_t i, std::string_view frame) { intact = intact && frame == bodies[i]; });
    if (!intact)
    {
        state.SkipWithError("frames arrived changed");
        return;
    }
    for (auto _ : state)
    {
        std::size_t bytes = 0;
        pump.run(bodies, [&](std::size_t, std::string_view frame) { bytes += 4 + frame.size(); });
        if (bytes != frameBytes)
        {
            state.SkipWithError("lost frames");
            break;
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(frameBytes));
    state.counters["MB"] =
        benchmark::Counter(iterations * static_cast<double>(frameBytes) / 1e6, benchmark::Counter::kIsRate);
    state.counters["frames/s"] =
        benchmark::Counter(iterations * static_cast<double>(bodies.size()), benchmark::Counter::kIsRate);
    state.counters["bytes/frame"] = static_cast<double>(frameBytes) / static_cast<double>(bodies.size());
}

void BM_FramesSocketPair(benchmark::State& state)
{
    std::signal(SIGPIPE, SIG_IGN);
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
    {
        state.SkipWithError("socketpair failed");
        return;
    }
    sockaddr_in none{};
    none.sin_family = AF_INET;
    CSimpleSocket out(false, fds[0], reinterpret_cast<sockaddr*>(&none));
    CSimpleSocket in(false, fds[1], reinterpret_cast<sockaddr*>(&none));
    out.setNonBlockMode(true);
    in.setNonBlockMode(true);
    checkedRuns(state, out, in);
}

void BM_FramesTls(benchmark::State& state)
{
    std::signal(SIGPIPE, SIG_IGN);
    nettest::CTlsLoopbackPair pair;
    checkedRuns(state, pair.client(), pair.server());
}

void frameArgs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"buffered", "large", "perFlush"});
    for (int large : {0, 1})
        for (int drive : {dPerFrame, dBuffered})
            b->Args({drive, large, 0});
    // Small frames in the batches of a session: one frame, and 50, per send.
    b->Args({dBuffered, 0, 1});
    b->Args({dBuffered, 0, 50});
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_FramesSocketPair)->Apply(frameArgs);
BENCHMARK(BM_FramesTls)->Apply(frameArgs);

} // namespace
