// Game-state costs on a full ten-seat Hold'em table: writing, reading (with the unchanged-seat
// merge the store runs after each read), cloning and printing one state.
#include "gamestate/cclientgamestate.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace
{

using namespace Poker;

// Builds identical content on each call, so the write, read, clone and text benchmarks all work on
// the same ten seats and their figures can be compared.
CClientGameState tableState()
{
    CClientGameState state(10);
    state.m_gameId = 1234;
    state.m_tableId = 77;
    state.m_desk.m_board = {12, 25, 38, 51};
    state.m_desk.m_pot = 1250000;
    state.m_pots = {1250000, 300000};
    state.m_availableActions = {1, 3, 9};
    for (size_t i = 0; i < state.m_seats.size(); ++i)
    {
        CClientSeat& seat = state.m_seats[i];
        seat.m_playerId = static_cast<uint32_t>(1000 + i);
        seat.m_nick = ("player" + std::to_string(i)).c_str();
        seat.m_country = "NL";
        // The cast makes the sum long long; seat 0 holds 1000000 and seat 9 holds 1111105, so the
        // stacks differ from seat to seat.
        seat.m_cash = 1000000 + static_cast<long long>(i) * 12345;
        seat.m_bet = 20000;
        seat.m_stateFlags = CBaseSeat::kDealt | CBaseSeat::kHasBet;
        // Half the seats changed since the previous state, half sent as unchanged.
        if (i % 2 == 0)
        {
            // Seats 0, 2, 4, 6 and 8 get the flag; the odd ones keep only kDealt and kHasBet.
            seat.m_stateFlags |= CBaseSeat::kChanged;
        }
        // Seat 0 holds 0 and 13, seat 9 holds 9 and 22. No number repeats between seats or matches
        // the board's 12, 25, 38 and 51.
        seat.m_cards.setCards({static_cast<int>(i), static_cast<int>(i + 13)});
        seat.setHighCombinationName(0, "a pair of Kings");
    }
    return state;
}

// Goes through a fresh string stream, so BM_WriteState also times the stream's set-up and the copy
// made by str().
std::string bytesOf(const CClientGameState& state)
{
    std::ostringstream out;
    state.write(out);
    return out.str();
}

void BM_WriteState(benchmark::State& run)
{
    const CClientGameState state = tableState();
    for (auto _ : run)
    {
        benchmark::DoNotOptimize(bytesOf(state));
    }
    run.counters["bytes"] = static_cast<double>(state.size());
}
BENCHMARK(BM_WriteState);

void BM_ReadAndMergeState(benchmark::State& run)
{
    const CClientGameState previous = tableState();
    // Serialized once outside the loop. The same state supplies both the bytes and the merge's
    // previous state, so the seats correspond one to one.
    const std::string bytes = bytesOf(previous);
    for (auto _ : run)
    {
        // The state and stream are new in each pass because reading uses the stream up; building
        // both is part of the measured time.
        CClientGameState state;
        std::istringstream in(bytes);
        state.read(in);
        benchmark::DoNotOptimize(state.mergeUnchangedSeats(previous));
    }
    run.SetBytesProcessed(static_cast<int64_t>(run.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadAndMergeState);

void BM_CloneState(benchmark::State& run)
{
    const CClientGameState state = tableState();
    for (auto _ : run)
    {
        benchmark::DoNotOptimize(state.clone());
    }
}
BENCHMARK(BM_CloneState);

void BM_StateText(benchmark::State& run)
{
    const CClientGameState state = tableState();
    for (auto _ : run)
    {
        benchmark::DoNotOptimize(state.toString());
    }
}
BENCHMARK(BM_StateText);

} // namespace

BENCHMARK_MAIN();
