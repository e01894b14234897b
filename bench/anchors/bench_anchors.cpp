// The project's messages and framing side by side with protocol buffers' doing the same work in
// the same process: each row times the project and the anchor in turn, round after round, and
// prints the ratio (the project's speed over the anchor's; above 1 the project is faster).
//
// usage: bench_anchors [rounds [text]]   rounds default 15; only the rows whose names hold the text.
// Run it pinned to one core, as scripts/bench.sh does.
#include "anchors.pb.h"
#include "benchmessages.h"
#include "records/table/ctableinfo.h"
#include "serializer/crawdistiler.h"
#include "serializer/cvecholder.h"

#include <benchmark/benchmark.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace
{

using kavbench::CLoopbackSocket;
using lum::base::CStringUtf8;
namespace pio = google::protobuf::io;

// Both sides frame this many bodies, and the decoding row compares its message count with it. The
// unit text "1,000 frames" in the rows repeats the number by hand, so the two change together.
constexpr std::size_t kFrames = 1000;
// The connections gather frames up to this many bytes per send.
constexpr std::size_t kGatherBytes = 0x20000;
// Bytes a receive call hands out at most.
constexpr std::size_t kRecvChunk = 4096;

// CPU time of the calling thread, not wall time: while the thread is off its core the clock stands
// still. Work that a call handed to another thread would not be counted either.
double threadNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // A double holds whole nanoseconds exactly up to 2^53, about 104 days of CPU time, so the
    // differences taken from it lose nothing in a run.
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// One line of the printed table. The two closures must do equal work per call, and they own or
// share whatever they touch, because they run long after makeRows has returned.
struct SRow
{
    const char* name;
    // What one call does, for the per-call figures ("message", "1,000 frames").
    const char* unit;
    // The lowest median ratio that counts as met: 1.2 asks the project to be a fifth faster than
    // the anchor, 1.0 to be no slower.
    double goal;
    std::function<void()> project;
    std::function<void()> anchor;
};

// The time of one call, over about `sampleNs` of calls.
double timeCalls(const std::function<void()>& call, std::size_t calls)
{
    // `calls` must be at least 1, since it divides the result; callsFor never returns less. The
    // cost of going through std::function is in the figure for both sides alike.
    const double start = threadNs();
    for (std::size_t i = 0; i < calls; ++i)
        call();
    return (threadNs() - start) / static_cast<double>(calls);
}

// Finds how many calls fill one sample by growing a batch fourfold until it takes more than an
// eighth of the sample, then scaling up. With a 20 ms sample and a call of 0.1 ms, the batches of
// 1, 4 and 16 take up to 1.6 ms, 64 calls take 6.4 ms and pass the 2.5 ms mark, and the result is
// 64 * 20 / 6.4 = 200.
std::size_t callsFor(const std::function<void()>& call, double sampleNs)
{
    // One call outside the clock, so that buffers grown and caches filled on first use do not
    // distort the batch sizes.
    call();
    std::size_t calls = 1;
    for (;;)
    {
        const double start = threadNs();
        for (std::size_t i = 0; i < calls; ++i)
            call();
        const double spent = threadNs() - start;
        // The strict comparison also keeps `spent` above zero for the division. The lower bound of
        // 1 serves slow calls: one of 50 ms in a 20 ms sample gives 0.4, which the cast would turn
        // into 0.
        if (spent > sampleNs / 8)
            return std::max<std::size_t>(
                1, static_cast<std::size_t>(static_cast<double>(calls) * sampleNs / spent));
        calls *= 4;
    }
}

// Takes a copy because it sorts, so the caller's rounds keep their order. The list must not be
// empty: n / 2 - 1 would wrap around. main always passes at least one round. An even count
// averages the middle pair: 1, 2, 3, 4 gives 2.5.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// --- the anchor's messages, filled from the project's records so both carry the same values

// The record's fields in the order of the anchor's field numbers (1, 2, ...), all but the group
// activities' list (the last field).
constexpr auto kTableFields = std::make_tuple(
    // id and change
    &Poker::CTableInfo::m_tableId, &Poker::CTableInfo::m_changeState,
    // settings
    &Poker::CTableInfo::m_tour, &Poker::CTableInfo::m_gameType, &Poker::CTableInfo::m_name,
    &Poker::CTableInfo::m_smallBlind, &Poker::CTableInfo::m_bigBlind, &Poker::CTableInfo::m_ante,
    &Poker::CTableInfo::m_potType, &Poker::CTableInfo::m_moneyType, &Poker::CTableInfo::m_speed,
    &Poker::CTableInfo::m_seats, &Poker::CTableInfo::m_flags, &Poker::CTableInfo::m_tag,
    &Poker::CTableInfo::m_requirePlayerTag, &Poker::CTableInfo::m_templateTableId,
    &Poker::CTableInfo::m_numRestraddleAllowed, &Poker::CTableInfo::m_creatorId, &Poker::CTableInfo::m_rakeTN,
    &Poker::CTableInfo::m_decks, &Poker::CTableInfo::m_ffMaxEntries, &Poker::CTableInfo::m_ffOccupancy,
    &Poker::CTableInfo::m_ffMinPlayers, &Poker::CTableInfo::m_useGroupActivityFilter,
    &Poker::CTableInfo::m_style, &Poker::CTableInfo::m_isClubTable,
    &Poker::CTableInfo::m_needClubOwnerConfirm, &Poker::CTableInfo::m_club,
    &Poker::CTableInfo::m_playTimeLimit, &Poker::CTableInfo::m_minBuyinAmount,
    &Poker::CTableInfo::m_maxBuyinAmount, &Poker::CTableInfo::m_mixedGameTypeName,
    &Poker::CTableInfo::m_cashTableName, &Poker::CTableInfo::m_ipRestrictionMode,
    &Poker::CTableInfo::m_gpsRestrictionMode, &Poker::CTableInfo::m_useFixedRake,
    &Poker::CTableInfo::m_fixedRakePart, &Poker::CTableInfo::m_fixedRakeCap,
    &Poker::CTableInfo::m_chineseContinuousPlay, &Poker::CTableInfo::m_expectingStopStamp,
    &Poker::CTableInfo::m_clubIsAutoResumedByNumPlayers, &Poker::CTableInfo::m_clubAutoResumedNumPlayers,
    &Poker::CTableInfo::m_runItTwiceMode, &Poker::CTableInfo::m_balancedMode,
    &Poker::CTableInfo::m_rummyCardsOnHand, &Poker::CTableInfo::m_rummyNumDeals,
    &Poker::CTableInfo::m_rabbitHuntingPrice, &Poker::CTableInfo::m_rummyPoolType,
    // live figures
    &Poker::CTableInfo::m_plrs, &Poker::CTableInfo::m_minCash, &Poker::CTableInfo::m_maxCash,
    &Poker::CTableInfo::m_avgCash, &Poker::CTableInfo::m_chDisabled, &Poker::CTableInfo::m_paused,
    &Poker::CTableInfo::m_adminPaused, &Poker::CTableInfo::m_hhr, &Poker::CTableInfo::m_avgPot,
    &Poker::CTableInfo::m_numAwaitingPlrs, &Poker::CTableInfo::m_gameServerId,
    &Poker::CTableInfo::m_clubDoneAutoResumeByNumPlayers, &Poker::CTableInfo::m_clubDoneManualResume,
    &Poker::CTableInfo::m_clubResumeStamp, &Poker::CTableInfo::m_rummyPrizePool,
    // group activities
    &Poker::CTableInfo::m_gaFlags);

// Ends the whole run with status 1, since a ratio between unequal amounts of work would mean
// nothing. It is noreturn, so callers go on as if the check had held.
[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "bench_anchors: %s\n", what);
    std::exit(1);
}

