/*
 * Checks that a linear gradient keeps its colour stops ordered by position, writes them as Qt
 * style sheet text and puts itself into a widget's palette as the window brush.
 */
#include "scl/base/sclgradient.h"

#include <QLinearGradient>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Poker::scl;

TEST(Gradient, StyleSheetText)
{
    CLinearGradient g(CPoint(0, 0), CPoint(0, 100));
    EXPECT_EQ(g.kind(), 0);
    EXPECT_FALSE(g.hasStops());
    g.addStop(CColor(0xFF000000u), 0.0);
    g.addStop(CColor(0xFFFFFFFFu), 1.0);
    EXPECT_EQ(g.styleSheetText(),
              "qlineargradient(x1:0, y1:0, x2:0, y2:100, stop: 0 rgba( 0, 0, 0, 1 ), stop: 1 "
              "rgba( 255, 255, 255, 1 ))");
}

TEST(Gradient, StopsText)
{
    CLinearGradient g(CPoint(-5, 3), CPoint(7, 9));
    // The stops are added out of order and come out sorted. Alpha is written as a fraction of 255,
    // here to thirteen decimals: 128 / 255 = 0.5019607843137.
    g.addStop(CColor(10, 20, 30, 128), 0.5);
    g.addStop(CColor(1, 2, 3, 0), 0.25);
    EXPECT_EQ(g.stopsText(), "stop: 0.25 rgba( 1, 2, 3, 0 ), stop: 0.5 rgba( 10, 20, 30, 0.5019607843137 )");
    // A second stop at a position replaces its colour.
    g.addStop(CColor(9, 9, 9, 255), 0.5);
    EXPECT_EQ(g.stopsText(), "stop: 0.25 rgba( 1, 2, 3, 0 ), stop: 0.5 rgba( 9, 9, 9, 1 )");
    EXPECT_EQ(g.styleSheetText(), "qlineargradient(x1:-5, y1:3, x2:7, y2:9, " + g.stopsText() + ")");
}

TEST(Gradient, ApplyToAWidget)
{
    QWidget w;
    const QPalette before = w.palette();
    CLinearGradient g(CPoint(0, 0), CPoint(0, 10));
    EXPECT_FALSE(g.applyTo(&w));
    EXPECT_EQ(w.palette(), before);
    g.addStop(CColor(0xFF0000FFu), 0.0);
    // One stop is enough to apply; with none the call returned false and left the palette alone.
    EXPECT_TRUE(g.applyTo(&w));
    EXPECT_EQ(w.palette().brush(QPalette::Active, QPalette::Window).gradient()->stops().size(), 1);
    QObject notAWidget;
    EXPECT_FALSE(g.applyTo(&notAWidget));
    EXPECT_FALSE(g.applyTo(nullptr));
}
