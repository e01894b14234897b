/*
 * Reads states out of a stored game and copies them into caller-owned objects. Missing records
 * yield the shared empty state, while a copy that cannot be made throws.
 */
#include "cdm/stores/cstoredgame.h"

#include "lum/base/datetime.h"
#include "lum/base/eexception.h"

namespace Poker::cdm
{

namespace
{

const char* const kCastingFailed = "GameState casting failed";

} // namespace

CStoredGameSummary::CStoredGameSummary()
    : m_gameStart(lum::base::nullDateTime()), m_gameEnd(lum::base::nullDateTime())
{
}

CGameStatePtr lastState(const CStoredGame& game, bool withRevealed)
{
    if (game.m_states.empty())
    {
        return emptyGameState();
    }
    return game.m_states.back()->stateFor(withRevealed);
}

CGameStatePtr previousState(const CStoredGame& game, bool withRevealed)
{
    if (game.m_states.size() < 2)
    {
        return emptyGameState();
    }
    // With three records this is index 1, the middle one.
    return game.m_states[game.m_states.size() - 2]->stateFor(withRevealed);
}

void copyGameState(const CStoredGameState& record, CClientGameStateBase& target, bool withRevealed)
{
    const auto& state = record.stateFor(withRevealed);
    if (!state)
    {
        throw lum::base::ELogicError(kCastingFailed);
    }
    // The qualified call assigns the base part only; whatever a derived target adds keeps its
    // value.
    target.CClientGameStateBase::operator=(*state);
}

void copyGameState(const CStoredGameState& record, CClientGameState& target, bool withRevealed)
{
    // A null state also casts to null, so a missing state and one of another type both throw.
    const auto* poker = dynamic_cast<const CClientGameState*>(record.stateFor(withRevealed).get());
    if (!poker)
    {
        throw lum::base::ELogicError(kCastingFailed);
    }
    target = *poker;
}

} // namespace Poker::cdm
