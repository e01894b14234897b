// Message costs: ns and heap allocations per message to create, set and write, and to read, for a
// small message (about 50 bytes) and one of 60 fields; then frames alone and whole messages
// through the distilers.
#include "benchmessages.h"

#include "serializer/cmemorystream.h"
#include "serializer/cprotocol.h"
#include "serializer/crawdistiler.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// Counts allocations from program start and is never reset, so the benchmarks that report
// allocations subtract the value they read just before their timed loop.
std::atomic<unsigned long long> g_allocations{0};
}

// Replaces the global allocator for the whole program, so allocations made inside the library code
// under test are counted too. The default array forms forward to these functions, so new[] is
// counted as well. A program may hold only one such replacement; bench_lobbyrecords.cpp defines
// its own, so the two files cannot be linked together.
void* operator new(std::size_t n)
{
    // Relaxed order is enough, because only the total matters and no other data is published
    // through the counter.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so a request for zero bytes
    // asks for one.
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
// Over-aligned types take this overload; without it their allocations would go uncounted.
void* operator new(std::size_t n, std::align_val_t a)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t align = static_cast<std::size_t>(a);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc expects. For n = 100
    // and align = 64 this gives 163 / 64 * 64 = 128.
    if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align))
        return p;
    throw std::bad_alloc();
}
// Memory from malloc must go back through free, so each replaced form of new has its delete
// replaced as well. Releases are not counted.
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
// free also takes back what aligned_alloc returned, so the aligned forms need no separate release
// path.
void operator delete(void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}

