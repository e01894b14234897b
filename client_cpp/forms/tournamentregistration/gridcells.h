#pragma once

#include "lum/base/cstringutf8.h"

class QWidget;

namespace Poker::scl
{
class CGrid;
class IWindow;
} // namespace Poker::scl

namespace Poker::forms
{

// Puts the control, centred in a plain container at least its size, into the grid's cell; the
// container (owned by the grid's view until the caller deletes it), or null when the grid has no
// such cell or the control no widget.
QWidget* placeInGridCell(scl::CGrid& grid, int row, const lum::base::CStringUtf8& columnId,
                         scl::IWindow& control);

} // namespace Poker::forms
