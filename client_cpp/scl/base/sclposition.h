#pragma once

#include <QRect>

#include <cstdint>

namespace Poker::scl
{

// A point in logical pixels.
struct CPoint
{
    int32_t x = 0;
    int32_t y = 0;

    CPoint() = default;
    CPoint(int32_t ax, int32_t ay) : x(ax), y(ay) {}
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CPoint& o) const { return !(*this == o); }
};

// A size in logical pixels.
struct CSize
{
    int32_t width = 0;
    int32_t height = 0;

    CSize() = default;
    CSize(int32_t w, int32_t h) : width(w), height(h) {}
    bool operator==(const CSize& o) const { return width == o.width && height == o.height; }
    bool operator!=(const CSize& o) const { return !(*this == o); }
};

// Half of a length, rounded half away from zero (half(5) = 3, half(-5) = -3).
int half(int v);

// An anchored rectangle: the anchor point lies on the left edge, the centre or the
// right edge (hAlign 0, 1, 2) and on the top edge, the middle or the bottom edge
// (vAlign 0, 1, 2). Alignment values other than 0 and 1 behave as 2. Right and
// bottom are exclusive.
class CPosition : public CPoint, public CSize
{
public:
    int32_t hAlign = 0;
    int32_t vAlign = 0;
    bool fixedWidth = false;
    bool fixedHeight = false;

    CPosition() = default;
    CPosition(const CPoint& anchor, const CSize& size, int hAlign, int vAlign);
    CPosition(int x, int y, int w, int h, int hAlign = 0, int vAlign = 0);
    CPosition(const QRect& r, int hAlign, int vAlign);
    CPosition& operator=(const QRect& r);

    int left() const;
    int right() const { return left() + width; }
    int centerX() const { return left() + half(width); }
    int top() const;
    int bottom() const { return top() + height; }
    int centerY() const { return top() + half(height); }

    CPoint topLeft() const { return {left(), top()}; }
    CPoint topCenter() const { return {centerX(), top()}; }
    CPoint topRight() const { return {right(), top()}; }
    CPoint centerLeft() const { return {left(), centerY()}; }
    CPoint center() const { return {centerX(), centerY()}; }
    CPoint centerRight() const { return {right(), centerY()}; }
    CPoint bottomLeft() const { return {left(), bottom()}; }
    CPoint bottomCenter() const { return {centerX(), bottom()}; }
    CPoint bottomRight() const { return {right(), bottom()}; }

    void setLeft(int v);
    void setCenterX(int v);
    void setRight(int v);
    void setTop(int v);
    void setCenterY(int v);
    void setBottom(int v);

    CSize& size() { return *this; }
    const CSize& size() const { return *this; }
    CPoint& point() { return *this; }
    const CPoint& point() const { return *this; }

    bool isEmpty() const { return x == 0 && y == 0 && width == 0 && height == 0; }
    bool contains(const CPoint& p) const;
    static CPosition united(const CPosition& a, const CPosition& b);
    CPosition scaled(double f) const;
    QRect toQRect() const { return QRect(left(), top(), width, height); }

    // Flags are not compared.
    bool operator==(const CPosition& o) const;
    bool operator!=(const CPosition& o) const { return !(*this == o); }
};

} // namespace Poker::scl
