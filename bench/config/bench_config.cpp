// Cost of one converter look-up and one localized-text look-up, from one thread and
// from two threads sharing the same converter or bundle.
#include "config/clocalizedstringbundle.h"
#include "config/valueconverters.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using lum::base::CStringUtf8;

namespace
{

// The closing 0 is a looked-up value, not a terminator. The loop below takes the index modulo 10,
// so that number must follow the length of this array.
const int32_t kGameTypes[] = {'H', 'O', 'P', 'X', 'S', 'R', 'D', '#', 'A', 0};

void BM_ConverterFindByValue(benchmark::State& state)
{
    // Only the first thread sets the converters. The library holds the threads at the start of the
    // timed loop until all have arrived, so look-ups begin after this is done.
    if (state.thread_index() == 0)
    {
        Poker::setDefaultConverters();
    }
    Poker::CValueTextConverter& converter = Poker::gameTypeConverter();
    size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(converter.findByValue(kGameTypes[i++ % 10]));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("lookups");
}
BENCHMARK(BM_ConverterFindByValue)->Threads(1)->Threads(2)->UseRealTime();

void BM_ConverterFindByKey(benchmark::State& state)
{
    if (state.thread_index() == 0)
    {
        Poker::setDefaultConverters();
    }
    // Built before the loop so that string construction isn't timed; the modulo 4 below must match
    // their number.
    const CStringUtf8 keys[] = {"gt.holdem", "gt.omaha", "gt.chinese-of-progr-pineapple", "gt.missing"};
    Poker::CValueTextConverter& converter = Poker::gameTypeConverter();
    size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(converter.findByKey(keys[i++ % 4]));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("lookups");
}
BENCHMARK(BM_ConverterFindByKey)->Threads(1)->Threads(2)->UseRealTime();

// A bundle of 2000 keys with a translation for every second one.
Poker::CLocalizedStringBundle& sampleBundle()
{
    static Poker::CLocalizedStringBundle bundle;
    // Initialization of a local static runs once, and a second thread waits for it to finish.
    // Every thread can therefore call this function without checking its index.
    static const bool loaded = []
    {
        std::vector<CStringUtf8> lines;
        for (int i = 0; i < 2000; ++i)
        {
            const std::string key = "form.section-" + std::to_string(i) + ".caption";
            lines.emplace_back((key + ":=Caption number " + std::to_string(i)).c_str());
            // Section 6 gets both "form.section-6.caption" and the same key with ".ka"; section 7
            // gets only the first. That makes 3000 lines in all.
            if (i % 2 == 0)
            {
                lines.emplace_back((key + ".ka:=Translated caption " + std::to_string(i)).c_str());
            }
        }
        bundle.loadLines(lines);
        bundle.setSuffix("ka");
        return true;
    }();
    (void)loaded;
    return bundle;
}

void BM_BundleGetText(benchmark::State& state)
{
    Poker::CLocalizedStringBundle& bundle = sampleBundle();
    std::vector<CStringUtf8> keys;
    for (int i = 0; i < 16; ++i)
    {
        // The step of 97 spreads the keys from section 0 to 1455, within the 2000 loaded. Being
        // odd, it alternates even and odd sections, so eight keys have a translation and eight
        // don't.
        keys.emplace_back(("form.section-" + std::to_string(i * 97) + ".caption").c_str());
    }
    size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(bundle.getText(keys[i++ % keys.size()]));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("lookups");
}
BENCHMARK(BM_BundleGetText)->Threads(1)->Threads(2)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
