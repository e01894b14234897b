// setDrawingState of the poker helper: the hand combinations of every seat and the best hands on
// both boards of a 9-seat Omaha high-low hand run twice, rebuilt for each new drawing state.
#include "table/cgamedatahelper.h"

#include "gamestate/cclientgamestate.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace
{

std::shared_ptr<const Poker::CClientGameStateBase> omahaHighLowShowdown(unsigned seed)
{
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    std::mt19937 engine(seed);
    std::shuffle(deck.begin(), deck.end(), engine);
    auto s = std::make_shared<Poker::CClientGameState>(9);
    s->m_gameType = 'P';
    s->m_potType = 'P';
    s->m_tableState = 3;
    s->m_flags |= Poker::CClientGameStateBase::kTwoBoards;
    s->m_clientIdx = 0;
    size_t next = 0;
    for (Poker::CClientSeat& seat : s->m_seats)
    {
        seat.m_playerId = 100 + uint32_t(next);
        seat.m_stateFlags = Poker::CBaseSeat::kDealt;
        seat.m_cards =
            Poker::CCardsSet(std::vector<int>(deck.begin() + long(next), deck.begin() + long(next) + 4));
        next += 4;
    }
    s->m_desk.m_board.assign(deck.begin() + 36, deck.begin() + 41);
    // The second board shares the flop and runs its own turn and river.
    s->m_desk.m_secondBoard.assign(deck.begin() + 36, deck.begin() + 39);
    s->m_desk.m_secondBoard.push_back(deck[41]);
    s->m_desk.m_secondBoard.push_back(deck[42]);
    return s;
}

void BM_SetDrawingStateOmahaHighLowTwoBoards(benchmark::State& state)
{
    Poker::CTableInfoPermanent table;
    table.m_tableId = 1;
    table.m_gameType = 'P';
    table.m_potType = 'P';
    table.m_smallBlind = 5;
    table.m_bigBlind = 10;
    table.m_seats = 9;
    Poker::gui::CGameDataHelper helper(table, 0, false, nullptr, nullptr);
    std::vector<std::shared_ptr<const Poker::CClientGameStateBase>> hands;
    for (unsigned seed = 1; seed <= 16; ++seed)
        hands.push_back(omahaHighLowShowdown(seed));
    size_t i = 0;
    for (auto _ : state)
    {
        helper.setDrawingState(hands[i++ % hands.size()]);
        benchmark::DoNotOptimize(helper.bestHighCombinations(1).size());
    }
    state.SetLabel("one drawing state: 9 seats x 2 boards, high and low");
    state.SetItemsProcessed(int64_t(state.iterations()));
}

BENCHMARK(BM_SetDrawingStateOmahaHighLowTwoBoards)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
