/*
 * Converts between an anchored rectangle and its plain edges. left() and top() derive the start
 * edges from anchor, size and alignment, and the other edges build on them. The setters run the
 * same arithmetic backwards through anchorFor(), moving the anchor and leaving the size alone, so
 * a size has to be set before the edges that depend on it.
 */
#include "scl/base/sclposition.h"

#include <algorithm>
#include <cmath>

namespace Poker::scl
{

int half(int v)
{
    return static_cast<int>(std::round(v * 0.5));
}

CPosition::CPosition(const CPoint& anchor, const CSize& size, int hAlign_, int vAlign_)
    : CPoint(anchor), CSize(size), hAlign(hAlign_), vAlign(vAlign_)
{
}

CPosition::CPosition(int x_, int y_, int w, int h, int hAlign_, int vAlign_)
    : CPoint(x_, y_), CSize(w, h), hAlign(hAlign_), vAlign(vAlign_)
{
}

// QRect's right() and bottom() are inclusive, one less than left + width, hence the + 1.
CPosition::CPosition(const QRect& r, int hAlign_, int vAlign_)
    : CPoint(r.left(), r.top()), CSize(r.right() - r.left() + 1, r.bottom() - r.top() + 1), hAlign(hAlign_),
      vAlign(vAlign_)
{
}

// Replaces the whole object: alignment returns to 0 and the fixed flags to false.
CPosition& CPosition::operator=(const QRect& r)
{
    *this = CPosition(r, 0, 0);
    return *this;
}

// For example, an anchor at 10 with width 5 starts at 10 - 3 = 7 when centred and at 5 when right
// aligned.
int CPosition::left() const
{
    switch (hAlign)
    {
    case 0:
        return x;
    case 1:
        return x - half(width);
    default:
        return x - width;
    }
}

int CPosition::top() const
{
    switch (vAlign)
    {
    case 0:
        return y;
    case 1:
        return y - half(height);
    default:
        return y - height;
    }
}

namespace
{
// The anchor coordinate that puts the edge selected by `edge` (0 start, 1 centre,
// 2 end) at v, for an anchor aligned by `align`.
int anchorFor(int edge, int align, int v, int len)
{
    // Position of the wanted edge relative to the start edge.
    const int edgeOffset = edge == 0 ? 0 : (edge == 1 ? half(len) : len);
    // For example, right edge 100, width 5, centred anchor: start is 95 and the anchor 98, from
    // which left() gives 95 again. Both directions must use half() or odd lengths would drift by a
    // pixel.
    const int start = v - edgeOffset;
    switch (align)
    {
    case 0:
        return start;
    case 1:
        return start + half(len);
    default:
        return start + len;
    }
}
} // namespace

void CPosition::setLeft(int v)
{
    x = anchorFor(0, hAlign, v, width);
}

void CPosition::setCenterX(int v)
{
    x = anchorFor(1, hAlign, v, width);
}

void CPosition::setRight(int v)
{
    x = anchorFor(2, hAlign, v, width);
}

void CPosition::setTop(int v)
{
    y = anchorFor(0, vAlign, v, height);
}

void CPosition::setCenterY(int v)
{
    y = anchorFor(1, vAlign, v, height);
}

void CPosition::setBottom(int v)
{
    y = anchorFor(2, vAlign, v, height);
}

// Start edges are inside and end edges outside, so adjoining rectangles never share a point and a
// zero width or height contains none.
bool CPosition::contains(const CPoint& p) const
{
    const int l = left();
    const int t = top();
    return l <= p.x && p.x < l + width && t <= p.y && p.y < t + height;
}

// Empty means that position and size are all zero; a zero-sized rectangle elsewhere still
// stretches the result. A lone non-empty operand is returned with its own alignment, while a real
// union is aligned to the top left.
CPosition CPosition::united(const CPosition& a, const CPosition& b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    const int l = std::min(a.left(), b.left());
    const int t = std::min(a.top(), b.top());
    return CPosition(l, t, std::max(a.right(), b.right()) - l, std::max(a.bottom(), b.bottom()) - t, 0, 0);
}

// Truncates toward zero: 5 * 0.5 gives 2 and -5 * 0.5 gives -2. Alignment is kept, the fixed flags
// are not.
CPosition CPosition::scaled(double f) const
{
    return CPosition(static_cast<int>(x * f), static_cast<int>(y * f), static_cast<int>(width * f),
                     static_cast<int>(height * f), hAlign, vAlign);
}

// Compares anchors, not covered areas: the same area described with another alignment is unequal.
bool CPosition::operator==(const CPosition& o) const
{
    return x == o.x && y == o.y && width == o.width && height == o.height && hAlign == o.hAlign &&
           vAlign == o.vAlign;
}

} // namespace Poker::scl
