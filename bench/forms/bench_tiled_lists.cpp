// The tiled lobby's lists over real stores, offscreen.
// - BM_CountTablesForEveryTab/<n>: a reply for all games (code 0) of n tables: every game tab, the
//   all-games and the private tab counted on copies of their filters, then the shown list filled.
// - BM_ApplyFilterTables/<n>, BM_ApplyFilterTournaments/<n>: the shown list filtered again (a filter
//   changed elsewhere or a check box).
// Release build on the shared machine under load: a count of 20,000 tables for every tab about 25 ms;
// filtering 20,000 tables about 0.1 ms, 5,000 tournaments about 0.03 ms ("shown" counts the rows
// that pass).
#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"
#include "cdm/iexternalworker.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/notify/cnotificationpump.h"
#include "config/clocalizedstringbundle.h"
#include "forms/mainlobby/cmainlobbybase.h"
#include "forms/mainlobby/imainlobbymodel.h"
#include "gui/base/skinsstartup.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"
#include "utils/combolists.h"

#include "lobbybenchdoubles.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

using lobbybench::CModel;
using lobbybench::CSession;
using lobbybench::message;

// The base with a tab for every listed game, the all-games and the private list.
class CLobby : public Poker::forms::CMainLobbyBase
{
public:
    using CMainLobbyBase::CMainLobbyBase;
    // Does nothing, so view updates requested by the base add no time and the figures cover
    // counting and filtering alone.
    void updateListViews() override {}
    void addTabs()
    {
        // One tab of kind 1 per listed code. The cost of counting a reply grows with the number of
        // these tabs as well as with the number of tables.
        for (int code : Poker::utils::staticAllowedValues())
            m_gameTypeTabButtons.push_back(
                new Poker::forms::GameTypeTabButton(nullptr, "dlg.mainlobby.btn-gt-all", 1, code, 1));
        // These two kinds span games instead of standing for one, so their code is 0.
        for (int kind : {2, 3})
            m_gameTypeTabButtons.push_back(
                new Poker::forms::GameTypeTabButton(nullptr, "dlg.mainlobby.btn-gt-all", kind, 0, 1));
    }
    // Only replaces the stored view; nothing is filtered or filled here. Callers follow it with a
    // call that loads the list for the new view.
    void setView(int32_t kind, int32_t code)
    {
        m_currentListView = Poker::forms::GameTypeListView(kind, code);
    }
};

void fill(CModel& model, int tables, int tournaments)
{
    const std::vector<int>& codes = Poker::utils::staticAllowedValues();
    std::vector<Poker::CTableInfo> list;
    for (int i = 0; i < tables; ++i)
    {
        Poker::CTableInfo t;
        t.m_tableId = static_cast<uint32_t>(i + 1);
        // Games are dealt out in rotation, so their shares differ by one table at most. With k
        // codes, records i and i + k have the same game. The list of codes must not be empty when
        // tables are asked for.
        t.m_gameType = codes[static_cast<size_t>(i) % codes.size()];
        t.m_moneyType = i % 3 == 0 ? 'P' : 'R';
        t.m_seats = 6;
        t.m_plrs = static_cast<uint64_t>(i % 7);
        t.m_smallBlind = 1 + i % 50;
        t.m_bigBlind = 2 * t.m_smallBlind;
        t.m_name = "Table " + lum::base::CStringUtf8::fromUInt32(static_cast<uint32_t>(i), 10);
        list.push_back(t);
    }
    // Code 0 stands for all games, as the list mixes them; a single game's code would not describe
    // it.
    model.tables.applyTables(list, 0, false);
    std::vector<Poker::CTournamentInfo> records;
    for (int i = 0; i < tournaments; ++i)
    {
        Poker::CTournamentInfo t;
        t.m_id = static_cast<uint32_t>(i + 1);
        t.m_tournamentType = i % 2 ? 'S' : 'M';
        // The cycles of two and three combine into a period of six: i = 0 is 'M' with 'P', i = 3
        // is 'S' with 'P', and the other four are 'R', two of each type. Both types thus occur
        // with both kinds of money.
        t.m_moneyType = i % 3 == 0 ? 'P' : 'R';
        t.m_buyIn = 100 * (i % 20);
        t.m_name = "Tournament " + lum::base::CStringUtf8::fromUInt32(static_cast<uint32_t>(i), 10);
        records.push_back(t);
    }
    // The tournaments are handed over as one complete list after the loop, also when it is empty.
    model.tournaments.applyTournamentsList(records);
}

