// Incoming "GameState" messages through the game dispatcher, the games and tables stores and the
// notification queue, as the data model's thread handles them.
#include "cdm/cclientdatamodel.h"

#include "catalogue/catalogue.h"
#include "gamestate/cclientgamestate.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <benchmark/benchmark.h>

namespace
{

using lum::base::CStringUtf8;

std::unique_ptr<Poker::CMessage> gameState(uint32_t gameId, int32_t phase, long long pot)
{
    Poker::CClientGameState state;
    state.m_tableId = 1;
    state.m_gameId = gameId;
    state.m_tableState = phase;
    state.m_clientIdx = 0;
    for (uint32_t i = 0; i < 6; ++i)
    {
        Poker::CClientSeat seat;
        seat.m_playerId = 100 + i;
        seat.m_nick = CStringUtf8("player") + CStringUtf8(std::to_string(i));
        seat.m_cash = 1000 - pot / 6;
        seat.m_entryCnt = 1;
        seat.m_stateFlags = 0x2;
        state.m_seats.push_back(seat);
    }
    auto m = CProtocol::instance().createMessage(nullptr, 22);
    m->set("gameState", state);
    return m;
}

void BM_GameStateThroughDispatchStoresAndQueue(benchmark::State& st)
{
    static const bool registered = []
    {
        Poker::catalogue::registerCatalogue(CProtocol::instance());
        return true;
    }();
    (void)registered;
    Poker::cdm::CDataModelSeams seams;
    seams.startThread = false;
    Poker::cdm::CClientDataModel model(CStringUtf8(), CStringUtf8(), seams);
    auto server = model.gameServers().findOrCreateByAddress({"127.0.0.1", 9}, 0, false, false);
    Poker::CTableInfo table;
    table.m_tableId = 1;
    table.m_gameServerId = 1;
    model.applyTables({table}, 'H', false);

    // Hands of 20 states each.
    std::vector<std::unique_ptr<Poker::CMessage>> hand;
    for (int i = 0; i < 20; ++i)
        hand.push_back(gameState(0, i == 0 || i == 19 ? 3 : 2, i * 30));
    uint32_t gameId = 1;
    size_t notifications = 0;
    int64_t states = 0;
    for (auto _ : st)
    {
        for (auto& m : hand)
        {
            auto state = m->get<Poker::CClientGameState>("gameState");
            state.m_gameId = gameId;
            m->set("gameState", state);
            model.gameDispatcher().dispatch(*server, *m);
            while (auto n = model.notificationQueue().takeFront())
                ++notifications;
        }
        ++gameId;
        states += static_cast<int64_t>(hand.size());
    }
    st.SetItemsProcessed(states);
    st.counters["notifications/state"] =
        benchmark::Counter(static_cast<double>(notifications) / static_cast<double>(states));
}
BENCHMARK(BM_GameStateThroughDispatchStoresAndQueue)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
