// Applying lobby lists to the stores: a tables list of 1k, 5k and 20k tables into an empty
// store (cold), a list of unchanged records, and a list with every tenth table changed; a
// tournament players list of 1k, 5k and 20k players, full and mostly unchanged. Reports
// the time per record ("per_record"), which stays flat when the cost grows linearly.
#include "cdm/inotificationqueue.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

// Times how the tables store and the tournament players store take in whole lists. The lists are
// built ahead of the timed loops from full records and from short ones that carry little more than
// an id and an unchanged mark. Except in the cold run, the store is first filled with full records
// under the same ids, so the short ones refer to entries it was already given. The queue destroys
// each notification it receives, so none pile up, and it is declared before the store that gets
// its address. Each benchmark ends in perRecord(), which turns the timing into a cost per record.
class CDiscardingQueue : public Poker::cdm::INotificationQueue
{
public:
    void push(std::unique_ptr<Poker::cdm::CNotification>) override {}
};

Poker::CTableInfo makeTable(uint32_t id)
{
    Poker::CTableInfo table;
    table.m_tableId = id;
    table.m_gameType = 'H';
    table.m_name = "Table " + lum::base::CStringUtf8::fromUInt32(id);
    // Spreads the tables over servers 1 to 7 and player counts 0 to 8: id 1000 gets server 7 and
    // one player.
    table.m_gameServerId = 1 + id % 7;
    table.m_minCash = 100;
    table.m_maxCash = 1000;
    table.m_plrs = id % 9;
    return table;
}

Poker::CTableInfo makeUnchanged(uint32_t id)
{
    Poker::CTableInfo table;
    table.m_tableId = id;
    // The name, limits and player count stay at their defaults, so the record makes sense just for
    // a table applied earlier.
    table.m_changeState = Poker::CTableInfo::kUnchanged;
    return table;
}

// changedEvery: 0 = every record full, n = every n-th full and the rest unchanged.
std::vector<Poker::CTableInfo> tablesList(int count, int changedEvery)
{
    std::vector<Poker::CTableInfo> tables;
    tables.reserve(count);
    for (int i = 0; i < count; ++i)
    {
        const uint32_t id = 1000 + i;
        // The test for 0 comes first because i % 0 is undefined. With 10, records 0, 10, 20 and so
        // on are full, 100 out of 1,000.
        const bool full = changedEvery == 0 || i % changedEvery == 0;
        tables.push_back(full ? makeTable(id) : makeUnchanged(id));
    }
    return tables;
}

// Seconds per record, shown with an SI prefix (n = nanoseconds).
void perRecord(benchmark::State& state, int count)
{
    state.SetItemsProcessed(state.iterations() * count);
    // The rate flag multiplies the count by the iterations and divides by the time; kInvert turns
    // that into time per record. A pass of 1,000 records in 2 ms shows as 2 µs.
    state.counters["per_record"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_TablesListCold(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const auto list = tablesList(count, 0);
    CDiscardingQueue queue;
    for (auto _ : state)
    {
        auto store = std::make_unique<Poker::cdm::CTablesStore>(&queue);
        store->applyTables(list, 'H', false);
        // Freeing up to 20,000 tables is kept out of the time, while creating the store stays in.
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    perRecord(state, count);
}

void BM_TablesListUnchanged(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    CDiscardingQueue queue;
    Poker::cdm::CTablesStore store(&queue);
    store.applyTables(tablesList(count, 0), 'H', false);
    // count + 1 exceeds every index, so i = 0 alone passes the modulo test: one full record and
    // count - 1 unchanged ones. A 0 here would make them all full.
    const auto list = tablesList(count, count + 1);
    for (auto _ : state)
        store.applyTables(list, 'H', false);
    perRecord(state, count);
}

void BM_TablesListTenthChanged(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    CDiscardingQueue queue;
    Poker::cdm::CTablesStore store(&queue);
    store.applyTables(tablesList(count, 0), 'H', false);
    const auto list = tablesList(count, 10);
    for (auto _ : state)
        store.applyTables(list, 'H', false);
    perRecord(state, count);
}

std::vector<Poker::CPlayerInTournamentInfo> playersList(int count, bool mostlyUnchanged)
{
    std::vector<Poker::CPlayerInTournamentInfo> players;
    players.reserve(count);
    for (int i = 0; i < count; ++i)
    {
        Poker::CPlayerInTournamentInfo p;
        // Records 6 and 7 are entries 0 and 1 of player 50003, so id and entry together are
        // unique.
        p.m_id = 50000 + i / 2; // two entries per player
        p.m_plEntryIdx = i % 2;
        p.m_tournamentId = 1;
        if (mostlyUnchanged && i % 10 != 0)
        {
            p.m_changeState = Poker::CPlayerInTournamentInfo::kUnchanged;
        }
        else
        {
            p.m_nick = "player";
            // Nine entries share a table: records 0 to 8 sit at table 10, record 9 at table 11.
            p.m_tableId = 10 + i / 9;
            p.m_cash = 1500 + i;
        }
        players.push_back(p);
    }
    return players;
}

void BM_TournamentPlayers(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool mostlyUnchanged = state.range(1) != 0;
    CDiscardingQueue queue;
    Poker::cdm::CTournamentsStore store(&queue);
    store.setPlayers(1, playersList(count, false));
    const auto list = playersList(count, mostlyUnchanged);
    for (auto _ : state)
        store.setPlayers(1, list);
    perRecord(state, count);
}

} // namespace

BENCHMARK(BM_TablesListCold)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablesListUnchanged)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablesListTenthChanged)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
// Three sizes times two flags give six runs; range(0) is the player count and range(1) the
// unchanged flag.
BENCHMARK(BM_TournamentPlayers)
    ->ArgsProduct({{1000, 5000, 20000}, {0, 1}})
    ->ArgNames({"players", "unchanged"})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Has to come first, as it reads the command-line flags that the run obeys.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
