// Filtering the lobby lists through the list container, with the criteria a player sets
// most often. Times are for one whole pass (ApplyFilter) over the list.
// - BM_FilterTables/20000: 20,000 tables, money type, stake classes {3, 4}, a name text and
//   the advanced hide-full choice; /minbuyin adds minimum-buy-in classes {2, 3} (one copy
//   of the table-cash configuration per table).
// - BM_FilterTournaments/5000: 5,000 tournaments, scheduled types {1, 3}, states
//   {'G', 'h'} (start-time test against the clock) and a name text.
// - BM_FilterAndSortTables: filtering then sorting 20,000 tables by name.
// - BM_TablesListToLobbyRows/<refresh>: the client's path for a tables list: a 20,000-table list
//   applied to the tables store (refresh 0: an empty store, as after login; refresh 1: the
//   store holds the tables and the list has every tenth table changed, the rest marked
//   unchanged), the visible tables taken from the store into the rows' kept records, filtered
//   and sorted by name. The full store of a refresh-0 pass is dropped outside the timing.
// - BM_TableCells/20000, BM_TournamentCells/5000: the text of every cell of every row
//   (all column ids of the lists).
// - BM_SortTables/<column>/<asc|desc>, BM_SortTournaments/<column>/<asc|desc>: one sort of
//   the 20,000 tables or 5,000 tournaments by one column (keys computed once per record).
// Release build on the shared 8-core machine under load (about 24), one run each:
// all table cells 204 ms (520,000 cells), all tournament cells 161 ms (55,000 cells);
// a table sort 6-20 ms for number and converter-text columns, 40-50 ms for "style" and
// "sub-type", about 100 ms for "game-pot"; a tournament sort 1.5-8 ms for every column.
#include "cdm/inotificationqueue.h"
#include "cdm/stores/ctablesstore.h"
#include "config/clocalizedstringbundle.h"
#include "config/valueconverters.h"
#include "gui/base/cskinls.h"
#include "utils/imodelservices.h"
#include "utils/lobbydatasources.h"
#include "utils/tableslistpresentationmanager.h"
#include "utils/tournamentslistpresentationmanager.h"
#include "utils/ttcontainer.h"
#include "utils/ttfiltertournaments.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace
{

using namespace Poker::utils;
using Poker::CTableInfo;
using Poker::CTournamentInfo;

// Measures the lobby's list work on generated data: filtering, sorting, moving a tables list
// through the store into rows, and producing cell texts. The records come from functions that
// build them once and hand out the same static objects, so benchmarks share them and copy where
// they would reorder them. Model services, clock and data sources are installed through global
// setters before a timed loop and reset to null after it, because most of them point to locals of
// the benchmark. The sort benchmarks are registered in main, one for each column and direction;
// the others register themselves statically.
class CBenchModel : public IModelServices
{
public:
    int32_t defaultMoneyType() const override { return 'R'; }
    Poker::CTableCashTableConfig tableCashTable() const override { return m_cash; }
    int64_t clockDifference() const override { return 0; }
    int64_t entryCountdown(uint32_t) const override { return 0; }
    bool useDisplayName() const override { return false; }
    Poker::CTableCashTableConfig m_cash;
};

// Indexed with i % 8, so a list using these names must keep to eight entries or change the
// divisor.
const char* const kNames[] = {"Hold'em Express", "Omaha Night",    "Sunday Special", "Big Blind Club",
                              "Deep stack",      "Pro duel arena", "Turbo table",    "High roller"};

// The lambda runs once, on the first call. Callers get the one shared list, so a filter applied
// through the reference stays on it for the next benchmark.
TTContainer<CTableInfo>& tables()
{
    static TTContainer<CTableInfo> list = []
    {
        TTContainer<CTableInfo> l;
        for (uint32_t i = 0; i < 20000; ++i)
        {
            CTableInfo t;
            t.m_tableId = i + 1;
            // The index at the end makes every name unique, which leaves a sort by name no ties.
            t.m_name = lum::base::CStringUtf8(kNames[i % 8]) + " " + lum::base::CStringUtf8::fromUInt32(i);
            t.m_moneyType = i % 3 == 0 ? 'P' : 'R';
            // Blinds repeat every 500 tables: i = 0 gives 10/20, i = 499 gives 5000/10000 and i =
            // 500 gives 10/20 again.
            t.m_smallBlind = 10 * static_cast<int64_t>(1 + i % 500);
            t.m_bigBlind = 2 * t.m_smallBlind;
            // Uses the same remainder as the money type, so every 'P' money table has pot type
            // 'F', while 'R' tables have 'P' or 'U'.
            t.m_potType = "FPU"[i % 3];
            t.m_seats = 6 + i % 4;
            t.m_plrs = i % 10;
            t.m_style = i % 50 == 0 ? "{\"label\":\"new\"}" : "";
            l.add(t);
        }
        return l;
    }();
    return list;
}

// Built once like the tables, and filtered in place by its benchmark.
TTContainer<CTournamentInfo>& tournaments()
{
    static TTContainer<CTournamentInfo> list = []
    {
        TTContainer<CTournamentInfo> l;
        for (uint32_t i = 0; i < 5000; ++i)
        {
            CTournamentInfo u;
            u.m_id = i + 1;
            u.m_name =
                lum::base::CStringUtf8(kNames[i % 8]) + " cup " + lum::base::CStringUtf8::fromUInt32(i);
            u.m_moneyType = 'R';
            u.m_tournamentType = i % 4 == 0 ? 'G' : 'S';
            u.m_state = "AGSRD"[i % 5];
            u.m_flags = i % 7 == 0 ? 0x4 : 0;
            // Runs from 0 to 299900 and starts again at i = 3000, so some tournaments have neither
            // buy-in nor fee.
            u.m_buyIn = 100 * static_cast<int64_t>(i % 3000);
            u.m_fee = u.m_buyIn / 10;
            // Set against CBenchClock's 12:00 on 2026-03-05: even entries start half an hour later
            // on the same day, odd ones on the next day, so a test for the coming hour can tell
            // them apart.
            u.m_start = i % 2 == 0 ? "2026-03-05 12:30:00" : "2026-03-06 18:00:00";
            l.add(u);
        }
        return l;
    }();
    return list;
}

void BM_FilterTables(benchmark::State& state)
{
    CBenchModel model;
    // The pointer is to a local, so it has to be cleared before this function returns.
    setModelServices(&model);
    // The fifth argument is true here and false in the other two table benchmarks.
    TTFilterTables filter("", true, 'R', false, true, false);
    filter.addStakesType(3);
    filter.addStakesType(4);
    filter.m_nameFilter = "club";
    filter.m_useAdvancedOptions = true;
    // Only the second argument is read. The first, 20000, labels the run; the list's length is
    // fixed in tables().
    if (state.range(1) != 0)
    {
        filter.addMinBuyInType(2);
        filter.addMinBuyInType(3);
    }
    TTContainer<CTableInfo>& list = tables();
    for (auto _ : state)
    {
        list.ApplyFilter(filter);
        benchmark::DoNotOptimize(list.FltCount());
    }
    // Taken after the loop, from the result of the last pass; it shows in the report whether the
    // filter still lets the expected share through.
    state.counters["passed"] = static_cast<double>(list.FltCount());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(list.AllCount()));
    setModelServices(nullptr);
}
BENCHMARK(BM_FilterTables)
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->ArgNames({"tables", "minbuyin"})
    ->Unit(benchmark::kMillisecond);

