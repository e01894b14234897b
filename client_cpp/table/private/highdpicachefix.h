#pragma once
// Keeps cached scene items sharp on a high-resolution screen: a painter on an item cache pixmap
// of a lower pixel ratio than the application's is moved to a transparent replacement of the
// same logical size at the application's ratio, with its render hints and world transform.

class QPainter;

namespace Poker::gui
{

// True when the painter was moved to a replacement.
bool fixHighDpiCachePainter(QPainter* painter);
// The same with the application's ratio given.
bool fixHighDpiCachePainter(QPainter* painter, double applicationRatio);

} // namespace Poker::gui
