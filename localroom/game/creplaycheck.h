#pragma once

#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestate.h"
#include "gamestate/crummyclientgamestate.h"

#include <string>
#include <vector>

namespace localroom
{

// Replays a game state's events on the state before it with the client's own game-state code
// and compares the result with the new state, on what the events move: for every seat whose
// player stayed, its stack, bet, ante and cards; the boards, pot and rake of the desk; the
// dealer and the active seat; the highest bet. A state of another game (or the first state) is
// not replayed: it opens a game of its own and must carry no events.
// Returns an empty text when the state follows, else what differs.
std::string replayMismatch(const Poker::CClientGameState* previous, const Poker::CClientGameState& next,
                           const std::vector<Poker::CAnimationEvent>& events);

// The same for a rummy state, on what the events move there: every staying seat's cards, the
// dealer and the active seat.
std::string rummyReplayMismatch(const Poker::CRummyClientGameState* previous,
                                const Poker::CRummyClientGameState& next,
                                const std::vector<Poker::CAnimationEvent>& events);

} // namespace localroom