// A fixed time keeps tests against the clock the same on every run, whatever the day.
class CBenchClock : public lum::base::IClock
{
public:
    // 2026-03-05 12:00:00 UTC.
    int64_t nowMicroseconds() const override { return 1772712000LL * 1000000; }
};

void BM_FilterTournaments(benchmark::State& state)
{
    CBenchModel model;
    CBenchClock clock;
    setModelServices(&model);
    // Installed next to the model services, and cleared with them, because both objects are
    // locals.
    setClock(&clock);
    TTFilterTournaments filter("", true, 'R', false, false);
    filter.addScheduledType(1);
    filter.addScheduledType(3);
    filter.addTournamentState('G');
    // Adds a state that depends on the start time and the clock, beside 'G', which is one of the
    // letters stored in the records.
    filter.addTournamentState(tsxWithinHour);
    // Upper case on purpose of comparison: the generated names contain "cup" in lower case.
    filter.m_nameFilter = "CUP";
    filter.m_useAdvancedOptions = true;
    TTContainer<CTournamentInfo>& list = tournaments();
    for (auto _ : state)
    {
        list.ApplyFilter(filter);
        benchmark::DoNotOptimize(list.FltCount());
    }
    state.counters["passed"] = static_cast<double>(list.FltCount());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(list.AllCount()));
    setClock(nullptr);
    setModelServices(nullptr);
}
BENCHMARK(BM_FilterTournaments)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_FilterAndSortTables(benchmark::State& state)
{
    CBenchModel model;
    setModelServices(&model);
    TTFilterTables filter("", true, 'R', false, false, false);
    // A copy, so that sorting does not disturb the order of the shared list.
    TTContainer<CTableInfo> list = tables();
    for (auto _ : state)
    {
        list.ApplyFilter(filter);
        list.Sort([](const CTableInfo& a, const CTableInfo& b) { return a.m_name < b.m_name; });
        benchmark::DoNotOptimize(list.FltCount());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(list.AllCount()));
    setModelServices(nullptr);
}
BENCHMARK(BM_FilterAndSortTables)->Arg(20000)->Unit(benchmark::kMillisecond);