// One field of the anchor set from a value of the record, by the field's type.
template <class V>
void setAnchorField(google::protobuf::Message& m, const google::protobuf::FieldDescriptor& f, const V& v)
{
    using google::protobuf::FieldDescriptor;
    // Reflection setters abort the process when the field has another type, so each branch
    // compares the type first and lets fail say what does not match.
    const google::protobuf::Reflection& r = *m.GetReflection();
    if constexpr (std::is_same_v<V, CStringUtf8>)
    {
        if (f.cpp_type() != FieldDescriptor::CPPTYPE_STRING)
            fail("a text of the record is no string of the anchor");
        r.SetString(&m, &f, v.c_str());
    }
    else if constexpr (std::is_floating_point_v<V>)
    {
        if (f.cpp_type() != FieldDescriptor::CPPTYPE_DOUBLE)
            fail("a fraction of the record is no double of the anchor");
        r.SetDouble(&m, &f, static_cast<double>(v));
    }
    else
    {
        // The anchor's declared type picks the setter, not the record's, and the value is cast to
        // it: a member of a narrower integer type can feed a 32-bit or a 64-bit field. Field types
        // without a case here, such as an enum or a float of the anchor, end the run.
        switch (f.cpp_type())
        {
        case FieldDescriptor::CPPTYPE_BOOL:
            r.SetBool(&m, &f, v != 0);
            break;
        case FieldDescriptor::CPPTYPE_INT32:
            r.SetInt32(&m, &f, static_cast<std::int32_t>(v));
            break;
        case FieldDescriptor::CPPTYPE_UINT32:
            r.SetUInt32(&m, &f, static_cast<std::uint32_t>(v));
            break;
        case FieldDescriptor::CPPTYPE_INT64:
            r.SetInt64(&m, &f, static_cast<std::int64_t>(v));
            break;
        case FieldDescriptor::CPPTYPE_UINT64:
            r.SetUInt64(&m, &f, static_cast<std::uint64_t>(v));
            break;
        default:
            fail("a number of the record is no number of the anchor");
        }
    }
}

