#pragma once

#include "cdm/stores/cstoredgame.h"

#include "gamestate/canimationevent.h"

#include <cstdint>

namespace Poker::cdm
{

// A viewer's place in a game, owned by the viewer. (w, e) with 0 < w and e below record w's
// event count: the next forward step animates event e of record w. e at the event count: the
// next forward step shows record w's own state and moves on to (w + 1, 0).
struct CGamePosition
{
    CGamePosition() = default;
    // A new position at the start of the game.
    explicit CGamePosition(uint32_t gameId) : m_gameId(gameId) {}

    // The next forward step first announces the whole game.
    bool m_firstStep = true;
    // Forward steps post game notifications.
    bool m_notify = true;
    uint32_t m_gameId = 0;
    uint64_t m_stateIndex = 0;
    uint64_t m_eventIndex = 0;
};

// One step of a game's animation; the states are shared and never changed.
struct CAnimationFrame
{
    CGameStatePtr m_before;
    // m_before with the first half of the event applied.
    CGameStatePtr m_during;
    // The event, or a marker: type 13 (a stored state shown unchanged) or 14 (past the end).
    CAnimationEvent m_event;
    CGameStatePtr m_after;
};

} // namespace Poker::cdm
