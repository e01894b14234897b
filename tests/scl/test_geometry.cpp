/*
 * Checks the integer arithmetic of anchored rectangles and the conversions of packed colours. A
 * position stores an anchor, a size and two alignments; its edges, centre and corner points are
 * derived from these with half(), and the setters solve the same equations backwards for the
 * anchor. The expected numbers therefore rest on the rounding rule of the first test. The colour
 * tests tie the byte order of the packed value to QColor and to the hex text, in both directions.
 */
#include "scl/base/sclcolor.h"
#include "scl/base/sclposition.h"

#include <gtest/gtest.h>

using namespace Poker::scl;
using lum::base::CStringUtf8;

TEST(Half, RoundsHalfAwayFromZero)
{
    const int cases[][2] = {{5, 3}, {4, 2}, {-5, -3}, {-4, -2}, {1, 1}, {-1, -1}, {0, 0}, {7, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(half(c[0]), c[1]) << c[0];
}

struct EdgeCase
{
    // Alignment 0 puts the anchor at the start and 1 at the centre; the table expects other
    // values, such as 7 and -1, to act like 2, with the anchor at the end.
    int align;
    int len;
    int anchor;
    int start, end, centre; // left/top, right/bottom, centerX/centerY
};

void PrintTo(const EdgeCase& c, std::ostream* os)
{
    *os << "align " << c.align << " length " << c.len << " anchor " << c.anchor;
}

class PositionEdges : public ::testing::TestWithParam<EdgeCase>
{
};

TEST_P(PositionEdges, HorizontalAndVerticalFollowTheTable)
{
    const EdgeCase c = GetParam();
    // The other axis gets anchor 0, length 1 and alignment 0, so a mix-up of the axes would show
    // in the numbers.
    const CPosition h(c.anchor, 0, c.len, 1, c.align, 0);
    EXPECT_EQ(h.left(), c.start);
    EXPECT_EQ(h.right(), c.end);
    EXPECT_EQ(h.centerX(), c.centre);
    const CPosition v(0, c.anchor, 1, c.len, 0, c.align);
    EXPECT_EQ(v.top(), c.start);
    EXPECT_EQ(v.bottom(), c.end);
    EXPECT_EQ(v.centerY(), c.centre);
}

// With length 5, half is 3: centred on 10 the start is 10 - 3 = 7 and the end 7 + 5 = 12. The
// centre is start plus half, so alignment 2 gives 5 + 3 = 8, not 7. Negative lengths are kept as
// they are: -5 centred on 10 starts at 10 + 3 = 13 and ends at 8.
INSTANTIATE_TEST_SUITE_P(Alignments, PositionEdges,
                         ::testing::Values(EdgeCase{0, 5, 10, 10, 15, 13}, EdgeCase{1, 5, 10, 7, 12, 10},
                                           EdgeCase{2, 5, 10, 5, 10, 8}, EdgeCase{7, 5, 10, 5, 10, 8},
                                           EdgeCase{-1, 5, 10, 5, 10, 8}, EdgeCase{1, 4, 10, 8, 12, 10},
                                           EdgeCase{1, -5, 10, 13, 8, 10}, EdgeCase{0, -5, 10, 10, 5, 7},
                                           EdgeCase{2, 6, -3, -9, -3, -6}));

TEST(Position, AnchorPointsOfACentredRectangle)
{
    const CPosition p(10, 20, 5, 7, 1, 1); // left 7, right 12, top 16, bottom 23
    EXPECT_EQ(p.topLeft(), CPoint(7, 16));
    EXPECT_EQ(p.topCenter(), CPoint(10, 16));
    EXPECT_EQ(p.topRight(), CPoint(12, 16));
    EXPECT_EQ(p.centerLeft(), CPoint(7, 20));
    EXPECT_EQ(p.center(), CPoint(10, 20));
    EXPECT_EQ(p.centerRight(), CPoint(12, 20));
    EXPECT_EQ(p.bottomLeft(), CPoint(7, 23));
    EXPECT_EQ(p.bottomCenter(), CPoint(10, 23));
    EXPECT_EQ(p.bottomRight(), CPoint(12, 23));
}

struct SetterCase
{
    int align;
    int len;
    int v;
    // Alignment 1, length 5, target 20: the left edge needs x = 20 + 3 = 23, the centre 20, the
    // right edge 20 - 5 + 3 = 18.
    int xLeft, xCenter, xRight; // anchor after setLeft(v), setCenterX(v), setRight(v)
};

void PrintTo(const SetterCase& c, std::ostream* os)
{
    *os << "align " << c.align << " length " << c.len << " to " << c.v;
}

class PositionSetters : public ::testing::TestWithParam<SetterCase>
{
};

TEST_P(PositionSetters, MoveOneEdgeKeepingSizeAndAlignment)
{
    const SetterCase c = GetParam();
    CPosition h(100, 100, c.len, c.len, c.align, c.align);
    h.setLeft(c.v);
    EXPECT_EQ(h.x, c.xLeft);
    EXPECT_EQ(h.left(), c.v);
    h.setCenterX(c.v);
    EXPECT_EQ(h.x, c.xCenter);
    EXPECT_EQ(h.centerX(), c.v);
    h.setRight(c.v);
    EXPECT_EQ(h.x, c.xRight);
    EXPECT_EQ(h.right(), c.v);

    h.setTop(c.v);
    EXPECT_EQ(h.y, c.xLeft);
    h.setCenterY(c.v);
    EXPECT_EQ(h.y, c.xCenter);
    h.setBottom(c.v);
    EXPECT_EQ(h.y, c.xRight);
    EXPECT_EQ(h.width, c.len);
    EXPECT_EQ(h.hAlign, c.align);
}

INSTANTIATE_TEST_SUITE_P(Alignments, PositionSetters,
                         ::testing::Values(SetterCase{0, 5, 20, 20, 17, 15}, SetterCase{1, 5, 20, 23, 20, 18},
                                           SetterCase{2, 5, 20, 25, 22, 20}, SetterCase{3, 5, 20, 25, 22, 20},
                                           SetterCase{1, 4, -7, -5, -7, -9}));

TEST(Position, DefaultIsAllZero)
{
    const CPosition p;
    EXPECT_TRUE(p.isEmpty());
    EXPECT_EQ(p.hAlign, 0);
    EXPECT_EQ(p.vAlign, 0);
    EXPECT_FALSE(p.fixedWidth);
    EXPECT_FALSE(p.fixedHeight);
    // Alignment does not make a position non-empty.
    EXPECT_TRUE(CPosition(0, 0, 0, 0, 2, 2).isEmpty());
    EXPECT_FALSE(CPosition(0, 0, 1, 0).isEmpty());
}

TEST(Position, ContainsExcludesRightAndBottomEdges)
{
    const CPosition p(10, 10, 5, 5, 1, 1); // 7..11 x 7..11
    EXPECT_TRUE(p.contains(CPoint(7, 7)));
    EXPECT_TRUE(p.contains(CPoint(11, 11)));
    EXPECT_FALSE(p.contains(CPoint(12, 7)));
    EXPECT_FALSE(p.contains(CPoint(7, 12)));
    EXPECT_FALSE(p.contains(CPoint(6, 8)));
}

TEST(Position, UnitedCopiesTheNonEmptyOneExactly)
{
    CPosition b(10, 10, 5, 5, 2, 1);
    b.fixedWidth = true;
    const CPosition u = CPosition::united(CPosition(), b);
    // Equality leaves the fixed flags out, so the copied flag needs its own check.
    EXPECT_EQ(u, b);
    EXPECT_TRUE(u.fixedWidth);
    EXPECT_EQ(CPosition::united(b, CPosition()).hAlign, 2);

    const CPosition a(0, 0, 4, 4);
    const CPosition c = CPosition::united(a, b); // b spans 5..10 x 7..12
    // A real union is anchored at its top left with alignment 0, so b's alignment and flag do not
    // carry over.
    EXPECT_EQ(c, CPosition(0, 0, 10, 12, 0, 0));
    EXPECT_FALSE(c.fixedWidth);
}

TEST(Position, ScaledTruncatesAndDropsFlags)
{
    CPosition p(3, 3, 5, 5, 1, 2);
    p.fixedWidth = p.fixedHeight = true;
    // 3 * 1.5 = 4.5 becomes 4 and 5 * 1.5 = 7.5 becomes 7; -4.5 becomes -4, so the cut is towards
    // zero and not downwards.
    const CPosition s = p.scaled(1.5);
    EXPECT_EQ(s, CPosition(4, 4, 7, 7, 1, 2));
    EXPECT_FALSE(s.fixedWidth);
    EXPECT_FALSE(s.fixedHeight);
    EXPECT_EQ(CPosition(-3, -3, 5, 5).scaled(1.5), CPosition(-4, -4, 7, 7));
}

TEST(Position, QRectConversionBothWays)
{
    // QRect counts its corner pixels in: 11 - 2 + 1 = 10 wide and 7 - 3 + 1 = 5 high.
    const QRect r(QPoint(2, 3), QPoint(11, 7)); // inclusive corners
    const CPosition p(r, 0, 0);
    EXPECT_EQ(p, CPosition(2, 3, 10, 5));
    EXPECT_EQ(p.toQRect(), r);
    CPosition q(1, 1, 1, 1, 2, 2);
    q.fixedWidth = true;
    q = r;
    EXPECT_EQ(q.hAlign, 0);
    EXPECT_FALSE(q.fixedWidth);
    EXPECT_EQ(CPosition(10, 10, 4, 6, 1, 2).toQRect(), QRect(8, 4, 4, 6));
}

TEST(Position, EqualityIgnoresFlags)
{
    CPosition a(1, 2, 3, 4, 1, 1);
    CPosition b = a;
    b.fixedHeight = true;
    EXPECT_EQ(a, b);
    b.vAlign = 2;
    EXPECT_NE(a, b);
}

TEST(Color, ByteOrderHasRedLowest)
{
    const CColor c(0x80, 0x40, 0x20, 0x10);
    EXPECT_EQ(c.value, 0x10204080u);
    EXPECT_EQ(c.toQColor(), QColor(0x80, 0x40, 0x20, 0x10));
    EXPECT_EQ(CColor::fromQColor(QColor(1, 2, 3, 4)).value, 0x04030201u);
}

TEST(Color, HexTextOut)
{
    const CColor red(255, 0, 0, 255);
    EXPECT_EQ(CColor::toHexString(red, false), "#FF0000");
    EXPECT_EQ(CColor::toHexString(red, true), "#FFFF0000");
    const CColor c(0, 128, 255, 128);
    EXPECT_EQ(CColor::toHexString(c, false), "#0080FF");
    EXPECT_EQ(CColor::toHexString(c, true), "#800080FF");
}

TEST(Color, HexTextIn)
{
    // Text that does not parse gives 0, the same value as a valid "#00000000", so a caller cannot
    // tell the two apart. Six digits get alpha FF: #ff8000 becomes 0xFF0080FF. The cases with a
    // sign or a blank have the right length, and a lenient number parser would let them through.
    const struct
    {
        const char* text;
        uint32_t value;
    } cases[] = {
        {"#ff8000", 0xFF0080FFu}, {"#FF8000", 0xFF0080FFu}, {"#80FF8000", 0x800080FFu},
        {"#00000000", 0u},        {"ff8000", 0u},           {"#ff800", 0u},
        {"#ff80000", 0u},         {"#GG8000", 0u},          {"#ff80zz", 0u},
        {"#-f8000", 0u},          {"# f8000", 0u},          {"", 0u},
        {"#ff80\xC3\xA9", 0u}, // seven characters, one of them not ASCII
    };
    for (const auto& c : cases)
        EXPECT_EQ(CColor::fromHexString(CStringUtf8(c.text)).value, c.value) << c.text;
}

TEST(Color, HexRoundTrip)
{
    // Alpha has to be written out: without it the text would come back with alpha FF. 0x12345678
    // travels as #12785634.
    for (uint32_t v : {0u, 0xFFFFFFFFu, 0x12345678u, 0xFF0080FFu, 0x01020304u})
        EXPECT_EQ(CColor::fromHexString(CColor::toHexString(CColor(v), true)).value, v);
}