// Takes ownership of each notification and lets it go at once, so nothing piles up over the
// passes.
class CDiscardingQueue : public Poker::cdm::INotificationQueue
{
public:
    void push(std::unique_ptr<Poker::cdm::CNotification>) override {}
};

// Prepares a full list and a refresh list, checks one untimed run, then times the same run. The
// check guards the figures: a pass that lost rows or skipped the sort would otherwise look fast.
void BM_TablesListToLobbyRows(benchmark::State& state)
{
    const bool refresh = state.range(0) != 0;
    CBenchModel model;
    setModelServices(&model);
    TTFilterTables filter("", true, 'R', false, false, false);
    std::vector<CTableInfo> full;
    for (size_t i = 0; i < tables().AllCount(); ++i)
    {
        full.push_back(tables().AllAt(i));
        // Spreads the tables over server ids 1 to 7.
        full.back().m_gameServerId = 1 + static_cast<uint32_t>(i % 7);
        // Every fourth table carries a short activity list, so copying records includes copying a
        // filled vector.
        if (i % 4 == 0)
            full.back().m_gactivities = {1, 7, static_cast<uint32_t>(i)};
    }
    std::vector<CTableInfo> changes = full;
    for (size_t i = 0; i < changes.size(); ++i)
    {
        if (i % 10 == 0)
        {
            // The count is 0 wherever i is a multiple of 10, so these 2,000 tables go from 0 to 1
            // player.
            changes[i].m_plrs = (changes[i].m_plrs + 1) % 10;
            continue;
        }
        // The other 18,000 entries keep just their id and the unchanged mark. Their details have
        // to come from the store, which is why the refresh case fills it first.
        CTableInfo unchanged;
        unchanged.m_tableId = changes[i].m_tableId;
        unchanged.m_changeState = CTableInfo::kUnchanged;
        changes[i] = unchanged;
    }
    // Declared before the store that holds its address, so it is destroyed after it.
    CDiscardingQueue queue;
    auto store = std::make_unique<Poker::cdm::CTablesStore>(&queue);
    // Kept outside the passes, so each refill works on the records left by the pass before.
    TTContainer<CTableInfo> rows;
    // The list into the store as it stands: an empty one (refresh 0) or one holding the tables.
    auto run = [&]
    {
        // The store is captured by reference, so the lambda uses the new one after it is replaced
        // in the loop.
        store->applyTables(refresh ? changes : full, 'H', false);
        rows.refill([&](std::vector<CTableInfo>& records) { store->getTables('H', records); });
        rows.ApplyFilter(filter);
        rows.Sort([](const CTableInfo& a, const CTableInfo& b) { return a.m_name < b.m_name; });
    };
    // Checked once: every table reached the rows, the filter let through what it lets through
    // when asked table by table, and the rows are in name order.
    if (refresh)
        store->applyTables(full, 'H', false);
    // This run leaves the store filled, and in the refresh case already applies the changes that
    // the timed passes apply again.
    run();
    size_t passing = 0;
    // Counts over the full list even for a refresh, where 2,000 rows have 1 player instead of 0.
    // The comparison holds as long as the filter treats those two counts alike.
    for (const CTableInfo& t : full)
        passing += filter.matchTable(t) ? 1 : 0;
    bool sorted = true;
    // Starts at 1 so that there is always a row before; with no rows or one row the order counts
    // as right.
    for (size_t i = 1; i < rows.FltCount(); ++i)
        sorted = sorted && !(rows.FltAt(i).m_name < rows.FltAt(i - 1).m_name);
    // A count of zero is refused too, since an empty result would match and be in order without
    // proving anything.
    if (rows.AllCount() != full.size() || rows.FltCount() != passing || passing == 0 || !sorted)
    {
        state.SkipWithError("the lobby rows do not match the list");
        // The early return has to clear the model as well, or the global pointer would outlive it.
        setModelServices(nullptr);
        return;
    }
    for (auto _ : state)
    {
        if (!refresh)
        {
            // The full store of the last pass is dropped untimed.
            state.PauseTiming();
            // Needed on the first pass too, because the check has filled the store. The assignment
            // destroys the old store while the timer is stopped.
            store = std::make_unique<Poker::cdm::CTablesStore>(&queue);
            state.ResumeTiming();
        }
        run();
        benchmark::DoNotOptimize(rows.FltCount());
    }
    state.counters["rows"] = static_cast<double>(rows.FltCount());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(full.size()));
    setModelServices(nullptr);
}
BENCHMARK(BM_TablesListToLobbyRows)->ArgName("refresh")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Supplies the few texts the cell and sort code looks up, so no skin has to be read from disk.
// Each line is a key and a value split by ":=", with %1 and %2 as places for arguments.
class CBenchSkin : public Poker::gui::CSkinLS
{
public:
    CBenchSkin()
    {
        m_bundle.loadLines({"common-string.none-value:=-", "common-string.table-stakes-fmt:=%1/%2",
                            "common-string.table-players-fmt:=%1/%2",
                            "common-string.table-stakes-chinese-fmt:=%1",
                            "common-string.table-sub-type-private:=private",
                            "common-string.table-sub-type-straddle:=straddle",
                            "dlg.main-lobby.tournaments-list.buy-in-entry-fee:=%1 + %2",
                            "common-format.date-time-period-no-days-no-secs:=%d h %d min"});
    }
    Poker::CLocalizedStringBundle& stringBundle() const override { return m_bundle; }
    // Mutable because the const accessor hands out a non-const reference.
    mutable Poker::CLocalizedStringBundle m_bundle;
};

