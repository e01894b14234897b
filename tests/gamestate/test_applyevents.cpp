/*
 * Plays single animation events on a client game state and checks what each of the two halves,
 * applyAnimationEventPre and then applyAnimationEvent, leaves behind. The table built by
 * applyCases gives the setup, the event and a check after either half, and one parameterised test
 * runs each row on two fresh six-seat states. In these rows money leaves its source in the first
 * half and reaches its destination in the second, while the target supplies what the event itself
 * does not carry, such as card values, flags and timers. Separate tests then cover events and
 * states that must throw, with what may have changed by then, and the rummy state, which shares
 * only part of this behaviour.
 */
#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestate.h"
#include "gamestate/crummyclientgamestate.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <typeinfo>

namespace Poker::test
{
namespace
{

using State = CClientGameState;
using Setup = std::function<void(State& state, State& target)>;
using Check = std::function<void(const State& state)>;

// A table of six seats with players holding 1000 each; the target starts as a copy.
State sixSeats()
{
    State state(6);
    for (uint32_t i = 0; i < 6; ++i)
    {
        // Ids run from 100 to 105, so a player id cannot be mistaken for a seat index.
        state.m_seats[i].m_playerId = 100 + i;
        state.m_seats[i].m_cash = 1000;
    }
    return state;
}

// Takes the event by value so that the temporary returned by a factory call can be extended inline
// in a table row. The args add further seats to the one the factory call names, and their layout
// differs from event to event.
CAnimationEvent withArgs(CAnimationEvent event, std::vector<uint64_t> args)
{
    event.m_args = std::move(args);
    return event;
}

// The three sizes cut the card list from its front, in order. For {5, 9, 12, 20} with 1, 2, 0 the
// front group is 5, the middle group is 9 and 12, and 20 lies in no group, because the sizes need
// not add up to the card count.
CCardsSet chineseSet(const std::vector<int>& cards, uint64_t front, uint64_t middle, uint64_t back)
{
    CCardsSet set(cards);
    set.setChineseHandSize(0, front);
    set.setChineseHandSize(1, middle);
    set.setChineseHandSize(2, back);
    return set;
}

// One row of the table. Setup gets both states after they were filled by sixSeats, so a row states
// only how they differ from that.
struct CApplyCase
{
    // Becomes the last part of the gtest name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    Setup setup;
    CAnimationEvent event;
    Check afterFirstHalf; // may be empty
    // May be empty as well, for rows where only the first half matters.
    Check afterBothHalves;
    // Handed to the first half only; applyAnimationEvent has no such parameter. Rows that leave it
    // out of their braces get false.
    bool removeRakeFromPot = false;
};

std::vector<CApplyCase> applyCases()
{
    using E = CAnimationEvent;
    const Setup nothing = [](State&, State&) {};
    return {
        {"CardToPlayerAppendsTheTargetsNextCard",
         [](State& s, State& t)
         {
             s.m_seats[1].m_cards.setCards({5, 9});
             t.m_seats[1].m_cards.setCards({5, 9, 12});
         },
         E::cardToPlayer(1), nullptr,
         [](const State& s)
         {
             // The seat holds two cards, so the next one is the target's card at index 2, which is
             // 12.
             EXPECT_EQ(s.m_seats[1].m_cards.cards(), (std::vector<int>{5, 9, 12}));
             EXPECT_TRUE(s.m_seats[1].isChanged());
         }},
        {"CardToPlayerIsHiddenWhenTheTargetHasNoMore",
         [](State& s, State& t)
         {
             s.m_seats[1].m_cards.setCards({5, 9});
             t.m_seats[1].m_cards.setCards({5, 9});
         },
         E::cardToPlayer(1), nullptr,
         [](const State& s) {
             // The target has no card at index 2, so -1 stands in as the hidden card.
             EXPECT_EQ(s.m_seats[1].m_cards.cards(), (std::vector<int>{5, 9, -1}));
         }},
        {"CardToPlayerDealsToTheSeatsOfItsArgs",
         [](State&, State& t)
         {
             // Seat 0 comes from the event itself and seats 2 and 3 from its args, which for this
             // event are plain seat numbers. Seat 1 is named nowhere and must stay empty.
             t.m_seats[0].m_cards.setCards({1});
             t.m_seats[2].m_cards.setCards({2});
             t.m_seats[3].m_cards.setCards({3});
         },
         withArgs(E::cardToPlayer(0), {2, 3}), nullptr,
         [](const State& s)
         {
             EXPECT_EQ(s.m_seats[0].m_cards.cards(), (std::vector<int>{1}));
             EXPECT_EQ(s.m_seats[2].m_cards.cards(), (std::vector<int>{2}));
             EXPECT_EQ(s.m_seats[3].m_cards.cards(), (std::vector<int>{3}));
             EXPECT_TRUE(s.m_seats[1].m_cards.empty());
         }},
        {"CardToTableOnTheSecondBoard",
         [](State& s, State& t)
         {
             // The state starts with one board and the target with two. The first half takes over
             // the flag and fills the second board with the three shared cards, so that the second
             // half can append 40 to it. The first board must not gain the target's 4, as the
             // event deals to board 1 only.
             s.m_desk.m_board = {1, 2, 3};
             t.m_desk.m_board = {1, 2, 3, 4};
             t.m_desk.m_secondBoard = {1, 2, 3, 40};
             t.m_flags = State::kTwoBoards;
         },
         E::cardToTable(1),
         [](const State& s)
         {
             EXPECT_EQ(s.m_flags & State::kTwoBoards, State::kTwoBoards);
             EXPECT_EQ(s.m_desk.m_secondBoard, (std::vector<int32_t>{1, 2, 3}))
                 << "the shared cards are copied";
         },
         [](const State& s)
         {
             EXPECT_EQ(s.m_desk.m_board, (std::vector<int32_t>{1, 2, 3}));
             EXPECT_EQ(s.m_desk.m_secondBoard, (std::vector<int32_t>{1, 2, 3, 40}));
         }},
        {"CardToTableCopiesTheFirstBoardOnlyWhileTheTargetAgrees",
         [](State& s, State& t)
         {
             // The copy stops at the first difference: 1 equals 1, but 2 differs from 7, so the
             // second board becomes {1} and the later 3 is not looked at.
             s.m_desk.m_board = {1, 2, 3};
             t.m_desk.m_board = {1, 2, 3, 4};
             t.m_desk.m_secondBoard = {1, 7};
             t.m_flags = State::kTwoBoards;
         },
         E::cardToTable(0),
         [](const State& s) { EXPECT_EQ(s.m_desk.m_secondBoard, (std::vector<int32_t>{1})); },
         [](const State& s) {
             EXPECT_EQ(s.m_desk.m_board, (std::vector<int32_t>{1, 2, 3, 4}));
         }},
        {"CardToTableTakesTheOneBoardFlagFromTheTarget",
         [](State& s, State&)
         {
             // The target has neither the flag nor cards, so the flag is cleared in the first half
             // and the card dealt in the second is a hidden -1.
             s.m_flags = State::kTwoBoards;
             s.m_desk.m_board = {1};
         },
         E::cardToTable(0),
         [](const State& s)
         {
             EXPECT_EQ(s.m_flags & State::kTwoBoards, 0u);
             EXPECT_TRUE(s.m_desk.m_secondBoard.empty());
         },
         [](const State& s) {
             EXPECT_EQ(s.m_desk.m_board, (std::vector<int32_t>{1, -1}));
         }},
        {"BetsToPotGathersEveryBet",
         [](State& s, State&)
         {
             // The bets 10 and 20 wait in m_collectedFunds as 30 between the halves. The pot still
             // reads 5 then and becomes 35 only in the second half, which also empties
             // m_collectedFunds.
             s.m_seats[1].m_bet = 10;
             s.m_seats[4].m_bet = 20;
             s.m_maxBet = 20;
             s.m_desk.m_pot = 5;
             s.m_pots = {5};
         },
         E::betsToPot(),
         [](const State& s)
         {
             EXPECT_EQ(s.m_seats[1].m_bet, 0);
             EXPECT_EQ(s.m_seats[4].m_bet, 0);
             EXPECT_EQ(s.m_collectedFunds, 30);
             EXPECT_EQ(s.m_maxBet, 0);
             EXPECT_EQ(s.m_desk.m_pot, 5);
         },
         [](const State& s)
         {
             EXPECT_EQ(s.m_desk.m_pot, 35);
             EXPECT_EQ(s.m_pots, (std::vector<long long>{35}));
             EXPECT_EQ(s.m_collectedFunds, 0);
         }},
        {"BetsToPotAddsTheFirstPot",
         [](State& s, State&)
         {
             // With no pot in the list the second half has to create the first entry before it can
             // add the 7.
             s.m_pots.clear();
             s.m_seats[2].m_bet = 7;
         },
         E::betsToPot(), nullptr, [](const State& s) { EXPECT_EQ(s.m_pots, (std::vector<long long>{7})); }},
        {"SeatBeyondTheTableActsOnSeatZero", nothing, E::changeBet(200, 30),
         [](const State& s) { EXPECT_EQ(s.m_seats[0].m_cash, 970); },
         [](const State& s)
         {
             // Seat 200 does not exist at a table of six, so the event falls back to seat 0, which
             // pays 1000 - 30 = 970. Only the event's own seat is treated this way; a bad seat in
             // the args throws, as the failure tests show.
             EXPECT_EQ(s.m_seats[0].m_bet, 30);
             EXPECT_EQ(s.m_maxBet, 30);
         }},
        {"ChangeBetRaisesMaxBetToTheTargets", [](State&, State& t) { t.m_maxBet = 80; },
         withArgs(E::changeBet(1, 30), {50, 2}),
         [](const State& s)
         {
             // The args are pairs of amount and seat, so {50, 2} makes seat 2 pay 50. The cash
             // drops in the first half, while the bets appear only in the second.
             EXPECT_EQ(s.m_seats[1].m_cash, 970);
             EXPECT_EQ(s.m_seats[2].m_cash, 950);
             EXPECT_EQ(s.m_seats[1].m_bet, 0);
         },
         [](const State& s)
         {
             EXPECT_EQ(s.m_seats[1].m_bet, 30);
             EXPECT_EQ(s.m_seats[2].m_bet, 50);
             // The largest bet on the table is 50, so 80 can only have come from the target.
             EXPECT_EQ(s.m_maxBet, 80);
         }},
        {"ChangeDealerToNone", [](State& s, State&) { s.m_dealerIdx = 2; }, E::changeDealer(255),
         [](const State& s) { EXPECT_EQ(s.m_dealerIdx, 255u); },
         [](const State& s) { EXPECT_EQ(s.m_dealerIdx, 255u); }},
        {"ChangeDealerMovesTheButton", [](State& s, State&) { s.m_dealerIdx = 2; }, E::changeDealer(3),
         [](const State& s) { EXPECT_EQ(s.m_dealerIdx, 255u); },
         [](const State& s) { EXPECT_EQ(s.m_dealerIdx, 3u); }},
        {"ChangeActive", [](State& s, State&) { s.m_activeIdx = 1; }, E::changeActive(4),
         [](const State& s) { EXPECT_EQ(s.m_activeIdx, 255u); },
         [](const State& s) { EXPECT_EQ(s.m_activeIdx, 4u); }},
        {"TableMessageShowsWhileTheEventIsShown", nothing,
         []
         {
             // The text is a field set after construction, hence a lambda that is called on the
             // spot to yield the finished event.
             CAnimationEvent event(atTableMessage);
             event.m_tableMessage = "hello";
             return event;
         }(),
         [](const State& s) { EXPECT_EQ(s.m_tableMessage, "hello"); },
         [](const State& s) { EXPECT_TRUE(s.m_tableMessage.empty()); }},
        {"PotToPlayerGrowsThePotList",
         [](State& s, State& t)
         {
             // Paying from pot 2 needs three entries, so the list grows from one to three. The
             // entry in between reads 0 although the target holds 20 there, so growing does not
             // copy the target's list.
             s.m_pots = {100};
             s.m_desk.m_pot = 160;
             t.m_pots = {100, 20, 0};
         },
         E::potToPlayer(3, 60, 2),
         [](const State& s)
         {
             EXPECT_EQ(s.m_pots, (std::vector<long long>{100, 0, 0}));
             EXPECT_EQ(s.m_desk.m_pot, 100);
         },
         [](const State& s) { EXPECT_EQ(s.m_seats[3].m_bet, 60); }},
        {"PotToPlayerWithRakeRemovedEmptiesThePot",
         [](State& s, State&)
         {
             // Paying 100 out of 105 leaves the rake of 5, and the flag takes that out of the pot
             // too. The rake field keeps its 5. The next row is the same payment without the flag
             // and ends with 5 in the pot.
             s.m_desk.m_pot = 105;
             s.m_desk.m_rake = 5;
         },
         E::potToPlayer(1, 100, 0), [](const State& s) { EXPECT_EQ(s.m_desk.m_pot, 0); },
         [](const State& s)
         {
             EXPECT_EQ(s.m_desk.m_pot, 0);
             EXPECT_EQ(s.m_desk.m_rake, 5);
             EXPECT_EQ(s.m_seats[1].m_bet, 100);
         },
         true},
        {"PotToPlayerKeepsTheRakeInThePotByDefault",
         [](State& s, State&)
         {
             s.m_desk.m_pot = 105;
             s.m_desk.m_rake = 5;
         },
         E::potToPlayer(1, 100, 0), nullptr, [](const State& s) { EXPECT_EQ(s.m_desk.m_pot, 5); }},
        {"PotToPlayerPaysTheGroupsOfItsArgs",
         [](State& s, State& t)
         {
             // The args come in groups of four that begin with seat, amount and pot, so {2, 35, 1,
             // 0} pays 35 to seat 2 from pot 1. The desk pot goes from 100 to 100 - 60 - 35 = 5 in
             // the first half.
             s.m_desk.m_pot = 100;
             t.m_pots = {0, 5};
         },
         withArgs(E::potToPlayer(1, 60, 0), {2, 35, 1, 0}),
         [](const State& s)
         {
             EXPECT_EQ(s.m_desk.m_pot, 5);
             EXPECT_EQ(s.m_pots, (std::vector<long long>{0, 5}));
         },
         [](const State& s)
         {
             EXPECT_EQ(s.m_seats[1].m_bet, 60);
             EXPECT_EQ(s.m_seats[2].m_bet, 35);
         }},
        {"PotToRakeCopiesACompleteBoard",
         [](State& s, State& t)
         {
             // The board already has five entries, the last one hidden, so the second half
             // replaces it with the target's and shows the 5. The second board follows the target
             // too and ends empty. The money splits over the halves: the pot falls to 7 first, the
             // rake gets its 3 afterwards.
             s.m_desk.m_pot = 10;
             s.m_desk.m_board = {1, 2, 3, 4, -1};
             s.m_desk.m_secondBoard = {1, 2, 3, 4, 9};
             t.m_desk.m_board = {1, 2, 3, 4, 5};
         },
         E::potToRake(3, 0), [](const State& s) { EXPECT_EQ(s.m_desk.m_pot, 7); },
         [](const State& s)
         {
             EXPECT_EQ(s.m_desk.m_rake, 3);
             EXPECT_EQ(s.m_desk.m_board, (std::vector<int32_t>{1, 2, 3, 4, 5}));
             EXPECT_TRUE(s.m_desk.m_secondBoard.empty());
         }},
        {"PotToRakeLeavesAnIncompleteBoard",
         [](State& s, State& t)
         {
             // Three cards are not a complete board, so the target's two further cards must not
             // appear ahead of their own events.
             s.m_desk.m_pot = 10;
             s.m_desk.m_board = {1, 2, 3};
             t.m_desk.m_board = {1, 2, 3, 4, 5};
         },
         E::potToRake(3, 0), nullptr,
         [](const State& s) {
             EXPECT_EQ(s.m_desk.m_board, (std::vector<int32_t>{1, 2, 3}));
         }},
        {"PotToCashMovesTheBetIntoTheStack", [](State& s, State&) { s.m_seats[2].m_bet = 70; },
         withArgs(E::potToCash(2, 70, 0), {3, 20, 0}), nullptr,
         [](const State& s)
         {
             // The args are groups of three that begin with seat and amount. Seat 3 had no bet and
             // still gains 20, so the amount comes from the event and not from the bet; the bet of
             // 70 on seat 2 is cleared.
             EXPECT_EQ(s.m_seats[2].m_bet, 0);
             EXPECT_EQ(s.m_seats[2].m_cash, 1070);
             EXPECT_EQ(s.m_seats[3].m_bet, 0);
             EXPECT_EQ(s.m_seats[3].m_cash, 1020);
         }},
        {"CardToWidowRemovesTheCardAtThePosition",
         [](State& s, State&) {
             // The second number is a position in the hand, not a card: position 1 holds the 9.
             s.m_seats[1].m_cards.setCards({5, 9, 12});
         },
         E::cardToWidow(1, 1),
         [](const State& s) {
             EXPECT_EQ(s.m_seats[1].m_cards.cards(), (std::vector<int>{5, 12}));
         },
         nullptr},
        {"CardToWidowShrinksTheGroupHoldingTheCard",
         [](State& s, State&) {
             // The event first removes position 2, the 12, which shrinks the middle group from 2
             // to 1. Its args, a pair of seat and position, then remove position 0, the 5, which
             // empties the front group. 9 stays in the middle group and 20 stays outside the
             // groups, giving sizes 0, 1, 0.
             s.m_seats[1].m_cards = chineseSet({5, 9, 12, 20}, 1, 2, 0);
         },
         withArgs(E::cardToWidow(1, 2), {1, 0}),
         [](const State& s)
         {
             EXPECT_EQ(s.m_seats[1].m_cards.cards(), (std::vector<int>{9, 20}));
             EXPECT_EQ(s.m_seats[1].m_cards.groups(), (std::vector<uint64_t>{0, 1, 0}));
         },
         nullptr},
        {"PlayerActionOfTheActiveSeatStopsItsTimer",
         [](State& s, State&)
         {
             // The acting seat is the active one, so the first half clears the active index to
             // 255, the value for no seat, along with the timer fields. The next row differs only
             // in the acting seat, 3, and keeps them.
             s.m_activeIdx = 2;
             s.m_secPerMove = 20;
             s.m_secTimeBank = 30;
         },
         E::playerAction(2, 2, 0),
         [](const State& s)
         {
             EXPECT_EQ(s.m_activeIdx, 255u);
             EXPECT_EQ(s.m_secPerMove, 0u);
             EXPECT_EQ(s.m_secTimeBank, 0u);
         },
         nullptr},
        {"PlayerActionOfAnotherSeatLeavesTheTimer",
         [](State& s, State&)
         {
             s.m_activeIdx = 2;
             s.m_secPerMove = 20;
             s.m_secTimeBank = 30;
         },
         E::playerAction(3, 2, 0),
         [](const State& s)
         {
             EXPECT_EQ(s.m_activeIdx, 2u);
             EXPECT_EQ(s.m_secPerMove, 20u);
             EXPECT_EQ(s.m_secTimeBank, 30u);
         },
         nullptr},
        {"RunningTimerTakesTheTargetsTimers",
         [](State& s, State& t)
         {
             // A timer counts as running while m_secRemains is not 0. With 7 seconds left the
             // three timer fields are taken from the target; in the next row the state has 0 left
             // and keeps its own values, even though the target's timer runs.
             s.m_secPerMove = 20;
             s.m_secRemains = 7;
             t.m_secPerMove = 25;
             t.m_secRemains = 3;
             t.m_secTimeBank = 9;
         },
         E::pause(1),
         [](const State& s)
         {
             EXPECT_EQ(s.m_secPerMove, 25u);
             EXPECT_EQ(s.m_secRemains, 3u);
             EXPECT_EQ(s.m_secTimeBank, 9u);
         },
         nullptr},
        {"StoppedTimerKeepsItsTimers",
         [](State& s, State& t)
         {
             s.m_secPerMove = 20;
             t.m_secPerMove = 25;
             t.m_secRemains = 3;
         },
         E::pause(1),
         [](const State& s)
         {
             EXPECT_EQ(s.m_secPerMove, 20u);
             EXPECT_EQ(s.m_secRemains, 0u);
         },
         nullptr},
        {"FirstHalfClearsFlagA", [](State& s, State&) { s.m_flags = State::kFlagA | State::kShowNames; },
         E::dealerSelected(1), [](const State& s) { EXPECT_EQ(s.m_flags, State::kShowNames); }, nullptr},
        {"SingleBetToPot",
         [](State& s, State& t)
         {
             // Only seat 3 gives up its bet. The maximum bet cannot simply drop to 0 as it does
             // for betsToPot, because the 15 on seat 4 is still on the table.
             s.m_seats[3].m_bet = 40;
             s.m_seats[4].m_bet = 15;
             t.m_maxBet = 15;
         },
         E::singleBetToPot(3),
         [](const State& s)
         {
             EXPECT_EQ(s.m_collectedFunds, 40);
             EXPECT_EQ(s.m_seats[3].m_bet, 0);
             EXPECT_EQ(s.m_seats[4].m_bet, 15);
             EXPECT_EQ(s.m_maxBet, 15);
         },
         [](const State& s)
         {
             EXPECT_EQ(s.m_desk.m_pot, 40);
             EXPECT_EQ(s.m_pots[0], 40);
         }},
        {"AntesTravelThroughTheAnte", nothing, withArgs(E::changeAnte(0, 5), {5, 1}),
         [](const State& s)
         {
             // The args are pairs of amount and seat, as for changeBet, but the chips end up in
             // m_ante and m_bet stays 0.
             EXPECT_EQ(s.m_seats[0].m_cash, 995);
             EXPECT_EQ(s.m_seats[1].m_cash, 995);
         },
         [](const State& s)
         {
             EXPECT_EQ(s.m_seats[0].m_ante, 5);
             EXPECT_EQ(s.m_seats[1].m_ante, 5);
             EXPECT_EQ(s.m_seats[0].m_bet, 0);
         }},
        {"AnteToPot",
         [](State& s, State&)
         {
             s.m_seats[0].m_ante = 5;
             s.m_seats[5].m_ante = 5;
         },
         E::anteToPot(),
         [](const State& s)
         {
             EXPECT_EQ(s.m_collectedFunds, 10);
             EXPECT_EQ(s.m_seats[0].m_ante, 0);
         },
         [](const State& s) { EXPECT_EQ(s.m_desk.m_pot, 10); }},
        {"BetToWinnerMovesChipsBetweenSeats",
         [](State& s, State&)
         {
             // The args order differs from the factory call: the call gives source, winner,
             // amount, while each args group gives source, amount, winner. So {2, 30, 4} moves 30
             // from seat 2 to seat 4.
             s.m_seats[1].m_bet = 50;
             s.m_seats[2].m_bet = 30;
         },
         withArgs(E::betToWinner(1, 3, 50), {2, 30, 4}),
         [](const State& s)
         {
             EXPECT_EQ(s.m_seats[1].m_bet, 0);
             EXPECT_EQ(s.m_seats[2].m_bet, 0);
         },
         [](const State& s)
         {
             EXPECT_EQ(s.m_seats[3].m_bet, 50);
             EXPECT_EQ(s.m_seats[4].m_bet, 30);
         }},
        {"BetToRake",
         [](State& s, State& t)
         {
             // The args here are seat and then amount, the reverse of changeBet: {2, 3} takes 3
             // from seat 2 and leaves 5. The rake sums both shares, 10 + 3 = 13. The table state
             // is taken from the target in the first half.
             s.m_seats[1].m_bet = 50;
             s.m_seats[2].m_bet = 8;
             t.m_tableState = 2;
         },
         withArgs(E::betToRake(1, 10), {2, 3}),
         [](const State& s)
         {
             EXPECT_EQ(s.m_tableState, 2);
             EXPECT_EQ(s.m_seats[1].m_bet, 40);
             EXPECT_EQ(s.m_seats[2].m_bet, 5);
         },
         [](const State& s) { EXPECT_EQ(s.m_desk.m_rake, 13); }},
        {"PlayerShowCardsTakesTheTargetsSet",
         [](State& s, State& t)
         {
             s.m_seats[2].m_cards.setCards({-1, -1});
             t.m_seats[2].m_cards = chineseSet({4, 8}, 1, 1, 0);
         },
         E::playerShowCards(2), nullptr,
         [](const State& s) {
             // Compares whole sets, so the group sizes must come across along with the cards.
             EXPECT_EQ(s.m_seats[2].m_cards, chineseSet({4, 8}, 1, 1, 0));
         }},
        {"ShowCardsActionShowsTheCards",
         [](State& s, State& t)
         {
             // Action 10 reveals the cards through a playerAction event, with the same effect on
             // them as playerShowCards.
             s.m_seats[2].m_cards.setCards({-1, -1});
             t.m_seats[2].m_cards.setCards({4, 8});
         },
         E::playerAction(2, 10, 0), nullptr,
         [](const State& s) {
             EXPECT_EQ(s.m_seats[2].m_cards.cards(), (std::vector<int>{4, 8}));
         }},
        {"ChinesePlayArrangesTheHands",
         [](State& s, State& t)
         {
             // The state holds as many cards as the target's groups ask for, 1 + 2 + 2 = 5, so
             // action 21 takes over the target's order and grouping, already in the first half.
             s.m_seats[1].m_cards.setCards({1, 2, 3, 4, 5});
             t.m_seats[1].m_cards = chineseSet({5, 4, 3, 2, 1}, 1, 2, 2);
         },
         E::playerAction(1, 21, 0),
         [](const State& s) {
             EXPECT_EQ(s.m_seats[1].m_cards, chineseSet({5, 4, 3, 2, 1}, 1, 2, 2));
         },
         nullptr},
        {"ArrangingNeedsAsManyCardsAsTheTargetHands",
         [](State& s, State& t)
         {
             // The target's groups need 1 + 2 = 3 cards and the state has only two, so its hand is
             // left as it is.
             s.m_seats[1].m_cards.setCards({1, 2});
             t.m_seats[1].m_cards = chineseSet({5, 4, 3}, 1, 2, 0);
         },
         E::playerAction(1, 21, 0),
         [](const State& s) {
             EXPECT_EQ(s.m_seats[1].m_cards.cards(), (std::vector<int>{1, 2}));
         },
         nullptr},
    };
}

// Adds nothing to the gtest base; it exists to give the table rows a suite of their own.
class ApplyEvent : public ::testing::TestWithParam<CApplyCase>
{
};

TEST_P(ApplyEvent, BothHalves)
{
    const auto& row = GetParam();
    State state = sixSeats();
    State target = sixSeats();
    row.setup(state, target);
    // Must run before applyAnimationEvent on the same state, because the second half picks up what
    // this one left there, such as the bets waiting in m_collectedFunds.
    state.applyAnimationEventPre(row.event, target, row.removeRakeFromPot);
    // Calling an empty std::function throws std::bad_function_call, so rows without a check have
    // to be skipped here.
    if (row.afterFirstHalf)
    {
        // The trace lives until the end of this block, so a failed expectation names the half it
        // belongs to.
        SCOPED_TRACE("after the first half");
        row.afterFirstHalf(state);
    }
    state.applyAnimationEvent(row.event, target);
    if (row.afterBothHalves)
    {
        SCOPED_TRACE("after both halves");
        row.afterBothHalves(state);
    }
}

INSTANTIATE_TEST_SUITE_P(Events, ApplyEvent, ::testing::ValuesIn(applyCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// --- failures -------------------------------------------------------------------------------

TEST(ApplyEventFailures, StateWithoutSeatsThrowsBeforeAnyChange)
{
    // Without seats there is not even a seat 0 to fall back to, so both halves throw.
    State state;
    // With seconds remaining and flag A set, the first half would normally alter both the timers
    // and the flags. That lets the comparison with the earlier copy notice work done before the
    // throw.
    state.m_secPerMove = 20;
    state.m_secRemains = 5;
    state.m_flags = State::kFlagA;
    const State target = sixSeats();
    const State before = state;
    // betsToPot names no seat at all and still has to throw on a state without seats.
    for (const auto& event : {CAnimationEvent::changeDealer(1), CAnimationEvent::betsToPot()})
    {
        EXPECT_THROW(state.applyAnimationEventPre(event, target, false), std::out_of_range);
        EXPECT_THROW(state.applyAnimationEvent(event, target), std::out_of_range);
        EXPECT_EQ(state, before);
    }
}

TEST(ApplyEventFailures, SeatsNamedByArgsOrActionAreNotClamped)
{
    const State target = sixSeats();
    // The bool tells which half must throw: true for the first, false for the second. Valid seats
    // are 0 to 5, so 6 is the first one beyond the table. For betToWinner the winner is only used
    // in the second half, when the chips arrive, so the first half still succeeds.
    const std::vector<std::pair<CAnimationEvent, bool>> events = {
        {withArgs(CAnimationEvent::changeBet(1, 5), {5, 6}), true},
        {withArgs(CAnimationEvent::cardToPlayer(1), {9}), true},
        {CAnimationEvent::betToWinner(1, 6, 5), false},
        {CAnimationEvent::betToWinner(1, -1, 5), false},
        {withArgs(CAnimationEvent::potToCash(1, 0, 0), {7, 1, 0}), false},
    };
    for (const auto& [event, firstHalf] : events)
    {
        State state = sixSeats();
        if (firstHalf)
        {
            EXPECT_THROW(state.applyAnimationEventPre(event, target, false), std::out_of_range)
                << event.toString();
        }
        else
        {
            // Called without an expectation: if this half threw, the exception would end the test
            // as failed.
            state.applyAnimationEventPre(event, target, false);
            EXPECT_THROW(state.applyAnimationEvent(event, target), std::out_of_range) << event.toString();
        }
    }
}

TEST(ApplyEventFailures, TargetWithoutTheSeatThrows)
{
    State state = sixSeats();
    // Seats 4 and 5 exist in the state but not in this target of three seats. The seat number
    // passes the state's check, and reading the target's cards is what throws.
    const State target(3);
    EXPECT_THROW(state.applyAnimationEvent(CAnimationEvent::cardToPlayer(4), target), std::out_of_range);
    EXPECT_THROW(state.applyAnimationEvent(CAnimationEvent::playerShowCards(5), target), std::out_of_range);
}

TEST(ApplyEventFailures, PokerStateNeedsAPokerTarget)
{
    State state = sixSeats();
    const CRummyClientGameState target(6);
    CAnimationEvent message(atTableMessage);
    message.m_tableMessage = "shown";
    // The base part of the half is applied before the cast fails.
    EXPECT_THROW(state.applyAnimationEventPre(message, target, false), std::bad_cast);
    EXPECT_EQ(state.m_tableMessage, "shown");
    EXPECT_THROW(state.applyAnimationEvent(CAnimationEvent::changeDealer(2), target), std::bad_cast);
    // The index has already moved to 2 when the cast fails, so the second half also keeps its base
    // part and nothing is rolled back.
    EXPECT_EQ(state.m_dealerIdx, 2u);
}

TEST(ApplyEventFailures, DeskRefusesToPayMoreThanThePot)
{
    State state = sixSeats();
    state.m_desk.m_pot = 50;
    const State target = sixSeats();
    // EXPECT_THROW checks only the type, so the error is caught by hand to compare its text as
    // well.
    try
    {
        state.applyAnimationEventPre(CAnimationEvent::potToPlayer(1, 60, 0), target, false);
        FAIL() << "no error";
    }
    catch (const lum::base::ELogicError& error)
    {
        EXPECT_STREQ(error.what(), "CDesk::moveFundsFromPot funds > m_pot");
    }
    // Paying 60 from 50 is refused before anything is subtracted.
    EXPECT_EQ(state.m_desk.m_pot, 50);
}

// A pot number must lie between 0 and 127, whether it stands in the event or in its args. The
// check has to come before the list grows and before money moves.
TEST(ApplyEventFailures, BadPotNumbersFailWithoutGrowingThePotList)
{
    const State target = sixSeats();
    const std::vector<CAnimationEvent> events = {
        CAnimationEvent::potToPlayer(1, 10, -1),
        CAnimationEvent::potToRake(10, -128),
        withArgs(CAnimationEvent::potToPlayer(1, 0, 0), {2, 10, 255, 0}),
        withArgs(CAnimationEvent::potToPlayer(1, 0, 0), {2, 10, ~uint64_t{0}, 0}),
        withArgs(CAnimationEvent::potToRake(0, 0), {0, 10, uint64_t{1} << 40}),
    };
    for (const auto& event : events)
    {
        State state = sixSeats();
        state.m_desk.m_pot = 100;
        EXPECT_THROW(state.applyAnimationEventPre(event, target, false), lum::base::ELogicError)
            << event.toString();
        EXPECT_LE(state.m_pots.size(), 1u) << event.toString();
        // The rows with args pay 0 through the event itself, so an unchanged 100 shows that the
        // bad group's 10 was not taken.
        EXPECT_EQ(state.m_desk.m_pot, 100) << event.toString();
    }
    // The highest pot number a state can still carry is accepted.
    State state = sixSeats();
    state.m_desk.m_pot = 100;
    state.applyAnimationEventPre(CAnimationEvent::potToPlayer(1, 10, 127), target, false);
    // Pots count from 0, so number 127 needs 128 entries.
    EXPECT_EQ(state.m_pots.size(), 128u);
}

TEST(ApplyEventFailures, CardPositionPastTheCardsTouchesNothing)
{
    const State target = sixSeats();
    // The hand has positions 0 to 2, so 3 and -1 miss it on both sides. The third event is valid
    // for seat 1, but its args then ask for position 0 of seat 2, whose hand is empty.
    for (const auto& event : {CAnimationEvent::cardToWidow(1, 3), CAnimationEvent::cardToWidow(1, -1),
                              withArgs(CAnimationEvent::cardToWidow(1, 0), {2, 0})})
    {
        State state = sixSeats();
        state.m_seats[1].m_cards.setCards({5, 9, 12});
        const auto cards = state.m_seats[1].m_cards;
        const bool argsFail = !event.m_args.empty();
        EXPECT_THROW(state.applyAnimationEventPre(event, target, false), lum::base::ELogicError);
        // The event's own removal comes before its args and is not undone when they fail, so seat
        // 1 has lost the 5 and keeps {9, 12}. In the other two cases the hand is complete.
        EXPECT_EQ(state.m_seats[1].m_cards.cards(), argsFail ? std::vector<int>({9, 12}) : cards.cards());
        EXPECT_TRUE(state.m_seats[2].m_cards.empty());
    }
}

// --- the rummy form uses the base's halves ----------------------------------------------------

TEST(ApplyEventRummy, UsesTheBaseHalvesOnly)
{
    // Both states are rummy ones. The three events are played one after another on the same state,
    // so the checks at the end see their combined effect.
    CRummyClientGameState state(3);
    CRummyClientGameState target(3);
    state.m_seats[1].m_cash = 100;
    state.m_flags = State::kFlagA;
    target.m_seats[1].m_cards.setCards({7});
    for (const auto& event : {CAnimationEvent::changeBet(1, 40), CAnimationEvent::cardToPlayer(1),
                              CAnimationEvent::changeActive(2)})
    {
        state.applyAnimationEventPre(event, target, false);
        state.applyAnimationEvent(event, target);
    }
    EXPECT_EQ(state.m_seats[1].m_cash, 100) << "money events are the poker form's";
    EXPECT_EQ(state.m_seats[1].m_bet, 0);
    // The poker form clears this flag in its first half; here it survives three events.
    EXPECT_EQ(state.m_flags, State::kFlagA);
    // The hand was empty, so the card dealt is the target's first one, which shows that dealing
    // cards belongs to the base.
    EXPECT_EQ(state.m_seats[1].m_cards.cards(), (std::vector<int>{7}));
    EXPECT_EQ(state.m_activeIdx, 2u);
}

} // namespace
} // namespace Poker::test
