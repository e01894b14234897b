// Games store costs: storing 10,000 states over 500 six-seat Hold'em games, stepping a viewer
// through records of 50 and 200 events, and the heap the store holds after 5,000 hands (with its
// memory bound, and without one for comparison).
#include "cdm/stores/cgames.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace
{
// Fills a CGames store with scripted six-seat hands and walks through what it holds. The replaced
// operator new and delete keep one program-wide count of live heap bytes, which the memory
// benchmark reads before and after filling a store. hand() grows a tableState() into a series of
// messages, each a state with its events, and the add and memory benchmarks pass these to
// addGameState by rising game id. The step benchmark builds one long record itself and moves a
// position through it in both directions. The host is declared before the store that refers to it,
// so it outlives the store.
std::atomic<long long> g_liveBytes{0};
}

// The standard array forms call these functions by default, so arrays are counted as well.
void* operator new(std::size_t n)
{
    // malloc(0) may return null, which would look like a failure here and throw, so an empty
    // request asks for one byte.
    if (void* p = std::malloc(n ? n : 1))
    {
        // Counts the usable size of the block, which can exceed n. Delete can read the same figure
        // from the pointer alone, so both sides cancel out. Relaxed order is enough because the
        // counter guards no other data.
        g_liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    if (p)
    {
        // The size has to be read before free, after which the pointer is no longer valid.
        g_liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    }
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    // The size passed in is the requested one, not the usable one that was added, so it is ignored
    // and the unsized form does the counting.
    operator delete(p);
}

namespace
{

using namespace Poker;
using namespace Poker::cdm;

constexpr uint32_t kTable = 5;
constexpr size_t kSeats = 6;

class CBenchHost : public IGamesHost
{
public:
    class CDropQueue : public INotificationQueue
    {
    public:
        // The parameter owns the notification, which is destroyed on return, so none pile up in
        // the heap figure.
        void push(std::unique_ptr<CNotification>) override {}
    };

    CTableInfoPermanent tableInfoPermanent(uint32_t tableId) const override
    {
        CTableInfoPermanent table;
        table.m_tableId = tableId;
        return table;
    }
    // Games are numbered without gaps, so game 7 follows game 6; game 1 yields 0.
    uint32_t previousGameIdForEntry(uint32_t, uint64_t, uint32_t gameId) const override { return gameId - 1; }
    CTournamentLevelInfo tournamentLevel(uint32_t) const override { return {}; }
    uint32_t playerId() const override { return 1000; }
    bool hideRakeAtTable() const override { return false; }
    bool useDisplayNames() const override { return false; }
    INotificationQueue& notificationQueue() override { return m_queue; }

private:
    CDropQueue m_queue;
};

CClientGameState tableState(uint32_t gameId)
{
    CClientGameState state(kSeats);
    state.m_gameId = gameId;
    state.m_tableId = kTable;
    state.m_tableState = 1;
    state.m_clientIdx = 0;
    state.m_pots = {0};
    for (size_t i = 0; i < kSeats; ++i)
    {
        CClientSeat& seat = state.m_seats[i];
        // Ids run from 1000 to 1005. Seat 0 gets the host's playerId(), in line with m_clientIdx
        // 0.
        seat.m_playerId = static_cast<uint32_t>(1000 + i);
        seat.m_nick = ("player" + std::to_string(i)).c_str();
        seat.m_cash = 100000;
        seat.m_stateFlags = CBaseSeat::kDealt | CBaseSeat::kChanged;
        // Seat 0 holds 0 and 13, seat 5 holds 5 and 18: twelve different cards.
        seat.m_cards.setCards({static_cast<int>(i), static_cast<int>(i + 13)});
    }
    return state;
}

// Filled by position as {state, events}, whereas addGameState takes the events first.
struct CMessage
{
    CClientGameState state;
    std::vector<CAnimationEvent> events;
};

// One hand of `states` messages: the deal with its blinds and cards, then action messages of a
// few events each, the last one showing the results.
std::vector<CMessage> hand(uint32_t gameId, size_t states)
{
    std::vector<CMessage> messages;
    CClientGameState state = tableState(gameId);
    std::vector<CAnimationEvent> deal = {CAnimationEvent::changeDealer(0), CAnimationEvent::changeBet(1, 50),
                                         CAnimationEvent::changeBet(2, 100)};
    // Two rounds of six cards after the three opening events make a deal of 15 events.
    for (int round = 0; round < 2; ++round)
    {
        for (uint64_t seat = 0; seat < kSeats; ++seat)
        {
            deal.push_back(CAnimationEvent::cardToPlayer(seat));
        }
    }
    // The message takes a copy, so the loop can go on changing the same state.
    messages.push_back({state, deal});
    for (size_t i = 1; i < states; ++i)
    {
        state.m_roundN = static_cast<uint32_t>(i);
        state.m_activeIdx = i % kSeats;
        // With 20 states, i = 19 is the last message and gets state 3.
        state.m_tableState = i + 1 == states ? 3 : 1;
        messages.push_back({state,
                            {CAnimationEvent::playerAction(i % kSeats, 2, 0),
                             CAnimationEvent::changeActive(i % kSeats), CAnimationEvent::pause(300)}});
    }
    return messages;
}

void BM_AddStates(benchmark::State& run)
{
    constexpr size_t kGames = 500;
    constexpr size_t kStatesPerGame = 20;
    std::vector<CMessage> messages;
    for (uint32_t game = 1; game <= kGames; ++game)
    {
        auto one = hand(game, kStatesPerGame);
        messages.insert(messages.end(), one.begin(), one.end());
    }
    CBenchHost host;
    for (auto _ : run)
    {
        // A new store for each pass keeps earlier games out; building and destroying it is part of
        // the measured time.
        CGames games(host);
        for (const auto& message : messages)
        {
            games.addGameState(message.events, message.state);
        }
        benchmark::DoNotOptimize(games.gameCount());
    }
    run.SetItemsProcessed(static_cast<int64_t>(run.iterations() * messages.size()));
    run.counters["states"] = static_cast<double>(messages.size());
}
BENCHMARK(BM_AddStates)->Unit(benchmark::kMillisecond);

// A forward walk through one record of n events (kinds that do not merge), then back again.
void BM_StepRecord(benchmark::State& run)
{
    const size_t n = static_cast<size_t>(run.range(0));
    CBenchHost host;
    CGames games(host);
    CClientGameState state = tableState(7);
    state.m_roundN = 1;
    // A first state without events takes index 0, so the long record added below is the one at
    // m_stateIndex 1.
    games.addGameState({}, state);
    std::vector<CAnimationEvent> events;
    for (size_t i = 0; i < n; ++i)
    {
        const uint64_t seat = i % kSeats;
        switch (i % 4)
        {
        case 0:
            events.push_back(CAnimationEvent::changeActive(seat));
            break;
        case 1:
            events.push_back(CAnimationEvent::singleBetToPot(seat));
            break;
        case 2:
            events.push_back(CAnimationEvent::playerShowCards(seat));
            break;
        default:
            events.push_back(CAnimationEvent::changeDealer(seat));
            break;
        }
    }
    games.addGameState(events, state);
    size_t steps = 0;
    for (auto _ : run)
    {
        CGamePosition position(7);
        position.m_notify = false;
        position.m_stateIndex = 1;
        CAnimationFrame frame;
        do
        {
            // Nothing else in the loop moves the position: the walk relies on this call to advance
            // it and to report atEndState. The frame has no event to test before the first call,
            // hence do-while.
            games.buildStateAtPosition(position, frame, false);
            ++steps;
        } while (frame.m_event.m_type != atEndState);
        position.m_stateIndex = 1;
        // Starts behind the last event whatever the forward walk left; each call must lower
        // m_eventIndex for the loop to end.
        position.m_eventIndex = n;
        while (position.m_eventIndex > 0)
        {
            games.buildStateBeforePosition(position, frame, false);
            ++steps;
        }
    }
    run.SetItemsProcessed(static_cast<int64_t>(steps));
    run.counters["events"] = static_cast<double>(n);
}
BENCHMARK(BM_StepRecord)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// The store's heap after 5,000 hands of 8 states at one table; arg 1 with the default memory
// bound, arg 0 without one.
void BM_MemoryAfterHands(benchmark::State& run)
{
    constexpr uint32_t kHands = 5000;
    CBenchHost host;
    CGames::CLimits limits;
    if (run.range(0) == 0)
    {
        // One more than the number of hands, so 5,000 games never reach either limit.
        limits.m_maxGamesWithStates = kHands + 1;
        limits.m_maxGames = kHands + 1;
    }
    double megabytes = 0;
    size_t withStates = 0;
    for (auto _ : run)
    {
        const long long before = g_liveBytes.load();
        {
            CGames games(host, limits);
            for (uint32_t game = 1; game <= kHands; ++game)
            {
                for (const auto& message : hand(game, 8))
                {
                    games.addGameState(message.events, message.state);
                }
            }
            // Read while the store is alive and after the last hand's temporary messages are gone,
            // so the difference is what the store holds.
            megabytes = static_cast<double>(g_liveBytes.load() - before) / (1024.0 * 1024.0);
            withStates = games.gamesWithStatesCount();
        }
    }
    run.counters["MB"] = megabytes;
    run.counters["gamesWithStates"] = static_cast<double>(withStates);
}
// Each pass overwrites the figures, so a single one of 40,000 states is enough.
BENCHMARK(BM_MemoryAfterHands)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