namespace
{

using lum::base::CStringUtf8;

using kavbench::benchProtocol;
using kavbench::fillSmall;
using kavbench::kLarge;
using kavbench::kSmall;

// Finds each field's value type by trying the holder casts in turn, so it needs no field names and
// fits the mix of types that benchProtocol gives kLarge. A field whose holder matches none of the
// four casts keeps the value it had.
void fillLarge(Poker::CMessage& m)
{
    for (std::size_t i = 0; i < m.fieldCount(); ++i)
    {
        Poker::CHolder& h = m.fieldAt(i);
        // The product is formed in 64 bits because it outgrows 32: the funds field at index 57
        // gets 57 * 123456789 = 7037036973.
        if (auto* u = dynamic_cast<Poker::CVHolder<unsigned int>*>(&h))
            u->set(static_cast<unsigned int>(i * 1000));
        else if (auto* f = dynamic_cast<Poker::CVHolder<long long>*>(&h))
            f->set(static_cast<long long>(i) * 123456789);
        else if (auto* s = dynamic_cast<Poker::CVHolder<CStringUtf8>*>(&h))
            s->set(CStringUtf8("short text"));
        else if (auto* c = dynamic_cast<Poker::CVHolder<int>*>(&h))
            c->set(static_cast<int>(i));
    }
}

// Times the whole life of an outgoing message: creation, Fill, encoding and destruction at the end
// of the iteration. Fill is a template argument, so the small and the large rows run the same
// loop, and type must name a message whose fields Fill can set.
template <void (*Fill)(Poker::CMessage&)> void createSetWrite(benchmark::State& state, int type)
{
    CProtocol& protocol = benchProtocol();
    std::string out;
    // Reserved before the counter is read, and clear() keeps the capacity, so a message of up to
    // 4096 bytes adds no allocation for its output buffer.
    out.reserve(4096);
    std::size_t bytes = 0;
    const auto before = g_allocations.load();
    for (auto _ : state)
    {
        out.clear();
        auto m = protocol.createMessage(nullptr, type);
        Fill(*m);
        m->writeTo(out);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["allocs/msg"] = static_cast<double>(g_allocations.load() - before) / n;
    state.counters["bytes/msg"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations());
}

// Times decoding from memory into a new message on each iteration, including the destruction of
// that message. The body is encoded once beforehand and carries no frame length, since no distiler
// is involved.
template <void (*Fill)(Poker::CMessage&)> void readBack(benchmark::State& state, int type)
{
    CProtocol& protocol = benchProtocol();
    std::string body;
    {
        auto m = protocol.createMessage(nullptr, type);
        Fill(*m);
        // The block ends the life of the source message and its stream before the counter is read,
        // so neither takes part in the measured loop.
        Poker::CStringOutStream os(body);
        m->write(os);
    }
    const auto before = g_allocations.load();
    for (auto _ : state)
    {
        auto m = protocol.readMessage(nullptr, body.data(), body.size());
        benchmark::DoNotOptimize(m.get());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["allocs/msg"] = static_cast<double>(g_allocations.load() - before) / n;
    state.counters["bytes/msg"] = static_cast<double>(body.size());
    state.SetItemsProcessed(state.iterations());
}

// The same through the std::ostream and std::istream wrappers, a stream per message.
void BM_SmallCreateSetWriteStream(benchmark::State& state)
{
    CProtocol& protocol = benchProtocol();
    std::string out;
    out.reserve(4096);
    const auto before = g_allocations.load();
    for (auto _ : state)
    {
        out.clear();
        auto m = protocol.createMessage(nullptr, kSmall);
        fillSmall(*m);
        // Built inside the loop on purpose: the cost of setting up a stream is part of what this
        // row compares with BM_SmallCreateSetWrite.
        Poker::CStringOutStream os(out);
        m->write(os);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["allocs/msg"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}

void BM_SmallReadStream(benchmark::State& state)
{
    CProtocol& protocol = benchProtocol();
    std::string body;
    {
        auto m = protocol.createMessage(nullptr, kSmall);
        fillSmall(*m);
        m->writeTo(body);
    }
    const auto before = g_allocations.load();
    for (auto _ : state)
    {
        // A stream is used up by reading, so each iteration needs a new one that starts at the
        // first byte of body.
        Poker::CMemoryInStream is(body);
        auto m = protocol.readMessage(nullptr, is);
        benchmark::DoNotOptimize(m.get());
    }
    state.counters["allocs/msg"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}

// Setting through field handles resolved once, and reading over one message again and again.
void BM_SmallCreateSetWriteHandles(benchmark::State& state)
{
    CProtocol& protocol = benchProtocol();
    const CMessageType& type = *protocol.messageType(kSmall);
    const auto login = Poker::CMessage::handle<CStringUtf8>(type, "login");
    const auto password = Poker::CMessage::handle<CStringUtf8>(type, "password");
    const auto oldAuth = Poker::CMessage::handle<CStringUtf8>(type, "oldAuth");
    const auto tfaAuth = Poker::CMessage::handle<CStringUtf8>(type, "tfaAuth");
    // The template argument must be the field's value type: int here, as in fillSmall, although
    // the field is declared with intAsCharField.
    const auto tfaType = Poker::CMessage::handle<int>(type, "tfaType");
    const CStringUtf8 loginText("player_one");
    const CStringUtf8 passwordText("secret-pass1");
    const CStringUtf8 oldAuthText("8f2a91c4");
    const CStringUtf8 empty;
    std::string out;
    out.reserve(4096);
    const auto before = g_allocations.load();
    for (auto _ : state)
    {
        out.clear();
        auto m = protocol.createMessage(nullptr, kSmall);
        m->set(login, loginText);
        m->set(password, passwordText);
        m->set(oldAuth, oldAuthText);
        m->set(tfaAuth, empty);
        m->set(tfaType, 1);
        m->writeTo(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["allocs/msg"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}

// Decodes into one kept message, so creation and destruction stay out of the figure. The message
// already holds the same values before the first iteration, which means no pass measures a first
// fill.
void BM_SmallReadReused(benchmark::State& state)
{
    CProtocol& protocol = benchProtocol();
    std::string body;
    auto m = protocol.createMessage(nullptr, kSmall);
    fillSmall(*m);
    m->writeTo(body);
    {
        // Checks readMessageInto once on a separate, new message: decoding and encoding again must
        // give the same bytes. Using m would prove nothing, since it already holds the expected
        // values.
        auto target = protocol.createMessage(nullptr, kSmall);
        protocol.readMessageInto(*target, body.data(), body.size());
        std::string again;
        target->writeTo(again);
        if (again != body)
        {
            state.SkipWithError("read back other fields");
            return;
        }
    }
    const auto before = g_allocations.load();
    for (auto _ : state)
    {
        protocol.readMessageInto(*m, body.data(), body.size());
        benchmark::DoNotOptimize(m.get());
    }
    state.counters["allocs/msg"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}

// One message kept from call to call: its fields set through handles, then written to a kept
// string; the bytes are checked once against a fresh message's.
void BM_SmallSetWriteReused(benchmark::State& state)
{
    CProtocol& protocol = benchProtocol();
    const CMessageType& type = *protocol.messageType(kSmall);
    const auto login = Poker::CMessage::handle<CStringUtf8>(type, "login");
    const auto password = Poker::CMessage::handle<CStringUtf8>(type, "password");
    const auto oldAuth = Poker::CMessage::handle<CStringUtf8>(type, "oldAuth");
    const auto tfaAuth = Poker::CMessage::handle<CStringUtf8>(type, "tfaAuth");
    const auto tfaType = Poker::CMessage::handle<int>(type, "tfaType");
    const CStringUtf8 loginText("player_one");
    const CStringUtf8 passwordText("secret-pass1");
    const CStringUtf8 oldAuthText("8f2a91c4");
    const CStringUtf8 empty;
    auto m = protocol.createMessage(nullptr, kSmall);
    std::string out;
    out.reserve(4096);
    // One lambda serves both the check and the timed loop, so the bytes that were compared come
    // from the same steps that are measured.
    auto build = [&]
    {
        m->set(login, loginText);
        m->set(password, passwordText);
        m->set(oldAuth, oldAuthText);
        m->set(tfaAuth, empty);
        m->set(tfaType, 1);
        out.clear();
        m->writeTo(out);
    };
    {
        auto fresh = protocol.createMessage(nullptr, kSmall);
        fillSmall(*fresh);
        std::string expected;
        // The message id is part of the written bytes, so the kept message takes the id of the new
        // one; otherwise the comparison could fail with all fields equal.
        m->setMessageId(fresh->messageId());
        fresh->writeTo(expected);
        build();
        if (out != expected)
        {
            state.SkipWithError("reused message wrote other bytes");
            return;
        }
    }
    const auto before = g_allocations.load();
    for (auto _ : state)
    {
        build();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["allocs/msg"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["bytes/msg"] = static_cast<double>(out.size());
}

void BM_SmallCreateSetWrite(benchmark::State& state)
{
    createSetWrite<fillSmall>(state, kSmall);
}
void BM_SmallRead(benchmark::State& state)
{
    readBack<fillSmall>(state, kSmall);
}
void BM_Large60CreateSetWrite(benchmark::State& state)
{
    createSetWrite<fillLarge>(state, kLarge);
}
void BM_Large60Read(benchmark::State& state)
{
    readBack<fillLarge>(state, kLarge);
}

using kavbench::CLoopbackSocket;

// Builds 1000 messages, 100 large and 900 small, with the large ones at indices 0, 10, 20 and so
// on. The same test picks both the type and the fill function, and the two must agree.
std::vector<std::unique_ptr<Poker::CMessage>> distilerMessages(CProtocol& protocol)
{
    std::vector<std::unique_ptr<Poker::CMessage>> messages;
    for (int i = 0; i < 1000; ++i)
    {
        messages.push_back(protocol.createMessage(nullptr, i % 10 == 0 ? kLarge : kSmall));
        (i % 10 == 0 ? fillLarge : fillSmall)(*messages.back());
    }
    return messages;
}

// Framing alone, in memory: 1000 small bodies, already encoded, framed by one distiler onto a
// socket double and cut out again by another in 4 KiB receive chunks. Bytes are frame bytes.
// No system call is made: bench_framesockets.cpp measures frames over real sockets. The
// argument picks the way: 0 sends each frame as it is framed and reads each length and body
// exactly (rmExact), the way this row measured first; 1 is the client's and the room's way:
// frames gathered up to 128 KiB per send (as their connections gather them), cut out of a
// read-ahead buffer (rmReadAhead).
void BM_FramingInMemory(benchmark::State& state)
{
    const bool connectionWay = state.range(0) != 0;
    const auto mode = connectionWay ? Poker::CRawDistiler::rmReadAhead : Poker::CRawDistiler::rmExact;
    constexpr std::size_t kGatherBytes = 0x20000;
    CProtocol& protocol = benchProtocol();
    std::vector<std::string> bodies;
    std::size_t frameBytes = 0;
    for (int i = 0; i < 1000; ++i)
    {
        auto m = protocol.createMessage(nullptr, kSmall);
        fillSmall(*m);
        // Login lengths run from 4 to 16 characters, so frame sizes vary and frames fall at
        // changing places within the 4 KiB chunks.
        m->set("login", CStringUtf8(std::string(4 + i % 13, 'p')));
        m->setMessageId(static_cast<std::uint32_t>(i));
        bodies.emplace_back();
        m->writeTo(bodies.back());
        frameBytes += 4 + bodies.back().size();
    }
    // Reserving the exact size of one batch, 4 length bytes plus the body for each frame, keeps
    // the socket from allocating while it is filled.
    CLoopbackSocket wire(frameBytes);
    wire.chunk = 4096;
    Poker::CRawDistiler writer(protocol);
    Poker::CRawDistiler reader(protocol, mode);
    const auto before = g_allocations.load();
    for (auto _ : state)
    {
        wire.rewind();
        for (const std::string& body : bodies)
        {
            writer.serializeFrame(body.data(), body.size());
            // In the connection way a send waits for 131072 queued bytes. These 1000 frames of
            // roughly 54 bytes come to about 54 KB, so the limit is not reached and the whole
            // batch goes out in the loop below.
            if (!connectionWay || writer.pendingWriteBytes() >= kGatherBytes)
                writer.flush(wire);
        }
        // Sends what is still queued. The reading loop stops when the wire is empty, so frames
        // left in the writer would be missing from the count.
        while (writer.hasPendingWrite())
            writer.flush(wire);
        std::size_t got = 0;
        std::size_t check = 0;
        // An empty view means that no whole frame is available yet, for example when a chunk ended
        // inside one, so the outer loop tries again while the wire holds bytes. The inner loop
        // first drains the frames already in the read-ahead buffer, which pending() does not see.
        while (wire.pending() > 0)
            for (std::string_view frame = reader.readFrame(wire); !frame.empty();
                 frame = reader.readFrame(wire))
            {
                check += frame.size();
                ++got;
            }
        if (got != bodies.size() || check + 4 * got != frameBytes)
            state.SkipWithError("lost frames");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frameBytes));
    state.counters["frames"] = static_cast<double>(bodies.size());
    state.counters["bytes/frame"] = static_cast<double>(frameBytes) / static_cast<double>(bodies.size());
    // Covers writer and reader together. Both live across iterations, so buffers they grow once
    // weigh less the longer the run.
    state.counters["allocs/frame"] = static_cast<double>(g_allocations.load() - before) /
                                     static_cast<double>(state.iterations() * bodies.size());
}

// Whole messages through the distilers: 1000 messages (one in ten of 60 fields) encoded and
// framed onto a loopback socket, then cut out and decoded in 4 KiB receive chunks.
void BM_MessagesThroughDistiler(benchmark::State& state)
{
    CProtocol& protocol = benchProtocol();
    const auto messages = distilerMessages(protocol);
    std::size_t frameBytes = 0;
    // size() must equal the number of body bytes that write puts on the wire, because the
    // throughput figure rests on this sum and not on what was sent.
    for (const auto& m : messages)
        frameBytes += 4 + static_cast<std::size_t>(m->size());
    CLoopbackSocket wire(frameBytes);
    wire.chunk = 4096;
    Poker::CRawDistiler writer(protocol);
    Poker::CRawDistiler reader(protocol);
    for (auto _ : state)
    {
        wire.rewind();
        for (const auto& m : messages)
            writer.write(wire, *m);
        std::size_t got = 0;
        while (wire.pending() > 0)
            while (auto m = reader.read(wire, nullptr))
                ++got;
        if (got != messages.size())
            state.SkipWithError("lost frames");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frameBytes));
    state.counters["frames"] = static_cast<double>(messages.size());
}

BENCHMARK(BM_SmallCreateSetWrite);
BENCHMARK(BM_SmallRead);
BENCHMARK(BM_SmallCreateSetWriteStream);
BENCHMARK(BM_SmallReadStream);
BENCHMARK(BM_SmallCreateSetWriteHandles);
BENCHMARK(BM_SmallReadReused);
BENCHMARK(BM_SmallSetWriteReused);
BENCHMARK(BM_Large60CreateSetWrite);
BENCHMARK(BM_Large60Read);
// Registers two rows, 0 for exact reads with a send per frame and 1 for gathered sends with
// read-ahead.
BENCHMARK(BM_FramingInMemory)->ArgName("connectionWay")->Arg(0)->Arg(1);
BENCHMARK(BM_MessagesThroughDistiler);

} // namespace

// Defines main, so a program may link only one file that uses this macro.
BENCHMARK_MAIN();
