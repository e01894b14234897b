// Cost of a log call the level test filters out, and records per second
// written through a file appender from one and four threads.
#include "lum/logging/clogger.h"
#include "lum/logging/cloggingmanager.h"
#include "lum/xml/cxmlparser.h"

#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

using namespace lum::base::logging;

namespace
{

// Builds the manager on the first call, inside a static's initializer, which C++ runs once even
// when several benchmark threads arrive together. The manager is never deleted, so the logger that
// refers to it stays usable until the process ends.
CLoggingManager& benchManager()
{
    static CLoggingManager* manager = []
    {
        auto* m = new CLoggingManager();
        const char* tmp = std::getenv("TMPDIR");
        // Static so that the captureless exit handler can name it. It is constructed before the
        // handler is registered, so the handler runs before the string is destroyed. The process
        // id keeps parallel runs out of each other's file.
        static const std::string path = std::string(tmp != nullptr ? tmp : "/tmp") + "/bench_logging_" +
                                        std::to_string(getpid()) + ".log";
        // The info level is what separates the two benchmarks: debug calls are dropped, info calls
        // reach the file.
        const std::string xml = "<logging appenders=\"f\" level=\"info\"><appender name=\"f\" type=\"file\" "
                                "truncate=\"true\" file-name=\"" +
                                path + "\"/></logging>";
        TiXmlDocument document;
        lum::base::xml::CXmlParser::parse(document, xml.c_str());
        m->configure(lum::base::xml::CXmlElem::root(document));
        std::atexit([] { std::remove(path.c_str()); });
        return m;
    }();
    return *manager;
}

CLogger& benchLogger()
{
    static CLogger* logger = new CLogger("Bench.Logging", benchManager());
    return *logger;
}

void BM_FilteredOutCall(benchmark::State& state)
{
    CLogger& logger = benchLogger();
    for (auto _ : state)
    {
        LUM_LOG_DEBUG(logger, "never built");
        // Makes the compiler assume memory has changed, so it cannot carry values read for the
        // level test from one pass to the next.
        benchmark::ClobberMemory();
    }
    state.SetLabel("ns per filtered call");
}
BENCHMARK(BM_FilteredOutCall);

void BM_FileAppenderRecords(benchmark::State& state)
{
    CLogger& logger = benchLogger();
    const std::string message = "table 1234 seat 5 action raise amount 250.00";
    for (auto _ : state)
        LUM_LOG_INFO(logger, message.c_str());
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("records/s to a file appender");
}
// Threads share the one logger. Real time makes the rate count records from all threads against
// the wall clock rather than summed CPU time.
BENCHMARK(BM_FileAppenderRecords)->Threads(1)->Threads(4)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
