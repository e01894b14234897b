// Cost of loading the reference "ConfigureClient" pair, and of the configuration
// readers that forms and services call often, from one thread and from two.
#include "cdm/config/cminiconfig.h"
#include "cdm/config/configureclient.h"
#include "config/valueconverters.h"

#include "lum/logging/cloggingmanager.h"
#include "lum/xml/cxmlelem.h"
#include "lum/xml/cxmlparser.h"

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <fstream>
#include <sstream>
#include <string>

using lum::base::CStringUtf8;

namespace
{

// Reads the bytes unchanged from the source tree that the build names in KAV_SOURCE_DIR. A file
// that cannot be opened gives an empty string and no error.
std::string readFile(const char* name)
{
    std::ifstream in(std::string(KAV_SOURCE_DIR) + "/localroom/data/configureclient/" + name,
                     std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The reference pair applied once, shared by the reader benchmarks.
Poker::CMiniConfig& loadedConfig()
{
    // A local static is initialised once even when two benchmark threads arrive together: one
    // loads, the other waits. The object is never deleted, so it stays valid until the process
    // ends.
    static Poker::CMiniConfig* config = []
    {
        Poker::setDefaultConverters();
        auto* loaded = new Poker::CMiniConfig();
        Poker::cdm::applyConfigureClient(CStringUtf8(readFile("converters.xml")),
                                         CStringUtf8(readFile("miniconfig.xml")), *loaded);
        return loaded;
    }();
    return *config;
}

// Times the load from a document that is already parsed. One config serves all iterations, so from
// the second on it is loaded over its earlier content.
void BM_MiniConfigLoad(benchmark::State& state)
{
    Poker::setDefaultConverters();
    const std::string text = readFile("miniconfig.xml");
    TiXmlDocument document;
    lum::base::xml::CXmlParser::parse(document, CStringUtf8(text));
    Poker::CMiniConfig config;
    for (auto _ : state)
    {
        config.load(lum::base::xml::CXmlElem::root(document));
    }
    state.SetItemsProcessed(state.iterations());
    // Counts the length of the document's text per load, although the text itself is parsed just
    // once, before the loop.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetLabel("loads of the parsed reference document");
}
BENCHMARK(BM_MiniConfigLoad);

void BM_ApplyConfigureClient(benchmark::State& state)
{
    Poker::setDefaultConverters();
    const CStringUtf8 converters(readFile("converters.xml"));
    const CStringUtf8 mini(readFile("miniconfig.xml"));
    Poker::CMiniConfig config;
    for (auto _ : state)
    {
        // Takes both files as text, so parsing is part of each iteration, unlike in
        // BM_MiniConfigLoad; only reading from disk stays outside.
        Poker::cdm::applyConfigureClient(converters, mini, config);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("pairs parsed, checked and applied");
}
BENCHMARK(BM_ApplyConfigureClient);

void BM_GetEndpointUrl(benchmark::State& state)
{
    // Fetched before the loop, so the one-time load is not in the figures.
    Poker::CMiniConfig& config = loadedConfig();
    const CStringUtf8 options[] = {"DepositURL", "webApiUrl", "LicenseAgreementURL", "VIPStatusInfoURL"};
    size_t i = 0;
    for (auto _ : state)
    {
        // Walks the four names in turn, and the 4 must match the array's length. The index is
        // local, so the threads share nothing but the config.
        benchmark::DoNotOptimize(config.getEndpointUrl(options[i++ % 4]));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("URLs resolved");
}
// Wall time makes the rates with one and two threads comparable: readers that held each other up
// would show as a lower total.
BENCHMARK(BM_GetEndpointUrl)->Threads(1)->Threads(2)->UseRealTime();

void BM_GetUpdateInterval(benchmark::State& state)
{
    Poker::CMiniConfig& config = loadedConfig();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(config.getUpdateInterval(Poker::CMiniConfig::kTablesListUpdateInterval, 30));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("jittered intervals");
}
BENCHMARK(BM_GetUpdateInterval)->Threads(1)->Threads(2)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Missing keys are warned per load: keep the run quiet.
    TiXmlDocument logging;
    logging.Parse("<logging appenders=\"quiet\" level=\"none\">"
                  "<appender name=\"quiet\" type=\"console\" level=\"none\"/></logging>");
    // Has to come before the benchmarks run, because the shared config is loaded lazily inside
    // them.
    lum::base::logging::CLoggingManager::instance().configure(lum::base::xml::CXmlElem::root(logging));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
