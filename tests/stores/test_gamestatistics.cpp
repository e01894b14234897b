#include "gamesstoretest.h"

#include "gamestate/crummyclientgamestate.h"

#include <array>
#include <set>
#include <string>

namespace Poker::cdm
{
// Failed expectations print the twelve counters (found by GoogleTest next to the type).
void PrintTo(const CGameStatistics& s, std::ostream* os)
{
    *os << '{' << s.m_handsSmallBlind << ' ' << s.m_handsBigBlind << ' ' << s.m_handsOther << " | "
        << s.m_flopsSmallBlind << ' ' << s.m_flopsBigBlind << ' ' << s.m_flopsOther << " | " << s.m_potsWon
        << ' ' << s.m_potsWonShown << " | " << s.m_fourthStreet << ' ' << s.m_fifthStreet << ' '
        << s.m_sixthStreet << ' ' << s.m_seventhStreet << '}';
}
} // namespace Poker::cdm

namespace Poker::cdm::test
{
namespace
{

using E = CAnimationEvent;

// The twelve counters in their order: hands SB, BB, other; flops SB, BB, other; pots won, won
// shown; fourth to seventh street.
CGameStatistics counters(const std::array<uint64_t, 12>& v)
{
    CGameStatistics s;
    uint64_t* fields[] = {&s.m_handsSmallBlind, &s.m_handsBigBlind, &s.m_handsOther,  &s.m_flopsSmallBlind,
                          &s.m_flopsBigBlind,   &s.m_flopsOther,    &s.m_potsWon,     &s.m_potsWonShown,
                          &s.m_fourthStreet,    &s.m_fifthStreet,   &s.m_sixthStreet, &s.m_seventhStreet};
    for (size_t i = 0; i < v.size(); ++i)
    {
        *fields[i] = v[i];
    }
    return s;
}

// One stored state of the client at seat 0: its available actions (the client is the active seat
// when it has any), its cards, and the events that led to it.
struct CStatRecord
{
    std::set<int32_t> actions;
    std::vector<CAnimationEvent> events;
    size_t clientCards = 2;
    size_t otherCards = 2;
    bool clientDealt = true;
    bool othersDealt = true;
    // The room keeps a folded seat dealt in and marks it folded.
    bool clientFolded = false;
    // The table state; below 0, a hand dealt (1) while any seat is dealt in, else waiting (0).
    int32_t tableState = -1;
};

struct CStatCase
{
    const char* name;
    std::vector<CStatRecord> records;
    std::array<uint64_t, 12> expected;
    uint32_t loggedIn = kClientPlayerId;
};

void PrintTo(const CStatCase& c, std::ostream* os)
{
    *os << c.name;
}

CHandMessage statMessage(const CStatRecord& record, uint32_t round)
{
    CClientGameState state = tableOfThree(kGameId);
    const bool anyDealt = record.clientDealt || record.othersDealt;
    state.m_tableState = record.tableState >= 0 ? record.tableState : anyDealt ? 1 : 0;
    state.m_roundN = round;
    for (size_t i = 0; i < state.m_seats.size(); ++i)
    {
        auto& seat = state.m_seats[i];
        const bool dealt = i == 0 ? record.clientDealt : record.othersDealt;
        if (dealt)
        {
            seat.m_stateFlags |= CBaseSeat::kDealt;
            seat.m_cards.setCards(std::vector<int>(i == 0 ? record.clientCards : record.otherCards, -1));
        }
        if (i == 0 && record.clientFolded)
        {
            seat.m_stateFlags |= CBaseSeat::kFolded;
        }
    }
    state.m_availableActions = record.actions;
    state.m_activeIdx = record.actions.empty() ? CClientGameStateBase::kNoSeat : 0;
    return {state, record.events};
}

class GameStatistics : public GamesStoreTest, public ::testing::WithParamInterface<CStatCase>
{
};

TEST_P(GameStatistics, CountWhatTheClientDid)
{
    m_host.m_playerId = GetParam().loggedIn;
    uint32_t round = 1;
    for (const auto& record : GetParam().records)
    {
        feed(statMessage(record, round++));
    }
    EXPECT_EQ(m_games.getStatistics(kGameId), counters(GetParam().expected));
}

const CStatCase kStatCases[] = {
    {"BigBlindSawTheFlopAndWonShowingCards",
     {{{kBigBlind}, {}},
      {{}, {E::playerAction(0, kBigBlind, 10), E::cardToTable(0)}},
      {{}, {E::playerAction(0, kShowCards, 0), E::playerWin(0, 50), E::potToPlayer(0, 50, 0)}}},
     {0, 1, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0}},
    {"SmallBlindFromTheAvailableActions",
     {{{kSmallBlind, kFold}, {}}, {{}, {E::potToPlayer(1, 20, 0)}}},
     {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"WinWithoutEverActingCountsNothing",
     {{{}, {}}, {{}, {E::playerWin(0, 50), E::potToPlayer(0, 50, 0)}}},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"HandWithoutPotToPlayerCountsNothing",
     {{{kCall}, {}}, {{}, {E::playerWin(0, 50), E::cardToTable(0)}}},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"OneCardToEverySeatIsTheDrawForTheButton",
     {{{kCall}, {}, 1, 1}, {{}, {E::potToPlayer(0, 10, 0)}, 1, 1}},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"StudSeatReachingFiveCardsCountsTwoStreets",
     {{{kCall}, {}, 3, 3}, {{kCall}, {}, 5, 5}, {{}, {E::potToPlayer(1, 10, 0)}, 5, 5}},
     {0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 0}},
    {"BoardDealtAfterTheClientFoldedIsNoFlopSeen",
     {{{kCall}, {}}, {{}, {E::cardToTable(0), E::potToPlayer(1, 10, 0)}, 0, 2, false, true}},
     {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // A waiting state with no seat dealt in is no draw for the button: the hand still counts.
    {"WaitingStateBeforeTheHandDoesNotVoidIt",
     {{{}, {}, 0, 0, false, false}, {{kCall}, {}}, {{}, {E::playerWin(0, 30), E::potToPlayer(0, 30, 0)}}},
     {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
    // Hands as the room deals them: blinds posted for the player before the first turn, a fold
    // that leaves the seat dealt in and marked folded. The first record of a game keeps no events,
    // so the blinds come after a waiting state.
    {"FoldedPreflopSeesNoFlop",
     {{{kCall, kFold}, {}},
      {{}, {E::playerAction(0, kFold, 0)}, 2, 2, true, true, true},
      {{}, {E::cardToTable(0), E::playerWin(1, 30), E::potToPlayer(1, 30, 0)}, 2, 2, true, true, true}},
     {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"BigBlindPostedBeforeTheFirstTurnThenFolded",
     {{{}, {}, 0, 0, false, false},
      {{}, {E::playerAction(1, kSmallBlind, 5), E::playerAction(0, kBigBlind, 10)}},
      {{kCheck, kRaise, kFold}, {}},
      {{}, {E::playerAction(0, kFold, 0)}, 2, 2, true, true, true},
      {{}, {E::cardToTable(0), E::potToPlayer(1, 30, 0)}, 2, 2, true, true, true}},
     {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"SmallBlindPostedBeforeTheFirstTurnSawTheFlopAndWonUnshown",
     {{{}, {}, 0, 0, false, false},
      {{}, {E::playerAction(0, kSmallBlind, 5), E::playerAction(1, kBigBlind, 10)}},
      {{kCall, kFold}, {}},
      {{}, {E::playerAction(0, kCall, 5), E::cardToTable(0)}},
      {{}, {E::playerAction(1, kFold, 0), E::playerWin(0, 20), E::potToPlayer(0, 20, 0)}}},
     {1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0}},
    {"FoldedOnTheFlopSawIt",
     {{{kCall}, {}},
      {{kCheck, kFold}, {E::cardToTable(0)}},
      {{}, {E::playerAction(0, kFold, 0)}, 2, 2, true, true, true},
      {{}, {E::cardToTable(0), E::potToPlayer(1, 30, 0)}, 2, 2, true, true, true}},
     {0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    // An all-in called: the room shows the hands still in with show-card events, not actions.
    {"AllInCalledWonAtTheShowdown",
     {{{kCall, kFold}, {}},
      {{}, {E::playerAction(0, kCall, 100), E::cardToTable(0), E::cardToTable(0), E::cardToTable(0)}},
      {{},
       {E::playerShowCards(1), E::playerShowCards(0), E::playerWin(0, 200), E::potToPlayer(0, 200, 0)},
       2,
       2,
       true,
       true,
       false,
       3}},
     {0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0}},
    {"ShowdownLostWinsNothing",
     {{{kCheck, kBet}, {}},
      {{}, {E::cardToTable(0)}},
      {{}, {E::playerShowCards(0), E::playerShowCards(1), E::playerWin(1, 40), E::potToPlayer(1, 40, 0)}}},
     {0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
    // Another seat's shown cards after the others folded are no showdown of the client's.
    {"OthersFoldedWonWithoutShowdown",
     {{{kBet, kCheck}, {}},
      {{}, {E::cardToTable(0), E::playerAction(1, kFold, 0)}},
      {{}, {E::playerShowCards(1), E::playerWin(0, 40), E::potToPlayer(0, 40, 0)}}},
     {0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0}},
    // A room with a showdown state of its own: the seats still in show their cards there.
    {"WonInTheShowdownState",
     {{{kCall}, {}},
      {{}, {E::cardToTable(0)}, 2, 2, true, true, false, 2},
      {{}, {E::playerWin(0, 40), E::potToPlayer(0, 40, 0)}, 2, 2, true, true, false, 3}},
     {0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0}},
    {"FoldedBeforeTheShowdownStateShowedNothing",
     {{{kCall, kFold}, {}},
      {{}, {E::playerAction(0, kFold, 0)}, 2, 2, true, true, true},
      {{}, {E::cardToTable(0)}, 2, 2, true, true, true, 2},
      {{}, {E::playerWin(1, 40), E::potToPlayer(1, 40, 0)}, 2, 2, true, true, true, 3}},
     {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"HandOfAnotherPlayerCountsNothing",
     {{{kCall}, {}}, {{}, {E::potToPlayer(0, 10, 0)}}},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     999},
};

INSTANTIATE_TEST_SUITE_P(Counters, GameStatistics, ::testing::ValuesIn(kStatCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GamesStoreTest, FixtureHandCountsAHandOutOfTheBlindsWithFlopAndWin)
{
    storeHand();
    EXPECT_EQ(m_games.getStatistics(kGameId), counters({0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m_games.getStatistics(kGameId + 1), CGameStatistics());
}

TEST_F(GamesStoreTest, TableSumsStartAtTheGivenGame)
{
    storeHand();
    const auto one = m_games.getStatistics(kGameId);
    CGameStatistics two = one;
    two += one;
    EXPECT_EQ(m_games.sumStatistics({kPreviousGameId, kGameId}, 0), one);
    EXPECT_EQ(m_games.sumStatistics({kGameId, kGameId + 1}, kGameId), one);
    EXPECT_EQ(m_games.sumStatistics({kGameId, kGameId}, 0), two);
    EXPECT_EQ(m_games.sumStatistics({kPreviousGameId, kGameId}, 12345), CGameStatistics());
}

// ---- rummy deals ----

// One state of a rummy deal (number 4) at table 5 seen from seat 0: the client's seat dealt in or
// not, its turn, and the deals' results the room lists with the state.
struct CRummyStatRecord
{
    bool clientDealt = true;
    bool clientTurn = false;
    // Results of deals by number: the client seat's result type in it (none: the seat has none).
    std::vector<std::pair<int32_t, int32_t>> results;
};

struct CRummyStatCase
{
    const char* name;
    std::vector<CRummyStatRecord> records;
    // Deals counted and won.
    uint64_t hands;
    uint64_t won;
    uint32_t loggedIn = kClientPlayerId;
    uint32_t round = 4;
};

void PrintTo(const CRummyStatCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr int32_t kNoResult = -1;

CRummyClientGameState rummyState(const CRummyStatRecord& record, uint32_t round)
{
    CRummyClientGameState state(2);
    state.m_gameType = 'A';
    state.m_tableId = kTableId;
    state.m_gameId = kGameId;
    state.m_clientIdx = 0;
    state.m_roundN = round;
    state.m_tableState = 1;
    for (size_t i = 0; i < state.m_seats.size(); ++i)
    {
        auto& seat = state.m_seats[i];
        seat.m_playerId = static_cast<uint32_t>(kClientPlayerId + i);
        seat.m_cash = 1000;
        if (i == 1 || record.clientDealt)
        {
            seat.m_stateFlags |= CBaseSeat::kDealt;
            seat.m_cards.setCards(std::vector<int>(13, -1));
        }
    }
    if (record.clientTurn)
    {
        state.m_activeIdx = 0;
        state.m_availableActions = {1, 2};
    }
    for (const auto& [deal, type] : record.results)
    {
        CRummyHandResults results;
        results.m_handNumber = deal;
        results.setSeatResult(1, 10, 0, -10, CRummySeatResult::Lost);
        if (type != kNoResult)
            results.setSeatResult(0, 0, 10, 10, type);
        state.m_handResults.push_back(results);
    }
    return state;
}

class RummyDealStatistics : public GamesStoreTest, public ::testing::WithParamInterface<CRummyStatCase>
{
};

// A deal counts once the room lists its result for the client's seat; a won one as won with the
// cards laid down; a poker hand's streets and blinds are no part of it.
TEST_P(RummyDealStatistics, CountTheDealsTheClientWasScoredIn)
{
    m_host.m_playerId = GetParam().loggedIn;
    for (const auto& record : GetParam().records)
    {
        m_games.addGameState({CAnimationEvent::pause(0)}, rummyState(record, GetParam().round));
        m_clock.advance(1);
    }
    CGameStatistics expected;
    expected.m_handsOther = GetParam().hands;
    expected.m_potsWon = GetParam().won;
    expected.m_potsWonShown = GetParam().won;
    EXPECT_EQ(m_games.getStatistics(kGameId), expected);
}

const CRummyStatCase kRummyStatCases[] = {
    {"Won",
     {{true, true, {{3, CRummySeatResult::Lost}}},
      {true, false, {{3, CRummySeatResult::Lost}, {4, CRummySeatResult::Won}}}},
     1,
     1},
    {"Lost", {{true, true, {}}, {true, false, {{4, CRummySeatResult::Lost}}}}, 1, 0},
    {"Dropped", {{true, true, {}}, {true, false, {{4, CRummySeatResult::Dropped}}}}, 1, 0},
    // The listed results of earlier deals are not this deal's.
    {"NotScoredYet", {{true, true, {{3, CRummySeatResult::Won}}}}, 0, 0},
    {"NotDealtIn", {{false, false, {}}, {false, false, {{4, kNoResult}}}}, 0, 0},
    {"AnotherPlayersSeat", {{true, true, {}}, {true, false, {{4, CRummySeatResult::Won}}}}, 0, 0, 999},
    // The deal number travels in one byte.
    {"DealNumberPastOneByte",
     {{true, true, {}}, {true, false, {{4, CRummySeatResult::Won}}}},
     1,
     1,
     kClientPlayerId,
     260},
};

INSTANTIATE_TEST_SUITE_P(Deals, RummyDealStatistics, ::testing::ValuesIn(kRummyStatCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Poker::cdm::test
