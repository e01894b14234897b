// Track bars: silent setters, reported drags, the handle style, page steps on the groove
// and re-creation keeping range, steps and value.
#include "uitestutil.h"

#include "scl/ui/widgets/cwidgettrackbar.h"

#include <QSlider>
#include <QTest>

#include <memory>
#include <vector>

using namespace Poker::scl;

namespace
{

struct CValues : ITrackBarEvents
{
    void trackBarValueChanged(ITrackBar*, int v) override { values.push_back(v); }
    std::vector<int> values;
};

CImage plain(int w, int h, QColor c)
{
    QPixmap p(w, h);
    p.fill(c);
    CImage image;
    image.setPixmap(p);
    return image;
}

// The listener goes in through the constructor and the margins are set before create, so both are
// in place when the slider is made. With images false the overload without groove and thumb
// pictures is used, and such a bar has an empty style sheet.
std::unique_ptr<CWidgetTrackBar> makeBar(IWindow* parent, CValues& events, bool images = true)
{
    auto bar = std::make_unique<CWidgetTrackBar>(&events);
    CPosition pos(10, 10, 200, 20);
    pos.fixedWidth = pos.fixedHeight = true;
    bar->setTextMargins(1, 2, 3, 4);
    if (images)
        bar->create(parent, pos, 0, 30, plain(200, 20, Qt::darkGray), plain(12, 20, Qt::yellow));
    else
        bar->create(parent, pos, 0, 30);
    return bar;
}

} // namespace

TEST(TrackBar, CodeSettersAreSilentDragsReportEachValue)
{
    auto form = scltest::makeForm(300, 100);
    CValues events;
    auto bar = makeBar(form.get(), events, false);
    bar->setMaximum(10);
    // 20 lies above the maximum of 10, so the value is held at 10; lowering the maximum to 5 then
    // pulls it down to 5.
    bar->setValue(20);
    EXPECT_EQ(bar->value(), 10);
    bar->setMaximum(5);
    EXPECT_EQ(bar->value(), 5);
    EXPECT_TRUE(events.values.empty());
    // Going from 5 to 0 must be silent as well: the list checked at the end holds just the two
    // drag positions.
    bar->setValue(0);
    QSlider* s = bar->slider();
    s->setSliderDown(true);
    s->setSliderPosition(2);
    s->setSliderPosition(3);
    // The pressed bit has to be read before the slider is let go.
    EXPECT_TRUE(bar->getDrawState() & kDrawPressed);
    s->setSliderDown(false);
    EXPECT_EQ(events.values, (std::vector<int>{2, 3}));
}

TEST(TrackBar, HandleStyleFromThumbAndMargins)
{
    auto form = scltest::makeForm(300, 100);
    CValues events;
    auto bar = makeBar(form.get(), events);
    // The width comes from the 12 pixel wide thumb picture, and the margins 1, 2, 3, 4 come out as
    // left, top, right and bottom.
    EXPECT_EQ(
        bar->buildStyleSheet(),
        "QSlider::groove:horizontal { border: 1px solid #808080; } QSlider::handle:horizontal {  border: 1px "
        "solid #808080;  width: 12px;  margin-left: 1px;  margin-top: 2px;  margin-right: 3px;  "
        "margin-bottom: 4px; }");
    bar->setTextMargins(-1, 0, 0, 0);
    EXPECT_TRUE(bar->buildStyleSheet().contains("margin-left: -1px;"));
    auto plainBar = makeBar(form.get(), events, false);
    EXPECT_TRUE(plainBar->buildStyleSheet().empty());
}

TEST(TrackBar, GrooveClickMovesOnePage)
{
    auto form = scltest::makeForm(300, 100);
    CValues events;
    auto bar = makeBar(form.get(), events, false);
    bar->setMaximum(1000);
    bar->setPageStep(100);
    // The handle stands at 0, so a click at x 190 of 200 hits the groove to its right and adds one
    // page: 0 + 100.
    QTest::mouseClick(bar->slider(), Qt::LeftButton, Qt::NoModifier, QPoint(190, 10));
    EXPECT_EQ(bar->value(), 100);
    ASSERT_FALSE(events.values.empty());
    EXPECT_EQ(events.values.front(), 100);
}

TEST(TrackBar, RecreationKeepsRangeStepsAndValue)
{
    auto form = scltest::makeForm(300, 100);
    CValues events;
    auto bar = makeBar(form.get(), events);
    bar->setMaximum(1000);
    bar->setPageStep(100);
    bar->setSingleStep(10);
    bar->setValue(900);
    // This call passes neither maximum, steps nor value, so what is read back was carried over.
    // The maximum has to return before the value, because a value above the maximum is cut down to
    // it.
    bar->create(form.get(), CPosition(10, 10, 200, 20), 0, 30);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 1000);
    EXPECT_EQ(bar->pageStep(), 100);
    EXPECT_EQ(bar->singleStep(), 10);
    EXPECT_EQ(bar->value(), 900);
    EXPECT_TRUE(events.values.empty());
}

TEST(TrackBar, ThumbBandsFollowTheHotBit)
{
    EXPECT_EQ(ITrackBar::thumbColumnCount(0x8), 2);
    EXPECT_EQ(ITrackBar::thumbColumnCount(0), 1);
}