// Copies one record by position: the n-th member of kTableFields goes to the anchor's field number
// n. The pairing is by order alone, so two neighbours of the same kind swapped on one side would
// pass unnoticed.
void fillAnchorTable(const Poker::CTableInfo& t, kavanchor::TableInfo& a)
{
    const google::protobuf::Descriptor& d = *a.GetDescriptor();
    constexpr int kFields = static_cast<int>(std::tuple_size_v<decltype(kTableFields)>);
    // The one extra field is the list of group activities, which the tuple leaves out. A field
    // added to the record's tuple or to the anchor alone stops the run here.
    if (d.field_count() != kFields + 1)
        fail("the anchor's table has other fields than the record");
    // An unchanged record carries its id and its change state only.
    const int count = t.isUnchanged() ? 2 : kFields;
    // Counts members as the fold below walks them. A fold over the comma operator runs strictly
    // left to right, so m_tableId gets 1, m_changeState 2, m_tour 3 and so on.
    int number = 0;
    std::apply(
        [&](auto... member)
        {
            auto one = [&](auto field)
            {
                // Counted up even for a member that is then left out, so the number stays tied to
                // the place in the tuple. The anchor's numbers must run without a gap, because
                // FindFieldByNumber returns null for a number that is not declared.
                ++number;
                if (number <= count)
                    setAnchorField(a, *d.FindFieldByNumber(number), t.*field);
            };
            (one(member), ...);
        },
        kTableFields);
    // An unchanged record ends here without its list, just as the fields past the second were left
    // unset above.
    if (t.isUnchanged())
        return;
    for (std::uint32_t g : t.m_gactivities)
        a.add_gactivities(g);
}

// The same fixed texts for each login, with only the id given by the caller. The decoding row
// replaces the login afterwards to vary the length.
void fillAnchorLogin(kavanchor::Login& m, std::uint32_t id)
{
    m.set_msg_id(id);
    m.set_login("player_one");
    m.set_password("secret-pass1");
    m.set_old_auth("8f2a91c4");
    m.set_tfa_auth("");
    m.set_tfa_type(1);
}

