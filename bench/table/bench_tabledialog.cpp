// moveToNextStep of a table window over the content's table skin, animation off: one call walks a
// 6-seat hand of 20 stored states with 10 action events each (200 events) from its first state,
// redrawing the seats' texts and stacks at every step.
#include "gui/base/skinsstartup.h"
#include "table/cgamedatahelper.h"
#include "table/ctabledialogbase.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsscenebase.h"

#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"
#include "cdm/iexternalworker.h"
#include "cdm/stores/cgames.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "cdm/stores/igameshost.h"
#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestate.h"
#include "utils/lobbydatasources.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

using lum::base::CStringUtf8;

// Replays one stored hand through a real table window without animation. CStores plays every
// outside role the window and the games store need, answering from its own stores, and
// CBenchWindow supplies the helper, drawing data and scene through its factory methods. The
// benchmark registers the table, stores the hand's states, opens the window and then, in each
// pass, goes back to the start of the game and lets one call walk it to the end. main() sets up
// the Qt environment and skins before any of this runs.
constexpr uint32_t kTable = 5;
constexpr uint32_t kGame = 700;

class CStores : public Poker::utils::ILobbyDataSources,
                public Poker::cdm::IGamesHost,
                public Poker::cdm::IClientSessionState,
                public Poker::cdm::INotificationSource
{
public:
    const Poker::cdm::CTablesStore* tablesStore() const override { return &m_tables; }
    const Poker::cdm::CTournamentsStore* tournamentsStore() const override { return &m_tournaments; }
    // The id of seat 0 in handState(), which is also the client's seat there.
    uint32_t playerId() const override { return 100; }
    bool isRegisteredInTournament(uint32_t) const override { return false; }
    uint32_t countMyTournamentEntries(uint32_t) const override { return 0; }
    int64_t synchronizedBreakInSeconds() const override { return 0; }
    Poker::CLevelsConfig levelsConfig() const override { return Poker::CLevelsConfig(); }
    // A const method that returns a modifiable store, which is why m_games is mutable.
    Poker::cdm::CGames* gamesStore() const override { return &m_games; }

    Poker::CTableInfoPermanent tableInfoPermanent(uint32_t tableId) const override
    {
        return m_tables.getTableInfoPermanent(tableId);
    }
    uint32_t previousGameIdForEntry(uint32_t tableId, uint64_t entry, uint32_t gameId) const override
    {
        // The host interface passes a 64-bit entry and the tables store takes 32 bits; the
        // benchmark files its game under entry 0.
        return m_tables.getPreviousGameIdForEntry(tableId, uint32_t(entry), gameId);
    }
    Poker::cdm::CTournamentLevelInfo tournamentLevel(uint32_t tournamentId) const override
    {
        return m_tournaments.getLevel(tournamentId);
    }
    bool hideRakeAtTable() const override { return false; }
    bool useDisplayNames() const override { return false; }
    // The narrower return type still overrides the INotificationQueue& of IGamesHost.
    Poker::cdm::CNotificationQueue& notificationQueue() override { return m_queue; }

    bool hasPendingRequests(int) override { return false; }
    bool markAuthorizationRequired() override { return false; }
    bool isAuthorized() override { return true; }
    CStringUtf8 loggedInNick() override { return "bench"; }
    void setExternalWorker(Poker::cdm::IExternalWorker*) override {}
    void removeExternalWorker(Poker::cdm::IExternalWorker*) override {}

    Poker::cdm::CNotificationQueue m_queue;
    mutable Poker::cdm::CTablesStore m_tables{nullptr};
    mutable Poker::cdm::CTournamentsStore m_tournaments{nullptr};
    // Receives this object as its host while it is being constructed, so it stays last: the queue
    // and the two stores that the host methods use exist by then and outlive it.
    mutable Poker::cdm::CGames m_games{*this};
};

class CBenchScene : public Poker::gui::CTableGraphicsSceneBase
{
public:
    using CTableGraphicsSceneBase::CTableGraphicsSceneBase;

protected:
    // Empty answers here and for the notes keep player lookups out of the walk.
    std::vector<Poker::CTablePlayerInfo> loadTablePlayers() const override { return {}; }
    CStringUtf8 playerNoteText(uint32_t) const override { return CStringUtf8(); }
};

