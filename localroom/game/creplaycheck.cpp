/*
 * Checks that a list of animation events really leads from one game state to the next. Both checks
 * work alike: they clone the previous state, run each event through the client's two apply steps,
 * and compare the clone with the state to be sent. The first difference found is returned as text,
 * so later ones stay unreported until it is gone. Neither check changes the states it is given.
 */
#include "creplaycheck.h"

#include <exception>
#include <memory>

namespace localroom
{

namespace
{

std::string cardsText(const Poker::CCardsSet& set)
{
    std::string text;
    // Each card is followed by a space, the last one too, so the messages below add "replayed" and
    // "sent" without one.
    for (int c : set.cards())
        text += std::to_string(c) + " ";
    return text;
}

} // namespace

std::string replayMismatch(const Poker::CClientGameState* previous, const Poker::CClientGameState& next,
                           const std::vector<Poker::CAnimationEvent>& events)
{
    // Game id 0 counts as no game, so two states that both carry 0 are not replayed either.
    if (previous == nullptr || previous->m_gameId != next.m_gameId || next.m_gameId == 0)
    {
        if (!events.empty())
            return "events on the first state of game " + std::to_string(next.m_gameId);
        return std::string();
    }
    // The events change the state they are applied to, so they run on a copy.
    std::unique_ptr<Poker::CClientGameStateBase> replay = previous->clone();
    try
    {
        for (const Poker::CAnimationEvent& event : events)
        {
            // Each event goes through both steps before the next one starts, as a later event
            // builds on what the earlier ones left. The new state is handed along for the steps to
            // consult.
            replay->applyAnimationEventPre(event, next, false);
            replay->applyAnimationEvent(event, next);
        }
    }
    catch (const std::exception& e)
    {
        // An event that cannot be applied is a mismatch like any other, so the exception becomes
        // the answer instead of reaching the caller.
        return std::string("replaying the events failed: ") + e.what();
    }
    // The clone comes back as the base type, while the desk and bets are compared on the full
    // poker state.
    const auto& got = dynamic_cast<const Poker::CClientGameState&>(*replay);
    // The loop below indexes both seat lists with one counter, so the sizes have to agree first.
    if (got.m_seats.size() != next.m_seats.size())
        return "seat count";
    for (std::size_t i = 0; i < next.m_seats.size(); ++i)
    {
        const Poker::CClientSeat& a = got.m_seats[i];
        const Poker::CClientSeat& b = next.m_seats[i];
        if (previous->m_seats[i].m_playerId != b.m_playerId)
            continue; // a player sat down or left: the seat comes with the state
        const std::string where = "seat " + std::to_string(i) + ": ";
        if (a.m_cash != b.m_cash)
            return where + "stack " + std::to_string(a.m_cash) + " replayed, " + std::to_string(b.m_cash) +
                   " sent";
        if (a.m_bet != b.m_bet)
            return where + "bet " + std::to_string(a.m_bet) + " replayed, " + std::to_string(b.m_bet) +
                   " sent";
        if (a.m_ante != b.m_ante)
            return where + "ante " + std::to_string(a.m_ante) + " replayed, " + std::to_string(b.m_ante) +
                   " sent";
        // The cards are compared in their order too, so the same cards in another order count as a
        // difference.
        if (a.m_cards.cards() != b.m_cards.cards())
            return where + "cards " + cardsText(a.m_cards) + "replayed, " + cardsText(b.m_cards) + "sent";
    }
    if (got.m_desk.m_board != next.m_desk.m_board || got.m_desk.m_secondBoard != next.m_desk.m_secondBoard)
        return "board";
    if (got.m_desk.m_pot != next.m_desk.m_pot)
        return "pot " + std::to_string(got.m_desk.m_pot) + " replayed, " + std::to_string(next.m_desk.m_pot) +
               " sent";
    if (got.m_desk.m_rake != next.m_desk.m_rake)
        return "rake " + std::to_string(got.m_desk.m_rake) + " replayed, " +
               std::to_string(next.m_desk.m_rake) + " sent";
    if (got.m_dealerIdx != next.m_dealerIdx)
        return "dealer " + std::to_string(got.m_dealerIdx) + " replayed, " +
               std::to_string(next.m_dealerIdx) + " sent";
    if (got.m_activeIdx != next.m_activeIdx)
        return "active seat " + std::to_string(got.m_activeIdx) + " replayed, " +
               std::to_string(next.m_activeIdx) + " sent";
    if (got.m_maxBet != next.m_maxBet)
        return "highest bet " + std::to_string(got.m_maxBet) + " replayed, " + std::to_string(next.m_maxBet) +
               " sent";
    return std::string();
}

// Stacks and points are not compared here, so a change in them without an event does not count as
// a mismatch.
std::string rummyReplayMismatch(const Poker::CRummyClientGameState* previous,
                                const Poker::CRummyClientGameState& next,
                                const std::vector<Poker::CAnimationEvent>& events)
{
    if (previous == nullptr || previous->m_gameId != next.m_gameId || next.m_gameId == 0)
    {
        if (!events.empty())
            return "events on the first state of game " + std::to_string(next.m_gameId);
        return std::string();
    }
    std::unique_ptr<Poker::CClientGameStateBase> replay = previous->clone();
    try
    {
        for (const Poker::CAnimationEvent& event : events)
        {
            replay->applyAnimationEventPre(event, next, false);
            replay->applyAnimationEvent(event, next);
        }
    }
    catch (const std::exception& e)
    {
        return std::string("replaying the events failed: ") + e.what();
    }
    // The base type already holds all that is compared here, so no cast is needed.
    if (replay->m_seats.size() != next.m_seats.size())
        return "seat count";
    for (std::size_t i = 0; i < next.m_seats.size(); ++i)
    {
        // A seat that changed hands gets its contents from the new state, not from events.
        if (previous->m_seats[i].m_playerId != next.m_seats[i].m_playerId)
            continue;
        const Poker::CCardsSet& a = replay->m_seats[i].m_cards;
        const Poker::CCardsSet& b = next.m_seats[i].m_cards;
        if (a.cards() != b.cards())
            return "seat " + std::to_string(i) + ": cards " + cardsText(a) + "replayed, " + cardsText(b) +
                   "sent";
    }
    if (replay->m_dealerIdx != next.m_dealerIdx)
        return "dealer " + std::to_string(replay->m_dealerIdx) + " replayed, " +
               std::to_string(next.m_dealerIdx) + " sent";
    if (replay->m_activeIdx != next.m_activeIdx)
        return "active seat " + std::to_string(replay->m_activeIdx) + " replayed, " +
               std::to_string(next.m_activeIdx) + " sent";
    return std::string();
}

} // namespace localroom
