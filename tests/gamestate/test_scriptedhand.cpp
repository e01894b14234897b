/*
 * Replays scripted poker hands to check that a client gets from one state to the next by applying
 * the events sent with it. A scripted dealer plays a hand and packs each new state and its events
 * into a message. The parameterised test clones the previous state, applies each event in two
 * halves and expects the next state at the end, checking the chip total after each half. The other
 * tests look at the final amounts, at the picture in the middle of an event and at the wire form.
 */
#include "scripteddealer.h"

#include "../records/wirehelpers.h"

#include <gtest/gtest.h>

#include <memory>

namespace Poker::test
{
namespace
{

constexpr int32_t kCheck = 2;
constexpr int32_t kCall = 3;
constexpr int32_t kBet = 8;
constexpr int32_t kRaise = 9;
// Three stacks of 1000. The rake counts towards the total, so it holds to the end of the hand:
// 1330 + 830 + 830 + 10.
constexpr long long kChips = 3000;

// A three-handed no-limit Hold'em hand seen from seat 0: button and blinds, hole cards, a raise
// and calls before the flop, a bet and calls on the flop, checks on the turn, a bet and calls on
// the river, the showdown, the rake and the pot to the winner.
using EDelivery = CScriptedDealer::EDelivery;

std::vector<CGameStateMessage> scriptedHand(EDelivery delivery = EDelivery::InMemory)
{
    // The tests pick messages by position, so an added or removed send() shifts them: 3 ends the
    // betting before the flop, 4 deals the flop, 7 ends the river and 8 is the showdown.
    CScriptedDealer dealer({1000, 1000, 1000}, 0, delivery);
    std::vector<CGameStateMessage> messages;
    dealer.beginHand(77, 1, 2);
    messages.push_back(dealer.send());

    dealer.moveButton(0);
    dealer.postBlind(1, 5);
    dealer.postBlind(2, 10);
    messages.push_back(dealer.send());

    dealer.dealHoleCards({{48, 44}, {20, 21}, {36, 32}});
    messages.push_back(dealer.send());

    dealer.setActive(0);
    // Amounts are the chips an action adds, not the new total. Seats 1 and 2 already have 5 and 10
    // in, so 25 and 20 bring both to 30 and the pot to 90.
    dealer.act(0, kRaise, 30);
    dealer.setActive(1);
    dealer.act(1, kCall, 25);
    dealer.setActive(2);
    dealer.act(2, kCall, 20);
    dealer.collectBets();
    messages.push_back(dealer.send());

    dealer.dealBoard({0, 13, 26});
    dealer.setActive(1);
    messages.push_back(dealer.send()); // the client waits for seat 1

    dealer.act(1, kCheck, 0);
    dealer.setActive(2);
    dealer.act(2, kBet, 40);
    dealer.setActive(0);
    dealer.act(0, kCall, 40);
    dealer.setActive(1);
    dealer.act(1, kCall, 40);
    dealer.collectBets();
    messages.push_back(dealer.send());

    dealer.dealBoard({39});
    // After the flop the seat behind the button acts first, so the button, seat 0, comes last.
    for (uint64_t seat : {1, 2, 0})
    {
        dealer.setActive(seat);
        dealer.act(seat, kCheck, 0);
    }
    dealer.collectBets();
    messages.push_back(dealer.send());

    dealer.dealBoard({5});
    dealer.setActive(1);
    dealer.act(1, kBet, 100);
    dealer.setActive(2);
    dealer.act(2, kCall, 100);
    dealer.setActive(0);
    dealer.act(0, kCall, 100);
    dealer.collectBets();
    messages.push_back(dealer.send());

    dealer.showCards(1);
    dealer.showCards(2);
    dealer.showCards(0);
    // The pot stands at 90 + 120 + 300 = 510. The rake takes 10, and the 500 paid next empty it.
    dealer.takeRake(10);
    dealer.payWinner(0, 500, "PAIR/A/K");
    dealer.showMessage(0, "player0 wins");
    messages.push_back(dealer.send());
    return messages;
}

// A heads-up hand with antes: the short stack calls all-in, the raiser's uncalled chips go back,
// the whole board comes at once and the short stack wins.
std::vector<CGameStateMessage> allInHand(EDelivery delivery = EDelivery::InMemory)
{
    // The stacks add up to the 1060 chips that the cases for this hand expect.
    CScriptedDealer dealer({1000, 60}, 0, delivery);
    std::vector<CGameStateMessage> messages;
    dealer.beginHand(78, 0, 1);
    messages.push_back(dealer.send());

    dealer.moveButton(0);
    dealer.postAnte(0, 5);
    dealer.postAnte(1, 5);
    dealer.collectAntes();
    dealer.postBlind(0, 5);
    dealer.postBlind(1, 10);
    dealer.dealHoleCards({{48, 49}, {8, 9}});
    messages.push_back(dealer.send());

    dealer.setActive(0);
    // Seat 0 has 5 in, so 195 more make 200. Seat 1 has 60 - 5 - 10 = 45 left and ends with 55 in.
    dealer.act(0, kRaise, 195);
    dealer.setActive(1);
    dealer.act(1, kCall, 45);
    dealer.collectBets();
    // The unmatched part is 200 - 55 = 145. The bets are already collected, so it comes out of the
    // pot: 10 + 200 + 55 - 145 = 120.
    dealer.returnUncalled(0, 145);
    messages.push_back(dealer.send());

    dealer.dealBoard({10, 22, 30, 41, 2});
    dealer.showCards(1);
    dealer.payWinner(1, 120, "THREE/4");
    messages.push_back(dealer.send());
    return messages;
}

struct CHandCase
{
    const char* name;
    // A default argument does not carry over to a function pointer, so the delivery is a field of
    // its own and is passed on each call.
    std::vector<CGameStateMessage> (*script)(EDelivery);
    EDelivery delivery;
    long long chips;
    // Handed to the first half of each event. The same hand runs with both settings, and both must
    // reach the same states with the same chip total.
    bool removeRakeFromPot;
};

// Chips that an event has taken from one place and not yet put down after its first half.
long long chipsInFlight(const CAnimationEvent& event)
{
    // Between the halves of these events the table is short by the event's funds. Another event
    // type that lifts chips first and puts them down later needs a case here, or the midway total
    // in the replay fails.
    switch (event.m_type)
    {
    case atChangeBet:
    case atChangeAnte:
    case atPotToPlayer:
    case atPotToRake:
        return event.m_funds;
    default:
        return 0;
    }
}

// A cast to a reference throws on a wrong type instead of giving null. The result refers to the
// object the pointer owns, so it must not outlive that pointer.
CClientGameState& poker(const std::unique_ptr<CClientGameStateBase>& state)
{
    return dynamic_cast<CClientGameState&>(*state);
}

class ScriptedHand : public ::testing::TestWithParam<CHandCase>
{
};

TEST_P(ScriptedHand, EveryStateIsThePreviousWithItsEventsApplied)
{
    const auto& row = GetParam();
    const auto messages = row.script(row.delivery);
    ASSERT_GE(messages.size(), 2u);
    EXPECT_TRUE(messages[0].events.empty());
    // The store's side: seats sent as unchanged come from the previous state.
    std::vector<CClientGameState> received;
    size_t mergedSeats = 0;
    for (const auto& message : messages)
    {
        received.push_back(message.state);
        if (received.size() > 1)
        {
            // The previous entry has already been merged itself, so a seat that stays unchanged
            // over several messages is carried forward step by step. The messages must therefore
            // be taken in order.
            mergedSeats += received.back().mergeUnchangedSeats(received[received.size() - 2]);
        }
    }
    // In memory no seat may need merging. Over the wire at least one must, or the case would pass
    // without ever using the merge.
    EXPECT_EQ(mergedSeats > 0, row.delivery == EDelivery::OverWire);

    for (size_t k = 1; k < messages.size(); ++k)
    {
        SCOPED_TRACE("message " + std::to_string(k));
        const auto& target = received[k];
        ASSERT_FALSE(messages[k].events.empty());
        EXPECT_NE(received[k - 1], target) << "a message that changes nothing proves nothing";

        // The replay works on a clone, so the received states stay as they arrived and can serve
        // as start and target.
        const auto state = received[k - 1].clone();
        for (const auto& event : messages[k].events)
        {
            SCOPED_TRACE(event.toString().c_str());
            state->applyAnimationEventPre(event, target, row.removeRakeFromPot);
            EXPECT_EQ(CScriptedDealer::chipsOnTable(poker(state)) + chipsInFlight(event), row.chips);
            state->applyAnimationEvent(event, target);
            EXPECT_EQ(CScriptedDealer::chipsOnTable(poker(state)), row.chips);
        }
        EXPECT_EQ(poker(state), target) << "replayed:\n"
                                        << state->toString() << "\nsent:\n"
                                        << target.toString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hands, ScriptedHand,
    ::testing::Values(
        CHandCase{"HoldemToShowdown", scriptedHand, EDelivery::InMemory, kChips, false},
        CHandCase{"HoldemToShowdownRakeRemoved", scriptedHand, EDelivery::InMemory, kChips, true},
        CHandCase{"HoldemToShowdownOverTheWire", scriptedHand, EDelivery::OverWire, kChips, false},
        CHandCase{"AllInWithUncalledBet", allInHand, EDelivery::InMemory, 1060, false},
        CHandCase{"AllInWithUncalledBetOverTheWire", allInHand, EDelivery::OverWire, 1060, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptedHandStory, TheHandEndsWithTheWinnerPaid)
{
    const auto messages = scriptedHand();
    const auto& end = messages.back().state;
    // Each seat put in 30 + 40 + 100 = 170, which leaves 830; the winner adds the 500 paid.
    EXPECT_EQ(end.m_seats[0].m_cash, 1330);
    EXPECT_EQ(end.m_seats[1].m_cash, 830);
    EXPECT_EQ(end.m_seats[2].m_cash, 830);
    EXPECT_EQ(end.m_desk.m_pot, 0);
    EXPECT_EQ(end.m_desk.m_rake, 10);
    // The pot list keeps one entry of 0 after the payout instead of becoming empty.
    EXPECT_EQ(end.m_pots, (std::vector<long long>{0}));
    EXPECT_EQ(end.m_desk.m_board, (std::vector<int32_t>{0, 13, 26, 39, 5}));
    EXPECT_EQ(end.m_dealerIdx, 0u);
    EXPECT_EQ(end.m_seats[1].m_cards.cards(), (std::vector<int>{20, 21}));

    // Before the showdown only the client's own cards are known.
    const auto& river = messages[7].state;
    EXPECT_EQ(river.m_seats[0].m_cards.cards(), (std::vector<int>{48, 44}));
    // -1 stands for a card that is dealt but unknown to the client, so the seat still shows two
    // cards.
    EXPECT_EQ(river.m_seats[1].m_cards.cards(), (std::vector<int>{-1, -1}));
    EXPECT_EQ(river.m_desk.m_pot, 510);
    EXPECT_EQ(messages[4].state.m_activeIdx, 1u);
}

// The store's picture while event `position` is shown: both halves of the events before it and
// the first half of it.
CClientGameState pictureDuring(const CGameStateMessage& previous, const CGameStateMessage& message,
                               size_t position)
{
    // The clone leaves the message untouched, and the result is returned as a copy because the
    // clone ends with this function. Seats are taken as sent, with no merge, which fits the
    // in-memory messages used here.
    const auto state = previous.state.clone();
    for (size_t i = 0; i < position; ++i)
    {
        state->applyAnimationEventPre(message.events[i], message.state, false);
        state->applyAnimationEvent(message.events[i], message.state);
    }
    state->applyAnimationEventPre(message.events[position], message.state, false);
    return poker(state);
}

TEST(ScriptedHandStory, PicturesDuringTheEvents)
{
    const auto messages = scriptedHand();
    const auto& showdown = messages[8];
    size_t potToPlayer = 0;
    size_t message = 0;
    for (size_t i = 0; i < showdown.events.size(); ++i)
    {
        potToPlayer = showdown.events[i].m_type == atPotToPlayer ? i : potToPlayer;
        message = showdown.events[i].m_type == atTableMessage ? i : message;
    }
    // Index 0 doubles as "not found", so this check also proves that the search met a payment. The
    // next one requires the message to come after it.
    ASSERT_GT(potToPlayer, 0u);
    ASSERT_GT(message, potToPlayer);

    // The won chips have left the pot and not yet reached the winner.
    const auto paying = pictureDuring(messages[7], showdown, potToPlayer);
    EXPECT_EQ(paying.m_desk.m_pot, 0);
    EXPECT_EQ(paying.m_seats[0].m_bet, 0);
    EXPECT_EQ(paying.m_seats[0].m_cash, 830);
    EXPECT_EQ(paying.m_seats[2].m_cards.cards(), (std::vector<int>{36, 32}));
    // Then they lie in front of the winner.
    const auto paid = pictureDuring(messages[7], showdown, potToPlayer + 1);
    EXPECT_EQ(paid.m_seats[0].m_bet, 500);

    const auto shown = pictureDuring(messages[7], showdown, message);
    EXPECT_EQ(shown.m_tableMessage, "player0 wins");
    // By the time the message is shown, the 500 have moved on from the bet to the cash: 830 + 500.
    EXPECT_EQ(shown.m_seats[0].m_cash, 1330);

    // While the flop is dealt the board is still empty.
    const auto dealing = pictureDuring(messages[3], messages[4], 0);
    EXPECT_TRUE(dealing.m_desk.m_board.empty());
}

TEST(ScriptedHandStory, TheUncalledBetGoesBack)
{
    const auto messages = allInHand();
    const auto& preflop = messages[2];
    // The ante of 5, the 200 bet and the 145 returned leave 940.
    EXPECT_EQ(preflop.state.m_seats[0].m_cash, 1000 - 5 - 200 + 145);
    EXPECT_EQ(preflop.state.m_seats[1].m_cash, 0);
    EXPECT_EQ(preflop.state.m_desk.m_pot, 120);
    size_t returned = 0;
    for (const auto& event : preflop.events)
    {
        returned += event.isUncalledBetReturn() ? 1 : 0;
    }
    EXPECT_EQ(returned, 2u) << "pot to player and pot to cash";
    EXPECT_EQ(messages.back().state.m_seats[1].m_cash, 120);
}

TEST(ScriptedHandStory, StatesAndEventsSurviveTheWire)
{
    auto all = scriptedHand();
    const auto allIn = allInHand();
    all.insert(all.end(), allIn.begin(), allIn.end());
    for (const auto& message : all)
    {
        const auto state = readFrom<CClientGameState>(wireOf(message.state));
        EXPECT_EQ(state, message.state);
        for (const auto& event : message.events)
        {
            const auto read = readFrom<CAnimationEvent>(wireOf(event));
            // Comparing the rewritten bytes covers what the wire carries, but a field that is
            // neither written nor read would slip through. Type and funds are therefore also
            // compared with the original event.
            EXPECT_EQ(toHex(wireOf(read)), toHex(wireOf(event)));
            EXPECT_EQ(read.m_type, event.m_type);
            EXPECT_EQ(read.m_funds, event.m_funds);
        }
    }
}

} // namespace
} // namespace Poker::test
