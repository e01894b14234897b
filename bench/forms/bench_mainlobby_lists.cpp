// The lobby taking in a tables list reply and filtering it again, over a real tables store, offscreen.
// - BM_TakeTablesReply/<n>: a Hold'em reply of n tables: the old rows go, the store's tables are
//   copied in by view and kind, filtered through the view's filter and the grid reset.
// - BM_RefilterTables/<n>: the list on view filtered again (a quick filter or a keystroke).
// - BM_SortAndResetGrid/<n>: the shown list sorted by its stakes, in turn up and down, and the grid
//   reset.
// Release build on the shared machine under load, --benchmark_min_time=3: a reply of 20,000 tables
// about 18 ms (the first one, which lays the grid out, some hundred ms), 5,000 about 5 ms; a
// refilter of 20,000 about 12 ms; a sort and reset of 1,000 about 0.3 ms, 5,000 about 1.8 ms,
// 20,000 about 10 ms.
#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"
#include "cdm/iexternalworker.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/clocalizedstringbundle.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/imainlobbymodel.h"
#include "gui/base/skinsstartup.h"
#include "scl/ui/widgets/cgrid.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lobbybenchdoubles.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

using lobbybench::CModel;
using lobbybench::CSession;
using lobbybench::message;

void fill(CModel& model, int count)
{
    std::vector<Poker::CTableInfo> list;
    for (int i = 0; i < count; ++i)
    {
        Poker::CTableInfo t;
        t.m_tableId = static_cast<uint32_t>(i + 1);
        t.m_gameType = 'H';
        t.m_moneyType = i % 3 == 0 ? 'P' : 'R';
        t.m_seats = 6;
        t.m_plrs = static_cast<uint64_t>(i % 7);
        t.m_smallBlind = 1 + i % 50;
        t.m_bigBlind = 2 * t.m_smallBlind;
        t.m_name = "Table " + lum::base::CStringUtf8::fromUInt32(static_cast<uint32_t>(i), 10);
        list.push_back(t);
    }
    model.tables.applyTables(list, 'H', false);
}

struct CLobbyBench
{
    explicit CLobbyBench(int count) : pump(&session, false)
    {
        fill(model, count);
        Poker::forms::setMainLobbyModel(&model);
        lobby = std::make_unique<Poker::forms::CMainLobby>(&session, &pump);
        lobby->createTopLevelForm(nullptr);
        lobby->showTabIndex(1);
        reply = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntResponse);
        reply->setMessage(message("TablesList"));
        auto request = message("GetTablesList");
        request->set<int>("gameType", 'H');
        reply->setSecondMessage(std::move(request));
    }
    ~CLobbyBench()
    {
        lobby.reset();
        Poker::forms::setMainLobbyModel(nullptr);
    }
    CSession session;
    Poker::cc::CNotificationPump pump;
    CModel model;
    std::unique_ptr<Poker::forms::CMainLobby> lobby;
    std::unique_ptr<Poker::cdm::CNotification> reply;
};

void BM_TakeTablesReply(benchmark::State& state)
{
    CLobbyBench bench(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        bench.lobby->queueNotification(bench.reply.get());
        benchmark::DoNotOptimize(bench.lobby->tables().FltCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TakeTablesReply)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_RefilterTables(benchmark::State& state)
{
    CLobbyBench bench(static_cast<int>(state.range(0)));
    bench.lobby->queueNotification(bench.reply.get());
    for (auto _ : state)
    {
        bench.lobby->refreshList();
        benchmark::DoNotOptimize(bench.lobby->tables().FltCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RefilterTables)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The player sorts the shown list by another column and back: the rows sorted with each record's
// keys computed once, then the grid reset (its row panels made anew for the rows on screen).
void BM_SortAndResetGrid(benchmark::State& state)
{
    CLobbyBench bench(static_cast<int>(state.range(0)));
    bench.lobby->queueNotification(bench.reply.get());
    Poker::scl::CGrid* grid = bench.lobby->visibleGrid(1);
    bool ascending = true;
    for (auto _ : state)
    {
        grid->setSortColumn("stakes", ascending);
        ascending = !ascending;
        benchmark::DoNotOptimize(bench.lobby->tables().FltCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortAndResetGrid)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Kav Poker bench");
    Poker::catalogue::registerCatalogue(CProtocol::instance());
    const lum::base::CStringUtf8 content = lum::base::CStringUtf8(KAV_CONTENT_DIR) + "/";
    Poker::CLocalizedStringBundle::instance().load(content + "strings.txt");
    Poker::gui::loadSkins(content, "");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
