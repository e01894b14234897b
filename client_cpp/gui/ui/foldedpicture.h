#pragma once

#include <QPixmap>

namespace Poker::gui
{

// A window's picture for its two states, one cell above the other: folded (the rows above `top`,
// then those from `from` on, in the picture's logical pixels) over the whole picture. A stretched
// fold fills its cell's height; otherwise it stands at the cell's top.
QPixmap foldedPictureRows(const QPixmap& whole, int top, int from, bool stretchFold);

} // namespace Poker::gui
