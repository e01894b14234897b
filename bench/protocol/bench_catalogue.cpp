// Catalogue costs: creating every registered type by id, and writing and reading two heavy lobby
// messages: "TablesList" with 1,000 tables (plain short records, and realistic ones) and a filled
// "UserDetails".
#include "benchmessages.h"
#include "catalogue/catalogue.h"
#include "records/money/ccashinfo.h"
#include "records/player/cfinanciallimitsinfo.h"
#include "records/player/cplayerfeatureinfo.h"
#include "records/player/cplayerstatisticinfo.h"
#include "records/table/ctableinfo.h"
#include "serializer/cmemorystream.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace
{

using lum::base::CStringUtf8;

using kavbench::catalogueProtocol;
using kavbench::realisticTablesList;

// One pass creates each catalogue type once, so a pass counts as ids.size() items. The ids are
// collected beforehand, which leaves the walk over the definitions out of the timing.
void BM_CreateEveryTypeById(benchmark::State& state)
{
    auto& protocol = catalogueProtocol();
    std::vector<int> ids;
    for (const auto& d : Poker::catalogue::definitions())
        ids.push_back(d.id);
    for (auto _ : state)
        for (int id : ids)
            benchmark::DoNotOptimize(protocol.createMessage(nullptr, id));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * ids.size()));
    state.counters["types"] = static_cast<double>(ids.size());
}

// Builds the plain variant of the list: only the id, name and two blinds are set, and the other
// record members stay as CTableInfo's constructor leaves them.
std::unique_ptr<Poker::CMessage> tablesList(int count)
{
    auto m = catalogueProtocol().createMessage(nullptr, catalogueProtocol().messageType("TablesList")->id());
    m->set<unsigned int>("srcMsgId", 17);
    // Relies on field 1 of "TablesList" being the CTableInfo vector; a change in the message's
    // field order must be followed here and in readsBackTheSame.
    auto* tables = dynamic_cast<Poker::CVecHolderBase<Poker::CTableInfo>*>(&m->fieldAt(1));
    for (int i = 0; i < count; ++i)
    {
        Poker::CTableInfo table;
        table.m_tableId = static_cast<std::uint32_t>(1000 + i);
        table.m_name = CStringUtf8(("Table " + std::to_string(i)).c_str());
        // The blinds repeat every 20 tables: table 0 has 5 and 10, table 19 has 100 and 200, and
        // table 20 starts again at 5 and 10.
        table.m_smallBlind = 5 * (i % 20 + 1);
        table.m_bigBlind = 10 * (i % 20 + 1);
        tables->append(table);
    }
    return m;
}

// Every scalar field gets a value; record vectors get three records each.
template <class... R> void appendRecords(Poker::CHolder& h)
{
    (
        [&]
        {
            // The fold tries the cast for each record type in turn. A type that does not match
            // yields null and appends nothing, so a holder matching none of them is left as
            // created.
            if (auto* v = dynamic_cast<Poker::CVecHolderBase<R>*>(&h))
                for (int i = 0; i < 3; ++i)
                    v->append(R());
        }(),
        ...);
}

