#pragma once

#include "cdm/stores/ctournamententrystatus.h"

#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestate.h"
#include "gamestate/cclientgamestatebase.h"
#include "logic/cardsset.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker::cdm
{

using CGameStatePtr = std::shared_ptr<const CClientGameStateBase>;

// One received game state with the animation events that lead to it from the record before.
// Stored states are never changed once stored; only m_revealedState may be replaced.
struct CStoredGameState
{
    // UTC date-time text of when the record was stored.
    lum::base::CStringUtf8 m_received;
    std::vector<CAnimationEvent> m_events;
    CGameStatePtr m_state;
    // m_state with the cards of players who mucked, from the replay seats; normally empty.
    CGameStatePtr m_revealedState;

    // The revealed variant when asked for and present, else the plain state.
    const CGameStatePtr& stateFor(bool withRevealed) const
    {
        return withRevealed && m_revealedState ? m_revealedState : m_state;
    }
};

// What the store knows of one game besides its states.
struct CStoredGameSummary
{
    CStoredGameSummary();

    uint32_t m_gameId = 0;
    // The player at the client's seat in the latest state that had one.
    uint32_t m_playerId = 0;
    lum::base::CStringUtf8 m_gameStart;
    lum::base::CStringUtf8 m_gameEnd;
    // UTC date-time text of when the client first saw the game.
    lum::base::CStringUtf8 m_firstSeen;
    CTournamentLevelInfo m_tournamentLevel;
    long long m_gamePot = 0;
    // What the game's pots and bets paid to its winners and the rake so far; a pot won without a
    // showdown may never lie on the desk of a stored state.
    long long m_paidOut = 0;
    int32_t m_chinesePoints = 0;
    // Names of the winners in first-seen order, each once.
    std::vector<lum::base::CStringUtf8> m_winners;
    bool m_replayReady = false;
    bool m_played = false;
    bool m_handHistoryStarted = false;
    lum::base::CStringUtf8 m_handHistoryText;
    bool m_handHistoryDone = false;
    CCardsSet m_tableCards;
    CCardsSet m_handCards;
};

// One game: its summary and its records, oldest first. Records are held by pointer so that
// appending does not move them.
struct CStoredGame
{
    CStoredGameSummary m_summary;
    std::vector<std::unique_ptr<CStoredGameState>> m_states;

    // Bookkeeping of the store's memory bound.
    uint64_t m_touched = 0;
    uint64_t m_created = 0;
};

// The last record's state, or the empty game state when the game has no records.
CGameStatePtr lastState(const CStoredGame& game, bool withRevealed);
// The state of the record before the last, or the empty game state with fewer than two records.
CGameStatePtr previousState(const CStoredGame& game, bool withRevealed);

// Copies the record's state (revealed variant when asked and present) into target through the
// base class's assignment. Throws lum::base::ELogicError "GameState casting failed" when the
// record holds no state.
void copyGameState(const CStoredGameState& record, CClientGameStateBase& target, bool withRevealed);
// The same into a poker state; also throws when the stored state is not a poker state.
void copyGameState(const CStoredGameState& record, CClientGameState& target, bool withRevealed);

} // namespace Poker::cdm