// Holds the stores and a lobby without a top-level form: no grid is laid out, and the tabs exist
// only because addTabs() is called.
struct CBench
{
    CBench(int tables, int tournaments) : pump(&session, false)
    {
        fill(model, tables, tournaments);
        // Has to precede the lobby's construction, since the model is not among the constructor's
        // arguments.
        Poker::forms::setMainLobbyModel(&model);
        lobby = std::make_unique<CLobby>(&session, &pump);
        lobby->addTabs();
    }
    ~CBench()
    {
        // Destroying the lobby before the pointer is cleared keeps the model reachable during its
        // teardown; clearing it afterwards leaves no pointer to a dead model for the next
        // benchmark.
        lobby.reset();
        Poker::forms::setMainLobbyModel(nullptr);
    }
    // Members are destroyed in reverse order, so the model goes before the pump and the pump
    // before the session it points to.
    CSession session;
    Poker::cc::CNotificationPump pump;
    CModel model;
    std::unique_ptr<CLobby> lobby;
};

void BM_CountTablesForEveryTab(benchmark::State& state)
{
    CBench bench(static_cast<int>(state.range(0)), 0);
    // Kind 2 with code 0 is the all-games view, so the list filled after the count draws on every
    // game in the store.
    bench.lobby->setView(2, 0);
    auto reply = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntResponse);
    reply->setMessage(message("TablesList"));
    auto request = message("GetTablesList");
    // Code 0 marks the reply as one for all games, which is what brings in the count for every
    // tab; it matches the code given to the store in fill().
    request->set<int>("gameType", 0);
    reply->setSecondMessage(std::move(request));
    for (auto _ : state)
    {
        // The handler is called directly, without going through the lobby's notification queue.
        bench.lobby->onTablesListResponse(reply.get());
        benchmark::DoNotOptimize(bench.lobby->tables().FltCount());
    }
    // Counts each table once per reply however many tabs examine it, so the rate falls when more
    // games are listed.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CountTablesForEveryTab)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ApplyFilterTables(benchmark::State& state)
{
    CBench bench(static_cast<int>(state.range(0)), 0);
    bench.lobby->setView(2, 0);
    // Loads the shown list from the store once, outside the timing; applyFilter() then works on
    // rows already there.
    bench.lobby->onTablesReceived(0);
    for (auto _ : state)
    {
        bench.lobby->applyFilter();
        benchmark::DoNotOptimize(bench.lobby->tables().FltCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Read once after the loop, it gives the size of the result that the time belongs to.
    state.counters["shown"] = static_cast<double>(bench.lobby->tables().FltCount());
}
BENCHMARK(BM_ApplyFilterTables)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ApplyFilterTournaments(benchmark::State& state)
{
    CBench bench(0, static_cast<int>(state.range(0)));
    // Kind 5 puts the tournaments on view, so applyFilter() below works on them and not on the
    // tables.
    bench.lobby->setView(5, 0);
    bench.lobby->refreshTournamentsList();
    for (auto _ : state)
    {
        bench.lobby->applyFilter();
        benchmark::DoNotOptimize(bench.lobby->tournaments().FltCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["shown"] = static_cast<double>(bench.lobby->tournaments().FltCount());
}
BENCHMARK(BM_ApplyFilterTournaments)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

// Sets up what the lobbies rely on before any benchmark is run: environment, application, message
// catalogue, strings, then skins.
int main(int argc, char** argv)
{
    // Both variables are set before QApplication exists, because Qt reads the platform name during
    // its construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("Kav Poker bench");
    Poker::catalogue::registerCatalogue(CProtocol::instance());
    // The slash is added because file names are appended to this path directly, as in content +
    // "strings.txt".
    const lum::base::CStringUtf8 content = lum::base::CStringUtf8(KAV_CONTENT_DIR) + "/";
    Poker::CLocalizedStringBundle::instance().load(content + "strings.txt");
    Poker::gui::loadSkins(content, "");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
