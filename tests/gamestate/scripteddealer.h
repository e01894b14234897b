#pragma once

#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestate.h"

#include <cstdint>
#include <vector>

namespace Poker::test
{

// A game state and the animation events that led to it from the previous one, as a game server
// sends them in one message.
struct CGameStateMessage
{
    CClientGameState state;
    std::vector<CAnimationEvent> events;
};

// A small Hold'em dealer for one table, seen by the client at one seat. It keeps the table as the
// server knows it and changes it the way the server does (money moved between stacks, bets and
// pots, cards dealt and shown), recording for every change the animation events the client
// needs to follow it. send() gives the state the client may see (other players' cards hidden
// until shown) with the events since the previous send.
//
// Only changes that events carry are made between two sends, so that every sent state is the
// previous one with its events applied: the hand's ids, blinds' seats and table state are set by
// beginHand, before the first send of the hand.
//
// Over the wire, send() puts the state and the events through their wire forms as a server and a
// client would: a seat goes in full only when it changed since the previous send (the client
// merges the others from its previous state), and since an event's args do not travel, every
// card gets an event of its own.
class CScriptedDealer
{
public:
    enum class EDelivery
    {
        InMemory,
        OverWire
    };

    // One seat per stack; player ids 101, 102 ... ; the client sits at clientSeat.
    CScriptedDealer(const std::vector<long long>& stacks, uint64_t clientSeat,
                    EDelivery delivery = EDelivery::InMemory);

    void beginHand(uint32_t gameId, uint64_t smallBlindSeat, uint64_t bigBlindSeat);
    void moveButton(uint64_t seat);
    // Blinds go from the stack into the bet, as any bet does.
    void postBlind(uint64_t seat, long long amount);
    // Antes go from the stack into the ante, and are gathered into the main pot together.
    void postAnte(uint64_t seat, long long amount);
    void collectAntes();
    // Deals the seats' two cards in two rounds, starting left of the button; one event per round.
    void dealHoleCards(const std::vector<std::vector<int>>& cards);
    void setActive(uint64_t seat);
    // The active seat acts, adding `chips` to its bet (0 for a check).
    void act(uint64_t seat, int32_t playerAction, long long chips);
    // Gathers every bet into the main pot; nothing when no seat has a bet.
    void collectBets();
    // The next board cards, one event for all of them.
    void dealBoard(const std::vector<int>& cards);
    void showCards(uint64_t seat);
    void takeRake(long long amount);
    // The winner's amount leaves the main pot, lands in front of the seat and goes to its stack.
    void payWinner(uint64_t seat, long long amount, const lum::base::CStringUtf8& combination);
    // A bet nobody called goes back from the main pot to the bettor's stack.
    void returnUncalled(uint64_t seat, long long amount);
    void showMessage(uint64_t seat, const lum::base::CStringUtf8& text);

    CGameStateMessage send();

    // All chips at the table: stacks, bets, antes, chips on their way to the pot, pot and rake.
    static long long chipsOnTable(const CClientGameState& state);

private:
    CClientSeat& seat(uint64_t index);
    void record(CAnimationEvent event) { m_events.push_back(std::move(event)); }

    // Marks every seat changed, as the seat operations of a server do when a collection touches all.
    void touchAllSeats();

    EDelivery m_delivery;
    CClientGameState m_state;
    std::vector<std::vector<int>> m_holeCards;
    std::vector<CAnimationEvent> m_events;
};

} // namespace Poker::test
