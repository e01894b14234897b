/*
 * Plays a scripted hand by changing one table state and queueing, next to each change, the events
 * that describe it; send() then hands out a copy of the state with the queue and starts an empty
 * one. A hand has to be begun and the button placed before cards are dealt, and bets or antes have
 * to be collected before the pot is raked or paid. The delivery mode decides how card events are
 * grouped and whether a message passes through its wire form.
 */
#include "scripteddealer.h"

#include "../records/wirehelpers.h"

#include <stdexcept>

namespace Poker::test
{

CScriptedDealer::CScriptedDealer(const std::vector<long long>& stacks, uint64_t clientSeat,
                                 EDelivery delivery)
    : m_delivery(delivery), m_state(stacks.size()), m_holeCards(stacks.size())
{
    m_state.m_gameType = 'H';
    m_state.m_potType = 'U';
    m_state.m_tableId = 5;
    m_state.m_clientIdx = clientSeat;
    for (size_t i = 0; i < stacks.size(); ++i)
    {
        auto& s = m_state.m_seats[i];
        s.m_playerId = static_cast<uint32_t>(101 + i);
        s.m_nick = lum::base::CStringUtf8(("player" + std::to_string(i)).c_str());
        s.m_cash = stacks[i];
        // Marked changed from the start, so the first send carries every seat in full.
        s.m_stateFlags = CBaseSeat::kChanged;
    }
}

CClientSeat& CScriptedDealer::seat(uint64_t index)
{
    return m_state.m_seats.at(index);
}

void CScriptedDealer::touchAllSeats()
{
    for (auto& s : m_state.m_seats)
    {
        s.m_stateFlags |= CBaseSeat::kChanged;
    }
}

void CScriptedDealer::beginHand(uint32_t gameId, uint64_t smallBlindSeat, uint64_t bigBlindSeat)
{
    m_state.m_gameId = gameId;
    m_state.m_tableState = 1;
    m_state.m_SBIdx = smallBlindSeat;
    m_state.m_BBIdx = bigBlindSeat;
    // Creates the main pot that the later m_pots.at(0) calls reach.
    m_state.m_pots = {0};
    m_state.m_desk.clear();
    for (auto& s : m_state.m_seats)
    {
        s.m_stateFlags |= CBaseSeat::kDealt | CBaseSeat::kChanged;
        s.m_cards.clear();
    }
}

void CScriptedDealer::moveButton(uint64_t seatIdx)
{
    m_state.m_dealerIdx = seatIdx;
    record(CAnimationEvent::changeDealer(seatIdx));
}

void CScriptedDealer::postBlind(uint64_t seatIdx, long long amount)
{
    auto& s = seat(seatIdx);
    s.m_cash -= amount;
    s.m_bet += amount;
    s.m_stateFlags |= CBaseSeat::kChanged;
    // Blinds of 5 and 10 leave the highest bet at 10. An ante does not count here, because it is
    // kept apart from the bet.
    m_state.m_maxBet = std::max(m_state.m_maxBet, s.m_bet);
    record(CAnimationEvent::changeBet(seatIdx, amount));
}

void CScriptedDealer::postAnte(uint64_t seatIdx, long long amount)
{
    auto& s = seat(seatIdx);
    s.m_cash -= amount;
    s.m_ante += amount;
    s.m_stateFlags |= CBaseSeat::kChanged;
    record(CAnimationEvent::changeAnte(seatIdx, amount));
}

void CScriptedDealer::collectAntes()
{
    for (auto& s : m_state.m_seats)
    {
        // The desk's pot and the main pot hold the same chips, so they move by equal amounts:
        // three antes of 5 add 15 to each.
        m_state.m_desk.m_pot += s.m_ante;
        m_state.m_pots.at(0) += s.m_ante;
        s.m_ante = 0;
    }
    touchAllSeats();
    record(CAnimationEvent::anteToPot());
}

void CScriptedDealer::dealHoleCards(const std::vector<std::vector<int>>& cards)
{
    const size_t count = m_state.m_seats.size();
    // With three seats and the button on seat 0 the order is 1, 2, 0. In memory a round is one
    // event for seat 1 with args 2 and 0; over the wire it is three events.
    const size_t first = (m_state.m_dealerIdx + 1) % count;
    for (size_t round = 0; round < 2; ++round)
    {
        CAnimationEvent event = CAnimationEvent::cardToPlayer(first);
        for (size_t k = 0; k < count; ++k)
        {
            const size_t i = (first + k) % count;
            // The real card is kept here for showCards, while the state gets -1 for every seat but
            // the client's.
            m_holeCards[i].push_back(cards.at(i).at(round));
            auto& s = m_state.m_seats[i];
            s.m_cards.appendCards({i == m_state.m_clientIdx ? cards[i][round] : -1});
            s.m_stateFlags |= CBaseSeat::kChanged;
            if (m_delivery == EDelivery::OverWire)
            {
                record(CAnimationEvent::cardToPlayer(i));
            }
            else if (k > 0)
            {
                event.m_args.push_back(i);
            }
        }
        if (m_delivery == EDelivery::InMemory)
        {
            record(event);
        }
    }
}

void CScriptedDealer::setActive(uint64_t seatIdx)
{
    m_state.m_activeIdx = seatIdx;
    record(CAnimationEvent::changeActive(seatIdx));
}

void CScriptedDealer::act(uint64_t seatIdx, int32_t playerAction, long long chips)
{
    if (seatIdx != m_state.m_activeIdx)
    {
        throw std::logic_error("only the active seat acts");
    }
    // The turn is used up by acting, so the same seat needs a new setActive before it can act
    // again.
    m_state.m_activeIdx = CClientGameStateBase::kNoSeat;
    record(CAnimationEvent::playerAction(seatIdx, playerAction, chips));
    if (chips > 0)
    {
        auto& s = seat(seatIdx);
        s.m_cash -= chips;
        // Chips are added to the bet, not a new total: a seat with 10 in front that acts with 20
        // ends at 30.
        s.m_bet += chips;
        s.m_stateFlags |= CBaseSeat::kChanged;
        m_state.m_maxBet = std::max(m_state.m_maxBet, s.m_bet);
        record(CAnimationEvent::changeBet(seatIdx, chips));
    }
}

void CScriptedDealer::collectBets()
{
    long long gathered = 0;
    for (auto& s : m_state.m_seats)
    {
        gathered += s.m_bet;
        if (s.m_bet != 0)
        {
            s.m_bet = 0;
            s.m_stateFlags |= CBaseSeat::kChanged;
        }
    }
    // Returns before anything is recorded, so a round of checks leaves no gathering event behind.
    if (gathered == 0)
    {
        return;
    }
    touchAllSeats();
    m_state.m_desk.m_pot += gathered;
    m_state.m_pots.at(0) += gathered;
    m_state.m_maxBet = 0;
    record(CAnimationEvent::betsToPot());
}

void CScriptedDealer::dealBoard(const std::vector<int>& cards)
{
    // For three cards this gives one event with args 0, 0 in memory, or the same event three times
    // over the wire.
    CAnimationEvent event = CAnimationEvent::cardToTable(0);
    for (size_t k = 0; k < cards.size(); ++k)
    {
        m_state.m_desk.m_board.push_back(cards[k]);
        if (m_delivery == EDelivery::OverWire)
        {
            record(event);
        }
        else if (k > 0)
        {
            event.m_args.push_back(0);
        }
    }
    if (m_delivery == EDelivery::InMemory)
    {
        record(event);
    }
}

void CScriptedDealer::showCards(uint64_t seatIdx)
{
    auto& s = seat(seatIdx);
    // Replaces the hidden -1 cards with those remembered by dealHoleCards, so the seat must have
    // been dealt in first.
    s.m_cards.setCards(m_holeCards.at(seatIdx));
    s.m_stateFlags |= CBaseSeat::kChanged;
    record(CAnimationEvent::playerShowCards(seatIdx));
}

void CScriptedDealer::takeRake(long long amount)
{
    m_state.m_desk.m_pot -= amount;
    m_state.m_desk.m_rake += amount;
    m_state.m_pots.at(0) -= amount;
    record(CAnimationEvent::potToRake(amount, 0));
}

void CScriptedDealer::payWinner(uint64_t seatIdx, long long amount, const lum::base::CStringUtf8& combination)
{
    // The chips go straight from pot to stack in the state; the three events only spell out the
    // steps between. A split pot takes one call per winner.
    m_state.m_desk.m_pot -= amount;
    m_state.m_pots.at(0) -= amount;
    auto& s = seat(seatIdx);
    s.m_cash += amount;
    s.m_stateFlags |= CBaseSeat::kChanged;
    record(CAnimationEvent::playerWin(seatIdx, amount, combination, "", "", ""));
    record(CAnimationEvent::potToPlayer(seatIdx, amount, 0));
    record(CAnimationEvent::potToCash(seatIdx, amount, 0));
}

void CScriptedDealer::returnUncalled(uint64_t seatIdx, long long amount)
{
    m_state.m_desk.m_pot -= amount;
    m_state.m_pots.at(0) -= amount;
    auto& s = seat(seatIdx);
    s.m_cash += amount;
    s.m_stateFlags |= CBaseSeat::kChanged;
    // The last argument marks the event as an uncalled bet's return, and no win event is recorded.
    record(CAnimationEvent::potToPlayer(seatIdx, amount, 0, true));
    record(CAnimationEvent::potToCash(seatIdx, amount, 0, true));
}

void CScriptedDealer::showMessage(uint64_t seatIdx, const lum::base::CStringUtf8& text)
{
    // The text as the client reads it off the wire.
    CAnimationEvent event(atTableMessage);
    event.m_seatIdx = seatIdx;
    event.m_tableMessage = text;
    record(event);
}

CGameStateMessage CScriptedDealer::send()
{
    CGameStateMessage message{m_state, std::move(m_events)};
    // A moved-from vector has unspecified contents, so it is cleared before the next events are
    // queued.
    m_events.clear();
    if (m_delivery == EDelivery::InMemory)
    {
        // The changed flags are not reset on this path, so seats stay marked for later in-memory
        // sends.
        return message;
    }
    message.state = readFrom<CClientGameState>(wireOf(message.state));
    for (auto& event : message.events)
    {
        event = readFrom<CAnimationEvent>(wireOf(event));
    }
    // What went out in full is the client's now.
    for (auto& s : m_state.m_seats)
    {
        // Cleared only after the message was copied and written; done earlier, the changed seats
        // would not go in full.
        s.m_stateFlags &= ~CBaseSeat::kChanged;
    }
    return message;
}

long long CScriptedDealer::chipsOnTable(const CClientGameState& state)
{
    // m_pots is left out because it divides the chips already counted in the desk's pot. Stacks
    // 990 and 980 with bets 10 and 20 make 2000, and still do once the 30 is in the pot.
    long long total = state.m_collectedFunds + state.m_desk.m_pot + state.m_desk.m_rake;
    for (const auto& s : state.m_seats)
    {
        total += s.m_cash + s.m_bet + s.m_ante;
    }
    return total;
}

} // namespace Poker::test
