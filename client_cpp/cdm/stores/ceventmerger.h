#pragma once

#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestatebase.h"

#include <vector>

namespace Poker::cdm
{

// Folds the animation events of one stored record that belong together (all blinds, a round of
// cards, all pot transfers, repeated pauses) into one event each, so that the table animates
// them at once. The absorbed events' values go into the surviving event's m_args, in order; the
// absorbed events are removed.
class CEventMerger
{
public:
    // previous: the state the events start from (its active and dealer seats are appended to the
    // change-active and change-dealer events).
    static void merge(std::vector<CAnimationEvent>& events, const CClientGameStateBase& previous);

    // The three passes, each on its own.
    static void mergeBetsAndActions(std::vector<CAnimationEvent>& events);
    static void appendStartingSeats(std::vector<CAnimationEvent>& events,
                                    const CClientGameStateBase& previous);
    static void mergeByType(std::vector<CAnimationEvent>& events);
};

} // namespace Poker::cdm
