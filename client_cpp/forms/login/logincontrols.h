#pragma once

#include "scl/ui/iwindow.h"

namespace Poker::forms
{

// The login forms' controls are made by their skin nodes: a control without a node has no window.
inline bool controlExists(const scl::IWindow* window)
{
    return window && window->isWindow();
}

inline void destroyControl(scl::IWindow* window)
{
    if (controlExists(window))
        window->destroyWindow();
}

} // namespace Poker::forms
