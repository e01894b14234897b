/*
 * Works backwards from the first received state of a hand to two states that come before it. build
 * finds the concrete class and passes a typed reference to buildOf, which copies the state twice,
 * wipes the hand from both copies and then uses the events to give back stakes and the old dealer.
 */
#include "cdm/stores/cnewhandprelude.h"

#include "gamestate/cclientgamestate.h"
#include "gamestate/crummyclientgamestate.h"

namespace Poker::cdm
{

namespace
{

void clearSeatBets(CClientGameStateBase& state)
{
    // Bets are wiped, not returned to the stacks; buildOf does that from the events. The flag is
    // added with OR, so the seat's other state bits stay.
    for (auto& seat : state.m_seats)
    {
        seat.m_bet = 0;
        seat.m_stateFlags |= CBaseSeat::kChanged;
    }
}

// The hand as it looks before anything of it happened: no active seat, no cards, no pots, and for
// poker no bets.
void clearHand(CClientGameStateBase& state, bool poker)
{
    state.clearActiveSeat();
    state.clearSeatCards();
    state.clearPots();
    // For rummy the seats' bets stay as received.
    if (poker)
    {
        clearSeatBets(state);
    }
}

template <class TState>
CNewHandPrelude::CStates buildOf(const TState& received, const CClientGameStateBase& previous,
                                 const std::vector<CAnimationEvent>& events, bool poker)
{
    // Copied as TState, not as the base class, so that the fields of the concrete state are kept.
    TState waiting(received);
    clearHand(waiting, poker);
    // This reset is the one difference between the two copies; all later steps treat both alike.
    waiting.resetTableState();
    TState dealing(received);
    clearHand(dealing, poker);

    // A previous state with game id 0 has no dealer to show, so the button starts at no seat.
    const uint64_t dealer = previous.m_gameId != 0 ? previous.m_dealerIdx : CClientGameStateBase::kNoSeat;
    for (const auto& event : events)
    {
        // An ante event counts as a stake for poker alone. Stakes add up per seat: a stack
        // received as 975 after an ante of 5 and a blind of 20 goes back to 1000.
        const bool stake = event.m_type == atChangeBet || (poker && event.m_type == atChangeAnte);
        if (stake)
        {
            // The blinds and antes are still in the stacks.
            waiting.m_seats.at(event.m_seatIdx).addCash(event.m_funds);
            dealing.m_seats.at(event.m_seatIdx).addCash(event.m_funds);
        }
        else if (event.m_type == atChangeDealer)
        {
            // Without a dealer event, both copies keep the received dealer.
            waiting.m_dealerIdx = dealer;
            dealing.m_dealerIdx = dealer;
        }
    }
    CNewHandPrelude::CStates states;
    states.m_waiting = waiting.clone();
    states.m_dealing = dealing.clone();
    return states;
}

} // namespace

std::optional<CNewHandPrelude::CStates> CNewHandPrelude::build(const CClientGameStateBase& received,
                                                               const CClientGameStateBase& previous,
                                                               const std::vector<CAnimationEvent>& events)
{
    // Both states must be of the same class; a poker state after a rummy one matches neither
    // branch and gives nullopt.
    const auto* poker = dynamic_cast<const CClientGameState*>(&received);
    if (poker && dynamic_cast<const CClientGameState*>(&previous))
    {
        return buildOf(*poker, previous, events, true);
    }
    const auto* rummy = dynamic_cast<const CRummyClientGameState*>(&received);
    if (rummy && dynamic_cast<const CRummyClientGameState*>(&previous))
    {
        return buildOf(*rummy, previous, events, false);
    }
    return std::nullopt;
}

std::unique_ptr<CClientGameStateBase> CNewHandPrelude::emptyStateLike(const CClientGameStateBase* like)
{
    if (!like)
    {
        return std::make_unique<CClientGameStateBase>();
    }
    const size_t seats = like->m_seats.size();
    if (dynamic_cast<const CClientGameState*>(like))
    {
        return std::make_unique<CClientGameState>(seats);
    }
    if (dynamic_cast<const CRummyClientGameState*>(like))
    {
        return std::make_unique<CRummyClientGameState>(seats);
    }
    return std::make_unique<CClientGameStateBase>(seats);
}

} // namespace Poker::cdm