// --- framing: the project's distilers and protocol buffers' coded streams over the same socket

// Protocol buffers' byte source and sink over the loopback socket, as a connection has them.
class CSocketSink : public pio::CopyingOutputStream
{
public:
    // Keeps a reference, so the socket must outlive the sink and stay at its address.
    explicit CSocketSink(CLoopbackSocket& socket) : m_socket(socket) {}
    bool Write(const void* buffer, int size) override
    {
        m_socket.send(buffer, static_cast<std::size_t>(size));
        return true;
    }

private:
    CLoopbackSocket& m_socket;
};

class CSocketSource : public pio::CopyingInputStream
{
public:
    explicit CSocketSource(CLoopbackSocket& socket) : m_socket(socket) {}
    int Read(void* buffer, int size) override
    {
        const std::size_t n = m_socket.recv(buffer, static_cast<std::size_t>(size));
        // Zero is the end of the stream to protocol buffers, so an emptied socket is what ends the
        // loop in anchorCutFrames. A negative number would mean an error, and none is returned.
        return n == 0 ? 0 : static_cast<int>(n);
    }

private:
    CLoopbackSocket& m_socket;
};

// Encodes the bodies once, outside any timing, so that the framing rows measure the framing and
// not the encoding.
std::vector<std::string> frameBodies()
{
    CProtocol& protocol = kavbench::benchProtocol();
    std::vector<std::string> bodies;
    for (std::size_t i = 0; i < kFrames; ++i)
    {
        auto m = protocol.createMessage(nullptr, kavbench::kSmall);
        kavbench::fillSmall(*m);
        // Logins of 4 to 16 letters give bodies of differing length, so frame borders fall at
        // shifting places in the 4 KiB receives. It is set after fillSmall, so that this value is
        // the one that stays.
        m->set("login", CStringUtf8(std::string(4 + i % 13, 'p')));
        m->setMessageId(static_cast<std::uint32_t>(i));
        bodies.emplace_back();
        m->writeTo(bodies.back());
    }
    return bodies;
}

// Frames pile up inside the writer and go out whenever at least 128 KiB are pending. The size is
// looked at after a frame is added, so a send can exceed the limit by part of a frame.
void projectWriteFrames(Poker::CRawDistiler& writer, CLoopbackSocket& wire,
                        const std::vector<std::string>& bodies)
{
    for (const std::string& body : bodies)
    {
        writer.serializeFrame(body.data(), body.size());
        if (writer.pendingWriteBytes() >= kGatherBytes)
            writer.flush(wire);
    }
    // Sends the tail that never reached the limit. It loops until nothing is pending rather than
    // counting on a single flush to take everything.
    while (writer.hasPendingWrite())
        writer.flush(wire);
}

// Returns the sum of the body lengths without their framing, which the callers compare with the
// bytes put in. An empty view means no whole frame is at hand, so a body must never be empty;
// those of frameBodies carry at least a login.
std::size_t projectCutFrames(Poker::CRawDistiler& reader, CLoopbackSocket& wire)
{
    std::size_t bytes = 0;
    // The inner loop drains frames that were read ahead before the wire is asked again, so frames
    // still in the reader are counted even when the wire has just run dry.
    while (wire.pending() > 0)
        for (std::string_view frame = reader.readFrame(wire); !frame.empty(); frame = reader.readFrame(wire))
            bytes += frame.size();
    return bytes;
}

// Protocol buffers' sending side of a connection: a sink and its buffer kept from send to send.
class CAnchorWriter
{
public:
    explicit CAnchorWriter(CLoopbackSocket& wire)
        : m_sink(wire), m_out(&m_sink, static_cast<int>(kGatherBytes))
    {
    }

