#pragma once
// The table window's controls before the skin loads them: empty instances of the kit's classes.
#include "gamestate/cclientgamestatebase.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"

#include <memory>

namespace Poker::forms::tablecontrols
{

template <typename T, typename E> std::unique_ptr<T> control(E* events)
{
    return std::unique_ptr<T>(T::createInstance(0, events));
}

inline std::unique_ptr<scl::IStatic> label()
{
    return std::unique_ptr<scl::IStatic>(scl::IStatic::createInstance(0, nullptr));
}

// A control the skin created.
inline bool isLive(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

// A control the skin created and that is not hidden.
inline bool isShown(const scl::IWindow* window)
{
    return isLive(window) && !window->isHidden();
}

// The player's own seat in the state; null when he has none.
inline const CClientSeat* ownSeat(const CClientGameStateBase& state)
{
    return state.m_clientIdx < state.m_seats.size() ? &state.m_seats[state.m_clientIdx] : nullptr;
}

} // namespace Poker::forms::tablecontrols
