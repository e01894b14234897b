// Date-time pickers, calendars, progress bars and status bars built from skin elements.
#include "controlskin.h"

#include "lum/xml/exmlexception.h"
#include "scl/ui/idatetimepicker.h"
#include "scl/ui/iprogressbar.h"
#include "scl/ui/widgets/ccalendar.h"
#include "scl/ui/widgets/cstatusbar.h"
#include "scl/ui/widgets/cwidgetdatetimepicker.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QLabel>
#include <QStatusBar>

#include <memory>
#include <vector>

using namespace Poker::gui;
using namespace Poker::scl;
using namespace guitest;
using lum::base::CStringUtf8;

namespace pickerloaderstest
{

// The two style sheets use different colours so a test can tell which one was taken. "missing.png"
// is not written by SetUp, and two of the "status" children have no name: both are there to be
// left out of the result.
const char* const kSkin = R"(<skin>
<calendar-style-sheet>QWidget { background: #102030; }</calendar-style-sheet>
<date_hot><pos x='5' y='5' w='120' h='24'/><img src='p5.png' hasHot='true'/></date_hot>
<date_cold><pos x='5' y='5' w='120' h='24'/><img src='p5.png' hasHot='false'/></date_cold>
<date_own><pos x='5' y='5' w='120' h='24'/><style-sheet>QWidget { background: #405060; }</style-sheet></date_own>
<date_hidden tabStop='false' visible='false'><pos x='5' y='5' w='120' h='24'/></date_hidden>
<cal_hidden><pos x='0' y='0' w='200' h='160'/><caption height='0' color='#336699'/></cal_hidden>
<cal_natural><pos x='0' y='0' w='200' h='160'/><caption height='-1'/></cal_natural>
<cal_tall><pos x='0' y='0' w='200' h='160'/><resize x='K' y='K' w='K' h='K'/><caption height='30'/></cal_tall>
<bar_plain><pos x='0' y='0' w='100' h='12'/><img src='p5.png'/></bar_plain>
<bar_states><pos x='0' y='0' w='100' h='12'/><img src='p5.png' hasState='true'/></bar_states>
<bar_bare><pos x='0' y='0' w='100' h='12'/></bar_bare>
<status><pos x='0' y='180' w='300' h='22'/>
  <colors top-gradient-color='#102030' bottom-gradient-color='#405060'/>
  <img name='chip' src='chip.png'/><img src='chip.png'/><img name='gone' src='missing.png'/>
  <panel name='players' statictext='Players: 12'/><panel statictext='unnamed'/>
  <panel name='tables'/><panel name='clock' statictext='12:00'/></status>
</skin>)";

// One receiver serves the pickers and the calendars. The tests look at what the loader built, not
// at events, so the handler does nothing.
class CPickerEvents : public IDateTimePickerEvents, public ICalendarEvents
{
public:
    void dateChanged(IDateTimePicker*) override {}
};

class PickerLoaders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_skin.load(kSkin);
        // The pictures must exist before a node naming them is loaded. The 14 x 14 of "chip.png"
        // is the size the status bar test expects back.
        m_skin.strip("p5.png", 30, 8, 5);
        m_skin.strip("chip.png", 14, 14, 1);
    }
    CResLoader& loader() { return *m_skin.m_loader; }
    IWindow* parent() { return &m_skin.form(); }
    // The caller owns the picker. It is given the address of m_events, so it has to be gone before
    // the fixture is.
    std::unique_ptr<IDateTimePicker> picker(int mode)
    {
        return std::unique_ptr<IDateTimePicker>(IDateTimePicker::createInstance(0, &m_events, mode));
    }

    CControlSkin m_skin;
    CPickerEvents m_events;
};

// The row count follows from the flags of the call combined with the node's "hasHot", and the
// attribute wins in both directions: it adds a row in the first case and removes rows in the last.
TEST_F(PickerLoaders, PickerStripRowsFollowTheImageFlags)
{
    struct Case
    {
        const char* path;
        unsigned flags;
        int rows;
    };
    const Case cases[] = {
        {"/date_hot", 0x20, 4},      // 2 + disabled + hot
        {"/date_cold", 0x20, 3},     // hot cleared
        {"/date_cold", 0x2 | 0x8, 2} // the form's hot flags removed by "hasHot" "false"
    };
    for (const Case& c : cases)
    {
        auto control = picker(IDateTimePicker::kDate);
        loader().loadDateTimePicker(parent(), 20, c.path, c.flags, *control);
        EXPECT_EQ(control->images().rows(), c.rows) << c.path << " " << c.flags;
    }
}

