// The extended lobby's lists over real stores, offscreen.
// - BM_ExtendedTablesReply/<n>: a Hold'em reply of n tables taken in, refiltered and sorted by the
//   grid's column.
// - BM_ExtendedRefilterTables/<n>, BM_ExtendedRefilterTournaments/<n>: the section's list filtered
//   again and sorted (a tab, a check box or a keystroke in the name edit).
// - BM_ExtendedSortTables/<n>: the shown tables sorted by stakes, up and down in turn.
// - BM_ExtendedPageCells: the texts, colours and fonts of a 40-row page of the tournaments grid.
#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"
#include "cdm/iexternalworker.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/clocalizedstringbundle.h"
#include "forms/mainlobby/cmainlobbyextended.h"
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

// Stocks both stores with records whose fields depend only on the index, so each run filters and
// sorts the same data. A count of zero skips that loop, which lets a benchmark load just the kind
// of list it measures.
void fill(CModel& model, int tables, int tournaments)
{
    std::vector<Poker::CTableInfo> list;
    for (int i = 0; i < tables; ++i)
    {
        Poker::CTableInfo t;
        t.m_tableId = static_cast<uint32_t>(i + 1);
        t.m_gameType = 'H';
        // Every third record is 'P' (i = 0, 3, 6) and the others 'R', so a filter on this field
        // has rows of both sorts to deal with.
        t.m_moneyType = i % 3 == 0 ? 'P' : 'R';
        t.m_seats = 6;
        t.m_plrs = static_cast<uint64_t>(i % 7);
        // The stakes repeat every 50 records: i = 0 gives 1/2, i = 49 gives 50/100 and i = 50 is
        // back at 1/2. With 20,000 tables, 400 rows share each stake, so a sort by stakes meets
        // many ties.
        t.m_smallBlind = 1 + i % 50;
        t.m_bigBlind = 2 * t.m_smallBlind;
        t.m_name = "Table " + lum::base::CStringUtf8::fromUInt32(static_cast<uint32_t>(i), 10);
        list.push_back(t);
    }
    // The code passed here is the one set in each record above and in the request that CBench
    // pairs with its reply; the three have to stay the same.
    model.tables.applyTables(list, 'H', false);
    for (int i = 0; i < tournaments; ++i)
    {
        Poker::CTournamentInfo t;
        t.m_id = static_cast<uint32_t>(i + 1);
        t.m_tournamentType = 'S';
        t.m_moneyType = i % 3 == 0 ? 'P' : 'R';
        t.m_buyIn = 100 * (i % 20);
        t.m_fee = 10;
        // The literal ends in the first digit of the hour and i % 10 adds the second, so hours run
        // from 10 to 19: i = 27 starts at 17:00:00. The width stays constant.
        t.m_start =
            "2026-12-20 1" + lum::base::CStringUtf8::fromUInt32(static_cast<uint32_t>(i % 10), 10) + ":00:00";
        t.m_colorMark = i % 5 == 0 ? "3#E0B040" : "";
        t.m_name = "Tournament " + lum::base::CStringUtf8::fromUInt32(static_cast<uint32_t>(i), 10);
        model.tournaments.applyListInfo(t);
    }
}

// One lobby with its stores and a ready reply, built anew by each benchmark function before its
// timed loop.
struct CBench
{
    CBench(int tables, int tournaments) : pump(&session, false)
    {
        // Connection refreshes ask for no list while the benchmark runs.
        model.appServerConnected = false;
        fill(model, tables, tournaments);
        // The lobby's constructor is handed only the session and the pump, so the filled model is
        // published through this global pointer before the lobby is made.
        Poker::forms::setMainLobbyModel(&model);
        lobby = std::make_unique<Poker::forms::CMainLobbyExtended>(&session, &pump);
        lobby->createTopLevelForm(nullptr);
        // The reply pairs a response with the request it answers, and the request's gameType tells
        // which game was asked for. No rows are added to the message here; the tables are already
        // in the store.
        reply = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntResponse);
        reply->setMessage(message("TablesList"));
        auto request = message("GetTablesList");
        request->set<int>("gameType", 'H');
        reply->setSecondMessage(std::move(request));
    }
    ~CBench()
    {
        // The lobby goes first, while the model is still published and alive. The global pointer
        // is cleared next, because the model is destroyed with the members right after this body
        // and the pointer would otherwise dangle.
        lobby.reset();
        Poker::forms::setMainLobbyModel(nullptr);
    }
    // Switches the tab as a user's choice would: the id is set first, then the change handler is
    // called by hand so that it runs with the new id in place.
    void pick(int id)
    {
        lobby->selectGameType(id);
        lobby->onGameTypeChanged();
    }
    // Declaration order matters: the pump is constructed with the session's address, so the
    // session has to come before it, and both have to outlive the lobby that points to them.
    CSession session;
    Poker::cc::CNotificationPump pump;
    CModel model;
    std::unique_ptr<Poker::forms::CMainLobbyExtended> lobby;
    std::unique_ptr<Poker::cdm::CNotification> reply;
};