class CBenchWindow : public Poker::gui::CTableDialogBase
{
public:
    CBenchWindow(CStores& stores, const Poker::CTableInfoPermanent& table)
        : CTableDialogBase(&stores, nullptr, nullptr, table), m_stores(stores)
    {
        // The benchmark holds the window on the stack, so it must not delete itself when closed.
        m_deleteOnClose = false;
    }
    std::unique_ptr<Poker::gui::CGameDataHelperBase> createDataHelper(const Poker::CTableInfoPermanent& table,
                                                                      int entry, bool replay) override
    {
        return std::make_unique<Poker::gui::CGameDataHelper>(table, entry, replay, &m_stores, nullptr);
    }
    std::unique_ptr<Poker::gui::CTableGraphicsDataBase> createGraphicsData() override
    {
        // Dereferences m_dataHelper, so the helper has to be created before the drawing data, and
        // the drawing data before the scene, which takes *m_graphicsData.
        return std::make_unique<Poker::gui::CTableGraphicsData>(*m_dataHelper, false);
    }
    std::unique_ptr<Poker::gui::CTableGraphicsSceneBase> createGraphicsScene() override
    {
        return std::make_unique<CBenchScene>(*m_graphicsData, this, this);
    }

private:
    // Set after the base constructor has finished, so createDataHelper(), which uses it, must not
    // be needed any earlier.
    CStores& m_stores;
};

Poker::CClientGameState handState(uint32_t round)
{
    Poker::CClientGameState s(6);
    s.m_gameType = 'H';
    s.m_potType = 'U';
    s.m_tableState = 1;
    s.m_gameId = kGame;
    s.m_tableId = kTable;
    s.m_roundN = round;
    s.m_clientIdx = 0;
    s.m_dealerIdx = 5;
    // The turn moves one seat per round: round 20 gives seat 2.
    s.m_activeIdx = round % 6;
    for (size_t i = 0; i < 6; ++i)
    {
        Poker::CClientSeat& seat = s.m_seats[i];
        seat.m_playerId = 100 + uint32_t(i);
        seat.m_nick = CStringUtf8("player") + CStringUtf8::fromUInt32(uint32_t(i));
        // Every stack drops by 10 a round, from 1000 at round 0 to 800 at round 20, so all stack
        // texts differ from state to state.
        seat.m_cash = 1000 - 10 * int64_t(round);
        seat.m_stateFlags = Poker::CBaseSeat::kDealt;
    }
    return s;
}

void BM_WalkTwoHundredEventsWithoutAnimation(benchmark::State& state)
{
    CStores stores;
    Poker::CTableInfoPermanent table;
    table.m_tableId = kTable;
    table.m_gameType = 'H';
    table.m_potType = 'U';
    table.m_smallBlind = 5;
    table.m_bigBlind = 10;
    table.m_seats = 6;
    table.m_moneyType = 'R';
    // The store's host answers table questions from m_tables, so the table is registered before
    // the first state is added.
    stores.m_tables.setTableInfoPermanent(table);
    // The starting state has no events; the 20 that follow bring ten each, which makes the 200.
    stores.m_games.addGameState({}, handState(0));
    for (uint32_t round = 1; round <= 20; ++round)
    {
        std::vector<Poker::CAnimationEvent> events;
        // Seats 0 to 5 act and then 0 to 3 again, with action values 2 and 3 in turn.
        for (uint64_t k = 0; k < 10; ++k)
            events.push_back(Poker::CAnimationEvent::playerAction(k % 6, k % 2 == 0 ? 2 : 3, 0));
        stores.m_games.addGameState(events, handState(round));
    }
    // Entry 0 here has to match the entry passed to setupGameData below.
    stores.m_tables.addTableGame(kTable, 0, kGame);

    CBenchWindow window(stores, table);
    window.setAnimation(false);
    window.setSound(false);
    window.setupGameData(table, 0, false);
    window.createTopLevelForm(nullptr);
    for (auto _ : state)
    {
        // Each pass leaves the window at the end of the hand; without going back, the next would
        // have nothing to walk.
        window.dataHelper()->positionAtGame(kGame);
        window.moveToNextStep(false);
        benchmark::DoNotOptimize(window.graphicsData());
    }
    // 20 states of ten events per pass, so the rate is in events.
    state.SetItemsProcessed(int64_t(state.iterations()) * 200);
}
BENCHMARK(BM_WalkTwoHundredEventsWithoutAnimation)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when QApplication is constructed, so this comes first. A value already
    // set is kept; otherwise the run needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window's settings go to a folder of the run's own.
    QTemporaryDir home;
    // Also set ahead of QApplication, before settings are opened. The folder object is declared
    // before app, so it is removed after app is gone.
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationDomain("kavpoker.bench");
    QCoreApplication::setApplicationName("Kav Poker");
    // The benchmark builds its window from these skins, so they are loaded before it runs, and
    // after QApplication, which Qt pixmaps require.
    Poker::gui::loadSkins(CStringUtf8(KAV_CONTENT_DIR) + "/", "");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