    void writeFrames(const std::vector<std::string>& bodies)
    {
        {
            // The inner block matters: the coded stream gives the unused end of its buffer back to
            // m_out only when it is destroyed. Flushing while it still lived would work on a wrong
            // length.
            pio::CodedOutputStream coded(&m_out);
            for (const std::string& body : bodies)
            {
                // The length goes first as a varint, which anchorCutFrames reads back: one byte
                // for bodies up to 127 bytes, two up to 16,383.
                coded.WriteVarint32(static_cast<std::uint32_t>(body.size()));
                coded.WriteRaw(body.data(), static_cast<int>(body.size()));
            }
        }
        // The adaptor sends by itself each time its 128 KiB buffer fills; this pushes out the
        // rest, so the socket holds every frame on return.
        m_out.Flush();
    }

private:
    // Declared before m_out, which keeps a pointer to it: members are built in this order and
    // destroyed in reverse, and the adaptor still writes what it holds when it is destroyed.
    CSocketSink m_sink;
    pio::CopyingOutputStreamAdaptor m_out;
};

// Each frame handed out as a view where the stream's buffer holds it whole, copied out of the
// stream otherwise: the cheapest cut protocol buffers' coded stream offers.
template <class F> std::size_t anchorCutFrames(CLoopbackSocket& wire, std::string& scratch, F&& onFrame)
{
    // The three streams are built anew for each pass, with empty buffers, so a socket that was
    // rewound is read from its first byte and nothing lingers from the pass before.
    CSocketSource source(wire);
    pio::CopyingInputStreamAdaptor in(&source, static_cast<int>(kRecvChunk));
    pio::CodedInputStream coded(&in);
    std::size_t bytes = 0;
    std::uint32_t length = 0;
    // Running out of input at a frame border makes this false, which is the normal way out.
    while (coded.ReadVarint32(&length))
    {
        const void* data = nullptr;
        int available = 0;
        // Only looks at the buffer and consumes nothing, hence the Skip below. With 30 bytes left
        // of a receive and a frame of 70, the test fails and the frame is put together in
        // `scratch` instead.
        if (coded.GetDirectBufferPointer(&data, &available) &&
            static_cast<std::uint32_t>(available) >= length)
        {
            // The pointer leads into the stream's own buffer, which a later read refills, so
            // onFrame has to finish with it before it returns.
            onFrame(static_cast<const char*>(data), length);
            coded.Skip(static_cast<int>(length));
        }
        else
        {
            // Fails when the input ends inside a frame. The loop then stops and the shortfall
            // shows in the caller's totals. The string is the caller's, so its capacity carries
            // over from frame to frame and from pass to pass.
            if (!coded.ReadString(&scratch, static_cast<int>(length)))
                break;
            onFrame(scratch.data(), length);
        }
        bytes += length;
    }
    return bytes;
}