// A "style-sheet" in the picker's own node comes before "calendar-style-sheet" at the root of the
// skin, which serves nodes without one.
TEST_F(PickerLoaders, PopupCalendarTakesTheNodesStyleSheetBeforeTheRoots)
{
    const auto calendarStyle = [](IDateTimePicker& control)
    {
        QDateTimeEdit* editor = dynamic_cast<CWidgetDateTimePicker&>(control).editor();
        // An absent editor or calendar yields an empty string, so the comparison fails instead of
        // the test crashing.
        return editor && editor->calendarWidget() ? editor->calendarWidget()->styleSheet() : QString();
    };
    auto own = picker(IDateTimePicker::kDate);
    loader().loadDateTimePicker(parent(), 21, "/date_own", 0, *own);
    EXPECT_EQ(calendarStyle(*own), "QWidget { background: #405060; }");

    auto shared = picker(IDateTimePicker::kDateTime);
    loader().loadDateTimePicker(parent(), 22, "/date_cold", 0, *shared);
    EXPECT_EQ(calendarStyle(*shared), "QWidget { background: #102030; }");

    // A time picker has no calendar to style.
    auto time = picker(IDateTimePicker::kTime);
    // The node does carry a style sheet; the load still has to complete when there is no calendar
    // to take it.
    loader().loadDateTimePicker(parent(), 23, "/date_own", 0, *time);
    EXPECT_EQ(dynamic_cast<CWidgetDateTimePicker&>(*time).editor()->calendarWidget(), nullptr);
}

TEST_F(PickerLoaders, HiddenAndNoTabStopAndHolderOverload)
{
    // A Qt widget counts as visible only when its parents are shown. Without this line the first
    // visibility check would pass for any node.
    m_skin.form().showWindowImmediately(true);
    IDateTimePicker* control = IDateTimePicker::createInstance(0, &m_events, IDateTimePicker::kDate);
    std::unique_ptr<IDateTimePicker> owner(control);
    // Passing the pointer instead of the object picks the other overload; the owner above still
    // deletes the picker.
    loader().loadDateTimePicker(parent(), 24, "/date_hidden", 0, control);
    QWidget* widget = dynamic_cast<CWidgetDateTimePicker&>(*control).editor();
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->isVisible());
    EXPECT_FALSE(WIN(control)->isTabStop());
    loader().loadDateTimePicker(parent(), 24, "/date_cold", 0, control);
    // The editor is fetched again rather than reusing the earlier pointer, so the check doesn't
    // depend on the reload keeping the same widget.
    EXPECT_TRUE(dynamic_cast<CWidgetDateTimePicker&>(*control).editor()->isVisible());

    IDateTimePicker* none = nullptr;
    loader().loadDateTimePicker(parent(), 25, "/date_cold", 0, none); // nothing to load
    // A null picker is skipped quietly, whereas a path that is not in the skin throws.
    EXPECT_THROW(loader().loadDateTimePicker(parent(), 26, "/date_absent", 0, *owner),
                 lum::base::xml::EElementNotFound);
}

// A caption height of 0 hides the navigation bar, -1 leaves it its natural height, and a positive
// value fixes it and is scaled.
TEST_F(PickerLoaders, CalendarCaptionHeightHidesShowsOrScales)
{
    CCalendar hidden(&m_events, false);
    loader().loadCalendar(parent(), 30, "/cal_hidden", 0, hidden);
    EXPECT_EQ(hidden.navigationBarHeight(), 0);
    EXPECT_FALSE(hidden.calendar()->isNavigationBarVisible());
    // The caption colour #336699 is 51, 102, 153 in decimal.
    EXPECT_TRUE(hidden.buildStyleSheet().contains("rgba( 51, 102, 153, 1 )"));

    CCalendar natural(&m_events, false);
    loader().loadCalendar(parent(), 31, "/cal_natural", 0, natural);
    EXPECT_EQ(natural.navigationBarHeight(), -1);
    EXPECT_TRUE(natural.calendar()->isNavigationBarVisible());

    CCalendar tall(&m_events, false);
    loader().loadCalendar(parent(), 32, "/cal_tall", 0, tall);
    EXPECT_EQ(tall.navigationBarHeight(), 30);
    // The factors differ on purpose, 2 across and 1.5 down. The expected 45 is 30 x 1.5; scaling
    // by the width would give 60.
    loader().setScaling(CSize(200, 200), CSize(400, 300));
    loader().loadCalendar(parent(), 32, "/cal_tall", 0, tall);
    loader().resetScaling();
    EXPECT_EQ(tall.navigationBarHeight(), 45);
    EXPECT_TRUE(tall.calendar()->isNavigationBarVisible());
}