// Fills the message by testing each field's holder type, so it needs no field names or order.
// Scalars are tried first and the rest go to appendRecords; a new record type in the message has
// to be added to that call to be filled.
std::unique_ptr<Poker::CMessage> userDetails()
{
    auto& protocol = catalogueProtocol();
    auto m = protocol.createMessage(nullptr, protocol.messageType("UserDetails")->id());
    for (std::size_t i = 0; i < m->fieldCount(); ++i)
    {
        Poker::CHolder& h = m->fieldAt(i);
        // Values depend on the field index: at index 2 an unsigned field gets 2007, a long long
        // field 246913578 and an int field 2.
        if (auto* u = dynamic_cast<Poker::CVHolder<unsigned int>*>(&h))
            u->set(static_cast<unsigned int>(i * 1000 + 7));
        else if (auto* f = dynamic_cast<Poker::CVHolder<long long>*>(&h))
            f->set(static_cast<long long>(i) * 123456789);
        else if (auto* s = dynamic_cast<Poker::CVHolder<CStringUtf8>*>(&h))
            s->set(CStringUtf8("player detail text"));
        else if (auto* c = dynamic_cast<Poker::CVHolder<int>*>(&h))
            c->set(static_cast<int>(i));
        else if (auto* b = dynamic_cast<Poker::CVHolder<bool>*>(&h))
            b->set(true);
        else
            appendRecords<Poker::CCashInfo, Poker::CFinancialLimitsInfo, Poker::CPlayerStatisticInfo,
                          Poker::CPlayerFeatureInfo>(h);
    }
    return m;
}

// Shared by the write benchmarks. The message is built by the caller, so only writing is timed.
void writeBench(benchmark::State& state, const Poker::CMessage& m)
{
    std::string out;
    for (auto _ : state)
    {
        // Needed because writeTo is given the same string in each pass; emptying it keeps
        // out.size() at one message for the byte counts below. Reusing the string also spares most
        // passes a new allocation.
        out.clear();
        m.writeTo(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
    state.counters["bytes/msg"] = static_cast<double>(out.size());
}

// The body is written once before the loop; each pass then parses it into a new message, so
// creating the message and its records is part of the read cost.
void readBench(benchmark::State& state, const Poker::CMessage& m)
{
    std::string body;
    m.writeTo(body);
    for (auto _ : state)
        benchmark::DoNotOptimize(catalogueProtocol().readMessage(nullptr, body.data(), body.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}

void BM_TablesList1000Write(benchmark::State& state)
{
    // The temporary message lives until the end of the full expression, so the reference stays
    // valid for the whole of writeBench.
    writeBench(state, *tablesList(1000));
}
void BM_TablesList1000Read(benchmark::State& state)
{
    readBench(state, *tablesList(1000));
}
// The realistic list, its result checked once: what is read back writes the same bytes.
bool readsBackTheSame(benchmark::State& state, const Poker::CMessage& m)
{
    std::string body;
    m.writeTo(body);
    auto back = catalogueProtocol().readMessage(nullptr, body.data(), body.size());
    std::string again;
    back->writeTo(again);
    // Compares the bytes and also the text of the tables field, so a difference that shows in only
    // one of the two still fails the check.
    if (again == body && back->fieldAt(1).toString() == m.fieldAt(1).toString())
        return true;
    // Marks the run as failed; the callers then return without entering the timed loop, so no
    // figure is reported for a list that did not survive the round trip.
    state.SkipWithError("the tables list did not read back");
    return false;
}

void BM_TablesList1000RealisticWrite(benchmark::State& state)
{
    // Held in a local because the same message is first checked and then measured; the check runs
    // outside the timed loop.
    const auto m = realisticTablesList(1000);
    if (readsBackTheSame(state, *m))
        writeBench(state, *m);
}
void BM_TablesList1000RealisticRead(benchmark::State& state)
{
    const auto m = realisticTablesList(1000);
    if (readsBackTheSame(state, *m))
        readBench(state, *m);
}
void BM_UserDetailsWrite(benchmark::State& state)
{
    writeBench(state, *userDetails());
}
void BM_UserDetailsRead(benchmark::State& state)
{
    readBench(state, *userDetails());
}

BENCHMARK(BM_CreateEveryTypeById);
BENCHMARK(BM_TablesList1000Write);
BENCHMARK(BM_TablesList1000Read);
// The realistic lists report in microseconds, while the plain ones keep the library's default of
// nanoseconds; mind the unit when comparing them.
BENCHMARK(BM_TablesList1000RealisticWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TablesList1000RealisticRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UserDetailsWrite);
BENCHMARK(BM_UserDetailsRead);

} // namespace
