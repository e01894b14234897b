// Money texts and game rules are built on the GUI thread for every amount and
// table drawn: time per call.

#include "logic/ccurrencyinfosourceholder.h"
#include "logic/cgameparameters.h"
#include "logic/fundsformat.h"
#include "logic/icurrencyinfosource.h"
#include "records/money/ccurrencyinfo.h"

#include <benchmark/benchmark.h>

namespace
{

class CEuroSource : public Poker::ICurrencyInfoSource
{
public:
    CEuroSource()
    {
        m_euro.m_id = 1;
        m_euro.m_mt = 'R';
        m_euro.m_prec = 2;
        m_euro.m_precShow = 2;
        m_euro.m_digitGroupSep = ",";
        m_euro.m_digitGroupType = 'A';
        m_euro.m_format = "%1 EUR";
    }
    bool getCurrencyInfo(Poker::CCurrencyInfo& out, int32_t, const lum::base::CStringUtf8&,
                         const lum::base::CStringUtf8&) override
    {
        out = m_euro;
        return true;
    }

private:
    Poker::CCurrencyInfo m_euro;
};

void formatAmountOnRecord(benchmark::State& state)
{
    CEuroSource source;
    Poker::CCurrencyInfo info;
    source.getCurrencyInfo(info, 'R', "", "");
    int64_t amount = 123456789;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(info.formatAmount(amount++, true, true, false));
    }
    state.SetLabel("ns per formatAmount");
}
BENCHMARK(formatAmountOnRecord);

void formatFundsThroughSource(benchmark::State& state)
{
    CEuroSource source;
    Poker::CCurrencyInfoSourceHolder::install(&source);
    int64_t amount = 123456789;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(Poker::formatFundsWithCurrency(amount++, 'R', true, true, false));
    }
    Poker::CCurrencyInfoSourceHolder::remove();
    state.SetLabel("ns per formatFundsWithCurrency (lookup + format)");
}
BENCHMARK(formatFundsThroughSource);

void buildGameParameters(benchmark::State& state)
{
    const char types[] = "HOSDFI";
    size_t i = 0;
    for (auto _ : state)
    {
        Poker::CGameParameters parameters(types[i++ % 6], 'U', 10, 20, 0);
        benchmark::DoNotOptimize(parameters.maxPlayers());
    }
    state.SetLabel("ns per CGameParameters construction");
}
BENCHMARK(buildGameParameters);

} // namespace

BENCHMARK_MAIN();