using CLobby = Poker::forms::CMainLobbyExtended;

void BM_ExtendedTablesReply(benchmark::State& state)
{
    CBench bench(static_cast<int>(state.range(0)), 0);
    bench.pick(CLobby::kHoldemTabId);
    for (auto _ : state)
    {
        // The same notification is handed over in each iteration; bench.reply keeps ownership, so
        // building the messages stays out of the timing.
        bench.lobby->queueNotification(bench.reply.get());
        benchmark::DoNotOptimize(bench.lobby->tables().FltCount());
    }
    // Items are tables, not replies: one iteration over 20,000 tables counts as 20,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExtendedTablesReply)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ExtendedRefilterTables(benchmark::State& state)
{
    CBench bench(static_cast<int>(state.range(0)), 0);
    bench.pick(CLobby::kHoldemTabId);
    // Delivered once before the loop, so that the refilter has the game's tables to work on.
    bench.lobby->queueNotification(bench.reply.get());
    for (auto _ : state)
    {
        bench.lobby->refilterCurrentList();
        benchmark::DoNotOptimize(bench.lobby->tables().FltCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["shown"] = static_cast<double>(bench.lobby->tables().FltCount());
}
BENCHMARK(BM_ExtendedRefilterTables)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ExtendedSortTables(benchmark::State& state)
{
    CBench bench(static_cast<int>(state.range(0)), 0);
    bench.pick(CLobby::kHoldemTabId);
    bench.lobby->queueNotification(bench.reply.get());
    Poker::scl::CGrid* grid = bench.lobby->currentGrid();
    bool ascending = true;
    for (auto _ : state)
    {
        grid->setSortColumn("stakes", ascending);
        // Flipping the direction makes each call ask for the opposite of the order left by the
        // previous one, so no iteration repeats a request already met.
        ascending = !ascending;
        benchmark::DoNotOptimize(bench.lobby->tables().FltCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExtendedSortTables)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ExtendedRefilterTournaments(benchmark::State& state)
{
    CBench bench(0, static_cast<int>(state.range(0)));
    bench.pick(CLobby::kTournamentsTabId);
    // No reply is involved for tournaments: the section's list is built straight from the store
    // before timing starts.
    bench.lobby->rebuildTournamentsList();
    for (auto _ : state)
    {
        bench.lobby->refilterCurrentList();
        benchmark::DoNotOptimize(bench.lobby->tournaments().FltCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["shown"] = static_cast<double>(bench.lobby->tournaments().FltCount());
}
BENCHMARK(BM_ExtendedRefilterTournaments)->Arg(5000)->Unit(benchmark::kMillisecond);

// What the grid asks for one page of 40 rows of six columns: texts, text colours and fonts.
void BM_ExtendedPageCells(benchmark::State& state)
{
    CBench bench(0, 5000);
    bench.pick(CLobby::kTournamentsTabId);
    bench.lobby->rebuildTournamentsList();
    Poker::scl::CGrid* grid = bench.lobby->currentGrid();
    const std::vector<lum::base::CStringUtf8> columns = grid->columnIds();
    // A list shorter than 40 rows is read only to its end, so no row index passes the grid's row
    // count.
    const int rows = std::min(40, bench.lobby->gridRowCount(grid));
    const Poker::scl::CFont font;
    const Poker::scl::CColor colour(0xFFFFFFFFu);
    for (auto _ : state)
        for (int row = 0; row < rows; ++row)
            for (size_t c = 0; c < columns.size(); ++c)
            {
                // The text is looked up by column id, while colour and font take the column's
                // position, so c has to follow the order of columnIds().
                benchmark::DoNotOptimize(bench.lobby->gridRowColData(grid, row, columns[c]));
                benchmark::DoNotOptimize(
                    bench.lobby->gridRowColTextColor(grid, row, static_cast<int>(c), colour));
                benchmark::DoNotOptimize(bench.lobby->gridRowColFont(grid, row, static_cast<int>(c), font));
            }
    // Items are cells, each costing three calls: 40 rows of six columns make 240 items per
    // iteration.
    state.SetItemsProcessed(state.iterations() * rows * static_cast<int64_t>(columns.size()));
}
BENCHMARK(BM_ExtendedPageCells)->Unit(benchmark::kMicrosecond);

} // namespace

// A main of its own is needed because the lobbies require a Qt application, the message catalogue,
// the strings and the skins before the first benchmark runs.
int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to be set
    // earlier; no display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings go to a temporary directory instead of the user's own. Being declared before app,
    // it is removed only after the application object is gone.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Kav Poker bench");
    Poker::catalogue::registerCatalogue(CProtocol::instance());
    const lum::base::CStringUtf8 content = lum::base::CStringUtf8(KAV_CONTENT_DIR) + "/";
    Poker::CLocalizedStringBundle::instance().load(content + "strings.txt");
    Poker::gui::loadSkins(content, "");
    // Runs after QApplication has taken its own options out of argv, and takes out the benchmark
    // flags in turn.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