// Without "hasState" the picture is one row, with it two, and a node without a picture leaves the
// strip empty.
TEST_F(PickerLoaders, ProgressBarIsOnePictureUnlessItHasStates)
{
    struct Case
    {
        const char* path;
        unsigned flags;
        int rows;
    };
    const Case cases[] = {{"/bar_plain", 0, 1}, {"/bar_states", 0x4000, 2}, {"/bar_bare", 0, 0}};
    for (const Case& c : cases)
    {
        std::unique_ptr<IProgressBar> bar(IProgressBar::createInstance(0, 1));
        loader().loadProgressBar(parent(), 40, c.path, c.flags, *bar);
        EXPECT_EQ(bar->images().rows(), c.rows) << c.path;
    }
    // A reload without the picture drops the old strip.
    IProgressBar* held = IProgressBar::createInstance(0, 1);
    std::unique_ptr<IProgressBar> owner(held);
    // The flags are 0 here, unlike in the table above, so the two rows come from the node's
    // "hasState" alone.
    loader().loadProgressBar(parent(), 41, "/bar_states", 0, held);
    EXPECT_EQ(held->images().rows(), 2);
    loader().loadProgressBar(parent(), 41, "/bar_bare", 0, held);
    EXPECT_TRUE(held->images().isEmpty());
}

// Panels keep their order in the skin and the unnamed one is skipped. "tables" has no "statictext"
// but still gets an entry, with an empty text.
TEST_F(PickerLoaders, StatusBarPanelsInOrderWithTextsAndNamedImages)
{
    m_skin.form().showWindowImmediately(true);
    CStatusBar bar;
    takeLog();
    loader().loadStatusBar(parent(), 50, "/status", 0, bar);
    EXPECT_EQ(bar.itemNames(), (std::vector<CStringUtf8>{"players", "tables", "clock"}));
    EXPECT_EQ(bar.itemTexts(), (std::vector<CStringUtf8>{"Players: 12", "", "12:00"}));
    ASSERT_NE(bar.item("clock"), nullptr);
    ASSERT_NE(bar.item("clock")->textLabel, nullptr);
    // Trimmed, so that blanks around the text in the label don't matter.
    EXPECT_EQ(bar.item("clock")->textLabel->text().trimmed(), "12:00");
    EXPECT_TRUE(bar.statusBar()->isVisible());
    const CStringUtf8 style = bar.buildStyleSheet();
    // The top colour #102030 (16, 32, 48) is stop 0 and the bottom colour #405060 (64, 80, 96) is
    // stop 1.
    EXPECT_TRUE(style.contains("stop:0 rgba( 16, 32, 48, 1 ), stop:1 rgba( 64, 80, 96, 1 )"));

    // The named picture is there for a panel to show; the missing one is not.
    bar.setItemImage("players", "chip");
    ASSERT_NE(bar.item("players")->imageLabel, nullptr);
    EXPECT_EQ(bar.item("players")->imageLabel->pixmap(Qt::ReturnByValue).size(), QSize(14, 14));
    // "gone" is named in the skin, but its picture could not be loaded, so the panel must not keep
    // that name.
    bar.setItemImage("tables", "gone");
    EXPECT_TRUE(bar.item("tables")->imageName.empty());

    // A reload starts from the skin again.
    loader().loadStatusBar(parent(), 50, "/status", 0x40, bar);
    EXPECT_EQ(bar.itemNames().size(), 3u);
    EXPECT_TRUE(bar.item("players")->imageName.empty());
    EXPECT_FALSE(bar.statusBar()->isVisible());
}

} // namespace pickerloaderstest
