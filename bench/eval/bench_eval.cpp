// Hand evaluation speed: evaluations per second and heap allocations per call.
#include "logic/ccombination.h"
#include "logic/chandevaluator.h"
#include "logic/chandtables.h"
#include "logic/handcore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

namespace
{
std::atomic<long> g_allocations{0};
}

// Counting replacements of the global allocation functions.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
    {
        return p;
    }
    throw std::bad_alloc();
}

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

using Poker::CCombination;
using Poker::CHandEvaluator;

struct SDeal
{
    std::vector<int> pocket;
    std::vector<int> board;
};

std::vector<SDeal> makeDeals(size_t pocket, size_t board)
{
    std::mt19937 random(12345u);
    std::vector<int> deck(52);
    std::vector<SDeal> deals(1024);
    for (SDeal& deal : deals)
    {
        for (int i = 0; i < 52; ++i)
        {
            deck[static_cast<size_t>(i)] = i;
        }
        std::shuffle(deck.begin(), deck.end(), random);
        deal.pocket.assign(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(pocket));
        deal.board.assign(deck.begin() + static_cast<std::ptrdiff_t>(pocket),
                          deck.begin() + static_cast<std::ptrdiff_t>(pocket + board));
    }
    return deals;
}

void report(benchmark::State& state, long allocations)
{
    state.SetItemsProcessed(state.iterations());
    state.counters["evals/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocs/call"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

// Best high (and low when asked) of one deal per call.
void evaluate(benchmark::State& state, int gameType, size_t pocket, size_t board, uint64_t maxPocket,
              uint64_t maxBoard, bool withLow)
{
    const std::vector<SDeal> deals = makeDeals(pocket, board);
    {
        // Tables built on first use stay out of the timing.
        CHandEvaluator warm(gameType, deals[0].pocket, deals[0].board, maxPocket, maxBoard, 0);
        benchmark::DoNotOptimize(warm.bestHighCombination());
        benchmark::DoNotOptimize(warm.bestLowCombination());
    }
    size_t i = 0;
    const long before = g_allocations.load();
    for (auto _ : state)
    {
        const SDeal& deal = deals[i++ & 1023];
        CHandEvaluator evaluator(gameType, deal.pocket, deal.board, maxPocket, maxBoard, 0);
        CCombination high = evaluator.bestHighCombination();
        benchmark::DoNotOptimize(high);
        if (withLow)
        {
            CCombination low = evaluator.bestLowCombination();
            benchmark::DoNotOptimize(low);
        }
    }
    report(state, g_allocations.load() - before);
}

// One deal per call over 1,000,000 random deals laid out flat (pocket then board cards), the
// evaluator reading each deal where it lies, as the table does with a seat's cards and the
// board. Before timing, every fifth deal's best high hand (kind and five cards) is checked
// against the evaluator's reference walk, which uses no tables.
constexpr size_t kMillion = 1000000;

// A million random deals of `perDeal` cards each, laid out flat.
std::vector<int> millionDeals(size_t perDeal)
{
    std::vector<int> cards(kMillion * perDeal);
    std::mt19937 random(20261215u);
    std::vector<int> deck(52);
    for (size_t d = 0; d < kMillion; ++d)
    {
        // A partial shuffle: only the cards dealt are drawn.
        for (int i = 0; i < 52; ++i)
            deck[static_cast<size_t>(i)] = i;
        for (size_t k = 0; k < perDeal; ++k)
        {
            std::uniform_int_distribution<size_t> pick(k, 51);
            std::swap(deck[k], deck[pick(random)]);
            cards[d * perDeal + k] = deck[k];
        }
    }
    return cards;
}

// One call per deal, as the table makes one per seat, whatever the compiler inlines into it: the
// seat's combination, held by the caller, takes the best high in place.
__attribute__((noinline)) void seatBestHigh(int gameType, const int* deal, size_t pocket, size_t board,
                                            uint64_t maxPocket, uint64_t maxBoard, CCombination& high)
{
    CHandEvaluator::bestHighInto(gameType, deal, pocket, deal + pocket, board, maxPocket, maxBoard, 0, high);
}

void evaluateMillion(benchmark::State& state, int gameType, size_t pocket, size_t board, uint64_t maxPocket,
                     uint64_t maxBoard)
{
    const size_t perDeal = pocket + board;
    const std::vector<int> cards = millionDeals(perDeal);
    CCombination high;
    auto best = [&](size_t d)
    { seatBestHigh(gameType, cards.data() + d * perDeal, pocket, board, maxPocket, maxBoard, high); };
    // The benchmark library calls this more than once; the check runs on the first call.
    static std::vector<int> checked;
    const bool check = std::find(checked.begin(), checked.end(), gameType) == checked.end();
    for (size_t d = 0; check && d < kMillion; d += 5)
    {
        const int* deal = cards.data() + d * perDeal;
        CHandEvaluator reference(gameType, deal, pocket, deal + pocket, board, maxPocket, maxBoard, 0);
        reference.setTablesEnabled(false);
        best(d);
        const CCombination b = reference.bestHighCombination();
        if (high != b)
        {
            state.SkipWithError("the best hand differs from the reference walk");
            return;
        }
    }
    checked.push_back(gameType);
    size_t d = 0;
    const long before = g_allocations.load();
    for (auto _ : state)
    {
        best(d);
        benchmark::DoNotOptimize(high);
        if (++d == kMillion)
            d = 0;
    }
    report(state, g_allocations.load() - before);
    state.counters["deals"] = static_cast<double>(kMillion);
}

// The value alone of the best five over the same million deals as evaluateMillion, read from
// the flat cards: what the best five with its cards costs beyond the rank.
void rankMillion(benchmark::State& state, int gameType)
{
    const std::vector<int> cards = millionDeals(7);
    const Poker::CHandTables* tables =
        Poker::CHandTables::forRules(Poker::handcore::makeRules(gameType, 0, false));
    size_t d = 0;
    const long before = g_allocations.load();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(tables->bestOf(cards.data() + d * 7, 7));
        if (++d == kMillion)
            d = 0;
    }
    report(state, g_allocations.load() - before);
}

// The value and the five cards from the tables over the same million deals, the cards read as
// bits from the flat deals: the best five without the evaluator and the combination around it.
void bestFiveMillion(benchmark::State& state, int gameType)
{
    const std::vector<int> cards = millionDeals(7);
    const Poker::CHandTables* tables =
        Poker::CHandTables::forRules(Poker::handcore::makeRules(gameType, 0, false));
    size_t d = 0;
    const long before = g_allocations.load();
    for (auto _ : state)
    {
        const int* deal = cards.data() + d * 7;
        uint64_t bits = 0;
        for (size_t i = 0; i < 7; ++i)
        {
            bits |= uint64_t{1} << deal[i];
        }
        Poker::CHandTables::Five five;
        benchmark::DoNotOptimize(tables->bestFiveOf(bits, 7, five));
        benchmark::DoNotOptimize(five);
        if (++d == kMillion)
            d = 0;
    }
    report(state, g_allocations.load() - before);
}

// The value of the best five of seven cards, no cards shown (equity counts).
void rankOnly(benchmark::State& state, int gameType, bool low)
{
    const std::vector<SDeal> deals = makeDeals(7, 0);
    const Poker::CHandTables* tables =
        Poker::CHandTables::forRules(Poker::handcore::makeRules(gameType, 0, low));
    size_t i = 0;
    const long before = g_allocations.load();
    for (auto _ : state)
    {
        const SDeal& deal = deals[i++ & 1023];
        benchmark::DoNotOptimize(tables->bestOf(deal.pocket.data(), 7));
    }
    report(state, g_allocations.load() - before);
}

// Building every table of the standard high hands: five to seven cards, two plus three.
void tablesBuild(benchmark::State& state)
{
    const Poker::handcore::SHalfRules rules = Poker::handcore::makeRules('H', 0, false);
    size_t bytes = 0;
    for (auto _ : state)
    {
        Poker::CHandTables tables(rules);
        benchmark::DoNotOptimize(tables.unsuitedTable(7));
        benchmark::DoNotOptimize(tables.pairTripleTable());
        bytes = tables.memoryBytes();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void chineseKinds(benchmark::State& state, size_t cards)
{
    const std::vector<SDeal> deals = makeDeals(cards, 0);
    // The pocket limit of each kind as the combinations panel passes it.
    const uint64_t limits[] = {0, 2, 4, 3, 5, 5, 5, 4, 5, 5};
    size_t i = 0;
    const long before = g_allocations.load();
    for (auto _ : state)
    {
        const SDeal& deal = deals[i++ & 1023];
        for (int kind = 1; kind <= 8; ++kind)
        {
            CHandEvaluator evaluator('F', deal.pocket, {}, limits[kind], 0, 0);
            auto found = evaluator.combinationsOfKind(kind, false);
            benchmark::DoNotOptimize(found);
        }
    }
    report(state, g_allocations.load() - before);
}

void rawCompare(benchmark::State& state)
{
    const std::vector<SDeal> deals = makeDeals(5, 0);
    std::vector<CCombination> combinations;
    for (const SDeal& deal : deals)
    {
        combinations.emplace_back('H', 0, deal.pocket, true);
    }
    size_t i = 0;
    const long before = g_allocations.load();
    for (auto _ : state)
    {
        const int result = CCombination::compare(combinations[i & 1023], combinations[(i + 1) & 1023]);
        benchmark::DoNotOptimize(result);
        ++i;
    }
    report(state, g_allocations.load() - before);
}

void rawOrderKey(benchmark::State& state)
{
    const std::vector<SDeal> deals = makeDeals(5, 0);
    std::vector<CCombination> combinations;
    for (const SDeal& deal : deals)
    {
        combinations.emplace_back('H', 0, deal.pocket, true);
    }
    size_t i = 0;
    const long before = g_allocations.load();
    for (auto _ : state)
    {
        const bool result = combinations[i & 1023].orderKey() > combinations[(i + 1) & 1023].orderKey();
        benchmark::DoNotOptimize(result);
        ++i;
    }
    report(state, g_allocations.load() - before);
}

} // namespace

BENCHMARK_CAPTURE(evaluateMillion, Holdem7, 'H', 2, 5, 2, 5);
BENCHMARK_CAPTURE(evaluateMillion, Omaha4High, 'O', 4, 5, 2, 3);
BENCHMARK_CAPTURE(evaluate, Holdem7, 'H', 2, 5, 2, 5, false);
BENCHMARK_CAPTURE(evaluate, Omaha4High, 'O', 4, 5, 2, 3, false);
BENCHMARK_CAPTURE(evaluate, Omaha4HighLow, 'P', 4, 5, 2, 3, true);
BENCHMARK_CAPTURE(evaluate, Omaha5High, 'X', 5, 5, 2, 3, false);
BENCHMARK_CAPTURE(evaluate, Omaha5HighLow, 'G', 5, 5, 2, 3, true);
BENCHMARK_CAPTURE(evaluate, Omaha6High, '2', 6, 5, 2, 3, false);
BENCHMARK_CAPTURE(evaluate, Omaha6HighLow, '3', 6, 5, 2, 3, true);
BENCHMARK_CAPTURE(evaluate, Stud7, 'S', 7, 0, 7, 1, false);
BENCHMARK_CAPTURE(evaluate, StudHighLow7, 'T', 7, 0, 7, 1, true);
BENCHMARK_CAPTURE(evaluate, Razz7, 'R', 7, 0, 7, 1, false);
BENCHMARK_CAPTURE(evaluate, Badugi4, 'B', 4, 0, 4, 0, false);
BENCHMARK_CAPTURE(evaluate, DeuceSeven5, 'D', 5, 0, 5, 0, false);
BENCHMARK_CAPTURE(rankOnly, Holdem7RankOnly, 'H', false);
BENCHMARK_CAPTURE(rankMillion, Holdem7, 'H');
BENCHMARK_CAPTURE(bestFiveMillion, Holdem7, 'H');
BENCHMARK_CAPTURE(rankOnly, Razz7RankOnly, 'R', false);
BENCHMARK_CAPTURE(chineseKinds, Chinese13, 13);
BENCHMARK_CAPTURE(chineseKinds, Chinese17, 17);
BENCHMARK(tablesBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(rawCompare);
BENCHMARK(rawOrderKey);

BENCHMARK_MAIN();