// Prepares all data and checks it before anything is timed. The closures outlive this function, so
// they hold its locals by value or through shared_ptr, which also keeps them copyable as
// std::function demands. The two protocols are the exception: they are captured by reference and
// must live as long as the rows.
std::vector<SRow> makeRows()
{
    std::vector<SRow> rows;
    // The small message as bench_protocol has it; the list from the catalogue.
    CProtocol& protocol = kavbench::benchProtocol();
    CProtocol& catalogue = kavbench::catalogueProtocol();
    const int loginType = kavbench::kSmall;

    // A fresh small message, set by name and written; read back into a fresh message.
    {
        auto out = std::make_shared<std::string>();
        // Both sides write into this one string, which works because they run in turn and each
        // replaces the text. The reserve keeps its growth out of the measurement.
        out->reserve(4096);
        auto body = std::make_shared<std::string>();
        {
            auto m = protocol.createMessage(nullptr, loginType);
            kavbench::fillSmall(*m);
            m->writeTo(*body);
        }
        auto anchorBody = std::make_shared<std::string>();
        {
            kavanchor::Login a;
            fillAnchorLogin(a, 1);
            a.SerializeToString(anchorBody.get());
        }
        rows.push_back({"small message: fresh, set, written", "message", 1.2,
                        [&protocol, loginType, out]
                        {
                            out->clear();
                            auto m = protocol.createMessage(nullptr, loginType);
                            kavbench::fillSmall(*m);
                            m->writeTo(*out);
                            benchmark::DoNotOptimize(out->data());
                        },
                        [out]
                        {
                            kavanchor::Login a;
                            fillAnchorLogin(a, 1);
                            // Replaces the previous text by itself, so there is no clear as on the
                            // project's side.
                            a.SerializeToString(out.get());
                            benchmark::DoNotOptimize(out->data());
                        }});
        rows.push_back({"small message: read into a fresh one", "message", 1.2,
                        [&protocol, body]
                        {
                            auto m = protocol.readMessage(nullptr, body->data(), body->size());
                            benchmark::DoNotOptimize(m.get());
                        },
                        [anchorBody]
                        {
                            kavanchor::Login a;
                            if (!a.ParseFromArray(anchorBody->data(), static_cast<int>(anchorBody->size())))
                                fail("the anchor's login did not parse");
                            benchmark::DoNotOptimize(&a);
                        }});
    }

    // The 1,000-table list, written and read.
    {
        std::shared_ptr<Poker::CMessage> list = kavbench::realisticTablesList(1000);
        auto anchorList = std::make_shared<kavanchor::TablesList>();
        anchorList->set_src_msg_id(17);
        // Reaches the records inside the project's own list, so the anchor is filled from the very
        // values that the project writes.
        auto* tables = dynamic_cast<Poker::CVecHolderBase<Poker::CTableInfo>*>(&list->fieldAt(1));
        for (std::size_t i = 0; i < tables->count(); ++i)
            fillAnchorTable(tables->at(i), *anchorList->add_tables());
        auto body = std::make_shared<std::string>();
        list->writeTo(*body);
        auto anchorBody = std::make_shared<std::string>();
        anchorList->SerializeToString(anchorBody.get());
        {
            // Proves both encodings once, before the timing: the project's list is read, written
            // again and compared byte for byte, the anchor's is parsed and its tables counted.
            auto back = catalogue.readMessage(nullptr, body->data(), body->size());
            std::string again;
            back->writeTo(again);
            kavanchor::TablesList anchorBack;
            if (again != *body || !anchorBack.ParseFromString(*anchorBody) ||
                anchorBack.tables_size() != 1000)
                fail("a tables list did not read back");
        }
        std::printf("the 1,000-table list: %zu bytes, protocol buffers' %zu\n", body->size(),
                    anchorBody->size());
        // Needs no reserve: callsFor makes an untimed call first, and that call grows the string.
        auto out = std::make_shared<std::string>();
        rows.push_back({"1,000-table list: written", "list", 1.2,
                        [list, out]
                        {
                            out->clear();
                            list->writeTo(*out);
                            benchmark::DoNotOptimize(out->data());
                        },
                        [anchorList, out]
                        {
                            anchorList->SerializeToString(out.get());
                            benchmark::DoNotOptimize(out->data());
                        }});
        rows.push_back({"1,000-table list: read", "list", 1.2,
                        [&catalogue, body]
                        {
                            auto m = catalogue.readMessage(nullptr, body->data(), body->size());
                            benchmark::DoNotOptimize(m.get());
                        },
                        [anchorBody]
                        {
                            kavanchor::TablesList a;
                            if (!a.ParseFromArray(anchorBody->data(), static_cast<int>(anchorBody->size())))
                                fail("the anchor's list did not parse");
                            benchmark::DoNotOptimize(&a);
                        }});
    }

    // Framing: 1,000 encoded small bodies framed, gathered into sends of up to 128 KiB, and cut
    // out again from 4 KiB receives; then the cut alone, and the cut with each body decoded.
    {
        auto bodies = std::make_shared<const std::vector<std::string>>(frameBodies());
        // The yardstick for the cut: both sides must hand out exactly this many body bytes, or the
        // row ends the run.
        std::size_t bodyBytes = 0;
        for (const std::string& b : *bodies)
            bodyBytes += b.size();
        struct SProjectSide
        {
            explicit SProjectSide(CProtocol& protocol, std::size_t capacity)
                : writer(protocol), reader(protocol, Poker::CRawDistiler::rmReadAhead), wire(capacity)
            {
                // Limits a receive to the 4 KiB that the anchor's input stream also asks for, so
                // both sides see the stream in equal pieces.
                wire.chunk = kRecvChunk;
            }
            Poker::CRawDistiler writer;
            Poker::CRawDistiler reader;
            CLoopbackSocket wire;
        };
        struct SAnchorSide
        {
            explicit SAnchorSide(std::size_t capacity) : wire(capacity), writer(wire)
            {
                wire.chunk = kRecvChunk;
            }
            // Declared before the writer, whose sink keeps a reference to it. For the same reason
            // the struct is built in place by make_shared: a copy's writer would still send into
            // the first one's socket.
            CLoopbackSocket wire;
            CAnchorWriter writer;
            std::string scratch;
        };
        // Leaves 4 bytes of framing for each body, 4,000 in all. The anchor's varint length stays
        // within that for bodies below 2^28 bytes.
        const std::size_t capacity = bodyBytes + 4 * kFrames;
        auto p = std::make_shared<SProjectSide>(protocol, capacity);
        auto a = std::make_shared<SAnchorSide>(capacity);
        rows.push_back({"framing: write+cut, gathered, read-ahead", "1,000 frames", 1.0,
                        [p, bodies, bodyBytes]
                        {
                            // Starts each call from an empty socket, so every call writes and cuts
                            // the same bytes however often it is repeated.
                            p->wire.rewind();
                            projectWriteFrames(p->writer, p->wire, *bodies);
                            // Besides catching lost frames, the comparison uses the sum, so the
                            // compiler cannot drop the work that leads to it.
                            if (projectCutFrames(p->reader, p->wire) != bodyBytes)
                                fail("the project lost frames");
                        },
                        [a, bodies, bodyBytes]
                        {
                            a->wire.rewind();
                            a->writer.writeFrames(*bodies);
                            if (anchorCutFrames(a->wire, a->scratch, [](const char*, std::size_t) {}) !=
                                bodyBytes)
                                fail("the anchor lost frames");
                        }});

        // The streams written once, read again and again.
        auto ps = std::make_shared<SProjectSide>(protocol, capacity);
        // Sides of their own, because the framing row rewinds and rewrites its sockets, while
        // these must keep their content through all rounds.
        auto as = std::make_shared<SAnchorSide>(capacity);
        projectWriteFrames(ps->writer, ps->wire, *bodies);
        as->writer.writeFrames(*bodies);
        // For the decoding row the anchor's stream carries its own encoding of the same logins.
        auto am = std::make_shared<SAnchorSide>(capacity);
        {
            std::vector<std::string> anchorBodies;
            for (std::size_t i = 0; i < kFrames; ++i)
            {
                // The same ids and login lengths as in frameBodies, so the messages decoded on the
                // two sides match in size of content.
                kavanchor::Login m;
                fillAnchorLogin(m, static_cast<std::uint32_t>(i));
                m.set_login(std::string(4 + i % 13, 'p'));
                anchorBodies.push_back(m.SerializeAsString());
            }
            am->writer.writeFrames(anchorBodies);
        }
        rows.push_back({"stream cut, read-ahead reader", "1,000 frames", 1.0,
                        [ps, bodyBytes]
                        {
                            // Puts only the reading position back, so the stream that was written
                            // once can be cut again.
                            ps->wire.rewindRead();
                            if (projectCutFrames(ps->reader, ps->wire) != bodyBytes)
                                fail("the project lost frames");
                        },
                        [as, bodyBytes]
                        {
                            as->wire.rewindRead();
                            if (anchorCutFrames(as->wire, as->scratch, [](const char*, std::size_t) {}) !=
                                bodyBytes)
                                fail("the anchor lost frames");
                        }});
        rows.push_back({"stream cut and each message read", "1,000 frames", 1.2,
                        [ps]
                        {
                            ps->wire.rewindRead();
                            std::size_t got = 0;
                            // The same two loops as in projectCutFrames, but each frame comes out
                            // as a decoded message, and a null message means none is complete yet.
                            while (ps->wire.pending() > 0)
                                while (auto m = ps->reader.read(ps->wire, nullptr))
                                    ++got;
                            if (got != kFrames)
                                fail("the project lost messages");
                        },
                        [am]
                        {
                            am->wire.rewindRead();
                            std::size_t got = 0;
                            anchorCutFrames(am->wire, am->scratch,
                                            [&got](const char* data, std::size_t length)
                                            {
                                                kavanchor::Login m;
                                                // Decodes straight from the bytes handed out. A
                                                // message that does not parse is simply not counted,
                                                // and the total below then falls short.
                                                if (m.ParseFromArray(data, static_cast<int>(length)))
                                                    ++got;
                                                benchmark::DoNotOptimize(&m);
                                            });
                            if (got != kFrames)
                                fail("the anchor lost messages");
                        }});
    }
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    // atoi gives 0 for text that is no number, and the lower bound turns that into a single round.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    // 20 ms per sample: with 15 rounds and two sides, a row takes about 0.6 s of measuring.
    constexpr double kSampleNs = 20e6;
    // All rows are built and checked even when a text selects a few; the selection saves only
    // their timing.
    std::vector<SRow> rows = makeRows();
    std::printf("%d rounds, project and anchor in turn; ratio = project speed / protocol buffers' speed\n",
                rounds);
    std::printf("%-44s %14s %14s %7s %13s %6s\n", "row", "project ns", "anchor ns", "ratio", "rounds",
                "goal");
    // Covers the rows that were run; those left out by the text do not touch it.
    bool allMet = true;
    const char* only = argc > 2 ? argv[2] : "";
    for (const SRow& row : rows)
    {
        // Matches any part of the name, case included: "list" selects the two rows of the
        // 1,000-table list.
        if (std::string_view(row.name).find(only) == std::string_view::npos)
            continue;
        // Each side gets its own count, fixed for all rounds, so that a slow and a fast side both
        // fill about one sample.
        const std::size_t projectCalls = callsFor(row.project, kSampleNs);
        const std::size_t anchorCalls = callsFor(row.anchor, kSampleNs);
        std::vector<double> projectNs, anchorNs, ratios;
        for (int r = 0; r < rounds; ++r)
        {
            // Who goes first alternates, so neither always runs on a warmer cache.
            double pn, an;
            if (r % 2 == 0)
            {
                pn = timeCalls(row.project, projectCalls);
                an = timeCalls(row.anchor, anchorCalls);
            }
            else
            {
                an = timeCalls(row.anchor, anchorCalls);
                pn = timeCalls(row.project, projectCalls);
            }
            projectNs.push_back(pn);
            anchorNs.push_back(an);
            // Speed is the inverse of time, so the anchor's time stands on top: 120 ns against 100
            // ns gives 1.2. Both times come from the same round, so a slow drift of the machine
            // largely cancels out.
            ratios.push_back(an / pn);
        }
        // The median of the per-round ratios, which can differ slightly from the quotient of the
        // two medians printed beside it. One disturbed round hardly moves it; the spread shows how
        // far the rounds lay apart.
        const double ratio = median(ratios);
        const bool met = ratio >= row.goal;
        allMet = allMet && met;
        char spread[32];
        std::snprintf(spread, sizeof spread, "%.2f-%.2f", *std::min_element(ratios.begin(), ratios.end()),
                      *std::max_element(ratios.begin(), ratios.end()));
        std::printf("%-44s %14.0f %14.0f %7.2f %13s %5.1f%s  (per %s)\n", row.name, median(projectNs),
                    median(anchorNs), ratio, spread, row.goal, met ? " " : "!", row.unit);
        // Shows each row as soon as it is measured, even when the output goes to a pipe or a file.
        std::fflush(stdout);
    }
    std::printf(allMet ? "every ratio meets its goal\n" : "a ratio marked ! is below its goal\n");
    // A missed goal is told in the text alone; the status is 1 only when fail ended the run.
    return 0;
}
