// A mixed table's rotation: the games of a mix in turn, a run of hands each, every hand dealt and
// replayed as its game deals it, and the mixes read from the mini configuration.
#include "cgametable.h"
#include "chandstore.h"
#include "cmixedrotation.h"
#include "crandomsource.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include <stdexcept>
#include <string>
#include <vector>

using namespace localroom;

namespace
{

class CMixedClock : public lum::base::IClock
{
public:
    std::int64_t nowMicroseconds() const override { return m_now; }
    std::int64_t m_now = 1000000000;
};

// What a watcher of the table got and what each finished hand dealt.
class CMixedSink : public ITableSink
{
public:
    struct CDealt
    {
        std::uint32_t gameId = 0;
        int gameType = 0;
        int potType = 0;
        std::vector<std::size_t> cardCounts; // of the seats dealt in
        std::size_t boardCards = 0;
        long long chips = 0;
    };

    void gameState(CGameTable&, int, const Poker::CClientGameState& state,
                   const std::vector<Poker::CAnimationEvent>&) override
    {
        states.push_back(state);
    }
    void replayFailed(CGameTable&, int, const std::string& what) override { failures.push_back(what); }
    void seatReserved(CGameTable&, std::uint32_t, int, int) override {}
    void chipsReturned(CGameTable&, std::uint32_t, long long) override {}
    void betweenHands(CGameTable&) override {}
    void handFinished(CGameTable& table, CHandRecord&& hand) override
    {
        CDealt d;
        d.gameId = hand.gameId;
        d.gameType = table.dealer().rules().gameType;
        d.potType = table.dealer().rules().potType;
        EXPECT_EQ(hand.gameType, d.gameType) << "the hand's record names the game it dealt";
        for (std::size_t i = 0; i < table.dealer().seatCount(); ++i)
            if (table.dealer().dealtIn(i))
                d.cardCounts.push_back(table.dealer().cardsAt(i).size());
        d.boardCards = table.dealer().board().size();
        d.chips = table.dealer().chipsInPlay();
        dealt.push_back(d);
    }

    std::vector<Poker::CClientGameState> states;
    std::vector<std::string> failures;
    std::vector<CDealt> dealt;
};

const char* const kMiniConfig = R"(<mini-config>
  <mixed-games>
    <mixed-game name="HO"><game type="gt.holdem" pot-type="pt.unlimited"/>
      <game type="gt.omaha" pot-type="pt.pot-limit"/></mixed-game>
    <mixed-game name="HOS"><game type="gt.holdem" pot-type="pt.fixed"/>
      <game type="gt.omaha-hl" pot-type="pt.fixed"/><game type="gt.stud" pot-type="pt.fixed"/></mixed-game>
    <mixed-game name="HORSE"><game type="gt.holdem" pot-type="pt.fixed"/>
      <game type="gt.stud-hl" pot-type="pt.fixed"/></mixed-game>
    <mixed-game name="Odd"><game type="gt.holdem" pot-type="pt.spread"/></mixed-game>
    <mixed-game name="Empty"/>
  </mixed-games>
</mini-config>)";

Poker::CTableInfo mixedTable(std::uint64_t seats)
{
    Poker::CTableInfo t;
    t.m_tableId = 25;
    t.m_name = "Tiree";
    t.m_seats = seats;
    t.m_mixedGameTypeName = "HOS";
    t.markAsMixedGame();
    t.m_smallBlind = 20;
    t.m_bigBlind = 40;
    t.m_ante = 5;
    return t;
}

} // namespace

