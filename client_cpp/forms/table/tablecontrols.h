#pragma once
// The table window's controls before the skin loads them: empty instances of the kit's classes.
#include "scl/ui/istatic.h"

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

} // namespace Poker::forms::tablecontrols
