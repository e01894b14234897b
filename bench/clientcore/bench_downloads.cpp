// Downloads from the room's HTTP side on loopback through the HTTP client (Release, GCC -O2, on the
// shared build machine: about 1000-1400 small files/s and 20-35 MB/s for the archive):
// - BM_SmallFiles: 500 files of 1 KiB, all submitted at once, each written to its own file;
//   items = files, "files_per_s".
// - BM_LargeArchive: one 50 MB archive written to a file as it arrives; bytes = body bytes.
// Each run starts the room's HTTP side on a temporary document root in this process.
#include "chttpside.h"

#include "clientcore/net/cnetworkclient.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace
{

using lum::base::CStringUtf8;
using Poker::cc::CNetworkClient;
using Poker::cc::CNetworkRequest;

// Success and failure both raise done, so a wait on it ends even when some downloads fail; failed
// then tells the two apart. The fields are plain ints, so the callback has to run on the thread
// that pumps events in runUntil.
class CCounter : public Poker::cc::INetworkClientEvents
{
public:
    int done = 0;
    int failed = 0;
    void networkRequestComplete(CNetworkClient*, const CNetworkRequest*, bool success,
                                const CStringUtf8&) override
    {
        ++done;
        failed += success ? 0 : 1;
    }
};

struct CRoom
{
    // Declared before side because members are destroyed in reverse order: the HTTP side goes
    // first, then its document root is deleted.
    QTemporaryDir dir;
    std::unique_ptr<localroom::CHttpSide> side;

    CRoom()
    {
        // Creates root along with files. These folders must exist before write and the downloads
        // use them, since opening an output file doesn't create its directory.
        QDir(dir.path()).mkpath("root/files");
        QDir(dir.path()).mkpath("room");
        QDir(dir.path()).mkpath("out");
        side = std::make_unique<localroom::CHttpSide>((dir.path() + "/root").toStdString(),
                                                      (dir.path() + "/room").toStdString());
        side->start();
    }
    void write(const std::string& name, const std::string& data) const
    {
        // The temporary stream closes at the end of the statement, so the whole file is on disk
        // before a request can ask for it.
        std::ofstream((dir.path() + "/root/" + QString::fromStdString(name)).toStdString(), std::ios::binary)
            << data;
    }
    std::string out(const std::string& name) const { return (dir.path() + "/out/").toStdString() + name; }
};

void runUntil(const CCounter& counter, int count)
{
    // Sleeps in the event loop between deliveries instead of spinning. The count must not exceed
    // the number of submitted requests, or the loop never ends.
    while (counter.done < count)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_SmallFiles(benchmark::State& state)
{
    CRoom room;
    const int files = 500;
    const std::string body(1024, 'k');
    for (int i = 0; i < files; ++i)
        room.write("files/f" + std::to_string(i), body);
    CNetworkClient client;
    for (auto _ : state)
    {
        // Lives on the stack while the client holds its address, so all 500 completions must be in
        // before the iteration ends.
        CCounter counter;
        for (int i = 0; i < files; ++i)
        {
            auto* request = new CNetworkRequest(
                CNetworkRequest::Get, CStringUtf8(room.side->httpUrl() + "files/f" + std::to_string(i)));
            request->filePath = CStringUtf8(room.out("f" + std::to_string(i)));
            client.executeRequest(request, &counter, true);
        }
        runUntil(counter, files);
        if (counter.failed != 0)
            state.SkipWithError("a download failed");
    }
    // Three iterations give 1500 items; kIsRate divides that total by the elapsed time.
    state.SetItemsProcessed(state.iterations() * files);
    state.counters["files_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * files), benchmark::Counter::kIsRate);
}
// Wall time is used because this thread spends part of each iteration asleep, which CPU time would
// leave out.
BENCHMARK(BM_SmallFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

void BM_LargeArchive(benchmark::State& state)
{
    CRoom room;
    const size_t size = 50u * 1024 * 1024;
    // Fills the archive with varied bytes instead of one repeated value. The shift keeps bits 24
    // to 31 of the product: i = 0 gives 0x00, 1 gives 0x9E and 2 gives 0x3C.
    std::string body(size, '\0');
    for (size_t i = 0; i < size; ++i)
        body[i] = static_cast<char>((i * 2654435761u) >> 24);
    room.write("Kav Poker.app.zip", body);
    body.clear();
    CNetworkClient client;
    for (auto _ : state)
    {
        CCounter counter;
        // The %20 stands for the blank in the file name written above; the two must change
        // together.
        auto* request = new CNetworkRequest(CNetworkRequest::Get,
                                            CStringUtf8(room.side->httpUrl() + "Kav%20Poker.app.zip"));
        request->filePath = CStringUtf8(room.out("app.zip"));
        client.executeRequest(request, &counter, true);
        runUntil(counter, 1);
        if (counter.failed != 0)
            state.SkipWithError("the download failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_LargeArchive)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    // Must exist before runUntil pumps events and outlive the benchmarks.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
