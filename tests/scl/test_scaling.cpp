#include "scl/base/sclscaling.h"

#include <gtest/gtest.h>

using namespace Poker::scl;

TEST(Scaling, AllModesZeroKeepEverything)
{
    const CScalingContext ctx(CSize(800, 600), CSize(1000, 300), CScaling());
    EXPECT_EQ(ctx.scaleX(100), 100);
    EXPECT_EQ(ctx.scaleY(-7), -7);
    EXPECT_EQ(ctx.scalePosX(55), 55);
    EXPECT_EQ(ctx.scalePosY(55), 55);
    EXPECT_EQ(ctx.scalePosition(CPosition(1, 2, 3, 4, 1, 2)), CPosition(1, 2, 3, 4, 1, 2));
}

struct ScaleCase
{
    const char* name;
    CScaling rule;
    CSize base;
    CSize current;
    bool round;
    std::vector<std::pair<float, float>> table;
    int in;
    int out;
};

void PrintTo(const ScaleCase& c, std::ostream* os)
{
    *os << c.name;
}

class ScalingWidth : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(ScalingWidth, ScaleX)
{
    ScaleCase c = GetParam();
    c.rule.round = c.round;
    for (const auto& f : c.table)
        c.rule.addFactor(f.first, f.second);
    const CScalingContext ctx(c.base, c.current, c.rule);
    EXPECT_EQ(ctx.scaleX(c.in), c.out) << c.name;
}

