// Filtering the lobby lists through the list container, with the criteria a player sets
// most often. Times are for one whole pass (ApplyFilter) over the list.
// - BM_FilterTables/20000: 20,000 tables, money type, stake classes {3, 4}, a name text and
//   the advanced hide-full choice; /minbuyin adds minimum-buy-in classes {2, 3} (one copy
//   of the table-cash configuration per table).
// - BM_FilterTournaments/5000: 5,000 tournaments, scheduled types {1, 3}, states
//   {'G', 'h'} (start-time test against the clock) and a name text.
// - BM_FilterAndSortTables: filtering then sorting 20,000 tables by name.
#include "utils/imodelservices.h"
#include "utils/ttcontainer.h"
#include "utils/ttfiltertournaments.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace
{

using namespace Poker::utils;
using Poker::CTableInfo;
using Poker::CTournamentInfo;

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

const char* const kNames[] = {"Hold'em Express", "Omaha Night",    "Sunday Special", "Big Blind Club",
                              "Deep stack",      "Pro duel arena", "Turbo table",    "High roller"};

TTContainer<CTableInfo>& tables()
{
    static TTContainer<CTableInfo> list = []
    {
        TTContainer<CTableInfo> l;
        for (uint32_t i = 0; i < 20000; ++i)
        {
            CTableInfo t;
            t.m_tableId = i + 1;
            t.m_name = lum::base::CStringUtf8(kNames[i % 8]) + " " + lum::base::CStringUtf8::fromUInt32(i);
            t.m_moneyType = i % 3 == 0 ? 'P' : 'R';
            t.m_smallBlind = 10 * static_cast<int64_t>(1 + i % 500);
            t.m_bigBlind = 2 * t.m_smallBlind;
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
            u.m_buyIn = 100 * static_cast<int64_t>(i % 3000);
            u.m_fee = u.m_buyIn / 10;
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
    setModelServices(&model);
    TTFilterTables filter("", true, 'R', false, true, false);
    filter.addStakesType(3);
    filter.addStakesType(4);
    filter.m_nameFilter = "club";
    filter.m_useAdvancedOptions = true;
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
    state.counters["passed"] = static_cast<double>(list.FltCount());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(list.AllCount()));
    setModelServices(nullptr);
}
BENCHMARK(BM_FilterTables)
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->ArgNames({"tables", "minbuyin"})
    ->Unit(benchmark::kMillisecond);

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
    setClock(&clock);
    TTFilterTournaments filter("", true, 'R', false, false);
    filter.addScheduledType(1);
    filter.addScheduledType(3);
    filter.addTournamentState('G');
    filter.addTournamentState(tsxWithinHour);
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
