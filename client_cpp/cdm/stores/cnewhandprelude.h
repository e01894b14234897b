#pragma once

#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestatebase.h"

#include <memory>
#include <optional>
#include <vector>

namespace Poker::cdm
{

// The two records made up before the first state of a new hand, so that the table is shown
// waiting and empty, then dealt with the blinds and antes still in the stacks and the button
// where it was, and the deal is animated from there.
class CNewHandPrelude
{
public:
    // m_waiting for the record two seconds before the received one, m_dealing for one second before.
    struct CStates
    {
        std::unique_ptr<CClientGameStateBase> m_waiting;
        std::unique_ptr<CClientGameStateBase> m_dealing;
    };

    // The prelude of received state `received` after `previous` with the received events; nothing
    // when the two are not both poker or both rummy states. Throws std::out_of_range, before
    // anything is returned, for a bet or ante event whose seat is not a seat of the state.
    static std::optional<CStates> build(const CClientGameStateBase& received,
                                        const CClientGameStateBase& previous,
                                        const std::vector<CAnimationEvent>& events);

    // A new state of the same class as `like` (poker, rummy, else the base class) with as many
    // blank seats; a base state without seats for no state.
    static std::unique_ptr<CClientGameStateBase> emptyStateLike(const CClientGameStateBase* like);
};

} // namespace Poker::cdm