const CBenchSkin& benchSkin()
{
    static CBenchSkin skin;
    return skin;
}

// Keep "id" last: BM_TableCells leaves out the final entry, while main registers sorts for all 26.
const char* const kTableColumns[] = {
    "name",       "stakes",   "money",    "players",   "pot",         "speed",    "hhr",
    "avg-pot",    "min_cash", "max_cash", "avg_cash",  "game",        "waiting",  "unit-cost",
    "unit-limit", "buy-in",   "game-pot", "start",     "time-to-end", "sub-type", "style",
    "cards",      "deals",    "fee",      "prizepool", "id"};
const char* const kTournamentColumns[] = {"tournamentId", "tournament", "state", "game-type",
                                          "speed",        "prize",      "money", "players",
                                          "buy-in",       "start",      "style"};

// Richer than tables(), with game types, flags and club fields for the columns to show. The sort
// benchmarks keep pointers to these elements, so the vector must not grow or be reordered once
// built.
std::vector<CTableInfo>& tableRecords()
{
    static std::vector<CTableInfo> records = []
    {
        std::vector<CTableInfo> v;
        for (uint32_t i = 0; i < 20000; ++i)
        {
            CTableInfo t;
            t.m_tableId = i + 1;
            t.m_name = lum::base::CStringUtf8(kNames[i % 8]) + " " + lum::base::CStringUtf8::fromUInt32(i);
            t.m_gameType = "HOHN#"[i % 5];
            t.m_moneyType = i % 3 == 0 ? 'P' : 'R';
            t.m_smallBlind = 10 * static_cast<int64_t>(1 + i % 500);
            t.m_bigBlind = 2 * t.m_smallBlind;
            t.m_potType = "FPU"[i % 3];
            t.m_seats = 6 + i % 4;
            t.m_plrs = i % 10;
            // The first test wins: i = 77 divides by both 7 and 11 and gets 0x100, while i = 11
            // gets 0x21.
            t.m_flags = i % 7 == 0 ? 0x100 : i % 11 == 0 ? 0x21 : 0;
            t.m_playTimeLimit = i % 4 == 0 ? 7200 : 0;
            t.m_clubDoneManualResume = i % 8 == 0;
            // The stamp is one hour before CBenchClock's noon; the other records get the all-zero
            // date. Records with a stamp also have a play time limit, since a multiple of 8 is a
            // multiple of 4.
            t.m_clubResumeStamp = i % 8 == 0 ? "2026-03-05 11:00:00" : "0000-00-00 00:00:00";
            t.m_style = i % 50 == 0 ? "{\"label\":\"new\"}" : "";
            v.push_back(t);
        }
        return v;
    }();
    return records;
}

