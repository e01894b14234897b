/*
 * Covers two steps that prepare a received hand for display. The merger rewrites a list of
 * animation events in place, folding those that belong together into one, with the preceding game
 * state supplying the old button and active seat. The prelude takes the first state of a hand, the
 * state of the previous game and the events, and builds a waiting and a dealing picture from
 * before the blinds. Merging is checked by a table of cases and by the fixture hand, the prelude
 * by separate tests for poker and rummy states.
 */
#include "gamesfixture.h"

#include "cdm/stores/ceventmerger.h"
#include "cdm/stores/cnewhandprelude.h"

#include "gamestate/crummyclientgamestate.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

namespace Poker::cdm::test
{
namespace
{

using E = CAnimationEvent;
constexpr uint64_t kNone = CAnimationEvent::kNoSeat;
// Expected in the args of a folded pot event that was created with true as its last argument; 0
// stands there otherwise.
constexpr uint64_t kUB = 1;

// What a merged event is checked for.
struct CMerged
{
    int32_t type;
    uint64_t seat;
    long long funds;
    std::vector<uint64_t> args;
};

bool operator==(const CMerged& a, const CMerged& b)
{
    return a.type == b.type && a.seat == b.seat && a.funds == b.funds && a.args == b.args;
}

std::ostream& operator<<(std::ostream& os, const CMerged& m)
{
    os << "{type " << m.type << ", seat " << m.seat << ", funds " << m.funds << ", args";
    for (auto v : m.args)
    {
        // The signed cast prints values near the top of the 64-bit range as small negative numbers
        // instead of twenty digits.
        os << ' ' << static_cast<int64_t>(v);
    }
    return os << '}';
}

// Only type, seat, funds and args are carried over, so the cases say nothing about the other
// fields of an event.
std::vector<CMerged> summarize(const std::vector<CAnimationEvent>& events)
{
    std::vector<CMerged> result;
    for (const auto& e : events)
    {
        result.push_back({e.m_type, e.m_seatIdx, e.m_funds, e.m_args});
    }
    return result;
}

E pause(long long ms)
{
    return E::pause(ms);
}

// In the expected list the first event of a group keeps its own seat and funds, and the events
// folded into it appear only as values in its args. An event that was not merged has empty args,
// except for button and active-seat changes, which carry the previous seat.
struct CMergeCase
{
    const char* name;
    std::vector<CAnimationEvent> events;
    std::vector<CMerged> expected;
};

void PrintTo(const CMergeCase& c, std::ostream* os)
{
    *os << c.name;
}

// The state the merged events start from: the button at seat 2, seat 1 acting.
CClientGameState startingState()
{
    CClientGameState previous = previousHand();
    // These two seats return as args: changeDealer(0) alone gets {2} and changeActive(2) alone
    // gets {1}.
    previous.m_dealerIdx = 2;
    previous.m_activeIdx = 1;
    return previous;
}

class EventMerging : public ::testing::TestWithParam<CMergeCase>
{
};

TEST_P(EventMerging, FoldsEventsThatBelongTogether)
{
    // The merger changes the list it is given, while the parameter is const, so it works on a
    // copy.
    auto events = GetParam().events;
    CEventMerger::merge(events, startingState());
    EXPECT_EQ(summarize(events), GetParam().expected);
}

// The order of the folded values depends on the kind. Bets and antes add funds, then seat, so a
// bet of 10 from seat 2 becomes {10, 2}. Pots to players add seat, funds, pot and flag, so three
// pots give one event with eight values. A seat that is dealt to again starts a new round: 1, 2,
// 0, 1, 2, 0 becomes two events from seat 1, each with {2, 0}. A pause goes when the previous
// pause followed the same kind of event, whatever its length.
const CMergeCase kMergeCases[] = {
    {"ChangeBetsAndAntesEachMergeWithTheirOwnType",
     {E::changeAnte(0, 1), E::changeBet(1, 5), E::changeAnte(1, 2), E::changeBet(2, 10)},
     {{atChangeAnte, 0, 1, {2, 1}}, {atChangeBet, 1, 5, {10, 2}}}},
    {"SameActionsFromTwoSeatsBecomeOne",
     {E::playerAction(0, kCall, 10), E::playerAction(1, kCall, 5, true)},
     {{atPlayerAction, 0, 10, {kCall, 1, 5, 1}}}},
    {"DifferentActionsStayApart",
     {E::playerAction(0, kCall, 10), E::playerAction(1, kFold, 0)},
     {{atPlayerAction, 0, 10, {}}, {atPlayerAction, 1, 0, {}}}},
    {"ActionsMergeAcrossOtherEvents",
     {E::playerAction(1, kFold, 0), E::changeActive(2), E::playerAction(2, kFold, 0)},
     {{atPlayerAction, 1, 0, {kFold, 2, 0, 0}}, {atChangeActive, 2, 0, {1}}}},
    {"HoleCardsMergeRoundByRound",
     {E::cardToPlayer(1), E::cardToPlayer(2), E::cardToPlayer(0), E::cardToPlayer(1), E::cardToPlayer(2),
      E::cardToPlayer(0)},
     {{atCardToPlayer, 1, 0, {2, 0}}, {atCardToPlayer, 1, 0, {2, 0}}}},
    {"CardsToOwnSeatStopOnceAnotherSeatIsDealt",
     {E::cardToPlayer(0), E::cardToPlayer(0), E::cardToPlayer(1), E::cardToPlayer(0)},
     {{atCardToPlayer, 0, 0, {0, 1}}, {atCardToPlayer, 0, 0, {}}}},
    {"BoardCardsMergeWithTheirBoard",
     {E::cardToTable(0), E::cardToTable(1), E::cardToTable(0)},
     {{atCardToTable, kNone, 0, {1, 0}}}},
    {"ThreePotsToPlayersBecomeOneWithEightValues",
     {E::potToPlayer(0, 40, 0, true), E::potToPlayer(1, 30, 1), E::potToPlayer(2, 20, 2, true)},
     {{atPotToPlayer, 0, 40, {1, 30, 1, 0, 2, 20, 2, kUB}}}},
    {"PotsToRakeCarrySeatFundsAndPot",
     {E::potToRake(10, 0), E::potToRake(5, 1)},
     {{atPotToRake, kNone, 10, {kNone, 5, 1}}}},
    {"PotsToCashMarkUncalledBets",
     {E::potToCash(0, 70, 0), E::potToCash(1, 40, 0, true)},
     {{atPotToCash, 0, 70, {1, 40, kUB}}}},
    {"BetsToWinnerCarryTheReceivingSeat",
     {E::betToWinner(0, 2, 30), E::betToWinner(1, 2, 20)},
     {{atBetToWinner, 0, 30, {1, 20, 2}}}},
    {"BetsToRakeCarrySeatAndFunds", {E::betToRake(0, 5), E::betToRake(1, 6)}, {{atBetToRake, 0, 5, {1, 6}}}},
    {"CardsToWidowCarrySeatAndPosition",
     {E::cardToWidow(0, 3), E::cardToWidow(1, 4)},
     {{atCardToWidow, 0, 0, {1, 4}}}},
    {"PausesAfterTheSameKindOfEventGo",
     {E::changeActive(1), pause(500), E::changeActive(2), pause(500), pause(500)},
     {{atChangeActive, 1, 0, {1}}, {atPause, kNone, 500, {}}, {atChangeActive, 2, 0, {1}}}},
    {"PauseAfterAnotherKindOfEventStays",
     {E::changeBet(0, 5), pause(500), E::playerAction(1, kCheck, 0), pause(500)},
     {{atChangeBet, 0, 5, {}},
      {atPause, kNone, 500, {}},
      {atPlayerAction, 1, 0, {}},
      {atPause, kNone, 500, {}}}},
    {"PausesFollowingALikePauseGo", {pause(500), pause(500), pause(300)}, {{atPause, kNone, 500, {}}}},
    {"HighlightsMergeUntilTheMarkFlips",
     {E::highlightSeat(0, 1), E::highlightSeat(1, 2), E::highlightSeat(2, 0)},
     {{atHighlightSeat, 0, 0, {1, 1}}, {atHighlightSeat, 2, 0, {}}}},
    {"UnmarkedSeatsMerge", {E::markSeat(0, 0), E::markSeat(1, 0)}, {{atMarkSeat, 0, 0, {1, 0}}}},
    {"SingleChangeActiveGetsThePreviousActiveSeat", {E::changeActive(2)}, {{atChangeActive, 2, 0, {1}}}},
    {"SingleChangeDealerGetsThePreviousButton", {E::changeDealer(0)}, {{atChangeDealer, 0, 0, {2}}}},
    {"SingleChangeBetIsNotMerged", {E::changeBet(1, 5)}, {{atChangeBet, 1, 5, {}}}},
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Merge, EventMerging, ::testing::ValuesIn(kMergeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The hand's first message merged as it is stored: the button, the blinds as one event, a round of
// cards per event.
TEST(EventMerging, DealOfTheFixtureHand)
{
    auto events = holdemHand()[0].events;
    CEventMerger::merge(events, previousHand());
    // The button moves from seat 2 to seat 0. Seat 1 leads the blinds with 5, and the 10 of seat 2
    // is folded in. Two cards for each of three seats make two rounds, each led by seat 1.
    const std::vector<CMerged> expected = {{atChangeDealer, 0, 0, {2}},
                                           {atChangeBet, 1, 5, {10, 2}},
                                           {atCardToPlayer, 1, 0, {2, 0}},
                                           {atCardToPlayer, 1, 0, {2, 0}}};
    EXPECT_EQ(summarize(events), expected);
}

// ---- the new-hand prelude ----

void expectClearedHand(const CClientGameStateBase& state, const std::vector<long long>& stacks)
{
    EXPECT_EQ(state.m_activeIdx, kNone);
    EXPECT_TRUE(state.m_availableActions.empty());
    EXPECT_EQ(state.m_desk.m_pot, 0);
    // Protects the indexing below. A failed ASSERT leaves only this helper, and the calling test
    // runs on.
    ASSERT_EQ(state.m_seats.size(), stacks.size());
    for (size_t i = 0; i < stacks.size(); ++i)
    {
        EXPECT_TRUE(state.m_seats[i].m_cards.empty()) << "seat " << i;
        EXPECT_EQ(state.m_seats[i].m_bet, 0) << "seat " << i;
        EXPECT_EQ(state.m_seats[i].m_cash, stacks[i]) << "seat " << i;
    }
}

// Both pictures belong to the new hand but still show seat 2 as the button, since the move to seat
// 0 is an event that has yet to be animated. They differ in table state, 0 for waiting and 1 for
// dealing.
TEST(NewHandPrelude, ShowsTheTableBeforeTheBlindsWithTheOldButton)
{
    const auto deal = holdemHand()[0];
    auto prelude = CNewHandPrelude::build(deal.state, previousHand(), deal.events);
    ASSERT_TRUE(prelude);
    // Casting to a reference throws if the prelude has another class, so a wrong type fails the
    // test at once.
    const auto& waiting = dynamic_cast<const CClientGameState&>(*prelude->m_waiting);
    const auto& dealing = dynamic_cast<const CClientGameState&>(*prelude->m_dealing);
    // The blinds of 5 and 10 are back in the stacks, so all three seats show 1000 and no bet.
    expectClearedHand(waiting, {1000, 1000, 1000});
    expectClearedHand(dealing, {1000, 1000, 1000});
    EXPECT_EQ(waiting.m_tableState, 0);
    EXPECT_EQ(dealing.m_tableState, 1);
    EXPECT_EQ(waiting.m_dealerIdx, 2u);
    EXPECT_EQ(dealing.m_dealerIdx, 2u);
    EXPECT_EQ(waiting.m_pots, std::vector<long long>{0});
}

// An empty state has no button to carry over, so neither picture shows one, even though the events
// contain a button change.
TEST(NewHandPrelude, WithoutAPreviousGameNoButtonIsShown)
{
    const auto deal = holdemHand()[0];
    auto previous = CNewHandPrelude::emptyStateLike(&deal.state);
    auto prelude = CNewHandPrelude::build(deal.state, *previous, deal.events);
    ASSERT_TRUE(prelude);
    EXPECT_EQ(prelude->m_waiting->m_dealerIdx, kNone);
    EXPECT_EQ(prelude->m_dealing->m_dealerIdx, kNone);
}

// For rummy the bet is returned to the stack but also stays in front of the seat: seat 0 has 90
// and a bet of 10, and is shown with 100 and 10. The ante of seat 1 is not returned, so its 95
// stays. Cards are removed as in poker.
TEST(NewHandPrelude, RummyKeepsBetsAndIgnoresAntes)
{
    CRummyClientGameState received(2);
    received.m_gameId = kGameId;
    received.m_tableState = 1;
    received.m_seats[0].m_cash = 90;
    received.m_seats[0].m_bet = 10;
    received.m_seats[1].m_cash = 95;
    received.m_seats[1].m_cards.setCards({1, 2});
    CRummyClientGameState previous(2);
    previous.m_gameId = kPreviousGameId;
    auto prelude = CNewHandPrelude::build(received, previous, {E::changeBet(0, 10), E::changeAnte(1, 5)});
    ASSERT_TRUE(prelude);
    ASSERT_NE(dynamic_cast<const CRummyClientGameState*>(prelude->m_dealing.get()), nullptr);
    EXPECT_EQ(prelude->m_dealing->m_seats[0].m_cash, 100);
    EXPECT_EQ(prelude->m_dealing->m_seats[0].m_bet, 10);
    EXPECT_EQ(prelude->m_dealing->m_seats[1].m_cash, 95);
    EXPECT_TRUE(prelude->m_dealing->m_seats[1].m_cards.empty());
}

// The two states must be of matching classes. A rummy state or a plain base state before a poker
// hand gives a null result instead of an exception.
TEST(NewHandPrelude, PokerAfterRummyHasNone)
{
    const auto deal = holdemHand()[0];
    CRummyClientGameState previous(3);
    previous.m_gameId = kPreviousGameId;
    EXPECT_FALSE(CNewHandPrelude::build(deal.state, previous, deal.events));
    EXPECT_FALSE(CNewHandPrelude::build(deal.state, CClientGameStateBase(3), deal.events));
}

// Seat 7 does not exist at a table of three. The bet cannot be given back, and build throws rather
// than skipping the event.
TEST(NewHandPrelude, BlindOfASeatBeyondTheTableIsRefused)
{
    const auto deal = holdemHand()[0];
    EXPECT_THROW(CNewHandPrelude::build(deal.state, previousHand(), {E::changeBet(7, 5)}), std::out_of_range);
}

TEST(NewHandPrelude, EmptyStateHasTheClassAndSeatsOfItsModel)
{
    const CClientGameState poker(4);
    const CRummyClientGameState rummy(2);
    const CClientGameStateBase base(5);
    EXPECT_NE(dynamic_cast<CClientGameState*>(CNewHandPrelude::emptyStateLike(&poker).get()), nullptr);
    EXPECT_NE(dynamic_cast<CRummyClientGameState*>(CNewHandPrelude::emptyStateLike(&rummy).get()), nullptr);
    // A plain base model gives a plain base state with the same five seats. It is kept in a
    // variable because several checks look at the same object.
    auto plain = CNewHandPrelude::emptyStateLike(&base);
    EXPECT_EQ(dynamic_cast<CClientGameState*>(plain.get()), nullptr);
    EXPECT_EQ(dynamic_cast<CRummyClientGameState*>(plain.get()), nullptr);
    EXPECT_EQ(CNewHandPrelude::emptyStateLike(&poker)->m_seats.size(), 4u);
    EXPECT_EQ(plain->m_seats.size(), 5u);
    // A null model is allowed and gives a state without seats.
    EXPECT_TRUE(CNewHandPrelude::emptyStateLike(nullptr)->m_seats.empty());
}

} // namespace
} // namespace Poker::cdm::test
