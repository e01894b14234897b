#pragma once

#include "lum/base/cstringutf8.h"

namespace Poker::gui
{
class CResLoader;
}

namespace Poker::scl
{
class CPosition;
}

namespace Poker::forms
{

// A panel's position moved to the top-left corner of the node's position (its size stays); kept
// for an empty path or a node without a position.
void placeAtNode(gui::CResLoader& loader, const lum::base::CStringUtf8& path, scl::CPosition& position);

} // namespace Poker::forms
