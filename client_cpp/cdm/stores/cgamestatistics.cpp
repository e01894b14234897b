#include "cdm/stores/cgamestatistics.h"

#include "cdm/stores/cstoredgame.h"

#include "gamestate/crummyclientgamestate.h"

#include <algorithm>

namespace Poker::cdm
{

namespace
{

constexpr int32_t kActionSmallBlind = 6;
constexpr int32_t kActionBigBlind = 7;
constexpr int32_t kActionShowCards = 10;
constexpr int32_t kTableShowdown = 2;

// A deal of one card to every dealt-in seat: the draw for the button, not a hand. A state with no
// dealt-in seat at all (a waiting state before or after the hand) is no such deal.
bool isDealerSelection(const CClientGameStateBase& state)
{
    return state.countSeatsWithFlag() > 0 && state.allFlaggedSeatsHaveOneCard();
}

struct CFlags
{
    bool acted = false;
    bool smallBlind = false;
    bool bigBlind = false;
    bool showed = false;
    bool won = false;
    bool sawFlop = false;
    bool potAwarded = false;
    bool streets[4] = {false, false, false, false};
};

// A rummy deal counts once the room lists its result for the player's seat: a deal
// that seat won is won with its cards laid down. The deal's number travels in one byte.
CGameStatistics ofRummyDeal(const CStoredGame& game, uint32_t playerId)
{
    CGameStatistics result;
    for (auto it = game.m_states.rbegin(); it != game.m_states.rend(); ++it)
    {
        const auto* state = dynamic_cast<const CRummyClientGameState*>((*it)->m_state.get());
        if (state == nullptr)
            continue;
        const uint64_t own = state->m_clientIdx;
        if (own >= state->m_seats.size() || state->m_seats[own].m_playerId != playerId)
            continue;
        for (const CRummyHandResults& deal : state->m_handResults)
        {
            if (static_cast<uint8_t>(deal.m_handNumber) != static_cast<uint8_t>(state->m_roundN))
                continue;
            const int32_t type = deal.seatResult(own).m_type;
            if (type == CRummySeatResult::Playing)
                continue;
            result.m_handsOther = 1;
            if (type == CRummySeatResult::Won)
            {
                result.m_potsWon = 1;
                result.m_potsWonShown = 1;
            }
            return result;
        }
    }
    return result;
}

bool isRummyGame(const CStoredGame& game)
{
    return !game.m_states.empty() &&
           dynamic_cast<const CRummyClientGameState*>(game.m_states.front()->m_state.get()) != nullptr;
}

} // namespace

CGameStatistics CGameStatistics::ofGame(const CStoredGame& game, uint32_t playerId)
{
    if (isRummyGame(game))
    {
        return ofRummyDeal(game, playerId);
    }
    uint64_t t = CClientGameStateBase::kNoSeat;
    CFlags f;
    for (const auto& record : game.m_states)
    {
        const CClientGameStateBase& state = *record->m_state;
        if (isDealerSelection(state))
        {
            return CGameStatistics();
        }
        const uint64_t client = state.m_clientIdx;
        if (client >= state.m_seats.size() || state.m_seats[client].m_playerId != playerId)
        {
            continue;
        }
        // The client's own seat from its first state of the hand on: blinds posted for it before
        // its first turn are events of that seat too.
        if (t == CClientGameStateBase::kNoSeat)
        {
            t = client;
        }
        const auto& actions = state.m_availableActions;
        if (!actions.empty())
        {
            if (t < state.m_seats.size())
            {
                const size_t n = state.m_seats[t].m_cards.cardsCount();
                for (size_t street = 0; street < 4; ++street)
                {
                    f.streets[street] = f.streets[street] || n > 3 + street;
                }
            }
            f.acted = true;
        }
        f.smallBlind = f.smallBlind || actions.count(kActionSmallBlind) != 0;
        f.bigBlind = f.bigBlind || actions.count(kActionBigBlind) != 0;

        // A folded seat stays dealt in: it saw only the cards dealt while it still held its hand.
        const bool tInHand = t < state.m_seats.size() && state.m_seats[t].isDealt() &&
                             (state.m_seats[t].m_stateFlags & CBaseSeat::kFolded) == 0;
        // At a showdown the room shows the cards of every seat still in the hand: by a show-cards
        // event of the seat, or by a showdown state of the table.
        f.showed = f.showed || (tInHand && state.m_tableState == kTableShowdown);
        for (const auto& event : record->m_events)
        {
            if (event.m_seatIdx == t)
            {
                if (event.m_type == atPlayerAction)
                {
                    f.smallBlind = f.smallBlind || event.m_action == kActionSmallBlind;
                    f.bigBlind = f.bigBlind || event.m_action == kActionBigBlind;
                    f.showed = f.showed || event.m_action == kActionShowCards;
                }
                else if (event.m_type == atPlayerShowCards)
                {
                    f.showed = true;
                }
                else if (event.m_type == atPlayerWin)
                {
                    f.won = true;
                }
            }
            if (tInHand && event.m_type == atCardToTable)
            {
                f.sawFlop = true;
            }
            if (event.m_type == atPotToPlayer)
            {
                f.potAwarded = true;
            }
        }
    }

    CGameStatistics result;
    if (!f.potAwarded || !f.acted)
    {
        return result;
    }
    const uint64_t flop = f.sawFlop ? 1 : 0;
    if (f.smallBlind)
    {
        result.m_handsSmallBlind = 1;
        result.m_flopsSmallBlind = flop;
    }
    else if (f.bigBlind)
    {
        result.m_handsBigBlind = 1;
        result.m_flopsBigBlind = flop;
    }
    else
    {
        result.m_handsOther = 1;
        result.m_flopsOther = flop;
    }
    if (f.won)
    {
        result.m_potsWon = 1;
        result.m_potsWonShown = f.showed ? 1 : 0;
    }
    result.m_fourthStreet = f.streets[0] ? 1 : 0;
    result.m_fifthStreet = f.streets[1] ? 1 : 0;
    result.m_sixthStreet = f.streets[2] ? 1 : 0;
    result.m_seventhStreet = f.streets[3] ? 1 : 0;
    return result;
}

CGameStatistics& CGameStatistics::operator+=(const CGameStatistics& o)
{
    m_handsSmallBlind += o.m_handsSmallBlind;
    m_handsBigBlind += o.m_handsBigBlind;
    m_handsOther += o.m_handsOther;
    m_flopsSmallBlind += o.m_flopsSmallBlind;
    m_flopsBigBlind += o.m_flopsBigBlind;
    m_flopsOther += o.m_flopsOther;
    m_potsWon += o.m_potsWon;
    m_potsWonShown += o.m_potsWonShown;
    m_fourthStreet += o.m_fourthStreet;
    m_fifthStreet += o.m_fifthStreet;
    m_sixthStreet += o.m_sixthStreet;
    m_seventhStreet += o.m_seventhStreet;
    return *this;
}

bool CGameStatistics::operator==(const CGameStatistics& o) const
{
    return m_handsSmallBlind == o.m_handsSmallBlind && m_handsBigBlind == o.m_handsBigBlind &&
           m_handsOther == o.m_handsOther && m_flopsSmallBlind == o.m_flopsSmallBlind &&
           m_flopsBigBlind == o.m_flopsBigBlind && m_flopsOther == o.m_flopsOther &&
           m_potsWon == o.m_potsWon && m_potsWonShown == o.m_potsWonShown &&
           m_fourthStreet == o.m_fourthStreet && m_fifthStreet == o.m_fifthStreet &&
           m_sixthStreet == o.m_sixthStreet && m_seventhStreet == o.m_seventhStreet;
}

} // namespace Poker::cdm