// Like tableRecords(), built once and pointed into by the sorts, so its elements must stay where
// they are.
std::vector<CTournamentInfo>& tournamentRecords()
{
    static std::vector<CTournamentInfo> records = []
    {
        std::vector<CTournamentInfo> v;
        for (uint32_t i = 0; i < 5000; ++i)
        {
            CTournamentInfo u;
            u.m_id = i + 1;
            u.m_name =
                lum::base::CStringUtf8(kNames[i % 8]) + " cup " + lum::base::CStringUtf8::fromUInt32(i);
            u.m_moneyType = 'R';
            u.m_bnty_MoneyType = i % 9 == 0 ? 'P' : 'R';
            // Multiples of 9 are also multiples of 3, so each record with 'P' bounty money has a
            // bounty of 500.
            u.m_bnty_knockoutValue = i % 3 == 0 ? 500 : 0;
            u.m_tournamentType = i % 4 == 0 ? 'G' : 'S';
            u.m_state = "AGSRDC"[i % 6];
            u.m_buyIn = 100 * static_cast<int64_t>(i % 3000);
            u.m_fee = u.m_buyIn / 10;
            u.m_start = i % 2 == 0 ? "2026-03-05 12:30:00" : "2026-03-06 18:00:00";
            u.m_club = i % 13 == 0 ? 4 : 0;
            u.m_style = i % 40 == 0 ? "{\"label\":\"vip\"}" : "";
            v.push_back(u);
        }
        return v;
    }();
    return records;
}

// The tables store holding the bench tables with their buy-in ranges.
class CBenchSources : public ILobbyDataSources
{
public:
    CBenchSources()
    {
        for (const CTableInfo& t : tableRecords())
        {
            m_tables.applyTableInfo(t);
            // Follows the insertion of the same table. The range is 40 to 200 big blinds: a big
            // blind of 20 gives 800 to 4000.
            m_tables.setBuyInRange(t.m_tableId, 40 * t.m_bigBlind, 200 * t.m_bigBlind);
        }
    }
    const Poker::cdm::CTablesStore* tablesStore() const override { return &m_tables; }
    const Poker::cdm::CTournamentsStore* tournamentsStore() const override { return nullptr; }
    uint32_t playerId() const override { return 0; }
    bool isRegisteredInTournament(uint32_t) const override { return false; }
    uint32_t countMyTournamentEntries(uint32_t) const override { return 0; }
    int64_t synchronizedBreakInSeconds() const override { return 0; }
    Poker::CLevelsConfig levelsConfig() const override { return Poker::CLevelsConfig(); }

    Poker::cdm::CTablesStore m_tables{nullptr};
};

// Static, so the store is filled once and the pointer given to setLobbyDataSources stays valid
// between benchmarks.
const CBenchSources& benchSources()
{
    static CBenchSources sources;
    return sources;
}