// Three bots at a watched HOS table, three hands a game: Hold'em, Omaha high-low and stud each
// deal their run, the first game comes back, every state names its game and its hand of the run,
// replays from the one before and keeps the chips.
TEST(MixedTable, TheRotationSwitchesGamesAfterTheirRunAndEachGameIsDealtAsItsOwn)
{
    CGameTableSettings s;
    s.info = mixedTable(6);
    s.rotation = mixedRotationOf(s.info, kMiniConfig, 3);
    s.rules.gameType = s.rotation.gameOf(0).gameType;
    s.rules.potType = s.rotation.gameOf(0).potType;
    s.rules.smallBlind = 20;
    s.rules.bigBlind = 40;
    s.rules.ante = 5;
    CSeededRandom random(11);
    CMixedClock clock;
    CMixedSink sink;
    std::uint32_t games = 0;
    CGameTable table(s, random, clock, sink, games);
    table.subscribe(1, 42);
    table.addBots(3, 2000);
    const long long chips = table.dealer().chipsInPlay();
    for (int i = 0; i < 100000 && sink.dealt.size() < 10; ++i)
    {
        clock.m_now += 1000000;
        table.tick();
    }
    ASSERT_GE(sink.dealt.size(), 10u);
    EXPECT_TRUE(sink.failures.empty()) << sink.failures.front();

    const int expected[] = {'H', 'H', 'H', 'P', 'P', 'P', 'S', 'S', 'S', 'H'};
    for (std::size_t hand = 0; hand < 10; ++hand)
    {
        const CMixedSink::CDealt& d = sink.dealt[hand];
        SCOPED_TRACE("hand " + std::to_string(hand));
        EXPECT_EQ(d.gameType, expected[hand]);
        EXPECT_EQ(d.potType, 'F');
        ASSERT_FALSE(d.cardCounts.empty());
        for (std::size_t n : d.cardCounts)
        {
            if (d.gameType == 'H')
                EXPECT_EQ(n, 2u);
            else if (d.gameType == 'P')
                EXPECT_EQ(n, 4u);
            else
                EXPECT_TRUE(n >= 3 && n <= 7) << n;
        }
        if (d.gameType == 'S')
            EXPECT_EQ(d.boardCards, 0u);
        else
            EXPECT_LE(d.boardCards, 5u);
        EXPECT_EQ(d.chips, chips) << "no chip made or lost";
    }

    // Each hand's states carry its game, pot type and place in the run of three.
    std::map<std::uint32_t, std::size_t> handOf;
    for (std::size_t hand = 0; hand < 10; ++hand)
        handOf[sink.dealt[hand].gameId] = hand;
    std::set<std::size_t> seen;
    for (const Poker::CClientGameState& state : sink.states)
    {
        EXPECT_EQ(state.m_mixedBatchSize, 3u);
        const auto it = handOf.find(state.m_gameId);
        if (it == handOf.end())
            continue;
        const std::size_t hand = it->second;
        seen.insert(hand);
        SCOPED_TRACE("state of hand " + std::to_string(hand));
        EXPECT_EQ(state.m_gameType, expected[hand]);
        EXPECT_EQ(state.m_potType, 'F');
        EXPECT_EQ(state.m_mixedBatchIdx, hand % 3 + 1);
    }
    EXPECT_EQ(seen.size(), 10u);
}

struct MixCase
{
    const char* name;
    const char* mix;
    std::uint64_t seats;
    std::vector<CMixedGame> games; // empty: refused
    const char* error;
};

void PrintTo(const MixCase& c, std::ostream* os)
{
    *os << c.name;
}

class MixedRotationOf : public ::testing::TestWithParam<MixCase>
{
};

// A table's mix is read in order from the mini configuration; a mix it does not list, one with a
// game or limit the room does not deal, one without games or too many seats for one of its games
// is refused naming the table.
TEST_P(MixedRotationOf, ReadsTheMixOrRefusesItNamingTheTable)
{
    const MixCase& c = GetParam();
    Poker::CTableInfo table = mixedTable(c.seats);
    table.m_mixedGameTypeName = c.mix;
    if (!c.games.empty())
    {
        const CMixedRotation rotation = mixedRotationOf(table, kMiniConfig, 2);
        EXPECT_EQ(rotation.games(), c.games);
        EXPECT_EQ(rotation.handsPerGame(), 2u);
        return;
    }
    try
    {
        mixedRotationOf(table, kMiniConfig, 2);
        ADD_FAILURE() << "accepted";
    }
    catch (const std::runtime_error& e)
    {
        const std::string what = e.what();
        EXPECT_NE(what.find("table 25 (Tiree)"), std::string::npos) << what;
        EXPECT_NE(what.find(c.error), std::string::npos) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mixes, MixedRotationOf,
    ::testing::Values(MixCase{"HoldemOmaha", "HO", 9, {{'H', 'U'}, {'O', 'P'}}, ""},
                      MixCase{"HoldemOmahaStud", "HOS", 8, {{'H', 'F'}, {'P', 'F'}, {'S', 'F'}}, ""},
                      MixCase{"StudAtNineSeats", "HOS", 9, {}, "at most 8 seats"},
                      MixCase{"Unknown", "Nope", 6, {}, "lists no mix 'Nope'"},
                      MixCase{"GameNotDealt", "HORSE", 6, {}, "gt.stud-hl"},
                      MixCase{"LimitNotDealt", "Odd", 6, {}, "pt.spread"},
                      MixCase{"NoGames", "Empty", 6, {}, "lists no games"}),
    [](const ::testing::TestParamInfo<MixCase>& info) { return std::string(info.param.name); });

// The run of each game: numbers 1 to n, then the next game, and the first again after the last.
TEST(MixedRotation, CountsEachGamesRunAndComesBackToTheFirst)
{
    const CMixedRotation rotation({{'H', 'F'}, {'S', 'F'}}, 2);
    const int games[] = {'H', 'H', 'S', 'S', 'H'};
    for (std::uint64_t hand = 0; hand < 5; ++hand)
    {
        EXPECT_EQ(rotation.gameOf(hand).gameType, games[hand]) << hand;
        EXPECT_EQ(rotation.numberInRun(hand), hand % 2 + 1) << hand;
    }
    EXPECT_THROW(CMixedRotation({}, 2), std::invalid_argument);
    EXPECT_THROW(CMixedRotation({{'H', 'F'}}, 0), std::invalid_argument);
}
