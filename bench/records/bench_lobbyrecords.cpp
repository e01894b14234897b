// Read, write and size of lobby table and tournament records: microseconds per record and
// heap allocations per record read (the allocation counter covers the whole program).
#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "serializer/cmemorystream.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace
{
// Never reset; benchRead takes the difference around its reads.
std::atomic<long> g_allocations{0};
}

// Counting replacements of the global allocation functions.
void* operator new(std::size_t size)
{
    // The count rises before malloc is tried, so a failed request is counted too.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
    {
        return p;
    }
    throw std::bad_alloc();
}

// Pairs with the malloc above. Both the plain and the sized form are replaced, since the compiler
// may call either one.
void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace
{

// Number of records in each sample set. reportPerRecord and benchRead use this constant and not
// the size of the vector, so a set of any other length would give wrong figures.
constexpr int kRecords = 1000;

// Fills the records by index so that runs are repeatable. One in ten is marked unchanged and one
// in four has activities; both hold where i is a multiple of 20, so 50 records have both.
std::vector<Poker::CTableInfo> makeTables()
{
    std::vector<Poker::CTableInfo> tables(kRecords);
    for (int i = 0; i < kRecords; ++i)
    {
        Poker::CTableInfo& t = tables[static_cast<std::size_t>(i)];
        t.m_tableId = 100000u + static_cast<uint32_t>(i);
        t.m_changeState = i % 10 == 0 ? Poker::CTableInfo::kUnchanged : 1;
        // Every third name gets a long tail, so that the records mix short and long strings and
        // the allocation count reflects both.
        t.m_name =
            ("Table " + std::to_string(i) + (i % 3 == 0 ? " with a longer name than inline" : "")).c_str();
        // For i = 41 the blinds are 50 and 100, and the buy-in limits 4000 and 10000. The blinds
        // start again every 40 records.
        t.m_smallBlind = 25 * (i % 40 + 1);
        t.m_bigBlind = 2 * t.m_smallBlind;
        t.m_seats = 2 + i % 9;
        t.m_flags = static_cast<uint32_t>(i) * 0x101u;
        t.m_minBuyinAmount = 40 * t.m_bigBlind;
        t.m_maxBuyinAmount = 100 * t.m_bigBlind;
        t.m_plrs = static_cast<uint64_t>(i % 9);
        t.m_minCash = 1000 + i;
        t.m_maxCash = 250000 + i;
        t.m_avgCash = 50000;
        t.m_avgPot = 3000 + i;
        t.m_hhr = 60;
        if (i % 4 == 0)
        {
            t.m_gactivities = {1, 7, static_cast<uint32_t>(i)};
        }
    }
    return tables;
}

// Follows the pattern of makeTables: one record in ten unchanged, one in five with activities, and
// level table names that alternate between a short and a long text.
std::vector<Poker::CTournamentInfoEx> makeTournaments()
{
    std::vector<Poker::CTournamentInfoEx> tournaments(kRecords);
    for (int i = 0; i < kRecords; ++i)
    {
        Poker::CTournamentInfoEx& t = tournaments[static_cast<std::size_t>(i)];
        t.m_id = 500000u + static_cast<uint32_t>(i);
        t.m_changeState = i % 10 == 0 ? Poker::CTournamentInfo::kUnchanged : 1;
        t.m_name = ("Daily Deepstack #" + std::to_string(i)).c_str();
        t.m_start = "2026-12-14 20:00:00";
        t.m_regDate = "2026-12-13 20:00:00";
        t.m_buyIn = 1000 + i;
        t.m_fee = 100;
        t.m_numPlayersRegistered = static_cast<uint32_t>(i);
        t.m_numPlayersLeft = static_cast<uint32_t>(i / 2);
        t.m_maxPl = 5000;
        t.m_guaranteedPrizePool = 1000000;
        t.m_startFunds = 10000;
        t.m_levelTableName = i % 2 == 0 ? "Default" : "Turbo with a long level table name";
        if (i % 5 == 0)
        {
            t.m_groupActivities = {2, 3, 300};
        }
    }
    return tournaments;
}

// Writes the records back to back with no count and no separator, so a reader must know how many
// there are and read them in the same order with the same type.
template <class R> std::string writeAll(const std::vector<R>& records)
{
    std::string bytes;
    Poker::CStringOutStream out(bytes);
    for (const R& r : records)
    {
        r.write(out);
    }
    return bytes;
}

// Call it after the timed loop, when the iteration count is final. As an example, 2000000 records
// in one second give a rate of 2 per microsecond, which is shown inverted as 0.5.
void reportPerRecord(benchmark::State& state)
{
    const double records = static_cast<double>(state.iterations()) * kRecords;
    state.SetItemsProcessed(static_cast<int64_t>(records));
    // Records per microsecond, inverted: microseconds per record.
    state.counters["us/record"] =
        benchmark::Counter(records / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

template <class R> void benchWrite(benchmark::State& state, const std::vector<R>& records)
{
    std::string bytes;
    // A trial write finds the exact size, so the buffer does not grow inside the loop and the row
    // times encoding alone.
    bytes.reserve(writeAll(records).size());
    for (auto _ : state)
    {
        bytes.clear();
        Poker::CStringOutStream out(bytes);
        for (const R& r : records)
        {
            r.write(out);
        }
        benchmark::DoNotOptimize(bytes.data());
    }
    reportPerRecord(state);
    // clear() runs at the start of an iteration, so after the loop bytes still holds one complete
    // pass over the records.
    state.counters["bytes/record"] = static_cast<double>(bytes.size()) / kRecords;
}

// Decodes the same bytes on every iteration through a new stream. The counter is read inside the
// loop, around the reads only, so allocations made while setting up the stream are left out
// although its time is included.
template <class R> void benchRead(benchmark::State& state, const std::vector<R>& records)
{
    const std::string bytes = writeAll(records);
    long allocations = 0;
    for (auto _ : state)
    {
        Poker::CMemoryInStream in(bytes.data(), bytes.size());
        const long before = g_allocations.load(std::memory_order_relaxed);
        for (int i = 0; i < kRecords; ++i)
        {
            // A new record each time: a reused one could keep its string and vector storage and
            // hide allocations that a first read makes.
            R r;
            r.read(in);
            benchmark::DoNotOptimize(r);
        }
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
    }
    reportPerRecord(state);
    state.counters["allocs/read"] =
        static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * kRecords);
}

template <class R> void benchSize(benchmark::State& state, const std::vector<R>& records)
{
    for (auto _ : state)
    {
        // The sizes are summed and the total handed to DoNotOptimize, so the compiler cannot drop
        // the size() calls as unused.
        std::uint64_t total = 0;
        for (const R& r : records)
        {
            total += r.size();
        }
        benchmark::DoNotOptimize(total);
    }
    reportPerRecord(state);
}

// Built on the first call and then shared by the write, read and size rows. The call is an
// argument of the bench function, so the building is done before its timed loop starts.
const std::vector<Poker::CTableInfo>& tables()
{
    static const std::vector<Poker::CTableInfo> records = makeTables();
    return records;
}

// Works as tables() does. The set is const, so no row can change what the next one measures.
const std::vector<Poker::CTournamentInfoEx>& tournaments()
{
    static const std::vector<Poker::CTournamentInfoEx> records = makeTournaments();
    return records;
}

void BM_TableInfoWrite(benchmark::State& state)
{
    benchWrite(state, tables());
}
void BM_TableInfoRead(benchmark::State& state)
{
    benchRead(state, tables());
}
void BM_TableInfoSize(benchmark::State& state)
{
    benchSize(state, tables());
}
void BM_TournamentInfoExWrite(benchmark::State& state)
{
    benchWrite(state, tournaments());
}
void BM_TournamentInfoExRead(benchmark::State& state)
{
    benchRead(state, tournaments());
}
void BM_TournamentInfoExSize(benchmark::State& state)
{
    benchSize(state, tournaments());
}

} // namespace

// Registration only records the function; the sample sets are not built until a row that uses them
// runs, so a filtered run pays only for what it needs.
BENCHMARK(BM_TableInfoWrite);
BENCHMARK(BM_TableInfoRead);
BENCHMARK(BM_TableInfoSize);
BENCHMARK(BM_TournamentInfoExWrite);
BENCHMARK(BM_TournamentInfoExRead);
BENCHMARK(BM_TournamentInfoExSize);