void BM_TableCells(benchmark::State& state)
{
    CBenchClock clock;
    setClock(&clock);
    setLobbyDataSources(&benchSources());
    // Made before the loop, so that turning the ids into strings is not timed. The last id is left
    // out, which gives 25 columns and 500,000 cells a pass.
    const std::vector<lum::base::CStringUtf8> columns(std::begin(kTableColumns), std::end(kTableColumns) - 1);
    size_t bytes = 0;
    // Converting the item field to a string is the work being measured; adding up the sizes gives
    // the results a use, so they cannot be optimised away.
    for (auto _ : state)
        for (const CTableInfo& t : tableRecords())
            for (const lum::base::CStringUtf8& column : columns)
                bytes += static_cast<lum::base::CStringUtf8>(
                             TablesListPresentationManagerItemField(&t, &column, &benchSkin()))
                             .size();
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() *
                            static_cast<int64_t>(tableRecords().size() * columns.size()));
    setLobbyDataSources(nullptr);
    setClock(nullptr);
}
BENCHMARK(BM_TableCells)->Arg(20000)->Unit(benchmark::kMillisecond);

// Works as the table version does, but over all 11 columns, 55,000 cells a pass, and installs
// neither clock nor data sources.
void BM_TournamentCells(benchmark::State& state)
{
    const std::vector<lum::base::CStringUtf8> columns(std::begin(kTournamentColumns),
                                                      std::end(kTournamentColumns));
    size_t bytes = 0;
    for (auto _ : state)
        for (const CTournamentInfo& u : tournamentRecords())
            for (const lum::base::CStringUtf8& column : columns)
                bytes += static_cast<lum::base::CStringUtf8>(TournamentsListPresentationManagerItemField(
                                                                 &u, &column, &benchSkin(), nullptr, false))
                             .size();
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() *
                            static_cast<int64_t>(tournamentRecords().size() * columns.size()));
}
BENCHMARK(BM_TournamentCells)->Arg(5000)->Unit(benchmark::kMillisecond);

// Sorts pointers, so the records themselves stay in place for the next column.
void sortTables(benchmark::State& state, const char* column, bool ascending)
{
    CBenchClock clock;
    setClock(&clock);
    setLobbyDataSources(&benchSources());
    std::vector<const CTableInfo*> base;
    for (const CTableInfo& t : tableRecords())
        base.push_back(&t);
    for (auto _ : state)
    {
        // Each pass starts from the unsorted order; sorting the same list again would time input
        // that is already in order. The copy of the pointers is part of the measured time.
        std::vector<const CTableInfo*> list = base;
        TablesListPresentationManager::sort(list, column, ascending, benchSkin());
        benchmark::DoNotOptimize(list.data());
    }
    setLobbyDataSources(nullptr);
    setClock(nullptr);
}

void sortTournaments(benchmark::State& state, const char* column, bool ascending)
{
    std::vector<const CTournamentInfo*> base;
    for (const CTournamentInfo& u : tournamentRecords())
        base.push_back(&u);
    for (auto _ : state)
    {
        // A new copy each pass, for the same reason as in sortTables.
        std::vector<const CTournamentInfo*> list = base;
        TournamentsListPresentationManager::sort(list, column, ascending, benchSkin());
        benchmark::DoNotOptimize(list.data());
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Has to come before the benchmarks run, since the cell and sort texts go through the value
    // converters.
    Poker::setDefaultConverters();
    // Gives 52 table sorts, 26 columns in two directions. The lambdas may keep the column pointers
    // because they point to string literals.
    for (const char* column : kTableColumns)
        for (bool ascending : {true, false})
            benchmark::RegisterBenchmark(
                (std::string("BM_SortTables/") + column + (ascending ? "/asc" : "/desc")).c_str(),
                [column, ascending](benchmark::State& state) { sortTables(state, column, ascending); })
                ->Unit(benchmark::kMillisecond);
    for (const char* column : kTournamentColumns)
        for (bool ascending : {true, false})
            benchmark::RegisterBenchmark(
                (std::string("BM_SortTournaments/") + column + (ascending ? "/asc" : "/desc")).c_str(),
                [column, ascending](benchmark::State& state) { sortTournaments(state, column, ascending); })
                ->Unit(benchmark::kMillisecond);
    // The library takes its own options out of the arguments here; the sorts are registered by
    // now, so a name filter on the command line covers them too.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
