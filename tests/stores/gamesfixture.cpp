/*
 * Supplies fixed data for tests of a three-seat hand: a host that answers look-ups from maps, a
 * state of the previous game and five messages that play one hand from the blinds to the pay-out.
 * Each message pairs a table state with the animation events that lead to it. The chips of seats,
 * bets and pot add up to 3000 in every state of the hand, so a change to one amount needs a
 * matching change elsewhere.
 */
#include "gamesfixture.h"

#include <string>

namespace Poker::cdm::test
{

CFakeGamesHost::CFakeGamesHost()
{
    CTableInfoPermanent table;
    table.m_tableId = kTableId;
    table.m_gameType = 'H';
    table.m_potType = 'U';
    m_tables[kTableId] = table;
    m_previousGames[kGameId] = kPreviousGameId;
}

CTableInfoPermanent CFakeGamesHost::tableInfoPermanent(uint32_t tableId) const
{
    auto it = m_tables.find(tableId);
    return it == m_tables.end() ? CTableInfoPermanent() : it->second;
}

// Goes by gameId alone, ignoring the table and the entry; 0 means that no previous game is known.
uint32_t CFakeGamesHost::previousGameIdForEntry(uint32_t /*tableId*/, uint64_t /*playerEntryIdx*/,
                                                uint32_t gameId) const
{
    auto it = m_previousGames.find(gameId);
    return it == m_previousGames.end() ? 0 : it->second;
}

CTournamentLevelInfo CFakeGamesHost::tournamentLevel(uint32_t tournamentId) const
{
    auto it = m_levels.find(tournamentId);
    return it == m_levels.end() ? CTournamentLevelInfo() : it->second;
}

// The client sits in seat 0, so that seat gets kClientPlayerId itself and the others the ids after
// it.
CClientGameState tableOfThree(uint32_t gameId)
{
    CClientGameState s(3);
    s.m_gameType = 'H';
    s.m_potType = 'U';
    s.m_tableId = kTableId;
    s.m_gameId = gameId;
    s.m_clientIdx = 0;
    for (size_t i = 0; i < s.m_seats.size(); ++i)
    {
        auto& seat = s.m_seats[i];
        seat.m_playerId = static_cast<uint32_t>(kClientPlayerId + i);
        seat.m_nick = lum::base::CStringUtf8(("player" + std::to_string(i)).c_str());
        seat.m_cash = 1000;
        seat.m_stateFlags = CBaseSeat::kChanged;
    }
    return s;
}

CClientGameState previousHand()
{
    CClientGameState s = tableOfThree(kPreviousGameId);
    s.m_tableState = 3;
    s.m_dealerIdx = 2;
    s.m_activeIdx = 1;
    return s;
}

std::vector<CHandMessage> holdemHand()
{
    std::vector<CHandMessage> hand;
    CClientGameState s = tableOfThree(kGameId);
    // A reference into s: the steps below change s in place and push_back() stores a copy, so
    // amounts and flags carry over until they are set again.
    auto& seats = s.m_seats;

    s.m_tableState = 1;
    s.m_dealerIdx = 0;
    s.m_SBIdx = 1;
    s.m_BBIdx = 2;
    for (auto& seat : seats)
    {
        seat.m_stateFlags |= CBaseSeat::kDealt;
    }
    seats[1].m_cash = 995;
    seats[1].m_bet = 5;
    seats[2].m_cash = 990;
    seats[2].m_bet = 10;
    // Just the client's own cards have values; the other two hands are dealt but hold -1.
    seats[0].m_cards.setCards({48, 44});
    seats[1].m_cards.setCards({-1, -1});
    seats[2].m_cards.setCards({-1, -1});
    s.m_maxBet = 10;
    s.m_activeIdx = 0;
    s.m_availableActions = {kFold, kCall, kRaise};
    hand.push_back({s,
                    {CAnimationEvent::changeDealer(0), CAnimationEvent::changeBet(1, 5),
                     CAnimationEvent::changeBet(2, 10), CAnimationEvent::cardToPlayer(1),
                     CAnimationEvent::cardToPlayer(2), CAnimationEvent::cardToPlayer(0),
                     CAnimationEvent::cardToPlayer(1), CAnimationEvent::cardToPlayer(2),
                     CAnimationEvent::cardToPlayer(0)}});

    // Seat 0 calls 10, seat 1 adds 5 to its 5 and seat 2 checks, so each has paid 10 and the three
    // bets become the pot of 30.
    for (auto& seat : seats)
    {
        seat.m_cash = 990;
        seat.m_bet = 0;
    }
    s.m_desk.m_pot = 30;
    s.m_pots = {30};
    s.m_maxBet = 0;
    s.m_activeIdx = CClientGameStateBase::kNoSeat;
    s.m_availableActions.clear();
    hand.push_back({s,
                    {CAnimationEvent::playerAction(0, kCall, 10), CAnimationEvent::changeBet(0, 10),
                     CAnimationEvent::changeActive(1), CAnimationEvent::playerAction(1, kCall, 5),
                     CAnimationEvent::changeBet(1, 5), CAnimationEvent::changeActive(2),
                     CAnimationEvent::playerAction(2, kCheck, 0), CAnimationEvent::betsToPot()}});

    s.m_desk.m_board = {0, 13, 26};
    s.m_roundN = 1;
    s.m_activeIdx = 1;
    hand.push_back({s,
                    {CAnimationEvent::cardToTable(0), CAnimationEvent::cardToTable(0),
                     CAnimationEvent::cardToTable(0), CAnimationEvent::changeActive(1)}});

    // Seat 0 pays 60 and seat 1 pays 20: their 990 falls to 930 and 970, and the pot grows from 30
    // to 110.
    seats[0].m_cash = 930;
    seats[1].m_cash = 970;
    seats[1].m_stateFlags |= CBaseSeat::kFolded;
    seats[2].m_stateFlags |= CBaseSeat::kFolded;
    s.m_desk.m_pot = 110;
    s.m_pots = {110};
    s.m_activeIdx = CClientGameStateBase::kNoSeat;
    hand.push_back({s,
                    {CAnimationEvent::playerAction(1, kBet, 20), CAnimationEvent::changeBet(1, 20),
                     CAnimationEvent::changeActive(2), CAnimationEvent::playerAction(2, kFold, 0),
                     CAnimationEvent::changeActive(0), CAnimationEvent::playerAction(0, kRaise, 60),
                     CAnimationEvent::changeBet(0, 60), CAnimationEvent::changeActive(1),
                     CAnimationEvent::playerAction(1, kFold, 0), CAnimationEvent::betsToPot()}});

    // 930 plus the pot of 110. It comes back in two parts: 40 is the share of the raise to 60 that
    // the bet of 20 did not match, and 70 is what was won (30 + 20 + 20).
    seats[0].m_cash = 1040;
    s.m_desk.m_pot = 0;
    s.m_pots = {0};
    s.m_tableState = 3;
    hand.push_back({s,
                    {CAnimationEvent::potToPlayer(0, 40, 0, true), CAnimationEvent::potToCash(0, 40, 0, true),
                     CAnimationEvent::playerWin(0, 70), CAnimationEvent::potToPlayer(0, 70, 0),
                     CAnimationEvent::potToCash(0, 70, 0)}});
    return hand;
}

} // namespace Poker::cdm::test
