#pragma once

#include "lum/base/cstringutf8.h"

namespace Poker::gui
{
class CResLoader;
}

namespace Poker::scl
{
class IWindow;
}

namespace Poker::forms
{

// Moves a loaded panel's window to the top-left corner of the node's position (its size stays);
// nothing for an empty path or a node without a position.
void placeAtNode(gui::CResLoader& loader, scl::IWindow& panel, const lum::base::CStringUtf8& path);

} // namespace Poker::forms