CScaling proportionalWidth(bool saveProportions = false)
{
    CScaling s(0, 0, 2, 0);
    s.saveProportions = saveProportions;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScalingWidth,
    ::testing::Values(
        ScaleCase{"proportional 1.25", proportionalWidth(), {800, 600}, {1000, 600}, false, {}, 100, 125},
        ScaleCase{"save proportions takes min ratio",
                  proportionalWidth(true),
                  {800, 600},
                  {1000, 600},
                  false,
                  {},
                  100,
                  100},
        ScaleCase{
            "shift by size difference", CScaling(0, 0, 1, 0), {800, 600}, {1000, 600}, false, {}, 100, 300},
        ScaleCase{
            "table truncated", proportionalWidth(), {800, 600}, {1000, 600}, false, {{1.2f, 0.5f}}, 100, 62},
        ScaleCase{
            "table rounded", proportionalWidth(), {800, 600}, {1000, 600}, true, {{1.2f, 0.5f}}, 100, 63},
        ScaleCase{"table entry above ratio unused",
                  proportionalWidth(),
                  {800, 600},
                  {1000, 600},
                  false,
                  {{1.3f, 0.5f}},
                  100,
                  125},
        ScaleCase{"shrink uses smallest from not below ratio",
                  proportionalWidth(),
                  {800, 600},
                  {400, 600},
                  false,
                  {{0.4f, 2.0f}, {0.6f, 1.5f}},
                  100,
                  75},
        ScaleCase{
            "positive input never gives zero", proportionalWidth(), {800, 600}, {1, 600}, false, {}, 100, 1},
        ScaleCase{"zero stays zero", proportionalWidth(), {800, 600}, {1, 600}, false, {}, 0, 0},
        ScaleCase{"shift of zero has no ratio",
                  CScaling(0, 0, 1, 0),
                  {800, 600},
                  {1000, 600},
                  false,
                  {{1.2f, 0.5f}},
                  0,
                  200},
        ScaleCase{
            "zero base keeps the value", proportionalWidth(), {0, 0}, {1000, 600}, false, {}, 100, 100}),
    [](const auto& info)
    {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(Scaling, FactorLookup)
{
    CScaling s;
    s.addFactor(0.6f, 1.5f);
    s.addFactor(0.4f, 2.0f);
    s.addFactor(1.2f, 0.5f);
    s.addFactor(1.5f, 0.25f);
    ASSERT_EQ(s.factors.size(), 4u);
    EXPECT_EQ(s.factors.front().first, 0.4f); // kept sorted
    EXPECT_EQ(s.factorFor(0.5f), 1.5f);
    EXPECT_EQ(s.factorFor(0.3f), 2.0f);
    // The walk takes any entry on its side of the table: the smallest "from" not
    // below a shrinking ratio, the largest not above a growing one.
    EXPECT_EQ(s.factorFor(0.7f), 0.5f);
    EXPECT_EQ(s.factorFor(1.0f), 1.0f);
    EXPECT_EQ(s.factorFor(1.1f), 1.5f);
    EXPECT_EQ(s.factorFor(2.0f), 0.25f);
    EXPECT_EQ(s.factorFor(1.25f), 0.5f);
    EXPECT_EQ(s.factorFor(3.0f), 0.25f);
    s.addFactor(1.2f, 0.75f); // same "from" replaces
    EXPECT_EQ(s.factors.size(), 4u);
    EXPECT_EQ(s.factorFor(1.25f), 0.75f);
    s.clearFactors();
    EXPECT_EQ(s.factorFor(1.25f), 1.0f);
}

TEST(Scaling, Defaults)
{
    const CScaling s(1, 2, 0, 1);
    EXPECT_EQ(s.xMode, 1);
    EXPECT_EQ(s.yMode, 2);
    EXPECT_FALSE(s.round);
    EXPECT_TRUE(s.isForceAspectRatio);
    EXPECT_FALSE(s.saveProportions);
    EXPECT_TRUE(CScaling::parseBool("true"));
    EXPECT_FALSE(CScaling::parseBool("True"));
    EXPECT_FALSE(CScaling::parseBool("1"));
}

TEST(Scaling, PositionsUseTheSmallerRatioOnlyWithBothFlags)
{
    CScaling s(2, 2, 2, 2);
    s.saveProportions = true;
    const CScalingContext plain(CSize(100, 100), CSize(200, 150), s);
    EXPECT_EQ(plain.scalePosX(10), 20);
    EXPECT_EQ(plain.scaleX(10), 15);
    s.scalePosOnProportionalResizing = true;
    const CScalingContext both(CSize(100, 100), CSize(200, 150), s);
    EXPECT_EQ(both.scalePosX(10), 15);
    EXPECT_EQ(both.scalePosY(10), 15);
}

TEST(Scaling, PointSizePositionAndRect)
{
    const CScalingContext ctx(CSize(100, 100), CSize(200, 300), CScaling(2, 1, 2, 1));
    EXPECT_EQ(ctx.scalePoint(CPoint(10, 10)), CPoint(20, 210));
    EXPECT_EQ(ctx.scaleSize(CSize(10, 10)), CSize(20, 210));
    const CPosition p = ctx.scalePosition(CPosition(10, 10, 10, 10, 1, 2));
    EXPECT_EQ(p, CPosition(20, 210, 20, 210, 1, 2));
    // Inclusive edges: width 9 means 10 pixels.
    const CPosition r = ctx.scaleRect(CPosition(10, 10, 9, 9));
    EXPECT_EQ(r.x, 20);
    EXPECT_EQ(r.width, 10 + 20 - 1 - 20); // right = 10 + 20 - 1, minus new x
    EXPECT_EQ(r.y, 210);
    EXPECT_EQ(r.height, 10 + 210 - 1 - 210);
}

TEST(Scaling, ScaleValueForFonts)
{
    CScaling s;
    const CScalingContext ctx(CSize(100, 100), CSize(100, 150), s);
    EXPECT_EQ(ctx.scaleValue(9.0f), 13); // 13.5 truncated
    s.round = true;
    EXPECT_EQ(CScalingContext(CSize(100, 100), CSize(100, 150), s).scaleValue(9.0f), 14);
    EXPECT_EQ(CScalingContext(CSize(100, 100), CSize(100, 1), s).scaleValue(9.0f), 1);
    s.saveProportions = true;
    EXPECT_EQ(CScalingContext(CSize(100, 100), CSize(120, 150), s).scaleValue(10.0f), 12);
}
