// Applying animation events to the game states (both halves, base and poker form).
// Placeholder bodies until the event records are in; the event layer fills them.

#include "gamestate/cclientgamestate.h"
#include "gamestate/cclientgamestatebase.h"

namespace Poker
{

void CClientGameStateBase::applyAnimationEventPre(const CAnimationEvent&, const CClientGameStateBase&, bool)
{
}

void CClientGameStateBase::applyAnimationEvent(const CAnimationEvent&, const CClientGameStateBase&) {}

void CClientGameState::applyAnimationEventPre(const CAnimationEvent& event,
                                              const CClientGameStateBase& target, bool removeRakeFromPot)
{
    CClientGameStateBase::applyAnimationEventPre(event, target, removeRakeFromPot);
}

void CClientGameState::applyAnimationEvent(const CAnimationEvent& event, const CClientGameStateBase& target)
{
    CClientGameStateBase::applyAnimationEvent(event, target);
}

} // namespace Poker
