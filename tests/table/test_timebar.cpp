// Time bars: the time text, the plain bar shrinking with the time, the round bar's range,
// steps, low-time picture and the cut sector.
#include "drawingfixture.h"

#include "table/ctimebar.h"

#include <cmath>

namespace timebar_test
{

using namespace tabletest;
using Poker::gui::CRoundedTimeBar;
using Poker::gui::CTimeBar;
using Poker::scl::CColor;
using Poker::scl::CGraphicsText;
using Poker::scl::CImageWithPoint;
using Poker::scl::CPoint;
using Poker::scl::CPosition;

// The fixture's skin holds one text, the seconds format. The minute form expected below, such as
// 2:05, comes out without any skin text for it.
class TimeBarTest : public ::testing::Test
{
protected:
    CTestSkinTexts m_skin{{"dlg.table.tablegraphics.player.turn-seconds:=%1 s"}};
};

TEST_F(TimeBarTest, TimeTextInSecondsBelowAMinuteElseMinutesAndSeconds)
{
    CTimeBar bar;
    // Milliseconds are cut to whole seconds, not rounded, so 999 gives 0 s and 59999 gives 59 s.
    // From 60000 on the text is minutes and two-digit seconds: 125000 is 125 s, hence 2:05.
    // Minutes do not roll over into hours.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "0 s"}, {999, "0 s"}, {59999, "59 s"}, {60000, "1:00"}, {125000, "2:05"}, {3600000, "60:00"}};
    for (const auto& c : cases)
    {
        bar.m_remainingMs = c.first;
        EXPECT_EQ(str(bar.timeText(m_skin)), c.second) << c.first;
    }
}

TEST_F(TimeBarTest, PlainBarShrinksWithTheTimeLeftOverItsBackground)
{
    CTimeBar bar;
    bar.m_barImages = Poker::testsupport::barStrip(40, 6);
    bar.m_background = Poker::testsupport::solidImage(44, 10, CColor(20, 20, 20));
    bar.m_backgroundPos = CPosition(100, 50, 0, 0);
    // The width starts at 0 on purpose: draw fills it in from the strip. The bar lies 2 pixels
    // right of and below the background's corner, so bar column n is picture column 2 + n, and
    // picture row 4 is inside the bar.
    bar.m_barPos = CPosition(102, 52, 0, 6);
    bar.m_showTime = true;
    bar.m_timePos = CPosition(100, 62, 44, 12);
    bar.m_totalMs = 20000;

    struct CCase
    {
        int remaining;
        int greenUpTo;
    };
    // The visible width is 40 * remaining / total: 10000 of 20000 ms gives 20 and 5000 gives 10.
    // Time above the total, 45000, is held at the full 40.
    for (const CCase& c : std::vector<CCase>{{20000, 40}, {10000, 20}, {5000, 10}, {45000, 40}})
    {
        bar.m_remainingMs = c.remaining;
        CImageWithPoint picture;
        CGraphicsText text;
        bar.draw(m_skin, picture, text);
        ASSERT_EQ(picture.point(), CPoint(100, 50));
        ASSERT_EQ(picture.width(), 44);
        EXPECT_EQ(bar.m_barPos.width, 40) << "the bar takes its picture's width";
        const QImage px = Poker::testsupport::pixelsOf(picture);
        EXPECT_EQ(QColor(px.pixel(2 + c.greenUpTo - 1, 4)), QColor(40, 190, 80)) << c.remaining;
        // The first column past the bar must show the background again. A full bar has no such
        // column within its own width.
        if (c.greenUpTo < 40)
        {
            EXPECT_EQ(QColor(px.pixel(2 + c.greenUpTo, 4)), QColor(20, 20, 20)) << c.remaining;
        }
        EXPECT_FALSE(text.rawText().empty());
    }

    // No time: no bar; no total: no bar either.
    for (auto times : {std::pair<int, int>{0, 20000}, {5000, 0}})
    {
        bar.m_remainingMs = times.first;
        bar.m_totalMs = times.second;
        CImageWithPoint picture;
        CGraphicsText text;
        bar.draw(m_skin, picture, text);
        EXPECT_EQ(QColor(Poker::testsupport::pixelsOf(picture).pixel(3, 4)), QColor(20, 20, 20));
    }
    bar.m_showTime = false;
    CImageWithPoint picture;
    // The text object arrives filled to prove that draw clears it when the time is not shown,
    // instead of leaving the old text.
    CGraphicsText text("old");
    bar.draw(m_skin, picture, text);
    EXPECT_TRUE(text.rawText().empty());
}

TEST_F(TimeBarTest, BoundingRectJoinsBackgroundAndBar)
{
    CTimeBar bar;
    bar.m_barImages = Poker::testsupport::barStrip(40, 6);
    bar.m_barPos = CPosition(10, 20, 40, 6);
    bar.m_remainingMs = bar.m_totalMs = 1000;
    EXPECT_EQ(bar.boundingRect(), CPosition(10, 20, 40, 6));
    // The union runs from the smaller left and top, 10 and 5, to the larger right and bottom, 50
    // and 35, which gives 40 by 30.
    bar.m_background = Poker::testsupport::solidImage(20, 30, CColor(0, 0, 0));
    bar.m_backgroundPos = CPosition(30, 5, 20, 30);
    EXPECT_EQ(bar.boundingRect(), CPosition(10, 5, 40, 30));
    // With no time left the bar is not drawn, so its rectangle no longer counts and the
    // background's alone remains.
    bar.m_remainingMs = 0;
    EXPECT_EQ(bar.boundingRect(), CPosition(30, 5, 20, 30));
}

TEST_F(TimeBarTest, RoundBarRangeStepsAndLowTime)
{
    // A range of 0, below 0 or above 360 becomes the full circle; 180 is kept as it is.
    for (auto range : {std::pair<double, double>{0, 360}, {720, 360}, {-5, 360}, {180, 180}})
        EXPECT_EQ(CRoundedTimeBar(range.first, 0, 0).m_range, range.second) << range.first;

    CRoundedTimeBar bar(360, 270, 30);
    bar.m_barImages = Poker::testsupport::barStrip(40, 40);
    // The low-time limit is the total over this divisor: 30000 / 6 = 5000 ms, with the limit
    // itself already counted as low.
    bar.m_lowTimeDivisor = 6;
    bar.m_totalMs = 30000;
    auto draw = [this, &bar](int remaining)
    {
        bar.m_remainingMs = remaining;
        CImageWithPoint picture;
        CGraphicsText text;
        bar.draw(m_skin, picture, text);
        return Poker::testsupport::pixelsOf(picture);
    };
    // Low time from 5000 ms left: the red row.
    EXPECT_EQ(QColor(draw(5001).pixel(5, 5)), QColor(40, 190, 80));
    EXPECT_EQ(QColor(draw(5000).pixel(5, 5)), QColor(220, 50, 40));
    // 29 degrees gone: still whole (steps of 30); 31 gone: the sector right of the top is cut.
    const QImage whole = draw(30000 - 30000 * 29 / 360);
    EXPECT_EQ(qAlpha(whole.pixel(24, 2)), 255);
    const QImage cut = draw(30000 - 30000 * 31 / 360);
    EXPECT_EQ(qAlpha(cut.pixel(24, 2)), 0);
    EXPECT_EQ(qAlpha(cut.pixel(16, 2)), 255);
    // No total, or more time than the total: nothing.
    bar.m_remainingMs = 40000;
    CImageWithPoint picture;
    CGraphicsText text;
    bar.draw(m_skin, picture, text);
    EXPECT_EQ(qAlpha(Poker::testsupport::pixelsOf(picture).pixel(20, 20)), 0)
        << "no round bar above the total";
    bar.m_totalMs = 0;
    bar.draw(m_skin, picture, text);
    EXPECT_TRUE(picture.isEmpty());
}

TEST_F(TimeBarTest, RoundBarHalfGoneFromTheTopCutsTheRightHalf)
{
    // The third argument of 0 means no steps. Half the time takes 180 degrees clockwise from 270,
    // the top, through the right side to the bottom.
    CRoundedTimeBar bar(360, 270, 0);
    bar.m_barImages = Poker::testsupport::barStrip(24, 24);
    bar.m_barPos = CPosition(0, 0, 24, 24);
    bar.m_totalMs = 10000;
    bar.m_remainingMs = 5000;
    CImageWithPoint picture;
    CGraphicsText text;
    bar.draw(m_skin, picture, text);
    const QImage px = Poker::testsupport::pixelsOf(picture);
    EXPECT_EQ(qAlpha(px.pixel(20, 3)), 0);
    EXPECT_EQ(qAlpha(px.pixel(20, 20)), 0);
    EXPECT_EQ(qAlpha(px.pixel(3, 3)), 255);
    EXPECT_EQ(qAlpha(px.pixel(3, 20)), 255);
    // The four pixels above check one point in each quarter; the stored picture checks the edge of
    // the cut as well.
    EXPECT_TRUE(Poker::testsupport::matchesGolden(picture, goldenPath("roundbar-half.png")));
}

// Angles grow clockwise from the right because y grows downwards, so 90 is the bottom and -90
// equals 270, the top. The result lies on the rectangle's edge, not on an ellipse: at 45 degrees
// the ray meets the bottom after 10 pixels down and 10 across, giving (30, 20).
TEST(TimeBarGeometry, PointOnRectFollowsTheScreenAngles)
{
    const CPoint c(20, 10);
    EXPECT_EQ(CRoundedTimeBar::pointOnRect(0, c, 20, 10), CPoint(40, 10));
    EXPECT_EQ(CRoundedTimeBar::pointOnRect(90, c, 20, 10), CPoint(20, 20));
    EXPECT_EQ(CRoundedTimeBar::pointOnRect(180, c, 20, 10), CPoint(0, 10));
    EXPECT_EQ(CRoundedTimeBar::pointOnRect(270, c, 20, 10), CPoint(20, 0));
    EXPECT_EQ(CRoundedTimeBar::pointOnRect(-90, c, 20, 10), CPoint(20, 0));
    EXPECT_EQ(CRoundedTimeBar::pointOnRect(45, c, 20, 10), CPoint(30, 20));
}

} // namespace timebar_test
