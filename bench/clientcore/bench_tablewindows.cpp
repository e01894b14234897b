// Table window geometry for 1 to 100 windows, and page addresses with the client's keys and
// ten caller pairs.
#include "clientcore/appmanager/ctablesarrangement.h"
#include "clientcore/web/cappweburls.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

using lum::base::CStringUtf8;
using namespace Poker::cc;

// Shared by the tile, cascade and free-place benchmarks, so changing one number here shifts the
// results of all three.
CTableWindowMetrics benchMetrics()
{
    CTableWindowMetrics m;
    m.minSize = QSize(800, 600);
    m.minClientSize = QSize(400, 300);
    m.frameWidth = 10;
    m.frameHeight = 30;
    m.menuHeight = 20;
    return m;
}

void BM_Tile(benchmark::State& state)
{
    // By minSize alone, the 2560 x 1440 area holds three columns and two rows without overlap. One
    // window therefore fits easily, while 12 and 100 exceed those six places.
    const int count = static_cast<int>(state.range(0));
    const CTableWindowMetrics metrics = benchMetrics();
    for (auto _ : state)
        benchmark::DoNotOptimize(tileArrangement(count, QRect(0, 0, 2560, 1440), metrics));
}
BENCHMARK(BM_Tile)->Arg(1)->Arg(12)->Arg(100);

void BM_Cascade(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const CTableWindowMetrics metrics = benchMetrics();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            cascadeArrangement(count, QRect(0, 0, 2560, 1440), metrics, QSize(800, 550), QSize(1000, 700)));
}
BENCHMARK(BM_Cascade)->Arg(12)->Arg(100);

// A new window looking for a free place among n remembered ones, n - 1 taken.
void BM_FirstFreePlace(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    // Built once outside the timing, on a larger area than the other benchmarks use. The count
    // must be at least 1, because the next statement steps back from the end of the places.
    const CTablesArrangement plan =
        cascadeArrangement(count, QRect(0, 0, 8000, 8000), benchMetrics(), QSize(800, 550), QSize(1000, 700));
    // Leaves out just the last place. With 12 places, 11 are taken, and a search in list order
    // meets the free one last.
    const std::vector<QRect> taken(plan.places.begin(), plan.places.end() - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(firstFreePlace(plan.places, taken));
}
BENCHMARK(BM_FirstFreePlace)->Arg(12)->Arg(100);

// Answers with constants, so no settings or session look-up enters the timing.
class CBenchContext : public IAppWebContext
{
public:
    CStringUtf8 sessionAuth() const override { return "0123456789abcdef0123456789abcdef"; }
    CStringUtf8 endpointUrl(const CStringUtf8&) const override { return "https://api.room.test/v1"; }
    std::vector<CStringUtf8> roomHosts() const override { return {"room.test", "api.room.test", "127.0.0.1"}; }
    int utcOffsetMinutes() const override { return 60; }
    CStringUtf8 language() const override { return "de"; }
    CStringUtf8 platformKind() const override { return "desktop"; }
    CStringUtf8 tooltipCurrency() const override { return "BTC"; }
};

void BM_BuildWebUrl(benchmark::State& state)
{
    // Declared before the pages object, which receives its address and must not outlive it.
    CBenchContext context;
    CAppWebPages pages(&context, nullptr);
    CUrlParams params;
    // The blanks and the ampersand need escaping in a query; a raw ampersand would split the value
    // into two parameters. The address below already has a query, so these pairs have to extend
    // it.
    for (int i = 0; i < 10; ++i)
        params.emplace_back("key" + CStringUtf8::fromInt32(i), "value with blanks & signs " + CStringUtf8::fromInt32(i));
    for (auto _ : state)
        benchmark::DoNotOptimize(pages.buildWebUrl("https://room.test/cashier?widgetType=deposit", params));
}
BENCHMARK(BM_BuildWebUrl);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
