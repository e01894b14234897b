// Hands dealt per second at a table of bots only: the dealer alone, and a game table that also
// builds a state per watcher and checks that it replays from the one before.
#include "cbot.h"
#include "cdealer.h"
#include "cgametable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>

namespace
{

using namespace localroom;

CDealerRules rulesFor(int gameType, int potType)
{
    CDealerRules rules;
    rules.gameType = gameType;
    rules.potType = potType;
    rules.smallBlind = 5;
    rules.bigBlind = 10;
    rules.rakePerMille = 50;
    rules.rakeCap = 30;
    return rules;
}

void dealerHands(benchmark::State& state, int gameType, int potType)
{
    CSeededRandom random(42);
    CDealer dealer(rulesFor(gameType, potType), 6, random);
    for (std::size_t i = 0; i < 6; ++i)
        dealer.seatPlayer(i, 100 + static_cast<std::uint32_t>(i), "bot", 1000);
    std::uint32_t game = 0;
    for (auto _ : state)
    {
        for (std::size_t i = 0; i < 6; ++i)
        {
            if (dealer.cashAt(i) == 0)
                dealer.addCash(i, 1000);
        }
        dealer.beginHand(++game);
        dealer.dealHand();
        std::string reason;
        while (dealer.handRunning())
        {
            const std::size_t seat = dealer.activeSeat();
            const CBotMove move =
                chooseBotMove(dealer.options(), dealer.betAt(seat), dealer.cashAt(seat), random);
            if (!dealer.act(seat, move.action, move.amount, reason))
                dealer.timeOut(seat);
        }
        benchmark::DoNotOptimize(dealer.takeEvents());
    }
    state.counters["hands/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

class NullSink : public ITableSink
{
public:
    void gameState(CGameTable&, int, const Poker::CClientGameState&,
                   const std::vector<Poker::CAnimationEvent>&) override
    {
        ++states;
    }
    void replayFailed(CGameTable&, int, const std::string&) override { ++failures; }
    void seatReserved(CGameTable&, std::uint32_t, int, int) override {}
    void chipsReturned(CGameTable&, std::uint32_t, long long) override {}
    void betweenHands(CGameTable&) override {}
    std::size_t states = 0;
    std::size_t failures = 0;
};

// A clock the loop moves on to whatever the table has due next: bots think and hands pause in
// no time.
class SteppedClock : public lum::base::IClock
{
public:
    std::int64_t nowMicroseconds() const override { return m_now; }
    void moveTo(std::int64_t us) { m_now = std::max(m_now, us); }

private:
    std::int64_t m_now = 1000000;
};

// Whole hands a second at a six-seat table of bots with one watcher: every step builds the
// watcher's state and replays it.
void tableHands(benchmark::State& state, int gameType, int potType)
{
    CSeededRandom random(42);
    SteppedClock clock;
    NullSink sink;
    std::uint32_t games = 0;
    CGameTableSettings settings;
    settings.info.m_tableId = 1;
    settings.info.m_seats = 6;
    settings.rules = rulesFor(gameType, potType);
    settings.dealWithoutPeople = true;
    CGameTable table(settings, random, clock, sink, games);
    table.addBots(6, 1000);
    table.subscribe(1, 0);
    for (auto _ : state)
    {
        const std::size_t before = table.handsDealt();
        while (table.handsDealt() == before)
        {
            if (table.nextDueUs() == std::numeric_limits<std::int64_t>::max())
            {
                state.SkipWithError("the table has nothing due");
                return;
            }
            clock.moveTo(table.nextDueUs());
            table.tick(1);
        }
    }
    if (sink.failures != 0)
        state.SkipWithError("a state did not replay");
    state.counters["hands/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["states/hand"] =
        static_cast<double>(sink.states) / static_cast<double>(table.handsDealt());
}

BENCHMARK_CAPTURE(dealerHands, HoldemNoLimit, 'H', 'U');
BENCHMARK_CAPTURE(dealerHands, OmahaPotLimit, 'O', 'P');
BENCHMARK_CAPTURE(dealerHands, OmahaHiLoPotLimit, 'P', 'P');
BENCHMARK_CAPTURE(tableHands, HoldemNoLimit, 'H', 'U');
BENCHMARK_CAPTURE(tableHands, OmahaHiLoPotLimit, 'P', 'P');

} // namespace

BENCHMARK_MAIN();
